#pragma once

#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QString>

class CStdEditCtrl;
class QWidget;

namespace formcontrols {

// What the edit control needs of its window, whether a single-line or a multi-line one.
// Texts the control puts into the window raise no change notice; only the user's typing,
// pasting, cutting and deleting do (CStdEditCtrl::OnEnChange).
class IEditWindow {
public:
    virtual ~IEditWindow() = default;

    virtual QWidget* Widget() = 0;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    virtual void SelectAll() = 0;
    // Puts the caret at the position (at the end when the text is shorter) and scrolls
    // it into view.
    virtual void SetCaret(int position) = 0;
    // The rectangle the text is laid out in, in client coordinates.
    virtual CRect GetFormatRect() const = 0;
    virtual void SetFormatRect(const CRect& rect) = 0;
    // The window's own limit, counted in characters (0: none).
    virtual void SetMaxChars(int count) = 0;
    // Whether the window's character limit refuses one more character.
    virtual bool AtCharLimit() const = 0;
    // Background and text colours of the text area.
    virtual void SetEditColors(COLORREF back, COLORREF text) = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    // Shows every character as "*".
    virtual void SetPasswordMode(bool on) = 0;
    // 0 left, 1 centre, 2 right.
    virtual void SetTextAlign(int align) = 0;
    virtual void Copy() = 0;
    virtual void Cut() = 0;
    virtual void Paste() = 0;
};

// A single-line window (a line edit) or a multi-line one (a plain-text edit) that hands
// its keys, focus, mouse and paint to the control.
IEditWindow* NewEditWindow(CStdEditCtrl* ctrl, QWidget* parent, bool multiLine);

} // namespace formcontrols
