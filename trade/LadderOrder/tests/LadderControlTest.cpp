// The ladder window: start-up of the common grid, its messages and the framework's link.
#include "LadderHarness.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"

#include <gtest/gtest.h>

TEST(LadderControl, StartUpBuildsTheCommonGridAndLoadsPropertiesGivenBefore)
{
    ScriptedForm form;
    QWidget host;
    host.resize(420, 640);
    LadderCreateInfo info;
    info.pFormCtrl = &form;
    const auto build = [&](const QString& properties) {
        auto ladder = std::make_unique<CLadderOrderCommon>(info);
        ladder->CreateLadder(&host, 0);
        ladder->setGeometry(0, 0, 420, 640);
        // Before InitLadder only the bag is filled.
        ladder->SetPropertyText(properties);
        EXPECT_EQ(ladder->GetGridMan(), nullptr);
        ladder->InitLadder(0);
        return ladder;
    };
    const auto plain = build(QString());
    const auto counts = build(QStringLiteral("#_SHOWCOL_GEON_,1"));

    CGridManBase* grid = plain->GetGridMan();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetColCount(), 9);
    EXPECT_EQ(grid->GetLevelCount(), 5);
    for (const int panel : {0, 2, 4})
        ASSERT_NE(grid->GetPanel(panel), nullptr) << panel;
    EXPECT_EQ(grid->GetPanel(0)->GetRowCount(), 2);
    ASSERT_NE(grid->GetCellAt(0, 0, grid->GetColIndex(5)), nullptr);
    EXPECT_EQ(grid->GetCellAt(0, 0, grid->GetColIndex(5))->GetRawText(), QStringLiteral("Sell"));
    // The count columns are hidden unless the bag given before start-up shows them.
    EXPECT_FALSE(plain->GetGridMan()->IsColVisible(9));
    EXPECT_TRUE(counts->GetGridMan()->IsColVisible(9));
    EXPECT_EQ(counts->GetInitArg(), 0);
}

TEST(LadderControl, MessagesWithoutDataAreIgnoredAndDestroyReleasesTheGrid)
{
    LadderHarness h;
    const HWND hwnd = h.ladder->GetSafeHwnd();
    ASSERT_NE(hwnd, HWND(0));
    EXPECT_EQ(SendMessage(hwnd, 1028, 0, 10), 0);
    EXPECT_EQ(SendMessage(hwnd, 1029, 0, 10), 0);
    EXPECT_EQ(SendMessage(hwnd, 1030, 0, 0), 0);
    EXPECT_EQ(SendMessage(hwnd, WM_ERASEBKGND, 0, 0), TRUE);
    EXPECT_TRUE(h.port->requests.isEmpty());

    // The grid follows the window.
    h.host.resize(600, 800);
    h.host.show();
    h.ladder->resize(500, 700);
    ASSERT_NE(h.Grid()->GetGrid(), nullptr);
    EXPECT_EQ(h.Grid()->GetGrid()->width(), 500);
    EXPECT_EQ(h.Grid()->GetGrid()->height(), 700);

    // The framework reaches the ladder by its link: its name, and a new request for the item.
    h.ladder->SetLadderName(QStringLiteral("ladder7"));
    EXPECT_EQ(h.Grid()->GetControl()->GetName(), QStringLiteral("ladder7"));
    h.LoadStock();
    const qsizetype before = h.port->requests.size();
    h.Grid()->GetControl()->Requery();
    ASSERT_EQ(h.port->requests.size(), before + 1);
    EXPECT_EQ(h.port->requests.last().trCode, QStringLiteral("301010"));

    h.ladder->OnDestroy();
    EXPECT_EQ(h.ladder->GetGridMan(), nullptr);
    EXPECT_FALSE(h.ladder->RequestOpenOrders());
    h.DeliverReal(QStringLiteral("A"), LadderHarness::Reference("accept_buy"));
    EXPECT_TRUE(h.ladder->GetOpenOrders().empty());
}
