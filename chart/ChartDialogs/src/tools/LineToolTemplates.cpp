/*
 * Builds the window templates of three line-tool dialogs as lists of controls, each with an id, a
 * window class, a caption, a rectangle and style bits. The row helpers append a group of controls
 * at a given top, and the template functions stack those rows by hand, so a change in one row's
 * height means moving the rows below it. AddLineToolTemplates registers the results under their
 * dialog ids, through which the dialog code later finds the controls.
 */
#include "tools/LineToolTemplates.h"

#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/LineToolDialogIds.h"
#include "ChartDialogs/ToolDialogIds.h"

#include "platform/WinStyles.h"

namespace ltool = line_tool_ids;
namespace tdlg = tool_dialog_ids;

namespace tool_templates {

namespace {

// Functions, not constants: the templates are made while the library's statics start.
QString buttonClass()
{
    // A QString at namespace scope might not be constructed yet at that point, since the order of
    // static initialisation across source files is not fixed.
    return QStringLiteral("Button");
}

QString editClass()
{
    return QStringLiteral("Edit");
}

QString comboClass()
{
    return QStringLiteral("ComboBox");
}

void label(Controls& controls, const char* text, int left, int top, int width)
{
    // The offset centres the 8-unit text on a 12-unit control, with 2 units above and 2 below.
    // Labels share IDC_STATIC, so code can't look up a single one by its id.
    controls.append({IDC_STATIC, QStringLiteral("Static"), QString::fromUtf8(text), QRect(left, top + 2, width, 8), 0, true});
}

} // namespace

void AddLineRow(Controls& controls, int top, UINT style, UINT width)
{
    // The colour button has one id for all dialogs, while style and width ids come from the caller
    // because the dialogs don't share them.
    label(controls, "색상", 5, top, 18);
    controls.append({tdlg::IDC_TOOL_COLOUR, buttonClass(), QString(), QRect(24, top, 36, 12), 0, true});
    label(controls, "유형", 65, top, 18);
    controls.append({style, comboClass(), QString(), QRect(84, top, 45, 12), 0, true});
    label(controls, "굵기", 133, top, 18);
    controls.append({width, comboClass(), QString(), QRect(152, top, 43, 12), 0, true});
}

void AddButtonRow(Controls& controls, int top)
{
    // Just the starting caption: OnDetail replaces it at each toggle according to the collapsed
    // state.
    controls.append({tdlg::IDC_TOOL_DETAIL, buttonClass(), QStringLiteral("자세히▽"), QRect(5, top, 45, 14), 0, true});
    controls.append({tdlg::IDC_TOOL_SAVE, buttonClass(), QStringLiteral("확인"), QRect(65, top, 40, 14), 0, true});
    controls.append({tdlg::IDC_TOOL_APPLY, buttonClass(), QStringLiteral("적용"), QRect(110, top, 40, 14), 0, true});
    controls.append({tdlg::IDC_TOOL_CLOSE, buttonClass(), QStringLiteral("종료"), QRect(155, top, 40, 14), 0, true});
}

void AddXRow(Controls& controls, int top, UINT text, UINT spin, UINT buddy)
{
    label(controls, "X위치", 8, top, 26);
    // Picker and text lie on the same rectangle on purpose. SetupXEditor shows the picker or the
    // text with its spin, depending on the period type.
    controls.append({tdlg::IDC_TOOL_X_PICKER, QStringLiteral("SysDateTimePick32"), QString(), QRect(36, top, 80, 12), 0, true});
    controls.append({text, editClass(), QString(), QRect(36, top, 80, 12), 0, true});
    controls.append({spin, QStringLiteral("msctls_updown32"), QString(), QRect(117, top, 10, 12), 0, true});
    controls.append({buddy, editClass(), QString(), QRect(130, top, 10, 12), 0, false});
}

void AddSnapRows(Controls& controls, int top)
{
    // Ids and captions are matched by position, so the two arrays must be changed together.
    // ApplySnapRadioRules may later replace the captions of the high and low radios.
    static const std::array<UINT, 7> ids = {tdlg::IDC_TOOL_SNAP_SELECT, tdlg::IDC_TOOL_SNAP_OPEN, tdlg::IDC_TOOL_SNAP_CLOSE,
                                            tdlg::IDC_TOOL_SNAP_HIGH,   tdlg::IDC_TOOL_SNAP_LOW,  tdlg::IDC_TOOL_SNAP_MAX,
                                            tdlg::IDC_TOOL_SNAP_MIN};
    static const std::array<const char*, 7> captions = {"선택", "시가", "종가", "고가", "저가", "최대", "최소"};
    // The seven radios just fit the 200-unit window: the last starts at 8 + 6 * 27 = 170 and ends
    // at 197.
    for (size_t i = 0; i < ids.size(); ++i)
        controls.append({ids[i], buttonClass(), QString::fromUtf8(captions[i]), QRect(8 + int(i) * 27, top, 27, 10),
                         BS_AUTORADIOBUTTON, true});
    label(controls, "Y위치", 8, top + 13, 26);
    // The edit ends 25 units below top, which is the height a caller has to reserve for both rows.
    controls.append({tdlg::IDC_TOOL_Y_EDIT, editClass(), QString(), QRect(36, top + 13, 80, 12), 0, true});
}

void AddFontRow(Controls& controls, int top)
{
    label(controls, "이름", 8, top, 18);
    controls.append({tdlg::IDC_TOOL_FONT_NAME, comboClass(), QString(), QRect(27, top, 60, 12), 0, true});
    label(controls, "스타일", 90, top, 24);
    controls.append({tdlg::IDC_TOOL_FONT_STYLE, comboClass(), QString(), QRect(115, top, 40, 12), 0, true});
    label(controls, "크기", 158, top, 16);
    controls.append({tdlg::IDC_TOOL_FONT_SIZE, comboClass(), QString(), QRect(175, top, 22, 12), 0, true});
}

// Appends the order, memo and font controls inside one group box and returns the box's height, so
// callers can size their window without repeating the number.
int AddWatchPart(Controls& controls, int top)
{
    constexpr int height = 84;
    // ResizeAboveWatchPart cuts the window at the top of this box, so the part's other controls
    // must stay below it.
    controls.append({ltool::IDC_WATCH_GROUP, buttonClass(), QStringLiteral("◆ 감시설정"), QRect(2, top, 196, height), BS_GROUPBOX, true});
    const UINT kinds[] = {ltool::IDC_ORDER_BUY_LIMIT, ltool::IDC_ORDER_SELL_LIMIT, ltool::IDC_ORDER_BUY_MARKET, ltool::IDC_ORDER_SELL_MARKET};
    const char* captions[] = {"매수지정가", "매도지정", "매수시장", "매도시장"};
    // The fourth radio starts at 8 + 3 * 47 = 149 and ends at 195, inside the box that reaches
    // 198.
    for (int i = 0; i < 4; ++i)
        controls.append({kinds[i], buttonClass(), QString::fromUtf8(captions[i]), QRect(8 + i * 47, top + 11, 46, 10),
                         BS_AUTORADIOBUTTON, true});
    controls.append({ltool::IDC_ORDER_VOLUME, editClass(), QString(), QRect(8, top + 25, 50, 12), 0, true});
    label(controls, "주-", 60, top + 25, 14);
    label(controls, "시점-", 76, top + 25, 20);
    controls.append({ltool::IDC_ORDER_POS, comboClass(), QString(), QRect(98, top + 25, 48, 12), 0, true});
    controls.append({ltool::IDC_ORDER_EVENT, comboClass(), QString(), QRect(148, top + 25, 47, 12), 0, true});
    controls.append({ltool::IDC_MEMO_SHOW, buttonClass(), QStringLiteral("메모"), QRect(8, top + 41, 30, 10), BS_AUTOCHECKBOX, true});
    controls.append({ltool::IDC_MEMO_TEXT, editClass(), QString(), QRect(40, top + 40, 155, 12), 0, true});
    // The font row ends at top + 68, inside the 84 units of the box.
    AddFontRow(controls, top + 56);
    return height;
}

const QStringList& OrderPosItems()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList items = {QStringLiteral("상향돌파"), QStringLiteral("하향돌파"), QStringLiteral("값일치")};
    return items;
}

