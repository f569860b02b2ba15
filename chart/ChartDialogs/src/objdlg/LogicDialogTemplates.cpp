/*
 * Builds the layouts of nine formula-object dialogs in code and registers them under their dialog
 * ids. Each template function starts from Dialog, which sets size, style and caption, then fills
 * the control list, partly from the shared blocks ObjectRow, Variables and Buttons.
 * AddLogicObjectTemplates is the one entry point and hands each finished template to the resource
 * module. Positions are fixed numbers in dialog units, so moving a block means checking the ones
 * below it and the dialog's height by hand.
 */
#include "objdlg/LogicDialogTemplates.h"

#include "config/TemplateControls.h"
#include "objdlg/ObjectTemplateParts.h"

#include "ChartDialogs/LogicObjectDialogIds.h"
#include "ChartDialogs/ObjectDialogIds.h"

namespace chart_dialogs {

namespace {

using namespace logic_dialog_ids;
using namespace object_dialog_ids;
using namespace template_controls;
using object_templates::ColourButton;
using object_templates::kObjectDialogStyle;
using object_templates::ObjectList;




// The caption is decoded as UTF-8 because the callers pass Korean literals as plain char strings.
// The control list starts empty, and each caller fills it.
DialogTemplate Dialog(QSize units, const char* caption)
{
    DialogTemplate dialog;
    dialog.units = units;
    dialog.style = kObjectDialogStyle;
    dialog.caption = QString::fromUtf8(caption);
    return dialog;
}

// "확인", "적용", "종료" in one row at y.
QList<ControlTemplate> Buttons(int x, int y)
{
    // Each button is 38 wide with a gap of 3, hence the steps of 41 and 82. The row takes 120
    // units: from x = 5 it ends at 125, which still fits the 130 of NewsTemplate. The first button
    // is captioned 확인 but has the SAVE id, and the note in PriceTemplate tells the user that it
    // saves, applies and closes.
    return {
        PushButton(IDC_LOGIC_BUTTON_SAVE, "확인", QRect(x, y, 38, 14)),
        PushButton(IDC_LOGIC_BUTTON_APPLY, "적용", QRect(x + 41, y, 38, 14)),
        PushButton(IDC_LOGIC_BUTTON_CANCEL, "종료", QRect(x + 82, y, 38, 14)),
    };
}

// Colour, title and name checks of a formula object in its first row.
QList<ControlTemplate> ObjectRow(const char* nameCaption)
{
    // The y values are fixed, so the row can only stand at the top, and callers start their next
    // row at about y = 24. Labels that no code needs to find share IDC_STATIC; a label that must
    // be looked up needs an id of its own.
    return {
        Label(IDC_STATIC, "색상", QRect(8, 10, 20, 8)),
        ColourButton(IDC_OBJECT_COLOUR, QRect(30, 8, 30, 12)),
        CheckBox(IDC_LOGIC_CHECK_TITLE, "Title", QRect(70, 9, 34, 10)),
        CheckBox(IDC_OBJECT_CHECK_NAME, nameCaption, QRect(108, 9, 50, 10)),
    };
}

// Takes 72 units from y: the caption, then a list that starts 10 lower and is 62 high. With y =
// 42, as in SignalTemplate, the list ends at 114 and leaves room for the buttons at 130.
QList<ControlTemplate> Variables(int y)
{
    return {
        Label(IDC_STATIC, "[변수 설정]", QRect(8, y, 50, 8)),
        ObjectList(IDC_LOGIC_LIST_VARIABLE, QRect(5, y + 10, 160, 62)),
    };
}

// One set of colour, mark and position controls serves the four radio buttons, while
// RunOptimizeDialog fills four formulas, so these controls can show just one formula at a time.
// The colour row is written out instead of taken from ObjectRow, because the radio buttons occupy
// the top and push it down by 14 units.
DialogTemplate OptimizeTemplate()
{
    DialogTemplate dialog = Dialog(QSize(170, 170), "매매전략설정");
    dialog.controls = {
        RadioButton(IDC_OPTIMIZE_RADIO_BUY_ENTER, "BuyEnter", QRect(8, 6, 40, 10)),
        RadioButton(IDC_OPTIMIZE_RADIO_BUY_EXIT, "BuyExit", QRect(48, 6, 38, 10)),
        RadioButton(IDC_OPTIMIZE_RADIO_SELL_ENTER, "SellEnter", QRect(86, 6, 42, 10)),
        RadioButton(IDC_OPTIMIZE_RADIO_SELL_EXIT, "SellExit", QRect(128, 6, 40, 10)),
        Label(IDC_STATIC, "색상", QRect(8, 24, 20, 8)),
        ColourButton(IDC_OBJECT_COLOUR, QRect(30, 22, 30, 12)),
        CheckBox(IDC_LOGIC_CHECK_TITLE, "Title", QRect(70, 23, 34, 10)),
        CheckBox(IDC_OBJECT_CHECK_NAME, "신호명", QRect(108, 23, 50, 10)),
        Label(IDC_STATIC, "타입", QRect(8, 40, 20, 8)),
        ComboBox(IDC_OBJECT_COMBO_MARK, QRect(30, 38, 50, 80)),
        Label(IDC_STATIC, "위치", QRect(86, 40, 20, 8)),
        ComboBox(IDC_OBJECT_COMBO_POS, QRect(108, 38, 50, 60)),
    };
    // The list ends at 56 + 72 = 128, above the buttons at 148, which end at 162 in a dialog 170
    // high.
    dialog.controls += Variables(56);
    dialog.controls += Buttons(5, 148);
    return dialog;
}

// Same mark and position controls as the strategy dialog, under the same ids, but for a single
// signal, so ObjectRow fits at the top.
DialogTemplate SignalTemplate()
{
    DialogTemplate dialog = Dialog(QSize(170, 150), "매매신호설정");
    dialog.controls = ObjectRow("신호명");
    // Appended with += because the list already holds ObjectRow; a plain assignment here would
    // drop that row.
    dialog.controls += {
        Label(IDC_STATIC, "타입", QRect(8, 26, 20, 8)),
        ComboBox(IDC_OBJECT_COMBO_MARK, QRect(30, 24, 50, 80)),
        Label(IDC_STATIC, "위치", QRect(86, 26, 20, 8)),
        ComboBox(IDC_OBJECT_COMBO_POS, QRect(108, 24, 50, 60)),
    };
    dialog.controls += Variables(42);
    dialog.controls += Buttons(5, 130);
    return dialog;
}

// Has one row more than the signal dialog, for the line style and width, so the variables and
// buttons sit 16 units lower and the dialog is 16 higher. A rectangle combo takes the place of the
// position combo, matching the nRectStyle field that RunRegionDialog fills.
DialogTemplate RegionTemplate()
{
    DialogTemplate dialog = Dialog(QSize(170, 166), "강약구간설정");
    dialog.controls = ObjectRow("구간명");
    dialog.controls += {
        Label(IDC_STATIC, "유형", QRect(8, 26, 20, 8)),
        ComboBox(IDC_LOGIC_COMBO_LINESTYLE, QRect(30, 24, 50, 80)),
        Label(IDC_STATIC, "굵기", QRect(86, 26, 20, 8)),
        ComboBox(IDC_LOGIC_COMBO_LINEWEIGHT, QRect(108, 24, 50, 80)),
        Label(IDC_STATIC, "타입", QRect(8, 42, 20, 8)),
        ComboBox(IDC_OBJECT_COMBO_MARK, QRect(30, 40, 50, 80)),
        Label(IDC_STATIC, "영역", QRect(86, 42, 20, 8)),
        ComboBox(IDC_OBJECT_COMBO_RECT, QRect(108, 40, 50, 80)),
    };
    dialog.controls += Variables(58);
    dialog.controls += Buttons(5, 146);
    return dialog;
}

// There is no variable list, in line with RunPatternDialog, which copies no variables. The space
// goes to a description group from y = 42 to 96, just above the buttons at 100. The note inside it
// has its own id, so its text can be set at run time.
DialogTemplate PatternTemplate()
{
    DialogTemplate dialog = Dialog(QSize(170, 120), "CandlePattern설정");
    dialog.controls = ObjectRow("Pattern명");
    dialog.controls += {
        Label(IDC_STATIC, "타입", QRect(8, 26, 20, 8)),
        ComboBox(IDC_OBJECT_COMBO_MARK, QRect(30, 24, 50, 120)),
        Label(IDC_STATIC, "위치", QRect(86, 26, 20, 8)),
        ComboBox(IDC_OBJECT_COMBO_POS, QRect(108, 24, 50, 60)),
        GroupBox("설명", QRect(5, 42, 160, 54)),
        Label(IDC_OBJECT_PATTERN_NOTE, "", QRect(10, 52, 150, 40)),
    };
    dialog.controls += Buttons(5, 100);
    return dialog;
}

// Three parts from top to bottom: how turning points are computed, how they are marked, and the
// automatic trend lines. The value caption and the percent sign have ids of their own, unlike the
// IDC_STATIC labels, so code can change or hide them when the choice between ratio and count
// changes. The resistance and support radio buttons share one colour button and one line style
// combo.
DialogTemplate SwingTemplate()
{
    DialogTemplate dialog = Dialog(QSize(200, 190), "전환점/자동추세선");
    dialog.controls = {
        GroupBox("계산방식", QRect(5, 3, 190, 40)),
        RadioButton(IDC_SWING_RADIO_RATIO, "비율", QRect(10, 13, 30, 10)),
        RadioButton(IDC_SWING_RADIO_COUNT, "데이터수", QRect(45, 13, 44, 10)),
        Label(IDC_SWING_LABEL_VALUE, "전환비율", QRect(10, 28, 36, 8)),
        Edit(IDC_SWING_EDIT_VALUE, QRect(48, 26, 36, 12)),
        Label(IDC_SWING_LABEL_PERCENT, "%", QRect(86, 28, 8, 8)),
        CheckBox(IDC_LOGIC_CHECK_TITLE, "제목", QRect(110, 27, 30, 10)),
        ObjectList(IDC_SWING_LIST_TURNS, QRect(5, 46, 70, 36)),
        ColourButton(IDC_SWING_COLOUR_TURN, QRect(80, 46, 30, 12)),
        ComboBox(IDC_SWING_COMBO_MARK, QRect(115, 46, 40, 120)),
        CheckBox(IDC_SWING_CHECK_VALUE, "수치", QRect(80, 64, 30, 10)),
        CheckBox(IDC_SWING_CHECK_RATIO, "비율", QRect(115, 64, 30, 10)),
        CheckBox(IDC_SWING_CHECK_AUTOTREND, "자동추세선", QRect(5, 88, 60, 10)),
        RadioButton(IDC_SWING_RADIO_RESIST, "저항선", QRect(10, 102, 36, 10)),
        RadioButton(IDC_SWING_RADIO_SUPPORT, "지지선", QRect(50, 102, 36, 10)),
        ColourButton(IDC_SWING_COLOUR_LINE, QRect(90, 100, 30, 12)),
        ComboBox(IDC_SWING_COMBO_LINESTYLE, QRect(125, 100, 60, 80)),
        Label(IDC_STATIC, "기간", QRect(10, 120, 20, 8)),
        ComboBox(IDC_SWING_COMBO_PERIOD, QRect(32, 118, 60, 80)),
        Edit(IDC_SWING_EDIT_USERPERIOD, QRect(96, 118, 30, 12)),
        CheckBox(IDC_SWING_CHECK_TREND, "추세선/수평선", QRect(10, 136, 80, 10)),
        CheckBox(IDC_SWING_CHECK_HIGHLOW, "전환점연결", QRect(95, 136, 90, 10)),
    };
    dialog.controls += Buttons(5, 170);
    return dialog;
}

// One layout carries the controls for several overlaid chart kinds, among them the kagi and swing
// radio buttons. Almost every label has its own id, as does the group, so each can be found and
// changed separately; only the closing note uses IDC_STATIC.
DialogTemplate PriceTemplate()
{
    DialogTemplate dialog = Dialog(QSize(150, 150), "중첩 차트 설정");
    // The group is written out as a raw control because the GroupBox helper takes no id, and this
    // one has to be reachable by IDC_PRICE_GROUP.
    dialog.controls = {
        {IDC_PRICE_GROUP, QStringLiteral("Button"), QStringLiteral("역시계곡선"), QRect(5, 3, 140, 110), BS_GROUPBOX,
         true},
        Label(IDC_PRICE_LABEL_COMBO, "계산방식", QRect(10, 16, 36, 8)),
        ComboBox(IDC_PRICE_COMBO, QRect(50, 14, 50, 60)),
        Label(IDC_PRICE_LABEL_RATIO, "비율", QRect(10, 32, 36, 8)),
        Edit(IDC_PRICE_EDIT_RATIO, QRect(50, 30, 50, 12)),
        ObjectList(IDC_PRICE_LIST, QRect(10, 46, 90, 62)),
        Label(IDC_PRICE_LABEL_PERIOD, "기간", QRect(104, 16, 36, 8)),
        Edit(IDC_PRICE_EDIT_PERIOD, QRect(104, 26, 36, 12)),
        Label(IDC_PRICE_LABEL_X, "X", QRect(104, 42, 10, 8)),
        Label(IDC_PRICE_LABEL_BOXES, "칸수", QRect(104, 52, 36, 8)),
        Edit(IDC_PRICE_EDIT_BOXES, QRect(104, 62, 36, 12)),
        RadioButton(IDC_PRICE_RADIO_KAGI, "카기차트", QRect(104, 80, 40, 10)),
        RadioButton(IDC_PRICE_RADIO_SWING, "스윙차트", QRect(104, 92, 40, 10)),
        Label(IDC_STATIC, "확인:저장후 적용,종료됩니다.", QRect(5, 116, 140, 8)),
    };
    dialog.controls += Buttons(5, 130);
    return dialog;
}

// The upper part, down to y = 100, holds the display settings and the command buttons; the group
// from y = 106 to 286 holds the issue list and its editing. The height of 290 covers both. The OK,
// apply and close buttons have ids of their own and stand beside the detail button, so the shared
// Buttons row is not used. An ampersand in a caption marks the access key, as in Win32 templates.
DialogTemplate IssueTemplate()
{
    DialogTemplate dialog = Dialog(QSize(230, 290), "Issue  설정창");
    // Two controls here are raw entries: the list group, which needs an id that GroupBox cannot
    // take, and the date field, which names the Win32 date picker class directly.
    dialog.controls = {
        CheckBox(IDC_ISSUE_CHECK_DATETIME, "DateTime", QRect(8, 6, 46, 10)),
        CheckBox(IDC_ISSUE_CHECK_TITLE, "Title", QRect(58, 6, 34, 10)),
        CheckBox(IDC_ISSUE_CHECK_FULL, "Full String", QRect(96, 6, 50, 10)),
        Edit(IDC_ISSUE_EDIT_SIZE, QRect(150, 5, 24, 12)),
        Spin(IDC_ISSUE_SPIN_SIZE, QRect(174, 5, 10, 12)),
        RadioButton(IDC_ISSUE_RADIO_COMMON, "공통", QRect(8, 22, 30, 10)),
        RadioButton(IDC_ISSUE_RADIO_USER, "사용자", QRect(40, 22, 36, 10)),
        RadioButton(IDC_ISSUE_RADIO_ITEM, "종목", QRect(78, 22, 30, 10)),
        CheckBox(IDC_ISSUE_CHECK_SHOW_COMMON, "Global", QRect(112, 22, 36, 10)),
        CheckBox(IDC_ISSUE_CHECK_SHOW_USER, "User", QRect(150, 22, 30, 10)),
        CheckBox(IDC_ISSUE_CHECK_SHOW_ITEM, "", QRect(182, 22, 12, 10)),
        Label(IDC_STATIC, "글자색", QRect(8, 38, 26, 8)),
        ColourButton(IDC_ISSUE_COLOUR_TEXT, QRect(36, 36, 26, 12)),
        ColourButton(IDC_ISSUE_COLOUR_BACK, QRect(66, 36, 26, 12)),
        CheckBox(IDC_ISSUE_CHECK_FILL, "배경색", QRect(96, 37, 36, 10)),
        Label(IDC_STATIC, "위치", QRect(136, 38, 18, 8)),
        ComboBox(IDC_ISSUE_COMBO_POS, QRect(156, 36, 50, 60)),
        Label(IDC_STATIC, "Font(&F):", QRect(8, 54, 34, 8)),
        ComboBox(IDC_ISSUE_COMBO_FONT, QRect(44, 52, 80, 80)),
        Label(IDC_STATIC, "Style(&Q):", QRect(8, 70, 34, 8)),
        ComboBox(IDC_ISSUE_COMBO_STYLE, QRect(44, 68, 60, 60)),
        Label(IDC_STATIC, "Size(S):", QRect(110, 70, 30, 8)),
        ComboBox(IDC_ISSUE_COMBO_SIZE, QRect(142, 68, 40, 80)),
        PushButton(IDC_ISSUE_BUTTON_DETAIL, "자세히▽", QRect(8, 86, 45, 14)),
        PushButton(IDC_ISSUE_BUTTON_OK, "확인", QRect(100, 86, 38, 14)),
        PushButton(IDC_ISSUE_BUTTON_APPLY, "적용", QRect(141, 86, 38, 14)),
        PushButton(IDC_ISSUE_BUTTON_CLOSE, "종료", QRect(182, 86, 38, 14)),
        {IDC_ISSUE_GROUP_LIST, QStringLiteral("Button"), QStringLiteral("이슈목록 설정"), QRect(5, 106, 220, 180),
         BS_GROUPBOX, true},
        Label(IDC_STATIC, "날짜", QRect(10, 120, 20, 8)),
        {IDC_ISSUE_DATE, QStringLiteral("SysDateTimePick32"), QString(), QRect(32, 118, 60, 12), 0, true},
        Label(IDC_STATIC, "내용", QRect(10, 136, 20, 8)),
        Edit(IDC_ISSUE_EDIT_TEXT, QRect(32, 134, 188, 12)),
        PushButton(IDC_ISSUE_BUTTON_RESET, "초기화", QRect(10, 150, 34, 14)),
        PushButton(IDC_ISSUE_BUTTON_ALLCHECK, "전체선택", QRect(46, 150, 40, 14)),
        PushButton(IDC_ISSUE_BUTTON_ADD, "추가(▼)", QRect(88, 150, 34, 14)),
        PushButton(IDC_ISSUE_BUTTON_DEL, "삭제(▲)", QRect(124, 150, 34, 14)),
        PushButton(IDC_ISSUE_BUTTON_EDIT, "수정", QRect(160, 150, 28, 14)),
        PushButton(IDC_ISSUE_BUTTON_SAVE, "저장", QRect(190, 150, 30, 14)),
        ObjectList(IDC_ISSUE_LIST, QRect(10, 168, 210, 112)),
    };
    return dialog;
}

// The smallest of the layouts. The width of 130 is close to its limit, since the shared button row
// already ends at 125; a fourth button would need a wider dialog.
DialogTemplate NewsTemplate()
{
    DialogTemplate dialog = Dialog(QSize(130, 62), "뉴스설정");
    dialog.controls = {
        CheckBox(IDC_LOGIC_CHECK_TITLE, "제목", QRect(8, 6, 34, 10)),
        CheckBox(IDC_NEWS_CHECK_COUNT, "갯수", QRect(46, 6, 34, 10)),
        CheckBox(IDC_NEWS_CHECK_FILL, "채움", QRect(84, 6, 34, 10)),
        Label(IDC_STATIC, "색상", QRect(8, 24, 20, 8)),
        ColourButton(IDC_NEWS_COLOUR, QRect(30, 22, 26, 12)),
        Label(IDC_STATIC, "표현", QRect(62, 24, 20, 8)),
        ComboBox(IDC_LOGIC_COMBO_DRAWTYPE, QRect(84, 22, 40, 60)),
    };
    dialog.controls += Buttons(5, 42);
    return dialog;
}

// The depth list has a single colour, width and style set beside it, so these controls describe
// one depth at a time. The selection mark has a separate set with its own ids.
DialogTemplate MarketMapTemplate()
{
    DialogTemplate dialog = Dialog(QSize(170, 142), "MarketMap설정");
    dialog.controls = {
        GroupBox("Depth Border", QRect(5, 3, 160, 56)),
        ObjectList(IDC_MAP_LIST_DEPTHS, QRect(10, 13, 50, 40)),
        Label(IDC_STATIC, "색상", QRect(66, 15, 20, 8)),
        ColourButton(IDC_MAP_COLOUR_DEPTH, QRect(88, 13, 30, 12)),
        Label(IDC_STATIC, "굵기", QRect(66, 29, 20, 8)),
        ComboBox(IDC_MAP_COMBO_DEPTH_WIDTH, QRect(88, 27, 40, 80)),
        Label(IDC_STATIC, "유형", QRect(66, 43, 20, 8)),
        ComboBox(IDC_MAP_COMBO_DEPTH_STYLE, QRect(88, 41, 50, 80)),
        CheckBox(IDC_MAP_CHECK_SELECT, "선택표시", QRect(8, 64, 44, 10)),
        ColourButton(IDC_MAP_COLOUR_SELECT, QRect(54, 63, 26, 12)),
        ComboBox(IDC_MAP_COMBO_SELECT_WIDTH, QRect(84, 63, 36, 80)),
        ComboBox(IDC_MAP_COMBO_SELECT_STYLE, QRect(124, 63, 40, 80)),
        CheckBox(IDC_MAP_CHECK_TOPONLY, "최상위 수치만 표시", QRect(8, 80, 90, 10)),
        CheckBox(IDC_MAP_CHECK_ELLIPSE, "타원형 표시", QRect(8, 94, 90, 10)),
        PushButton(IDC_LOGIC_BUTTON_HELP, "도움말", QRect(128, 122, 38, 14)),
    };
    // Ends at x = 125, and the help button in the same row starts at 128, which keeps the gap of
    // 3. Moving or widening the shared row means moving the help button too.
    dialog.controls += Buttons(5, 122);
    return dialog;
}

} // namespace

// Call this before one of these dialogs is created from the module. Several templates reuse
// control ids such as IDC_OBJECT_COLOUR and IDC_LOGIC_CHECK_TITLE; that works because controls are
// looked up within one dialog, so an id has to be unique only inside its own template. A new
// dialog needs both a template function and a line here.
void AddLogicObjectTemplates(ResourceModule& module)
{
    module.AddDialog(IDD_OBJECT_OPTIMIZE, OptimizeTemplate());
    module.AddDialog(IDD_OBJECT_SIGNAL, SignalTemplate());
    module.AddDialog(IDD_OBJECT_REGION, RegionTemplate());
    module.AddDialog(IDD_OBJECT_PATTERN, PatternTemplate());
    module.AddDialog(IDD_OBJECT_SWING, SwingTemplate());
    module.AddDialog(IDD_OBJECT_PRICE, PriceTemplate());
    module.AddDialog(IDD_OBJECT_ISSUE, IssueTemplate());
    module.AddDialog(IDD_OBJECT_NEWS, NewsTemplate());
    module.AddDialog(IDD_OBJECT_MARKETMAP, MarketMapTemplate());
}

} // namespace chart_dialogs
