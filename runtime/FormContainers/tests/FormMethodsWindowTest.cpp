// The form's script methods that tell a script where it runs and act on its window: the
// TR code and argument, the window handle, the script modules of this form, its holder and
// the active screen, the cursor, the focused control, the drawing lock, window order and
// caption.
#include "FormMethodsSupport.h"

#include "FakeApplication.h"

#include "RuntimeInterfaces/MainWindowMessages.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

// An engine whose script module is known by its name.
class NamedEngine : public FakeScript {
public:
    explicit NamedEngine(const QString& name) : m_name(name) {}
    void* GetModule() override { return NewOwnedValue(m_name); }

private:
    QString m_name;
};

class FormMethodsWindow : public ScriptedFormTest {
protected:
    void SetUp() override
    {
        ScriptedFormTest::SetUp();
        outer.resize(800, 600);
        frame.setParent(&outer);
        frame.setGeometry(20, 30, 640, 480);
        sibling.setParent(&outer);
        outer.show();
        ASSERT_TRUE(LoadRunning(kScriptedForm, frame.hwnd()));
        frame.form = form;
        form->SetApplication(&app);
        Form()->InvokeOnLoadEvent();
    }

    QString Text(const QString& method, const QVariantList& args = {})
    {
        QVariant result;
        EXPECT_EQ(Call(method, args, &result), 1) << method.toStdString();
        return result.toString();
    }

    QWidget outer;
    RecordingFrame frame;
    QWidget sibling;
    FakeApplication app;
};

TEST_F(FormMethodsWindow, ContextTextsComeFromTheForm)
{
    EXPECT_EQ(Text(QStringLiteral("GetTrCode")), QStringLiteral("0000"));
    form->SetTrCode(QStringLiteral("0101"));
    EXPECT_EQ(Text(QStringLiteral("GetTrCode")), QStringLiteral("0101"));
    form->SetArgument(QStringLiteral("code\t005930"));
    EXPECT_EQ(Text(QStringLiteral("GetFormArgument")), QStringLiteral("code\t005930"));
    EXPECT_EQ(Text(QStringLiteral("GetProjectName")), QStringLiteral("ZORA"));

    // Always "0x" and eight lower-case digits.
    const QString handle = Text(QStringLiteral("GetFormHwnd"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^0x[0-9a-f]{8}$")).match(handle).hasMatch()) << handle.toStdString();
    EXPECT_EQ(handle.mid(2).toUInt(nullptr, 16), form->GetFormHwnd());

    // A form without a window has no handle to give.
    IFormCtrl* unmade = CreateMainForm();
    CCtrlBase* part = unmade->FindControl(QString());
    part->SetScript(&engine);
    QVariant result;
    EXPECT_EQ(CallMethod(*part, QStringLiteral("GetFormHwnd"), {}, &result), 0);
    EXPECT_EQ(CallMethod(*part, QStringLiteral("GetFocusControlName"), {}, &result), 0);
    EXPECT_FALSE(result.isValid());
    DestroyMainForm(unmade);
}

TEST_F(FormMethodsWindow, ModulesAreThoseOfThisFormItsHolderAndTheActiveScreen)
{
    NamedEngine own(QStringLiteral("own module"));
    Form()->SetScript(&own);
    QVariant result;
    EXPECT_EQ(Call(QStringLiteral("GetModule"), {}, &result), 1);
    EXPECT_EQ(result.toString(), QStringLiteral("own module"));

    // Without a holding control there is no parent module.
    EXPECT_EQ(Call(QStringLiteral("GetParentModule"), {}, &result), 1);
    EXPECT_FALSE(result.isValid());
    NamedEngine holderEngine(QStringLiteral("holder module"));
    CCtrlBase holder;
    holder.SetScript(&holderEngine);
    Form()->SetParentControl(&holder);
    EXPECT_EQ(Call(QStringLiteral("GetParentModule"), {}, &result), 1);
    EXPECT_EQ(result.toString(), QStringLiteral("holder module"));
    Form()->SetParentControl(nullptr);

    // The main frame names the form of its active screen, or none.
    RecordingWindow main;
    app.mainWnd = &main;
    EXPECT_EQ(Call(QStringLiteral("GetTopmostForm"), {}, &result), 1);
    EXPECT_EQ(result, QVariant(false));
    ASSERT_EQ(main.Of(WM_SHELL_GET_ACTIVE_FORM).size(), 1);
    EXPECT_EQ(main.Of(WM_SHELL_GET_ACTIVE_FORM)[0].wParam, 0u);

    NamedEngine activeEngine(QStringLiteral("active module"));
    IFormCtrl* active = CreateMainForm();
    active->FindControl(QString())->SetScript(&activeEngine);
    main.answer = LRESULT(active);
    EXPECT_EQ(Call(QStringLiteral("GetTopmostForm"), {}, &result), 1);
    EXPECT_EQ(result.toString(), QStringLiteral("active module"));
    DestroyMainForm(active);
    Form()->SetScript(&engine);
}

TEST_F(FormMethodsWindow, CursorPositionIsTheFormsOrTheScreens)
{
    QCursor::setPos(300, 200);
    const QPoint screen = QCursor::pos();
    const QPoint inForm = CCtrlBase::WidgetOf(form->GetFormHwnd())->mapFromGlobal(screen);
    EXPECT_EQ(Text(QStringLiteral("GetCursorPos")), QStringLiteral("%1,%2").arg(inForm.x()).arg(inForm.y()));
    EXPECT_EQ(Text(QStringLiteral("GetCursorPos"), {1}), QStringLiteral("%1,%2").arg(screen.x()).arg(screen.y()));
    EXPECT_NE(inForm, screen);
}

TEST_F(FormMethodsWindow, FocusedControlIsTheInnermostThatOwnsTheFocusedWindow)
{
    outer.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outer));
    // An edit inside the control "inner" of the panel.
    auto* edit = new QLineEdit(Control(QStringLiteral("inner"))->GetCtrlWindow());
    edit->show();
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(Text(QStringLiteral("GetFocusControlName")), QStringLiteral("inner"));

    // The form window itself belongs to no control of the form.
    QWidget* window = CCtrlBase::WidgetOf(form->GetFormHwnd());
    window->setFocusPolicy(Qt::StrongFocus);
    window->setFocus();
    EXPECT_EQ(Text(QStringLiteral("GetFocusControlName")), QString());
}

