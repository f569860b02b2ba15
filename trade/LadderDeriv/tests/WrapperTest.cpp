// The plug-in's exports and the script type: board replacement, the data window of each
// control type, the account list and the property text kept across boards.
#include "BoardRig.h"
#include "FakeWindowForm.h"

#include "LadderDeriv/HogaJMWrapper.h"
#include "LadderDeriv/LadderDerivEntry.h"
#include "LadderGrid/AccountInfo.h"
#include "MyOmsDataCtrl.h"

#include <gtest/gtest.h>

namespace {

// Data windows that note their ids and their end.
struct DataWindows {
    // Keeps a plain pointer to its owner and writes through it when destroyed, so each link has to
    // end before the DataWindows that counts it.
    struct Link : RecordingDataLink {
        explicit Link(DataWindows* owner) : owner(owner) {}
        ~Link() override { ++owner->destroyed; }
        DataWindows* owner;
    };
    DataWindows()
    {
        // The factory is static and captures this object, so it serves every wrapper until the
        // destructor puts an empty one in its place.
        CHogaJMWrapper::SetDataLinkFactory([this](HWND, IFormCtrl*, int id) {
            ids << id;
            return new Link(this);
        });
    }
    ~DataWindows() { CHogaJMWrapper::SetDataLinkFactory({}); }
    QList<int> ids;
    int destroyed = 0;
};

struct WrapperRig {
    explicit WrapperRig(IApplication* app = nullptr)
    {
        form.application = app;
        parent.resize(500, 300);
        wrapper.Create(parent.hwnd, &form, 7);
        wrapper.resize(500, 300);
    }
    // Members are destroyed in reverse order: the wrapper goes first, while the form, the parent
    // window and the counter its data window reports to still exist.
    DataWindows windows;
    RecordingWindow parent;
    EventForm form;
    CHogaJMWrapper wrapper;
};

} // namespace

TEST(PlugIn, TypeIdIsComparedExactly)
{
    ITypeImpl* made = CreateFormControl(u"Extend.LadderDeriv.1");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(CreateFormControl(u"extend.ladderderiv.1"), nullptr);
    EXPECT_EQ(CreateFormControl(u"Extend.LadderOrder.1"), nullptr);
    EXPECT_EQ(CreateFormControl(nullptr), nullptr);
    DestroyFormControl(u"EXTEND.LADDERDERIV.1", made); // refused: nothing happens
    QString name;
    // The object must still answer after the refused call; the exact id below then ends it.
    EXPECT_EQ(made->getClsName(name), 1);
    EXPECT_EQ(name, QStringLiteral("Extend.LadderDeriv.1"));
    DestroyFormControl(u"Extend.LadderDeriv.1", made);
}

TEST(PlugIn, ScriptMembersWithTheirHelpTexts)
{
    CHogaJMWrapper wrapper;
    // The two members with QString() expect an empty help text; QString's comparison does not tell
    // a null string from an empty one.
    const struct {
        const char* name;
        QString help;
    } members[] = {
        {"SetControlType", QStringLiteral("컨트롤 타입 설정")}, {"SetUnderlying", QStringLiteral("기초자산설정")},
        {"ShowPropertyDlg", QStringLiteral("속성창")},          {"SetCurPriceMode", QStringLiteral("현재가 보이기 모드")},
        {"SetAccount", QStringLiteral("계좌 설정")},            {"SetItemCode", QStringLiteral("종목코드 설정")},
        {"ShowNextIndex", QString()},                            {"SetNightMode", QString()},
        {"SetUseFlash", QStringLiteral("0/1")},                  {"SetProperty", QStringLiteral("환경 설정")},
    };
    for (const auto& m : members) {
        CTypeInfo* info = wrapper.GetTypeInfo(QString::fromLatin1(m.name));
        // Ends the test at the first missing member, since the next line dereferences the pointer.
        ASSERT_NE(info, nullptr) << m.name;
        EXPECT_EQ(info->GetHelp(), m.help) << m.name;
    }
}

