#pragma once

// The sample installation run against the trading-server double: the sample copied into a
// test installation, the double on free loopback ports of the test (the sample's answers
// and login settings rewritten to name them), and the login that the sample's login form
// runs by itself.

#include "ScreenTestSupport.h"
#include "TestInstall.h"
#include "ExternalTool.h"

#include "Application/Application.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/ScreenHostMessages.h"
#include "ScreenShell/ChildFrame.h"
#include "ScreenShell/IMenu.h"
#include "ScreenShell/MainFrame.h"
#include "ScreenShell/ScreenShellApp.h"
#include "ScreenShell/ScreenShellView.h"
#include "ScreenShell/ShellChildFrame.h"
#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/TMenu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <vector>

// Copies the sample installation below the test's installation root, with the double's
// public key.
inline bool CopySample(const TestInstall& install)
{
    const QString root = RootFile(QString());
    const QDir sample(root + QStringLiteral("/sample"));
    QDirIterator files(sample.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly) || !install.writeFile(sample.relativeFilePath(source), file.readAll()))
            return false;
    }
    QFile key(root + QStringLiteral("/testing/TradeServerDouble/keys/test-public.pem"));
    return key.open(QIODevice::ReadOnly) && install.writeFile(QStringLiteral("Data/master/public.pem"), key.readAll());
}

// A loopback port no one listens on now (the system picks it).
// Free loopback ports, all different: each probe stays bound until all are chosen. Another
// process may still take one before the double binds it (Start tries again then).
inline std::vector<quint16> FreePorts(int count)
{
    std::vector<int> probes;
    std::vector<quint16> ports;
    for (int i = 0; i < count; ++i) {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (probe < 0)
            break;
        probes.push_back(probe);
        if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            break;
        ports.push_back(ntohs(address.sin_port));
    }
    for (int probe : probes)
        ::close(probe);
    if (int(ports.size()) != count)
        ports.clear();
    return ports;
}

inline QByteArray FileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sample installation with the double listening for it.
class SampleServer {
public:
    // Copies the sample and starts the double; false (with the reason as a test failure)
    // when either fails.
    bool Start()
    {
        if (!install.isValid() || !CopySample(install)) {
            ADD_FAILURE() << "the sample installation cannot be copied";
            return false;
        }
        QByteArray fixtures = FileText(install.path(QStringLiteral("fixtures.txt")));
        if (editFixtures)
            editFixtures(fixtures);
        const QByteArray settings = FileText(install.path(QStringLiteral("UserData/qvxlogin.xml")));
        if (!fixtures.contains("0800108002")) {
            ADD_FAILURE() << "the sample's answers do not name the ports";
            return false;
        }
        // A port chosen free may be taken by another test's process before the double binds
        // it: the double then ends with an error, and new ports are tried.
        QString failure;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const std::vector<quint16> ports = FreePorts(3);
            if (ports.empty()) {
                failure = QStringLiteral("no free ports");
                continue;
            }
            if (!install.writeFile(QStringLiteral("fixtures.txt"),
                                   QByteArray(fixtures).replace("0800108002", QStringLiteral("%1%2")
                                                                                  .arg(ports[1], 5, 10, QLatin1Char('0'))
                                                                                  .arg(ports[2], 5, 10, QLatin1Char('0'))
                                                                                  .toLatin1()))
                || !install.writeFile(QStringLiteral("UserData/qvxlogin.xml"),
                                      QByteArray(settings).replace("<CONNECTPORT>8000<", "<CONNECTPORT>"
                                                                                           + QByteArray::number(ports[0]) + "<"))) {
                ADD_FAILURE() << "the sample's settings cannot be rewritten";
                return false;
            }
            server = std::make_unique<Child>(
                ProgramFile(QStringLiteral("TradeServerDouble")),
                QStringList{QStringLiteral("--login-port"), QString::number(ports[0]), QStringLiteral("--request-port"),
                            QString::number(ports[1]), QStringLiteral("--realtime-port"), QString::number(ports[2]),
                            QStringLiteral("--fixtures"), install.path(QStringLiteral("fixtures.txt"))}
                    + MarketClockOptions() + doubleOptions,
                "quit\n");
            // The first line tells: the ports are open, or why not.
            const std::optional<QString> first = server->WaitForLine(QString(), 30000);
            if (first && first->startsWith(QLatin1String("LISTENING")))
                return true;
            failure = first.value_or(QStringLiteral("no answer within 30 s"));
            server.reset();
        }
        ADD_FAILURE() << "the trading-server double does not listen: " << failure.toStdString();
        return false;
    }

    // Runs the login (the call shows the login form, which closes itself once the server
    // has answered); a form that never gets there is cancelled after 30 seconds, so that
    // the test ends. The call's answer.
    bool Login(const std::function<bool()>& call)
    {
        QElapsedTimer waited;
        waited.start();
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            TakeServerLines();
            if (waited.elapsed() <= 30000)
                return;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* shown = qobject_cast<QDialog*>(window); shown && shown->isVisible())
                    shown->reject();
            }
        });
        watch.start(100);
        const bool answer = call();
        watch.stop();
        TakeServerLines();
        EXPECT_LT(waited.elapsed(), 30000) << serverLines.join(QLatin1Char('\n')).toStdString();
        return answer;
    }

    // The server's output lines so far, read into serverLines.
    void TakeServerLines()
    {
        while (const std::optional<QString> line = server->WaitForLine(QString(), 0))
            serverLines << *line;
    }

    // The double's market clock, unless the test sets its own: today's session at 13:00, with
    // the morning's bars behind it and hours before the close, so that what a test sees of
    // the newest bars does not hang on the hour it runs at (before the open, at night or on a
    // weekend the wall clock's newest bar is the day before, while a trade is stamped today).
    QStringList MarketClockOptions() const
    {
        if (doubleOptions.contains(QStringLiteral("--market-clock")))
            return {};
        return {QStringLiteral("--market-clock"),
                QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("-130000")};
    }

    TestInstall install;
    // Further options of the double, set before Start (README of TradeServerDouble).
    QStringList doubleOptions;
    // Changes a test makes to the double's answers of its copy, set before Start.
    std::function<void(QByteArray&)> editFixtures;
    std::unique_ptr<Child> server;
    QStringList serverLines;
};

