// The popups that stack down from the top of the main window's area of the screens: the
// condition watch's popup and the message popup. The frame only remembers their windows to place the next
// one below the lowest; they close by themselves.
#include "ScreenShell/MainFrame.h"

#include "ShellLog.h"

#include "LogService/PrintfFormat.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "ScreenShell/ShellGlobals.h"

#include <QMdiArea>
#include <QWidget>

#include <memory>

namespace {

// A text the sender made on the heap for the frame (zero-terminated UTF-16, new[]).
struct HeapText {
    explicit HeapText(WPARAM address) : text(reinterpret_cast<char16_t*>(address)) {}
    QString value() const { return text ? QString::fromUtf16(text.get()) : QString(); }
    std::unique_ptr<char16_t[]> text;
};

// The window of a popup's handle, or null when it no longer exists.
const QWidget* PopupWidget(HWND window)
{
    return IsWindow(window) ? qobject_cast<const QWidget*>(WindowOwner(window)) : nullptr;
}

} // namespace

QRect CMainFrame::PopupStackArea() const
{
    // Over the menu bar a popup would hide the menus and the screen search for its time.
    const QWidget* area = m_wndMDIClient ? m_wndMDIClient->viewport() : nullptr;
    if (!area || !area->isVisible())
        return frameGeometry();
    return QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
}

int CMainFrame::NextPopupTop(bool wrap)
{
    const QRect area = PopupStackArea();
    const int areaBottom = area.y() + area.height();
    int top = area.top();
    for (int i = int(m_arrPopupWindows.size()) - 1; i >= 0; --i) {
        const QWidget* popup = PopupWidget(m_arrPopupWindows.at(i));
        if (!popup) {
            m_arrPopupWindows.removeAt(i);
            continue;
        }
        const QRect rect = popup->frameGeometry();
        const int bottom = rect.y() + rect.height();
        if (wrap && bottom > areaBottom)
            top = area.top();
        else
            top = qMax(top, bottom);
    }
    return top;
}

void CMainFrame::ShowStackingPopup(IComDialog* dialog, int top)
{
    dialog->SetValueLong(QStringLiteral("Slide"), 20);
    dialog->SetValueLong(QStringLiteral("SpotWin"), 1);
    dialog->SetValueLong(QStringLiteral("Position"), 0);
    dialog->ShowCaptionSystemButton(0);
    dialog->SetValueLong(QStringLiteral("Left"), PopupStackArea().left());
    dialog->SetValueLong(QStringLiteral("Top"), top);
    dialog->DoModelessDlg(g_pApplication->GetMainWnd(), nullptr, nullptr, 1, 0);
    if (HWND window = dialog->GetHwnd())
        m_arrPopupWindows.append(window);
}

LRESULT CMainFrame::OnConditionPopup(WPARAM wParam, LPARAM lParam)
{
    // Both texts are the frame's to free, whatever happens to the popup.
    const HeapText id(wParam);
    const HeapText contents{WPARAM(lParam)};
    ConditionPopupItem item;
    if (!m_conditionLookup || !m_conditionLookup(id.value(), &item))
        return 1;
    if (!contents.value().isEmpty())
        item.contents = contents.value();
    if (PopupsSuppressed())
        return -1;
    IComDialog* dialog = OpenPopupDialog(QStringLiteral("ConditionWatch_Msg.xml"), nullptr);
    if (!dialog)
        return -1;

    constexpr int kSeconds = 10;
    const QString options = FormatString(
        "timersec=%d|type=yes|timeret=no|linkformno=%s|targetindex=%s|targetvalue=%s|itemcode=%s", kSeconds,
        item.movingScreen, item.targetIndexDisp, item.targetValue, item.code);
    const QString body = FormatString("title=%s|bodytext=%s|bottomtext=%s", QStringLiteral("ConditionWatch"),
                                      item.contents, QString())
        + QLatin1Char('|') + options;
    dialog->SetValueLong(QStringLiteral("timersec"), kSeconds);
    dialog->SetValueString(QStringLiteral("Title"), QStringLiteral("ConditionWatch"));
    dialog->SetValueString(QStringLiteral("Args"), body);
    dialog->SetValueLong(QStringLiteral("DispTime"), kSeconds);
    ShowStackingPopup(dialog, NextPopupTop(false));
    return 1;
}

LRESULT CMainFrame::OnMessagePopup(WPARAM, LPARAM lParam)
{
    const auto* argument = reinterpret_cast<const char16_t*>(lParam);
    const QString text = argument ? QString::fromUtf16(argument) : QString();
    // A sender on another thread need not wait for the popup.
    ReplyMessage(1);
    ShowMessagePopup(text);
    return 1;
}

int CMainFrame::ShowMessagePopup(const QString& argument)
{
    const QString setting = CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                                    QStringLiteral("NewsPopup"));
    if (setting.toInt() == 0)
        return 0;
    if (PopupsSuppressed())
        return -1;
    IComDialog* dialog = OpenPopupDialog(QStringLiteral("Message_Msg.xml"), nullptr);
    if (!dialog)
        return -1;
    if (const int at = argument.indexOf(QLatin1String("timersec=")); at >= 0) {
        const int start = at + 9;
        const int end = argument.indexOf(QLatin1Char('|'), start);
        dialog->SetValueLong(QStringLiteral("timersec"), argument.mid(start, end < 0 ? -1 : end - start).toInt());
    }
    dialog->SetValueLong(QStringLiteral("DispTime"),
                         CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                                 QStringLiteral("NewsPopup.Time"))
                             .toInt());
    dialog->SetValueString(QStringLiteral("Title"), I18NScreen(QStringLiteral("Message")));
    dialog->SetValueString(QStringLiteral("Args"), argument);
    ShowStackingPopup(dialog, NextPopupTop(true));
    return 1;
}
