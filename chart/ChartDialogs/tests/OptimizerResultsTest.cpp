// The optimizer's result list: cells, sorting, the saved files and the printout.
#include "ExternalTool.h"

#include "ChartDialogs/OptimizeResultGrid.h"

#include "ChartWidgets/MyCug.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class OptimizerResults : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_grid.Create(&m_parent, QRect(0, 0, 800, 300))); }

    void AddRows(const QList<QStringList>& rows)
    {
        double id = 0;
        for (const QStringList& row : rows) {
            COptimizeResultGrid::ValueSet values{};
            values[0] = ++id;
            m_grid.AddRow(row.first(), row.mid(1), values);
        }
    }
    QStringList Labels() const
    {
        QStringList labels;
        for (int r = 0; r < m_grid.RowCount(); ++r)
            labels << m_grid.CellText(r, 0);
        return labels;
    }
    // The CP949 file as Python decodes it.
    static QString DecodedByPython(const QString& path)
    {
        const ToolRun run = runExternalTool(
            QStringLiteral(KAVRA_PYTHON3),
            {QStringLiteral("-c"),
             QStringLiteral("import sys; sys.stdout.buffer.write(open(sys.argv[1], 'rb').read().decode('cp949').encode('utf-8'))"),
             path});
        EXPECT_TRUE(run.ok()) << run.err.toStdString();
        return QString::fromUtf8(run.out);
    }

    QWidget m_parent;
    COptimizeResultGrid m_grid;
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(OptimizerResults, CellsShowNotApplicableSignsAndColours)
{
    struct Case {
        int col;
        const char* text;
        const char* shown;
        COLORREF colour; // 1: the default
    };
    const Case cases[] = {
        {2, "-1", "N/A", 1},          {5, "-1", "N/A", 1},          {8, "-1", "N/A", 1},
        {5, "55.00", "55.00", 1},     {4, "0", "0", RGB(0, 0, 255)}, {4, "1,234", "-1,234", RGB(0, 0, 255)},
        {1, "0", "0", 1},             {1, "12", "12", RGB(255, 0, 0)}, {1, "-12", "-12", RGB(0, 0, 255)},
        {9, "-3", "-3", RGB(0, 0, 255)}, {3, "1,500", "1,500", RGB(255, 0, 0)}, {7, "-300", "-300", RGB(0, 0, 255)},
    };
    CUGCell plain;
    for (const Case& c : cases) {
        const int row = m_grid.SetResultInfoItem(-1, 0, QStringLiteral("(5,20)"));
        EXPECT_EQ(m_grid.SetResultInfoItem(row, c.col, QString::fromLatin1(c.text)), row);
        EXPECT_EQ(m_grid.CellText(row, c.col), QString::fromLatin1(c.shown)) << c.col << " " << c.text;
        CUGCell cell;
        m_grid.Grid()->GetOwnCell(c.col, row, &cell);
        if (c.colour == 1)
            EXPECT_FALSE(cell.GetPropertyFlags() & UGCELL_TEXTCOLOR_SET) << c.col << " " << c.text;
        else
            EXPECT_EQ(COLORREF(cell.GetTextColor()), c.colour) << c.col << " " << c.text;
    }
    EXPECT_EQ(m_grid.ResultNames().size(), int(std::size(cases)));
    EXPECT_EQ(m_grid.CellText(-1, 0), QStringLiteral("전략명(변수)"));
    EXPECT_EQ(m_grid.CellText(-1, 9), QStringLiteral("미청산손익"));
}

TEST_F(OptimizerResults, HeadingClicksCycleBackToTheOrderOfAdding)
{
    // A label that repeats keeps its own row and value set through every sort.
    AddRows({{"(5)", "1,200", "3(2/1)", "", "", "66.67"},
             {"(10)", "-300", "2(0/2)", "", "", "0.00"},
             {"(5)", "4,000", "1(1/0)", "", "", "100.00"},
             {"(20)", "50", "-1", "", "", "10.00"}});
    m_grid.SelectRow(2);
    struct Step {
        int col;
        int state;
        QStringList profits;
    };
    const Step steps[] = {
        {1, 1, {"4,000", "1,200", "50", "-300"}},
        {1, 0, {"-300", "50", "1,200", "4,000"}},
        {1, 2, {"1,200", "-300", "4,000", "50"}},
        {5, 1, {"4,000", "1,200", "50", "-300"}},
    };
    for (const Step& s : steps) {
        m_grid.OnHeadingClick(s.col);
        EXPECT_EQ(m_grid.SortColumn(), s.state == 2 ? -1 : s.col) << s.col << "/" << s.state;
        EXPECT_EQ(m_grid.SortState(), s.state);
        EXPECT_EQ(m_grid.HighlightedRow(), -1);
        QStringList profits;
        for (int r = 0; r < m_grid.RowCount(); ++r) {
            profits << m_grid.CellText(r, 1);
            // The value set stays with its row: ids 1..4 in the order of adding.
            const double id = m_grid.ValueSetOfRow(r)[0];
            const QString expected = QStringList{"1,200", "-300", "4,000", "50"}.at(int(id) - 1);
            EXPECT_EQ(m_grid.CellText(r, 1), expected) << r;
        }
        EXPECT_EQ(profits, s.profits) << s.col << "/" << s.state;
    }
    EXPECT_EQ(m_grid.CellText(2, 2), QStringLiteral("N/A"));
    m_grid.Clear();
    EXPECT_EQ(m_grid.RowCount(), 0);
    EXPECT_TRUE(m_grid.ResultNames().isEmpty());
    m_grid.OnHeadingClick(1);
    EXPECT_EQ(m_grid.SortColumn(), -1);
}