// The screens of the main frame's MDI area, oldest first.
inline QList<CShellChildFrame*> Screens(CMainFrame& frame)
{
    QList<CShellChildFrame*> screens;
    for (QMdiSubWindow* window : frame.GetMDIClient()->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* screen = dynamic_cast<CShellChildFrame*>(window))
            screens.append(screen);
    }
    return screens;
}

// The newest screen of the main frame whose title starts with "[number]"; null when none.
inline CShellChildFrame* ScreenNo(CMainFrame& frame, const QString& number)
{
    CShellChildFrame* found = nullptr;
    for (CShellChildFrame* screen : Screens(frame)) {
        if (screen->windowTitle().startsWith(u'[' + number + u']'))
            found = screen;
    }
    return found;
}

// Chooses the entry of a menu bar's popup when it opens, as the user clicks them; the
// popup's entries.
inline QStringList ChooseFromMenu(CIMenu* menuBar, const QString& menu, const QString& entry)
{
    QStringList offered;
    const int index = int(menuBar->GetCaptions().indexOf(menu));
    if (index < 0) {
        ADD_FAILURE() << "no menu " << menu.toStdString();
        return offered;
    }
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        chooser.stop();
        for (QAction* action : popup->actions()) {
            offered << action->text();
            if (action->text() == entry)
                QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
        }
    });
    chooser.start(50);
    QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->GetItemRect(index).center());
    return offered;
}

// The terminal as the user starts it from the sample: the double and the LinkManager
// running, the application object made and the main frame logged in, shown and active.
class SampleTerminal {
public:
    // False (with the reason as a test failure) when any step fails.
    bool Start()
    {
        if (!sample.Start())
            return false;
        linkManager = std::make_unique<LinkManagerProcess>();
        if (!linkManager->WaitForWindow() || !PrepareInstallation()) {
            ADD_FAILURE() << "no LinkManager, or the control registry does not load";
            return false;
        }
        g_pApplication = CreateApplication(u"config.xml");
        if (!g_pApplication) {
            ADD_FAILURE() << "no application object";
            return false;
        }
        // The program's object with the theme it starts with, so that screens draw in the
        // colours the user sees.
        program = std::make_unique<CScreenShellApp>(QStringList{QStringLiteral("ScreenShell"), QStringLiteral("-main"),
                                                                QStringLiteral("-real")});
        program->LoadThemeList();
        program->ApplyStartTheme();
        frame = std::make_unique<CMainFrame>();
        if (!sample.Login([&] { return frame->LoadFrame() != FALSE; }))
            return false;
        if (frameSize.isValid())
            frame->resize(frameSize);
        frame->show();
        // A popup of the terminal may take the activation as it shows: the frame is made
        // active again until it is.
        return WaitUntil([&] {
            if (!frame->isActiveWindow())
                frame->activateWindow();
            return frame->isActiveWindow();
        });
    }

