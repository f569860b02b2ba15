#include "LadderHarness.h"

#include "FormControls/CtrlBase.h"
#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderOrder/GridManCurPrice.h"
#include "LadderOrder/GridManJango.h"
#include "LadderOrder/GridManMiche.h"
#include "LadderOrder/GridManMicheGroup.h"
#include "LadderOrder/GridManSpread.h"
#include "LadderOrder/LadderEmbedded.h"
#include "LadderOrder/LadderFactory.h"
#include "LadderOrder/LadderOrderVariants.h"
#include "platform/Window.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace {

// A ladder of a control type in a host widget, as the host window makes it.
struct VariantLadder {
    VariantLadder(int type, int argument, void* embedded = nullptr)
    {
        host.resize(420, 400);
        LadderCreateInfo info;
        info.nCtrlType = type;
        info.pFormCtrl = &form;
        info.pEmbeddedCtrls = embedded;
        ladder.reset(CreateLadderOfType(type, argument, info));
        if (!ladder)
            return;
        auto recorder = std::make_unique<RecordingPort>();
        port = recorder.get();
        ladder->SetDataPort(std::move(recorder));
        ladder->CreateLadder(&host, type);
        ladder->setGeometry(0, 0, 420, 400);
        ladder->InitLadder(argument);
    }
    ~VariantLadder() { ladder.reset(); }

    CGridManBase* Grid() const { return ladder ? ladder->GetGridMan() : nullptr; }

    ScriptedForm form;
    QWidget host;
    std::unique_ptr<CLadderOrderBase> ladder;
    RecordingPort* port = nullptr;
};

// Keeps the messages a window receives.
struct MessageRecorder : IWindowProc {
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        messages.append({message, wParam, lParam});
        return 0;
    }
    QList<Message> messages;
};

} // namespace

TEST(VariantLadders, EachTypeBuildsItsLayoutByTheTable)
{
    const struct {
        int type;
        int argument;
        const std::type_info* grid;
        int levels;
        QList<int> kinds;
        bool bands;
    } cases[] = {
        {1, 0, &typeid(CGridManJango), 5, {9, 15, 3, 5, 17, 19, 18, 6, 4, 16, 10}, false},
        {2, 0, &typeid(CGridManMiche), 3, {2, 4, 14, 6, 10, 16, 18, 19, 20, 17, 15, 9, 5, 13, 3, 1}, true},
        {2, 5, &typeid(CGridManMiche), 10, {2, 4, 14, 6, 10, 16, 18, 19, 20, 17, 15, 9, 5, 13, 3, 1}, true},
        {2, 2, &typeid(CGridManMicheGroup), 5, {2, 4, 14, 6, 10, 16, 19, 15, 9, 5, 13, 3, 1}, true},
        {5, 7, &typeid(CGridManCurPrice), 7, {12, 10, 16, 19, 20, 15, 9, 11}, false},
        {5, 12, &typeid(CGridManCurPrice), 10, {12, 10, 16, 19, 20, 15, 9, 11}, false},
        {5, 0, &typeid(CGridManCurPrice), 1, {12, 10, 16, 19, 20, 15, 9, 11}, false},
        {11, 5, &typeid(CGridManSpread), 5, {21, 15, 19, 16, 22}, false},
    };
    for (const auto& c : cases) {
        VariantLadder variant(c.type, c.argument);
        CGridManBase* grid = variant.Grid();
        ASSERT_NE(grid, nullptr) << c.type << "/" << c.argument;
        EXPECT_EQ(typeid(*grid), *c.grid) << c.type << "/" << c.argument;
        EXPECT_EQ(grid->GetLevelCount(), c.levels) << c.type << "/" << c.argument;
        QList<int> kinds;
        for (int column = 0; column < grid->GetColCount(); ++column)
            kinds << grid->GetColKindAt(column);
        EXPECT_EQ(kinds, c.kinds) << c.type << "/" << c.argument;
        EXPECT_EQ(grid->GetPanel(1) != nullptr, c.bands) << c.type;
        EXPECT_EQ(grid->GetControl()->GetSubType(), c.argument);
    }
    // The group layout's stop-remaining columns have no width.
    VariantLadder group(2, 1);
    EXPECT_EQ(group.Grid()->GetColWeight(1), 0);
    EXPECT_EQ(group.Grid()->GetColWeight(2), 0);
}

