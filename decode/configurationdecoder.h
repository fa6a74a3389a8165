#pragma once

#include "files/configuration.h"

#include <QString>

#include <optional>
#include <variant>

// A message the window shows: its title and text.
struct Message
{
    QString title, text;

    bool operator==(const Message &) const = default;
};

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
