/*
 * Answers a control's questions from preset fields, logs tooltips and user events, and converts
 * sizes to and from the zoomed scale. AdjustZoom multiplies by the zoom and NormalizeZoom divides
 * by it, with one overload for each kind of value. At a zoom of one they leave the value
 * untouched. The integer overloads round, so adjusting and then normalizing need not give back the
 * starting value.
 */
#include "FakeFormCtrl.h"

namespace {

// Within 0.001 of 1.0 on both axes.
bool isOne(const CZoomRate& zoom)
{
    return zoom == 1.0;
}

double factor(const CZoomRate& zoom, char axis)
{
    switch (axis) {
    case 'x':
        return zoom.m_dX;
    case 'y':
        return zoom.m_dY;
    case 'm':
        return zoom.Max();
    // Any letter but x, y and m ends here, at the same factor that NormalizeZoom(int&) divides by.
    default:
        return zoom.Min();
    }
}

} // namespace

CCtrlBase* FakeFormCtrl::FindControl(const QString& name)
{
    // Only a null name means the form itself: an empty but non-null name goes on to the lookup,
    // where an unknown name gives null.
    if (name.isNull())
        return self;
    return controls.value(name);
}

QString FakeFormCtrl::GetTrCode()
{
    if (trCode.isEmpty())
        trCode = QStringLiteral("0000");
    return trCode;
}

void FakeFormCtrl::GetDataSource(QList<IDataSource*>* list)
{
    if (list)
        list->clear();
}

QString FakeFormCtrl::CallOnUserEvent(int code, const QString&)
{
    userEventCodes.append(code);
    return userEventAnswer;
}

void FakeFormCtrl::AddTooltip(const QString& text, const RECT* rect, int id)
{
    tooltips.append({text, CRect(rect), id, 0});
}

void FakeFormCtrl::AddTooltip(HWND window, const QString& text)
{
    tooltips.append({text, CRect(), 0, window});
}

void FakeFormCtrl::AdjustZoom(int& value, char axis)
{
    if (!isOne(zoom))
        value = RoundHalfAway(value * factor(zoom, axis));
}

void FakeFormCtrl::AdjustZoom(CSize& size)
{
    if (!isOne(zoom)) {
        size.cx = RoundHalfAway(size.cx * zoom.m_dX);
        size.cy = RoundHalfAway(size.cy * zoom.m_dY);
    }
}

void FakeFormCtrl::AdjustZoom(CRealRect& rect)
{
    if (!isOne(zoom)) {
        // The overloads for CRealRect alone also take in dpi: with m_dX 1.5 and dpi 2, a left of
        // 10 becomes 30.
        rect.m_dLeft *= zoom.m_dX * dpi;
        rect.m_dRight *= zoom.m_dX * dpi;
        rect.m_dTop *= zoom.m_dY * dpi;
        rect.m_dBottom *= zoom.m_dY * dpi;
    }
}

void FakeFormCtrl::AdjustZoom(CRect& rect)
{
    if (!isOne(zoom)) {
        rect.left = RoundHalfAway(rect.left * zoom.m_dX);
        rect.right = RoundHalfAway(rect.right * zoom.m_dX);
        rect.top = RoundHalfAway(rect.top * zoom.m_dY);
        rect.bottom = RoundHalfAway(rect.bottom * zoom.m_dY);
    }
}

void FakeFormCtrl::NormalizeZoom(int& value)
{
    if (!isOne(zoom))
        value = RoundHalfAway(value / zoom.Min());
}

void FakeFormCtrl::NormalizeZoom(CSize& size)
{
    if (!isOne(zoom)) {
        size.cx = RoundHalfAway(size.cx / zoom.m_dX);
        size.cy = RoundHalfAway(size.cy / zoom.m_dY);
    }
}

void FakeFormCtrl::NormalizeZoom(CRealRect& rect)
{
    if (!isOne(zoom)) {
        rect.m_dLeft /= zoom.m_dX * dpi;
        rect.m_dRight /= zoom.m_dX * dpi;
        rect.m_dTop /= zoom.m_dY * dpi;
        rect.m_dBottom /= zoom.m_dY * dpi;
    }
}

void FakeFormCtrl::NormalizeZoom(CRect& rect)
{
    if (!isOne(zoom)) {
        rect.left = RoundHalfAway(rect.left / zoom.m_dX);
        rect.right = RoundHalfAway(rect.right / zoom.m_dX);
        rect.top = RoundHalfAway(rect.top / zoom.m_dY);
        rect.bottom = RoundHalfAway(rect.bottom / zoom.m_dY);
    }
}

IFormCtrl* FakeFormCtrl::GetTopMostParent(IFormFrame** outFrame)
{
    // outFrame is left as it was when there is no frame, so the caller has to initialize its
    // pointer.
    if (outFrame && frame)
        *outFrame = frame;
    return topMostParent ? topMostParent : this;
}
