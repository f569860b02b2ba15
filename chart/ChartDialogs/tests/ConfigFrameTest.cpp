/*
 * Drives the chart configuration frame through its real tabs, buttons and keys and checks what
 * comes out. A test usually fills a Screen with chart records, opens a frame on them with
 * OpenAsTheChartControl, shows it modeless or through RunModal, and sets a page's pending kind in
 * place of a user's edit. Results are read from the notices logged by the chart windows, from the
 * live records, and from the Preview() log. The frame keeps pointers to the Screen's records and
 * window handles, so the Screen is declared before the frame and outlives it.
 */
#include "ConfigFrameSupport.h"

#include "ChartDialogs/ConfigSubBaseLine.h"

#include "ChartDialogs/ConfigSubFunction.h"
#include "ChartDialogs/ConfigSubScreen.h"
#include "ChartDialogs/RecordFields.h"

#include "ChartOverlay/ChartOverlay.h"
#include "TestMain/QtTry.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <typeinfo>

using namespace config_tests;

namespace {

// Both fixtures take all their behaviour from FrameFixture. The two names only split the results,
// so that a test filter can run the single-page dialog's tests apart from the others.
struct ConfigFrame : FrameFixture {};
struct ConfigFrameSolo : FrameFixture {};

// The points of the presses a window gets.
struct PressLog : QObject {
    // Keeps the points in the coordinates of the watched window and returns false, so the press
    // still reaches that window as it would without the filter.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            at << static_cast<QMouseEvent*>(event)->position().toPoint();
        return false;
    }
    QList<QPoint> at;
};

// The parentheses of this call are what lets a braced list stand inside EXPECT_EQ: the
// preprocessor does not treat braces as grouping and would split the list at its commas.
std::vector<Notice> Notices(std::initializer_list<Notice> list)
{
    return std::vector<Notice>(list);
}

// Runs the frame modally; user acts once it shows.
int RunModal(CConfigMainFrameDlg& frame, const std::function<void()>& user)
{
    // Queued before DoModal blocks, so it runs from the modal loop with the frame already made.
    // With the frame as context object the call is dropped if the frame is destroyed first.
    QTimer::singleShot(0, &frame, [&] {
        user();
        // A user step that leaves the frame open would keep DoModal from ever returning and hang
        // the test run. The result -7 equals neither IDOK nor IDCANCEL, so the caller's check of
        // the result fails as well.
        if (frame.isVisible()) {
            ADD_FAILURE() << "the frame stayed open";
            frame.EndDialog(-7);
        }
    });
    return frame.DoModal();
}

// How a control is named in a failure: its class, id, caption and place.
QString Describe(const QWidget& control)
{
    // Controls of other classes, a combo box for instance, keep an empty caption here and are told
    // apart by class, id and place.
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(&control))
        text = label->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        text = group->title();
    const QRect g = control.geometry();
    return QStringLiteral("%1 %2 \"%3\" at %4,%5 %6x%7")
        .arg(QString::fromLatin1(control.metaObject()->className()))
        .arg(GetDlgCtrlID(const_cast<QWidget*>(&control)))
        .arg(text)
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height());
}

// The width a control's caption needs to be read whole; 0 for a control without one.
int CaptionWidth(const QWidget& control)
{
    // Push buttons are tested before QAbstractButton, their base class, because their size hint
    // includes the style's own padding and would call a readable button too narrow. The text's
    // width plus 8 is enough here, and a button without text needs nothing.
    if (const auto* push = qobject_cast<const QPushButton*>(&control))
        return push->text().isEmpty() ? 0 : push->fontMetrics().horizontalAdvance(push->text()) + 8;
    // For check boxes and radio buttons the size hint also covers the indicator beside the text,
    // which a bare text width would miss.
    if (qobject_cast<const QAbstractButton*>(&control) || qobject_cast<const QLabel*>(&control))
        return control.sizeHint().width();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return group->fontMetrics().horizontalAdvance(group->title()) + 16;
    // Zero is never greater than a control's width, so controls without a caption pass the width
    // check in LayoutFaults.
    return 0;
}

// What a trader would find wrong on a page shown beside the preview: a shown control under
// the preview or reaching outside the page, a caption cut by its control's width, two
// controls on one another, a control across a group's frame.
QStringList LayoutFaults(const QWidget& page, const QWidget& preview)
{
    // Only direct children are taken: their geometries share the page's coordinates and can be
    // compared, while the inner parts of a control lie on their parent by design. isVisible also
    // needs shown ancestors, so on a hidden page the list would be empty and no fault found.
    QList<const QWidget*> shown;
    for (const QWidget* child : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != &preview && child->isVisible())
            shown << child;
    QStringList faults;
    for (const QWidget* control : shown) {
        // Comparing with preview.geometry() makes sense only while the preview is itself a child
        // of this page; the caller checks its parent before asking for the faults.
        const QRect place = control->geometry();
        if (place.intersects(preview.geometry()))
            faults << Describe(*control) + QStringLiteral(" lies under the preview");
        if (!page.rect().contains(place))
            faults << Describe(*control) + QStringLiteral(" reaches outside the page");
        if (CaptionWidth(*control) > place.width())
            faults << Describe(*control) + QStringLiteral(" cuts its caption (%1 wide)").arg(CaptionWidth(*control));
    }
    // The inner loop starts at i + 1, so a pair is looked at once and no control is compared with
    // itself.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QWidget* one = shown[i];
            const QWidget* two = shown[j];
            // Neighbours that merely touch do not intersect: a control at x 0 with width 10 covers
            // 0 to 9, and one starting at x 10 is clear of it.
            if (!one->geometry().intersects(two->geometry()))
                continue;
            const bool oneGroup = qobject_cast<const QGroupBox*>(one);
            const bool twoGroup = qobject_cast<const QGroupBox*>(two);
            // Two plain controls, or two group boxes, may not overlap at all, so a group nested in
            // another group is reported too. Only a mixed pair goes on to the frame check.
            if (oneGroup == twoGroup) {
                faults << Describe(*one) + QStringLiteral(" lies on ") + Describe(*two);
                continue;
            }
            const QWidget* group = oneGroup ? one : two;
            const QWidget* inner = oneGroup ? two : one;
            // A control inside a group is normal, so only one that sticks out is a fault.
            // contains() accepts a control that shares an edge with the group.
            if (!group->geometry().contains(inner->geometry()))
                faults << Describe(*inner) + QStringLiteral(" crosses the frame of ") + Describe(*group);
        }
    }
    return faults;
}

// The new layer keeps its default values apart from the id, so a test sets just the fields it
// wants to follow.
void AddLayer(CProperty_BASE& chart, int id)
{
    chart.m_yLayers.append().m_layerId = id;
}

// The line is marked as shown; tests tell lines apart by kind and level alone.
CProperty_DRAW::CProperty_NOTICE_LINE BaseLine(int kind, double level)
{
    CProperty_DRAW::CProperty_NOTICE_LINE line;
    line.m_lineKind = kind;
    line.m_shown = 1;
    line.m_level = level;
    return line;
}

} // namespace

