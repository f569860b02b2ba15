/*
 * Builds the progress window over a visible owner and checks what a user would see: the layout,
 * the count label, the bar and its painted fill, the placement and the opacity. Most of the tests
 * go through a small helper that sets the range, creates the window and then starts it, in that
 * order, while the others stop after creation. Steps are then fed in through SetRangePos and read
 * back from the label and the bar, which can differ once a position passes the total. Owner and
 * dialog are made afresh within each test, so no window is carried from one test to the next.
 */
#include "DialogTestSupport.h"

#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/StatusProgressDlg.h"

#include "ChartWidgets/GradientProgressCtrl.h"

#include "platform/GdiColor.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>

namespace {

// A chart window on the screen that the progress window is shown over.
struct ProgressOwner : QWidget {
    ProgressOwner()
    {
        // A fixed place and size give the centring test known numbers to start from; the window is
        // shown because the dialog is placed against its position on the screen.
        setGeometry(200, 150, 400, 300);
        show();
    }
};

// The window made under the owner and started, with the range set when total is not 0.
struct StartedProgress {
    // Tests declare the owner before this object, so C++ destroys the dialog first, while the
    // window it points to still exists.
    explicit StartedProgress(ProgressOwner& owner, int total = 0) : dialog(&owner)
    {
        // The maximum comes first and the minimum second. With total 0 the call is left out, so
        // the dialog keeps its own range, which reads back as 0 to 10.
        if (total != 0)
            dialog.SetRangeMinMax(total, 0);
        // Creation alone leaves the window hidden; StartDlg shows it. The result is kept so that a
        // test can assert on it before touching the bar or the label.
        created = dialog.CreateModaless(&owner);
        if (created)
            dialog.StartDlg();
    }
    CStatusProgressDlg dialog;
    int created = 0;
};

} // namespace

TEST(StatusProgress, IsBuiltFromItsOwnTemplateWithTheGradientBarInTheTemplatesPlace)
{
    // A host's own 17073 does not replace the library's.
    dialog_tests::AddHostTemplate(IDD_STATUS_PROGRESS_DLG);
    ProgressOwner owner;
    CStatusProgressDlg dialog(&owner);
    ASSERT_EQ(dialog.CreateModaless(&owner), 1);
    EXPECT_FALSE(dialog.isVisible());
    // A second window cannot be made from the same object.
    EXPECT_EQ(dialog.CreateModaless(&owner), 0);

    CGradientProgressCtrl* bar = dialog.ProgressBar();
    ASSERT_TRUE(bar && dialog.CountLabel());
    EXPECT_EQ(dialog.GetDlgItem(IDC_PROGRESS_BAR), bar);
    EXPECT_EQ(dialog.findChildren<QProgressBar*>().size(), 1);
    EXPECT_EQ(chart_dialogs::WindowClassName(bar), QStringLiteral("msctls_progress32"));
    const QPoint frame(CStatusProgressDlg::kFrame, CStatusProgressDlg::kFrame);
    // Template units are turned into pixels first and moved by the frame afterwards, so kFrame is
    // a pixel distance that does not scale with the font.
    EXPECT_EQ(bar->geometry(), dialog.MapDialogRect(QRect(0, 0, 183, 18)).translated(frame));
    EXPECT_EQ(dialog.CountLabel()->geometry(), dialog.MapDialogRect(QRect(187, 5, 21, 8)).translated(frame));
    EXPECT_EQ(dialog.size(), dialog.MapDialogRect(QRect(0, 0, 215, 16)).size() + QSize(10, 10));
    EXPECT_EQ(bar->GetStartColor(), COLORREF(0xFFFFFF));
    EXPECT_EQ(bar->GetEndColor(), COLORREF(0x000000));
    // SetStep returns the step it replaces, as in MFC, so this reads the step that was in force:
    // 1.
    EXPECT_EQ(bar->SetStep(5), 1);
}

