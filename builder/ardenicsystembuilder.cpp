#include "builder/ardenicsystembuilder.h"

#include "builder/wizardinputs.h"
#include "files/savefile.h"
#include "files/textfile.h"

#include <QDebug>
#include <QHash>

#include <algorithm>
#include <functional>

using TabDataFile::lastIndexOf;

namespace {

// Rows 1..count of the component table that satisfy a condition, in catalog order.
template <typename Condition>
QList<int> rowsWhere(const SbComponentTable &table, Condition condition)
{
    QList<int> rows;
    for (int i = 1; i <= table.count; ++i) {
        if (condition(i))
            rows.append(i);
    }
    return rows;
}

// The last row that satisfies a condition, ties going to the later row; 0 when none does.
template <typename Condition> int lastRowWhere(const SbComponentTable &table, Condition condition)
{
    const QList<int> rows = rowsWhere(table, condition);
    return rows.isEmpty() ? 0 : rows.last();
}

// Units taken to cover `required` from candidate rows walked in the given order: a candidate is
// taken when it fits the remainder, or when it is the last one or the next one is smaller than
// the remainder, and every pass starts again at the first candidate. Candidates have positive
// capacities, so each pass takes one unit; without candidates nothing is taken.
QList<int> coverSelection(int required, const QList<int> &candidates, const QList<int> &capacity)
{
    QList<int> taken;
    while (required > 0 && !candidates.isEmpty()) {
        for (qsizetype k = 0; k < candidates.size(); ++k) {
            const int units = capacity[candidates[k]];
            const bool last = k + 1 == candidates.size();
            if (units <= required || last || capacity[candidates[k + 1]] < required) {
                taken.append(candidates[k]);
                required -= units;
                break;
            }
        }
    }
    return taken;
}

QList<int> reversed(QList<int> rows)
{
    std::reverse(rows.begin(), rows.end());
    return rows;
}

// As many units of one row as cover `required`; nothing when the catalog has no such row.
void appendUnits(QStringList &list, const SbComponentTable &table, int row, int required,
    const QList<int> &capacity)
{
    if (row == 0)
        return;
    for (int left = required; left > 0; left -= capacity[row])
        list.append(table.partNumber[row]);
}

void appendRow(QStringList &list, const SbComponentTable &table, int row, int times = 1)
{
    if (row == 0)
        return;
    for (int i = 0; i < times; ++i)
        list.append(table.partNumber[row]);
}

// Moves the entries that satisfy a condition from one list to the end of another.
void moveWhere(
    QStringList &from, QStringList &to, const std::function<bool(const QString &)> &condition)
{
    QStringList kept;
    for (const QString &entry : std::as_const(from))
        (condition(entry) ? to : kept).append(entry);
    from = kept;
}

const QString patchBlockQ4 = QStringLiteral("ARACC RJPATCH Q4");
const QString pairedRepeater = QStringLiteral("ARREP DIN P4 NONRDM");
const QStringList smallUnits = { QStringLiteral("ARNX DIN P2"), QStringLiteral("ARGW DIN CLK"),
    QStringLiteral("ARINF DIN NFP") };

// Places each item on the rail `openRail` offers in the first assembly from `first` on that
// offers one; two non-RDM repeaters in a row share a rail when `pairRepeaters` is set. Returns
// the items no assembly took. Assemblies only fill up, so one that offers no rail to an item
// never offers one to the same catalog number later: each search starts where the last search
// for that catalog number ended, which keeps packing linear in the number of assemblies.
QStringList placeItems(const QStringList &items, QList<SbAssembly> &assemblies, int first,
    const std::function<QStringList *(SbAssembly &, const QString &)> &openRail, bool pairRepeaters)
{
    QStringList left;
    QHash<QString, qsizetype> searchFrom;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const bool pair = pairRepeaters && items[i] == pairedRepeater && i + 1 < items.size()
            && items[i + 1] == pairedRepeater;
        qsizetype k = searchFrom.value(items[i], first);
        QStringList *rail = nullptr;
        while (k < assemblies.size() && !(rail = openRail(assemblies[k], items[i])))
            ++k;
        // The assembly that takes the item may take the same catalog number again.
        searchFrom.insert(items[i], k);
        if (!rail) {
            left.append(items[i]);
            continue;
        }
        rail->append(items[i]);
        if (pair)
            rail->append(items[++i]);
    }
    return left;
}

