// The product boards' own steps: overseas rows and their request, the month matrix's three
// entries, and the option board's price and order column widths.
#include "BoardRig.h"

#include <gtest/gtest.h>

TEST(ProductBoards, OverseasFuturesRowsAndTheirRequest)
{
    MasterDatabase db;
    ASSERT_TRUE(db.ok());
    BoardRig rig(10, 0, db.app());
    rig.ladder->SetUnderlying(QStringLiteral("ignored"), QStringLiteral("IDX"), QStringLiteral("ignored"));
    EXPECT_TRUE(rig.ladder->m_strSortOption.isEmpty()) << "only the underlying is kept";
    EXPECT_EQ(rig.Body(0, 68)->GetText(), QStringLiteral("  [03월]E-mini S&P 500 선물"));
    const auto requests = rig.link.Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].trCode, QStringLiteral("pibo7011a"));
    EXPECT_EQ(requests[0].channel, 1);
    EXPECT_EQ(requests[0].body,
              RawBytes("1\0\0\0" "EUREX   ESH5                FE                  ", 52));
}

TEST(ProductBoards, MonthMatrixAlwaysAsksForThreeMonths)
{
    MasterDatabase db;
    ASSERT_TRUE(db.ok());
    BoardRig rig(7, 0, db.app());
    rig.ladder->SetUnderlying(QString(), QStringLiteral("코스피200"), QString());
    const auto requests = rig.link.Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].body,
              RawBytes("3\0\0\0" "101KR4101      " "101KR4102      " "101            ", 49))
        << "the master has two day months: the third carries a blank code";
}

TEST(ProductBoards, OptionBoardPriceModeWidths)
{
    MasterDatabase db;
    ASSERT_TRUE(db.ok());
    BoardRig rig(3, 0, db.app());
    CGridManBase* grid = rig.ladder->GetGridMan();
    const struct {
        int mode;
        int change, price, order;
    } modes[] = {{0, 0, 0, 25}, {1, 40, 60, 0}, {2, 40, 60, 0}};
    for (const auto& m : modes) {
        rig.ladder->SetCurPriceMode(m.mode);
        for (int kind : {29, 46})
            EXPECT_EQ(grid->GetColWeight(kind), m.change) << m.mode << " column " << kind;
        for (int kind : {30, 47})
            EXPECT_EQ(grid->GetColWeight(kind), m.price) << m.mode << " column " << kind;
        for (int kind : {25, 26, 27, 28, 42, 43, 44, 45})
            EXPECT_EQ(grid->GetColWeight(kind), m.order) << m.mode << " column " << kind;
    }
}

TEST(ProductBoards, UnderlyingBeforeTheLayoutIsOnlyKept)
{
    MasterDatabase db;
    ASSERT_TRUE(db.ok());
    EventForm form;
    form.application = db.app();
    RecordingDataLink link;
    LadderDeriv::LadderCreateParams params;
    params.SetPointer(LadderDeriv::LadderCreateParams::Form, static_cast<IFormCtrl*>(&form));
    params.SetPointer(LadderDeriv::LadderCreateParams::DataWnd, static_cast<IDerivDataLink*>(&link));
    std::unique_ptr<LadderDeriv::CLadderDerivBase> board(LadderDeriv::CreateDerivLadder(4, params));
    board->SetUnderlying(QStringLiteral("1"), QStringLiteral("코스피200"), QStringLiteral("202503"));
    EXPECT_EQ(board->m_strUnderlying, QStringLiteral("코스피200"));
    EXPECT_EQ(board->m_strYearMonth, QStringLiteral("202503"));
    EXPECT_TRUE(link.calls.isEmpty());
}