// Apply collects the page's pending kind into one the dialog keeps for the chart. The page is
// cleared by this but the chart's kind is not: after a 1 from the region page two presses both
// send 1, and a later 2 from the XY page merges with it into 3.
TEST_F(ConfigFrame, OneChartOpensOnTheScreenPageAndEveryApplyTellsItsWindowThePendingKind)
{
    Screen screen(1);
    // The trailing blank is deliberate: the preview must still be given the number 1193 as its
    // market.
    screen.Record(0).m_data.m_itemText3 = QStringLiteral("1193 ");
    CConfigMainFrameDlg frame;
    OpenAsTheChartControl(frame, screen, {});
    ASSERT_TRUE(ShowFrame(frame));
    CConfigMainDlg* main = frame.GetConfigMainDlg();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(frame.GetConfigSoloDlg(), nullptr);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("차트 환경 설정"));
    EXPECT_EQ(frame.Caption(), QStringLiteral("차트 환경 설정"));
    EXPECT_EQ(main->geometry(), frame.ClientRect());

    QStringList tabs;
    for (int i = 0; i < main->GetTabCtrl()->count(); ++i)
        tabs << main->GetTabCtrl()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"화면표시", "화면기능", "차트영역", "XY축영역", "차트유형", "지표설정", "기준선"}));
    EXPECT_EQ(main->GetCurrentPageId(), int(IDD_CONFIG_PAGE_SCREEN));
    TStackedPage* screenPage = PageOf(*main, IDD_CONFIG_PAGE_SCREEN);
    ASSERT_NE(screenPage, nullptr);
    EXPECT_TRUE(screenPage->isVisible());
    EXPECT_EQ(screenPage->GetChart(), &screen.Record(0));
    // The preview: the sample of a daily chart, the market of the record, the edited chart.
    EXPECT_EQ(Preview().made, 1);
    EXPECT_EQ(Preview().sampleRows, QList<int>{40});
    EXPECT_EQ(Preview().lastMarket, 1193);
    // With a single chart the preview is handed the live record itself, compared here by address.
    // The three-chart test expects a snapshot at the same point.
    EXPECT_EQ(Preview().shown, QList<CProperty_BASE*>{&screen.Record(0)});
    EXPECT_EQ(Preview().window->parentWidget(), screenPage);
    EXPECT_TRUE(Preview().window->isVisible());
    // A press on the dialog beside the pages reaches the preview, at the preview's point.
    PressLog presses;
    Preview().window->installEventFilter(&presses);
    // The point lies near the dialog's lower left corner, outside the preview, so the expected
    // position comes from mapFrom and may fall beyond the preview's own rectangle.
    const QPoint beside(3, main->height() - 3);
    QTest::mouseClick(main, Qt::LeftButton, {}, beside);
    EXPECT_EQ(presses.at, QList<QPoint>{Preview().window->mapFrom(main, beside)});
    Preview().window->removeEventFilter(&presses);

    ClickTab(*main, 2);
    TStackedPage* region = PageOf(*main, IDD_CONFIG_PAGE_REGION);
    ASSERT_NE(region, nullptr);
    EXPECT_TRUE(region->isVisible());
    EXPECT_FALSE(screenPage->isVisible());
    // There is one preview window for the frame's pages: switching tabs gives it a new parent, it
    // is not made anew.
    EXPECT_EQ(Preview().window->parentWidget(), region);
    region->SetPropertyAfterEvent(EnPropertyAfterType(1));
    Press(*main, IDC_CONFIG_APPLY);
    EXPECT_EQ(region->GetPropertyAfterEvent(), enPropertyAfterNone);
    // Nothing is pending on the page any more, yet the window must be told 1 again, because the
    // kind now lives in the dialog.
    Press(*main, IDC_CONFIG_APPLY);
    EXPECT_EQ(screen.Take(), Notices({{0, 1, 1}, {0, 1, 1}}));

    ClickTab(*main, 3);
    PageOf(*main, IDD_CONFIG_PAGE_XY)->SetPropertyAfterEvent(EnPropertyAfterType(2));
    Press(*main, IDC_CONFIG_APPLY);
    EXPECT_EQ(screen.Take(), Notices({{0, 1, 3}}));
    // Notices go to the chart windows alone; the control passed to SetParentCtrl hears none. Apply
    // also leaves the save flag at 0, which OK sets to 1.
    EXPECT_EQ(screen.control.Count(WM_CHART_PROPERTY_CHANGE), 0);
    EXPECT_EQ(screen.Record(0).m_saveFlag, 0);

    // Collecting answers the kind of the last page in id order, and clears the pages.
    region->SetPropertyAfterEvent(EnPropertyAfterType(6));
    PageOf(*main, IDD_CONFIG_PAGE_XY)->SetPropertyAfterEvent(EnPropertyAfterType(0));
    // The answer is the XY page's 0, not the region page's 6, since the last page wins the return
    // value. The chart's own kind stays 3, because a pending 3 absorbs what is merged into it.
    EXPECT_EQ(main->UnionPropertyEvent(-1), 0);
    EXPECT_EQ(region->GetPropertyAfterEvent(), enPropertyAfterNone);
    EXPECT_EQ(main->GetPropertyAfterEvent(0), 3);
}

