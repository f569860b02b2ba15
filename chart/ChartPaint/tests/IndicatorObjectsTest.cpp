// Indicator objects made from their records: the saved lines merged with the formula's
// definition, titles built from parameter values, the moving averages' selector, the signal
// line, and the issue indicator's settings file.
#include "LogicFolderFixture.h"

#include "pane/LogicObjectSupport.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyINDICA.h"
#include "ChartKernel/DBSubINDICA.h"

#include <memory>

namespace {

// Define writes an indicator's definition to the system folder, Record builds the settings saved
// for it, and Added hands those to the block and returns the object made from them. Where a test
// uses a definition, it must be written before Added is called.
class IndicatorObjects : public LogicFolderFixture {
protected:
    // A definition of lines and variables (name, type, value) in the system folder.
    void Define(const QString& name, const QStringList& lines, const QList<CDBSubINDICA_VAR>& variables)
    {
        DefineIndicator(name, lines, variables);
    }
    static std::unique_ptr<CProperty_INDICA> Record(const QString& name, const QStringList& lines,
                                                    const QList<CProperty_FORMULA_Param>& params)
    {
        auto owned = std::make_unique<CProperty_INDICA>();
        CProperty_INDICA& record = *owned;
        record.m_logicName = name;
        record.m_yScaleType = 2;
        record.m_listPosition = 0;
        record.m_fxBuySellType = 1;
        for (int i = 0; i < lines.size(); ++i) {
            CProperty_INDICA::CProperty_INDICA_SubDB line;
            line.m_lineName = lines.at(i);
            line.m_color = 0x0000FF + i;
            line.m_style = 2;
            line.m_weight = 3;
            record.m_lines.append(line);
        }
        record.m_params = params;
        return owned;
    }
    // The block's list is measured before and after, because a record can be turned down without
    // an object. Null then means that nothing was added; otherwise the newest object is last. A
    // record passed as a temporary is gone once the calling statement ends, so later checks read
    // what the object itself holds.
    CObjectIndex* Added(const std::unique_ptr<CProperty_INDICA>& record)
    {
        const int before = int(f.Block(0).m_arrObject.size());
        f.Block(0).AddIndicaChartObj(record.get());
        return f.Block(0).m_arrObject.size() > before ? f.Block(0).m_arrObject.last() : nullptr;
    }
};

TEST_F(IndicatorObjects, SavedLinesFitTheDefinitionOrTheObjectIsRebuilt)
{
    Define("MACD", {"MACD", "Osc"}, {{"Short", 0, 12.0}, {"Long", 0, 26.0}});
    struct Case {
        const char* name;
        QStringList lines;
        bool recordApplied;
    };
    // The saved lines must match the definition in order and number. If they do not, the saved
    // parameter values are dropped along with the lines, and the object takes the definition's
    // own.
    const Case cases[] = {
        {"the definition's order", {"MACD", "Osc"}, true},
        {"another order", {"Osc", "MACD"}, false},
        {"fewer lines", {"MACD"}, false},
    };
    for (const Case& c : cases) {
        // The record saves 5 for Short and leaves Long at DBL_MAX, the mark for a value not set,
        // so Long stays at the definition's 26 in every case.
        CObjectIndex* object = Added(Record("MACD", c.lines, {{"Short", 0, 5.0}, {"Long", 0, DBL_MAX}}));
        ASSERT_TRUE(object) << c.name;
        ASSERT_EQ(object->GetObjElementCount(), 2) << c.name;
        EXPECT_EQ(object->GetObjElement(0)->GetLineColor(), c.recordApplied ? 0x0000FFu : 0x111111u) << c.name;
        EXPECT_EQ(object->GetObjElement(0)->GetElmLogicName(), QStringLiteral("MACD")) << c.name;
        ASSERT_EQ(object->GetLogicVarCount(), 2) << c.name;
        // A value not set keeps the definition's.
        EXPECT_EQ(object->GetLogicFuncParam(0).dValue, c.recordApplied ? 5.0 : 12.0) << c.name;
        EXPECT_EQ(object->GetLogicFuncParam(1).dValue, 26.0) << c.name;
        EXPECT_EQ(object->GetObjTypeName(), QStringLiteral("IndicatorObject")) << c.name;
        EXPECT_EQ(object->Get1TickBSImpType(), 1) << c.name;
    }
    // Without a definition and without lines nothing is added.
    EXPECT_EQ(Added(Record("Unknown", {}, {})), nullptr);
}

TEST_F(IndicatorObjects, TitlesTakeTheParameterValues)
{
    CObjectIndex object(OBJECT_KIND_INDICATOR, 2, QStringLiteral("X"));
    // The lower-case "period" still has to match %Period%, so names are compared without regard to
    // case.
    const char* names[] = {"period", "Method", "Ratio", "Other"};
    for (int i = 0; i < 4; ++i) {
        tagFuctionParam param;
        param.strName = QString::fromLatin1(names[i]);
        object.SetLogicFuncParam(i, param);
    }
    // Each entry is a type and a value, matched to the names by position. Type 0 shows a whole
    // number (20), type 1 two decimals (1.50), and type 2 the name of an averaging method (3 gives
    // 가중이평).
    const QList<LogicParamValue> values = {{0, 20.0}, {2, 3.0}, {1, 1.5}, {7, 4.0}};
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"MA(%Period%)", "MA(20)"},
        {"A%%B%Period%", "A%B5"}, // with the period's value 5, below
        {"A%%B", "A%%B"},          // no parameter token: unchanged
        {"%Unknown%(%Period%)", "%Unknown%(20)"},
        {"%Method% %Ratio%", "가중이평 1.50"},
        {"%Period%%Other%", "2020"}, // another type shows the text formatted last
        {"MA(%Period)", "MA(%Period)"}, // an odd number of signs
        {"%", "%"},
    };
    for (const Case& c : cases) {
        QList<LogicParamValue> own = values;
        if (QByteArray(c.name).startsWith("A%%B%"))
            own[0].dValue = 5.0;
        EXPECT_EQ(FormatElementTitle(QString::fromUtf8(c.name), object, own), QString::fromUtf8(c.expected)) << c.name;
    }
    // Only as many parameters as the record has are searched.
    EXPECT_EQ(FormatElementTitle(QStringLiteral("%Ratio%"), object, values.mid(0, 2)), QStringLiteral("%Ratio%"));

    // Through the record.
    Define("Stoch", {"K(%Period%)"}, {{"Period", 0, 14.0}});
    // The saved line name still holds its token and equals the definition's, so the record
    // applies. Its 9 replaces the definition's 14, and the title becomes K(9).
    CObjectIndex* added = Added(Record("Stoch", {"K(%Period%)"}, {{"Period", 0, 9.0}}));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GetObjElement(0)->GetElmLogicName(), QStringLiteral("K(9)"));
}

