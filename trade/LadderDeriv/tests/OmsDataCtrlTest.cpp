// The boards' order-management data controls fed by the process's store: record mapping,
// the replay of a list for the ladder's accounts, live changes and the log line.
#include "DerivFixtures.h"
#include "DerivLadderBase.h"
#include "MyOmsDataCtrl.h"

#include "LadderGrid/GridManBase.h"
#include "LadderGrid/InHogaMan.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/SetOrder.h"
#include "OrderDesk/OmsData.h"
#include "OrderDesk/OmsStore.h"
#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

using LadderDeriv::CLadderOrderBase;
using LadderDeriv::LadderCreateParams;

namespace {

// A grid manager that writes down every record it is handed.
class RecordingOmsGrid : public CGridManBase {
public:
    using CGridManBase::CGridManBase;
    // The three overrides do not call the base class, so records are written down and no cell is
    // touched.
    void OnOrderAdded(CSet_Order* r) override { Record(QStringLiteral("add"), r); }
    void OnOrderChanged(CSet_Order* r) override { Record(QStringLiteral("change"), r); }
    void OnOrderRemoved(CSet_Order* r) override { Record(QStringLiteral("remove"), r); }
    // "<call> <action> <record kind> <account> <code> <order no> <ref no> <qty> <price> <side> <price type>"
    QStringList records;

private:
    // The first template uses up the placeholders %1 to %9, and side and price type follow from a
    // second one. An empty reference number still keeps its place, which is why expected lines
    // show two blanks, as in "12  10".
    void Record(const QString& call, const CSet_Order* r)
    {
        records.append(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                           .arg(call)
                           .arg(r->m_nAction)
                           .arg(r->m_nRecordKind)
                           .arg(r->m_strAccount, r->m_strCode, r->m_strOrderNo, r->m_strRefOrderNo)
                           .arg(r->m_nQty)
                           .arg(r->m_strPrice)
                       + QStringLiteral(" %1 %2").arg(r->m_nSide).arg(r->m_nPriceType));
    }
};

class OmsBoard : public CLadderOrderBase {
public:
    using CLadderOrderBase::CLadderOrderBase;
    // Returns the derived type so that tests can read records without a cast; the board holds the
    // same pointer as its grid manager.
    RecordingOmsGrid* GiveGrid()
    {
        auto* grid = new RecordingOmsGrid(this, new CInShowerMan, new CInHogaMan);
        m_pGridMan = grid;
        return grid;
    }
};

struct OmsFixture {
    explicit OmsFixture(IApplication* app = nullptr)
    {
        // The store is one object for the whole process. Without this reset, orders and positions
        // of an earlier test would reach the controls as soon as they name their accounts.
        COmsStore::Instance().Reset();
        form.application = app;
        LadderCreateParams params;
        params.SetPointer(LadderCreateParams::Form, static_cast<IFormCtrl*>(&form));
        params.SetPointer(LadderCreateParams::DataWnd, static_cast<IDerivDataLink*>(&link));
        board = new OmsBoard(params);
        board->CreateLadder(&host, 4);
        grid = board->GiveGrid();
        orders.SetDataType(OMSDATA_ORDER);
        positions.SetDataType(OMSDATA_POSITION);
        // One account is written with a hyphen and one without. Records come out with the digits
        // alone: 11111-111101 becomes 11111111101.
        for (CMyJMOmsDataCtrl* ctrl : {&orders, &positions}) {
            ctrl->ClearAccount();
            ctrl->SetAccount({QStringLiteral("11111-111101"), QStringLiteral("222222222201")});
        }
    }
    // The store is emptied while both controls still exist, as members are destroyed after this
    // body. The next test then starts without orders from this one.
    ~OmsFixture()
    {
        delete board;
        COmsStore::Instance().Reset();
    }
    // Kept apart from the constructor so that a test can feed notices first and connect the grid
    // later; without a target the controls deliver nothing.
    void Target()
    {
        orders.SetNotifyTarget(grid, 1);
        positions.SetNotifyTarget(grid, 1);
    }

