/*
 * Pins down what a bare control does before derived classes add to it: its defaults, hit test,
 * names, tooltips, visibility, parent changes, dirty flag and script events. Controls are built on
 * the stack and joined to a fake form or engine, whose records are then compared. The skin
 * painter, the message box hook and the script bridge are shared beyond one test, so the tests
 * that replace them put the previous one back.
 */
#include "TestControls.h"

#include "CommonKit/ScriptBridge.h"
#include "CommonKit/TypeInfo.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

namespace {

// Stands for the shared painter; the controls only pass the pointer around.
ISkinPainter* fakePainter(std::uintptr_t n)
{
    // The result is a number dressed up as a pointer: it may be compared and passed on, but never
    // dereferenced.
    return reinterpret_cast<ISkinPainter*>(n);
}

} // namespace

TEST(CtrlBase, NewControlHasTheDefaultsOfTheDataModel)
{
    // A windowless control carries both type bits, so the windowed bit alone does not prove that a
    // control has a window.
    TestWindowlessCtrl label;
    CCtrlBase plain;
    EXPECT_EQ(plain.GetControlType(), CTL_TYPE_WINDOWED);
    EXPECT_EQ(label.GetControlType(), CTL_TYPE_WINDOWED | CTL_TYPE_WINDOWLESS);

    EXPECT_EQ(plain.m_bShow, 1);
    EXPECT_EQ(plain.m_bEnable, 1);
    EXPECT_EQ(plain.m_bTabStop, 1);
    EXPECT_EQ(plain.m_bKeepValue, 1);
    EXPECT_EQ(plain.m_nTabOrder, 0);
    EXPECT_EQ(plain.GetTabOrder(), 0);
    EXPECT_EQ(plain.m_nCtrlGap, 4);
    EXPECT_EQ(plain.GetResizeTypeX(), 1);
    EXPECT_EQ(plain.GetControlId(), 0);
    EXPECT_EQ(plain.m_nLinkScope, 0);
    EXPECT_EQ(plain.m_nLinkIOType, 0);
    EXPECT_EQ(plain.m_nDocking, 0);
    EXPECT_EQ(plain.m_nVAnchor, 0);
    EXPECT_EQ(plain.m_nHAnchor, 0);
    EXPECT_EQ(plain.m_bDragDrop, 0);
    EXPECT_EQ(plain.m_bIgnoreRMenu, 0);
    EXPECT_EQ(plain.IsImportCtrl(), 0);
    EXPECT_EQ(plain.m_bFromPalette, 0);
    CSize size;
    plain.GetDefaultSize(size);
    EXPECT_EQ(size, CSize(50, 23));

    EXPECT_EQ(plain.m_BackColor.GetID(), 0);
    EXPECT_EQ(plain.m_ForeColor.GetID(), 1);
    EXPECT_EQ(plain.m_BorderColor.GetID(), 77);
    EXPECT_EQ(plain.m_Color4.GetID(), 411);
    EXPECT_EQ(plain.m_Color5.GetID(), 2);
    EXPECT_TRUE(plain.m_Color6.IsEmpty()) << "the one colour without a default";
    EXPECT_EQ(plain.m_Color7.GetID(), 81);
    EXPECT_EQ(plain.m_Color8.GetID(), 82);
    EXPECT_EQ(plain.m_Color9.GetID(), 83);
    EXPECT_EQ(plain.m_Font.GetID(), 0);
    EXPECT_TRUE(plain.m_ZoomFont.IsEmpty()) << "zoomed only once a form is set";

    // Starts with other values, so the checks prove that both calls overwrite the rectangle
    // instead of leaving it alone.
    CRect rect(1, 2, 3, 4);
    plain.GetRectForHitTest(rect);
    EXPECT_EQ(rect, CRect());
    plain.GetRect(rect);
    EXPECT_EQ(rect, CRect());
    EXPECT_EQ(plain.GetHwnd(), HWND(0));
    EXPECT_EQ(plain.GetParentWindow(), HWND(0));
    EXPECT_EQ(plain.GetParentControl(), nullptr);
    EXPECT_EQ(plain.GetFormCtrl(), nullptr);
    EXPECT_EQ(plain.GetCtrlWindow(), nullptr);
    EXPECT_EQ(plain.Create(0, nullptr, 7), 0) << "the base makes no window";
    EXPECT_EQ(plain.GetBindable(), nullptr);
    EXPECT_EQ(plain.AsDataSource(), nullptr);
    EXPECT_EQ(plain.GetControl(QStringLiteral("x")), nullptr);
    EXPECT_EQ(plain.GetLinkValue(), QString());
    EXPECT_EQ(plain.ReportGetMaxPage(1000), -1);
    EXPECT_EQ(plain.UserEvent(1, QStringLiteral("x")), QString()) << "no form, no event";
    EXPECT_EQ(plain.IsDirty(), 0) << "no form";
    EXPECT_EQ(plain.ReDraw(), 1);
    // Without an engine a control is in neither mode, so "not running" must not be read as "in the
    // designer".
    EXPECT_FALSE(plain.IsRunMode());
    EXPECT_FALSE(plain.IsDesignMode());
}

