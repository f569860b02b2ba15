// "PriceProperty.inf": the price style of each kind read into the price object with the
// kind's defaults, written from a chart record, the calculated kinds' sections by market,
// the ratio rules, and the compare and cycle bases; files in code page 949 and UTF-16LE.
#include "PaneFixture.h"

#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/PricePropertyKeys.h"
#include "ExternalTool.h"

#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <cfloat>
#include <utility>
#include <vector>

namespace {

// A pane of screen "0101" with a price object in block 0 and in its special-chart slot,
// over a user folder whose local folder exists.
class PricePropertyPane : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QFile creates no folders, so the local folder has to stand before a test writes the
        // settings file into it.
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("Local0101"))));
        fixture.pane.SetPathChtUser(m_dir.path());
        fixture.pane.SetChtTRNumber(QStringLiteral("0101"));
        // Market 1 and gubun 0 become the tail of the calculated kinds' section names, as in
        // "[렌꼬차트_1_0]". Changing either value here moves the sections the tests below expect.
        fixture.pane.SetBaseCodeMarket(QStringLiteral("1"));
        fixture.pane.SetBaseCodeGubun(QStringLiteral("0"));
        price = fixture.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
        special = new CObjectIndex(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
        fixture.pane.CreateCalcBlock(0, 0)->AddChartObject(special);
    }

    QString File() const { return m_dir.filePath(QStringLiteral("Local0101/PriceProperty.inf")); }
    // A file that cannot be opened gives the same empty array as an empty file.
    QByteArray Bytes() const
    {
        QFile file(File());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The file's text in code page 949, made by iconv.
    void WriteCp949(const QString& text) const
    {
        const ToolRun ansi = runExternalTool(
            QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"), QStringLiteral("CP949")},
            text.toUtf8());
        ASSERT_TRUE(ansi.ok()) << ansi.err.toStdString();
        WriteBytes(ansi.out);
    }
    void WriteUtf16(const QString& text) const
    {
        // The encoder puts the byte order mark FF FE first. The round trip test later checks that
        // this mark outlives the pane's own writes.
        QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        WriteBytes(QByteArray(encoder(text)));
    }
    // Replaces the whole file. A failed ASSERT in a helper leaves the helper alone, so the calling
    // test still runs on and may report follow-up failures.
    void WriteBytes(const QByteArray& bytes) const
    {
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QString Value(const QString& section, const char* key) const
    {
        return GetPrivateProfileString(section, QLatin1String(key), QStringLiteral("<none>"), File());
    }
    // Reads the object in block 0. The calculated kinds load into the special object, so their
    // results have to be read from there.
    int Slot(int slot) const { return price->GetPrice_ObjPropertyInfo(slot); }

    // Declared before the pane so that it is destroyed after it: the folder is still there while
    // the pane is torn down.
    QTemporaryDir m_dir;
    PaneFixture fixture{1};
    CObjectIndex* price = nullptr;
    CObjectIndex* special = nullptr;
};

// A record whose price part differs from every reader default.
void FillRecord(CProperty_BASE& record)
{
    // The colours 11 to 18 and the line colour 19 are all different, so a key written from the
    // wrong field shows in the expected text. The ratio 1.23456 has more digits than the file
    // keeps, which makes the rounding visible: 1.235 in the golden text at period type 2, 1.2346
    // in the round trip at period type 4.
    CProperty_PRICE& p = record.m_price;
    p.m_upOutColor = 11;
    p.m_upInColor = 12;
    p.m_upFill = 0;
    p.m_dnOutColor = 13;
    p.m_dnInColor = 14;
    p.m_dnFill = 0;
    p.m_upDnOutColor = 15;
    p.m_upDnInColor = 16;
    p.m_upDnFill = 0;
    p.m_dnUpOutColor = 17;
    p.m_dnUpInColor = 18;
    p.m_dnUpFill = 0;
    p.m_gradation = 1;
    p.m_dataType = 2;
    p.m_lineColor = 19;
    p.m_lineStyle = 3;
    p.m_lineWeight = 4;
    p.m_calcType = 5;
    p.m_calcSize = 6;
    p.m_calcRatio = 1.23456;
    p.m_valueShow = 0;
}

} // namespace

