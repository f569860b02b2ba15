// The chart area's import of a user's table: the file or the text, the separator taken from
// the header line, and the pane parser of the import kind.
#include "ChartAreaHost.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartDialogs/DataWizardDlg.h"
#include "ChartDialogs/DataWizardIds.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/PacketMemory.h"

#include "platform/Archive.h"
#include "platform/TextFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct ImportArea {
    ImportArea()
    {
        host.Pane().SetDataImportSelect(0);
        host.Pane().SetImportEventType(0);
    }
    // A file of these bytes in the system's code page.
    QString File(const QString& name, const QString& text)
    {
        const QString path = folder.path() + QLatin1Char('/') + name;
        EXPECT_TRUE(WriteTextFile(path, text, CP_ACP));
        return path;
    }
    const CPacketMemory& Main() { return *host.Pane().GetPacket(ENPacketMemoryType(0)); }

    QTemporaryDir folder;
    ChartAreaHost host;
};

// Two daily rows under the header, the last closing at lastClose.
QString Table(const QString& separator, const QString& lastClose = QStringLiteral("1150"))
{
    const QStringList rows = {QStringLiteral("일시 시간 시가 고가 저가 종가 거래량"),
                              QStringLiteral("20240102 0900 1000 1100 900 1050 500"),
                              QStringLiteral("20240103 0900 1050 1200 1000 %1 600").arg(lastClose)};
    QString text;
    for (const QString& row : rows)
        text += QString(row).replace(u' ', separator) + QStringLiteral("\r\n");
    return text;
}

