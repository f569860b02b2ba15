// The form's script methods that talk to the user and to other screens: message boxes,
// screens and dialogs, closing the form, broadcasts, the holding control, status texts
// and waiting for a program to end.
#include "FormMethodsSupport.h"

#include "FakeApplication.h"
#include "FakeComDialog.h"
#include "FakeFrames.h"
#include "LogCapture.h"

#include "DataKeeper/MenuStore.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/ICompositeForm.h"
#include "RuntimeInterfaces/ScreenHostMessages.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>
#include <thread>

namespace {

// A dialog that remembers how it was ended and what its caller set before it ran.
class EndingDialog : public FakeComDialog {
public:
    // Records the code and then leaves the rest to the base class, so a test can read both the
    // order of the endings in exits and the text of the last one in retString.
    int Exit(int result, const QString& text, void* data) override
    {
        exits.append(result);
        return FakeComDialog::Exit(result, text, data);
    }
    // The value under "STYLE" is a pointer to a DWORD, so the number is copied while the call is
    // running. After the call the tests look only at this copy and at whether the key exists; they
    // do not follow the pointer again.
    int DoModalDlg(IFormCtrl* caller) override
    {
        callers.append(caller);
        if (const auto* style = static_cast<const DWORD*>(pointers.value(QStringLiteral("STYLE"))))
            styleWhileRunning = *style;
        return FakeComDialog::DoModalDlg(caller);
    }
    // Gives the dialog a window of its own, so that messages addressed to the dialog, such as
    // WM_CLOSE or a status text, are recorded apart from those that reach the frame.
    HWND GetHwnd() override { return window.hwnd(); }

    RecordingWindow window;
    QList<int> exits;
    QList<IFormCtrl*> callers;
    // Stays 0 when the caller set no "STYLE", which is why the RunDialog table can use 0 for "no
    // style".
    DWORD styleWhileRunning = 0;
};

// An application that records the screens it is asked to open and the broadcasts.
class RecordingApplication : public FakeApplication {
public:
    struct Opened {
        HWND target;
        QString code, args;
        int single;
    };
    struct Broadcast {
        CCtrlBase* sender;
        QString type, message, extra;
        int value;
    };
    // Nothing is opened; the four arguments are kept in the order in which they arrive and the
    // call answers 0.
    int OpenScreen(HWND target, const QString& code, const QString& args, int single) override
    {
        opened.append({target, code, args, single});
        return 0;
    }
    void BroadMessage(CCtrlBase* sender, const QString& type, const QString& message, const QString& extra,
                      int value) override
    {
        broadcasts.append({sender, type, message, extra, value});
    }
    QList<Opened> opened;
    QList<Broadcast> broadcasts;
};

// The main window as the main frame offers itself, recording the spot messages.
class SpotMainWindow : public RecordingWindow, public FakeMainIF {
public:
    // Filled by position in ShowAlarm: textA lands in color, textB in font and formFile in file. A
    // change in the order of these fields must be made there too.
    struct Spot {
        IFormCtrl* owner;
        QString title, text;
        int position, slide, time;
        QString color, font, file;
    };
    void ShowAlarm(IFormCtrl* owner, const QString& title, const QString& text, int position, int slide,
                   int dispTime, const QString& textA, const QString& textB, const QString& formFile) override
    {
        spots.append({owner, title, text, position, slide, dispTime, textA, textB, formFile});
    }
    QList<Spot> spots;
};

// A control that holds a form, as a sub-form or a composite form does.
class HoldingControl : public CCtrlBase, public ICompositeForm {
public:
    // The class implements ICompositeForm whatever the type is, so two holders made from it differ
    // only in their type bits. That lets a test show that the bit, not the interface, decides.
    explicit HoldingControl(int type) { SetControlType(type); }
    // Echoes its three arguments in one string, so a single comparison proves that each arrived
    // and in which place: "SETWIDTH", "s1" and "300" become "SETWIDTH/s1/300".
    QString RecvMsgFromSub(const QString& type, const QString& command, const QString& value) override
    {
        return QStringLiteral("%1/%2/%3").arg(type, command, value);
    }
};

// Runs the scripted form inside a recording frame and with a recording application, so what a
// script method sends out ends in one of these two, in the script engine's list of calls, or in a
// dialog or window that the test supplies itself.
class FormMethodsMessages : public ScriptedFormTest {
protected:
    // The frame has to exist before the load, since its window is the form's host. The form
    // pointer is valid only after the load, so the frame and the application are connected to it
    // last; a failed load leaves the function before that.
    void SetUp() override
    {
        ScriptedFormTest::SetUp();
        frame.show();
        ASSERT_TRUE(LoadRunning(kScriptedForm, frame.hwnd()));
        frame.form = form;
        form->SetApplication(&app);
    }

