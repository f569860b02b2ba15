// The push-button bar's layout: where each button lies for the width style, the gap, the
// direction and the button count, and how the control grows or shrinks to hold them.
#include "FormControls/PushBtnCtrl.h"

#include "CommonKit/UtilFunc.h"
#include "FormControls/CommonUtil.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Texts of the text-length style are measured in the window's default font, not the
// control's: the layout does not depend on the font property.
QSize MeasureBarText(const QString& text)
{
    // height() is the line height of the font, the same for every text; the advance alone depends
    // on the characters.
    const QFontMetrics metrics{QFont()};
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

// The edges of a button along the bar and across it, so that one walk serves both
// directions.
struct PushBtnAxis {
    // Pointers to members of CRealRect, used as r.*axis.nearAlong. On a horizontal bar "along" is
    // left to right and "across" top to bottom; a vertical bar swaps them.
    double CRealRect::*nearAlong;
    double CRealRect::*farAlong;
    double CRealRect::*nearAcross;
    double CRealRect::*farAcross;
};

PushBtnAxis PushBtnAxisOf(bool vertical)
{
    if (vertical)
        return {&CRealRect::m_dTop, &CRealRect::m_dBottom, &CRealRect::m_dLeft, &CRealRect::m_dRight};
    return {&CRealRect::m_dLeft, &CRealRect::m_dRight, &CRealRect::m_dTop, &CRealRect::m_dBottom};
}

} // namespace

// Lays the bar out again at its present size, for when something other than the size has changed,
// such as a text in the text-length style or a new window.
void CPushBtnCtrl::LayOutAlong()
{
    if (IsVertical())
        ResizeHeight(m_rcReal.Height());
    else
        ResizeWidth(m_rcReal.Width());
}

// On a horizontal bar this walks along the buttons and sets the control's width to what they take;
// on a vertical one it sets their common width. The given width decides the outcome along the bar
// in style 0 alone: styles 1 and 2 take the sizes from the buttons or texts.
void CPushBtnCtrl::ResizeWidth(int width)
{
    if (IsLoading() || m_arrRect.isEmpty())
        return;
    CRealRect place(m_rcReal);
    const int n = int(m_arrRect.size());
    if (!IsVertical()) {
        // The gaps between the buttons come off first. Width 160, three buttons and gap 5 give
        // (160 - 10) / 3 = 50, so they start at 0, 55 and 110, and x ends at 165.
        const int same = (width - (n - 1) * m_nGapWidth) / n;
        double x = 0;
        for (int i = 0; i < n; ++i) {
            CRealRect& r = m_arrRect[i];
            r.m_dTop = 0;
            if (m_nWidthStyle == 0) {
                r.m_dBottom = m_rcReal.doubleHeight();
                r.m_dLeft = x;
                r.m_dRight = x + same;
            } else if (m_nWidthStyle == 2) {
                // A rectangle without a text is as wide as the margins.
                const QSize text = MeasureBarText(m_arrText.value(i));
                r.m_dBottom = m_nTopMargin + m_nBottomMargin + text.height();
                r.m_dLeft = x;
                // Margins of 4 on both sides and a text 40 wide make a button of 48.
                r.m_dRight = x + m_nLeftMargin + text.width() + m_nRightMargin;
            }
            // Style 1 reaches this line with its left and right edges untouched, so x just follows
            // the widths set one by one.
            x = r.m_dRight + m_nGapWidth;
        }
        // The bar's width holds one gap after the last button.
        place.m_dRight = place.m_dLeft + x;
        // The first button stands for all of them: its bottom becomes the height of the bar.
        place.m_dBottom = place.m_dTop + m_arrRect.first().m_dBottom;
    } else {
        // In the text-length style the given width is a minimum: 100 with texts of 80 and 120
        // becomes 120.
        int across = width;
        if (m_nWidthStyle == 2) {
            for (const QString& text : std::as_const(m_arrText))
                across = std::max(across, MeasureBarText(text).width());
        }
        for (CRealRect& r : m_arrRect) {
            r.m_dLeft = 0;
            r.m_dRight = across;
        }
        place.m_dRight = place.m_dLeft + across;
    }
    ReposWindow(place);
    SaveDesignRects();
}

