// The form's tab order and focus: the list of tab stops, the two focus walkers and the
// moves from the focused control, the first-focus control, the delayed focus that puts the
// focus on a control once the window is ready, and the form window's focus events.
#include "FormContainers/StdFormContainer.h"

#include "ContainerLog.h"

#include "LogService/Log.h"
#include "RuntimeInterfaces/FormMessages.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <chrono>

namespace {

// How long the first tab stop is asked for again while the remembered control cannot
// take the focus.
constexpr quint64 kDelayFocusRetryMs = 500;

// SetFocus of a window: the window takes the focus; the window that had it, or null when
// none had it or the window could not take it.
QWidget* FocusOn(QWidget* window)
{
    QWidget* previous = QApplication::focusWidget();
    window->setFocus(Qt::TabFocusReason);
    return window->hasFocus() ? previous : nullptr;
}

} // namespace

// ---- the tab-order list

void CStdFormContainer::AddToTabOrder(CCtrlBase* control)
{
    if (!control || m_arrTabOrder.contains(control))
        return;
    const int order = control->GetTabOrder();
    // A windowless stop takes the focus itself when told (SetTabNotify).
    if (order <= 0 || (!control->GetHwnd() && !(control->GetControlType() & CTL_TYPE_WINDOWLESS)))
        return;
    // After the stops of the same order that are there already.
    const auto at = std::upper_bound(m_arrTabOrder.begin(), m_arrTabOrder.end(), order,
                                     [](int value, CCtrlBase* stop) { return value < stop->GetTabOrder(); });
    m_arrTabOrder.insert(at, control);
}

void CStdFormContainer::RemoveFromTabOrder(CCtrlBase* control)
{
    m_arrTabOrder.removeAll(control);
}

void CStdFormContainer::GoNextTab()
{
    DoNextTab();
}

void CStdFormContainer::GoFirstTab()
{
    SetFisrtTabStopByName();
}

void CStdFormContainer::GoLastTab()
{
    SetFocusPrevEnable(PastLastTabOrder());
}

int CStdFormContainer::PastLastTabOrder() const
{
    // The walk back starts below this order: past the highest, whatever the orders are
    // (they need not run 1, 2, 3).
    return m_arrTabOrder.isEmpty() ? 0 : m_arrTabOrder.last()->GetTabOrder() + 1;
}

// ---- moving from the focused control

int CStdFormContainer::DoNextTab()
{
    if (!m_hWnd)
        return 0;
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return m_arrTabOrder.isEmpty() ? 1 : SetFocusNextEnable(-1);
    CCtrlBase* control = ControlAbove(focus, nullptr);
    return control && m_arrTabOrder.contains(control) ? SetFocusNextEnable(control->GetTabOrder()) : 1;
}

int CStdFormContainer::DoPrevTab()
{
    if (!m_hWnd)
        return 0;
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return m_arrTabOrder.isEmpty() ? 1 : SetFocusPrevEnable(PastLastTabOrder());
    CCtrlBase* control = ControlAbove(focus, nullptr);
    return control && m_arrTabOrder.contains(control) ? SetFocusPrevEnable(control->GetTabOrder()) : 1;
}

// ---- the walkers

bool CStdFormContainer::IsAcceptableTabStop(CCtrlBase* control)
{
    QWidget* window = control->GetCtrlWindow();
    if (!control->GetHwnd() || !window)
        return true;
    return window->isVisible() && window->isEnabledTo(GetCtrlWindow());
}

void CStdFormContainer::FocusTabStop(CCtrlBase* control, int direction)
{
    PostMessage(m_hWnd, WM_FORM_DELAY_FOCUS, WPARAM(control->GetHwnd()));
    control->SetTabNotify(direction);
}

int CStdFormContainer::SetFocusNextEnable(int start)
{
    if (m_arrTabOrder.isEmpty()) {
        FocusFirstChildWindow();
        return 1;
    }
    // The stops may change while they are told; the walk keeps the list it started with.
    const QList<CCtrlBase*> stops = m_arrTabOrder;
    const qsizetype count = stops.size();
    qsizetype from = 0;
    if (start >= 0) {
        const auto after = std::find_if(stops.cbegin(), stops.cend(),
                                        [start](CCtrlBase* stop) { return stop->GetTabOrder() > start; });
        if (after != stops.cend())
            from = after - stops.cbegin();
    }
    for (qsizetype i = from; i < count; ++i) {
        if (IsAcceptableTabStop(stops.at(i))) {
            FocusTabStop(stops.at(i), 1);
            return 1;
        }
    }
    // An inner form lets its sub-form move on first.
    if (CCtrlBase* parent = GetParentControl(); parent && !parent->SetTabNotify(0))
        return 0;
    if (start < 1)
        return 0;
    for (qsizetype i = 0; i < start && i < count; ++i) {
        if (IsAcceptableTabStop(stops.at(i))) {
            FocusTabStop(stops.at(i), 1);
            return 1;
        }
    }
    return 0;
}

