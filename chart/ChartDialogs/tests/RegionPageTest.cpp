// The chart region page on its own, offscreen in a host dialog, with and without an owner
// holding a preview: clicks and keys on its controls with the chart record compared field
// by field after each, the background methods' controls, the Y-axis check, the reset and
// the reloads, and the screen's "MainProperty.inf" read back by Python.
#include "DialogTestSupport.h"
#include "PageTestSupport.h"

#include "ChartDialogs/ConfigSubChartRegion.h"
#include "ChartDialogs/ConfigSubChartRegionIds.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ColourPopup.h"

#include "TestMain/QtTry.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace region_page_test {

using namespace chart_region_page;
using dialog_tests::DifferingFields;

// Joined to "Local" it names the screen's folder, "Local0303". The rig's constructor, SettingsFile
// and the page itself, through SetChtTRNumber, must agree on it, or the tests would look for the
// settings file in the wrong place.
const QString kTrNumber = QStringLiteral("0303");

// Copies of what the preview was given.
using Pushed = std::shared_ptr<CProperty_BASE>;

// The preview keeps a separate record for each push, because the chart goes on changing
// afterwards. A stored reference would make every earlier push look like the latest state.
Pushed CopyOf(const CProperty_BASE& chart)
{
    auto copy = std::make_shared<CProperty_BASE>();
    copy->CopyProperty(&chart, 0, 1);
    return copy;
}

// One page on a chart record inside a host dialog, as the page stack shows it; the
// screen's local folder in a temporary user folder.
struct RegionRig {
    // Members are built in this order and destroyed in reverse. The owner takes the preview's
    // address, so the preview comes first, and the temporary folder outlives everything that may
    // use it.
    QTemporaryDir dir;
    CProperty_BASE chart;
    dialog_tests::RecordingPreview<Pushed> preview{CopyOf};
    dialog_tests::PreviewOwner owner{&preview};
    dialog_tests::PageHost host;
    // Declared last so that it is destroyed first, while the host window it was created in, the
    // owner and the chart it points to still exist. It stays null until Open, so none of the
    // helpers below may be called before that.
    std::unique_ptr<CConfigSubChartRegion> page;

    // Makes the folder but not the file in it, so a test can tell whether a save created
    // "MainProperty.inf" or can put its own there before opening the page.
    RegionRig() { QDir().mkpath(dir.filePath(QStringLiteral("Local") + kTrNumber)); }

    QString SettingsFile() const
    {
        return dir.filePath(QStringLiteral("Local") + kTrNumber + QStringLiteral("/MainProperty.inf"));
    }

    // The frame's order: paths, owner, chart, then the window.
    CConfigSubChartRegion& Open(bool withOwner = true)
    {
        // A test fills in the chart and the settings file before this call, since the values the
        // page shows on opening come from them.
        page = std::make_unique<CConfigSubChartRegion>();
        page->SetPathChtUser(dir.path());
        page->SetChtTRNumber(kTrNumber);
        if (withOwner)
            page->SetOwnerDlg(&owner);
        page->SetChart(&chart);
        // Lives to the end of the function, so it covers both the creation of the page and its
        // first showing.
        chart_dialogs::DllInstanceSwitcher resources;
        // A non-fatal check, because gtest's ASSERT macros can only be used in functions returning
        // void and this one returns the page.
        EXPECT_TRUE(page->Create(CConfigSubChartRegion::kPageId, &host));
        page->show();
        return *page;
    }

    template <class Control = QWidget> Control* Item(UINT id) const { return dialog_tests::ItemOf<Control>(*page, id); }
    // Gives null when the control is missing or is not a colour picker; PickColour checks for that
    // before using it.
    CColourPicker* Picker(UINT id) const { return dynamic_cast<CColourPicker*>(page->GetDlgItem(id)); }
    QComboBox* Combo(UINT id) const { return Item<QComboBox>(id); }
    void Click(UINT id) const { dialog_tests::ClickIndicator(Item<QAbstractButton>(id)); }
    // Row by the keys: Home, then Down to it.
    void Choose(UINT id, int row) const
    {
        // Every Down is a real selection change, so the page also handles the rows in between. Row
        // 6 takes Home and six Downs, which may push to the preview several times; only the final
        // state is meant to be compared.
        QComboBox* combo = Combo(id);
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        EXPECT_EQ(combo->currentIndex(), row) << id;
    }
    void Type(UINT id, const QString& text) const { dialog_tests::TypeInto(Item<QLineEdit>(id), text); }
    // A colour from the picker's palette.
    COLORREF PickColour(UINT id, int cell) const
    {
        // The returned colour is what the palette holds for the cell, so the caller can compare it
        // with the chart. The 0 returned on failure is also a valid colour (black); the failed
        // expectation is what reports the problem.
        CColourPicker* picker = Picker(id);
        EXPECT_NE(picker, nullptr) << id;
        if (!picker)
            return 0;
        picker->click();
        // Asked for only after the click, since the click is what opens the popup.
        CColourPopup* popup = picker->GetPopup();
        EXPECT_NE(popup, nullptr);
        if (!popup)
            return 0;
        // The cell's rectangle is in the popup's own coordinates, and the mouse events are sent
        // straight to the popup at its centre, so no screen position is involved.
        const CRect rect = popup->GetCellRect(cell);
        const QPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        dialog_tests::SendMouse(popup, QEvent::MouseMove, centre, Qt::NoButton);
        dialog_tests::SendMouse(popup, QEvent::MouseButtonRelease, centre, Qt::NoButton);
        return CColourPopup::GetColour(cell);
    }
    // isHidden tells whether the control itself was hidden, whereas isVisible would also be false
    // whenever the page or host around it is not showing. The tests are about the page's own
    // decision.
    bool Shown(UINT id) const { return !Item(id)->isHidden(); }
    bool Enabled(UINT id) const { return Item(id)->isEnabled(); }
    bool Checked(UINT id) const { return Item<QAbstractButton>(id)->isChecked(); }
    QString Text(UINT id) const
    {
        // Tries a label, then an edit, and takes whatever is left for a combo box, so the id must
        // belong to one of these three kinds.
        if (auto* label = qobject_cast<QLabel*>(page->GetDlgItem(id)))
            return label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(page->GetDlgItem(id)))
            return edit->text();
        return Combo(id)->currentText();
    }
    // As the tests below expect it: -1 when nothing is to be done, 0 for a redraw, 1 for a new
    // layout. Once 1 is reached a later colour change does not lower it.
    int After() const { return int(page->GetPropertyAfterEvent()); }
};

