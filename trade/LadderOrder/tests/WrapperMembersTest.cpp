// The ladder control's script members: their table, what each needs before it acts, and
// what they hand to the ladder, its grid and its order queue.
#include "BuildPaths.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/SetOrder.h"
#include "LogCapture.h"
#include "MemberTable.h"
#include "WrapperFixture.h"

#include "FormControls/StdLabelCtrl.h"

namespace {

// The ladder's own rows are read from the end of the core's, so a member added to the common core
// does not disturb the golden file. Row order counts as well: the lists are compared entry by
// entry, and a ladder member that moves fails the test just as a missing one does.
TEST(LadderOrderMembers, TheScriptSeesTheCoreMembersThenTheLaddersThirtyOneAndItsEvent)
{
    CCtrlBase core;
    core.InitTypeLibrary();
    CHogaOrderWrapper wrapper;
    wrapper.InitTypeLibrary();
    const QStringList golden = ReadMemberTable(SourceFile(QStringLiteral("golden/HogaOrderWrapperMembers.tsv")));
    // Stops here when the golden file was not read or has lost rows: thirty-one members and one
    // event make 32.
    ASSERT_EQ(golden.size(), 32);
    EXPECT_EQ(MemberTableRows(wrapper, core.GetTypeCount()), golden);
    // The control core's common members come first; the binding members are not offered.
    EXPECT_EQ(MemberTableRows(wrapper).mid(0, int(core.GetTypeCount())), MemberTableRows(core));
    EXPECT_EQ(wrapper.GetTypeInfo(QStringLiteral("AttachDataSource")), nullptr);
}

// A semicolon ends a piece only when something stands before it. "X;;Y" gives "X", and the rest,
// ";Y", begins with a semicolon and so stays whole. A semicolon at the end adds no empty piece,
// and an empty list gives no pieces at all.
TEST(LadderOrderMembers, AccountListsSplitAtSemicolonsUnlessTheyStartWithOne)
{
    const struct {
        const char* list;
        QStringList pieces;
    } cases[] = {
        {"X;Y;Z", {"X", "Y", "Z"}},
        {"X;Y;", {"X", "Y"}},
        {";X;Y", {";X;Y"}},
        {"11-1;22-2", {"11-1", "22-2"}},
        {"X;;Y", {"X", ";Y"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CHogaOrderWrapper::SplitAccountList(QString::fromLatin1(c.list)), c.pieces) << c.list;
}

using LadderOrderMemberStates = WrapperFixture;

// The stages build on each other: no window, a window, a data window without a ladder, then a
// ladder. Each relies on what the one before left in the wrapper, so neither the stages nor the
// steps that change state can be reordered freely.
TEST_F(LadderOrderMemberStates, MembersFailUntilTheWindowTheDataWindowOrTheLadderExists)
{
    // The answer and the text are separate results. GetProperty without a window answers 0 yet
    // hands back an empty text, which differs from "(none)", where the member set no result.
    struct Step {
        const char* member;
        QVariantList args;
        int answer;
        const char* text; // the text result, or "(none)"
    };
    // Failures inside the lambda are all reported at the same place, so the stage and the member
    // name are streamed to tell the rows apart. The checks do not stop the run, and later steps
    // still execute after a mismatch.
    const auto run = [this](const QList<Step>& steps, const char* stage) {
        for (const Step& step : steps) {
            QString text;
            EXPECT_EQ(Call(step.member, step.args, &text), step.answer) << stage << ' ' << step.member;
            EXPECT_EQ(text, QString::fromLatin1(step.text)) << stage << ' ' << step.member;
        }
    };
    // No window yet: only the members that need none answer 1.
    run({{"GetControlType", {}, 0, "-1"},
         {"GetProperty", {}, 0, ""},
         {"GetProperty2", {}, 0, ""},
         {"SendAllOrder", {QStringLiteral("")}, 0, "F"},
         {"SetHogaType", {10}, 0, "(none)"},
         {"SetAccount", {QStringLiteral("11-1")}, 0, "(none)"},
         {"SetOrderQty", {5}, 1, "(none)"},
         {"SetAccountQty", {QStringLiteral("11-1"), 5}, 1, "(none)"},
         {"SetControlType", {0, 0}, 0, "(none)"}},
        "no window");
    // An ASSERT inside Start only leaves Start itself; this wrapper is what ends the test when the
    // window could not be made.
    ASSERT_NO_FATAL_FAILURE(Start());
    // A window, no data window and no ladder.
    run({{"SetItemCode", {QStringLiteral("VNM"), QStringLiteral("T")}, 0, "(none)"},
         {"SetXMLFile", {QStringLiteral("x.xml")}, 0, "(none)"},
         {"SetName", {QStringLiteral("n")}, 0, "(none)"},
         {"SetSpreadCode", {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("T")}, 0, "(none)"},
         {"SetNightMode", {}, 0, "(none)"},
         {"ShowDlg", {QStringLiteral("x.xml")}, 0, "(none)"},
         {"ShowPropertyDlg", {}, 0, "(none)"},
         {"SearchOrderList", {}, 0, "(none)"},
         {"SetAccount", {QStringLiteral("11-1")}, 1, "(none)"},
         {"SetHogaType", {3}, 1, "(none)"},
         {"SetProperty", {QStringLiteral(""), QStringLiteral("1")}, 0, "(none)"},
         {"LoadProperty", {QStringLiteral("")}, 0, "(none)"},
         {"SetAutoOrderType", {QStringLiteral(""), QStringLiteral("1")}, 0, "(none)"},
         {"SetAutoOrderTick", {QStringLiteral("")}, 0, "(none)"},
         {"SetAutoOrderTick", {QStringLiteral("3")}, 1, "(none)"},
         {"SendAllOrder", {QStringLiteral("")}, 1, "F"}},
        "window");
    // A type without a ladder leaves a data window: the members that need it answer.
    run({{"SetControlType", {7, 0}, 0, "(none)"},
         {"GetControlType", {}, 0, "-1"},
         {"SetXMLFile", {QStringLiteral("cur.xml")}, 1, "(none)"},
         {"SetItemCode", {QStringLiteral(""), QStringLiteral("T")}, 0, "(none)"},
         {"SetItemCode", {QStringLiteral("VNM"), QStringLiteral("T")}, 1, "(none)"},
         {"SetSpreadCode", {QStringLiteral("A"), QStringLiteral(""), QStringLiteral("T")}, 0, "(none)"},
         {"SetSpreadCode", {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("T")}, 1, "(none)"}},
        "data window");
    // Only the accepted call counts: "x.xml" was refused while there was no data window, "cur.xml"
    // was taken once there was one.
    EXPECT_EQ(wrapper.GetXMLFile(), QStringLiteral("cur.xml"));
    // Type 0 makes a ladder where type 7 made none, and GetControlType turns from -1 to 0.
    // SendAllOrder still gives "F", as no order has been queued.
    run({{"SetControlType", {0, 0}, 1, "(none)"},
         {"GetControlType", {}, 1, "0"},
         {"SetNightMode", {}, 1, "(none)"},
         {"SearchOrderList", {}, 1, "(none)"},
         {"SendAllOrder", {QStringLiteral("")}, 1, "F"}},
        "ladder");
    // The member takes no argument and switches the mode to 1.
    EXPECT_EQ(wrapper.GetLadder()->GetNightMode(), 1);
}

// Both calls have their window, so the 0 comes from the text that is no number.
TEST_F(LadderOrderMemberStates, UnreadableArgumentsAreLoggedAndChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    LogCapture log;
    EXPECT_EQ(Call("SetControlType", {QStringLiteral("zero"), 0}), 0);
    EXPECT_EQ(Call("SetHogaType", {QStringLiteral("ten")}), 0);
    EXPECT_EQ(log.Texts(QStringLiteral("HogaOrderWrapper")),
              QStringList({QStringLiteral("Argument Parsing Error"), QStringLiteral("Argument Parsing Error")}));
    EXPECT_EQ(wrapper.GetLadder(), nullptr);
    // Even a type without a ladder leaves a data window behind, so a null one here shows that the
    // arguments are read before anything is made.
    EXPECT_EQ(wrapper.GetDataWnd(), nullptr);
    EXPECT_EQ(wrapper.GetBoard(), 0);
}

using LadderOrderMembersOnLadder = WrapperFixture;

TEST_F(LadderOrderMembersOnLadder, SettingsReachTheGridAndThePropertyTextFollowsTheKeptValue)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(Call("SetControlType", {0, 0}), 1);
    CGridManBase* grid = Grid();
    ASSERT_NE(grid, nullptr);

    // One call has two effects: the grid's option 23 changes, and the pair is added to the kept
    // text as "#key,value". GetProperty2 returns that text as it is, GetProperty gives the same
    // pair in braces as "key":"value".
    EXPECT_EQ(Call("SetProperty", {QStringLiteral("_SHORTKEY_"), QStringLiteral("1")}), 1);
    EXPECT_EQ(grid->GetOption(23), 1);
    EXPECT_TRUE(wrapper.GetPropertyKeep().contains(QStringLiteral("#_SHORTKEY_,1")));
    QString text;
    EXPECT_EQ(Call("GetProperty2", {}, &text), 1);
    EXPECT_EQ(text, wrapper.GetPropertyKeep());
    EXPECT_EQ(Call("GetProperty", {}, &text), 1);
    EXPECT_TRUE(text.startsWith(u'{') && text.contains(QStringLiteral("\"_SHORTKEY_\":\"1\""))) << text.toStdString();
    // LoadProperty changes the ladder, not the kept value.
    const QString kept = wrapper.GetPropertyKeep();
    // The option falls from 1 to 0, which proves the call reached the grid, while the kept text
    // still holds "#_SHORTKEY_,1".
    EXPECT_EQ(Call("LoadProperty", {QStringLiteral("#_SHORTKEY_,0")}), 1);
    EXPECT_EQ(grid->GetOption(23), 0);
    EXPECT_EQ(wrapper.GetPropertyKeep(), kept);

    const struct {
        const char* text;
        int kind;
    } markets[] = {{"D", 1}, {"F", 2}, {"G", 1}, {"", 1}};
    // "G" comes straight after "F" on purpose of the check: kind 1 there means that an unknown
    // text sets 1 again and does not leave the 2 in place.
    for (const auto& m : markets) {
        EXPECT_EQ(Call("SetMarketType", {QString::fromLatin1(m.text)}), 1);
        EXPECT_EQ(grid->GetMarketKind(), m.kind) << m.text;
    }
    // The text is compared as a whole, not read as a number: "01" switches the blinking off again
    // after "1" has switched it on.
    for (const char* flash : {"1", "01", "0", "x"}) {
        EXPECT_EQ(Call("SetUseFlash", {QString::fromLatin1(flash)}), 1);
        EXPECT_EQ(grid->IsBlinkOn(), QByteArray(flash) == "1" ? 1 : 0) << flash;
    }
    const struct {
        const char* ifd;
        int flag;
    } ifds[] = {{"1", 1}, {"12abc", 12}, {"abc", 0}};
    // An empty type text changes nothing.
    EXPECT_EQ(Call("SetAutoOrderType", {QString(), QStringLiteral("1")}), 0);
    EXPECT_EQ(grid->GetCondEntryMode(), 0);
    // The flag is the number the text starts with, kept as it is and not reduced to 0 or 1:
    // "12abc" gives 12. "abc" has no leading digits and overwrites that 12 with 0.
    for (const auto& i : ifds) {
        EXPECT_EQ(Call("SetAutoOrderType", {QStringLiteral("IFD"), QString::fromLatin1(i.ifd)}), 1);
        EXPECT_EQ(grid->GetCondEntryMode(), i.flag) << i.ifd;
    }
    EXPECT_EQ(Call("SetOrderQty", {70}), 1);
    EXPECT_EQ(grid->GetQuantity(), 70);
    EXPECT_EQ(Call("SetGroupName", {QStringLiteral("G1")}), 1);
    EXPECT_EQ(grid->GetGroupName(), QStringLiteral("G1"));
}

// The wrapper keeps the board value and hands it over when SetControlType makes a ladder.
TEST_F(LadderOrderMembersOnLadder, TheBoardValueGoesToTheNextLadderAndTenStartsItWithFive)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(Call("SetControlType", {0, 3}), 1);
    EXPECT_EQ(wrapper.GetLadder()->GetInitArg(), 3);
    EXPECT_EQ(wrapper.GetLadder()->GetBoard(), 0);
    EXPECT_EQ(Call("SetHogaType", {10}), 1);
    EXPECT_EQ(wrapper.GetLadder()->GetBoard(), 0) << "the ladder keeps its value";
    // The arguments are the same as the first time, so the start value 5 in place of 3 can only
    // come from the kept board value 10.
    ASSERT_EQ(Call("SetControlType", {0, 3}), 1);
    EXPECT_EQ(wrapper.GetLadder()->GetInitArg(), 5);
    EXPECT_EQ(wrapper.GetLadder()->GetBoard(), 10);
}

TEST_F(LadderOrderMembersOnLadder, ScriptOrdersAreQueuedFromTheirTextAndSentOnlyAfterTheScreenConfirms)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(Call("SetControlType", {0, 0}), 1);
    CGridManBase* grid = Grid();
    ASSERT_NE(grid, nullptr);

