// The configuration dialog of the sample as the user reaches it: File > Configuration in
// the running terminal opens the sample's configuration form on its basic settings page;
// the user sets two virtual screens and confirms, and the terminal applies the number the
// form returns (its virtual-screen band shows two buttons instead of three).
#include "SampleRunSupport.h"

#include "FormControls/CtrlBase.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ChildFrame.h"
#include "ScreenShell/HBand.h"
#include "ScreenShell/ScreenShellView.h"
#include "ScreenShell/TickerBar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTest>

namespace {

// The open form that has a control of the name; null when none has.
IFormCtrl* FormWithControl(const QString& name)
{
    QList<IFormCtrl*>* forms = g_pApplication ? g_pApplication->GetForms() : nullptr;
    if (!forms)
        return nullptr;
    for (IFormCtrl* form : *forms) {
        if (form && form->FindControl(name))
            return form;
    }
    return nullptr;
}

// The shown dialog of the title; null when there is none.
QDialog* ShownDialog(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (dialog && dialog->isVisible() && dialog->windowTitle() == title)
            return dialog;
    }
    return nullptr;
}

TEST(SampleSystemScreen, TheConfigurationOpensFromTheFileMenuAndItsAnswerIsApplied)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    auto* topMenu = dynamic_cast<CTMenu*>(terminal.frame->menuWidget());
    ASSERT_TRUE(topMenu && topMenu->GetBand());
    EXPECT_EQ(topMenu->GetBand()->GetItemCount(), 3);

    // While the modal dialog runs, the user reads the page, types 2 and presses OK.
    QString pageShown;
    QString countShown;
    bool confirmed = false;
    int ticks = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QDialog* dialog = ShownDialog(QStringLiteral("Configuration"));
        IFormCtrl* form = FormWithControl(QStringLiteral("vscreens"));
        // A dialog that never shows its form is closed, so that the test ends.
        if (++ticks > 300 && dialog) {
            ADD_FAILURE() << "the dialog " << dialog->windowTitle().toStdString() << " shows no configuration form";
            user.stop();
            dialog->reject();
            return;
        }
        if (!dialog || !form || confirmed)
            return;
        user.stop();
        pageShown = TextOf(form->FindControl(QStringLiteral("page")));
        CCtrlBase* count = form->FindControl(QStringLiteral("vscreens"));
        countShown = TextOf(count);
        auto* edit = qobject_cast<QLineEdit*>(count->GetCtrlWindow());
        QWidget* ok = form->FindControl(QStringLiteral("ok"))->GetCtrlWindow();
        if (!edit || !ok)
            return;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("2"));
        QTest::keyClick(edit, Qt::Key_Return);
        confirmed = true;
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    });
    user.start(50);
    ChooseFromMenu(terminal.MenuBar(), QStringLiteral("File"), QStringLiteral("Configuration"));
    ASSERT_TRUE(WaitUntil([&] { return confirmed && !ShownDialog(QStringLiteral("Configuration")); }))
        << "the configuration dialog did not open or close";

    EXPECT_EQ(pageShown, QStringLiteral("Basic Settings"));
    EXPECT_EQ(countShown, QStringLiteral("3"));
    // The form stored the number; the returned command 1002 applied it to the band.
    EXPECT_EQ(CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                      QStringLiteral("VSNumDisp")),
              QStringLiteral("2"));
    EXPECT_TRUE(WaitUntil([&] { return topMenu->GetBand()->GetItemCount() == 2; }))
        << "the band shows " << topMenu->GetBand()->GetItemCount();
    EXPECT_FALSE(FormWithControl(QStringLiteral("vscreens")));
}

