// Drops on a container and on the form. A windowless child that takes drops gets them
// through its container. On a running form a text "tag=value" goes to every windowed
// control of that tag ("OnDragDrop"). The text travels under the runtime's own drag type,
// the one the designer's field drags use.
#include "FormContainers/StdFormContainer.h"

#include "WindowMapping.h"

#include "RuntimeInterfaces/DesignBindDrag.h"
#include "platform/WinStyles.h"

#include <QMimeData>

#include <algorithm>

namespace {

// The text a drag carries under the runtime's type; empty when it carries none.
QString DroppedText(const QMimeData* data)
{
    if (!data || !data->hasFormat(kDesignBindMimeType))
        return QString();
    return QString::fromUtf8(data->data(kDesignBindMimeType));
}

// A windowless child that takes drops through its container.
bool TakesDropsThroughContainer(CCtrlBase* control)
{
    const int type = control->GetControlType();
    return (type & CTL_TYPE_WINDOWLESS) && (type & CTL_TYPE_BINDABLE);
}

DWORD DropEffectOf(DWORD keyState)
{
    return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

} // namespace

// ---- the container base

DWORD CCtrlContainerBase::OnDragEnter(QWidget*, const QMimeData*, DWORD keyState, CPoint point)
{
    QList<CCtrlBase*> under;
    GetControlsPtInRect(point, under);
    return std::any_of(under.cbegin(), under.cend(), TakesDropsThroughContainer) ? DropEffectOf(keyState)
                                                                                 : DROPEFFECT_NONE;
}

DWORD CCtrlContainerBase::OnDragOver(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point)
{
    return CCtrlContainerBase::OnDragEnter(window, data, keyState, point);
}

BOOL CCtrlContainerBase::OnDrop(QWidget* window, const QMimeData* data, DWORD dropEffect, CPoint point)
{
    QList<CCtrlBase*> under;
    GetControlsPtInRect(point, under);
    for (CCtrlBase* control : std::as_const(under)) {
        if (TakesDropsThroughContainer(control))
            control->OnDrop(window, data, dropEffect, point);
    }
    return TRUE;
}

// ---- the form

QList<CCtrlBase*> CStdFormContainer::WindowedControlsOfTag(const QString& tag)
{
    QList<CCtrlBase*> found;
    QStringList tags;
    QStringList names;
    GetControlList(tags, names);
    for (qsizetype i = 0; i < tags.size(); ++i) {
        if (tags.at(i) != tag)
            continue;
        CCtrlBase* control = GetControlByName(names.at(i));
        if (control && control->GetHwnd() && !found.contains(control))
            found.append(control);
    }
    return found;
}

DWORD CStdFormContainer::OnDragEnter(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point)
{
    const DWORD effect = CCtrlContainerBase::OnDragEnter(window, data, keyState, point);
    if (effect != DROPEFFECT_NONE || !IsRunMode())
        return effect;
    // The drop itself is taken only where it can reach a control.
    const QString text = DroppedText(data);
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0 || WindowedControlsOfTag(text.left(equals)).isEmpty())
        return DROPEFFECT_NONE;
    return DropEffectOf(keyState);
}

DWORD CStdFormContainer::OnDragOver(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point)
{
    return CStdFormContainer::OnDragEnter(window, data, keyState, point);
}

BOOL CStdFormContainer::OnDrop(QWidget* window, const QMimeData* data, DWORD dropEffect, CPoint point)
{
    if (!IsRunMode())
        CCtrlContainerBase::OnDrop(window, data, dropEffect, point);
    const QString text = DroppedText(data);
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return TRUE;
    const QString value = text.mid(equals + 1);
    for (CCtrlBase* control : WindowedControlsOfTag(text.left(equals))) {
        CPoint at = formcontainers::MapPoint(m_hWnd, control->GetHwnd(), point);
        control->CallDragDrop(value, at);
    }
    return TRUE;
}