    // Runs what was posted.
    static void Deliver() { QCoreApplication::processEvents(); }

    // The form is given the address of the application and the window of the frame. As members,
    // both live until the fixture's TearDown has run.
    RecordingFrame frame;
    RecordingApplication app;
};

// Each row gives its method too few arguments or one of the wrong type, such as "x" where a number
// belongs. The call must then answer 0 and leave the result an invalid QVariant, whatever the log
// level is.
TEST_F(FormMethodsMessages, UnpackingFailuresAreLoggedAtTheLevelOfEachMethod)
{
    const struct {
        const char* method;
        QVariantList args;
        const char* level; // null: no log line
    } cases[] = {
        {"Alarm", {}, "ERROR"},
        {"BroadMessage", {QStringLiteral("m")}, "ERROR"},
        {"OpenForm", {}, "ERROR"},
        {"RunDialog", {}, "ERROR"},
        {"SetWindowTitle", {}, "ERROR"},
        {"SpotMsgBox", {QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("rb"), QStringLiteral("x"), 1}, "ERROR"},
        {"WaitTerminateApp", {QStringLiteral("t"), QStringLiteral("c"), QStringLiteral("x")}, "ERROR"},
        {"Load", {QStringLiteral("x"), QStringLiteral("f.xml")}, "WARN"},
        {"Close", {}, "WARN"},
        {"GetCursorPos", {QStringLiteral("x")}, "WARN"},
        {"LockDrawUpdate", {}, "WARN"},
        {"LockFormClose", {}, "WARN"},
        {"SendMsgToStatusBar", {QStringLiteral("E")}, "WARN"},
        {"SendMsgToCF", {QStringLiteral("a"), QStringLiteral("b")}, "WARN"},
        {"SendToParent", {QStringLiteral("k")}, "WARN"},
        {"SetResize", {QStringLiteral("wide"), 100}, "WARN"},
        {"DisableZoom", {}, nullptr},
    };
    for (const auto& row : cases) {
        // A fresh capture for each row, so the levels gathered below belong to this one call.
        LogCapture log;
        QVariant result;
        EXPECT_EQ(Call(QString::fromLatin1(row.method), row.args, &result), 0) << row.method;
        EXPECT_FALSE(result.isValid()) << row.method;
        QStringList levels;
        for (const LogCapture::Record& record : log.Records()) {
            if (record.source == QLatin1String("StdFormContainer") && record.text == QLatin1String("Argument Parsing Error"))
                levels.append(record.level);
        }
        // Whole lists are compared, so a failure that is logged twice is an error as well, and a
        // row with a null level demands that no such line appears.
        EXPECT_EQ(levels, row.level ? QStringList{QString::fromLatin1(row.level)} : QStringList()) << row.method;
    }
}

// The lock is kept as a number in the hosting frame, and both ways of closing look at it. A
// refused close answers 0 and must leave nothing in the message queue.
TEST_F(FormMethodsMessages, CloseFailsUnderTheCloseLockAndThenPostsCloseToTheHostingFrame)
{
    EXPECT_EQ(Call(QStringLiteral("LockFormClose"), {1}), 1);
    EXPECT_EQ(frame.lockFormClose, 1);
    EXPECT_EQ(Call(QStringLiteral("Close"), {1, QString()}), 0);
    EXPECT_EQ(Call(QStringLiteral("CloseModeless"), {QStringLiteral("done")}), 0);
    // A posted close arrives only when events are processed. Without this step the check for an
    // empty list would pass even if a close had been posted.
    Deliver();
    EXPECT_TRUE(frame.Of(WM_CLOSE).isEmpty());

    EXPECT_EQ(Call(QStringLiteral("LockFormClose"), {0}), 1);
    EXPECT_EQ(frame.lockFormClose, 0);
    EXPECT_EQ(Call(QStringLiteral("Close"), {1, QString()}), 1);
    // Posted: the script's call returns before the frame closes.
    EXPECT_TRUE(frame.Of(WM_CLOSE).isEmpty());
    Deliver();
    ASSERT_EQ(frame.Of(WM_CLOSE).size(), 1);
    // No text travels with this close: wParam is 0 here, whereas a modeless dialog may get a
    // pointer in it.
    EXPECT_EQ(frame.Of(WM_CLOSE)[0].wParam, 0u);
}

// With a form dialog set, Close calls the dialog's Exit directly in place of posting to the frame.
// The script's 1 becomes the result 1 and its 0 becomes 2, the values of IDOK and IDCANCEL.
TEST_F(FormMethodsMessages, CloseInAFormDialogEndsTheDialogWithOneOrTwo)
{
    EndingDialog dialog;
    form->SetFormDlg(&dialog);
    EXPECT_EQ(Call(QStringLiteral("Close"), {1, QStringLiteral("ok text")}), 1);
    EXPECT_EQ(Call(QStringLiteral("Close"), {0, QStringLiteral("no text")}), 1);
    EXPECT_EQ(dialog.exits, (QList<int>{1, 2}));
    EXPECT_EQ(dialog.retString, QStringLiteral("no text"));
    // Events are run here too, so that a close posted to the frame by mistake would be seen.
    Deliver();
    EXPECT_TRUE(frame.Of(WM_CLOSE).isEmpty());
}

TEST_F(FormMethodsMessages, CloseModelessNeedsATextAndClosesOnlyADialog)
{
    // Without an argument it unpacks, and fails on the empty text.
    EXPECT_EQ(Call(QStringLiteral("CloseModeless")), 0);
    // Blanks and tabs alone count as no text, so the call fails just as it does without an
    // argument.
    EXPECT_EQ(Call(QStringLiteral("CloseModeless"), {QStringLiteral(" \t ")}), 0);
    // Outside a dialog it succeeds and does nothing.
    EXPECT_EQ(Call(QStringLiteral("CloseModeless"), {QStringLiteral("done")}), 1);
    Deliver();
    EXPECT_TRUE(frame.Of(WM_CLOSE).isEmpty());

    EndingDialog dialog;
    form->SetFormDlg(&dialog);
    EXPECT_EQ(Call(QStringLiteral("CloseModeless"), {QStringLiteral("done")}), 1);
    Deliver();
    ASSERT_EQ(dialog.window.Of(WM_CLOSE).size(), 1);
    EXPECT_EQ(dialog.window.Of(WM_CLOSE)[0].wParam, 0u);
    // A modeless close goes only through the posted WM_CLOSE; Exit, which Close uses for a form
    // dialog, is not called.
    EXPECT_TRUE(dialog.exits.isEmpty());

    // A dialog that tells a window of its result gets the text with the close, as a copy
    // for that window to free.
    RecordingWindow combo;
    // The window handle itself is stored as the pointer value. Its presence under "CtrlWnd" is
    // what makes the next close carry the text in wParam; the close before it carried 0.
    dialog.SetValuePtr(QStringLiteral("CtrlWnd"), reinterpret_cast<void*>(quintptr(combo.hwnd())));
    EXPECT_EQ(Call(QStringLiteral("CloseModeless"), {QStringLiteral("FPT")}), 1);
    Deliver();
    ASSERT_EQ(dialog.window.Of(WM_CLOSE).size(), 2);
    // Index 1 is the second close, as the first is still in the record. No window here frees the
    // copied text, so the test takes ownership of the pointer and the copy is released at the end
    // of the scope.
    std::unique_ptr<QString> text(reinterpret_cast<QString*>(dialog.window.Of(WM_CLOSE)[1].wParam));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, QStringLiteral("FPT"));
}