// Answers the next file dialog of the page: picks path, or cancels with an empty one.
void AnswerFileDialog(const QString& path)
{
    // Must be called before the click that opens the dialog, since that click does not return
    // until the dialog closes. The timer then fires inside the dialog's own event loop. The path
    // is captured by value because the caller's string may be gone by then.
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The timer can fire before the dialog is up, so the function queues itself again until
        // one is active. Each call therefore needs a click that really opens a file dialog.
        if (!dialog) {
            AnswerFileDialog(path);
            return;
        }
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        // QFileDialog declares accept as protected while QDialog has it public. The call goes
        // through the base class, and being virtual it still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
}

// The union of the five groups in the test below. Each control is checked as shown in its own
// group and as hidden in the other four, so a control added to a group has to be added here too,
// or nothing checks that it gets hidden.
const std::set<UINT> kMethodControls = {
    IDC_BACK_COLOUR,       IDC_GRADIENT_START,       IDC_GRADIENT_END,       IDC_GRADIENT_DIR,
    IDC_GRADIENT_START_LABEL, IDC_GRADIENT_END_LABEL, IDC_BAND_HORZ,          IDC_BAND_VERT,
    IDC_BAND_HORZ_LABEL,   IDC_BAND_VERT_LABEL,      IDC_BACK_IMAGE,         IDC_BACK_IMAGE_BROWSE,
    IDC_GRID_HORZ_SPACE,   IDC_GRID_VERT_SPACE,      IDC_GRID_HORZ_UNIT,     IDC_GRID_VERT_UNIT,
    IDC_GRID_HORZ_SPACE_SPIN, IDC_GRID_VERT_SPACE_SPIN, IDC_GRID_COLOUR,     IDC_GRID_HORZ_LABEL,
    IDC_GRID_VERT_LABEL};