// The counterpart of ResizeWidth: here the vertical bar walks along its buttons and the horizontal
// one sets a common height.
void CPushBtnCtrl::ResizeHeight(int height)
{
    if (IsLoading() || m_arrRect.isEmpty())
        return;
    CRealRect place(m_rcReal);
    if (!IsVertical()) {
        for (CRealRect& r : m_arrRect) {
            r.m_dTop = 0;
            r.m_dBottom = height;
        }
        place.m_dBottom = place.m_dTop + height;
    } else {
        const int n = int(m_arrRect.size());
        // Height 100, three buttons and gap 5 give (100 - 10) / 3 = 30: the tops are 0, 35 and 70,
        // and y ends at 105, which becomes the control's height.
        const int same = (height - (n - 1) * m_nGapWidth) / n;
        // Measured once from the first text, as the line height is the same for all of them.
        const int textHeight = m_nWidthStyle == 2 ? MeasureBarText(m_arrText.value(0)).height() : 0;
        const int across = m_rcReal.Width();
        double y = 0;
        for (CRealRect& r : m_arrRect) {
            r.m_dLeft = 0;
            r.m_dRight = across;
            if (m_nWidthStyle == 0) {
                r.m_dTop = y;
                r.m_dBottom = y + same;
            } else if (m_nWidthStyle == 2) {
                r.m_dTop = y;
                r.m_dBottom = y + m_nTopMargin + textHeight + m_nBottomMargin;
            }
            y = r.m_dBottom + m_nGapWidth;
        }
        place.m_dBottom = place.m_dTop + y;
    }
    SaveDesignRects();
    ReposWindow(place);
}

// ---- size properties

int CPushBtnCtrl::setWidth(const QString& text)
{
    // Where the layout decides the width, a new one is ignored but still answered with success: in
    // the text-length style in both directions, and with individual sizes on a horizontal bar.
    if (!(m_nWidthStyle == 0 || (m_nWidthStyle == 1 && IsVertical())))
        return 1;
    const int width = CUtilFunc::ToInt(text);
    CCtrlBase::setWidth(text);
    if (!IsLoading())
        ResizeWidth(width);
    return 1;
}

int CPushBtnCtrl::setHeight(const QString& text)
{
    // Mirrors setWidth: with individual sizes it is the vertical bar whose height follows from its
    // buttons.
    if (!(m_nWidthStyle == 0 || (m_nWidthStyle == 1 && !IsVertical())))
        return 1;
    const int height = CUtilFunc::ToInt(text);
    CCtrlBase::setHeight(text);
    if (!IsLoading()) {
        ResizeHeight(height);
        ReSelect();
    }
    return 1;
}

int CPushBtnCtrl::getGapWidth(QString& out)
{
    return ReturnInt(out, m_nGapWidth);
}

int CPushBtnCtrl::setGapWidth(const QString& text)
{
    m_nGapWidth = CUtilFunc::ToInt(text);
    // Only the width is laid out again: a vertical bar keeps its places until the next
    // layout.
    if (!IsLoading() && Window()) {
        ResizeWidth(m_rcReal.Width());
        Invalidate();
    }
    return 1;
}

int CPushBtnCtrl::getWidthStyle(QString& out)
{
    return ReturnInt(out, m_nWidthStyle);
}

int CPushBtnCtrl::setWidthStyle(const QString& text)
{
    m_nWidthStyle = CUtilFunc::ToInt(text);
    if (!IsLoading()) {
        // Both calls are needed whichever way the bar runs: one sets the edges along it, the other
        // those across.
        ResizeHeight(m_rcReal.Height());
        ResizeWidth(m_rcReal.Width());
    }
    return 1;
}

