/*
 * Tests the single-page chart settings dialog, CConfigMiniFrameDlg, by clicking and typing in it
 * during RunModal and then checking the record, the messages sent and the settings file. Many
 * controls write into the record as soon as they are used, while others, such as the scroll bar
 * check, wait for Apply or OK. For that reason several tests read the record inside the lambda,
 * before Apply, and again after the run. Locals carry those readings out of the lambda, which has
 * to finish with OK or Close so that the run ends.
 */
#include "DialogTestSupport.h"
#include "MiniConfigSupport.h"

#include "ChartDialogs/ConfigMiniFrameDlg.h"
#include "ChartDialogs/MiniConfigIds.h"
#include "compact/CompactRecordFields.h"

#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include <QDir>
#include <QTemporaryDir>

using namespace mini_ids;
using namespace mini_tests;

namespace {

// A chart with two extra Y layers whose settings all differ from the defaults.
void FillMiniFrameChart(CProperty_BASE& chart)
{
    // The values are chosen to leave room for a visible change: the cross-hair starts off at kind
    // -1 and the Y axis starts shown at 2, so one click on each check turns it round.
    chart.m_draw.m_titleDisplay = 2;
    compact::TitleLayout(chart) = 1;
    chart.m_draw.m_backgroundColor = 0x101010;
    chart.m_draw.m_textColor = 0x202020;
    chart.m_draw.m_rightMarginKind = 0;
    chart.m_draw.m_rightMarginRecords = 7;
    chart.m_draw.m_rightMarginPixels = 33;
    compact::AutoSwitchSec(chart) = 9;
    chart.m_frame.m_yAxisPresence = 2;
    chart.m_frame.m_scrollBarShown = 1;
    chart.m_event.m_crossHairKind = -1;
    chart.m_xLayer.m_gridStyle = 0;
    chart.m_xLayer.m_gridWeight = 3;
    // The two layers must exist before the loop below indexes them.
    chart.m_yLayers.append();
    chart.m_yLayers.append();
    // Layer 0 already has thickness 1, the other two are thicker. When a dashed style is picked,
    // only layers 1 and 2 therefore report a changed weight.
    const int weights[] = {1, 3, 2};
    for (int i = 0; i < 3; ++i) {
        CProperty_YLAYER& y = i == 0 ? chart.m_price : chart.m_yLayers[i - 1];
        // Adding the index gives each layer its own colours, so a layer left out when saving keeps
        // a value that differs from the expected one.
        y.m_backColor = 0x300000 + i;
        y.m_textColor = 0x400000 + i;
        y.m_gridColor = 0x500000 + i;
        y.m_gridStyle = 0;
        y.m_gridWeight = weights[i];
    }
}

// The order of the members matters. The log comes first because both windows are given it, and
// owner comes before the widgets that refer to it. Destruction runs in reverse, so control has
// left its parent by the time owner is destroyed, and owner does not try to delete a member as its
// child.
struct MiniFrame {
    QList<Logged> log;
    mini_tests::LoggingWindow owner{QStringLiteral("owner"), log};
    mini_tests::LoggingWindow chartWindow{QStringLiteral("chart"), log, &owner};
    QWidget control{&owner};
};

} // namespace

