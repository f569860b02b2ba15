// The marks' tool dialogs driven as a user drives them, offscreen, against a chart window
// that keeps a copy of the record at each message: the value info's checks and its date
// texts, the arrow's preview, the pencil's points, the text box's lines and border, and
// the connected lines' caption and labels.
#include "DialogTestSupport.h"
#include "ToolDialogSupport.h"

#include "ChartDialogs/AnalysisMarkDlgs.h"
#include "ChartDialogs/MarkToolDialogIds.h"
#include "ChartDialogs/ToolDialogIds.h"
#include "tools/MarkToolRules.h"

#include "ChartKernel/ChartMessages.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/FlatDateTimeCtrl.h"
#include "ChartWidgets/HotStatic.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/WidgetMessages.h"

#include "platform/GdiFont.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace mark_dialog_tests {

using namespace tool_dialog_ids;
using tool_tests::Bars;
using tool_tests::RecordingChartWindow;
using tool_tests::RunModal;

// Every message box the dialogs show, answered at once.
class ShownBoxes {
public:
    // Stands in for the real box while this object lives: the hook stores the text and returns
    // IDOK, so no modal box can hold up the offscreen run. The lambda captures this, so the object
    // has to outlive any dialog run that may show a box.
    ShownBoxes()
    {
        m_previous = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            texts << text;
            return IDOK;
        });
    }
    // Puts back the hook found at construction, so the object can be made anew in each pass of a
    // loop, with an empty list of texts, and leaves nothing behind for the next test.
    ~ShownBoxes() { SetMessageBoxHook(m_previous); }
    QStringList texts;

private:
    MessageBoxHook m_previous;
};

// A missing control fails the test but only leaves this helper, because ASSERT_TRUE returns from
// the function it stands in. The steps after the call still run.
void ClickId(CDialog& dialog, UINT id)
{
    QWidget* control = dialog.GetDlgItem(id);
    ASSERT_TRUE(control) << id;
    QTest::mouseClick(control, Qt::LeftButton);
}

// Gives null when the id has no control or the control is of another class. Callers use the result
// at once, so the id and the Widget type have to match the dialog's layout.
template <class Widget> Widget* Item(const CDialog& dialog, UINT id)
{
    return dynamic_cast<Widget*>(dialog.GetDlgItem(id));
}

// The picker's popup closing on that colour, as the user picks it.
void PickColour(const CDialog& dialog, UINT id, COLORREF colour)
{
    // No popup is opened: the message that reports the chosen colour is handed straight to the
    // picker's window procedure, with the colour in wParam. The cast goes across from the widget
    // to its IWindowProc side, so it gives null for a plain Qt control.
    auto* picker = dynamic_cast<IWindowProc*>(dialog.GetDlgItem(id));
    ASSERT_TRUE(picker) << id;
    picker->WindowProc(WM_COLOURPICKER_SELENDOK, WPARAM(colour), 0);
}

// ----- Value info

using ValueWindow = RecordingChartWindow<tagANALValueInfo>;