TEST(RegionPage, EachBackgroundMethodShowsItsControls)
{
    const std::set<UINT> fill = {IDC_BACK_COLOUR};
    const std::set<UINT> gradient = {IDC_GRADIENT_START, IDC_GRADIENT_END, IDC_GRADIENT_DIR, IDC_GRADIENT_START_LABEL,
                                     IDC_GRADIENT_END_LABEL};
    const std::set<UINT> image = {IDC_BACK_IMAGE, IDC_BACK_IMAGE_BROWSE};
    const std::set<UINT> band = {IDC_BAND_HORZ, IDC_BAND_VERT, IDC_BAND_HORZ_LABEL, IDC_BAND_VERT_LABEL};
    const std::set<UINT> grid = {IDC_GRID_HORZ_SPACE, IDC_GRID_VERT_SPACE, IDC_GRID_HORZ_UNIT, IDC_GRID_VERT_UNIT,
                                 IDC_GRID_HORZ_SPACE_SPIN, IDC_GRID_VERT_SPACE_SPIN, IDC_GRID_COLOUR,
                                 IDC_GRID_HORZ_LABEL, IDC_GRID_VERT_LABEL};
    // The shown pointer also identifies the group: the test compares it with the address of a set,
    // so methods sharing a group must point to the same object and not to an equal copy.
    struct Row {
        const char* item;
        const char* caption;
        const std::set<UINT>* shown;
        bool horizontalBands; // 1028 enabled
        bool verticalBands;   // 1030 enabled
    };
    // The index is both the row in the combo box and the number stored as the background type, so
    // the order matters. The two band flags are only looked at in the band rows.
    const Row rows[12] = {
        {"채우기", "배경색", &fill, true, true},
        {"그라데이션(채우기)", "그라데이션", &gradient, true, true},
        {"그라데이션(전체)", "그라데이션", &gradient, true, true},
        {"이미지(바둑판식)", "이미지", &image, true, true},
        {"이미지(가운데)", "이미지", &image, true, true},
        {"이미지(가운데_반투명)", "이미지", &image, true, true},
        {"이미지(늘이기)", "이미지", &image, true, true},
        {"이미지(전체늘이기)", "이미지", &image, true, true},
        {"밴드(수평)", "밴드", &band, true, false},
        {"밴드(수직)", "밴드", &band, false, true},
        {"밴드(교차)", "밴드", &band, true, true},
        {"그리드", "그리드", &grid, true, true},
    };
    RegionRig rig;
    rig.Open();
    // A default record, the same as the rig's chart starts out, for the comparison after the loop.
    const CProperty_BASE before;
    QComboBox* methods = rig.Combo(IDC_BACK_METHOD);
    ASSERT_NE(methods, nullptr);
    ASSERT_EQ(methods->count(), 12);
    // Method 0 is what a default chart opens with, so it is checked without a key. Each later
    // method is one Down from the previous one.
    for (int method = 0; method < 12; ++method) {
        const Row& row = rows[method];
        SCOPED_TRACE(row.item);
        if (method > 0) {
            const size_t pushes = rig.preview.pushes.size();
            QTest::keyClick(methods, Qt::Key_Down);
            // Into the chart and the preview at once.
            EXPECT_EQ(rig.chart.m_draw.m_backgroundType, method);
            // Exactly one push per key: a second one would mean the page handled the change twice.
            // Being fatal, it also keeps the next line from reading the back of an empty list.
            ASSERT_EQ(rig.preview.pushes.size(), pushes + 1);
            EXPECT_EQ(rig.preview.pushes.back()->m_draw.m_backgroundType, method);
        }
        EXPECT_EQ(methods->itemText(method), QString::fromUtf8(row.item));
        EXPECT_EQ(rig.Text(IDC_BACK_CAPTION), QString::fromUtf8(row.caption));
        // Goes over all the controls and not just the expected ones, so a control left over from
        // the previous method is caught as well.
        for (const UINT id : kMethodControls)
            EXPECT_EQ(rig.Shown(id), row.shown->count(id) == 1) << id;
        // The horizontal method leaves the vertical width visible but disabled, the vertical
        // method does the opposite, and the crossed one enables both.
        if (row.shown == &band) {
            EXPECT_EQ(rig.Enabled(IDC_BAND_HORZ), row.horizontalBands);
            EXPECT_EQ(rig.Enabled(IDC_BAND_VERT), row.verticalBands);
        }
        if (row.shown == &gradient) {
            EXPECT_EQ(rig.Text(IDC_GRADIENT_START_LABEL), QStringLiteral("시작"));
            EXPECT_EQ(rig.Text(IDC_GRADIENT_END_LABEL), QStringLiteral("종료"));
        }
    }
    // Only the method changed; the save makes it a redraw.
    EXPECT_EQ(DifferingFields(before, rig.chart), QStringList{QStringLiteral("draw/background type")});
    // Changing the method reaches the chart and the preview at once but does not mark the page.
    // Only the save raises the value from -1 to 0.
    EXPECT_EQ(rig.After(), -1);
    rig.page->SavePropertyInfo(0);
    EXPECT_EQ(rig.After(), 0);

    // A stored method shows its group; one beyond the list is kept at the last method.
    for (const auto& [stored, shown, kept] : {std::tuple{7, &image, 7}, std::tuple{15, &grid, 11},
                                              std::tuple{-3, &fill, 0}}) {
        SCOPED_TRACE(stored);
        // A new rig for each stored value, opened without an owner, so the groups are also shown
        // correctly when there is no preview to push to.
        RegionRig other;
        other.chart.m_draw.m_backgroundType = stored;
        other.Open(false);
        // A stored 15 is beyond the twelve methods and selects 11, while a negative -3 selects 0.
        // A valid 7 stays 7.
        EXPECT_EQ(other.Combo(IDC_BACK_METHOD)->currentIndex(), kept);
        for (const UINT id : kMethodControls)
            EXPECT_EQ(other.Shown(id), shown->count(id) == 1) << id;
        other.page->SavePropertyInfo(0);
        // The save writes back the row that is selected, so an out-of-range 15 in the chart
        // becomes 11.
        EXPECT_EQ(other.chart.m_draw.m_backgroundType, kept);
    }
}