TEST(CtrlBase, TabOrderIsMinusOneWhileTabStopIsOff)
{
    // The stored order is kept while the tab stop is off; only the getter hides it. The last row
    // shows that a negative order is passed on as it is and not raised to zero.
    const struct {
        int tabStop, tabOrder, expected;
    } cases[] = {{1, 0, 0}, {1, 7, 7}, {0, 7, -1}, {0, 0, -1}, {0, -3, -1}, {1, -3, -3}};
    for (const auto& c : cases) {
        CCtrlBase ctrl;
        ctrl.m_bTabStop = c.tabStop;
        ctrl.m_nTabOrder = c.tabOrder;
        EXPECT_EQ(ctrl.GetTabOrder(), c.expected) << c.tabStop << " " << c.tabOrder;
    }
}

TEST(CtrlBase, HitTestTakesTheEdgesAndOnlyEnabledShownControls)
{
    // The right and bottom edges count as inside: (110, 70) hits and (111, 70) does not. The
    // PtInRect of Windows leaves these two edges out, so it cannot simply take the place of this
    // test.
    const struct {
        int enable, show;
        CPoint point;
        BOOL hit;
    } cases[] = {
        {1, 1, {50, 30}, TRUE},   {1, 1, {10, 20}, TRUE},  {1, 1, {110, 70}, TRUE}, {1, 1, {110, 20}, TRUE},
        {1, 1, {111, 70}, FALSE}, {1, 1, {9, 30}, FALSE},  {1, 1, {50, 71}, FALSE},
        {0, 1, {50, 30}, FALSE},  {1, 0, {50, 30}, FALSE}, {0, 0, {50, 30}, FALSE},
    };
    for (const auto& c : cases) {
        TestWindowlessCtrl ctrl;
        ctrl.m_rcReal = CRealRect(10, 20, 110, 70);
        ctrl.m_bEnable = c.enable;
        ctrl.m_bShow = c.show;
        CPoint point = c.point;
        EXPECT_EQ(ctrl.CtrlHitTest(point), c.hit) << c.enable << c.show << " " << point.x << "," << point.y;
    }

    // The current rectangle in doubles: a point on the rounded edge of 110.4 is outside.
    TestWindowlessCtrl ctrl;
    // Left and top stay at their default of 0. The right edge of 110.4 is rounded to 110 before
    // the comparison, so 110 hits and 111 misses.
    ctrl.m_rcReal.m_dRight = 110.4;
    ctrl.m_rcReal.m_dBottom = 70;
    CPoint edge(110, 10);
    EXPECT_TRUE(ctrl.CtrlHitTest(edge));
    CPoint beyond(111, 10);
    EXPECT_FALSE(ctrl.CtrlHitTest(beyond));
    CRect rounded;
    ctrl.GetRectForHitTest(rounded);
    EXPECT_EQ(rounded, CRect(0, 0, 110, 70));
}

