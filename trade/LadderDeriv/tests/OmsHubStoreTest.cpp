// The order store fed through a board's real data hub: the notice registrations go to the
// hub's order control, a notice record the hub takes reaches the board's grid, and the
// feed lets go of the hub when the hub ends.
#include "DerivDataLink.h"
#include "DerivFixtures.h"
#include "DerivLadderBase.h"
#include "MyOmsDataCtrl.h"
#include "OmsHubFeed.h"

#include "LadderGrid/GridManBase.h"
#include "LadderGrid/InHogaMan.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/SetOrder.h"
#include "OrderDesk/OmsStore.h"
#include "platform/Modules.h"

#include <gtest/gtest.h>

#include <QWidget>

using LadderDeriv::CLadderOrderBase;
using LadderDeriv::LadderCreateParams;

namespace {

class CountingGrid : public CGridManBase {
public:
    using CGridManBase::CGridManBase;
    void OnOrderAdded(CSet_Order* r) override { added.append(r->m_strOrderNo + QLatin1Char(' ') + r->m_strCode); }
    QStringList added;
};

class HubBoard : public CLadderOrderBase {
public:
    using CLadderOrderBase::CLadderOrderBase;
    CountingGrid* GiveGrid()
    {
        auto* grid = new CountingGrid(this, new CInShowerMan, new CInHogaMan);
        m_pGridMan = grid;
        return grid;
    }
    void ForgetHub() { m_pDataWnd = nullptr; }
};

} // namespace

TEST(OmsHubStore, NoticesTakenByTheBoardsHubReachItsGrid)
{
    // The hub loads its data-source libraries at run time; a partial build may lack them.
    for (const char* library : {"QuorixNetDataSource.dll", "LiveUpdates.dll", "LiveOrders.dll"}) {
        if (ResolveModulePath(QString::fromLatin1(library)).isEmpty())
            GTEST_SKIP() << library << " is not built";
    }
    COmsStore::Instance().Reset();
    QWidget holder;
    auto* hub = new CDerivDataWnd;
    EventForm form;
    LadderCreateParams params;
    params.SetPointer(LadderCreateParams::Form, static_cast<IFormCtrl*>(&form));
    params.SetPointer(LadderCreateParams::DataWnd, static_cast<IDerivDataLink*>(hub));
    auto board = std::make_unique<HubBoard>(params);
    board->CreateLadder(&holder, 4);
    // The hub's hidden window goes under the board's.
    ASSERT_EQ(hub->Create(board->GetHwnd(), nullptr, 1204), 1);
    CountingGrid* grid = board->GiveGrid();

    CMyJMOmsDataCtrl orders;
    orders.SetDataType(OMSDATA_ORDER);
    orders.SetAccount({QStringLiteral("0001987654")});
    orders.SetNotifyTarget(grid, 1);
    EXPECT_EQ(COmsStore::Instance().GetFeed(), &COmsHubFeed::Instance());

    QByteArray accept(311, ' ');
    accept.replace(0, 10, "0001987654");
    accept.replace(12, 1, "7");
    accept.replace(32, 9, "VN30F2501");
    accept.replace(253, 15, "000000000000002");
    accept[283] = '0';
    QByteArray record(5, '\0');
    record += char(112);
    record += QByteArray("0001987654").leftJustified(12, ' ');
    record += 'A';
    record += accept;
    hub->LiveUpdates(1, record.constData(), int(record.size()));
    EXPECT_EQ(grid->added, QStringList({QStringLiteral("7 VN30F2501")}));

    board->ForgetHub();
    delete hub;
    EXPECT_EQ(COmsStore::Instance().GetFeed(), nullptr) << "the feed let go of the ended hub";
    COmsStore::Instance().Reset();
}
