/*
 * Builds the dialog template of the objects page in code and supplies the fixed texts of its
 * combos and the icons of its tree. Small helpers make single controls, four functions group them
 * by place on the page, IndicatePageTemplate joins the groups, and AddIndicatePageTemplate puts
 * the result into the resource module. Many controls are laid over one another and start hidden,
 * because one place serves several kinds of object. The rectangles are in the units of a dialog
 * 395 wide and 262 high.
 */
#include "objects/IndicatePageTemplate.h"

#include "config/TemplateControls.h"

#include "ChartDialogs/ConfigSubIndicateIds.h"

#include "platform/WinStyles.h"

#include <QPainter>
#include <QPixmap>

namespace chart_dialogs {

namespace indicate_template {

constexpr DWORD kMultiLineReadOnly = 0x0004 | 0x0800 | WS_VSCROLL; // ES_MULTILINE | ES_READONLY

// The caption stays empty. fromLatin1 is enough here, as the class names passed in are plain
// ASCII.
ControlTemplate Control(UINT id, const char* className, QRect units, bool visible, DWORD style = 0)
{
    return {id, QString::fromLatin1(className), QString(), units, style, visible};
}

// Hidden unless asked otherwise, like the other helpers with this default: a control meant for one
// kind of object should not show before the page has turned to that kind.
ControlTemplate Combo(UINT id, QRect units, bool visible = false)
{
    return Control(id, "ComboBox", units, visible);
}

ControlTemplate Picker(UINT id, QRect units, bool visible = false)
{
    return {id, kButtonClass, QString(), units, BS_PUSHBUTTON, visible};
}

ControlTemplate Check(UINT id, const char* text, QRect units, bool visible = false)
{
    return template_controls::CheckBox(id, text, units, visible);
}

ControlTemplate Text(UINT id, const char* text, QRect units, bool visible = false)
{
    return template_controls::Label(id, text, units, visible);
}

ControlTemplate Edit(UINT id, QRect units, bool visible = false)
{
    return template_controls::Edit(id, units, visible);
}

ControlTemplate Spin(UINT id, QRect units, bool visible = false)
{
    return template_controls::Spin(id, units, visible);
}

ControlTemplate Button(UINT id, const char* text, QRect units, bool visible)
{
    ControlTemplate button = template_controls::PushButton(id, text, units);
    button.visible = visible;
    return button;
}

// GroupBox takes neither id nor visibility, so both are set on the result. Frames are visible by
// default, unlike the controls that lie in them.
ControlTemplate Group(UINT id, const char* text, QRect units, bool visible = true)
{
    ControlTemplate group = template_controls::GroupBox(text, units);
    group.id = id;
    group.visible = visible;
    return group;
}

// The left column: the help text, the find box and its list (the outlook bar is placed
// under them by the page).
QList<ControlTemplate> LeftColumn()
{
    using namespace indicate_page;
    return {
        Text(IDC_HELP_TEXT, "추가(더블클릭/드래그드랍)\n목록내에서 삭제,이동가능", QRect(0, 0, 91, 21), true),
        Text(IDC_STATIC, "찾기", QRect(2, 23, 14, 10), true),
        Edit(IDC_FIND_EDIT, QRect(18, 22, 72, 14), true),
        Control(IDC_FIND_LIST, "SysListView32", QRect(0, 37, 93, 44), true),
    };
}

// The tree and, below it in one place, the base values or the description.
QList<ControlTemplate> MiddleColumn()
{
    using namespace indicate_page;
    // The base-value frame and the description have the same rectangle and so are alternatives:
    // the frame starts visible and the description hidden. Showing the description means hiding
    // the frame and the controls inside it. The frame shares IDC_STATIC with the find caption, so
    // the id alone does not single it out.
    return {
        Control(IDC_OBJECT_TREE, "SysTreeView32", QRect(93, 17, 141, 126), true),
        Group(IDC_STATIC, "기준선설정", QRect(93, 145, 141, 116)),
        // The list leaves the rest of the group to the kind radios and the buttons, whose
        // texts need their whole width.
        Control(IDC_BASE_LIST, "SysListView32", QRect(97, 155, 48, 102), true),
        template_controls::RadioButton(IDC_BASE_LINE, "선", QRect(148, 155, 23, 10)),
        template_controls::RadioButton(IDC_BASE_UPPER, "과열", QRect(172, 155, 29, 10)),
        template_controls::RadioButton(IDC_BASE_LOWER, "침체", QRect(202, 155, 29, 10)),
        Text(IDC_BASE_VALUE_LABEL, "값", QRect(148, 169, 16, 8), true),
        Edit(IDC_BASE_VALUE, QRect(166, 167, 65, 12), true),
        Text(IDC_BASE_CALC_LABEL, "계산", QRect(148, 183, 16, 8), true),
        Combo(IDC_BASE_CALC, QRect(166, 181, 65, 60), true),
        Text(IDC_BASE_COLOUR_LABEL, "색상", QRect(148, 197, 16, 8), true),
        Picker(IDC_BASE_COLOUR, QRect(166, 195, 65, 12), true),
        Text(IDC_BASE_STYLE_LABEL, "유형", QRect(148, 211, 16, 8), true),
        Combo(IDC_BASE_STYLE, QRect(166, 209, 65, 60), true),
        Text(IDC_BASE_WEIGHT_LABEL, "굵기", QRect(148, 225, 16, 8), true),
        Combo(IDC_BASE_WEIGHT, QRect(166, 223, 65, 60), true),
        Button(IDC_BASE_ADD, "추가", QRect(148, 242, 22, 14), true),
        Button(IDC_BASE_DELETE, "삭제", QRect(171, 242, 22, 14), true),
        Button(IDC_BASE_DELETE_ALL, "모두삭제", QRect(194, 242, 37, 14), true),
        Edit(IDC_DESCRIPTION, QRect(93, 145, 141, 116), false),
    };
}

// "조건설정": the variables (two columns of five slots), the signal line, and the kinds'
// own conditions over the same place.
QList<ControlTemplate> ConditionGroup()
{
    using namespace indicate_page;
    // One caption for each id in IDC_VAR_LABEL; with more ids than captions the loop would read
    // past the array.
    static const char* const labels[] = {"변수1", "변수2", "변수3", "변수4", "변수5",
                                         "변수6", "변수7", "변수8", "변수9", "변수10"};
    QList<ControlTemplate> controls{Group(IDC_CONDITION_GROUP, "조건설정", QRect(237, 0, 157, 106))};
    // Slots run across and then down: even ones in the left column, odd ones in the right, 14
    // units a row. Slot 7 gives x 316 and y 11 + 3 * 14 = 53, so its field begins at 344.
    for (size_t slot = 0; slot < IDC_VAR_LABEL.size(); ++slot) {
        const int x = slot % 2 == 0 ? 242 : 316;
        const int y = 11 + int(slot / 2) * 14;
        const QRect field(x + 28, y, 44, 12);
        // The edit and the two combos of a slot share one field. A combo's height includes its
        // opened list, as in Windows dialog templates, hence 12 + 60 = 72 for the combos. The
        // label is 8 high and starts 2 lower, which centres it on the 12 of the edit.
        controls += {Text(IDC_VAR_LABEL[slot], labels[slot], QRect(x, y + 2, 27, 8)),
                     Edit(IDC_VAR_EDIT[slot], field), Combo(IDC_VAR_METHOD[slot], field.adjusted(0, 0, 0, 60)),
                     Combo(IDC_VAR_PRICE[slot], field.adjusted(0, 0, 0, 60))};
    }
    // Other kinds reuse the slots' places. The investor combos lie on the fields of slots 0 and 1,
    // and the account combo runs from 270 to 388, over those of slots 2 and 3. The signal line's
    // row starts at 83, under the last slot row, which ends at 67 + 12 = 79. Moving the slot grid
    // means moving these too.
    controls += {
        Combo(IDC_GRID_PRICE, QRect(270, 11, 44, 72)),
        Text(IDC_SIGNAL_CALC_LABEL, "계산방식", QRect(242, 85, 30, 8)),
        Combo(IDC_SIGNAL_CALC, QRect(274, 83, 40, 80)),
        Text(IDC_SIGNAL_PERIOD_LABEL, "기간", QRect(318, 85, 16, 8)),
        Edit(IDC_SIGNAL_PERIOD, QRect(336, 83, 30, 12)),
        Spin(IDC_SIGNAL_PERIOD_SPIN, QRect(366, 83, 10, 12)),
        Check(IDC_SIGNAL_BUY_SELL, "매수매도신호표시", QRect(242, 95, 72, 10)),
        Check(IDC_PERIOD_SIGNAL, "기간신호", QRect(316, 95, 44, 10)),
        // The market data's mode, unit and account.
        Combo(IDC_INVESTOR_MODE, QRect(270, 11, 44, 60)),
        Combo(IDC_INVESTOR_UNIT, QRect(344, 11, 44, 60)),
        Combo(IDC_ACCOUNT, QRect(270, 25, 118, 60)),
        // The spread of two compared items and the Y axis shared with another object.
        Text(IDC_SPREAD_LABEL, "계산방식", QRect(242, 13, 30, 8)),
        Edit(IDC_SPREAD1, QRect(274, 11, 30, 12)),
        Combo(IDC_SPREAD_OPERATOR, QRect(306, 11, 24, 60)),
        Edit(IDC_SPREAD2, QRect(332, 11, 30, 12)),
        Text(IDC_SPREAD_LABEL2, "", QRect(364, 13, 26, 8)),
        Check(IDC_SHARE_Y, "다음 지표와 Y축 공유", QRect(242, 27, 100, 10)),
        Control(IDC_SHARE_LIST, "SysListView32", QRect(242, 39, 146, 62), false),
        // The pattern editors.
        Control(IDC_CANDLE_PATTERN, "CCandlePTCtrl", QRect(242, 11, 146, 90), false),
        Control(IDC_LINE_PATTERN, "CLinePTCtrl", QRect(242, 11, 146, 90), false),
    };
    return controls;
}

// "기본설정": titles and decimals, the lines, the draw-type options, the bands, the volume,
// the strategies, signals, regions and patterns, the moving-average grid and the buttons.
QList<ControlTemplate> BasicGroup()
{
    using namespace indicate_page;
    // The title and name rows have equal rectangles, and from y 146 down the line list, the volume
    // colours, the strategy options and the moving-average grid overlap, so showing one set needs
    // the others hidden. The two volume combos are listed here but stand at y 25, inside the
    // condition frame. Visible from the start are the basic frame, the grid and the last two
    // buttons.
    QList<ControlTemplate> controls{
        Group(IDC_BASIC_GROUP, "기본설정", QRect(237, 108, 157, 153)),
        Check(IDC_TITLE, "제목", QRect(242, 119, 28, 10)),
        Combo(IDC_TITLE_DISPLAY, QRect(272, 118, 58, 80)),
        Check(IDC_MAX_MIN, "최대최소", QRect(334, 119, 40, 10)),
        Check(IDC_SIGNAL_NAME, "신호명", QRect(334, 119, 40, 10)),
        Check(IDC_DEFAULT_DECIMALS, "기본소수점", QRect(242, 133, 50, 10)),
        Edit(IDC_DECIMALS, QRect(294, 132, 26, 12)),
        Spin(IDC_DECIMALS_SPIN, QRect(320, 132, 10, 12)),
        Check(IDC_NAME, "이름", QRect(242, 119, 28, 10)),
        Combo(IDC_NAME_DISPLAY, QRect(272, 118, 58, 80)),
        Check(IDC_NAME_DEFAULT_DECIMALS, "기본소수점", QRect(242, 133, 50, 10)),
        Edit(IDC_NAME_DECIMALS, QRect(294, 132, 26, 12)),
        Spin(IDC_NAME_DECIMALS_SPIN, QRect(320, 132, 10, 12)),

        Control(IDC_LINE_LIST, "SysListView32", QRect(242, 146, 84, 66), false),
        Text(IDC_LINE_COLOUR_LABEL, "색상", QRect(330, 148, 16, 8)),
        Picker(IDC_LINE_COLOUR, QRect(348, 146, 40, 12)),
        Text(IDC_LINE_STYLE_LABEL, "유형", QRect(330, 162, 16, 8)),
        Combo(IDC_LINE_STYLE, QRect(348, 160, 40, 80)),
        Text(IDC_LINE_WEIGHT_LABEL, "굵기", QRect(330, 176, 16, 8)),
        Combo(IDC_LINE_WEIGHT, QRect(348, 174, 40, 80)),
        Text(IDC_DRAW_TYPE_LABEL, "표현", QRect(330, 190, 16, 8)),
        Combo(IDC_DRAW_TYPE, QRect(348, 188, 40, 80)),

        Text(IDC_DRAW_FORM_LABEL, "형식", QRect(242, 216, 18, 8)),
        Combo(IDC_MARKER, QRect(262, 214, 28, 80)),
        Check(IDC_DRAW_FILL, "채움", QRect(292, 215, 28, 10)),
        Picker(IDC_DRAW_COLOUR1, QRect(322, 214, 20, 12)),
        Picker(IDC_DRAW_COLOUR2, QRect(344, 214, 20, 12)),
        Check(IDC_DRAW_FILL2, "채움", QRect(366, 215, 24, 10)),
        Text(IDC_DRAW_BASE_LABEL, "타입", QRect(242, 230, 18, 8)),
        Combo(IDC_DRAW_BASE, QRect(262, 228, 60, 80)),
        Combo(IDC_BAR_BASE, QRect(324, 228, 60, 80)),

        Text(IDC_BAND_LABEL, "양/음운", QRect(242, 230, 30, 8)),
        Picker(IDC_BAND_UP, QRect(274, 228, 20, 12)),
        Picker(IDC_BAND_DOWN, QRect(296, 228, 20, 12)),
        Check(IDC_FILL_BAND, "구간영역채움", QRect(318, 229, 62, 10)),
        Check(IDC_CLOSE_RATIO, "종가대비율", QRect(242, 246, 50, 10)),

        // The volume: its type and colouring condition stand in variable slots 3 and 4.
        Combo(IDC_VOLUME_TYPE, QRect(270, 25, 44, 60)),
        Combo(IDC_VOLUME_CONDITION, QRect(344, 25, 44, 80)),
        Picker(IDC_VOLUME_UP1, QRect(242, 146, 24, 12)),
        Picker(IDC_VOLUME_UP2, QRect(268, 146, 24, 12)),
        Check(IDC_VOLUME_UP_FILL, "채움", QRect(294, 147, 30, 10)),
        Picker(IDC_VOLUME_DOWN1, QRect(242, 160, 24, 12)),
        Picker(IDC_VOLUME_DOWN2, QRect(268, 160, 24, 12)),
        Check(IDC_VOLUME_DOWN_FILL, "채움", QRect(294, 161, 30, 10)),
        Picker(IDC_VOLUME_SAME1, QRect(242, 174, 24, 12)),
        Picker(IDC_VOLUME_SAME2, QRect(268, 174, 24, 12)),
        Check(IDC_VOLUME_SAME_FILL, "채움", QRect(294, 175, 30, 10)),
        Check(IDC_VOLUME_3D, "입체 표시", QRect(242, 191, 44, 10)),
        Check(IDC_VOLUME_LAST_VALUE, "최종가표시", QRect(288, 191, 48, 10)),

        Check(IDC_OPEN_PROFIT, "미청산손익표시", QRect(242, 146, 70, 10)),
        Check(IDC_ENTRY_EXIT, "진입청산선", QRect(316, 146, 60, 10)),
        Text(IDC_RISE_LABEL, "상승", QRect(242, 162, 16, 8)),
        Picker(IDC_RISE_COLOUR, QRect(260, 160, 30, 12)),
        Text(IDC_FALL_LABEL, "하락", QRect(296, 162, 16, 8)),
        Picker(IDC_FALL_COLOUR, QRect(314, 160, 30, 12)),
        Text(IDC_STRATEGY_STYLE_LABEL, "유형", QRect(242, 176, 16, 8)),
        Combo(IDC_STRATEGY_STYLE, QRect(260, 174, 50, 80)),
        Text(IDC_STRATEGY_WEIGHT_LABEL, "굵기", QRect(316, 176, 16, 8)),
        Combo(IDC_STRATEGY_WEIGHT, QRect(334, 174, 50, 80)),

        Combo(IDC_SIGNAL_TYPE, QRect(242, 160, 60, 80)),
        Combo(IDC_SIGNAL_POSITION, QRect(304, 160, 40, 80)),
        Combo(IDC_PATTERN_SYMBOL, QRect(346, 160, 40, 80)),
        Combo(IDC_REGION_DRAW, QRect(242, 174, 70, 80)),
        Combo(IDC_RECT_STYLE, QRect(314, 174, 70, 80)),
        Combo(IDC_PATTERN_OPTION, QRect(242, 188, 70, 80)),

        Control(IDC_MA_GRID, "SysListView32", QRect(242, 146, 146, 58), true),
        Group(IDC_MA_PRESET_GROUP, "초기화", QRect(242, 204, 146, 38), false),
        Text(IDC_MA_START_LABEL, "Start", QRect(246, 229, 18, 8)),
        Edit(IDC_MA_START, QRect(264, 227, 20, 12)),
        Spin(IDC_MA_START_SPIN, QRect(284, 227, 8, 12)),
        Text(IDC_MA_END_LABEL, "End", QRect(294, 229, 14, 8)),
        Edit(IDC_MA_END, QRect(308, 227, 20, 12)),
        Spin(IDC_MA_END_SPIN, QRect(328, 227, 8, 12)),
        Text(IDC_MA_STEP_LABEL, "Step", QRect(338, 229, 16, 8)),
        Edit(IDC_MA_STEP, QRect(354, 227, 16, 12)),
        Spin(IDC_MA_STEP_SPIN, QRect(370, 227, 8, 12)),
        Button(IDC_MA_RENEW, "갱신", QRect(366, 212, 20, 12), false),

        Button(IDC_RESET_OBJECT, "초기화", QRect(326, 244, 27, 15), true),
        Button(IDC_SAVE_DEFAULT, "기본값저장", QRect(353, 244, 40, 15), true),
    };
    static const char* const presets[] = {"2개", "3개", "4개", "5개", "7개", "10개"};
    // The buttons stand 20 apart and are 19 wide; the sixth spans 346 to 365, just short of the
    // renew button at 366. A seventh would need another place as well as another caption.
    for (size_t i = 0; i < IDC_MA_PRESET.size(); ++i)
        controls.append(Button(IDC_MA_PRESET[i], presets[i], QRect(246 + int(i) * 20, 213, 19, 12), false));
    return controls;
}

} // namespace indicate_template

DialogTemplate IndicatePageTemplate()
{
    using namespace indicate_template;
    DialogTemplate dialog;
    // The frames on the right and at the bottom end at 394 and 261, so the size leaves one unit
    // beyond them; a control placed farther out needs a larger size.
    dialog.units = QSize(395, 262);
    dialog.style = WS_CHILD;
    dialog.controls = LeftColumn() + MiddleColumn() + ConditionGroup() + BasicGroup();
    for (ControlTemplate& control : dialog.controls) {
        // Done here because the Edit helper takes no style. The assignment replaces whatever style
        // the helper gave, so the constant has to hold all the flags the description needs.
        if (control.id == indicate_page::IDC_DESCRIPTION)
            control.style = kMultiLineReadOnly;
    }
    return dialog;
}

void AddIndicatePageTemplate(ResourceModule& module)
{
    module.AddDialog(indicate_page::IDD_CONFIG_SUB_INDICATE, IndicatePageTemplate());
}

// Gives the fixed entries of the combos named below and an empty list for another id. Handlers
// store the position and not the text, as with the volume type, where 등고선 is entry 2 and
// m_volumeOption2 becomes 2. Entries may therefore be reworded, but moving or inserting one
// changes what stored numbers mean.
QStringList IndicateComboItems(UINT id)
{
    using namespace indicate_page;
    // The texts are Korean, so fromUtf8 is needed; fromLatin1 would make a character of each byte.
    const auto list = [](std::initializer_list<const char*> texts) {
        QStringList items;
        for (const char* text : texts)
            items << QString::fromUtf8(text);
        return items;
    };
    switch (id) {
    case IDC_TITLE_DISPLAY:
        return list({"기본설정", "제목변수", "제목수치", "제목변수수치", "수치", "제목", "변수"});
    case IDC_NAME_DISPLAY:
        return list({"기본설정", "이름변수", "이름값", "이름변수값", "값", "이름", "변수"});
    case IDC_VOLUME_TYPE:
        return list({"막대", "선", "등고선", "점"});
    case IDC_VOLUME_CONDITION:
        return list({"조건없음", "당일시가(가격동일)", "전일종가", "전값기준", "전일고가", "전값평균가"});
    case IDC_DRAW_BASE:
        return list({"기준없음", "0값기준", "전값기준", "전일종가", "전일고가", "당일시가", "전일평균가"});
    // The bar list has no 0값기준, so the two lists do not share positions: 전값기준 is entry 2 above and
    // entry 1 here.
    case IDC_BAR_BASE:
        return list({"기준없음", "전값기준", "전일종가", "전일고가", "당일시가", "전일평균가"});
    case IDC_SPREAD_OPERATOR:
        return list({"＋", "－", "×", "÷"});
    case IDC_INVESTOR_MODE:
        return list({"누적", "순매수"});
    case IDC_INVESTOR_UNIT:
        return list({"수량", "금액"});
    case IDC_PATTERN_OPTION:
        return list({"형태비교", "수식비교", "형태+수식"});
    default:
        return {};
    }
}

// Draws the icon instead of loading one. Images 0 and 1 are the folder, 2 and 3 the page, and the
// odd one of each pair is the current form: image 3 gives a page in blue with a lighter blue fill,
// image 2 one in grey with a white fill.
QIcon IndicateTreeImage(int image)
{
    // A folder for a pane, a page for an object; the current ones filled.
    QPixmap pixmap(16, 16);
    // A new QPixmap has undefined content, so it is cleared before painting; what lies outside the
    // shape stays transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const bool current = image == 1 || image == 3;
    const QColor ink = current ? QColor(0, 96, 192) : QColor(96, 96, 96);
    painter.setPen(ink);
    painter.setBrush(current ? QBrush(ink.lighter(160)) : QBrush(Qt::white));
    // drawRect with a one-pixel pen covers one pixel more than the size given, so the folder takes
    // 14 by 10 pixels and the page 10 by 13, both within the 16 by 16.
    if (image <= 1)
        painter.drawRect(1, 4, 13, 9);
    else
        painter.drawRect(3, 2, 9, 12);
    return QIcon(pixmap);
}

} // namespace chart_dialogs
