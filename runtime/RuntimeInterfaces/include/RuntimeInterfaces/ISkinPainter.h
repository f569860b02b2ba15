#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QString>

class CZoomRate;
class QPainter;

// The painter of the standard controls' skins: buttons, edit frames, combo boxes, spin
// buttons, check boxes, radio buttons, panels, tabs and text. A control works out its
// colours and state and hands them over; the painter keeps nothing of its own, so one
// painter serves every control. A different skin is a different library with the same
// two exports:
//
//   KAVRA_EXTERN_C ISkinPainter* CreateSkinPainter();           // null when out of memory
//   KAVRA_EXTERN_C void DestroySkinPainter(ISkinPainter* painter); // null is ignored
//
// A painter is only ever deleted by the library that made it, hence the protected,
// non-virtual destructor here.
//
// Every operation draws on the painter `pDC` (a device context, see platform/GdiTypes.h)
// into the rectangle `pRect`; colours are COLORREF. The state word of a control: 1 normal,
// 3 hot, 4 pushed, plus 8 while it has the focus and 0x20 when a check box or radio
// button is checked. The order of the operations is shared by every skin library.
class KAVRA_EXPORT ISkinPainter {
public:
    virtual void DrawButton(QPainter* pDC, RECT* pRect, COLORREF clrFace, COLORREF clrBorder, COLORREF clrBack,
                            int nState) = 0;
    virtual void DrawEdit(QPainter* pDC, RECT* pRect, COLORREF clrBack, COLORREF clrBorder, COLORREF clrParent,
                          int nState) = 0;
    virtual void DrawSpinButton(QPainter* pDC, RECT* pRect, int bUp, COLORREF clrFace, COLORREF clrBorder,
                                COLORREF clrArrow, COLORREF clrParent, int nState, CZoomRate& zoom) = 0;
    virtual void DrawCombo(QPainter* pDC, RECT* pRect, COLORREF clrBack, COLORREF clrBorder, COLORREF clrParent,
                           int nState, CZoomRate& zoom) = 0;
    virtual void DrawCheck(QPainter* pDC, RECT* pRect, COLORREF clrFace, COLORREF clrBorder, COLORREF clrBack,
                           int nState) = 0;
    virtual void DrawRadio(QPainter* pDC, RECT* pRect, COLORREF clrFace, COLORREF clrBorder, COLORREF clrBack,
                           int nState) = 0;
    // nEdge is an edge style of DrawEdge, such as EDGE_SUNKEN.
    virtual void DrawPanel(QPainter* pDC, RECT* pRect, COLORREF clrBack, COLORREF clrBorder, int nEdge) = 0;
    virtual void DrawTab(QPainter* pDC, RECT* pRect, COLORREF clrFace, COLORREF clrBorder, COLORREF clrExtra,
                         int nState) = 0;
    virtual void DrawTabEx(QPainter* pDC, RECT* pRect, COLORREF clrFace, COLORREF clrLine, COLORREF clrExtra,
                           int nState) = 0;
    // nFormat holds DrawText flags (platform/GdiText.h); the text colour is the painter's.
    virtual void DrawTextTransparent(QPainter* pDC, RECT* pRect, const QString& text, int nFormat, int nExtra) = 0;
    virtual void DrawTextOpaque(QPainter* pDC, RECT* pRect, const QString& text, int nFormat, int nExtra) = 0;
    virtual void DrawRoundHead(QPainter* pDC, RECT* pRect, COLORREF clrBase, int nRadius) = 0;
    virtual void DrawTabHead(QPainter* pDC, RECT* pRect, COLORREF clrFace, int nOffset) = 0;
    virtual void DrawComboArrow(QPainter* pDC, RECT* pRect, COLORREF clrArrow, int bUp, CZoomRate& zoom,
                                int nMode) = 0;

protected:
    ~ISkinPainter() = default;
};

using PFN_CreateSkinPainter = ISkinPainter* (*)();
using PFN_DestroySkinPainter = void (*)(ISkinPainter* painter);
