// The popups of the running sample terminal, end to end: the news and order popups wait
// hidden from the start, and a server alarm notice shows the sample's alarm popup form
// beside the bars with the notice's text.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"

namespace {

// Every form dialog of the form file, shown or not.
int DialogCountOf(const QString& formFile)
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = dynamic_cast<IComDialog*>(window);
        QString form;
        if (dialog && dialog->GetValueString(QStringLiteral("Form"), form) && form.endsWith(formFile))
            ++count;
    }
    return count;
}

} // namespace

TEST(SamplePopup, AnAlarmNoticeShowsTheAlarmPopupForm)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    // The start event made the news and order popups, hidden until they have something to show.
    EXPECT_TRUE(WaitUntil([] { return DialogCountOf(QStringLiteral("System/liveorders.xml")) == 1; }));
    EXPECT_EQ(DialogCountOf(QStringLiteral("System/realnews.xml")), 1);
    EXPECT_EQ(ShownDialogOf(QStringLiteral("System/liveorders.xml")), nullptr);

    // The notice as the server's alarm class gives it to the frame.
    terminal.frame->ShowAlarmNotice(QStringLiteral("10"), QStringLiteral("  Price alert VNM  "), QString(),
                                    QStringLiteral("VNM crossed 80,000"));
    IComDialog* popup = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (popup = ShownDialogOf(QStringLiteral("System/Alarm.xml"))) != nullptr; }));
    QString title;
    popup->GetValueString(QStringLiteral("Title"), title);
    EXPECT_EQ(title, QStringLiteral("Price alert VNM"));
    IFormCtrl* form = popup->GetFormCtrl();
    ASSERT_TRUE(form);
    // The form's script put the message of its argument into its label.
    EXPECT_TRUE(WaitUntil([&] { return TextOf(form->FindControl(QStringLiteral("message"))) == u"VNM crossed 80,000"; }))
        << TextOf(form->FindControl(QStringLiteral("message"))).toStdString();
}