TEST(VariantMiche, AnArgumentWithoutLayoutBuildsNoGridAndIgnoresRecords)
{
    VariantLadder variant(2, 4);
    ASSERT_TRUE(variant.ladder);
    EXPECT_EQ(variant.Grid(), nullptr);
    const QByteArray snapshot = LadderHarness::Reference("snap_stock");
    variant.port->rqTrCode = QStringLiteral("301010");
    SendMessage(variant.ladder->GetSafeHwnd(), 1028, WPARAM(snapshot.constData()), LPARAM(snapshot.size()));
    variant.port->rtType = QStringLiteral("17");
    SendMessage(variant.ladder->GetSafeHwnd(), 1029, WPARAM(snapshot.constData()), LPARAM(snapshot.size()));
    variant.ladder->resize(300, 300);
    EXPECT_EQ(variant.Grid(), nullptr);
    EXPECT_TRUE(variant.form.events.isEmpty());
}

TEST(VariantCurPrice, TheProjectedPriceIsPostedToTheParentWindow)
{
    VariantLadder variant(5, 5);
    MessageRecorder recorder;
    CWindowHandle parentWindow;
    parentWindow.Create(&variant.host, &recorder);
    CGridManBase* grid = variant.Grid();
    ASSERT_NE(grid, nullptr);
    SItemInfo* item = grid->GetItemInfo();
    item->m_strText0 = QStringLiteral("P");
    item->m_dProjectedPrice = 1020.7;
    grid->UpdateDepth(0);
    item->m_strText0 = QStringLiteral("2");
    grid->UpdateDepth(0);
    QCoreApplication::processEvents();
    QList<std::pair<WPARAM, LPARAM>> posted;
    for (const auto& m : recorder.messages)
        if (m.message == 3210)
            posted.append({m.wParam, m.lParam});
    ASSERT_GE(posted.size(), 2);
    EXPECT_EQ(posted[posted.size() - 2], (std::pair<WPARAM, LPARAM>{1020, 20}));
    EXPECT_EQ(posted.last(), (std::pair<WPARAM, LPARAM>{0xFFFFFFFFu, 20})) << "no projection: -1";
}

TEST(VariantCurPrice, EmbeddedControlsSitOverTheirCellsAndAreLookedUpWhileMissing)
{
    EmbeddedCellMap embedded;
    EMBED_CELL over;
    over.nStartCol = 2;
    over.nStartRow = 1;
    over.nEndCol = 3;
    over.nEndRow = 2;
    over.strName = QStringLiteral("edtPrice");
    embedded[EmbeddedCellKey(2, 1)].append(over);
    EMBED_CELL outside = over;
    outside.nEndRow = 500;
    outside.strName = QStringLiteral("edtOutside");
    embedded[EmbeddedCellKey(2, 1)].append(outside);

    VariantLadder variant(5, 5, &embedded);
    CGridManBase* grid = variant.Grid();
    ASSERT_NE(grid, nullptr);
    variant.ladder->LayoutEmbeddedControls();
    EXPECT_EQ(embedded[EmbeddedCellKey(2, 1)][0].pCtrl, nullptr) << "not on the screen yet";

    CCtrlBase control;
    CCtrlBase far;
    variant.form.controls.insert(QStringLiteral("edtPrice"), &control);
    variant.form.controls.insert(QStringLiteral("edtOutside"), &far);
    variant.ladder->LayoutEmbeddedControls();
    EXPECT_EQ(embedded[EmbeddedCellKey(2, 1)][0].pCtrl, &control);
    EXPECT_EQ(embedded[EmbeddedCellKey(2, 1)][1].pCtrl, nullptr) << "a range past the rows is skipped";

    CGridPanelBase* body = grid->GetPanel(2);
    const CRect first = body->PanelToWindow(body->CellOf(1, 2)->GetRect());
    const CRect last = body->PanelToWindow(body->CellOf(2, 3)->GetRect());
    RECT placed{};
    control.GetRectForHitTest(&placed);
    EXPECT_EQ(placed.left, first.left + 1);
    EXPECT_EQ(placed.top, first.top + 1);
    EXPECT_EQ(placed.right, last.right);
    EXPECT_EQ(placed.bottom, last.bottom);
}

