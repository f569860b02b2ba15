// The boards' ladder base: the real-time dispatch, the database lookups against a database
// the sqlite3 program made, and the quote inquiry's request bytes.
#include "DerivFixtures.h"
#include "DerivLadderBase.h"

#include "LadderGrid/AccountInfo.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/InHogaMan.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/SetOrder.h"

#include <gtest/gtest.h>

#include <QWidget>

using LadderDeriv::CLadderOrderBase;
using LadderDeriv::LadderCreateParams;

namespace {

// A board base that records what the real-time handler passes on and can be given a
// plain grid manager.
class ProbeLadder : public CLadderOrderBase {
public:
    using CLadderOrderBase::CLadderOrderBase;
    // Reads record[length], one byte past the given text, so a caller must hand over a buffer of
    // at least length + 1 bytes. The base class body is not run; the call is only noted as
    // kind/overseas/text.
    void OnRealData(int kind, const char* record, int length, int overseas) override
    {
        reals << QStringLiteral("%1/%2/%3").arg(kind).arg(overseas).arg(QString::fromLatin1(record, length));
        zeroAfter = record[length] == '\0';
    }
    // Planted by hand after CreateLadder, so a test decides from which moment the board has a
    // grid. Until then m_pGridMan is null and GetGridMan() returns that null.
    void GiveGrid() { m_pGridMan = new CGridManBase(this, new CInShowerMan, new CInHogaMan); }
    QStringList reals;
    bool zeroAfter = false;
};

struct BoardFixture {
    // The casts pick the interface base of form and link before the address is handed over, so the
    // stored pointer is that of the interface and not that of the whole fixture object.
    explicit BoardFixture(IApplication* app = nullptr)
    {
        form.application = app;
        LadderCreateParams params;
        params.SetPointer(LadderCreateParams::Form, static_cast<IFormCtrl*>(&form));
        params.SetPointer(LadderCreateParams::DataWnd, static_cast<IDerivDataLink*>(&link));
        ladder = new ProbeLadder(params);
        ladder->CreateLadder(&host, 4);
    }
    // The destructor body runs before the members are destroyed, so the board goes while link,
    // form and host still exist. Leaving the board to a later moment would let it outlive the
    // objects its parameters point to.
    ~BoardFixture() { delete ladder; }

    QWidget host;
    EventForm form;
    RecordingDataLink link;
    ProbeLadder* ladder = nullptr;
};

} // namespace

// The first letter of the type picks the market (K gives overseas 0, F gives 1) and the second the
// kind (A gives 1, B gives 0, C gives 3). FC has no kind, and lower-case or numeric types match
// nothing, so OnRealData is not reached for them.
TEST(LadderBase, RealTimeTypesDispatchByMarketAndKind)
{
    const struct {
        const char* type;
        QString expected; // empty: nothing is passed on
    } cases[] = {
        {"KA", QStringLiteral("1/0/rec")}, {"KB", QStringLiteral("0/0/rec")}, {"KC", QStringLiteral("3/0/rec")},
        {"FA", QStringLiteral("1/1/rec")}, {"FB", QStringLiteral("0/1/rec")}, {"FC", QString()},
        {"ka", QString()},                 {"17", QString()},
    };
    for (const auto& c : cases) {
        // A new board for each case keeps reals limited to what this one message produced.
        BoardFixture board;
        board.link.rtTrCode = QString::fromLatin1(c.type);
        // Six bytes are stored but a length of 3 is sent. The byte after "rec" is X here, so
        // zeroAfter can become true only if the board copied the record and ended the copy itself.
        static const char record[] = "recXYZ";
        EXPECT_EQ(SendMessage(board.ladder->GetHwnd(), LadderDeriv::WM_DERIV_REAL_DATA, WPARAM(record), 3), 0);
        EXPECT_EQ(board.ladder->reals, c.expected.isEmpty() ? QStringList() : QStringList{c.expected}) << c.type;
        if (!c.expected.isEmpty()) {
            EXPECT_TRUE(board.ladder->zeroAfter) << "the copy ends with a zero byte";
        }
    }
    BoardFixture board;
    board.link.rtTrCode = QStringLiteral("KA");
    // A null record with a length of 5 is dropped although KA is a known type; the message still
    // returns 0.
    EXPECT_EQ(SendMessage(board.ladder->GetHwnd(), LadderDeriv::WM_DERIV_REAL_DATA, 0, 5), 0);
    EXPECT_TRUE(board.ladder->reals.isEmpty());
}

TEST(LadderBase, PropertiesAndSizeWithoutGridOnlyTouchTheBag)
{
    BoardFixture board;
    // The text form carries name and value in one string: the leading # is dropped and the comma
    // splits the rest, so "#_KOFEXCODE_,1" stores 1 under _KOFEXCODE_.
    board.ladder->SetPropertyText(QStringLiteral("#_KOFEXCODE_,1"));
    board.ladder->SetPropertyValue(QStringLiteral("_X_"), QStringLiteral("2"));
    EXPECT_EQ(board.ladder->GetPropertyBag()->GetValue(QStringLiteral("_KOFEXCODE_"), QString()), QStringLiteral("1"));
    EXPECT_EQ(board.ladder->GetPropertyBag()->GetValue(QStringLiteral("_X_"), QString()), QStringLiteral("2"));
    board.ladder->resize(300, 200); // no grid manager: nothing to resize
    EXPECT_EQ(board.ladder->GetGridMan(), nullptr);
}