const QStringList& OrderEventItems()
{
    static const QStringList items = {QStringLiteral("동작안함"), QStringLiteral("알람"), QStringLiteral("주문창")};
    return items;
}

namespace {

chart_dialogs::DialogTemplate toolWindow(const char* caption, int height)
{
    chart_dialogs::DialogTemplate dialog;
    // The width is fixed at 200 because the row helpers place their controls by absolute positions
    // that end just short of it.
    dialog.units = QSize(200, height);
    dialog.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    dialog.caption = QString::fromUtf8(caption);
    return dialog;
}

} // namespace

chart_dialogs::DialogTemplate OnePointTemplate()
{
    Controls c;
    AddLineRow(c, 5, ltool::IDC_LINE_STYLE, ltool::IDC_LINE_WIDTH);
    c.append({ltool::IDC_ONE_LEFT_RATIO, buttonClass(), QStringLiteral("좌측비율"), QRect(8, 22, 60, 10), BS_AUTOCHECKBOX, true});
    c.append({ltool::IDC_ONE_RIGHT_VALUE, buttonClass(), QStringLiteral("우측가격"), QRect(70, 22, 60, 10), BS_AUTOCHECKBOX, true});
    c.append({ltool::IDC_FULL_EXTEND, buttonClass(), QStringLiteral("전체확장"), QRect(132, 22, 60, 10), BS_AUTOCHECKBOX, true});
    // The array length is tied to kAngleCount: an extra caption fails to compile, while a missing
    // one leaves a null pointer, which fromUtf8 turns into an empty caption. The ids run on from
    // IDC_ANGLE_FIRST in the same order.
    static const std::array<const char*, ltool::kAngleCount> angles = {"30˚", "45˚", "60˚", "330˚", "315˚", "300˚"};
    for (int i = 0; i < ltool::kAngleCount; ++i)
        c.append({ltool::IDC_ANGLE_FIRST + UINT(i), buttonClass(), QString::fromUtf8(angles[size_t(i)]),
                  QRect(8 + i * 31, 35, 30, 10), BS_AUTORADIOBUTTON, false});
    AddButtonRow(c, 48);
    // The box spans 66 to 114 and encloses the X row at 74 and the snap rows, which end at 88 + 25
    // = 113. The watch part follows at 116.
    c.append({ltool::IDC_ONE_POSITION_GROUP, buttonClass(), QString(), QRect(2, 66, 196, 48), BS_GROUPBOX, true});
    AddXRow(c, 74, ltool::IDC_X_TEXT, ltool::IDC_X_SPIN, ltool::IDC_X_BUDDY);
    AddSnapRows(c, 88);
    const int watch = AddWatchPart(c, 116);
    // The height is the top of the watch part, its own height and a margin of 4: 116 + 84 + 4 =
    // 204.
    chart_dialogs::DialogTemplate dialog = toolWindow("OnePoint 속성설정", 116 + watch + 4);
    dialog.controls = c;
    return dialog;
}

