// The trading-signal and symbol dialogs driven as a user drives them, offscreen: the
// signal's hidden watch flag and its order part, the symbol table, the palette and the
// property mode; and each mark dialog opened by the chart window's request.
#include "DialogTestSupport.h"
#include "ToolDialogSupport.h"

#include "ChartDialogs/AnalysisMarkDlgs.h"
#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartDialogs/MarkToolDialogIds.h"
#include "ChartDialogs/ToolDialogIds.h"
#include "ChartDialogs/ToolDialogRequest.h"
#include "ChartDialogs/ToolDialogs.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/MarkSymbols.h"
#include "platform/MessageBox.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/HotStatic.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/WidgetMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace symbol_signal_tests {

using namespace tool_dialog_ids;
using tool_tests::RecordingChartWindow;
using tool_tests::RunModal;

// Gives null when the id has no control or the control is not a Widget. Callers use the result
// without a test, so the type has to be the one the dialog creates.
template <class Widget> Widget* ControlOf(const CDialog& dialog, UINT id)
{
    return dynamic_cast<Widget*>(dialog.GetDlgItem(id));
}

// Returns early with a failure when the control is missing; the calling test carries on with its
// next step.
void Press(CDialog& dialog, UINT id)
{
    QWidget* control = dialog.GetDlgItem(id);
    ASSERT_TRUE(control) << id;
    QTest::mouseClick(control, Qt::LeftButton);
}

// Hands the picker the message its popup would end with, the colour in wParam, so the dialog
// reacts without a popup on screen.
void ChooseColour(const CDialog& dialog, UINT id, COLORREF colour)
{
    auto* picker = dynamic_cast<IWindowProc*>(dialog.GetDlgItem(id));
    ASSERT_TRUE(picker) << id;
    picker->WindowProc(WM_COLOURPICKER_SELENDOK, WPARAM(colour), 0);
}

// The seven snap radios' enabled states and the high and low captions.
struct SnapState {
    std::array<bool, 7> enabled{};
    QString high, low;
};

// Works for the signal's and the symbol's radios alike, because both id lists have seven entries
// in the same order: 1 is the open, 3 the high and 4 the low. The result is a plain copy that can
// be compared after the dialog has closed.
SnapState SnapStateOf(const CDialog& dialog, const std::array<UINT, 7>& ids)
{
    SnapState state;
    for (size_t i = 0; i < ids.size(); ++i)
        state.enabled[i] = ControlOf<QRadioButton>(dialog, ids[i])->isEnabled();
    state.high = ControlOf<QRadioButton>(dialog, ids[3])->text();
    state.low = ControlOf<QRadioButton>(dialog, ids[4])->text();
    return state;
}

// ----- Trading signal

using SignalWindow = RecordingChartWindow<tagANALSignalInfo>;

