/*
 * Runs hand-built byte records through the readers of the account lookup and password answers, and
 * compares the request builders with the same counted texts. A lookup answer is read front to
 * back, so each length decides where the next text starts and one wrong length spoils the rest.
 * The tests cover a full answer, the short form with an empty name, and records that must be
 * refused.
 */
#include "AcctRecordBytes.h"
#include "AcctTrRecords.h"

#include <gtest/gtest.h>

using namespace accttr;

namespace {

TEST(AcctTrRecords, LookupAnswerReadsNumberUtf8NamePasswordAndBankGroups)
{
    LookupAnswer answer;
    ASSERT_TRUE(ReadLookupAnswer(AcctAnswer("123456789012", "  Nguyễn Văn A  "), answer));
    EXPECT_EQ(answer.acctNo, QStringLiteral("123456789012"));
    // The blanks around the name are trimmed and its bytes are decoded as UTF-8.
    EXPECT_EQ(answer.acctNm, QStringLiteral("Nguyễn Văn A"));
    EXPECT_EQ(answer.password, QStringLiteral("ab#secret"));
    EXPECT_EQ(answer.bank[0][1], QStringLiteral("KB Bank"));
    EXPECT_TRUE(answer.bank[1][0].isEmpty());
    EXPECT_EQ(answer.bank[2][2], QStringLiteral("333-44"));
    // Bytes after the last bank text do not matter.
    EXPECT_TRUE(ReadLookupAnswer(AcctAnswer("123456789012", "Kim") + "trailing", answer));
}

TEST(AcctTrRecords, AnEmptyNameNeedsNothingAfterIt)
{
    LookupAnswer answer;
    // Reading has to stop at the empty name, since no password or bank text follows it.
    ASSERT_TRUE(ReadLookupAnswer(Counted("999999999999") + Counted(""), answer));
    EXPECT_EQ(answer.acctNo, QStringLiteral("999999999999"));
    EXPECT_TRUE(answer.acctNm.isEmpty());
}

TEST(AcctTrRecords, LengthsPastTheEndAndOverlongOrBadNamesAreRefused)
{
    const QByteArray full = AcctAnswer("123456789012", "Kim");
    const QByteArray longName = AcctAnswer("123456789012", QByteArray(256, 'n'));
    QByteArray lying = full;
    // The whole record is 80 bytes long, so a text of 127 cannot fit.
    lying[1] = char(0x7F); // the number claims 127 bytes
    const struct {
        const char* what;
        QByteArray record;
    } cases[] = {
        {"empty", QByteArray()},
        {"half a length", QByteArray(1, '\0')},
        {"a length past the end", lying},
        {"cut in the name", full.left(16)},
        {"cut in a bank text", full.left(full.size() - 3)},
        {"a bank text missing", AcctAnswer("123456789012", "Kim", "004", 8)},
        {"a name of 256 bytes", longName},
        {"a name that is not UTF-8", AcctAnswer("123456789012", QByteArray(255, char(0xFF)))},
        {"a name cut inside a character", AcctAnswer("123456789012", QByteArray("Nguy\xE1\xBB"))},
    };
    // The cut at 16 keeps the number's 14 bytes and the name's length but none of its letters. The
    // 255 bytes of 0xFF are within the length limit, so that case is refused for its encoding
    // alone.
    for (const auto& c : cases) {
        LookupAnswer answer;
        answer.acctNo = QStringLiteral("untouched");
        QString why;
        EXPECT_FALSE(ReadLookupAnswer(c.record, answer, &why)) << c.what;
        EXPECT_FALSE(why.isEmpty()) << c.what;
        // A refused record leaves the caller's answer as it was, even when its number could be
        // read before the error.
        EXPECT_EQ(answer.acctNo, QStringLiteral("untouched")) << c.what;
    }
    // 255 bytes is the longest name taken.
    LookupAnswer answer;
    EXPECT_TRUE(ReadLookupAnswer(AcctAnswer("123456789012", QByteArray(255, 'n')), answer));
}

TEST(AcctTrRecords, RequestsAreCountedTexts)
{
    EXPECT_EQ(BuildLookupRequest(QStringLiteral("123456789012")), Counted("123456789012"));
    EXPECT_EQ(BuildPasswordReport(true, QStringLiteral("123456789012")),
              Counted("I") + Counted("pswd") + Counted("123456789012"));
    EXPECT_EQ(BuildPasswordReport(false, QStringLiteral("1234567890")),
              Counted("E") + Counted("pswd") + Counted("1234567890"));
    QString text;
    EXPECT_TRUE(ReadPasswordAnswer(Counted("OK"), text));
    EXPECT_EQ(text, QStringLiteral("OK"));
    // The length says five but two bytes follow. The explicit size of 4 is needed because the
    // literal begins with a zero byte, which would otherwise end it at once.
    EXPECT_FALSE(ReadPasswordAnswer(QByteArray("\x00\x05OK", 4), text));
}

} // namespace