// Presses Apply and then Save on each record. A refused record shows its message twice and sends
// nothing; an accepted one is sent twice and the dialog closes.
TEST(MarkToolDialog, PositionInfoNeedsAFigureOrTheUsersText)
{
    struct Case {
        const char* name;
        int kind;
        std::array<BYTE, 6> items; // date, change, rate, last, close, volume
        BYTE userText;
        const char* text;
        const char* message; // null: the record goes out
    };
    // The six items follow the order of bItem, so the second row sets only bItem[3], the last
    // value, and is still refused as if nothing were checked. The volume in bItem[5] is enough by
    // itself. The last row has the same empty items as the first and differs only in its kind, 54
    // for 53, which lifts the check.
    const Case cases[] = {
        {"nothing checked", 53, {0, 0, 0, 0, 0, 0}, 0, "", "최소한 한개이상은 선택을 하셔야 합니다"},
        {"only the last value: no figure", 53, {0, 0, 0, 1, 0, 0}, 0, "", "최소한 한개이상은 선택을 하셔야 합니다"},
        {"the user's text without a text", 53, {0, 0, 0, 0, 0, 0}, 1, "", "사용자 텍스트를 입력하세요"},
        {"the user's text", 53, {0, 0, 0, 0, 0, 0}, 1, "메모", nullptr},
        {"the volume alone", 53, {0, 0, 0, 0, 0, 1}, 0, "", nullptr},
        {"a range info needs nothing", 54, {0, 0, 0, 0, 0, 0}, 0, "", nullptr},
    };
    const CPacketMemory days = Bars({20240102, 20240103});
    for (const Case& c : cases) {
        // Box list, chart window and dialog are new for each case, so the counts below belong to
        // one case alone.
        ShownBoxes boxes;
        ValueWindow chart;
        CAnalysisInfoDlg dialog;
        dialog.SetParentWnd(chart.hwnd);
        dialog.m_pPacketMemory = &days;
        // Value and index name the same bar: 20240103 is the second of the two days, hence index
        // 1.
        dialog.m_ANALValueInfo.points.dXValue[1] = 20240103;
        dialog.m_ANALValueInfo.points.nXIndex[1] = 1;
        dialog.m_ANALValueInfo.nKind = c.kind;
        std::copy(c.items.begin(), c.items.end(), dialog.m_ANALValueInfo.bItem);
        dialog.m_ANALValueInfo.bExtra = c.userText;
        dialog.m_ANALValueInfo.strComment = QString::fromUtf8(c.text);
        bool open = false;
        // Both buttons are pressed in one run. The open flag tells afterwards whether the dialog
        // was still up after Save, which is what separates a refused Save from an accepted one.
        RunModal<CAnalysisInfoDlg>(
            dialog,
            [&](CAnalysisInfoDlg& d) {
                ClickId(d, IDC_TOOL_APPLY);
                ClickId(d, IDC_TOOL_SAVE);
            },
            &open);
        EXPECT_EQ(dialog.IsChangedProperty(), 1) << c.name;
        if (c.message) {
            EXPECT_TRUE(chart.records.empty()) << c.name << ": the chart is not changed";
            EXPECT_EQ(boxes.texts, QStringList({QString::fromUtf8(c.message), QString::fromUtf8(c.message)})) << c.name;
            EXPECT_TRUE(open) << c.name << ": Save keeps the dialog open";
        } else {
            // An assertion, not an expectation, because the next lines index the records; on
            // failure it ends the whole test, not just this case. The second record comes from
            // Save and is told apart by a wParam of 1.
            ASSERT_EQ(chart.records.size(), 2u) << c.name;
            EXPECT_EQ(chart.records[0].message, WM_CHART_ANAL_VALUE_APPLY) << c.name;
            EXPECT_EQ(chart.records[1].wParam, 1u) << c.name;
            EXPECT_TRUE(boxes.texts.isEmpty()) << c.name;
            EXPECT_FALSE(open) << c.name;
        }
    }
}