TEST(RegionPage, EditsGoIntoTheChartFieldByField)
{
    RegionRig rig;
    // Method 1 brings up the gradient controls, and direction 3 leaves room for a Down to 4. The
    // wizard starts on, so the step that turns it off can show the load format radios becoming
    // enabled.
    rig.chart.m_draw.m_backgroundType = 1;
    rig.chart.m_draw.m_gradationType = 3;
    rig.chart.m_event.m_importWizard = 1;
    rig.chart.m_event.m_importFormat = 0;
    rig.Open();
    const QString bitmap = rig.dir.filePath(QStringLiteral("back.BMP"));
    {
        // The dialog needs a file that exists on disk. The inner scope closes it, and so flushes
        // it, before any dialog looks at it.
        QFile file(bitmap);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BM");
    }
    // The font step expects the End key to select the last entry, so the list must not be empty. A
    // repeated name would make it unclear which row a stored face belongs to.
    QStringList faces;
    for (int i = 0; i < rig.Combo(IDC_FONT_FACE)->count(); ++i)
        faces << rig.Combo(IDC_FONT_FACE)->itemText(i);
    ASSERT_FALSE(faces.isEmpty());
    EXPECT_EQ(faces.removeDuplicates(), 0);

    // The steps run in order on one page and build on each other. The expected event value is
    // therefore cumulative: from the first layout change on, every step expects 1, even one that
    // only changes a colour.
    struct Step {
        const char* what;
        std::function<void()> act;
        QStringList changed; // the chart's fields the step changed at once
        std::function<bool()> holds;
        int afterEvent;
    };
    const auto always = [] { return true; };
    CProperty_BASE& c = rig.chart;
    // The expected field lists are evaluated here, before any step has run. That is why the face
    // step can compare the last face with the one the chart opened with, and expect no change when
    // they are the same.
    const std::vector<Step> steps = {
        {"gradient direction", [&] { QTest::keyClick(rig.Combo(IDC_GRADIENT_DIR), Qt::Key_Down); },
         {"draw/gradation type"}, [&] { return c.m_draw.m_gradationType == 4; }, -1},
        {"gradient start colour from the palette",
         [&] {
             // Compared here and not in the step's condition, because the palette's colour is only
             // known once the pick has returned.
             const COLORREF picked = rig.PickColour(IDC_GRADIENT_START, 13);
             EXPECT_EQ(c.m_draw.m_gradationStartColor, picked);
         },
         {"draw/gradation start colour"}, always, 0},
        {"bold italic", [&] { QTest::keyClick(rig.Combo(IDC_FONT_STYLE), Qt::Key_End); },
         {"draw/italic", "draw/font weight"},
         [&] { return c.m_draw.m_fontWeight == 700 && c.m_draw.m_italic == 1; }, 0},
        {"size 12", [&] { rig.Choose(IDC_FONT_SIZE, 6); }, {"draw/font size"},
         [&] { return c.m_draw.m_fontSize == 12; }, 0},
        {"the last face", [&] { QTest::keyClick(rig.Combo(IDC_FONT_FACE), Qt::Key_End); },
         faces.last() == c.m_draw.m_fontName ? QStringList{} : QStringList{"draw/font name"},
         [&] { return c.m_draw.m_fontName == faces.last(); }, 0},
        {"grid across in pixels", [&] { rig.Choose(IDC_GRID_HORZ_UNIT, 0); }, {"draw/grid unit width"},
         [&] { return c.m_draw.m_gridUnitWidth == 0; }, 0},
        {"left width typed", [&] { rig.Type(IDC_LEFT_Y_WIDTH, QStringLiteral("120")); }, {"frame/left Y-axis width"},
         [&] { return c.m_frame.m_leftYAxisWidth == 120; }, 1},
        {"left width cleared: ignored", [&] { rig.Type(IDC_LEFT_Y_WIDTH, QString()); }, {},
         [&] { return c.m_frame.m_leftYAxisWidth == 120; }, 1},
        {"right width beyond its range", [&] { rig.Type(IDC_RIGHT_Y_WIDTH, QStringLiteral("900")); },
         {"frame/right Y-axis width"}, [&] { return c.m_frame.m_rightYAxisWidth == 500; }, 1},
        {"border by the spin", [&] {
             // The spin control only has to exist; the key goes to the edit beside it, and one Up
             // leaves the margin at 1. A failed assertion here leaves this step's function only,
             // and the loop still makes its checks.
             auto* spin = rig.page->GetDlgItem(IDC_BORDER_WIDTH_SPIN);
             ASSERT_NE(spin, nullptr);
             QTest::keyClick(rig.Item<QLineEdit>(IDC_BORDER_WIDTH), Qt::Key_Up);
         },
         {"frame/frame margin"}, [&] { return c.m_frame.m_frameMargin == 1; }, 1},
        {"regions overlap", [&] { rig.Click(IDC_REGION_OVERLAP); }, {"frame/pane overlap"},
         [&] { return c.m_frame.m_paneOverlap == 1 && !rig.Enabled(IDC_REGION_LINE); }, 1},
        {"no X axis", [&] { rig.Click(IDC_SHOW_X_AXIS); }, {"frame/X axis shown"},
         [&] { return c.m_frame.m_xAxisShown == 0; }, 1},
        {"no region buttons", [&] { rig.Click(IDC_REGION_BUTTON); }, {"frame/pane buttons"},
         [&] { return c.m_frame.m_paneButtons == 0; }, 1},
        {"a colour after the layout leaves the layout", [&] { rig.PickColour(IDC_GRADIENT_END, 20); },
         {"draw/gradation end colour"}, always, 1},
        {"image method", [&] { rig.Choose(IDC_BACK_METHOD, 6); }, {"draw/background type"},
         [&] { return rig.Shown(IDC_BACK_IMAGE_BROWSE); }, 1},
        {"image dialog cancelled", [&] {
             // An empty path makes the helper reject the dialog. The image path must then stay
             // empty and the chart untouched.
             AnswerFileDialog(QString());
             rig.Item<QPushButton>(IDC_BACK_IMAGE_BROWSE)->click();
         },
         {}, [&] { return rig.Text(IDC_BACK_IMAGE).isEmpty(); }, 1},
        {"image picked", [&] {
             AnswerFileDialog(bitmap);
             rig.Item<QPushButton>(IDC_BACK_IMAGE_BROWSE)->click();
         },
         {"draw/background text"},
         [&] { return c.m_draw.m_backgroundText == bitmap && rig.Text(IDC_BACK_IMAGE) == bitmap; }, 1},
        // These wait for the save.
        {"no title or scroll bar", [&] { rig.Click(IDC_TITLE_BAR); rig.Click(IDC_SCROLL_BAR); }, {},
         [&] { return !rig.Checked(IDC_TITLE_BAR) && !rig.Checked(IDC_SCROLL_BAR); }, 1},
        {"no wizard: the load format radios", [&] { rig.Click(IDC_DATA_WIZARD); rig.Click(IDC_LOAD_EACH); }, {},
         [&] { return rig.Enabled(IDC_LOAD_BASIC) && rig.Checked(IDC_LOAD_EACH); }, 1},
        {"Enter and Escape stay in the page", [&] {
             // The host counts the keys and OK presses that get through to it. In a dialog these
             // keys would press the default button or close the window, so both counts must stay
             // at zero and the host must stay open.
             for (const UINT id : {IDC_LEFT_Y_WIDTH, IDC_BORDER_WIDTH, IDC_REGION_LINE}) {
                 QTest::keyClick(rig.Item(id), Qt::Key_Return);
                 QTest::keyClick(rig.Item(id), Qt::Key_Escape);
             }
         },
         {}, [&] { return rig.host.keys == 0 && rig.host.okPresses == 0 && rig.host.isVisible(); }, 1},
    };
    const CProperty_BASE original;
    // The chart as it was when the page opened, kept apart from the per-step copies for the last
    // check, that no field outside the page's own has moved.
    CProperty_BASE opened;
    opened.CopyProperty(&c, 0, 1);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        CProperty_BASE before;
        // Taken again before each step, so a step answers only for its own changes.
        before.CopyProperty(&c, 0, 1);
        const size_t pushes = rig.preview.pushes.size();
        step.act();
        // The lists are compared in order, so a step that changes several fields must name them in
        // the order DifferingFields reports them.
        EXPECT_EQ(DifferingFields(before, c), step.changed);
        EXPECT_TRUE(step.holds());
        EXPECT_EQ(rig.After(), step.afterEvent);
        // Whatever reached the chart reached the preview as it stands.
        if (!step.changed.isEmpty()) {
            // More pushes are required, not exactly one, because a step made with Choose or by
            // typing can pass through intermediate values. Only the last push has to match the
            // chart, and it has to in every field.
            ASSERT_GT(rig.preview.pushes.size(), pushes);
            EXPECT_EQ(DifferingFields(*rig.preview.pushes.back(), c), QStringList{});
        }
    }

    // The save takes the rest, shows the kept width and names the range it kept.
    CProperty_BASE before;
    // Taken after all the steps, so the difference that follows shows just what the save itself
    // writes: the check boxes and the radio that did not go into the chart when clicked.
    before.CopyProperty(&c, 0, 1);
    // Has to exist before the save, as it collects the messages shown while it is alive.
    dialog_tests::MessageLog messages;
    rig.page->SavePropertyInfo(0);
    EXPECT_EQ(DifferingFields(before, c),
              (QStringList{"frame/scroll bar shown", "frame/title bar shown", "event/import format",
                           "event/import wizard"}));
    EXPECT_EQ(c.m_event.m_importFormat, 2);
    // The edit was cleared two steps after 120 was accepted into the chart by the "left width"
    // steps; the save puts the chart's value back in the edit.
    EXPECT_EQ(rig.Text(IDC_LEFT_Y_WIDTH), QStringLiteral("120"));
    EXPECT_EQ(rig.Text(IDC_RIGHT_Y_WIDTH), QStringLiteral("500"));
    // One message only, for the 900 typed into the right width, which was kept as 500. The emptied
    // left width is restored without one.
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("0에서 500 사이의 정수를 입력하십시오.")});
    EXPECT_EQ(rig.After(), 1);
    // Nothing outside the page's fields moved.
    for (const QString& field : DifferingFields(opened, c))
        EXPECT_TRUE(field.startsWith(QLatin1String("draw/")) || field.startsWith(QLatin1String("frame/")) ||
                    field.startsWith(QLatin1String("event/import")))
            << field.toStdString();
    // A save with 0 stores into the chart alone; the screen's file is written only by a save with
    // 1.
    EXPECT_FALSE(QFile::exists(rig.SettingsFile()));
}