TEST(CtrlBase, RenamingTellsTheParentTheOldName)
{
    TestContainerCtrl panel;
    CCtrlBase edit;
    // This name is given before the control has a parent, so it leaves no entry in the panel's
    // list.
    edit.SetName(QStringLiteral("edtCode"));
    edit.SetParentControl(&panel);

    EXPECT_EQ(edit.setName(QStringLiteral("edtAccount")), 1);
    EXPECT_EQ(edit.GetName(), QStringLiteral("edtAccount"));

    // The script's and the designer's "Name" property goes the same way.
    CTypeInfo* name = edit.GetTypeInfo(QStringLiteral("Name"));
    ASSERT_NE(name, nullptr);
    // Setting the property by text must end in the same rename call; a direct write to the name
    // would leave the parent with the old one.
    name->setPropAsString(&edit, QStringLiteral("edtPrice"));
    EXPECT_EQ(edit.GetName(), QStringLiteral("edtPrice"));

    ASSERT_EQ(panel.renames.size(), 2);
    // Each entry pairs the control with the name it had before. The new name is not passed, since
    // the parent can ask the control, which is already renamed.
    EXPECT_EQ(panel.renames[0], qMakePair(static_cast<CCtrlBase*>(&edit), QStringLiteral("edtCode")));
    EXPECT_EQ(panel.renames[1], qMakePair(static_cast<CCtrlBase*>(&edit), QStringLiteral("edtAccount")));

    CCtrlBase orphan;
    EXPECT_EQ(orphan.setName(QStringLiteral("lonely")), 1) << "no parent to tell";
}

TEST(CtrlBase, ScriptEngineKnowsTheControlByName)
{
    // Declared before the control, so the engine outlives the control that points to it.
    FakeScript engine;
    CCtrlBase ctrl;
    ctrl.SetName(QStringLiteral("btnOk"));
    ctrl.SetScript(&engine);
    EXPECT_EQ(ctrl.GetScript(), &engine);
    // The engine keeps the control as its ITypeImpl part. The cast names that part, whose address
    // can differ from that of the whole control.
    EXPECT_EQ(engine.objects.value(QStringLiteral("btnOk")), static_cast<ITypeImpl*>(&ctrl));
    EXPECT_TRUE(ctrl.IsRunMode());

    // The mode is asked from the engine each time, so switching the engine changes it without
    // another SetScript.
    engine.SetEnabled(0);
    EXPECT_TRUE(ctrl.IsDesignMode());

    ctrl.SetScript(nullptr);
    EXPECT_EQ(ctrl.GetScript(), nullptr);
    EXPECT_FALSE(ctrl.IsRunMode());
    EXPECT_FALSE(ctrl.IsDesignMode());
}