// The folder "Tools" of the sample's menu names functions of the terminal instead of
// forms: each entry runs its function (a configuration page, the master and account
// reloads, the about box, the active screen's print preview) as the user chooses it.
TEST(SampleSystemScreen, TheToolsMenuRunsTheTerminalsFunctions)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    auto* ticker = terminal.frame->findChild<CTickerBar*>(QStringLiteral("TckerBar"));
    ASSERT_TRUE(ticker);
    const QString screens = CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                                    QStringLiteral("VSNumDisp"));

    const struct {
        const char* entry;    // the menu entry
        const char* form;     // the form the function shows
        const char* title;    // the dialog's title
        const char* label;    // a label of the form and what it reads as the form shows
        const char* shows;
        const char* answer;   // the buttons the user clicks, in order
        const char* then;     // what the label reads after the first button, or null
        int tickerReady;      // the ticker's masters-loaded flag while the form shows, or -1
    } rows[] = {
        {"[0002] Order Settings", "ConfigMain.xml", "Configuration", "page", "Order Settings", "cancel", nullptr, -1},
        {"[0001] Settings", "ConfigMain.xml", "Configuration", "page", "Basic Settings", "cancel", nullptr, -1},
        {"[0015] Receive Master Data", "MasterDown.xml", "Receive Master Data again", "what",
         "The master data of the terminal.", "receive,ok", "The master data were received.", 0},
        {"[1028] Receive Accounts", "AcctCode_ReLoad.xml", "Receive the account again", "what",
         "The accounts of the user.", "cancel", nullptr, -1},
        {"[0919] About", "About.xml", "About", "what", "The sample installation of the terminal.", "ok", nullptr, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry);
        QString title, shown, after;
        int ready = -2;
        bool answered = false;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            IComDialog* dialog = ShownDialogOf(QString::fromLatin1(row.form));
            IFormCtrl* form = dialog ? dialog->GetFormCtrl() : nullptr;
            CCtrlBase* label = form ? form->FindControl(QString::fromLatin1(row.label)) : nullptr;
            if (!label || TextOf(label).isEmpty() || answered)
                return;
            user.stop();
            answered = true;
            title = dynamic_cast<QWidget*>(dialog)->windowTitle();
            shown = TextOf(label);
            ready = ticker->m_bMasterReady;
            const QStringList buttons = QString::fromLatin1(row.answer).split(u',');
            for (int i = 0; i < buttons.size(); ++i) {
                ClickFormButton(form, buttons[i].toLatin1().constData());
                if (i == 0 && buttons.size() > 1)
                    after = TextOf(label);
            }
        });
        user.start(50);
        ChooseFromMenu(terminal.MenuBar(), QStringLiteral("Tools"), QString::fromLatin1(row.entry));
        ASSERT_TRUE(WaitUntil([&] { return answered && !ShownDialogOf(QString::fromLatin1(row.form)); }))
            << "the form did not show or close";
        EXPECT_EQ(title, QString::fromLatin1(row.title));
        EXPECT_EQ(shown, QString::fromLatin1(row.shows));
        if (row.then)
            EXPECT_EQ(after, QString::fromLatin1(row.then));
        if (row.tickerReady >= 0) {
            EXPECT_EQ(ready, row.tickerReady) << "the index ticker asks for data while the masters load";
            EXPECT_EQ(ticker->m_bMasterReady, 1);
        }
    }
    // Receive: the renewed account list asks whether every screen should run again; No
    // leaves them.
    QString question;
    int step = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (step == 0) {
            IComDialog* dialog = ShownDialogOf(QStringLiteral("AcctCode_ReLoad.xml"));
            if (IFormCtrl* form = dialog ? dialog->GetFormCtrl() : nullptr; form && form->FindControl(QStringLiteral("receive"))) {
                step = 1;
                // Clicked outside this tick, so that the question's modal loop does not run
                // inside it.
                QTimer::singleShot(0, [form] { ClickFormButton(form, "receive"); });
            }
        } else if (step == 1) {
            IComDialog* box = ShownDialogOf(QStringLiteral("MessageBox.xml"));
            IFormCtrl* form = box ? box->GetFormCtrl() : nullptr;
            CCtrlBase* body = form ? form->FindControl(QStringLiteral("body")) : nullptr;
            if (!body || TextOf(body).isEmpty())
                return;
            step = 2;
            user.stop();
            question = dynamic_cast<QWidget*>(box)->windowTitle() + u'|' + TextOf(body);
            ClickFormButton(form, "refuse");
        }
    });
    user.start(50);
    ChooseFromMenu(terminal.MenuBar(), QStringLiteral("Tools"), QStringLiteral("[1028] Receive Accounts"));
    EXPECT_TRUE(WaitUntil([&] { return step == 2 && !ShownDialogOf(QStringLiteral("MessageBox.xml")); }, 15000))
        << "step " << step;
    user.stop();
    EXPECT_TRUE(question.startsWith(u"Account list renewal notification|Your account list has been updated."))
        << question.toStdString();

    // Cancelled pages apply nothing.
    EXPECT_EQ(CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                      QStringLiteral("VSNumDisp")),
              screens);

    // The print set-up: the user picks A5 in landscape in the page set-up dialog.
    bool setUp = false;
    QTimer setUser;
    QObject::connect(&setUser, &QTimer::timeout, [&] {
        auto* setup = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
        auto* paper = setup ? setup->findChild<QComboBox*>(QStringLiteral("pageSizeCombo")) : nullptr;
        auto* landscape = setup ? setup->findChild<QRadioButton*>(QStringLiteral("landscape")) : nullptr;
        if (!paper || !landscape || setUp)
            return;
        setUp = true;
        setUser.stop();
        paper->setCurrentIndex(paper->findText(QStringLiteral("A5")));
        landscape->click();
        setup->accept();
    });
    setUser.start(50);
    ChooseFromMenu(terminal.MenuBar(), QStringLiteral("Tools"), QStringLiteral("[0009] Print Setup"));
    ASSERT_TRUE(WaitUntil([&] { return setUp && !QApplication::activeModalWidget(); })) << "no page set-up dialog";

    // The print preview of the active screen (one whose form names what it prints) starts
    // from that page.
    CShellChildFrame* edits =
        terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0203"), QStringLiteral("Edit Controls"));
    ASSERT_TRUE(edits);
    CScreenShellView* view = dynamic_cast<CChildFrame*>(edits)->GetActiveView();
    ASSERT_TRUE(view);
    ChooseFromMenu(terminal.MenuBar(), QStringLiteral("Tools"), QStringLiteral("[0918] Print Preview"));
    QWidget* shown = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (shown = view->GetPreviewDialog()) != nullptr && shown->isVisible(); }))
        << "no print preview of the screen";
    auto* preview = qobject_cast<QPrintPreviewDialog*>(shown);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->printer()->pageLayout().pageSize().id(), QPageSize::A5);
    preview->reject();
    EXPECT_TRUE(WaitUntil([&] { return !view->GetPreviewDialog(); }));
}

