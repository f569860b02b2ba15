#pragma once

#include "ScreenShell/WindowPlacement.h"

#include <QString>

// The main window's state kept between runs ("ScreenShellLayout.xml").
struct FramePositionRecord {
    int loaded = 0;
    WindowPlacement placement;
    int virtualScreen = 0;
    int spanAllMonitors = 0;
    int sideToolBarVisible = 1;
    RECT newsPopup{0, 0, 0, 0};
    RECT orderPopup{0, 0, 0, 0};
};

// What SaveFramePositionFile writes besides the record's popups.
struct FramePositionState {
    WindowPlacement placement;
    int virtualScreen = 0;
    int themeNo = 1;
    int spanAllMonitors = 0;
    int sideToolBarVisible = 1;
};

// The position text: placement (a minimized window as the show command it comes back
// with), virtual screen, theme, span flag, 0, side tool bar, and the two popup rectangles.
QString FormatFramePosition(const FramePositionState& state, const RECT& newsPopup, const RECT& orderPopup);
// Writes the file (UTF-16 with a mark); false when it cannot be written.
bool SaveFramePositionFile(const QString& path, const FramePositionState& state, const RECT& newsPopup,
                           const RECT& orderPopup);

// What a position text holds. The virtual screen is never negative; a text that ends after
// the fourteenth number keeps the side tool bar visible and carries no popups.
struct FramePositionText {
    WindowPlacement placement;
    int virtualScreen = 0;
    int spanAllMonitors = 0;
    int sideToolBarVisible = 1;
    bool hasPopups = false;
    RECT newsPopup{0, 0, 0, 0};
    RECT orderPopup{0, 0, 0, 0};
};
FramePositionText ParseFramePosition(const QString& text);
// The root text of the file; false when the file cannot be parsed or has no root.
bool ReadFramePositionFile(const QString& path, QString* text);

// "LastCloseInfo.ini" [CloseInfo]: NormalClose=1 and ThemeNo=theme number - 1.
bool WriteCloseInfo(const QString& path, int themeNo);