    // Only the first comma of an item separates key and value.
    ASSERT_EQ(Call("AddOrder", {QStringLiteral("#oper_tp,tpord_modify#acct_no,12-34#ord_q,1,000#pord_q,2,5"
                                               "#series,VNM#ord_p,71.5#prce_tp,tpprice_market#RefOrderNo,77"),
                                QStringLiteral("T")}),
              1);
    // Asserted, not expected, because first() on an empty list is undefined.
    ASSERT_EQ(grid->GetQueue().size(), 1);
    const CSet_Order* order = grid->GetQueue().first();
    EXPECT_EQ(order->m_nMarket, 1);
    EXPECT_EQ(order->m_nProcess, 1);
    // The dash is dropped from the account. The quantities lose their commas after the split at
    // the first one: "ord_q,1,000" has the value "1,000" and becomes 1000, "pord_q,2,5" becomes
    // 25.
    EXPECT_EQ(order->m_strAccount, QStringLiteral("1234"));
    EXPECT_EQ(order->m_nQty, 1000);
    EXPECT_EQ(order->m_nUnmatchQty, 25);
    EXPECT_EQ(order->m_strCode, QStringLiteral("VNM"));
    EXPECT_EQ(order->m_strPrice, QStringLiteral("71.5"));
    EXPECT_EQ(order->m_nPriceType, 2);
    EXPECT_EQ(order->m_strRefOrderNo, QStringLiteral("77"));