TEST(MiniConfigFrame, ApplyOkAndCloseSendTheirMessagesToTheirWindowsInOrder)
{
    // The program's own template of that id must not be taken inside the dialog's run.
    dialog_tests::AddHostTemplate(IDD_CONFIG_MINI_FRAME);
    struct Case {
        const char* name;
        QList<UINT> buttons;
        int result;
        // The messages in the exact order of arrival over both windows, which share one log. The
        // chart window gets one for each Apply or OK. The owner gets a single one at the end, with
        // 1 after OK and 0 after Close.
        QList<Logged> expected;
    };
    const QString chart = QStringLiteral("chart"), owner = QStringLiteral("owner");
    // In the first row three buttons give four messages, because OK first tells the chart window,
    // like an Apply, and then tells the owner. In the last row an earlier Apply does not alter the
    // 0 that Close reports.
    const Case cases[] = {
        {"apply twice, then OK",
         {IDC_MINI_APPLY, IDC_MINI_APPLY, IDC_MINI_OK},
         IDOK,
         {{chart, WM_CHART_PROPERTY_CHANGE, 8, 0},
          {chart, WM_CHART_PROPERTY_CHANGE, 8, 0},
          {chart, WM_CHART_PROPERTY_CHANGE, 8, 0},
          {owner, WM_CHART_PROPERTY_CHANGE, 1, -1}}},
        {"close", {IDC_MINI_CLOSE}, IDCANCEL, {{owner, WM_CHART_PROPERTY_CHANGE, 0, -1}}},
        {"apply, then close", {IDC_MINI_APPLY, IDC_MINI_CLOSE}, IDCANCEL,
         {{chart, WM_CHART_PROPERTY_CHANGE, 8, 0}, {owner, WM_CHART_PROPERTY_CHANGE, 0, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MiniFrame host;
        CProperty_BASE record;
        // The dialog is given the inner control, which logs nothing. The closing message is
        // expected at the window that contains it.
        CConfigMiniFrameDlg dialog(&host.control);
        dialog.SetParentWnd(&host.chartWindow);
        dialog.SetChart(&record);
        QString caption;
        bool openAfterKeys = false;
        const int result = mini_tests::RunModal(dialog, [&] {
            caption = dialog.Caption();
            // Enter and Escape, on the dialog and in a control, neither close nor send.
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Enter}) {
                QTest::keyClick(&dialog, key);
                QTest::keyClick(dialog.GetDlgItem(IDC_MINI_DRAG_ZOOM), key);
            }
            // Must be read before the buttons are clicked, as they fill the log and close the
            // dialog.
            openAfterKeys = dialog.isVisible() && host.log.isEmpty();
            for (const UINT id : c.buttons)
                ClickItem(dialog, id);
        });
        EXPECT_EQ(caption, QStringLiteral("차트 속성 설정"));
        EXPECT_TRUE(openAfterKeys);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(host.log, c.expected);
    }
}

TEST(MiniConfigFrame, WithoutWindowsApplyAndOkSaveAndSendNothing)
{
    QList<Logged> log;
    // No pointer to this window is handed to the dialog. It is there so that a message sent to a
    // window at random would leave a trace in the log.
    mini_tests::LoggingWindow bystander(QStringLiteral("bystander"), log);
    CProperty_BASE record;
    CConfigMiniFrameDlg dialog;
    dialog.SetChart(&record);
    const int result = mini_tests::RunModal(dialog, [&] {
        // The scroll bar is shown by default, so one click must store 0. That proves the record is
        // saved even when there is nobody to notify.
        ClickItem(dialog, IDC_MINI_SCROLL_SHOW);
        ClickItem(dialog, IDC_MINI_APPLY);
        ClickItem(dialog, IDC_MINI_OK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(record.m_frame.m_scrollBarShown, 0);
    EXPECT_TRUE(log.isEmpty());
}

TEST(MiniConfigFrame, ApplyWritesTheControlsIntoTheRecordAndEveryYLayer)
{
    MiniFrame host;
    CProperty_BASE record;
    FillMiniFrameChart(record);
    // Copied after filling and before the dialog runs. The expected changes are later written into
    // this copy, so fields that are not listed must keep their filled values.
    const auto expected = mini_tests::Copy(record);

    CConfigMiniFrameDlg dialog(&host.control);
    dialog.SetParentWnd(&host.chartWindow);
    dialog.SetChart(&record);
    int thickShown = -1;
    QStringList changedAtOnce;
    const int result = mini_tests::RunModal(dialog, [&] {
        // Eight different colours, so that two controls writing into each other's field would be
        // noticed.
        const std::pair<UINT, COLORREF> colours[] = {
            {IDC_MINI_CHART_BACK, 0x0000AA}, {IDC_MINI_CHART_TEXT, 0x0000BB}, {IDC_MINI_X_AXIS_BACK, 0x0000CC},
            {IDC_MINI_X_AXIS_TEXT, 0x0000DD}, {IDC_MINI_Y_AXIS_BACK, 0x00AA00}, {IDC_MINI_Y_AXIS_TEXT, 0x00BB00},
            {IDC_MINI_VERT_GRID_COLOR, 0xAA0000}, {IDC_MINI_HORZ_GRID_COLOR, 0xBB0000}};
        for (const auto& [id, colour] : colours)
            PickColour(dialog, id, colour);
        // Taken after the colours are picked, so changedAtOnce covers only the clicks and the
        // style choice that follow.
        const auto before = mini_tests::Copy(record);
        ClickItem(dialog, IDC_MINI_TITLE_LAYOUT_ONE);
        ClickItem(dialog, IDC_MINI_VERT_GRID_SHOW);
        ClickItem(dialog, IDC_MINI_HORZ_GRID_SHOW);
        // A dashed style: every layer thicker than one pixel becomes one pixel wide.
        auto* styles = Item<CLineStyleComboBox>(dialog, IDC_MINI_HORZ_GRID_STYLE);
        Pick(styles, EntryOf(styles, 3));
        // Read straight after the style is picked: the thickness list has to follow the dash rule
        // at once, not only the record.
        thickShown = Item<CLineThickComboBox>(dialog, IDC_MINI_HORZ_GRID_THICK)->GetCurLineThick();
        ClickItem(dialog, IDC_MINI_Y_AXIS_SHOW);
        ClickItem(dialog, IDC_MINI_CROSS_HAIR);
        ClickItem(dialog, IDC_MINI_DRAG_ZOOM);
        ClickItem(dialog, IDC_MINI_SCROLL_SHOW);
        // Read before Apply. The scroll bar was clicked just above but must be missing from this
        // list, because it waits for Apply.
        changedAtOnce = mini_tests::ChartDiff(record, *before);
        ClickItem(dialog, IDC_MINI_APPLY);
        ClickItem(dialog, IDC_MINI_CLOSE);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(thickShown, 1);
    // The handlers wrote at once; colours and the scroll bar wait for Apply.
    EXPECT_EQ(changedAtOnce.join(", ").toStdString(),
              QStringList({"frame/Y-axis presence", "event/drag zoom", "event/cross-hair kind", "draw/title direction",
                           "x axis/grid shown", "layer 0/horizontal grid", "layer 0/grid style", "layer 1/horizontal grid",
                           "layer 1/grid style", "layer 1/grid weight", "layer 2/horizontal grid", "layer 2/grid style",
                           "layer 2/grid weight"}).join(", ").toStdString());

    // A reference to the copy itself, so the assignments below turn it into the expected record.
    CProperty_BASE& want = *expected;
    compact::TitleLayout(want) = 2;
    want.m_draw.m_backgroundColor = 0x0000AA;
    want.m_draw.m_textColor = 0x0000BB;
    want.m_xLayer.m_backgroundColor = 0x0000CC;
    want.m_xLayer.m_textColor = 0x0000DD;
    want.m_xLayer.m_gridColor = 0xAA0000;
    want.m_xLayer.m_gridShown = 0;
    want.m_frame.m_scrollBarShown = 0;
    // A shown axis, here 2, is hidden by one click and stored as -1.
    want.m_frame.m_yAxisPresence = -1;
    want.m_event.m_crossHairKind = 2;
    want.m_event.m_dragZoom = 0;
    for (int i = 0; i < 3; ++i) {
        CProperty_YLAYER& y = i == 0 ? want.m_price : want.m_yLayers[i - 1];
        y.m_backColor = 0x00AA00;
        y.m_textColor = 0x00BB00;
        y.m_gridColor = 0xBB0000;
        y.m_horizontalGrid = 0;
        y.m_gridStyle = 3;
        y.m_gridWeight = 1;
    }
    EXPECT_EQ(Differences(record, want), "");
    // One message to the chart window for Apply and one to the owner for Close. The controls that
    // write at once send nothing.
    EXPECT_EQ(host.log.size(), 2);
}

TEST(MiniConfigFrame, GridStyleAndThicknessKeepTheDashRule)
{
    struct Case {
        const char* name;
        // Decides what picked means: a line style when true, a thickness when false.
        bool pickStyle; // else the thickness
        int style, thick, picked;
        int wantStyle, wantThick;
    };
    // A dashed style and a thickness above 1 exclude each other, and the latest choice wins.
    // Picking style 2 at thickness 3 brings the thickness to 1; picking thickness 2 with style 4
    // brings the style back to solid, 0. Solid accepts any of these thicknesses, and thickness 1
    // accepts any of these styles.
    const Case cases[] = {
        {"dashed style with thickness 3", true, 0, 3, 2, 2, 1},
        {"solid style keeps thickness 3", true, 2, 3, 0, 0, 3},
        {"thickness 2 with a dashed style", false, 4, 1, 2, 0, 2},
        {"thickness 1 keeps the dashed style", false, 4, 3, 1, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProperty_BASE record;
        record.m_xLayer.m_gridStyle = c.style;
        record.m_xLayer.m_gridWeight = c.thick;
        CConfigMiniFrameDlg dialog;
        dialog.SetChart(&record);
        // -1 matches none of the expected values, so a lambda that never got this far would fail
        // the checks.
        int styleShown = -1, thickShown = -1;
        mini_tests::RunModal(dialog, [&] {
            auto* styles = Item<CLineStyleComboBox>(dialog, IDC_MINI_VERT_GRID_STYLE);
            auto* thicks = Item<CLineThickComboBox>(dialog, IDC_MINI_VERT_GRID_THICK);
            if (c.pickStyle)
                Pick(styles, EntryOf(styles, c.picked));
            else
                Pick(thicks, EntryOf(thicks, c.picked));
            styleShown = int(styles->GetCurLineStyle());
            thickShown = thicks->GetCurLineThick();
            // Closed without Apply, so the values checked in the record can only have been written
            // when the entry was picked.
            ClickItem(dialog, IDC_MINI_CLOSE);
        });
        EXPECT_EQ(record.m_xLayer.m_gridStyle, c.wantStyle);
        EXPECT_EQ(record.m_xLayer.m_gridWeight, c.wantThick);
        EXPECT_EQ(styleShown, c.wantStyle);
        EXPECT_EQ(thickShown, c.wantThick);
    }
}

TEST(MiniConfigFrame, TitleCheckAndKindRadiosFollowTheStoredMode)
{
    struct Case {
        const char* name;
        int mode;
        bool checked, radiosEnabled;
        int kindChecked; // -1 none, 0 "제목", 1 "제목,값"
        QList<UINT> clicks;
        int modeAfterClicks;
        int modeAfterApply;
    };
    // Mode -1 is hidden, 0 the title, 2 the title with its value, and 1 is shown with neither kind
    // selected. A hidden title still has the second kind checked behind disabled radios, so
    // showing it again gives 2. Mode 1 must survive Apply although no radio stands for it.
    const Case cases[] = {
        {"mode 1: shown, no kind, kept", 1, true, true, -1, {}, 1, 1},
        {"hidden, then shown with title and value", -1, false, false, 1, {IDC_MINI_TITLE_SHOW}, 2, 2},
        {"title, then title and value", 0, true, true, 0, {IDC_MINI_TITLE_KIND_VALUE}, 2, 2},
        {"title and value, then title", 2, true, true, 1, {IDC_MINI_TITLE_KIND_NAME}, 0, 0},
        {"shown, then hidden", 2, true, true, 1, {IDC_MINI_TITLE_SHOW}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProperty_BASE record;
        record.m_draw.m_titleDisplay = c.mode;
        CConfigMiniFrameDlg dialog;
        dialog.SetChart(&record);
        bool checked = false, enabled = false;
        // Start values outside the range of the cases, so they cannot be mistaken for a reading.
        int kind = -2, afterClicks = -9;
        mini_tests::RunModal(dialog, [&] {
            checked = Checked(dialog, IDC_MINI_TITLE_SHOW);
            enabled = dialog.GetDlgItem(IDC_MINI_TITLE_LAYOUT_AUTO)->isEnabled() &&
                      dialog.GetDlgItem(IDC_MINI_TITLE_KIND_NAME)->isEnabled();
            kind = Checked(dialog, IDC_MINI_TITLE_KIND_NAME) ? 0 : Checked(dialog, IDC_MINI_TITLE_KIND_VALUE) ? 1 : -1;
            for (const UINT id : c.clicks)
                ClickItem(dialog, id);
            // Read between the clicks and Apply: the clicks must have stored the mode already, and
            // Apply must then leave it alone.
            afterClicks = record.m_draw.m_titleDisplay;
            ClickItem(dialog, IDC_MINI_APPLY);
            ClickItem(dialog, IDC_MINI_CLOSE);
        });
        EXPECT_EQ(checked, c.checked);
        EXPECT_EQ(enabled, c.radiosEnabled);
        EXPECT_EQ(kind, c.kindChecked);
        EXPECT_EQ(afterClicks, c.modeAfterClicks);
        EXPECT_EQ(record.m_draw.m_titleDisplay, c.modeAfterApply);
    }
}

TEST(MiniConfigFrame, YAxisMarginAndIntervalAreStoredInsideTheirRanges)
{
    // A hidden Y axis shown again goes to 3; margins typed are written at once, clamped.
    CProperty_BASE record;
    record.m_frame.m_yAxisPresence = -1;
    // Kind 1 opens in pixels, so the field for the number of records starts disabled.
    record.m_draw.m_rightMarginKind = 1;
    compact::AutoSwitchSec(record) = 0;
    CConfigMiniFrameDlg dialog;
    dialog.SetChart(&record);
    QList<int> axis;
    bool dataEnabledBefore = true, dataEnabledAfter = false;
    int typedLarge = -1, typedSmall = -1, afterEmpty = -1;
    QString interval;
    mini_tests::RunModal(dialog, [&] {
        ClickItem(dialog, IDC_MINI_Y_AXIS_SHOW);
        // Noted after each click. The hidden axis, -1, goes to 3, back to -1, and to 3 again.
        axis << record.m_frame.m_yAxisPresence;
        ClickItem(dialog, IDC_MINI_Y_AXIS_SHOW);
        axis << record.m_frame.m_yAxisPresence;
        ClickItem(dialog, IDC_MINI_Y_AXIS_SHOW);
        axis << record.m_frame.m_yAxisPresence;

        dataEnabledBefore = dialog.GetDlgItem(IDC_MINI_MARGIN_DATA)->isEnabled();
        ClickItem(dialog, IDC_MINI_MARGIN_DATA_UNIT);
        dataEnabledAfter = dialog.GetDlgItem(IDC_MINI_MARGIN_DATA)->isEnabled() &&
                           !dialog.GetDlgItem(IDC_MINI_MARGIN_PIXEL)->isEnabled();
        auto* data = Item<QLineEdit>(dialog, IDC_MINI_MARGIN_DATA);
        // Above the upper limit: the record must hold 50 at once, without Apply.
        TypeInto(data, QStringLiteral("77"));
        typedLarge = record.m_draw.m_rightMarginRecords;
        TypeInto(data, QStringLiteral("12"));
        typedSmall = record.m_draw.m_rightMarginRecords;
        // An emptied field must not be stored as 0; the last number, 12, stays in the record.
        TypeInto(data, QString());
        afterEmpty = record.m_draw.m_rightMarginRecords;
        // The record's interval 0 is shown as the lowest value; one step up gives 2.
        QWidget* spin = dialog.GetDlgItem(IDC_MINI_SWITCH_SEC_SPIN);
        // One pixel below the top edge, in the middle of the width, which hits the upper arrow of
        // the spin control.
        QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, QPoint(spin->width() / 2, 1));
        interval = Item<QLineEdit>(dialog, IDC_MINI_SWITCH_SEC)->text();
        ClickItem(dialog, IDC_MINI_APPLY);
        ClickItem(dialog, IDC_MINI_CLOSE);
    });
    EXPECT_EQ(axis, QList<int>({3, -1, 3}));
    EXPECT_FALSE(dataEnabledBefore);
    EXPECT_TRUE(dataEnabledAfter);
    EXPECT_EQ(typedLarge, 50);
    EXPECT_EQ(typedSmall, 12);
    EXPECT_EQ(afterEmpty, 12);
    EXPECT_EQ(interval, QStringLiteral("2"));
    EXPECT_EQ(record.m_draw.m_rightMarginKind, 0);
    EXPECT_EQ(record.m_draw.m_rightMarginRecords, 12);
    EXPECT_EQ(compact::AutoSwitchSec(record), 2);
}

TEST(MiniConfigFrame, ChangeTypeElevenDisablesTheIntervalAndKeepsIt)
{
    struct Case {
        int type;
        int stored;
        bool enabled;
        int saved;
    };
    // With type 11 the interval is disabled and saved exactly as stored, even when it is 0 or 75
    // and so outside the range. With the other types it is limited, so 75 becomes 60, while 30 is
    // already inside and stays.
    const Case cases[] = {{11, 0, false, 0}, {11, 75, false, 75}, {3, 75, true, 60}, {-1, 30, true, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CProperty_BASE record;
        compact::AutoSwitchSec(record) = c.stored;
        CConfigMiniFrameDlg dialog;
        dialog.SetPropertyBaseType(c.type);
        dialog.SetChart(&record);
        bool editEnabled = false, spinEnabled = false;
        mini_tests::RunModal(dialog, [&] {
            editEnabled = dialog.GetDlgItem(IDC_MINI_SWITCH_SEC)->isEnabled();
            spinEnabled = dialog.GetDlgItem(IDC_MINI_SWITCH_SEC_SPIN)->isEnabled();
            // Nothing is typed before OK, so a changed interval comes from the dialog's own
            // limits.
            ClickItem(dialog, IDC_MINI_OK);
        });
        EXPECT_EQ(editEnabled, c.enabled);
        EXPECT_EQ(spinEnabled, c.enabled);
        EXPECT_EQ(compact::AutoSwitchSec(record), c.saved);
    }
}

TEST(MiniConfigFrame, LargestOverlapIsReadAndWrittenInTheScreenSettingsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        const char* encoding; // null: no file
        const char* stored;
        QString shown;
        QString written;
    };
    // The accepted range is 1 to 10: 50 is shown and written back as 10, and 0 as 1. Without a
    // file the dialog shows 10, and Apply has to create the file with that value.
    const Case cases[] = {
        {"code page 949", "cp949", "7", "7", "7"},
        {"UTF-16", "utf-16", "4", "4", "4"},
        {"above the range", "cp949", "50", "10", "10"},
        {"below the range", "cp949", "0", "1", "1"},
        {"no file", nullptr, nullptr, "10", "10"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder of its own for each case, so a file written by one case is not read by the
        // next.
        const QString user = dir.filePath(QString::number(++n));
        // The folder is made even in the case without a file. Its name ends in the same 0503 that
        // is passed to SetChtTRNumber below.
        ASSERT_TRUE(QDir().mkpath(user + QStringLiteral("/Local0503")));
        const QString file = user + QStringLiteral("/Local0503/MainProperty.inf");
        if (c.encoding) {
            // The Korean section and key show whether the encoding survives, and Count is a
            // neighbour in the same section that must stay. Only MaxOverlap differs between the
            // cases.
            const QString text = QStringLiteral("[차트]\r\n이름=값\r\n[FASTMODE]\r\nCount=3000\r\nMaxOverlap=%1\r\n")
                                     .arg(QString::fromLatin1(c.stored));
            ASSERT_TRUE(mini_tests::WriteIniWithPython(file, text, c.encoding));
        }
        CProperty_BASE record;
        CConfigMiniFrameDlg dialog;
        dialog.SetPathChtUser(user);
        dialog.SetChtTRNumber(QStringLiteral("0503"));
        dialog.SetChart(&record);
        QString shown;
        bool hidden = false;
        mini_tests::RunModal(dialog, [&] {
            shown = Item<QLineEdit>(dialog, IDC_MINI_MAX_OVERLAP)->text();
            // The controls are hidden from the user but still carry the value, so Apply writes
            // what they hold.
            hidden = dialog.GetDlgItem(IDC_MINI_MAX_OVERLAP)->isHidden() && dialog.GetDlgItem(IDC_MINI_MAX_OVERLAP_SPIN)->isHidden();
            ClickItem(dialog, IDC_MINI_APPLY);
            ClickItem(dialog, IDC_MINI_CLOSE);
        });
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(hidden);
        const QJsonObject ini = mini_tests::ReadIni(file);
        EXPECT_EQ(ini.value("FASTMODE").toObject().value("MaxOverlap").toString(), c.written);
        // Only a file that existed before has other entries to preserve.
        if (c.encoding) {
            EXPECT_EQ(ini.value("FASTMODE").toObject().value("Count").toString(), QStringLiteral("3000"));
            EXPECT_EQ(ini.value(QStringLiteral("차트")).toObject().value(QStringLiteral("이름")).toString(),
                      QStringLiteral("값"));
        }
    }

    // Without a user folder nothing is read or written.
    CProperty_BASE record;
    CConfigMiniFrameDlg dialog;
    dialog.SetChart(&record);
    EXPECT_TRUE(dialog.SettingsFile().isEmpty());
}
