/*
 * Checks the way from a set of requirements to the catalog numbers of finished assemblies.
 * selectComponents fills five lists with catalog numbers, buildAssemblies packs these into
 * assemblies and empties the lists, and bomToAssembledCatalog spells one assembly as a number;
 * buildSystem covers selection and packing in one call and returns the numbers. Small cases pin
 * single rules, then sweeps hold the whole against a recorded result, a grammar and the enclosure
 * configurator's tables. Several slots share one builder, so selecting must replace whatever an
 * earlier case left.
 */
#include "builder/ardenicsystembuilder.h"
#include "tests/packingrecord.h"
#include "tests/wizardsweep.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

// QTest carries column values in a QVariant, which needs the type declared to the meta-type
// system. The macro specializes a Qt template and so must stay outside the unnamed namespace.
Q_DECLARE_METATYPE(SbRequirements)

namespace {

// The selection lists of one call, each entry tagged with its list.
QStringList selection(const ArdenicSystemBuilder &builder)
{
    // The expected lists below must follow the order of the calls here: control, switch, network,
    // distribution, interface.
    QStringList all;
    auto add = [&](const char *tag, const QStringList &list) {
        for (const QString &entry : list)
            all.append(QLatin1String(tag) + QStringLiteral(": ") + entry);
    };
    add("control", builder.ControlList);
    add("switch", builder.SwitchList);
    add("network", builder.NetworkDmxList);
    add("distribution", builder.DmxDistributionList);
    add("interface", builder.InterfaceList);
    return all;
}

QStringList repeated(const QString &entry, int times)
{
    // The count comes first in this constructor; it makes a list of that many equal entries.
    return QStringList(times, entry);
}

} // namespace

// The member builder is reused from case to case. Slots that blank its catalog tables or write
// assemblies by hand make a builder of their own, so that the shared one stays usable for the
// rest.
class TestBuilder : public QObject
{
    Q_OBJECT