TEST(MarkToolDialog, ValueInfoPointTextsAndWhatEachKindShows)
{
    // Intraday bars, a point stored as a plain date: the day with the time 09:00:01.
    struct Text {
        double value;
        const char* shown;
    };
    // The number of digits decides the text. Eight digits are a date and get the time 09:00:01,
    // fourteen carry their own time, and 202401 with six is neither, so it gives an empty text
    // like zero and the empty value.
    const Text texts[] = {{20240102, "2024/01/02-09:00:01"},
                          {20240102093000.0, "2024/01/02-09:30:00"},
                          {202401, ""},
                          {0, ""},
                          {CHART_EMPTY_VALUE, ""}};
    for (const Text& t : texts)
        EXPECT_EQ(mark_rules::InfoXDateTimeText(t.value), QString::fromUtf8(t.shown)) << t.value;

    const CPacketMemory minutes = Bars({20240102090000.0, 20240102090100.0});
    ValueWindow chart;
    CAnalysisInfoDlg range;
    range.SetParentWnd(chart.hwnd);
    range.m_pPacketMemory = &minutes;
    range.SetPacketPeriodType(2);
    // A step of 0.01 asks for two decimals in the Y edit, so the stored 100.5 is shown as 100.50.
    range.SetFloatingValue(0.01);
    // Zero is enough to hide the volume check in this dialog. The connected lines test passes 1
    // and expects its volume check hidden as well.
    range.SetFX_Order_Chart(0);
    range.m_ANALValueInfo.nKind = ANAL_TOOL_REGION_INFO;
    // Goes in as 0 and is expected back as 1, since this kind turns the frame on by itself. The
    // volume item on the next line is set although its check will be hidden, to prove that hiding
    // does not clear it.
    range.m_ANALValueInfo.nBorderShow = 0;
    range.m_ANALValueInfo.bItem[5] = 1;
    // Value and index disagree on purpose: the value says 09:00, while index 1 is the second bar,
    // 09:01. The edit shows the stored value, but the record sent on Apply holds 20240102090100,
    // taken from the bar.
    range.m_ANALValueInfo.points.dXValue[0] = 20240102090000.0;
    range.m_ANALValueInfo.points.nXIndex[0] = 1;
    range.m_ANALValueInfo.points.dYValue[0] = 100.5;
    range.m_ANALValueInfo.points.dXValue[1] = 20240102;
    range.m_ANALValueInfo.points.dYValue[1] = 200.25;
    QStringList xTexts, yTexts, captions;
    // Each flag starts as the opposite of what is expected, so the test cannot pass if the lambda
    // does not run.
    bool borderChecked = false, volumeShown = true, startShown = false, itemsEnabled = true;
    RunModal<CAnalysisInfoDlg>(range, [&](CAnalysisInfoDlg& d) {
        xTexts << Item<QLineEdit>(d, mark_ids::IDC_X_TEXT)->text();
        yTexts << Item<QLineEdit>(d, IDC_TOOL_Y_EDIT)->text();
        for (const UINT id : {mark_ids::IDC_SHOW_DATE, mark_ids::IDC_SHOW_CHANGE, mark_ids::IDC_SHOW_RATE,
                              mark_ids::IDC_SHOW_LAST, mark_ids::IDC_SHOW_CLOSE})
            captions << Item<QCheckBox>(d, id)->text();
        borderChecked = Item<QCheckBox>(d, mark_ids::IDC_BORDER_SHOW)->isChecked();
        // isHidden reads the control's own state. isVisible would also depend on whether its
        // parents are shown.
        volumeShown = !Item<QCheckBox>(d, mark_ids::IDC_SHOW_VOLUME)->isHidden();
        startShown = !Item<QRadioButton>(d, mark_ids::IDC_POINT_FIRST)->isHidden();
        itemsEnabled = Item<QComboBox>(d, mark_ids::IDC_ITEM_NAME)->isEnabled();
        // The dialog opens on the end point. Choosing the start reloads both edits, so the second
        // entry of each list belongs to point 0, and the Apply that follows is made with that
        // point shown.
        ClickId(d, mark_ids::IDC_POINT_FIRST);
        xTexts << Item<QLineEdit>(d, mark_ids::IDC_X_TEXT)->text();
        yTexts << Item<QLineEdit>(d, IDC_TOOL_Y_EDIT)->text();
        ClickId(d, IDC_TOOL_APPLY);
    });
    EXPECT_EQ(xTexts, QStringList({QStringLiteral("2024/01/02-09:00:01"), QStringLiteral("2024/01/02-09:00:00")}));
    EXPECT_EQ(yTexts, QStringList({QStringLiteral("200.25"), QStringLiteral("100.50")}))
        << "the end first, then the start";
    EXPECT_EQ(captions, QStringList({QStringLiteral("구간날짜"), QStringLiteral("가격변화"), QStringLiteral("최대값"),
                                     QStringLiteral("최소값"), QStringLiteral("평균값")}));
    EXPECT_TRUE(borderChecked) << "a range's box is always framed";
    EXPECT_FALSE(volumeShown) << "an FX chart has no volume";
    EXPECT_TRUE(startShown);
    EXPECT_FALSE(itemsEnabled) << "the base item alone";
    ASSERT_EQ(chart.records.size(), 1u);
    EXPECT_EQ(chart.records[0].record.nBorderShow, 1);
    EXPECT_EQ(chart.records[0].record.bItem[5], 1) << "the hidden volume check keeps its state";
    EXPECT_EQ(chart.records[0].record.points.dXValue[0], 20240102090100.0) << "the start's time from its bar";
}