// The script's arguments are, in order, the file, the arguments, the style, the title, left, top
// and whether the position must hold. Each is turned into a named value of the dialog before it
// runs, and the answer is read from "ReturnValue" afterwards.
TEST_F(FormMethodsMessages, RunDialogSetsTheDialogsValuesAndAnswersItsReturnValue)
{
    CMenuStore menu;
    ASSERT_TRUE(menu.LoadFromText(R"(<Menu><Item screen="9001" tr="9001" name="Pick" file="Dlg\pick.xml"/></Menu>)"));
    app.menuStore = &menu;
    const QString formDir = CMemoryImpl::GetFormDir();
    // Empty texts, a style of 0 and a position of -1 are not passed on, while "PosMust" is set in
    // each row. In the second row left is -1 and top is 20, so only "Top" appears; in the third
    // the last argument is 1, so "Left" is set to -1 as well.
    const struct {
        const char* name;
        QVariantList args;
        QString file;
        QHash<QString, QString> strings;
        QHash<QString, LONG> longs;
        DWORD style; // 0: no "STYLE"
    } cases[] = {
        {"only the file", {QStringLiteral("dlg.xml")}, QStringLiteral("dlg.xml"), {}, {{"PosMust", 0}}, 0},
        {"everything, a negative left left out",
         {QStringLiteral("dlg.xml"), QStringLiteral("a=1"), 0x10, QStringLiteral("Pick one"), -1, 20, 0},
         QStringLiteral("dlg.xml"),
         {{"Args", "a=1"}, {"Title", "Pick one"}},
         {{"Top", 20}, {"PosMust", 0}},
         0x10},
        {"the position must hold: both, left -1 too",
         {QStringLiteral("dlg.xml"), QString(), 0, QString(), -1, 20, 1},
         QStringLiteral("dlg.xml"),
         {},
         {{"Top", 20}, {"Left", -1}, {"PosMust", 1}},
         0},
        {"a TR code of the menu names its form file", {QStringLiteral("9001")}, QStringLiteral("Dlg\\pick.xml"), {},
         {{"PosMust", 0}}, 0},
    };
    for (const auto& row : cases) {
        // A new dialog for each row, because values left from an earlier row would show up in the
        // comparisons of strings and longs. The lists of the application outlive the row and are
        // cleared by hand for the same reason.
        EndingDialog dialog;
        dialog.strings.insert(QStringLiteral("ReturnValue"), QStringLiteral("picked"));
        app.fileDialog = &dialog;
        app.dialogFiles.clear();
        app.destroyedDialogs.clear();
        QVariant result;
        EXPECT_EQ(Call(QStringLiteral("RunDialog"), row.args, &result), 1) << row.name;
        EXPECT_EQ(result.toString(), QStringLiteral("picked")) << row.name;
        EXPECT_EQ(app.dialogFiles, QStringList{formDir + QLatin1Char('/') + row.file}) << row.name;
        QHash<QString, QString> strings = dialog.strings;
        // This entry was put in by the test as the dialog's answer, so it is taken out before the
        // rest is compared with what RunDialog set.
        strings.remove(QStringLiteral("ReturnValue"));
        EXPECT_EQ(strings, row.strings) << row.name;
        EXPECT_EQ(dialog.longs, row.longs) << row.name;
        EXPECT_EQ(dialog.pointers.contains(QStringLiteral("STYLE")), row.style != 0) << row.name;
        EXPECT_EQ(dialog.styleWhileRunning, row.style) << row.name;
        EXPECT_EQ(dialog.callers, QList<IFormCtrl*>{form}) << row.name;
        // The comparison holds only if the dialog was given back exactly once.
        EXPECT_EQ(app.destroyedDialogs, QList<IComDialog*>{&dialog}) << row.name;
    }

    // Without a dialog (a missing form file) the script still gets an empty return value.
    app.fileDialog = nullptr;
    app.dialogFiles.clear();
    QVariant result;
    EXPECT_EQ(Call(QStringLiteral("RunDialog"), {QStringLiteral("missing.xml")}, &result), 1);
    EXPECT_EQ(app.dialogFiles, QStringList{formDir + QStringLiteral("/missing.xml")});
    // The type is checked as well, since toString() gives an empty text for an invalid QVariant
    // too and could not tell "no answer" from "an empty answer".
    EXPECT_EQ(result.typeId(), QMetaType::QString);
    EXPECT_EQ(result.toString(), QString());
}

