#pragma once

#include "station/stationmodel.h"

#include <QString>
#include <QStringList>

#include <optional>

// Reads a wall station kit catalog number back (the catalog field's normalised text, tokens
// separated by single blanks): network, gang count from the faceplate token's digit, one insert
// Assembly ID per gang, colour. The position digits of the insert groups are not checked.
struct StationKit
{
    QString network;
    int gangs = 0;
    QStringList insertIds; // positions 1 to gangs
    QStringList groups; // the insert groups as written, position digit included
    bool white = false;
};

// Nothing when the gang count is not 1 to 6, a group or the colour is missing, or the colour
// is not "BL" or "WH". Tokens after the colour are ignored.
std::optional<StationKit> decodeStationKit(const QString &catalog);

// The station page of a decoded kit, on the wall station page as it was: the faceplate of its
// gang count, its colour, and in each position the last entry that lists its insert (the master
// by network and Assembly ID); a position beyond the gangs, or whose insert is not listed,
// goes back to its first entry; a master that is not listed leaves position 1 as it was; no
// function labels. The network, or each group, that matches no listed insert is added to
// `unknown` as written.
StationModel stationFromKit(
    StationModel page, const StationTables &tables, const StationKit &kit, QStringList &unknown);
