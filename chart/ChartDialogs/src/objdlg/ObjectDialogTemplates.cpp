/*
 * Builds the control layouts of the chart objects' property dialogs as plain data: each public
 * function fills a DialogTemplate with a size, style, caption and control list, and returns it by
 * value. The helpers above them produce the blocks that several dialogs share, placed by a y or an
 * x and y, so one block can sit at different heights. Positions are absolute within the dialog,
 * which means that moving one block does not move those below it. Control ids are reused across
 * the dialogs, and the dialog code finds its controls by these ids.
 */
#include "objdlg/ObjectDialogTemplates.h"

#include "config/TemplateControls.h"
#include "objdlg/ObjectTemplateParts.h"

#include "ChartDialogs/ObjectDialogIds.h"

namespace chart_dialogs {

namespace {

using namespace object_dialog_ids;
using namespace template_controls;
using object_templates::ColourButton;
using object_templates::kObjectDialogStyle;
using object_templates::ObjectList;


// A button the dialog has but never shows.
ControlTemplate HiddenButton(UINT id, const char* text, QRect units)
{
    // The button keeps its id and place in the control list and differs from a normal push button
    // only in the visible flag, so code can still address it by id.
    ControlTemplate button = PushButton(id, text, units);
    button.visible = false;
    return button;
}



// The line editor and the draw type's options at row y of a group; the N-line dialog's
// labels stand the other way round (25269 before the rising picker, 25252 before the
// falling one).
QList<ControlTemplate> LineEditor(int y, const char* optionLabel, const char* fallingLabel, bool swapLabels = false)
{
    // Only the label positions swap; the ids do not. With swapLabels the option label stands at
    // 150, before the falling picker at 172, and the falling label at 94, before the rising picker
    // at 118. Code that sets the text of IDC_LOGIC_LABEL_OPTION therefore changes a different spot
    // in the N-line dialog than in the others.
    const int optionX = swapLabels ? 150 : 94;
    const int fallingX = swapLabels ? 94 : 150;
    // The block takes two rows, 28 units in all: at y = 14 the rows run from 14 to 26 and from 30
    // to 42. Some controls share a place on the second row, namely the two Fill boxes at 94 and
    // the rising picker and marker list at 118, so they are alternatives that depend on the draw
    // type and cannot be shown together.
    return {
        Label(IDC_STATIC, "색상", QRect(12, y + 2, 20, 8)),
        ColourButton(IDC_LOGIC_COLOUR_LINE, QRect(34, y, 30, 12)),
        Label(IDC_STATIC, "유형", QRect(70, y + 2, 18, 8)),
        ComboBox(IDC_LOGIC_COMBO_LINESTYLE, QRect(90, y, 48, 12)),
        Label(IDC_STATIC, "굵기", QRect(144, y + 2, 18, 8)),
        ComboBox(IDC_LOGIC_COMBO_LINEWEIGHT, QRect(164, y, 44, 12)),
        Label(IDC_STATIC, "표현", QRect(12, y + 18, 20, 8)),
        ComboBox(IDC_LOGIC_COMBO_DRAWTYPE, QRect(34, y + 16, 54, 12)),
        CheckBox(IDC_LOGIC_CHECK_FILL1, "Fill", QRect(94, y + 17, 30, 10)),
        CheckBox(IDC_LOGIC_CHECK_FILL4, "Fill", QRect(94, y + 17, 30, 10)),
        Label(IDC_LOGIC_LABEL_OPTION, optionLabel, QRect(optionX, y + 18, 22, 8)),
        ColourButton(IDC_LOGIC_COLOUR_RISING, QRect(118, y + 16, 26, 12)),
        ComboBox(IDC_LOGIC_COMBO_MARKER, QRect(118, y + 16, 30, 12)),
        Label(IDC_LOGIC_LABEL_FALLING, fallingLabel, QRect(fallingX, y + 18, 20, 8)),
        ColourButton(IDC_LOGIC_COLOUR_FALLING, QRect(172, y + 16, 26, 12)),
    };
}

// The check box, number field and spin form a strip 88 units wide, the spin touching the field's
// right edge. At x = 12 the box runs from 12 to 68, the field from 70 to 90 and the spin from 90
// to 100, so the next block on the row must start beyond x + 88.
QList<ControlTemplate> Decimals(int x, int y, const char* caption)
{
    return {
        CheckBox(IDC_PROP_YLAYER_CHECK_FLOATING, caption, QRect(x, y + 1, 56, 10)),
        Edit(IDC_LOGIC_EDIT_FLOATING, QRect(x + 58, y, 20, 12)),
        Spin(IDC_LOGIC_SPIN_FLOATING, QRect(x + 78, y, 10, 12)),
    };
}

// The frame's buttons in one row at y.
QList<ControlTemplate> Buttons(int y)
{
    // Five buttons of 38 units stand 41 apart, which leaves gaps of 3. The wider detail button
    // starts at 210 and ends at 255, flush with the right edge of the group boxes that start at 5
    // and are 250 wide.
    return {
        PushButton(IDC_LOGIC_BUTTON_SAVE, "확인", QRect(5, y, 38, 14)),
        PushButton(IDC_LOGIC_BUTTON_APPLY, "적용", QRect(46, y, 38, 14)),
        PushButton(IDC_LOGIC_BUTTON_CANCEL, "종료", QRect(87, y, 38, 14)),
        PushButton(IDC_LOGIC_BUTTON_HELP, "도움말", QRect(128, y, 38, 14)),
        PushButton(IDC_LOGIC_BUTTON_INIT, "초기화", QRect(169, y, 38, 14)),
        PushButton(IDC_ALLDLG_BUTTON_DETAIL, "자세히▽", QRect(210, y, 45, 14)),
    };
}

// The base-value list and its editor in a group at y, 52 units high.
QList<ControlTemplate> BaseValues(int y, const char* caption, const char* line, const char* upper,
                                  const char* lower)
{
    // Three rows at y + 10, y + 24 and y + 38, each with controls 12 high, stand beside the list;
    // the last ends at y + 50, just inside the 52-unit frame. The captions come from the caller
    // because the dialogs word them differently, while the ids stay the same and one editor can
    // serve them all.
    return {
        GroupBox(caption, QRect(5, y, 250, 52)),
        ObjectList(IDC_LOGIC_LIST_BASEVALUE, QRect(10, y + 10, 62, 38)),
        Edit(IDC_LOGIC_EDIT_BASEVALUE, QRect(78, y + 10, 40, 12)),
        PushButton(IDC_LOGIC_BUTTON_BASEADD, "◁", QRect(120, y + 10, 14, 12)),
        PushButton(IDC_LOGIC_BUTTON_BASEDEL, "▷", QRect(136, y + 10, 14, 12)),
        RadioButton(IDC_LOGIC_RADIO_BASE_LINE, line, QRect(156, y + 11, 30, 10)),
        RadioButton(IDC_LOGIC_RADIO_BASE_UPPER, upper, QRect(188, y + 11, 32, 10)),
        RadioButton(IDC_LOGIC_RADIO_BASE_LOWER, lower, QRect(222, y + 11, 30, 10)),
        Label(IDC_STATIC, "Color", QRect(78, y + 26, 20, 8)),
        ColourButton(IDC_LOGIC_COLOUR_BASE, QRect(100, y + 24, 24, 12)),
        Label(IDC_STATIC, "Style", QRect(128, y + 26, 20, 8)),
        ComboBox(IDC_LOGIC_COMBO_BASESTYLE, QRect(150, y + 24, 44, 12)),
        Label(IDC_STATIC, "Width", QRect(198, y + 26, 20, 8)),
        ComboBox(IDC_LOGIC_COMBO_BASEWIDTH, QRect(218, y + 24, 34, 12)),
        Label(IDC_STATIC, "Type", QRect(78, y + 40, 20, 8)),
        ComboBox(IDC_LOGIC_COMBO_BASEUNIT, QRect(100, y + 38, 50, 12)),
    };
}

// The row is 104 units wide: at x = 112 the check box spans 112 to 144 and the mode list 146 to
// 216.
QList<ControlTemplate> TitleRow(int x, int y, const char* caption)
{
    return {
        CheckBox(IDC_LOGIC_CHECK_TITLE, caption, QRect(x, y + 1, 32, 10)),
        ComboBox(IDC_LOGIC_COMBO_TITLEMODE, QRect(x + 34, y, 70, 12)),
    };
}

} // namespace

// Stacks its blocks from top to bottom: properties from 3 to 75, the signal group from 78 to 138,
// the variable list from 142 to 204, the buttons from 209 to 223 and the base values from 228 to
// 280. The decimals and the title share the row at 48, where the decimals end at 100 and the title
// starts at 112.
DialogTemplate ObjectIndica1LineTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(260, 283);
    dialog.style = kObjectDialogStyle;
    dialog.caption = QStringLiteral("1Line Indicate Property");
    dialog.controls = {GroupBox("Property", QRect(5, 3, 250, 72))};
    dialog.controls += LineEditor(14, "하락", "하락");
    dialog.controls += Decimals(12, 48, "기본소수점");
    dialog.controls += TitleRow(112, 48, "Title");
    dialog.controls += {
        GroupBox("Signal", QRect(5, 78, 250, 60)),
        Label(IDC_STATIC, "기간", QRect(12, 91, 18, 8)),
        Edit(IDC_LOGIC_EDIT_SIGNAL_PERIOD, QRect(32, 89, 24, 12)),
        Spin(IDC_LOGIC_SPIN_SIGNAL_PERIOD, QRect(56, 89, 10, 12)),
        Label(IDC_STATIC, "계산", QRect(72, 91, 18, 8)),
        ComboBox(IDC_LOGIC_COMBO_SIGNAL_CALC, QRect(92, 89, 62, 12)),
        Label(IDC_STATIC, "색상", QRect(160, 91, 18, 8)),
        ColourButton(IDC_LOGIC_COLOUR_SIGNAL, QRect(180, 89, 30, 12)),
        Label(IDC_STATIC, "유형", QRect(12, 107, 18, 8)),
        ComboBox(IDC_LOGIC_COMBO_SIGNAL_STYLE, QRect(32, 105, 48, 12)),
        Label(IDC_STATIC, "굵기", QRect(86, 107, 18, 8)),
        ComboBox(IDC_LOGIC_COMBO_SIGNAL_WIDTH, QRect(106, 105, 44, 12)),
        Label(IDC_STATIC, "표현", QRect(156, 107, 18, 8)),
        ComboBox(IDC_LOGIC_COMBO_SIGNAL_DRAWTYPE, QRect(176, 105, 54, 12)),
        CheckBox(IDC_LOGIC_CHECK_SIGNAL_MARK, "매수매도신호표시", QRect(12, 122, 90, 10)),
        ObjectList(IDC_LOGIC_LIST_VARIABLE, QRect(5, 142, 250, 62)),
    };
    // The button row lies above the base values so that it stays in view while the detail area
    // below it is collapsed.
    dialog.controls += Buttons(209);
    dialog.controls += BaseValues(228, "기준선", "Line", "Upper", "Lower");
    return dialog;
}