// A user alarm set on the configuration page goes off at its time: the frame's check
// finds it, shows the alarm popup with its text and, as a one-time alarm, removes it.
TEST(SampleSystemScreen, AnAlarmSetInTheConfigurationPopsUpAtItsTimeOnce)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    bool confirmed = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        IFormCtrl* form = FormWithControl(QStringLiteral("alarmIn"));
        if (!form || confirmed)
            return;
        user.stop();
        confirmed = true;
        const auto type = [&](const char* name, const QString& text) {
            auto* edit = qobject_cast<QLineEdit*>(form->FindControl(QString::fromLatin1(name))->GetCtrlWindow());
            ASSERT_TRUE(edit) << name;
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Tab);
        };
        type("alarmIn", QStringLiteral("2"));
        type("alarmText", QStringLiteral("Call the broker"));
        ClickFormButton(form, "ok");
    });
    user.start(50);
    ChooseFromMenu(terminal.MenuBar(), QStringLiteral("File"), QStringLiteral("Configuration"));
    ASSERT_TRUE(WaitUntil([&] { return confirmed && !ShownDialog(QStringLiteral("Configuration")); }));
    const auto alarms = [] {
        return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("UserAlarm"), QStringLiteral("Count"));
    };
    EXPECT_EQ(alarms(), u"1");

    // The popup closes itself after its display time: what it shows is read as it shows.
    QString title, message;
    ASSERT_TRUE(WaitUntil([&] {
        IComDialog* popup = ShownDialogOf(QStringLiteral("System/Alarm.xml"));
        IFormCtrl* form = popup ? popup->GetFormCtrl() : nullptr;
        CCtrlBase* label = form ? form->FindControl(QStringLiteral("message")) : nullptr;
        if (!label || TextOf(label) == u"-")
            return false;
        title = dynamic_cast<QWidget*>(popup)->windowTitle();
        message = TextOf(label);
        return true;
    }, 8000)) << "no alarm popup";
    EXPECT_EQ(message, u"Call the broker");
    EXPECT_TRUE(title.startsWith(u"[User Alarm] ")) << title.toStdString();
    EXPECT_EQ(alarms(), u"0") << "a one-time alarm stays in the list";
}

} // namespace