QStringList *emptyRail(SbAssembly &assembly, bool fromRail1)
{
    if (fromRail1 && assembly.rail1.isEmpty())
        return &assembly.rail1;
    if (assembly.rail2.isEmpty())
        return &assembly.rail2;
    if (assembly.rail3.isEmpty())
        return &assembly.rail3;
    return nullptr;
}

const QString wizardHeader = QStringLiteral("ARSA Wizard Configuration File");
const QString wizardTrailer = QStringLiteral("END OF FILE");
const QString wizardLineEnd = QStringLiteral("\r\n");

// A value line of the wizard file after the project's: an input's, or the relay circuits line,
// which no input sets and which stands before the analog inputs' line.
struct WizardLine
{
    const char *key;
    const WizardInput *input;
};

const QList<WizardLine> &wizardLines()
{
    static const QList<WizardLine> lines = [] {
        QList<WizardLine> lines;
        for (const WizardInput &input : wizardInputs()) {
            if (input.count == &SbRequirements::analogInputs)
                lines.append({ "relay_circuits", nullptr });
            if (input.fileKey)
                lines.append({ input.fileKey, &input });
        }
        return lines;
    }();
    return lines;
}

bool writtenAsTrueFalse(const WizardInput &input)
{
    return input.flag && input.flagText == WizardInput::FlagText::TrueFalse;
}

QString valueLine(const char *key, const QString &value)
{
    return QLatin1String(key) + QLatin1Char('=') + oneLine(value) + wizardLineEnd;
}

} // namespace

ArdenicSystemBuilder::ArdenicSystemBuilder()
{
    readDataFiles();
}

void ArdenicSystemBuilder::readDataFiles()
{
    // A damaged file is reported on the debug output only; the builder then finds no rows in it.
    if (auto table = SbEnclosureTable::parse(TabDataFile::readText(CatalogPaths::sbEnclosures)))
        SbEnclosures = *table;
    else
        qWarning().noquote() << "Ardenic System Builder Enclosures Data File Error!";
    if (auto table = SbComponentTable::parse(TabDataFile::readText(CatalogPaths::sbComponents)))
        SbComponents = *table;
    else
        qWarning().noquote() << "Ardenic System Builder Components Data File Error!";
    if (auto table
        = SbPowerSupplyTable::parse(TabDataFile::readText(CatalogPaths::sbPowerSupplies)))
        SbPowerSupplies = *table;
    else
        qWarning().noquote() << "Ardenic System Builder PowerSupplies Data File Error!";
}

QStringList ArdenicSystemBuilder::buildSystem(const SbRequirements &requirements)
{
    selectComponents(requirements);
    buildAssemblies();
    QStringList numbers;
    for (int k = 1; k <= assemblyCount; ++k)
        numbers.append(bomToAssembledCatalog(k));
    return numbers;
}

