#include "LiveDataHub/OpenDataRecords.h"

#include "BuildPaths.h"
#include "ExternalTool.h"
#include "OpenDataRecordsDump.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The reference records written by open_data_records.py with Python's struct.
const QMap<QByteArray, QByteArray>& references()
{
    static const QMap<QByteArray, QByteArray> cases = [] {
        QByteArray error;
        const auto map = runReferenceScript(SourceFile(QStringLiteral("open_data_records.py")), &error);
        EXPECT_FALSE(map.isEmpty()) << error.toStdString();
        return map;
    }();
    return cases;
}

QByteArray recordOf(const char* name)
{
    EXPECT_TRUE(references().contains(name)) << name;
    return references().value(name);
}

QMap<QString, QString> expectationOf(const char* name)
{
    const QByteArray json = references().value(QByteArray(name) + ".expect");
    QMap<QString, QString> fields;
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    for (auto it = object.begin(); it != object.end(); ++it)
        fields.insert(it.key(), it.value().toString());
    EXPECT_FALSE(fields.isEmpty()) << name;
    return fields;
}

// One decoding into a structure cleared to zero, as callers do.
struct Decoded {
    COpenDataRecords::RecordResult result = COpenDataRecords::RecordShort;
    QByteArray bytes;                // the whole structure
    QMap<QString, QString> fields;   // by name, when asked for
};

using Decoder = std::function<Decoded(const char* record, long length, bool withFields)>;

template <class T>
Decoder decoderOf(COpenDataRecords::RecordResult (*parse)(T*, const char*, long))
{
    return [parse](const char* record, long length, bool withFields) {
        auto out = std::make_unique<T>();
        std::memset(static_cast<void*>(out.get()), 0, sizeof(T));
        Decoded decoded;
        decoded.result = parse(out.get(), record, length);
        decoded.bytes = QByteArray(reinterpret_cast<const char*>(out.get()), qsizetype(sizeof(T)));
        if (withFields) {
            FieldDump dump;
            dumpFields(dump, *out);
            decoded.fields = dump.values;
        }
        return decoded;
    };
}

// The record in a buffer of exactly its size, so that a read past its end is a fault that
// the sanitizers see.
Decoded decodeAlone(const Decoder& decode, const QByteArray& record, long length, bool withFields = false)
{
    std::unique_ptr<char[]> copy(new char[size_t(std::max(length, 1L))]);
    std::memcpy(copy.get(), record.constData(), size_t(length));
    return decode(copy.get(), length, withFields);
}

struct FixtureCase {
    const char* fixture;
    Decoder decode;
};

const std::vector<FixtureCase>& fixtureCases()
{
    static const std::vector<FixtureCase> cases {
        { "sise17", decoderOf(&COpenDataRecords::ParsingSISE17) },
        { "sise40", decoderOf(&COpenDataRecords::ParsingSISE40) },
        { "sise18", decoderOf(&COpenDataRecords::ParsingSISE18) },
        { "sise41", decoderOf(&COpenDataRecords::ParsingSISE41) },
        { "301011", decoderOf(&COpenDataRecords::Parsing301011) },
        { "301011-empty", decoderOf(&COpenDataRecords::Parsing301011) },
        { "301011-over", decoderOf(&COpenDataRecords::Parsing301011) },
        { "360012", decoderOf(&COpenDataRecords::Parsing360012) },
        { "360012-over", decoderOf(&COpenDataRecords::Parsing360012) },
        { "420001", decoderOf(&COpenDataRecords::Parsing420001) },
        { "420001-over", decoderOf(&COpenDataRecords::Parsing420001) },
        { "420004", decoderOf(&COpenDataRecords::Parsing420004) },
        { "301010", decoderOf(&COpenDataRecords::Parsing301010) },
        { "301010-over", decoderOf(&COpenDataRecords::Parsing301010) },
        { "360010", decoderOf(&COpenDataRecords::Parsing360010) },
    };
    return cases;
}

bool isZero(const QString& value)
{
    for (QChar c : value) {
        if (c != QLatin1Char('0'))
            return false;
    }
    return true;
}

} // namespace

