/*
 * Drives the chart function page with mouse and key events, then checks what reached the chart
 * record, the preview and the settings file. PageRig ties these together: the page gets a pointer
 * to the rig's chart, so an edit can be read straight from rig.chart, and RecordingPreview copies
 * a few values out of each record pushed to it. SavePropertyInfo(0) reads the controls into the
 * chart, while SavePropertyInfo(1) also writes MainProperty.inf. The table-driven tests build a
 * new rig for each row, so no edit leaks from one row to the next.
 */
#include "ConfigFrameSupport.h"
#include "DialogTestSupport.h"

#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigSubFunction.h"
#include "ChartDialogs/ConfigSubFunctionIds.h"
#include "ChartDialogs/PreviewChart.h"
#include "config/NumberSpinCtrl.h"

#include "ChartKernel/ChartPaths.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

using namespace function_page;

namespace {

const QString kTrNumber = QStringLiteral("0101");

// What the chart held each time the page pushed it to the preview.
struct Push {
    // As the tests use it: -1 hidden, 0 horizontal, 1 vertical, 2 both lines.
    int crossKind;
    // 1 keeps the cross on view, 0 shows it on a mouse click; it is independent of crossKind.
    int crossAlways;
    int barGap;
    int toolTipKind;
};

// The preview the page talks to: it keeps what each push carried.
class RecordingPreview : public config_tests::TestPreview {
public:
    // The handler captures this, so the recorder has to stay at the address where it was built.
    RecordingPreview()
    {
        // The record arrives by reference and keeps changing with later edits, so the numbers are
        // copied out at the moment of the push.
        onShow = [this](const CProperty_BASE& p) {
            pushes.push_back({p.m_event.m_crossHairKind, p.m_event.m_crossHair, p.m_draw.m_barGap,
                              p.m_event.m_tooltipKind});
        };
    }
    std::vector<Push> pushes;
};

// One page on a chart record, shown offscreen, with its owner and the screen's folder.
struct PageRig {
    // Declaration order matters: owner takes the address of preview, and destruction runs
    // backwards, so the page goes first while the chart, owner, preview and folder it was given
    // still exist.
    QTemporaryDir dir;
    CProperty_BASE chart;
    RecordingPreview preview;
    config_tests::PreviewOwner owner{&preview};
    std::unique_ptr<CConfigSubFunction> page;

    // Creates <dir>/Local0101 up front, so a test can put a settings file there before the page
    // opens.
    PageRig() { QDir().mkpath(dir.filePath(QStringLiteral("Local") + kTrNumber)); }

    QString SettingsFile() const { return GetPath_Local(dir.path(), kTrNumber) + QStringLiteral("MainProperty.inf"); }
    // Spelled out by hand instead of going through GetPath_Local, so the file checks do not lean
    // on the helper that builds such paths.
    QString RealSettingsFile() const
    {
        return dir.filePath(QStringLiteral("Local") + kTrNumber + QStringLiteral("/MainProperty.inf"));
    }

    // The frame's order: paths, the each-period flag, owner, chart, then the window.
    CConfigSubFunction& Open(bool withOwner = true, int eachPeriod = 1)
    {
        // A new page replaces the former one; its setters all run before Create, because the
        // controls are filled from the paths, flag and chart given here.
        page = std::make_unique<CConfigSubFunction>();
        page->SetPathChtUser(dir.path());
        page->SetChtTRNumber(kTrNumber);
        page->SetEachPeriodProperty(eachPeriod);
        // Without an owner the page has no way to the preview, though the rig still holds one; the
        // cross-hair test uses this to show that saving works alone.
        if (withOwner)
            page->SetOwnerDlg(&owner);
        page->SetChart(&chart);
        // Stays in scope until Open returns, so Create runs while the switch is in effect.
        chart_dialogs::DllInstanceSwitcher switcher;
        EXPECT_TRUE(page->Create(CConfigSubFunction::kPageId, nullptr));
        page->show();
        return *page;
    }