    ArdenicSystemBuilder builder;

private slots:
    void selection_data()
    {
        QTest::addColumn<SbRequirements>("requirements");
        QTest::addColumn<QStringList>("expected");

        const QString k16 = QStringLiteral("control: ARGW DIN K CC16");
        const QString k8 = QStringLiteral("control: ARGW DIN K CC8");
        // Designated initializers must follow the order in which SbRequirements declares its
        // fields, and fields left out keep their defaults. Twelve contacts take one 16-input
        // gateway, not two with 8 inputs.
        QTest::newRow("12 Kestrane contacts: one 16-input gateway")
            << SbRequirements { .kestraneCC = 12 } << QStringList { k16 };
        QTest::newRow("8 contacts: one 8-input gateway")
            << SbRequirements { .kestraneCC = 8 } << QStringList { k8 };
        // 20 - 16 leaves 4, and a rest of up to 8 takes the 8-input gateway.
        QTest::newRow("20 contacts: 16 and 8")
            << SbRequirements { .kestraneCC = 20 } << QStringList { k16, k8 };
        // 33 - 16 - 16 leaves 1, which still needs a gateway of its own.
        QTest::newRow("33 contacts: 16, 16 and 8")
            << SbRequirements { .kestraneCC = 33 } << QStringList { k16, k16, k8 };
        QTest::newRow("contacts take the gateway whatever the 485 box says")
            << SbRequirements { .kestrane485 = true, .kestraneCC = 8 } << QStringList { k8 };
        QTest::newRow("485 without contacts or DMX: the plain gateway")
            << SbRequirements { .kestrane485 = true } << QStringList { "control: ARGW DIN K" };
        // The gateway brings two DMX ports, so 2 - 2 = 0 and no network node is added.
        QTest::newRow("485 with 2 DMX ports: the DMX gateway covers them")
            << SbRequirements { .kestrane485 = true, .xdmxOutputs = 2 }
            << QStringList { "control: ARGW DIN K DMX2" };
        // 5 - 2 leaves 3, and the smallest node that covers them has 4 ports.
        QTest::newRow("485 with 5 DMX ports: gateway, then a node for the other 3")
            << SbRequirements { .kestrane485 = true, .xdmxInputs = 5 }
            << QStringList { "control: ARGW DIN K DMX2", "network: ARNX DIN P4" };
        QTest::newRow("tOrvex covers 2 DMX ports itself") << SbRequirements { .torvex = true,
            .xdmxInputs = 2 } << QStringList { "control: ARGW DIN TVX" };
        QTest::newRow("tOrvex with 4 DMX ports: a 2-port node for the rest")
            << SbRequirements { .torvex = true, .xdmxInputs = 4 }
            << QStringList { "control: ARGW DIN TVX", "network: ARNX DIN P2" };
        // Inputs and outputs are counted together: 5 + 4 = 9, and 9 - 8 leaves 1 for the 2-port
        // node.
        QTest::newRow("9 DMX ports: 8-port and 2-port nodes") << SbRequirements { .xdmxInputs = 5,
            .xdmxOutputs = 4 } << QStringList { "network: ARNX DIN P8", "network: ARNX DIN P2" };
        QTest::newRow("3 DMX ports: one 4-port node")
            << SbRequirements { .xdmxOutputs = 3 } << QStringList { "network: ARNX DIN P4" };
        QTest::newRow("512 channels") << SbRequirements { .marquelChannels = 512 }
                                      << QStringList { "control: ARCTL DIN MQ512" };
        // 512 is the last count for the smaller controller; one channel more moves to the next
        // size.
        QTest::newRow("513 channels") << SbRequirements { .marquelChannels = 513 }
                                      << QStringList { "control: ARCTL DIN MQ1024" };
        QTest::newRow("HXB 485 alone")
            << SbRequirements { .hxb485 = true } << QStringList { "control: ARGW DIN HXB" };
        QTest::newRow("20 HXB contacts") << SbRequirements { .hxbCC
            = 20 } << QStringList { "control: ARGW DIN H CC16", "control: ARGW DIN H CC8" };
        // The control list has a fixed order, which packing later depends on when it tries units
        // in turn. With no DMX ports asked for, the Kestrane gateway stays the plain one.
        QTest::newRow("control list order")
            << SbRequirements { .torvex = true,
                   .kestrane485 = true,
                   .kestraneClock = true,
                   .marquelChannels = 1024,
                   .hxb485 = true }
            << QStringList { "control: ARGW DIN TVX", "control: ARGW DIN CLK",
                   "control: ARGW DIN K", "control: ARCTL DIN MQ1024", "control: ARGW DIN HXB" };

        QTest::newRow("10 PoE ports: one 12-port switch")
            << SbRequirements { .poePorts = 10 } << QStringList { "switch: ARSW DIN 12P" };
        QTest::newRow("20 PoE ports: 12 and 8") << SbRequirements { .poePorts
            = 20 } << QStringList { "switch: ARSW DIN 12P", "switch: ARSW DIN 8P" };
        QTest::newRow("5 PoE ports: one 8-port switch")
            << SbRequirements { .poePorts = 5 } << QStringList { "switch: ARSW DIN 8P" };
        // Copper does not change the switch number; the fiber cases below do, by a suffix on each
        // switch.
        QTest::newRow("1 Gb copper") << SbRequirements { .poePorts = 10, .copper1Gb = true }
                                     << QStringList { "switch: ARSW DIN 12P" };
        QTest::newRow("1 Gb fiber")
            << SbRequirements { .poePorts = 20, .fiber1Gb = true }
            << QStringList { "switch: ARSW DIN 12P F1", "switch: ARSW DIN 8P F1" };
        QTest::newRow("1 Gb fiber and copper")
            << SbRequirements { .poePorts = 8, .copper1Gb = true, .fiber1Gb = true }
            << QStringList { "switch: ARSW DIN 8P F1" };
        // The 10 Gb choice overrides both copper and 1 Gb fiber, and the suffix goes on the 8-port
        // switch as well as the 12-port one.
        QTest::newRow("10 Gb fiber with copper: only 10 Gb slots")
            << SbRequirements { .poePorts = 20, .copper1Gb = true, .fiber10Gb = true }
            << QStringList { "switch: ARSW DIN 12P F10", "switch: ARSW DIN 8P F10" };
        QTest::newRow("10 Gb wins over 1 Gb")
            << SbRequirements { .poePorts = 4, .fiber1Gb = true, .fiber10Gb = true }
            << QStringList { "switch: ARSW DIN 8P F10" };

        const QString nfp = QStringLiteral("interface: ARINF DIN NFP");
        QTest::newRow("3 UDP ports: two 2-port units")
            << SbRequirements { .udpDmxPorts = 3 } << QStringList { nfp, nfp };
        // Each kind rounds up on its own: 9 analog inputs need two units of 8, 8 outputs need one,
        // and 17 contacts need three.
        QTest::newRow("analog, contact and PWM units in that order")
            << SbRequirements { .udpDmxPorts = 1,
                   .analogInputs = 9,
                   .analogOutputs = 8,
                   .ccOutputs = 17,
                   .pwmOutputs = 1 }
            << QStringList { nfp, "interface: ARINF DIN AI8", "interface: ARINF DIN AI8",
                   "interface: ARINF DIN AO8", "interface: ARINF DIN CCO8",
                   "interface: ARINF DIN CCO8", "interface: ARINF DIN CCO8",
                   "interface: ARINF DIN PWM4A" };
        const QString pwm4 = QStringLiteral("interface: ARINF DIN PWM4A");
        // One unit serves six outputs; the 4 in the part number is its current, not its count. So
        // 6 outputs take one unit, 7 take two and 13 take three.
        QTest::newRow("6 PWM outputs: one unit")
            << SbRequirements { .pwmOutputs = 6 } << repeated(pwm4, 1);
        QTest::newRow("7 PWM outputs: two units")
            << SbRequirements { .pwmOutputs = 7 } << repeated(pwm4, 2);
        QTest::newRow("13 PWM outputs: three units")
            << SbRequirements { .pwmOutputs = 13 } << repeated(pwm4, 3);
        // A capacity of exactly 6 picks the 6 A unit. Any other value, including the default in
        // the cases above, gives the 4 A unit.
        QTest::newRow("6 A capacity") << SbRequirements { .pwmCapacity = 6, .pwmOutputs = 6 }
                                      << QStringList { "interface: ARINF DIN PWM6A" };
        QTest::newRow("any other capacity is 4 A")
            << SbRequirements { .pwmCapacity = 5, .pwmOutputs = 6 } << repeated(pwm4, 1);

        const QString rep = QStringLiteral("distribution: ARREP DIN P4 NONRDM");
        const QString repRdm = QStringLiteral("distribution: ARREP DIN P4 RDM");
        const QString hub = QStringLiteral("distribution: ARREP DIN HUB8");
        const QString merge = QStringLiteral("distribution: ARREP DIN MRG3");
        QTest::newRow("2 universes without ports: one repeater each")
            << SbRequirements { .dmxUniverses = 2 } << repeated(rep, 2);
        // A missing universe count becomes 1 when ports are asked for; otherwise the three ports
        // would be lost.
        QTest::newRow("ports without universes count as one universe")
            << SbRequirements { .rdm = true, .dmxPortsPerUniverse = 3 } << repeated(repRdm, 1);
        QTest::newRow("merge, 1 port: a small hub per universe")
            << SbRequirements { .mergeDmx = true, .dmxUniverses = 2, .dmxPortsPerUniverse = 1 }
            << repeated(merge, 2);
        // The list is grouped by kind, not by universe: both hubs come first, then both repeaters.
        QTest::newRow("merge, 8 ports: big hub and a repeater per universe") << SbRequirements {
            .rdm = true, .mergeDmx = true, .dmxUniverses = 2, .dmxPortsPerUniverse = 8
        } << QStringList { hub, hub, repRdm, repRdm };
        QTest::newRow("RDM, 6 ports: the big hub alone")
            << SbRequirements { .rdm = true, .dmxUniverses = 3, .dmxPortsPerUniverse = 6 }
            << repeated(hub, 3);
        // At 8 ports the choice goes back from the hub to repeaters: 8 / 4 = 2 for each universe,
        // times 2 universes makes 4.
        QTest::newRow("RDM, 8 ports: two repeaters per universe")
            << SbRequirements { .rdm = true, .dmxUniverses = 2, .dmxPortsPerUniverse = 8 }
            << repeated(repRdm, 4);
        // Without RDM the hub is passed over, and 6 ports round up to two repeaters of 4.
        QTest::newRow("no RDM, 6 ports: non-RDM repeaters, no hub")
            << SbRequirements { .dmxUniverses = 1, .dmxPortsPerUniverse = 6 } << repeated(rep, 2);

        QTest::newRow("nothing required") << SbRequirements {} << QStringList {};
        QTest::newRow("relay circuits add nothing")
            << SbRequirements { .relayCircuits = 16 } << QStringList {};
        // A count below zero must be treated like zero, both by rules that subtract until nothing
        // is left and by those that add inputs and outputs.
        QTest::newRow("negative counts add nothing") << SbRequirements { .kestraneCC = -4,
            .poePorts = -1,
            .xdmxInputs = -3,
            .udpDmxPorts = -2,
            .dmxUniverses = -2,
            .dmxPortsPerUniverse = -1,
            .analogInputs = -8,
            .pwmOutputs = -6 } << QStringList {};
    }
    void selection()
    {
        QFETCH(SbRequirements, requirements);
        QFETCH(QStringList, expected);
        builder.selectComponents(requirements);
        // The leading :: is needed because this slot has the same name as the free function and
        // hides it.
        QCOMPARE(::selection(builder), expected);
        // The patch port wish puts nothing in the lists; the builder keeps it as a flag for
        // packing.
        QCOMPARE(builder.rj45PatchPorts, requirements.rj45PatchPorts);
    }

