// The alarm popup, the server's alarm and emergency notices, the refusal box and the
// user's time-of-day alarms: form dialogs that the frame opens with a set of values and
// that place and close themselves.
#include "ScreenShell/MainFrame.h"
#include "ScreenShell/MyXTPDialogBar.h"

#include "NoticeSound.h"
#include "ScreenShell/UserAlarmList.h"
#include "ScreenHelpers.h"
#include "ShellLog.h"

#include "LogService/PrintfFormat.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "ScreenShell/ShellGlobals.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QTime>
#include <QTimer>
#include <QToolBar>

namespace {

QString AlarmPopupSetting(const char* key)
{
    return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("AlarmConfig"),
                                   QString::fromLatin1(key));
}

// The screen rectangle of a bar's window; all zero when there is no bar.
QRect BarWindowRect(const QWidget* bar, const char* windowName)
{
    if (!bar)
        return {};
    const QWidget* window = bar->findChild<QWidget*>(QString::fromLatin1(windowName));
    if (!window)
        window = bar;
    return QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
}

// The Korean word for alarm as its UTF-8 bytes read as Windows-1252 text: titles that carry
// it mark the popup as an alarm.
const QString& AlarmMark()
{
    static const QString mark = QString::fromUtf16(u"\u00EC\u2022\u0152\u00EB\u017E\u0152");
    return mark;
}

QString PopupLanguage()
{
    return CMemoryImpl::GetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"),
                                  QStringLiteral("en"));
}

} // namespace

bool CMainFrame::PopupsSuppressed() const
{
    return isMinimized() || m_nLockMode != 0;
}

IComDialog* CMainFrame::OpenPopupDialog(const QString& relativePath, QWidget* parent, bool report)
{
    if (!g_pApplication)
        return nullptr;
    const QString path = screens::FormFolder() + QLatin1Char('/') + relativePath;
    if (report ? !EnsureFormFile(path) : !QFileInfo(ResolvePath(path)).isFile())
        return nullptr;
    return g_pApplication->CreateFormDialogForFile(path, parent);
}

int CMainFrame::ShowSpotWindow(const QString& title, const QString& text, int position, int slide, int dispTime,
                               const QString& text3, const QString& text4, IFormCtrl* owner,
                               const QString& formFile)
{
    if (PopupsSuppressed())
        return -1;
    const QString form = formFile.isEmpty() ? QStringLiteral("System/Alarm.xml") : formFile;
    IComDialog* dialog = OpenPopupDialog(form, nullptr);
    if (!dialog)
        return -1;
    dialog->SetValueString(QStringLiteral("Title"), title);
    const QString flag = title.indexOf(AlarmMark(), 1) >= 1 ? QStringLiteral("1") : QString();
    dialog->SetValueString(QStringLiteral("Args"), QStringList{text, text3, text4, flag}.join(QLatin1Char('|')));

    const QRect ticker = BarWindowRect(m_pTickerToolBar, "TckerBar");
    const QRect side = BarWindowRect(m_pSideToolBar, "SideToolBar");
    // Right edges are exclusive, as window rectangles give them.
    const int tickerRight = ticker.isNull() ? 0 : ticker.x() + ticker.width();
    const int sideRight = side.isNull() ? 0 : side.x() + side.width();
    QPoint corner;
    switch (position) {
    case 1:
        corner = QPoint(sideRight, ticker.top());
        break;
    case 2:
        corner = QPoint(tickerRight, side.top());
        break;
    case 3:
        corner = QPoint(tickerRight, ticker.top());
        break;
    default:
        corner = QPoint(sideRight, side.top());
        break;
    }
    dialog->SetValueLong(QStringLiteral("Left"), corner.x());
    dialog->SetValueLong(QStringLiteral("Top"), corner.y());
    dialog->SetValueLong(QStringLiteral("Slide"), slide);
    dialog->SetValueLong(QStringLiteral("Position"), position);
    dialog->SetValueLong(QStringLiteral("DispTime"), dispTime);
    dialog->SetValueLong(QStringLiteral("SpotWin"), 1);
    dialog->ShowCaptionSystemButton(0);
    dialog->DoModelessDlg(g_pApplication->GetMainWnd(), owner, nullptr, 1, 0);
    return 0;
}

