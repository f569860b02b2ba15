// The drawing-tool dialog frame: its plain rules (where a date falls among the bars, the
// date texts, the font lists' searches, the dashed-line guard, the edits' numbers), which
// dialog a tool opens, and a small dialog on the frame driven as a user drives it: the
// button row and what the chart window receives, the keys, the opacity, the caption, the
// position editors, the line and font parts and the detail toggle.
#include "DialogTestSupport.h"
#include "ToolDialogSupport.h"

#include "ChartDialogs/AnalysisToolDlg.h"
#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/ToolDialogIds.h"
#include "ChartDialogs/ToolDialogRequest.h"
#include "ChartDialogs/ToolDialogRules.h"
#include "ChartDialogs/ToolDialogs.h"

#include "ChartKernel/ChartMessages.h"

#include "ChartWidgets/FlatDateTimeCtrl.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include "platform/MessageBox.h"
#include "platform/WinStyles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

// A named namespace keeps the id namespaces used below out of the files compiled with this one.
namespace tool_dialog_frame_test {

using namespace tool_dialog_ids;
using tool_tests::Bars;
using tool_tests::RecordingChartWindow;
using tool_tests::RunModal;

// ----- Plain rules

TEST(ToolDialogFrame, XIndexOfADateAmongTheBars)
{
    // Day bars are stamped as yyyymmdd numbers. The missing 20240104 gives the cases a date that
    // falls between two bars.
    const CPacketMemory days = Bars({20240102, 20240103, 20240105});
    const CPacketMemory empty;
    struct Case {
        const char* name;
        const CPacketMemory* bars;
        double value;
        int index;
    };
    // The index is that of the first bar not earlier than the value: 20240104 skips bars 0 and 1
    // and lands on 20240105, index 2. An intraday stamp has fourteen digits, so as a number it
    // exceeds every day stamp and counts as after the last bar, giving -1.
    const Case cases[] = {
        {"before the first bar: the first", &days, 20231229, 0},
        {"on a bar", &days, 20240103, 1},
        {"between bars: the next one", &days, 20240104, 2},
        {"on the last bar", &days, 20240105, 2},
        {"after the last bar", &days, 20240108, -1},
        {"an intraday stamp against day bars", &days, 20240103090000.0, -1},
        {"no value", &days, CHART_EMPTY_VALUE, -1},
        {"below zero", &days, -20240103, -1},
        {"no bars", &empty, 20240103, -1},
        {"no store", nullptr, 20240103, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tool_dialogs::GetXIndexFromValue(c.bars, c.value), c.index) << c.name;
}

TEST(ToolDialogFrame, DateTextsOfAPoint)
{
    struct Case {
        double value;
        const char* text;
        QDate date;
    };
    // A text is made only for a value that carries a time, whereas the date is taken from both
    // forms: 20170302 gives an empty text and yet a valid date.
    const Case cases[] = {
        {20170302091500.0, "2017/03/02-09:15:00", QDate(2017, 3, 2)},
        {20170302, "", QDate(2017, 3, 2)},
        {CHART_EMPTY_VALUE, "", QDate()},
        {0, "", QDate()},
        {-20170302, "", QDate()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tool_dialogs::XDateTimeText(c.value), QString::fromLatin1(c.text)) << c.value;
        EXPECT_EQ(tool_dialogs::XDateOf(c.value), c.date) << c.value;
    }
    // The way back packs the date as 2024 * 10000 + 1 * 100 + 5 = 20240105, with no time part.
    EXPECT_EQ(tool_dialogs::XValueOfDate(QDate(2024, 1, 5)), 20240105.0);
}

TEST(ToolDialogFrame, PrefixSearchWrapsRoundToTheFirstItem)
{
    const QStringList faces = {QStringLiteral("Arial"), QStringLiteral("Arial Black"), QStringLiteral("Courier"),
                               QStringLiteral("굴림"), QStringLiteral("굴림체")};
    struct Case {
        const char* name;
        QString text;
        int index;
    };
    // The search starts at index 1 and reaches index 0 last. "arial" therefore stops at "Arial
    // Black" although "Arial" matches exactly, and "Arial " with its trailing space begins only
    // "Arial Black".
    const Case cases[] = {
        {"the second item is tried before the first", QStringLiteral("arial"), 1},
        {"an exact second item", QStringLiteral("Arial Black"), 1},
        {"only the first starts so: found last", QStringLiteral("Arial "), 1},
        {"a later item, ignoring case", QStringLiteral("COUR"), 2},
        {"the first match after the first item", QStringLiteral("굴림"), 3},
        {"no item", QStringLiteral("Times"), -1},
        {"an empty text", QString(), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tool_dialogs::FindPrefixWrapAround(faces, c.text), c.index) << c.name;
    // Item 1, "Batang", does not match, so the search comes round to item 0, where "gul" begins
    // "Gulim" regardless of case.
    EXPECT_EQ(tool_dialogs::FindPrefixWrapAround({QStringLiteral("Gulim"), QStringLiteral("Batang")},
                                                 QStringLiteral("gul")),
              0)
        << "the first item when no other matches";
    EXPECT_EQ(tool_dialogs::ToolFontSizes().size(), 20);
    EXPECT_EQ(tool_dialogs::ToolFontSizes().first(), QStringLiteral("6"));
    EXPECT_EQ(tool_dialogs::ToolFontSizes().last(), QStringLiteral("120"));
}

TEST(ToolDialogFrame, DashedLinesStayOnePixelWide)
{
    using tool_dialogs::LineStyleWidth;
    struct Case {
        const char* name;
        // Chooses the guard under test: true for a style just picked, false for a width just
        // picked.
        bool pickedStyle;
        LineStyleWidth before;
        LineStyleWidth after;
    };
    // Whatever the user picked last wins and the other value gives way. Styles 1 to 4 are the
    // dashed ones: picking style 1 at width 3 lowers the width to 1, while picking width 2 on
    // style 2 turns the style to solid, 0. Solid (0) and no line (5) go with any width, so neither
    // guard changes them.
    const Case cases[] = {
        {"dash picked at width 3: width 1", true, {1, 3}, {1, 1}},
        {"dash-dot-dot picked at width 1", true, {4, 1}, {4, 1}},
        {"solid picked at width 5", true, {0, 5}, {0, 5}},
        {"no line picked at width 5", true, {5, 5}, {5, 5}},
        {"width 2 picked on dots: solid", false, {2, 2}, {0, 2}},
        {"width 1 picked on dots", false, {2, 1}, {2, 1}},
        {"width 11 picked on no line", false, {5, 11}, {5, 11}},
    };
    for (const Case& c : cases) {
        const LineStyleWidth got = c.pickedStyle ? tool_dialogs::GuardPickedStyle(c.before.style, c.before.width)
                                                 : tool_dialogs::GuardPickedWidth(c.before.style, c.before.width);
        EXPECT_EQ(got, c.after) << c.name;
    }
}

TEST(ToolDialogFrame, EditNumbersReadTheirLeadingDigits)
{
    struct Case {
        const char* text;
        int whole;
        double decimal;
    };
    // Reading stops at the first character that does not fit, as with atoi and atof. "-3.5" gives
    // the whole number -3, cut at the point and not rounded to -4, and a text without leading
    // digits gives 0.
    const Case cases[] = {
        {"12ab", 12, 12.0}, {"", 0, 0.0}, {"abc", 0, 0.0}, {"1234.567", 1234, 1234.567},
        {"-3.5", -3, -3.5}, {" 42", 42, 42.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tool_dialogs::EditWholeNumber(QString::fromLatin1(c.text)), c.whole) << c.text;
        EXPECT_DOUBLE_EQ(tool_dialogs::EditDecimal(QString::fromLatin1(c.text)), c.decimal) << c.text;
    }
}

TEST(ToolDialogFrame, WhichDialogAToolOpens)
{
    struct Case {
        int kind;
        int pointKind;
        ToolDialogFamily family;
        UINT message;
    };
    // The tool kind alone does not settle the family: kind 17 opens Diff with point kind 1 but
    // OnePoint with point kind 0. Kinds such as 53 and 54 give Info here with point kinds 0 and 1.
    const Case cases[] = {
        {65, 0, ToolDialogFamily::Arrow, 0x7FA},     {68, 0, ToolDialogFamily::Arrow, 0x7FA},
        {53, 0, ToolDialogFamily::Info, 0x7FF},      {54, 1, ToolDialogFamily::Info, 0x7FF},
        {38, 1, ToolDialogFamily::Text, 0x7FD},      {39, 0, ToolDialogFamily::Symbol, 0x7FC},
        {55, 4, ToolDialogFamily::Zigzag, 0x800},    {56, 0, ToolDialogFamily::Signal, 0x7FE},
        {10, 4, ToolDialogFamily::Free, 0x804},      {5, 0, ToolDialogFamily::OnePoint, 0x801},
        {64, 0, ToolDialogFamily::OnePoint, 0x801},  {46, 0, ToolDialogFamily::NPoint, 0x802},
        {47, 0, ToolDialogFamily::NPoint, 0x802},    {17, 1, ToolDialogFamily::Diff, 0x803},
        {19, 1, ToolDialogFamily::Diff, 0x803},      {17, 0, ToolDialogFamily::OnePoint, 0x801},
        {4, 1, ToolDialogFamily::NPoint, 0x802},     {41, 2, ToolDialogFamily::NPoint, 0x802},
    };
    for (const Case& c : cases) {
        const ToolDialogFamily family = ToolDialogFamilyOf(c.kind, c.pointKind);
        EXPECT_EQ(family, c.family) << c.kind << "/" << c.pointKind << " " << ToolDialogClassName(family).toStdString();
        EXPECT_EQ(ToolDialogApplyMessage(family), c.message) << c.kind;
    }
    // Ties the symbolic messages to the numbers in the table: WM_USER is 0x400, so adding 1018
    // gives 0x7FA and adding 1028 gives 0x804.
    EXPECT_EQ(WM_CHART_ANAL_ARROW_APPLY, WM_USER + 1018u);
    EXPECT_EQ(WM_CHART_ANAL_FREEPOINT_APPLY, WM_USER + 1028u);
}

// ----- A dialog on the frame

constexpr UINT IDD_FRAME_TEST_TOOL = 39901;
constexpr UINT IDC_TEST_X_TEXT = 25169, IDC_TEST_X_SPIN = 25170, IDC_TEST_X_BUDDY = 25171;
constexpr UINT IDC_TEST_STYLE = 17088, IDC_TEST_WIDTH = 17095;
// The group box around the detail part. Its top edge is where the window is cut off when the
// detail is collapsed.
constexpr UINT IDC_TEST_PART = 29160;

// Registers a template with one control for each part the frame can bind. The main rows end above
// y 55; the X and Y editors lie inside the group box below it, so collapsing hides them together.
void AddFrameTestTemplate()
{
    using chart_dialogs::ControlTemplate;
    const QString button = QStringLiteral("Button");
    chart_dialogs::DialogTemplate dialog;
    dialog.units = QSize(200, 150);
    dialog.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    // Holds the word that CaptionWord returns, so the frame can put the tool's name in its place.
    dialog.caption = QStringLiteral("Analysis 속성설정");
    dialog.controls = {
        {IDC_TOOL_COLOUR, button, QString(), QRect(5, 5, 30, 12), 0, true},
        {IDC_TEST_STYLE, QStringLiteral("ComboBox"), QString(), QRect(40, 5, 50, 12), 0, true},
        {IDC_TEST_WIDTH, QStringLiteral("ComboBox"), QString(), QRect(95, 5, 50, 12), 0, true},
        {IDC_TOOL_FONT_NAME, QStringLiteral("ComboBox"), QString(), QRect(5, 20, 60, 12), 0, true},
        {IDC_TOOL_FONT_STYLE, QStringLiteral("ComboBox"), QString(), QRect(70, 20, 50, 12), 0, true},
        {IDC_TOOL_FONT_SIZE, QStringLiteral("ComboBox"), QString(), QRect(125, 20, 30, 12), 0, true},
        {IDC_TOOL_DETAIL, button, QStringLiteral("자세히▽"), QRect(5, 36, 40, 14), 0, true},
        {IDC_TOOL_SAVE, button, QStringLiteral("확인"), QRect(50, 36, 40, 14), 0, true},
        {IDC_TOOL_APPLY, button, QStringLiteral("적용"), QRect(95, 36, 40, 14), 0, true},
        {IDC_TOOL_CLOSE, button, QStringLiteral("종료"), QRect(140, 36, 40, 14), 0, true},
        {IDC_TEST_PART, button, QString(), QRect(2, 55, 196, 90), BS_GROUPBOX, true},
        {IDC_TOOL_X_PICKER, QStringLiteral("SysDateTimePick32"), QString(), QRect(5, 65, 70, 12), 0, true},
        {IDC_TEST_X_TEXT, QStringLiteral("Edit"), QString(), QRect(80, 65, 70, 12), 0, true},
        {IDC_TEST_X_SPIN, QStringLiteral("msctls_updown32"), QString(), QRect(150, 65, 10, 12), 0, true},
        {IDC_TEST_X_BUDDY, QStringLiteral("Edit"), QString(), QRect(165, 65, 10, 12), 0, true},
        {IDC_TOOL_SNAP_SELECT, button, QStringLiteral("선택"), QRect(5, 85, 25, 10), BS_AUTORADIOBUTTON, true},
        {IDC_TOOL_SNAP_OPEN, button, QStringLiteral("시가"), QRect(32, 85, 25, 10), BS_AUTORADIOBUTTON, true},
        {IDC_TOOL_SNAP_CLOSE, button, QStringLiteral("종가"), QRect(59, 85, 25, 10), BS_AUTORADIOBUTTON, true},
        {IDC_TOOL_SNAP_HIGH, button, QStringLiteral("고가"), QRect(86, 85, 25, 10), BS_AUTORADIOBUTTON, true},
        {IDC_TOOL_SNAP_LOW, button, QStringLiteral("저가"), QRect(113, 85, 25, 10), BS_AUTORADIOBUTTON, true},
        {IDC_TOOL_SNAP_MAX, button, QStringLiteral("최대"), QRect(140, 85, 25, 10), BS_AUTORADIOBUTTON, true},
        {IDC_TOOL_SNAP_MIN, button, QStringLiteral("최소"), QRect(167, 85, 25, 10), BS_AUTORADIOBUTTON, true},
        {IDC_TOOL_Y_EDIT, QStringLiteral("Edit"), QString(), QRect(5, 100, 60, 12), 0, true},
    };
    dialog_tests::AddProgramTemplate(IDD_FRAME_TEST_TOOL, dialog);
}

// Two points with the frame's editors; Enter saves or is swallowed as the test says.
class FrameDlg : public CAnalysisToolDlg {
public:
    // The base constructor runs before the template is registered in the body. That order works
    // because the template is needed when the window is built, not when the object is constructed.
    explicit FrameDlg(ToolEnterKey enter = ToolEnterKey::Swallow) : CAnalysisToolDlg(IDD_FRAME_TEST_TOOL, nullptr), m_enter(enter)
    {
        AddFrameTestTemplate();
    }

    // Switches the editors to another point. The index is set first because the three calls after
    // it show whichever point is current. Nothing here reads the Y edit back, yet a value typed
    // for the previous point has to survive the switch.
    void ChoosePoint(int point)
    {
        m_nCurPoint = point;
        ShowYValue();
        SetXDateTime();
        CheckSnapRadio();
    }
    // Indexes follow the list handed to BindYEditor: 0 select, 1 open, 2 close, 3 high, 4 low, 5
    // maximum, 6 minimum. Tests rely on this order, so a change there shifts their numbers.
    QRadioButton* Radio(int index) const { return m_pSnapRadios[size_t(index)]; }
    QLineEdit* YEdit() const { return m_pYEdit; }
    CFlatDateTimeCtrl* Picker() const { return m_pXPicker; }
    QLineEdit* XText() const { return m_pXText; }
    CLineStyleComboBox* Style() const { return m_pStyle; }
    CLineThickComboBox* Width() const { return m_pWidth; }
    QComboBox* FontSize() const { return m_pFontSize; }
    QComboBox* FontStyle() const { return m_pFontStyle; }
    QComboBox* FontName() const { return m_pFontName; }
    void StepSpin(int delta);

    // The record being edited. Tests fill it before the dialog runs, because InitControls copies
    // it into the controls, and can read it afterwards since it belongs to the dialog object and
    // not to the window.
    tagANALNExPointInfo m_record;
    // Pixels removed on collapsing; -1 means not measured yet.
    int m_nCutHeight = -1;

protected:
    QString CaptionWord() const override { return QStringLiteral("Analysis"); }
    UINT ApplyMessage() const override { return WM_CHART_ANAL_NEXPOINT_APPLY; }
    // Passes the address of the live record and not a copy, so a receiver that wants to keep the
    // contents must copy them while handling the message.
    LPARAM RecordParam() override { return LPARAM(&m_record); }
    ToolEnterKey EnterKey() const override { return m_enter; }
    tagANALDataPoints* Points() override { return &m_record.points; }
    // Through this pointer and the next one the frame changes the record at once: picking a dash
    // at width 3 sets nWidth to 1 without Apply.
    int* LineStyleField() override { return &m_record.nStyle; }
    int* LineWidthField() override { return &m_record.nWidth; }
    // Each bind call comes before the code that uses its controls, since the member pointers such
    // as m_pStyle are set by it. The first point is chosen only after both editors are bound,
    // because showing it writes to them.
    void InitControls() override
    {
        BindLineControls(IDC_TOOL_COLOUR, IDC_TEST_STYLE, IDC_TEST_WIDTH);
        m_pStyle->SetCurLineStyle(DWORD(m_record.nStyle));
        m_pWidth->SetCurLineThick(m_record.nWidth);
        // The flag is read here, while the dialog is being set up, so a test has to set
        // m_bSizeEditable before running the dialog.
        BindFontPart(IDC_TOOL_FONT_NAME, IDC_TOOL_FONT_STYLE, IDC_TOOL_FONT_SIZE, m_bSizeEditable);
        ShowFont(m_record.font);
        BindXEditor(IDC_TOOL_X_PICKER, IDC_TEST_X_TEXT, IDC_TEST_X_SPIN, IDC_TEST_X_BUDDY);
        SetupXEditor();
        BindYEditor(IDC_TOOL_Y_EDIT, {IDC_TOOL_SNAP_SELECT, IDC_TOOL_SNAP_OPEN, IDC_TOOL_SNAP_CLOSE, IDC_TOOL_SNAP_HIGH,
                                      IDC_TOOL_SNAP_LOW, IDC_TOOL_SNAP_MAX, IDC_TOOL_SNAP_MIN});
        ChoosePoint(0);
        ApplySnapRadioRules();
        // Comes last, when the controls are filled: the window is built at full height and this
        // first toggle collapses it, so the dialog opens folded.
        OnDetail();
    }
    // Brings the typed values into the record before it is sent. The X position and the line
    // settings need no reading here, since their editors write to the record as they change.
    void SaveControls() override
    {
        ReadYEdit();
        ReadFont(m_record.font);
    }
    void ResizeDetail() override
    {
        // Measured once, on the first call, while the window still has its full height. With a
        // height of 300 and the part at 110 the cut is 300 - 110 - 2 = 188, leaving 112. Measuring
        // again when collapsed would give a different number, and the window would no longer
        // return to its former height.
        if (m_nCutHeight < 0)
            m_nCutHeight = height() - ControlTop(IDC_TEST_PART) - 2;
        // The flag still describes the state before the toggle here, so a collapsed window grows
        // and an expanded one shrinks; it is flipped only afterwards.
        SetWindowHeight(m_bCollapsed ? height() + m_nCutHeight : height() - m_nCutHeight);
        m_bCollapsed = !m_bCollapsed;
    }

public:
    bool m_bSizeEditable = true;

private:
    ToolEnterKey m_enter;
};

// A click on the spin's upper half steps up, on its lower half down.
void FrameDlg::StepSpin(int delta)
{
    QWidget* spin = GetDlgItem(IDC_TEST_X_SPIN);
    // One click makes one step, so only the sign of delta counts. The points lie 1 pixel below the
    // top edge and 2 pixels short of the height, well away from the line between the halves.
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, delta > 0 ? 1 : spin->height() - 2));
}

using FrameChartWindow = RecordingChartWindow<tagANALNExPointInfo>;

TEST(ToolDialogFrame, ApplySendsTheRecordSaveSendsAndEndsCloseSendsNothing)
{
    FrameChartWindow chart;
    FrameDlg dialog;
    dialog.SetParentWnd(chart.hwnd);
    dialog.m_record.crColor = 0x00FF00;
    // The callback runs while the dialog is open in its modal loop, and RunModal then returns the
    // code the dialog ended with.
    const int closed = RunModal<FrameDlg>(dialog, [&](FrameDlg& d) {
        QTest::mouseClick(d.GetDlgItem(IDC_TOOL_APPLY), Qt::LeftButton);
        // Changing the colour between the two applies shows that each message carries the state of
        // its own moment.
        d.m_record.crColor = 0x0000FF;
        QTest::mouseClick(d.GetDlgItem(IDC_TOOL_APPLY), Qt::LeftButton);
        QTest::mouseClick(d.GetDlgItem(IDC_TOOL_CLOSE), Qt::LeftButton);
    });
    // Closing after Apply still ends with IDCANCEL, so a caller has to ask IsChangedProperty to
    // learn that something was sent.
    EXPECT_EQ(closed, IDCANCEL);
    ASSERT_EQ(chart.records.size(), 2u) << "two applies, nothing on Close";
    for (const FrameChartWindow::Sent& sent : chart.records) {
        EXPECT_EQ(sent.message, WM_CHART_ANAL_NEXPOINT_APPLY);
        // wParam tells the two buttons apart: 0 for Apply, where the dialog stays open, and 1 for
        // Save, where it ends.
        EXPECT_EQ(sent.wParam, 0u);
        EXPECT_EQ(sent.lParam, LPARAM(&dialog.m_record)) << "the dialog's own record";
    }
    // The recorder copied the record on arrival. Through lParam alone both entries would show the
    // later colour, as they point to the same object.
    EXPECT_EQ(chart.records[0].record.crColor, 0x00FF00u);
    EXPECT_EQ(chart.records[1].record.crColor, 0x0000FFu);
    EXPECT_EQ(dialog.IsChangedProperty(), 1) << "Close undoes nothing";

    FrameChartWindow saved;
    FrameDlg second;
    second.SetParentWnd(saved.hwnd);
    EXPECT_EQ(RunModal<FrameDlg>(second, [](FrameDlg& d) { QTest::mouseClick(d.GetDlgItem(IDC_TOOL_SAVE), Qt::LeftButton); }),
              IDOK);
    ASSERT_EQ(saved.records.size(), 1u);
    EXPECT_EQ(saved.records[0].wParam, 1u);
    EXPECT_EQ(second.IsChangedProperty(), 1);

    // The counterpart of the first run: the same IDCANCEL, but with nothing applied the change
    // flag stays 0.
    FrameDlg untouched;
    EXPECT_EQ(RunModal<FrameDlg>(untouched, [](FrameDlg& d) { QTest::mouseClick(d.GetDlgItem(IDC_TOOL_CLOSE), Qt::LeftButton); }),
              IDCANCEL);
    EXPECT_EQ(untouched.IsChangedProperty(), 0);
}

TEST(ToolDialogFrame, EscapeNeverClosesEnterSavesOrIsSwallowed)
{
    struct Case {
        const char* name;
        ToolEnterKey enter;
        Qt::Key key;
        bool open;
        size_t sent;
    };
    // The sent column counts messages over both key presses. A swallowed key sends none, and a
    // saving Enter sends exactly one because the dialog is gone before the second press.
    const Case cases[] = {
        {"Escape in a Save dialog", ToolEnterKey::Save, Qt::Key_Escape, true, 0},
        {"Escape in a swallowing dialog", ToolEnterKey::Swallow, Qt::Key_Escape, true, 0},
        {"Enter saves", ToolEnterKey::Save, Qt::Key_Return, false, 1},
        {"keypad Enter saves", ToolEnterKey::Save, Qt::Key_Enter, false, 1},
        {"Enter swallowed", ToolEnterKey::Swallow, Qt::Key_Return, true, 0},
    };
    for (const Case& c : cases) {
        FrameChartWindow chart;
        FrameDlg dialog(c.enter);
        dialog.SetParentWnd(chart.hwnd);
        bool open = false;
        const int result = RunModal<FrameDlg>(
            dialog,
            [&](FrameDlg& d) {
                // Pressed in the Y edit and on the dialog itself.
                QTest::keyClick(d.YEdit(), c.key);
                // A saving Enter has already ended the dialog at the first press; sending another
                // key to it would test a hidden window.
                if (d.isVisible())
                    QTest::keyClick(&d, c.key);
            },
            &open);
        // RunModal reports through its last argument whether the dialog was still open after the
        // callback, which the result code alone would not show.
        EXPECT_EQ(open, c.open) << c.name;
        EXPECT_EQ(chart.records.size(), c.sent) << c.name;
        if (!c.open) {
            EXPECT_EQ(result, IDOK) << c.name;
            // The size check above does not stop the test, so at() is used: with no record it
            // throws instead of reading past the end.
            EXPECT_EQ(chart.records.at(0).wParam, 1u) << c.name;
        }
    }
}

TEST(ToolDialogFrame, CaptionAndTheUsersOpacity)
{
    QTemporaryDir dir;
    struct Case {
        const char* ratio;
        double opacity;
    };
    // The percentage becomes a whole alpha value: 255 * 70 / 100 = 178.5, cut to 178, about 0.698.
    // The tolerance of 0.002 is less than one step of 1/255, so 179 would fail.
    const Case cases[] = {{"70", 178 / 255.0}, {"100", 1.0}, {nullptr, 1.0}};
    for (const Case& c : cases) {
        const QString folder = dialog_tests::UserFolderWithRatio(dir, c.ratio);
        ASSERT_FALSE(folder.isEmpty());
        FrameDlg dialog;
        // Folder and tool name are both set before the run, since the opacity and the caption are
        // made up as the window opens.
        dialog.SetPathChtInfo(folder);
        dialog.SetANALName(QStringLiteral("가격-구간"));
        double opacity = 0.0;
        QString caption;
        RunModal<FrameDlg>(dialog, [&](FrameDlg& d) {
            opacity = d.windowOpacity();
            caption = d.Caption();
        });
        EXPECT_NEAR(opacity, c.opacity, 0.002) << (c.ratio ? c.ratio : "no file");
        // Only the word "Analysis" of the template's caption is replaced; the rest of the text
        // stays.
        EXPECT_EQ(caption, QStringLiteral("가격-구간 속성설정"));
    }
}

TEST(ToolDialogFrame, YValueOfEachPointKeepsItsDecimalsAndTheSnapRadios)
{
    FrameChartWindow chart;
    FrameDlg dialog;
    dialog.SetParentWnd(chart.hwnd);
    // The floating value sets the decimals shown: 0.01 gives two, so 100.5 appears as "100.50".
    dialog.SetFloatingValue(0.01);
    dialog.m_record.points.nSnapType[0] = ANAL_SNAP_NONE;
    dialog.m_record.points.dYValue[0] = 100.5;
    dialog.m_record.points.nSnapType[1] = ANAL_SNAP_CLOSE;
    dialog.m_record.points.dYValue[1] = 200.25;
    QString shown;
    bool editEnabled[2] = {};
    // Both flags start opposite to what is expected, so a callback that never ran cannot pass.
    bool closeChecked = false, selectChecked = true;
    RunModal<FrameDlg>(dialog, [&](FrameDlg& d) {
        shown = d.YEdit()->text();
        editEnabled[0] = d.YEdit()->isEnabled();
        // Selecting everything first makes the typed text replace the old value instead of being
        // inserted into it.
        d.YEdit()->selectAll();
        QTest::keyClicks(d.YEdit(), QStringLiteral("123.456"));
        d.ChoosePoint(1);
        editEnabled[1] = d.YEdit()->isEnabled();
        closeChecked = d.Radio(2)->isChecked();
        selectChecked = d.Radio(0)->isChecked();
        // Point 1 is current by now, so Apply reads the edit for that point only. The 123.456
        // typed for point 0 must already be in the record, with its third decimal intact.
        QTest::mouseClick(d.GetDlgItem(IDC_TOOL_APPLY), Qt::LeftButton);
    });
    EXPECT_EQ(shown, QStringLiteral("100.50"));
    EXPECT_TRUE(editEnabled[0]) << "a typed value: the edit is open";
    EXPECT_FALSE(editEnabled[1]) << "a snapped point: the edit is closed";
    EXPECT_TRUE(closeChecked);
    EXPECT_FALSE(selectChecked) << "one radio at a time";
    ASSERT_EQ(chart.records.size(), 1u);
    EXPECT_DOUBLE_EQ(chart.records[0].record.points.dYValue[0], 123.456) << "typed for the first point";
    EXPECT_DOUBLE_EQ(chart.records[0].record.points.dYValue[1], 200.25) << "the shown point read on Apply";
}

TEST(ToolDialogFrame, AnUntouchedYValueIsSentExactly)
{
    // The edit shows the pane's two decimals; the point keeps its own value unless edited.
    struct Case {
        const char* name;
        const char* typed; // null: untouched
        double sent;
    };
    // With two decimals the first value is shown as 42600.89. Reading that text back on Apply
    // would lose the remaining digits, so an edit nobody typed in must leave the record alone.
    const Case cases[] = {{"untouched", nullptr, 42600.892857142855}, {"typed over", "42601", 42601.0}};
    for (const Case& c : cases) {
        FrameChartWindow chart;
        FrameDlg dialog;
        dialog.SetParentWnd(chart.hwnd);
        dialog.SetFloatingValue(0.01);
        dialog.m_record.points.dYValue[0] = 42600.892857142855;
        RunModal<FrameDlg>(dialog, [&](FrameDlg& d) {
            if (c.typed) {
                d.YEdit()->selectAll();
                QTest::keyClicks(d.YEdit(), QString::fromLatin1(c.typed));
            }
            QTest::mouseClick(d.GetDlgItem(IDC_TOOL_APPLY), Qt::LeftButton);
        });
        ASSERT_EQ(chart.records.size(), 1u) << c.name;
        // Compared exactly and without a tolerance, because the smallest change from a round trip
        // through text is what the test looks for.
        EXPECT_EQ(chart.records[0].record.points.dYValue[0], c.sent) << c.name;
    }
}

TEST(ToolDialogFrame, SnapRadiosOfPanesWithoutPricesAndOfBuySellCharts)
{
    struct Case {
        const char* name;
        int price;
        int buySell;
        std::array<bool, 7> enabled;
        const char* high;
        const char* low;
    };
    // Without prices only select, close, maximum and minimum can be used. A buy/sell chart instead
    // closes open, maximum and minimum, and renames high and low to 매수 (buy) and 매도 (sell). The
    // last row shows that missing prices take precedence: buy/sell mode then changes neither the
    // enabled radios nor the texts.
    const Case cases[] = {
        {"a price pane", 1, 0, {true, true, true, true, true, true, true}, "고가", "저가"},
        {"no price data", 0, 0, {true, false, true, false, false, true, true}, "고가", "저가"},
        {"a buy/sell chart", 1, 1, {true, false, true, true, true, false, false}, "매수", "매도"},
        {"buy/sell mode without prices", 0, 1, {true, false, true, false, false, true, true}, "고가", "저가"},
    };
    for (const Case& c : cases) {
        FrameDlg dialog;
        // Both settings go in before the run, as ApplySnapRadioRules is called once from
        // InitControls.
        dialog.SetPriceProperty(c.price);
        dialog.m_bBuySellPrice = c.buySell;
        std::array<bool, 7> enabled{};
        QString high, low;
        RunModal<FrameDlg>(dialog, [&](FrameDlg& d) {
            for (int i = 0; i < 7; ++i)
                enabled[size_t(i)] = d.Radio(i)->isEnabled();
            high = d.Radio(3)->text();
            low = d.Radio(4)->text();
        });
        EXPECT_EQ(enabled, c.enabled) << c.name;
        EXPECT_EQ(high, QString::fromUtf8(c.high)) << c.name;
        EXPECT_EQ(low, QString::fromUtf8(c.low)) << c.name;
    }
}

TEST(ToolDialogFrame, XEditorPicksDatesByDayAndStepsBarsIntraday)
{
    const CPacketMemory days = Bars({20240102, 20240103, 20240105});
    FrameDlg daily;
    // The dialog keeps a pointer to the bars, so they are declared before it and outlive it.
    daily.m_pPacketMemory = &days;
    daily.m_record.points.dXValue[0] = 20240103;
    daily.m_record.points.nXIndex[0] = 1;
    struct Pick {
        QDate date;
        int index;
        double value;
    };
    std::vector<Pick> picks;
    bool pickerShown = false, textShown = true;
    RunModal<FrameDlg>(daily, [&](FrameDlg& d) {
        pickerShown = d.Picker()->isVisible();
        textShown = d.XText()->isVisible();
        // The first entry is taken before any change and shows how the dialog opened on the stored
        // point.
        picks.push_back({d.Picker()->date(), d.m_record.points.nXIndex[0], d.m_record.points.dXValue[0]});
        // The three dates fall before, between and after the bars. 29 December moves the point to
        // bar 0 but stores 20231229, and 4 January gives bar 2 with 20240104. 1 February finds no
        // bar, so index and value both stay as the second pick left them.
        for (const QDate& date : {QDate(2023, 12, 29), QDate(2024, 1, 4), QDate(2024, 2, 1)}) {
            d.Picker()->setDate(date);
            picks.push_back({date, d.m_record.points.nXIndex[0], d.m_record.points.dXValue[0]});
        }
    });
    EXPECT_TRUE(pickerShown);
    EXPECT_FALSE(textShown);
    ASSERT_EQ(picks.size(), 4u);
    EXPECT_EQ(picks[0].date, QDate(2024, 1, 3)) << "the picker shows the point";
    EXPECT_EQ(picks[1].index, 0) << "before the first bar: bar 0";
    EXPECT_EQ(picks[1].value, 20231229) << "the picked date itself";
    EXPECT_EQ(picks[2].index, 2);
    EXPECT_EQ(picks[2].value, 20240104);
    EXPECT_EQ(picks[3].index, 2) << "after the last bar: the point stays";
    EXPECT_EQ(picks[3].value, 20240104);

    const CPacketMemory minutes = Bars({20240102090000.0, 20240102090100.0});
    FrameDlg intraday;
    intraday.m_pPacketMemory = &minutes;
    // An intraday period swaps the date picker for a text with a spin, because a date alone cannot
    // tell bars of the same day apart.
    intraday.SetPacketPeriodType(2);
    intraday.m_record.points.dXValue[0] = 20240102090000.0;
    intraday.m_record.points.nXIndex[0] = 0;
    QStringList texts;
    std::vector<std::pair<int, double>> steps;
    RunModal<FrameDlg>(intraday, [&](FrameDlg& d) {
        pickerShown = d.Picker()->isVisible();
        texts << d.XText()->text();
        // From index 0 the first step reaches bar 1, 09:01. The second raises the index to 2,
        // where there is no bar, so the text and the stored date-time remain those of bar 1.
        for (int delta : {1, 1}) {
            d.StepSpin(delta);
            texts << d.XText()->text();
            steps.emplace_back(d.m_record.points.nXIndex[0], d.m_record.points.dXValue[0]);
        }
    });
    EXPECT_FALSE(pickerShown);
    EXPECT_EQ(texts, QStringList({QStringLiteral("2024/01/02-09:00:00"), QStringLiteral("2024/01/02-09:01:00"),
                                  QStringLiteral("2024/01/02-09:01:00")}))
        << "past the last bar the text stays";
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0], std::make_pair(1, 20240102090100.0));
    EXPECT_EQ(steps[1], std::make_pair(2, 20240102090100.0)) << "the index moves, the date-time only with a bar";

    // A point without a bar (index INT_MAX) stepped up does not wrap round to the far left.
    FrameDlg unplaced;
    unplaced.m_pPacketMemory = &minutes;
    unplaced.SetPacketPeriodType(2);
    // Begins at 0 so that the final check shows a value really read from the record. Adding 1 to
    // INT_MAX would overflow, which is undefined for a signed int, so the step has to leave the
    // index where it is.
    int index = 0;
    RunModal<FrameDlg>(unplaced, [&](FrameDlg& d) {
        d.StepSpin(1);
        index = d.m_record.points.nXIndex[0];
    });
    EXPECT_EQ(index, INT_MAX);
}

