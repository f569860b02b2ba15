/*
 * Builds the marks' dialog templates as lists of controls measured in dialog units. Small helpers
 * append a single control or a whole shared row to a list, and the template functions call them at
 * fixed tops, then hand the list to the window made by toolWindow. AddMarkToolTemplates at the end
 * registers the results under their dialog ids. The control ids are the link to the running
 * dialogs: boxColourRow, for example, places the five controls that ShowLabelBox and ReadLabelBox
 * look up. Several ids serve more than one template, sometimes under another caption.
 */
#include "tools/MarkToolTemplates.h"

#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/MarkToolDialogIds.h"
#include "ChartDialogs/ToolDialogIds.h"

#include "ChartKernel/MarkSymbols.h"

#include "platform/WinStyles.h"

namespace mark_templates {

using namespace mark_ids;
using namespace tool_dialog_ids;
using chart_dialogs::DialogTemplate;

namespace {

using Controls = QList<chart_dialogs::ControlTemplate>;

// The templates may be made while the library loads, before its globals are: the class
// names are made where they are used.
QString buttonClass()
{
    return QStringLiteral("Button");
}
QString staticClass()
{
    return QStringLiteral("Static");
}
QString editClass()
{
    return QStringLiteral("Edit");
}
QString comboClass()
{
    return QStringLiteral("ComboBox");
}

// Takes the top of the row, not of the text: an 8-unit label beside a 12-unit field is moved down
// by (12 - 8) / 2 = 2 units to sit in its middle. These labels share IDC_STATIC, so none of them
// can be picked out by id.
void label(Controls& c, const char* text, int left, int top, int width)
{
    c.append({IDC_STATIC, staticClass(), QString::fromUtf8(text), QRect(left, top + 2, width, 8), 0, true});
}

// For a label the dialog has to reach itself, for instance to hide it together with its field.
void labelWithId(Controls& c, UINT id, const char* text, int left, int top, int width)
{
    c.append({id, staticClass(), QString::fromUtf8(text), QRect(left, top + 2, width, 8), 0, true});
}

// With visible false the control is still created and can be found by its id, but stays hidden
// until the dialog shows it. It is 10 units high, so callers often add 1 to the top to centre it
// beside a 12-unit field.
void check(Controls& c, UINT id, const char* text, int left, int top, int width, bool visible = true)
{
    c.append({id, buttonClass(), QString::fromUtf8(text), QRect(left, top, width, 10), BS_AUTOCHECKBOX, visible});
}

void radio(Controls& c, UINT id, const char* text, int left, int top, int width, bool visible = true)
{
    c.append({id, buttonClass(), QString::fromUtf8(text), QRect(left, top, width, 10), BS_AUTORADIOBUTTON, visible});
}

void push(Controls& c, UINT id, const char* text, int left, int top, int width)
{
    c.append({id, buttonClass(), QString::fromUtf8(text), QRect(left, top, width, 14), BS_PUSHBUTTON, true});
}

// A colour picker's owner-drawn button.
void picker(Controls& c, UINT id, int left, int top, int width = 30)
{
    // This is an ordinary button without a caption until mark_ctl::BindColourPicker binds it by
    // its id.
    c.append({id, buttonClass(), QString(), QRect(left, top, width, 12), BS_PUSHBUTTON, true});
}

// The template carries no items; the list is empty until the dialog's code fills it.
void combo(Controls& c, UINT id, int left, int top, int width)
{
    c.append({id, comboClass(), QString(), QRect(left, top, width, 12), 0, true});
}

void edit(Controls& c, UINT id, int left, int top, int width, bool visible = true)
{
    c.append({id, editClass(), QString(), QRect(left, top, width, 12), 0, visible});
}

// "자세히▽" (when the dialog has it), "확인", "적용", "종료" right-aligned in a 200-unit row.
void buttonRow(Controls& c, int top, bool detail)
{
    // The other three buttons keep their places without the detail button. The last one ends at
    // 155 + 40 = 195, five units short of the window's edge.
    if (detail)
        push(c, IDC_TOOL_DETAIL, "자세히▽", 5, top, 45);
    push(c, IDC_TOOL_SAVE, "확인", 65, top, 40);
    push(c, IDC_TOOL_APPLY, "적용", 110, top, 40);
    push(c, IDC_TOOL_CLOSE, "종료", 155, top, 40);
}

// "글꼴" (or another caption) with the face list, "스타일" and "크기".
void fontRow(Controls& c, int top, UINT name, UINT style, UINT size, UINT nameLabel = IDC_STATIC)
{
    labelWithId(c, nameLabel, "글꼴", 8, top, 18);
    combo(c, name, 27, top, 65);
    label(c, "스타일", 96, top, 24);
    combo(c, style, 121, top, 42);
    label(c, "크기", 166, top, 14);
    combo(c, size, 181, top, 16);
}

// "X위치" with the date picker, the intraday text in its place, the spin and its hidden
// buddy.
void xRow(Controls& c, int top, UINT pickerId, UINT text, UINT spin, UINT buddy, int left = 8)
{
    label(c, "X위치", left, top, 24);
    c.append({pickerId, QStringLiteral("SysDateTimePick32"), QString(), QRect(left + 26, top, 80, 12), 0, true});
    // Takes exactly the picker's rectangle, and both are created visible. Which of the two the
    // user sees is left to the dialog, so moving one means moving the other.
    edit(c, text, left + 26, top, 80);
    c.append({spin, QStringLiteral("msctls_updown32"), QString(), QRect(left + 107, top, 10, 12), 0, true});
    edit(c, buddy, left + 120, top, 10, false);
}

// The seven snap radios in the frame's order; a zero id leaves that radio out.
void snapRow(Controls& c, int top, const std::array<UINT, 7>& ids, int left = 8)
{
    // Captions and ids are paired by index, so the order here must match that of the id arrays
    // passed in. Seven slots of 27 units from 8 end at 197, which just fits a 200-unit window.
    static const std::array<const char*, 7> captions = {"선택", "시가", "종가", "고가", "저가", "최대", "최소"};
    for (size_t i = 0; i < ids.size(); ++i) {
        // The position comes from the index, so a radio left out leaves a gap and the later ones
        // do not move up.
        if (ids[i])
            radio(c, ids[i], captions[i], left + int(i) * 27, top, 27);
    }
}

// "글자" (or "글자색") with its picker, "배경" with the fill check and picker, "테두리"
// with the border check and picker.
void boxColourRow(Controls& c, int top, const char* textCaption, const char* fillCaption, bool borderFirst)
{
    // borderFirst swaps the fill pair and the border pair as a whole, id, caption and picker
    // together, so the dialog's code need not know the order. With false the fill check is at 70
    // and its picker at 102, the border check at 135 and its picker at 167.
    label(c, textCaption, 8, top, 26);
    picker(c, IDC_TEXT_COLOUR, 34, top);
    const int first = 70, second = 135;
    check(c, borderFirst ? IDC_BORDER_SHOW : IDC_FILL_BACK, borderFirst ? "테두리" : fillCaption, first, top + 1, 32);
    picker(c, borderFirst ? IDC_BORDER_COLOUR : IDC_BACK_COLOUR, first + 32, top);
    check(c, borderFirst ? IDC_FILL_BACK : IDC_BORDER_SHOW, borderFirst ? fillCaption : "테두리", second, top + 1, 32);
    picker(c, borderFirst ? IDC_BACK_COLOUR : IDC_BORDER_COLOUR, second + 32, top);
}

// The size is independent of the controls: a template may place some of them beyond it, as the
// arrow and zigzag ones do. The style has a title bar but does not ask for WS_SYSMENU, which a
// close box in that bar would need.
DialogTemplate toolWindow(const char* caption, int width, int height)
{
    DialogTemplate dialog;
    dialog.units = QSize(width, height);
    dialog.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    dialog.caption = QString::fromUtf8(caption);
    return dialog;
}

} // namespace

DialogTemplate ArrowTemplate()
{
    Controls c;
    label(c, "색상", 8, 5, 20);
    picker(c, IDC_ARROW_COLOUR, 30, 5, 40);
    label(c, "크기", 8, 21, 20);
    combo(c, IDC_ARROW_SIZE, 30, 21, 50);
    c.append({IDC_ARROW_PREVIEW, staticClass(), QStringLiteral("Preview"), QRect(85, 5, 40, 28), SS_CENTER, true});
    push(c, IDC_TOOL_SAVE, "확인", 5, 40, 38);
    push(c, IDC_TOOL_APPLY, "적용", 46, 40, 38);
    push(c, IDC_TOOL_CLOSE, "종료", 87, 40, 38);
    // The arrow's point, placed right of the window's width where nothing shows it.
    xRow(c, 5, IDC_MARK_X_PICKER, IDC_MARK_X_TEXT, IDC_MARK_X_SPIN, IDC_MARK_X_BUDDY, 140);
    // The zero leaves out the second radio, "시가". The third still stands in its own slot, at 140 +
    // 2 * 27 = 194.
    snapRow(c, 20,
            {IDC_MARK_SNAPS[0], 0, IDC_MARK_SNAPS[2], IDC_MARK_SNAPS[3], IDC_MARK_SNAPS[4], IDC_MARK_SNAPS[5],
             IDC_MARK_SNAPS[6]},
            140);
    label(c, "Y값", 140, 34, 24);
    edit(c, IDC_MARK_Y_EDIT, 166, 34, 80);
    DialogTemplate dialog = toolWindow("화살표 속성설정", 130, 60);
    dialog.controls = c;
    return dialog;
}

// The size given is the expanded one, 171 units high. The button row ends at 79 + 14 = 93 and the
// point group starts at 97, so a collapsed height has to fall between them.
DialogTemplate InfoTemplate()
{
    Controls c;
    check(c, IDC_SHOW_DATE, "날짜", 8, 5, 40);
    check(c, IDC_SHOW_CHANGE, "대비", 50, 5, 40);
    check(c, IDC_SHOW_RATE, "대비율", 92, 5, 40);
    check(c, IDC_SHOW_LAST, "최종값표시", 134, 5, 60);
    check(c, IDC_SHOW_CLOSE, "종가", 8, 19, 40);
    check(c, IDC_SHOW_VOLUME, "거래량", 50, 19, 40);
    check(c, IDC_USER_TEXT_SHOW, "사용자", 92, 19, 36);
    edit(c, IDC_USER_TEXT, 130, 18, 65);
    boxColourRow(c, 33, "글자", "배경", false);
    check(c, IDC_LINE_MARK, "위치 라인 표시", 8, 49, 70);
    check(c, IDC_FIX_POSITION, "위치 고정", 84, 49, 60);
    fontRow(c, 62, IDC_TOOL_FONT_NAME, IDC_TOOL_FONT_STYLE, IDC_TOOL_FONT_SIZE);
    buttonRow(c, 79, true);
    // The point group the detail toggle shows.
    c.append({IDC_STATIC, buttonClass(), QString(), QRect(2, 97, 196, 70), BS_GROUPBOX, true});
    // Both point radios start hidden, unlike those of TextTemplate, so the dialog has to show them
    // before a point can be chosen.
    radio(c, IDC_POINT_FIRST, "시작", 8, 105, 36, false);
    radio(c, IDC_POINT_SECOND, "종료", 46, 105, 36, false);
    xRow(c, 118, IDC_TOOL_X_PICKER, IDC_X_TEXT, IDC_X_SPIN, IDC_X_BUDDY);
    label(c, "Y값", 8, 133, 24);
    edit(c, IDC_TOOL_Y_EDIT, 34, 133, 80);
    label(c, "선택종목", 8, 149, 32);
    combo(c, IDC_ITEM_NAME, 42, 149, 100);
    DialogTemplate dialog = toolWindow("Analysis 속설설정", 200, 171);
    dialog.controls = c;
    return dialog;
}

DialogTemplate FreeTemplate()
{
    Controls c;
    label(c, "색상", 5, 5, 18);
    picker(c, IDC_TOOL_COLOUR, 24, 5, 36);
    label(c, "유형", 65, 5, 18);
    combo(c, IDC_FREE_STYLE, 84, 5, 45);
    label(c, "굵기", 133, 5, 18);
    combo(c, IDC_FREE_WIDTH, 152, 5, 43);
    // These buttons have ids of their own and do not come from buttonRow, so a handler for
    // IDC_TOOL_SAVE, IDC_TOOL_APPLY or IDC_TOOL_CLOSE does not see them.
    push(c, IDC_FREE_SAVE, "확인", 65, 22, 40);
    push(c, IDC_FREE_APPLY, "적용", 110, 22, 40);
    push(c, IDC_FREE_CLOSE, "종료", 155, 22, 40);
    DialogTemplate dialog = toolWindow("연필 속성설정", 200, 40);
    dialog.controls = c;
    return dialog;
}

DialogTemplate TextTemplate()
{
    Controls c;
    // Appended directly because edit() fixes the height at 12 units and this field needs 40.
    c.append({IDC_TEXT_EDIT, editClass(), QString(), QRect(5, 5, 190, 40), 0, true});
    boxColourRow(c, 50, "글자색", "배경색", true);
    check(c, IDC_LINE_MARK, "특정일 라인 표시", 8, 65, 80);
    buttonRow(c, 78, true);
    // Hidden while collapsed: the font and the two points' places.
    fontRow(c, 97, IDC_TOOL_FONT_NAME, IDC_TOOL_FONT_STYLE, IDC_TOOL_FONT_SIZE, IDC_TEXT_FONT_LABEL);
    // The two radios share the single set of X, snap and Y fields below, which can show only one
    // point at a time.
    radio(c, IDC_POINT_FIRST, "텍스트", 8, 112, 40);
    radio(c, IDC_POINT_SECOND, "특정일", 50, 112, 40);
    xRow(c, 125, IDC_TOOL_X_PICKER, IDC_X_TEXT, IDC_X_SPIN, IDC_X_BUDDY);
    snapRow(c, 140, IDC_POINT_SNAPS);
    label(c, "Y위치", 8, 153, 24);
    edit(c, IDC_TOOL_Y_EDIT, 34, 153, 80);
    DialogTemplate dialog = toolWindow("텍스트 속성설정", 200, 170);
    dialog.controls = c;
    return dialog;
}

// The window holds the order and watch fields first, then the look of the line and the font, and
// last the position group below the button row, which ends at 117 + 14 = 131.
DialogTemplate SignalTemplate()
{
    Controls c;
    static const std::array<const char*, 4> kinds = {"매수지정가", "매도지정", "매수시장", "매도시장"};
    for (size_t i = 0; i < kinds.size(); ++i)
        radio(c, IDC_SIGNAL_ORDER_TYPES[i], kinds[i], 8 + int(i) * 47, 5, 46);
    edit(c, IDC_SIGNAL_VOLUME, 8, 19, 40);
    label(c, "주- ", 50, 19, 14);
    label(c, "시점- ", 66, 19, 22);
    combo(c, IDC_SIGNAL_ORDER_POS, 90, 19, 50);
    combo(c, IDC_SIGNAL_ORDER_EVENT, 145, 19, 50);
    check(c, IDC_SHOW_DATE, "날짜", 8, 36, 30);
    check(c, IDC_USER_TEXT_SHOW, "메모", 40, 36, 30);
    edit(c, IDC_USER_TEXT, 72, 35, 123);
    label(c, "타입", 8, 50, 18);
    combo(c, IDC_SIGNAL_TYPE, 27, 50, 45);
    label(c, "색상", 78, 50, 18);
    // Of the label box's controls only the back and text pickers are here. ReadLabelBox on this
    // dialog would therefore set both the fill and the border flag to 0.
    picker(c, IDC_BACK_COLOUR, 97, 50);
    // The id is reused with another meaning: InfoTemplate gives it the caption "거래량", here it is
    // "가격선". Code shared between the dialogs must not assume one meaning for it.
    check(c, IDC_SHOW_VOLUME, "가격선", 134, 51, 40);
    // Lies on the same spot as the check above and starts hidden. The two are alternatives, so
    // showing this one calls for hiding the other.
    check(c, IDC_SIGNAL_TODAY_ONLY, "현재일시만 감시", 134, 51, 60, false);
    label(c, "유형", 8, 65, 18);
    combo(c, IDC_SIGNAL_STYLE, 27, 65, 60);
    label(c, "굵기", 96, 65, 18);
    combo(c, IDC_SIGNAL_WIDTH, 115, 65, 50);
    c.append({IDC_STATIC, buttonClass(), QStringLiteral("폰트설정"), QRect(2, 79, 196, 34), BS_GROUPBOX, true});
    label(c, "이름", 8, 89, 18);
    combo(c, IDC_TOOL_FONT_NAME, 27, 89, 90);
    picker(c, IDC_TEXT_COLOUR, 122, 89);
    label(c, "스타일", 8, 100, 24);
    combo(c, IDC_TOOL_FONT_STYLE, 33, 100, 50);
    label(c, "크기", 96, 100, 18);
    combo(c, IDC_TOOL_FONT_SIZE, 115, 100, 30);
    buttonRow(c, 117, true);
    // This group box has its own id, unlike the font group above, so the dialog can address it.
    c.append({IDC_SIGNAL_POSITION_GROUP, buttonClass(), QString(), QRect(2, 135, 196, 56), BS_GROUPBOX, true});
    xRow(c, 144, IDC_TOOL_X_PICKER, IDC_X_TEXT, IDC_X_SPIN, IDC_X_BUDDY);
    snapRow(c, 159, IDC_POINT_SNAPS);
    label(c, "Y값", 8, 173, 24);
    edit(c, IDC_TOOL_Y_EDIT, 34, 173, 80);
    DialogTemplate dialog = toolWindow("신호 추세선 속성설정", 200, 193);
    dialog.controls = c;
    return dialog;
}

DialogTemplate SymbolTemplate()
{
    Controls c;
    // Ten symbols to a row, 19 units apart, with rows 15 units apart: symbol 23 is in column 3 of
    // row 2, at left 5 + 57 = 62 and top 5 + 30 = 35. The id is IDC_SYMBOL_FIRST plus the index,
    // so subtracting it gives the symbol back, and the ids in that range must stay free of other
    // controls. Six rows end at 94, and a seventh would run into the fill row at 98, so the layout
    // has room for 60 symbols.
    for (int i = 0; i < CHART_MARK_SYMBOL_COUNT; ++i)
        c.append({IDC_SYMBOL_FIRST + UINT(i), buttonClass(), GetChartMarkSymbol(i),
                  QRect(5 + (i % 10) * 19, 5 + (i / 10) * 15, 18, 14), BS_PUSHBUTTON, true});
    check(c, IDC_SYMBOL_FILL, "채움", 5, 99, 28);
    picker(c, IDC_SYMBOL_FILL_COLOUR, 34, 98);
    label(c, "색상", 70, 98, 18);
    picker(c, IDC_SYMBOL_COLOUR, 90, 98);
    c.append({IDC_SYMBOL_PREVIEW, staticClass(), QStringLiteral("Preview"), QRect(128, 98, 67, 42), SS_CENTER, true});
    label(c, "글꼴", 5, 113, 20);
    combo(c, IDC_SYMBOL_FONT_NAME, 27, 113, 93);
    label(c, "스타일", 5, 128, 22);
    combo(c, IDC_SYMBOL_FONT_STYLE, 27, 128, 45);
    label(c, "크기", 78, 128, 16);
    combo(c, IDC_SYMBOL_FONT_SIZE, 96, 128, 24);
    // The palette ends above the button row, the collapsed property dialog above the
    // position group.
    buttonRow(c, 146, true);
    c.append({IDC_STATIC, buttonClass(), QString(), QRect(2, 164, 196, 44), BS_GROUPBOX, true});
    // The point fields use the same IDC_MARK ids as the arrow's, not the IDC_TOOL and IDC_POINT
    // ones of the text and signal templates.
    xRow(c, 171, IDC_MARK_X_PICKER, IDC_MARK_X_TEXT, IDC_MARK_X_SPIN, IDC_MARK_X_BUDDY);
    snapRow(c, 184, IDC_MARK_SNAPS);
    label(c, "Y위치", 8, 195, 24);
    edit(c, IDC_MARK_Y_EDIT, 34, 195, 80);
    DialogTemplate dialog = toolWindow("심볼 속성설정", 200, 209);
    dialog.controls = c;
    return dialog;
}

DialogTemplate ZigzagTemplate()
{
    Controls c;
    // The show checks share their ids with InfoTemplate but not their captions: IDC_SHOW_CHANGE is
    // "가격" here and "대비" there, IDC_SHOW_LAST is "거래량" here and "최종값표시" there.
    check(c, IDC_SHOW_DATE, "날짜/시간", 8, 5, 50);
    check(c, IDC_SHOW_CHANGE, "가격", 60, 5, 32);
    check(c, IDC_SHOW_RATE, "비율", 94, 5, 32);
    check(c, IDC_SHOW_LAST, "거래량", 128, 5, 40);
    boxColourRow(c, 19, "글자색", "배경", false);
    label(c, "색상", 5, 34, 18);
    picker(c, IDC_TOOL_COLOUR, 24, 34, 36);
    label(c, "유형", 65, 34, 18);
    // The style and width lists and the line's colour picker have the same ids as in FreeTemplate.
    combo(c, IDC_FREE_STYLE, 84, 34, 45);
    label(c, "굵기", 133, 34, 18);
    combo(c, IDC_FREE_WIDTH, 152, 34, 43);
    buttonRow(c, 50, true);
    fontRow(c, 68, IDC_TOOL_FONT_NAME, IDC_TOOL_FONT_STYLE, IDC_TOOL_FONT_SIZE);
    // The first turn's snap, below the window where nothing shows it.
    c.append({IDC_STATIC, buttonClass(), QStringLiteral("위치"), QRect(2, 90, 196, 20), BS_GROUPBOX, true});
    // This order differs from snapRow's: the low comes before the high, and there are only four
    // choices. It has to match IDC_ZIGZAG_SNAPS, since caption and id are paired by index.
    static const std::array<const char*, 4> snaps = {"선택", "종가", "저가", "고가"};
    for (size_t i = 0; i < snaps.size(); ++i)
        radio(c, IDC_ZIGZAG_SNAPS[i], snaps[i], 8 + int(i) * 30, 98, 28);
    DialogTemplate dialog = toolWindow("Analysis 속성설정", 200, 84);
    dialog.controls = c;
    return dialog;
}

// The position in the list is what a record stores, so index 2 means "값일치". Reordering or
// inserting items would change what existing records mean. The list is made on the first call, not
// while the library loads.
const QStringList& SignalOrderPosItems()
{
    static const QStringList items = {QStringLiteral("상향돌파"), QStringLiteral("하향돌파"), QStringLiteral("값일치")};
    return items;
}

// Index 0 is "동작안함", so a record whose stored action is zero does nothing when its condition is
// met.
const QStringList& SignalOrderEventItems()
{
    static const QStringList items = {QStringLiteral("동작안함"), QStringLiteral("알람"), QStringLiteral("주문창")};
    return items;
}

} // namespace mark_templates

namespace chart_dialogs {

// Every template is built during this call, and SymbolTemplate calls GetChartMarkSymbol while it
// is. If this runs while the library loads, whatever the templates call must work without globals
// that are not made yet.
void AddMarkToolTemplates(ResourceModule& module)
{
    using namespace mark_templates;
    using namespace mark_ids;
    module.AddDialog(IDD_ANALYSIS_ARROW_DLG, ArrowTemplate());
    module.AddDialog(IDD_ANALYSIS_INFO_DLG, InfoTemplate());
    module.AddDialog(IDD_ANALYSIS_FREE_DLG, FreeTemplate());
    module.AddDialog(IDD_ANALYSIS_TEXT_DLG, TextTemplate());
    module.AddDialog(IDD_ANALYSIS_SIGNAL_DLG, SignalTemplate());
    module.AddDialog(IDD_ANALYSIS_SYMBOL_DLG, SymbolTemplate());
    module.AddDialog(IDD_ANALYSIS_ZIGZAG_DLG, ZigzagTemplate());
}

} // namespace chart_dialogs