TEST(VariantSpread, LegsShareTheWindowFollowInTheRowsAndGoFirst)
{
    VariantLadder variant(11, 5);
    auto* spread = dynamic_cast<CLadderOrderSpread*>(variant.ladder.get());
    ASSERT_NE(spread, nullptr);
    CLadderOrderCurPrice* legs[2] = {spread->GetLeg(0), spread->GetLeg(1)};
    for (CLadderOrderCurPrice* leg : legs) {
        ASSERT_NE(leg, nullptr);
        EXPECT_TRUE(leg->isHidden());
        EXPECT_EQ(leg->parentWidget(), spread);
        EXPECT_EQ(leg->GetSpreadParent(), spread);
        ASSERT_NE(leg->GetGridMan(), nullptr);
        EXPECT_EQ(leg->GetGridMan()->GetLevelCount(), 5);
    }

    // Each leg's book, then the spread follows both.
    const struct { double sell; double buy; } books[] = {{1010, 1000}, {110, 100}};
    for (int i = 0; i < 2; ++i) {
        CGridManBase* grid = legs[i]->GetGridMan();
        SItemInfo* item = grid->GetItemInfo();
        item->m_strCode = QStringLiteral("LEG%1").arg(i);
        grid->AddTickBand(QStringLiteral("0"), QStringLiteral("1000000"), QStringLiteral("10"));
        item->m_dLowerLimit = books[i].buy - 100;
        item->m_dUpperLimit = books[i].sell + 100;
        item->m_dCurPrice = item->m_dRefPrice = books[i].buy;
        grid->BuildPriceRows(item);
        for (int level = 0; level < 5; ++level) {
            item->m_dSellPrice[level] = books[i].sell + 10 * level;
            item->m_dBuyPrice[level] = books[i].buy - 10 * level;
            item->m_dSellQty[level] = 10 + level;
            item->m_dBuyQty[level] = 20 + level;
        }
        grid->UpdateDepth(0);
    }
    spread->OnLegChanged();
    CGridManBase* own = variant.Grid();
    EXPECT_EQ(own->GetCellAt(2, 4, own->GetColIndex(19))->GetRawText(), QStringLiteral("910"));
    EXPECT_EQ(own->GetCellAt(2, 5, own->GetColIndex(19))->GetRawText(), QStringLiteral("890"));

    // Nothing is asked without both codes.
    const int before = int(variant.port->requests.size());
    spread->RequestSpreadQuotes(QStringLiteral("VNM"), QString(), TRUE);
    EXPECT_EQ(int(variant.port->requests.size()), before);
    EXPECT_FALSE(RequestSpreadQuotesOf(nullptr, QStringLiteral("A"), QStringLiteral("B"), 1));

    // Destroying the spread takes the legs first.
    QPointer<CLadderOrderCurPrice> leg0(legs[0]);
    DestroyWindow(spread->GetSafeHwnd());
    EXPECT_EQ(spread->GetLeg(0), nullptr);
    EXPECT_EQ(spread->GetLeg(1), nullptr);
    EXPECT_TRUE(leg0.isNull());
    EXPECT_EQ(variant.Grid(), nullptr);
}
