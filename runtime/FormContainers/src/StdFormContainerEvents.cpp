// The form's script host: the form events fired into its script, calls of script members
// on behalf of controls, the global message and broadcasts.
#include "FormContainers/StdFormContainer.h"

#include "ContainerChildren.h"
#include "ContainerLog.h"

#include "LogService/Log.h"
#include "RuntimeInterfaces/FormMessages.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/Window.h"

#include <QWidget>

#include <cstdarg>
#include <string>

using formcontainers::ForEachChild;

namespace {


// A form argument made of key-TAB-value lines is link information, not a plain argument.
bool IsLinkInfo(const QString& argument)
{
    // Both characters are required: "a<TAB>1<LF>b<TAB>2" counts as link information, while a
    // single "a<TAB>1" with no line feed stays a plain argument.
    return argument.contains(QLatin1Char('\n')) && argument.contains(QLatin1Char('\t'));
}

// A zero-terminated UTF-16 text in a message parameter.
QString TextParameter(quintptr pointer)
{
    // fromUtf16 copies the characters, so the result stays valid after the sender's buffer is
    // gone; a zero parameter gives a null string.
    return pointer ? QString::fromUtf16(reinterpret_cast<const char16_t*>(pointer)) : QString();
}

} // namespace

// ---- load events

void CStdFormContainer::CallOnLoad(int beforeKeepValues)
{
    // OpenFromXML calls this with 1 before the kept values are opened, InvokeOnLoadEvent with 0
    // afterwards. In both cases the script sees link information only as an empty argument.
    const bool linkInfo = IsLinkInfo(m_strFormArg);
    if (beforeKeepValues) {
        EventCall(QStringLiteral("OnLoadBefore"), nullptr, QStringLiteral("s"),
                  linkInfo ? QString() : m_strFormArg);
        return;
    }
    if (linkInfo) {
        // A local copy goes to ApplyLinkInfo, so m_strFormArg keeps its text whatever the call
        // does with it. The values are applied before OnLoad, so the handler runs after them.
        QString text = m_strFormArg;
        ApplyLinkInfo(static_cast<CCtrlBase*>(nullptr), 1, text);
        EventCall(QStringLiteral("OnLoad"), nullptr, QStringLiteral("s"), QString());
        return;
    }
    EventCall(QStringLiteral("OnLoad"), nullptr, QStringLiteral("s"), m_strFormArg);
}

void CStdFormContainer::CallOnLoadAfter()
{
    EventCall(QStringLiteral("OnLoadAfter"), nullptr, QString());
}

void CStdFormContainer::InvokeOnLoadEvent()
{
    // Cleared before the event: a handler that closes the form would otherwise make SaveKeepValue
    // skip the screen file, because it tests this flag.
    m_bLoading = 0;
    CallOnLoad(0);
    // The form's own OnLoad comes first, so its script has run before a child gets its load event.
    ForEachChild(m_arrPane, [](CCtrlBase* child) { child->InvokeOnLoadEvent(); });
    // The script may have closed the form in its handler.
    QWidget* window = GetCtrlWindow();
    if (!window)
        return;
    window->setFocus();
    // A form that is not to be shown still runs all its load events; only the showing is left out.
    if (!m_bShow) {
        window->hide();
        return;
    }
    window->show();
    window->repaint();
}

void CStdFormContainer::InvokeOnLoadAfterEvent()
{
    CallOnLoadAfter();
    ForEachChild(m_arrPane, [](CCtrlBase* child) { child->InvokeOnLoadAfterEvent(); });
}

// ---- answers of the script

int CStdFormContainer::CallOnOK()
{
    // The answer stays empty when the script gives none, and that counts as 0 here. The comparison
    // is case-sensitive, so "true" is also 0.
    QString answer;
    EventCall(QStringLiteral("OnOK"), &answer, QString());
    return answer == QLatin1String("1") || answer == QLatin1String("True") ? 1 : 0;
}

int CStdFormContainer::CallOnCancel()
{
    // The default is the reverse of CallOnOK: only "0" or "False" gives 0, so a missing answer
    // gives 1.
    QString answer;
    EventCall(QStringLiteral("OnCancel"), &answer, QString());
    return answer == QLatin1String("0") || answer == QLatin1String("False") ? 0 : 1;
}