TEST(LadderLookups, AccountsAndMastersFromTheLocalDatabase)
{
    // Declared before the board, so the database and its application object are destroyed after
    // the board that queries them.
    MasterDatabase db;
    ASSERT_TRUE(db.ok());
    BoardFixture board(db.app());
    CLadderOrderBase& ladder = *board.ladder;
    EXPECT_EQ(ladder.QueryAccountName(QStringLiteral("0001-1234567")), QStringLiteral("김민수"));
    EXPECT_EQ(ladder.QueryAccountName(QStringLiteral("O'Neil-01")), QStringLiteral("오닐 박"))
        << "an apostrophe in the value is matched as stored";
    EXPECT_EQ(ladder.QueryAccountPassword(QStringLiteral("O'Neil-01")), QStringLiteral("pw2"));
    EXPECT_EQ(ladder.QueryAccountName(QStringLiteral("' OR '1'='1")), QString()) << "a value never becomes SQL";
    EXPECT_EQ(ladder.QueryAccountName(QStringLiteral("none")), QString());

    QString text;
    // Starts at -1 so that a count the call never wrote cannot pass for a result.
    int rows = -1;
    // A blank column list selects all columns. The first row therefore has six fields parted by
    // tabs, two of them empty, and three rows give two line feeds.
    EXPECT_TRUE(ladder.SelectRows(QStringLiteral(" "), QStringLiteral("AcntTbl"), QStringLiteral("ORDER BY acct_no"),
                                  &text, &rows));
    EXPECT_EQ(rows, 3);
    EXPECT_TRUE(text.startsWith(QStringLiteral("0001-1234567\t김민수\t\t\t0\tpw1\n"))) << text.toStdString();
    EXPECT_EQ(text.count(QLatin1Char('\n')), 2) << "no line feed after the last row";
    // Only "ORDER" in capitals is taken as an ordering: the lower-case one gets WHERE and fails.
    EXPECT_FALSE(ladder.SelectRows(QString(), QStringLiteral("series"), QStringLiteral("order by cme_tp"), &text,
                                   nullptr));
    // The text still held the account rows of the earlier call, so this shows that a failed select
    // clears its output.
    EXPECT_TRUE(text.isEmpty());
    // A table name of blanks is refused. The row count pointer may be null, as here.
    EXPECT_FALSE(ladder.SelectRows(QString(), QStringLiteral("  "), QString(), &text, nullptr));
    // A statement that runs but finds no row counts as a failure too. The value is bound to the
    // question mark and is not part of the SQL text.
    EXPECT_FALSE(ladder.SelectRowsWhere(QStringLiteral("*"), QStringLiteral("series"), QStringLiteral("series = ?"),
                                        &text, nullptr, {QStringLiteral("none")}));

    // Series codes follow the day/night word; product codes their table by first letter.
    const struct {
        QString code;
        BOOL bySeries;
        int night;
        QString first, second;
    } codes[] = {
        {QStringLiteral("KR4101"), TRUE, 0, QStringLiteral("101"), QStringLiteral("K4101D")},
        {QStringLiteral("KR4101"), TRUE, 1, QStringLiteral("1N"), QStringLiteral("K4101N")},
        {QStringLiteral("ESH5"), FALSE, 0, QStringLiteral("EUREX"), QStringLiteral("FE")},
        {QStringLiteral("OESH5C5000"), FALSE, 0, QStringLiteral("CBOEX"), QStringLiteral("OESC5000")},
        {QStringLiteral("missing"), TRUE, 0, QStringLiteral("kept"), QStringLiteral("kept")},
    };
    for (const auto& c : codes) {
        // The night flag is read at lookup time: KR4101 gives 101 and K4101D with 0, but 1N and
        // K4101N with 1.
        ladder.m_bNightMode = c.night;
        // Both outputs start with a marker because a code that is not found must leave them as
        // they were; the row "missing" expects the marker back.
        QString first = QStringLiteral("kept");
        QString second = QStringLiteral("kept");
        ladder.LookupSeriesCodes(c.code, c.bySeries, &first, &second);
        EXPECT_EQ(first, c.first) << c.code.toStdString();
        EXPECT_EQ(second, c.second) << c.code.toStdString();
    }
    ladder.m_bNightMode = 0;
    EXPECT_TRUE(ladder.IsGeneralAccount(QStringLiteral("0001-1234567")));
    // An account without a row counts as general, so the answer is false only where the stored
    // data says so, as for 0009-9999999.
    EXPECT_TRUE(ladder.IsGeneralAccount(QStringLiteral("unknown")));
    EXPECT_FALSE(ladder.IsGeneralAccount(QStringLiteral("0009-9999999")));
}

