// The request texts of the index and watch-list tickers, and the texts of the message and
// news tickers: the notice sent to the main window and the headline selection.
#include "../src/TickerCodeLists.h"
#include "../src/TickerNoticeTexts.h"

#include "SqliteTestApplication.h"

#include <gtest/gtest.h>

// Pins how a configuration becomes a request text: the first two entries are skipped, and each
// later entry with a bar gives a code field four characters wide, three for the code and a space
// between neighbours.
TEST(TickerIndex, CodeListOfTheConfiguredEntries)
{
    // Traced for "0002|Y": the part before the first bar is "0002", its last three characters are
    // "002", and padding makes "002 ". "002|B|C" gives the same, as a second bar changes nothing.
    const struct {
        const char* name;
        const char* config;
        const char* codes;
        int count;
    } cases[] = {
        {"two entries", "1111,1234,001|A,002|B", "001 002 ", 2},
        {"last three characters", "1111,1234,001|X,0002|Y", "001 002 ", 2},
        {"short code padded", "1111,1234,7|VN", "7   ", 1},
        {"entry without bar not requested", "1111,1234,001,002|B|C", "002 ", 1},
        {"no entries", "1111,1234", "", 0},
    };
    for (const auto& c : cases) {
        // Starting at -1 makes the row with no entries fail if the count is left unwritten, since
        // 0 is a result that must be stored.
        int count = -1;
        EXPECT_EQ(tickercodes::IndexCodeList(QString::fromLatin1(c.config).split(QLatin1Char(',')), &count),
                  QString::fromLatin1(c.codes))
            << c.name;
        EXPECT_EQ(count, c.count) << c.name;
    }
}

TEST(TickerWatchList, GroupsAndCodeLists)
{
    // The number is filled with zeros to two digits, so an empty setting becomes group "00" and
    // not an empty key.
    EXPECT_EQ(tickercodes::WatchGroupNumber(QStringLiteral("3")), QStringLiteral("03"));
    EXPECT_EQ(tickercodes::WatchGroupNumber(QStringLiteral("12")), QStringLiteral("12"));
    EXPECT_EQ(tickercodes::WatchGroupNumber(QString()), QStringLiteral("00"));

    // Both the prefix and the length count: "VN30F" padded with spaces to 12 passes, while the
    // bare five characters do not. The prefix is case-sensitive.
    EXPECT_TRUE(tickercodes::IsFuturesCode(QStringLiteral("VN30F").leftJustified(12)));
    EXPECT_TRUE(tickercodes::IsFuturesCode(QStringLiteral("VN30F2601")));
    EXPECT_FALSE(tickercodes::IsFuturesCode(QStringLiteral("VN30").leftJustified(12)));
    EXPECT_FALSE(tickercodes::IsFuturesCode(QStringLiteral("VN30F")));
    EXPECT_FALSE(tickercodes::IsFuturesCode(QStringLiteral("vn30f2601")));

    // Rows with an empty code, no column or only spaces add neither text nor count. Each kept code
    // fills 12 characters, so the count has to match the text length divided by 12.
    const auto mixed = tickercodes::SplitWatchCodes({{"VNM"}, {"VN30F2601"}, {""}, {}, {"   "}});
    EXPECT_EQ(mixed.stocks, QStringLiteral("VNM         "));
    EXPECT_EQ(mixed.stockCount, 1);
    EXPECT_EQ(mixed.futures, QStringLiteral("VN30F2601   "));
    EXPECT_EQ(mixed.futuresCount, 1);

    const auto futuresOnly = tickercodes::SplitWatchCodes({{"VN30F2601"}, {"VN30F2602"}});
    EXPECT_EQ(futuresOnly.stocks, QString());
    EXPECT_EQ(futuresOnly.stockCount, 0);
    EXPECT_EQ(futuresOnly.futures.size(), 24);
    EXPECT_EQ(futuresOnly.futuresCount, 2);
}

