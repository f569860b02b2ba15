#pragma once

#include "platform/Export.h"
#include <QString>
#include <Qt>

#include <array>

namespace ConditionWatch {

// One column of a condition or signal list: its header translation key (null: no text),
// width in pixels, alignment and whether a changed text is highlighted.
struct CSColumn {
    const char* header;
    int width;
    Qt::Alignment alignment;
    bool highlighted;
};

// The columns of the condition list.
enum ConditionColumn : int {
    ColumnId = 0,
    ColumnCheck = 1,
    ColumnItemType = 2,
    ColumnCode = 3,
    ColumnName = 4,
    ColumnContents = 5,
    ColumnMovingScreen = 6,
    // Seven quote columns follow, one per snapshot value.
    ColumnFirstQuote = 7,
    ColumnLastQuote = 13,
    ColumnStatus = 14,
    ColumnFireTime = 15,
    ColumnDelete = 16,
    ConditionColumnCount = 17,
};

constexpr int SignalColumnCount = 7;
constexpr int CSHeaderHeight = 18;

KAVRA_EXPORT const std::array<CSColumn, ConditionColumnCount>& ConditionColumns();
KAVRA_EXPORT const std::array<CSColumn, SignalColumnCount>& SignalColumns();

// The colour resource of a sign mark (the hexadecimal digit of a sign byte): rises red,
// falls blue, anything else unchanged; 0 for an empty mark, which keeps the text colour.
KAVRA_EXPORT int SignColorId(const QString& mark);

} // namespace ConditionWatch