// The names list fills the left column from 5 to 65, which is why the blocks beside it start
// further right than in the one-line dialog. The variable list, buttons and base values below use
// the full width again.
DialogTemplate ObjectIndicaNLineTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(260, 263);
    dialog.style = kObjectDialogStyle;
    dialog.caption = QStringLiteral("NLine Indicate Property");
    dialog.controls = {
        Label(IDC_STATIC, "[보조지표명]", QRect(5, 4, 60, 8)),
        ObjectList(IDC_LOGIC_LIST_NAMES, QRect(5, 14, 60, 112)),
    };
    // LineEditor takes no x, so its controls are built at their usual places and then moved right
    // by 62: the first label goes from 12 to 74. The loop must run by reference, or the shift
    // would be lost on copies. With the labels swapped, the text passed second, for the falling
    // label, is the one that stands before the rising picker.
    QList<ControlTemplate> property = LineEditor(44, "하락", "상승", true);
    for (ControlTemplate& control : property)
        control.units.translate(62, 0);
    dialog.controls += TitleRow(72, 14, "Title");
    dialog.controls += Decimals(72, 28, "기본소수점");
    dialog.controls += GroupBox("Property", QRect(68, 42, 187, 50));
    dialog.controls += property;
    dialog.controls += {
        CheckBox(IDC_LOGIC_CHECK_FILL_BAND, "Fill Band", QRect(72, 96, 50, 10)),
        CheckBox(IDC_LOGIC_CHECK_PERIOD_SIGNAL, "기간Signal", QRect(128, 96, 56, 10)),
        Label(IDC_STATIC, "[지표변수값설정]", QRect(5, 130, 80, 8)),
        ObjectList(IDC_LOGIC_LIST_VARIABLE, QRect(5, 140, 250, 48)),
    };
    dialog.controls += Buttons(192);
    dialog.controls += BaseValues(211, "기준선", "Line", "Upper", "Lower");
    return dialog;
}

