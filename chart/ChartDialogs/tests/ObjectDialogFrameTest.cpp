// The frame every chart-object dialog shares, on a small dialog of the test's own that holds
// all the frame's controls: reports and keys, decimal places, the style and width guard,
// the draw type's options, the variable list, the base-value editor, the reset from the
// saved definition, the detail toggle and the help page.
#include "ObjectDialogTestSupport.h"

#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/ObjectDialogFrame.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/ReportListCtrl.h"
#include "compact/SpinButtonCtrl.h"

#include "platform/MessageBox.h"
#include "platform/Sound.h"
#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cfloat>

// A named namespace keeps the names used below out of the files compiled with this one.
namespace object_dialog_frame_test {

using namespace object_dialog_ids;
using object_dialog_tests::ChartWindowOf;
using object_dialog_tests::RunModal;

constexpr UINT kHarnessTemplate = 39401;
// The harness hands this to the frame as the height of its detail part, and the toggle test
// expects the dialog to shrink by exactly this much.
constexpr int kHarnessDetail = 60;

// The controls carry the program's own ids, because the frame's pieces look them up by id. A
// control left out here would leave its piece of the frame with nothing to work on.
void AddHarnessTemplate()
{
    using chart_dialogs::ControlTemplate;
    const QString button = QStringLiteral("Button");
    const QString combo = QStringLiteral("ComboBox");
    const QString list = QStringLiteral("SysListView32");
    chart_dialogs::DialogTemplate dialog;
    dialog.units = QSize(300, 260);
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    dialog.caption = QStringLiteral("Frame Indicate Property");
    dialog.controls = {
        {IDC_LOGIC_BUTTON_SAVE, button, QStringLiteral("확인"), QRect(5, 5, 40, 14), 0, true},
        {IDC_LOGIC_BUTTON_APPLY, button, QStringLiteral("적용"), QRect(50, 5, 40, 14), 0, true},
        {IDC_LOGIC_BUTTON_CANCEL, button, QStringLiteral("종료"), QRect(95, 5, 40, 14), 0, true},
        {IDC_LOGIC_BUTTON_HELP, button, QStringLiteral("도움말"), QRect(140, 5, 40, 14), 0, true},
        {IDC_LOGIC_BUTTON_INIT, button, QStringLiteral("초기화"), QRect(185, 5, 40, 14), 0, true},
        {IDC_ALLDLG_BUTTON_DETAIL, button, QStringLiteral("자세히▽"), QRect(230, 5, 40, 14), 0, true},
        {IDC_PROP_YLAYER_CHECK_FLOATING, button, QStringLiteral("기본소수점"), QRect(5, 25, 60, 10), BS_AUTOCHECKBOX,
         true},
        {IDC_LOGIC_EDIT_FLOATING, QStringLiteral("Edit"), QString(), QRect(70, 25, 20, 12), 0, true},
        {IDC_LOGIC_SPIN_FLOATING, QStringLiteral("msctls_updown32"), QString(), QRect(90, 25, 10, 12), 0, true},
        {IDC_LOGIC_COLOUR_LINE, button, QString(), QRect(5, 45, 30, 12), 0, true},
        {IDC_LOGIC_COMBO_LINESTYLE, combo, QString(), QRect(40, 45, 50, 60), 0, true},
        {IDC_LOGIC_COMBO_LINEWEIGHT, combo, QString(), QRect(95, 45, 50, 60), 0, true},
        {IDC_LOGIC_COMBO_DRAWTYPE, combo, QString(), QRect(150, 45, 50, 60), 0, true},
        {IDC_LOGIC_CHECK_FILL1, button, QStringLiteral("Fill"), QRect(5, 65, 30, 10), BS_AUTOCHECKBOX, true},
        {IDC_LOGIC_CHECK_FILL4, button, QStringLiteral("Fill"), QRect(40, 65, 30, 10), BS_AUTOCHECKBOX, true},
        {IDC_LOGIC_LABEL_OPTION, QStringLiteral("Static"), QStringLiteral("상승"), QRect(75, 65, 20, 10), 0, true},
        {IDC_LOGIC_COLOUR_RISING, button, QString(), QRect(100, 65, 30, 12), 0, true},
        {IDC_LOGIC_LABEL_FALLING, QStringLiteral("Static"), QStringLiteral("하락"), QRect(135, 65, 20, 10), 0, true},
        {IDC_LOGIC_COLOUR_FALLING, button, QString(), QRect(160, 65, 30, 12), 0, true},
        {IDC_LOGIC_COMBO_MARKER, combo, QString(), QRect(195, 65, 30, 60), 0, true},
        {IDC_LOGIC_LIST_VARIABLE, list, QString(), QRect(5, 85, 140, 80), 0, true},
        {IDC_LOGIC_LIST_BASEVALUE, list, QString(), QRect(150, 85, 60, 80), 0, true},
        {IDC_LOGIC_EDIT_BASEVALUE, QStringLiteral("Edit"), QString(), QRect(215, 85, 40, 12), 0, true},
        {IDC_LOGIC_RADIO_BASE_LINE, button, QStringLiteral("Line"), QRect(215, 100, 30, 10), BS_AUTORADIOBUTTON,
         true},
        {IDC_LOGIC_RADIO_BASE_UPPER, button, QStringLiteral("Upper"), QRect(215, 112, 30, 10), BS_AUTORADIOBUTTON,
         true},
        {IDC_LOGIC_RADIO_BASE_LOWER, button, QStringLiteral("Lower"), QRect(215, 124, 30, 10), BS_AUTORADIOBUTTON,
         true},
        {IDC_LOGIC_COLOUR_BASE, button, QString(), QRect(250, 100, 30, 12), 0, true},
        {IDC_LOGIC_COMBO_BASESTYLE, combo, QString(), QRect(215, 140, 40, 60), 0, true},
        {IDC_LOGIC_COMBO_BASEWIDTH, combo, QString(), QRect(260, 140, 35, 60), 0, true},
        {IDC_LOGIC_COMBO_BASEUNIT, combo, QString(), QRect(215, 155, 40, 60), 0, true},
        {IDC_LOGIC_BUTTON_BASEADD, button, QStringLiteral("◁"), QRect(215, 170, 15, 12), 0, true},
        {IDC_LOGIC_BUTTON_BASEDEL, button, QStringLiteral("▷"), QRect(235, 170, 15, 12), 0, true},
    };
    dialog_tests::AddProgramTemplate(kHarnessTemplate, dialog);
}

// A dialog of the family with every frame piece, editing line 0 of an indicator record.
class CFrameHarnessDlg : public CObjectDialog<CDialog> {
public:
    // The base is given the template's number and the template itself is registered in the body,
    // for each dialog created. It therefore has to be in place by the time the dialog is opened,
    // not while the base is being constructed.
    CFrameHarnessDlg() : CObjectDialog<CDialog>(kHarnessTemplate, nullptr) { AddHarnessTemplate(); }

