// The news and order popups: made once at the start, kept hidden in the corner of the
// work area and brought forward when news or an order arrives.
#include "ScreenShell/MainFrame.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "ScreenShell/ShellGlobals.h"

#include <QApplication>
#include <QDialog>
#include <QScopeGuard>
#include <QGuiApplication>
#include <QScreen>

namespace {

CMainFrame::WorkAreaSource& WorkAreaOverride()
{
    static CMainFrame::WorkAreaSource source;
    return source;
}

QString OrderPopupSetting(const char* key, const char* defaultValue)
{
    return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                   QString::fromLatin1(key), QString::fromLatin1(defaultValue));
}

// Exclusive right and bottom edges, as window rectangles give them.
int PopupAreaRight(const QRect& rect)
{
    return rect.x() + rect.width();
}
int PopupAreaBottom(const QRect& rect)
{
    return rect.y() + rect.height();
}

// Moves a popup without sizing it and leaves it hidden on top of the others.
void MoveHidden(QWidget* window, int x, int y)
{
    window->hide();
    window->move(x, y);
    window->raise();
}

} // namespace

void CMainFrame::SetWorkAreaSource(WorkAreaSource source)
{
    WorkAreaOverride() = std::move(source);
}

QRect CMainFrame::WorkAreaNear(const QWidget* window)
{
    if (WorkAreaOverride())
        return WorkAreaOverride()(window);
    const QScreen* screen = window ? window->screen() : nullptr;
    if (window && !screen)
        screen = QGuiApplication::screenAt(window->frameGeometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void CMainFrame::CreateRealPopups()
{
    if (m_pNewsPopup || m_pOrderPopup || !g_pApplication)
        return;
    const QRect work = WorkAreaNear(this);
    // Showing a popup once can take the activation with it, which its hiding does not
    // give back everywhere: the frame gets it back when it had it.
    QWidget* const active = QApplication::activeWindow();
    const auto giveBackActivation = qScopeGuard([this, active] {
        if (isVisible() && (!active || active == this))
            activateWindow();
    });
    const struct {
        const char* form;
        IComDialog** member;
        QString title;
        int right;
        int bottom;
    } popups[] = {
        {"System/realnews.xml", &m_pNewsPopup, QStringLiteral("Message"), 430, 212},
        {"System/liveorders.xml", &m_pOrderPopup, I18NScreen(QStringLiteral("Check order.")), 500, 225},
    };
    for (const auto& popup : popups) {
        // A missing form skips its popup and the ones after it; an installation without
        // these popups is not told so at every start.
        IComDialog* dialog = OpenPopupDialog(QString::fromLatin1(popup.form), nullptr, false);
        if (!dialog)
            return;
        *popup.member = dialog;
        dialog->SetMyPtr(popup.member);
        dialog->SetEscThenHide(1);
        dialog->SetValueString(QStringLiteral("Title"), popup.title);
        const int x = PopupAreaRight(work) - popup.right;
        const int y = PopupAreaBottom(work) - popup.bottom;
        // Made once off-screen so that its window exists, then parked hidden in the corner.
        dialog->SetValueLong(QStringLiteral("Left"), 30000);
        dialog->SetValueLong(QStringLiteral("Top"), y);
        dialog->SetValueLong(QStringLiteral("SpotWin"), 1);
        dialog->ShowCaptionSystemButton(1);
        dialog->DoModelessDlg(nullptr, nullptr, nullptr, 0, 0);
        if (QWidget* window = dialog->AsCDialog())
            MoveHidden(window, x, y);
        dialog->ShowDialog(0, 0);
        dialog->SetValueLong(QStringLiteral("Left"), x);
    }
}

int CMainFrame::ShowOrderPopup(int orderType)
{
    if (OrderPopupSetting("OrderPopup", "0").toInt() == 0)
        return 0;
    QWidget* window = m_pOrderPopup && m_pOrderPopup->GetHwnd() ? m_pOrderPopup->AsCDialog() : nullptr;
    if (!window)
        return 1;
    const QRect work = WorkAreaNear(this);
    const QRect r = window->frameGeometry();
    if (r.width() == 0) {
        MoveHidden(window, PopupAreaRight(work) - 500, PopupAreaBottom(work) - 225);
    } else if (PopupAreaRight(r) - 10 < work.left() || r.left() + 700 > PopupAreaRight(work) || r.top() - 200 > PopupAreaBottom(work)
               || PopupAreaBottom(r) + 10 < work.top()) {
        // Left where no one would see it (a monitor gone, another resolution).
        MoveHidden(window, PopupAreaRight(work) - 710, PopupAreaBottom(work) - 282);
    }
    const int topMost = OrderPopupSetting("OrderPopup.Top", "1").toInt();
    if (topMost != 1)
        window->raise();
    if (PopupsSuppressed())
        return 1;
    m_pOrderPopup->SetValueLong(QStringLiteral("OrderType"), orderType);
    m_pOrderPopup->ShowSpotWin(OrderPopupSetting("OrderPopup.Time", "5").toInt(), topMost);
    return 1;
}
