/*
 * Checks which properties, methods and events a control registers for the designer and for
 * scripts, and what happens when they are used. The registration tests flatten the type table into
 * Member values and compare them, in order, with the expected lists. Property tests read and write
 * text through property and setProperty, while method tests go through callMethod, which finds the
 * handler by name. Fake form, engine and bridge objects stand in for the surroundings, and the
 * engine's enabled value switches a control between designer and run-time behaviour.
 */
#include "TestControls.h"

#include "CommonKit/TypeInfo.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "LogCapture.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

namespace {

using WindowedCtrl = TestWindowedCtrl<QWidget>;

// One registered member as the designer and the script writers see it.
struct Member {
    // The kind decides which other fields are filled. The rest keep their defaults, so comparing
    // two members also shows a field set for the wrong kind.
    QString kind; // "property", "method" or "event"
    QString name;
    QString category;  // properties
    QString format;
    int editKind = 0;  // properties
    QString list;      // properties
    bool readOnly = false;
    QString signature; // methods and events
    QString help;

    bool operator==(const Member&) const = default;
};

// Lets GoogleTest print a readable member when two lists differ. It is found through the namespace
// of Member, so it has to stay in the same one.
std::ostream& operator<<(std::ostream& out, const Member& m)
{
    return out << m.kind.toStdString() << " " << m.name.toStdString() << " [" << m.category.toStdString() << "] \""
               << m.format.toStdString() << "\" " << m.editKind << " \"" << m.list.toStdString() << "\" "
               << (m.readOnly ? "read-only " : "") << m.signature.toStdString() << " \"" << m.help.toStdString()
               << "\"";
}

// Leaves signature and help empty. commonMembers copies the help text for properties too, so a
// property that gained one would no longer match.
Member prop(const char* name, const char* category, const char* format, int kind, const char* list = "",
            bool readOnly = false)
{
    return {"property", name, category, format, kind, list, readOnly, {}, {}};
}

// Category, edit kind and list stay at their defaults, as commonMembers fills them only for
// properties.
Member method(const char* name, const char* signature, const char* format, const char* help)
{
    return {"method", name, {}, format, 0, {}, false, signature, help};
}

// The members of the control base after the kit's own, in registration order.
QList<Member> commonMembers(CCtrlBase& ctrl)
{
    QList<Member> members;
    for (unsigned i = 0; i < ctrl.GetTypeCount(); ++i) {
        const CTypeInfo* info = ctrl.GetTypeInfo(i);
        if (info->GetName() == QLatin1String("Name") || info->GetName() == QLatin1String("ClassName")
            || info->GetName() == QLatin1String("ClassID"))
            continue;
        Member m;
        m.name = info->GetName();
        m.format = info->GetFormat();
        m.help = info->GetHelp();
        if (info->IsProperty()) {
            m.kind = QStringLiteral("property");
            m.category = info->GetCategory();
            m.editKind = info->GetEditKind();
            m.list = info->GetListText();
            m.readOnly = info->IsReadOnly();
        } else {
            m.kind = info->IsMethod() ? QStringLiteral("method") : QStringLiteral("event");
            m.signature = info->GetSignature();
        }
        members.append(m);
    }
    return members;
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const QList<Member>& placementMembers()
{
    static const QList<Member> members{
        prop("Rect", "Appearance", "s", 4, "", true),
        prop("Left", "Rect", "i", 1),
        prop("Top", "Rect", "i", 1),
        prop("Width", "Rect", "i", 1),
        prop("Height", "Rect", "i", 1),
        prop("ScreenLeft", "Rect", "i", 4, "", true),
        prop("ScreenTop", "Rect", "i", 4, "", true),
        prop("Docking", "Appearance", "i", 3, "None\nLeft\nTop\nRight\nBottom\nBody\n"),
        prop("VAnchor", "Appearance", "i", 3, "None\nMove\nResize\n"),
        prop("HAnchor", "Appearance", "i", 3, "None\nMove\nResize\n"),
        prop("Show", "Appearance", "b", 2),
        prop("Enable", "Appearance", "b", 2),
        prop("KeepValue", "Appearance", "b", 2),
        prop("IgnoreRMenu", "Appearance", "b", 2),
        prop("Tooltip", "Appearance", "s", 1),
        prop("LeftControlName", "LinkPosition", "s", 1),
        prop("RightControlName", "LinkPosition", "s", 1),
        prop("ControlGap", "LinkPosition", "i", 1),
    };
    return members;
}

// Kept apart from the placement members because windowless controls do not register these two.
const QList<Member> kTabMembers{prop("TabStop", "Navigation", "b", 2), prop("TabOrder", "Navigation", "i", 1)};

// A group of its own because ActiveX wrappers leave these four out.
const QList<Member> kLookMembers{
    prop("Font", "Appearance", "s", 11),
    prop("ForeColor", "Appearance", "s", 13),
    prop("BackColor", "Appearance", "s", 13),
    prop("BorderColor", "Appearance", "s", 13),
};

// The texts are compared character by character: the LinkInfoScope list has no final newline while
// the LinkIOType list has one, and the signatures must match down to each bracket.
const QList<Member> kLinkAndMethodMembers{
    prop("LinkInfoScope", "LinkInfo", "i", 3, "None\nForm\nCompositeForm\nGroup"),
    prop("LinkInfoKey", "LinkInfo", "s", 1),
    prop("LinkIOType", "LinkInfo", "i", 3, "None\nSend\nRecv\nBoth\n"),
    method("Update", "()", "", "Update"),
    method("Redraw", "()", "", "Redraw"),
    method("SetFocus", "()", "", "Claims the input focus"),
    method("GetRealRect", "(flag(l:left,t,r,b,w,h,R:(l,t,r,b))", "s", "obtain the size of the actual control"),
    method("SetRealRect", "(nLeft, nTop, nWidth, nHeight)", "iiii", "Sets the size of the actual control"),
    method("GetDesignRect", "(flag(l:left,t,r,b,w,h))", "s", "Obtain the design(Reference) size of the control"),
    method("SetDesignRect", "(nLeft, nTop, nWidth, nHeight)", "iiii",
           "Set the design(Reference) size of the control."),
    method("GetOriginRect", "(flag(l:left,t,r,b,w,h)", "s", "Obtain the first loaded size of the control"),
};

// Expected after all other members, and only when m_bDragDrop is set on a control that is no
// ActiveX wrapper.
const Member kDragDropEvent{"event", "OnDragDrop", {}, {}, 0, {}, false, "(self, objArgument, x, y)", "OnDragDrop"};

// Calls a script method of the control the way an engine does: the arguments packed by
// the fake engine, the handler found by name.
struct ScriptCall {
    // An unknown name, or one that is no method, leaves 0 and an invalid result. A handler that
    // rejects its arguments also gives 0, but with the result false.
    int handled = 0;
    QVariant result;
};

ScriptCall callMethod(CCtrlBase& ctrl, FakeScript& engine, const QString& name, const QVariantList& args)
{
    CTypeInfo* info = ctrl.GetTypeInfo(name);
    if (!info || !info->IsMethod())
        return {};
    // The handler is given a pointer to a modifiable list, so the constant arguments are copied
    // first.
    QVariantList pack = args;
    void* result = nullptr;
    ScriptCall call;
    call.handled = info->doFunction(&ctrl, &pack, info->GetFormat(), result);
    // Has to follow the call, since it turns whatever the handler left in result into a comparable
    // value.
    call.result = FakeScript::ValueOf(result);
    return call;
}

} // namespace

TEST(CtrlScript, CommonMembersOfAWindowedControl)
{
    // A plain CCtrlBase counts as windowed without further setup, so the tab members are expected.
    CCtrlBase ctrl;
    EXPECT_EQ(commonMembers(ctrl), placementMembers() + kTabMembers + kLookMembers + kLinkAndMethodMembers);
}

TEST(CtrlScript, WindowlessControlsHaveNoTabMembers)
{
    TestWindowlessCtrl label;
    EXPECT_EQ(commonMembers(label), placementMembers() + kLookMembers + kLinkAndMethodMembers);
}

TEST(CtrlScript, ActiveXWrappersHaveNoFontOrColoursAndNoDragDropEvent)
{
    CCtrlBase wrapper;
    // The type and the drop flag are set before the members are read, because both decide what is
    // registered. Here the drop flag is on and the event is still absent.
    wrapper.SetControlType(CTL_TYPE_WINDOWED | CTL_TYPE_ACTIVEX);
    wrapper.m_bDragDrop = 1;
    EXPECT_EQ(commonMembers(wrapper), placementMembers() + kTabMembers + kLinkAndMethodMembers);

    CCtrlBase dropTarget;
    dropTarget.m_bDragDrop = 1;
    EXPECT_EQ(commonMembers(dropTarget),
              placementMembers() + kTabMembers + kLookMembers + kLinkAndMethodMembers + QList<Member>{kDragDropEvent});
}

TEST(CtrlScript, RectangleProperties)
{
    FakeFormCtrl form;
    // The factors differ so that mixed-up axes would show. The current rectangle below is the
    // design one zoomed: 10 and 110 times 1.5 give 15 and 165, 20 and 50 times 2 give 40 and 100.
    form.zoom = CZoomRate(1.5, 2.0);
    CCtrlBase ctrl;
    ctrl.SetFormCtrl(&form);
    ctrl.m_rcDesign = CRect(10, 20, 110, 50);
    ctrl.m_rcReal = CRealRect(15, 40, 165, 100);

    // The text holds left, top, width and height, not four sides: 110 - 10 = 100 and 50 - 20 = 30.
    EXPECT_EQ(property(ctrl, "Rect"), QStringLiteral("(10, 20, 100, 30)"));
    EXPECT_EQ(setProperty(ctrl, "Rect", QStringLiteral("(1, 2, 3, 4)")), 0) << "read-only";
    EXPECT_EQ(property(ctrl, "Left"), QStringLiteral("10"));
    EXPECT_EQ(property(ctrl, "Width"), QStringLiteral("100"));

    // Width and height: unzoomed into the design rectangle, zoomed by the form for the
    // current one.
    EXPECT_EQ(setProperty(ctrl, "Width", QStringLiteral("80")), 1);
    EXPECT_EQ(ctrl.m_rcDesign, CRect(10, 20, 90, 50));
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(15, 40, 135, 100));
    // Leading blanks, a plus sign and a trailing unit are accepted and read as 20. The current
    // bottom is then 40 + 20 * 2 = 80.
    EXPECT_EQ(setProperty(ctrl, "Height", QStringLiteral("  +20px")), 1);
    EXPECT_EQ(ctrl.m_rcDesign, CRect(10, 20, 90, 40));
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(15, 40, 135, 80));

    // Left and top move with the size kept.
    EXPECT_EQ(setProperty(ctrl, "Left", QStringLiteral("30")), 1);
    EXPECT_EQ(ctrl.m_rcDesign, CRect(30, 20, 110, 40));
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(45, 40, 165, 80));
    // 5 * 2 = 10 is the new current top, and the height of 40 puts the bottom at 50.
    EXPECT_EQ(setProperty(ctrl, "Top", QStringLiteral("5")), 1);
    EXPECT_EQ(ctrl.m_rcDesign, CRect(30, 5, 110, 25));
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(45, 10, 165, 50));

    // While the left side is linked to another control, Left is refused.
    ctrl.m_strLeftCtrlName = QStringLiteral("edtCode");
    // The refusal shows as 0 and leaves both rectangles as they were; reading Left still works.
    EXPECT_EQ(setProperty(ctrl, "Left", QStringLiteral("99")), 0);
    EXPECT_EQ(ctrl.m_rcDesign, CRect(30, 5, 110, 25));
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(45, 10, 165, 50));
    EXPECT_EQ(property(ctrl, "Left"), QStringLiteral("30"));

    // Without a parent window there is no screen position.
    EXPECT_EQ(property(ctrl, "ScreenLeft"), QStringLiteral("0"));
    EXPECT_EQ(property(ctrl, "ScreenTop"), QStringLiteral("0"));
}

