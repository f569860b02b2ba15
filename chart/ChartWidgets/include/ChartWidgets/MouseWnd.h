#pragma once

#include "platform/Export.h"
#include "platform/GdiTypes.h"
#include "platform/WinGeometry.h"

#include <QString>

#include <vector>

class CFont;

// Where a value label sits: beside a left value axis, beside a right one, under the time
// axis. Any other value places the label nowhere.
using EN_LABELWND_POS = int;
constexpr EN_LABELWND_POS LABELWND_LEFT = 0;
constexpr EN_LABELWND_POS LABELWND_RIGHT = 1;
constexpr EN_LABELWND_POS LABELWND_BOTTOM = 3;

// The value label that follows the mouse on a chart. It is not a window: it draws a framed
// text box straight onto the chart's painter and, when it moves or hides, copies the part
// it uncovered back from the owner's off-screen copy of the chart (the back context, a
// painter on an image at the chart's coordinates), so the chart is never repainted for a
// label move. "@" in the text separates lines.
class KAVRA_EXPORT CMouseWnd {
public:
    CMouseWnd();
    virtual ~CMouseWnd();
    CMouseWnd(const CMouseWnd& other);
    CMouseWnd& operator=(const CMouseWnd& other);

    void CreateLabelWnd(EN_LABELWND_POS pos, COLORREF text, COLORREF back);
    void SetLabelPos(EN_LABELWND_POS pos) { m_nLabelPos = pos; }
    void SetLabelColor(COLORREF text, COLORREF back);
    void SetLabelDirect(int direction) { m_nTextDirect = direction; }
    void SetVerticalDirect(int kind) { m_nVerticalKind = kind; }
    void SetVertLabelWidth(int width) { m_nVertLabelWidth = width; }
    void SetVertLabelSize(int size) { m_nVertLabelSize = size; }
    void SetLineColor(COLORREF colour) { m_crLine = colour; }
    void SetUpDownColor(COLORREF up, COLORREF down);
    // Not owned; without a font SetLabelText measures nothing.
    void SetLabelFont(CFont* font) { m_pFont = font; }

    // Forgets where the label is and was drawn: after a full repaint nothing is restored.
    void InitMouseLabelWnd();
    void SetLabelText(const QString& text, UINT format, QPainter* dc);
    int GetTextWidth(const QString& text, QPainter* dc) const;
    void MoveLabelWnd(int x, int y, int cx, int cy);
    // show 1 draws the box of the type (0 framed, 1 plain, 2 with an arrow) on dc; any
    // other value copies the last drawn box back from backDC and forgets it.
    void ShowLabelWnd(int show, QPainter* dc, QPainter* backDC, int type);

    // The pieces of the previously drawn box that the new box leaves uncovered: the whole
    // drawn box when they do not overlap, nothing when the new box covers it.
    static std::vector<CRect> UncoveredPieces(const CRect& drawn, const CRect& label);

    EN_LABELWND_POS GetLabelPos() const { return m_nLabelPos; }
    int GetVertLabelWidth() const { return m_nVertLabelWidth; }
    int GetVertLabelSize() const { return m_nVertLabelSize; }
    const QString& GetLabelText() const { return m_strText; }
    UINT GetTextFormat() const { return m_nTextFormat; }
    CSize GetTextSize() const { return m_sizeText; }
    int GetLabelHeight() const { return m_nLabelHeight; }
    int GetLabelWidth() const { return m_nLabelWidth; }
    CRect GetLabelRect() const { return m_rcLabel; }
    CRect GetDrawnRect() const { return m_rcDrawn; }

private:
    void CopyDCToBackDC(QPainter* dc, QPainter* backDC, int type);
    void RestoreDCRect(const CRect& rect, QPainter* dc, QPainter* backDC);
    void drawText(QPainter* dc, CRect rect, int type);
    void drawBracketedText(QPainter* dc, CRect rect);

    EN_LABELWND_POS m_nLabelPos = -1;
    int m_nTextDirect = 0;
    int m_nVerticalKind = 0;
    int m_nVertLabelWidth = -1;
    int m_nVertLabelSize = -1;
    COLORREF m_crText = 0xFFFFFF;
    COLORREF m_crBack = 0x000000;
    COLORREF m_crLine = 0x000000;
    COLORREF m_crUp = 0x0000FF;
    COLORREF m_crDown = 0xFF0000;
    CFont* m_pFont = nullptr;
    QString m_strText;
    UINT m_nTextFormat = 5;
    CSize m_sizeText{-1, -1};
    int m_nLabelHeight = -1;
    int m_nLabelWidth = -1;
    CRect m_rcLabel;
    CRect m_rcDrawn;
};
