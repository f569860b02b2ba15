/*
 * Plays a user on the tabbed chart settings dialog and checks what reaches the chart record. A
 * typical test fills a CProperty_BASE, copies it, gives the record to a CConfigMiniChartFrame and
 * passes RunModal a lambda that clicks while the dialog is open. The lambda stores what it sees in
 * locals, which are checked after the run, and it ends with a button that closes the dialog. The
 * expected record is built from the early copy, so a field that changes without being listed
 * appears in the difference text. Edits stay in the pages until Apply or OK, which save the three
 * pages together.
 */
#include "MiniConfigSupport.h"

#include "ChartDialogs/ConfigMiniChartFont.h"
#include "ChartDialogs/ConfigMiniChartFrame.h"
#include "ChartDialogs/ConfigMiniChartFuntion.h"
#include "ChartDialogs/ConfigMiniChartScreen.h"
#include "ChartDialogs/MiniConfigIds.h"
#include "compact/CompactRecordFields.h"

#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include <QFontDatabase>
#include <QTabBar>

using namespace mini_ids;
using namespace mini_tests;

namespace {

// The log has to stand before the window: members are built in this order and the window is given
// the log. Destruction runs the other way round, so the log also outlives the window.
struct ChartHost {
    QList<Logged> log;
    LoggingWindow chartWindow{QStringLiteral("chart"), log};
};

// Goes through a real press and release in the middle of the tab, so the page changes the way it
// does for a user. Index 0 is the general page, 1 the screen page and 2 the font page.
void ClickTab(QTabBar* tabs, int index)
{
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
}

// The parts of the font page in the order of its lists.
struct FontLists {
    UINT face, style, size;
};
// The font test puts these three in an array in the order chart, Y, X, and reads its results by
// the same positions.
constexpr FontLists kChartFontLists = {IDC_MINI_CHART_FONT_FACE, IDC_MINI_CHART_FONT_STYLE, IDC_MINI_CHART_FONT_SIZE};
constexpr FontLists kYFontLists = {IDC_MINI_Y_FONT_FACE, IDC_MINI_Y_FONT_STYLE, IDC_MINI_Y_FONT_SIZE};
constexpr FontLists kXFontLists = {IDC_MINI_X_FONT_FACE, IDC_MINI_X_FONT_STYLE, IDC_MINI_X_FONT_SIZE};

// An installed family no other family's name begins with, so that a prefix search finds
// only it.
QString UniqueFamily()
{
    const QStringList families = QFontDatabase::families(QFontDatabase::Latin);
    for (const QString& family : families) {
        // The count includes the family itself, so 1 means that no other name begins with it. With
        // "Arial" and "Arial Black" installed, "Arial" counts 2 and is passed over, while "Arial
        // Black" counts 1. Case is ignored because the font test stores the name in lower case.
        const auto starts = std::count_if(families.begin(), families.end(), [&](const QString& other) {
            return other.startsWith(family, Qt::CaseInsensitive);
        });
        if (starts == 1)
            return family;
    }
    // An empty result makes the font test skip itself, since its prefix search would have no
    // single right answer.
    return QString();
}

} // namespace