    // This is the one record the dialog edits and the one whose address goes out with a report.
    // Tests fill it before the dialog runs and may read it again afterwards, because it lives as
    // long as the dialog object.
    tagLogicIndicaDB m_LogicIndicaDB;
    int resets = 0;

protected:
    // The pieces are filled from the record in this hook. The base editor must be attached before
    // it is filled, since it works on the record's own array and count. The other pieces show
    // values here and write them back in SaveLogicProperty.
    void InitLogicProperty() override
    {
        tagLogicIndicaDB& r = m_LogicIndicaDB;
        m_decimals.Show(r.nSettings[LIS_DECIMALS]);
        m_line.Init(6);
        m_line.Show(r.lines[0]);
        m_drawOptions.Init();
        m_drawOptions.Load(r.lines[0]);
        // The span is cut to the number of variables in use, so unused slots of the fixed array do
        // not appear as rows. The save cuts it the same way, which keeps rows and slots in step.
        m_variables.Fill(std::span<const tagFuctionParam>(r.params).first(size_t(r.nParamCount)));
        m_baseEditor.Attach(r.bases, r.nBaseCount);
        m_baseEditor.Init();
        m_baseEditor.Fill();
    }
    // Base values do not appear here: the attached editor has already written them into the record
    // at each add or delete. They are therefore changed even if the dialog is closed without Apply
    // or OK.
    void SaveLogicProperty() override
    {
        tagLogicIndicaDB& r = m_LogicIndicaDB;
        r.nSettings[LIS_DECIMALS] = m_decimals.Read();
        m_line.Save(r.lines[0]);
        m_drawOptions.Save(r.lines[0]);
        m_variables.Save(std::span<tagFuctionParam>(r.params).first(size_t(r.nParamCount)));
    }
    // The guard gets the stored style and width by reference together with both combos, so it can
    // correct the record and what is shown in one step. The picked style itself reaches the record
    // later, through the line's save.
    void OnSelchangeLogicComboLinestyle() override
    {
        object_dialog::GuardPen(indicator_core::PenEdit::Style, int(m_line.Style()->GetCurLineStyle()),
                                m_LogicIndicaDB.lines[0].nStyle, m_LogicIndicaDB.lines[0].nWidth, m_line.Style(),
                                m_line.Width());
    }
    void OnSelchangeLogicComboLineweight() override
    {
        object_dialog::GuardPen(indicator_core::PenEdit::Width, m_line.Width()->GetCurLineThick(),
                                m_LogicIndicaDB.lines[0].nStyle, m_LogicIndicaDB.lines[0].nWidth, m_line.Style(),
                                m_line.Width());
    }
    // The type is stored at once rather than at the save, and then the option controls that belong
    // to it are shown. Both must follow the same type, because the options share the same two
    // sub-value slots.
    void OnSelchangeLogicComboDrawtype() override
    {
        m_LogicIndicaDB.lines[0].nDrawType = m_line.DrawType()->GetCurDrawType();
        m_drawOptions.Show(m_LogicIndicaDB.lines[0].nDrawType);
    }
    // The reset is only counted here and reads no file. Reading a definition and laying it over a
    // record are tested below by calling those functions directly.
    void OnLogicButtonInit() override { ++resets; }
    // The number must be the one each test gives to its chart window. With another number the
    // window would not record the report and the checks on it would find nothing.
    UINT ApplyMessage() const override { return WM_USER + 1041; }
    const void* ApplyRecord() const override { return &m_LogicIndicaDB; }
    int DetailHeight() const override { return kHarnessDetail; }
};

using IndicaWindow = ChartWindowOf<tagLogicIndicaDB>;

// The three variables have kinds 0, 1 and 2, one for each way the list shows a value. The solid
// line of width 3 is the starting point the style guard needs, since a dash does not go with that
// width.
tagLogicIndicaDB HarnessRecord()
{
    tagLogicIndicaDB r;
    r.strName = QStringLiteral("Frame");
    r.nLineCount = 1;
    r.lines[0].crColor = 0x112233;
    r.lines[0].nStyle = 0;
    r.lines[0].nWidth = 3;
    r.nParamCount = 3;
    r.params[0] = {QStringLiteral("Period"), 0, 14.0};
    r.params[1] = {QStringLiteral("Ratio"), 1, 2.5};
    r.params[2] = {QStringLiteral("MAType"), 2, 3.0};
    return r;
}

// A missing control ends this helper and not the calling test, so a wrong id is reported with its
// number while the steps after it still run.
void ClickButton(CDialog& dialog, UINT id)
{
    QWidget* button = dialog.GetDlgItem(id);
    ASSERT_TRUE(button) << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

// A report carries a flag that tells the chart whether the dialog stays open: 0 for Apply and 1
// for OK. Apply followed by OK must therefore give 0, 1, and Close adds nothing to the list.
TEST(ObjectDialogFrame, ApplySendsTheOwnRecordOkSendsOneAndEndsCloseSendsNothing)
{
    struct Case {
        const char* name;
        std::vector<UINT> buttons;
        std::vector<int> flags;
        int result;
    } cases[] = {
        {"Apply twice, then Close", {IDC_LOGIC_BUTTON_APPLY, IDC_LOGIC_BUTTON_APPLY, IDC_LOGIC_BUTTON_CANCEL}, {0, 0},
         IDCANCEL},
        {"Apply, then OK", {IDC_LOGIC_BUTTON_APPLY, IDC_LOGIC_BUTTON_SAVE}, {0, 1}, IDOK},
        {"Close alone", {IDC_LOGIC_BUTTON_CANCEL}, {}, IDCANCEL},
    };
    for (const Case& c : cases) {
        IndicaWindow chart(WM_USER + 1041);
        CFrameHarnessDlg dialog;
        dialog.m_pChartWnd = chart.hwnd;
        dialog.m_LogicIndicaDB = HarnessRecord();
        // The function given to RunModal acts while the dialog is open. The result compared
        // afterwards comes from the button that ended it, so Apply, which ends nothing, does not
        // influence it.
        const int result = RunModal<CFrameHarnessDlg>(dialog, [&](CFrameHarnessDlg& d) {
            for (const UINT id : c.buttons)
                ClickButton(d, id);
        });
        EXPECT_EQ(result, c.result) << c.name;
        ASSERT_EQ(chart.flags, QList<int>(c.flags.begin(), c.flags.end())) << c.name;
        // The report passes an address and not a copy, so it must point to the dialog's member.
        // The receiver has to take what it needs while the dialog object still exists.
        for (const LPARAM address : chart.addresses)
            EXPECT_EQ(address, reinterpret_cast<LPARAM>(&dialog.m_LogicIndicaDB)) << c.name << ": the dialog's own record";
        for (const tagLogicIndicaDB& sent : chart.records)
            EXPECT_EQ(sent.lines[0].crColor, COLORREF(0x112233)) << c.name;
    }
}

TEST(ObjectDialogFrame, EnterAndEscapeLeaveTheDialogOpenAndSendNothing)
{
    IndicaWindow chart(WM_USER + 1041);
    CFrameHarnessDlg dialog;
    dialog.m_pChartWnd = chart.hwnd;
    dialog.m_LogicIndicaDB = HarnessRecord();
    bool openAfterKeys = false;
    RunModal<CFrameHarnessDlg>(dialog, [&](CFrameHarnessDlg& d) {
        // The keys are sent to two edit fields and a list, since a key that a child does not use
        // may travel up to the dialog. Escape is then sent to the dialog itself to cover the
        // direct way.
        for (const UINT id : {IDC_LOGIC_EDIT_FLOATING, IDC_LOGIC_EDIT_BASEVALUE, IDC_LOGIC_LIST_VARIABLE}) {
            QWidget* target = d.GetDlgItem(id);
            target->setFocus();
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                QTest::keyClick(target, key);
        }
        QTest::keyClick(&d, Qt::Key_Escape);
        // Visibility has to be read here, while the dialog is still running. After RunModal
        // returns it would say nothing about the keys.
        openAfterKeys = d.isVisible();
    });
    EXPECT_TRUE(openAfterKeys);
    EXPECT_TRUE(object_dialog::IsSwallowingKeys(dialog));
    EXPECT_TRUE(chart.messages.isEmpty());
}

// A stored -1 means that the chart's default applies. It is shown as a set check box with "0" in
// the field, and the check decides at the save: while it is set the result is -1, whatever number
// the field holds.
TEST(ObjectDialogFrame, DecimalPlacesShowTheChartsDefaultAsTheCheckAndReadTheTypedNumber)
{
    struct Case {
        const char* name;
        int stored;
        bool checkAfter; // the user's state of "기본소수점"
        const char* typed;
        bool shownChecked;
        const char* shownText;
        int saved;
    } cases[] = {
        {"default kept", -1, true, nullptr, true, "0", -1},
        {"default cleared, 3 typed", -1, false, "3", true, "0", 3},
        {"2 kept", 2, false, nullptr, false, "2", 2},
        {"2 made default", 2, true, nullptr, false, "2", -1},
        {"a number past the spin", 2, false, "9", false, "2", 5},
        {"no number", 2, false, "x", false, "2", 0},
    };
    for (const Case& c : cases) {
        IndicaWindow chart(WM_USER + 1041);
        CFrameHarnessDlg dialog;
        dialog.m_pChartWnd = chart.hwnd;
        dialog.m_LogicIndicaDB = HarnessRecord();
        dialog.m_LogicIndicaDB.nSettings[LIS_DECIMALS] = c.stored;
        bool shownChecked = false, spinEnabled = false, spinAfter = false;
        QString shownText;
        RunModal<CFrameHarnessDlg>(dialog, [&](CFrameHarnessDlg& d) {
            auto* check = qobject_cast<QCheckBox*>(d.GetDlgItem(IDC_PROP_YLAYER_CHECK_FLOATING));
            auto* edit = qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_LOGIC_EDIT_FLOATING));
            // The first state is noted before anything is clicked or typed. That separates what
            // the record made the dialog show from what the user's steps changed.
            shownChecked = check->isChecked();
            shownText = edit->text();
            spinEnabled = d.GetDlgItem(IDC_LOGIC_SPIN_FLOATING)->isEnabled();
            // The box is clicked only if its state has to change, because a click toggles it. The
            // point near the left edge hits the box itself, since the empty area to the right of a
            // check box's text does not take clicks.
            if (check->isChecked() != c.checkAfter)
                QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
            spinAfter = d.GetDlgItem(IDC_LOGIC_SPIN_FLOATING)->isEnabled();
            // The text is put straight into the field, past the spin button and its range, as
            // typing would do. A null pointer in the table means that the field is left alone.
            if (c.typed)
                edit->setText(QString::fromLatin1(c.typed));
            ClickButton(d, IDC_LOGIC_BUTTON_APPLY);
        });
        EXPECT_EQ(shownChecked, c.shownChecked) << c.name;
        EXPECT_EQ(shownText, QString::fromLatin1(c.shownText)) << c.name;
        EXPECT_EQ(spinEnabled, !c.shownChecked) << c.name;
        EXPECT_EQ(spinAfter, !c.checkAfter) << c.name << ": the spin follows the check";
        ASSERT_EQ(chart.records.size(), 1) << c.name;
        EXPECT_EQ(chart.records[0].nSettings[LIS_DECIMALS], c.saved) << c.name;
    }
}