TEST(CtrlScript, ScreenPositionIsTheGrapperPlaceOnTheScreen)
{
    FakeFormCtrl form;
    TestParentWindow formWindow(400, 300);
    formWindow.move(100, 50);
    formWindow.show();
    form.formHwnd = formWindow.hwnd();
    TestWindowlessCtrl label;
    label.SetFormCtrl(&form);
    label.SetParentWindow(formWindow.hwnd());
    label.m_rcReal = CRealRect(10, 20, 60, 40);
    // The expected point is asked of the window itself instead of being added up from the move, so
    // it holds wherever the window really ends up.
    const QPoint expected = formWindow.mapToGlobal(QPoint(10, 20));
    EXPECT_EQ(property(label, "ScreenLeft"), QString::number(expected.x()));
    EXPECT_EQ(property(label, "ScreenTop"), QString::number(expected.y()));
}

TEST(CtrlScript, ShowHidesWindowsOnlyAtRunTime)
{
    FakeScript engine;
    // Puts the control in the designer state for the first half of the test.
    engine.enabled = 0;
    FakeFormCtrl form;
    form.script = &engine;
    TestParentWindow parent(400, 300);
    parent.show();
    WindowedCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(parent.hwnd(), &form, 1));
    ctrl.SetScript(&engine);
    ctrl.show();

    EXPECT_EQ(setProperty(ctrl, "Show", QStringLiteral("0")), 1);
    EXPECT_EQ(property(ctrl, "Show"), QStringLiteral("0"));
    EXPECT_TRUE(ctrl.isVisible()) << "the designer keeps every control in sight";

    engine.enabled = 1;
    // The stored value is already 0 from the designer step, yet the window must hide now. A setter
    // that returned early on an unchanged value would break this.
    setProperty(ctrl, "Show", QStringLiteral("0"));
    EXPECT_FALSE(ctrl.isVisible());
    setProperty(ctrl, "Show", QStringLiteral("1"));
    EXPECT_TRUE(ctrl.isVisible());

    // A windowless control repaints its place and shows or drops its tip.
    TestWindowlessCtrl label;
    label.SetFormCtrl(&form);
    label.SetScript(&engine);
    label.SetParentWindow(parent.hwnd());
    label.SetControlId(4);
    label.m_rcReal = CRealRect(10, 10, 60, 30);
    label.m_strTooltip = QStringLiteral("Last price");
    // Drops whatever was recorded before, so that the two entries counted below come from the two
    // Show changes.
    form.tooltips.clear();
    setProperty(label, "Show", QStringLiteral("0"));
    setProperty(label, "Show", QStringLiteral("1"));
    ASSERT_EQ(form.tooltips.size(), 2);
    // Hiding hands over an empty text, which drops the tip; showing sends the text again with the
    // control's current rectangle and id.
    EXPECT_EQ(form.tooltips[0].text, QString());
    EXPECT_EQ(form.tooltips[1].text, QStringLiteral("Last price"));
    EXPECT_EQ(form.tooltips[1].rect, CRect(10, 10, 60, 30));
    EXPECT_EQ(form.tooltips[1].id, 4);

    // Without a form only the value changes.
    CCtrlBase loose;
    EXPECT_EQ(setProperty(loose, "Show", QStringLiteral("0")), 1);
    EXPECT_EQ(loose.m_bShow, 0);
}