// The last value's check and the date picker exclude each other. The second half opens the same
// dialog for a volume pane and reads which items are left to choose.
TEST(MarkToolDialog, PositionInfoFollowingTheLastValueLocksTheDatePicker)
{
    const CPacketMemory days = Bars({20240102, 20240103, 20240105});
    ShownBoxes boxes;
    RecordingChartWindow<tagANALValueInfo> chart;
    CAnalysisInfoDlg dialog;
    dialog.SetParentWnd(chart.hwnd);
    dialog.m_pPacketMemory = &days;
    // bItem[3] is the last value, so the dialog opens with its check set and the picker locked.
    // The first click below clears it, the second sets it again, which gives the states false,
    // true, false.
    dialog.m_ANALValueInfo.bItem[3] = 1;
    dialog.m_ANALValueInfo.points.dXValue[1] = 20240103;
    dialog.m_ANALValueInfo.points.nXIndex[1] = 1;
    std::vector<bool> pickerEnabled;
    RunModal<CAnalysisInfoDlg>(dialog, [&](CAnalysisInfoDlg& d) {
        auto* picker = Item<CFlatDateTimeCtrl>(d, IDC_TOOL_X_PICKER);
        pickerEnabled.push_back(picker->isEnabled());
        ClickId(d, mark_ids::IDC_SHOW_LAST);
        pickerEnabled.push_back(picker->isEnabled());
        // A date after the last bar: the point stays, the box says so, the record goes.
        picker->setDate(QDate(2024, 2, 1));
        ClickId(d, IDC_TOOL_APPLY);
        ClickId(d, mark_ids::IDC_SHOW_LAST);
        pickerEnabled.push_back(picker->isEnabled());
    });
    EXPECT_EQ(pickerEnabled, std::vector<bool>({false, true, false}));
    // One box and still one record: a bad date is reported but does not hold the record back,
    // unlike the missing choices in the first test, where the box replaces the message.
    EXPECT_EQ(boxes.texts, QStringList({QStringLiteral("잘못된 날짜 설정 입니다")}));
    ASSERT_EQ(chart.records.size(), 1u);
    EXPECT_EQ(chart.records[0].record.points.dXValue[1], 20240103);
    EXPECT_EQ(chart.records[0].record.points.nXIndex[1], 1);

    // A volume pane without price data.
    CAnalysisInfoDlg volume;
    // This dialog gets no chart window and no bars, since only the state of its controls is read.
    // Price data off together with the Y scale type makes it a volume pane.
    volume.SetPriceProperty(0);
    volume.m_nYScaleType = 1;
    volume.AddCompareItemName(QStringLiteral("삼성전자"));
    EXPECT_EQ(volume.AddCompareItemName(QStringLiteral("삼성전자")), -1) << "each name once";
    // The name has to be in the compare list for the combo box to show it as the current item, so
    // it is added before the dialog opens.
    volume.m_ANALValueInfo.strItemName = QStringLiteral("삼성전자");
    QString closeCaption, item;
    std::vector<bool> enabled;
    RunModal<CAnalysisInfoDlg>(volume, [&](CAnalysisInfoDlg& d) {
        closeCaption = Item<QCheckBox>(d, mark_ids::IDC_SHOW_CLOSE)->text();
        // The order of the ids is the order of the expected vector: volume, rate, last and change
        // are disabled, the date and the item name stay enabled.
        for (const UINT id : {mark_ids::IDC_SHOW_VOLUME, mark_ids::IDC_SHOW_RATE, mark_ids::IDC_SHOW_LAST,
                              mark_ids::IDC_SHOW_CHANGE, mark_ids::IDC_SHOW_DATE, mark_ids::IDC_ITEM_NAME})
            enabled.push_back(d.GetDlgItem(id)->isEnabled());
        item = Item<QComboBox>(d, mark_ids::IDC_ITEM_NAME)->currentText();
    });
    EXPECT_EQ(closeCaption, QStringLiteral("거래량"));
    EXPECT_EQ(enabled, std::vector<bool>({false, false, false, false, true, true}));
    EXPECT_EQ(item, QStringLiteral("삼성전자"));
}

// ----- Arrow

