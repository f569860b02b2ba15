// The script methods that start printing: the form asks the view of the frame that hosts
// it to print ("Print"), or to print through the form's print steps ("PrintBasicReport",
// "PrintBasicReportEx").
#include "FormPrintTestSupport.h"

#include "FakeFrames.h"
#include "LogCapture.h"

#include "RuntimeInterfaces/ScreenHostMessages.h"
#include "platform/Window.h"

#include <QWidget>

namespace {

// The view of a screen: it records the messages it is sent.
class RecordingView : public QWidget, public IWindowProc {
public:
    // Ties the window handle to this widget and names the object itself as receiver, so that
    // messages sent to the handle end in WindowProc.
    explicit RecordingView(QWidget* parent) : QWidget(parent) { m_handle.Create(this, this); }
    HWND hwnd() const { return m_handle.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The message and wParam are written in hexadecimal and lParam in decimal. The expected
        // texts of the tests must be built the same way.
        messages.append(QStringLiteral("%1 %2 %3").arg(message, 0, 16).arg(wParam, 0, 16).arg(lParam));
        return 0;
    }

    QStringList messages;

private:
    // Declared after the message list and therefore destroyed before it, so the list outlives the
    // handle.
    CWindowHandle m_handle;
};

// The frame of a screen: it hosts the form in its view.
class ScreenFrame : public QWidget, public FakeFormFrame {
public:
    // The view is both a member and a Qt child of the frame. It is destroyed as a member first and
    // then leaves the parent's list of children, so Qt does not delete it a second time.
    ScreenFrame() : screenView(this) { view = &screenView; }
    RecordingView screenView;
};

class FormPrintScriptMethods : public FormPrintTest {
protected:
    void SetUp() override
    {
        // The form needs no print control here, because these tests check the messages sent and
        // print no page.
        FormPrintTest::SetUp();
        ASSERT_TRUE(Load(QStringLiteral(R"(<form Name="main" Left="0" Top="0" Width="200" Height="100"/>)"),
                         frame.screenView.hwnd()));
    }

    ScreenFrame frame;
};

} // namespace

TEST_F(FormPrintScriptMethods, TheMethodsSendTheHostingViewItsPrintCommand)
{
    const QString printMode = QStringLiteral("%1 0 0").arg(kWmFormPrintMode, 0, 16);
    const QString print = QStringLiteral("%1 %2 0").arg(WM_COMMAND, 0, 16).arg(kIdFilePrint, 0, 16);
    const QString preview = QStringLiteral("%1 %2 0").arg(WM_COMMAND, 0, 16).arg(kIdFilePrintPreview, 0, 16);
    struct Case {
        const char* method;
        QVariantList args;
        QStringList messages;
    };
    // An argument of 1 asks for the preview instead of printing. For "PrintBasicReportEx" it comes
    // second, after the report's name. The two report methods send the print mode message before
    // the command.
    const Case cases[] = {
        {"Print", {}, {print}},
        {"Print", {1}, {preview}},
        {"PrintBasicReport", {}, {printMode, print}},
        {"PrintBasicReport", {1}, {printMode, preview}},
        {"PrintBasicReportEx", {QStringLiteral("ReportInfo")}, {printMode, print}},
        {"PrintBasicReportEx", {QStringLiteral("ReportInfo"), 1}, {printMode, preview}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 with %2 arguments").arg(QString::fromLatin1(c.method)).arg(c.args.size()).toStdString());
        frame.screenView.messages.clear();
        const MethodAnswer answer = CallFormMethod(Form(), c.method, c.args);
        EXPECT_EQ(answer.answer, 1);
        EXPECT_EQ(answer.result, QVariant(true));
        // Comparing the whole list checks the order and also that nothing else was sent.
        EXPECT_EQ(frame.screenView.messages, c.messages);
    }
    // The custom head and tail stay on after "PrintBasicReportEx".
    EXPECT_EQ(Form()->GetTypeInfo(QStringLiteral("CustomHeadTail"))->getPropAsString(Form()), u"1");
}

TEST_F(FormPrintScriptMethods, WithoutAViewOrWithBadArgumentsNothingIsSent)
{
    // A frame without a view, as a form dialog is.
    frame.view = nullptr;
    // "PrintBasicReportEx" is not in this loop: it sets the custom head and tail on even without a
    // view, and the last check expects them off.
    for (const char* method : {"Print", "PrintBasicReport"}) {
        SCOPED_TRACE(method);
        const MethodAnswer answer = CallFormMethod(Form(), method, {});
        EXPECT_EQ(answer.answer, 1);
        EXPECT_EQ(answer.result, QVariant(false));
    }
    // With the view back in place, only the bad arguments can keep the list of messages empty.
    frame.view = &frame.screenView;

    LogCapture log;
    struct Case {
        const char* method;
        QVariantList args;
    };
    const Case cases[] = {
        {"Print", {QStringLiteral("yes")}},
        {"PrintBasicReport", {QStringLiteral("yes")}},
        {"PrintBasicReportEx", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        log.Clear();
        const MethodAnswer answer = CallFormMethod(Form(), c.method, c.args);
        // A refused call answers 0 and leaves the result unset, unlike a call without a view,
        // which answers 1 with false.
        EXPECT_EQ(answer.answer, 0);
        EXPECT_FALSE(answer.result.isValid());
        const QList<LogCapture::Record> warnings = log.RecordsAt(QStringLiteral("WARN"));
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_EQ(warnings.first().source, u"StdFormContainer");
        EXPECT_EQ(warnings.first().text, u"Argument Parsing Error");
    }
    EXPECT_TRUE(frame.screenView.messages.isEmpty());
    // The call without a report name has to fail before it changes the property.
    EXPECT_EQ(Form()->GetTypeInfo(QStringLiteral("CustomHeadTail"))->getPropAsString(Form()), u"0");
}
