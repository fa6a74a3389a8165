#pragma once

#include "catalog/catalogtables.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The 25 requirement values of the wizard, in the order the wizard file stores them.
struct SbRequirements
{
    bool torvex = false;
    bool kestrane485 = false;
    int kestraneCC = 0;
    bool kestraneClock = false;
    int marquelChannels = 0;
    bool hxb485 = false;
    int hxbCC = 0;
    int poePorts = 0;
    bool copper1Gb = false;
    bool fiber1Gb = false;
    bool fiber10Gb = false;
    bool rj45PatchPorts = false;
    int xdmxInputs = 0;
    int xdmxOutputs = 0;
    int udpDmxPorts = 0;
    bool rdm = false;
    bool mergeDmx = false;
    int dmxUniverses = 0;
    int dmxPortsPerUniverse = 0;
    int relayCircuits = 0;
    int analogInputs = 0;
    int analogOutputs = 0;
    int ccOutputs = 0;
    int pwmCapacity = 4;
    int pwmOutputs = 0;

    bool operator==(const SbRequirements &) const = default;
};

// One packed factory assembly: an enclosure, one supply and up to three rails of components.
struct SbAssembly
{
    QString enclosure;
    QString supply;
    int supplyVoltage = 0;
    QStringList rail1, rail2, rail3;

    bool operator==(const SbAssembly &) const = default;
};

// The wizard's system builder: chooses components for the requirement counts, packs them into
// assemblies and names each assembly by its catalog number. Holds no widget.
class ArdenicSystemBuilder : public QObject
{
public:
    ArdenicSystemBuilder();

    void readDataFiles();

    // Chooses, packs and names: one assembled catalog number per assembly, in assembly order;
    // empty when nothing is required.
    QStringList buildSystem(const SbRequirements &requirements);
    // Fills the five selection lists (and the patch block flag) from the requirements.
    void selectComponents(const SbRequirements &requirements);
    // Packs the selection lists into `assemblies`, emptying the lists.
    void buildAssemblies();
    // Orders catalog numbers by family: others first, then network DMX nodes, interface
    // modules, repeaters and hubs, each family in character order.
    static QList<QString> sortComponentList(QList<QString> list);
    QString bomToAssembledCatalog(int k) const;
    QString catalogToAssemblyId(const QString &catalogNumber) const;

    // The wizard file: a header line, the project and the 25 values as key=value lines, and a
    // trailer line.
    static QString textFromBool(bool value);
    static bool boolFromText(const QString &text);
    // Every value on its one line: line breaks and control characters are written as blanks.
    static QString configurationText(const QString &project, const SbRequirements &requirements);
    // The 26 value lines of a wizard file's text (line ends as LF), or nothing when the text is
    // no complete wizard file or a value line does not read as its field: every line holds
    // "=", every yes/no value is TRUE or FALSE in any letter case.
    static QStringList configurationLines(const QString &text);
    // The text after a line's first "=".
    static QString valueOfLine(const QString &line);
    // The requirements that value lines 2 to 26 give, read as the wizard's inputs would hold
    // them (channels 0, 512 or 1024; PWM capacity 4 or 6; relay circuits 0).
    static SbRequirements requirementsFromLines(const QStringList &lines);
    // Whether the file was written; an earlier file of that name stays whole when it was not.
    static bool saveConfiguration(
        const QString &fileName, const QString &project, const SbRequirements &requirements);
    static QStringList openConfiguration(const QString &fileName);

    SbEnclosureTable SbEnclosures;
    SbComponentTable SbComponents;
    SbPowerSupplyTable SbPowerSupplies;

    // Selection lists, one entry per unit.
    QStringList ControlList;
    QStringList SwitchList;
    QStringList NetworkDmxList;
    QStringList DmxDistributionList;
    QStringList InterfaceList;
    bool rj45PatchPorts = false;

    // Packed assemblies 1 to assemblyCount; entry 0 holds nothing.
    QList<SbAssembly> assemblies { SbAssembly() };
    int assemblyCount = 0;
};
