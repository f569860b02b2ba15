// The ladder's host window on a form: the data sources it binds, the ladder and data window
// it replaces, kept values, keys, the order relay's answers and the open-price event.
#include "BuildPaths.h"
#include "ExternalTool.h"
#include "LadderGrid/GridManBase.h"
#include "LiveDataHub/OpenDataWnd.h"
#include "WrapperFixture.h"

#include <QPointer>

namespace {

using LadderOrderWrapperControl = WrapperFixture;

TEST_F(LadderOrderWrapperControl, DataSourcesAreBoundByNameAndAMissingOneIsLookedForAgain)
{
    form.controls.insert(QStringLiteral("dsOrder"), &dsOrder);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(Call("SetControlType", {0, 0}), 1);
    EXPECT_EQ(wrapper.GetOrderSource(), &dsOrder.source);
    EXPECT_EQ(wrapper.GetAmendCancelSource(), nullptr);
    EXPECT_EQ(dsOrder.source.updateTarget, static_cast<IBindable*>(&wrapper));

    AddSources();
    ASSERT_EQ(Call("SetControlType", {0, 0}), 1);
    EXPECT_EQ(wrapper.GetAmendCancelSource(), &dsAmendCancel.source);
    EXPECT_EQ(wrapper.GetMultiSource(), &dsMulti.source);
    EXPECT_EQ(dsMulti.source.updateTarget, static_cast<IBindable*>(&wrapper));
    // The ladder works with the screen's sources.
    EXPECT_EQ(wrapper.GetLadder()->GetDsOrder(), &dsOrder.source);
    EXPECT_EQ(wrapper.GetLadder()->GetDsAmendCancel(), &dsAmendCancel.source);
}

TEST_F(LadderOrderWrapperControl, ANewTypeReplacesTheDataWindowBeforeTheLadderAndAnUnknownTypeLeavesNoLadder)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(Call("SetControlType", {0, 0}), 1);
    QPointer<CLadderOrderBase> first = wrapper.GetLadder();
    const HWND firstData = wrapper.GetDataWnd()->GetHwnd();
    ASSERT_TRUE(IsWindow(firstData));
    EXPECT_EQ(first->parentWidget(), wrapper.GetWrapperWindow());
    EXPECT_EQ(first->geometry(), wrapper.GetWrapperWindow()->rect());

    // When the old ladder goes, its data window is gone already.
    int dataAliveAtLadderEnd = -1;
    QObject::connect(first.data(), &QObject::destroyed, [&] { dataAliveAtLadderEnd = IsWindow(firstData) ? 1 : 0; });
    EXPECT_EQ(Call("SetControlType", {7, 0}), 0);
    EXPECT_EQ(dataAliveAtLadderEnd, 0);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(wrapper.GetLadder(), nullptr);
    ASSERT_NE(wrapper.GetDataWnd(), nullptr);
    EXPECT_TRUE(IsWindow(wrapper.GetDataWnd()->GetHwnd()));
    QString type;
    EXPECT_EQ(Call("GetControlType", {}, &type), 0);
    EXPECT_EQ(type, QStringLiteral("-1"));

    // The window's own destruction takes the data window and the ladder with it.
    ASSERT_EQ(Call("SetControlType", {0, 0}), 1);
    QPointer<CLadderOrderBase> second = wrapper.GetLadder();
    DestroyWindow(wrapper.GetHwnd());
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(wrapper.GetDataWnd(), nullptr);
}

TEST_F(LadderOrderWrapperControl, TheKeptValueGoesToTheNextLadderAndIsSavedOnlyWithOne)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    QString saved = QStringLiteral("untouched");
    EXPECT_EQ(wrapper.OnSaveKeepValue(QStringLiteral("Properties"), saved, 0), 0);
    EXPECT_EQ(saved, QStringLiteral("untouched"));

    EXPECT_EQ(wrapper.OnLoadKeepValue(QStringLiteral("Properties"), QStringLiteral("#_SHORTKEY_,1#_ONECLICK_,1"), 0), 1);
    ASSERT_EQ(Call("SetControlType", {0, 0}), 1);
    ASSERT_NE(Grid(), nullptr);
    EXPECT_EQ(Grid()->GetOption(23), 1);
    EXPECT_EQ(Grid()->GetOption(21), 1);
    EXPECT_EQ(wrapper.OnSaveKeepValue(QStringLiteral("Properties"), saved, 0), 1);
    EXPECT_TRUE(saved.contains(QStringLiteral("#_SHORTKEY_,1")) && saved.contains(QStringLiteral("#_ONECLICK_,1")))
        << saved.toStdString();
}