TEST_F(FormMethodsMessages, MessageBoxesTakeTheConfiguredTitleWhenTheScriptGivesNone)
{
    SpotMainWindow main;
    app.mainWnd = &main;
    QStringList captions;
    // Stands in for the real box, so nothing waits for a user. The fixed IDNO shows that Alarm
    // hands the button on to the script.
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString& caption, UINT type) {
        captions.append(QStringLiteral("%1|%2|%3").arg(caption, text).arg(type));
        return IDNO;
    });

    QVariant answer;
    EXPECT_EQ(Call(QStringLiteral("Alarm"), {QStringLiteral("Sell?")}, &answer), 1);
    EXPECT_EQ(answer.toInt(), IDNO);
    EXPECT_EQ(Call(QStringLiteral("Alarm"), {QStringLiteral("Sell?"), QStringLiteral("Order"), int(MB_YESNO)}), 1);
    ASSERT_EQ(Call(QStringLiteral("SpotMsgBox"), {QString(), QStringLiteral("Filled"), QStringLiteral("ce"), 1, 3}), 1);
    // Set only after the first calls, so those show the built-in title and the next Alarm shows
    // the configured one. The title is therefore looked up at each call and not kept.
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("MsgBoxTitle"), QStringLiteral("Desk"));
    EXPECT_EQ(Call(QStringLiteral("Alarm"), {QStringLiteral("Sell?")}), 1);
    SetMessageBoxHook(previous);

    // Three entries, not four: the spot message goes to the main window and does not pass the
    // hook. The last part is the box type, 0 when the script gives none and 4 for MB_YESNO.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Kavra|Sell?|0"), QStringLiteral("Order|Sell?|4"),
                                     QStringLiteral("Desk|Sell?|0")}));
    ASSERT_EQ(main.spots.size(), 1);
    EXPECT_EQ(main.spots[0].title, QStringLiteral("Kavra"));
    EXPECT_EQ(main.spots[0].owner, form);
}

