/*
 * Opens the screens of the menu one after another, saves a picture of the main window for each
 * that opens and ends the application with a result code. Start collects the numbers and makes the
 * folder; then OpenNext and SaveAndClose take turns through timers, so the event loop runs between
 * the steps and the screens can load and paint. Both move m_nNext on by one for a screen they
 * finish with, and OpenNext calls Finish once the list is used up.
 */
#include "ScreenShell/ScreenShots.h"

#include "ScreenShell/MainFrame.h"
#include "ScreenShell/ShellChildFrame.h"
#include "ScreenShell/ShellGlobals.h"
#include "ShellLog.h"

#include "DataKeeper/MenuItemData.h"
#include "DataKeeper/MenuStore.h"
#include "RuntimeInterfaces/IApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

#include <functional>

namespace {

constexpr int kDefaultWaitMs = 3000;
const QString kSwitch = QStringLiteral("-screenshots");

QList<QMdiSubWindow*> OpenFrames(CMainFrame* frame)
{
    return frame->GetMDIClient()->subWindowList(QMdiArea::CreationOrder);
}

} // namespace

// A wait of 0 or less becomes 3000 ms. The default ending exits with 0 only if every listed screen
// was saved, otherwise with 1.
CScreenShots::CScreenShots(CMainFrame* frame, const QString& folder, int waitMs)
    : m_pFrame(frame)
    , m_strFolder(folder)
    , m_nWaitMs(waitMs > 0 ? waitMs : kDefaultWaitMs)
{
    m_timer.setSingleShot(true);
    m_finished = [](int saved, int screens) { QCoreApplication::exit(saved == screens ? 0 : 1); };
}

QString CScreenShots::FolderFrom(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(kSwitch);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

// With "-screenshots out 5000" the folder is "out" and the wait 5000. A missing or non-numeric
// wait gives 0, which the constructor turns into its default.
int CScreenShots::WaitFrom(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(kSwitch);
    return at >= 0 && at + 2 < arguments.size() ? arguments.at(at + 2).toInt() : 0;
}

// Walks the menu depth first and lists a screen number once, at its first place. Children are
// visited even when their parent is hidden or is no screen.
QStringList CScreenShots::MenuScreens()
{
    QStringList screens;
    CMenuStore* menu = g_pApplication ? g_pApplication->GetMenu() : nullptr;
    if (!menu)
        return screens;
    const std::function<void(const QList<IMenuItemData*>&)> walk = [&](const QList<IMenuItemData*>& items) {
        for (IMenuItemData* item : items) {
            // The screens the menu bar shows: a hidden entry (such as the help screen that
            // F1 opens) is left out, as the menu leaves it out.
            if (item->GetKind() == IMenuItemData::KindScreen && !item->GetScreenNo().isEmpty()
                && item->GetDisplayFlag() && !screens.contains(item->GetScreenNo()))
                screens << item->GetScreenNo();
            walk(item->GetChildren());
        }
    };
    walk(menu->GetRoots());
    return screens;
}

void CScreenShots::Start()
{
    m_arrScreens = MenuScreens();
    if (!QDir().mkpath(m_strFolder)) {
        ShellLog(__LINE__, CLog::LOG_ERROR, "Screenshots: the folder '%s' cannot be made.", m_strFolder);
        QTimer::singleShot(0, this, [this] { m_finished(0, int(m_arrScreens.size())); });
        return;
    }
    // Without a window manager the frame keeps its first size: it takes the whole screen.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        m_pFrame->setGeometry(screen->availableGeometry());
    QTimer::singleShot(m_nWaitMs, this, [this] { OpenNext(); });
}

void CScreenShots::OpenNext()
{
    if (m_nNext >= m_arrScreens.size()) {
        Finish();
        return;
    }
    const QString number = m_arrScreens.at(m_nNext);
    // A screen counts as opened only if the number of child windows grows. Counting afresh each
    // time keeps a window left over from the previous screen from being mistaken for the new one.
    const qsizetype before = OpenFrames(m_pFrame).size();
    // As the menu opens it.
    if (g_pApplication)
        g_pApplication->OpenScreen(0, number, QString(), 0);
    if (OpenFrames(m_pFrame).size() <= before) {
        ShellLog(__LINE__, CLog::LOG_WARNING, "Screenshots: the screen %s did not open.", number);
        ++m_nNext;
        QTimer::singleShot(0, this, [this] { OpenNext(); });
        return;
    }
    // The first answers come in meanwhile.
    QObject::disconnect(&m_timer, nullptr, this, nullptr);
    // Connected anew for each screen, hence the disconnect before it; otherwise the second timeout
    // would run SaveAndClose twice.
    connect(&m_timer, &QTimer::timeout, this, [this] { SaveAndClose(); });
    m_timer.start(m_nWaitMs);
}

void CScreenShots::SaveAndClose()
{
    // The index moves on before the picture is taken, so a failed save is logged and not tried
    // again.
    const QString number = m_arrScreens.at(m_nNext++);
    const QString path = QDir(m_strFolder).filePath(number + QStringLiteral(".png"));
    // What the screen shows over the main window, popups and dialogs included, as the user
    // sees it (drawing the widgets again would repaint them in another state).
    QScreen* screen = m_pFrame->screen();
    const QRect area = m_pFrame->frameGeometry();
    const QPixmap picture = screen ? screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()) : QPixmap();
    if (!picture.isNull() && picture.save(path)) {
        ++m_nSaved;
        QTextStream(stdout) << "saved " << path << Qt::endl;
    } else {
        ShellLog(__LINE__, CLog::LOG_ERROR, "Screenshots: '%s' cannot be written.", path);
    }
    // subWindowList returns a list of its own, so closing windows does not disturb the loop.
    for (QMdiSubWindow* window : OpenFrames(m_pFrame))
        window->close();
    QTimer::singleShot(0, this, [this] { OpenNext(); });
}

void CScreenShots::Finish()
{
    ShellLog(__LINE__, CLog::LOG_INFO, "Screenshots: %d of %d screens saved in '%s'.", m_nSaved,
             int(m_arrScreens.size()), m_strFolder);
    m_finished(m_nSaved, int(m_arrScreens.size()));
}
