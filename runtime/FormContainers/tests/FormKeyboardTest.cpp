// The keyboard of a running form: real key presses through the form's input filter walk
// the tab order (wrapping round, past disabled or hidden stops), unless the control wants
// the key, Ctrl is held or the script's "OnKeyDown" takes it; F1 asks the application for
// the help screen when the menu has one. The delayed focus, the first-focus control and the form window's focus
// events; Escape-close with its one setting; "tag=value" drops.
#include "FormMethodsSupport.h"
#include "FormTestSupport.h"

#include "FakeApplication.h"
#include "FakeComDialog.h"
#include "FakeScriptBridge.h"
#include "LogCapture.h"

#include "DataKeeper/MenuStore.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/DesignBindDrag.h"
#include "RuntimeInterfaces/FormMessages.h"
#include "platform/WinStyles.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// The smallest form that loads: a 400 by 300 frame whose only control is the form's own "self".
// SetUp loads it for each test, and the tests then add their stops in code under "self", so tab
// orders, places and tags come from the test and not from form text.
const QString kEmptyForm = QStringLiteral(R"(
<form Name="main" Left="0" Top="0" Width="400" Height="300">
  <controls><self/></controls>
</form>)");

// A windowed control of the form: a focusable widget whose answers to the form's
// questions the test sets. It notes the directions the form tells it, the keys that reach
// it and the drops it is given.
class StopCtrl : public QWidget, public CCtrlBindableBase, public IWindowProc {
public:
    // The tag defaults to "stop", so a "tag=value" drop meant for another tag passes the control
    // by. StrongFocus is needed because a plain QWidget has no focus policy and would not be a
    // keyboard stop.
    StopCtrl(const QString& name, int tabOrder, const QString& tag = QStringLiteral("stop"))
    {
        SetName(name);
        SetTag(tag);
        m_nTabOrder = tabOrder;
        setFocusPolicy(Qt::StrongFocus);
    }
    // Does what a real control does when the form makes its window. m_rcReal must be filled in
    // before the call, since the geometry is read from it here; AddStop keeps that order.
    int Create(HWND parent, IFormCtrl* form, int id) override
    {
        setParent(WidgetOf(parent));
        m_hParentWnd = parent;
        SetFormCtrl(form);
        SetControlId(short(id));
        setGeometry(m_rcReal.GetRect().ToQRect());
        // The widget is both the window and its own message handler, so messages sent to the
        // control's handle arrive in WindowProc below.
        AttachWindow(this, this);
        // Qt hides a widget when its parent changes, so it has to be shown again after setParent;
        // a hidden stop would be skipped by the tab walk.
        show();
        return 1;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
    int NeedTabKey() override { return needTab; }
    int NeedUpDownKey() override { return needUpDown; }
    // Only notes the direction, 1 for forward and -1 for backward. It does not take the focus, so
    // when a test finds the focus on a told stop, the form has put it there.
    int SetTabNotify(int direction) override
    {
        told.append(direction);
        return 1;
    }
    void CallDragDrop(const QString& text, CPoint& point) override
    {
        // Kept as "text x,y". An empty text still leaves the space, so "ugrid=" shows up as "
        // 120,15" and can be told from no drop at all.
        drops.append(QStringLiteral("%1 %2,%3").arg(text).arg(point.x).arg(point.y));
    }

    // Answers to NeedTabKey and NeedUpDownKey. Both start at 0, which lets the form use Tab and
    // the arrows for its walk; 1 keeps those keys for the control.
    int needTab = 0;
    int needUpDown = 0;
    QList<int> told;
    QStringList keys;
    QStringList drops;

protected:
    // A control that wants Tab takes it before Qt's own focus chain does.
    bool event(QEvent* event) override
    {
        // QWidget::event turns a plain Tab into a focus change and keyPressEvent would not see it.
        // Only Key_Tab is caught, so Shift+Tab, which Qt reports as Key_Backtab, still goes the
        // usual way.
        if (event->type() == QEvent::KeyPress && needTab && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
        return QWidget::event(event);
    }
    // The base class is not called and the event stays accepted, so the key does not travel on to
    // the parent widget. A key the form's filter has used up does not get here, which is why an
    // empty list proves that the form or the script took it.
    void keyPressEvent(QKeyEvent* event) override { keys.append(QKeySequence(event->key()).toString()); }
};

// A control without a window that takes drops through its container.
class WindowlessStop : public CCtrlBindableBase {
public:
    WindowlessStop(const QString& name, int tabOrder)
    {
        SetName(name);
        SetTag(QStringLiteral("mark"));
        // The flags are added to the type bits the base class has set, not put in their place. The
        // control has no widget, so Focused() cannot report it; tests look at its told list
        // instead.
        SetControlType(GetControlType() | CTL_TYPE_WINDOWLESS | CTL_TYPE_BINDABLE);
        m_nTabOrder = tabOrder;
    }
    int SetTabNotify(int direction) override
    {
        told.append(direction);
        return 1;
    }
    // The point is noted as it comes. Unlike a windowed stop's, it is in the form's coordinates: a
    // drop at 210,110 on a control placed at 200,100 is noted as "210,110".
    BOOL OnDrop(QWidget*, const QMimeData*, DWORD, CPoint point) override
    {
        drops.append(QStringLiteral("%1,%2").arg(point.x).arg(point.y));
        return TRUE;
    }

    QList<int> told;
    QStringList drops;
};

// An application that notes the screens it is asked to open.
class HelpRecordingApplication : public FakeApplication {
public:
    int OpenScreen(HWND target, const QString& code, const QString& args, int single) override
    {
        // One line per request: target window, screen code, arguments, single flag. The F1 test
        // compares the whole line, so a change in this layout must be made there too.
        opened.append(QStringLiteral("%1 %2 %3 %4").arg(target).arg(code, args).arg(single));
        return 1;
    }
    QStringList opened;
};

// A form dialog whose window is a recording one.
class DialogStandIn : public FakeComDialog {
public:
    // Sends what is meant for the dialog to a window that records it, so a WM_CLOSE can be counted
    // without a real dialog closing.
    HWND GetHwnd() override { return window.hwnd(); }
    RecordingWindow window;
};

// Posted messages (the delayed focus, Escape-close) reach their windows.
void DeliverPosted()
{
    // One pass is not enough to rely on, because handling a posted message may post the next one,
    // as the repeated focus requests do. The fixed count also ends the wait if the messages should
    // never run dry.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// A running form in an active window with tab stops the test adds.
class FormKeys : public FormTest {
protected:
    // Order matters: the form gets its script engine before the text is loaded, and the window is
    // shown and made active last. Qt reports a focus widget only in an active window, so without
    // the final wait Focused() and Press() would have nothing to work on.
    void SetUp() override
    {
        FormTest::SetUp();
        Form()->SetScript(&engine);
        ASSERT_TRUE(Load(kEmptyForm));
        form->SetApplication(&application);
        Form()->GetCtrlWindow()->show();
        host->show();
        QApplication::setActiveWindow(host.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }
    void TearDown() override
    {
        // The test owns its controls: they leave the form before it goes.
        for (const auto& stop : windowless)
            Form()->RemoveControl(stop.get());
        for (const auto& stop : stops)
            Form()->RemoveControl(stop.get());
        windowless.clear();
        stops.clear();
        FormTest::TearDown();
    }

    // Makes a stop, gives it a window and puts it in the form, which enters it in the tab order.
    // The returned pointer stays good when more stops are added, because the vector moves the
    // unique_ptrs and not the controls.
    StopCtrl* AddStop(const QString& name, int tabOrder, const QString& tag = QStringLiteral("stop"))
    {
        auto stop = std::make_unique<StopCtrl>(name, tabOrder, tag);
        // Stops stand in a row, 50 wide and 60 apart: the first at left 10, the second at 70, the
        // third at 130. The drop test works out its expected points from these places.
        const int left = 10 + 60 * int(stops.size());
        stop->m_rcReal = CRealRect(left, 10, left + 50, 30);
        stop->SetScript(&engine);
        stop->Create(form->GetFormHwnd(), form, 1000 + int(stops.size()));
        // The stop is added after Create, so it already has its window and handle when the form
        // takes it in.
        Form()->AddControl(QStringLiteral("self"), stop.get());
        stops.push_back(std::move(stop));
        return stops.back().get();
    }
    // There is no Create call, as the control gets no window. The form is therefore set by hand,
    // and the place is the caller's choice because drops are matched against it.
    WindowlessStop* AddWindowless(const QString& name, int tabOrder, const CRealRect& place)
    {
        auto stop = std::make_unique<WindowlessStop>(name, tabOrder);
        stop->m_rcReal = place;
        stop->SetScript(&engine);
        stop->SetFormCtrl(form);
        Form()->AddControl(QStringLiteral("self"), stop.get());
        windowless.push_back(std::move(stop));
        return windowless.back().get();
    }
    // The three stops a, b, c in tab order 1, 2, 3.
    void AddThreeStops()
    {
        AddStop(QStringLiteral("a"), 1);
        AddStop(QStringLiteral("b"), 2);
        AddStop(QStringLiteral("c"), 3);
    }
    // Gives null for a name that was not added; the callers use the result straight away, so they
    // must name a stop of their own test.
    StopCtrl* Stop(const QString& name)
    {
        for (const auto& stop : stops) {
            if (stop->GetName() == name)
                return stop.get();
        }
        return nullptr;
    }
    // The name of the control with the focus.
    QString Focused()
    {
        QWidget* focus = QApplication::focusWidget();
        for (const auto& stop : stops) {
            if (stop.get() == focus)
                return stop->GetName();
        }
        return focus ? QStringLiteral("(other)") : QStringLiteral("(none)");
    }
    void FocusOn(const QString& name)
    {
        Stop(name)->setFocus();
        // A fatal assertion in a helper leaves only the helper. The test itself goes on after a
        // failure here, and its later checks may then fail as a result.
        ASSERT_EQ(Focused(), name);
    }
    // A key pressed as the user presses it: at the focused widget.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to the widget that has the focus at this moment, so a test must set the
        // focus first. With a modifier, QTest sends the modifier's own key press before the key,
        // which is why the expected lists have "Control" in front.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        DeliverPosted();
    }
    // The engine records other calls too, such as OnSetFocus, so only OnKeyDown is picked out.
    // Each call becomes one string of its arguments, for example "65 0 0".
    QStringList KeyEvents()
    {
        QStringList events;
        for (const auto& call : engine.calls) {
            if (call.function != QLatin1String("OnKeyDown"))
                continue;
            QStringList args;
            for (const QVariant& arg : call.args)
                args.append(arg.toString());
            events.append(args.join(QLatin1Char(' ')));
        }
        return events;
    }

    FakeScriptBridge bridge;
    HelpRecordingApplication application;
    std::vector<std::unique_ptr<StopCtrl>> stops;
    std::vector<std::unique_ptr<WindowlessStop>> windowless;
};

using TabOrder = FormKeys;
using TabOrderKeys = FormKeys;
using TabOrderDelayedFocus = FormKeys;
using FormEscapeClose = FormKeys;
using FormDrop = FormKeys;

TEST_F(TabOrder, StopsGoInByTabOrderAfterEqualOnesAndOnlyWithAnOrderAboveZero)
{
    AddStop(QStringLiteral("c"), 3);
    AddStop(QStringLiteral("a"), 1);
    AddStop(QStringLiteral("b1"), 2);
    AddStop(QStringLiteral("none"), 0);
    AddStop(QStringLiteral("b2"), 2);
    StopCtrl* off = AddStop(QStringLiteral("off"), 4);
    AddWindowless(QStringLiteral("mark"), 5, CRealRect(0, 0, 1, 1));
    // Added as c3, a1, b1 2, none 0, b2 2, off 4, mark 5. b2 goes behind b1 because equal orders
    // keep the order of adding, "none" stays out with its 0, and the windowless mark counts like
    // the others.
    QStringList order;
    for (CCtrlBase* stop : Form()->GetTabOrderList())
        order.append(stop->GetName());
    EXPECT_EQ(order, (QStringList{"a", "b1", "b2", "c", "off", "mark"}));

    // A control whose TabStop goes off is taken out when its order is set again.
    form->RemoveFromTabOrder(off);
    off->m_bTabStop = 0;
    form->AddToTabOrder(off);
    EXPECT_FALSE(Form()->GetTabOrderList().contains(off));
}

TEST_F(TabOrderKeys, KeysWalkTheTabOrderRoundPastStopsThatCannotTakeTheFocus)
{
    const struct {
        const char* from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* disabled; // stops disabled first
        const char* hidden;   // stops hidden first
        const char* to;
    } cases[] = {
        {"a", Qt::Key_Tab, Qt::NoModifier, "", "", "b"},
        {"c", Qt::Key_Tab, Qt::NoModifier, "", "", "a"},
        {"a", Qt::Key_Backtab, Qt::ShiftModifier, "", "", "c"},
        {"c", Qt::Key_Backtab, Qt::ShiftModifier, "", "", "b"},
        {"a", Qt::Key_Down, Qt::NoModifier, "", "", "b"},
        {"b", Qt::Key_Up, Qt::NoModifier, "", "", "a"},
        {"a", Qt::Key_Asterisk, Qt::KeypadModifier, "", "", "b"},
        {"a", Qt::Key_Slash, Qt::KeypadModifier, "", "", "c"},
        {"a", Qt::Key_Tab, Qt::NoModifier, "b", "", "c"},
        {"a", Qt::Key_Tab, Qt::NoModifier, "", "b", "c"},
        {"a", Qt::Key_Tab, Qt::NoModifier, "bc", "", "a"},
        {"c", Qt::Key_Backtab, Qt::ShiftModifier, "ab", "", "c"},
    };
    AddThreeStops();
    for (const auto& row : cases) {
        for (const auto& stop : stops) {
            // Both states are set afresh from the row for each stop, which also undoes the row
            // before. The names are looked for as parts of the string, so "bc" means b and c; this
            // works because the names are single letters.
            stop->setEnabled(!QByteArray(row.disabled).contains(stop->GetName().toLatin1()));
            stop->setVisible(!QByteArray(row.hidden).contains(stop->GetName().toLatin1()));
        }
        // The focus is set after the states, since Qt takes it away from a widget that is disabled
        // or hidden. In the rows where the two other stops are disabled, the walk goes the whole
        // way round and ends where it began.
        FocusOn(QString::fromLatin1(row.from));
        Press(row.key, row.modifiers);
        EXPECT_EQ(Focused(), QString::fromLatin1(row.to))
            << row.from << " key " << row.key << " disabled " << row.disabled << " hidden " << row.hidden;
    }
}

TEST_F(TabOrderKeys, TheFormLeavesTheKeyToTheControlUnderCtrlOrWhenTheScriptTakesIt)
{
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int needTab;
        int needUpDown;
        const char* answer; // of "OnKeyDown"; null: no answer
        const char* to;
        const char* keysAtControl;
    } cases[] = {
        {"Tab in a control that wants it", Qt::Key_Tab, Qt::NoModifier, 1, 0, nullptr, "a", "Tab"},
        {"Down in a control that wants the arrows", Qt::Key_Down, Qt::NoModifier, 0, 1, nullptr, "a", "Down"},
        {"Up in a control that wants only Tab", Qt::Key_Up, Qt::NoModifier, 1, 0, nullptr, "c", ""},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 0, 0, nullptr, "a", "Control Tab"},
        {"Ctrl+Down", Qt::Key_Down, Qt::ControlModifier, 0, 0, nullptr, "a", "Control Down"},
        {"Ctrl and the keypad's *", Qt::Key_Asterisk, Qt::ControlModifier | Qt::KeypadModifier, 0, 0, nullptr, "a",
         "Control *"},
        {"the script answers 1", Qt::Key_Tab, Qt::NoModifier, 0, 0, "1", "a", ""},
        {"the script answers True", Qt::Key_Down, Qt::NoModifier, 0, 0, "True", "a", ""},
        {"the script answers 0", Qt::Key_Tab, Qt::NoModifier, 0, 0, "0", "b", ""},
    };
    AddThreeStops();
    StopCtrl* a = Stop(QStringLiteral("a"));
    for (const auto& row : cases) {
        a->needTab = row.needTab;
        a->needUpDown = row.needUpDown;
        a->keys.clear();
        // A null answer becomes an invalid QVariant, a script that returns nothing, and the form
        // then acts as usual. "1" and "True" keep the focus on a and the key away from it; "0"
        // lets Tab go on to b.
        engine.callResult = row.answer ? QVariant(QString::fromLatin1(row.answer)) : QVariant();
        FocusOn(QStringLiteral("a"));
        Press(row.key, row.modifiers);
        EXPECT_EQ(Focused(), QString::fromLatin1(row.to)) << row.what;
        EXPECT_EQ(a->keys.join(QLatin1Char(' ')), QString::fromLatin1(row.keysAtControl)) << row.what;
    }
}

TEST_F(TabOrderKeys, OnKeyDownHearsTheKeyThenItsCharacterAndSystemKeysOnce)
{
    AddThreeStops();
    FocusOn(QStringLiteral("a"));
    engine.calls.clear();
    // A gives two calls: 65 for the key, then 97 for the character "a". Ctrl+Right and Alt+X give
    // one for the modifier and one for the key, with no character after them.
    Press(Qt::Key_A);
    Press(Qt::Key_Right, Qt::ControlModifier);
    Press(Qt::Key_X, Qt::AltModifier);
    Press(Qt::Key_Asterisk, Qt::KeypadModifier);
    // Key, system flag, Ctrl; the modifier keys are keys too. The keypad's "*" moved the
    // focus, so its character never came.
    EXPECT_EQ(KeyEvents(),
              (QStringList{"65 0 0", "97 0 0", "17 0 1", "39 0 1", "18 1 0", "88 1 0", "106 0 0"}));
    EXPECT_EQ(Focused(), QStringLiteral("b"));
}

TEST_F(TabOrderKeys, F1AsksForTheHelpScreenOfTheFormAndGoesOn)
{
    HostWindow mainWindow;
    application.mainWnd = &mainWindow;
    form->SetTrCode(QStringLiteral("0101"));
    AddThreeStops();
    FocusOn(QStringLiteral("b"));
    // Without a help screen in the menu the key goes on (to the main window's F1).
    CMenuStore menu;
    application.menuStore = &menu;
    // Two things must hold for the request: the menu knows a HELP screen and Ctrl is up. In either
    // case F1 still reaches b, so asking for help does not use up the key.
    Press(Qt::Key_F1);
    EXPECT_TRUE(application.opened.isEmpty());
    EXPECT_EQ(Stop(QStringLiteral("b"))->keys, QStringList{QStringLiteral("F1")});

    // With one, F1 asks for it once the key has gone on.
    ASSERT_TRUE(menu.LoadFromText(R"(<Menu><Item screen="HELP" tr="HELP" name="Help" file="Help.xml" type="1"/></Menu>)"));
    Press(Qt::Key_F1);
    EXPECT_EQ(Stop(QStringLiteral("b"))->keys, (QStringList{QStringLiteral("F1"), QStringLiteral("F1")}));
    QCoreApplication::processEvents();
    // The request goes to the main window's handle with the form's code, 0101, as the argument, so
    // the help screen can tell which form asked.
    EXPECT_EQ(application.opened, QStringList{QStringLiteral("%1 HELP 0101 0").arg(mainWindow.hwnd())});
    // Not with Ctrl.
    Press(Qt::Key_F1, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(application.opened.size(), 1);
    // The menu is a local of this test, while the application is a member of the fixture and lives
    // on into TearDown. The pointer must be cleared before the menu goes.
    application.menuStore = nullptr;
}

TEST_F(TabOrder, AWindowlessStopIsReachedAndEveryStopIsToldTheDirection)
{
    AddStop(QStringLiteral("a"), 1);
    WindowlessStop* mark = AddWindowless(QStringLiteral("mark"), 2, CRealRect(200, 100, 260, 120));
    AddStop(QStringLiteral("c"), 3);
    FocusOn(QStringLiteral("a"));
    Press(Qt::Key_Tab);
    // The windowless stop takes the focus itself when it is told.
    EXPECT_EQ(mark->told, QList<int>{1});
    // The form has told the mark but has no widget to give the focus to, so Qt's focus stays on a.
    // The next press would start from a again, hence the explicit move to c before walking
    // backward.
    EXPECT_EQ(Focused(), QStringLiteral("a"));
    FocusOn(QStringLiteral("c"));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(mark->told, (QList<int>{1, -1}));
    // The focus is still on c, so Tab wraps round to a. Its told list holds just this one entry,
    // which shows that FocusOn, a plain Qt setFocus, does not tell the stop a direction.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Stop(QStringLiteral("a"))->told, QList<int>{1});
    EXPECT_EQ(Focused(), QStringLiteral("a"));

    FocusOn(QStringLiteral("c"));
    ASSERT_EQ(Form()->SetFocusNextEnable(0), 1);
    DeliverPosted();
    EXPECT_EQ(Focused(), QStringLiteral("a"));
}

TEST_F(TabOrder, ScriptWalkersMoveFromTheGivenOrderAndRefuseBadArguments)
{
    AddThreeStops();
    CCtrlBase* self = form->FindControl(QString());
    CTypeInfo* next = self->GetTypeInfo(QStringLiteral("SetFocusNextEnable"));
    CTypeInfo* prev = self->GetTypeInfo(QStringLiteral("SetFocusPrevEnable"));
    ASSERT_TRUE(next && prev);
    void* result = nullptr;
    // The walk starts from order 2 and not from the stop with the focus: next gives c (3). With
    // the focus then on c, prev with the same 2 gives a (1), where a walk from c would give b.
    QVariantList two{2};
    EXPECT_EQ(next->doFunction(self, &two, next->GetFormat(), result), 1);
    DeliverPosted();
    EXPECT_EQ(Focused(), QStringLiteral("c"));
    EXPECT_EQ(prev->doFunction(self, &two, prev->GetFormat(), result), 1);
    DeliverPosted();
    EXPECT_EQ(Focused(), QStringLiteral("a"));

    LogCapture log;
    QVariantList text{QStringLiteral("two")};
    // "two" cannot be read as a number, so the call returns 0 and logs a warning instead of
    // walking from some default order.
    EXPECT_EQ(next->doFunction(self, &text, next->GetFormat(), result), 0);
    EXPECT_TRUE(log.Texts(QStringLiteral("StdFormContainer")).contains(QStringLiteral("Argument Parsing Error")));
    ASSERT_FALSE(log.RecordsAt(QStringLiteral("WARN")).isEmpty());
}

TEST_F(TabOrder, TheFirstFocusControlCountsOnceThenTheFirstStop)
{
    AddThreeStops();
    form->SetFirstFocusCtrl(QStringLiteral("c"));
    form->SetVirtualScreen(0);
    form->GoFirstTab();
    DeliverPosted();
    EXPECT_EQ(Focused(), QStringLiteral("c"));
    // The name is used up by the first GoFirstTab. Were it kept, the second call below would go to
    // c again instead of the first stop.
    EXPECT_EQ(form->GetFirstFocusCtrl(), QString());
    EXPECT_EQ(form->GetFocusCtrl(), Stop(QStringLiteral("c"))->GetHwnd());

    // The remembered window is cleared and the focus moved off the stops, so the second result
    // cannot come from what the first call left behind.
    form->SetFocusCtrl(0);
    host->setFocus();
    form->GoFirstTab();
    DeliverPosted();
    EXPECT_EQ(Focused(), QStringLiteral("a"));
}

TEST_F(TabOrder, GoLastTabReachesTheHighestTabOrder)
{
    // Orders far above the number of stops, as form files number them.
    AddStop(QStringLiteral("a"), 10);
    AddStop(QStringLiteral("b"), 20);
    AddStop(QStringLiteral("c"), 30);
    form->SetVirtualScreen(0);
    form->GoLastTab();
    DeliverPosted();
    EXPECT_EQ(Focused(), QStringLiteral("c"));
    // The last stop is reached by walking backward, so it is told -1, as it would be by Shift+Tab.
    EXPECT_EQ(Stop(QStringLiteral("c"))->told, QList<int>{-1});
}

TEST_F(TabOrderDelayedFocus, RequestsRefocusTheFirstStopForHalfASecondThenPauseOnce)
{
    // A stop without a window never holds the focus, so every request asks for it again.
    WindowlessStop* mark = AddWindowless(QStringLiteral("mark"), 1, CRealRect(0, 0, 10, 10));
    quint64 now = 1000;
    // A clock that moves 100 ms at each reading makes the half second exact and free of real
    // waiting. It also counts: the value of now shows how often the form has looked at the time.
    Form()->SetTickSource([&now] {
        const quint64 tick = now;
        now += 100;
        return tick;
    });
    host->setFocus();

    // Outside a virtual screen the form does not ask.
    PostMessage(form->GetFormHwnd(), WM_FORM_DELAY_FOCUS, 0);
    DeliverPosted();
    EXPECT_TRUE(mark->told.isEmpty());

    // Screen 0 is a valid virtual screen and not "none": the same message that was ignored above
    // now starts the requests.
    form->SetVirtualScreen(0);
    PostMessage(form->GetFormHwnd(), WM_FORM_DELAY_FOCUS, 0);
    DeliverPosted();
    // At 1000, 1100, ... 1400; at 1500 the period is over and the requests stop.
    EXPECT_EQ(mark->told.size(), 5);
    // Six readings, from 1000 to 1500: five asked for the focus and the sixth found the 500 ms
    // used up. A seventh would have left 1700, so the form has really stopped asking.
    EXPECT_EQ(now, 1600u);

    // The next request starts a new period.
    mark->told.clear();
    PostMessage(form->GetFormHwnd(), WM_FORM_DELAY_FOCUS, 0);
    DeliverPosted();
    // The new period starts at 1600, asks up to 2000 and ends at 2100. The old start time must not
    // be kept, or this request would find its period long over.
    EXPECT_EQ(mark->told.size(), 5);
}

TEST_F(TabOrderDelayedFocus, TheFormWindowPassesItsFocusOnToTheRememberedControl)
{
    AddThreeStops();
    FocusOn(QStringLiteral("a"));
    engine.calls.clear();
    form->SetFocusCtrl(Stop(QStringLiteral("b"))->GetHwnd());
    Form()->GetCtrlWindow()->setFocus();
    DeliverPosted();
    EXPECT_EQ(Focused(), QStringLiteral("b"));
    QStringList events;
    for (const auto& call : engine.calls)
        events.append(call.function);
    // The form window gains the focus, then loses it as it passes it on to b, and the script hears
    // each once. The calls were cleared after the focus was put on a, so only this passage is
    // counted.
    EXPECT_EQ(events, (QStringList{"OnSetFocus", "OnKillFocus"}));

    // A focus request with a window remembers it.
    PostMessage(form->GetFormHwnd(), WM_FORM_DELAY_FOCUS, WPARAM(Stop(QStringLiteral("c"))->GetHwnd()));
    DeliverPosted();
    EXPECT_EQ(Focused(), QStringLiteral("c"));
    EXPECT_EQ(form->GetFocusCtrl(), Stop(QStringLiteral("c"))->GetHwnd());
}

TEST_F(FormEscapeClose, EscapeClosesTheHostingFrameOrDialogOnceWhenTheSettingSaysSo)
{
    const struct {
        const char* setting; // null: none
        bool dialog;
        // When set, the lock wins over the setting for frame and dialog alike.
        bool locked; // the script's LockFormClose
        int frameCloses;
        int dialogCloses;
    } cases[] = {
        {"1", false, false, 1, 0}, {"1yes", false, false, 1, 0}, {"0", false, false, 0, 0},
        {nullptr, false, false, 0, 0}, {"1", false, true, 0, 0}, {"1", true, false, 0, 1},
        {"", true, false, 0, 0},     {"1", true, true, 0, 0},
    };
    // Each row makes its own form in its own frame, so the fixture's form is not needed. No stops
    // are added in this test, so TearDown has none to remove from a form that is gone.
    DestroyForm();
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << (row.setting ? row.setting : "(none)") << " dialog " << row.dialog
                                        << " locked " << row.locked);
        // The configuration is shared by the whole process and not held by the form. It is cleared
        // for each row, so that the row without a setting does not see the last one, and again
        // after the loop for the tests that follow.
        CMemoryImpl::RmConfig(QStringLiteral("MainConfig"), QStringLiteral("ESCClose::ESCClose"));
        if (row.setting)
            CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("ESCClose::ESCClose"),
                                   QString::fromLatin1(row.setting));
        RecordingFrame frame;
        frame.show();
        DialogStandIn dialog;
        IFormCtrl* made = CreateMainForm();
        auto* screen = dynamic_cast<CStdFormContainer*>(made);
        screen->SetScript(&engine);
        ASSERT_EQ(screen->Create(frame.hwnd(), nullptr, CStdFormContainer::NextFormId()), 1);
        if (row.dialog)
            made->SetFormDlg(&dialog);
        if (row.locked) {
            CTypeInfo* lock = screen->GetTypeInfo(QStringLiteral("LockFormClose"));
            QVariantList on{1};
            void* result = nullptr;
            ASSERT_EQ(lock->doFunction(screen, &on, lock->GetFormat(), result), 1);
        }
        QWidget* window = screen->GetCtrlWindow();
        window->show();
        QApplication::setActiveWindow(&frame);
        window->setFocus();
        QTest::keyClick(window, Qt::Key_Escape);
        DeliverPosted();
        EXPECT_EQ(frame.Of(WM_CLOSE).size(), row.frameCloses);
        EXPECT_EQ(dialog.window.Of(WM_CLOSE).size(), row.dialogCloses);
        // The form goes at the end of each round, while the frame and the dialog it refers to are
        // still alive.
        DestroyMainForm(made);
    }
    CMemoryImpl::RmConfig(QStringLiteral("MainConfig"), QStringLiteral("ESCClose::ESCClose"));
}