// The position texts are matched exactly, case included. "CE" gives 3 and not 8, which shows the
// fall-back to the lower right; "RB" gives 3 by the same fall-back, not by a match.
TEST_F(FormMethodsMessages, SpotMessagesShowWhereThePositionTextSaysOrLowerRight)
{
    SpotMainWindow main;
    app.mainWnd = &main;
    const struct {
        const char* position;
        int code;
    } cases[] = {
        {"lt", 0}, {"lb", 1}, {"rt", 2}, {"rb", 3}, {"t", 4}, {"l", 5}, {"r", 6}, {"b", 7}, {"ce", 8},
        {"RB", 3}, {"CE", 3}, {"middle", 3}, {"", 3},
    };
    for (const auto& row : cases) {
        main.spots.clear();
        ASSERT_EQ(Call(QStringLiteral("SpotMsgBox"), {QStringLiteral("T"), QStringLiteral("M"),
                                                     QString::fromLatin1(row.position), 0, 5, QStringLiteral("#FF0000")}),
                  1);
        ASSERT_EQ(main.spots.size(), 1) << row.position;
        EXPECT_EQ(main.spots[0].position, row.code) << row.position;
    }
    // The list is cleared for each row, so this is the message of the last one. The reference
    // stays valid because the call further down goes to another window and leaves this list alone.
    const SpotMainWindow::Spot& spot = main.spots[0];
    EXPECT_EQ(spot.text, QStringLiteral("M"));
    EXPECT_EQ(spot.time, 5);
    EXPECT_EQ(spot.color, QStringLiteral("#FF0000"));
    EXPECT_TRUE(spot.font.isEmpty() && spot.file.isEmpty());

    // A main window that is no main frame shows nothing, and the call still succeeds.
    RecordingWindow plain;
    app.mainWnd = &plain;
    EXPECT_EQ(Call(QStringLiteral("SpotMsgBox"), {QStringLiteral("T"), QStringLiteral("M"), QStringLiteral("rb"), 0, 5}), 1);
}