TEST_F(IndicatorObjects, MovingAveragesGetTheirPriceFieldSelector)
{
    Define(QStringLiteral("가격이동평균"), {"MA"}, {{"Period", 0, 5.0}});
    Define(QStringLiteral("거래량이동평균"), {"MA"}, {{"Period", 0, 5.0}});
    Define(QStringLiteral("이평그물지표"), {"MA"}, {{"Field", 3, 1.0}, {"Period", 0, 5.0}});
    struct Case {
        const char* name;
        QList<CProperty_FORMULA_Param> params;
        int count;
        int firstType;
        double firstValue, secondValue;
    };
    // Type 3 is the price field selector. The price average lacks one in its definition, so one is
    // put in front with value 0 and the saved 20 moves to position 1. The volume average gets
    // none: its 20 stays at position 0, and position 1, past the count, reads as DBL_MAX.
    const Case cases[] = {
        {"가격이동평균", {{"", 0, 20.0}}, 2, 3, 0.0, 20.0},
        {"거래량이동평균", {{"", 0, 20.0}}, 1, 0, 20.0, DBL_MAX},
        // The definition's selector comes first already; the record's values go by type.
        {"이평그물지표", {{"", 3, 2.0}, {"", 0, 30.0}}, 2, 3, 2.0, 30.0},
    };
    for (const Case& c : cases) {
        CObjectIndex* object = Added(Record(QString::fromUtf8(c.name), {"MA"}, c.params));
        ASSERT_TRUE(object) << c.name;
        EXPECT_EQ(object->GetObjElementCount(), 1) << c.name;
        ASSERT_EQ(object->GetLogicVarCount(), c.count) << c.name;
        EXPECT_EQ(object->GetLogicFuncParam(0).nType, c.firstType) << c.name;
        EXPECT_EQ(object->GetLogicFuncParam(0).dValue, c.firstValue) << c.name;
        EXPECT_EQ(object->GetLogicFuncParam(1).dValue, c.secondValue) << c.name;
        // The moving averages keep their line names as saved.
        EXPECT_EQ(object->GetObjElement(0)->GetElmLogicName(), QStringLiteral("MA")) << c.name;
    }
}

TEST_F(IndicatorObjects, AOneLineIndicatorGetsTheRecordsSignalLine)
{
    Define("RSI", {"RSI"}, {});
    Define("MACD", {"MACD", "Osc"}, {});
    auto one = Record("RSI", {"RSI"}, {});
    one->m_signalPeriod = 7;
    one->m_signalColor = 0x00FF00;
    one->m_signalMAType = 3;
    one->m_signalStyle = 1;
    one->m_signalBuySell = 1;
    CObjectIndex* object = Added(one);
    ASSERT_TRUE(object);
    const CObjectElement* signal = object->GetObjSigElement();
    ASSERT_TRUE(signal);
    EXPECT_EQ(signal->GetElmLogicName(), QStringLiteral("Signal"));
    EXPECT_EQ(signal->GetSignalPeriod(), 7);
    EXPECT_EQ(signal->GetLineColor(), 0x00FF00u);
    EXPECT_EQ(signal->GetSignalCalcType(), 3);
    EXPECT_EQ(signal->GetLineStyle(), 1);
    EXPECT_EQ(signal->GetSignalBuySell(), 1);

    auto two = Record("MACD", {"MACD", "Osc"}, {});
    // The period is set just as for RSI, so the missing signal comes from the indicator having two
    // lines.
    two->m_signalPeriod = 7;
    object = Added(two);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetObjSigElement(), nullptr);

    // User data loads no definition: its lines are the record's, without a signal.
    auto data = Record("Imported", {"a", "b"}, {});
    // Set before Added, as this kind lets the record stand without a definition: no "Imported"
    // file was written, and both lines still arrive in their order.
    data->m_dataKind = 6;
    object = Added(data);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetObjElementCount(), 2);
    EXPECT_EQ(object->GetObjElement(1)->GetElmLogicName(), QStringLiteral("b"));
}