TEST(MarkToolDialog, ArrowPreviewTakesTheSizeAndTheColour)
{
    struct Case {
        int direction;
        int size;
        const char* glyph;
        int points;
    };
    // nLeftRatio carries the size: 0, 1 and 2 open at 9, 14 and 24 points. Direction 7 is outside
    // the four arrows and falls back to the up arrow.
    const Case cases[] = {{0, 0, "↑", 9}, {1, 1, "↓", 14}, {2, 2, "←", 24}, {3, 0, "→", 9}, {7, 0, "↑", 9}};
    for (const Case& c : cases) {
        CAnalysisArrowDlg dialog;
        dialog.m_ANALArrowInfo.nDirection = c.direction;
        dialog.m_ANALArrowInfo.nLeftRatio = c.size;
        QString glyph;
        int pixels = 0, weight = 0;
        COLORREF colour = 0;
        RunModal<CAnalysisArrowDlg>(dialog, [&](CAnalysisArrowDlg& d) {
            glyph = d.Preview()->text();
            pixels = d.Preview()->OwnFont().pixelSize();
            weight = d.Preview()->OwnFont().weight();
            colour = d.Preview()->textColor();
        });
        EXPECT_EQ(glyph, QString::fromUtf8(c.glyph)) << c.direction;
        // FontHeightFromPoints gives the negative height used by Windows fonts, while Qt's
        // pixelSize is positive, hence the minus sign.
        EXPECT_EQ(pixels, -FontHeightFromPoints(c.points, nullptr)) << "opens at " << c.points << " points";
        EXPECT_EQ(weight, QFont::Bold);
        // A COLORREF holds red in its lowest byte, so 255 is pure red and the 0x00FF00 picked
        // further down is pure green.
        EXPECT_EQ(colour, COLORREF(255)) << "red";
    }

    RecordingChartWindow<tagANALArrowInfo> chart;
    CAnalysisArrowDlg dialog;
    dialog.SetParentWnd(chart.hwnd);
    std::vector<int> pixels;
    COLORREF shown = 0;
    RunModal<CAnalysisArrowDlg>(dialog, [&](CAnalysisArrowDlg& d) {
        auto* sizes = Item<QComboBox>(d, mark_ids::IDC_ARROW_SIZE);
        // setCurrentIndex alone does not raise activated, which Qt sends only for a user's choice,
        // so the signal is emitted by hand. Going from 2 to 1 shows that the preview's font
        // shrinks as well as grows.
        for (int size : {2, 1}) {
            sizes->setCurrentIndex(size);
            emit sizes->activated(size);
            pixels.push_back(d.Preview()->OwnFont().pixelSize());
        }
        sizes->setCurrentIndex(2);
        emit sizes->activated(2);
        // Applied before the colour is picked, so the first record must still hold red and the
        // second, sent by Save, the green. The preview has to follow the pick at once, without an
        // Apply.
        ClickId(d, IDC_TOOL_APPLY);
        PickColour(d, mark_ids::IDC_ARROW_COLOUR, 0x00FF00);
        shown = d.Preview()->textColor();
        ClickId(d, IDC_TOOL_SAVE);
    });
    EXPECT_EQ(pixels,
              std::vector<int>({int(-FontHeightFromPoints(24, nullptr)), int(-FontHeightFromPoints(14, nullptr))}));
    EXPECT_EQ(shown, COLORREF(0x00FF00));
    ASSERT_EQ(chart.records.size(), 2u);
    EXPECT_EQ(chart.records[0].message, WM_CHART_ANAL_ARROW_APPLY);
    EXPECT_EQ(chart.records[0].record.nLeftRatio, 2) << "Large";
    EXPECT_EQ(chart.records[0].record.crTextColor, COLORREF(255)) << "the colour goes out with the next apply";
    EXPECT_EQ(chart.records[1].record.crTextColor, COLORREF(0x00FF00));
    EXPECT_EQ(chart.records[1].wParam, 1u);
}

// ----- Pencil

// The chart window reads the points during the message, as the pane does.
class FreeLineWindow : public RecordingChartWindow<tagANALFreePointInfo> {
public:
    // Copies the points while the message is being handled. The array belongs to the dialog, which
    // drops it on closing, so a pointer kept for later would lead nowhere by the time the test
    // looks at it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The cast is made for any message that arrives, so whatever is sent to this window must
        // carry a pencil record or zero in lParam.
        const auto* record = reinterpret_cast<const tagANALFreePointInfo*>(lParam);
        std::vector<tagANALDataPoints> read;
        if (record && record->pPoints)
            read.assign(record->pPoints, record->pPoints + record->nPointCount);
        // Pushed even when it is empty, so that the entry at an index belongs to the message at
        // that index.
        points.push_back(read);
        return RecordingChartWindow<tagANALFreePointInfo>::WindowProc(message, wParam, lParam);
    }
    std::vector<std::vector<tagANALDataPoints>> points;
};

