/*
 * Splits and measures control texts, scales fonts for printing, and places a control's rectangle
 * on its report page. ReportTargetOnPage ties the report part together: PageOfBottom picks the
 * page, and ReportTarget computes the place on it.
 */
#include "ControlText.h"

#include "CommonKit/RealRect.h"
#include "FormControls/CtrlBase.h"
#include "ResourceStore/FontRes.h"
#include "RuntimeInterfaces/ISkinPainter.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/GdiText.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace formcontrols {

namespace {

// In the source this is an escaped backslash and the letter n, two characters and not a newline.
const QString kLineBreakPair = QStringLiteral("\\n");

// Screen pixels per point of the primary screen (96 / 72 when there is no screen).
double PixelsPerPoint()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
}

} // namespace

bool HasLineBreakPair(const QString& text)
{
    return text.contains(kLineBreakPair);
}

int AlignTextFormat(int align)
{
    switch (align) {
    case 1:
        return DT_CENTER;
    case 2:
        return DT_RIGHT;
    default:
        return DT_LEFT;
    }
}

// The rectangle is a copy, so the caller's stays as it was. With step 15 and top 10, a text of two
// pieces is drawn at tops 10 and 25.
void DrawTextPieces(QPainter* dc, CRect rect, const QString& text, int format, int step, int state)
{
    ISkinPainter* painter = CCtrlBase::m_pSkinPainter;
    if (!painter)
        return;
    QString rest = text;
    for (qsizetype at = rest.indexOf(kLineBreakPair); at >= 0; at = rest.indexOf(kLineBreakPair)) {
        painter->DrawTextTransparent(dc, &rect, rest.left(at), format, state);
        rest = rest.mid(at + kLineBreakPair.size());
        rect.top += step;
    }
    painter->DrawTextTransparent(dc, &rect, rest, format, state);
}

int TextHeight(QPainter* dc, const QString& text)
{
    return GetTextExtent(dc, text).cy;
}

int TextWidthOn(const QWidget* window, const QString& text)
{
    return window ? window->fontMetrics().horizontalAdvance(text) : 0;
}

QFont ScaledPrintFont(const CFontRes& font, double scale)
{
    QFont scaled = font.IsEmpty() ? QFont() : font.GetFont();
    // A font set in points reports a pixel size of -1, so its height is converted: 9 points at 96
    // dots per inch are 12 pixels.
    const double height = scaled.pixelSize() > 0 ? double(scaled.pixelSize()) : scaled.pointSizeF() * PixelsPerPoint();
    // The small addition keeps a product that falls just short of a whole number from losing a
    // pixel, and the minimum of 1 is there because QFont rejects a pixel size of 0.
    scaled.setPixelSize(std::max(1, int(height * scale + 0.001)));
    return scaled;
}

int PageOfBottom(const CRealRect& rect, int pageHeight)
{
    return pageHeight > 0 ? rect.Bottom() / pageHeight : 0;
}

CRect ReportTarget(const CRealRect& rect, const CRect& drawArea, int pageHeight, double scale, int page)
{
    // With pages 1000 high and scale 2, a top of 1100 on page 1 gives 2200 - 2000 = 200 below the
    // drawing area's top.
    const double shift = double(pageHeight) * scale * page;
    CRect target;
    target.left = drawArea.left + int(rect.Left() * scale);
    target.right = drawArea.left + int(rect.Right() * scale);
    target.top = drawArea.top + int(rect.Top() * scale - shift);
    target.bottom = drawArea.top + int(rect.Bottom() * scale - shift);
    return target;
}

bool ReportTargetOnPage(const CRealRect& rect, const CPrintInfo* info, int pageHeight, double scale, int printAll,
                        CRect& target)
{
    if (!info)
        return false;
    const int page = PageOfBottom(rect, pageHeight);
    // Pages count from 0 here but m_nCurPage counts from 1. On a false return target is left
    // unchanged.
    if (UINT(page + 1) != info->m_nCurPage && !printAll)
        return false;
    target = ReportTarget(rect, info->m_rectDraw, pageHeight, scale, page);
    return true;
}

} // namespace formcontrols
