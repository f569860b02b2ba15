// The terminal's message box in the running terminal, end to end: the application's
// message-box dialog (what the main frame asks before it closes, or when a screen cannot
// open) opens the sample's Form/System/MessageBox.xml in a form dialog, which shows the
// texts and the buttons of the box's type and answers as the user clicks, or by itself
// once its time is up.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellGlobals.h"

#include <QTimer>

namespace {

// What the user saw of the box.
struct SeenBox {
    QString title, body, bottom, accept, refuse;
};

QString ShownText(IFormCtrl* form, const char* name)
{
    CCtrlBase* control = form->FindControl(QString::fromLatin1(name));
    return control && PropertyOf(control, "Show") == u"1" ? TextOf(control) : QString();
}

} // namespace

TEST(SampleMessageBox, TheTerminalsMessageBoxShowsItsTextsAndAnswersTheUsersButton)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    struct Row {
        const char* name;
        const char* options;
        // The button the user clicks; none lets the box answer by itself.
        const char* press;
        const char* accept;
        const char* refuse;
        int answer;
    };
    const Row rows[] = {
        {"yes or no, Yes clicked", "width=320|height=100|type=yesno", "accept", "Yes", "No", 1},
        {"yes or no, No clicked", "width=320|height=100|type=yesno", "refuse", "Yes", "No", 0},
        {"OK alone", "width=300|height=100|type=ok", "accept", "OK", "", 1},
        {"its time up, answered as told", "width=320|height=100|type=yesno|timersec=1|timeret=ok", nullptr, "Yes", "No",
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::optional<SeenBox> seen;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            IComDialog* dialog = ShownDialogOf(QStringLiteral("MessageBox.xml"));
            IFormCtrl* form = dialog ? dialog->GetFormCtrl() : nullptr;
            if (!form || seen)
                return;
            seen = SeenBox{dynamic_cast<QWidget*>(dialog)->windowTitle(), ShownText(form, "body"),
                           ShownText(form, "bottom"), ShownText(form, "accept"), ShownText(form, "refuse")};
            if (!row.press)
                return;
            QWidget* button = form->FindControl(QString::fromLatin1(row.press))->GetCtrlWindow();
            QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); });
        });
        user.start(50);
        QElapsedTimer asked;
        asked.start();
        const int answer = g_pApplication->MessageBoxDlg(QStringLiteral("Notice"), QStringLiteral("First line\\nSecond line"),
                                                         QStringLiteral("Go on?"), QString::fromLatin1(row.options));
        user.stop();
        EXPECT_EQ(answer, row.answer);
        ASSERT_TRUE(seen) << "no message box showed";
        EXPECT_EQ(seen->title, QStringLiteral("Notice"));
        EXPECT_EQ(seen->body, QStringLiteral("First line\\nSecond line"));
        EXPECT_EQ(seen->bottom, QStringLiteral("Go on?"));
        EXPECT_EQ(seen->accept, QString::fromLatin1(row.accept));
        EXPECT_EQ(seen->refuse, QString::fromLatin1(row.refuse));
        if (!row.press)
            EXPECT_GE(asked.elapsed(), 900) << "the box answered before its time";
    }
}