TEST(CtrlScript, EnableTabOrderAndTooltip)
{
    FakeScript engine;
    FakeFormCtrl form;
    form.script = &engine;
    WindowedCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(0, &form, 1));
    ctrl.SetScript(&engine);

    setProperty(ctrl, "Enable", QStringLiteral("0"));
    EXPECT_FALSE(ctrl.isEnabled());
    EXPECT_EQ(property(ctrl, "Enable"), QStringLiteral("0"));
    setProperty(ctrl, "Enable", QStringLiteral("1"));
    EXPECT_TRUE(ctrl.isEnabled());

    // At run time the form re-sorts its tab chain; in the designer the number is stored.
    CCtrlBase other;
    // The chain starts with ctrl in front. Giving it the number 7 moves it behind the other
    // control, which keeps its initial number.
    form.tabOrder = {&ctrl, &other};
    setProperty(ctrl, "TabOrder", QStringLiteral("7"));
    EXPECT_EQ(ctrl.m_nTabOrder, 7);
    EXPECT_EQ(form.tabOrder, (QList<CCtrlBase*>{&other, &ctrl}));
    engine.enabled = 0;
    // With the engine disabled the number changes, but the form's chain keeps the order from the
    // step before.
    setProperty(ctrl, "TabOrder", QStringLiteral("2"));
    EXPECT_EQ(ctrl.m_nTabOrder, 2);
    EXPECT_EQ(form.tabOrder, (QList<CCtrlBase*>{&other, &ctrl}));

    // A windowed control's tip belongs to its window.
    engine.enabled = 1;
    // The caret turns into a line break only in the text handed to the form; the property reads
    // back as it was set.
    setProperty(ctrl, "Tooltip", QStringLiteral("Order^quantity"));
    EXPECT_EQ(property(ctrl, "Tooltip"), QStringLiteral("Order^quantity"));
    ASSERT_EQ(form.tooltips.size(), 1);
    EXPECT_EQ(form.tooltips[0].window, ctrl.GetHwnd());
    EXPECT_EQ(form.tooltips[0].text, QStringLiteral("Order\nquantity"));
}

