/*
 * Builds the layouts of the formula manager's frame, main dialog, indicator page and user-function
 * page as DialogTemplate values and registers them under their dialog IDs. Rectangles are in
 * dialog units, in QRect's order of x, y, width and height. The indicator layout starts from
 * FormulaPageBaseTemplate, which AddFormulaPageTemplates uses as well, while the function layout
 * is written out in full. AddFormulaManagerTemplates is the entry point and registers both groups
 * of templates in one call. Each builder returns a fresh value, so changing one layout leaves the
 * others alone.
 */
#include "formula/FormulaPageTemplates.h"

#include "config/TemplateControls.h"

#include "ChartDialogs/FormulaManagerIds.h"

#include "platform/WinStyles.h"

namespace formula_manager {

using namespace chart_dialogs;
using namespace chart_dialogs::template_controls;

namespace {

// Makes a control straight from its window class name; used here for the tree, list-view and list
// boxes. The text is left empty, and the name has to be Latin-1 because fromLatin1 converts it
// byte by byte.
ControlTemplate Control(UINT id, const char* className, QRect units, bool visible = true)
{
    return {id, QString::fromLatin1(className), QString(), units, 0, visible};
}

DialogTemplate FrameTemplate()
{
    DialogTemplate dialog;
    // 6 units more each way than the main dialog's 580 by 330, so the two sizes need to change
    // together.
    dialog.units = QSize(586, 336);
    dialog.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    dialog.caption = QStringLiteral("수식 관리자");
    return dialog;
}

DialogTemplate MainTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(580, 330);
    dialog.style = WS_CHILD;
    // A page of kPageUnits (300 by 270) set at the placeholder's corner (102, 2) would end at x
    // 402 and y 272, clear of the button row at y 276 and the tree at x 410. Enlarging the page or
    // moving these controls uses up that gap.
    dialog.controls = {
        Label(IDC_IBEDITOR_PLACEHOLDER, "", QRect(102, 2, 10, 10), false),
        PushButton(IDC_IBEDITOR_NEW, "신규", QRect(102, 276, 32, 14)),
        PushButton(IDC_IBEDITOR_COPY, "복사", QRect(136, 276, 32, 14)),
        PushButton(IDC_IBEDITOR_RENAME, "새이름", QRect(170, 276, 32, 14)),
        PushButton(IDC_IBEDITOR_MODIFY, "수정", QRect(204, 276, 32, 14)),
        PushButton(IDC_IBEDITOR_SAVE, "저장", QRect(238, 276, 32, 14)),
        PushButton(IDC_IBEDITOR_DELETE, "삭제", QRect(272, 276, 32, 14)),
        PushButton(IDC_IBEDITOR_EXIT, "종료", QRect(306, 276, 32, 14)),
        PushButton(IDC_IBEDITOR_FUNCWND, "함수창▷", QRect(340, 276, 44, 14)),
        Label(IDC_IBEDITOR_KEYS_NOTE, "※ F1:목록, F2:툴팁", QRect(102, 293, 120, 9)),
        Control(IDC_IBEDITOR_FUNC_CATEGORY, "SysTreeView32", QRect(410, 2, 166, 110)),
        Control(IDC_IBEDITOR_FUNC_LIST, "SysListView32", QRect(410, 115, 166, 188)),
        Edit(IDC_IBEDITOR_SAMPLE, QRect(102, 306, 200, 22)),
        Edit(IDC_IBEDITOR_MEANING, QRect(304, 306, 272, 22)),
    };
    return dialog;
}

DialogTemplate IndicaTemplate()
{
    // The description box ends at y 184 (74 + 110), just above the variable list at y 186.
    DialogTemplate dialog = FormulaPageBaseTemplate(QRect(2, 74, 296, 110));
    // Appended, so the shared controls stay at the front of the list. The two fill check boxes
    // have the same rectangle, so only one of them can usefully be shown at a time.
    dialog.controls += {
        Label(IDC_STATIC, "속성", QRect(112, 4, 18, 8)),
        Control(IDC_INDICA_SCALES, "ListBox", QRect(132, 2, 70, 12)),
        Label(IDC_STATIC, "분류", QRect(206, 4, 18, 8)),
        ComboBox(IDC_INDICA_CLASS, QRect(226, 2, 72, 80)),
        CheckBox(IDC_INDICA_DEFAULT_DECIMAL, "기본소수점", QRect(136, 17, 50, 10)),
        Edit(IDC_INDICA_DECIMAL, QRect(188, 16, 18, 12)),
        Spin(IDC_INDICA_DECIMAL_SPIN, QRect(206, 16, 10, 12)),
        CheckBox(IDC_INDICA_TITLE, "제목", QRect(220, 17, 28, 10)),
        ComboBox(IDC_INDICA_TITLE_FORMAT, QRect(250, 16, 48, 80)),
        Control(IDC_INDICA_LINES, "ListBox", QRect(2, 31, 70, 41)),
        Label(IDC_STATIC, "보조선명", QRect(76, 33, 30, 8)),
        Edit(IDC_INDICA_LINE_TITLE, QRect(108, 31, 70, 12)),
        PushButton(IDC_INDICA_LINE_COLOR, "색상", QRect(182, 31, 30, 12)),
        ComboBox(IDC_INDICA_LINE_STYLE, QRect(216, 31, 40, 80)),
        ComboBox(IDC_INDICA_LINE_THICK, QRect(260, 31, 38, 80)),
        ComboBox(IDC_INDICA_DRAW_TYPE, QRect(76, 46, 60, 80)),
        CheckBox(IDC_INDICA_FILL1, "채움", QRect(140, 47, 30, 10), false),
        CheckBox(IDC_INDICA_FILL4, "채움", QRect(140, 47, 30, 10), false),
        Label(IDC_INDICA_UP_LABEL, "상승", QRect(176, 48, 22, 8), false),
        PushButton(IDC_INDICA_UP_COLOR, "", QRect(200, 46, 24, 12)),
        Label(IDC_INDICA_DOWN_LABEL, "하락", QRect(228, 48, 18, 8), false),
        PushButton(IDC_INDICA_DOWN_COLOR, "", QRect(248, 46, 24, 12)),
        ComboBox(IDC_INDICA_MARKER, QRect(200, 46, 40, 80)),
        PushButton(IDC_INDICA_LINE_NEW, "신규", QRect(76, 60, 26, 12)),
        PushButton(IDC_INDICA_LINE_SAVE, "저장", QRect(104, 60, 26, 12)),
        PushButton(IDC_INDICA_LINE_COPY, "복사", QRect(132, 60, 26, 12)),
        PushButton(IDC_INDICA_LINE_DELETE, "삭제", QRect(160, 60, 26, 12)),
        Control(IDC_PAGE_VARLIST, "SysListView32", QRect(2, 186, 150, 82)),
        RadioButton(IDC_INDICA_BASE_LINE, "선", QRect(156, 186, 24, 10)),
        RadioButton(IDC_INDICA_BASE_ABOVE, "이상", QRect(182, 186, 28, 10)),
        RadioButton(IDC_INDICA_BASE_BELOW, "이하", QRect(212, 186, 28, 10)),
        PushButton(IDC_INDICA_BASE_COLOR, "", QRect(244, 185, 24, 12)),
        ComboBox(IDC_INDICA_BASE_STYLE, QRect(156, 199, 44, 80)),
        ComboBox(IDC_INDICA_BASE_THICK, QRect(202, 199, 36, 80)),
        ComboBox(IDC_INDICA_BASE_METHOD, QRect(240, 199, 58, 80)),
        Label(IDC_STATIC, "수치", QRect(156, 215, 18, 8)),
        Edit(IDC_INDICA_BASE_VALUE, QRect(176, 213, 50, 12)),
        PushButton(IDC_INDICA_BASE_ADD, "▷", QRect(230, 213, 18, 12)),
        PushButton(IDC_INDICA_BASE_DELETE, "◁", QRect(250, 213, 18, 12)),
        Control(IDC_INDICA_BASE_LIST, "SysListView32", QRect(156, 228, 142, 40)),
    };
    // Has to run after the append, because it changes controls from both sources: the toggle comes
    // from the base template, the marker box and colour buttons from the list above.
    for (ControlTemplate& control : dialog.controls) {
        if (control.id == IDC_PAGE_DESC_TOGGLE)
            control.text = QStringLiteral("지표설명");
        // The marker box spans x 200 to 240 and lies over the first colour button at 200 to 224;
        // hidden at the start, they do not cover each other.
        if (control.id == IDC_INDICA_MARKER || control.id == IDC_INDICA_UP_COLOR || control.id == IDC_INDICA_DOWN_COLOR)
            control.visible = false;
    }
    return dialog;
}

DialogTemplate FunctionTemplate()
{
    DialogTemplate dialog;
    dialog.units = kPageUnits;
    dialog.style = WS_CHILD;
    // Uses the same IDs as the base template for the name, password and description boxes, so a
    // lookup by those IDs works on this page too. There is no description toggle here.
    dialog.controls = {
        Label(IDC_STATIC, "함수명", QRect(2, 4, 24, 8)),
        Edit(IDC_PAGE_NAME, QRect(28, 2, 90, 12)),
        Label(IDC_STATIC, "암호", QRect(122, 4, 18, 8)),
        Edit(IDC_PAGE_PASSWORD, QRect(142, 2, 50, 12)),
        RadioButton(IDC_FUNCTION_BUILTIN, "내장함수동작", QRect(196, 0, 100, 8)),
        RadioButton(IDC_FUNCTION_BASIC, "기본함수동작", QRect(196, 8, 100, 8)),
        Edit(IDC_PAGE_DESCRIPTION, QRect(2, 200, 296, 68)),
    };
    return dialog;
}

} // namespace

