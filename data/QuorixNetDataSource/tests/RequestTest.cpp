#include "TestSupport.h"

#include "QuorixNetDataSource/ParserQuorixNet.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const CPacketData* buffer)
{
    return buffer ? QByteArray(buffer->GetData(), buffer->GetLength()) : QByteArray();
}

void setRows(FakeField* field, const QStringList& values)
{
    field->values = values;
}

// Two input records and an output with a continuation record (see codec_layouts.py).
void defineOrderRequest(CodecSource& source)
{
    source.Add(QStringLiteral("in"),
               {{"code", 1, 6}, {"name", 1, 7}, {"qty", 2, 4}, {"price", 7, 8}, {"kind", 4, 2}, {"side", 8, 1},
                {"memo", 10, 20}, {"konst", 12, 5}, {"rate", 6, 4}},
               false);
    setRows(source.Field("in", "code"), {"005930", "000660"});
    setRows(source.Field("in", "name"), {QStringLiteral("삼성"), QStringLiteral("SK하이닉스")});
    setRows(source.Field("in", "qty"), {"-150"});
    setRows(source.Field("in", "price"), {"71500.5"});
    setRows(source.Field("in", "kind"), {"7", "-2"});
    setRows(source.Field("in", "side"), {"300", "65537"});
    setRows(source.Field("in", "memo"), {QStringLiteral("Sữa")});
    setRows(source.Field("in", "konst"), {"K", "K"});
    setRows(source.Field("in", "rate"), {"12.9", "-3.7"});
    source.Add(QStringLiteral("in2"), {{"tag", 1, 2}, {"nk", 2, 4}, {"after", 1, 3}}, false);
    setRows(source.Field("in2", "tag"), {"xy"});
    setRows(source.Field("in2", "nk"), {"5"});
    setRows(source.Field("in2", "after"), {"zzz"});

    source.Add(QStringLiteral("out"), {{"price", 2, 4}});
    source.Add(QStringLiteral("next"), {{"nk", 2, 4}, {"nm", 1, 4}, {"nw", 4, 2}, {"nd", 7, 8}, {"nb", 8, 1}}, true,
               5);
}

void setOptions(CParserQuorixNet& codec)
{
    codec.m_nServer = 1;
    codec.m_nProcID = 301;
    codec.m_nSvcID = 5;
    codec.m_hOwner = 0x01020304;
    codec.m_nSeqNo = 300;
    codec.m_bEncrypt = 1;
    codec.m_bCompress = 1;
    codec.m_strTrCode = QStringLiteral("1234");
}

} // namespace

TEST(CodecRequest, WritesHeadersAndInputRowsAsTheLayoutSays)
{
    CodecSource source;
    defineOrderRequest(source);
    CParserQuorixNet codec;
    setOptions(codec);
    codec.m_mapNamedText.insert(QStringLiteral("ClientArea"), QStringLiteral("x"));

    LogCapture log;
    EXPECT_EQ(bytesOf(codec.MakeRequest(&source, 1)), ReferenceBytes("first-page"));
    EXPECT_TRUE(codec.m_mapNamedText.isEmpty());
    // Row 1 lacks three values: each is reported by its full name.
    const QStringList texts = log.Texts(QStringLiteral("DataSourceQuorixNet"));
    EXPECT_EQ(texts, QStringList({"short of field ds1.in.qty", "short of field ds1.in.price",
                                  "short of field ds1.in.memo"}));
}

TEST(CodecRequest, NextPageCarriesTheCapturedContinuationBytes)
{
    CodecSource source;
    defineOrderRequest(source);
    CParserQuorixNet codec;
    setOptions(codec);
    codec.m_nServer = 2;
    codec.m_nSeqNo = 17;
    codec.m_bEncrypt = 0;
    codec.m_strNextKey = QStringLiteral("1A");
    codec.SetNextPacket("\0\0\0\x07" "ABCD", 8);

    EXPECT_EQ(bytesOf(codec.MakeRequest(&source, 0)), ReferenceBytes("next-page"));
}

TEST(CodecRequest, NoApplicationHeaderWithoutSvcID)
{
    CodecSource source;
    defineOrderRequest(source);
    CParserQuorixNet codec;
    codec.m_nServer = 7;
    codec.m_nProcID = 1;
    codec.m_hOwner = 0x11;
    codec.m_strTrCode = QStringLiteral("ABC");
    ASSERT_EQ(codec.m_bUseAppHeader, 1);

    EXPECT_EQ(bytesOf(codec.MakeRequest(&source, 0)), ReferenceBytes("no-app-header"));
}

TEST(CodecRequest, WithoutDefinitionThereIsNoRequest)
{
    struct NoDefinition : CodecSource {
        CParseInfo* GetParseInfo() override { return nullptr; }
    } source;
    CParserQuorixNet codec;
    EXPECT_EQ(codec.MakeRequest(&source, 1), nullptr);
    EXPECT_EQ(codec.MakeRequest(nullptr, 1), nullptr);
    EXPECT_FALSE(codec.ParseRecords(&source, "abcd", 1, 4));
}