TEST(CtrlScript, FontAndColourPropertiesRoundTrip)
{
    FakeFormCtrl form;
    // A zoom other than 1 is needed for the zoomed font to differ from the plain one.
    form.zoom = CZoomRate(2.0);
    CCtrlBase ctrl;
    ctrl.SetFormCtrl(&form);
    EXPECT_EQ(setProperty(ctrl, "ForeColor", QStringLiteral("res:12")), 1);
    // Compared with the colour's own text form rather than with the input, so the test does not
    // fix how a colour is spelled. The id shows that the input was understood.
    EXPECT_EQ(property(ctrl, "ForeColor"), ctrl.m_ForeColor.ToPropertyString());
    EXPECT_EQ(ctrl.m_ForeColor.GetID(), 12);
    setProperty(ctrl, "BackColor", QStringLiteral("res:3"));
    EXPECT_EQ(ctrl.m_BackColor.GetID(), 3);
    setProperty(ctrl, "BorderColor", QStringLiteral("res:5"));
    EXPECT_EQ(ctrl.m_BorderColor.GetID(), 5);

    EXPECT_EQ(setProperty(ctrl, "Font", QStringLiteral("Arial,12,700,0,0,0")), 1);
    EXPECT_EQ(property(ctrl, "Font"), ctrl.m_Font.ToPropertyString());
    // Only the direction is checked, not the exact factor of 2.
    EXPECT_GT(ctrl.m_ZoomFont.GetFont().pointSizeF(), ctrl.m_Font.GetFont().pointSizeF())
        << "the zoomed font follows the form's zoom";
}