    // A text without the leading '#' queues a record with empty fields, for the other market.
    ASSERT_EQ(Call("AddOrder", {QStringLiteral("oper_tp,tpord_cancel"), QStringLiteral("F")}), 1);
    ASSERT_EQ(grid->GetQueue().size(), 2);
    const CSet_Order* empty = grid->GetQueue().last();
    EXPECT_EQ(empty->m_nMarket, 2);
    EXPECT_EQ(empty->m_nProcess, 0);
    EXPECT_TRUE(empty->m_strAccount.isEmpty());
    EXPECT_EQ(empty->m_nQty, 0);

    // The screen is asked as for a click; a refusal sends nothing and empties the queue.
    form.userEventAnswer.clear();
    // Cleared so that the count below covers this send alone.
    form.userEventCodes.clear();
    QString sent;
    // The answer 1 says only that the member ran; whether the orders went out is told by the text,
    // "T" or "F".
    EXPECT_EQ(Call("SendAllOrder", {QStringLiteral("")}, &sent), 1);
    EXPECT_EQ(sent, QStringLiteral("F"));
    // Two orders were waiting, yet the screen is asked once for the whole queue.
    EXPECT_EQ(form.userEventCodes.size(), 1);
    EXPECT_TRUE(grid->GetQueue().isEmpty());