TEST_F(FormDrop, ATagAndValueReachEveryWindowedControlOfThatTag)
{
    StopCtrl* grid1 = AddStop(QStringLiteral("grid1"), 1, QStringLiteral("ugrid"));
    StopCtrl* other = AddStop(QStringLiteral("other"), 2, QStringLiteral("uedit"));
    StopCtrl* grid2 = AddStop(QStringLiteral("grid2"), 3, QStringLiteral("ugrid"));
    QWidget* window = Form()->GetCtrlWindow();
    const struct {
        const char* text;
        Qt::KeyboardModifiers modifiers;
        Qt::DropAction action; // the drop action of the drag; Qt::IgnoreAction: refused
        const char* atGrids;
    } cases[] = {
        {"ugrid=005930", Qt::NoModifier, Qt::MoveAction, "005930 "},
        {"ugrid=A=B", Qt::ControlModifier, Qt::CopyAction, "A=B "},
        {"ugrid=", Qt::NoModifier, Qt::MoveAction, " "},
        {"ugrid 005930", Qt::NoModifier, Qt::IgnoreAction, ""},
        {"chart=005930", Qt::NoModifier, Qt::IgnoreAction, ""},
    };
    for (const auto& row : cases) {
        grid1->drops.clear();
        grid2->drops.clear();
        QMimeData data;
        data.setData(kDesignBindMimeType, QByteArray(row.text));
        // The point is the form's; each control gets it in its own coordinates.
        const QPoint point(130, 25);
        QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, row.modifiers);
        QApplication::sendEvent(window, &enter);
        // Qt builds a drag event as not accepted, so a form that does nothing counts as a refusal,
        // shown here as IgnoreAction.
        EXPECT_EQ(enter.isAccepted() ? enter.dropAction() : Qt::IgnoreAction, row.action) << row.text;
        // The drop itself as the form takes it, also where the drag was refused.
        EXPECT_EQ(Form()->OnDrop(window, &data, DROPEFFECT_MOVE, CPoint(point)), TRUE);
        const QString expected = QString::fromLatin1(row.atGrids);
        if (expected.isEmpty()) {
            EXPECT_TRUE(grid1->drops.isEmpty() && grid2->drops.isEmpty()) << row.text;
            continue;
        }
        // grid1 stands at 10,10 and grid2 at 130,10, so the form's point 130,25 becomes 120,15 and
        // 0,15. The point lies outside grid1, which gets the drop all the same: the tag chooses
        // the controls, not the place.
        EXPECT_EQ(grid1->drops, QStringList{expected + QStringLiteral("120,15")}) << row.text;
        EXPECT_EQ(grid2->drops, QStringList{expected + QStringLiteral("0,15")}) << row.text;
    }
    EXPECT_TRUE(other->drops.isEmpty());
}

