#include "WindowMapping.h"

#include "FormControls/CtrlBase.h"

#include <QWidget>

#include <algorithm>

namespace formcontainers {

CPoint MapPoint(HWND from, HWND to, CPoint point)
{
    QWidget* source = CCtrlBase::WidgetOf(from);
    QWidget* target = CCtrlBase::WidgetOf(to);
    if ((from && !source) || (to && !target) || from == to)
        return point;
    const QPoint global = source ? source->mapToGlobal(point.ToQPoint()) : point.ToQPoint();
    return target ? CPoint(target->mapFromGlobal(global)) : CPoint(global);
}

CRect MapRect(HWND from, HWND to, const CRect& rect)
{
    const CPoint topLeft = MapPoint(from, to, rect.TopLeft());
    return CRect(topLeft, rect.Size());
}

CRect Intersection(const CRect& a, const CRect& b)
{
    const CRect shared(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom));
    return shared.IsRectEmpty() ? CRect() : shared;
}

} // namespace formcontainers
