/*
 * Describes five dialog layouts and registers them in a resource module: a frame with a tab strip,
 * three child panes of equal size, and a separate dialog for the moving averages. Registration
 * goes through AddMiniIndicateTemplates, which calls one builder for each dialog id. The panes
 * start from ChildTemplate and add only their controls, while the two popups set their own size,
 * style and caption. Where several control sets share a place, the builders pass a false
 * visibility flag, and other code has to show the set that applies.
 */
#include "compact/MiniIndicateTemplates.h"

#include "compact/CompactTemplates.h"

#include "ChartDialogs/MiniIndicateFrameIds.h"

namespace chart_dialogs {

namespace {

ControlTemplate MiniText(UINT id, const char* text, QRect units, bool visible = true)
{
    // The 0 is the extra window style. The flag after it defaults to visible in this group of
    // helpers, so a control that shares its place with another must be given false.
    return compact_template::Control(id, "Static", text, units, 0, visible);
}

ControlTemplate MiniCombo(UINT id, QRect units, bool visible = true)
{
    return compact_template::Control(id, "ComboBox", "", units, 0, visible);
}

ControlTemplate MiniList(UINT id, QRect units, bool visible = true)
{
    return compact_template::Control(id, "SysListView32", "", units, 0, visible);
}

ControlTemplate MiniPicker(UINT id, QRect units, bool visible = true)
{
    // The shared picker builder is called without a visibility flag, so the flag is set on the
    // finished template instead.
    ControlTemplate picker = compact_template::Picker(id, units);
    picker.visible = visible;
    return picker;
}

ControlTemplate MiniCheck(UINT id, const char* text, QRect units, bool visible = true)
{
    return compact_template::Check(id, text, units, visible);
}

DialogTemplate ChildTemplate()
{
    DialogTemplate dialog;
    // All three panes take this size. It fits the frame, whose tab strip ends at y 18 and whose
    // buttons start at 153: that leaves 135 units for a height of 128, and 243 for a width of 239.
    dialog.units = QSize(239, 128);
    // A child window has no caption or border of its own here, so the pane can sit inside the
    // frame.
    dialog.style = WS_CHILD;
    return dialog;
}

} // namespace

void AddMiniIndicateTemplates(ResourceModule& module)
{
    using namespace mini_frame_ids;
    // The three tab templates are child windows and need a parent to be seen; the frame and the
    // moving-average dialog are popups. A new pane needs its own id and a line here, or the module
    // will not hold it.
    module.AddDialog(IDD_CONFIG_MINI_INDICATE_FRAME, MiniIndicateFrameTemplate());
    module.AddDialog(IDD_MINI_INDICATE_TAB1, MiniIndicateVariablesTemplate());
    module.AddDialog(IDD_MINI_INDICATE_TAB2, MiniIndicateLinesTemplate());
    module.AddDialog(IDD_MINI_INDICATE_TAB3, MiniIndicateBaseLinesTemplate());
    module.AddDialog(IDD_CONFIG_MINI_CHART_MA, MiniMovingAverageTemplate());
}

// "지표 속성 설정": the tabs over the panes' place, the file buttons and the dialog's buttons
// below.
DialogTemplate MiniIndicateFrameTemplate()
{
    using namespace compact_template;
    using namespace mini_frame_ids;
    DialogTemplate dialog;
    // The buttons end at 202 + 45 = 247, in line with the right end of the tab strip at 4 + 243.
    dialog.units = QSize(251, 174);
    dialog.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    dialog.caption = QStringLiteral("지표 속성 설정");
    // Only the tab strip itself is listed. The panes are dialogs of their own and are not controls
    // of this template.
    dialog.controls = {
        Control(IDC_MI_TAB, "SysTabControl32", "", QRect(4, 4, 243, 14), 0),
        Push(IDC_MI_RESET, "초기화", QRect(4, 153, 40, 15)),
        Push(IDC_MI_SAVE_DEFAULT, "기본값저장", QRect(46, 153, 48, 15)),
        Push(IDC_MI_OK, "확인", QRect(108, 153, 45, 15)),
        Push(IDC_MI_APPLY, "적용", QRect(155, 153, 45, 15)),
        Push(IDC_MI_CANCEL, "취소", QRect(202, 153, 45, 15)),
    };
    return dialog;
}

// "기본설정": ten variable rows in two columns (a label and, in one place, an edit, a
// moving-average list or a price list), the signal line's method and period below, the
// volume's two lists in the places of the first two variables. Everything but the group
// box starts hidden.
DialogTemplate MiniIndicateVariablesTemplate()
{
    using namespace compact_template;
    using namespace mini_frame_ids;
    DialogTemplate dialog = ChildTemplate();
    QList<ControlTemplate>& c = dialog.controls;
    c << Group("조건설정", QRect(7, 2, 226, 124), IDC_MI_CONDITION_GROUP);
    // The bound is written out as ten, so each of the four id arrays used below must hold at least
    // ten entries.
    for (int k = 0; k < 10; ++k) {
        // Rows fill downwards first, unlike a layout that goes across: indices 0 to 4 stand on the
        // left, 5 to 9 on the right. Index 7 gives top = 18 + 2 * 18 = 54, its label at x 121 and
        // its field at x 172.
        const int top = 18 + (k % 5) * 18;
        const int labelLeft = k < 5 ? 15 : 121;
        const int editLeft = k < 5 ? 65 : 172;
        // The number is one higher than the index, so index 0 is labelled "변수1". The byte array is
        // a named variable because constData points into it, and it has to outlive the call below.
        const QByteArray label = QStringLiteral("변수%1").arg(k + 1).toUtf8();
        // The edit and both combos share one origin, so a row can show just one of them. In a
        // Win32 dialog template a drop-down combo's height includes its opened list, which
        // explains 100 against the edit's 12.
        c << MiniText(IDC_MI_VAR_LABEL[size_t(k)], label.constData(), QRect(labelLeft, top + 2, 48, 8), false)
          << Edit(IDC_MI_VAR_EDIT[size_t(k)], QRect(editLeft, top, 50, 12), 0, false)
          << MiniCombo(IDC_MI_VAR_METHOD[size_t(k)], QRect(editLeft, top, 50, 100), false)
          << MiniCombo(IDC_MI_VAR_PRICE[size_t(k)], QRect(editLeft, top, 50, 100), false);
    }
    // The common price list starts at x 352, past the pane's width of 239, so making it visible
    // does not bring it into view at that position. The signal line at y 108 clears the last
    // variable row, which ends at 90 + 12 = 102. ES_NUMBER limits typing in the period to digits,
    // whereas the variable edits above have no such style. The volume type takes the field of the
    // first variable, and the volume condition starts at that of the second but is 90 units wide.
    c << MiniCombo(IDC_MI_ALL_PRICE, QRect(352, 18, 50, 100), false)
      << MiniText(IDC_MI_SIGNAL_CALC_LABEL, "계산방식", QRect(15, 110, 48, 8), false)
      << MiniCombo(IDC_MI_SIGNAL_CALC, QRect(65, 108, 50, 100), false)
      << MiniText(IDC_MI_SIGNAL_PERIOD_LABEL, "기간", QRect(121, 110, 48, 8), false)
      << Edit(IDC_MI_SIGNAL_PERIOD, QRect(172, 108, 30, 12), ES_NUMBER, false)
      << Spin(IDC_MI_SIGNAL_PERIOD_SPIN, QRect(202, 108, 10, 12), false)
      << MiniCombo(IDC_MI_VOLUME_TYPE, QRect(65, 18, 50, 60), false)
      << MiniCombo(IDC_MI_VOLUME_CONDITION, QRect(65, 36, 90, 80), false);
    return dialog;
}

// "라인설정": the lines list with the line's pickers and the draw type's extras, the title,
// decimals and flags above and below it; the volume's colour rows and checks in the same
// place. Everything but the group box starts hidden.
DialogTemplate MiniIndicateLinesTemplate()
{
    using namespace compact_template;
    using namespace mini_frame_ids;
    DialogTemplate dialog = ChildTemplate();
    // Several places here serve more than one set. The six volume pickers, in three rows at y 30,
    // 48 and 66, lie over the line list, which spans 30 to 111. The two base combos have identical
    // rectangles, and the 3D check starts where the default-decimals check does. A kind's set must
    // therefore be shown together with hiding the others, and a moved control should be checked
    // against every set that uses its area.
    dialog.controls = {
        Group("기본설정", QRect(7, 2, 226, 124), IDC_MI_BASIC_GROUP),
        MiniList(IDC_MI_LINE_LIST, QRect(13, 30, 79, 81), false),
        MiniText(IDC_MI_COLOUR_LABEL, "색상", QRect(160, 30, 16, 8), false),
        MiniText(IDC_MI_STYLE_LABEL, "유형", QRect(160, 48, 16, 8), false),
        MiniText(IDC_MI_WEIGHT_LABEL, "굵기", QRect(160, 66, 16, 8), false),
        MiniText(IDC_MI_DRAW_LABEL, "표현", QRect(160, 81, 16, 8), false),
        MiniPicker(IDC_MI_LINE_COLOUR, QRect(176, 27, 41, 14), false),
        MiniCombo(IDC_MI_LINE_STYLE, QRect(176, 45, 41, 91), false),
        MiniCombo(IDC_MI_LINE_WEIGHT, QRect(176, 61, 41, 93), false),
        MiniCombo(IDC_MI_DRAW_TYPE, QRect(176, 77, 41, 93), false),
        MiniText(IDC_MI_FORM_LABEL, "형식", QRect(128, 98, 16, 8), false),
        MiniPicker(IDC_MI_EXTRA_COLOUR1, QRect(145, 94, 33, 14), false),
        MiniPicker(IDC_MI_EXTRA_COLOUR2, QRect(182, 94, 33, 14), false),
        MiniCheck(IDC_MI_FILL_BAR, "채움", QRect(102, 97, 25, 10), false),
        MiniCheck(IDC_MI_FILL_MOUNT, "채움", QRect(185, 94, 30, 10), false),
        MiniCombo(IDC_MI_MARKER, QRect(180, 95, 37, 92), false),
        MiniCombo(IDC_MI_OSC_BASE, QRect(153, 111, 65, 115), false),
        MiniCombo(IDC_MI_BAR_BASE, QRect(153, 111, 65, 115), false),
        MiniCheck(IDC_MI_TITLE, "이름", QRect(13, 14, 25, 10), false),
        MiniCombo(IDC_MI_TITLE_DISPLAY, QRect(43, 12, 50, 115), false),
        MiniCheck(IDC_MI_DEFAULT_DECIMALS, "기본소수점", QRect(144, 12, 44, 10), false),
        Edit(IDC_MI_DECIMALS, QRect(190, 11, 21, 14), ES_NUMBER, false),
        Spin(IDC_MI_DECIMALS_SPIN, QRect(202, 10, 10, 13), false),
        MiniCheck(IDC_MI_FILL_BAND, "구간영역채움", QRect(101, 29, 53, 10), false),
        MiniCheck(IDC_MI_PERIOD_SIGNAL, "기간신호", QRect(101, 64, 39, 10), false),
        MiniCheck(IDC_MI_SIGNAL_BUY_SELL, "매수매도신호표시", QRect(13, 114, 68, 10), false),
        MiniCheck(IDC_MI_CLOSE_RATIO, "종가대비율", QRect(101, 113, 45, 10), false),
        MiniText(IDC_MI_TYPE_LABEL, "타입", QRect(125, 98, 15, 8), false),
        MiniCheck(IDC_MI_MAX_MIN, "최대최소", QRect(101, 12, 39, 10), false),
        MiniCheck(IDC_MI_VOLUME_3D, "입체 표시", QRect(144, 12, 46, 10), false),
        MiniCheck(IDC_MI_LAST_VALUE, "최종가표시", QRect(101, 81, 50, 10), false),
        MiniPicker(IDC_MI_UP_OUT, QRect(12, 30, 38, 12), false),
        MiniPicker(IDC_MI_UP_IN, QRect(55, 30, 38, 12), false),
        MiniPicker(IDC_MI_DOWN_OUT, QRect(12, 48, 38, 12), false),
        MiniPicker(IDC_MI_DOWN_IN, QRect(55, 48, 38, 12), false),
        MiniPicker(IDC_MI_SAME_OUT, QRect(12, 66, 38, 12), false),
        MiniPicker(IDC_MI_SAME_IN, QRect(55, 66, 38, 12), false),
        MiniCheck(IDC_MI_UP_FILL, "채움", QRect(101, 30, 30, 10), false),
        MiniCheck(IDC_MI_DOWN_FILL, "채움", QRect(101, 46, 30, 10), false),
        MiniCheck(IDC_MI_SAME_FILL, "채움", QRect(101, 64, 30, 10), false),
    };
    return dialog;
}

// "기준선설정": the list of one kind's base lines on the left, the three buttons between,
// the editors of a base line on the right.
DialogTemplate MiniIndicateBaseLinesTemplate()
{
    using namespace compact_template;
    using namespace mini_frame_ids;
    DialogTemplate dialog = ChildTemplate();
    // Unlike the other two panes, no control here is given a false flag, since none of them shares
    // its place. The captions and both group boxes are built without an id, so code cannot reach
    // them by id later. The delete-all button goes through Control because it needs BS_MULTILINE:
    // without that style the line break in its text would not give two lines on a button only 21
    // units wide.
    dialog.controls = {
        Group("기준선", QRect(7, 2, 59, 124)),
        MiniList(IDC_MI_BASE_LIST, QRect(11, 13, 51, 105)),
        Push(IDC_MI_BASE_ADD, "◀", QRect(69, 31, 21, 15)),
        Push(IDC_MI_BASE_DELETE, "▶", QRect(69, 49, 21, 15)),
        Control(IDC_MI_BASE_DELETE_ALL, "Button", "모두\n삭제", QRect(69, 75, 21, 23), BS_PUSHBUTTON | BS_MULTILINE),
        Group("기준조건", QRect(95, 2, 138, 125)),
        Label("유   형", QRect(99, 21, 30, 17)),
        Radio(IDC_MI_BASE_LINE, "선", QRect(131, 21, 30, 17)),
        Radio(IDC_MI_BASE_UPPER, "과열", QRect(164, 21, 30, 17)),
        Radio(IDC_MI_BASE_LOWER, "침체", QRect(196, 21, 30, 17)),
        Label("기준값", QRect(98, 44, 30, 13)),
        Edit(IDC_MI_BASE_VALUE, QRect(130, 43, 30, 14)),
        Label("계   산", QRect(164, 44, 30, 13)),
        MiniCombo(IDC_MI_BASE_CALC, QRect(196, 43, 30, 92)),
        Label("색   상", QRect(98, 64, 30, 13)),
        MiniPicker(IDC_MI_BASE_COLOUR, QRect(131, 63, 30, 13)),
        Label("유   형", QRect(164, 63, 30, 13)),
        MiniCombo(IDC_MI_BASE_STYLE, QRect(196, 64, 30, 91)),
        Label("굵   기", QRect(164, 84, 30, 13)),
        MiniCombo(IDC_MI_BASE_WEIGHT, QRect(196, 84, 30, 93)),
    };
    return dialog;
}

// "지표 속성 설정" of the moving averages: the method and price, the average list and its
// presets, the display options or in their place the net's start, end and step, and the
// buttons. The default-decimals controls and "기본값저장" lie beyond the right edge.
DialogTemplate MiniMovingAverageTemplate()
{
    using namespace compact_template;
    using namespace mini_frame_ids;
    DialogTemplate dialog;
    // The width of 175 is what puts some controls out of sight: anything placed from x 175 on,
    // such as the default-decimals check at 191, lies outside the dialog although it is not
    // flagged hidden.
    dialog.units = QSize(175, 262);
    dialog.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    dialog.caption = QStringLiteral("지표 속성 설정");
    QList<ControlTemplate>& c = dialog.controls;
    // Several ids here also occur in the tab panes, for example the signal method and the
    // condition group, so a control has to be looked up within its own dialog. The price list is
    // hidden at first and adjoins the method list, which ends at 56 + 66 = 122.
    c << Group("조건설정", QRect(7, 7, 161, 174), IDC_MI_CONDITION_GROUP)
      << MiniText(IDC_MI_SIGNAL_CALC_LABEL, "계산방식", QRect(13, 23, 38, 8))
      << MiniCombo(IDC_MI_SIGNAL_CALC, QRect(56, 19, 66, 115))
      << MiniCombo(IDC_MI_ALL_PRICE, QRect(122, 19, 39, 115), false)
      << MiniList(IDC_MA_GRID, QRect(14, 36, 146, 117));
    // Texts pair with the preset ids by position, and the loop runs over the ids, so the array
    // must hold a text for each of them.
    const char* presets[] = {"2개", "3개", "4개", "5개", "7개", "10개"};
    // The buttons step by 25 units; the sixth starts at 15 + 5 * 25 = 140 and ends at 160, level
    // with the right end of the list above.
    for (size_t k = 0; k < IDC_MA_PRESET.size(); ++k)
        c << Push(IDC_MA_PRESET[k], presets[k], QRect(15 + int(k) * 25, 159, 20, 15));
    // The net's labels, edits and spins start hidden because they lie over the title check and its
    // combo around y 217. The "갱신" button is not flagged hidden: it starts at x 146, clear of the
    // combo that ends at 124, so it can stand beside either set. The three net edits take digits
    // only, so a minus sign or a decimal point cannot be typed there.
    c << Group("기본설정", QRect(7, 187, 161, 49), IDC_MI_BASIC_GROUP)
      << MiniCheck(IDC_MI_PERIOD_SIGNAL, "기간신호 표시", QRect(14, 202, 53, 10))
      << MiniCheck(IDC_MI_CLOSE_RATIO, "종가대비율", QRect(76, 202, 45, 10), false)
      << MiniCheck(IDC_MI_TITLE, "이름표시방법", QRect(14, 217, 54, 10))
      << MiniCombo(IDC_MA_TITLE_DISPLAY, QRect(74, 216, 50, 115))
      << MiniText(IDC_MA_START_LABEL, "시작", QRect(14, 218, 18, 8), false)
      << MiniText(IDC_MA_END_LABEL, "종료", QRect(62, 219, 16, 8), false)
      << MiniText(IDC_MA_STEP_LABEL, "간격", QRect(107, 219, 16, 8), false)
      << Edit(IDC_MA_START, QRect(35, 216, 21, 14), ES_NUMBER, false)
      << Spin(IDC_MA_START_SPIN, QRect(56, 216, 6, 14), false)
      << Edit(IDC_MA_END, QRect(78, 216, 22, 14), ES_NUMBER, false)
      << Spin(IDC_MA_END_SPIN, QRect(100, 216, 6, 14), false)
      << Edit(IDC_MA_STEP, QRect(124, 216, 18, 14), ES_NUMBER, false)
      << Spin(IDC_MA_STEP_SPIN, QRect(142, 216, 4, 14), false)
      << Push(IDC_MA_RENEW, "갱신", QRect(146, 214, 18, 15))
      << Push(IDC_MI_RESET, "초기화", QRect(7, 243, 39, 15))
      << Push(IDC_MI_APPLY, "적용", QRect(48, 243, 39, 15))
      << Push(IDC_MI_OK, "확인", QRect(89, 243, 39, 15))
      << Push(IDC_MI_CANCEL, "취소", QRect(129, 243, 39, 15))
      << MiniCheck(IDC_MI_DEFAULT_DECIMALS, "기본소수점", QRect(191, 217, 51, 10))
      << Edit(IDC_MI_DECIMALS, QRect(251, 213, 21, 14), ES_NUMBER)
      << Spin(IDC_MI_DECIMALS_SPIN, QRect(275, 214, 10, 13))
      << Push(IDC_MI_SAVE_DEFAULT, "기본값저장", QRect(189, 232, 40, 15));
    return dialog;
}

} // namespace chart_dialogs
