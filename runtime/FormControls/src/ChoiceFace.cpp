/*
 * Draws a mark from a strip of cells with a text beside it, on screen and in reports. The screen
 * path sizes things by the form's zoom and CMemoryImpl::m_fdpi, the report path by the print scale
 * alone. For a report, ChoicePrintTarget comes first: it decides whether the control is on the
 * page, computes the target and sets the font with which PrintChoiceFace then measures and draws.
 */
#include "ChoiceFace.h"

#include "ControlText.h"
#include "CtrlWindowOps.h"
#include "FormControls/CtrlBase.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/BitmapRes.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/ISkinPainter.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QPainter>
#include <QPainterPath>

namespace formcontrols {

namespace {

// DrawText formats of the single line and of the pieces of several lines.
constexpr int kOneLineFormat = DT_VCENTER | DT_SINGLELINE;
constexpr int kPieceFormat = DT_NOPREFIX | DT_TABSTOP;
constexpr int kTextState = 1;

struct MarkColours {
    QColor frame;
    QColor face;
    QColor mark;
};

void DrawMark(QPainter& p, ChoiceMark mark, const QRect& box, const MarkColours& c, bool checked)
{
    p.setPen(c.frame);
    p.setBrush(c.face);
    if (mark == ChoiceMark::Box) {
        // With a one-pixel pen drawRect covers one pixel more than the given size, so 13 x 13
        // fills the 14-pixel cell without touching the next one.
        p.drawRect(box.adjusted(0, 0, -1, -1));
        if (checked) {
            QPainterPath tick;
            tick.moveTo(box.left() + 3, box.top() + 7);
            tick.lineTo(box.left() + 6, box.top() + 10);
            tick.lineTo(box.left() + 11, box.top() + 3);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(c.mark, 2));
            p.drawPath(tick);
        }
        return;
    }
    p.drawEllipse(box.adjusted(0, 0, -1, -1));
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(c.mark);
        // QRect::center() works in whole pixels and gives 6 for a cell from 0 to 13; the added
        // half puts the dot at 6.5, the middle of the 13-wide ring.
        p.drawEllipse(box.center() + QPointF(0.5, 0.5), 3.0, 3.0);
    }
}

} // namespace

QImage BuiltInMarkStrip(ChoiceMark mark)
{
    QImage strip(kChoiceCellSize * kChoiceCellCount, kChoiceCellSize, QImage::Format_RGB32);
    strip.fill(QColor(255, 0, 255));
    QPainter p(&strip);
    const QColor dark(0x33, 0x33, 0x33);
    const QColor grey(0xA0, 0xA0, 0xA0);
    const MarkColours normal{QColor(0x70, 0x70, 0x70), Qt::white, dark};
    const MarkColours hover{QColor(0x33, 0x66, 0xCC), Qt::white, dark};
    const MarkColours disabled{grey, QColor(0xE8, 0xE8, 0xE8), grey};
    // The order must stay that of ChoiceCell, because callers pick a picture by its index. Hover
    // exists for the unchecked mark only.
    const struct {
        MarkColours colours;
        bool checked;
    } cells[kChoiceCellCount] = {{normal, false}, {hover, false}, {normal, true}, {disabled, true}, {disabled, false}};
    for (int i = 0; i < kChoiceCellCount; ++i) {
        // Round marks are smoothed; the box keeps its pixels sharp.
        p.setRenderHint(QPainter::Antialiasing, mark == ChoiceMark::Round);
        DrawMark(p, mark, QRect(i * kChoiceCellSize, 0, kChoiceCellSize, kChoiceCellSize), cells[i].colours,
                 cells[i].checked);
    }
    return strip;
}