// Has neither a base-value group nor a detail button, unlike the other indicator property dialogs
// here. The ids IDC_LOGIC_BUTTON_BASEADD and IDC_LOGIC_BUTTON_BASEDEL belong here to the arrows
// beside the period field, under the names list, and IDC_LOGIC_COMBO_SIGNAL_CALC to the
// calculation method. Code shared between the dialogs must not take these ids as proof that base
// values or a signal group exist.
DialogTemplate ObjectIndicaMATemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(270, 197);
    dialog.style = kObjectDialogStyle;
    dialog.caption = QStringLiteral("이동평균 속성 설정");
    dialog.controls = {
        ObjectList(IDC_LOGIC_LIST_NAMES, QRect(5, 5, 55, 150)),
        Edit(IDC_MA_EDIT_PERIOD, QRect(5, 158, 33, 12)),
        PushButton(IDC_LOGIC_BUTTON_BASEADD, "◁", QRect(39, 158, 10, 12)),
        PushButton(IDC_LOGIC_BUTTON_BASEDEL, "▷", QRect(50, 158, 10, 12)),
        GroupBox("속성", QRect(66, 3, 199, 50)),
    };
    // Moved right by 56 to clear the names list: the editor's span of 12 to 208 becomes 68 to 264,
    // inside the group that runs from 66 to 265. A wider line editor would break out of this
    // frame.
    QList<ControlTemplate> property = LineEditor(14, "형식", "하락");
    for (ControlTemplate& control : property)
        control.units.translate(56, 0);
    dialog.controls += property;
    dialog.controls += TitleRow(70, 58, "제목");
    dialog.controls += Decimals(130, 74, "기본소숫점");
    dialog.controls += {
        CheckBox(IDC_LOGIC_CHECK_PERIOD_SIGNAL, "기간신호", QRect(70, 75, 50, 10)),
        Label(IDC_STATIC, "계산방식", QRect(70, 92, 36, 8)),
        ComboBox(IDC_LOGIC_COMBO_SIGNAL_CALC, QRect(108, 90, 70, 12)),
        CheckBox(IDC_MA_CHECK_CLOSE_RATIO, "종가대비율", QRect(184, 91, 60, 10)),
        GroupBox("초기화", QRect(66, 106, 199, 28)),
        PushButton(IDC_MA_BUTTON_PRESET2, "2개", QRect(70, 117, 30, 13)),
        PushButton(IDC_MA_BUTTON_PRESET3, "3개", QRect(102, 117, 30, 13)),
        PushButton(IDC_MA_BUTTON_PRESET4, "4개", QRect(134, 117, 30, 13)),
        PushButton(IDC_MA_BUTTON_PRESET5, "5개", QRect(166, 117, 30, 13)),
        PushButton(IDC_MA_BUTTON_PRESET7, "7개", QRect(198, 117, 30, 13)),
        PushButton(IDC_MA_BUTTON_PRESET10, "10개", QRect(230, 117, 30, 13)),
        Label(IDC_MA_LABEL_NET_START, "Start", QRect(66, 140, 20, 8)),
        Edit(IDC_MA_EDIT_NET_START, QRect(86, 138, 22, 12)),
        Spin(IDC_MA_SPIN_NET_START, QRect(108, 138, 10, 12)),
        Label(IDC_MA_LABEL_NET_END, "End", QRect(122, 140, 16, 8)),
        Edit(IDC_MA_EDIT_NET_END, QRect(138, 138, 26, 12)),
        Spin(IDC_MA_SPIN_NET_END, QRect(164, 138, 10, 12)),
        Label(IDC_MA_LABEL_NET_STEP, "Step", QRect(178, 140, 18, 8)),
        Edit(IDC_MA_EDIT_NET_STEP, QRect(196, 138, 22, 12)),
        Spin(IDC_MA_SPIN_NET_STEP, QRect(218, 138, 10, 12)),
        PushButton(IDC_MA_BUTTON_NET_APPLY, "갱신", QRect(232, 137, 33, 14)),
        HiddenButton(IDC_LOGIC_BUTTON_SAVE, "확인", QRect(66, 178, 40, 14)),
        HiddenButton(IDC_LOGIC_BUTTON_HELP, "도움말", QRect(108, 178, 40, 14)),
        PushButton(IDC_LOGIC_BUTTON_APPLY, "추가", QRect(160, 178, 50, 14)),
        PushButton(IDC_LOGIC_BUTTON_CANCEL, "종료", QRect(215, 178, 50, 14)),
    };
    return dialog;
}