// Each case is read on opening, then changed in its style, quantity and, where possible, order
// type, and applied once. The record sent shows what the dialog kept, what it took from the
// controls and what it left alone.
TEST(MarkToolDialog, SignalKeepsItsHiddenWatchFlagAndNeedsPricesToOrder)
{
    struct Case {
        const char* name;
        int price;
        int buySell;
        BYTE todayOnly;
        int snap;
        bool orderEnabled;
        std::array<bool, 7> snapsEnabled;
        const char* high;
        UINT checked; // the snap radio checked on opening
        BYTE orderPos;
        const char* condition; // as the list shows it
    };
    const std::array<bool, 7> all = {true, true, true, true, true, true, true};
    // On a buy/sell chart the open and the last two snaps are disabled, and the high's caption
    // turns into the buy price's.
    const std::array<bool, 7> buySell = {true, false, true, true, true, false, false};
    // Missing price data disables the order part but leaves all seven snaps enabled. The last case
    // stores order condition 7, which the list has no entry for: the box shows an empty text, yet
    // 7 must go out unchanged.
    const Case cases[] = {
        {"a price pane", 1, 0, 1, ANAL_SNAP_CLOSE, true, all, "고가", 25008, 0, "상향돌파"},
        {"no price data", 0, 0, 0, ANAL_SNAP_OPEN, false, all, "고가", 29285, 2, "값일치"},
        {"a buy/sell chart", 1, 1, 0, ANAL_SNAP_NONE, true, buySell, "매수", 25007, 7, ""},
    };
    for (const Case& c : cases) {
        SignalWindow chart;
        CAnalysisSignalDlg dialog;
        dialog.SetParentWnd(chart.hwnd);
        dialog.SetPriceProperty(c.price);
        dialog.m_bBuySellPrice = c.buySell;
        dialog.m_ANALSignalInfo.bNowXPos = c.todayOnly;
        dialog.m_ANALSignalInfo.points.nSnapType[0] = c.snap;
        dialog.m_ANALSignalInfo.nSignalWidth = 3;
        dialog.m_ANALSignalInfo.bOrderPos = c.orderPos;
        bool todayShown = true, checked = false;
        // Collects the order type radios first, then the quantity, the condition and the action,
        // seven controls in all. They are enabled or disabled together, so one flag per case is
        // enough to compare with.
        std::vector<bool> order;
        SnapState snaps;
        QString memo, action, condition;
        COLORREF mark = 0;
        int widthShown = 0;
        RunModal<CAnalysisSignalDlg>(dialog, [&](CAnalysisSignalDlg& d) {
            todayShown = !ControlOf<QCheckBox>(d, mark_ids::IDC_SIGNAL_TODAY_ONLY)->isHidden();
            for (const UINT id : mark_ids::IDC_SIGNAL_ORDER_TYPES)
                order.push_back(d.GetDlgItem(id)->isEnabled());
            for (const UINT id :
                 {mark_ids::IDC_SIGNAL_VOLUME, mark_ids::IDC_SIGNAL_ORDER_POS, mark_ids::IDC_SIGNAL_ORDER_EVENT})
                order.push_back(d.GetDlgItem(id)->isEnabled());
            snaps = SnapStateOf(d, mark_ids::IDC_POINT_SNAPS);
            checked = ControlOf<QRadioButton>(d, c.checked)->isChecked();
            memo = ControlOf<QLineEdit>(d, mark_ids::IDC_USER_TEXT)->text();
            condition = ControlOf<QComboBox>(d, mark_ids::IDC_SIGNAL_ORDER_POS)->currentText();
            action = ControlOf<QComboBox>(d, mark_ids::IDC_SIGNAL_ORDER_EVENT)->currentText();
            mark = ControlOf<CColourPicker>(d, mark_ids::IDC_BACK_COLOUR)->GetColour();
            auto* style = ControlOf<CLineStyleComboBox>(d, mark_ids::IDC_SIGNAL_STYLE);
            style->SetCurLineStyle(1);
            // Choosing a dashed style must leave the width at 3 here. The pencil's dialog drops to
            // 1 for the same style, so the two must not share that rule.
            emit style->activated(style->currentIndex());
            widthShown = ControlOf<CLineThickComboBox>(d, mark_ids::IDC_SIGNAL_WIDTH)->GetCurLineThick();
            auto* volume = ControlOf<QLineEdit>(d, mark_ids::IDC_SIGNAL_VOLUME);
            // Digits followed by a unit: the record is expected to take the leading 12 and ignore
            // the rest.
            volume->setText(QStringLiteral("12주"));
            // Without price data the radios are disabled and cannot be chosen, so the order type
            // stays at 0. Otherwise the fourth radio gives type 3, its index in the list.
            if (c.price)
                Press(d, mark_ids::IDC_SIGNAL_ORDER_TYPES[3]);
            Press(d, IDC_TOOL_APPLY);
        });
        EXPECT_FALSE(todayShown) << c.name;
        EXPECT_EQ(order, std::vector<bool>(7, c.orderEnabled)) << c.name;
        EXPECT_EQ(snaps.enabled, c.snapsEnabled) << c.name << ": the position radios stay the user's";
        EXPECT_EQ(snaps.high, QString::fromUtf8(c.high)) << c.name;
        EXPECT_TRUE(checked) << c.name;
        EXPECT_EQ(memo, QStringLiteral("Buy")) << c.name;
        EXPECT_EQ(condition, QString::fromUtf8(c.condition)) << c.name;
        EXPECT_EQ(action, QStringLiteral("알람")) << c.name;
        EXPECT_EQ(mark, COLORREF(0x0000FF)) << c.name << ": red";
        EXPECT_EQ(widthShown, 3) << c.name << ": a dashed mark keeps its width";
        ASSERT_EQ(chart.records.size(), 1u) << c.name;
        const tagANALSignalInfo& sent = chart.records[0].record;
        EXPECT_EQ(chart.records[0].message, WM_CHART_ANAL_SIGNAL_APPLY) << c.name;
        EXPECT_EQ(sent.bNowXPos, c.todayOnly) << c.name << ": the hidden check round-trips";
        EXPECT_EQ(sent.nExtra, 12) << c.name << ": the quantity's leading digits";
        EXPECT_EQ(sent.nOrderType, c.price ? 3 : 0) << c.name;
        EXPECT_EQ(sent.bOrderEvent, 1) << c.name;
        EXPECT_EQ(sent.bOrderPos, c.orderPos) << c.name << ": a stored choice the list lacks is kept";
        EXPECT_EQ(sent.nSignalStyle, 1) << c.name;
        EXPECT_EQ(sent.nSignalWidth, 3) << c.name;
    }
}

