/*
 * Produces a repeatable list of wizard requirements and the assembly numbers that follow from
 * them. wizardSweep first appends the systematic cases through one lambda, then 2000 records
 * filled from a seeded generator. wizardSweepNumbers runs that list through a single
 * ArdenicSystemBuilder, pools the numbers in a set and returns them sorted. The sequence of draws
 * is part of the result: adding, dropping or moving one changes the random records that come after
 * it.
 */
#pragma once

#include "builder/ardenicsystembuilder.h"

#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

// Requirements across the wizard's whole input range: every input alone over its range (the
// switch options with every port count, the DMX options with every port count for a few
// universe counts), then random combinations from a fixed seed. The wizard starts with RDM
// checked, so the rows do too unless they vary it.
inline QList<SbRequirements> wizardSweep()
{
    QList<SbRequirements> all;
    // A change runs after rdm is set, so it can clear the flag again, as the DMX cases below do.
    auto add = [&](auto change) {
        SbRequirements r;
        r.rdm = true;
        change(r);
        all.append(r);
    };
    add([](SbRequirements &r) { r.torvex = true; });
    add([](SbRequirements &r) { r.kestrane485 = true; });
    add([](SbRequirements &r) { r.kestraneClock = true; });
    add([](SbRequirements &r) { r.hxb485 = true; });
    add([](SbRequirements &r) { r.marquelChannels = 512; });
    add([](SbRequirements &r) { r.marquelChannels = 1024; });
    // Each value of v adds 11 + 1 + 12 + 24 = 48 records, so the systematic part holds 6 + 97 * 48
    // = 4662 and the whole list 6662.
    for (int v = 0; v <= 96; ++v) {
        for (int SbRequirements::*count :
            { &SbRequirements::kestraneCC, &SbRequirements::hxbCC, &SbRequirements::xdmxInputs,
                &SbRequirements::xdmxOutputs, &SbRequirements::udpDmxPorts,
                &SbRequirements::dmxUniverses, &SbRequirements::dmxPortsPerUniverse,
                &SbRequirements::analogInputs, &SbRequirements::analogOutputs,
                &SbRequirements::ccOutputs, &SbRequirements::pwmOutputs })
            add([&](SbRequirements &r) { r.*count = v; });
        add([&](SbRequirements &r) {
            r.pwmOutputs = v;
            r.pwmCapacity = 6;
        });
        // The two low bits are the copper and patch options and options / 4 picks the fiber: 0
        // none, 1 1Gb, 2 10Gb. So 9 means copper, no patch ports and 10Gb, and the two fiber flags
        // are never set together.
        for (int options = 0; options < 12; ++options) {
            add([&](SbRequirements &r) {
                r.poePorts = v;
                r.copper1Gb = options & 1;
                r.rj45PatchPorts = options & 2;
                r.fiber1Gb = options / 4 == 1;
                r.fiber10Gb = options / 4 == 2;
            });
        }
        for (int universes : { 1, 2, 3, 5, 8, 16 }) {
            for (int options = 0; options < 4; ++options) {
                add([&](SbRequirements &r) {
                    r.dmxUniverses = universes;
                    r.dmxPortsPerUniverse = v;
                    r.rdm = options & 1;
                    r.mergeDmx = options & 2;
                });
            }
        }
    }

    QRandomGenerator random(20240611);
    // Three draws in four give 0, the rest 0 to 96, as bounded() excludes its limit.
    auto count = [&] { return random.bounded(4) == 0 ? int(random.bounded(97)) : 0; };
    auto flag = [&] { return random.bounded(2) == 1; };
    for (int i = 0; i < 2000; ++i) {
        SbRequirements r;
        r.torvex = flag();
        r.kestrane485 = flag();
        r.kestraneCC = count();
        r.kestraneClock = flag();
        r.marquelChannels = QList<int> { 0, 512, 1024 }[random.bounded(3)];
        r.hxb485 = flag();
        r.hxbCC = count();
        r.poePorts = count();
        r.copper1Gb = flag();
        // One draw for both flags keeps them exclusive here too.
        const int fiber = random.bounded(3);
        r.fiber1Gb = fiber == 1;
        r.fiber10Gb = fiber == 2;
        r.rj45PatchPorts = flag();
        r.xdmxInputs = count();
        r.xdmxOutputs = count();
        r.udpDmxPorts = count();
        r.rdm = flag();
        r.mergeDmx = flag();
        r.dmxUniverses = count();
        r.dmxPortsPerUniverse = count();
        r.analogInputs = count();
        r.analogOutputs = count();
        r.ccOutputs = count();
        r.pwmCapacity = flag() ? 6 : 4;
        r.pwmOutputs = count();
        all.append(r);
    }
    return all;
}

// Every distinct assembly number the wizard lists over the sweep, sorted.
inline QStringList wizardSweepNumbers()
{
    ArdenicSystemBuilder builder;
    QSet<QString> distinct;
    for (const SbRequirements &r : wizardSweep()) {
        for (const QString &number : builder.buildSystem(r))
            distinct.insert(number);
    }
    // A QSet hands out its values in no dependable order, so lists from two runs compare equal
    // only once sorted.
    QStringList numbers = distinct.values();
    numbers.sort();
    return numbers;
}