TEST(CtrlScript, RectangleMethodsThroughTheScriptBridge)
{
    // No call below names the bridge; it only has to exist while the methods run. Being declared
    // first, it is destroyed last.
    FakeScriptBridge bridge;
    FakeScript engine;
    CCtrlBase ctrl;
    ctrl.SetName(QStringLiteral("grid"));
    ctrl.SetScript(&engine);
    // Fractional sides are written straight into the fields so that the rounding in the answers
    // can be seen.
    ctrl.m_rcReal.m_dLeft = 10.4;
    ctrl.m_rcReal.m_dTop = 20.5;
    ctrl.m_rcReal.m_dRight = 110.6;
    ctrl.m_rcReal.m_dBottom = 70;
    ctrl.m_rcDesign = CRect(8, 16, 88, 56);
    ctrl.m_rcOrigin = CRect(1, 2, 3, 4);

    // Only the first letter of a flag counts, so "top" works like "t", and case matters: "R" gives
    // all four sides while "L" is unknown. Unknown and empty flags answer "0" and still count as
    // handled. The height is 70 - 20.5 = 49.5, rounded to 50, where the rounded sides would give
    // 49.
    const struct {
        const char* method;
        const char* flag;
        const char* answer;
    } cases[] = {
        // Rounded sides, and the rounded width (100.2) rather than 111 - 10.
        {"GetRealRect", "l", "10"},        {"GetRealRect", "top", "21"},     {"GetRealRect", "r", "111"},
        {"GetRealRect", "b", "70"},        {"GetRealRect", "w", "100"},      {"GetRealRect", "h", "50"},
        {"GetRealRect", "R", "10,21,111,70"}, {"GetRealRect", "x", "0"},     {"GetRealRect", "L", "0"},
        {"GetRealRect", "", "0"},
        {"GetDesignRect", "w", "80"},      {"GetDesignRect", "R", "8,16,88,56"}, {"GetDesignRect", "h", "40"},
        {"GetOriginRect", "b", "4"},       {"GetOriginRect", "R", "1,2,3,4"},
    };
    for (const auto& c : cases) {
        const ScriptCall call = callMethod(ctrl, engine, QString::fromLatin1(c.method), {QString::fromLatin1(c.flag)});
        EXPECT_EQ(call.handled, 1) << c.method << " " << c.flag;
        EXPECT_EQ(call.result, QVariant(QString::fromLatin1(c.answer))) << c.method << " " << c.flag;
    }

    // -1 keeps a value; a width or height counts from the (new) rounded left or top and
    // is not zoomed.
    EXPECT_EQ(callMethod(ctrl, engine, QStringLiteral("SetRealRect"), {-1, -1, 200, -1}).handled, 1);
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(10, 21, 210, 70));
    EXPECT_EQ(ctrl.m_rcDesign, CRect(8, 16, 88, 56)) << "the design rectangle stays";
    // Unlike the Left property, a new left side here does not move the control: the right side
    // stays at 210 and the width shrinks to 180. The height of 10 counts from the kept top, 21 +
    // 10 = 31.
    callMethod(ctrl, engine, QStringLiteral("SetRealRect"), {30, -1, -1, 10});
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(30, 21, 210, 31));

    // The width counts from the kept left, 8 + 50 = 58. The top moves to 4 while the bottom stays
    // at 56, so the height grows from 40 to 52.
    callMethod(ctrl, engine, QStringLiteral("SetDesignRect"), {-1, 4, 50, -1});
    EXPECT_EQ(ctrl.m_rcDesign, CRect(8, 4, 58, 56));
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(30, 21, 210, 31)) << "nothing moves";
}