void ArdenicSystemBuilder::selectComponents(const SbRequirements &r)
{
    const SbComponentTable &t = SbComponents;
    ControlList.clear();
    SwitchList.clear();
    NetworkDmxList.clear();
    DmxDistributionList.clear();
    InterfaceList.clear();
    rj45PatchPorts = r.rj45PatchPorts;
    // Network DMX ports still needed once the gateways' own ports are counted.
    int dmxPortsLeft = r.xdmxInputs + r.xdmxOutputs;

    if (r.torvex) {
        const int row = lastRowWhere(t, [&](int i) { return t.tOrvex[i]; });
        appendRow(ControlList, t, row);
        dmxPortsLeft -= t.xdmxPorts[row];
    }
    if (r.kestraneClock)
        appendRow(ControlList, t, lastRowWhere(t, [&](int i) { return t.kestraneClock[i]; }));

    if (r.kestraneCC < 1 && r.kestrane485) {
        const int plain = lastRowWhere(t, [&](int i) {
            return t.kestrane485[i] && t.kestraneCC[i] == 0 && t.xdmxPorts[i] == 0
                && t.switchEthOnlyPorts[i] == 0;
        });
        const int withDmx = lastRowWhere(t,
            [&](int i) { return t.kestrane485[i] && t.kestraneCC[i] == 0 && t.xdmxPorts[i] > 0; });
        if (dmxPortsLeft < 1) {
            appendRow(ControlList, t, plain);
        } else {
            appendRow(ControlList, t, withDmx);
            dmxPortsLeft -= t.xdmxPorts[withDmx];
        }
    } else if (r.kestraneCC >= 1) {
        const QList<int> gateways = rowsWhere(t, [&](int i) { return t.kestraneCC[i] > 0; });
        for (int row : coverSelection(r.kestraneCC, gateways, t.kestraneCC)) {
            appendRow(ControlList, t, row);
            dmxPortsLeft -= t.xdmxPorts[row];
        }
    }

    if (r.marquelChannels > 0) {
        const int channels = r.marquelChannels <= 512 ? 512 : 1024;
        appendRow(ControlList, t,
            lastRowWhere(t, [&](int i) { return t.marquelChannels[i] == channels; }));
    }

    if (r.hxbCC < 1 && r.hxb485) {
        appendRow(
            ControlList, t, lastRowWhere(t, [&](int i) { return t.hxb485[i] && t.hxbCC[i] == 0; }));
    } else if (r.hxbCC >= 1) {
        const QList<int> gateways = rowsWhere(t, [&](int i) { return t.hxbCC[i] > 0; });
        for (int row : coverSelection(r.hxbCC, gateways, t.hxbCC))
            appendRow(ControlList, t, row);
    }

    if (r.poePorts > 0) {
        const QList<int> switches = rowsWhere(t, [&](int i) {
            if (t.switchPoePorts[i] <= 0)
                return false;
            if (r.fiber10Gb)
                return bool(t.switch10GbFiber[i]);
            if (r.fiber1Gb)
                return t.switch1GbFiber[i]
                    && (!r.copper1Gb || (!t.switch10GbFiber[i] && t.switch1GbCopper[i]));
            return !t.switch1GbFiber[i] && !t.switch10GbFiber[i]
                && (!r.copper1Gb || t.switch1GbCopper[i]);
        });
        for (int row : coverSelection(r.poePorts, switches, t.switchPoePorts))
            appendRow(SwitchList, t, row);
    }

    if (dmxPortsLeft > 0) {
        const QList<int> nodes = rowsWhere(
            t, [&](int i) { return t.xdmxPorts[i] > 0 && !t.tOrvex[i] && !t.kestrane485[i]; });
        for (int row : coverSelection(dmxPortsLeft, reversed(nodes), t.xdmxPorts))
            appendRow(NetworkDmxList, t, row);
    }

    if (r.udpDmxPorts > 0)
        appendUnits(InterfaceList, t, lastRowWhere(t, [&](int i) { return t.udpDmxPorts[i] > 0; }),
            r.udpDmxPorts, t.udpDmxPorts);

    // DMX distribution: ports per universe count once; every universe gets its own units.
    const int universes
        = r.dmxUniverses != 0 ? r.dmxUniverses : (r.dmxPortsPerUniverse > 0 ? 1 : 0);
    int ports = r.dmxPortsPerUniverse != 0 ? r.dmxPortsPerUniverse : (universes > 0 ? 1 : 0);
    if (universes > 0) {
        int bigHub = 0, bigHubPorts = 0, smallHub = 0, smallHubPorts = 2;
        for (int row : rowsWhere(t, [&](int i) { return t.dmxHub[i]; })) {
            const int usable = t.dmxPorts[row] - 2;
            if (usable > bigHubPorts) {
                bigHub = row;
                bigHubPorts = usable;
            }
            if (usable < smallHubPorts) {
                smallHub = row;
                smallHubPorts = usable;
            }
        }
        if (r.mergeDmx) {
            if (ports > smallHubPorts) {
                appendRow(DmxDistributionList, t, bigHub, universes);
                ports -= bigHubPorts;
                if (ports > 0)
                    ports += 1;
            } else {
                appendRow(DmxDistributionList, t, smallHub, universes);
                ports -= smallHubPorts;
            }
        } else if (r.rdm && ports >= 5 && ports <= 7) {
            appendRow(DmxDistributionList, t, bigHub, universes);
            ports = 0;
        }
        if (ports > 0) {
            const QList<int> repeaters = rowsWhere(t, [&](int i) {
                return t.dmxPorts[i] > 0 && t.xdmxPorts[i] == 0 && t.marquelChannels[i] == 0
                    && !t.dmxHub[i] && t.rdmCapable[i] == r.rdm;
            });
            for (int row : coverSelection(ports, reversed(repeaters), t.dmxPorts))
                appendRow(DmxDistributionList, t, row, universes);
        }
    }

    if (r.analogInputs > 0)
        appendUnits(InterfaceList, t, lastRowWhere(t, [&](int i) { return t.analogInputs[i] > 0; }),
            r.analogInputs, t.analogInputs);
    if (r.analogOutputs > 0)
        appendUnits(InterfaceList, t,
            lastRowWhere(
                t, [&](int i) { return t.relayCircuits[i] == 0 && t.analogOutputs[i] > 0; }),
            r.analogOutputs, t.analogOutputs);
    if (r.ccOutputs > 0)
        appendUnits(InterfaceList, t, lastRowWhere(t, [&](int i) { return t.ccOutputs[i] > 0; }),
            r.ccOutputs, t.ccOutputs);
    if (r.pwmOutputs > 0) {
        // Every PWM unit drives six outputs, whatever its row says.
        const int capacity = r.pwmCapacity == 6 ? 6 : 4;
        appendRow(InterfaceList, t,
            lastRowWhere(t, [&](int i) { return t.pwmCapacity[i] == capacity; }),
            (r.pwmOutputs - 1) / 6 + 1);
    }
}

