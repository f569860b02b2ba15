#include "ScreenShell/CustomTheme.h"

#include "ResourceStore/ColorRes.h"
#include "SkinPainter/DrawHelpers.h"
#include "platform/GdiColor.h"
#include "platform/GdiGradient.h"
#include "platform/GdiRect.h"
#include "platform/GdiTypes.h"

#include <QPainter>
#include <QRegion>
#include <QStyleOption>
#include <QToolBar>

namespace {

constexpr int kBarColor = 31;
constexpr int kSecondColor = 32;
// The frame colour of the bars: the system's face colour.
constexpr int kFrameColor = COLOR_BTNFACE;
constexpr int kStrip = 3;

COLORREF themeColor(int id)
{
    CColorRes color;
    color.FromID(id);
    return color.GetColor();
}

// a * b / c rounded half away from zero, for the non-negative channel values used here.
int mulDivRounded(int a, int b, int c)
{
    return (a * b + c / 2) / c;
}

COLORREF perChannel(COLORREF color, int (*step)(int))
{
    return RGB(step(GetRValue(color)), step(GetGValue(color)), step(GetBValue(color)));
}

TRIVERTEX vertexOf(LONG x, LONG y, COLORREF color)
{
    return {x, y, COLOR16(GetRValue(color) << 8), COLOR16(GetGValue(color) << 8), COLOR16(GetBValue(color) << 8), 0};
}

void gradientFill(QPainter* dc, const CRect& rect, COLORREF from, COLORREF to, bool horizontal)
{
    TRIVERTEX vertices[2] = {vertexOf(rect.left, rect.top, from), vertexOf(rect.right, rect.bottom, to)};
    GRADIENT_RECT mesh{0, 1};
    GradientFill(dc, vertices, 2, &mesh, 1, horizontal ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

} // namespace

CCustomTheme::CCustomTheme()
    : m_clrBar(themeColor(kBarColor))
    , m_clrSecond(themeColor(kSecondColor))
{
}

COLORREF CCustomTheme::LighterBy10(COLORREF color)
{
    return perChannel(color, [](int x) { return x + mulDivRounded(255 - x, 10, 255); });
}

COLORREF CCustomTheme::DarkerBy10(COLORREF color)
{
    return perChannel(color, [](int x) { return mulDivRounded(x, 245, 255); });
}

BOOL CCustomTheme::FillCommandBarEntry(QPainter* dc, const QRect& clientRect, BarPosition position,
                                       bool hasParent) const
{
    const CRect client(clientRect);
    switch (position) {
    case BarPosition::Floating:
        FillSolidRect(dc, client, m_clrBar);
        return TRUE;
    case BarPosition::Top:
    case BarPosition::Bottom:
    case BarPosition::Left:
    case BarPosition::Right:
        break;
    default:
        return FALSE;
    }

    const bool horizontalBar = position == BarPosition::Top || position == BarPosition::Bottom;
    CDCStateGuard guard(dc);
    FillSolidRect(dc, client, GetSysColor(kFrameColor));
    if (hasParent) {
        // The leading strip and the corners keep the frame colour.
        const CRect strip = horizontalBar ? CRect(client.left, client.top, client.left + kStrip, client.bottom)
                                          : CRect(client.left, client.top, client.right, client.top + kStrip);
        const CRect body = horizontalBar
                               ? CRect(client.left + kStrip, client.top + 1, client.right, client.bottom - 1)
                               : CRect(client.left + 1, client.top + kStrip, client.right - 1, client.bottom);
        QRegion clip(clientRect);
        clip -= QRegion(strip.left, strip.top, strip.Width(), strip.Height());
        dc->setClipRegion(clip, Qt::IntersectClip);
        CDrawHelpers::ExcludeCorners(dc, body);
    }
    // A bar across the window shades from top to bottom, a bar along a side from left to right.
    gradientFill(dc, client, LighterBy10(m_clrBar), DarkerBy10(m_clrBar), !horizontalBar);
    return TRUE;
}

void CCustomTheme::FillStatusBar(QPainter* dc, const QRect& client) const
{
    FillSolidRect(dc, CRect(client), m_clrBar);
}

void CCustomTheme::FillMenuBar(QPainter* dc, const QRect& client) const
{
    FillSolidRect(dc, CRect(client), m_clrSecond);
}

CCustomTheme::BarPosition CCustomTheme::PositionOf(const QWidget* bar, int toolBarArea)
{
    if (!bar)
        return BarPosition::Other;
    if (bar->isWindow())
        return BarPosition::Floating;
    switch (toolBarArea) {
    case Qt::TopToolBarArea:
        return BarPosition::Top;
    case Qt::BottomToolBarArea:
        return BarPosition::Bottom;
    case Qt::LeftToolBarArea:
        return BarPosition::Left;
    case Qt::RightToolBarArea:
        return BarPosition::Right;
    default:
        return BarPosition::Other;
    }
}

void CCustomTheme::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (element == CE_ToolBar && qobject_cast<const QToolBar*>(widget)) {
        const auto* bar = qstyleoption_cast<const QStyleOptionToolBar*>(option);
        const BarPosition position = PositionOf(widget, bar ? int(bar->toolBarArea) : 0);
        if (FillCommandBarEntry(painter, option->rect, position, widget->parentWidget() != nullptr))
            return;
    } else if (element == CE_MenuBarEmptyArea) {
        FillMenuBar(painter, option->rect);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void CCustomTheme::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (element == PE_PanelStatusBar) {
        FillStatusBar(painter, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