TEST(MiniConfigChart, ApplySavesTheThreePagesTogetherAndCloseNothing)
{
    struct Case {
        const char* name;
        QList<UINT> buttons;
        int result;
        // Number of identical messages the chart window must receive: one for each Apply or OK
        // pressed, none for Close. "apply, then OK" therefore gives 2.
        int messages;
        bool saved;
    };
    const Case cases[] = {
        {"apply, then OK", {IDC_MINI_APPLY, IDC_MINI_OK}, IDOK, 2, true},
        {"OK", {IDC_MINI_OK}, IDOK, 1, true},
        {"close", {IDC_MINI_CLOSE}, IDCANCEL, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so messages of one case cannot be counted in the next.
        ChartHost host;
        CProperty_BASE record;
        record.m_yLayers.append();
        record.m_event.m_tooltipKind = 2;
        // Taken before the dialog sees the record. It serves both as the reference for "nothing
        // saved yet" and as the base of the expected result.
        const auto original = Copy(record);
        QStringList beforeSaving;
        QList<Logged> afterFirst;
        CConfigMiniChartFrame frame;
        frame.SetChart(&record);
        frame.SetParentWnd(&host.chartWindow);
        const int result = RunModal(frame, [&] {
            ClickItem(*frame.GeneralPage(), IDC_MINI_TOOLTIP);
            ClickItem(*frame.GeneralPage(), IDC_MINI_CROSS_HAIR);
            ClickTab(frame.TabBar(), 2);
            // Entry 3 of the style list is bold italic, which is saved as weight 700 with italic
            // 1.
            Pick(Item<QComboBox>(*frame.FontPage(), IDC_MINI_CHART_FONT_STYLE), 3);
            // The size is looked up by value, so the test does not depend on where 14 stands in
            // the list.
            Pick(Item<QComboBox>(*frame.FontPage(), IDC_MINI_X_FONT_SIZE), CConfigMiniChartFont::FontSizes().indexOf(14));
            ClickTab(frame.TabBar(), 0);
            // The screen page is never shown, and saves all the same.
            PickColour(*frame.ScreenPage(), IDC_MINI_CHART_BACK, 0x123456);
            // Compared after the edits on the three pages but before a button is pressed. The
            // result must be empty, which shows that the pages hold their edits back until they
            // are saved.
            beforeSaving = ChartDiff(record, *original);
            for (const UINT id : c.buttons) {
                ClickItem(frame, id);
                if (afterFirst.isEmpty())
                    afterFirst = host.log;
            }
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(beforeSaving.join(' ').toStdString(), "");
        // Builds a list of c.messages equal entries, so the comparison covers the number of
        // messages as well as their contents. For Close it is an empty list.
        EXPECT_EQ(host.log, QList<Logged>(c.messages, {QStringLiteral("chart"), WM_CHART_PROPERTY_CHANGE, 1, -1}));

        auto want = Copy(record);
        if (c.saved) {
            want = Copy(*original);
            want->m_event.m_tooltipKind = 0; // kind 2 shown checked, then cleared
            want->m_event.m_crossHairKind = 2;
            want->m_event.m_crossHair = 1;
            want->m_draw.m_backgroundColor = 0x123456;
            want->m_draw.m_fontWeight = 700;
            want->m_draw.m_italic = 1;
            // Only the size was picked for the X axis, so its other font fields must stay as they
            // were in the copy.
            want->m_xLayer.m_fontSize = 14;
        } else {
            want = Copy(*original);
        }
        EXPECT_EQ(Differences(record, *want), "");
    }
}

TEST(MiniConfigChart, TabsShowOnePageAtATimeInsideThePageArea)
{
    CProperty_BASE record;
    CConfigMiniChartFrame frame;
    frame.SetChart(&record);
    QStringList tabs;
    QList<QList<bool>> shown;
    QRect area, placed[3];
    bool openAfterKeys = false;
    RunModal(frame, [&] {
        CConfigMiniChartPage* const pages[] = {frame.GeneralPage(), frame.ScreenPage(), frame.FontPage()};
        // Reads the three pages together in the order general, screen, font, so that two pages
        // shown at once, or none, would be noticed.
        const auto visible = [&] { return QList<bool>{pages[0]->isVisible(), pages[1]->isVisible(), pages[2]->isVisible()}; };
        for (int i = 0; i < frame.TabBar()->count(); ++i)
            tabs << frame.TabBar()->tabText(i);
        // The state at opening comes first, before a tab is clicked. It is the first of the four
        // expected rows; the clicks on tabs 2, 1 and 0 give the others.
        shown << visible();
        // Going backwards from the general page makes each click a real change of tab.
        for (const int tab : {2, 1, 0}) {
            ClickTab(frame.TabBar(), tab);
            shown << visible();
        }
        area = frame.GetDlgItem(IDC_MINI_PAGE_AREA)->geometry();
        for (int i = 0; i < 3; ++i)
            placed[i] = pages[i]->geometry();
        // Enter and Escape in a page or in the frame end neither.
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            // The key goes to a control in the page, to the page and to the frame, because a
            // dialog may handle Enter and Escape at any of these levels.
            QTest::keyClick(pages[0]->GetDlgItem(IDC_MINI_DRAG_ZOOM), key);
            QTest::keyClick(pages[0], key);
            QTest::keyClick(&frame, key);
        }
        openAfterKeys = frame.isVisible() && pages[0]->isVisible();
        ClickItem(frame, IDC_MINI_CLOSE);
    });
    EXPECT_EQ(tabs, QStringList({"일반설정", "화면설정", "폰트설정"}));
    const QList<QList<bool>> expected = {
        {true, false, false}, {false, false, true}, {false, true, false}, {true, false, false}};
    EXPECT_EQ(shown, expected);
    // The page is inset by 3 pixels at the left and right and by 8 at the top and bottom. An area
    // at (10, 20) of 200 by 100 gives a page at (13, 28) of 194 by 84.
    for (const QRect& page : placed)
        EXPECT_EQ(page, area.adjusted(3, 8, -3, -8));
    EXPECT_TRUE(openAfterKeys);
}

TEST(MiniConfigChart, GeneralPageFollowsThePriceUserDataFlagAndTheMarket)
{
    // The order matters: Case::enabled and the indexes used for the expected record below count
    // along this list.
    const UINT ids[] = {IDC_MINI_ADJUSTED_PRICE, IDC_MINI_NO_VOLUME_BARS, IDC_MINI_CONTINUOUS_FUTURES, IDC_MINI_GAP_ADJUST,
                        IDC_MINI_PREV_CLOSE_BASE, IDC_MINI_SHOW_CUR_PRICE, IDC_MINI_SHOW_CHANGE_RATE, IDC_MINI_SHOW_CHANGE};
    struct Case {
        int flag;
        const char* market;
        QList<bool> enabled; // in the order of ids
    };
    // The two inputs act on different checks. Flag 1 disables positions 1, 4, 5, 6 and 7; markets
    // "111" and "112" disable position 0. The last row combines both, and positions 2 and 3 stay
    // enabled throughout.
    const Case cases[] = {
        {0, "1", {true, true, true, true, true, true, true, true}},
        {0, "111", {false, true, true, true, true, true, true, true}},
        {1, "1", {true, false, true, true, false, false, false, false}},
        {1, "112", {false, false, true, true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("flag %1, market %2").arg(c.flag).arg(c.market).toStdString());
        CProperty_BASE record;
        compact::MarketCode(record) = QString::fromLatin1(c.market);
        // Values unlike the defaults, so that a disabled check that saves over its value shows.
        record.m_data.m_emptyMinuteBars = 0;
        compact::NoPrevCloseBase(record) = 0;
        compact::ShowCurrentPrice(record) = 0;
        compact::ShowChangeRate(record) = 0;
        compact::ShowPrevDiff(record) = 0;
        const auto original = Copy(record);
        CConfigMiniChartFrame frame;
        frame.SetChart(&record);
        frame.SetPriceUserData(c.flag);
        QList<bool> enabled;
        RunModal(frame, [&] {
            CDialog& page = *frame.GeneralPage();
            // The enabled states are collected in a loop of their own, before the first click, so
            // they show the page as it opened.
            for (const UINT id : ids)
                enabled << page.GetDlgItem(id)->isEnabled();
            // A person clicks every check; the disabled ones do not change.
            for (const UINT id : ids)
                ClickItem(page, id);
            ClickItem(frame, IDC_MINI_OK);
        });
        EXPECT_EQ(enabled, c.enabled);
        auto want = Copy(*original);
        if (c.enabled[0])
            want->m_data.m_adjustedPrice = 1;
        if (c.enabled[1])
            want->m_data.m_emptyMinuteBars = 1;
        // These two checks are enabled in all four cases, so their change is expected without a
        // condition.
        want->m_data.m_continuousFuturesLink = 1;
        want->m_data.m_gapCorrection = 1;
        if (c.enabled[4]) // shown checked (against the previous close): cleared stores 1
            compact::NoPrevCloseBase(*want) = 1;
        // Position 5 also answers for 6 and 7, because the three have the same state in each row.
        // A new case that separates them would need a condition for each.
        if (c.enabled[5]) {
            compact::ShowCurrentPrice(*want) = 1;
            compact::ShowChangeRate(*want) = 1;
            compact::ShowPrevDiff(*want) = 1;
        }
        // The tool tip kind 2 is shown checked and stored as 1.
        want->m_event.m_tooltipKind = 1;
        EXPECT_EQ(Differences(record, *want), "");
    }
}

TEST(MiniConfigChart, GeneralPageCrossHairAndPreviousCloseChecks)
{
    // The first three numbers are stored in the record, the two flags are what the page must show
    // at opening, and the last three numbers are what must be stored after one click on each
    // check.
    struct Case {
        const char* name;
        int crossHair, kind, noPrevCloseBase;
        bool crossShown, prevCloseShown;
        int savedCrossHair, savedKind, savedNoPrevCloseBase;
    };
    // Checking the cross-hair stores kind 2 and m_crossHair 1. Clearing it stores kind -1 and
    // leaves m_crossHair alone: 0 stays 0 in the second row and 1 stays 1 in the third. The
    // previous close check is the reverse of its field, so a stored 0 is shown checked.
    const Case cases[] = {
        // Clicking each check once.
        {"cross-hair off, against the previous close", 0, -1, 0, false, true, 1, 2, 1},
        {"cross-hair always, not against the previous close", 0, 2, 1, true, false, 0, -1, 0},
        // Another kind keeps the check as it opened (checked).
        {"cross-hair of another kind", 1, 0, 1, true, false, 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProperty_BASE record;
        record.m_event.m_crossHair = c.crossHair;
        record.m_event.m_crossHairKind = c.kind;
        compact::NoPrevCloseBase(record) = c.noPrevCloseBase;
        CConfigMiniChartFrame frame;
        frame.SetChart(&record);
        bool crossShown = false, prevShown = false;
        RunModal(frame, [&] {
            CDialog& page = *frame.GeneralPage();
            crossShown = Checked(page, IDC_MINI_CROSS_HAIR);
            prevShown = Checked(page, IDC_MINI_PREV_CLOSE_BASE);
            ClickItem(page, IDC_MINI_CROSS_HAIR);
            ClickItem(page, IDC_MINI_PREV_CLOSE_BASE);
            // Apply does the saving, and the Close after it must not take the saved values back.
            ClickItem(frame, IDC_MINI_APPLY);
            ClickItem(frame, IDC_MINI_CLOSE);
        });
        EXPECT_EQ(crossShown, c.crossShown);
        EXPECT_EQ(prevShown, c.prevCloseShown);
        EXPECT_EQ(record.m_event.m_crossHair, c.savedCrossHair);
        EXPECT_EQ(record.m_event.m_crossHairKind, c.savedKind);
        EXPECT_EQ(compact::NoPrevCloseBase(record), c.savedNoPrevCloseBase);
    }
}

TEST(MiniConfigChart, ScreenPageWritesEveryLayerWithoutTheDashRule)
{
    CProperty_BASE record;
    // Three layers besides the price layer, so that a page writing only the price layer or only
    // the first extra one would fail.
    for (int i = 0; i < 3; ++i)
        record.m_yLayers.append();
    record.m_frame.m_yAxisPresence = -1;
    // Kind 0 opens with the pixel field disabled. Choosing the pixel unit has to enable it before
    // a number can be typed.
    record.m_draw.m_rightMarginKind = 0;
    const auto original = Copy(record);
    CConfigMiniChartFrame frame;
    frame.SetChart(&record);
    QList<bool> pixelEnabled;
    RunModal(frame, [&] {
        ClickTab(frame.TabBar(), 1);
        CDialog& page = *frame.ScreenPage();
        ClickItem(page, IDC_MINI_Y_AXIS_SHOW);
        PickColour(page, IDC_MINI_Y_AXIS_BACK_PAGE, 0x0A0B0C);
        PickColour(page, IDC_MINI_Y_AXIS_TEXT, 0x0D0E0F);
        PickColour(page, IDC_MINI_HORZ_GRID_COLOR, 0x111111);
        PickColour(page, IDC_MINI_DATE_SEP_COLOR, 0x222222);
        auto* styles = Item<CLineStyleComboBox>(page, IDC_MINI_HORZ_GRID_STYLE);
        auto* thicks = Item<CLineThickComboBox>(page, IDC_MINI_HORZ_GRID_THICK);
        // Thickness first, then a dashed style. If this page coupled the two lists, picking style
        // 3 would pull the thickness down to 1; here 5 has to survive.
        Pick(thicks, EntryOf(thicks, 5));
        Pick(styles, EntryOf(styles, 3));
        ClickItem(page, IDC_MINI_HORZ_GRID_SHOW);
        pixelEnabled << page.GetDlgItem(IDC_MINI_MARGIN_PIXEL)->isEnabled();
        ClickItem(page, IDC_MINI_MARGIN_PIXEL_UNIT);
        pixelEnabled << page.GetDlgItem(IDC_MINI_MARGIN_PIXEL)->isEnabled();
        // Above the upper limit on purpose: 2500 must be stored as 2000.
        TypeInto(Item<QLineEdit>(page, IDC_MINI_MARGIN_PIXEL), QStringLiteral("2500"));
        ClickItem(frame, IDC_MINI_OK);
    });
    EXPECT_EQ(pixelEnabled, QList<bool>({false, true}));
    auto want = Copy(*original);
    // OK saves the general page as well, and that page stores its checked tool tip as 1, although
    // nothing on it was touched here.
    want->m_event.m_tooltipKind = 1;
    want->m_frame.m_yAxisPresence = 3;
    want->m_xLayer.m_categoryColor = 0x222222;
    want->m_draw.m_rightMarginKind = 1;
    want->m_draw.m_rightMarginPixels = 2000;
    for (int i = 0; i < 4; ++i) {
        // Index 0 is the price layer and 1 to 3 are m_yLayers[0] to m_yLayers[2]. The reference
        // makes the assignments below go into the expected record.
        CProperty_YLAYER& y = i == 0 ? want->m_price : want->m_yLayers[i - 1];
        y.m_backColor = 0x0A0B0C;
        y.m_textColor = 0x0D0E0F;
        y.m_gridColor = 0x111111;
        y.m_gridStyle = 3;
        y.m_gridWeight = 5;
        y.m_horizontalGrid = 0;
    }
    EXPECT_EQ(Differences(record, *want), "");
}

TEST(MiniConfigChart, FontPageListsTheInstalledFamiliesAndKeepsWhatNoEntryShows)
{
    const QString installed = UniqueFamily();
    if (installed.isEmpty())
        GTEST_SKIP() << "no installed font family with a name of its own";
    const QStringList styles = CConfigMiniChartFont::FontStyles();

    CProperty_BASE record;
    for (int i = 0; i < 3; ++i)
        record.m_yLayers.append();
    // The chart: an installed face in other letters, size 1, a weight no entry stands for.
    record.m_draw.m_fontName = installed.toLower();
    record.m_draw.m_fontSize = 1;
    record.m_draw.m_fontWeight = 600;
    // The X axis: a face that is not installed, a size that is not listed, a weight no
    // entry stands for.
    record.m_xLayer.m_fontName = QStringLiteral("NoSuchFace");
    record.m_xLayer.m_fontSize = 13;
    record.m_xLayer.m_fontWeight = 600;
    record.m_xLayer.m_italic = 1;
    // The Y axes: bold italic shown from the price layer.
    record.m_price.m_fontName = installed;
    record.m_price.m_fontWeight = 700;
    record.m_price.m_italic = 1;
    // This face differs from the one in the price layer, which is the one shown. Saving has to
    // replace it, as the page holds one font for the Y layers together.
    record.m_yLayers[1].m_fontName = QStringLiteral("Elsewhere");
    const auto original = Copy(record);

    CConfigMiniChartFrame frame;
    frame.SetChart(&record);
    struct Shown {
        QString face, style, size;
    };
    Shown shown[3];
    QStringList faces;
    RunModal(frame, [&] {
        CDialog& page = *frame.FontPage();
        // Fixes the meaning of the indexes in shown: 0 is the chart, 1 the Y axes, 2 the X axis.
        const FontLists parts[3] = {kChartFontLists, kYFontLists, kXFontLists};
        for (int i = 0; i < 3; ++i) {
            // Read before anything is picked, so these are the texts the page chose from the
            // stored fonts.
            shown[i] = {Item<QComboBox>(page, parts[i].face)->currentText(),
                        Item<QComboBox>(page, parts[i].style)->currentText(),
                        Item<QComboBox>(page, parts[i].size)->currentText()};
        }
        auto* faceList = Item<QComboBox>(page, IDC_MINI_CHART_FONT_FACE);
        for (int i = 0; i < faceList->count(); ++i)
            faces << faceList->itemText(i);
        // The Y axes take 20 points regular from the user.
        Pick(Item<QComboBox>(page, IDC_MINI_Y_FONT_STYLE), 0);
        Pick(Item<QComboBox>(page, IDC_MINI_Y_FONT_SIZE), CConfigMiniChartFont::FontSizes().indexOf(20));
        ClickItem(frame, IDC_MINI_OK);
    });

    QStringList families = QFontDatabase::families(QFontDatabase::Latin);
    families.removeDuplicates();
    EXPECT_EQ(faces.size(), families.size());
    // Sorted without regard to case. Names that differ only in case may stand in either order,
    // because the comparison treats them as equal.
    EXPECT_TRUE(std::is_sorted(faces.begin(), faces.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    }));
    EXPECT_TRUE(faces.contains(installed));

    // The stored face found by its beginning; size 1 finds "10", the first size after the
    // first entry that begins with "1"; the chart list opens at "보통".
    EXPECT_EQ(shown[0].face, installed);
    EXPECT_EQ(shown[0].size, QStringLiteral("10"));
    // The chart and the X axis both store weight 600, which has no entry. The chart list falls
    // back to its first style, while the X axis list stays empty, as checked below.
    EXPECT_EQ(shown[0].style, styles[0]);
    EXPECT_EQ(shown[1].face, installed);
    EXPECT_EQ(shown[1].style, styles[3]);
    EXPECT_EQ(shown[1].size, QStringLiteral("9"));
    EXPECT_EQ(shown[2].face, QString());
    EXPECT_EQ(shown[2].style, QString());
    EXPECT_EQ(shown[2].size, QString());

    auto want = Copy(*original);
    want->m_event.m_tooltipKind = 1;
    // The user changed nothing in the chart font, yet what the lists showed is saved: the name as
    // installed, size 1 as 10 and weight 600 as 400.
    want->m_draw.m_fontName = installed;
    want->m_draw.m_fontSize = 10;
    want->m_draw.m_fontWeight = 400;
    for (int i = 0; i < 4; ++i) {
        CProperty_YLAYER& y = i == 0 ? want->m_price : want->m_yLayers[i - 1];
        y.m_fontName = installed;
        y.m_fontSize = 20;
        y.m_fontWeight = 400;
        y.m_italic = 0;
    }
    // Nothing is shown for the X axis, so nothing of it changes: no size 0, no style -1.
    EXPECT_EQ(Differences(record, *want), "");
}