TEST(StatusProgress, CountsTheStepsOverTheTotalAndTheBarIgnoresPositionsPastIt)
{
    struct Case {
        const char* name;
        int total; // 0: the range is never set
        QList<int> positions;
        const char* label;
        int barPosition;
    };
    // In "past the total" the label follows the 7 and reads 7/5, while the bar refuses it and
    // stays at the 3 set before.
    const Case cases[] = {
        {"default total", 0, {}, "0/10", 0},
        {"three of five", 5, {3}, "3/5", 3},
        {"past the total", 5, {3, 7}, "7/5", 3},
        {"at the total", 5, {2, 5}, "5/5", 5},
        {"default total stepped", 0, {4}, "4/10", 4},
    };
    ProgressOwner owner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartedProgress progress(owner, c.total);
        ASSERT_EQ(progress.created, 1);
        EXPECT_TRUE(progress.dialog.isVisible());
        for (const int pos : c.positions)
            progress.dialog.SetRangePos(pos);
        EXPECT_EQ(progress.dialog.CountLabel()->text(), QString::fromLatin1(c.label));
        // Starting at -1 makes the check fail if GetRange leaves the variables unwritten.
        int lower = -1, upper = -1;
        progress.dialog.ProgressBar()->GetRange(lower, upper);
        EXPECT_EQ(lower, 0);
        EXPECT_EQ(upper, c.total ? c.total : 10);
        EXPECT_EQ(progress.dialog.ProgressBar()->GetPos(), c.barPosition);
    }
}

TEST(StatusProgress, TheBarIsFilledUpToItsPosition)
{
    ProgressOwner owner;
    StartedProgress progress(owner, 5);
    ASSERT_EQ(progress.created, 1);
    progress.dialog.SetRangePos(3);
    CGradientProgressCtrl* bar = progress.dialog.ProgressBar();
    const QImage picture = bar->grab().toImage();
    const int y = picture.height() / 2;
    const QColor background = ColorFromRef(bar->GetBkColor());
    // White at the start, darker towards three fifths, the background past it.
    EXPECT_GT(picture.pixelColor(1, y).lightness(), 240);
    // Position 3 of 5 fills 60% of the width, so a sample at 55% lies just inside the fill and one
    // at 70% clearly outside it.
    EXPECT_LT(picture.pixelColor(picture.width() * 55 / 100, y).lightness(), 130);
    EXPECT_NE(picture.pixelColor(picture.width() * 55 / 100, y), background);
    EXPECT_EQ(picture.pixelColor(picture.width() * 70 / 100, y), background);
    EXPECT_EQ(picture.pixelColor(picture.width() - 2, y), background);
}

TEST(StatusProgress, StartingCentresOnTheOwnerAndStartingAgainResetsTheCount)
{
    ProgressOwner owner;
    StartedProgress progress(owner, 4);
    ASSERT_EQ(progress.created, 1);
    CStatusProgressDlg& dialog = progress.dialog;
    const QSize client = dialog.MapDialogRect(QRect(0, 0, 215, 16)).size();
    // Worked out anew at each call, so it follows the owner when it moves. The mapped client size
    // is what gets centred; the extra 10 pixels only widen the window to the right and downwards.
    const auto expected = [&] {
        const QRect r(owner.mapToGlobal(QPoint(0, 0)), owner.size());
        return QRect(r.left() + r.width() / 2 - client.width() / 2, r.top() + r.height() / 2 - client.height() / 2,
                     client.width() + 10, client.height() + 10);
    };
    EXPECT_EQ(dialog.geometry(), expected());
    dialog.SetRangePos(4);
    EXPECT_EQ(dialog.CountLabel()->text(), QStringLiteral("4/4"));

    // The owner moved: the next run starts at 0 over the new total, centred again, and
    // the window keeps its size.
    owner.move(260, 90);
    // The new range is set before StartDlg, as on the first run, and the label goes from 4/4 to
    // 0/7.
    dialog.SetRangeMinMax(7, 0);
    dialog.StartDlg();
    EXPECT_EQ(dialog.CountLabel()->text(), QStringLiteral("0/7"));
    EXPECT_EQ(dialog.ProgressBar()->GetPos(), 0);
    EXPECT_EQ(dialog.geometry(), expected());
}

TEST(StatusProgress, TheUsersRatioBelowAHundredMakesTheWindowTranslucent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* ratio; // null: no file
        double opacity;
    };
    // The ratio is a percentage, so "45" means 0.45. The tolerance leaves room for opacity held in
    // steps of 1/255: 114/255 is about 0.447.
    for (const Case c : {Case{nullptr, 1.0}, Case{"100", 1.0}, Case{"45", 0.45}}) {
        SCOPED_TRACE(c.ratio ? c.ratio : "none");
        const QString folder = dialog_tests::UserFolderWithRatio(dir, c.ratio);
        ASSERT_FALSE(folder.isEmpty());
        ProgressOwner owner;
        CStatusProgressDlg dialog(&owner);
        // The folder is given before creation, and the opacity is already in force once
        // CreateModaless returns, without StartDlg.
        dialog.SetPathChtInfo(folder);
        ASSERT_EQ(dialog.CreateModaless(&owner), 1);
        EXPECT_NEAR(dialog.windowOpacity(), c.opacity, 0.01);
    }
}