TEST(ChainUserImport, FilesAndTextsBecomeTheMainSeries)
{
    struct Row {
        const char* what;
        int eType;
        QString content;  // a file's bytes for types 0 and 2, the text for 1 and 3
        int result;
        int records;
    };
    const Row rows[] = {
        {"a csv file", 0, Table(QStringLiteral(",")), 1, 2},
        // The separator table's order wins over the comma a csv file starts with.
        {"a csv file holding tabs and commas splits at the tabs", 0, Table(QStringLiteral("\t"), QStringLiteral("1,150")),
         1, 2},
        {"a txt file of semicolons", 2, Table(QStringLiteral(";")), 1, 2},
        {"a text of at signs", 1, Table(QStringLiteral("@")), 1, 2},
        {"a text of spaces", 1, Table(QStringLiteral(" ")), 1, 2},
        {"clipboard text", 3, Table(QStringLiteral("\t")), 1, 2},
        {"a file without a line end holds no line", 0, QStringLiteral("일시,종가"), 0, 0},
        {"an empty text", 1, QString(), 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ImportArea area;
        const bool file = row.eType == 0 || row.eType == 2;
        const QString path = file ? area.File(QStringLiteral("price.csv"), row.content) : QString();
        EXPECT_EQ(area.host.Chain().MakeUserDataChart(path, file ? QString() : row.content, row.eType), row.result);
        ASSERT_EQ(area.Main().GetPacketSize(), row.records);
        if (row.records > 0) {
            EXPECT_EQ(area.Main().GetLastValue(PDT_DATETIME), 20240103090000.0);
            // "1,150" read whole: the rows were split at their own separator.
            EXPECT_EQ(area.Main().GetLastValue(PDT_CLOSE), 1150);
        }
    }
}

TEST(ChainUserImport, MissingFilesAndTheWizardImportNothing)
{
    ImportArea area;
    EXPECT_EQ(area.host.Chain().MakeUserDataChart(area.folder.path() + QStringLiteral("/none.csv"), QString(), 0), 0);
    // With the import wizard asked for and no dialog factory to show it, nothing is imported.
    area.host.Pane().SetDataImportSelect(1);
    const QString path = area.File(QStringLiteral("price.txt"), Table(QStringLiteral("\t")));
    EXPECT_EQ(area.host.Chain().MakeUserDataChart(path, QString(), 2), 0);
    EXPECT_EQ(area.host.Chain().MakeUserDataChart(QString(), Table(QStringLiteral("\t")), 1), 0);
    EXPECT_EQ(area.Main().GetPacketSize(), 0);
}

// The text imported as an indicator: with the import setting 0 the pane asks its own
// wizard, which the user confirms with the close column under the name "UserData"; the
// wizard's first line in shownHeader.
int ImportIndicator(ImportArea& area, const QString& text, QString* shownHeader = nullptr)
{
    IChartDialogFactory* previous = GetChartDialogFactory();
    SetChartDialogFactory(&ChartDialogsOwnFactory());
    QTimer::singleShot(0, [&] {
        auto* shown = dynamic_cast<CDataWizardDlg*>(QApplication::activeModalWidget());
        if (!shown)
            return;
        if (shownHeader)
            *shownHeader = shown->m_strLine1;
        QComboBox* column = shown->Combo(data_wizard::IDC_WIZARD_INPUT_FIELD);
        column->setCurrentIndex(column->findText(QStringLiteral("종가")));
        shown->Edit(data_wizard::IDC_WIZARD_NAME)->setText(QStringLiteral("UserData"));
        QTest::mouseClick(shown->Button(data_wizard::IDC_WIZARD_OK), Qt::LeftButton);
    });
    const int result = area.host.Chain().MakeUserDataChart(QString(), text, 1);
    SetChartDialogFactory(previous);
    return result;
}

TEST(ChainUserImport, IndicatorImportsAddASeriesBesideThePrice)
{
    ImportArea area;
    ASSERT_EQ(area.host.Chain().MakeUserDataChart(QString(), Table(QStringLiteral("\t")), 1), 1);
    const int blocks = area.host.Pane().GetBlockCount();
    area.host.Pane().SetImportEventType(2);
    const QString indicator = QStringLiteral("일시\t종가\r\n20240102\t7\r\n20240103\t8\r\n");
    QString shownHeader;
    EXPECT_EQ(ImportIndicator(area, indicator, &shownHeader), 1);
    EXPECT_EQ(shownHeader, QStringLiteral("일시\t종가"));
    EXPECT_EQ(area.host.Pane().GetBlockCount(), blocks + 1);
    EXPECT_EQ(area.Main().GetPacketSize(), 2);
    int block = -1, object = -1;
    area.host.Pane().GetUserDataPacket(QStringLiteral("UserData"), block, object);
    EXPECT_EQ(block, blocks);
    EXPECT_GE(object, 0);
}

// What an area's import leaves: the bars of the main series, the blocks, the import kind,
// the close sign, previous close, price notation and compare scale the rows and the header's
// blocks set, and the chart's setting
// (its panes and their objects) in the record's full form.
QByteArray ImportedState(ImportArea& area)
{
    const CBasicBlock& pane = area.host.Pane();
    QByteArray state = QByteArray::number(pane.GetBlockCount()) + '|' + QByteArray::number(pane.GetImportEventType())
                     + '|' + QByteArray::number(pane.GetPriceKind()) + '|' + QByteArray::number(pane.GetCloseSignType())
                     + '|' + QByteArray::number(pane.GetPrevClose()) + '|'
                     + QByteArray::number(pane.GetPacketFloatingPoint()) + '|'
                     + QByteArray::number(pane.GetCompareScale()) + '|';
    const CPacketMemory& main = area.Main();
    for (int i = 0; i < main.GetPacketSize(); ++i) {
        const tagPacketCoreData row = main.GetBasic(i);
        state.append(reinterpret_cast<const char*>(&row), sizeof row);
    }
    CProperty_BASE record;
    area.host.Chain().GetChtGlobalProperty(&record, -1, 0);
    record.m_dataLeftOut = 0;
    CArchive archive;
    record.Serialize(archive);
    return state + '|' + archive.Data();
}

TEST(ChainUserImport, ATableWithoutALineEndLeavesTheAreaAsItWasMade)
{
    // The area of a chart with two bars of its own, then a table of one kind imported as a
    // file of one type: an area that was first given a table without a line end (refused,
    // before the pane is read) ends as one that was not.
    struct Row {
        const char* what;
        int importKind;  // the pane's import kind: 0 the chart's own data, 1 a rebuilt chart
        int eType;       // 0 a csv file, 2 a txt file
        QString content;
    };
    const Row rows[] = {
        {"a csv table of prices", 0, 0, Table(QStringLiteral(","))},
        {"a txt table of tabs", 0, 2, Table(QStringLiteral("\t"))},
        {"a table of closes alone", 0, 0, QStringLiteral("일시,종가\r\n20240104,7\r\n")},
        {"a header without rows", 0, 2, QStringLiteral("일시\t종가\r\n")},
        {"a table naming no column", 0, 0, QStringLiteral("a,b\r\n1,2\r\n")},
        {"a table that rebuilds the chart", 1, 2, Table(QStringLiteral("\t"))},
        {"a refused table", 0, 0, QStringLiteral("일시,종가")},
        {"a refused table to rebuild", 1, 2, QStringLiteral("일시\t종가\t20240104\t7")},
    };
    const QStringList refused = {QStringLiteral("일시,종가"), QStringLiteral("20240104\t7\t8"), QString()};
    for (const Row& row : rows) {
        for (const QString& first : refused) {
            SCOPED_TRACE(row.what);
            SCOPED_TRACE(first.toStdString());
            QByteArray states[2];
            int results[2] = {-1, -1};
            for (int given = 0; given < 2; ++given) {
                ImportArea area;
                ASSERT_EQ(area.host.Chain().MakeUserDataChart(
                              QString(), QStringLiteral("일시\t종가\r\n20240102\t10\r\n20240103\t11\r\n"), 1),
                          1);
                area.host.Pane().SetImportEventType(row.importKind);
                const QString name = row.eType == 0 ? QStringLiteral("table.csv") : QStringLiteral("table.txt");
                if (given == 1) {
                    const QByteArray made = ImportedState(area);
                    EXPECT_EQ(area.host.Chain().MakeUserDataChart(area.File(name, first), QString(), row.eType), 0);
                    EXPECT_EQ(ImportedState(area), made);
                }
                results[given] = area.host.Chain().MakeUserDataChart(area.File(name, row.content), QString(), row.eType);
                states[given] = ImportedState(area);
            }
            EXPECT_EQ(results[1], results[0]);
            EXPECT_EQ(states[1], states[0]);
        }
    }
}

TEST(ChainUserImport, AnImportTakenBackLeavesTheAreaAsItWasMade)
{
    // The area of a chart with two bars of its own, then a table imported by one kind and
    // taken back: the area is as it was made, and takes the next table as a new one does.
    struct Row {
        const char* what;
        int importKind;  // 0 the chart's own data, 1 a rebuilt chart, 2 an indicator
        QString content; // a text
    };
    const QString closes = QStringLiteral("일시\t종가\r\n20240104\t7\r\n20240105\t8\r\n");
    const Row rows[] = {
        {"bars added to the chart's", 0, Table(QStringLiteral("\t"))},
        {"bars of a close-and-change table (the previous close set)", 0,
         QStringLiteral("일시\t종가\t대비\t고가\t저가\r\n20240104\t7\t1\t8\t6\r\n")},
        {"bars of 32nds (the price notation set)", 0,
         QStringLiteral("일시\t시가\t고가\t저가\t종가\r\n20240104\t1`2\t1`3\t1`1\t1`2.5\r\n")},
        {"an indicator's block", 2, closes},
        // The header's blocks: a price block (its compare scale set) and a user series' block.
        {"a chart rebuilt from the header's blocks", 1,
         QStringLiteral("[일시]\t시가\t고가\t저가\t종가[값]<값>\r\n20240104\t5\t6\t4\t5\t9\r\n")},
    };
    const QString next = QStringLiteral("일시,시가,고가,저가,종가\r\n20240110,5,6,4,5\r\n");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QByteArray states[2];
        for (int given = 0; given < 2; ++given) {
            ImportArea area;
            ASSERT_EQ(area.host.Chain().MakeUserDataChart(
                          QString(), QStringLiteral("일시\t종가\r\n20240102\t10\r\n20240103\t11\r\n"), 1),
                      1);
            if (given == 1) {
                area.host.Pane().SetImportEventType(row.importKind);
                const QByteArray made = ImportedState(area);
                const CBlockChain::UserImportMark mark = area.host.Chain().MarkUserImport();
                const int result = row.importKind == 2 ? ImportIndicator(area, row.content)
                                                       : area.host.Chain().MakeUserDataChart(QString(), row.content, 1);
                EXPECT_EQ(result, 1);
                EXPECT_NE(ImportedState(area), made);
                EXPECT_TRUE(area.host.Chain().TakeBackUserImport(mark));
                EXPECT_EQ(ImportedState(area), made);
                area.host.Pane().SetImportEventType(0);
            }
            EXPECT_EQ(area.host.Chain().MakeUserDataChart(QString(), next, 1), 1);
            states[given] = ImportedState(area);
        }
        EXPECT_EQ(states[1], states[0]);
    }
}

TEST(ChainUserImport, AnotherPriceKindIsNotTakenBack)
{
    // A table of closes and changes alone makes the chart a line of closes, whose objects are
    // made anew: only a new area equals the old.
    ImportArea area;
    ASSERT_EQ(area.host.Chain().MakeUserDataChart(QString(), Table(QStringLiteral("\t")), 1), 1);
    const int kind = area.host.Pane().GetPriceKind();
    const CBlockChain::UserImportMark mark = area.host.Chain().MarkUserImport();
    EXPECT_EQ(area.host.Chain().MakeUserDataChart(QString(), QStringLiteral("일시\t종가\t대비\r\n20240104\t7\t1\r\n"), 1), 1);
    ASSERT_NE(area.host.Pane().GetPriceKind(), kind);
    EXPECT_FALSE(area.host.Chain().TakeBackUserImport(mark));
}

} // namespace