TEST(MarkToolDialog, PencilKeepsItsOwnPointsAndDropsThemOnClosing)
{
    FreeLineWindow chart;
    CAnalysisFreeDlg dialog;
    dialog.SetParentWnd(chart.hwnd);
    {
        // The pane's copy goes as soon as the dialog has its own.
        auto* pane = new tagANALDataPoints[3];
        for (int i = 0; i < 3; ++i) {
            pane[i].nXIndex[0] = 10 + i;
            pane[i].dYValue[0] = 100.5 + i;
        }
        tagANALFreePointInfo record;
        // Starts at 3 so that the later fall to 1, caused by choosing a dashed style, can be seen
        // both in the width box and in the record.
        record.nWidth = 3;
        record.nPointCount = 3;
        record.pPoints = pane;
        dialog.SetFreePointInfo(record);
        // The indexes are spoiled and the array is freed before the dialog runs. A dialog that had
        // kept the pointer could not send index 12 for the third point.
        for (int i = 0; i < 3; ++i)
            pane[i].nXIndex[0] = -99;
        delete[] pane;
    }
    int widthShown = 0;
    RunModal<CAnalysisFreeDlg>(dialog, [&](CAnalysisFreeDlg& d) {
        auto* style = Item<CLineStyleComboBox>(d, mark_ids::IDC_FREE_STYLE);
        style->SetCurLineStyle(1);
        emit style->activated(style->currentIndex());
        widthShown = Item<CLineThickComboBox>(d, mark_ids::IDC_FREE_WIDTH)->GetCurLineThick();
        ClickId(d, mark_ids::IDC_FREE_APPLY);
        ClickId(d, mark_ids::IDC_FREE_CLOSE);
    });
    EXPECT_EQ(widthShown, 1) << "a dashed line is one pixel wide";
    // Exactly one record although two buttons were pressed: Apply sends, Close does not.
    ASSERT_EQ(chart.records.size(), 1u);
    EXPECT_EQ(chart.records[0].message, WM_CHART_ANAL_FREEPOINT_APPLY);
    EXPECT_EQ(chart.records[0].record.nStyle, 1);
    EXPECT_EQ(chart.records[0].record.nWidth, 1);
    ASSERT_EQ(chart.points[0].size(), 3u);
    // The third point was built with i = 2, so its index is 10 + 2 = 12 and its value 100.5 + 2 =
    // 102.5.
    EXPECT_EQ(chart.points[0][2].nXIndex[0], 12);
    EXPECT_EQ(chart.points[0][2].dYValue[0], 102.5);
    EXPECT_EQ(dialog.m_ANALFreePointInfo.pPoints, nullptr) << "the points are gone with the window";
    EXPECT_EQ(dialog.m_ANALFreePointInfo.nPointCount, 0);

    FreeLineWindow empty;
    CAnalysisFreeDlg none;
    none.SetParentWnd(empty.hwnd);
    // A default record has no points. Saving it must still send a message, with a null array and
    // wParam 1.
    none.SetFreePointInfo(tagANALFreePointInfo());
    RunModal<CAnalysisFreeDlg>(none, [&](CAnalysisFreeDlg& d) { ClickId(d, mark_ids::IDC_FREE_SAVE); });
    ASSERT_EQ(empty.records.size(), 1u);
    EXPECT_EQ(empty.records[0].record.pPoints, nullptr);
    EXPECT_EQ(empty.records[0].wParam, 1u);
}

// ----- Text box

using TextWindow = RecordingChartWindow<tagANALTextInfo>;

