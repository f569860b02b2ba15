#pragma once

#include "platform/Export.h"
#include "platform/WinMessages.h"

#include <QPointF>
#include <QtGlobal>

class QEvent;
class QKeyEvent;
class QSinglePointEvent;
class QWidget;

// Qt input as the window messages that pre-translation works with.

// The Windows virtual key of a Qt key, or 0 for keys without one.
KAVRA_EXPORT UINT VirtualKeyOf(int qtKey);
// The scan code a PC keyboard sends for a virtual key (set 1: F1 0x3B, H 0x23), or 0.
KAVRA_EXPORT UINT ScanCodeOf(UINT virtualKey);
// The key data (lParam) of the WM_KEYDOWN and WM_CHAR of a key press: repeat count 1, the
// scan code in bits 16 to 23, bit 24 for the grey navigation keys, bit 30 for an
// auto-repeated press. Made from the virtual key, so that it does not depend on the
// keyboard the window system reports.
KAVRA_EXPORT LPARAM KeyMessageData(const QKeyEvent* event);
// The key state of a mouse message's wParam (MK_LBUTTON, MK_RBUTTON, MK_MBUTTON, MK_SHIFT,
// MK_CONTROL) for the buttons held and the keys down at a mouse event.
KAVRA_EXPORT WORD MouseKeyState(const QSinglePointEvent* event);
// The mouse message of a button or wheel event (client coordinates in lParam, or screen
// coordinates for the wheel, as Windows has them; the key state in wParam); false for
// other events.
KAVRA_EXPORT bool MouseMessageOf(QSinglePointEvent* event, MSG& message);

// What a window's pre-translation remembers of the last button or wheel event it saw, so
// that an event Qt hands on to the parent widgets is seen once.
class KAVRA_EXPORT CInputSeen {
public:
    // False for a spontaneous event seen just before (the same event handed on).
    bool FirstSight(const QSinglePointEvent* event);

private:
    int m_type = 0;
    quint64 m_timestamp = 0;
    QPointF m_position;
};

// The message of an input event inside a window (host) as the host's pre-translation sees
// it: a key press (WM_KEYDOWN) only at its first receiver (the focused widget when it lies
// in the host, else the host itself), a button or wheel event only at its first sight.
// False for other events and for those seen already.
KAVRA_EXPORT bool PreTranslatedMessageOf(QWidget* host, QWidget* receiver, QEvent* event, CInputSeen& seen,
                                         MSG& message);