// Every field of every reference record holds its own value; fields the record has no bytes
// for (rows past the count or the room, the values a "41" record does not carry, the
// ceiling mark of TR 360012) stay as the caller cleared them.
TEST(FixedRecords, DecodesPythonStructRecordsFieldByField)
{
    for (const FixtureCase& c : fixtureCases()) {
        SCOPED_TRACE(c.fixture);
        const QByteArray record = recordOf(c.fixture);
        const QMap<QString, QString> expected = expectationOf(c.fixture);
        const Decoded decoded = decodeAlone(c.decode, record, long(record.size()), true);
        EXPECT_EQ(decoded.result, COpenDataRecords::RecordComplete);
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            ASSERT_TRUE(decoded.fields.contains(it.key())) << it.key().toStdString();
            EXPECT_EQ(decoded.fields.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
        }
        for (auto it = decoded.fields.begin(); it != decoded.fields.end(); ++it) {
            if (!expected.contains(it.key())) {
                EXPECT_TRUE(isZero(it.value())) << it.key().toStdString() << " = " << it.value().toStdString();
            }
        }
    }
}

// A record cut anywhere is reported short; what was decoded equals the whole record's
// decoding, and every field not reached stays zero (no mark '0' or side '3' made up from
// missing bytes). Long records are cut at a few places only.
TEST(FixedRecords, EveryShorterRecordIsReportedShortAndStopsAtItsEnd)
{
    for (const FixtureCase& c : fixtureCases()) {
        SCOPED_TRACE(c.fixture);
        const QByteArray record = recordOf(c.fixture);
        const long size = long(record.size());
        const Decoded whole = decodeAlone(c.decode, record, size);
        std::vector<long> cuts;
        if (size <= 2048) {
            for (long cut = 0; cut < size; ++cut)
                cuts.push_back(cut);
        } else {
            cuts = { 0, 1, 2, 3, size / 3, size / 2, size - 5, size - 1 };
        }
        for (long cut : cuts) {
            const Decoded part = decodeAlone(c.decode, record, cut);
            ASSERT_EQ(part.result, COpenDataRecords::RecordShort) << "cut at " << cut;
            for (qsizetype i = 0; i < part.bytes.size(); ++i) {
                if (part.bytes[i] != 0 && part.bytes[i] != whole.bytes[i])
                    FAIL() << "cut at " << cut << ": structure byte " << i << " decoded from missing bytes";
            }
        }
    }
}

// The market delivers a "17" record three bytes shorter than its layout: everything but the
// last value is decoded.
TEST(FixedRecords, TradeRecordCutByThreeBytesKeepsAllButItsLastValue)
{
    const QByteArray record = recordOf("sise17");
    auto whole = std::make_unique<SISE_17>();
    auto cut = std::make_unique<SISE_17>();
    std::memset(static_cast<void*>(whole.get()), 0, sizeof(SISE_17));
    std::memset(static_cast<void*>(cut.get()), 0, sizeof(SISE_17));
    ASSERT_EQ(COpenDataRecords::ParsingSISE17(whole.get(), record.constData(), 160), COpenDataRecords::RecordComplete);
    EXPECT_EQ(COpenDataRecords::ParsingSISE17(cut.get(), record.constData(), 157), COpenDataRecords::RecordShort);
    EXPECT_EQ(cut->fortotroom, whole->fortotroom);
    EXPECT_EQ(cut->forcurroom, 0u);
    EXPECT_NE(whole->forcurroom, 0u);
}

TEST(FixedRecords, MarksKeepTheFirstHexDigitAndSidesTheirCode)
{
    struct Row {
        const char* name;
        int offset; // 36: the ceiling mark, 92: the side mark
        char byte;
        char16_t expected;
    };
    const Row rows[] = {
        { "mark 0x05", 36, 0x05, u'5' },
        { "mark 0x2B", 36, 0x2B, u'2' },
        { "mark 0x32", 36, 0x32, u'3' },
        { "mark zero", 36, 0x00, u'0' },
        { "mark 0x0F", 36, 0x0F, u'F' },
        { "mark 0x7F", 36, 0x7F, u'7' },
        { "side S", 92, 'S', u'2' },
        { "side B", 92, 'B', u'5' },
        { "side blank", 92, ' ', u'3' },
        { "side lower-case s", 92, 's', u'3' },
        { "side zero", 92, 0x00, u'3' },
    };
    QByteArray record = recordOf("sise17");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        record[row.offset] = row.byte;
        SISE_17 out {};
        ASSERT_EQ(COpenDataRecords::ParsingSISE17(&out, record.constData(), long(record.size())),
                  COpenDataRecords::RecordComplete);
        EXPECT_EQ(row.offset == 36 ? out.ceilingmark : out.sidemark, row.expected);
    }
}