// Lays out one dialog for several kinds of market indicator, so it holds controls that only some
// of them need. Those start hidden, and the dialog shows what applies once it knows the object's
// kind and scale.
DialogTemplate ObjectIndicaCOMTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(260, 190);
    dialog.style = kObjectDialogStyle;
    dialog.caption = QStringLiteral("지표 속성 설정");
    dialog.controls = {GroupBox("속성", QRect(5, 3, 250, 92))};
    dialog.controls += TitleRow(12, 14, "Title");
    dialog.controls += Decimals(122, 14, "기본소수점");
    dialog.controls += LineEditor(32, "하락", "하락");
    // Works on any control, where HiddenButton makes push buttons only. The control comes in by
    // value, so the flag is set on a copy that is then returned.
    const auto hidden = [](ControlTemplate control) {
        control.visible = false;
        return control;
    };
    // The buttons are listed singly rather than through Buttons, as some are hidden, the visible
    // ones stand elsewhere and the detail button has an id of its own, IDC_COMDLG_BUTTON_DETAIL.
    // The dialog must pass that id when it resizes.
    dialog.controls += {
        hidden(Label(IDC_COM_LABEL_SPREAD1, "계산방식", QRect(12, 68, 40, 8))),
        hidden(Edit(IDC_COM_EDIT_SPREAD1, QRect(54, 66, 40, 12))),
        hidden(ComboBox(IDC_COM_COMBO_OPERATOR, QRect(98, 66, 24, 12))),
        hidden(Label(IDC_COM_LABEL_SPREAD2, "", QRect(126, 68, 40, 8))),
        hidden(Edit(IDC_COM_EDIT_SPREAD2, QRect(168, 66, 40, 12))),
        CheckBox(IDC_COM_CHECK_CUMULATIVE, "누적데이터", QRect(12, 82, 60, 10)),
        PushButton(IDC_LOGIC_BUTTON_SAVE, "확인", QRect(89, 100, 40, 14)),
        PushButton(IDC_LOGIC_BUTTON_APPLY, "적용", QRect(132, 100, 40, 14)),
        PushButton(IDC_LOGIC_BUTTON_CANCEL, "종료", QRect(175, 100, 40, 14)),
        HiddenButton(IDC_LOGIC_BUTTON_HELP, "도움말", QRect(5, 100, 38, 14)),
        HiddenButton(IDC_LOGIC_BUTTON_INIT, "초기화", QRect(46, 100, 38, 14)),
        HiddenButton(IDC_COMDLG_BUTTON_DETAIL, "자세히▽", QRect(218, 100, 37, 14)),
    };
    dialog.controls += BaseValues(124, "기준선,과열/침체", "선", "과열", "침체");
    return dialog;
}

