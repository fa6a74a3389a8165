#pragma once

#include "configuration/configuration.h"

#include <QString>

#include <optional>
#include <variant>

// A message the window shows: its title and text.
struct Message
{
    QString title, text;

    bool operator==(const Message &) const = default;
};

// The warning of a wallplate whose black-only insert meets another colour (its rebuild shows
// it each time).
Message blackOnlyWarning();

// A decoded catalog number: the configuration it describes and the warning shown before it is
// rebuilt (codes no catalog carries, components that do not all fit).
struct Decoded
{
    Configuration configuration;
    std::optional<Message> warning;
};

// An assembly ("ARSA") or wall station kit ("ARWSK") number, normalised as the catalog field
// normalises it, as the configuration it describes on `current`, or the message that refuses
// it. The enclosure page is chosen position by position, the station page entry by entry, on
// the pages as they were.
std::variant<Decoded, Message> decodeConfiguration(
    Configuration current, const ConfigurationTables &tables, const QString &number);

// A modular insert number ("ARINS", normalised) outside factory mode: a one-gang wallplate
// carrying the insert in the colour the number names (black without one), on `current`, or
// the message that refuses it.
std::variant<Decoded, Message> decodeInsertWallplate(
    Configuration current, const ConfigurationTables &tables, const QString &number);
