#pragma once

#include "ChartDialogs/ToolRecords.h"

#include <QString>

class CColourPicker;
class CLineStyleComboBox;
class CLineThickComboBox;

// What the order line's dialogs share among their controls: the refusals and a line's
// colour, style and width lists.
namespace order_dialogs {

inline const QString kInvalidVolumeText = QStringLiteral("유효한 주문수량을 입력하세요");
inline const QString kInvalidPriceText = QStringLiteral("유효한 주문가격을 입력하세요");

// Fills the style list with styles 0-4 and the width list with the widths 1-7, 9 and 11,
// and shows the pen (a null control is left out).
void ShowPen(CColourPicker* colour, CLineStyleComboBox* style, CLineThickComboBox* width, const tagANALPenInfo& pen);
// Reads the pen back; a list showing no item keeps the pen's value.
void ReadPen(
    const CColourPicker* colour, const CLineStyleComboBox* style, const CLineThickComboBox* width, tagANALPenInfo& pen);

} // namespace order_dialogs
