// The candle pattern dialog on a pane with bars: rows, descriptions and the preview's bars.
#include "CandlePatternDlg.h"
#include "SetupEditFixture.h"

#include "platform/MessageBox.h"

#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

// Gives each test a pane with bars, one price graph and description files for groups 1 to 3. The
// fourth file is left out because the last test depends on its absence.
class CandlePatternDialog : public SetupEditFixture {
protected:
    void SetUp() override
    {
        SetupEditFixture::SetUp();
        FillBars();
        // The graph must be on the pane before the dialog opens, since the preview is expected to
        // show exactly this one.
        frame->AppendGraph(frame->CreateGraphByProp(*CChartBoxData::GetPropData(QStringLiteral("Price")), 0, 0));
        sheet->UpdateThis();
        // All three files hold the same names, and only the number in the text differs. "Bb of 2"
        // therefore proves that the description came from file 2 and not just from a node called
        // Bb.
        for (int n = 1; n <= 3; ++n)
            Write(Folder("I18N") + QStringLiteral("/CandlePattern%1.xml").arg(n),
                  QStringLiteral("<INDICATORS><NODE NAME='Aa' FULLNAME='a'><OVERVIEW>Aa of %1</OVERVIEW></NODE>"
                                 "<NODE NAME='Bb'><OVERVIEW>Bb of %1</OVERVIEW></NODE>"
                                 "<NODE NAME='Dd'><OVERVIEW>Dd of %1</OVERVIEW></NODE></INDICATORS>")
                      .arg(n)
                      .toUtf8());
    }
    // The pattern string goes in by address, so it has to outlive the modal run; a temporary
    // argument does, as it lives until Run returns. ASSERT_EQ needs a function returning void.
    void Run(CCandlePatternDlg& dialog, const QString& patterns, long arrow, long group,
             const std::function<void()>& steps)
    {
        dialog.SetValuePtr(QStringLiteral("SUBFRAME"), frame);
        dialog.SetValuePtr(QStringLiteral("PATTERNSTRING"), const_cast<QString*>(&patterns));
        dialog.SetValueLong(QStringLiteral("ARROWIDX"), arrow);
        dialog.SetValueLong(QStringLiteral("PATTERNIDX"), group);
        ASSERT_EQ(RunModal(dialog, steps, IDOK), IDOK);
    }
    static QStringList Rows(CCandlePatternDlg& dialog)
    {
        QStringList rows;
        for (int i = 0; i < dialog.List()->topLevelItemCount(); ++i)
            rows << dialog.List()->topLevelItem(i)->text(0);
        return rows;
    }
    // Gives null when the preview, its sheet or its frame is missing, so a test can fail on
    // ASSERT_TRUE instead of crashing.
    static CXAxis* PreviewAxis(CCandlePatternDlg& dialog)
    {
        CShChart* preview = dialog.PreviewChart();
        return preview && preview->GetSheetCnt() && preview->GetSheet(0)->GetFrameCnt()
            ? preview->GetSheet(0)->GetFrame(0)->GetXAxis()
            : nullptr;
    }
};

TEST_F(CandlePatternDialog, RowsInTokenOrderWithDescriptionsOfTheirGroupFiles)
{
    CCandlePatternDlg dialog;
    Run(dialog, QStringLiteral("Aa1, Bb2\nDd3 Xx9"), 10, 1, [&] {
        EXPECT_EQ(Rows(dialog), (QStringList{"Aa", "Bb", "Dd", "Xx"}));
        // Highlight 1 is group digit 3.
        ASSERT_TRUE(dialog.List()->currentItem());
        EXPECT_EQ(dialog.List()->currentItem()->text(0), QStringLiteral("Dd"));
        EXPECT_EQ(dialog.Description(), QStringLiteral("Dd of 3"));
        // Digit 9 has no description file. Xx is selected right after Dd, so the empty string also
        // shows that the earlier text is cleared.
        const char* expected[] = {"Aa of 1", "Bb of 2", "Dd of 3", ""};
        for (int i = 0; i < 4; ++i) {
            dialog.List()->setCurrentItem(dialog.List()->topLevelItem(i));
            EXPECT_EQ(dialog.Description(), QLatin1String(expected[i])) << i;
        }
        // The preview shows the pane's graphs from the marked bar over the next four.
        CXAxis* axis = PreviewAxis(dialog);
        ASSERT_TRUE(axis);
        EXPECT_EQ(axis->GetFirstShown(), 10);
        EXPECT_EQ(axis->GetLastShown(), 14);
        EXPECT_EQ(dialog.PreviewChart()->GetSheet(0)->GetFrame(0)->GetGraphCnt(), 1);
    });
}

TEST_F(CandlePatternDialog, MarkNearTheEndEmptyListAndMissingFiles)
{
    {
        CCandlePatternDlg dialog;
        // Four bars past the mark would be 122, but the expected end is the axis's last item.
        // Highlight 2 stands for digit 2 and selects Bb.
        Run(dialog, QStringLiteral("Bb2"), 118, 2, [&] {
            CXAxis* axis = PreviewAxis(dialog);
            ASSERT_TRUE(axis);
            EXPECT_EQ(axis->GetFirstShown(), 118);
            EXPECT_EQ(axis->GetLastShown(), axis->GetItemCount() - 1);
            EXPECT_EQ(dialog.Description(), QStringLiteral("Bb of 2"));
        });
    }
    {
        CCandlePatternDlg dialog;
        // No patterns and a mark of -1 give no rows, yet the preview is still created.
        Run(dialog, QString(), -1, 0, [&] {
            EXPECT_EQ(dialog.List()->topLevelItemCount(), 0);
            EXPECT_TRUE(dialog.PreviewChart());
        });
    }
    // A pattern of the fourth group, whose file is missing: a row without description.
    CCandlePatternDlg dialog;
    // Highlight 3 belongs to digit 4, for which SetUp writes no file.
    Run(dialog, QStringLiteral("Ee4"), -1, 3, [&] {
        EXPECT_EQ(Rows(dialog), QStringList{"Ee"});
        EXPECT_EQ(dialog.Description(), QString());
    });
}

} // namespace