TEST_F(LadderOrderWrapperControl, ModifierKeysReachTheShortKeyTableAsTheLeftKeys)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(Call("SetControlType", {0, 0}), 1);
    ASSERT_EQ(Call("SetProperty", {QStringLiteral("_SHORTKEY_"), QStringLiteral("1")}), 1);
    CGridManBase* grid = Grid();
    ASSERT_NE(grid, nullptr);
    QWidget* focus = grid->GetGrid();
    ASSERT_NE(focus, nullptr);
    focus->setFocusPolicy(Qt::StrongFocus);
    holder.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&holder));
    focus->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focus->hasFocus(); }));

    // The table names a short-code action (which raises user event 3) for one key. A key
    // pressed with a modifier held comes after the modifier's own press: both report it.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* tableKey;
        int hits;
    } cases[] = {
        {Qt::Key_Shift, Qt::NoModifier, "L-Shift", 1},
        {Qt::Key_A, Qt::ShiftModifier, "L-Shift", 2},
        {Qt::Key_Control, Qt::NoModifier, "L-Ctrl", 1},
        {Qt::Key_B, Qt::ControlModifier, "L-Ctrl", 2},
        {Qt::Key_Alt, Qt::NoModifier, "L-Alt", 1},
        {Qt::Key_F5, Qt::NoModifier, "F5", 1},
        {Qt::Key_F5, Qt::NoModifier, "F6", 0},
    };
    for (const auto& c : cases) {
        grid->GetShortKeyMan()->SetShortKey(QStringLiteral("editShort1"), QString::fromLatin1(c.tableKey));
        form.userEventCodes.clear();
        QTest::keyClick(focus, c.key, c.modifiers);
        EXPECT_EQ(form.userEventCodes, QList<int>(c.hits, 3)) << c.tableKey << ' ' << c.key;
    }
    // The right-hand codes never come from this path.
    grid->GetShortKeyMan()->SetShortKey(QStringLiteral("editShort1"), QStringLiteral("R-Shift"));
    form.userEventCodes.clear();
    QTest::keyClick(focus, Qt::Key_Shift);
    EXPECT_TRUE(form.userEventCodes.isEmpty());
}

TEST_F(LadderOrderWrapperControl, AnAutoRepeatedKeyRunsNoShortKeyAgain)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(Call("SetControlType", {0, 0}), 1);
    ASSERT_EQ(Call("SetProperty", {QStringLiteral("_SHORTKEY_"), QStringLiteral("1")}), 1);
    CGridManBase* grid = Grid();
    ASSERT_NE(grid, nullptr);
    QWidget* focus = grid->GetGrid();
    ASSERT_NE(focus, nullptr);
    focus->setFocusPolicy(Qt::StrongFocus);
    holder.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&holder));
    focus->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focus->hasFocus(); }));
    grid->GetShortKeyMan()->SetShortKey(QStringLiteral("editShort1"), QStringLiteral("F5"));

    // A key held down: one fresh press, then the window system's repeats. Only the fresh
    // press runs the action (user event 3).
    form.userEventCodes.clear();
    for (const bool repeated : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, QString(), repeated);
        QApplication::sendEvent(focus, &press);
    }
    EXPECT_EQ(form.userEventCodes, QList<int>{3});
}

TEST_F(LadderOrderWrapperControl, TheOrderRelaysAnswerReachesTheScreenAsEvent300)
{
    // The relay's answers as Python's struct writes them: a 16-bit length, then UTF-8 text.
    QByteArray error;
    const QMap<QByteArray, QByteArray> bytes =
        runReferenceScript(SourceFile(QStringLiteral("relay_answers.py")), &error);
    ASSERT_EQ(bytes.size(), 3) << error.toStdString();

    AddSources();
    ASSERT_NO_FATAL_FAILURE(Start());
    // Without a ladder the answer is not passed on.
    dsOrder.source.body = bytes.value("number");
    dsOrder.source.updateTarget = &wrapper;
    wrapper.UpdateBinded();
    EXPECT_TRUE(form.events.isEmpty());

    ASSERT_EQ(Call("SetControlType", {0, 0}), 1);
    const struct {
        const char* name;
        const char* event;
    } cases[] = {
        {"number", "300:0000123"},
        {"refusal", "300:Số lượng không hợp lệ"},
        // A length past the body gives the text that is there.
        {"short", "300:0000124"},
    };
    for (const auto& c : cases) {
        form.events.clear();
        dsOrder.source.body = bytes.value(c.name);
        dsOrder.source.updateTarget->UpdateBinded();
        EXPECT_EQ(form.events, QStringList{QString::fromUtf8(c.event)}) << c.name;
    }
    // No new data, or the other sources' answers: nothing.
    form.events.clear();
    dsOrder.source.body.clear();
    wrapper.UpdateBinded();
    dsAmendCancel.source.body = bytes.value("number");
    wrapper.UpdateBinded();
    EXPECT_TRUE(form.events.isEmpty());
}

TEST_F(LadderOrderWrapperControl, TheOpenPriceMessageRaisesOnOpenPriceAndResizingMovesTheLadder)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(Call("SetControlType", {0, 0}), 1);
    script.calls.clear();
    EXPECT_EQ(SendMessage(wrapper.GetHwnd(), CHogaOrderWrapper::WM_LADDER_OPEN_PRICE, WPARAM(71500), 0), 0);
    ASSERT_EQ(script.calls.size(), 1);
    EXPECT_EQ(script.calls[0].function, QStringLiteral("OnOpenPrice"));
    EXPECT_EQ(script.calls[0].args, QVariantList{QStringLiteral("71500")});

    wrapper.ReposWindow(CRealRect(0, 0, 300, 260));
    EXPECT_EQ(wrapper.GetLadder()->geometry(), QRect(0, 0, 300, 260));
}

} // namespace