    QWidget host;
    EventForm form;
    RecordingDataLink link;
    OmsBoard* board = nullptr;
    RecordingOmsGrid* grid = nullptr;
    CMyJMOmsDataCtrl orders;
    CMyJMOmsDataCtrl positions;
};

// An acceptance ("A") of 311 bytes: account, order number, referenced number, series,
// quantity, price, processing character, price-type code and side character.
QByteArray Accept(const char* account, const char* orderNo, const char* refNo, const char* series, int qty,
                  const char* price, char process = '0', char side = '4')
{
    // Fields sit at fixed offsets in a blank record. Each text replaces as many bytes as it has
    // itself, so the length stays 311 and later offsets do not shift, provided the text fits its
    // field.
    QByteArray record(311, ' ');
    auto put = [&record](int pos, const QByteArray& text) { record.replace(pos, text.size(), text); };
    put(0, account);
    put(12, orderNo);
    put(22, refNo);
    put(32, series);
    // Zeros fill the quantity to 15 digits, so 3 becomes 000000000000003 and ends right before the
    // price at 268.
    put(253, QByteArray::number(qty).rightJustified(15, '0'));
    put(268, price);
    // '0' enters a new order; '3' cancels the order named in the reference field.
    put(283, QByteArray(1, process));
    put(284, "1");
    // The expected records show the mapping: '4' arrives in the grid as side 1 and '5' as side 2.
    put(286, QByteArray(1, side));
    return record;
}

QByteArray Fill(const char* orderNo, int executed)
{
    // A fill names just the order number and the executed quantity. Account, series and side have
    // to come from the acceptance, so that notice must be sent first.
    QByteArray record(100, ' ');
    record.replace(0, int(qstrlen(orderNo)), orderNo);
    record.replace(90, 10, QByteArray::number(executed).rightJustified(10, '0'));
    return record;
}

void Notice(const char* type, const QByteArray& body)
{
    // Goes straight into the store, which passes the change on to the controls before this
    // returns; the tests check the grid right after it.
    COmsStore::Instance().OnNotice(QString::fromLatin1(type), body.constData(), int(body.size()));
}

} // namespace

TEST(OmsDataCtrl, ReplayDeliversTheLaddersAccountsInListOrder)
{
    OmsFixture f;
    // Positions: two for the ladder's account (written with a hyphen), one for another.
    Notice("A", Accept("11111-111101", "1", "", "VN30F2501", 3, "1250.5", '0', '5'));
    // Filling the full quantity closes the order and leaves a position of 3, so the later replay
    // has positions to deliver.
    Notice("M", Fill("1", 3));
    Notice("A", Accept("222222222201", "2", "", "VN30F2501", 1, "1251.0"));
    Notice("M", Fill("2", 1));
    Notice("A", Accept("11111-111101", "3", "", "VN30F2502", 2, "1260.0"));
    Notice("M", Fill("3", 2));
    EXPECT_TRUE(f.grid->records.isEmpty()) << "no grid manager yet: nothing is delivered";

    f.Target();
    // A replay is filtered by the grid's own account list and not by the control's. 222222222201
    // is known to the control but missing here, so its position is left out. The number without a
    // hyphen matches the notices sent with one.
    f.grid->GetAccountInfo()->AddAccount(QStringLiteral("11111111101"));
    f.positions.OnRcvList(0);
    // A position has no order number of its own, so account/series stands in that field, with an
    // empty reference and price type 0.
    EXPECT_EQ(f.grid->records,
              QStringList({QStringLiteral("add 1 2 11111111101 VN30F2501 11111111101/VN30F2501  3 1250.5 2 0"),
                           QStringLiteral("add 1 2 11111111101 VN30F2502 11111111101/VN30F2502  2 1260.0 1 0")}));
}

TEST(OmsDataCtrl, LiveNoticesReachTheGridAsAddedChangedRemoved)
{
    OmsFixture f;
    f.Target();
    // Not among the ladder's accounts: live records are delivered without that test.
    Notice("A", Accept("222222222201", "0000000012", "", "VN30F2503", 10, "1250.5"));
    // A fill of 4 out of 10 gives two deliveries: the order changes to the open rest of 6, then a
    // position of 4 is added.
    Notice("M", Fill("0000000012", 4));
    // The cancellation has its own number, 13, but the removed record is the order it refers to,
    // 12, with the 6 that were still open.
    Notice("A", Accept("222222222201", "0000000013", "0000000012", "VN30F2503", 6, "1250.5", '3'));
    Notice("A", Accept("222222222201", "0000000014", "", "VN30F2503", 4, "1240.0", '0', '5'));
    // The opposite side is filled in full, so order 14 is removed with 0 left and the position
    // goes from 4 to 0 and is removed as well, still showing its entry price of 1250.5.
    Notice("M", Fill("0000000014", 4));
    // The first number is the action (1 added, 2 changed, 3 removed) and the second the record
    // kind (1 order, 2 position). Order numbers lose their leading zeros: 0000000012 is delivered
    // as 12.
    EXPECT_EQ(f.grid->records,
              QStringList({
                  QStringLiteral("add 1 1 222222222201 VN30F2503 12  10 1250.5 1 1"),
                  QStringLiteral("change 2 1 222222222201 VN30F2503 12  6 1250.5 1 1"),
                  QStringLiteral("add 1 2 222222222201 VN30F2503 222222222201/VN30F2503  4 1250.5 1 0"),
                  QStringLiteral("remove 3 1 222222222201 VN30F2503 12  6 1250.5 1 1"),
                  QStringLiteral("add 1 1 222222222201 VN30F2503 14  4 1240.0 2 1"),
                  QStringLiteral("remove 3 1 222222222201 VN30F2503 14  0 1240.0 2 1"),
                  QStringLiteral("remove 3 2 222222222201 VN30F2503 222222222201/VN30F2503  0 1250.5 1 0"),
              }))
        << f.grid->records.join(QLatin1Char('\n')).toStdString();
}