// Before opening the screen the form asks its own script through OnSendLinkInfo, with the screen's
// code and an empty second argument. What the handler returns becomes the argument text of
// OpenScreen.
TEST_F(FormMethodsMessages, OpenFormHandsTheScriptsLinkInformationToTheScreen)
{
    RecordingWindow main;
    app.mainWnd = &main;
    engine.callAnswer = 1;
    engine.callResult = QStringLiteral("code\t005930\n");
    EXPECT_EQ(Call(QStringLiteral("OpenForm"), {QStringLiteral("0101")}), 1);
    ASSERT_EQ(engine.calls.size(), 1);
    EXPECT_EQ(engine.calls[0].function, QStringLiteral("OnSendLinkInfo"));
    EXPECT_EQ(engine.calls[0].args, (QVariantList{QStringLiteral("0101"), QString()}));

    // Without a handler the link text is empty.
    engine.callAnswer = 0;
    // The engine still holds the earlier callResult, but with callAnswer 0 it must not be used, so
    // the second screen gets an empty text and not the link line of the first.
    EXPECT_EQ(Call(QStringLiteral("OpenForm"), {QStringLiteral("0102")}), 1);

    ASSERT_EQ(app.opened.size(), 2);
    EXPECT_EQ(app.opened[0].target, main.hwnd());
    EXPECT_EQ(app.opened[0].code, QStringLiteral("0101"));
    EXPECT_EQ(app.opened[0].args, QStringLiteral("code\t005930\n"));
    EXPECT_EQ(app.opened[0].single, 0);
    EXPECT_EQ(app.opened[1].args, QString());
}

TEST_F(FormMethodsMessages, BroadMessageGoesOutThroughTheApplicationFromTheForm)
{
    EXPECT_EQ(Call(QStringLiteral("BroadMessage"), {QStringLiteral("m"), QStringLiteral("d"), QStringLiteral("v")}), 1);
    EXPECT_EQ(Call(QStringLiteral("BroadMessage"), {QStringLiteral("m2"), QString(), QString(), 1}), 1);
    ASSERT_EQ(app.broadcasts.size(), 2);
    // FindControl with an empty name gives the form itself as a control, which is the sender the
    // application should see.
    EXPECT_EQ(app.broadcasts[0].sender, form->FindControl(QString()));
    // Joining the three texts checks their places in one go: only type "m", message "d" and extra
    // "v" give "mdv". The fourth argument is optional and counts as 0 when left out.
    EXPECT_EQ(app.broadcasts[0].type + app.broadcasts[0].message + app.broadcasts[0].extra, QStringLiteral("mdv"));
    EXPECT_EQ(app.broadcasts[0].value, 0);
    EXPECT_EQ(app.broadcasts[1].value, 1);
}

