// Logic file names and scales: database names mapped to file names by the kinds' lists,
// the market list's two levels, the definitions a user folder holds and the value scale a
// definition asks for.
#include "LogicFolderFixture.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubINDICA.h"

namespace {

using LogicObjectFiles = LogicFolderFixture;

TEST_F(LogicObjectFiles, DatabaseNamesToFileNames)
{
    WriteIni(SysIndica() + "New_indica.dat", {"[System]", "Count=4", "Name0=MACD", "FName0=macd_v2", "Name1=Empty",
                                              "FName1=", "Name2=", "Name3=Late", "FName3=late_file"});
    WriteIni(sys.path() + "/Logic/Signal/New_signal.dat", {"[System]", "Count=1", "Name0=MACD", "FName0=macd_signal"});
    struct Case {
        ENObjectKindType kind;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {OBJECT_KIND_INDICATOR, "MACD", "macd_v2"},
        {OBJECT_KIND_INDICATOR, "macd", "macd_v2"},    // names compared without case
        {OBJECT_KIND_INDICATOR, "Empty", "Empty"},     // an empty file name ends the search
        {OBJECT_KIND_INDICATOR, "Late", "Late"},       // behind an empty name
        {OBJECT_KIND_INDICATOR, "Unknown", "Unknown"}, // not in the list
        {OBJECT_KIND_SIGNAL, "MACD", "macd_signal"},   // each kind has its own list
        {OBJECT_KIND_REGION, "MACD", "MACD"},          // a kind without a list file
        {OBJECT_KIND_PRICE, "MACD", "MACD"},           // a kind without lists
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.pane.GetObjFileNameFromDBName(c.kind, QString::fromUtf8(c.name)), QString::fromUtf8(c.expected))
            << c.kind << " " << c.name;
}

TEST_F(LogicObjectFiles, MarketNamesByCategoryAndItem)
{
    WriteIni(sys.path() + "/Logic/Market/New_Markets.dat",
             {"[Category]", "Count=3", "Cate0=지표", "FCate0=OLD", "Cate1=지표", "FCate1=IND", "Cate2=환율", "FCate2=",
              "[IND]", "Count=2", "Name0=ABC", "FName0=abc", "Name1=NoFile", "FName1=", "[환율]", "Count=1", "Name0=USD",
              "FName0=usd"});
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"지표_ABC", "IND_abc"},       // the later category entry wins
        {"지표_abc", "IND_abc"},       // items compared without case
        {"지표_NoFile", "지표_NoFile"}, // an item without a file name
        {"환율_USD", "환율_usd"},       // a category without a file part keeps its name
        {"지표ABC", "지표ABC"},         // no underscore
        {"주식_ABC", "주식_ABC"},       // a category not in the list names no section
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.pane.GetObjMarkFileNameFromDBName(QString::fromUtf8(c.name)), QString::fromUtf8(c.expected))
            << c.name;
}

TEST_F(LogicObjectFiles, UserDefinitionsAndTheirScales)
{
    CDBSubINDICA systemOnly, userOnly, both;
    systemOnly.m_category = 2;
    userOnly.m_category = 7;
    both.m_category = 0;
    WriteDefinition(SysIndica() + "SysOnly.ind", systemOnly);
    WriteDefinition(UserIndica() + "usronly.IND", userOnly); // found whatever the case
    WriteDefinition(SysIndica() + "Both.ind", both);
    WriteDefinition(UserIndica() + "Both.ind", userOnly);
    CDBSubFILL fill;
    fill.m_category = 5;
    WriteDefinition(user.path() + "/Logic/Fill/Band.fll", fill);
    WriteIni(SysIndica() + "Broken.ind", {"not an archive"});

    struct Case {
        const char* name;
        int system, user, chosen;
    };
    const Case cases[] = {
        {"SysOnly", 2, -1, 2},
        {"UsrOnly", -1, 7, 7},
        {"Both", 0, 7, 0},
        {"Nowhere", -1, -1, -1},
        {"Broken", 4, -1, 4}, // unreadable: an empty definition's scale
        {"..\\Indica\\SysOnly", -1, -1, -1},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(f.pane.GetObjYScaleFromName(name, 0), c.system) << c.name;
        EXPECT_EQ(f.pane.GetObjYScaleFromName(name, 1), c.user) << c.name;
        EXPECT_EQ(f.pane.GetIndicaYScaleType(name), c.chosen) << c.name;
    }
    EXPECT_EQ(f.pane.GetFillYScaleType(QStringLiteral("Band")), 5);
    EXPECT_EQ(f.pane.GetFillYScaleType(QStringLiteral("SysOnly")), -1);

    EXPECT_EQ(f.pane.GetSystemChartObj(OBJECT_KIND_INDICATOR, QStringLiteral("UsrOnly")), 1);
    EXPECT_EQ(f.pane.GetSystemChartObj(OBJECT_KIND_INDICATOR, QStringLiteral("SysOnly")), 0);
    EXPECT_EQ(f.pane.GetSystemChartObj(OBJECT_KIND_FILL, QStringLiteral("band")), 1);
    EXPECT_EQ(f.pane.GetSystemChartObj(OBJECT_KIND_SIGNAL, QStringLiteral("Band")), 0);
    EXPECT_EQ(f.pane.GetSystemChartObj(OBJECT_KIND_PRICE, QStringLiteral("Band")), 0);
    EXPECT_EQ(f.pane.GetSystemChartObj(OBJECT_KIND_FILL, QStringLiteral("../Fill/Band")), 0);
}

TEST_F(LogicObjectFiles, AUserSeriesColumnsTakeTheLinesOfTheirDefinition)
{
    // A chart made from a frame header of a user series that names a definition: each column
    // takes the pens and draw type of the definition's line of its place; a column past its
    // lines keeps a new element's, as every column of a series without a definition does.
    CDBSubINDICA definition;
    const COLORREF colours[] = {0x102030, 0x405060};
    for (int i = 0; i < 2; ++i) {
        CDBSubINDICA_ELM line;
        line.m_color = colours[i];
        line.m_lineStyle = 2 + i;
        line.m_lineThickness = 3 + i;
        line.m_drawType = 4 + i;
        definition.m_lines.append(line);
    }
    WriteDefinition(UserIndica() + "Mine.ind", definition);
    const auto columns = [&](const QString& header) {
        f.pane.DeleteBasicBlockAll(0, 0);
        EXPECT_EQ(f.pane.CreateChartFrame(header, QStringLiteral(",")), 1);
        const QList<CObjectIndex*>& objects = f.Block(0).m_arrObject;
        EXPECT_EQ(objects.size(), 1);
        QList<QList<int>> pens;
        const CObjectIndex* series = objects.value(0);
        for (int e = 0; series && e < series->GetObjElementCount(); ++e) {
            const CObjectElement& element = *series->GetObjElement(e);
            pens.append({int(element.GetLineColor()), element.GetLineStyle(), element.GetLineWeight(),
                         int(element.GetElmIndicaType())});
        }
        return pens;
    };
    const QList<QList<int>> plain = columns(QStringLiteral("[None]a,b,c\r\n"));
    ASSERT_EQ(plain.size(), 3);
    const QList<QList<int>> defined = columns(QStringLiteral("[Mine]a,b,c\r\n"));
    ASSERT_EQ(defined.size(), 3);
    EXPECT_EQ(defined.at(0), (QList<int>{0x102030, 2, 3, 4}));
    EXPECT_EQ(defined.at(1), (QList<int>{0x405060, 3, 4, 5}));
    EXPECT_EQ(defined.at(2), plain.at(2));
}

} // namespace
