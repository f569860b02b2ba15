// The form window's behaviour: the wait cursor of a chain of forms, size changes by the
// resize type, the tooltip of the controls, the origin reset and the painting.
#include "FormMethodsSupport.h"

#include "plugin/TestJournal.h"

#include "platform/GdiColor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTimer>

namespace {

class FormMethodsWindowBehaviour : public ScriptedFormTest {
protected:
    void SetUp() override
    {
        ScriptedFormTest::SetUp();
        host->show();
        ASSERT_TRUE(LoadRunning(kScriptedForm));
    }

    QWidget* FormWindow() { return CCtrlBase::WidgetOf(form->GetFormHwnd()); }
    void SetProperty(CTypeImpl& object, const char* name, const QString& value)
    {
        object.GetTypeInfo(QString::fromLatin1(name))->setProperty(&object, value);
    }
};

// The tip window the form shows, or null.
QLabel* ShownTip()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("FormTooltip") && window->isVisible())
            return qobject_cast<QLabel*>(window);
    }
    return nullptr;
}

void AskForTip(QWidget* window, const QPoint& point)
{
    QHelpEvent help(QEvent::ToolTip, point, window->mapToGlobal(point));
    QCoreApplication::sendEvent(window, &help);
}

TEST_F(FormMethodsWindowBehaviour, WaitCursorCountsOnTheTopFormOnly)
{
    // An inner form inside the top form, as a sub-form holds one.
    CStdFormContainer* top = Form();
    IFormCtrl* innerForm = CreateMainForm();
    auto* inner = dynamic_cast<CStdFormContainer*>(innerForm);
    ASSERT_EQ(inner->Create(form->GetFormHwnd(), form, 1), 1);
    QWidget* topWindow = FormWindow();
    QWidget* innerWindow = CCtrlBase::WidgetOf(innerForm->GetFormHwnd());

    const struct {
        const char* name;
        int topBlock;
        int innerBlock;
        const char* calls; // t/i: top or inner; S set, R release, X reset
        bool topEnabled;
        bool waiting;
    } cases[] = {
        {"set on the top form", 1, 1, "tS", false, true},
        {"set and released", 1, 1, "tStR", true, false},
        {"two sets, one release", 1, 1, "tStStR", false, true},
        {"three sets and a reset", 1, 1, "tStStStX", true, false},
        {"a reset brings the count to 0", 1, 1, "tStStStXtStR", true, false},
        {"the inner form waits on the top form", 1, 1, "iS", false, true},
        {"the inner form releases on the top form", 1, 1, "iSiR", true, false},
        {"the inner form resets the top form", 1, 1, "tSiSiX", true, false},
        {"no screen block: nothing changes", 0, 1, "tS", true, false},
        {"the top form's screen block decides", 0, 1, "iS", true, false},
        {"the inner form's screen block off: only its cursor message", 1, 0, "iS", true, false},
    };
    for (const auto& row : cases) {
        SetProperty(*top, "ScreenBlock", QString::number(row.topBlock));
        SetProperty(*inner, "ScreenBlock", QString::number(row.innerBlock));
        for (const char* c = row.calls; *c; c += 2) {
            IFormCtrl* target = c[0] == 't' ? form : innerForm;
            if (c[1] == 'S')
                target->SetWaitCursor();
            else if (c[1] == 'R')
                target->ReleaseWaitCursor();
            else
                target->ResetWaitCursor();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(topWindow->isEnabled(), row.topEnabled) << row.name;
        // The inner form's own window is never disabled: nothing is left over after a wait.
        EXPECT_FALSE(innerWindow->testAttribute(Qt::WA_ForceDisabled)) << row.name;
        EXPECT_EQ(topWindow->testAttribute(Qt::WA_SetCursor) && topWindow->cursor().shape() == Qt::WaitCursor,
                  row.waiting)
            << row.name;
        EXPECT_EQ(QGuiApplication::overrideCursor() != nullptr, row.waiting) << row.name;
        form->ResetWaitCursor();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(innerWindow->isEnabled());
    DestroyMainForm(innerForm);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(FormMethodsWindowBehaviour, SizeChangesFollowTheResizeType)
{
    // While the form loads the controls follow, the script hears nothing.
    FormWindow()->show();
    FormWindow()->resize(420, 310);
    EXPECT_EQ(form->GetFormRect().Size(), CSize(420, 310));
    EXPECT_TRUE(engine.calls.isEmpty());
    Form()->InvokeOnLoadEvent();

    const struct {
        int resizeType;
        QSize passedOn; // the window goes to 500 x 350 from 400 x 300; invalid: ignored
    } cases[] = {
        {0, {500, 350}}, {1, {500, 350}}, {2, {500, 350}}, {3, {400, 350}}, {4, {500, 300}}, {5, {}},
    };
    for (const auto& row : cases) {
        form->SetResizeType(RESIZE_NOT_SPECIFIED);
        FormWindow()->resize(400, 300);
        engine.calls.clear();
        form->SetResizeType(e_ResizeType(row.resizeType));
        FormWindow()->resize(500, 350);
        if (!row.passedOn.isValid()) {
            EXPECT_TRUE(engine.calls.isEmpty()) << row.resizeType;
            EXPECT_EQ(form->GetFormRect().Size(), CSize(400, 300)) << row.resizeType;
            continue;
        }
        EXPECT_EQ(form->GetFormRect().Size(), CSize(row.passedOn.width(), row.passedOn.height())) << row.resizeType;
        ASSERT_EQ(engine.calls.size(), 1) << row.resizeType;
        EXPECT_EQ(engine.calls[0].function, QStringLiteral("OnSize"));
        EXPECT_EQ(engine.calls[0].args, (QVariantList{row.passedOn.width(), row.passedOn.height(), 1.0, 1.0}))
            << row.resizeType;
    }
}

TEST_F(FormMethodsWindowBehaviour, TooltipsShowOverControlWindowsAndRectangles)
{
    QWidget* control = Control(QStringLiteral("a"))->GetCtrlWindow();
    form->AddTooltip(Control(QStringLiteral("a"))->GetHwnd(), QStringLiteral("Buy & sell"));
    AskForTip(control, QPoint(5, 5));
    QLabel* tip = ShownTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->text(), QStringLiteral("Buy & sell"));
    EXPECT_EQ(tip->textFormat(), Qt::PlainText);
    EXPECT_EQ(tip->maximumWidth(), 300);
    auto* autoPop = tip->findChild<QTimer*>();
    ASSERT_TRUE(autoPop);
    EXPECT_TRUE(autoPop->isActive());
    EXPECT_EQ(autoPop->interval(), 30000);

    // An empty text takes the tool away.
    form->AddTooltip(Control(QStringLiteral("a"))->GetHwnd(), QString());
    AskForTip(control, QPoint(5, 5));
    EXPECT_FALSE(ShownTip());

    // A rectangle of the form window, where a windowless control paints.
    const CRect place(20, 200, 80, 220);
    form->AddTooltip(QStringLiteral("Last price"), &place, 1003);
    AskForTip(FormWindow(), QPoint(30, 210));
    ASSERT_TRUE(ShownTip());
    EXPECT_EQ(ShownTip()->text(), QStringLiteral("Last price"));
    AskForTip(FormWindow(), QPoint(5, 5));
    EXPECT_FALSE(ShownTip());

    // In the designer no tips are kept.
    engine.enabled = 0;
    form->AddTooltip(QStringLiteral("Design"), &place, 1004);
    form->AddTooltip(QString(), &place, 1003);
    engine.enabled = 1;
    AskForTip(FormWindow(), QPoint(30, 210));
    ASSERT_TRUE(ShownTip());
    EXPECT_EQ(ShownTip()->text(), QStringLiteral("Last price"));
}

TEST_F(FormMethodsWindowBehaviour, OriginResetPutsEveryControlBackAndTellsTheScript)
{
    for (const char* name : {"main", "a", "inner", "label1"}) {
        CCtrlBase* control = name == QLatin1String("main") ? Form() : Control(QString::fromLatin1(name));
        CRect origin;
        control->GetRect(origin);
        control->SetOriginRect(origin);
        CRect moved(1, 2, 3, 4);
        control->SetDesignRect(moved);
    }
    form->SetSizeType(1);
    engine.calls.clear();
    form->ResetOriginRect();
    CRect design;
    Control(QStringLiteral("inner"))->GetRect(design);
    EXPECT_EQ(design, CRect(10, 10, 60, 40));
    Control(QStringLiteral("label1"))->GetRect(design);
    EXPECT_EQ(design, CRect(20, 200, 80, 220));
    EXPECT_EQ(form->GetDesignFormRect(), CRect(0, 0, 400, 300));
    ASSERT_EQ(engine.calls.size(), 1);
    EXPECT_EQ(engine.calls[0].function, QStringLiteral("OnResetOriginRect"));
    EXPECT_EQ(engine.calls[0].args, QVariantList{1});
}

TEST_F(FormMethodsWindowBehaviour, PaintFillsTheBackgroundAndDrawsWindowlessControls)
{
    Form()->InvokeOnLoadEvent();
    const QImage image = FormWindow()->grab().toImage();
    EXPECT_EQ(image.pixelColor(150, 250), ColorFromRef(form->GetBackColor()));
    EXPECT_EQ(image.pixelColor(30, 210), ColorFromRef(kWindowlessFill));
}

} // namespace