// ----- Symbol

using SymbolWindow = RecordingChartWindow<tagANALSymbolInfo>;

// Walks the buttons by consecutive ids from the first symbol's and checks that their captions
// follow the shared table and their places form rows of ten.
TEST(MarkToolDialog, SymbolButtonsAreTheSharedTableTenToARow)
{
    CAnalysisSymbolDlg dialog;
    dialog.m_nSymbolDlgMode = 1;
    std::vector<QString> captions;
    std::vector<QPoint> places;
    RunModal<CAnalysisSymbolDlg>(dialog, [&](CAnalysisSymbolDlg& d) {
        for (int i = 0; i < CHART_MARK_SYMBOL_COUNT; ++i) {
            const QWidget* button = d.GetDlgItem(mark_ids::IDC_SYMBOL_FIRST + UINT(i));
            // A missing button is recorded as an empty caption at (-1, -1), so the comparison
            // below reports it by its index and the walk goes on.
            captions.push_back(button ? ControlOf<QPushButton>(d, mark_ids::IDC_SYMBOL_FIRST + UINT(i))->text()
                                      : QString());
            places.push_back(button ? button->pos() : QPoint(-1, -1));
        }
    });
    ASSERT_EQ(captions.size(), size_t(CHART_MARK_SYMBOL_COUNT));
    for (int i = 0; i < CHART_MARK_SYMBOL_COUNT; ++i) {
        EXPECT_EQ(captions[size_t(i)], GetChartMarkSymbol(i)) << i;
        EXPECT_EQ(GetANALSymbolText(i), GetChartMarkSymbol(i)) << i;
        // Each button is compared with the one before it. Number 11 must stand to the right of 10
        // at the same height, while 20 must stand lower than 19. Number 0 has nothing before it
        // and is not compared.
        if (i % 10) {
            EXPECT_GT(places[size_t(i)].x(), places[size_t(i - 1)].x()) << i;
            EXPECT_EQ(places[size_t(i)].y(), places[size_t(i - 1)].y()) << i;
        } else if (i) {
            EXPECT_GT(places[size_t(i)].y(), places[size_t(i - 1)].y()) << i << " starts a row";
        }
    }
    // The loop only compares the buttons with the table, so a changed table would still pass.
    // These two fixed symbols tie down its contents and order.
    EXPECT_EQ(captions[33], QStringLiteral("★"));
    EXPECT_EQ(captions[59], QStringLiteral("℃"));
}