void PaintChoiceFace(QPainter* dc, CCtrlBase& ctrl, const CRect& client, const CBitmapRes& image, int cellSize,
                     int cell, const QString& text, int align, bool focused)
{
    if (image.GetSafeHandle()) {
        CSize side(cellSize, cellSize);
        if (CanZoom(ctrl))
            ctrl.m_pFormCtrl->AdjustZoom(side);
        // Centres the zoomed mark: a height of 20 and a side of 14 leave 3 pixels above it.
        const int top = client.top + (client.Height() - side.cy) / 2;
        image.Stretch(dc, cell, QPoint(client.left, top), QSize(side.cx, side.cy), 1, 1, kChoiceCellCount);
    }
    const double d = CMemoryImpl::m_fdpi;
    CRect rect = client;
    // With cellSize 14 and m_fdpi 1.5 the shift is int(21 + 6) = 27 pixels before the form's zoom.
    rect.OffsetRect(Zoomed(ctrl, int(cellSize * d + 4 * d), 'x'), 0);
    // Copied before the text is drawn, so the two-pixel drop for several lines does not move the
    // focus mark.
    CRect focus = rect;
    const int format = AlignTextFormat(align);
    if (!HasLineBreakPair(text)) {
        if (CCtrlBase::m_pSkinPainter)
            CCtrlBase::m_pSkinPainter->DrawTextTransparent(dc, &rect, text, format + kOneLineFormat, kTextState);
    } else {
        // Several lines start two pixels down and follow each other at the text height plus two.
        rect.OffsetRect(0, 2);
        DrawTextPieces(dc, rect, text, format + kPieceFormat, TextHeight(dc, text) + 2, kTextState);
    }
    if (!focused)
        return;
    focus.top += 1;
    focus.bottom -= 1;
    focus.left -= int(2 * d);
    // The rectangle was shifted as a whole, so its right edge lies outside the client area. With
    // cellSize 14, m_fdpi 1 and no zoom it moved by 18; taking off 20 ends the mark 2 pixels
    // inside the client.
    focus.right -= int(20 * d);
    DrawFocusRect(dc, focus);
}

bool ChoicePrintTarget(CCtrlBase& ctrl, QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int printAll,
                       CRect& target)
{
    if (!dc || !info || !ctrl.m_bShow)
        return false;
    const int page = PageOfBottom(ctrl.m_rcPrint, pageHeight);
    // The page from PageOfBottom counts from 0 and m_nCurPage from 1: page 0 prints when
    // m_nCurPage is 1.
    if (UINT(page + 1) != info->m_nCurPage && !printAll)
        return false;
    target = ReportTarget(ctrl.m_rcPrint, info->m_rectDraw, pageHeight, scale, page);
    // The font stays set on the painter for the caller. Without a zoomed font the control's own
    // font is scaled.
    dc->setFont(ScaledPrintFont(ctrl.m_ZoomFont.IsEmpty() ? ctrl.m_Font : ctrl.m_ZoomFont, scale));
    return true;
}

void PrintChoiceFace(QPainter* dc, const CRect& target, const CBitmapRes& image, int cellSize, int cell,
                     const QString& text, int align, double scale)
{
    if (image.GetSafeHandle()) {
        // At scale 2.5 a 14-pixel cell prints 35 wide and the text starts int(18 * 2.5) = 45 from
        // the left. The shift is the same when there is no picture.
        const int side = int(cellSize * scale);
        const int top = target.top + (target.Height() - side) / 2;
        image.Stretch(dc, cell, QPoint(target.left, top), QSize(side, side), 1, 1, kChoiceCellCount);
    }
    if (text.isEmpty() || !CCtrlBase::m_pSkinPainter)
        return;
    CRect rect = target;
    rect.OffsetRect(int((cellSize + 4) * scale), 0);
    const int format = AlignTextFormat(align);
    if (!HasLineBreakPair(text)) {
        CCtrlBase::m_pSkinPainter->DrawTextTransparent(dc, &rect, text, format + kOneLineFormat, kTextState);
        return;
    }
    rect.OffsetRect(0, 2);
    DrawTextPieces(dc, rect, text, format + kPieceFormat, int(TextHeight(dc, text) + 2 * scale), kTextState);
}

} // namespace formcontrols
