#pragma once

#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

class QMimeData;
class QWidget;

// Drop effects, as a drop target answers them.
constexpr DWORD DROPEFFECT_NONE = 0;
constexpr DWORD DROPEFFECT_COPY = 1;
constexpr DWORD DROPEFFECT_MOVE = 2;
constexpr DWORD DROPEFFECT_LINK = 4;

// What a window's drop target hands on while something is dragged over it: the window,
// the dragged data, the key and button state and the point in the window's client
// coordinates.
class IDragSupport {
public:
    virtual DWORD OnDragEnter(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point) = 0;
    virtual DWORD OnDragOver(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point) = 0;
    virtual void OnDragLeave(QWidget* window) = 0;
    // Non-zero when the drop was taken.
    virtual BOOL OnDrop(QWidget* window, const QMimeData* data, DWORD dropEffect, CPoint point) = 0;

protected:
    ~IDragSupport() = default;
};