chart_dialogs::DialogTemplate NPointTemplate()
{
    Controls c;
    // The list fills the left side down to 75, beside the ratio, colour, style and width editors,
    // so the check boxes can't start before that.
    c.append({ltool::IDC_LINE_LIST, QStringLiteral("SysListView32"), QString(), QRect(5, 5, 105, 70), 0, true});
    label(c, "비율", 115, 5, 18);
    c.append({ltool::IDC_LINE_RATIO, editClass(), QString(), QRect(135, 5, 60, 12), 0, true});
    label(c, "색상", 115, 20, 18);
    c.append({tdlg::IDC_TOOL_COLOUR, buttonClass(), QString(), QRect(135, 20, 60, 12), 0, true});
    label(c, "유형", 115, 35, 18);
    c.append({ltool::IDC_LINE_STYLE, comboClass(), QString(), QRect(135, 35, 60, 12), 0, true});
    label(c, "굵기", 115, 50, 18);
    c.append({ltool::IDC_LINE_WIDTH, comboClass(), QString(), QRect(135, 50, 60, 12), 0, true});
    c.append({ltool::IDC_LEFT_RATIO, buttonClass(), QStringLiteral("좌측비율"), QRect(8, 80, 60, 10), BS_AUTOCHECKBOX, true});
    c.append({ltool::IDC_RIGHT_VALUE, buttonClass(), QStringLiteral("우측가격"), QRect(70, 80, 60, 10), BS_AUTOCHECKBOX, true});
    c.append({ltool::IDC_FULL_EXTEND, buttonClass(), QStringLiteral("전체영역"), QRect(132, 80, 64, 10), BS_AUTOCHECKBOX, true});
    c.append({ltool::IDC_LEFT_EXTEND, buttonClass(), QStringLiteral("좌측연장"), QRect(8, 92, 60, 10), BS_AUTOCHECKBOX, true});
    c.append({ltool::IDC_RIGHT_EXTEND, buttonClass(), QStringLiteral("우측연장"), QRect(70, 92, 60, 10), BS_AUTOCHECKBOX, true});
    c.append({ltool::IDC_FILL_REGION, buttonClass(), QStringLiteral("영역채움"), QRect(132, 92, 40, 10), BS_AUTOCHECKBOX, true});
    // One unit higher than the check box beside it, so that the 12-unit list is centred on the
    // 10-unit box.
    c.append({ltool::IDC_FILL_STYLE, comboClass(), QString(), QRect(172, 91, 24, 12), 0, true});
    AddButtonRow(c, 106);
    c.append({ltool::IDC_POINT_START, buttonClass(), QStringLiteral("시작"), QRect(8, 124, 30, 10), BS_AUTORADIOBUTTON, true});
    c.append({ltool::IDC_POINT_END, buttonClass(), QStringLiteral("종료"), QRect(40, 124, 30, 10), BS_AUTORADIOBUTTON, true});
    c.append({ltool::IDC_POINT_THIRD, buttonClass(), QStringLiteral("셋째"), QRect(72, 124, 30, 10), BS_AUTORADIOBUTTON, true});
    // Uses the same ids as the one-point template. That works because ids are looked up within a
    // single dialog.
    AddXRow(c, 137, ltool::IDC_X_TEXT, ltool::IDC_X_SPIN, ltool::IDC_X_BUDDY);
    AddSnapRows(c, 152);
    const int watch = AddWatchPart(c, 180);
    // Again the top of the watch part, its height and a margin: 180 + 84 + 4 = 268.
    chart_dialogs::DialogTemplate dialog = toolWindow("Analysis 속성설정", 180 + watch + 4);
    dialog.controls = c;
    return dialog;
}

