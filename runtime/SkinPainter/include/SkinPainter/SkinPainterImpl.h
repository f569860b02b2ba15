#pragma once

#include "RuntimeInterfaces/ISkinPainter.h"
#include "platform/Export.h"

// The standard skin: flat buttons and frames in the colours the controls pass, a shaded
// check box with a green mark and a round radio button with a green dot. No state: the
// only colours of its own are the fixed ones below.
class KAVRA_EXPORT CSkinPainterImpl : public ISkinPainter {
public:
    // The check mark and the radio dot.
    static const COLORREF m_clrIndicate;
    // The inside and the ring of the radio circle.
    static const COLORREF m_clWhite;
    static const COLORREF m_clBlack;
    // A hot colour for controls that want one; the painter does not use it.
    static const COLORREF m_clHotColor;

    // Body, border and decoration, each through the virtual table.
    void DrawButton(QPainter* pDC, RECT* pRect, COLORREF clrFace, COLORREF clrBorder, COLORREF clrBack,
                    int nState) override;
    void DrawEdit(QPainter* pDC, RECT* pRect, COLORREF clrBack, COLORREF clrBorder, COLORREF clrParent,
                  int nState) override;
    void DrawSpinButton(QPainter* pDC, RECT* pRect, int bUp, COLORREF clrFace, COLORREF clrBorder, COLORREF clrArrow,
                        COLORREF clrParent, int nState, CZoomRate& zoom) override;
    void DrawCombo(QPainter* pDC, RECT* pRect, COLORREF clrBack, COLORREF clrBorder, COLORREF clrParent, int nState,
                   CZoomRate& zoom) override;
    // The box lies at x 2 to 14 and 12 pixels high around half the rectangle's height, in
    // device coordinates (the caller's rectangle starts at 0,0).
    void DrawCheck(QPainter* pDC, RECT* pRect, COLORREF clrFace, COLORREF clrBorder, COLORREF clrBack,
                   int nState) override;
    void DrawRadio(QPainter* pDC, RECT* pRect, COLORREF clrFace, COLORREF clrBorder, COLORREF clrBack,
                   int nState) override;
    void DrawPanel(QPainter* pDC, RECT* pRect, COLORREF clrBack, COLORREF clrBorder, int nEdge) override;
    void DrawTab(QPainter* pDC, RECT* pRect, COLORREF clrFace, COLORREF clrBorder, COLORREF clrExtra,
                 int nState) override;
    void DrawTabEx(QPainter* pDC, RECT* pRect, COLORREF clrFace, COLORREF clrLine, COLORREF clrExtra,
                   int nState) override;
    // A text too wide for the rectangle is squeezed by one pixel a character.
    void DrawTextTransparent(QPainter* pDC, RECT* pRect, const QString& text, int nFormat, int nExtra) override;
    void DrawTextOpaque(QPainter* pDC, RECT* pRect, const QString& text, int nFormat, int nExtra) override;
    void DrawRoundHead(QPainter* pDC, RECT* pRect, COLORREF clrBase, int nRadius) override;
    void DrawTabHead(QPainter* pDC, RECT* pRect, COLORREF clrFace, int nOffset) override;
    void DrawComboArrow(QPainter* pDC, RECT* pRect, COLORREF clrArrow, int bUp, CZoomRate& zoom, int nMode) override;

    virtual ~CSkinPainterImpl();
    virtual void DrawButtonBody(QPainter* pDC, RECT* pRect, COLORREF clrFace, int bPushed);
    virtual void DrawButtonBorder(QPainter* pDC, RECT* pRect, COLORREF clrFace, COLORREF clrBorder,
                                  COLORREF clrBack, int bPushed);
    // Rounds the corners: the corner pixels in clrCorner, the ones diagonally inside in a
    // lighter clrBase (clrBase itself at the bottom right).
    virtual void DrawButtonEdge(QPainter* pDC, RECT* pRect, COLORREF clrBase, COLORREF clrCorner);
    // The focus rectangle 2 pixels inside, when the state has the focus bit.
    virtual void DrawButtonDecoration(QPainter* pDC, RECT* pRect, int nState);
};
