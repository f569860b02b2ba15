#include "RecordTestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <random>

// Every record layout against the fixtures that record_fixtures.py writes with Python's
// struct: each member as written, every shorter prefix reported short, and mutated records
// decoded without a read past their end (the sanitizer build reports one).

namespace {

class RecordFixtureTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const auto& fixtures = RecordFixtures();
        ASSERT_TRUE(fixtures.contains(QLatin1String(GetParam()))) << "record_fixtures.py wrote no " << GetParam();
        fixture = fixtures.value(QLatin1String(GetParam()));
    }

    Decoded decode(const QByteArray& bytes, bool members = true) const
    {
        return DecodeWith(fixture.decoder, bytes, members);
    }

    RecordFixture fixture;
};

// Members that differ from what they must hold, as "path: got, want" lines.
QStringList Mismatches(const Decoded& d, const QMap<QString, QString>& expect)
{
    QStringList wrong;
    for (auto it = expect.begin(); it != expect.end(); ++it) {
        if (!d.members.contains(it.key()))
            wrong << it.key() + QLatin1String(": no such member");
    }
    for (auto it = d.members.begin(); it != d.members.end(); ++it) {
        const QString want = expect.value(it.key(), d.zero.value(it.key()));
        if (it.value() != want)
            wrong << QStringLiteral("%1: got %2, want %3").arg(it.key(), it.value(), want);
    }
    return wrong;
}

TEST_P(RecordFixtureTest, EveryMemberHoldsWhatWasWritten)
{
    const Decoded d = decode(fixture.bytes);
    EXPECT_TRUE(d.whole);
    EXPECT_TRUE(d.readerUnmoved);
    const QStringList wrong = Mismatches(d, fixture.expect);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.mid(0, 20).join(QLatin1Char('\n')).toStdString();
}

// A record cut anywhere is short; what was read before the cut is what the whole record
// gives, everything after it stays zero (compared byte by byte over the structs, which the
// decoders' callers zero-fill), and no continuation is reported.
TEST_P(RecordFixtureTest, EveryShorterPrefixIsShort)
{
    const Decoded full = decode(fixture.bytes, false);
    for (int length = 0; length < fixture.bytes.size(); ++length) {
        const Decoded d = decode(fixture.bytes.left(length), false);
        ASSERT_FALSE(d.whole) << "prefix of " << length << " bytes";
        ASSERT_TRUE(d.readerUnmoved);
        ASSERT_EQ(d.members.value(QStringLiteral("@more"), QStringLiteral("0")), QLatin1String("0"));
        ASSERT_TRUE(d.members.value(QStringLiteral("@next")).isEmpty());
        ASSERT_LE(d.raw.size(), full.raw.size());
        for (qsizetype i = 0; i < d.raw.size(); ++i) {
            if (d.raw[i] != full.raw[i] && d.raw[i] != 0) {
                ADD_FAILURE() << "prefix of " << length << " bytes: struct byte " << i << " is neither zero nor "
                              << "what the whole record gives";
                return;
            }
        }
    }
}

// Bytes flipped, zeroed, cut and repeated at random (a fixed seed per record, so a failure
// repeats): the decoder either reads the record whole or reports it short, never reads past
// its end, never moves the caller's reader, and decodes the same bytes the same way twice.
TEST_P(RecordFixtureTest, MutatedRecordsStayInBounds)
{
    std::mt19937 random(std::hash<std::string>{}(GetParam()) & 0xFFFFFFFF);
    const int rounds = 200;
    for (int round = 0; round < rounds; ++round) {
        QByteArray bytes = fixture.bytes;
        const int edits = 1 + int(random() % 4);
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            const qsizetype at = qsizetype(random() % uint32_t(bytes.size()));
            switch (random() % 4) {
            case 0:
                bytes[at] = char(random());
                break;
            case 1:
                bytes[at] = char(random() % 2 ? 0xFF : 0x00);
                break;
            case 2:
                bytes.truncate(at);
                break;
            default:
                bytes.insert(at, bytes.mid(at, qsizetype(random() % 16)));
                break;
            }
        }
        const Decoded first = decode(bytes, false);
        ASSERT_TRUE(first.readerUnmoved);
        const Decoded second = decode(bytes, false);
        ASSERT_EQ(first.whole, second.whole);
        ASSERT_EQ(first.raw, second.raw) << "round " << round;
        ASSERT_EQ(first.members, second.members);
        if (!first.whole) {
            ASSERT_EQ(first.members.value(QStringLiteral("@more"), QStringLiteral("0")), QLatin1String("0"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Records, RecordFixtureTest,
                         ::testing::Values("ParseSise17", "ParseSise40", "ParseSise25", "ParseSise18",
                                           "ParseSise18Short", "ParseSise41F", "ParseSnap", "Parse301010",
                                           "Parse360010", "Parse602041", "Parse602041.over", "Parse660020",
                                           "ParseListA", "ParseListA.last", "ParseListB", "ParseBoard1",
                                           "ParseBoard2", "ParseBoard3", "ParseBoard4"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return QString::fromLatin1(info.param).replace(QLatin1Char('.'), QLatin1Char('_')).toStdString();
                         });

} // namespace