void ArdenicSystemBuilder::buildAssemblies()
{
    const SbComponentTable &t = SbComponents;
    auto row = [&](const QString &part) { return lastIndexOf(t.partNumber, part); };
    auto supplyRow = [&](int volts, int watts) {
        int found = 0;
        for (int i = 1; i <= SbPowerSupplies.count; ++i) {
            if (SbPowerSupplies.voltage[i] == volts && SbPowerSupplies.wattage[i] == watts)
                found = i;
        }
        return found;
    };
    auto newAssembly = [&](int volts, int watts) {
        const int supply = supplyRow(volts, watts);
        SbAssembly assembly;
        assembly.supply = SbPowerSupplies.partNumber[supply];
        assembly.supplyVoltage = SbPowerSupplies.voltage[supply];
        return assembly;
    };

    assemblies = { SbAssembly() };
    for (QStringList *list :
        { &ControlList, &SwitchList, &NetworkDmxList, &DmxDistributionList, &InterfaceList })
        list->removeAll(QString());

    // Switches, each in a 48 V assembly with its patch blocks.
    const int patchBlock = lastRowWhere(t, [&](int i) { return t.rj45PatchPorts[i] == 4; });
    for (const QString &entry : std::as_const(SwitchList)) {
        SbAssembly assembly = newAssembly(48, 100);
        assembly.rail1 = { entry };
        if (rj45PatchPorts && patchBlock > 0) {
            const int ports = t.switchPoePorts[row(entry)];
            if (ports == 12 || ports == 8)
                assembly.rail2 = { t.partNumber[patchBlock], t.partNumber[patchBlock] };
            if (ports == 12)
                assembly.rail3 = { t.partNumber[patchBlock] };
        }
        assemblies.append(assembly);
    }
    SwitchList.clear();
    const bool haveSwitches = assemblies.size() > 1;

    // Bus gateways, each in a 24 V 100 W assembly.
    QStringList gateways;
    moveWhere(ControlList, gateways, [](const QString &entry) {
        return entry.left(10) == QLatin1String("ARGW DIN K")
            || entry.left(10) == QLatin1String("ARGW DIN H");
    });
    for (const QString &entry : std::as_const(gateways)) {
        SbAssembly assembly = newAssembly(24, 100);
        assembly.rail1 = { entry };
        assemblies.append(assembly);
    }

    // What is left goes by how it can be powered: from a switch port, 48 V, else 24 V.
    QStringList poeList, volts48List, volts24List;
    auto poe = [&](const QString &entry) { return bool(t.powerPoe[row(entry)]); };
    auto volts48 = [&](const QString &entry) { return bool(t.power48V[row(entry)]); };
    auto any = [](const QString &) { return true; };
    if (haveSwitches) {
        for (QStringList *list : { &ControlList, &NetworkDmxList, &InterfaceList })
            moveWhere(*list, poeList, poe);
    }
    for (QStringList *list :
        { &ControlList, &NetworkDmxList, &InterfaceList, &DmxDistributionList })
        moveWhere(*list, volts48List, volts48);
    // A network DMX node that can take neither joins the 24 V units rather than vanish.
    for (QStringList *list :
        { &ControlList, &NetworkDmxList, &InterfaceList, &DmxDistributionList })
        moveWhere(*list, volts24List, any);

    poeList = placeItems(
        poeList, assemblies, 1,
        [](SbAssembly &assembly, const QString &item) {
            if (QStringList *rail = emptyRail(assembly, false))
                return rail;
            // A lone patch block on rail 3 leaves room for one of the small units.
            return assembly.rail3 == QStringList { patchBlockQ4 } && smallUnits.contains(item)
                ? &assembly.rail3
                : nullptr;
        },
        false);
    volts48List = placeItems(
        volts48List, assemblies, 1,
        [](SbAssembly &assembly, const QString &) { return emptyRail(assembly, false); }, false);
    volts24List = placeItems(
        volts24List, assemblies, 1,
        [](SbAssembly &assembly, const QString &) {
            return assembly.supplyVoltage == 24 ? emptyRail(assembly, false) : nullptr;
        },
        true);

    // The rest, three to an assembly, into new 24 V 50 W assemblies; new ones left with
    // nothing on rails 1 and 2 are dropped.
    const QStringList rest = sortComponentList(volts24List + poeList + volts48List);
    if (!rest.isEmpty()) {
        const int first = int(assemblies.size());
        for (qsizetype k = 0; k < (rest.size() + 2) / 3; ++k) {
            SbAssembly assembly = newAssembly(24, 50);
            assembly.supplyVoltage = 24;
            assemblies.append(assembly);
        }
        placeItems(
            rest, assemblies, first,
            [](SbAssembly &assembly, const QString &) { return emptyRail(assembly, true); }, true);
    }
    const auto firstEmpty
        = std::find_if(assemblies.begin() + 1, assemblies.end(), [](const SbAssembly &assembly) {
              return assembly.rail1.isEmpty() && assembly.rail2.isEmpty();
          });
    assemblies.erase(firstEmpty, assemblies.end());
    assemblyCount = int(assemblies.size()) - 1;

    for (int k = 1; k <= assemblyCount; ++k)
        assemblies[k].enclosure
            = SbEnclosures.partNumber.value(assemblies[k].rail3.isEmpty() ? 2 : 3);
}

