/*
 * Builds the dialog templates of the five formula item pages and hands them to a resource module.
 * A page function starts from an empty child dialog and places its controls on a grid of 349 x 306
 * units, then Fitted rescales the result to the manager's page area. Helpers supply the rows, the
 * description box and the variable list that several pages share. Controls are found again by id,
 * as the pattern page does, so an id and the code that looks it up have to change together.
 */
#include "formulapages/FormulaPageTemplates.h"

#include "config/TemplateControls.h"
#include "formula/FormulaPageTemplates.h"
#include "formulapages/FormulaPagesIds.h"

#include "ChartDialogs/DialogResources.h"

#include "platform/WinStyles.h"

#include <algorithm>

namespace chart_dialogs {

namespace formula_page_templates {

using namespace template_controls;
using namespace formula_page_ids;

// The pages are laid out on 349 x 306 units and fitted to the manager's page area.
constexpr QSize kLayoutUnits{349, 306};

// The common start of the five pages: a child dialog without controls. Its units have to be
// kLayoutUnits, because Fitted takes that size, not the dialog's own, as the scale it converts
// from.
DialogTemplate FormulaItemPage()
{
    DialogTemplate dialog;
    dialog.units = kLayoutUnits;
    dialog.style = WS_CHILD | WS_CLIPCHILDREN;
    return dialog;
}

// Scales a finished page from the layout grid to the manager's page size. It must run once per
// template and after the last control is added, since it rewrites the rectangles that are in the
// list at that moment.
DialogTemplate Fitted(DialogTemplate dialog)
{
    const QSize to = formula_manager::kPageUnits;
    const auto x = [&](int v) { return v * to.width() / kLayoutUnits.width(); };
    const auto y = [&](int v) { return v * to.height() / kLayoutUnits.height(); };
    for (ControlTemplate& control : dialog.controls) {
        const QRect r = control.units;
        // Both edges are scaled and the width is their difference, so controls that touch on the
        // grid still touch afterwards. With a page 300 units wide, an edit at 66-82 becomes 56-70
        // and the spin beside it starts at 70; scaling the width 16 by itself would give 13 and
        // leave a gap. QRect::right() is the last unit inside, hence the + 1, and the minimum of 1
        // keeps a narrow control from vanishing.
        control.units = QRect(x(r.x()), y(r.y()), std::max(1, x(r.right() + 1) - x(r.x())),
                              std::max(1, y(r.bottom() + 1) - y(r.y())));
    }
    dialog.units = to;
    return dialog;
}

// GroupBox is called without an id, so the id is written in afterwards; the page needs it to
// address its own frame, as the pattern page does by passing IDC_PATTERN_GROUP to its base.
ControlTemplate PageFrame(UINT id, QRect units)
{
    ControlTemplate frame = GroupBox("", units);
    frame.id = id;
    return frame;
}

// A push button with no caption that holds the place of a colour picker; the pattern page, for
// one, binds it through BindColour.
ControlTemplate PickerButton(UINT id, QRect units)
{
    return PushButton(id, "", units);
}

// The list takes the lowest 80 units of the page (226 to 306) over the full width. Description
// boxes end at 224 whatever their top, so a page that needs more rows above takes the height from
// the box, not from the list.
ControlTemplate VariableListControl()
{
    return {IDC_LIST_VARIABLE, QStringLiteral("SysListView32"), QString(), QRect(0, 226, 349, 80), WS_BORDER, true};
}

// The description box, over the formula editor's place and hidden until asked for.
ControlTemplate DescriptionBox(int top)
{
    return Edit(IDC_EDIT_DESCRIPTION, QRect(0, top, 347, 224 - top), false);
}

// Name, title and name checks, password and the description switch in the first row.
QList<ControlTemplate> NameRowControls(const char* nameLabel, const char* nameCheck)
{
    return {
        Label(IDC_STATIC, nameLabel, QRect(2, 6, 30, 8)),
        Edit(IDC_EDIT_NAME, QRect(34, 4, 90, 12)),
        CheckBox(IDC_CHECK_TITLE, "제목", QRect(130, 5, 30, 10)),
        CheckBox(IDC_CHECK_NAME, nameCheck, QRect(162, 5, 44, 10)),
        Label(IDC_STATIC, "암호", QRect(210, 6, 18, 8)),
        Edit(IDC_EDIT_PASSWORD, QRect(230, 4, 60, 12)),
        PushButton(IDC_BUTTON_DESCRIPTION, "설명", QRect(300, 3, 46, 14)),
    };
}

// The strategy page lays out its own first row instead of using NameRowControls, because the
// profit check takes the room there and the password moves to the second row.
DialogTemplate StrategyPageTemplate()
{
    DialogTemplate dialog = FormulaItemPage();
    // The four entry radios must keep consecutive ids from IDC_RADIO_FIRST in the order buy entry,
    // buy exit, sell entry, sell exit: the offset from the first id is the entry index, so 25009
    // is entry 2. The frame ends at 34 + 42 = 76 and the description box starts at 78.
    dialog.controls = {
        Label(IDC_STATIC, "전략명", QRect(2, 6, 30, 8)),
        Edit(IDC_EDIT_NAME, QRect(34, 4, 90, 12)),
        CheckBox(IDC_CHECK_TITLE, "제목", QRect(130, 5, 30, 10)),
        CheckBox(IDC_CHECK_NAME, "신호명", QRect(162, 5, 40, 10)),
        CheckBox(IDC_STRATEGY_CHECK_PROFIT, "미청산손익표시", QRect(206, 5, 70, 10)),
        PushButton(IDC_BUTTON_DESCRIPTION, "설명", QRect(300, 3, 46, 14)),
        CheckBox(IDC_STRATEGY_CHECK_LINES, "진입청산선 - ", QRect(2, 21, 56, 10)),
        Label(IDC_STATIC, "상승", QRect(60, 22, 18, 8)),
        PickerButton(IDC_STRATEGY_RISE_COLOUR, QRect(78, 20, 24, 12)),
        Label(IDC_STATIC, "하락", QRect(106, 22, 18, 8)),
        PickerButton(IDC_STRATEGY_FALL_COLOUR, QRect(124, 20, 24, 12)),
        Label(IDC_STATIC, "유형", QRect(152, 22, 18, 8)),
        ComboBox(IDC_COMBO_LINE_STYLE, QRect(170, 20, 40, 80)),
        Label(IDC_STATIC, "굵기", QRect(214, 22, 18, 8)),
        ComboBox(IDC_COMBO_LINE_THICK, QRect(232, 20, 30, 80)),
        Label(IDC_STATIC, "암호", QRect(266, 22, 18, 8)),
        Edit(IDC_EDIT_PASSWORD, QRect(286, 20, 60, 12)),
        PageFrame(IDC_STRATEGY_GROUP, QRect(0, 34, 349, 42)),
        RadioButton(IDC_RADIO_FIRST, "매수진입", QRect(4, 42, 44, 10)),
        RadioButton(IDC_RADIO_FIRST + 1, "매수청산", QRect(50, 42, 44, 10)),
        RadioButton(IDC_RADIO_FIRST + 2, "매도진입", QRect(96, 42, 44, 10)),
        RadioButton(IDC_RADIO_FIRST + 3, "매도청산", QRect(142, 42, 44, 10)),
        Label(IDC_STATIC, "※참고수식", QRect(192, 43, 40, 8)),
        ComboBox(IDC_STRATEGY_COMBO_REFERENCE, QRect(234, 41, 110, 100)),
        Label(IDC_STATIC, "색상", QRect(4, 60, 18, 8)),
        PickerButton(IDC_COLOUR, QRect(24, 58, 24, 12)),
        Label(IDC_STATIC, "타입", QRect(54, 60, 18, 8)),
        ComboBox(IDC_COMBO_SHAPE, QRect(74, 58, 44, 100)),
        Label(IDC_STATIC, "위치", QRect(124, 60, 18, 8)),
        ComboBox(IDC_COMBO_POSITION, QRect(144, 58, 44, 60)),
        PushButton(IDC_BUTTON_STORE_LINE, "저장", QRect(250, 57, 44, 14)),
        PushButton(IDC_BUTTON_RESET_ENTRY, "삭제", QRect(298, 57, 44, 14)),
        DescriptionBox(78),
        VariableListControl(),
    };
    return dialog;
}

// The name row comes from NameRowControls, and one framed row from 18 to 40 holds the mark's
// colour, shape and position. The description box can therefore start at 42.
DialogTemplate SignalPageTemplate()
{
    DialogTemplate dialog = FormulaItemPage();
    dialog.controls = NameRowControls("신호명", "신호명");
    dialog.controls += {
        PageFrame(IDC_SIGNAL_GROUP, QRect(0, 18, 349, 22)),
        Label(IDC_STATIC, "색상", QRect(4, 26, 18, 8)),
        PickerButton(IDC_COLOUR, QRect(24, 24, 24, 12)),
        Label(IDC_STATIC, "타입", QRect(54, 26, 18, 8)),
        ComboBox(IDC_COMBO_SHAPE, QRect(74, 24, 44, 100)),
        Label(IDC_STATIC, "위치", QRect(124, 26, 18, 8)),
        ComboBox(IDC_COMBO_POSITION, QRect(144, 24, 44, 60)),
        DescriptionBox(42),
        VariableListControl(),
    };
    return dialog;
}

// The candle and the trend layout share one template, so several controls have overlapping places:
// the two count edits with their spins, symbol and line style, position and thickness, and the two
// shape areas. CIBEditorSubPattern::ApplyLayout shows one control of such a pair and hides the
// other; a control added to one layout has to be added there as well.
DialogTemplate PatternPageTemplate()
{
    DialogTemplate dialog = FormulaItemPage();
    // The two empty labels of 140 x 182 units are placeholders that the page replaces with its
    // shape editors. The three mode radios need consecutive ids, since the page derives the mode
    // from the distance to the first.
    dialog.controls = {
        Label(IDC_STATIC, "패턴명", QRect(2, 6, 30, 8)),
        Edit(IDC_EDIT_NAME, QRect(34, 4, 80, 12)),
        Label(IDC_STATIC, "분류", QRect(118, 6, 18, 8)),
        ComboBox(IDC_PATTERN_COMBO_CLASS, QRect(138, 4, 50, 100)),
        CheckBox(IDC_CHECK_TITLE, "제목", QRect(192, 5, 28, 10)),
        CheckBox(IDC_CHECK_NAME, "패턴명", QRect(222, 5, 36, 10)),
        PushButton(IDC_BUTTON_DESCRIPTION, "설명", QRect(300, 3, 46, 14)),
        PageFrame(IDC_PATTERN_GROUP, QRect(0, 18, 349, 22)),
        Label(IDC_STATIC, "색상", QRect(4, 26, 18, 8)),
        PickerButton(IDC_COLOUR, QRect(22, 24, 22, 12)),
        Label(IDC_PATTERN_COUNT_LABEL, "봉수", QRect(48, 26, 18, 8)),
        Edit(IDC_PATTERN_EDIT_CANDLES, QRect(66, 24, 16, 12)),
        Spin(IDC_PATTERN_SPIN_CANDLES, QRect(82, 24, 10, 12)),
        Edit(IDC_PATTERN_EDIT_POINTS, QRect(66, 24, 16, 12), false),
        Spin(IDC_PATTERN_SPIN_POINTS, QRect(82, 24, 10, 12), false),
        Label(IDC_PATTERN_FIRST_LABEL, "타입", QRect(96, 26, 18, 8)),
        ComboBox(IDC_COMBO_SHAPE, QRect(114, 24, 30, 100)),
        ComboBox(IDC_COMBO_LINE_STYLE, QRect(114, 24, 40, 80)),
        Label(IDC_PATTERN_SECOND_LABEL, "위치", QRect(158, 26, 18, 8)),
        ComboBox(IDC_COMBO_POSITION, QRect(176, 24, 40, 60)),
        ComboBox(IDC_COMBO_LINE_THICK, QRect(176, 24, 30, 80)),
        RadioButton(IDC_PATTERN_RADIO_SHAPE, "형태", QRect(222, 25, 28, 10)),
        RadioButton(IDC_PATTERN_RADIO_FORMULA, "수식", QRect(252, 25, 28, 10)),
        RadioButton(IDC_PATTERN_RADIO_BOTH, "형태+수식", QRect(282, 25, 50, 10)),
        Label(IDC_PATTERN_CANDLES, "", QRect(0, 42, 140, 182)),
        Label(IDC_PATTERN_POINTS, "", QRect(0, 42, 140, 182)),
        Edit(IDC_EDIT_PASSWORD, QRect(262, 4, 36, 12)),
        DescriptionBox(42),
        VariableListControl(),
    };
    return dialog;
}

// The colour, line and area row of the region and fill pages.
QList<ControlTemplate> LookRowControls(UINT shapeId)
{
    QList<ControlTemplate> row = {
        Label(IDC_STATIC, "색상", QRect(4, 26, 18, 8)),
        PickerButton(IDC_COLOUR, QRect(24, 24, 24, 12)),
        Label(IDC_STATIC, "유형", QRect(54, 26, 18, 8)),
        ComboBox(IDC_COMBO_LINE_STYLE, QRect(74, 24, 40, 80)),
        Label(IDC_STATIC, "굵기", QRect(118, 26, 18, 8)),
        ComboBox(IDC_COMBO_LINE_THICK, QRect(138, 24, 30, 80)),
        Label(IDC_STATIC, "영역", QRect(172, 26, 18, 8)),
        ComboBox(IDC_COMBO_AREA, QRect(192, 24, 44, 100)),
    };
    // An id of 0 means no type choice, and the row then ends with the area list at 236. The space
    // from 240 on is left to the caller; the fill page puts its classification list there.
    if (shapeId) {
        row += Label(IDC_STATIC, "타입", QRect(240, 26, 18, 8));
        row += ComboBox(shapeId, QRect(260, 24, 44, 60));
    }
    return row;
}

// The region page is the name row, a frame and the look row with its type list; here
// IDC_COMBO_SHAPE holds the region's draw type.
DialogTemplate RegionPageTemplate()
{
    DialogTemplate dialog = FormulaItemPage();
    dialog.controls = NameRowControls("구간명", "구간명");
    dialog.controls += PageFrame(IDC_REGION_GROUP, QRect(0, 18, 349, 22));
    dialog.controls += LookRowControls(IDC_COMBO_SHAPE);
    dialog.controls += DescriptionBox(42);
    dialog.controls += VariableListControl();
    return dialog;
}

// The fill page has a second row for its upper and lower line, so its frame is 38 units high
// instead of 22 and the description box starts at 58 instead of 42.
DialogTemplate FillPageTemplate()
{
    DialogTemplate dialog = FormulaItemPage();
    dialog.controls = NameRowControls("채움명", "채움명");
    dialog.controls += {
        PageFrame(IDC_REGION_GROUP, QRect(0, 18, 349, 38)),
        Label(IDC_STATIC, "분류", QRect(240, 26, 18, 8)),
        ComboBox(IDC_FILL_COMBO_CLASS, QRect(260, 24, 60, 60)),
        RadioButton(IDC_RADIO_FIRST, "상위선", QRect(4, 42, 36, 10)),
        RadioButton(IDC_RADIO_FIRST + 1, "하위선", QRect(42, 42, 36, 10)),
        PushButton(IDC_BUTTON_STORE_LINE, "저장", QRect(82, 40, 36, 14)),
        CheckBox(IDC_FILL_CHECK_DECIMALS, "기본소수점", QRect(130, 42, 50, 10)),
        Edit(IDC_FILL_EDIT_DECIMALS, QRect(182, 40, 20, 12)),
        Spin(IDC_FILL_SPIN_DECIMALS, QRect(202, 40, 10, 12)),
    };
    // Called with 0 because the classification label and list added above already stand at 240 and
    // 260, where the type list would go.
    dialog.controls += LookRowControls(0);
    dialog.controls += DescriptionBox(58);
    dialog.controls += VariableListControl();
    return dialog;
}

} // namespace formula_page_templates

// Registers the five pages under the ids by which they are made. A template passed on without
// Fitted would keep the layout grid's size and not match the manager's page area.
void AddFormulaItemPageTemplates(ResourceModule& module)
{
    using namespace formula_page_templates;
    module.AddDialog(IDD_STRATEGY_PAGE, Fitted(StrategyPageTemplate()));
    module.AddDialog(IDD_SIGNAL_PAGE, Fitted(SignalPageTemplate()));
    module.AddDialog(IDD_PATTERN_PAGE, Fitted(PatternPageTemplate()));
    module.AddDialog(IDD_REGION_PAGE, Fitted(RegionPageTemplate()));
    module.AddDialog(IDD_FILL_PAGE, Fitted(FillPageTemplate()));
}

} // namespace chart_dialogs
