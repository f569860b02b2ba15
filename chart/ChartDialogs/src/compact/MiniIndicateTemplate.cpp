/*
 * Builds the layout of one fixed-size dialog in which the control sets of different object kinds
 * share the same rectangles. ConfigMiniChartIndicateTemplate passes a single control list through
 * the three Add functions, each appending its group, and then adds the bottom buttons;
 * AddMiniIndicateTemplate registers the result under the dialog's id. The small builders at the
 * top all go through Hidden, so what they make stays out of sight until other code shows it.
 * MiniIndicateComboItems stands apart from the layout and only looks up start texts by control id.
 */
#include "compact/MiniIndicateTemplate.h"

#include "compact/CompactTemplates.h"

#include "ChartDialogs/MiniIndicateIds.h"

namespace chart_dialogs {

namespace mini_indicate_template {

constexpr DWORD kMultiLineReadOnly = 0x0004 | 0x0800 | WS_VSCROLL; // ES_MULTILINE | ES_READONLY

// Hidden until a kind shows it, unless said.
ControlTemplate Hidden(UINT id, const char* className, const char* text, QRect units, DWORD style = 0)
{
    // The final false is the visibility flag. Controls built through this function must be shown
    // explicitly, or they never appear.
    return compact_template::Control(id, className, text, units, style, false);
}

ControlTemplate Combo(UINT id, QRect units)
{
    return Hidden(id, "ComboBox", "", units);
}

ControlTemplate Label(UINT id, const char* text, QRect units)
{
    return Hidden(id, "Static", text, units);
}

ControlTemplate Check(UINT id, const char* text, QRect units)
{
    return Hidden(id, "Button", text, units, BS_AUTOCHECKBOX);
}

ControlTemplate Picker(UINT id, QRect units)
{
    // An owner-drawn button is painted by its owner, which is why it carries no text here.
    return Hidden(id, "Button", "", units, compact_template::BS_OWNERDRAW);
}

ControlTemplate Edit(UINT id, QRect units)
{
    return Hidden(id, "Edit", "", units);
}

ControlTemplate Spin(UINT id, QRect units)
{
    // No buddy edit is named here; the pairing shows only in the coordinates. Each spin starts
    // where its edit ends, as with the signal period: 102 + 28 = 130. Moving or widening an edit
    // means moving its spin too.
    return Hidden(id, "msctls_updown32", "", units);
}

// "조건설정": two columns of five variable rows, the average's price over row 1, the signal
// line and the flags below; the spread, the volume's lists and checks and the candle
// pattern over the same place.
void AddConditions(QList<ControlTemplate>& c)
{
    using namespace mini_indicate_ids;
    // The loop below is bounded by the number of label ids, not by this array, so there must be at
    // least as many texts as ids, in the same order.
    static const char* const labels[] = {"변수1", "변수2", "변수3", "변수4", "변수5",
                                         "변수6", "변수7", "변수8", "변수9", "변수10"};
    c << compact_template::Group("조건설정", QRect(2, 2, 157, 115), IDC_CONDITION_GROUP);
    for (size_t row = 0; row < IDC_VAR_LABEL.size(); ++row) {
        // Rows fill across first: even ones go left, odd ones right. Row 3 gives x = 82 and y = 12
        // + 1 * 14 = 26, so its field is at (110, 26). Row 9 starts at 68 and ends at 80, just
        // above the signal line at 84.
        const int x = row % 2 == 0 ? 8 : 82;
        const int y = 12 + int(row / 2) * 14;
        const QRect field(x + 28, y, 44, 12);
        // Edit, method list and price list get the same rectangle, so only one of the three can be
        // shown for a row without covering another.
        c << Label(IDC_VAR_LABEL[row], labels[row], QRect(x, y + 2, 27, 8)) << Edit(IDC_VAR_EDIT[row], field)
          << Combo(IDC_VAR_METHOD[row], field) << Combo(IDC_VAR_PRICE[row], field);
    }
    // The price list takes the exact field of the first variable (8 + 28 = 36, 12). Further down,
    // the buy/sell check and the band fill check both start at (8, 100), so they too exclude each
    // other.
    c << Combo(IDC_GRID_PRICE, QRect(36, 12, 44, 12))
      << Label(IDC_SIGNAL_CALC_LABEL, "계산방식", QRect(8, 86, 30, 8)) << Combo(IDC_SIGNAL_CALC, QRect(40, 84, 40, 12))
      << Label(IDC_SIGNAL_PERIOD_LABEL, "기간", QRect(84, 86, 16, 8)) << Edit(IDC_SIGNAL_PERIOD, QRect(102, 84, 28, 12))
      << Spin(IDC_SIGNAL_PERIOD_SPIN, QRect(130, 84, 9, 12))
      << Check(IDC_SIGNAL_BUY_SELL, "매수매도신호표시", QRect(8, 100, 74, 10))
      << Check(IDC_FILL_BAND, "구간영역채움", QRect(8, 100, 62, 10))
      << Check(IDC_PERIOD_SIGNAL, "기간신호", QRect(84, 100, 44, 10))
      // The spread: factor x the chart's item, the operator, factor x the compared item.
      << Edit(IDC_SPREAD1, QRect(8, 12, 26, 12)) << Label(IDC_SPREAD_ITEM_LABEL, "", QRect(36, 14, 40, 8))
      << Combo(IDC_SPREAD_OPERATOR, QRect(78, 12, 22, 12)) << Edit(IDC_SPREAD2, QRect(102, 12, 26, 12))
      << Label(IDC_SPREAD_OTHER_LABEL, "계산방식", QRect(130, 14, 26, 8))
      // The volume: its type and colouring stand in rows 3 and 4, the colours below.
      << Combo(IDC_VOLUME_TYPE, QRect(36, 26, 44, 12)) << Combo(IDC_VOLUME_CONDITION, QRect(110, 26, 44, 12))
      << Check(IDC_VOLUME_3D, "입체 표시", QRect(8, 44, 50, 10))
      << Check(IDC_VOLUME_LAST_VALUE, "최종가표시", QRect(82, 44, 50, 10));
    // Each row holds two colour pickers and then the fill check; the loop below depends on that
    // column order.
    const UINT volumeRows[3][3] = {{IDC_VOLUME_UP1, IDC_VOLUME_UP2, IDC_VOLUME_UP_FILL},
                                   {IDC_VOLUME_DOWN1, IDC_VOLUME_DOWN2, IDC_VOLUME_DOWN_FILL},
                                   {IDC_VOLUME_SAME1, IDC_VOLUME_SAME2, IDC_VOLUME_SAME_FILL}};
    for (int r = 0; r < 3; ++r) {
        // The rows stand at 58, 72 and 86. The last one runs into the signal line's controls at
        // 84, so the two sets cannot be shown together.
        const int y = 58 + r * 14;
        c << Picker(volumeRows[r][0], QRect(8, y, 30, 12)) << Picker(volumeRows[r][1], QRect(40, y, 30, 12))
          << Check(volumeRows[r][2], "채움", QRect(74, y + 1, 30, 10));
    }
    // The pattern control spans 12 to 82 and so covers all five variable rows, which end at 80.
    c << Hidden(IDC_CANDLE_PATTERN, "CCandlePTCtrl", "", QRect(8, 12, 146, 70));
}

// "기본설정": title and decimals (the usual set and the averages' set over it), the line list
// with the line's colour, style, width and draw type beside it, the draw type's options, the
// kinds' combos, the description, the period list of the averages with its presets and net.
void AddBasics(QList<ControlTemplate>& c)
{
    using namespace mini_indicate_ids;
    // Both title sets use identical rectangles, and the style, width and draw type lists share
    // theirs with the signal, pattern and rectangle combos. The period list spans x 6 to 156 and y
    // 157 to 219, over the line list and the pickers beside it. Unlike its neighbours it is built
    // by Control without the hidden flag, so hiding it for the other kinds takes an explicit step.
    c << compact_template::Group("기본설정", QRect(2, 119, 157, 147), IDC_BASIC_GROUP)
      << Check(IDC_TITLE, "이름", QRect(8, 129, 30, 10)) << Combo(IDC_TITLE_DISPLAY, QRect(40, 128, 60, 12))
      << Check(IDC_NAME, "이름", QRect(8, 129, 30, 10)) << Combo(IDC_NAME_DISPLAY, QRect(40, 128, 60, 12))
      << Check(IDC_MAX_MIN, "최대최소", QRect(104, 129, 48, 10)) << Check(IDC_SIGNAL_NAME, "신호명", QRect(104, 129, 48, 10))
      << Check(IDC_DEFAULT_DECIMALS, "기본소수점", QRect(8, 143, 50, 10)) << Edit(IDC_DECIMALS, QRect(60, 142, 22, 12))
      << Spin(IDC_DECIMALS_SPIN, QRect(82, 142, 9, 12))
      << Check(IDC_NAME_DEFAULT_DECIMALS, "기본소수점", QRect(8, 143, 50, 10))
      << Edit(IDC_NAME_DECIMALS, QRect(60, 142, 22, 12)) << Spin(IDC_NAME_DECIMALS_SPIN, QRect(82, 142, 9, 12))
      << Check(IDC_CLOSE_RATIO, "종가대비율", QRect(104, 143, 50, 10))

      << Hidden(IDC_LINE_LIST, "SysListView32", "", QRect(8, 157, 70, 60))
      << Label(IDC_LINE_COLOUR_LABEL, "색상", QRect(82, 159, 16, 8)) << Picker(IDC_LINE_COLOUR, QRect(100, 157, 54, 12))
      << Label(IDC_LINE_STYLE_LABEL, "유형", QRect(82, 173, 16, 8)) << Combo(IDC_LINE_STYLE, QRect(100, 171, 54, 12))
      << Combo(IDC_SIGNAL_TYPE, QRect(100, 171, 54, 12)) << Combo(IDC_PATTERN_SYMBOL, QRect(100, 171, 54, 12))
      << Label(IDC_LINE_WEIGHT_LABEL, "굵기", QRect(82, 187, 16, 8)) << Combo(IDC_LINE_WEIGHT, QRect(100, 185, 54, 12))
      << Combo(IDC_SIGNAL_POSITION, QRect(100, 185, 54, 12))
      << Label(IDC_DRAW_TYPE_LABEL, "표현", QRect(82, 201, 16, 8)) << Combo(IDC_DRAW_TYPE, QRect(100, 199, 54, 12))
      << Combo(IDC_RECT_STYLE, QRect(100, 199, 54, 12))
      << Label(IDC_REGION_DRAW_LABEL, "타입", QRect(82, 215, 16, 8)) << Combo(IDC_REGION_DRAW, QRect(100, 213, 54, 12))

      << Label(IDC_DRAW_FORM_LABEL, "형식", QRect(8, 221, 20, 8)) << Combo(IDC_MARKER, QRect(30, 219, 30, 12))
      << Check(IDC_DRAW_FILL, "채움", QRect(30, 220, 30, 10)) << Picker(IDC_OPTION_COLOUR1, QRect(30, 219, 24, 12))
      << Picker(IDC_OPTION_COLOUR2, QRect(56, 219, 24, 12)) << Check(IDC_DRAW_FILL2, "채움", QRect(30, 220, 30, 10))
      << Hidden(IDC_DESCRIPTION, "Edit", "", QRect(8, 219, 146, 44), kMultiLineReadOnly)

      << compact_template::Control(IDC_MA_GRID, "SysListView32", "", QRect(6, 157, 150, 62), 0)
      << Hidden(IDC_MA_PRESET_GROUP, "Button", "초기화", QRect(4, 220, 153, 26), BS_GROUPBOX);
    // Texts pair with the preset ids by position. The buttons step by 25 units, so the sixth
    // starts at 8 + 5 * 25 = 133 and ends at 156.
    static const char* const presets[] = {"2개", "3개", "4개", "5개", "7개", "10개"};
    for (size_t p = 0; p < IDC_MA_PRESET.size(); ++p)
        c << Hidden(IDC_MA_PRESET[p], "Button", presets[p], QRect(8 + int(p) * 25, 230, 23, 12), BS_PUSHBUTTON);
    // The net's fields lie on the strip at y 230 that the preset buttons also use, so one set has
    // to be hidden before the other is shown.
    c << Label(IDC_MA_START_LABEL, "Start", QRect(8, 232, 16, 8)) << Edit(IDC_MA_START, QRect(24, 230, 18, 12))
      << Spin(IDC_MA_START_SPIN, QRect(42, 230, 8, 12)) << Label(IDC_MA_END_LABEL, "End", QRect(52, 232, 14, 8))
      << Edit(IDC_MA_END, QRect(66, 230, 18, 12)) << Spin(IDC_MA_END_SPIN, QRect(84, 230, 8, 12))
      << Label(IDC_MA_STEP_LABEL, "Step", QRect(94, 232, 16, 8)) << Edit(IDC_MA_STEP, QRect(110, 230, 16, 12))
      << Spin(IDC_MA_STEP_SPIN, QRect(126, 230, 8, 12))
      << Hidden(IDC_MA_RENEW, "Button", "갱신", QRect(136, 230, 20, 12), BS_PUSHBUTTON);
}

// "기준선설정": the base lines of the kind of the checked radio, the value, calculation and pen
// of the selected one, and "◀" (add), "▶" (delete), "모두삭제".
void AddBasePane(QList<ControlTemplate>& c)
{
    using namespace compact_template;
    using namespace mini_indicate_ids;
    // The compact_template prefix matters on Label, Edit, Combo and Picker. Without it the
    // functions of the same name in this namespace are found first, and an unprefixed Combo or
    // Edit would still compile but start hidden. Group, Control, Radio and Push have no namesake
    // here and need no prefix.
    c << Group("기준선설정", QRect(162, 2, 142, 115)) << Control(IDC_BASE_LIST, "SysListView32", "", QRect(166, 12, 60, 100), 0)
      << Radio(IDC_BASE_LINE, "선", QRect(230, 12, 20, 10)) << Radio(IDC_BASE_UPPER, "과열", QRect(250, 12, 26, 10))
      << Radio(IDC_BASE_LOWER, "침체", QRect(276, 12, 26, 10)) << compact_template::Label("값", QRect(230, 28, 18, 8))
      << compact_template::Edit(IDC_BASE_VALUE, QRect(250, 26, 50, 12))
      << compact_template::Label("계산", QRect(230, 42, 18, 8)) << compact_template::Combo(IDC_BASE_CALC, QRect(250, 40, 50, 12))
      << compact_template::Label("색상", QRect(230, 56, 18, 8))
      << compact_template::Picker(IDC_BASE_COLOUR, QRect(250, 54, 50, 12))
      << compact_template::Label("유형", QRect(230, 70, 18, 8)) << compact_template::Combo(IDC_BASE_STYLE, QRect(250, 68, 50, 12))
      << compact_template::Label("굵기", QRect(230, 84, 18, 8))
      << compact_template::Combo(IDC_BASE_WEIGHT, QRect(250, 82, 50, 12))
      << Push(IDC_BASE_ADD, "◀", QRect(230, 98, 22, 12)) << Push(IDC_BASE_DELETE, "▶", QRect(254, 98, 22, 12))
      << Push(IDC_BASE_DELETE_ALL, "모두삭제", QRect(278, 98, 24, 12));
}

} // namespace mini_indicate_template

DialogTemplate ConfigMiniChartIndicateTemplate()
{
    using namespace compact_template;
    using namespace mini_indicate_ids;
    DialogTemplate dialog;
    // The width takes in the base-line pane, which ends at 162 + 142 = 304; the height leaves 6
    // units below the lowest buttons, which end at 276 + 14 = 290.
    dialog.units = QSize(311, 296);
    dialog.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    dialog.caption = QStringLiteral("지표 속성 설정");
    QList<ControlTemplate>& c = dialog.controls;
    // The three calls append to the same list, so the buttons added afterwards come last in it.
    mini_indicate_template::AddConditions(c);
    mini_indicate_template::AddBasics(c);
    mini_indicate_template::AddBasePane(c);
    c << Push(IDC_RESET_OBJECT, "초기화", QRect(4, 248, 46, 14)) << Push(IDC_SAVE_DEFAULT, "기본값저장", QRect(53, 248, 50, 14))
      << Push(IDC_BASE_PANE_TOGGLE, "기준선설정 ▶", QRect(106, 248, 53, 14)) << Push(IDC_APPLY, "적용", QRect(8, 276, 45, 14))
      << Push(IDC_OK, "확인", QRect(57, 276, 45, 14)) << Push(IDC_CLOSE, "종료", QRect(106, 276, 45, 14));
    return dialog;
}

void AddMiniIndicateTemplate(ResourceModule& module)
{
    module.AddDialog(mini_indicate_ids::IDD_CONFIG_MINI_CHART_INDICATE, ConfigMiniChartIndicateTemplate());
}

QStringList MiniIndicateComboItems(UINT id)
{
    using namespace mini_indicate_ids;
    // The literals are decoded as UTF-8, so this source has to stay in that encoding for the
    // Korean texts to come out right.
    const auto list = [](std::initializer_list<const char*> texts) {
        QStringList items;
        for (const char* text : texts)
            items << QString::fromUtf8(text);
        return items;
    };
    // An entry's place in its list is its index, so new texts belong at the end. The name list
    // equals the first six entries of the title list, which gives a shared entry the same index in
    // both combos.
    switch (id) {
    case IDC_TITLE_DISPLAY: return list({"기본설정", "이름변수", "이름값", "이름변수값", "값", "이름", "변수"});
    case IDC_NAME_DISPLAY: return list({"기본설정", "이름변수", "이름값", "이름변수값", "값", "이름"});
    case IDC_VOLUME_TYPE: return list({"막대", "선", "등고선", "점"});
    case IDC_VOLUME_CONDITION: return list({"조건없음", "당일시가", "전일종가", "전값기준", "전일고가", "전값평균가"});
    // These are full-width or mathematical signs, not the ASCII "+", "-", "*" and "/", so
    // comparing an entry with an ASCII sign would fail.
    case IDC_SPREAD_OPERATOR: return list({"＋", "－", "×", "÷"});
    default: return {};
    }
}

} // namespace chart_dialogs