// The guard changes the other half of the pen and not the half just picked. A dash picked over
// width 3 gives style 0 and width 1 here, because the dash itself is stored by the save. A width
// of 4 picked over a dash puts the style back to solid and leaves the stored width at 1.
TEST(ObjectDialogFrame, StyleAndWidthGuardComparesWithTheStoredPen)
{
    using indicator_core::PenEdit;
    struct Case {
        const char* name;
        PenEdit edit;
        int picked;
        int style, width;       // stored before
        int styleAfter, widthAfter;
    } cases[] = {
        {"dash over a width of 3", PenEdit::Style, 1, 0, 3, 0, 1},
        {"dot over a width of 1", PenEdit::Style, 2, 0, 1, 0, 1},
        {"no line over a width of 3", PenEdit::Style, 5, 0, 3, 0, 3},
        {"solid over a width of 3", PenEdit::Style, 0, 1, 3, 1, 3},
        {"width 4 over a dash", PenEdit::Width, 4, 1, 1, 0, 1},
        {"width 4 over no line", PenEdit::Width, 4, 5, 1, 5, 1},
        {"width 1 over a dash", PenEdit::Width, 1, 3, 1, 3, 1},
    };
    for (const Case& c : cases) {
        int style = c.style, width = c.width;
        // Without combos the guard corrects the two stored numbers alone, which lets the rule be
        // checked without opening a dialog.
        object_dialog::GuardPen(c.edit, c.picked, style, width, nullptr, nullptr);
        EXPECT_EQ(style, c.styleAfter) << c.name;
        EXPECT_EQ(width, c.widthAfter) << c.name;
    }

    // In a dialog: a dash picked with the stored width 3 makes the width combo show 1, and
    // the save stores the dash with width 1.
    IndicaWindow chart(WM_USER + 1041);
    CFrameHarnessDlg dialog;
    dialog.m_pChartWnd = chart.hwnd;
    dialog.m_LogicIndicaDB = HarnessRecord();
    int shownWidth = 0;
    RunModal<CFrameHarnessDlg>(dialog, [&](CFrameHarnessDlg& d) {
        CLineStyleComboBox* style = d.LineControls().Style();
        // The combo is searched by the style's value and not by its position, so the order of the
        // entries may change without breaking the test.
        const int dash = style->findData(1);
        style->setCurrentIndex(dash);
        // Setting the index from code does not emit this signal; Qt keeps it for a choice by the
        // user. It is emitted by hand so that the dialog's handler and the guard run.
        emit style->activated(dash);
        shownWidth = d.LineControls().Width()->GetCurLineThick();
        ClickButton(d, IDC_LOGIC_BUTTON_APPLY);
    });
    EXPECT_EQ(shownWidth, 1);
    ASSERT_EQ(chart.records.size(), 1);
    EXPECT_EQ(chart.records[0].lines[0].nStyle, 1);
    EXPECT_EQ(chart.records[0].lines[0].nWidth, 1);
}