    // A catalog lacking the rows a rule searches for: every rule still ends, adding nothing.
    void rulesEndWithoutCatalogRows()
    {
        // These values are positional and follow the field order of SbRequirements, so a new field
        // in the middle would shift the ones after it. The large counts make rules that work in
        // rounds go through several.
        const SbRequirements everything { true, true, 96, true, 1024, true, 96, 96, true, false,
            true, true, 96, 96, 96, true, true, 96, 96, 96, 96, 96, 96, 6, 96 };
        ArdenicSystemBuilder empty;
        // With no rows a search finds nothing to subtract, so a loop that waits for the count to
        // reach zero would run forever unless it stops on a failed search.
        empty.SbComponents = SbComponentTable();
        QCOMPARE(empty.buildSystem(everything), QStringList());
        QCOMPARE(empty.assemblyCount, 0);

        ArdenicSystemBuilder partial;
        // Filling keeps the length of each column, so row indexes stay valid while no row offers
        // these capacities any more. The analog column is untouched, and its unit must still be
        // chosen: a rule that finds nothing may not stop the later ones.
        for (QList<int> *column : { &partial.SbComponents.udpDmxPorts,
                 &partial.SbComponents.kestraneCC, &partial.SbComponents.dmxPorts })
            column->fill(0);
        partial.selectComponents(SbRequirements {
            .kestraneCC = 20, .udpDmxPorts = 4, .dmxUniverses = 2, .analogInputs = 1 });
        QCOMPARE(::selection(partial), QStringList { "interface: ARINF DIN AI8" });
    }