TEST_F(ConfigFrame, OkAndEnterConfirmAndEndTheFrameCloseEndsItUntoldEscapeDoesNothing)
{
    // One way of leaving the frame and what must be seen afterwards: the result of DoModal, the
    // notices, the record's save flag and the per-period setting read back from the frame.
    struct Case {
        const char* what;
        std::function<void(CConfigMainFrameDlg&, CConfigMainDlg&)> user;
        int result;
        std::vector<Notice> notices;
        int saveFlag;
        int eachPeriod;
    };
    // The visibility check lets it run after any case, including those whose own step has already
    // ended the frame.
    const auto closeAfter = [](CConfigMainFrameDlg& frame, CConfigMainDlg& main) {
        // Still open: close it.
        if (frame.isVisible())
            Press(main, IDC_CONFIG_CLOSE);
    };
    const Case cases[] = {
        {"OK", [](CConfigMainFrameDlg&, CConfigMainDlg& main) { Press(main, IDC_CONFIG_OK); }, IDOK,
         Notices({{0, 1, 4}}), 1, 1},
        {"Enter on the OK button",
         [](CConfigMainFrameDlg&, CConfigMainDlg& main) { QTest::keyClick(ButtonOf(main, IDC_CONFIG_OK), Qt::Key_Return); },
         IDOK, Notices({{0, 1, 4}}), 1, 1},
        {"per-period box cleared, then OK",
         [](CConfigMainFrameDlg&, CConfigMainDlg& main) {
             // The frame is opened with the per-period setting at 1, so a single press clears the
             // box, and IsPeriodProperty must answer 0 after OK.
             Press(main, IDC_CONFIG_EACH_PERIOD);
             Press(main, IDC_CONFIG_OK);
         },
         IDOK, Notices({{0, 1, 4}}), 1, 0},
        {"close", [](CConfigMainFrameDlg&, CConfigMainDlg& main) { Press(main, IDC_CONFIG_CLOSE); }, IDCANCEL, {}, 0, 1},
        {"Escape in the dialog and the frame, Enter on the frame",
         [&](CConfigMainFrameDlg& frame, CConfigMainDlg& main) {
             QTest::keyClick(ButtonOf(main, IDC_CONFIG_APPLY), Qt::Key_Escape);
             QTest::keyClick(&frame, Qt::Key_Escape);
             QTest::keyClick(&frame, Qt::Key_Return);
             // Must be checked while the frame is still up: closeAfter ends this case with
             // IDCANCEL anyway, so the result alone could not show that Escape had closed the
             // frame.
             EXPECT_TRUE(frame.isVisible());
             closeAfter(frame, main);
         },
         IDCANCEL, {}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen screen(1);
        CConfigMainFrameDlg frame;
        OpenAsTheChartControl(frame, screen, {});
        const int result = RunModal(frame, [&] {
            CConfigMainDlg* main = frame.GetConfigMainDlg();
            // A page other than the opening one is made when its tab is first shown, so the tab is
            // clicked before PageOf is used; otherwise PageOf gives null.
            ClickTab(*main, 4);
            PageOf(*main, IDD_CONFIG_PAGE_TYPE)->SetPropertyAfterEvent(EnPropertyAfterType(4));
            c.user(frame, *main);
            closeAfter(frame, *main);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(screen.Take(), c.notices);
        EXPECT_EQ(screen.Record(0).m_saveFlag, c.saveFlag);
        // The settings are read after the modal loop has ended, from the frame object, which still
        // answers once its window is closed.
        EXPECT_EQ(frame.IsPeriodProperty(), c.eachPeriod);
        EXPECT_EQ(frame.IsAllFrameApply(), 0);
    }
}

// "종료" ends the frame with nothing of the open edit kept: the chart-type page's pick of
// another kind leaves the chart's record as it was; what "적용" applied before stays.
TEST_F(ConfigFrame, CloseKeepsNoEditButWhatApplyApplied)
{
    // Selects the kind by its exact text anywhere in the tree and insists on a single match. A
    // failing ASSERT leaves only this lambda, so the steps after it still run and the frame still
    // gets closed.
    const auto pick = [](CConfigMainDlg& main, const char* kind) {
        auto* tree = qobject_cast<QTreeWidget*>(PageOf(main, IDD_CONFIG_PAGE_TYPE)->GetDlgItem(29009));
        ASSERT_TRUE(tree) << "the chart type page has no kind tree";
        const QList<QTreeWidgetItem*> found =
            tree->findItems(QString::fromUtf8(kind), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << kind;
        tree->setCurrentItem(found.first());
    };
    struct Case {
        const char* what;
        std::function<void(CConfigMainDlg&)> user;
        int kind; // the record's price kind after the frame closed
    };
    // In the second case Apply writes price kind 13 for the first pick. The later pick is dropped
    // by the close, so 13 must remain and not fall back to the 0 from the opening.
    const Case cases[] = {
        {"Renko picked, then closed", [&](CConfigMainDlg& main) { pick(main, "렌꼬차트"); }, 0},
        {"Renko applied, Kagi picked, then closed",
         [&](CConfigMainDlg& main) {
             pick(main, "렌꼬차트");
             Press(main, IDC_CONFIG_APPLY);
             pick(main, "카기스윙");
         },
         13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen screen(1);
        // The start value matters: the first case expects 0 after closing, which proves an undone
        // edit only if the record began at 0.
        ASSERT_EQ(chart_record::PriceKind(screen.Record(0)), 0);
        CConfigMainFrameDlg frame;
        OpenAsTheChartControl(frame, screen, {});
        const int result = RunModal(frame, [&] {
            CConfigMainDlg* main = frame.GetConfigMainDlg();
            ClickTab(*main, 4);
            c.user(*main);
            Press(*main, IDC_CONFIG_CLOSE);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(chart_record::PriceKind(screen.Record(0)), c.kind);
    }
}

// Pending kinds are kept per chart, and one Apply tells all three windows, each with its own: -1
// for the chart never edited, 1 for the one edited first and 5 for the one the combo switched to.
TEST_F(ConfigFrame, ThreeChartsEachWindowHearsItsOwnKindAndTheComboSwitchesTheEditedChart)
{
    Screen screen(3);
    CConfigMainFrameDlg frame;
    OpenAsTheChartControl(frame, screen, {.current = 1});
    ASSERT_TRUE(ShowFrame(frame));
    CConfigMainDlg* main = frame.GetConfigMainDlg();
    ASSERT_NE(main, nullptr);
    QComboBox* combo = main->GetChartCombo();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2), QStringLiteral("차트 3"));
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(main->GetSelectedIndex(), 1);
    // The preview shows the chart as it was before the edit.
    EXPECT_EQ(Preview().shown, QList<CProperty_BASE*>{main->GetSnapshotProperty(1)});
    QWidget* allFrame = main->GetDlgItem(IDC_CONFIG_ALL_FRAME);
    EXPECT_FALSE(allFrame->isVisible());
    EXPECT_TRUE(allFrame->isEnabled());

    ClickTab(*main, 3);
    TStackedPage* xy = PageOf(*main, IDD_CONFIG_PAGE_XY);
    ASSERT_NE(xy, nullptr);
    // The combo moves with the preview onto the page being shown, and the preview is placed below
    // it.
    EXPECT_EQ(combo->parentWidget(), xy);
    EXPECT_TRUE(combo->isVisible());
    EXPECT_EQ(Preview().window->parentWidget(), xy);
    EXPECT_GT(Preview().window->y(), combo->y());
    xy->SetPropertyAfterEvent(EnPropertyAfterType(1));

    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(main->GetSelectedIndex(), 2);
    // Switching the chart reaches the pages that are not on top too: both the shown XY page and
    // the hidden screen page must point at the new record, or a later tab click would edit the
    // previous chart.
    EXPECT_EQ(main->GetChart(), &screen.Record(2));
    EXPECT_EQ(xy->GetChart(), &screen.Record(2));
    EXPECT_EQ(PageOf(*main, IDD_CONFIG_PAGE_SCREEN)->GetChart(), &screen.Record(2));
    EXPECT_EQ(Preview().shown.last(), &screen.Record(2));
    // Leaving chart 2 kept what its pages had pending.
    EXPECT_EQ(main->GetPropertyAfterEvent(1), 1);
    EXPECT_EQ(xy->GetPropertyAfterEvent(), enPropertyAfterNone);

    // The kind is booked to the chart selected when Apply collects it, here index 2, and leaves
    // the 1 kept for index 1 alone.
    xy->SetPropertyAfterEvent(EnPropertyAfterType(5));
    Press(*main, IDC_CONFIG_APPLY);
    Press(*main, IDC_CONFIG_APPLY);
    EXPECT_EQ(screen.Take(), Notices({{0, 1, -1}, {1, 1, 1}, {2, 1, 5}, {0, 1, -1}, {1, 1, 1}, {2, 1, 5}}));
    EXPECT_EQ(screen.control.Count(WM_CHART_PROPERTY_CHANGE), 0);
}

// The edited record is compared with its snapshot, and the fields that differ go to the other
// charts. Each chart therefore starts with its own font size, item text and grid style, so that a
// copy of the whole record would show at once.
TEST_F(ConfigFrame, AllFrameApplyCopiesOnlyWhatTheUserChangedToTheOtherCharts)
{
    Screen screen(3);
    const int ownFontSizes[] = {9, 10, 11};
    for (int i = 0; i < 3; ++i) {
        CProperty_BASE& chart = screen.Record(i);
        chart.m_price.m_layerId = 0;
        chart.m_draw.m_fontSize = ownFontSizes[i];
        chart.m_data.m_itemText3 = QString::number(100 + i);
        AddLayer(chart, 1);
        chart.m_yLayers[0].m_gridStyle = 10 + i;
    }
    // Records 0 and 1 get a second layer and record 2 does not, so the edit of the second layer's
    // grid colour below has a target in record 0 and none in record 2.
    AddLayer(screen.Record(0), 2);
    AddLayer(screen.Record(1), 2);
    screen.Record(0).m_draw.m_noticeLines = {BaseLine(3, 1.0)};
    screen.Record(1).m_draw.m_noticeLines = {BaseLine(5, 2.5), BaseLine(20, 7.0)};

    CConfigMainFrameDlg frame;
    OpenAsTheChartControl(frame, screen, {.current = 1, .allFrameApply = 1});
    ASSERT_TRUE(ShowFrame(frame));
    CConfigMainDlg* main = frame.GetConfigMainDlg();
    ASSERT_NE(main, nullptr);
    // The region page must exist before its pending kind can be set. The XY page is opened last,
    // so that Apply is pressed on a page with nothing pending.
    ClickTab(*main, 2);
    ClickTab(*main, 3);
    // The user's edit of chart 2, as its pages write it.
    CProperty_BASE& edited = screen.Record(1);
    edited.m_draw.m_barGap = 3;
    edited.m_xLayer.m_fontName = QStringLiteral("돋움");
    edited.m_price.m_upOutColor = 0x123456;
    edited.m_yLayers[0].m_labelCount = 5;
    edited.m_yLayers[1].m_gridColor = 0x00FF00;
    // This edit must not travel: afterwards the other records still hold their own 100 and 102,
    // although the text did change against the snapshot.
    edited.m_data.m_itemText3 = QStringLiteral("1193");
    PageOf(*main, IDD_CONFIG_PAGE_REGION)->SetPropertyAfterEvent(EnPropertyAfterType(1));

    Press(*main, IDC_CONFIG_APPLY);
    // Every chart redoes what the edited one does, though the last page had nothing.
    EXPECT_EQ(screen.Take(), Notices({{0, 1, 1}, {1, 1, 1}, {2, 1, 1}}));
    for (const int i : {0, 2}) {
        SCOPED_TRACE(i);
        const CProperty_BASE& other = screen.Record(i);
        EXPECT_EQ(other.m_draw.m_barGap, 3);
        EXPECT_EQ(other.m_xLayer.m_fontName, QStringLiteral("돋움"));
        EXPECT_EQ(other.m_price.m_upOutColor, 0x123456u);
        EXPECT_EQ(other.m_yLayers[0].m_labelCount, 5);
        EXPECT_EQ(other.m_draw.m_fontSize, ownFontSizes[i]);
        EXPECT_EQ(other.m_yLayers[0].m_gridStyle, 10 + i);
        EXPECT_EQ(other.m_data.m_itemText3, QString::number(100 + i));
        // Base lines go over as a whole list, even though none was edited after the opening: the
        // single line of record 0 and the empty list of record 2 both become the two lines of the
        // edited record.
        ASSERT_EQ(other.m_draw.m_noticeLines.size(), 2);
        for (int line = 0; line < 2; ++line) {
            EXPECT_EQ(other.m_draw.m_noticeLines[line].m_lineKind, edited.m_draw.m_noticeLines[line].m_lineKind);
            EXPECT_EQ(other.m_draw.m_noticeLines[line].m_level, edited.m_draw.m_noticeLines[line].m_level);
        }
    }
    EXPECT_EQ(screen.Record(0).m_yLayers[1].m_gridColor, 0x00FF00u);
    // The third chart has no second layer: its layers stay as they were.
    EXPECT_EQ(screen.Record(2).m_yLayers.size(), 1);
    EXPECT_EQ(screen.Record(2).GetYLayerSize(), 2);

    // The snapshots were refreshed: a chart's own value set after the Apply stays.
    screen.Record(0).m_draw.m_barGap = 0;
    Press(*main, IDC_CONFIG_APPLY);
    // Measured against the opening state, the bar gap of 3 would still count as an edit and
    // overwrite this 0.
    EXPECT_EQ(screen.Record(0).m_draw.m_barGap, 0);
    EXPECT_EQ(screen.Take(), Notices({{0, 1, 1}, {1, 1, 1}, {2, 1, 1}}));
}

// Openings that do not add up must neither stop Apply nor reach a window that is not there. The
// pending kind is kept even when nobody could be told.
TEST_F(ConfigFrame, ManyChartsAndIncompleteOpeningsAreToldWithoutGaps)
{
    struct Case {
        const char* what;
        int charts;
        std::function<void(CConfigMainFrameDlg&, Screen&)> open;
        std::vector<Notice> notices;
        int comboItems;
    };
    const auto asTheControl = [](CConfigMainFrameDlg& frame, Screen& screen) {
        OpenAsTheChartControl(frame, screen, {});
    };
    // Chart 0 is the focused one and gets the kind set on its page; the other thirteen are told
    // too, with -1 for nothing pending.
    std::vector<Notice> fourteen;
    for (int i = 0; i < 14; ++i)
        fourteen.emplace_back(i, 1, i == 0 ? 2 : -1);
    const Case cases[] = {
        {"fourteen charts", 14, asTheControl, fourteen, 14},
        {"a count beyond the charts described", 1,
         [](CConfigMainFrameDlg& frame, Screen& screen) {
             OpenAsTheChartControl(frame, screen, {});
             // Claims three charts where one was described. Only the described one may be told,
             // and the combo lists one entry.
             frame.SetCharFrameCount_Index(3, 0);
         },
         Notices({{0, 1, 2}}), 1},
        {"no parent window", 1,
         [](CConfigMainFrameDlg& frame, Screen& screen) {
             OpenAsTheChartControl(frame, screen, {});
             // With a single chart the notice goes to the parent window, so without one nothing is
             // sent, although the chart's description still carries a window handle.
             frame.SetParentWnd(0);
         },
         {}, 1},
        {"a chart without a window", 2,
         [](CConfigMainFrameDlg& frame, Screen& screen) {
             // With two charts the windows come from the descriptions. The chart whose handle is 0
             // is passed over, but it still has its entry in the combo.
             OpenAsTheChartControl(frame, screen, {.windowlessChart = 1});
         },
         Notices({{0, 1, 2}}), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen screen(c.charts);
        CConfigMainFrameDlg frame;
        c.open(frame, screen);
        ASSERT_TRUE(ShowFrame(frame));
        CConfigMainDlg* main = frame.GetConfigMainDlg();
        EXPECT_EQ(main->GetChartCombo()->count(), c.comboItems);
        ClickTab(*main, 2);
        PageOf(*main, IDD_CONFIG_PAGE_REGION)->SetPropertyAfterEvent(EnPropertyAfterType(2));
        Press(*main, IDC_CONFIG_APPLY);
        EXPECT_EQ(screen.Take(), c.notices);
        EXPECT_EQ(main->GetPropertyAfterEvent(0), 2);
    }
}

// Design mode lists all three charts in the combo but treats the opening as one chart at index 0,
// whatever chart has the focus.
TEST_F(ConfigFrame, DesignModeAddsTheDataTabAndEditsTheFirstChartAsTheOnlyOne)
{
    Screen screen(3);
    CConfigMainFrameDlg frame;
    OpenAsTheChartControl(frame, screen, {.current = 1, .designMode = 1});
    ASSERT_TRUE(ShowFrame(frame));
    CConfigMainDlg* main = frame.GetConfigMainDlg();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(frame.IsPropertyDesignMode(), 1);
    ASSERT_EQ(main->GetTabCtrl()->count(), 8);
    EXPECT_EQ(main->GetTabCtrl()->tabText(7), QStringLiteral("데이터"));
    EXPECT_FALSE(main->GetDlgItem(IDC_CONFIG_EACH_PERIOD)->isEnabled());
    EXPECT_EQ(main->GetCharFrameCount(), 1);
    EXPECT_EQ(main->GetSelectedIndex(), 0);
    EXPECT_EQ(main->GetChartCombo()->count(), 3);

    ClickTab(*main, 6);
    // The base line page is shown without the preview but with the combo; the data page opened
    // next hides the combo as well.
    EXPECT_FALSE(Preview().window->isVisible());
    EXPECT_TRUE(main->GetChartCombo()->isVisible());
    // Another chart of the list cannot be chosen.
    QTest::keyClick(main->GetChartCombo(), Qt::Key_Down);
    EXPECT_EQ(main->GetSelectedIndex(), 0);
    EXPECT_EQ(main->GetChartCombo()->currentIndex(), 0);

    ClickTab(*main, 7);
    TStackedPage* data = PageOf(*main, IDD_CONFIG_PAGE_COMPOSITION);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isVisible());
    EXPECT_FALSE(main->GetChartCombo()->isVisible());
    data->SetPropertyAfterEvent(EnPropertyAfterType(5));
    Press(*main, IDC_CONFIG_APPLY);
    // The notice arrives at window 1 although the selected index is 0: as the only chart it is
    // told through the parent window, and the opening set that to the focused chart's window.
    EXPECT_EQ(screen.Take(), Notices({{1, 1, 5}}));
}

TEST_F(ConfigFrame, TheFirstPageFollowsTheSelectedObjectKindAndATickChartGetsMoreSamples)
{
    struct Case {
        int kind;
        int selectKind;
        int periodType;
        UINT page;
        int tab;
        int samples;
    };
    // Period type 0 asks for 170 sample rows, types 2 and 4 for 40. For frame kind 1 the selected
    // kind picks the page: 0 the type page, 1 and 2 the objects page, 14 and 15 the XY page; 7 or
    // no selection stays on the screen page.
    const Case cases[] = {
        {0, -1, 0, IDD_CONFIG_PAGE_SCREEN, 0, 170}, {1, -1, 4, IDD_CONFIG_PAGE_SCREEN, 0, 40},
        {1, 0, 4, IDD_CONFIG_PAGE_TYPE, 4, 40},     {1, 1, 4, IDD_CONFIG_PAGE_OBJECTS, 5, 40},
        {1, 2, 2, IDD_CONFIG_PAGE_OBJECTS, 5, 40},  {1, 14, 4, IDD_CONFIG_PAGE_XY, 3, 40},
        {1, 15, 4, IDD_CONFIG_PAGE_XY, 3, 40},      {1, 7, 4, IDD_CONFIG_PAGE_SCREEN, 0, 40},
        {10, -1, 4, IDD_CONFIG_PAGE_SCREEN, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", selected kind " << c.selectKind);
        // The fixture resets the log once per test, while this loop opens a frame per case.
        // Without this line the sample rows of earlier cases would add up.
        Preview() = PreviewLog();
        Screen screen(1);
        CConfigMainFrameDlg frame;
        OpenAsTheChartControl(frame, screen,
                              {.kind = c.kind, .periodType = c.periodType, .selectKind = c.selectKind, .selectValue = 2});
        ASSERT_TRUE(ShowFrame(frame));
        CConfigMainDlg* main = frame.GetConfigMainDlg();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->GetCurrentPageId(), int(c.page));
        EXPECT_EQ(main->GetTabCtrl()->currentIndex(), c.tab);
        ASSERT_NE(PageOf(*main, c.page), nullptr);
        EXPECT_TRUE(PageOf(*main, c.page)->isVisible());
        // The screen page is made even when the frame opens on another page.
        EXPECT_NE(PageOf(*main, IDD_CONFIG_PAGE_SCREEN), nullptr);
        // The objects page's own preview loads its 40 rows after the frame's.
        QList<int> samples{c.samples};
        if (c.page == IDD_CONFIG_PAGE_OBJECTS)
            samples << 40;
        EXPECT_EQ(Preview().sampleRows, samples);
        // Even with a single chart the combo is shown on every page this table opens except the
        // screen page.
        const bool comboShown = c.page != IDD_CONFIG_PAGE_SCREEN;
        EXPECT_EQ(main->GetChartCombo()->isVisible(), comboShown);
        if (comboShown) {
            EXPECT_EQ(main->GetChartCombo()->parentWidget(), PageOf(*main, c.page));
        }
        if (c.page == IDD_CONFIG_PAGE_TYPE) {
            EXPECT_EQ(Preview().shown.last(), &screen.Record(0));
        }
        // The tab of the page shown already changes nothing.
        const QRect place = Preview().window->geometry();
        ClickTab(*main, c.tab);
        EXPECT_EQ(Preview().window->geometry(), place);
    }
}

TEST_F(ConfigFrame, APageThatCannotBeMadeIsReportedAndClosesTheFrame)
{
    const QString text = QStringLiteral(
        "리소스 부족으로 속성창을 생성할 수 없습니다. 다른 화면을 닫고 재실행 해주십시요!");
    {
        SCOPED_TRACE("while opening: no page template can be found any more");
        Screen screen(1);
        CConfigMainFrameDlg frame;
        OpenAsTheChartControl(frame, screen, {});
        // Runs while the preview's window is being made, when the dialogs already stand but no
        // page does. The page templates are the first thing that can no longer be found.
        Preview().onCreate = [] { chart_dialogs::AfxSetResourceHandle(nullptr); };
        // No user step is needed: the frame has to end itself, or DoModal would not return.
        EXPECT_EQ(frame.DoModal(), IDCANCEL);
        // The second half opens another frame with the same log, and the hook would take the
        // templates away from that one too.
        Preview().onCreate = nullptr;
        EXPECT_EQ(boxes, QStringList{text});
        EXPECT_EQ(frame.GetConfigMainDlg()->IsCloseRequested(), 1);
        EXPECT_EQ(frame.GetConfigMainDlg()->GetPageCount(), 0);
        EXPECT_TRUE(screen.Take().empty());
    }
    boxes.clear();
    {
        SCOPED_TRACE("on the first showing of a page");
        Screen screen(1);
        CConfigMainFrameDlg frame;
        OpenAsTheChartControl(frame, screen, {});
        ASSERT_TRUE(ShowFrame(frame));
        CConfigMainDlg* main = frame.GetConfigMainDlg();
        {
            // Lives for the one click only, so the function page fails while the screen page, made
            // before, stays current.
            chart_dialogs::SET_RESOURCE_HANDLE missing(L"NotLoaded.dll");
            ClickTab(*main, 1);
        }
        EXPECT_EQ(boxes, QStringList{text});
        EXPECT_EQ(PageOf(*main, IDD_CONFIG_PAGE_FUNCTION), nullptr);
        EXPECT_EQ(main->GetCurrentPageId(), int(IDD_CONFIG_PAGE_SCREEN));
        // The frame may close only after the click has been handled, so the check keeps the event
        // loop running until the frame is hidden.
        QTRY_VERIFY(!frame.isVisible());
        EXPECT_EQ(frame.result(), IDCANCEL);
        EXPECT_TRUE(screen.Take().empty());
    }
}

TEST_F(ConfigFrame, WithoutAPreviewTheDialogStaysWithoutTabsAndPages)
{
    // Takes back the maker that SetUp installed, so the dialog gets no preview at all.
    SetPreviewChartMaker(nullptr);
    Screen screen(1);
    CConfigMainFrameDlg frame;
    OpenAsTheChartControl(frame, screen, {});
    ASSERT_TRUE(ShowFrame(frame));
    CConfigMainDlg* main = frame.GetConfigMainDlg();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->GetPreviewWnd(), nullptr);
    EXPECT_EQ(main->GetPageCount(), 0);
    EXPECT_EQ(main->GetTabCtrl(), nullptr);
    // Unlike a page that cannot be made, a lacking preview shows no message and does not close the
    // frame. Apply still tells the chart, with -1 because there is no page to have anything
    // pending.
    EXPECT_TRUE(boxes.isEmpty());
    Press(*main, IDC_CONFIG_APPLY);
    EXPECT_EQ(screen.Take(), Notices({{0, 1, -1}}));
}

TEST_F(ConfigFrame, TheUsersRatioBelowAHundredMakesTheFrameTranslucent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* ratio;
        double opacity;
    };
    // A null ratio stands for a user folder without the setting and must leave the frame opaque,
    // as 100 does; 60 becomes an opacity of 0.6. The comparison allows 0.01 because a window may
    // keep its opacity in coarser steps.
    for (const Case c : {Case{nullptr, 1.0}, Case{"100", 1.0}, Case{"60", 0.6}}) {
        SCOPED_TRACE(c.ratio ? c.ratio : "none");
        const QString folder = dialog_tests::UserFolderWithRatio(dir, c.ratio);
        ASSERT_FALSE(folder.isEmpty());
        Screen screen(1);
        CConfigMainFrameDlg frame;
        OpenAsTheChartControl(frame, screen, {.userFolder = folder});
        ASSERT_TRUE(ShowFrame(frame));
        EXPECT_NEAR(frame.windowOpacity(), c.opacity, 0.01);
    }
}

// Here a plain host window takes the frame's place as parent. It must hear (1, -1) on OK and a
// first value of 0 on close. The chart is told on OK only, with code 1 from the tabbed dialog and
// code 8 from the single-page one.
TEST_F(ConfigFrame, TheInnerDialogsTellTheirFrameHowTheyEnded)
{
    struct Case {
        const char* what;
        int kind;
        UINT button;
        std::vector<std::pair<int, int>> toFrame;
        std::vector<Notice> toChart;
    };
    const Case cases[] = {
        {"full stack, OK", 0, IDC_CONFIG_OK, {{1, -1}}, Notices({{0, 1, -1}})},
        {"full stack, close", 0, IDC_CONFIG_CLOSE, {{0, -1}}, {}},
        {"base lines alone, OK", 9, IDC_CONFIG_OK, {{1, -1}}, Notices({{0, 8, -1}})},
        {"base lines alone, close", 9, IDC_CONFIG_CLOSE, {{0, 0}}, {}},
        {"no page, OK", -1, IDC_CONFIG_OK, {{1, -1}}, Notices({{0, 8, -1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen screen(1);
        RecordingWindow host;
        // Declared after the host, so it is destroyed first. The other way round the host would
        // delete the dialog as its child, and the pointer would delete it a second time.
        std::unique_ptr<CConfigChartDlg> dialog;
        if (c.kind == 0)
            dialog = std::make_unique<CConfigMainDlg>();
        else
            dialog = std::make_unique<CConfigSoloDlg>();
        dialog->SetConfigProperty(c.kind);
        dialog->SetParentWnd(screen.Window(0));
        dialog->SetChart(&screen.Record(0));
        dialog->SetCharFrameCount_Index(1, 0);
        {
            // Only the creation needs ChartDialogs' templates, so the switch ends with this block.
            chart_dialogs::DllInstanceSwitcher switcher;
            ASSERT_TRUE(dialog->Create(c.kind == 0 ? IDD_CONFIG_MAIN : IDD_CONFIG_SOLO, &host));
        }
        host.show();
        dialog->show();
        Press(*dialog, c.button);
        std::vector<std::pair<int, int>> toFrame;
        // The host logs all messages it receives, so the other window traffic is filtered out
        // before comparing.
        for (const RecordingWindow::Message& m : host.messages) {
            if (m.message == WM_CHART_PROPERTY_CHANGE)
                toFrame.emplace_back(int(m.wParam), int(m.lParam));
        }
        EXPECT_EQ(toFrame, c.toFrame);
        EXPECT_EQ(screen.Take(), c.toChart);
    }
}

TEST_F(ConfigFrameSolo, TheKindChoosesTheTitleAndThePage)
{
    struct Case {
        int kind;
        const char* title;
        UINT page;
    };
    // Kinds 8 and 9 have a title and a page; -1 and 3 must still open the single-page dialog,
    // empty and without asking to be closed.
    for (const Case c : {Case{8, "지표 환경 설정", IDD_CONFIG_PAGE_OBJECTS}, Case{9, "기준선 환경 설정", IDD_CONFIG_PAGE_BASELINE},
                         Case{-1, "", 0}, Case{3, "", 0}}) {
        SCOPED_TRACE(c.kind);
        Screen screen(2);
        CConfigMainFrameDlg frame;
        if (c.kind == -1) {
            // A frame whose kind was never set.
            frame.MakeConfigChartFrame();
            frame.SetChart(&screen.Record(0));
        } else {
            OpenAsTheChartControl(frame, screen, {.kind = c.kind, .current = 1});
        }
        ASSERT_TRUE(ShowFrame(frame));
        EXPECT_EQ(frame.GetConfigMainDlg(), nullptr);
        CConfigSoloDlg* solo = frame.GetConfigSoloDlg();
        ASSERT_NE(solo, nullptr);
        EXPECT_EQ(frame.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(frame.Caption(), QString::fromUtf8(c.title));
        EXPECT_EQ(solo->geometry(), frame.ClientRect());
        EXPECT_EQ(solo->PageId(), c.page);
        EXPECT_EQ(solo->GetPageCount(), c.page ? 1 : 0);
        EXPECT_EQ(solo->IsCloseRequested(), 0);
        if (c.page) {
            ASSERT_NE(solo->Page(), nullptr);
            EXPECT_TRUE(solo->Page()->isVisible());
            EXPECT_EQ(solo->Page()->GetChart(), &screen.Record(1));
            EXPECT_EQ(solo->GetSelectedIndex(), 1);
            // The chart combo now lies on the page, among the page's own lists.
            QComboBox* combo = nullptr;
            for (QComboBox* c : solo->Page()->findChildren<QComboBox*>())
                if (GetDlgCtrlID(c) == int(IDC_CONFIG_CHART_COMBO))
                    combo = c;
            ASSERT_NE(combo, nullptr);
            EXPECT_TRUE(combo->isVisible());
            EXPECT_EQ(combo->count(), 2);
            EXPECT_TRUE(solo->GetDlgItem(IDC_CONFIG_ALL_FRAME)->isEnabled());
            // Closing removes the page; the combo it carried goes back to the dialog first.
            const QPointer<TStackedPage> page = solo->Page();
            const QPointer<QComboBox> kept = combo;
            solo->DestroyWindow();
            EXPECT_TRUE(page.isNull());
            EXPECT_EQ(solo->GetPageCount(), 0);
            ASSERT_FALSE(kept.isNull());
            EXPECT_EQ(kept->parentWidget(), solo);
        }
    }
}

// The single-page dialog keeps the pending kind across Apply just as the tabbed one does, but its
// notices carry code 8. What reaches the other charts depends on the page: base lines are copied,
// objects are not.
TEST_F(ConfigFrameSolo, ApplyAndOkTellEachChartWithCodeEightAndBaseLinesReachEveryChart)
{
    {
        SCOPED_TRACE("one chart, base lines: Apply twice, then OK");
        Screen screen(1);
        CConfigMainFrameDlg frame;
        OpenAsTheChartControl(frame, screen, {.kind = 9});
        const int result = RunModal(frame, [&] {
            CConfigSoloDlg* solo = frame.GetConfigSoloDlg();
            solo->Page()->SetPropertyAfterEvent(EnPropertyAfterType(4));
            Press(*solo, IDC_CONFIG_APPLY);
            EXPECT_EQ(solo->Page()->GetPropertyAfterEvent(), enPropertyAfterNone);
            Press(*solo, IDC_CONFIG_APPLY);
            Press(*solo, IDC_CONFIG_OK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(screen.Take(), Notices({{0, 8, 4}, {0, 8, 4}, {0, 8, 4}}));
        EXPECT_EQ(screen.Record(0).m_saveFlag, 1);
    }
    {
        SCOPED_TRACE("three charts, base lines for all");
        Screen screen(3);
        // Differs on purpose from the edited record, which never sets this field: it must still be
        // 0 at the end, so the alarm message is not among the things copied.
        screen.Record(0).m_draw.m_alarmMessage = 0;
        screen.Record(2).m_draw.m_noticeLines = {BaseLine(1, 4.0)};
        CConfigMainFrameDlg frame;
        OpenAsTheChartControl(frame, screen, {.kind = 9, .current = 1, .allFrameApply = 1});
        ASSERT_TRUE(ShowFrame(frame));
        CConfigSoloDlg* solo = frame.GetConfigSoloDlg();
        CProperty_BASE& edited = screen.Record(1);
        edited.m_draw.m_noticeLines = {BaseLine(7, 3.0), BaseLine(21, 9.5)};
        edited.m_draw.m_alarmLinesShown = 0;
        // Changed only to show that it stays put: the other charts must keep their bar gap of 1,
        // while the lines and the alarm-lines switch are taken over.
        edited.m_draw.m_barGap = 3;
        // The page saves what its controls show: it takes the edited lines in first.
        static_cast<CConfigSubBaseLine*>(solo->Page())->ReloadBaseLinePage(1);
        // 0 is a real kind here and not "nothing", which is -1, so all three charts must be told
        // 0.
        solo->Page()->SetPropertyAfterEvent(EnPropertyAfterType(0));
        Press(*solo, IDC_CONFIG_APPLY);
        EXPECT_EQ(screen.Take(), Notices({{0, 8, 0}, {1, 8, 0}, {2, 8, 0}}));
        for (const int i : {0, 2}) {
            SCOPED_TRACE(i);
            const CProperty_DRAW& draw = screen.Record(i).m_draw;
            ASSERT_EQ(draw.m_noticeLines.size(), 2);
            EXPECT_EQ(draw.m_noticeLines[1].m_lineKind, 21);
            EXPECT_EQ(draw.m_noticeLines[1].m_level, 9.5);
            EXPECT_EQ(draw.m_alarmLinesShown, 0);
            EXPECT_EQ(draw.m_barGap, 1);
        }
        EXPECT_EQ(screen.Record(0).m_draw.m_alarmMessage, 0);
    }
    {
        SCOPED_TRACE("three charts, objects for all: only the kind reaches the others");
        Screen screen(3);
        CConfigMainFrameDlg frame;
        OpenAsTheChartControl(frame, screen, {.kind = 8, .current = 2, .allFrameApply = 1});
        ASSERT_TRUE(ShowFrame(frame));
        CConfigSoloDlg* solo = frame.GetConfigSoloDlg();
        // The same sort of edit that travels from the base line page must stay on record 2 here,
        // although applying to all charts is switched on.
        screen.Record(2).m_draw.m_noticeLines = {BaseLine(7, 3.0)};
        screen.Record(2).m_draw.m_barGap = 0;
        solo->Page()->SetPropertyAfterEvent(EnPropertyAfterType(4));
        Press(*solo, IDC_CONFIG_APPLY);
        EXPECT_EQ(screen.Take(), Notices({{0, 8, 4}, {1, 8, 4}, {2, 8, 4}}));
        EXPECT_TRUE(screen.Record(0).m_draw.m_noticeLines.isEmpty());
        EXPECT_EQ(screen.Record(1).m_draw.m_barGap, 1);
    }
}

// Merging is not symmetric, so the order of pending and new kind matters: 1 followed by 4 stays 1,
// while 2 followed by 1 gives 3 and 1 followed by 5 gives 6.
TEST(ConfigFrameMerge, PendingKindsMergeByTheTable)
{
    struct Case {
        int pending;
        int kind;
        int merged;
    };
    const Case cases[] = {
        {-1, -1, -1}, {-1, 0, 0}, {-1, 4, 4}, {-1, 6, 6},                             // a first kind is taken
        {0, -1, 0},   {0, 1, 1},  {0, 2, 2},  {0, 5, 5},   {0, 6, 6},                 // a setting gives way
        {1, 1, 1},    {1, 2, 3},  {1, 5, 6},  {1, 6, 6},   {1, 0, 1}, {1, 4, 1}, {1, -1, 1},
        {2, 1, 3},    {2, 5, 5},  {2, 6, 6},  {2, 0, 2},   {2, 3, 2}, {2, 4, 2},
        {3, 1, 3},    {3, 5, 3},  {3, 6, 3},  {3, -1, 3},                             // 3, 4 and 6 absorb
        {4, 2, 4},    {4, 6, 4},  {4, 0, 4},
        {5, 1, 6},    {5, 6, 6},  {5, 2, 5},  {5, 0, 5},   {5, 3, 5},
        {6, 1, 6},    {6, 5, 6},  {6, 4, 6},  {6, -1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pending << " + " << c.kind);
        // A new dialog per row starts with nothing pending, so the first call simply stores the
        // row's first value and the second one does the merge. The static function must agree with
        // that path.
        CConfigMainDlg dialog;
        dialog.SetCharFrameCount_Index(1, 0);
        dialog.SetPropertyAfterEvent(EnPropertyAfterType(c.pending), 0);
        dialog.SetPropertyAfterEvent(EnPropertyAfterType(c.kind), 0);
        EXPECT_EQ(dialog.GetPropertyAfterEvent(0), c.merged);
        EXPECT_EQ(CConfigChartDlg::MergePropertyAfterEvent(c.pending, c.kind), c.merged);
    }
    CConfigMainDlg dialog;
    dialog.SetPropertyAfterEvent(EnPropertyAfterType(2), -1);
    // The negative index asks for the selected chart; as none has been set yet, the kind is
    // dropped and not booked to chart 0.
    EXPECT_EQ(dialog.GetPropertyAfterEvent(0), -1) << "with no chart selected nothing is kept";
    dialog.SetCharFrameCount_Index(20, 17);
    dialog.SetPropertyAfterEvent(EnPropertyAfterType(2), -1);
    dialog.SetPropertyAfterEvent(EnPropertyAfterType(1), 17);
    // Index 30 lies beyond the 20 charts announced, and its kind is kept all the same. Index 17
    // gets 2 through the negative index and then 1, which makes 3, and its neighbour 16 stays at
    // -1.
    dialog.SetPropertyAfterEvent(EnPropertyAfterType(5), 30);
    EXPECT_EQ(dialog.GetPropertyAfterEvent(17), 3) << "a negative index is the selected chart";
    EXPECT_EQ(dialog.GetPropertyAfterEvent(30), 5);
    EXPECT_EQ(dialog.GetPropertyAfterEvent(16), -1);
    EXPECT_EQ(dialog.UnionPropertyEvent(4), 4) << "without pages the index comes back";
}

// With the chart library's preview and every page built so far: each tab opens its page
// with the live sample chart where the page shows one, and OK tells the chart once. The
// pictures of the tabs are left in the build's test-output folder.
TEST_F(ConfigFrame, EveryTabOpensItsPageBesideTheRealPreview)
{
    // Puts the chart library's preview in the place of the test preview from SetUp, so it has to
    // run before the frame is opened.
    InstallChartOverlay();
    Screen screen(1);
    CConfigMainFrameDlg frame;
    OpenAsTheChartControl(frame, screen, {});
    const int result = RunModal(frame, [&] {
        CConfigMainDlg* main = frame.GetConfigMainDlg();
        // A failed ASSERT returns from this lambda alone. RunModal then finds the frame still
        // open, reports it and ends the modal loop.
        ASSERT_NE(main, nullptr);
        ASSERT_NE(main->GetPreviewWnd(), nullptr);
        // Fetched once for all tabs, since the same window is moved from page to page.
        QWidget* preview = main->GetPreviewWnd()->GetWindow();
        ASSERT_NE(preview, nullptr);
        const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../test-output"));
        QDir().mkpath(folder);
        const struct {
            int tab;
            UINT page;
            bool preview;
        } tabs[] = {{0, IDD_CONFIG_PAGE_SCREEN, true},  {1, IDD_CONFIG_PAGE_FUNCTION, true},
                    {2, IDD_CONFIG_PAGE_REGION, true},  {3, IDD_CONFIG_PAGE_XY, true},
                    {4, IDD_CONFIG_PAGE_TYPE, true},    {6, IDD_CONFIG_PAGE_BASELINE, false}};
        for (const auto& t : tabs) {
            SCOPED_TRACE(t.tab);
            ClickTab(*main, t.tab);
            EXPECT_EQ(main->GetCurrentPageId(), int(t.page));
            TStackedPage* page = PageOf(*main, t.page);
            ASSERT_NE(page, nullptr);
            // typeid on a dereferenced polymorphic pointer gives the object's real class, so a
            // plain TStackedPage put up in place of the proper page is caught.
            EXPECT_NE(typeid(*page), typeid(TStackedPage)) << "the page of its own class";
            EXPECT_TRUE(page->isVisible());
            EXPECT_EQ(preview->isVisible(), t.preview);
            if (t.preview) {
                EXPECT_EQ(preview->parentWidget(), page);
            }
            // The pages beside the preview keep every shown control clear of it and readable.
            if (t.tab <= 3) {
                const QStringList faults = LayoutFaults(*page, *preview);
                EXPECT_TRUE(faults.isEmpty()) << "the preview at " << Describe(*preview).toStdString() << "\n"
                                              << faults.join(QLatin1Char('\n')).toStdString();
            }
            frame.grab().save(folder + QStringLiteral("/config-frame-tab%1.png").arg(t.tab));
        }
        Press(*main, IDC_CONFIG_OK);
    });
    EXPECT_EQ(result, IDOK);
    const std::vector<Notice> notices = screen.Take();
    ASSERT_EQ(notices.size(), 1u);
    // Only the code is checked: with real pages the kind depends on what they have pending
    // themselves.
    EXPECT_EQ(std::get<1>(notices[0]), 1);
}