int CStdFormContainer::SetFocusPrevEnable(int start)
{
    if (m_arrTabOrder.isEmpty()) {
        FocusFirstChildWindow();
        return 1;
    }
    const QList<CCtrlBase*> stops = m_arrTabOrder;
    const qsizetype count = stops.size();
    qsizetype from = -1;
    if (start >= 0) {
        for (qsizetype i = count - 1; i >= 0; --i) {
            if (stops.at(i)->GetTabOrder() < start) {
                from = i;
                break;
            }
        }
    }
    for (qsizetype i = from; i >= 0; --i) {
        if (IsAcceptableTabStop(stops.at(i))) {
            FocusTabStop(stops.at(i), -1);
            return 1;
        }
    }
    if (CCtrlBase* parent = GetParentControl(); parent && !parent->SetTabNotify(0))
        return 0;
    for (qsizetype i = count - 1; i > start && i >= 0; --i) {
        if (IsAcceptableTabStop(stops.at(i))) {
            FocusTabStop(stops.at(i), -1);
            return 1;
        }
    }
    return 0;
}

void CStdFormContainer::FocusFirstChildWindow()
{
    for (const CContainerPane* pane : std::as_const(m_arrPane)) {
        for (CCtrlBase* child : pane->m_arrCtrl) {
            QWidget* window = child->GetCtrlWindow();
            if (window && window->isVisible() && window->isEnabled()) {
                window->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }
}

int CStdFormContainer::SetFisrtTabStopByName()
{
    const QString first = GetFirstFocusCtrl();
    if (first.isEmpty()) {
        PostMessage(m_hWnd, WM_FORM_DELAY_FOCUS, 0);
        return 1;
    }
    CCtrlBase* control = GetControlByName(first);
    if (control && control->GetHwnd())
        PostMessage(m_hWnd, WM_FORM_DELAY_FOCUS, WPARAM(control->GetHwnd()));
    // The first-focus control counts once.
    SetFirstFocusCtrl(QString());
    return 1;
}

// ---- the delayed focus

void CStdFormContainer::SetTickSource(TickSource ticks)
{
    m_tickSource = std::move(ticks);
}

quint64 CStdFormContainer::Ticks() const
{
    if (m_tickSource)
        return m_tickSource();
    using namespace std::chrono;
    return quint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

LRESULT CStdFormContainer::OnDelaySetFocus(WPARAM window)
{
    QWidget* formWindow = GetCtrlWindow();
    if (!window) {
        // The focus is in the form already.
        QWidget* focus = QApplication::focusWidget();
        if (focus && formWindow && focus != formWindow && formWindow->isAncestorOf(focus))
            return 0;
    } else {
        SetFocusCtrl(HWND(window));
    }
    QWidget* remembered = WidgetOf(GetFocusCtrl());
    if (remembered && remembered->isVisible() && FocusOn(remembered))
        return 0;
    // The remembered control cannot take the focus: the first tab stop is asked for again
    // and again for half a second, then the requests pause once.
    if (formWindow && formWindow->window()->isActiveWindow() && m_nVirtualScreen != -1) {
        const quint64 now = Ticks();
        if (!m_nDelayFocusStart)
            m_nDelayFocusStart = now;
        if (now < m_nDelayFocusStart + kDelayFocusRetryMs)
            SetFocusNextEnable(-1);
        else
            m_nDelayFocusStart = 0;
    }
    return 0;
}

// ---- focus events of the form window

void CStdFormContainer::OnSetFocus()
{
    // The focus moves on to the remembered control or the first tab stop.
    QWidget* window = GetCtrlWindow();
    if (window && window->isEnabled() && window->isVisible())
        PostMessage(m_hWnd, WM_FORM_DELAY_FOCUS, 0);
    EventCall(QStringLiteral("OnSetFocus"), nullptr, QString());
}

void CStdFormContainer::OnKillFocus()
{
    EventCall(QStringLiteral("OnKillFocus"), nullptr, QString());
}

// ---- script methods

int CStdFormContainer::fnSetFocusNextEnable(void* args, const QString& format, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kFormLogSource, CLog::LOG_WARNING))
        return 0;
    SetFocusNextEnable(values.value(0).toInt());
    return 1;
}

int CStdFormContainer::fnSetFocusPrevEnable(void* args, const QString& format, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kFormLogSource, CLog::LOG_WARNING))
        return 0;
    SetFocusPrevEnable(values.value(0).toInt());
    return 1;
}
