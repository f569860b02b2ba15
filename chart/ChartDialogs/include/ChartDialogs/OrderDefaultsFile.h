#pragma once

#include "ChartDialogs/ToolRecords.h"

#include "platform/Export.h"

#include <QString>
#include <QStringList>

// The order lines' defaults: section "ORDER" of the screen's "MainProperty.inf", which the
// order defaults dialog writes. In the order record the keys are: "Volume" nVolume, "Event"
// bEvent, the four "<line>_Color/_Style/_Width" penSide1 (Buy_New), penSide2 (Sell_New),
// penExtra1 (Buy_Hold), penExtra2 (Sell_Hold), "FontName" ... "FontItalic" font,
// "TextColor" crTextColor, "BackColor" crBackColor, "BorderColor" crBorderColor,
// "BorderShow" nBorderShow, "FillBack" nFillBack, the position box "BackColor_ACC"
// crBox2Color, "BorderColor_ACC" nBox2Style, "BorderShow_ACC" nBox2Width, "FillBack_ACC"
// nBox2Show, "LeftRatio" nLeftRatio, "RightValue" nRightValue, "LBtnDBClk" nReserved.
// Nothing else of the record (the account's password least of all) goes to the file.
namespace order_dialogs {

// The 30 keys in the order they are written.
KAVRA_EXPORT const QStringList& OrderDefaultKeys();

// Who reads the section. The defaults dialog reads every key, the ratio and price labels
// off when missing; a new order line reads all but the four position-box keys, which keep
// the record's values, the ratio and price labels on when missing.
enum class OrderDefaultsReader { DefaultsDialog, NewOrderLine };

// Overwrites the record's fields from the file, each missing key giving its default ("Event"
// keeps its low byte, "FontName" at most 29 characters).
KAVRA_EXPORT void ReadOrderDefaults(const QString& file, tagANALOrderInfo& record, OrderDefaultsReader reader);
// Writes all 30 keys in order, creating the file and the section when missing; false when
// the file cannot be written.
KAVRA_EXPORT bool WriteOrderDefaults(const QString& file, const tagANALOrderInfo& record);

} // namespace order_dialogs