TEST(CtrlBase, TooltipsAreRegisteredWithTheFormAfterCreate)
{
    FakeFormCtrl form;

    // Windowless: by the rounded current rectangle and the control id; "^" breaks lines.
    TestWindowlessCtrl label;
    label.SetFormCtrl(&form);
    label.SetControlId(42);
    label.m_rcReal.m_dLeft = 10.4;
    label.m_rcReal.m_dTop = 20.5;
    label.m_rcReal.m_dRight = 110.6;
    label.m_rcReal.m_dBottom = 40;
    label.m_strTooltip = QStringLiteral("Current price^of the code^");
    // Registration happens here and not when the text is set. The rectangle is rounded to whole
    // units, 10.4 to 10, 20.5 to 21 and 110.6 to 111, and a closing "^" becomes a line break too.
    label.AfterCreate();
    ASSERT_EQ(form.tooltips.size(), 1);
    EXPECT_EQ(form.tooltips[0].text, QStringLiteral("Current price\nof the code\n"));
    EXPECT_EQ(form.tooltips[0].rect, CRect(10, 21, 111, 40));
    EXPECT_EQ(form.tooltips[0].id, 42);
    EXPECT_EQ(form.tooltips[0].window, HWND(0));

    // A hidden windowless control registers the empty text for its place.
    label.m_bShow = 0;
    // A second call adds an entry with the same id and an empty text, which lets the form blank
    // the tip at that place.
    label.AfterCreate();
    ASSERT_EQ(form.tooltips.size(), 2);
    EXPECT_EQ(form.tooltips[1].text, QString());
    EXPECT_EQ(form.tooltips[1].id, 42);

    // Windowed: for its window.
    TestWindowedCtrl<> button;
    button.m_strTooltip = QStringLiteral("Send^order");
    // The handle exists only after Create, and a windowed control is registered by it.
    ASSERT_EQ(button.Create(0, &form, 7), 1);
    button.AfterCreate();
    ASSERT_EQ(form.tooltips.size(), 3);
    EXPECT_EQ(form.tooltips[2].window, button.GetHwnd());
    EXPECT_EQ(form.tooltips[2].text, QStringLiteral("Send\norder"));

    // Nothing without a text or without a form.
    TestWindowlessCtrl silent;
    silent.SetFormCtrl(&form);
    silent.AfterCreate();
    TestWindowlessCtrl formless;
    formless.m_strTooltip = QStringLiteral("tip");
    formless.AfterCreate();
    // Still three entries: neither a form without a text nor a text without a form adds one.
    EXPECT_EQ(form.tooltips.size(), 3);
}

TEST(CtrlBase, ShowControlHidesAlwaysAndShowsOnlyWhileShowIsOn)
{
    TestWindowedCtrl<> ctrl;
    ASSERT_EQ(ctrl.Create(0, nullptr, 1), 1);
    QWidget* window = ctrl.GetCtrlWindow();
    ASSERT_EQ(window, static_cast<QWidget*>(&ctrl));

    // The window is hidden after Create anyway, so this step proves that a show request is refused
    // while the property is off.
    ctrl.m_bShow = 0;
    ctrl.ShowControl(SW_SHOWNORMAL);
    EXPECT_TRUE(window->isHidden()) << "Show is off";
    ctrl.m_bShow = 1;
    ctrl.ShowControl(SW_SHOW);
    EXPECT_TRUE(window->isHidden()) << "only SW_SHOWNORMAL shows";
    ctrl.ShowControl(SW_SHOWNORMAL);
    EXPECT_FALSE(window->isHidden());
    // Hiding works although the property is on; it depends on no setting.
    ctrl.ShowControl(SW_HIDE);
    EXPECT_TRUE(window->isHidden());

    CCtrlBase windowless;
    windowless.ShowControl(SW_SHOWNORMAL); // no window: nothing to do
}

TEST(CtrlBase, ParentWindowChangesKeepTheWindowsVisibility)
{
    // Both parents are declared before the control, so the control is destroyed first and detaches
    // itself. In the other order Qt would have the parent delete a child that lives on the stack.
    QWidget first;
    QWidget second;
    // The handles need a window procedure to be created; its answers play no part in this test.
    struct : IWindowProc {
        LRESULT WindowProc(UINT, WPARAM, LPARAM) override { return 0; }
    } proc;
    CWindowHandle firstHandle;
    CWindowHandle secondHandle;
    firstHandle.Create(&first, &proc);
    secondHandle.Create(&second, &proc);

    TestWindowedCtrl<> ctrl;
    ASSERT_EQ(ctrl.Create(firstHandle, nullptr, 1), 1);
    EXPECT_EQ(ctrl.parentWidget(), &first);
    ctrl.show();

    // Qt hides a widget when its parent changes, so a shown control has to be shown again
    // afterwards, and one that was hidden must stay hidden.
    ctrl.SetParentWindow(secondHandle);
    EXPECT_EQ(ctrl.GetParentWindow(), secondHandle.Get());
    EXPECT_EQ(ctrl.parentWidget(), &second);
    // isHidden asks for the widget's own state. isVisible would be false here in either case,
    // because the parents are never shown.
    EXPECT_FALSE(ctrl.isHidden());

    ctrl.hide();
    ctrl.SetParentWindow(firstHandle);
    EXPECT_EQ(ctrl.parentWidget(), &first);
    EXPECT_TRUE(ctrl.isHidden());

    // Without a window only the handle is kept.
    CCtrlBase windowless;
    windowless.SetParentWindow(secondHandle);
    EXPECT_EQ(windowless.GetParentWindow(), secondHandle.Get());
}