// The two option slots mean different things for each draw type: a fill flag, a pair of colours or
// a marker index. A type without options must leave both slots as they were, and a type that uses
// one slot must leave the second.
TEST(ObjectDialogFrame, DrawTypeShowsItsOptionControlsAndSavesThemIntoTheOptions)
{
    struct Case {
        int drawType;
        std::vector<UINT> shown;
        const char* label; // 25252's text while shown
        int option1, option2; // saved from the controls set below
    } cases[] = {
        {0, {}, "", 7, 8},
        {1, {IDC_LOGIC_CHECK_FILL1}, "", 0, 8},
        {2, {IDC_LOGIC_LABEL_OPTION, IDC_LOGIC_COLOUR_RISING, IDC_LOGIC_LABEL_FALLING, IDC_LOGIC_COLOUR_FALLING},
         "상승", 0x00AA00, 0x0000AA},
        {3, {IDC_LOGIC_LABEL_OPTION, IDC_LOGIC_COMBO_MARKER}, "Type", 4, 8},
        {4, {IDC_LOGIC_CHECK_FILL4}, "", 0, 8},
        {5, {}, "", 7, 8},
        {6, {IDC_LOGIC_LABEL_OPTION, IDC_LOGIC_COLOUR_RISING, IDC_LOGIC_LABEL_FALLING, IDC_LOGIC_COLOUR_FALLING},
         "상승", 0x00AA00, 0x0000AA},
    };
    // The loop below collects the shown ids in this order and the result is compared as a list, so
    // the ids in the table's rows must follow the same order.
    const UINT options[] = {IDC_LOGIC_CHECK_FILL1, IDC_LOGIC_CHECK_FILL4,   IDC_LOGIC_LABEL_OPTION,
                            IDC_LOGIC_COLOUR_RISING, IDC_LOGIC_LABEL_FALLING, IDC_LOGIC_COLOUR_FALLING,
                            IDC_LOGIC_COMBO_MARKER};
    for (const Case& c : cases) {
        IndicaWindow chart(WM_USER + 1041);
        CFrameHarnessDlg dialog;
        dialog.m_pChartWnd = chart.hwnd;
        dialog.m_LogicIndicaDB = HarnessRecord();
        dialog.m_LogicIndicaDB.lines[0].nSubValues = {7, 8, 0, 0, 0};
        std::vector<UINT> shown;
        QString label;
        RunModal<CFrameHarnessDlg>(dialog, [&](CFrameHarnessDlg& d) {
            CDrawTypeComboBox* types = d.LineControls().DrawType();
            const int index = types->findData(c.drawType);
            types->setCurrentIndex(index);
            emit types->activated(index);
            for (const UINT id : options) {
                // This asks whether the control was itself hidden, which does not depend on
                // whether its parent window is on the screen at that moment.
                if (!d.GetDlgItem(id)->isHidden())
                    shown.push_back(id);
            }
            label = qobject_cast<QLabel*>(d.GetDlgItem(IDC_LOGIC_LABEL_OPTION))->text();
            // The controls of each type are set on every pass, including those that are hidden.
            // The save must then pick by draw type: if it read a hidden control, a slot expected
            // to stay at 7 or 8 would change.
            qobject_cast<QCheckBox*>(d.GetDlgItem(IDC_LOGIC_CHECK_FILL1))->setChecked(false);
            qobject_cast<QCheckBox*>(d.GetDlgItem(IDC_LOGIC_CHECK_FILL4))->setChecked(false);
            d.DrawTypeOptions().RisingPicker()->SetColour(0x00AA00);
            d.DrawTypeOptions().FallingPicker()->SetColour(0x0000AA);
            d.DrawTypeOptions().MarkerCombo()->setCurrentIndex(4);
            ClickButton(d, IDC_LOGIC_BUTTON_APPLY);
        });
        EXPECT_EQ(shown, c.shown) << "draw type " << c.drawType;
        // The label's text matters only for the types that show it. Types 2, 3 and 6 share the one
        // label, so its text has to change with the type.
        if (*c.label)
            EXPECT_EQ(label, QString::fromUtf8(c.label)) << "draw type " << c.drawType;
        ASSERT_EQ(chart.records.size(), 1);
        EXPECT_EQ(chart.records[0].lines[0].nDrawType, c.drawType);
        EXPECT_EQ(chart.records[0].lines[0].nSubValues[0], c.option1) << "draw type " << c.drawType;
        EXPECT_EQ(chart.records[0].lines[0].nSubValues[1], c.option2) << "draw type " << c.drawType;
    }
}