TEST(OmsDataCtrl, RecordFieldsAsTheControlReadsThem)
{
    // Quantities are read leniently: "1,250" gives 1250 and "many" gives 0, and the record is
    // still delivered. An update kind of 5 or a type the control does not map delivers nothing.
    const struct {
        const char* name;
        int type;
        int update;
        const char* qty;
        QString expected; // empty: nothing delivered
    } cases[] = {
        {"thousands separators", OMSDATA_ORDER, 2, "1,250", QStringLiteral("change 2 1 11111111101 S1 7 6 1250 9.5 2 0")},
        {"not a number", OMSDATA_ORDER, 1, "many", QStringLiteral("add 1 1 11111111101 S1 7 6 0 9.5 2 0")},
        {"unknown update kind", OMSDATA_ORDER, 5, "1", QString()},
        {"series only", OMSDATA_SERIES, 1, "1", QStringLiteral("add 1 3  S1   0  0 0")},
        {"another type", OMSDATA_ORDER_2, 1, "1", QString()},
    };
    for (const auto& c : cases) {
        OmsFixture f;
        f.Target();
        COmsData data(c.type, QStringLiteral("K1"));
        data.SetUpdateType(c.update);
        data.SetStr(QStringLiteral("acct_no"), QStringLiteral("11111-111101"));
        data.SetStr(QStringLiteral("series"), QStringLiteral("S1"));
        data.SetStr(QStringLiteral("ord_no"), QStringLiteral("7"));
        data.SetStr(QStringLiteral("orig_ord_no"), QStringLiteral("6"));
        data.SetStr(QStringLiteral("ord_q"), QString::fromLatin1(c.qty));
        data.SetStr(QStringLiteral("ord_p"), QStringLiteral("9.5"));
        data.SetStr(QStringLiteral("prce_tp"), QStringLiteral("2"));
        data.SetStr(QStringLiteral("bysl_tp"), QStringLiteral("2"));
        // The record's type decides the mapping, not the type set on the control: this open-order
        // control also passes on a series record, with the series code alone although the other
        // fields are filled.
        f.orders.OnRcvData(&data, 0);
        EXPECT_EQ(f.grid->records, c.expected.isEmpty() ? QStringList() : QStringList{c.expected}) << c.name;
    }
}

TEST(OmsDataCtrl, PositionListAsksForTheSeriesQuote)
{
    MasterDatabase db;
    ASSERT_TRUE(db.ok());
    OmsFixture f(db.app());
    f.positions.OnRcvList(1);
    EXPECT_TRUE(f.link.calls.isEmpty()) << "no grid manager";
    f.Target();
    // The quote is asked for the series the grid currently shows, so the code has to be set before
    // the list arrives.
    f.grid->GetItemInfo()->m_strCode = QStringLiteral("KR4101");
    f.orders.OnRcvList(1);
    EXPECT_TRUE(f.link.calls.isEmpty()) << "an open-order control asks nothing";
    // Mode 1 leads to a quote inquiry where mode 0 replays the list, so one request goes out and
    // the grid receives no record.
    f.positions.OnRcvList(1);
    const auto requests = f.link.Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].trCode, QStringLiteral("pibo1002a"));
    EXPECT_TRUE(f.grid->records.isEmpty());
}

TEST(OmsDataCtrl, DeliveriesAreLoggedWhenTheGridLogs)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // InitLog is given this folder, so the setting that turns the log on has to be in setup.ini
    // before that call.
    WritePrivateProfileString(QStringLiteral("SPEED"), QStringLiteral("Log"), QStringLiteral("1"),
                              QDir(folder.path()).filePath(QStringLiteral("setup.ini")));
    OmsFixture f;
    f.Target();
    f.grid->InitLog(folder.path());
    // A fixed clock makes both the day in the file name and the time at the start of the line
    // predictable.
    f.grid->SetLogClock([] { return QDateTime(QDate(2025, 1, 2), QTime(9, 0, 0)); });
    Notice("A", Accept("222222222201", "12", "", "VN30F2503", 10, "1250.5"));
    QFile log(QDir(folder.path()).filePath(QStringLiteral("log/SPEED_20250102.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The file is opened without text conversion, so the carriage return and line feed are
    // compared as stored bytes.
    EXPECT_EQ(log.readAll(), QByteArray("[09:00:00]ProcessData[1][222222222201][VN30F2503][12][1][1250.5][10]\r\n"));
}