TEST_F(FormMethodsWindow, DrawingLockHoldsTheWindowAndItsChildrenUntilReleased)
{
    QWidget* window = CCtrlBase::WidgetOf(form->GetFormHwnd());
    QWidget* child = Control(QStringLiteral("a"))->GetCtrlWindow();
    EXPECT_EQ(Call(QStringLiteral("LockDrawUpdate"), {1}), 1);
    EXPECT_FALSE(window->updatesEnabled());
    EXPECT_FALSE(child->updatesEnabled());
    EXPECT_EQ(Call(QStringLiteral("LockDrawUpdate"), {0}), 1);
    EXPECT_TRUE(window->updatesEnabled());
    EXPECT_TRUE(child->updatesEnabled());
}

TEST_F(FormMethodsWindow, WindowOrderActsOnTheHostingFrame)
{
    const QRect place = frame.geometry();
    EXPECT_EQ(Call(QStringLiteral("BringWindowToTop")), 1);
    EXPECT_EQ(outer.children().last(), &frame);

    EXPECT_EQ(Call(QStringLiteral("MoveTopMost")), 1);
    EXPECT_TRUE(frame.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(outer.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.geometry(), place);

    // Without a hosting frame the outermost window is the one.
    DestroyForm();
    HostWindow plain;
    plain.show();
    form = CreateMainForm();
    ASSERT_EQ(form->FindControl(QString())->Create(plain.hwnd(), nullptr, 1), 1);
    form->FindControl(QString())->SetScript(&engine);
    EXPECT_EQ(CallMethod(*form->FindControl(QString()), QStringLiteral("MoveTopMost")), 1);
    EXPECT_TRUE(plain.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(plain.isVisible());
    DestroyForm();
}

TEST_F(FormMethodsWindow, WindowTitleNamesTheFrameUnlessEmpty)
{
    EXPECT_EQ(Call(QStringLiteral("SetWindowTitle"), {QStringLiteral("Stock price")}), 1);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Stock price"));
    EXPECT_EQ(Call(QStringLiteral("SetWindowTitle"), {QString()}), 1);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Stock price"));
}

} // namespace
