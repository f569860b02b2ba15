#pragma once

// What a frame's bars read of the user's and the system's chart files: the title bar's
// colours from "FrameSkins.inf" [FRAMESKIN] and the scroll bar's row of controls from
// "UserToolLists.utl" [UserScroll]. Both files are written by the chart's settings
// dialogs; the bars only read them, and whatever they hold lands in the bars' tables.

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>

namespace chart_host {

// The title bar's colours (COLORREF), normal, focused (hot) and focused while pressed.
struct TitleSkinColors {
    int index = -1;
    COLORREF normalStart = 0xE0E0E0;
    COLORREF normalEnd = 0xE0E0E0;
    COLORREF normalText = 0;
    COLORREF hotStart = 0xFABFA8;
    COLORREF hotEnd = 0xFABFA8;
    COLORREF hotText = 0;
    COLORREF hotPressStart = 0xF8A281;
    COLORREF hotPressEnd = 0xF8A281;
};

// The skin index is skin, or for -1 the "Select" of the user's file when it exists, else
// of the system's; the colours of that index come from the system's file, each with its
// default when missing.
KAVRA_EXPORT TitleSkinColors ReadTitleSkin(const QString& systemFolder, const QString& userFolder, int skin);

// Task bar: its folder control's colours ("TASK...%d" keys), chosen as the title bar's are.
struct TaskSkinColors {
    int index = -1;
    COLORREF normalStart = 0xCE966D;
    COLORREF normalEnd = 0xCE966D;
    COLORREF normalText = 0xFFFFFF;
    COLORREF hotStart = 0xCB7D69;
    COLORREF hotEnd = 0x915140;
    COLORREF hotText = 0xFFFFFF;
    COLORREF sect = 0xF7E8D6;
    COLORREF sectText = 0x000000;
    COLORREF normalBorder = 0xD3D3D3;
    COLORREF hotBorder = 0x000000;
    COLORREF text = 0x000000;
    COLORREF back = 0xFFFFFF;
};
KAVRA_EXPORT TaskSkinColors ReadTaskSkin(const QString& systemFolder, const QString& userFolder, int skin);

// The scroll bar's tool codes: 0 the scroll bar, 1 the slider, 2 the view-count box, 3-14
// the buttons (control id 1400 + code).
constexpr int SCROLL_TOOL_LAST = 14;
// A file names at most this many places; more are not read.
constexpr int SCROLL_TOOL_PLACES_MAX = 100;

// The scroll bar's row, place by place: a tool code, or -1 for a place that shows nothing.
// The row comes from the user folder's "UserToolLists.utl" when it exists, lists at least
// one place and the frame type is 0; else from the built-in lists (frame types 1 and 2
// leave the settings button out). The view-count box never shows in frame type 0.
KAVRA_EXPORT QList<int> ReadScrollToolRow(const QString& userFolder, int frameType, bool moreDataButton);

} // namespace chart_host
