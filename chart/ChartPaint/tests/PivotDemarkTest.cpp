// The pane's pivot and Demark levels: the two indicators calculated on the price block from
// their saved logic, each level read by the name of its line.
#include "FormulaObjectSupport.h"

#include "ChartPaint/ToolSettings.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubINDICA.h"
#include "platform/Archive.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct PivotDemarkFixture : FormulaObjectFixture {
    PivotDemarkFixture()
    {
        QDir().mkpath(system.path() + "/Logic/Indica");
        pane.SetPathChtSys(system.path());
        pane.SetPathChtUser(user.path());
        Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
        Candles({{1, 3, 0, 2}, {100, 115, 95, 110}});
    }
    // A logic of lines (name, formula) in the given order.
    void Logic(const QString& name, std::initializer_list<std::pair<const char*, const char*>> lines)
    {
        CDBSubINDICA record;
        record.m_name = name;
        for (const auto& [line, formula] : lines) {
            CDBSubINDICA_ELM element;
            element.m_lineName = QString::fromUtf8(line);
            element.m_formula = QString::fromUtf8(formula);
            record.m_lines.append(element);
        }
        ASSERT_TRUE(WriteArchiveFile(GetPath_Logic_Indica(system.path()) + name + ".ind", record));
    }
    std::vector<double> Levels() const
    {
        std::vector<double> out;
        for (int slot = 1; slot <= 8; ++slot)
            out.push_back(pane.GetPivotDemark(slot));
        return out;
    }
    QTemporaryDir system;
    QTemporaryDir user;
};

TEST(PivotDemarkBaseLines, LevelsAreReadByLineName)
{
    PivotDemarkFixture fx;
    // The lines stand in another order than the levels.
    fx.Logic("Pivot", {{"1차저항선", "H + 1"}, {"2차저항선", "H + 2"}, {"중심선", "C"}, {"2차지지선", "L - 2"},
                       {"1차지지선", "L - 1"}});
    fx.Logic("Demark", {{"목표고가", "H"}, {"목표저가", "L"}, {"목표기준가", "(H + L) / 2"}});

    fx.pane.CalcBaseLinePivotDemark(1, 0);
    EXPECT_EQ(fx.Levels(), std::vector<double>(8, kNone)) << "no base lines";

    fx.pane.SetBaseLineInfo(tagBaseLineInfo(), 1);
    EXPECT_EQ(fx.Levels(), (std::vector<double>{110, 94, 93, 117, 116, 105, 95, 115}))
        << "setting the base lines works the levels out";
    fx.pane.CalcBaseLinePivotDemark(0, 0);
    EXPECT_EQ(fx.Levels(), (std::vector<double>{110, 94, 93, 117, 116, 105, 95, 115}));

    // Without force the levels stay once the centre has one; with force they follow the data.
    tagPacketCoreData last = fx.pane.GetPacket(0)->GetBasic(1);
    last.dClose = 111;
    fx.pane.GetPacket(0)->UpdateBasic(1, last);
    fx.pane.CalcBaseLinePivotDemark(0, 0);
    EXPECT_EQ(fx.pane.GetPivotDemark(1), 110);
    fx.pane.CalcBaseLinePivotDemark(1, 0);
    EXPECT_EQ(fx.pane.GetPivotDemark(1), 111);
}

TEST(PivotDemarkBaseLines, MissingLogicOrDailySeriesLeaveTheLevelsEmpty)
{
    PivotDemarkFixture fx;
    fx.pane.SetBaseLineInfo(tagBaseLineInfo(), 1);
    fx.Logic("Pivot", {{"중심선", "C"}, {"기타", "C + 1"}});
    fx.pane.SetPivotDemark(6, 1.0);
    fx.pane.CalcBaseLinePivotDemark(1, 0);
    EXPECT_EQ(fx.Levels(), (std::vector<double>{110, kNone, kNone, kNone, kNone, kNone, kNone, kNone})) << "no Demark logic, an unknown line";

    fx.pane.SetPacketPeriodType(PPT_MINUTE);
    fx.pane.CalcBaseLinePivotDemark(1, 0);
    EXPECT_EQ(fx.Levels(), std::vector<double>(8, kNone)) << "an intraday pane without its daily series";
}

// Inside a reading scope a missing logic is looked for once: a logic another program puts in
// place meanwhile is found once the scope closes, one this process writes at the next look.
TEST(PivotDemarkBaseLines, InsideAReadingScopeAMissingLogicStaysMissingUntilThisProcessWritesOne)
{
    PivotDemarkFixture fx;
    const QString pivot = ResolvePath(GetPath_Logic_Indica(fx.system.path()) + "Pivot.ind");
    const QString elsewhere = fx.user.path() + "/Pivot.elsewhere";
    {
        CDBSubINDICA record;
        record.m_name = QStringLiteral("Pivot");
        CDBSubINDICA_ELM centre;
        centre.m_lineName = QString::fromUtf16(u"중심선");
        centre.m_formula = QStringLiteral("C");
        record.m_lines.append(centre);
        ASSERT_TRUE(WriteArchiveFile(elsewhere, record));
    }
    const std::vector<double> none(8, kNone);
    const std::vector<double> centre{110, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    {
        const ANALToolSettingsReading reading;
        fx.pane.SetBaseLineInfo(tagBaseLineInfo(), 1);
        EXPECT_EQ(fx.Levels(), none) << "no logic yet";
        // Put in place without this process's writers: the scope's answer stands.
        ASSERT_TRUE(QFile::copy(elsewhere, pivot));
        fx.pane.CalcBaseLinePivotDemark(1, 0);
        EXPECT_EQ(fx.Levels(), none) << "another program's file inside the scope";
    }
    fx.pane.CalcBaseLinePivotDemark(1, 0);
    EXPECT_EQ(fx.Levels(), centre) << "the scope closed";

    ASSERT_TRUE(QFile::remove(pivot));
    {
        const ANALToolSettingsReading reading;
        fx.pane.CalcBaseLinePivotDemark(1, 0);
        EXPECT_EQ(fx.Levels(), none) << "the logic removed";
        fx.Logic("Pivot", {{"중심선", "C"}});
        fx.pane.CalcBaseLinePivotDemark(1, 0);
        EXPECT_EQ(fx.Levels(), centre) << "written by this process inside the scope";
    }
}

// The hand tables of the two indicators' lines.
TEST(PivotDemarkBaseLines, TheLevelsOfOneBar)
{
    struct Case {
        const char* name;
        double open, high, low, close;
        std::vector<double> expected;
    } cases[] = {
        {"Pivot", 100, 115, 95, 110, {126.67, 118.33, 106.67, 98.33, 86.67}},
        {"Demark", 100, 115, 95, 110, {122.5, 107.5, 102.5}},
        {"Demark", 110, 115, 95, 100, {107.5, 102.5, 87.5}},
        {"Demark", 105, 115, 95, 105, {115, 105, 95}},
    };
    for (const Case& c : cases) {
        tagPacketCoreData bar;
        bar.dOpen = c.open;
        bar.dHigh = c.high;
        bar.dLow = c.low;
        bar.dClose = c.close;
        const std::vector<double> levels = CBasicBlock::PivotDemarkLevels(c.name, bar);
        ASSERT_EQ(levels.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < levels.size(); ++i)
            EXPECT_NEAR(levels[i], c.expected[i], 0.005) << c.name << " " << i;
    }
}

} // namespace