TEST(MarkToolDialog, TextBoxKeepsItsLinesAndFramesOnlyAnUnfilledBox)
{
    TextWindow chart;
    CAnalysisTextDlg dialog;
    dialog.SetParentWnd(chart.hwnd);
    // Lines in the record end with a carriage return and a line feed, while QPlainTextEdit hands
    // its text back with line feeds alone. The dialog has to convert on the way out, which the
    // expected text checks for the old line break and the typed one.
    dialog.m_ANALTextInfo.strText = QStringLiteral("첫줄\r\n둘째줄");
    // Fill and border are both set on opening. A filled box locks the border check, so it starts
    // disabled, is freed by the first click on the fill and locked again by the second, which also
    // brings the fill back to 1.
    dialog.m_ANALTextInfo.nFillBack = 1;
    dialog.m_ANALTextInfo.nBorderShow = 1;
    std::vector<bool> borderEnabled;
    bool open = false, borderKept = false;
    RunModal<CAnalysisTextDlg>(
        dialog,
        [&](CAnalysisTextDlg& d) {
            auto* text = Item<QPlainTextEdit>(d, mark_ids::IDC_TEXT_EDIT);
            // The cursor is moved first so that the new line lands after the old text. Return must
            // then act as text and Escape must do nothing, as neither may close the dialog.
            text->moveCursor(QTextCursor::End);
            QTest::keyClick(text, Qt::Key_Return);
            QTest::keyClicks(text, QStringLiteral("third"));
            QTest::keyClick(text, Qt::Key_Escape);
            borderEnabled.push_back(Item<QCheckBox>(d, mark_ids::IDC_BORDER_SHOW)->isEnabled());
            ClickId(d, mark_ids::IDC_FILL_BACK);
            borderEnabled.push_back(Item<QCheckBox>(d, mark_ids::IDC_BORDER_SHOW)->isEnabled());
            borderKept = Item<QCheckBox>(d, mark_ids::IDC_BORDER_SHOW)->isChecked();
            ClickId(d, mark_ids::IDC_FILL_BACK);
            borderEnabled.push_back(Item<QCheckBox>(d, mark_ids::IDC_BORDER_SHOW)->isEnabled());
            ClickId(d, IDC_TOOL_APPLY);
        },
        &open);
    EXPECT_TRUE(open) << "neither Enter nor Escape closes it";
    EXPECT_EQ(borderEnabled, std::vector<bool>({false, true, false}));
    EXPECT_TRUE(borderKept) << "the border keeps its state while disabled";
    ASSERT_EQ(chart.records.size(), 1u);
    EXPECT_EQ(chart.records[0].message, WM_CHART_ANAL_TEXT_APPLY);
    EXPECT_EQ(chart.records[0].record.strText, QStringLiteral("첫줄\r\n둘째줄\r\nthird"));
    EXPECT_EQ(chart.records[0].record.nFillBack, 1);
    EXPECT_EQ(chart.records[0].record.nBorderShow, 1);
}

// The box has two points, the text's own at index 0 and the date line's at index 1, which share
// one set of edits. The steps check that switching between them stores what was typed and loads
// the other point.
TEST(MarkToolDialog, TextBoxEditsTheChosenPointAndKeepsTypedDecimals)
{
    const CPacketMemory days = Bars({20240102, 20240103, 20240105});
    TextWindow chart;
    CAnalysisTextDlg dialog;
    dialog.SetParentWnd(chart.hwnd);
    dialog.m_pPacketMemory = &days;
    dialog.SetFloatingValue(0.01);
    dialog.SetPriceProperty(0);
    // A reference into the dialog's own record, so the lines below fill in the dialog directly.
    tagANALDataPoints& points = dialog.m_ANALTextInfo.points;
    points.dXValue[0] = 20240102;
    points.dYValue[0] = 100;
    points.dXValue[1] = 20240105;
    points.nSnapType[1] = ANAL_SNAP_CLOSE;
    points.dYValue[1] = 150.5;
    QDate shown[2];
    bool closeChecked = false, selectChecked = true, openEnabled = true;
    // The Y edit as enabled before and after each switch of points.
    bool yEnabled[3] = {};
    RunModal<CAnalysisTextDlg>(dialog, [&](CAnalysisTextDlg& d) {
        shown[0] = Item<CFlatDateTimeCtrl>(d, IDC_TOOL_X_PICKER)->date();
        openEnabled = Item<QRadioButton>(d, mark_ids::IDC_POINT_SNAPS[1])->isEnabled();
        auto* y = Item<QLineEdit>(d, IDC_TOOL_Y_EDIT);
        yEnabled[0] = y->isEnabled();
        // Selecting everything first makes the typed 101.75 replace the shown value. The keys go
        // through the edit like a user's, whereas setText would skip any input checks.
        y->selectAll();
        QTest::keyClicks(y, QStringLiteral("101.75"));
        // Leaving the first point has to store 101.75 into it. Apply is pressed later with the
        // second point shown, so nothing else would bring the typed value into the record.
        ClickId(d, mark_ids::IDC_POINT_SECOND);
        // Still enabled, although this point snaps to the close: loading a point does not touch
        // the edit's state, only a click on a snap radio does.
        yEnabled[1] = y->isEnabled();
        shown[1] = Item<CFlatDateTimeCtrl>(d, IDC_TOOL_X_PICKER)->date();
        closeChecked = Item<QRadioButton>(d, mark_ids::IDC_POINT_SNAPS[2])->isChecked();
        selectChecked = Item<QRadioButton>(d, mark_ids::IDC_POINT_SNAPS[0])->isChecked();
        // "종가" for the date line's point disables the edit; back on the text's point it stays so.
        ClickId(d, mark_ids::IDC_POINT_SNAPS[2]);
        ClickId(d, mark_ids::IDC_POINT_FIRST);
        yEnabled[2] = y->isEnabled();
        // Back on the second point so that Apply reads 150.5 from the edit into index 1 and leaves
        // the first point's 101.75 alone.
        ClickId(d, mark_ids::IDC_POINT_SECOND);
        ClickId(d, IDC_TOOL_APPLY);
    });
    EXPECT_TRUE(yEnabled[0]) << "the text's point is placed by hand";
    EXPECT_TRUE(yEnabled[1]) << "switching points changed the Y edit's state";
    EXPECT_FALSE(yEnabled[2]) << "switching points changed the Y edit's state";
    EXPECT_EQ(shown[0], QDate(2024, 1, 2));
    EXPECT_EQ(shown[1], QDate(2024, 1, 5)) << "the date line's point";
    EXPECT_TRUE(closeChecked);
    EXPECT_FALSE(selectChecked);
    EXPECT_FALSE(openEnabled) << "no price data";
    ASSERT_EQ(chart.records.size(), 1u);
    EXPECT_DOUBLE_EQ(chart.records[0].record.points.dYValue[0], 101.75) << "typed for the text, decimals kept";
    EXPECT_DOUBLE_EQ(chart.records[0].record.points.dYValue[1], 150.5) << "the shown point read on Apply";
}