TEST_F(FormMethodsMessages, MessagesToTheHoldingControlAnswerWithItsReply)
{
    // No holding control: no answer, and the calls succeed.
    QVariant result;
    // The two methods differ without a holder: SendToParent leaves the result invalid, whereas for
    // SendMsgToCF only an empty text is expected.
    EXPECT_EQ(Call(QStringLiteral("SendToParent"), {QStringLiteral("k"), QStringLiteral("a")}, &result), 1);
    EXPECT_FALSE(result.isValid());
    EXPECT_EQ(Call(QStringLiteral("SendMsgToCF"), {QStringLiteral("GETTRCODE"), QStringLiteral("s1"), QString()}, &result), 1);
    EXPECT_EQ(result.toString(), QString());

    // A composite form answers with its own reply; the event goes to the holder's script.
    FakeScript holderEngine;
    // A script engine separate from the form's own, so a call recorded in it proves that the event
    // ran in the holder's script, and "pong" can only come from there.
    holderEngine.callResult = QStringLiteral("pong");
    HoldingControl composite(CTL_TYPE_WINDOWED | CTL_TYPE_COMPOSITE);
    composite.SetName(QStringLiteral("cf1"));
    composite.SetScript(&holderEngine);
    Form()->SetParentControl(&composite);
    EXPECT_EQ(Call(QStringLiteral("SendToParent"), {QStringLiteral("k"), QStringLiteral("a")}, &result), 1);
    EXPECT_EQ(result.toString(), QStringLiteral("pong"));
    ASSERT_EQ(holderEngine.calls.size(), 1);
    EXPECT_EQ(holderEngine.calls[0].function, QStringLiteral("OnMessageFromChild"));
    EXPECT_EQ(holderEngine.calls[0].args, (QVariantList{QStringLiteral("k"), QStringLiteral("a")}));
    EXPECT_EQ(Call(QStringLiteral("SendMsgToCF"), {QStringLiteral("SETWIDTH"), QStringLiteral("s1"), QStringLiteral("300")},
                   &result),
              1);
    EXPECT_EQ(result.toString(), QStringLiteral("SETWIDTH/s1/300"));

    // A holder without the composite bit is no composite form.
    HoldingControl subForm(CTL_TYPE_WINDOWED);
    // The same class with the same RecvMsgFromSub, yet the answer is empty, because the type lacks
    // CTL_TYPE_COMPOSITE.
    Form()->SetParentControl(&subForm);
    EXPECT_EQ(Call(QStringLiteral("SendMsgToCF"), {QStringLiteral("SETWIDTH"), QStringLiteral("s1"), QStringLiteral("300")},
                   &result),
              1);
    EXPECT_EQ(result.toString(), QString());
    // The holders are locals of this test, so the form lets go of them before they are destroyed.
    Form()->SetParentControl(nullptr);
}

