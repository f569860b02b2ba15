// The sample installation's candle pattern files and pictures, read by the two readers that
// use them: the candle pattern dialog and the strategy editor's function catalogue. What
// the files hold is read independently by Python's ElementTree.
#include "CandlePatternDlg.h"
#include "FunctionCatalogue.h"
#include "SetupEditFixture.h"

#include "BuildPaths.h"

#include <QTreeWidget>

namespace {

// One line of the table the Python script prints; group is the number in the file's name, 1 to 4.
struct ShippedPattern {
    int group;
    QString name;
    QString overview;
};

// Reads the expected patterns with a separate parser before each test, so a mistake in the
// program's own reading cannot also hide in the expected values.
class SampleCandlePatterns : public SetupEditFixture {
protected:
    void SetUp() override
    {
        // Runs first because the two directory values set below replace those of the base fixture.
        SetupEditFixture::SetUp();
        // The shipped language and image folders instead of the empty throw-away ones.
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("I18N"),
                              RootFile(QStringLiteral("sample/Data/I18N")));
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Image"), RootFile(QStringLiteral("sample/Image")));
        // The script gets the folder as its argument and prints group, name and overview per
        // pattern, separated by tabs. Its asserts also check the root tag and that each NAME
        // attribute equals the NAME element.
        const QString table = Python(QStringLiteral(R"(import sys, xml.etree.ElementTree as ET
for n in range(1, 5):
    root = ET.parse(sys.argv[1] + "/CandlePattern%d.xml" % n).getroot()
    assert root.tag == "INDICATORS"
    for node in root.findall("NODE"):
        assert node.findtext("NAME") == node.get("NAME")
        print("%d\t%s\t%s" % (n, node.get("NAME"), node.findtext("OVERVIEW")))
)"),
                                     RootFile(QStringLiteral("sample/Data/I18N")));
        // The output ends in a line break, which would otherwise give an empty last entry.
        for (const QString& line : table.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList parts = line.split(QLatin1Char('\t'));
            // A tab inside a name or an overview would give more than three parts, a line break
            // inside one fewer, and both stop the set-up here.
            ASSERT_EQ(parts.size(), 3) << line.toStdString();
            patterns.append({parts[0].toInt(), parts[1], parts[2]});
        }
    }

    // In file order and, within a file, in the order of its nodes; the dialog test compares by
    // position.
    QList<ShippedPattern> patterns;
};

TEST_F(SampleCandlePatterns, DialogShowsEveryShippedPatternWithItsDescriptionAndGroupPicture)
{
    // A few real patterns in every group: enough for the dialog to explain a mark.
    for (int group = 1; group <= 4; ++group)
        EXPECT_GE(std::count_if(patterns.begin(), patterns.end(), [group](const ShippedPattern& p) { return p.group == group; }),
                  3)
            << "group " << group;
    // The dialog takes one line per pattern, the name followed directly by its group: a pattern X
    // of group 2 becomes "X2". It gets a pointer to this string, which is therefore declared
    // before the dialog and outlives it.
    QString list;
    for (const ShippedPattern& pattern : patterns)
        list += pattern.name + QString::number(pattern.group) + QLatin1Char('\n');

    FillBars();
    frame->AppendGraph(frame->CreateGraphByProp(*CChartBoxData::GetPropData(QStringLiteral("Price")), 0, 0));
    sheet->UpdateThis();
    CCandlePatternDlg dialog;
    dialog.SetValuePtr(QStringLiteral("SUBFRAME"), frame);
    dialog.SetValuePtr(QStringLiteral("PATTERNSTRING"), &list);
    dialog.SetValueLong(QStringLiteral("ARROWIDX"), 100);
    // The checks run while the dialog is open, which then ends with IDOK. An ASSERT inside the
    // lambda leaves only the lambda.
    ASSERT_EQ(RunModal(dialog,
                       [&] {
                           QTreeWidget* rows = dialog.List();
                           ASSERT_EQ(rows->topLevelItemCount(), patterns.size());
                           // The shipped pictures are 16 by 16, one per group.
                           EXPECT_EQ(rows->iconSize(), QSize(16, 16));
                           for (int i = 0; i < patterns.size(); ++i) {
                               // The description belongs to the current row, so each row is
                               // selected before its text is compared.
                               rows->setCurrentItem(rows->topLevelItem(i));
                               EXPECT_EQ(rows->topLevelItem(i)->text(0), patterns[i].name);
                               EXPECT_FALSE(patterns[i].overview.isEmpty()) << patterns[i].name.toStdString();
                               EXPECT_EQ(dialog.Description(), patterns[i].overview) << patterns[i].name.toStdString();
                               EXPECT_FALSE(rows->topLevelItem(i)->icon(0).isNull())
                                   << patterns[i].name.toStdString();
                           }
                       },
                       IDOK),
              IDOK);
}

TEST_F(SampleCandlePatterns, StrategyEditorCataloguesThemUnderTheirGroups)
{
    QTreeWidget tree;
    CFunctionCatalogue catalogue;
    catalogue.AddIndicator(&tree);
    // Categories 1 to 4 are the candle files in order.
    for (const ShippedPattern& pattern : patterns) {
        // The group number serves directly as the top-level index, so the category at index 0 is
        // none of the candle files.
        QTreeWidgetItem* category = tree.topLevelItem(pattern.group);
        ASSERT_TRUE(category);
        bool listed = false;
        // Looks through the whole category, since only membership is required and not a position.
        for (int i = 0; i < category->childCount(); ++i)
            listed = listed || category->child(i)->text(0) == pattern.name;
        EXPECT_TRUE(listed) << pattern.name.toStdString() << " not under " << category->text(0).toStdString();
        const CFuncInfo* info = catalogue.Find(pattern.name);
        ASSERT_TRUE(info) << pattern.name.toStdString();
        EXPECT_EQ(info->overview, pattern.overview);
        // The syntax is the bare name with empty brackets: a pattern X is listed as "X()".
        EXPECT_EQ(info->syntax, pattern.name + QStringLiteral("()"));
    }
}

} // namespace