    ~SampleTerminal()
    {
        frame.reset();
        program.reset();
        if (g_pApplication) {
            DestroyApplication(g_pApplication);
            g_pApplication = nullptr;
            ReleaseInstallation();
        }
        if (linkManager) {
            EXPECT_TRUE(WaitUntil([&] { return !linkManager->Running(); }, 10000));
        }
    }

    // The menu bar of the main frame's top menu; null before the frame has one.
    CIMenu* MenuBar() const
    {
        auto* topMenu = frame ? dynamic_cast<CTMenu*>(frame->menuWidget()) : nullptr;
        return topMenu ? topMenu->GetMenuBar() : nullptr;
    }

    // Opens the screen from its menu entry; the screen once it is open, null otherwise.
    CShellChildFrame* OpenFromMenu(const QString& menu, const QString& number, const QString& name)
    {
        const qsizetype before = Screens(*frame).size();
        ChooseFromMenu(MenuBar(), menu, QStringLiteral("[%1] %2").arg(number, name));
        if (!WaitUntil([&] { return Screens(*frame).size() > before; }))
            return nullptr;
        return ScreenNo(*frame, number);
    }

    SampleServer sample;
    // The main window's size as it first shows; an invalid size leaves size and place to the
    // window system, as the program's own start does.
    QSize frameSize{1000, 700};
    std::unique_ptr<LinkManagerProcess> linkManager;
    std::unique_ptr<CScreenShellApp> program;
    std::unique_ptr<CMainFrame> frame;
};

// Clicks the button control of the name on a form, as the user does, and lets the click's
// script run. The user waits while the screen is blocked for an answer it asked for.
inline void ClickFormButton(IFormCtrl* form, const char* name)
{
    CCtrlBase* button = form ? form->FindControl(QString::fromLatin1(name)) : nullptr;
    ASSERT_TRUE(button && button->GetCtrlWindow()) << name;
    // A screen waiting for its answer takes no input: the user clicks once it is back.
    QWidget* window = button->GetCtrlWindow();
    EXPECT_TRUE(WaitUntil([&] { return window->isEnabled(); })) << name << " stays disabled";
    // The pointer goes to the button first, as the user's does: a click somewhere else just
    // before is then no first half of a double click.
    QTest::mouseMove(window, QPoint(20, 11));
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(20, 11));
    QApplication::processEvents();
}

// The child of a dialog with the control id, as the dialog library numbers its controls.
template <typename T>
T* DialogControlById(QWidget* dialog, int id)
{
    for (T* child : dialog->findChildren<T*>()) {
        if (child->property("kavraDlgCtrlId").toInt() == id)
            return child;
    }
    return nullptr;
}

// The visible form dialog whose form file ends with the name, or null.
inline IComDialog* ShownDialogOf(const QString& formFile)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = dynamic_cast<IComDialog*>(window);
        QString form;
        if (dialog && window->isVisible() && dialog->GetValueString(QStringLiteral("Form"), form)
            && form.endsWith(formFile))
            return dialog;
    }
    return nullptr;
}

// Prints the screen's form as its Print does (the form's own pages, not a picture of the
// screen) into a PDF file, without the print dialog; false when it could not print.
inline bool PrintScreenForm(CShellChildFrame* screen, const QString& pdf)
{
    auto* frame = dynamic_cast<CChildFrame*>(screen);
    CScreenShellView* view = frame ? frame->GetActiveView() : nullptr;
    if (!view || SendMessage(view->GetSafeHwnd(), kWmFormPrintMode, 0, 0) != 1)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    return view->PrintTo(&printer, false) != FALSE;
}

// The text of each page of a PDF file, as pdftotext reads it (with its layout when asked).
inline QStringList PdfPageTexts(const QString& pdf, bool layout = false)
{
    QStringList args{pdf, QStringLiteral("-")};
    if (layout)
        args.prepend(QStringLiteral("-layout"));
    const ToolRun text = runExternalTool(QStringLiteral("pdftotext"), args);
    EXPECT_TRUE(text.ok()) << text.err.toStdString();
    QStringList pages = QString::fromUtf8(text.out).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}