TEST(ToolDialogFrame, StyleWidthGuardChangesTheRecordAndTheOtherList)
{
    FrameDlg dialog;
    dialog.m_record.nStyle = 0;
    dialog.m_record.nWidth = 3;
    int widthShown = 0, styleShown = -1;
    RunModal<FrameDlg>(dialog, [&](FrameDlg& d) {
        // The user picks the dash style from the list.
        d.Style()->setCurrentIndex(1);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // test emits it itself to reach the frame's handler.
        emit d.Style()->activated(1);
        widthShown = d.Width()->GetCurLineThick();
        // The line is now a dash of width 1. Picking width 2 makes the width the latest choice, so
        // this time the style gives way and the other list goes back to solid, 0.
        d.Width()->SetCurLineThick(2);
        emit d.Width()->activated(d.Width()->currentIndex());
        styleShown = int(d.Style()->GetCurLineStyle());
    });
    EXPECT_EQ(widthShown, 1);
    EXPECT_EQ(styleShown, 0);
    EXPECT_EQ(dialog.m_record.nWidth, 1) << "the record follows the list";
    EXPECT_EQ(dialog.m_record.nStyle, 0);
}

TEST(ToolDialogFrame, FontPartShowsAndKeepsWhatWasStored)
{
    // The installed faces, as a dialog with no stored face lists them.
    QStringList installed;
    {
        FrameChartWindow chart;
        FrameDlg dialog;
        dialog.SetParentWnd(chart.hwnd);
        // With no stored face the list holds just the installed ones, which makes it the baseline
        // for the cases below.
        dialog.m_record.font.strFontName.clear();
        RunModal<FrameDlg>(dialog, [&](FrameDlg& d) {
            for (int i = 0; i < d.FontName()->count(); ++i)
                installed << d.FontName()->itemText(i);
            QTest::mouseClick(d.GetDlgItem(IDC_TOOL_CLOSE), Qt::LeftButton);
        });
    }
    // Item 1 is used as the installed face further down, so at least two are needed.
    ASSERT_GE(installed.size(), 2);
    const QString missing = QStringLiteral("없는글꼴 Kavra");
    ASSERT_FALSE(installed.contains(missing));

    struct Case {
        const char* name;
        bool editable;
        int size;
        int weight;
        int italic;
        QString sizeShown;
        int styleShown;
        int sizeSaved;
        // An installed face in other letters selects it; a face the machine lacks is listed
        // by its name, in its sorted place, shown and kept.
        bool faceMissing;
    };
    // The style index adds 1 for weight 700 and 2 for italic: 700 with italic gives 3, and 400
    // with italic gives 2. Size 2 must not be completed to the listed 20. Size 13 cannot be shown
    // in a list that takes no typing, so the box stays empty, yet 13 is still what gets saved.
    const Case cases[] = {
        {"a listed size", true, 12, 700, 1, QStringLiteral("12"), 3, 12, false},
        {"an unlisted size that begins a listed one", true, 2, 700, 0, QStringLiteral("2"), 1, 2, true},
        {"an unlisted size in a plain list", false, 13, 400, 1, QString(), 2, 13, false},
        {"another weight shows 보통", true, 9, 550, 0, QStringLiteral("9"), 0, 9, true},
    };
    for (const Case& c : cases) {
        const QString face = c.faceMissing ? missing : installed.at(1);
        FrameChartWindow chart;
        FrameDlg dialog;
        dialog.SetParentWnd(chart.hwnd);
        dialog.m_bSizeEditable = c.editable;
        dialog.m_record.font.nFontSize = c.size;
        dialog.m_record.font.nFontWeight = c.weight;
        dialog.m_record.font.nFontItalic = c.italic;
        // An installed face is stored in capitals on purpose. The expected result is the list's
        // own spelling, both on the screen and in the sent record.
        dialog.m_record.font.strFontName = c.faceMissing ? face : face.toUpper();
        QString sizeShown, faceShown;
        QStringList faces;
        int styleShown = -1, sizes = 0, styles = 0;
        RunModal<FrameDlg>(dialog, [&](FrameDlg& d) {
            sizeShown = d.FontSize()->currentText();
            styleShown = d.FontStyle()->currentIndex();
            sizes = d.FontSize()->count();
            styles = d.FontStyle()->count();
            // An editable box can show text that is no list item, so the face counts only when an
            // item is really selected.
            faceShown = d.FontName()->currentIndex() >= 0 ? d.FontName()->currentText() : QString();
            for (int i = 0; i < d.FontName()->count(); ++i)
                faces << d.FontName()->itemText(i);
            QTest::mouseClick(d.GetDlgItem(IDC_TOOL_APPLY), Qt::LeftButton);
        });
        EXPECT_EQ(sizes, 20) << c.name;
        EXPECT_EQ(styles, 4) << c.name;
        EXPECT_EQ(sizeShown, c.sizeShown) << c.name;
        EXPECT_EQ(styleShown, c.styleShown) << c.name;
        EXPECT_EQ(faceShown, face) << c.name;
        QStringList expectedFaces = installed;
        if (c.faceMissing) {
            expectedFaces << missing;
            // Sorted without regard to case, as the dialog's list has to be, so the added face
            // must stand in its place and not simply at the end.
            std::sort(expectedFaces.begin(), expectedFaces.end(),
                      [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        }
        EXPECT_EQ(faces, expectedFaces) << c.name;
        ASSERT_EQ(chart.records.size(), 1u) << c.name;
        EXPECT_EQ(chart.records[0].record.font.strFontName, face) << c.name;
        EXPECT_EQ(chart.records[0].record.font.nFontSize, c.sizeSaved) << c.name << ": never 0, never 20";
        // The weight is saved from the chosen style and not from the stored number: 700 for styles
        // 1 and 3, otherwise 400. The stored 550 shows as style 0 and so comes back as 400.
        EXPECT_EQ(chart.records[0].record.font.nFontWeight, c.styleShown == 1 || c.styleShown == 3 ? 700 : 400)
            << c.name;
    }
}

TEST(ToolDialogFrame, DetailToggleCollapsesOnOpeningAndFlipsItsCaption)
{
    FrameDlg dialog;
    QStringList captions;
    std::vector<int> heights;
    RunModal<FrameDlg>(dialog, [&](FrameDlg& d) {
        auto* button = qobject_cast<QAbstractButton*>(d.GetDlgItem(IDC_TOOL_DETAIL));
        // Caption and height are noted before each click, so the three readings are the opening
        // state, the state after one toggle and the state after two.
        for (int i = 0; i < 3; ++i) {
            captions << button->text();
            heights.push_back(d.height());
            QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    EXPECT_EQ(captions, QStringList({QStringLiteral("자세히▽"), QStringLiteral("간단히△"), QStringLiteral("자세히▽")}));
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_GT(heights[1], heights[0]) << "expanded";
    EXPECT_EQ(heights[2], heights[0]) << "collapsed again";
    // The height gained by expanding equals the cut measured on opening, so collapsing and
    // expanding undo each other to the pixel.
    EXPECT_EQ(dialog.m_nCutHeight, heights[1] - heights[0]);
}

TEST(ToolDialogFrame, TheRegisteredFactoryOpensNothingWithoutARecord)
{
    // The library's own factory answers the tool request through the dispatcher; without
    // the tool's settings it opens nothing.
    ChartToolDialogRequest request;
    // Kind and point kind are filled in, so the request does name a tool and it is the absent
    // record that makes the factory return 0.
    request.toolKind = ANAL_TOOL_TREND_LINE;
    request.pointKind = ANAL_NPOINT_TWO;
    EXPECT_EQ(ChartDialogsOwnFactory().RunToolDialog(request), 0);
    // No dialog may be left running behind the returned 0.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace tool_dialog_frame_test