TEST(ObjectDialogFrame, VariableListShowsValuesByKindAndReadsThemBack)
{
    // The texts of the rows by kind.
    EXPECT_EQ(object_dialog::VariableValueText(0, 14.0), QStringLiteral("14"));
    EXPECT_EQ(object_dialog::VariableValueText(1, 2.5), QStringLiteral("2.50"));
    EXPECT_EQ(object_dialog::VariableValueText(2, 3.0), QStringLiteral("가중이평"));
    EXPECT_EQ(object_dialog::VariableValueText(2, 11.0), QString());
    EXPECT_EQ(object_dialog::VariableValueText(0, DBL_MAX), QString());
    EXPECT_EQ(object_dialog::VariableValueText(4, 9.0, object_dialog::CVariableList::Kinds::Strategy),
              QStringLiteral("9"));
    EXPECT_EQ(object_dialog::VariableValueText(5, 9.0, object_dialog::CVariableList::Kinds::Strategy),
              QStringLiteral("9.00"));

    // Reading back is lenient and depends on the kind. Text that is no number becomes 0 in a
    // number row, while an unknown name in the average row keeps the stored 3, so a mistyped name
    // does not change the average.
    struct Case {
        const char* name;
        int row;
        const char* typed;
        double saved;
    } cases[] = {
        {"a whole number typed", 0, "20", 20.0},
        {"a real number in the whole row (kept as typed)", 0, "3.7", 3.7},
        {"a real number", 1, "1.25", 1.25},
        {"no number reads 0", 1, "abc", 0.0},
        {"an average kind's name", 2, "지수이평", 0.0},
        {"a name of none keeps the value", 2, "이평", 3.0},
    };
    for (const Case& c : cases) {
        IndicaWindow chart(WM_USER + 1041);
        CFrameHarnessDlg dialog;
        dialog.m_pChartWnd = chart.hwnd;
        dialog.m_LogicIndicaDB = HarnessRecord();
        QStringList shown;
        RunModal<CFrameHarnessDlg>(dialog, [&](CFrameHarnessDlg& d) {
            CListCtrlEx* list = d.VariableList().List();
            for (int row = 0; row < list->GetItemCount(); ++row)
                shown << list->GetItemText(row, 0) + QLatin1Char('=') + list->GetItemText(row, 1);
            // The cell is written directly, without the list's own editor, so the values come from
            // the text found in the column at the time of Apply.
            list->SetItemText(c.row, 1, QString::fromUtf8(c.typed));
            ClickButton(d, IDC_LOGIC_BUTTON_APPLY);
        });
        EXPECT_EQ(shown, QStringList({QStringLiteral("Period=14"), QStringLiteral("Ratio=2.50"),
                                      QStringLiteral("MAType=가중이평")}))
            << c.name;
        ASSERT_EQ(chart.records.size(), 1) << c.name;
        EXPECT_DOUBLE_EQ(chart.records[0].params[size_t(c.row)].dValue, c.saved) << c.name;
    }
    // The N-line dialog reads a whole-number kind as a whole number.
    EXPECT_EQ(object_dialog::VariableValueOfText(0, QStringLiteral("3.7"),
                                                 object_dialog::CVariableList::WholeKind::Truncated),
              3.0);
    EXPECT_EQ(object_dialog::VariableValueOfText(1, QStringLiteral("3.7"),
                                                 object_dialog::CVariableList::WholeKind::Truncated),
              3.7);
}

// The base-value editor driven through its controls.
struct BaseEditorUser {
    // The helper refers to the open dialog and owns nothing, so it may be used only inside the
    // function given to RunModal.
    CFrameHarnessDlg& d;

    // The kind is an index into the three radio buttons: 0 is a line, 1 upper and 2 lower. This
    // fills the editor without adding a row; Add has to follow. The colour is set last and
    // replaces whatever the editor held before.
    void Enter(const char* value, int kind, COLORREF colour = 0x7F7F7F)
    {
        qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_LOGIC_EDIT_BASEVALUE))->setText(QString::fromUtf8(value));
        const UINT radios[] = {IDC_LOGIC_RADIO_BASE_LINE, IDC_LOGIC_RADIO_BASE_UPPER, IDC_LOGIC_RADIO_BASE_LOWER};
        QTest::mouseClick(d.GetDlgItem(radios[kind]), Qt::LeftButton, {}, QPoint(4, 4));
        dynamic_cast<CColourPicker*>(d.GetDlgItem(IDC_LOGIC_COLOUR_BASE))->SetColour(colour);
    }
    void Add() { ClickButton(d, IDC_LOGIC_BUTTON_BASEADD); }
    void Delete() { ClickButton(d, IDC_LOGIC_BUTTON_BASEDEL); }
    void Click(int row)
    {
        CReportListCtrl* list = d.BaseValueEditor().List();
        // The row's rectangle is given in the coordinates of the list's viewport, so the click
        // must go to the viewport and not to the list widget, whose header and frame would shift
        // it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->Row(row)).center());
    }
    QStringList Rows() const
    {
        QStringList rows;
        CReportListCtrl* list = d.BaseValueEditor().List();
        for (int row = 0; row < list->GetItemCount(); ++row)
            rows << list->GetItemText(row, 0);
        return rows;
    }
    QString Value() const { return qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_LOGIC_EDIT_BASEVALUE))->text(); }
};