// The two ways of placing the Y axis borrow the ids of the base-value radio buttons,
// IDC_LOGIC_RADIO_BASE_LINE and IDC_LOGIC_RADIO_BASE_UPPER, and the indicator list that of the
// names list. In this dialog these ids have nothing to do with base values.
DialogTemplate ObjectIndicaOverlapTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(190, 170);
    dialog.style = kObjectDialogStyle;
    dialog.caption = QStringLiteral("Y축 표시 방법");
    dialog.controls = {
        RadioButton(IDC_LOGIC_RADIO_BASE_LINE, "왼쪽에 Y축 표시/동일 지표 Y축 공유", QRect(7, 6, 176, 10)),
        RadioButton(IDC_LOGIC_RADIO_BASE_UPPER, "다음 지표와 Y축 공유", QRect(7, 19, 176, 10)),
        ObjectList(IDC_LOGIC_LIST_NAMES, QRect(7, 32, 176, 90)),
        Label(IDC_STATIC, "각 지표는 가격,거래량,일반속성등이 있고", QRect(7, 126, 176, 8)),
        Label(IDC_STATIC, "이중 일반속성에 대해서만 Mergy선택이 가능", QRect(7, 136, 176, 8)),
        PushButton(IDC_LOGIC_BUTTON_SAVE, "확인", QRect(56, 150, 40, 14)),
        PushButton(IDC_LOGIC_BUTTON_CANCEL, "취소", QRect(100, 150, 40, 14)),
    };
    return dialog;
}