    void packing_data()
    {
        QTest::addColumn<SbRequirements>("requirements");
        QTest::addColumn<QStringList>("numbers");

        QTest::newRow("nothing") << SbRequirements {} << QStringList {};
        // A number gives supply, enclosure and then each component's running number with its code,
        // so 2RJQ4 is a patch block in second place. There is one block for each four switch
        // ports: three here, two for the 8-port switch below.
        QTest::newRow("12-port switch with patch blocks fills three rails")
            << SbRequirements { .poePorts = 12, .rj45PatchPorts = true }
            << QStringList { "ARSA 100W 48VDC MED HOR 1SW12 2RJQ4 3RJQ4 4RJQ4" };
        QTest::newRow("the clock joins the rail-3 patch block")
            << SbRequirements { .kestraneClock = true, .poePorts = 12, .rj45PatchPorts = true }
            << QStringList { "ARSA 100W 48VDC MED HOR 1SW12 2RJQ4 3RJQ4 4RJQ4 5GWCLK" };
        // The tOrvex gateway comes first in the control list but does not fit beside the patch
        // blocks. It is passed on, and the clock after it is still placed in the switch assembly.
        QTest::newRow("a larger PoE unit goes on to the next assembly with room")
            << SbRequirements { .torvex = true,
                   .kestrane485 = true,
                   .kestraneClock = true,
                   .poePorts = 12,
                   .rj45PatchPorts = true }
            << QStringList { "ARSA 100W 48VDC MED HOR 1SW12 2RJQ4 3RJQ4 4RJQ4 5GWCLK",
                   "ARSA 100W 24VDC SML HOR 1GWK 2GWTVX" };
        // An empty third rail allows the small enclosure. The next case puts one unit there, and
        // the enclosure becomes the medium one.
        QTest::newRow("8-port switch with patch blocks alone leaves rail 3 empty")
            << SbRequirements { .poePorts = 8, .rj45PatchPorts = true }
            << QStringList { "ARSA 100W 48VDC SML HOR 1SW8 2RJQ4 3RJQ4" };
        QTest::newRow("8-port switch keeps rail 3 for one PoE unit")
            << SbRequirements { .poePorts = 8, .rj45PatchPorts = true, .udpDmxPorts = 2 }
            << QStringList { "ARSA 100W 48VDC MED HOR 1SW8 2RJQ4 3RJQ4 4NFP" };
        // With no patch blocks, rails 2 and 3 are free for the node and the UDP unit. The analog
        // unit needs 24 V, so it opens an assembly of its own with a 50 W supply.
        QTest::newRow("a switch without patch blocks takes two units, 24 V units go elsewhere")
            << SbRequirements { .poePorts = 8,
                   .xdmxInputs = 8,
                   .udpDmxPorts = 2,
                   .analogInputs = 8 }
            << QStringList { "ARSA 100W 48VDC MED HOR 1SW8 2NXP8 3NFP",
                   "ARSA 50W 24VDC SML HOR 1AI8" };
        QTest::newRow("a Kestrane gateway alone") << SbRequirements { .kestrane485 = true }
                                                  << QStringList { "ARSA 100W 24VDC SML HOR 1GWK" };
        QTest::newRow("without a switch a 48 V unit lands in the gateway assembly")
            << SbRequirements { .kestrane485 = true, .kestraneClock = true }
            << QStringList { "ARSA 100W 24VDC SML HOR 1GWK 2GWCLK" };
        // 24 inputs make three units. Two fill the gateway assembly's remaining rails, and the
        // third starts a new one.
        QTest::newRow("a gateway assembly takes two more units")
            << SbRequirements { .kestrane485 = true, .analogInputs = 24 }
            << QStringList { "ARSA 100W 24VDC MED HOR 1GWK 2AI8 3AI8",
                   "ARSA 50W 24VDC SML HOR 1AI8" };
        // Two non-RDM repeaters share a rail, so four of them fit on the two rails behind the
        // gateway and the assembly has five components.
        QTest::newRow("four non-RDM repeaters fill a gateway assembly in pairs")
            << SbRequirements { .kestrane485 = true, .dmxUniverses = 4, .dmxPortsPerUniverse = 1 }
            << QStringList { "ARSA 100W 24VDC MED HOR 1GWK 2REP4 3REP4 4REP4 5REP4" };
        QTest::newRow("three leftovers: one new assembly") << SbRequirements { .analogInputs
            = 24 } << QStringList { "ARSA 50W 24VDC MED HOR 1AI8 2AI8 3AI8" };
        // New assemblies are counted at three units each, so 4 units round up to two.
        QTest::newRow("four leftovers: two new assemblies") << SbRequirements {
            .analogInputs = 32
        } << QStringList { "ARSA 50W 24VDC MED HOR 1AI8 2AI8 3AI8", "ARSA 50W 24VDC SML HOR 1AI8" };
        // Four units again call for two new assemblies, but in pairs they need just two rails of
        // the first. The empty second one must go from the count as well as from the numbers.
        QTest::newRow("paired repeaters leave the second new assembly empty: dropped")
            << SbRequirements { .dmxUniverses = 4, .dmxPortsPerUniverse = 1 }
            << QStringList { "ARSA 50W 24VDC SML HOR 1REP4 2REP4 3REP4 4REP4" };
        // Leftovers are placed in the order of sortComponentList: the clock, then the interface,
        // then the repeater, although the selection lists the repeater before the interface.
        QTest::newRow("leftovers placed by family") << SbRequirements { .kestraneClock = true,
            .rdm = true,
            .dmxUniverses = 1,
            .dmxPortsPerUniverse = 1,
            .analogInputs = 1 } << QStringList { "ARSA 50W 24VDC MED HOR 1GWCLK 2AI8 3REP4RDM" };
    }
    void packing()
    {
        QFETCH(SbRequirements, requirements);
        QFETCH(QStringList, numbers);
        QCOMPARE(builder.buildSystem(requirements), numbers);
        QCOMPARE(builder.assemblyCount, numbers.size());
        // Packing consumes the selection.
        QCOMPARE(::selection(builder), QStringList());
    }