chart_dialogs::DialogTemplate DiffTemplate()
{
    Controls c;
    AddLineRow(c, 5, ltool::IDC_DIFF_STYLE, ltool::IDC_DIFF_WIDTH);
    // These two ids also occur in the N-point template under other captions, so their names don't
    // tell what the boxes mean here.
    c.append({ltool::IDC_LEFT_RATIO, buttonClass(), QStringLiteral("수치표시"), QRect(8, 22, 60, 10), BS_AUTOCHECKBOX, true});
    c.append({ltool::IDC_RIGHT_VALUE, buttonClass(), QStringLiteral("대등수치"), QRect(70, 22, 60, 10), BS_AUTOCHECKBOX, true});
    c.append({ltool::IDC_LEFT_EXTEND, buttonClass(), QStringLiteral("좌측연장"), QRect(8, 34, 60, 10), BS_AUTOCHECKBOX, false});
    c.append({ltool::IDC_RIGHT_EXTEND, buttonClass(), QStringLiteral("우측연장"), QRect(70, 34, 60, 10), BS_AUTOCHECKBOX, false});
    c.append({ltool::IDC_FULL_EXTEND, buttonClass(), QStringLiteral("전체영역"), QRect(132, 34, 64, 10), BS_AUTOCHECKBOX, false});
    AddFontRow(c, 47);
    AddButtonRow(c, 63);
    c.append({ltool::IDC_DIFF_POINT_START, buttonClass(), QStringLiteral("시작"), QRect(8, 82, 30, 10), BS_AUTORADIOBUTTON, true});
    c.append({ltool::IDC_DIFF_POINT_END, buttonClass(), QStringLiteral("종료"), QRect(40, 82, 30, 10), BS_AUTORADIOBUTTON, true});
    AddXRow(c, 95, ltool::IDC_DIFF_X_TEXT, ltool::IDC_DIFF_X_SPIN, ltool::IDC_DIFF_X_BUDDY);
    AddSnapRows(c, 110);
    // There is no watch part, so the window ends after the snap rows: they take 25 units from 110,
    // which leaves 3 as a margin.
    chart_dialogs::DialogTemplate dialog = toolWindow("Analysis 속성설정", 110 + 28);
    dialog.controls = c;
    return dialog;
}

} // namespace tool_templates

namespace chart_dialogs {

// Each id must be the one its dialog passes to the base class as templateId. A template under the
// wrong id would give the dialog a window without the controls it looks up.
void AddLineToolTemplates(ResourceModule& module)
{
    module.AddDialog(ltool::IDD_ANALYSIS_1POINT, tool_templates::OnePointTemplate());
    module.AddDialog(ltool::IDD_ANALYSIS_NPOINT, tool_templates::NPointTemplate());
    module.AddDialog(ltool::IDD_ANALYSIS_DIFF, tool_templates::DiffTemplate());
}

} // namespace chart_dialogs