    // A missing control and one of another class both give null here, with a failure naming the
    // id. EXPECT is used because ASSERT cannot return from a function that has a result.
    template <class Control = QWidget> Control* Item(UINT id) const
    {
        auto* control = qobject_cast<Control*>(page->GetDlgItem(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    QComboBox* Combo() const { return Item<QComboBox>(IDC_CROSS_LINE_COMBO); }
    // On the indicator: a check box or radio takes clicks only on its indicator and text.
    void Click(UINT id) const
    {
        // A disabled button ignores the click, which the dead-controls row relies on.
        QAbstractButton* button = Item<QAbstractButton>(id);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Goes through key events because QLineEdit::setText does not emit textEdited as real typing
    // does. The page sees each step: "25" arrives as an empty field, then 2, then 25. An empty
    // text leaves the field just cleared.
    void Type(UINT id, const QString& text) const
    {
        QLineEdit* edit = Item<QLineEdit>(id);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    bool Enabled(UINT id) const { return Item(id)->isEnabled(); }
    bool Checked(UINT id) const { return Item<QAbstractButton>(id)->isChecked(); }
};

// Collects the texts of the message boxes shown while it lives.
struct MessageLog {
    QStringList texts;
    // The hook found on entry is put back by the destructor, so logs may nest as long as they end
    // in reverse order.
    MessageBoxHook previous;
    MessageLog()
    {
        // Answering IDOK from the hook records the text and lets the caller go on, with no one
        // there to press a button.
        previous = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            texts << text;
            return IDOK;
        });
    }
    ~MessageLog() { SetMessageBoxHook(previous); }
};

} // namespace

// Takes one page through a chain of states, each starting from the one before: vertical, hidden,
// both lines, shown on click, then horizontal. Combo entry 0 stands for m_crossHair 1, entry 1 for
// m_crossHair 0, and entry 2 for kind -1, so two chart fields sit behind one combo.
TEST(FunctionPage, TheCrossHairChoiceGoesIntoTheChartAtOnceAndDrivesTheKindRadios)
{
    PageRig rig;
    rig.chart.m_event.m_crossHair = 1;
    rig.chart.m_event.m_crossHairKind = 1;
    rig.Open();
    QComboBox* combo = rig.Combo();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("항상보기"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("마우스클릭시"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("숨기기"));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(rig.Checked(IDC_CROSS_VERT));

    // "숨기기": hidden in the chart and the preview at once, the kind radios off.
    QTest::keyClick(combo, Qt::Key_End);
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(rig.chart.m_event.m_crossHairKind, -1);
    // Stops the test here if nothing was pushed, since back() on an empty vector is undefined.
    ASSERT_FALSE(rig.preview.pushes.empty());
    EXPECT_EQ(rig.preview.pushes.back().crossKind, -1);
    // With no radio left checked, the earlier vertical choice is gone from the controls, which is
    // why showing the cross again starts from both lines.
    for (const UINT id : {IDC_CROSS_HORZ, IDC_CROSS_VERT, IDC_CROSS_BOTH}) {
        EXPECT_FALSE(rig.Enabled(id)) << id;
        EXPECT_FALSE(rig.Checked(id)) << id;
    }

    // "항상보기" again: the full cross, not the vertical line it had.
    QTest::keyClick(combo, Qt::Key_Home);
    EXPECT_EQ(rig.chart.m_event.m_crossHairKind, 2);
    EXPECT_EQ(rig.chart.m_event.m_crossHair, 1);
    EXPECT_EQ(rig.preview.pushes.back().crossKind, 2);
    EXPECT_TRUE(rig.Checked(IDC_CROSS_BOTH));
    EXPECT_TRUE(rig.Enabled(IDC_CROSS_HORZ));

    // "마우스클릭시": the drag-zoom and click-reset checks are off but keep their values.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(rig.chart.m_event.m_crossHair, 0);
    EXPECT_EQ(rig.preview.pushes.back().crossAlways, 0);
    EXPECT_FALSE(rig.Enabled(IDC_DRAG_ZOOM));
    EXPECT_FALSE(rig.Enabled(IDC_CLICK_RESET_COUNT));
    // Disabled but still ticked: the save below must store m_dragZoom as 1, not take the greyed
    // check for an off.
    EXPECT_TRUE(rig.Checked(IDC_DRAG_ZOOM));

    rig.Click(IDC_CROSS_HORZ);
    EXPECT_EQ(rig.chart.m_event.m_crossHairKind, 0);
    // The save reads every control again, so the values already written by the clicks must come
    // through it unchanged.
    rig.page->SavePropertyInfo(1);
    EXPECT_EQ(rig.chart.m_event.m_crossHairKind, 0);
    EXPECT_EQ(rig.chart.m_event.m_crossHair, 0);
    EXPECT_EQ(rig.chart.m_event.m_dragZoom, 1);
    EXPECT_EQ(rig.page->GetPropertyAfterEvent(), 0);

    // The same without an owner (no preview) and chosen by index: hidden once saved.
    PageRig alone;
    alone.chart.m_event.m_crossHairKind = 2;
    alone.Open(false);
    // setCurrentIndex does not emit activated, unlike a choice made by key or mouse, so the chart
    // is examined only after the save.
    alone.Combo()->setCurrentIndex(2);
    alone.page->SavePropertyInfo(1);
    EXPECT_EQ(alone.chart.m_event.m_crossHairKind, -1);
    EXPECT_TRUE(alone.preview.pushes.empty());
}

// Each row opens a page, clicks its controls in order and looks at the chart with no save in
// between. The expected after-edit kind is -1 in every row but the right margin, which gives 1.
TEST(FunctionPage, ClicksWriteTheChartAtOnce)
{
    struct Case {
        const char* what;
        // Has to run before Open, because the page takes its controls' first state from the chart.
        std::function<void(PageRig&)> prepare; // on the chart before the page opens
        std::vector<UINT> clicks;
        // Gets the whole rig, so a row can test enabled controls along with chart values.
        std::function<bool(const PageRig&)> holds;
        int afterEvent;
    };
    const auto none = [](PageRig&) {};
    // One click flips a check box, so an expected 0 means it opened ticked and an expected 1 that
    // it opened clear. The tooltip rows differ: choosing zoom sets kind 3 only in the controls,
    // and turning tooltips off and on again carries it into the chart. Choosing text alone leaves
    // the chart at its default 2 until a save.
    const std::vector<Case> cases = {
        {"price on top off", none, {IDC_PRICE_ON_TOP},
         [](const PageRig& r) { return r.chart.m_draw.m_priceOnTop == 0; }, -1},
        {"base lines out of the scale, date line and tick colours on", none,
         {IDC_BASE_LINE_IN_SCALE, IDC_BASE_DATE_LINE, IDC_TICK_PREV_CLOSE},
         [](const PageRig& r) {
             return r.chart.m_draw.m_baseLinesInScale == 0 && r.chart.m_draw.m_dateTimeLine == 1 &&
                    r.chart.m_draw.m_previousCloseLine == 1 && r.chart.m_draw.m_priceLedScale == 1;
         },
         -1},
        {"first bar-size radio", none, {IDC_BAR_SIZE_VARY_FIXED},
         [](const PageRig& r) { return r.chart.m_draw.m_barSizingMode == -1; }, -1},
        {"tooltips off at once", none, {IDC_TOOLTIP_SHOW},
         [](const PageRig& r) { return r.chart.m_event.m_tooltipKind == 0 && !r.Enabled(IDC_TOOLTIP_ZOOM); }, -1},
        {"tooltips back on take the last kind chosen", none, {IDC_TOOLTIP_ZOOM, IDC_TOOLTIP_SHOW, IDC_TOOLTIP_SHOW},
         [](const PageRig& r) { return r.chart.m_event.m_tooltipKind == 3 && r.Enabled(IDC_TOOLTIP_TEXT); }, -1},
        {"a tooltip kind waits for the save", none, {IDC_TOOLTIP_TEXT},
         [](const PageRig& r) { return r.chart.m_event.m_tooltipKind == 2; }, -1},
        {"region drag off gives the user scales up",
         [](PageRig& r) {
             // Only scales in mode 3 are to be given up: the price scale and layer 0 go from 3 to
             // 0, while layer 1 keeps its 2. Without the differing layer, a reset of every layer
             // would pass as well.
             r.chart.m_event.m_blockMoving = 1;
             r.chart.m_price.m_maxMinMode = 3;
             r.chart.m_yLayers.append().m_maxMinMode = 3;
             r.chart.m_yLayers.append().m_maxMinMode = 2;
         },
         {IDC_DRAG_REGION_MOVE},
         [](const PageRig& r) {
             return r.chart.m_event.m_blockMoving == 0 && r.chart.m_price.m_maxMinMode == 0 &&
                    r.chart.m_yLayers[0].m_maxMinMode == 0 && r.chart.m_yLayers[1].m_maxMinMode == 2;
         },
         -1},
        {"right margin in data items", none, {IDC_RIGHT_SPACE_DATA},
         [](const PageRig& r) {
             // Kind 0 measures the margin in data items, so the count field and its spin come on
             // and the pixel field goes off.
             return r.chart.m_draw.m_rightMarginKind == 0 && r.Enabled(IDC_RIGHT_SPACE_COUNT) &&
                    r.Enabled(IDC_RIGHT_SPACE_COUNT_SPIN) && !r.Enabled(IDC_RIGHT_SPACE_PIXELS);
         },
         1},
        {"drag zoom and click reset off", none, {IDC_DRAG_ZOOM, IDC_CLICK_RESET_COUNT},
         [](const PageRig& r) { return r.chart.m_event.m_dragZoom == 0 && r.chart.m_event.m_resetViewOnClick == 0; },
         -1},
        // 25122 has no effect; the period-link radios cannot be clicked.
        {"dead controls", none, {IDC_TOOL_PERIOD_LINK, IDC_PERIOD_LINK_EACH},
         [](const PageRig& r) { return r.Checked(IDC_PERIOD_LINK_NONE) && !r.Enabled(IDC_PERIOD_LINK_EACH); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageRig rig;
        c.prepare(rig);
        rig.Open();
        // Opening the page may push too, so only pushes beyond this count belong to the clicks.
        const size_t before = rig.preview.pushes.size();
        for (const UINT id : c.clicks)
            rig.Click(id);
        EXPECT_TRUE(c.holds(rig));
        EXPECT_EQ(int(rig.page->GetPropertyAfterEvent()), c.afterEvent);
        // The dead-controls row is left out because its clicks have no effect to show; for the
        // others, at least one push is enough, however many a click causes.
        if (c.clicks.front() != IDC_TOOL_PERIOD_LINK) {
            EXPECT_GT(rig.preview.pushes.size(), before);
        }
    }
}

// Checks each number twice, while typing and after SavePropertyInfo(0). Typing 7 as the bar gap
// puts 3 into the chart at once without a message; the save then reports the range and rewrites
// the field to 3.
TEST(FunctionPage, NumbersAreKeptWithinTheirRangesWhenStored)
{
    struct Case {
        UINT edit;
        const char* typed;
        std::function<int(const CProperty_BASE&)> stored;
        // Equals the default when typing does not reach the chart: 80 for the tooltip
        // transparency, which waits for the save and then becomes 30.
        int atOnce;     // in the chart while typing
        int saved;      // in the chart and the field after the save
        // Depends on the value, not on the spelling: "0040" is read as 40 and passes without a
        // message, and an empty field is read as 0, which the bar gap allows.
        bool reported;  // the range message when the controls are read
        int afterEvent;
    };
    const auto barGap = [](const CProperty_BASE& c) { return c.m_draw.m_barGap; };
    const auto pixels = [](const CProperty_BASE& c) { return c.m_draw.m_rightMarginPixels; };
    const auto count = [](const CProperty_BASE& c) { return c.m_draw.m_rightMarginRecords; };
    const auto tooltip = [](const CProperty_BASE& c) { return c.m_event.m_tooltipTransparency; };
    const Case cases[] = {
        {IDC_BAR_GAP, "7", barGap, 3, 3, true, 0},
        {IDC_BAR_GAP, "2", barGap, 2, 2, false, 0},
        {IDC_BAR_GAP, "", barGap, 1, 0, false, 0}, // nothing typed: unchanged until read
        {IDC_NAME_CHART_GAP, "9", [](const CProperty_BASE& c) { return c.m_draw.m_priceTitleLines; }, 3, 3, true, 0},
        {IDC_INDICA_CHART_GAP, "5", [](const CProperty_BASE& c) { return c.m_draw.m_paneTitleLines; }, 2, 2, true, 0},
        {IDC_LEAD_BAR_COUNT, "25", [](const CProperty_BASE& c) { return c.m_draw.m_weightSize; }, 10, 10, true, 0},
        {IDC_RIGHT_SPACE_PIXELS, "2500", pixels, 2000, 2000, true, 1},
        {IDC_RIGHT_SPACE_PIXELS, "0040", pixels, 40, 40, false, 1},
        {IDC_RIGHT_SPACE_COUNT, "99", count, 50, 50, true, 1},
        {IDC_TOOLTIP_TRANSPARENCY, "10", tooltip, 80, 30, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.edit) + " " + c.typed);
        PageRig rig;
        // The margin kind decides which of the two margin fields is enabled: 0 for the item count,
        // 1 for pixels. Keys sent to a disabled field would change nothing.
        rig.chart.m_draw.m_rightMarginKind = c.edit == IDC_RIGHT_SPACE_COUNT ? 0 : 1;
        rig.Open();
        // Starts after Open, so the list holds only what typing and saving report.
        MessageLog messages;
        rig.Type(c.edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.stored(rig.chart), c.atOnce);
        EXPECT_TRUE(messages.texts.isEmpty());
        rig.page->SavePropertyInfo(0);
        EXPECT_EQ(c.stored(rig.chart), c.saved);
        // The field is rewritten from the stored number, so "0040" comes back as "40" and the
        // empty one as "0".
        EXPECT_EQ(rig.Item<QLineEdit>(c.edit)->text(), QString::number(c.saved));
        EXPECT_EQ(messages.texts.size(), c.reported ? 1 : 0);
        EXPECT_EQ(int(rig.page->GetPropertyAfterEvent()), c.afterEvent);
    }

    // The message names the field's range; the spin stops at its end.
    PageRig rig;
    rig.Open();
    MessageLog messages;
    // 11 is the first value past the range, so the message has to name 0 and 10 as the ends.
    rig.Type(IDC_LEAD_BAR_COUNT, QStringLiteral("11"));
    rig.page->SavePropertyInfo(0);
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("0에서 10 사이의 정수를 입력하십시오.")});
    auto* spin = dynamic_cast<CNumberSpinCtrl*>(rig.page->GetDlgItem(IDC_BAR_GAP_SPIN));
    ASSERT_NE(spin, nullptr);
    // From the default 1 the clicks give 2, 3, 3, 3: the last two show that the spin stops at the
    // end and does not wrap round.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
    EXPECT_EQ(rig.Item<QLineEdit>(IDC_BAR_GAP)->text(), QStringLiteral("3"));
    EXPECT_EQ(rig.chart.m_draw.m_barGap, 3);
    EXPECT_EQ(rig.preview.pushes.back().barGap, 3);
    // The Down key in the edit steps the value as the spin does, from 3 to 2, and the chart
    // follows at once.
    QTest::keyClick(rig.Item<QLineEdit>(IDC_BAR_GAP), Qt::Key_Down);
    EXPECT_EQ(rig.chart.m_draw.m_barGap, 2);
    // A chart holding a gap beyond the range shows and saves the nearest end.
    PageRig stored;
    // 12 comes from the chart, not from typing; the field shows 3 as soon as the page opens, and
    // the save carries that 3 back.
    stored.chart.m_draw.m_barGap = 12;
    stored.Open();
    EXPECT_EQ(stored.Item<QLineEdit>(IDC_BAR_GAP)->text(), QStringLiteral("3"));
    stored.page->SavePropertyInfo(0);
    EXPECT_EQ(stored.chart.m_draw.m_barGap, 3);
}

// Has three parts: which clicks change which keys of the file, how a stored Ratio is brought into
// 30 to 100, and what the reset takes from defaults and what from the file.
TEST(FunctionPage, MainPropertyInfIsWrittenOnlyWithFlagOneAndItsRatioIsKeptVisible)
{
    // Which settings-file change gives which after-edit kind; nothing is written until the
    // save with 1.
    struct Case {
        const char* what;
        std::vector<UINT> clicks;
        // Stored inverted: 1 gives PeriodChange "0" and 0 gives "1".
        int eachPeriod;
        int afterEvent;
        // Compared as whole sections, so an extra or a missing key fails the row too.
        QMap<QString, QString> frame, anal;
    };
    const Case cases[] = {
        {"nothing", {}, 1, -1, {{"AutoScroll", "0"}, {"ScrollSync", "0"}}, {{"ItemLink", "1"}, {"PeriodChange", "0"}}},
        {"automatic scroll bars", {IDC_AUTO_SCROLL}, 1, 1, {{"AutoScroll", "1"}, {"ScrollSync", "0"}},
         {{"ItemLink", "1"}, {"PeriodChange", "0"}}},
        {"scroll sync", {IDC_SCROLL_SYNC}, 1, 0, {{"AutoScroll", "0"}, {"ScrollSync", "1"}},
         {{"ItemLink", "1"}, {"PeriodChange", "0"}}},
        {"tools not saved, one setting for all periods", {IDC_TOOL_ITEM_LINK}, 0, 0,
         {{"AutoScroll", "0"}, {"ScrollSync", "0"}}, {{"ItemLink", "0"}, {"PeriodChange", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageRig rig;
        rig.Open(true, c.eachPeriod);
        for (const UINT id : c.clicks)
            rig.Click(id);
        // Neither saving with 0 nor leaving the page may create the file; the check comes before
        // the save with 1, which does.
        rig.page->SavePropertyInfo(0);
        rig.page->OnKillActive();
        EXPECT_FALSE(QFile::exists(rig.RealSettingsFile()));
        EXPECT_EQ(int(rig.page->GetPropertyAfterEvent()), c.afterEvent);
        rig.page->SavePropertyInfo(1);
        const QJsonObject file = dialog_tests::ReadIniWithPython(rig.RealSettingsFile());
        QMap<QString, QString> frame, anal;
        // The pairs carry pointers to the maps, so the loop fills the outer variables and not
        // copies of them.
        for (auto [map, section] : {std::pair{&frame, "FRAME"}, std::pair{&anal, "ANAL"}}) {
            // A section absent from the file gives an empty object, which leaves its map empty and
            // fails the comparison below.
            const QJsonObject keys = file.value(QLatin1String(section)).toObject();
            for (auto it = keys.begin(); it != keys.end(); ++it)
                map->insert(it.key(), it.value().toString());
        }
        EXPECT_EQ(frame, c.frame);
        EXPECT_EQ(anal, c.anal);
        EXPECT_EQ(file.value(QStringLiteral("Transparent")).toObject().value(QStringLiteral("Ratio")).toString(),
                  QStringLiteral("100"));
        EXPECT_EQ(rig.page->GetAutoScroll(), frame.value(QStringLiteral("AutoScroll")).toInt());
    }

    // A stored Ratio below 30 (0 hid the property windows) is read as 30, one above 100 as
    // 100, in either encoding of the file; the page saves what it shows.
    struct RatioCase {
        const char* ratio;
        const char* encoding;
        const char* shown;
    };
    // 0, 20 and -5 rise to 30, 250 drops to 100, and 75 stays as it is.
    for (const RatioCase c : {RatioCase{"0", "cp949", "30"}, RatioCase{"20", "utf-16-le", "30"},
                              RatioCase{"75", "cp949", "75"}, RatioCase{"250", "utf-16-le", "100"},
                              RatioCase{"-5", "cp949", "30"}}) {
        SCOPED_TRACE(c.ratio);
        PageRig rig;
        // AutoScroll stands beside the ratio to show that the rest of the file is read in either
        // encoding too.
        const QString text = QStringLiteral("[Transparent]\r\nRatio=%1\r\n[FRAME]\r\nAutoScroll=1\r\n")
                                 .arg(QLatin1String(c.ratio));
        ASSERT_TRUE(dialog_tests::WriteTextWithPython(rig.RealSettingsFile(), text, c.encoding));
        rig.Open();
        EXPECT_EQ(rig.Item<QLineEdit>(IDC_DIALOG_RATIO)->text(), QLatin1String(c.shown));
        EXPECT_TRUE(rig.Checked(IDC_AUTO_SCROLL));
        MessageLog messages;
        rig.page->SavePropertyInfo(1);
        // The ratio was corrected on loading, so the save finds it in range and has nothing to
        // report.
        EXPECT_TRUE(messages.texts.isEmpty());
        // Python's utf-16 codec takes the byte order from a byte order mark and drops the mark,
        // whereas utf-16-le would leave it as a character before the first section. Reading this
        // way also requires the save to keep the file's encoding.
        const char* readAs = QLatin1String(c.encoding) == QLatin1String("cp949") ? "cp949" : "utf-16";
        const QJsonObject file = dialog_tests::ReadIniWithPython(rig.RealSettingsFile(), readAs);
        EXPECT_EQ(file.value(QStringLiteral("Transparent")).toObject().value(QStringLiteral("Ratio")).toString(),
                  QLatin1String(c.shown));
    }

    // The reset: property defaults into the chart and the preview, Ratio 100, and the
    // other file settings as the file holds them.
    PageRig rig;
    ASSERT_TRUE(dialog_tests::WriteTextWithPython(
        rig.RealSettingsFile(), QStringLiteral("[Transparent]\r\nRatio=60\r\n[FRAME]\r\nAutoScroll=1\r\n"), "cp949"));
    // All three values differ from the defaults checked after the reset: 3 must become 1, 1 become
    // -1, and 0 become 2.
    rig.chart.m_draw.m_barGap = 3;
    rig.chart.m_event.m_crossHairKind = 1;
    rig.chart.m_event.m_tooltipKind = 0;
    rig.Open();
    // Turns the check off, so that finding it on after the reset proves it was read again from the
    // file.
    rig.Click(IDC_AUTO_SCROLL);
    rig.page->ReloadFunctionPage(0);
    EXPECT_EQ(rig.chart.m_draw.m_barGap, 1);
    EXPECT_EQ(rig.chart.m_event.m_crossHairKind, -1);
    EXPECT_EQ(rig.chart.m_event.m_tooltipKind, 2);
    EXPECT_EQ(rig.preview.pushes.back().crossKind, -1);
    EXPECT_EQ(rig.Combo()->currentIndex(), 2);
    // 100 is the default; the file's 60 is passed over, unlike its AutoScroll.
    EXPECT_EQ(rig.Item<QLineEdit>(IDC_DIALOG_RATIO)->text(), QStringLiteral("100"));
    EXPECT_TRUE(rig.Checked(IDC_AUTO_SCROLL));
    // Tooltip kind 0 had these controls off; the default kind 2 has to enable them again.
    EXPECT_TRUE(rig.Enabled(IDC_TOOLTIP_DETAIL));
}
