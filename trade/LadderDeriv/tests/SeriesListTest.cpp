// The boards' series lists: the request built from the master, the registrations and
// colours a response brings, and responses that do not hold what their count says.
#include "BoardRig.h"
#include "SeriesRecords.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

using LadderDeriv::CLadderDerivBase;

namespace {

bool logged(const LogCapture& log, const QString& part)
{
    for (const QString& text : log.Texts(QStringLiteral("LadderDeriv"))) {
        if (text.contains(part))
            return true;
    }
    return false;
}

} // namespace

TEST(SeriesList, FuturesRequestFromTheMasterForTheSession)
{
    MasterDatabase db;
    ASSERT_TRUE(db.ok());
    const struct {
        const char* name;
        int night;
        QString underlying;
        QByteArray body;
    } cases[] = {
        {"day rows", 0, QStringLiteral("코스피200"), RawBytes("2\0\0\0" "101KR4101      101KR4102      ", 34)},
        {"night rows", 1, QStringLiteral("코스피200"), RawBytes("1\0\0\0" "1N KR4101      ", 19)},
        {"an underlying with a quote finds nothing", 0, QStringLiteral("코스피200' OR '1'='1"), QByteArray()},
    };
    for (const auto& c : cases) {
        BoardRig rig(4, 0, db.app());
        rig.ladder->m_bNightMode = c.night;
        rig.ladder->SetUnderlying(QString(), c.underlying, QString());
        const auto requests = rig.link.Requests();
        if (c.body.isEmpty()) {
            EXPECT_TRUE(requests.isEmpty()) << c.name;
            continue;
        }
        ASSERT_EQ(requests.size(), 1) << c.name;
        EXPECT_EQ(requests[0].trCode, QStringLiteral("pibo1001d")) << c.name;
        EXPECT_EQ(requests[0].channel, 0) << c.name;
        EXPECT_EQ(requests[0].body, c.body) << c.name;
    }

    // Twelve rows: 4 + 12 x 15 bytes, the count "12" and two zero bytes first.
    BoardRig rig(4, 0, db.app());
    rig.ladder->SetUnderlying(QString(), QStringLiteral("달러"), QString());
    ASSERT_EQ(rig.link.Requests().size(), 1);
    const QByteArray body = rig.link.Requests()[0].body;
    EXPECT_EQ(body.size(), 184);
    EXPECT_EQ(body.left(4), RawBytes("12\0\0", 4));
    EXPECT_EQ(body.mid(4, 15), QByteArray("105KR4901      "));
    EXPECT_EQ(body.right(15), QByteArray("105KR4912      "));
}

TEST(SeriesList, ResponseRegistersEachSeriesAfterCancellingTheOldOnes)
{
    MasterDatabase db;
    ASSERT_TRUE(db.ok());
    BoardRig rig(4, 0, db.app());
    rig.ladder->SetUnderlying(QString(), QStringLiteral("코스피200"), QString());
    rig.link.calls.clear();
    rig.Respond(QStringLiteral("pibo1001d"),
                DomesticListResponse("KR4102", {{"KR4101", "K4101D", "251.35", "1.25"},
                                                {"KR4102", "K4102D", "252.10", "-0.35"}}));
    EXPECT_EQ(rig.link.Registrations(QStringLiteral("unregister")),
              (QStringList{QStringLiteral("KA:K4101D"), QStringLiteral("KA:K4102D"), QStringLiteral("end:1")}));
    EXPECT_EQ(rig.link.Registrations(),
              (QStringList{QStringLiteral("KA:K4101D"), QStringLiteral("KC:K4101D"), QStringLiteral("KA:K4102D"),
                           QStringLiteral("KC:K4102D"), QStringLiteral("end:1")}));
    // The unregistrations come before the registrations.
    EXPECT_EQ(rig.link.calls.first().what, QStringLiteral("unregister"));
    EXPECT_EQ(rig.link.calls.last().what, QStringLiteral("register"));
    EXPECT_EQ(rig.Body(0, 59)->GetText(), QStringLiteral("1.25"));
    EXPECT_EQ(rig.Body(1, 59)->GetText(), QStringLiteral("-0.35"));

    // Other responses to the board's window are dropped, also its own inquiry's.
    rig.link.calls.clear();
    rig.Respond(QStringLiteral("pibo1002a"), QByteArray(171, ' '));
    rig.Respond(QStringLiteral("pibo7012"), QByteArray(241, ' '));
    EXPECT_TRUE(rig.link.calls.isEmpty());
}