QList<QString> ArdenicSystemBuilder::sortComponentList(QList<QString> list)
{
    for (QString &entry : list) {
        const QString family = entry.section(u' ', 0, 0);
        const QChar key = family == QLatin1String("ARNX") ? u'B'
            : family == QLatin1String("ARINF")            ? u'C'
            : family == QLatin1String("ARREP")            ? u'D'
                                                          : u'A';
        entry = key + QLatin1Char(' ') + entry;
    }
    std::sort(list.begin(), list.end());
    for (QString &entry : list)
        entry.remove(0, 2);
    return list;
}

QString ArdenicSystemBuilder::bomToAssembledCatalog(int k) const
{
    if (k < 1 || k > assemblyCount)
        return QString();
    const SbAssembly &assembly = assemblies[k];
    const int supply = lastIndexOf(SbPowerSupplies.partNumber, assembly.supply);
    const int enclosure = lastIndexOf(SbEnclosures.partNumber, assembly.enclosure);
    QString number = QStringLiteral("ARSA ") + QString::number(SbPowerSupplies.wattage[supply])
        + QStringLiteral("W ") + QString::number(SbPowerSupplies.voltage[supply])
        + QStringLiteral("VDC ") + SbEnclosures.assemblyId[enclosure];
    int n = 0;
    for (const QString &component : assembly.rail1 + assembly.rail2 + assembly.rail3)
        number += QLatin1Char(' ') + QString::number(++n) + catalogToAssemblyId(component);
    return number;
}