TEST(CtrlScript, ArgumentsThatDoNotUnpackAnswerFalseAndLog)
{
    FakeScriptBridge bridge;
    FakeScript engine;
    CCtrlBase ctrl;
    ctrl.SetScript(&engine);
    ctrl.m_rcReal = CRealRect(1, 2, 3, 4);
    LogCapture log;

    // Covers a missing flag, too few numbers, a text that is no number, and no arguments at all.
    const struct {
        const char* method;
        QVariantList args;
    } cases[] = {
        {"GetRealRect", {}},
        {"GetDesignRect", {}},
        {"GetOriginRect", {}},
        {"SetRealRect", {1, 2, 3}},
        {"SetRealRect", {1, QStringLiteral("two"), 3, 4}},
        {"SetDesignRect", {}},
    };
    for (const auto& c : cases) {
        const ScriptCall call = callMethod(ctrl, engine, QString::fromLatin1(c.method), c.args);
        EXPECT_EQ(call.handled, 0) << c.method;
        // The result false comes from the handler itself; a method that was not found would leave
        // an invalid value instead.
        EXPECT_EQ(call.result, QVariant(false)) << c.method;
    }
    // Nothing is applied in part: the call with "two" has a usable first argument, yet no side has
    // changed.
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(1, 2, 3, 4));
    // Expects exactly one record per failing call, and the count follows the table when cases are
    // added.
    EXPECT_EQ(log.Texts(QStringLiteral("CtrlBase")),
              QStringList(std::size(cases), QStringLiteral("Argument Parsing Error")));
    for (const auto& record : log.Records())
        EXPECT_EQ(record.level, QStringLiteral("ERROR"));
}