TEST(RegionPage, UncheckingTheYAxisStoresMinusOneAndCheckingRestoresThePosition)
{
    // A presence of -1 means the axis is hidden, and 0 to 3 are the positions in the combo box.
    // The position has to be remembered somewhere other than the chart, since hiding overwrites it
    // there.
    struct Case {
        int stored;   // in the chart as the page opens
        int shown;    // the position the combo shows
        int chosen;   // picked before the uncheck (-1: none)
        int restored; // after the check again
    };
    // For the second case: opens at 0, the user picks 2, unchecking stores -1, checking again
    // brings back 2 and not the 0 it opened with. For the last: 7 shows as 3, and 3 is what
    // returns.
    const Case cases[] = {
        {1, 1, -1, 1}, // "좌측"
        {0, 0, 2, 2},  // "양쪽", then "우측"
        {-1, 3, -1, 3}, // hidden: "우측(자동)" until checked
        {7, 3, -1, 3},  // beyond the positions: the last one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        RegionRig rig;
        rig.chart.m_frame.m_yAxisPresence = c.stored;
        rig.Open();
        EXPECT_EQ(rig.Combo(IDC_Y_AXIS_POS)->currentIndex(), c.shown);
        EXPECT_EQ(rig.Checked(IDC_SHOW_Y_AXIS), c.stored >= 0);
        EXPECT_EQ(rig.Enabled(IDC_Y_AXIS_POS), c.stored >= 0);
        // An axis stored as hidden opens with the box already off, so the uncheck is skipped and
        // the click after this block is the first one.
        if (c.stored >= 0) {
            if (c.chosen >= 0) {
                rig.Choose(IDC_Y_AXIS_POS, c.chosen);
                EXPECT_EQ(rig.chart.m_frame.m_yAxisPresence, c.chosen);
                EXPECT_EQ(rig.After(), 1);
            }
            rig.Click(IDC_SHOW_Y_AXIS);
            EXPECT_EQ(rig.chart.m_frame.m_yAxisPresence, -1);
            EXPECT_EQ(rig.preview.pushes.back()->m_frame.m_yAxisPresence, -1);
            EXPECT_FALSE(rig.Enabled(IDC_Y_AXIS_POS));
            EXPECT_EQ(rig.After(), 1);
            // Saved while hidden, and remembered across the save.
            rig.page->SavePropertyInfo(0);
            // The save must not write the combo box's position over the -1, even though the
            // disabled combo still shows one.
            EXPECT_EQ(rig.chart.m_frame.m_yAxisPresence, -1);
        }
        rig.Click(IDC_SHOW_Y_AXIS);
        EXPECT_EQ(rig.chart.m_frame.m_yAxisPresence, c.restored);
        EXPECT_EQ(rig.Combo(IDC_Y_AXIS_POS)->currentIndex(), c.restored);
        EXPECT_TRUE(rig.Enabled(IDC_Y_AXIS_POS));
        EXPECT_EQ(rig.After(), 1);
        // Saves once more with the axis shown, to see that the restored position is stored and was
        // not only displayed.
        rig.page->SavePropertyInfo(0);
        EXPECT_EQ(rig.chart.m_frame.m_yAxisPresence, c.restored);
        EXPECT_EQ(rig.preview.pushes.back()->m_frame.m_yAxisPresence, c.restored);
    }
}