// A base value is identified by its number together with its kind. Adding 30 as a line twice
// changes the one row, while 30 as a lower value makes another. The order of adding is the order
// of the rows, which gives 30, 70, 30.
TEST(ObjectDialogFrame, BaseValuesUpdateAnEqualValueOfTheSameKindAndAddAnother)
{
    IndicaWindow chart(WM_USER + 1041);
    CFrameHarnessDlg dialog;
    dialog.m_pChartWnd = chart.hwnd;
    dialog.m_LogicIndicaDB = HarnessRecord();
    QStringList rows;
    QString editorAfterClick;
    bool styleEnabledForUpper = true;
    RunModal<CFrameHarnessDlg>(dialog, [&](CFrameHarnessDlg& d) {
        BaseEditorUser user{d};
        // An empty field adds no row and brings the notice checked below. It comes first so that a
        // row added by mistake would shift all the later ones.
        user.Enter("", 0);
        user.Add();
        user.Enter("30", 0);
        user.Add();
        user.Enter("70", 1, 0x0000FF);
        user.Add();
        // This is read while the editor is still set to upper, the kind for which the line style
        // does not apply. The next entry switches back to a line.
        styleEnabledForUpper = d.GetDlgItem(IDC_LOGIC_COMBO_BASESTYLE)->isEnabled();
        user.Enter("30", 0, 0x00FF00); // the same value and kind: updates row 0
        user.Add();
        user.Enter("30", 2);           // the same value of another kind: a row of its own
        user.Add();
        rows = user.Rows();
        user.Click(1);
        editorAfterClick = user.Value();
    });
    EXPECT_EQ(chart.notices, QStringList{QStringLiteral("기준값을 입력하세요")});
    EXPECT_EQ(chart.noticeTimes, QList<int>{1});
    EXPECT_EQ(rows, QStringList({QStringLiteral("30.000"), QStringLiteral("70.000"), QStringLiteral("30.000")}));
    EXPECT_FALSE(styleEnabledForUpper);
    EXPECT_EQ(editorAfterClick, QStringLiteral("70.000"));
    EXPECT_EQ(dialog.BaseValueEditor().SelectedBase(), 1);
    // No Apply or OK was pressed, yet the record holds the three values. The editor works directly
    // on the array it was attached to, and this is the check that depends on it.
    const tagLogicIndicaDB& r = dialog.m_LogicIndicaDB;
    ASSERT_EQ(r.nBaseCount, 3);
    EXPECT_EQ(r.bases[0].crColor, COLORREF(0x00FF00)) << "the line at 30 updated";
    // Here nIndex holds the kind of the base value and not its row: the three rows have kinds 0, 1
    // and 2 because they were entered that way.
    EXPECT_EQ(r.bases[0].nIndex, 0);
    EXPECT_EQ(r.bases[1].nIndex, 1);
    EXPECT_EQ(r.bases[1].crColor, COLORREF(0x0000FF));
    EXPECT_EQ(r.bases[2].nIndex, 2);
    EXPECT_DOUBLE_EQ(r.bases[2].dValue, 30.0);
}

// After a delete the selection stays at the same row number if a row is left there, and otherwise
// moves to the new last row. Deleting row 1 of three selects 1 again, now showing 30. Deleting row
// 2 of three also ends at 1, showing 20.
TEST(ObjectDialogFrame, BaseValuesDeleteShowsTheNextRowAndTheTwentyFirstIsRefused)
{
    struct Case {
        const char* name;
        int count;      // base values at opening: 10, 20, 30 ...
        int clicked;    // the row deleted
        int deletes;
        QStringList rows;
        int selected;
        const char* shown;
    } cases[] = {
        {"a middle row: the following one takes its place", 3, 1, 1, {"10.000", "30.000"}, 1, "30.000"},
        {"the last row: the one before", 3, 2, 1, {"10.000", "20.000"}, 1, "20.000"},
        {"the only row: an empty list and a fresh editor", 1, 0, 1, {}, 0, ""},
        {"a second delete on the empty list does nothing", 1, 0, 2, {}, 0, ""},
    };
    for (const Case& c : cases) {
        IndicaWindow chart(WM_USER + 1041);
        CFrameHarnessDlg dialog;
        dialog.m_pChartWnd = chart.hwnd;
        dialog.m_LogicIndicaDB = HarnessRecord();
        // The record is filled before the dialog opens, so the rows come from the first fill. With
        // a count of 3 the values are 10, 20 and 30, all of kind 0.
        dialog.m_LogicIndicaDB.nBaseCount = c.count;
        for (int i = 0; i < c.count; ++i) {
            dialog.m_LogicIndicaDB.bases[size_t(i)].nIndex = 0;
            dialog.m_LogicIndicaDB.bases[size_t(i)].dValue = 10.0 * (i + 1);
        }
        QStringList rows;
        QString shown;
        RunModal<CFrameHarnessDlg>(dialog, [&](CFrameHarnessDlg& d) {
            BaseEditorUser user{d};
            user.Click(c.clicked);
            // In the last case the second delete meets an empty list. The count must stay at 0, as
            // a negative count would make the record unusable for the loops and spans that rely on
            // it.
            for (int i = 0; i < c.deletes; ++i)
                user.Delete();
            rows = user.Rows();
            shown = user.Value();
        });
        EXPECT_EQ(rows, c.rows) << c.name;
        EXPECT_EQ(dialog.m_LogicIndicaDB.nBaseCount, int(c.rows.size())) << c.name;
        EXPECT_EQ(dialog.BaseValueEditor().SelectedBase(), c.selected) << c.name;
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.name;
    }

    // Twenty rows: an equal value still updates, a new one is refused with a notice.
    IndicaWindow chart(WM_USER + 1041);
    CFrameHarnessDlg dialog;
    dialog.m_pChartWnd = chart.hwnd;
    dialog.m_LogicIndicaDB = HarnessRecord();
    // Twenty is the most the record takes. The values 0 to 19 stand at their own index, so
    // entering 5 must find row 5.
    dialog.m_LogicIndicaDB.nBaseCount = 20;
    for (int i = 0; i < 20; ++i) {
        dialog.m_LogicIndicaDB.bases[size_t(i)].nIndex = 0;
        dialog.m_LogicIndicaDB.bases[size_t(i)].dValue = i;
    }
    int rowsAfter = 0;
    RunModal<CFrameHarnessDlg>(dialog, [&](CFrameHarnessDlg& d) {
        BaseEditorUser user{d};
        // The search for an equal value has to come before the check for a full list, otherwise a
        // full list could no longer be edited. The 5 changes a colour without a notice, and the 99
        // brings the single notice expected below.
        user.Enter("5", 0, 0x00FF00);
        user.Add();
        user.Enter("99", 0);
        user.Add();
        rowsAfter = int(user.Rows().size());
    });
    EXPECT_EQ(rowsAfter, 20);
    EXPECT_EQ(dialog.m_LogicIndicaDB.nBaseCount, 20);
    EXPECT_EQ(dialog.m_LogicIndicaDB.bases[5].crColor, COLORREF(0x00FF00));
    EXPECT_EQ(chart.notices, QStringList{QStringLiteral("기준값은 20개까지 입력할 수 있습니다")});
}