TEST(LadderLookups, AddAccountFillsTheGridAccountsOnlyWithAGrid)
{
    MasterDatabase db;
    ASSERT_TRUE(db.ok());
    BoardFixture board(db.app());
    board.ladder->AddAccount(QStringLiteral("0001-1234567"), TRUE); // before the grid: not kept
    board.ladder->GiveGrid();
    // Fetched once and read after each later AddAccount, which works because the grid manager
    // keeps filling this same list.
    CAccountInfo* accounts = board.ladder->GetGridMan()->GetAccountInfo();
    EXPECT_EQ(accounts->GetCount(), 0);
    // The flag decides between starting over and appending: TRUE then FALSE leaves two accounts,
    // and the TRUE further down leaves one. The caller passes just the number; name and password
    // are looked up in the database.
    board.ladder->AddAccount(QStringLiteral("0001-1234567"), TRUE);
    board.ladder->AddAccount(QStringLiteral("O'Neil-01"), FALSE);
    EXPECT_EQ(accounts->GetCount(), 2);
    EXPECT_EQ(accounts->GetName(QStringLiteral("0001-1234567")), QStringLiteral("김민수"));
    EXPECT_EQ(accounts->GetPassword(QStringLiteral("O'Neil-01")), QStringLiteral("pw2"));
    board.ladder->AddAccount(QStringLiteral("0009-9999999"), TRUE);
    EXPECT_EQ(accounts->GetCount(), 1) << "the reset flag empties the list first";
}

TEST(QuoteInquiry, RequestBytesFromTheMasters)
{
    MasterDatabase db;
    ASSERT_TRUE(db.ok());
    const struct {
        const char* name;
        QString code;
        BOOL domestic;
        int night;
        QString trCode;
        int channel;
        // A domestic body has 15 bytes, a 3-byte series key and a 12-byte code, so KR4101W6ABCDEF
        // is cut to KR4101W6ABCD and the key 7 is padded with two blanks. An overseas body has 48
        // bytes in fields of 8, 20 and 20: exchange, series code and product code.
        QByteArray body;
    } cases[] = {
        {"domestic", QStringLiteral("KR4101"), TRUE, 0, QStringLiteral("pibo1002a"), 0, "101KR4101      "},
        {"night row, one-letter key", QStringLiteral("KR4101"), TRUE, 1, QStringLiteral("pibo1002a"), 0,
         "1N KR4101      "},
        {"13-byte code cut to 12", QStringLiteral("KR4101W6ABCDEF"), TRUE, 0, QStringLiteral("pibo1002a"), 0,
         "7  KR4101W6ABCD"},
        {"no SERIES row: three blanks", QStringLiteral("KR9999"), TRUE, 0, QStringLiteral("pibo1002a"), 0,
         "   KR9999      "},
        {"overseas futures", QStringLiteral("ESH5"), FALSE, 0, QStringLiteral("pibo7012"), 1,
         "EUREX   ESH5                FE                  "},
        {"overseas option", QStringLiteral("OESH5C5000"), FALSE, 0, QStringLiteral("pibo7012"), 1,
         "CBOEX   OESH5C5000          OESC5000            "},
    };
    for (const auto& c : cases) {
        BoardFixture board(db.app());
        // RequestQuote sends nothing on a board without a grid manager, so this has to come before
        // it.
        board.ladder->GiveGrid();
        board.ladder->m_bNightMode = c.night;
        board.ladder->RequestQuote(c.code, c.domestic);
        const auto requests = board.link.Requests();
        // Must be an ASSERT, since requests[0] is read next. A failure ends the whole test and not
        // just this case.
        ASSERT_EQ(requests.size(), 1) << c.name;
        EXPECT_EQ(requests[0].trCode, c.trCode) << c.name;
        EXPECT_EQ(requests[0].channel, c.channel) << c.name;
        EXPECT_EQ(requests[0].body, c.body) << c.name;
        EXPECT_EQ(board.form.userEventCodes, QList<int>{1010}) << c.name;
        // value(0) gives an empty string when no event came, so the check fails instead of reading
        // past the end of the list.
        EXPECT_TRUE(board.form.userEventTexts.value(0).startsWith(QStringLiteral("Send:"))) << c.name;
    }
}

TEST(QuoteInquiry, NothingWithoutCodeGridOrDataWindow)
{
    MasterDatabase db;
    ASSERT_TRUE(db.ok());
    BoardFixture board(db.app());
    // The order matters: this call is made while the grid is still missing, the next one with a
    // grid but an empty code, so each condition is tested by itself.
    board.ladder->RequestQuote(QStringLiteral("KR4101"), TRUE); // no grid manager
    board.ladder->GiveGrid();
    board.ladder->RequestQuote(QString(), TRUE); // no code
    EXPECT_TRUE(board.link.calls.isEmpty());
    EXPECT_TRUE(board.form.userEventCodes.isEmpty()) << "not even the user event";

    // SendOrder takes new, modify and cancel records alike and sends nothing.
    for (int process : {0, 1, 2}) {
        CSet_Order order(2, 0, LadderDialect::Deriv);
        order.m_nProcess = process;
        EXPECT_EQ(board.ladder->SendOrder(&order), 0);
    }
    EXPECT_TRUE(board.link.calls.isEmpty());
}
