#pragma once

#include "platform/GdiFont.h"
#include "platform/GdiTypes.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class CBrush;
class CDrawing;
class CGdiObject;
class CGlobalMemDC;
class CPen;
class QPainter;

// The pens and brushes one renderer call makes, selected into the memory DC's DIB (and
// mirrored into the drawing DC when that is another DC): made once, deleted when the call
// ends, the DC's former pen and brush selected again and copy mode restored. A renderer that
// paints in the mix mode the DC already has passes copyMode false: the mode is left alone.
// Both kinds of block draw their renderers through it.
class RendererObjects {
public:
    RendererObjects(CDrawing& drawing, CGlobalMemDC* memDC, QPainter* dc, bool copyMode = true);
    ~RendererObjects();
    RendererObjects(const RendererObjects&) = delete;
    RendererObjects& operator=(const RendererObjects&) = delete;

    CPen* MakePen(int style, int width, COLORREF color);
    CBrush* MakeBrush(COLORREF color);
    CBrush* MakeHatchBrush(int hatch, COLORREF color);
    void Select(CPen* pen);
    void Select(CBrush* brush);
    void NullPen();
    void HollowBrush();
    // A font of the block's face for a part of the call, through the memory DC (points and
    // weight), mirrored into the drawing DC; RestoreFont, or the end of the call, puts back
    // the font both had before the first one.
    void Font(const QString& face, int points, int weight);
    void RestoreFont();
    // Exclusive-or drawing (R2_XORPEN) until the call ends or Copy.
    void XOR();
    void Copy();
    QPainter* DC() const { return m_dc; }

private:
    void selectStock(int index);
    bool mirrored() const;

    CDrawing& m_drawing;
    CGlobalMemDC* m_memDC;
    QPainter* m_dc;
    bool m_copyMode;
    CGdiObject* m_oldPen = nullptr;
    CGdiObject* m_oldBrush = nullptr;
    QPen m_dcPen;
    QBrush m_dcBrush;
    bool m_fontTaken = false;
    LOGFONT m_oldLogFont{};
    QFont m_dcFont;
    std::vector<std::unique_ptr<CGdiObject>> m_made;
};

// The gradient of a filled body: from its inside colour to that colour 60 % darker, or 70 %
// of the way to white on a black background.
std::array<COLORREF, 2> BodyGradientPair(COLORREF inside, COLORREF background);