TEST(ObjectDialogFrame, ResetReadsTheSystemFoldersDefinitionAndTellsAMissingOrUnreadableFile)
{
    QTemporaryDir dir;
    const QString sys = object_dialog_tests::SystemFolder(dir.path());
    IndicaWindow chart(WM_USER + 1041);
    // The recorder is created before the first read so that it hears each beep. One is expected
    // for every failed read, three in total, beside the notices sent to the chart window.
    CSoundRecorder sounds;

    CDBSubINDICA definition;
    using object_dialog::DefinitionRead;
    EXPECT_EQ(object_dialog::ReadIndicaDefinition(chart.hwnd, sys, QStringLiteral("RSI"), definition),
              DefinitionRead::Missing);
    const QString file = object_dialog::IndicaDefinitionFile(sys, QStringLiteral("RSI"));
    EXPECT_TRUE(file.endsWith(QStringLiteral("\\Logic\\Indica\\RSI.ind")) || file.endsWith(QStringLiteral("/Logic/Indica/RSI.ind")))
        << file.toStdString();
    // The file name may be written with backslashes, as the check above allows, so it is turned
    // into a path of the running platform before Qt opens it.
    QFile damaged(ResolvePath(file));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a record");
    damaged.close();
    EXPECT_EQ(object_dialog::ReadIndicaDefinition(chart.hwnd, sys, QStringLiteral("RSI"), definition),
              DefinitionRead::OpenError);
    EXPECT_EQ(object_dialog::ReadIndicaDefinition(chart.hwnd, sys, QStringLiteral("../RSI"), definition),
              DefinitionRead::Missing)
        << "a name that leaves the folder names no file";
    // The notices name the full path as the function builds it, even for the name that leaves the
    // folder. A damaged file has a text of its own, so the user can tell it from one that does not
    // exist.
    EXPECT_EQ(chart.notices, QStringList({file + QStringLiteral("파일이 존재하지 않습니다"),
                                          file + QStringLiteral("파일을 열수 없습니다"),
                                          object_dialog::IndicaDefinitionFile(sys, QStringLiteral("../RSI"))
                                              + QStringLiteral("파일이 존재하지 않습니다")}));
    EXPECT_EQ(sounds.BeepCount(), 3);

    // A definition of more lines, variables and base values than the record holds.
    CDBSubINDICA big;
    big.m_decimalPlaces = 2;
    big.m_showTitle = 0;
    big.m_listChoice = 3;
    // Thirty of each is more than the record's fixed arrays hold. The copy must stop at 25 lines,
    // 10 variables and 20 base values, or it would write past their ends.
    for (int i = 0; i < 30; ++i) {
        CDBSubINDICA_ELM line;
        line.m_color = COLORREF(i);
        line.m_lineStyle = 1;
        line.m_lineThickness = 1;
        line.m_drawType = 3;
        line.m_subType1 = 2;
        line.m_subType2 = 9;
        big.m_lines.append(line);
        // Each variable's value is 100 plus its index, so the last one that fits, at index 9, must
        // read 109. The lines' colours and the base values carry their index in the same way.
        CDBSubINDICA_VAR variable;
        variable.m_name = QStringLiteral("v%1").arg(i);
        variable.m_value = 100 + i;
        big.m_variables.append(variable);
        CDBSubINDICA_BASE base;
        base.m_type = 1;
        base.m_value = i;
        base.m_color = 0x123456;
        base.m_lineStyle = 2;
        big.m_baseLines.append(base);
    }
    big.m_lineSettings = {9, 0x00FF00, 1, 1, 3, 4, 1};
    ASSERT_TRUE(object_dialog_tests::WriteDefinition(sys, QStringLiteral("Big"), big));
    // The definition is read into a second record, so the values checked below have gone through
    // the file and do not come from the one built above.
    CDBSubINDICA read;
    ASSERT_EQ(object_dialog::ReadIndicaDefinition(chart.hwnd, sys, QStringLiteral("Big"), read), DefinitionRead::Ok);
    tagLogicIndicaDB record = HarnessRecord();
    // The line gets a name before the reset to show that the object's own names outlast it, though
    // its colour, style and options are replaced.
    record.lines[0].strName = QStringLiteral("kept");
    object_dialog::ApplyIndicaDefinition(read, record, object_dialog::ResetSignal::Copy);
    EXPECT_EQ(record.nSettings[LIS_DECIMALS], 2);
    EXPECT_EQ(record.nSettings[LIS_SHOW_TITLE], 0);
    EXPECT_EQ(record.nSettings[LIS_TITLE_MODE], 3);
    // The counts must match what was really copied. A count left at 30 would send later loops
    // beyond the arrays even if the copy itself had stopped in time.
    EXPECT_EQ(record.nLineCount, 25);
    EXPECT_EQ(record.nParamCount, 10);
    EXPECT_EQ(record.nBaseCount, 20);
    // Index 24 is the last line of the array. Its colour of 24 shows that the copy went right up
    // to the limit and did not stop one short.
    EXPECT_EQ(record.lines[24].crColor, COLORREF(24));
    EXPECT_EQ(record.lines[0].strName, QStringLiteral("kept")) << "names stay";
    EXPECT_EQ(record.lines[1].nSubValues[0], 2);
    EXPECT_EQ(record.lines[1].nSubValues[1], 9);
    EXPECT_EQ(record.params[0].strName, QStringLiteral("Period")) << "names stay";
    EXPECT_EQ(record.params[9].dValue, 109.0);
    EXPECT_EQ(record.bases[19].crColor, COLORREF(0x123456));
    EXPECT_EQ(record.nSettings[LIS_SIGNAL_PERIOD], 9);
    EXPECT_EQ(record.nSettings[LIS_SIGNAL_COLOR], 0x00FF00);
    EXPECT_EQ(record.nSettings[LIS_SIGNAL_CALC], 3);
    EXPECT_EQ(record.nSettings[LIS_SIGNAL_BUY_SELL], 1);
    EXPECT_EQ(record.nSettings[LIS_SIGNAL_DRAW_TYPE], 0) << "the signal's draw type stays";

    // A definition without lines changes only the decimals and the title.
    CDBSubINDICA empty;
    // The harness record keeps its one line and three variables. An empty definition must not
    // clear the object, which would leave nothing to draw or to edit.
    empty.m_decimalPlaces = 4;
    tagLogicIndicaDB kept = HarnessRecord();
    object_dialog::ApplyIndicaDefinition(empty, kept, object_dialog::ResetSignal::Keep);
    EXPECT_EQ(kept.nSettings[LIS_DECIMALS], 4);
    EXPECT_EQ(kept.nLineCount, 1);
    EXPECT_EQ(kept.nParamCount, 3);
}