// ----- Connected lines

TEST(MarkToolDialog, ConnectedLinesCaptionFromTheOpenersNameAndItsLabels)
{
    RecordingChartWindow<tagANALPointsInfo> chart;
    CAnalysisZigzagDlg dialog;
    dialog.SetParentWnd(chart.hwnd);
    dialog.SetANALName(QStringLiteral("연속직선"));
    dialog.SetFX_Order_Chart(1);
    // Set although the check will be hidden on this chart; it has to come back as 1 in the record.
    dialog.m_ANALPointsInfo.bVolume = 1;
    dialog.m_ANALPointsInfo.nWidth = 3;
    QString caption;
    bool volumeShown = true, open = false;
    int widthShown = 0;
    std::vector<int> heights;
    RunModal<CAnalysisZigzagDlg>(
        dialog,
        [&](CAnalysisZigzagDlg& d) {
            caption = d.Caption();
            // In this dialog the control with the last value's id is the volume check.
            volumeShown = !Item<QCheckBox>(d, mark_ids::IDC_SHOW_LAST)->isHidden();
            auto* style = Item<CLineStyleComboBox>(d, mark_ids::IDC_FREE_STYLE);
            style->SetCurLineStyle(2);
            // Style 2 leaves the width at 3, where the pencil's dialog would drop to one pixel.
            emit style->activated(style->currentIndex());
            widthShown = Item<CLineThickComboBox>(d, mark_ids::IDC_FREE_WIDTH)->GetCurLineThick();
            // One click clears the check, which is why bDateTime is expected as 0 in the record.
            ClickId(d, mark_ids::IDC_SHOW_DATE);
            heights.push_back(d.height());
            ClickId(d, IDC_TOOL_DETAIL);
            heights.push_back(d.height());
            // Escape goes to the dialog itself. The two Apply clicks that follow still send, which
            // shows that neither the key nor the first Apply closed it.
            QTest::keyClick(&d, Qt::Key_Escape);
            ClickId(d, IDC_TOOL_APPLY);
            ClickId(d, IDC_TOOL_APPLY);
        },
        &open);
    EXPECT_EQ(caption, QStringLiteral("연속직선 속성설정"));
    EXPECT_FALSE(volumeShown) << "an FX chart";
    EXPECT_EQ(widthShown, 3) << "style and width are free of each other here";
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_GT(heights[1], heights[0]) << "opens collapsed, the font part below";
    EXPECT_TRUE(open);
    ASSERT_EQ(chart.records.size(), 2u);
    EXPECT_EQ(chart.records[1].message, WM_CHART_ANAL_POINTS_APPLY);
    const tagANALPointsInfo& sent = chart.records[1].record;
    EXPECT_EQ(sent.bVolume, 1) << "the hidden check keeps its state";
    EXPECT_EQ(sent.bDateTime, 0);
    EXPECT_EQ(sent.nStyle, 2);
    EXPECT_EQ(sent.nWidth, 3);
    EXPECT_EQ(sent.pPoints, nullptr) << "no turns, none made up";
    EXPECT_EQ(dialog.IsChangedProperty(), 1);
}

} // namespace mark_dialog_tests