int CPushBtnCtrl::getButtonWidth(QString& out)
{
    QString text;
    // Gives the sizes along the bar, so heights when it is vertical, with a comma after each one:
    // three buttons of 60 read "60,60,60,".
    for (const CRealRect& r : std::as_const(m_arrRect))
        text += QString::number(IsVertical() ? r.Height() : r.Width()) + QLatin1Char(',');
    return ReturnStr(out, text);
}

int CPushBtnCtrl::setButtonWidth(const QString& text)
{
    // While the form loads, the list is taken whatever the style is at that moment.
    if (!IsLoading() && m_nWidthStyle != 1) {
        LogFailure(__LINE__, "You can specify individual buttons only if the width type is individual.",
                   CLog::LOG_WARNING);
        return 1;
    }
    QStringList pieces;
    CCommonUtil::GetInstance().Split(text, QStringLiteral(","), pieces);
    // The bar keeps at least one button.
    if (pieces.isEmpty())
        return 1;
    // Copied before the list is cleared, since the new rectangles take their near edge across the
    // bar from it. There must be at least one rectangle here.
    const CRealRect first = m_arrRect.first();
    const double scale = CMemoryImpl::m_fdpi;
    const bool vertical = IsVertical();
    const PushBtnAxis axis = PushBtnAxisOf(vertical);
    const int across = vertical ? m_rcReal.Width() : m_rcReal.Height();
    // The number of pieces becomes the number of rectangles, while the texts and m_nButtonCount
    // stay as they are.
    m_arrRect.clear();
    double p = 0;
    for (const QString& piece : std::as_const(pieces)) {
        CRealRect r;
        r.*axis.nearAlong = p;
        r.*axis.farAlong = p + CUtilFunc::ToInt(piece) * scale;
        r.*axis.nearAcross = first.*axis.nearAcross;
        r.*axis.farAcross = int(across * scale + RoundHalfAway(first.*axis.nearAcross));
        // One pixel back from the far edge. With sizes 60 and 60, scale 1 and no gap, the buttons
        // lie at 0 to 60 and 59 to 119, and p ends at 118; adding 1 below gives 119, the last far
        // edge.
        p = r.*axis.farAlong + m_nGapWidth - 1;
        m_arrRect.append(r);
    }
    // Neighbours share their border pixel, so the far edge is one past the last border.
    CRealRect place(m_rcReal);
    place.*axis.farAlong = RoundHalfAway(m_rcReal.*axis.nearAlong) + p + 1;
    SaveDesignRects();
    // During loading the rectangles are kept, but the control's own place is not changed.
    if (!IsLoading()) {
        ReposWindow(place);
        CRect rounded = place.GetRect();
        SetRect(&rounded);
        ReSelect();
    }
    return 1;
}

int CPushBtnCtrl::getDirection(QString& out)
{
    return ReturnInt(out, m_nDirection);
}

int CPushBtnCtrl::setDirection(const QString& text)
{
    m_nDirection = CUtilFunc::ToInt(text);
    if (IsLoading() || m_arrRect.isEmpty())
        return 1;
    // A copy and not a reference: the loop overwrites the first rectangle while it still reads
    // this size.
    const CRealRect first = m_arrRect.first();
    const int n = int(m_arrRect.size());
    const bool vertical = IsVertical();
    const PushBtnAxis axis = PushBtnAxisOf(vertical);
    // Every button takes the first one's size along the new direction.
    const int size = vertical ? first.Height() : first.Width();
    double p = 0;
    for (CRealRect& r : m_arrRect) {
        r.*axis.nearAlong = p;
        r.*axis.farAlong = p + size;
        r.*axis.nearAcross = 0;
        r.*axis.farAcross = first.*axis.farAcross;
        p += size + m_nGapWidth - 1;
    }
    CRealRect place(m_rcReal);
    place.*axis.farAlong = RoundHalfAway(m_rcReal.*axis.nearAlong) + p + 1;
    place.*axis.farAcross = RoundHalfAway(m_rcReal.*axis.nearAcross) + first.*axis.farAcross;
    // The control takes its new shape first, so that the layout measures that one.
    ReposWindow(place);
    // The walk above overlaps neighbours by a pixel, the layout does not. Adding one pixel per
    // button makes up for it: 67 + 3 = 70, and 70 / 3 gives back 23. Individual sizes keep the
    // overlapping places.
    if (m_nWidthStyle != 1) {
        if (vertical)
            ResizeHeight(place.Height() + n);
        else
            ResizeWidth(place.Width() + n);
    }
    SaveDesignRects();
    CRect rounded = m_rcReal.GetRect();
    // The base method is called directly, because this class's own SetGrapRect could start another
    // layout.
    CCtrlBase::SetGrapRect(&rounded);
    return 1;
}