QString ArdenicSystemBuilder::catalogToAssemblyId(const QString &catalogNumber) const
{
    return SbComponents.assemblyId[lastIndexOf(SbComponents.partNumber, catalogNumber)];
}

QString ArdenicSystemBuilder::textFromBool(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

bool ArdenicSystemBuilder::boolFromText(const QString &text)
{
    return text.toUpper() == QLatin1String("TRUE");
}

QString ArdenicSystemBuilder::configurationText(const QString &project, const SbRequirements &r)
{
    QString text = wizardHeader + wizardLineEnd + valueLine("project", project);
    for (const WizardLine &line : wizardLines()) {
        const WizardInput *input = line.input;
        QString value;
        if (!input)
            value = QString::number(r.relayCircuits);
        else if (writtenAsTrueFalse(*input))
            value = textFromBool(r.*input->flag);
        else
            value = QString::number(input->flag ? int(r.*input->flag) : r.*input->count);
        text += valueLine(line.key, value);
    }
    return text + wizardTrailer + wizardLineEnd;
}

QStringList ArdenicSystemBuilder::configurationLines(const QString &text)
{
    if (!text.startsWith(wizardHeader) || text.right(12).trimmed() != wizardTrailer)
        return {};
    // The value lines must all stand between the header and the trailer line.
    const QStringList lines = text.split(u'\n');
    const qsizetype complete = lines.size() - (text.endsWith(u'\n') ? 1 : 0);
    const qsizetype valueLines = 1 + wizardLines().size();
    if (complete < valueLines + 2)
        return {};
    // A line out of its place (as a line break written into the project name leaves every
    // later one) shows as a line without "=" or a yes/no value that is neither.
    const QStringList values = lines.mid(1, valueLines);
    for (const QString &line : values) {
        if (!line.contains(u'='))
            return {};
    }
    for (qsizetype i = 0; i < wizardLines().size(); ++i) {
        const WizardInput *input = wizardLines().at(i).input;
        if (!input || !writtenAsTrueFalse(*input))
            continue;
        const QString value = valueOfLine(values.at(i + 1)).toUpper();
        if (value != QLatin1String("TRUE") && value != QLatin1String("FALSE"))
            return {};
    }
    return values;
}

QString ArdenicSystemBuilder::valueOfLine(const QString &line)
{
    return line.mid(line.indexOf(u'=') + 1);
}

SbRequirements ArdenicSystemBuilder::requirementsFromLines(const QStringList &lines)
{
    SbRequirements r;
    for (qsizetype i = 0; i < wizardLines().size(); ++i) {
        // The relay circuits line is not read: the wizard has no input for it.
        const WizardInput *input = wizardLines().at(i).input;
        if (!input)
            continue;
        const QString value = valueOfLine(lines.value(i + 1));
        const int number = TabDataFile::integerValue(value);
        if (writtenAsTrueFalse(*input))
            r.*input->flag = boolFromText(value);
        else if (input->flag)
            r.*input->flag = number != 0;
        else if (input->kind == WizardInput::Kind::Channels)
            r.*input->count = number == 512 || number == 1024 ? number : 0;
        else if (input->kind == WizardInput::Kind::Capacity)
            r.*input->count = number == 6 ? 6 : 4;
        else
            r.*input->count = number;
    }
    return r;
}

bool ArdenicSystemBuilder::saveConfiguration(
    const QString &fileName, const QString &project, const SbRequirements &requirements)
{
    if (fileName.isEmpty())
        return false;
    return writeFileAtomically(fileName, configurationText(project, requirements).toUtf8());
}

QStringList ArdenicSystemBuilder::openConfiguration(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    return configurationLines(readChosenFile(fileName));
}