TEST_F(FormDrop, AWindowlessControlThatTakesDropsGetsThemThroughItsContainer)
{
    // Tab order 0 keeps the mark out of the tab walk but not out of drops, which are matched by
    // place alone.
    WindowlessStop* mark = AddWindowless(QStringLiteral("mark"), 0, CRealRect(200, 100, 260, 120));
    QMimeData data;
    const struct {
        CPoint point;
        DWORD keyState;
        DWORD effect;
    } cases[] = {
        {CPoint(210, 110), 0, DROPEFFECT_MOVE},
        {CPoint(210, 110), MK_CONTROL, DROPEFFECT_COPY},
        {CPoint(10, 110), 0, DROPEFFECT_NONE},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Form()->CCtrlContainerBase::OnDragEnter(nullptr, &data, row.keyState, row.point), row.effect);
    EXPECT_EQ(Form()->CCtrlContainerBase::OnDrop(nullptr, &data, DROPEFFECT_MOVE, CPoint(210, 110)), TRUE);
    // The point is left of the mark, which starts at 200, so the mark is not called. The container
    // still answers TRUE, so the return value does not tell whether a control took the drop; the
    // list checked next does.
    EXPECT_EQ(Form()->CCtrlContainerBase::OnDrop(nullptr, &data, DROPEFFECT_MOVE, CPoint(10, 110)), TRUE);
    EXPECT_EQ(mark->drops, QStringList{QStringLiteral("210,110")});
}

} // namespace