TEST(FixedRecords, NumbersReadAsTheirFieldsSay)
{
    EXPECT_EQ(COpenDataRecords::ConvertFloat(LONG(0x3F800000)), 1.0f);
    EXPECT_EQ(COpenDataRecords::ConvertFloat(LONG(0xC1200000)), -10.0f);
    EXPECT_EQ(COpenDataRecords::ConvertFloat(0), 0.0f);

    const QByteArray sise17 = recordOf("sise17");
    SISE_17 trade {};
    COpenDataRecords::ParsingSISE17(&trade, sise17.constData(), long(sise17.size()));
    EXPECT_EQ(trade.rate, 1.0f);
    EXPECT_EQ(trade.volume, 4294967295u);

    // TR 360010 carries its double value in four unsigned bytes, TR 301010 in eight.
    const QByteArray tr360010 = recordOf("360010");
    auto wide = std::make_unique<dso_360010Output>();
    std::memset(static_cast<void*>(wide.get()), 0, sizeof(dso_360010Output));
    COpenDataRecords::Parsing360010(wide.get(), tr360010.constData(), long(tr360010.size()));
    EXPECT_EQ(wide->doubleValue, 4294967295.0);
    const QByteArray tr301010 = recordOf("301010");
    auto narrow = std::make_unique<dso_301010Output>();
    std::memset(static_cast<void*>(narrow.get()), 0, sizeof(dso_301010Output));
    COpenDataRecords::Parsing301010(narrow.get(), tr301010.constData(), long(tr301010.size()));
    EXPECT_EQ(narrow->doubleValue, 1234.5678);
}

// Counts above the room keep the rows that fit; the rows past it are passed over, so the
// fields after the list are still read from their own bytes.
TEST(FixedRecords, CountsAboveTheRoomKeepTheRowsThatFit)
{
    const QByteArray numeric = recordOf("420001-over");
    auto rows = std::make_unique<dso_420001Output>();
    std::memset(static_cast<void*>(rows.get()), 0, sizeof(dso_420001Output));
    EXPECT_EQ(COpenDataRecords::Parsing420001(rows.get(), numeric.constData(), long(numeric.size())),
              COpenDataRecords::RecordComplete);
    EXPECT_EQ(rows->count, 500);
    EXPECT_EQ(rows->single, 'K');
    EXPECT_EQ(rows->last, -123456789);

    const QByteArray summary = recordOf("301010-over");
    auto record = std::make_unique<dso_301010Output>();
    std::memset(static_cast<void*>(record.get()), 0, sizeof(dso_301010Output));
    EXPECT_EQ(COpenDataRecords::Parsing301010(record.get(), summary.constData(), long(summary.size())),
              COpenDataRecords::RecordComplete);
    EXPECT_EQ(record->countA, 3);
    EXPECT_EQ(record->countB, 10);
    EXPECT_EQ(QByteArray(record->text9), QByteArray("the last text of the record"));

    // A count far beyond what the record holds ends at the record's end.
    const char huge[] = { char(0xFF), char(0xFF), 0, 0, 0, 1 };
    EXPECT_EQ(COpenDataRecords::Parsing420001(rows.get(), huge, long(sizeof huge)), COpenDataRecords::RecordShort);
    EXPECT_EQ(rows->count, 500);
}

// Values that a "41" record has no bytes for keep what the caller put there.
TEST(FixedRecords, SecondMarketQuoteLeavesValuesItDoesNotCarry)
{
    const QByteArray record = recordOf("sise41");
    SISE_41 out {};
    for (int i = 5; i < 15; ++i)
        out.values[i] = 1000 + i;
    std::memcpy(out.text2end, "zz", 2);
    ASSERT_EQ(COpenDataRecords::ParsingSISE41(&out, record.constData(), long(record.size())),
              COpenDataRecords::RecordComplete);
    for (int i = 5; i < 15; ++i)
        EXPECT_EQ(out.values[i], 1000 + i);
    EXPECT_EQ(QByteArray(out.text2end, 2), QByteArray("zz"));
}

TEST(FixedRecords, NoRecordOrNoStructureDecodesNothing)
{
    SISE_17 out {};
    EXPECT_EQ(COpenDataRecords::ParsingSISE17(&out, nullptr, 160), COpenDataRecords::RecordShort);
    EXPECT_EQ(out.ceilingmark, 0);
    EXPECT_EQ(out.sidemark, 0);
    EXPECT_EQ(COpenDataRecords::ParsingSISE17(&out, "abc", -5), COpenDataRecords::RecordShort);
    EXPECT_EQ(out.code[0], 0);
    const QByteArray record = recordOf("sise17");
    EXPECT_EQ(COpenDataRecords::ParsingSISE17(nullptr, record.constData(), long(record.size())),
              COpenDataRecords::RecordShort);
}
