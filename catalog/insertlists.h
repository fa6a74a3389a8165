#pragma once

#include "catalog/catalogtables.h"

#include <QString>

// The modular insert master list and the wallplate insert list are not kept by hand: both are
// generated, as whole catalog files with CR LF line ends, from the plate and connector catalogs.
namespace InsertLists {

// Every insert in every plate colour, with its parts and list prices.
QString masterListText(const InsertMetalTable &plates, const InsertConnectorTable &connectors);

// Every insert without colour, with its combo box text and connector pictures. The hole counts
// of plate rows 1 and 4 choose the connector patterns; a row the table lacks offers none.
QString wallplateListText(const InsertMetalTable &plates, const InsertConnectorTable &connectors);

// The wallplate list parts the two connectors of a two-connector insert's description with a
// run of nine blanks (the file ships so). Shown, the halves are joined by one "; " instead, the
// same in every output; a description without that run is given back as it is.
QString readableDescription(const QString &listDescription);

// A price as the lists and the factory bill of materials show it: at most six significant
// digits, no trailing zeros, no decimal point when whole (65, 112.5).
QString formatPrice(double value);

} // namespace InsertLists