// The rectangle is used as given, with no check against kPageUnits, so the caller keeps it inside
// 300 by 270 and clear of its own controls.
DialogTemplate FormulaPageBaseTemplate(const QRect& description)
{
    DialogTemplate dialog;
    dialog.units = kPageUnits;
    dialog.style = WS_CHILD;
    dialog.controls = {
        Label(IDC_STATIC, "지표명", QRect(2, 4, 24, 8)),
        Edit(IDC_PAGE_NAME, QRect(28, 2, 80, 12)),
        Label(IDC_STATIC, "암호", QRect(2, 18, 24, 8)),
        Edit(IDC_PAGE_PASSWORD, QRect(28, 16, 60, 12)),
        PushButton(IDC_PAGE_DESC_TOGGLE, "설명창", QRect(92, 16, 40, 13)),
        Edit(IDC_PAGE_DESCRIPTION, description, false),
    };
    return dialog;
}

void AddFormulaManagerTemplates(ResourceModule& module)
{
    module.AddDialog(IDD_IBEDITOR_FRAME, FrameTemplate());
    module.AddDialog(IDD_IBEDITOR_MAIN, MainTemplate());
    module.AddDialog(IDD_IBEDITOR_INDICA, IndicaTemplate());
    module.AddDialog(IDD_IBEDITOR_FUNCTION, FunctionTemplate());
    // Covers the remaining pages; calling AddFormulaPageTemplates separately as well would
    // register their IDs twice.
    AddFormulaPageTemplates(module);
}

} // namespace formula_manager