TEST_F(OptimizerResults, SavedFilesFollowTheExtensionInAnyCase)
{
    AddRows({{"(5,20)", "1,234", "3(2/1)", "2,000", "766", "66.67", "1,000", "766", "12.50", "0"},
             {"RSI2(7,9)", "-50", "1(0/1)", "0", "50", "0.00", "0", "50", "3.00", "-10"}});
    const QString heading = QStringLiteral("전략명(변수),총손익,매매수(수익/손실),총수익,총손실,승률,평균수익,평균손실,참여비율,미청산손익,");
    const QString csv = heading + QStringLiteral("\r\n(5/20),1234,3(2/1),2000,-766,66.67,1000,766,12.50,0,\r\n"
                                                 "RSI2(7/9),-50,1(0/1),0,-50,0.00,0,50,3.00,-10,");
    struct Case {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        {"list.csv", csv},
        {"upper.CSV", csv},
        {"list.txt", QString(heading).replace(u',', u'\t') +
                         QStringLiteral("\r\n(5,20)\t1,234\t3(2/1)\t2,000\t-766\t66.67\t1,000\t766\t12.50\t0\t\r\n"
                                        "RSI2(7,9)\t-50\t1(0/1)\t0\t-50\t0.00\t0\t50\t3.00\t-10\t")},
        {"list.dat", QString(heading).remove(u',') +
                         QStringLiteral("\r\n(5,20)1,2343(2/1)2,000-76666.671,00076612.500\r\n"
                                        "RSI2(7,9)-501(0/1)0-500.000503.00-10")},
    };
    for (const Case& c : cases) {
        const QString path = m_dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(m_grid.ExportList(path, QStringLiteral("RSI2"))) << c.name;
        EXPECT_EQ(DecodedByPython(path), c.text) << c.name;
    }
    const QString page = m_dir.filePath(QStringLiteral("list.HTML"));
    ASSERT_TRUE(m_grid.ExportList(page, QStringLiteral("RSI2")));
    const QString html = DecodedByPython(page);
    EXPECT_TRUE(html.startsWith(QStringLiteral("<Html>\r\n\t\t\t\t\t\t  <Head>\r\n\t\t\t\t\t\t  <Title>최적화 전략</Title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("td {border: 1px solid #B2CCFF;\r\n\t\t\t\t\t\t\t\tcolor: #000000;\r\n"
                                             "\t\t\t\t\t\t\t\tFONT-FAMILY: 맑은고딕;\r\n\t\t\t\t\t\t\t\tFONT-SIZE: 9pt}.tableTitle {")));
    EXPECT_EQ(html.count(QStringLiteral("Width = 820 ")), 1);
    EXPECT_EQ(html.count(QStringLiteral("<table width=820>")), 1);
    EXPECT_TRUE(html.contains(QStringLiteral("color='white'>RSI2</font>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td width=80 valign='middle' align='center'><font face='맑은 고딕' "
                                             "color='blue'>-50</font></td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td width=100 valign='middle' align='center'><font face='맑은 고딕'>"
                                             "RSI2(7,9)</font></td>")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</table>\r\n</Div>\r\n\t\t\t\t\t </Body>\r\n\t\t\t\t\t </Html>\r\n")));
    EXPECT_FALSE(m_grid.ExportList(m_dir.filePath(QStringLiteral("missing/folder/list.txt")), QString()));
}

TEST_F(OptimizerResults, PrintsThirtyEightRowsAPage)
{
    const QString pdf = m_dir.filePath(QStringLiteral("list.pdf"));
    EXPECT_FALSE(m_grid.PrintList(QStringLiteral("RSI2"), pdf));
    EXPECT_FALSE(QFile::exists(pdf));
    QList<QStringList> rows;
    for (int i = 1; i <= 39; ++i)
        rows.append({QStringLiteral("(%1)").arg(i), QString::number(i * 100)});
    AddRows(rows);
    ASSERT_TRUE(m_grid.PrintList(QStringLiteral("다중 전략 시뮬레이션 결과"), pdf));
    const ToolRun info = runExternalTool(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.ok()) << info.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(info.out).contains(QRegularExpression(QStringLiteral("Pages: +2\\n")))) << info.out.toStdString();
    const auto page = [&](int number) {
        const ToolRun run = runExternalTool(QStringLiteral("pdftotext"),
                                            {QStringLiteral("-f"), QString::number(number), QStringLiteral("-l"),
                                             QString::number(number), QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(run.ok()) << run.err.toStdString();
        return QString::fromUtf8(run.out);
    };
    const QString first = page(1);
    const QString second = page(2);
    EXPECT_TRUE(first.contains(QStringLiteral("다중 전략 시뮬레이션 결과")));
    EXPECT_TRUE(first.contains(QStringLiteral("총손익")));
    EXPECT_TRUE(first.contains(QStringLiteral("(38)")));
    EXPECT_FALSE(first.contains(QStringLiteral("(39)")));
    // pdftotext closes up the spaces of the page number.
    EXPECT_TRUE(first.contains(QRegularExpression(QStringLiteral("-\\s*1\\s*-"))));
    EXPECT_TRUE(second.contains(QStringLiteral("(39)")));
    EXPECT_TRUE(second.contains(QStringLiteral("3900")));
    EXPECT_FALSE(second.contains(QStringLiteral("(38)")));
    EXPECT_TRUE(second.contains(QRegularExpression(QStringLiteral("-\\s*2\\s*-"))));
}