    // The refusal emptied the queue, so the confirmed send needs a new order. The record pointers
    // taken above must not be used from here on.
    ASSERT_EQ(Call("AddOrder", {QStringLiteral("#oper_tp,tpord_cancel#acct_no,1234#RefOrderNo,77"),
                                QStringLiteral("T")}),
              1);
    form.userEventAnswer = QStringLiteral("OK");
    form.userEventCodes.clear();
    EXPECT_EQ(Call("SendAllOrder", {QStringLiteral("")}, &sent), 1);
    EXPECT_EQ(sent, QStringLiteral("T"));
    EXPECT_EQ(form.userEventCodes.size(), 1);
}

TEST_F(LadderOrderMembersOnLadder, ControlsLaidOverCellsAreKeptByTheirStartCell)
{
    CStdLabelCtrl label;
    label.SetName(QStringLiteral("price"));
    form.controls.insert(QStringLiteral("price"), &label);
    ASSERT_NO_FATAL_FAILURE(Start());
    LogCapture log;
    // A start below -1 is refused without a word; an unknown name is logged as a warning.
    EXPECT_EQ(Call("SetImport", {-2, 0, 1, 1, QStringLiteral("price")}), 0);
    EXPECT_EQ(Call("SetImport", {0, -2, 1, 1, QStringLiteral("price")}), 0);
    // Checked before the unknown name is tried, since that call does log.
    EXPECT_TRUE(log.Records().isEmpty());
    EXPECT_EQ(Call("SetImport", {1, 2, 3, 4, QStringLiteral("nope")}), 0);
    EXPECT_EQ(log.Texts(QStringLiteral("HogaOrderWrapper")), QStringList{QStringLiteral("Can not find control(nope)")});
    EXPECT_EQ(log.RecordsAt(QStringLiteral("WARN")).size(), 1);

    // Three calls leave two map entries: the first two share the start cell 1, 2 and are collected
    // in one list in call order, the later one not replacing the earlier.
    EXPECT_EQ(Call("SetImport", {1, 2, 3, 4, QStringLiteral("price")}), 1);
    EXPECT_EQ(Call("SetImport", {1, 2, 5, 6, QStringLiteral("price")}), 1);
    EXPECT_EQ(Call("SetImport", {-1, 0, 0, 0, QStringLiteral("price")}), 1);
    EXPECT_EQ(label.IsImportCtrl(), 1);
    const EmbeddedCellMap& map = *wrapper.GetEmbeddedMap();
    ASSERT_EQ(map.size(), 2);
    // The key holds the second argument in the upper 16 bits and the first in the lower 16, so
    // start 1, 2 is 0x20001.
    const QList<EMBED_CELL> cells = map.value((2u << 16) | 1u);
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells[0].nEndCol, 3);
    EXPECT_EQ(cells[1].nEndCol, 5);
    EXPECT_EQ(cells[1].pCtrl, &label);
    // A start of -1, 0 keeps just the low 16 bits of -1, giving 0xFFFF; without that cut the sign
    // bits would spill into the upper half.
    EXPECT_TRUE(map.contains(0xFFFFu));
}

} // namespace