TEST(MarkToolDialog, SymbolPaletteEditsTheControlsSettingsAndTellsItWhenClosed)
{
    // The property dialog's height collapsed, to compare the palette with.
    CAnalysisSymbolDlg property;
    property.SetSymbolDlgMode(1);
    // Property mode works on the dialog's own record, so the pointer is set to it before the
    // dialog runs.
    property.m_pSymbolInfo = &property.m_ANALSymbolInfo;
    int collapsed = 0;
    RunModal<CAnalysisSymbolDlg>(property, [&](CAnalysisSymbolDlg& d) { collapsed = d.height(); });

    // The palette edits these settings through a pointer, so they are declared before it and are
    // destroyed after it, as is the window it reports to.
    SymbolWindow control;
    tagANALSymbolInfo settings;
    CAnalysisSymbolDlg palette;
    // The palette is created once and shown without a modal loop, so the test presses its buttons
    // directly and not through RunModal.
    ASSERT_TRUE(palette.CreateSymbolToolDlg(&control));
    EXPECT_EQ(palette.m_pParentWnd, control.hwnd);
    EXPECT_EQ(palette.PressedSymbol(), int(mark_ids::IDC_SYMBOL_FIRST)) << "no record yet: the first symbol";
    // The palette has its detail part open from the start, less the strip it has no use for. That
    // is why the height is the collapsed one plus the detail height minus the cut.
    EXPECT_EQ(palette.height(), collapsed + CAnalysisSymbolDlg::kDetailHeight - CAnalysisSymbolDlg::kPaletteCut)
        << "the position group and the buttons cut off";
    settings.nSymbolIndex = 5;
    // The pointer is set before InitSymbolDlg, which loads the controls from the record it finds
    // there; symbol 5 then shows in the preview.
    palette.m_pSymbolInfo = &settings;
    palette.InitSymbolDlg(0);
    palette.show();
    EXPECT_EQ(palette.Preview()->text(), GetChartMarkSymbol(5));

    Press(palette, mark_ids::IDC_SYMBOL_FIRST + 33);
    EXPECT_EQ(settings.nSymbolIndex, 33) << "★ into the control's settings at once";
    EXPECT_EQ(palette.Preview()->text(), QStringLiteral("★"));
    EXPECT_TRUE(ControlOf<QPushButton>(palette, mark_ids::IDC_SYMBOL_FIRST + 33)->isChecked());
    // The buttons act as a group: pressing one releases the one that was down, here the 5 loaded
    // from the settings.
    EXPECT_FALSE(ControlOf<QPushButton>(palette, mark_ids::IDC_SYMBOL_FIRST + 5)->isChecked()) << "released";

    // The colour and the fill flag are kept apart. Picking a colour stores it but leaves the
    // preview white until the fill is on; switching the fill off turns it white again without
    // losing the stored green.
    ChooseColour(palette, mark_ids::IDC_SYMBOL_FILL_COLOUR, 0x00FF00);
    EXPECT_EQ(settings.crBackColor, COLORREF(0x00FF00));
    EXPECT_EQ(palette.Preview()->BrushColor(), COLORREF(0xFFFFFF)) << "not filled yet";
    Press(palette, mark_ids::IDC_SYMBOL_FILL);
    EXPECT_EQ(settings.nFillBack, 1);
    EXPECT_EQ(palette.Preview()->BrushColor(), COLORREF(0x00FF00));
    Press(palette, mark_ids::IDC_SYMBOL_FILL);
    EXPECT_EQ(settings.crBackColor, COLORREF(0x00FF00)) << "the fill colour is kept";
    EXPECT_EQ(palette.Preview()->BrushColor(), COLORREF(0xFFFFFF));
    Press(palette, mark_ids::IDC_SYMBOL_FILL);
    EXPECT_EQ(palette.Preview()->BrushColor(), COLORREF(0x00FF00)) << "and shown again";
    ChooseColour(palette, mark_ids::IDC_SYMBOL_COLOUR, 0x0000FF);
    EXPECT_EQ(settings.crTextColor, COLORREF(0x0000FF));
    EXPECT_EQ(palette.Preview()->textColor(), COLORREF(0x0000FF));
    EXPECT_TRUE(control.records.empty()) << "the palette edits without sending";

    // Escape does nothing; the close box asks the control to leave the symbol tool.
    QTest::keyClick(&palette, Qt::Key_Escape);
    // Two ways of closing, the window's own message and the Close button, each send one request,
    // which makes the two records counted below. Escape has added none.
    SendMessage(palette.GetSafeHwnd(), WM_CLOSE);
    Press(palette, IDC_TOOL_CLOSE);
    ASSERT_EQ(control.records.size(), 2u);
    for (const SymbolWindow::Sent& sent : control.records) {
        EXPECT_EQ(sent.message, WM_CHART_ANAL_SYMBOL_APPLY);
        // A wParam of -1 with no record in lParam means leaving the tool, so a receiver has to
        // look at wParam before it reads lParam as a symbol record.
        EXPECT_EQ(sent.wParam, WPARAM(-1));
        EXPECT_EQ(sent.lParam, 0);
    }
    EXPECT_TRUE(palette.isVisible()) << "the control hides it";
}