TEST(TickerWatchList, GroupQueryIsBound)
{
    SqliteTestApplication app;
    // The rows cover the filters: a NULL code is left out, and group '3' must not match the bound
    // "03". The codes are not in alphabetical order, so the result below also shows that they come
    // back as inserted.
    ASSERT_TRUE(app.Run("CREATE TABLE InterestCategories (grp_no TEXT, grp_nm TEXT, item_code TEXT, item_nm TEXT);"
                        "INSERT INTO InterestCategories VALUES ('03', 'Bank', NULL, NULL);"
                        "INSERT INTO InterestCategories VALUES ('03', 'Bank', 'VCB', 'Vietcombank');"
                        "INSERT INTO InterestCategories VALUES ('03', 'Bank', 'VN30F2601', 'VN30 Jan');"
                        "INSERT INTO InterestCategories VALUES ('3', 'Other', 'BAD', 'not two digits');"
                        "INSERT INTO InterestCategories VALUES ('03', 'Bank', 'CTG', 'Vietin''bank');"
                        "INSERT INTO InterestCategories VALUES ('12', 'Tech', 'FPT', 'FPT');"));
    MASTER_RESULT rows;
    QString error;
    ASSERT_TRUE(tickercodes::QueryWatchCodes(&app, tickercodes::WatchGroupNumber(QStringLiteral("3")), &rows, &error))
        << error.toStdString();
    EXPECT_EQ(rows, (MASTER_RESULT{{"VCB"}, {"VN30F2601"}, {"CTG"}}));
    // This has to be an ASSERT, because first() below needs a statement in the list.
    ASSERT_EQ(app.statements.size(), 1);
    EXPECT_EQ(app.statements.first().values, (QVariantList{QStringLiteral("03")}));
    EXPECT_FALSE(app.statements.first().sql.contains(QStringLiteral("03"))) << "the group is bound, not pasted";

    const auto lists = tickercodes::SplitWatchCodes(rows);
    EXPECT_EQ(lists.stocks, QStringLiteral("VCB         CTG         "));
    EXPECT_EQ(lists.futures, QStringLiteral("VN30F2601   "));

    // A group without rows is a success with an empty result. Only the missing application below
    // counts as a failure, so callers can tell the two apart.
    rows.clear();
    EXPECT_TRUE(tickercodes::QueryWatchCodes(&app, tickercodes::WatchGroupNumber(QStringLiteral("7")), &rows, &error));
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_FALSE(tickercodes::QueryWatchCodes(nullptr, QStringLiteral("03"), &rows, &error));
}

TEST(TickerMessage, NoticeTextGolden)
{
    tickernotice::MessageRecord message;
    message.sndtime = QStringLiteral("93005");
    message.rcvrid = QStringLiteral("trader01");
    message.sndrid = QStringLiteral("1");
    message.title = QStringLiteral("Market halt");
    message.content = QStringLiteral("Trading pauses at 10:00");
    // Compares the whole text, so field order and the empty bottomtext are fixed too. The receiver
    // goes into targetindex, while sndrid is not copied but turns targetvalue to Emergency when it
    // is "1".
    EXPECT_EQ(tickernotice::MessageNoticeText(message, 7),
              QStringLiteral("title=Message|bodytext=Trading pauses at 10:00|bottomtext=|timersec=7|type=yes|"
                             "timeret=no|linkformno=9820|targetindex=trader01|targetvalue=Emergency|"
                             "stime=09:30:05|titletext=Market halt"));

    // A "|" inside a value would shift every later field for the reader.
    message.sndrid = QStringLiteral("0");
    message.sndtime = QStringLiteral("143000");
    message.title = QStringLiteral("A|B");
    message.content = QStringLiteral("x|y=z %1");
    // The "%1" in the content must come through unchanged; filling the text with chained arg()
    // calls would let a later value replace it. An "=" inside a value is kept.
    EXPECT_EQ(tickernotice::MessageNoticeText(message, 0),
              QStringLiteral("title=Message|bodytext=x y=z %1|bottomtext=|timersec=0|type=yes|timeret=no|"
                             "linkformno=9820|targetindex=trader01|targetvalue=Normal|stime=14:30:00|titletext=A B"));
}

TEST(TickerMessage, SendTimesAndTargets)
{
    // Five digits get a leading zero. Otherwise the parts are the first two characters, the next
    // two and the last two, so "1234" uses "34" twice and "1234567" drops the "5".
    const struct {
        const char* sndtime;
        const char* stime;
    } times[] = {{"93005", "09:30:05"}, {"143000", "14:30:00"}, {"1234", "12:34:34"}, {"", "::"}, {"1234567", "12:34:67"}};
    for (const auto& t : times)
        EXPECT_EQ(tickernotice::SendTime(QString::fromLatin1(t.sndtime)), QString::fromLatin1(t.stime)) << t.sndtime;

    for (const char* sndrid : {"0", "2", ""}) {
        tickernotice::MessageRecord message;
        message.sndrid = QString::fromLatin1(sndrid);
        EXPECT_TRUE(tickernotice::MessageNoticeText(message, 0).contains(QStringLiteral("|targetvalue=Normal|")))
            << sndrid;
    }
    // The line break becomes a space and the outer spaces are trimmed.
    EXPECT_EQ(tickernotice::OneLine(QStringLiteral(" two\nlines ")), QStringLiteral("two lines"));
}

TEST(TickerNews, SelectionRule)
{
    // The expected row is an index into ids, or -1 for none. An id is selected by a "1" directly
    // before it in the configuration. In "1A,0B,1A" the first match sits at position 0, which
    // counts as not found, and the later pair does not change that.
    const struct {
        const char* name;
        QStringList ids;
        const char* config;
        int row;
    } cases[] = {
        {"selected id", {"B", "A"}, ",1A,0B", 1},
        {"first selected row wins", {"A", "A"}, ",1A,0B", 0},
        {"deselected id", {"B"}, ",1A,0B", -1},
        {"pair at the very start is not selected", {"A"}, "1A,0B,1A", -1},
        {"ids are trimmed", {" A  "}, ",1A", 0},
        {"no rows", {}, ",1A", -1},
        {"empty configuration", {"A"}, "", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tickernotice::SelectNewsRow(c.ids, QString::fromLatin1(c.config)), c.row) << c.name;
}
