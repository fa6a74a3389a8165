#pragma once

#include "builder/ardenicsystembuilder.h"
#include "tests/wizardsweep.h"

#include <QCryptographicHash>

// Requirements whose packing is kept on record: the wizard's whole input range, then systems
// of hundreds to thousands of assemblies, where every item meets a long row of assemblies that
// are already full.
inline QList<SbRequirements> packingRecordCases()
{
    QList<SbRequirements> all = wizardSweep();
    QRandomGenerator random(20261218);
    for (int scale : { 100, 300, 1000, 3000 }) {
        for (int ports : { 1, 3, 8 }) {
            for (int options = 0; options < 4; ++options)
                all.append({ .kestrane485 = options == 3,
                    .rdm = bool(options & 1),
                    .mergeDmx = bool(options & 2),
                    .dmxUniverses = scale,
                    .dmxPortsPerUniverse = ports });
        }
        for (int options = 0; options < 12; ++options)
            all.append({ .kestraneClock = options % 3 == 0,
                .poePorts = scale * 4,
                .copper1Gb = bool(options & 1),
                .fiber1Gb = options / 4 == 1,
                .fiber10Gb = options / 4 == 2,
                .rj45PatchPorts = bool(options & 2),
                .xdmxOutputs = scale / 2,
                .udpDmxPorts = scale / 3 });
        // Every input at once, the flags at random.
        for (int i = 0; i < 5; ++i) {
            auto flag = [&] { return random.bounded(2) == 1; };
            const int n = scale / 10 + int(random.bounded(scale / 10));
            all.append({ .torvex = flag(),
                .kestrane485 = flag(),
                .kestraneCC = n,
                .kestraneClock = flag(),
                .marquelChannels = flag() ? 512 : 0,
                .hxb485 = flag(),
                .hxbCC = n,
                .poePorts = n,
                .copper1Gb = flag(),
                .fiber1Gb = flag(),
                .rj45PatchPorts = flag(),
                .xdmxInputs = n,
                .xdmxOutputs = n,
                .udpDmxPorts = n,
                .rdm = flag(),
                .mergeDmx = flag(),
                .dmxUniverses = n,
                .dmxPortsPerUniverse = 1 + int(random.bounded(8)),
                .analogInputs = n,
                .analogOutputs = n,
                .ccOutputs = n,
                .pwmCapacity = flag() ? 6 : 4,
                .pwmOutputs = n });
        }
    }
    return all;
}

// One line of the record: the number of assemblies and a digest of every assembly's
// enclosure, supply, supply voltage and rails in order.
inline QByteArray packingRecordLine(ArdenicSystemBuilder &builder, const SbRequirements &r)
{
    builder.selectComponents(r);
    builder.buildAssemblies();
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (int k = 1; k <= builder.assemblyCount; ++k) {
        const SbAssembly &a = builder.assemblies[k];
        const QStringList fields = { a.enclosure, a.supply, QString::number(a.supplyVoltage),
            a.rail1.join(u','), a.rail2.join(u','), a.rail3.join(u',') };
        digest.addData(fields.join(u'|').toUtf8() + '\n');
    }
    return QByteArray::number(builder.assemblyCount) + ' ' + digest.result().toHex().left(12);
}