TEST(SeriesList, StrikeColumnColouredAroundTheReferenceRow)
{
    MasterDatabase db;
    ASSERT_TRUE(db.ok());
    BoardRig rig(3, 0, db.app());
    rig.ladder->SetUnderlying(QStringLiteral("1"), QStringLiteral("코스피200"), QStringLiteral("202503"));
    // Ascending by the strike as a number: 245, 250, 255, 1000, with their decimals.
    const QStringList strikes{QStringLiteral("245.00"), QStringLiteral("250.00"), QStringLiteral("255.00"),
                              QStringLiteral("1000")};
    for (int row = 0; row < strikes.size(); ++row)
        EXPECT_EQ(rig.Body(row, 19)->GetText(), strikes[row]) << row;
    const auto requests = rig.link.Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].body.size(), 4 + 8 * 15);
    EXPECT_EQ(requests[0].body.left(19), RawBytes("8\0\0\0" "201" "2KR41C245   ", 19));
    EXPECT_EQ(requests[0].body.mid(19, 15), QByteArray("2013KR41C245   ")) << "entry 1: the put of strike 1";

    rig.Respond(QStringLiteral("pibo1001d"),
                DomesticListResponse("251.30", {{"2KR41C245", "O2C245D", "7.15", "0.85"},
                                                {"2KR41C250", "O2C250D", "3.60", "0.40"},
                                                {"2KR41C255", "O2C255D", "1.12", "-0.08"},
                                                {"2KR41C1000", "O2C1000D", "0.01", "0"}}));
    const struct {
        int row;
        COLORREF back;
    } colours[] = {{0, CLadderDerivBase::kAboveReference},
                   {1, CLadderDerivBase::kReferenceBack},
                   {2, CLadderDerivBase::kBelowReference},
                   {3, CLadderDerivBase::kBelowReference}};
    for (const auto& c : colours)
        EXPECT_EQ(rig.Body(c.row, 19)->GetBackColor(), c.back) << c.row;
    EXPECT_EQ(rig.Body(1, 19)->GetTextColor(), CLadderDerivBase::kReferenceText);

    // Any other sort text lists from the highest strike down.
    BoardRig down(3, 0, db.app());
    down.ladder->SetUnderlying(QString(), QStringLiteral("코스피200"), QStringLiteral("202503"));
    EXPECT_EQ(down.Body(0, 19)->GetText(), QStringLiteral("1000"));
    EXPECT_EQ(down.Body(3, 19)->GetText(), QStringLiteral("245.00"));
}

TEST(SeriesList, CountsAreBoundedByTheBytesThatCame)
{
    MasterDatabase db;
    ASSERT_TRUE(db.ok());
    LogCapture log;
    BoardRig rig(4, 0, db.app());
    rig.ladder->SetUnderlying(QString(), QStringLiteral("코스피200"), QString());
    const QByteArray full = DomesticListResponse("KR4101", {{"KR4101", "K4101D", "251.35", "1.25"},
                                                            {"KR4102", "K4102D", "252.10", "-0.35"}},
                                                 "0009");
    const struct {
        const char* name;
        QByteArray response;
        QStringList registered;
    } cases[] = {
        {"count past the records", full,
         {QStringLiteral("KA:K4101D"), QStringLiteral("KC:K4101D"), QStringLiteral("KA:K4102D"),
          QStringLiteral("KC:K4102D"), QStringLiteral("end:1")}},
        {"second record cut short", full.left(23 + 452 + 100),
         {QStringLiteral("KA:K4101D"), QStringLiteral("KC:K4101D"), QStringLiteral("end:1")}},
        {"header only", full.left(10), {QStringLiteral("end:1")}},
    };
    for (const auto& c : cases) {
        rig.link.calls.clear();
        rig.Respond(QStringLiteral("pibo1001d"), c.response);
        EXPECT_EQ(rig.link.Registrations(), c.registered) << c.name;
    }
    EXPECT_TRUE(logged(log, QStringLiteral("Series list 3 names 9 records")));

    // The reader itself, for both kinds.
    const LadderDeriv::SeriesList domestic = LadderDeriv::ReadSeriesList(3, full.left(23 + 452), 9);
    EXPECT_EQ(domestic.entries.size(), 1);
    EXPECT_EQ(domestic.missing, 8);
    EXPECT_EQ(domestic.reference, QStringLiteral("KR4101"));
    EXPECT_TRUE(LadderDeriv::ReadSeriesList(2, QByteArray(43, ' '), 3).entries.isEmpty());
    EXPECT_TRUE(LadderDeriv::ReadSeriesList(2, full, -4).entries.isEmpty());
    EXPECT_TRUE(LadderDeriv::ReadSeriesList(7, full, 2).entries.isEmpty());
}

TEST(SeriesList, RealTimeQuotesReachTheRowOfTheirSeries)
{
    MasterDatabase db;
    ASSERT_TRUE(db.ok());
    LogCapture log;
    BoardRig rig(4, 0, db.app());
    rig.ladder->SetUnderlying(QString(), QStringLiteral("코스피200"), QString());
    // The real-time code carries one leading character more than the master's.
    QByteArray record(290, ' ');
    record.replace(2, 7, "XKR4102");
    record.replace(52, 6, "252.55");
    record.replace(63, 4, "0.45");
    rig.link.rtTrCode = QStringLiteral("KA");
    SendMessage(rig.ladder->GetHwnd(), LadderDeriv::WM_DERIV_REAL_DATA, WPARAM(record.constData()),
                LPARAM(record.size()));
    EXPECT_EQ(rig.Body(1, 59)->GetText(), QStringLiteral("0.45"));

    // A record too short for its fields changes nothing and is logged.
    record.replace(63, 4, "0.99");
    SendMessage(rig.ladder->GetHwnd(), LadderDeriv::WM_DERIV_REAL_DATA, WPARAM(record.constData()), 70);
    EXPECT_EQ(rig.Body(1, 59)->GetText(), QStringLiteral("0.45"));
    EXPECT_TRUE(logged(log, QStringLiteral("too short")));
}
