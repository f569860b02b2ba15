/*
 * Builds the optimizer's dialog templates in code and registers them under their dialog ids. The
 * main dialog has its own list of controls, while the strategy, trading and variable pages share
 * one basic set that is extended or moved for each of them. Controls that take turns in one place
 * are all created there, with the alternatives hidden at first. Positions are therefore tied
 * together, and moving a shared control affects three pages.
 */
#include "optimizer/OptimizeTemplates.h"

#include "config/TemplateControls.h"

#include "ChartDialogs/OptimizeIds.h"

#include "platform/WinStyles.h"

namespace chart_dialogs {

using namespace optimize_ids;
using namespace template_controls;

namespace {

// For controls without a caption or a style of their own: the text stays empty and the style 0.
ControlTemplate Control(UINT id, const char* className, QRect units, bool visible = true)
{
    return {id, QString::fromLatin1(className), QString(), units, 0, visible};
}

DialogTemplate mainTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(520, 330);
    dialog.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    dialog.caption = QStringLiteral("최적화 전략");
    // The strip at the left of y = 196 holds three alternatives: the date pickers, the edit and
    // spin pairs, and the progress bar with its elapsed time. Only the pickers start visible, so a
    // new control there needs a matching hidden state. The run buttons end at 430 + 85 = 515,
    // level with the tab's right edge at 5 + 510.
    dialog.controls = {
        Control(IDC_OPT_TAB, "SysTabControl32", QRect(5, 4, 510, 14)),
        Control(IDC_OPT_START_DATE, "SysDateTimePick32", QRect(5, 196, 62, 13)),
        Label(IDC_STATIC, "~", QRect(70, 198, 8, 8)),
        Control(IDC_OPT_END_DATE, "SysDateTimePick32", QRect(80, 196, 62, 13)),
        Edit(IDC_OPT_START_EDIT, QRect(5, 196, 80, 13), false),
        Spin(IDC_OPT_START_SPIN, QRect(86, 196, 10, 13), false),
        Edit(IDC_OPT_START_BUDDY, QRect(0, 0, 1, 1), false),
        Edit(IDC_OPT_END_EDIT, QRect(100, 196, 80, 13), false),
        Spin(IDC_OPT_END_SPIN, QRect(181, 196, 10, 13), false),
        Edit(IDC_OPT_END_BUDDY, QRect(0, 0, 1, 1), false),
        {IDC_OPT_PROGRESS, QStringLiteral("msctls_progress32"), QString(), QRect(5, 197, 150, 11), 0, false},
        Label(IDC_OPT_ELAPSED, "00M:00S", QRect(160, 198, 40, 8), false),
        PushButton(IDC_OPT_RUN, "실행", QRect(262, 195, 40, 14)),
        PushButton(IDC_OPT_PAUSE, "멈춤", QRect(304, 195, 40, 14)),
        PushButton(IDC_OPT_STOP, "중지", QRect(346, 195, 40, 14)),
        PushButton(IDC_OPT_CLOSE, "종료", QRect(388, 195, 40, 14)),
        PushButton(IDC_OPT_DETAIL, "자세히▽", QRect(430, 195, 85, 14)),
        Control(IDC_OPT_RESULT_MARK, "SysListView32", QRect(5, 214, 1, 1), false),
        PushButton(IDC_OPT_SYMBOL, "신호", QRect(5, 216, 40, 14)),
        PushButton(IDC_OPT_CLEAR, "지우기", QRect(47, 216, 40, 14)),
        {IDC_OPT_INDICA, QStringLiteral("Button"), QStringLiteral("지표"), QRect(89, 216, 40, 14), BS_PUSHBUTTON, false},
        PushButton(IDC_OPT_REPORT, "보고서", QRect(391, 216, 40, 14)),
        PushButton(IDC_OPT_SAVE, "저장", QRect(433, 216, 40, 14)),
        PushButton(IDC_OPT_PRINT, "인쇄", QRect(475, 216, 40, 14)),
        Control(IDC_OPT_RESULT_FRAME, "Static", QRect(5, 233, 510, 80)),
        Label(IDC_STATIC, "※승률 = 수익거래수/총거래수,총손익 = 총수익+총손실,참여비율=거래기간수/총데이터수",
              QRect(5, 317, 510, 8)),
    };
    return dialog;
}

// Gives the pages built here one common size, 2 units narrower than the main dialog's tab control
// (508 against 510). They are child windows, unlike the main dialog, which is a captioned popup.
DialogTemplate pageTemplate(QList<ControlTemplate> controls)
{
    DialogTemplate dialog;
    dialog.units = QSize(508, 170);
    dialog.style = WS_CHILD;
    dialog.controls = std::move(controls);
    return dialog;
}

// The basic set leaves x = 114 to 270 free, between the tree and the strategy's controls, and
// withSelection fills that gap with the arrow buttons and the selection list. The look controls
// lie over the area of the description box, which starts hidden. The four signal buttons take
// consecutive ids from IDC_OPT_SIGNAL_BASE, so the three ids after it must stay reserved for them.
QList<ControlTemplate> strategyControls(bool withSelection, bool withLook)
{
    QList<ControlTemplate> controls = {
        Control(IDC_OPT_TREE, "SysTreeView32", QRect(4, 4, 110, 162)),
        Label(IDC_STATIC, "전략명", QRect(270, 6, 28, 8)),
        Edit(IDC_OPT_NAME, QRect(300, 4, 120, 12)),
        RadioButton(IDC_OPT_SIGNAL_BASE, "매수진입", QRect(270, 20, 44, 10)),
        RadioButton(IDC_OPT_SIGNAL_BASE + 1, "매수청산", QRect(316, 20, 44, 10)),
        RadioButton(IDC_OPT_SIGNAL_BASE + 2, "매도진입", QRect(362, 20, 44, 10)),
        RadioButton(IDC_OPT_SIGNAL_BASE + 3, "매도청산", QRect(408, 20, 44, 10)),
        Control(IDC_OPT_VAR_LIST, "SysListView32", QRect(270, 96, 234, 70)),
        {IDC_OPT_DESC_TOGGLE, QStringLiteral("Button"), QStringLiteral("설명창"), QRect(460, 4, 44, 12), BS_PUSHBUTTON,
         false},
        Edit(IDC_OPT_DESCRIPTION, QRect(270, 34, 234, 58), false),
    };
    if (withLook) {
        controls += {
            Label(IDC_STATIC, "색상", QRect(270, 36, 20, 8)),
            Control(IDC_OPT_SIGNAL_COLOUR, "Button", QRect(292, 34, 30, 12)),
            Label(IDC_STATIC, "타입", QRect(326, 36, 20, 8)),
            ComboBox(IDC_OPT_SIGNAL_SHAPE, QRect(348, 34, 50, 100)),
            Label(IDC_STATIC, "위치", QRect(402, 36, 20, 8)),
            ComboBox(IDC_OPT_SIGNAL_POS, QRect(424, 34, 40, 60)),
            CheckBox(IDC_OPT_SIGNAL_NAME, "신호명", QRect(270, 50, 40, 10)),
            CheckBox(IDC_OPT_TITLE, "제목", QRect(314, 50, 40, 10)),
        };
    }
    if (withSelection) {
        controls += {
            PushButton(IDC_OPT_ADD, "▷", QRect(118, 50, 16, 14)),
            PushButton(IDC_OPT_REMOVE, "◁", QRect(118, 68, 16, 14)),
            PushButton(IDC_OPT_REMOVE_ALL, "◁◁", QRect(118, 86, 16, 14)),
            Control(IDC_OPT_SEL_LIST, "SysListView32", QRect(138, 22, 128, 144)),
        };
    }
    return controls;
}

// The variable page has no selection list: its strategy's controls begin right of the tree
// and the variable list and the formula view above it take the page's width; the two check
// boxes stand on the row of the signal's look, so that the formula view begins below it.
QList<ControlTemplate> variableControls()
{
    // 270 - 152 = 118, which leaves 4 units after the tree's right edge at 114. The variable list
    // moves to 118 and widens from 234 to 386, so its right edge stays at 504.
    constexpr int shift = 152;
    QList<ControlTemplate> controls = strategyControls(false, true);
    for (ControlTemplate& control : controls) {
        // The tree, at x = 4, is left where it is; the rest of this set starts at 270 or beyond.
        if (control.units.x() < 270)
            continue;
        control.units.translate(-shift, 0);
        if (control.id == IDC_OPT_VAR_LIST || control.id == IDC_OPT_DESCRIPTION)
            control.units.setWidth(control.units.width() + shift);
        // These positions are final page coordinates, so they must be set after the shift. The
        // position box now ends at 272 + 40 = 312, and the check boxes follow at 318 and 362.
        if (control.id == IDC_OPT_SIGNAL_NAME)
            control.units.moveTopLeft(QPoint(318, 35));
        if (control.id == IDC_OPT_TITLE)
            control.units.moveTopLeft(QPoint(362, 35));
    }
    return controls;
}

DialogTemplate tradingTemplate()
{
    QList<ControlTemplate> controls = strategyControls(true, false);
    // The box for a new list name lies exactly over the combo of existing names and starts hidden.
    // The four small buttons follow at steps of 17 units, from 200 to 251.
    controls += {
        ComboBox(IDC_OPT_LIST_NAMES, QRect(138, 4, 60, 100)),
        Edit(IDC_OPT_LIST_NEW_NAME, QRect(138, 4, 60, 12), false),
        PushButton(IDC_OPT_LIST_ADD, "추가", QRect(200, 4, 16, 12)),
        PushButton(IDC_OPT_LIST_SAVE, "저장", QRect(217, 4, 16, 12)),
        PushButton(IDC_OPT_LIST_DELETE, "삭제", QRect(234, 4, 16, 12)),
        PushButton(IDC_OPT_LIST_CANCEL, "취소", QRect(251, 4, 16, 12)),
        Label(IDC_STATIC, "※ 체크(AND)/해제(OR)", QRect(138, 158, 128, 8)),
    };
    return pageTemplate(controls);
}

} // namespace

// The ids are the link to the dialog classes: COptimizeSubVariable passes
// IDD_OPTIMIZE_SUB_VARIABLE to its base, so a page's id must be the same in both places.
void AddOptimizeTemplates(ResourceModule& module)
{
    module.AddDialog(IDD_OPTIMIZE_MAIN, mainTemplate());
    module.AddDialog(IDD_OPTIMIZE_SUB_VARIABLE, pageTemplate(variableControls()));
    module.AddDialog(IDD_OPTIMIZE_SUB_STRATEGY, pageTemplate(strategyControls(true, true)));
    module.AddDialog(IDD_OPTIMIZE_SUB_TRADING, tradingTemplate());
    module.AddDialog(IDD_OPTIMIZE_SUB_CONFIG, OptimizeConfigTemplate());
    module.AddDialog(IDD_OPTIMIZE_SUB_STOPLOSS, OptimizeStoplossTemplate());
}

} // namespace chart_dialogs
