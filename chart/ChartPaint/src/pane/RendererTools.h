#pragma once

#include "platform/WinTypes.h"

#include <QBrush>
#include <QPen>

#include <memory>
#include <vector>

class CBrush;
class CDrawing;
class CGdiObject;
class CGlobalMemDC;
class CPen;
class QPainter;

// The pens and brushes one renderer call makes, selected into the pane's surface (and
// mirrored into the drawing DC when that is another DC, as a test's recording painter is):
// made once, deleted when the call ends, the surface's former pen and brush selected again
// and copy mode restored. A renderer that paints in the mix mode the DC already has passes
// copyMode false: the mode is left alone. Both kinds of block draw through it.
class RendererTools {
public:
    RendererTools(CDrawing& drawing, CGlobalMemDC* surface, QPainter* dc, bool copyMode = true);
    ~RendererTools();
    RendererTools(const RendererTools&) = delete;
    RendererTools& operator=(const RendererTools&) = delete;

    CPen* MakePen(int style, int width, COLORREF color);
    CBrush* MakeBrush(COLORREF color);
    CBrush* MakeHatchBrush(int hatch, COLORREF color);
    void Select(CPen* pen);
    void Select(CBrush* brush);
    void NullPen();
    void HollowBrush();
    // Exclusive-or drawing (R2_XORPEN) until the call ends or Copy.
    void XOR();
    void Copy();
    QPainter* DC() const { return m_dc; }

private:
    void selectStock(int index);
    bool mirrored() const;

    CDrawing& m_drawing;
    CGlobalMemDC* m_surface;
    QPainter* m_dc;
    bool m_copyMode;
    CGdiObject* m_oldPen = nullptr;
    CGdiObject* m_oldBrush = nullptr;
    QPen m_dcPen;
    QBrush m_dcBrush;
    std::vector<std::unique_ptr<CGdiObject>> m_made;
};