TEST_F(PricePropertyPane, WritesTheKindsKeysAsTheGoldenFileAndKeepsCodePage949)
{
    // A foreign section with Korean text stands in the file first: the writer must keep it, and in
    // the file's own encoding.
    WriteCp949(QStringLiteral("[기타]\r\n메모=그대로\r\n"));
    CProperty_BASE record;
    FillRecord(record);
    // The period type becomes the suffix of the calculation keys, here "CalcSize_2" and
    // "CalcRatio_2". The style keys such as "UpOut" have no suffix.
    fixture.pane.SetPacketPeriodType(2);
    EXPECT_EQ(fixture.pane.SaveObjBasicInfo_Price(1, &record), 1);
    EXPECT_EQ(fixture.pane.SaveObjBasicInfo_Price(11, &record), 1);
    record.m_price.m_calcRatio = DBL_MAX;  // not set: the file's stays
    record.m_price.m_calcType = -1;
    EXPECT_EQ(fixture.pane.SaveObjBasicInfo_Price(13, &record), 1);

    // iconv stops with an error on bytes that are not valid in its source code page, so a
    // successful conversion is itself part of the check. It also turns the bytes into text that
    // can be compared.
    const ToolRun utf8 = runExternalTool(QStringLiteral("iconv"),
                                         {QStringLiteral("-f"), QStringLiteral("CP949"), QStringLiteral("-t"), QStringLiteral("UTF-8")},
                                         Bytes());
    ASSERT_TRUE(utf8.ok()) << "still code page 949: " << utf8.err.toStdString();
    QString text = QString::fromUtf8(utf8.out);
    text.remove(u'\r');
    // Each section holds its kind's own keys in a fixed order: the close line has no fill keys,
    // for example. The last section ends at "CalcSize_2" because the unset ratio and the type of
    // -1 were left out, and the file had no earlier values for them.
    EXPECT_EQ(text, QStringLiteral("[기타]\n메모=그대로\n"
                                   "[종가선차트]\nUpOut=11\nDnOut=13\nLineColor=19\nLineStyle=3\nLineWeight=4\n"
                                   "[P&&F차트_1_0]\nUpOut=11\nDnOut=13\nLineStyle=3\nLineWeight=4\nCalcType_2=5\n"
                                   "CalcSize_2=6\nCalcRatio_2=1.235\nAngleSquare=0\nChangeDate=1\n"
                                   "[렌꼬차트_1_0]\nUpOut=11\nUpIn=12\nUpFill=0\nDnOut=13\nDnIn=14\nDnFill=0\n"
                                   "UpDnOut=15\nUpDnIn=16\nUpDnFill=0\nDnUpOut=17\nDnUpIn=18\nDnUpFill=0\n"
                                   "Gradation=1\nCalcSize_2=6\n"));
}