TEST(CtrlScript, SetFocusPostsToTheTopMostForm)
{
    // Declared before the window because the handler holds a reference to it and must not outlive
    // it.
    QList<std::pair<WPARAM, LPARAM>> received;
    CMessageWindow topWindow([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        // Other messages can reach this window as well, so only the focus request is recorded.
        if (message == WM_USER + 23)
            received.append({wParam, lParam});
        return 0;
    });
    FakeFormCtrl top;
    top.formHwnd = topWindow.GetSafeHwnd();
    FakeFormCtrl form;
    // The message must go to the window of the top-most form, not to that of the form holding the
    // control.
    form.topMostParent = &top;
    FakeScript engine;
    WindowedCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(0, &form, 1));
    ctrl.SetScript(&engine);

    EXPECT_EQ(callMethod(ctrl, engine, QStringLiteral("SetFocus"), {}).handled, 1);
    EXPECT_TRUE(received.isEmpty()) << "posted, not sent";
    QElapsedTimer timer;
    timer.start();
    // The message arrives only once the event loop runs. The limit of five seconds turns a lost
    // message into a failed test instead of an endless wait.
    while (received.isEmpty() && timer.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(received.size(), 1);
    // The first parameter carries the window handle of the control that wants the focus; the
    // second is zero.
    EXPECT_EQ(received[0].first, WPARAM(ctrl.GetHwnd()));
    EXPECT_EQ(received[0].second, LPARAM(0));

    // A top-most form without a window, or no form: nothing to post, still success.
    top.formHwnd = 0;
    EXPECT_EQ(callMethod(ctrl, engine, QStringLiteral("SetFocus"), {}).handled, 1);
    CCtrlBase loose;
    loose.SetScript(&engine);
    EXPECT_EQ(callMethod(loose, engine, QStringLiteral("SetFocus"), {}).handled, 1);
    // Gives a wrongly posted message the chance to arrive before the count is checked again.
    QApplication::processEvents();
    EXPECT_EQ(received.size(), 1);
}

TEST(CtrlScript, UpdateAndRedrawRepaintTheWindow)
{
    FakeScript engine;
    TestParentWindow window(200, 100);
    window.show();
    // Lets the first paint after show happen now, so that clearing the record leaves only what
    // Redraw paints.
    QApplication::processEvents();
    window.ClearPainted();
    // The parent stands in for a control's own window here: Redraw paints it at once.
    CCtrlBase ctrl;
    ctrl.m_hWnd = window.hwnd();
    ctrl.SetScript(&engine);
    EXPECT_EQ(callMethod(ctrl, engine, QStringLiteral("Redraw"), {}).handled, 1);
    // No events are processed between the call and this check, so a repaint that was merely
    // scheduled would leave the region empty.
    EXPECT_EQ(window.painted, QRegion(window.rect())) << "painted before the call returns";
    EXPECT_EQ(callMethod(ctrl, engine, QStringLiteral("Update"), {}).handled, 1);
    // The handle is borrowed from the window, so it is taken back before the control is destroyed.
    ctrl.m_hWnd = 0;
}