// The dialog opens expanded. The first click takes the detail height off and the second puts it
// back, so an error that adds up with each toggle would show in the third height.
TEST(ObjectDialogFrame, DetailToggleTwiceReturnsToTheFirstHeightAndOpacityFollowsTheRatio)
{
    IndicaWindow chart(WM_USER + 1041);
    CFrameHarnessDlg dialog;
    dialog.m_pChartWnd = chart.hwnd;
    dialog.m_LogicIndicaDB = HarnessRecord();
    QList<int> heights;
    QStringList captions;
    RunModal<CFrameHarnessDlg>(dialog, [&](CFrameHarnessDlg& d) {
        heights << d.height();
        for (int i = 0; i < 2; ++i) {
            ClickButton(d, IDC_ALLDLG_BUTTON_DETAIL);
            heights << d.height();
            // The caption is read after each click and names what the next click will do: the
            // closed dialog offers the details, the open one offers to hide them.
            captions << qobject_cast<QAbstractButton*>(d.GetDlgItem(IDC_ALLDLG_BUTTON_DETAIL))->text();
        }
    });
    ASSERT_EQ(heights.size(), 3);
    EXPECT_EQ(heights[1], heights[0] - kHarnessDetail) << "expanded at first, the flag clear";
    EXPECT_EQ(heights[2], heights[0]);
    EXPECT_EQ(captions, QStringList({QStringLiteral("자세히▽"), QStringLiteral("간단히△")}));

    QTemporaryDir dir;
    struct Case {
        const char* ratio;
        double opacity;
    } cases[] = {{"60", 0.6}, {"100", 1.0}, {"150", 1.0}, {nullptr, 1.0}};
    // The ratio is a percentage, so 60 gives 0.6. A ratio above 100 is held at fully opaque, and
    // so is a folder without the file, so the dialog cannot become invisible for lack of a
    // setting.
    for (const Case& c : cases) {
        CFrameHarnessDlg translucent;
        translucent.m_pChartWnd = chart.hwnd;
        translucent.m_strPathChtUser = dialog_tests::UserFolderWithRatio(dir, c.ratio);
        double opacity = 0;
        // The opacity is taken while the dialog is open, since the frame sets it for the running
        // window from the user folder given above.
        RunModal<CFrameHarnessDlg>(translucent, [&](CFrameHarnessDlg& d) { opacity = d.windowOpacity(); });
        EXPECT_NEAR(opacity, c.opacity, 0.01) << (c.ratio ? c.ratio : "no file");
    }
}

TEST(ObjectDialogFrame, HelpOpensThePageAndTellsWhenNoBrowserStarts)
{
    QStringList boxes;
    // The hook answers in place of a real message box, which would wait for a user and stop the
    // test. The previous hook is kept and put back at the end, because the hook refers to a local
    // list.
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
        boxes << text;
        return IDOK;
    });
    // The search path belongs to the whole process. It is saved here and restored before the first
    // assertion after the dialogs, so that a failure there cannot leave later tests with a changed
    // path.
    const QByteArray path = qgetenv("PATH");
    // A desktop opener of our own on the PATH that notes what it was asked to open.
    QTemporaryDir withOpener;
    const QString noted = withOpener.filePath(QStringLiteral("opened.txt"));
    QFile opener(withOpener.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    // The script is started with a search path that has nothing but its own folder, so it relies
    // on the shell's built-in printf and names the shell by its full path. It writes its first
    // argument, the page to open, to the noted file.
    opener.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n").arg(noted).toUtf8());
    // The script must be closed before it is run, so that its text is complete on disk. The
    // execute permission set next is what lets it be found as a program.
    opener.close();
    opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The empty folder has two uses: as a search path without an opener, and as an installation
    // without a help page.
    QTemporaryDir empty;
    // The installation's chart folder with its help page.
    QTemporaryDir installed;
    QDir(installed.path()).mkpath(QStringLiteral("Help"));
    QFile page(installed.filePath(QStringLiteral("Help/ChartObjectHelp.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body>help</body></html>");
    page.close();
    IndicaWindow chart(WM_USER + 1041);
    // The first pass finds the opener and should show no box. The second has the same page but no
    // program to open it, and gives the first of the two boxes expected.
    for (const QString& folder : {withOpener.path(), empty.path()}) {
        qputenv("PATH", folder.toLocal8Bit());
        CFrameHarnessDlg dialog;
        dialog.m_pChartWnd = chart.hwnd;
        dialog.m_strPathChtSys = installed.path();
        RunModal<CFrameHarnessDlg>(dialog, [&](CFrameHarnessDlg& d) { ClickButton(d, IDC_LOGIC_BUTTON_HELP); });
    }
    // An installation without the page says which page it lacks.
    qputenv("PATH", withOpener.path().toLocal8Bit());
    // The opener is on the path again for this dialog, so the box it brings can only be about the
    // page that is not there.
    CFrameHarnessDlg bare;
    bare.m_pChartWnd = chart.hwnd;
    bare.m_strPathChtSys = empty.path();
    RunModal<CFrameHarnessDlg>(bare, [&](CFrameHarnessDlg& d) { ClickButton(d, IDC_LOGIC_BUTTON_HELP); });
    qputenv("PATH", path);
    SetMessageBoxHook(previous);
    QFile opened(noted);
    // The opener runs as a process of its own and may still be at work when the dialog has closed.
    // The wait also asks for a size above zero, since the shell creates the file before it writes
    // to it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.exists() && opened.size() > 0; }, 5000));
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(opened.readAll()), QFileInfo(page).absoluteFilePath());
    // Two boxes in this order: one for the pass without an opener and one for the installation
    // without the page. A third would mean that the successful pass had complained too.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0], QStringLiteral("Cannot Find Internet Explorer")) << "only without an opener";
    EXPECT_TRUE(boxes[1].contains(QStringLiteral("ChartObjectHelp.html"))) << boxes[1].toStdString();
    // Help must leave the chart alone: opening the page, or failing to, is no edit and sends no
    // report.
    EXPECT_TRUE(chart.messages.isEmpty());
}

} // namespace object_dialog_frame_test