TEST(HogaJMWrapper, ControlTypesMakeTheirBoardAndDataWindow)
{
    WrapperRig rig;
    // Types 5 and 0 get a data window but no board, so their reload value is never compared.
    const struct {
        int type;
        bool board;
        int reload;
    } types[] = {{4, true, 1}, {3, true, 1}, {5, false, 0}, {6, true, 0}, {7, true, 0},
                 {8, true, 0}, {9, true, 0}, {10, true, 0}, {0, false, 0}};
    int made = 0;
    for (const auto& t : types) {
        rig.wrapper.SetControlType(t.type, 0);
        ++made;
        // The window id follows the type even without a board: type 4 asks for 1204, type 0 for
        // 1200.
        EXPECT_EQ(rig.windows.ids.last(), 1200 + t.type);
        // Exactly one data window stays alive: after the third type, 5, three were made and two
        // destroyed.
        EXPECT_EQ(rig.windows.destroyed, made - 1) << "the previous data window is gone, board or not";
        auto* board = rig.wrapper.GetLadder();
        EXPECT_EQ(board != nullptr, t.board) << t.type;
        if (!board)
            continue;
        EXPECT_EQ(board->m_bReloadOmsAfterList, t.reload) << t.type;
        EXPECT_NE(board->GetGridMan(), nullptr) << t.type;
        EXPECT_EQ(board->geometry(), rig.wrapper.rect()) << t.type;
        // The order data has to follow to the new board's grid manager; one left from the previous
        // pass would belong to a replaced board.
        EXPECT_EQ(rig.wrapper.GetOmsOrders().m_pGridMan, board->GetGridMan()) << t.type;
        EXPECT_EQ(rig.wrapper.GetOmsPositions().GetDataType(), OMSDATA_TYPE(6)) << t.type;
    }
    // Without a board the account list changes nothing.
    rig.wrapper.SetControlType(5, 0);
    rig.wrapper.SetAccountList(QStringLiteral("0001-1234567"));
    EXPECT_EQ(rig.wrapper.GetLadder(), nullptr);
}

TEST(HogaJMWrapper, AccountListsSplitAtSeparators)
{
    // A separator splits only when text stands before it. "A1;;B2" is cut after A1, and the rest,
    // ";B2", starts with a separator and stays whole; a trailing separator adds no empty account.
    const struct {
        QString list;
        QStringList accounts;
    } cases[] = {
        {QStringLiteral("A1;B2;"), {QStringLiteral("A1"), QStringLiteral("B2")}},
        {QStringLiteral(";A1;B2"), {QStringLiteral(";A1;B2")}},
        {QStringLiteral("A1;;B2"), {QStringLiteral("A1"), QStringLiteral(";B2")}},
        {QStringLiteral("A1"), {QStringLiteral("A1")}},
        {QString(), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CHogaJMWrapper::SplitAccounts(c.list), c.accounts) << c.list.toStdString();
}

TEST(HogaJMWrapper, AccountsReachTheBoardAndNightModeStaysWithIt)
{
    // Declared before the rig so that it outlives the form, which holds the application pointer
    // taken from it.
    MasterDatabase db;
    ASSERT_TRUE(db.ok());
    WrapperRig rig(db.app());
    rig.wrapper.SetControlType(4, 0);
    // The trailing separator must not count as a third account, and the apostrophe in the second
    // must not keep its name from being found.
    rig.wrapper.SetAccountList(QStringLiteral("0001-1234567;O'Neil-01;"));
    CAccountInfo* accounts = rig.wrapper.GetLadder()->GetGridMan()->GetAccountInfo();
    ASSERT_EQ(accounts->GetCount(), 2);
    EXPECT_EQ(accounts->GetAccount(0), QStringLiteral("0001-1234567"));
    EXPECT_EQ(accounts->GetName(QStringLiteral("O'Neil-01")), QStringLiteral("오닐 박"));

    void* result = nullptr;
    EXPECT_EQ(rig.wrapper.fnSetNightMode(nullptr, QString(), result), 1);
    EXPECT_EQ(rig.wrapper.GetLadder()->m_bNightMode, 1);
    // The flag lives on the board, not in the wrapper, so replacing the board drops the 1 set
    // above.
    rig.wrapper.SetControlType(3, 0);
    EXPECT_EQ(rig.wrapper.GetLadder()->m_bNightMode, 0) << "a new board starts in the day session";
    rig.wrapper.SetControlType(5, 0);
    // Type 5 has no board to take the flag, so the same call that returned 1 now returns 0.
    EXPECT_EQ(rig.wrapper.fnSetNightMode(nullptr, QString(), result), 0);
}