    void packingOfOddEntries()
    {
        // An empty entry is dropped; a node that can be powered neither from a switch nor from
        // 48 V is packed like any 24 V unit instead of being lost.
        builder.ControlList = QStringList { QString() };
        // The lists are filled by hand because the selection rules would not produce such entries.
        builder.NetworkDmxList = QStringList { QStringLiteral("ARNX DIN P16") };
        // The shared builder may still hold the flag of an earlier case, which would change the
        // packing.
        builder.rj45PatchPorts = false;
        builder.buildAssemblies();
        QCOMPARE(builder.assemblyCount, 1);
        // Assemblies are counted from 1. The fields are enclosure, supply, voltage and the three
        // rails.
        QCOMPARE(builder.assemblies[1],
            (SbAssembly {
                "ARENC SML HOR", "ARPWR DIN TERM 50W 24VDC", 24, { "ARNX DIN P16" }, {}, {} }));
        // ... and it has no code in the number.
        QCOMPARE(builder.bomToAssembledCatalog(1), QStringLiteral("ARSA 50W 24VDC SML HOR 1"));
    }

    void sortComponentList_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QStringList>("sorted");
        // The text before the first space is the family. Families that are not nodes, interfaces
        // or repeaters come first.
        QTest::newRow("families: others, nodes, interfaces, repeaters")
            << QStringList { "ARREP DIN P4 RDM", "ARINF DIN AI8", "ARNX DIN P2", "ARGW DIN CLK" }
            << QStringList { "ARGW DIN CLK", "ARNX DIN P2", "ARINF DIN AI8", "ARREP DIN P4 RDM" };
        // "ARCTL" and "ARGW" both belong to the other families and are mixed by plain character
        // order.
        QTest::newRow("character order within a family")
            << QStringList { "ARNX DIN P8", "ARGW DIN K", "ARNX DIN P2", "ARCTL DIN MQ512" }
            << QStringList { "ARCTL DIN MQ512", "ARGW DIN K", "ARNX DIN P2", "ARNX DIN P8" };
        QTest::newRow("an entry without a space is its own family")
            << QStringList { "ARREP", "ZZZ", "ARNX" } << QStringList { "ZZZ", "ARNX", "ARREP" };
        // The lower-case name is no known family, so it ranks with the others and comes first,
        // although character order alone would put capitals ahead.
        QTest::newRow("families are case-sensitive")
            << QStringList { "ARNX x", "arnx x" } << QStringList { "arnx x", "ARNX x" };
    }
    void sortComponentList()
    {
        QFETCH(QStringList, list);
        QFETCH(QStringList, sorted);
        QCOMPARE(ArdenicSystemBuilder::sortComponentList(list), sorted);
    }

    void assembledNumbers()
    {
        ArdenicSystemBuilder b;
        // Entry 0 is a filler, since assemblies are counted from 1. The first real one has
        // components on two rails, to show that numbering does not restart.
        b.assemblies = { SbAssembly(),
            { "ARENC SML HOR", "ARPWR DIN TERM 100W 24VDC", 24,
                { "ARGW DIN K", "ARREP DIN P4 NONRDM" }, { "ARREP DIN P4 RDM" }, {} },
            { "ARENC BIG HOR", "ARPWR 7W", 24, { "ARSW DIN 8P" }, {}, {} } };
        // The count is set by hand because it bounds the valid indexes: 0 and 3 below give an
        // empty string.
        b.assemblyCount = 2;
        // The running number goes on across the rails.
        QCOMPARE(b.bomToAssembledCatalog(1),
            QStringLiteral("ARSA 100W 24VDC SML HOR 1GWK 2REP4 3REP4RDM"));
        // Unknown supply and enclosure: zeros and no enclosure code.
        QCOMPARE(b.bomToAssembledCatalog(2), QStringLiteral("ARSA 0W 0VDC  1SW8"));
        QCOMPARE(b.bomToAssembledCatalog(0), QString());
        QCOMPARE(b.bomToAssembledCatalog(3), QString());

        QCOMPARE(b.catalogToAssemblyId("ARSW DIN 12P F10"), QStringLiteral("SW12F10"));
        // An incomplete part number gets no code, not the code of the nearest match.
        QCOMPARE(b.catalogToAssemblyId("ARSW DIN 12P F"), QString());
        QCOMPARE(b.catalogToAssemblyId(QString()), QString());
    }

    // Packing gives exactly the assemblies on record, over the wizard's whole input range and
    // for systems of up to two thousand assemblies. The record was taken from the packer that
    // searched every assembly from the first one for each item.
    void packingMatchesTheRecord()
    {
        QFile file(QStringLiteral(BRINDAMAR_FIXTURES "/packing_record.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The split leaves an empty entry after the final line break, hence the + 1 in the size
        // check below. Checking the size first also keeps record[i] within bounds.
        const QList<QByteArray> record = file.readAll().split('\n');
        const QList<SbRequirements> cases = packingRecordCases();
        QCOMPARE(record.size(), cases.size() + 1);
        // Cases and recorded lines are matched by position, so a case added or moved needs the
        // same change in the record.
        for (qsizetype i = 0; i < cases.size(); ++i) {
            const QByteArray line = packingRecordLine(builder, cases[i]);
            // Comparing by hand lets the message show the requirements of the failing case, which
            // the packed line alone would not tell. QFAIL leaves the slot at the first difference.
            if (line != record[i])
                QFAIL(qPrintable(
                    QStringLiteral("case %1 packs as %2, on record %3, for %4")
                        .arg(i)
                        .arg(QString::fromLatin1(line), QString::fromLatin1(record[i]),
                            ArdenicSystemBuilder::configurationText(QString(), cases[i])
                                .replace(QStringLiteral("\r\n"), QStringLiteral("; ")))));
        }
    }

    // Over the wizard's whole input range every number follows the assembly number grammar
    // with at most nine one-digit components, and packing never makes more assemblies than
    // it was given units.
    void everyNumberFollowsTheGrammar()
    {
        // At least one character must follow the running digit, so a component without a code
        // fails. The limit of nine matters because a tenth, such as "10AI8", would otherwise match
        // as component 1 with code "0AI8".
        const QRegularExpression grammar(
            QStringLiteral("^ARSA (50|100)W (24|48)VDC (SML|MED) HOR( [1-9][A-Z0-9]+){1,9}$"));
        for (const SbRequirements &r : wizardSweep()) {
            builder.selectComponents(r);
            // The units must be counted before buildAssemblies, which empties the lists.
            const qsizetype units = ::selection(builder).size();
            builder.buildAssemblies();
            QVERIFY(builder.assemblyCount <= units);
            for (int k = 1; k <= builder.assemblyCount; ++k) {
                const QString number = builder.bomToAssembledCatalog(k);
                QVERIFY2(grammar.match(number).hasMatch(), qPrintable(number));
            }
        }
    }

    // The builder's components and supplies are the enclosure configurator's: same codes and
    // lengths, so every number the wizard makes is one the configurator can decode.
    void catalogsAgree()
    {
        const auto din = DinComponentTable::parse(TabDataFile::readText(CatalogPaths::components));
        const auto psu
            = DinPowerSupplyTable::parse(TabDataFile::readText(CatalogPaths::powerSupplies));
        const auto enclosures
            = DinEnclosureTable::parse(TabDataFile::readText(CatalogPaths::enclosures));
        // The three tables are used through pointers below, so a failed parse has to end the slot
        // here.
        QVERIFY(din && psu && enclosures);
        const SbComponentTable &sb = builder.SbComponents;
        for (int i = 1; i <= sb.count; ++i) {
            if (sb.relayCircuits[i] > 0)
                continue; // relay panels are never packed
            const int row = TabDataFile::lastIndexOf(din->partNumber, sb.partNumber[i]);
            // Table rows count from 1, so a result of 0 or less means the part was not found.
            QVERIFY2(row > 0, qPrintable(sb.partNumber[i]));
            QCOMPARE(din->assemblyId[row], sb.assemblyId[i]);
            QCOMPARE(din->length[row], sb.length[i]);
        }
        const SbPowerSupplyTable &supplies = builder.SbPowerSupplies;
        for (int i = 1; i <= supplies.count; ++i) {
            const int row = TabDataFile::lastIndexOf(psu->partNumber, supplies.partNumber[i]);
            QVERIFY(row > 0);
            // The builder keeps watts and volts as numbers, the configurator as one text: 50 and
            // 24 must read "50W 24VDC", just as in the assembly number.
            QCOMPARE(psu->assemblyId[row],
                QStringLiteral("%1W %2VDC").arg(supplies.wattage[i]).arg(supplies.voltage[i]));
        }
        for (int i : { 2, 3 }) {
            const int row = TabDataFile::lastIndexOf(
                enclosures->partNumber, builder.SbEnclosures.partNumber[i]);
            QVERIFY(row > 0);
            QCOMPARE(enclosures->assemblyId[row], builder.SbEnclosures.assemblyId[i]);
        }
    }
};

QTEST_GUILESS_MAIN(TestBuilder)
#include "tst_builder.moc"