TEST_F(IndicatorObjects, TheIssueIndicatorReadsItsSettingsFile)
{
    struct Case {
        const char* name;
        const char* logic;
        QStringList user, system;
        int title, band, size, weight, fontSize, show1, text1, back1, fill1;
        const char* font;
    };
    // With no usable file each setting takes its default, such as weight 400, size 9 and white
    // text 0xFFFFFF. The crafted name gives the same defaults, which shows that the file it points
    // to was not read.
    const Case cases[] = {
        {"no settings file", "Issue", {}, {}, 1, 1, 10, 400, 9, 1, 0xFFFFFF, 0, 1, "굴림"},
        {"the system file", "Issue",
         {},
         {"[ISSUE_YSCALE]", "Title=0", "MaxMin=0", "StringSize=12", "FontWeight=700", "FontSize=11", "FontName=돋움",
          "Show1=0", "TEXT_Color1=255", "BACK_Color1=65280", "Fill1=0"},
         0, 0, 12, 700, 11, 0, 255, 65280, 0, "돋움"},
        {"the user's copy first", "Issue",
         {"[ISSUE_YSCALE]", "FontSize=14"},
         {"[ISSUE_YSCALE]", "FontSize=11"},
         1, 1, 10, 400, 14, 1, 0xFFFFFF, 0, 1, "굴림"},
        {"a name that is no file name", "..\\Issue", {}, {"[ISSUE_YSCALE]", "FontSize=11"},
         1, 1, 10, 400, 9, 1, 0xFFFFFF, 0, 1, "굴림"},
    };
    for (const Case& c : cases) {
        // Files of the case before must go, or its user's copy would win in the next one. Removing
        // a file that is not there just returns false.
        QFile::remove(SysIndica() + "Issue.ind");
        QFile::remove(UserIndica() + "New_Issue.ind");
        if (!c.system.isEmpty())
            WriteIni(SysIndica() + "Issue.ind", c.system);
        if (!c.user.isEmpty())
            WriteIni(UserIndica() + "New_Issue.ind", c.user);
        // The crafted name would reach a file beside the logic folders.
        WriteIni(sys.path() + "/Logic/Issue.ind", c.system);
        // Scale 8 reads [ISSUE_YSCALE]. An object is added even when no file is found, so last()
        // is the one made here.
        f.Block(0).AddIndicaChartIssue(ENObjectYScaleType(8), QString::fromUtf8(c.logic));
        const CObjectIndex* o = f.Block(0).m_arrObject.last();
        EXPECT_EQ(o->GetObjDataKindType(), 4) << c.name;
        ASSERT_EQ(o->GetObjElementCount(), 1) << c.name;
        EXPECT_EQ(o->GetObjElement(0)->GetElmIndicaType(), 8) << c.name;
        EXPECT_EQ(o->IsShowTitleName(), c.title) << c.name;
        EXPECT_EQ(o->IsAutoVolBand(), c.band) << c.name;
        EXPECT_EQ(o->GetVolBandSize(), c.size) << c.name;
        // The object holds the text settings in general fields: FontWeight is read back through
        // GetObjFrequncy, FontSize through GetObjFrqValue and FontName through GetObjCompCode. In
        // the second case these are 700, 11 and 돋움.
        EXPECT_EQ(o->GetObjFrequncy(), c.weight) << c.name;
        EXPECT_EQ(o->GetObjFrqValue(), c.fontSize) << c.name;
        EXPECT_EQ(o->GetObjCompCode(), QString::fromUtf8(c.font)) << c.name;
        ASSERT_EQ(o->GetLogicBaseCount(), 3) << c.name;
        // The keys numbered 1 fill base entry 0: Show1 goes to nIndex, TEXT_Color1 to nCalc,
        // BACK_Color1 to crColor and Fill1 to nStyle. No value belongs to the entry, so dValue
        // stays at DBL_MAX.
        const tagBaseParam first = o->GetLogicBaseParam(0);
        EXPECT_EQ(first.nIndex, c.show1) << c.name;
        EXPECT_EQ(first.nCalc, c.text1) << c.name;
        EXPECT_EQ(first.crColor, COLORREF(c.back1)) << c.name;
        EXPECT_EQ(first.nStyle, c.fill1) << c.name;
        EXPECT_EQ(first.dValue, DBL_MAX) << c.name;
        // No case writes a key numbered 3, so the last entry keeps the default, even where Show1
        // is 0.
        EXPECT_EQ(o->GetLogicBaseParam(2).nIndex, 1) << c.name;
    }
}

} // namespace