TEST(CtrlBase, EditWindowsAreRecognised)
{
    TestWindowedCtrl<QLineEdit> edit;
    ASSERT_EQ(edit.Create(0, nullptr, 1), 1);
    TestWindowedCtrl<QPushButton> button;
    ASSERT_EQ(button.Create(0, nullptr, 2), 1);
    // An ordinary widget that counts as an edit only through its class name, while the line edit
    // above is recognised without the test setting one.
    TestWindowedCtrl<> named;
    named.className = QStringLiteral("EDIT");
    ASSERT_EQ(named.Create(0, nullptr, 3), 1);

    // The control asked has no window itself: the answer depends only on the handle passed in, and
    // 0 is no edit.
    CCtrlBase ctrl;
    EXPECT_TRUE(ctrl.IsEditCtrl(edit.GetHwnd()));
    EXPECT_TRUE(ctrl.IsEditCtrl(named.GetHwnd())) << "class name compared without regard to case";
    EXPECT_FALSE(ctrl.IsEditCtrl(button.GetHwnd()));
    EXPECT_FALSE(ctrl.IsEditCtrl(0));
}

TEST(CtrlBase, DestroyingTheControlReleasesItsWindowHandle)
{
    // Kept outside the block, so the handle can still be looked up once the control is gone. A
    // handle left registered would lead to a destroyed widget.
    HWND hwnd = 0;
    {
        TestWindowedCtrl<> ctrl;
        ASSERT_EQ(ctrl.Create(0, nullptr, 1), 1);
        hwnd = ctrl.GetHwnd();
        EXPECT_TRUE(IsWindow(hwnd));
    }
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST(CtrlBase, DirtyFlagLivesOnTheFormsOwnType)
{
    FakeFormCtrl form;
    CCtrlBase root; // the form's control part
    form.self = &root;
    form.formHwnd = 0x1234;

    CCtrlBase ctrl;
    ctrl.SetFormCtrl(&form);
    ctrl.SetDirty(1);
    // The qualified call reads the flag stored in the object itself. The control's own IsDirty
    // would go to the form instead, and this part has none.
    EXPECT_EQ(root.CTypeImpl::IsDirty(), 1);
    EXPECT_EQ(ctrl.IsDirty(), 1);
    ctrl.SetDirty(0);
    EXPECT_EQ(ctrl.IsDirty(), 0);

    // The form's own window: nothing read or written.
    root.CTypeImpl::SetDirty(1);
    CCtrlBase formPart;
    formPart.SetFormCtrl(&form);
    // The number equals the handle of the form, which marks the control as the form's own window.
    // It reads 0 although the flag is 1, and clearing it changes nothing.
    formPart.m_hWnd = 0x1234;
    EXPECT_EQ(formPart.IsDirty(), 0);
    formPart.SetDirty(0);
    EXPECT_EQ(root.CTypeImpl::IsDirty(), 1);

    // A form whose control part is the control itself does not loop.
    form.self = &ctrl;
    EXPECT_EQ(ctrl.IsDirty(), 0);
}

TEST(CtrlBase, FormSetsTheZoomedFontAndAnswersUserEvents)
{
    FakeFormCtrl form;
    // The two rates differ on purpose: the expected size uses the first one, so a font scaled by
    // 2.0 would fail.
    form.zoom = CZoomRate(1.5, 2.0);
    form.userEventAnswer = QStringLiteral("done");
    CCtrlBase ctrl;
    ctrl.SetFormCtrl(&form);
    EXPECT_EQ(ctrl.GetFormCtrl(), &form);
    ASSERT_FALSE(ctrl.m_ZoomFont.IsEmpty());
    EXPECT_NEAR(ctrl.m_ZoomFont.GetFont().pointSizeF(),
                ctrl.m_Font.GetFont().pointSizeF() * 1.5 * CMemoryImpl::m_fdpi, 0.01);

    // The control hands the event code to its form and returns the form's answer.
    EXPECT_EQ(ctrl.UserEvent(77, QStringLiteral("args")), QStringLiteral("done"));
    EXPECT_EQ(form.userEventCodes, QList<int>{77});

    ctrl.SetFormCtrl(nullptr);
    EXPECT_EQ(ctrl.GetFormCtrl(), nullptr);
}

TEST(CtrlBase, SkinPainterIsOneForAllControls)
{
    CCtrlBase first;
    CCtrlBase second;
    ISkinPainter* before = CCtrlBase::m_pSkinPainter;
    // Setting returns the painter that was in place, so a caller can restore it. The second
    // control gets back what the first one set, because the pointer belongs to the class.
    EXPECT_EQ(first.SetSkinPainter(fakePainter(0x10)), before);
    EXPECT_EQ(second.SetSkinPainter(fakePainter(0x20)), fakePainter(0x10));
    EXPECT_EQ(CCtrlBase::m_pSkinPainter, fakePainter(0x20));
    // The made-up pointer must not stay behind, as a later control that paints would dereference
    // it.
    first.SetSkinPainter(before);
}

TEST(CtrlBase, PropertiesPageShowsTheBox)
{
    QStringList shown;
    // The hook answers in place of the box, so no dialog waits for a click and stops the run.
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
        shown.append(text);
        return IDOK;
    });
    CCtrlBase ctrl;
    EXPECT_EQ(ctrl.PaneproperiesPages(), 1);
    // Put back before the check, since the hook refers to the local list and must not outlive it.
    SetMessageBoxHook(previous);
    EXPECT_EQ(shown, QStringList{QStringLiteral("Properties Page")});
}