void CMainFrame::ShowAlarmNotice(const QString&, const QString& headline, const QString&, const QString& body)
{
    if (AlarmPopupSetting("SoundEnable").toInt() != 0 && AlarmPopupSetting("VoiceGuide").toInt() == 0) {
        const QString language = PopupLanguage();
        PlayNoticeSound(FormatString("%s\\%s\\Operation10.wav",
                                    CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Sound")),
                                    language));
    } else if (const QString wave = AlarmPopupSetting("WaveFile"); !wave.isEmpty()) {
        PlayNoticeSound(wave);
    }
    ShowSpotWindow(headline.left(80).trimmed(), body, AlarmPopupSetting("DispPos").toInt(),
                   AlarmPopupSetting("ShowSlideBar").toInt(), AlarmPopupSetting("DispTime").toInt(), AlarmPopupSetting("Font"),
                   AlarmPopupSetting("TextColor"), nullptr, QString());
}

int CMainFrame::ShowEmergencyNotice(int level, const QString& text1, const QString& text2)
{
    // Shown even while minimized or locked: the user must see it.
    IComDialog* dialog = OpenPopupDialog(QStringLiteral("System/Emergency.xml"), this);
    if (!dialog)
        return 0;
    dialog->SetValueString(QStringLiteral("Title"), I18NScreen(level == 70 ? QStringLiteral("Emergency Notice")
                                                                           : QStringLiteral("Notice")));
    // The forms split the headline from the text at this separator.
    const QString separator = FromAnsi(QByteArray("\xED\x92\xBC"), CP_ACP);
    dialog->SetValueString(QStringLiteral("Args"), text1.left(80).trimmed() + separator + text2.trimmed());
    // A notice does not interrupt the work: the popup shows without taking the keyboard
    // from the window the user works in (some window systems activate every new window,
    // so that window is made active again).
    QWidget* working = QApplication::activeWindow();
    if (!working && isVisible() && !isMinimized())
        working = this;
    QDialog* window = dialog->AsCDialog();
    if (window)
        window->setAttribute(Qt::WA_ShowWithoutActivating);
    dialog->DoModelessDlg(nullptr, dialog->GetFormCtrl(), nullptr, 1, 1);
    if (working && working != window) {
        working->activateWindow();
        // Once more after the popup's own showing has run.
        QTimer::singleShot(0, working, [keep = QPointer<QWidget>(working)] {
            if (keep && keep->isVisible())
                keep->activateWindow();
        });
    }
    m_emergencyPopups.append(QPointer<QWidget>(window));
    return 1;
}

void CMainFrame::CloseEmergencyPopups()
{
    const QList<QPointer<QWidget>> popups = m_emergencyPopups;
    m_emergencyPopups.clear();
    for (const QPointer<QWidget>& popup : popups) {
        // A popup the user closed is gone already.
        auto* dialog = dynamic_cast<IComDialog*>(popup.data());
        if (dialog && g_pApplication)
            g_pApplication->DestroyDialogByType(kFormDialogType, dialog, 1);
    }
}

LRESULT CMainFrame::OnRefusal(WPARAM, LPARAM)
{
    if (g_pApplication)
        g_pApplication->MessageBoxDlg(QStringLiteral("Refusal"), I18NScreen(QStringLiteral("Refusal(Code:")),
                                      QString(), QStringLiteral("width=320|height=100|type=ok"));
    return 1;
}

void CMainFrame::CheckUserAlarm()
{
    const QTime now = QTime::currentTime();
    int index = -1;
    const std::unique_ptr<QStringList> due =
        FindUserAlarm(QString::asprintf("%02d%02d%02d", now.hour(), now.minute(), now.second()), &index);
    if (!due || index < 0)
        return;
    const QStringList& record = *due;
    if (record[5] == u"1") {
        const QString time = QString::asprintf("%02d:%02d:%02d", now.hour(), now.minute(), now.second());
        ShowSpotWindow(FormatString(I18NScreen(QStringLiteral("[User Alarm] %s")), time), record[2],
                       record[7].toInt(), record[5].toInt(), record[10].toInt(), record[11], record[12], nullptr,
                       QString());
    }
    if (record[3] == u"1" && !record[8].isEmpty())
        PlayNoticeSound(record[8]);
    if (record[4] == u"1" && g_pApplication)
        g_pApplication->OpenScreen(m_hWnd, record[9], QString(), 0);
    // Kind 2 goes off once.
    if (record[6] == u"2")
        RemoveUserAlarm(index);
}