TEST_F(FormMethodsMessages, StatusTextsGoToTheFrameElseTheDialogElseOnlyToTheLog)
{
    QStringList logged;
    // Hears each status text wherever the form shows it, so the list at the end holds all four
    // texts in order, even the one that reaches no window.
    CLog::SetStatusBarHandler([&](const QString& text) { logged.append(text); });
    EXPECT_EQ(Call(QStringLiteral("SendMsgToStatusBar"), {QStringLiteral("Error"), QStringLiteral("refused")}), 1);
    EXPECT_EQ(Call(QStringLiteral("SendMsgToStatusBar"), {QString(), QStringLiteral("plain")}), 1);
    const QList<ReceivedMessage> toFrame = frame.Of(kWmStatusText);
    ASSERT_EQ(toFrame.size(), 2);
    EXPECT_EQ(toFrame[0].text, QStringLiteral("refused"));
    // Only the first letter of the script's type is passed on: "Error" arrives as 'E', and an
    // empty type as 0.
    EXPECT_EQ(toFrame[0].lParam, LPARAM('E'));
    EXPECT_EQ(toFrame[1].lParam, 0);

    // A form in a dialog without a frame around it.
    DestroyForm();
    HostWindow plainHost;
    form = CreateMainForm();
    EndingDialog dialog;
    form->SetFormDlg(&dialog);
    // The form is created by hand on a plain window, because LoadRunning would be given the
    // recording frame and the text would go there. The dialog is set first, so it is already known
    // when the form is created.
    ASSERT_EQ(form->FindControl(QString())->Create(plainHost.hwnd(), nullptr, 1), 1);
    form->AddLogMessage(QStringLiteral("in dialog"), 'I');
    // No events are processed before this check, so the text has to arrive during the call itself,
    // unlike a close, which is posted.
    ASSERT_EQ(dialog.window.Of(kWmStatusText).size(), 1);
    EXPECT_EQ(dialog.window.Of(kWmStatusText)[0].text, QStringLiteral("in dialog"));

    // Neither: only the log library sees it.
    form->SetFormDlg(nullptr);
    form->AddLogMessage(QStringLiteral("nowhere"), 'I');
    EXPECT_EQ(dialog.window.Of(kWmStatusText).size(), 1);
    // The handler writes into a local list, so it is removed before that list goes away.
    CLog::SetStatusBarHandler({});
    EXPECT_EQ(logged, (QStringList{QStringLiteral("refused"), QStringLiteral("plain"), QStringLiteral("in dialog"),
                                   QStringLiteral("nowhere")}));
}

// The return value tells whether a window was found to wait for, and the result how the wait
// ended: 0 when the window is gone, -1 when the time ran out. A missing window also gives the
// result 0, but with the return value 0.
TEST_F(FormMethodsMessages, WaitTerminateAppWaitsForTheWindowToGo)
{
    // The process id keeps the title apart from that of another run of this test on the same
    // desktop.
    const QString title = QStringLiteral("FormMethodsWaitTarget %1").arg(QCoreApplication::applicationPid());
    CMessageWindow target({}, title, QStringLiteral("WaitClass"));
    QVariant result;
    LogCapture log;

    // No window named at all.
    EXPECT_EQ(Call(QStringLiteral("WaitTerminateApp"), {QString(), QString(), 1}, &result), 0);
    EXPECT_EQ(result.toInt(), -1);
    EXPECT_TRUE(log.Texts(QStringLiteral("StdFormContainer"))
                    .contains(QStringLiteral("At least one StrTitle or Classname must be specified.")));
    // No such window.
    EXPECT_EQ(Call(QStringLiteral("WaitTerminateApp"), {title + QStringLiteral(" other"), QString(), 1}, &result), 0);
    EXPECT_EQ(result.toInt(), 0);
    // A wait of no time ends at once.
    EXPECT_EQ(Call(QStringLiteral("WaitTerminateApp"), {title, QString(), 0}, &result), 1);
    EXPECT_EQ(result.toInt(), -1);

    // The window stays: about one second, then -1.
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(Call(QStringLiteral("WaitTerminateApp"), {QString(), QStringLiteral("WaitClass"), 1}, &result), 1);
    EXPECT_EQ(result.toInt(), -1);
    // The wait is one second; the limit of 900 ms leaves room for coarse timers while still
    // proving that the call did not return early.
    EXPECT_GE(waited.elapsed(), 900);

    // The window goes after 250 ms.
    const HWND handle = target.GetSafeHwnd();
    // WaitTerminateApp blocks this thread, so the window has to be taken away from another one.
    // The thread gets a copy of the handle and does not touch the window object. 250 ms is well
    // inside the wait of one second, so the result must be 0 and not -1.
    std::thread closer([handle] {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        UnregisterWindow(handle);
    });
    EXPECT_EQ(Call(QStringLiteral("WaitTerminateApp"), {title, QStringLiteral("WaitClass"), 1}, &result), 1);
    // A std::thread that is still joinable when destroyed ends the program, so it is joined before
    // the last check.
    closer.join();
    EXPECT_EQ(result.toInt(), 0);
}

} // namespace