QString CStdFormContainer::CallOnUserEvent(int code, const QString& text)
{
    QString answer;
    EventCall(QStringLiteral("OnUserEvent"), &answer, QStringLiteral("is"), code, text);
    return answer;
}

// Queries may overlap, so they are counted: start, start, end, end fires OnStartQuery at the first
// start and OnEndQuery at the last end. Each start needs its matching end, since the events depend
// on the count reaching exactly 1 and 0.
void CStdFormContainer::QueryNotify(int starting)
{
    if (starting) {
        if (++m_nQueryCount == 1)
            EventCall(QStringLiteral("OnStartQuery"), nullptr, QString());
        return;
    }
    if (--m_nQueryCount == 0)
        EventCall(QStringLiteral("OnEndQuery"), nullptr, QString());
}

// ---- script members called for controls

int CStdFormContainer::ControlFunction(const QString& object, const QString& method, QString* result,
                                       const char* format, ...)
{
    // The return value says whether the call was passed to the engine, not whether the member
    // produced a value.
    IScript* script = GetScript();
    // Until Create the control part has no owner form.
    if (!script || !script->IsEnabled() || !GetFormCtrl())
        return 0;
    // The converted letters are held in a local because CallMemberV gets only a pointer into them.
    // A null format becomes an empty one, meaning no arguments.
    const std::u16string letters = QString::fromLatin1(format ? format : "").toStdU16String();
    void* answer = nullptr;
    va_list values;
    va_start(values, format);
    script->CallMemberV(method, object, answer, letters.c_str(), values);
    va_end(values);
    if (answer) {
        // Without an answer the caller's result is left untouched. An answer is freed even when
        // the caller passed no result, and by the engine that made it.
        if (result)
            *result = script->ValueToString(answer);
        script->FreeValue(answer);
    }
    return 1;
}

// ---- messages

LRESULT CStdFormContainer::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_FORM_GLOBAL_MESSAGE) {
        // The texts are pointers into the sender's memory: only this process can send them.
        if (GetMessageSenderProcessId() != GetCurrentProcessId()) {
            CLog::SetInfo(__LINE__, kFormLogSource, CLog::LOG_WARNING);
            CLog::Log("A global message from process %d was refused", int(GetMessageSenderProcessId()));
            return 0;
        }
        // wParam carries the tag and lParam the text; both are copied into strings before any
        // handler runs.
        return OnGlobalMessage(TextParameter(wParam), TextParameter(quintptr(lParam)));
    }
    if (message == WM_FORM_DELAY_FOCUS)
        return OnDelaySetFocus(wParam);
    if (message == WM_FORM_ESCAPE)
        return OnEscape();
    if (message == WM_SETCURSOR)
        return OnSetCursor();
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CStdFormContainer::OnGlobalMessage(const QString& tag, const QString& text)
{
    // A nonzero return from the script event ends the handling here. Otherwise the text goes to
    // the controls carrying the tag, in run mode only. The sender gets 0 in every case.
    if (EventCall(QStringLiteral("OnGlobalMessage"), nullptr, QStringLiteral("ss"), tag, text))
        return 0;
    if (!IsRunMode())
        return 0;
    for (CCtrlBase* control : WindowedControlsOfTag(tag))
        control->CallGlobalMessage(text);
    return 0;
}

void CStdFormContainer::OnBroadMessage(CCtrlBase* sender, const QString& message, const QString& data,
                                       const QString& value, int all)
{
    // A broadcast does not come back to the form that sent it, and a form without a window neither
    // handles it nor passes it down.
    if (sender == static_cast<CCtrlBase*>(this) || !m_hWnd)
        return;
    EventCallNoLog(QStringLiteral("OnBroadMessage"), nullptr, QStringLiteral("sss"), message, data, value);
    // The original sender is passed on instead of this form, so a nested form that sent the
    // message recognises itself and stops its branch there.
    if (all)
        ForEachChild(m_arrPane, [&](CCtrlBase* child) { child->OnBroadMessage(sender, message, data, value, all); });
}