TEST(RegionPage, ExportSettingsAndAutoScrollComeFromMainPropertyInf)
{
    // Flattens the JSON read back by Python into nested maps, whose comparison does not depend on
    // the order of sections or keys in the file.
    const auto sections = [](const QJsonObject& file) {
        QMap<QString, QMap<QString, QString>> out;
        for (auto s = file.begin(); s != file.end(); ++s) {
            const QJsonObject keys = s.value().toObject();
            for (auto k = keys.begin(); k != keys.end(); ++k)
                out[s.key()][k.key()] = k.value().toString();
        }
        return out;
    };
    using Keys = QMap<QString, QString>;
    // The two sections the page writes, with the values as the text they have in the file.
    const auto exports = [](const char* size, const char* html, const char* overlap, const char* data) {
        return QMap<QString, Keys>{{"IMAGE", Keys{{"Size", size}, {"Html", html}}},
                                   {"FASTMODE", Keys{{"MaxOverlap", overlap}, {"MaxData", data}}}};
    };

    // No file: "전체화면", HTML viewing on, 10 lines, 100000 data; written only with 1.
    {
        RegionRig rig;
        rig.Open();
        EXPECT_EQ(rig.Text(IDC_IMAGE_SIZE), QStringLiteral("전체화면"));
        EXPECT_TRUE(rig.Checked(IDC_HTML_VIEW));
        EXPECT_EQ(rig.Text(IDC_MAX_OVERLAP), QStringLiteral("10"));
        EXPECT_EQ(rig.Text(IDC_MAX_DATA), QStringLiteral("100000"));
        EXPECT_FALSE(rig.Shown(IDC_MAX_OVERLAP));
        EXPECT_TRUE(rig.Enabled(IDC_SCROLL_BAR));
        // Neither a save with 0 nor leaving the page may create the file; the save with 1 after it
        // does, with the defaults that were shown.
        rig.page->SavePropertyInfo(0);
        rig.page->OnKillActive();
        EXPECT_FALSE(QFile::exists(rig.SettingsFile()));
        rig.page->SavePropertyInfo(1);
        EXPECT_EQ(sections(dialog_tests::ReadIniWithPython(rig.SettingsFile())), exports("0", "1", "10", "100000"));
        // These settings belong to the screen's file and not to the chart, so saving them asks for
        // no redraw.
        EXPECT_EQ(rig.After(), -1);
    }

    // Files of either encoding: the values shown within their ranges, the user's changes
    // written back in the file's encoding beside its other sections; "하단 스크롤 보기"
    // disabled while AutoScroll is 1, whenever the page is shown.
    struct Case {
        const char* encoding;
        const char* readAs;
        const char* text;
        int size;
        bool html;
        const char* overlap;
        const char* data;
        bool autoScroll;
        QMap<QString, Keys> written; // after choosing "현재차트(타이틀/스크롤제외)" and toggling HTML
    };
    // The second file is out of range throughout: size 9 shows as 3, overlap 25 as 10 and data 50
    // as 100, and Html=7 counts as on. The save then writes the limited values, and toggling HTML
    // turns it to 0.
    const Case cases[] = {
        {"cp949", "cp949",
         "[IMAGE]\r\nSize=2\r\nHtml=0\r\n[FASTMODE]\r\nMaxOverlap=4\r\nMaxData=5000\r\n[FRAME]\r\nAutoScroll=1\r\n"
         "[메모]\r\n설명=한글 그대로\r\n",
         2, false, "4", "5000", true, exports("3", "1", "4", "5000")},
        {"utf-16-le", "utf-16",
         "[FRAME]\r\nAutoScroll=0\r\n[IMAGE]\r\nSize=9\r\nHtml=7\r\n[FASTMODE]\r\nMaxOverlap=25\r\nMaxData=50\r\n", 3,
         true, "10", "100", false, exports("3", "0", "10", "100")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoding);
        RegionRig rig;
        // Written before the page opens, because opening is when the values are read.
        ASSERT_TRUE(dialog_tests::WriteTextWithPython(rig.SettingsFile(), QString::fromUtf8(c.text), c.encoding));
        rig.Open();
        EXPECT_EQ(rig.Combo(IDC_IMAGE_SIZE)->currentIndex(), c.size);
        EXPECT_EQ(rig.Checked(IDC_HTML_VIEW), c.html);
        EXPECT_EQ(rig.Text(IDC_MAX_OVERLAP), QLatin1String(c.overlap));
        EXPECT_EQ(rig.Text(IDC_MAX_DATA), QLatin1String(c.data));
        EXPECT_EQ(rig.Enabled(IDC_SCROLL_BAR), !c.autoScroll);
        // The frame enables it from the function page's setting; the next showing
        // follows the file again.
        rig.page->EnableScrollCheck(TRUE);
        EXPECT_TRUE(rig.Enabled(IDC_SCROLL_BAR));
        rig.page->OnSetActive();
        EXPECT_EQ(rig.Enabled(IDC_SCROLL_BAR), !c.autoScroll);

        rig.Choose(IDC_IMAGE_SIZE, 3);
        rig.Click(IDC_HTML_VIEW);
        rig.page->SavePropertyInfo(1);
        QMap<QString, Keys> file = sections(dialog_tests::ReadIniWithPython(rig.SettingsFile(), c.readAs));
        EXPECT_EQ(file.value("FRAME"), (Keys{{"AutoScroll", c.autoScroll ? "1" : "0"}}));
        // Only the cp949 file has this section. Its Korean key and value must survive a save by a
        // page that knows nothing of them. It is taken out so that what remains can be compared
        // whole.
        if (QLatin1String(c.encoding) == QLatin1String("cp949")) {
            EXPECT_EQ(file.take("메모"), (Keys{{"설명", "한글 그대로"}}));
        }
        file.remove("FRAME");
        EXPECT_EQ(file, c.written);

        // A chart switch keeps the screen's file settings; the reset shows the defaults,
        // which the next save writes.
        rig.page->InitPage(1);
        // InitPage with 1 reloads from the chart and leaves the file's settings as they are, while
        // 0 resets these too. The scroll bar check box follows AutoScroll in both cases, as that
        // setting is not among those reset.
        EXPECT_EQ(rig.Combo(IDC_IMAGE_SIZE)->currentIndex(), 3);
        EXPECT_EQ(rig.Enabled(IDC_SCROLL_BAR), !c.autoScroll);
        rig.page->InitPage(0);
        EXPECT_EQ(rig.Combo(IDC_IMAGE_SIZE)->currentIndex(), 0);
        EXPECT_TRUE(rig.Checked(IDC_HTML_VIEW));
        EXPECT_EQ(rig.Text(IDC_MAX_DATA), QStringLiteral("100000"));
        EXPECT_EQ(rig.Enabled(IDC_SCROLL_BAR), !c.autoScroll);
        rig.page->SavePropertyInfo(1);
        file = sections(dialog_tests::ReadIniWithPython(rig.SettingsFile(), c.readAs));
        file.remove("FRAME");
        file.remove("메모");
        EXPECT_EQ(file, exports("0", "1", "10", "100000"));
    }
}