// Places its rows with a running y instead of fixed positions, so an added row or gap pushes down
// everything after it, including the buttons and the lower edge.
DialogTemplate NoticeLineTemplate()
{
    // The position of a text here is its row number, and the row number is also the offset added
    // to the first check box, colour and pen ids. Reordering the texts would thus attach them to
    // other controls, and each of the three id ranges needs kNoticeLineRows consecutive values.
    static const char* const kRows[kNoticeLineRows] = {"전일종가", "현재종가", "상한값(+15%)", "하한값(-15%)",
                                                       "최대값",   "최소값",   "사용자",       "매수선",
                                                       "매도선",   "매수위치", "매도위치"};
    DialogTemplate dialog;
    dialog.units = QSize(200, 236);
    dialog.style = kObjectDialogStyle;
    dialog.caption = QStringLiteral("기준선 설정");
    dialog.controls = {CheckBox(IDC_NOTICE_CHECK_SHOW, "Show/Hide", QRect(7, 6, 60, 10))};
    // Rows of 15 units; a rule before the user's value and before the watch-list rows.
    int y = 22;
    // Rows 0 to 5 lie at 22 to 97. Row 6 comes after a gap of 6 at 118, with its alarm list at
    // 133. Another gap puts the watch-list heading at 154, row 7 at 166 and row 10 at 211, which
    // leaves y at 226.
    for (int row = 0; row < kNoticeLineRows; ++row) {
        if (row == 6 || row == 7)
            y += 6;
        // The comma joins both assignments into the single statement under the if, so the 12 units
        // for the heading are added for row 7 alone.
        if (row == 7)
            dialog.controls += Label(IDC_STATIC, "[관심 종목 연동(매수/매도)]", QRect(7, y, 120, 8)), y += 12;
        dialog.controls += {
            CheckBox(IDC_NOTICE_CHECK_FIRST + UINT(row), kRows[row], QRect(7, y + 1, 62, 10)),
            ColourButton(IDC_NOTICE_COLOUR_FIRST + UINT(row), QRect(118, y, 26, 12)),
            ComboBox(IDC_NOTICE_PEN_FIRST + UINT(row), QRect(148, y, 45, 12)),
        };
        // The user's own value needs a field and a ratio box on its row and an alarm list on a
        // second one, hence the extra 15 units.
        if (row == 6) {
            dialog.controls += {
                Edit(IDC_NOTICE_EDIT_USER, QRect(46, y, 30, 12)),
                CheckBox(IDC_NOTICE_CHECK_RATIO, "Ratio", QRect(78, y + 1, 30, 10)),
            };
            y += 15;
            dialog.controls += ComboBox(IDC_NOTICE_COMBO_ALARM, QRect(46, y, 62, 12));
        }
        y += 15;
    }
    dialog.controls += {
        PushButton(IDC_NOTICE_BUTTON_SAVE, "확인", QRect(58, y + 4, 40, 14)),
        PushButton(IDC_NOTICE_BUTTON_APPLY, "적용", QRect(101, y + 4, 40, 14)),
        PushButton(IDC_NOTICE_BUTTON_CANCEL, "종료", QRect(144, y + 4, 40, 14)),
    };
    // Replaces the height set at the start, since only now is the end of the rows known: with y at
    // 226 the buttons span 230 to 244 and the dialog is 250 high.
    dialog.units.setHeight(y + 24);
    return dialog;
}

} // namespace chart_dialogs