TEST_F(PricePropertyPane, RoundTripsEveryKindInUtf16AndKeepsTheMark)
{
    WriteUtf16(QStringLiteral("[기타]\r\n메모=그대로\r\n"));
    CProperty_BASE record;
    FillRecord(record);
    fixture.pane.SetPacketPeriodType(4);
    // kind, slots that must come back as the record's (slot, value)
    const struct {
        // A calcSize of -1 marks a kind without calculation parameters, for which the size, ratio
        // and type checks below are skipped.
        int kind;
        std::vector<std::pair<int, int>> expected;
        int calcSize;
    } cases[] = {
        {0, {{0, 11}, {1, 12}, {2, 0}, {3, 13}, {15, 15}, {20, 0}, {13, 1}}, -1},
        {2, {{0, 11}, {3, 13}, {11, 3}}, -1},
        {9, {{10, 19}, {11, 3}}, -1},
        {13, {{0, 11}, {19, 18}}, 6},
        {16, {{0, 11}, {3, 13}, {10, 19}, {12, 4}}, 6},
    };
    for (const auto& c : cases) {
        fixture.pane.SaveObjBasicInfo_Price(c.kind, &record);
        // Kinds below 10 are read back from the object in block 0, the others from the one in the
        // special-chart slot. Looking at the wrong object would show values left by another kind.
        CObjectIndex* target = c.kind < 10 ? price : special;
        fixture.pane.LoadObjBasicInfo_Price(c.kind);
        for (const auto& [slot, value] : c.expected)
            EXPECT_EQ(target->GetPrice_ObjPropertyInfo(slot), value) << "kind " << c.kind << " slot " << slot;
        if (c.calcSize >= 0) {
            EXPECT_EQ(target->GetCalcObjI_Info(), c.calcSize) << c.kind;
            // The record's 1.23456 went through the file as text with four decimals, so it returns
            // as 1.2346 and not as the number saved.
            EXPECT_DOUBLE_EQ(target->GetCalcObjD_Info(), 1.2346) << c.kind;
            EXPECT_EQ(target->GetCalcObj_Type(), 5) << c.kind;
        }
    }
    EXPECT_EQ(price->GetObjCandleDataType(), 2);
    EXPECT_EQ(price->GetObjLineDataType(), 2);
    EXPECT_EQ(special->IsObjectKagiDraw(), 0);
    const QByteArray bytes = Bytes();
    ASSERT_GE(bytes.size(), 2);
    EXPECT_EQ(bytes.left(2), QByteArray("\xFF\xFE"));
    // Decoding starts after the two mark bytes checked above, so the text can be compared from its
    // first section on.
    QStringDecoder decoder(QStringDecoder::Utf16LE);
    const QString text = decoder(bytes.mid(2));
    EXPECT_TRUE(text.startsWith(QStringLiteral("[기타]\r\n메모=그대로\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("[꺽은선차트_1_0]\r\nUpOut=11\r\n")));
}

TEST_F(PricePropertyPane, AMissingFileGivesEachKindsDefaults)
{
    // kind, period type, slot, default read
    const struct {
        // The colours are COLORREF numbers with red in the low byte: 255 is 0x0000FF, red, and
        // 16711680 is 0xFF0000, blue. Some defaults depend on the period type too: kind 1 reads
        // line colour 255 at period 4 but 0 at period 0, and kind 9 reads weight 1 and then 2.
        int kind, period, slot, expected;
    } cases[] = {
        {0, 4, 0, 255},  {0, 4, 3, 16711680}, {0, 4, 12, 1},  {1, 4, 10, 255}, {1, 0, 10, 0},
        {9, 4, 12, 1},   {9, 0, 12, 2},       {4, 4, 6, 7927240}, {6, 4, 6, 255}, {2, 4, 15, 16711680},
    };
    for (const auto& c : cases) {
        fixture.pane.SetPacketPeriodType(c.period);
        // The slot is spoiled with -7 first, so the expected value can only come from this load
        // and not from an earlier case.
        price->SetPrice_ObjPropertyInfo(c.slot, -7);
        fixture.pane.LoadObjBasicInfo_Price(c.kind);
        EXPECT_EQ(Slot(c.slot), c.expected) << "kind " << c.kind << " period " << c.period << " slot " << c.slot;
    }
    // A compare chart drawn as lines reads the line keys only, its weight by the common key.
    fixture.pane.SetPacketPeriodType(4);
    // Slot 0 is the "UpOut" colour, a candle key. If the -7 is still there after the load, the
    // candle keys were not read.
    price->SetPrice_ObjPropertyInfo(0, -7);
    tagCOMPAREBaseInfo lines = fixture.Block(0).GetCompareBaseInfo();
    // Setting 2 at zero is what makes kind 3 a line chart here, and it has to be in place before
    // the load that looks at it.
    lines.nSettings[2] = 0;
    fixture.Block(0).SetCompareBaseInfo(lines, 0);
    fixture.pane.LoadObjBasicInfo_Price(3);
    EXPECT_EQ(Slot(0), -7);
    EXPECT_EQ(Slot(12), 1);
    EXPECT_EQ(Slot(10), 255);
    EXPECT_FALSE(QFile::exists(File())) << "reading makes no file";
    // The volume chart keeps no file.
    CProperty_BASE record;
    // The call reports 1 although it writes nothing, so its result does not tell that a file
    // exists.
    EXPECT_EQ(fixture.pane.SaveObjBasicInfo_Volume(0, &record), 1);
    EXPECT_FALSE(QFile::exists(File()));
}

TEST_F(PricePropertyPane, CalculatedKindsUseTheMarketSectionAndTheRatioRules)
{
    // The load turns an empty gubun into "-1" and stores it in the pane, which is why the section
    // below ends in "_1_-1".
    fixture.pane.SetBaseCodeGubun(QString());
    WriteCp949(QStringLiteral("[렌꼬차트_1_-1]\nCalcRatio_2=2.5\nCalcRatio_4=0\n"));
    fixture.pane.SetPacketPeriodType(2);
    fixture.pane.LoadObjBasicInfo_Price(13);
    EXPECT_EQ(fixture.pane.GetBaseCodeGubun(), QStringLiteral("-1"));
    EXPECT_DOUBLE_EQ(special->GetCalcObjD_Info(), 2.5);
    // "0" gives the period's default through the style, 0.0 through the parameters alone.
    fixture.pane.SetPacketPeriodType(4);
    // Period type 4 now selects "CalcRatio_4", whose "0" counts as not given, so the result is 5.0
    // and not the 2.5 of period type 2.
    fixture.pane.LoadObjBasicInfo_Price(13);
    EXPECT_DOUBLE_EQ(special->GetCalcObjD_Info(), 5.0);
    fixture.pane.ChangePriceKindType(13);
    // This call takes no kind and works on the pane's current one, so the kind has to be changed
    // before it.
    fixture.pane.LoadObjBasicInfo_PriceRatio();
    EXPECT_DOUBLE_EQ(special->GetCalcObjD_Info(), 0.0);
    // The compact chart's own table, whatever the file says.
    fixture.pane.SetChartFrameType(3);
    // The file still holds 2.5 and 0 for these two periods, yet the loads give 0.2 and 0.5.
    for (const auto& [period, ratio] : {std::pair{2, 0.2}, std::pair{4, 0.5}}) {
        fixture.pane.SetPacketPeriodType(period);
        fixture.pane.LoadObjBasicInfo_Price(13);
        EXPECT_DOUBLE_EQ(special->GetCalcObjD_Info(), ratio) << period;
    }
    // Point and figure by the hour of five: 5 x 1.0, doubled for a domestic option of type 1.
    fixture.pane.SetChartFrameType(0);
    // The file has no point and figure section, so the ratio and the type 3 checked here are
    // defaults.
    fixture.pane.SetPacketPeriodType(3);
    fixture.pane.SetPacketFreqValues(3, 5);
    fixture.pane.LoadObjBasicInfo_Price(11);
    EXPECT_DOUBLE_EQ(special->GetCalcObjD_Info(), 5.0);
    EXPECT_EQ(special->GetCalcObj_Type(), 3);
    fixture.pane.SetBaseCodeMarket(QStringLiteral("34"));
    fixture.pane.SetBaseCodeGubun(QStringLiteral("1"));
    // Loaded again after the market and gubun change, since the ratio is worked out at the load: 5
    // x 1.0 x 2 = 10.
    fixture.pane.LoadObjBasicInfo_Price(11);
    EXPECT_DOUBLE_EQ(special->GetCalcObjD_Info(), 10.0);
    // Without "CalcSize_%d" the parameters alone give 3.
    fixture.pane.ChangePriceKindType(11);
    fixture.pane.LoadObjBasicInfo_PriceRatio();
    EXPECT_EQ(special->GetCalcObjI_Info(), 3);
}

TEST_F(PricePropertyPane, ParametersAloneAreSavedForTheCalculatedKindOnly)
{
    // Kind 0 has no calculation parameters: the save answers 0 and does not even create the file.
    fixture.pane.ChangePriceKindType(0);
    EXPECT_EQ(fixture.pane.SaveObjBasicInfo_PriceRatio(), 0);
    EXPECT_FALSE(QFile::exists(File()));
    fixture.pane.ChangePriceKindType(14);
    // Period type 5 gives the suffix of the size, ratio and type keys. "KagiDraw" is written
    // without one, so that flag is shared by all periods of the section.
    fixture.pane.SetPacketPeriodType(5);
    special->SetCalcObjI_Info(7);
    special->SetCalcObjD_Info(0.5);
    special->SetCalcObj_Type(2);
    special->SetObjectKagiDraw(1);
    EXPECT_EQ(fixture.pane.SaveObjBasicInfo_PriceRatio(), 1);
    const QString section = QStringLiteral("카기스윙_1_0");
    EXPECT_EQ(Value(section, "CalcSize_5"), QStringLiteral("7"));
    EXPECT_EQ(Value(section, "CalcRatio_5"), QStringLiteral("0.5000"));
    EXPECT_EQ(Value(section, "CalcType_5"), QStringLiteral("2"));
    EXPECT_EQ(Value(section, "KagiDraw"), QStringLiteral("1"));
}

TEST_F(PricePropertyPane, CompareAndCycleBasesKeepTheirOwnKeysAndTheBaseValue)
{
    // Read before anything is saved, so these are the values for a missing file: base index -1 and
    // the last setting 1, the rest zero.
    const tagCOMPAREBaseInfo none = fixture.pane.LoadCompareBaseInfo();
    EXPECT_EQ(none.nScaleType, 0);
    EXPECT_EQ(none.dDateTime, 0.0);
    EXPECT_EQ(none.nBaseIndex, -1);
    EXPECT_EQ(none.nSettings, (std::array<int, 8>{0, 0, 0, 0, 0, 0, 0, 1}));

    tagCOMPAREBaseInfo saved;
    saved.nScaleType = 2;
    saved.nSecond = 1;
    saved.dDateTime = 123.5;
    saved.nBaseIndex = 40;
    saved.nSettings = {1, 1, 1, 2, 3, 255, 2, 3};
    fixture.pane.SaveCompareBaseInfo(&saved);
    // The same record goes to both sections, so a difference between the two reads below comes
    // from the keys each chart keeps.
    fixture.pane.SaveCycleBaseInfo(&saved);
    const tagCOMPAREBaseInfo compare = fixture.pane.LoadCompareBaseInfo();
    EXPECT_EQ(compare.dDateTime, 123.5) << "the base value is written too";
    EXPECT_EQ(compare.nScaleType, 2);
    EXPECT_EQ(compare.nSecond, 1);
    EXPECT_EQ(compare.nBaseIndex, 40);
    EXPECT_EQ(compare.nSettings, saved.nSettings);
    const tagCOMPAREBaseInfo cycle = fixture.pane.LoadCycleBaseInfo();
    EXPECT_EQ(cycle.dDateTime, 123.5);
    EXPECT_EQ(cycle.nBaseIndex, -1) << "the cycle chart has no base index";
    // Settings 1, 3 and 4 were saved as 1, 2 and 3 but come back as 0: the cycle section does not
    // carry them, while the other five return unchanged.
    EXPECT_EQ(cycle.nSettings, (std::array<int, 8>{1, 0, 1, 0, 0, 255, 2, 3}));
    EXPECT_EQ(Value(PriceProperty::kCycleSection, "BaseIndex"), QStringLiteral("<none>"));
    EXPECT_EQ(Value(PriceProperty::kCompareSection, "BaseSymbol"), QStringLiteral("3"));
}