TEST(RegionPage, TheResetTheReloadsAndWhatASaveTellsTheChart)
{
    // What one edit makes the save report, with the page's owner or without one.
    struct Case {
        const char* what;
        bool withOwner;
        // Works on a rig that is already open; the save follows it, and the event value is read
        // only after that.
        std::function<void(RegionRig&)> edit;
        int afterEvent;
    };
    const Case cases[] = {
        {"nothing", true, [](RegionRig&) {}, -1},
        {"a colour", true, [](RegionRig& r) { r.PickColour(IDC_TEXT_COLOUR, 5); }, 0},
        {"a colour, then the title bar", true,
         [](RegionRig& r) {
             r.PickColour(IDC_BACK_COLOUR, 7);
             r.Click(IDC_TITLE_BAR);
         },
         1},
        {"the separator", true, [](RegionRig& r) { r.Click(IDC_REGION_LINE); }, 0},
        {"the newest-first saving", false, [](RegionRig& r) { r.Click(IDC_SAVE_NEWEST_FIRST); }, 0},
        {"the border typed without an owner", false,
         [](RegionRig& r) { r.Type(IDC_BORDER_WIDTH, QStringLiteral("4")); }, 1},
        {"the image path typed", false, [](RegionRig& r) { r.Type(IDC_BACK_IMAGE, QStringLiteral("C:\\a.bmp")); }, 0},
        {"the reset of a changed layout", true, [](RegionRig& r) { r.page->InitPage(0); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new page for every case, because the event value is never lowered by an edit and would
        // carry over to the next one.
        RegionRig rig;
        // Differs from a fresh chart, so that the reset case really changes the layout and has to
        // report 1.
        rig.chart.m_frame.m_frameMargin = 2;
        rig.Open(c.withOwner);
        c.edit(rig);
        rig.page->SavePropertyInfo(0);
        EXPECT_EQ(rig.After(), c.afterEvent);
    }

    // A face that is not installed, a size not in the list and a semi-bold weight stay as
    // the chart has them; the style shows "보통".
    RegionRig rig;
    CProperty_BASE& chart = rig.chart;
    // No list holds this face, so the combo box has no selection. The save must then leave the
    // chart's name alone instead of storing an empty one.
    chart.m_draw.m_fontName = QStringLiteral("없는 글꼴 Kavra");
    chart.m_draw.m_fontSize = 13;
    chart.m_draw.m_fontWeight = 600;
    chart.m_draw.m_backgroundType = 11;
    chart.m_draw.m_barGap = 3; // another page's field
    chart.m_frame.m_leftYAxisWidth = 100;
    chart.m_frame.m_yAxisPresence = 1;
    chart.m_frame.m_paneOverlap = 1;
    chart.m_event.m_importWizard = 0;
    CConfigSubChartRegion& page = rig.Open();
    CProperty_BASE opened;
    // Taken after opening, so a save that altered any value the page cannot show would appear as a
    // difference.
    opened.CopyProperty(&chart, 0, 1);
    EXPECT_EQ(rig.Combo(IDC_FONT_FACE)->currentIndex(), -1);
    EXPECT_EQ(rig.Combo(IDC_FONT_SIZE)->currentIndex(), -1);
    EXPECT_EQ(rig.Text(IDC_FONT_STYLE), QStringLiteral("보통"));
    EXPECT_TRUE(rig.Enabled(IDC_LOAD_ALL));
    EXPECT_FALSE(rig.Enabled(IDC_REGION_LINE));
    page.SavePropertyInfo(0);
    EXPECT_EQ(DifferingFields(opened, chart), QStringList{});
    EXPECT_EQ(rig.After(), -1);

    // A skin change recolours the background and text buttons and chooses the font again.
    const QString installed = rig.Combo(IDC_FONT_FACE)->itemText(0);
    chart.m_draw.m_backgroundColor = 0x123456;
    chart.m_draw.m_textColor = 0x654321;
    chart.m_draw.m_fontName = installed.toUpper();
    chart.m_draw.m_fontSize = 20;
    chart.m_draw.m_fontWeight = 700;
    chart.m_draw.m_italic = 1;
    // The fields above were set directly in the chart, which the page cannot notice by itself. The
    // reload has to fetch them.
    page.ReloadSkinPage();
    EXPECT_EQ(rig.Picker(IDC_BACK_COLOUR)->GetColour(), 0x123456u);
    EXPECT_EQ(rig.Picker(IDC_TEXT_COLOUR)->GetColour(), 0x654321u);
    EXPECT_EQ(rig.Combo(IDC_FONT_FACE)->currentIndex(), 0);
    EXPECT_EQ(rig.Text(IDC_FONT_SIZE), QStringLiteral("20"));
    EXPECT_EQ(rig.Text(IDC_FONT_STYLE), QStringLiteral("굵게기울임"));

    // The reset: a fresh chart's values into the chart at once and to the preview; other
    // pages' fields stay.
    page.InitPage(0);
    const CProperty_BASE fresh;
    // The bar gap of 3 is the one difference left: it is not among this page's fields, so the
    // reset must not touch it.
    EXPECT_EQ(DifferingFields(fresh, chart), QStringList{QStringLiteral("draw/bar gap")});
    EXPECT_EQ(DifferingFields(*rig.preview.pushes.back(), chart), QStringList{});
    EXPECT_EQ(rig.Combo(IDC_BACK_METHOD)->currentIndex(), 0);
    EXPECT_TRUE(rig.Shown(IDC_BACK_COLOUR));
    EXPECT_EQ(rig.Combo(IDC_Y_AXIS_POS)->currentIndex(), fresh.m_frame.m_yAxisPresence);
    EXPECT_EQ(rig.After(), 1);

    // A chart switch: the page shows the other chart and saves it unchanged.
    CProperty_BASE other;
    other.m_frame.m_xAxisHeight = 35;
    other.m_frame.m_yAxisPresence = -1;
    other.m_draw.m_backgroundType = 9;
    other.m_draw.m_gridUnitWidth = 0;
    CProperty_BASE otherOpened;
    otherOpened.CopyProperty(&other, 0, 1);
    // The reset left the value at 1, and it would stay there. Clearing it lets the last check show
    // that switching and saving an unedited chart asks for nothing.
    page.SetPropertyAfterEvent(enPropertyAfterNone);
    // The new chart must be set first, since InitPage with 1 fills the controls from whichever
    // chart the page holds.
    page.SetChart(&other);
    page.InitPage(1);
    EXPECT_EQ(rig.Text(IDC_X_AXIS_HEIGHT), QStringLiteral("35"));
    EXPECT_FALSE(rig.Checked(IDC_SHOW_Y_AXIS));
    EXPECT_TRUE(rig.Shown(IDC_BAND_VERT));
    EXPECT_FALSE(rig.Enabled(IDC_BAND_HORZ));
    page.SavePropertyInfo(0);
    // The hidden axis, the vertical bands and the grid unit of 0 all differ from the chart shown
    // before, so a control left over from it would show up here as a changed field.
    EXPECT_EQ(DifferingFields(otherOpened, other), QStringList{});
    EXPECT_EQ(rig.After(), -1);
}

} // namespace region_page_test