int CPushBtnCtrl::getButtonCount(QString& out)
{
    return ReturnInt(out, m_nButtonCount);
}

int CPushBtnCtrl::setButtonCount(const QString& text)
{
    int count = CUtilFunc::ToInt(text);
    // No button would leave the layout nothing to divide the width by.
    if (count < 1) {
        LogFailure(__LINE__, "The bar keeps at least one button.", CLog::LOG_WARNING);
        count = 1;
    }
    const int before = m_nButtonCount;
    if (count == before)
        return 1;
    if (count < before) {
        // Each list is cut by its own length, since setText and setButtonWidth can leave them with
        // different ones.
        while (m_arrRect.size() > count)
            m_arrRect.removeLast();
        while (m_arrText.size() > count)
            m_arrText.removeLast();
        while (m_arrDispText.size() > count)
            m_arrDispText.removeLast();
    } else {
        if (m_arrText.size() >= count) {
            m_nButtonCount = int(m_arrText.size());
            return 1;
        }
        for (int k = 1; k <= count - before; ++k) {
            // Names go on from the old count: from three to five buttons adds Btn4 and Btn5.
            const QString name = QStringLiteral("Btn%1").arg(before + k);
            m_arrText.append(name);
            m_arrDispText.append(name);
            const CRect last = m_arrRect.isEmpty() ? CRect(0, 0, 0, m_rcReal.Height()) : m_arrRect.last().GetRect();
            CRect next = last;
            if (!IsVertical()) {
                // A new button copies the size of the last one: after 120 to 180 with gap 5 comes
                // 185 to 245.
                next.left = last.right + m_nGapWidth;
                next.right = next.left + last.Width();
            } else {
                next.top = last.bottom + m_nGapWidth;
                next.bottom = next.top + last.Height();
            }
            m_arrRect.append(CRealRect(next));
        }
    }
    m_nButtonCount = count;
    SaveDesignRects();
    if (!IsLoading()) {
        // In the same-width style the bar now shares its present size among the new number: three
        // buttons of 60 in 180 become four of 45 without a gap.
        ResizeHeight(m_rcReal.Height());
        ResizeWidth(m_rcReal.Width());
        ReSelect();
    }
    return 1;
}

// ---- zoom and the designer's handles

void CPushBtnCtrl::OnParentZoom(CZoomRate& zoom)
{
    CCtrlBase::OnParentZoom(zoom);
    // Starts from the design rectangles at each zoom, so rounding does not build up from one zoom
    // to the next.
    m_arrRect = m_arrDesignRect;
    for (CRealRect& r : m_arrRect)
        r.AdjustZoom(zoom);
}

void CPushBtnCtrl::SetGrapRect(RECT* rect)
{
    if (!rect)
        return;
    // A plain move changes neither width nor height and so skips both layouts.
    const CRect grap(*rect);
    if (grap.Width() != m_rcReal.Width())
        ResizeWidth(grap.Width());
    if (grap.Height() != m_rcReal.Height())
        ResizeHeight(grap.Height());
    CCtrlBase::SetGrapRect(rect);
}