TEST(CtrlBase, DragDropFiresTheScriptEventWithTextAndPoint)
{
    // Only CallEvent matters here. It keeps the event name together with its format, so one
    // comparison covers both.
    struct Bridge : IScriptBridge {
        int ParseArgs(IScript*, void*, const QString&, QVariantList&) override { return 0; }
        int SetResultText(IScript*, const QString&, void*&) override { return 0; }
        int CallEvent(IScript*, ITypeImpl* object, const QString& event, const QString& format,
                      const QVariantList& args, QString*) override
        {
            calls.append(event + QLatin1Char(':') + format);
            lastArgs = args;
            lastObject = object;
            return 1;
        }
        QStringList calls;
        QVariantList lastArgs;
        ITypeImpl* lastObject = nullptr;
    } bridge;
    IScriptBridge* previous = CTypeImpl::GetScriptBridge();
    CTypeImpl::SetScriptBridge(&bridge);

    FakeScript engine;
    CCtrlBase ctrl;
    ctrl.SetName(QStringLiteral("grid"));
    ctrl.SetScript(&engine);
    CPoint point(12, 34);
    // The point is split into two numbers: the format "sii" stands for the text followed by x and
    // y, here 12 and 34.
    ctrl.CallDragDrop(QStringLiteral("005930"), point);
    // The bridge is a local object behind a shared pointer, so the previous one returns before the
    // checks and before the control is destroyed.
    CTypeImpl::SetScriptBridge(previous);

    EXPECT_EQ(bridge.calls, QStringList{QStringLiteral("OnDragDrop:sii")});
    EXPECT_EQ(bridge.lastArgs, (QVariantList{QStringLiteral("005930"), 12, 34}));
    EXPECT_EQ(bridge.lastObject, static_cast<ITypeImpl*>(&ctrl));
}