TEST(MarkToolDialog, SymbolPropertyModeSendsItsCopyAndShowsThePoint)
{
    SymbolWindow chart;
    CAnalysisSymbolDlg dialog;
    dialog.SetParentWnd(chart.hwnd);
    dialog.SetSymbolDlgMode(1);
    // With buy/sell prices the high and low captions change and the last two snaps are disabled.
    // Unlike in the signal's dialog, the open stays enabled here, and the record's snap to the
    // open is shown as checked.
    dialog.m_bBuySellPrice = 1;
    dialog.SetFloatingValue(0.01);
    dialog.m_ANALSymbolInfo.nSymbolIndex = 20;
    dialog.m_ANALSymbolInfo.points.nSnapType[0] = ANAL_SNAP_OPEN;
    dialog.m_ANALSymbolInfo.points.dYValue[0] = 99.5;
    // Ties the dialog to its own copy of the record. The address sent in lParam is compared with
    // that copy below, and without this line nothing would be sent, as the second half shows.
    dialog.m_pSymbolInfo = &dialog.m_ANALSymbolInfo;
    SnapState snaps;
    bool openChecked = false;
    std::vector<int> heights;
    QString y;
    const int result = RunModal<CAnalysisSymbolDlg>(dialog, [&](CAnalysisSymbolDlg& d) {
        snaps = SnapStateOf(d, mark_ids::IDC_MARK_SNAPS);
        openChecked = ControlOf<QRadioButton>(d, mark_ids::IDC_MARK_SNAP_OPEN)->isChecked();
        y = ControlOf<QLineEdit>(d, mark_ids::IDC_MARK_Y_EDIT)->text();
        heights.push_back(d.height());
        Press(d, IDC_TOOL_DETAIL);
        heights.push_back(d.height());
        // Save is pressed without an Apply before it, so the single record with wParam 1 is the
        // one Save sends itself.
        Press(d, IDC_TOOL_SAVE);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(snaps.enabled, (std::array<bool, 7>{true, true, true, true, true, false, false}))
        << "the open stays on a buy/sell chart";
    EXPECT_EQ(snaps.high, QStringLiteral("매수"));
    EXPECT_EQ(snaps.low, QStringLiteral("매도"));
    EXPECT_TRUE(openChecked);
    EXPECT_EQ(y, QStringLiteral("99.50"));
    ASSERT_EQ(heights.size(), 2u);
    // The Detail button changes the height by exactly the detail part, the same constant the
    // palette's height is built from.
    EXPECT_EQ(heights[1] - heights[0], CAnalysisSymbolDlg::kDetailHeight);
    ASSERT_EQ(chart.records.size(), 1u) << "OK without Apply";
    EXPECT_EQ(chart.records[0].wParam, 1u);
    EXPECT_EQ(chart.records[0].lParam, LPARAM(&dialog.m_ANALSymbolInfo));
    EXPECT_EQ(chart.records[0].record.nSymbolIndex, 20);
    EXPECT_EQ(dialog.IsChangedProperty(), 1);

    // Without a record nothing goes out.
    SymbolWindow quiet;
    // m_pSymbolInfo is not set here, so there is nothing to edit: pressing the fourth symbol
    // leaves the first one pressed, Apply and Save send nothing, and Save does not close the
    // dialog.
    CAnalysisSymbolDlg none;
    none.SetParentWnd(quiet.hwnd);
    none.SetSymbolDlgMode(1);
    bool open = false;
    RunModal<CAnalysisSymbolDlg>(
        none,
        [&](CAnalysisSymbolDlg& d) {
            Press(d, mark_ids::IDC_SYMBOL_FIRST + 3);
            Press(d, IDC_TOOL_APPLY);
            Press(d, IDC_TOOL_SAVE);
        },
        &open);
    EXPECT_TRUE(quiet.records.empty());
    EXPECT_TRUE(open);
    EXPECT_EQ(none.PressedSymbol(), int(mark_ids::IDC_SYMBOL_FIRST));
}

// ----- The chart window's request

// The pane's copy of each kind of record; the point arrays are new, for the opener to free.
class PaneRecords final : public IToolRecordSource {
public:
    tagANALArrowInfo ArrowRecord() const override { return {}; }
    tagANALValueInfo ValueRecord() const override { return {}; }
    tagANALTextInfo TextRecord() const override
    {
        tagANALTextInfo record;
        // One character, so the length the chart window notes for the text record is 1.
        record.strText = QStringLiteral("글");
        return record;
    }
    tagANALSymbolInfo SymbolRecord() const override
    {
        tagANALSymbolInfo record;
        record.nSymbolIndex = 7;
        return record;
    }
    tagANALPointsInfo PointsRecord() const override
    {
        tagANALPointsInfo record;
        record.nPointCount = 2;
        // A new array for each call, owned by whoever receives the record. Only the second turn
        // gets a mark, 42, so the test sees whether the points beyond the first reach the dialog.
        auto* turns = new tagANALDataPoints[2];
        turns[1].nXIndex[0] = 42;
        record.pPoints = turns;
        return record;
    }
    tagANALSignalInfo SignalRecord() const override { return {}; }
    tagANALFreePointInfo FreePointRecord() const override
    {
        tagANALFreePointInfo record;
        record.nPointCount = 1;
        auto* points = new tagANALDataPoints[1];
        // The mark looked for when the pencil's record arrives.
        points[0].nXIndex[0] = 9;
        record.pPoints = points;
        return record;
    }
    tagANALOnePointInfo OnePointRecord() const override { return {}; }
    tagANALNExPointInfo NExPointRecord() const override { return {}; }
    tagANALNPointInfo NPointRecord() const override { return {}; }
};

// The chart window: each message, and the first point's index of a record with points.
class MarkChartWindow : public RecordingWindow {
public:
    // Boils each record down to one number: the first point's index for a pencil, the second
    // turn's for connected lines, the length of a text, the index of a symbol. Here -1 stands for
    // a message without such a number and -2 for a record that came without its points. The record
    // is read during the message, while its points still exist.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        int index = -1;
        if (message == WM_CHART_ANAL_FREEPOINT_APPLY) {
            const auto* record = reinterpret_cast<const tagANALFreePointInfo*>(lParam);
            index = record->pPoints ? record->pPoints[0].nXIndex[0] : -2;
        } else if (message == WM_CHART_ANAL_POINTS_APPLY) {
            const auto* record = reinterpret_cast<const tagANALPointsInfo*>(lParam);
            index = record->pPoints ? record->pPoints[1].nXIndex[0] : -2;
        } else if (message == WM_CHART_ANAL_TEXT_APPLY) {
            index = reinterpret_cast<const tagANALTextInfo*>(lParam)->strText.size();
        } else if (message == WM_CHART_ANAL_SYMBOL_APPLY) {
            index = reinterpret_cast<const tagANALSymbolInfo*>(lParam)->nSymbolIndex;
        }
        // Noted for each message before the base class records it, so the numbers line up with the
        // messages.
        pointIndexes.push_back(index);
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    std::vector<int> pointIndexes;
};

TEST(MarkToolDialog, TheChartWindowOpensEachMarkDialogWithThePanesRecord)
{
    struct Case {
        const char* name;
        int kind;
        int pointKind;
        const char* dialog;
        UINT apply;
        UINT close;
        UINT message;
        int index;
    };
    // The expected number ties each dialog to the pane's record: 1 for the text's length, 7 for
    // the symbol, 42 for the second turn and 9 for the pencil's point. Arrow, info and signal come
    // from default records and give -1. The pencil has its own Apply and Close ids.
    const Case cases[] = {
        {"an arrow", ANAL_TOOL_ARROW_LEFT, ANAL_NPOINT_ONE, "CAnalysisArrowDlg", IDC_TOOL_APPLY, IDC_TOOL_CLOSE,
         WM_CHART_ANAL_ARROW_APPLY, -1},
        {"position info", ANAL_TOOL_POSITION_INFO, ANAL_NPOINT_ONE, "CAnalysisInfoDlg", IDC_TOOL_APPLY, IDC_TOOL_CLOSE,
         WM_CHART_ANAL_VALUE_APPLY, -1},
        {"a text box", ANAL_TOOL_TEXT, ANAL_NPOINT_TWO, "CAnalysisTextDlg", IDC_TOOL_APPLY, IDC_TOOL_CLOSE,
         WM_CHART_ANAL_TEXT_APPLY, 1},
        {"a symbol", ANAL_TOOL_SYMBOL, ANAL_NPOINT_ONE, "CAnalysisSymbolDlg", IDC_TOOL_APPLY, IDC_TOOL_CLOSE,
         WM_CHART_ANAL_SYMBOL_APPLY, 7},
        {"connected lines", ANAL_TOOL_POINTS_INFO, ANAL_NPOINT_FREE, "CAnalysisZigzagDlg", IDC_TOOL_APPLY,
         IDC_TOOL_CLOSE, WM_CHART_ANAL_POINTS_APPLY, 42},
        {"a signal", ANAL_TOOL_SIGNAL, ANAL_NPOINT_ONE, "CAnalysisSignalDlg", IDC_TOOL_APPLY, IDC_TOOL_CLOSE,
         WM_CHART_ANAL_SIGNAL_APPLY, -1},
        {"a pencil line", ANAL_TOOL_FREE_LINE, ANAL_NPOINT_FREE, "CAnalysisFreeDlg", mark_ids::IDC_FREE_APPLY,
         mark_ids::IDC_FREE_CLOSE, WM_CHART_ANAL_FREEPOINT_APPLY, 9},
    };
    const PaneRecords records;
    for (const Case& c : cases) {
        MarkChartWindow chart;
        ChartToolDialogRequest request;
        request.parent = chart.hwnd;
        request.toolKind = c.kind;
        request.pointKind = c.pointKind;
        request.toolName = QStringLiteral("도구");
        request.records = &records;
        QString opened;
        // RunToolDialog blocks until the dialog closes, so the clicks are queued first and run
        // inside its event loop. The lambda refers to locals of this pass, which are still alive
        // because the call does not return before then.
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<CAnalysisToolDlg*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // The name typeid gives depends on the compiler and may carry extra characters, so the
            // check below looks for the class name inside it. If no tool dialog is open, the text
            // stays empty and that check fails.
            opened = QString::fromLatin1(typeid(*dialog).name());
            Press(*dialog, c.apply);
            Press(*dialog, c.close);
        });
        EXPECT_EQ(ChartDialogsOwnFactory().RunToolDialog(request), 1) << c.name;
        EXPECT_TRUE(opened.contains(QString::fromLatin1(c.dialog))) << c.name << ": " << opened.toStdString();
        ASSERT_EQ(chart.Count(c.message), 1) << c.name;
        // Apply has sent the one message counted above, so a total of one leaves none for Close.
        EXPECT_EQ(chart.messages.size(), 1) << c.name << ": Close sends nothing";
        EXPECT_EQ(chart.pointIndexes.at(0), c.index) << c.name;
        // A dialog left open would be taken for the next case's dialog, since the lambda finds its
        // target by asking for the active modal widget.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.name;
    }
}

} // namespace symbol_signal_tests
