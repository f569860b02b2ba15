/*
 * Builds, as plain data, the layouts of two optimizer pages: one for position, capital, fees,
 * alarms and orders, and one for the five exit conditions. Each function fills a DialogTemplate
 * with size, window style and controls and returns it; no window is created here and no state is
 * kept between calls. The control ids tie a layout to the page code that looks its controls up by
 * id. Positions use the same units as the 508 by 170 page, so a control placed beyond those
 * numbers lies outside it.
 */
#include "optimizer/OptimizeTemplates.h"

#include "config/TemplateControls.h"

#include "ChartDialogs/OptimizeIds.h"

#include "platform/WinStyles.h"

namespace chart_dialogs {

using namespace optimize_ids;
using namespace template_controls;

// The drop-down lists come without entries: COptimizeSubConfig::OnInitDialog adds them, and an
// entry's position there is the number that the setup record stores.
DialogTemplate OptimizeConfigTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(508, 170);
    dialog.style = WS_CHILD;
    // The four sound rows depend on id arithmetic: the path fields step by one, the browse and
    // play buttons by two, so row 3 has IDC_CFG_SOUND_BASE + 2 but IDC_CFG_PLAY_BASE + 4.
    // COptimizeSubConfig computes the same ids from the row number. It also finds the order group
    // by its exact caption, so a change to that text has to be made in both places.
    dialog.controls = {
        GroupBox("▣ 매매포지션설정", QRect(4, 2, 160, 30)),
        RadioButton(IDC_CFG_POS_LONG, "매수-진입/청산", QRect(8, 14, 62, 10)),
        RadioButton(IDC_CFG_POS_SHORT, "매도-진입/청산", QRect(72, 14, 62, 10)),
        RadioButton(IDC_CFG_POS_BOTH, "모두허용", QRect(8, 22, 50, 10)),
        GroupBox("▣ 자본금/수수료설정", QRect(4, 34, 250, 70)),
        RadioButton(IDC_CFG_FUND_ALL, "전액", QRect(8, 46, 30, 10)),
        RadioButton(IDC_CFG_FUND_FIXED, "정액", QRect(40, 46, 30, 10)),
        RadioButton(IDC_CFG_FUND_SHARES, "주수", QRect(72, 46, 30, 10)),
        Label(IDC_STATIC, "최초자본금", QRect(108, 47, 40, 8)),
        Edit(IDC_CFG_FUND, QRect(150, 45, 70, 12)),
        Label(IDC_STATIC, "수수료", QRect(8, 62, 30, 8)),
        Edit(IDC_CFG_FEE, QRect(40, 60, 50, 12)),
        ComboBox(IDC_CFG_FEE_UNIT, QRect(92, 60, 36, 40)),
        Label(IDC_STATIC, "증권거래세", QRect(132, 62, 40, 8)),
        Edit(IDC_CFG_TAX, QRect(174, 60, 40, 12)),
        ComboBox(IDC_CFG_TAX_UNIT, QRect(216, 60, 30, 40)),
        Label(IDC_STATIC, "※전액-최초 자본금을 매수/매도로 변경된 자본금으로 재 매수/매도", QRect(8, 76, 240, 8)),
        Label(IDC_STATIC, "※정액-설정된 최초 자본금으로 계속 재 매수/매도", QRect(8, 86, 240, 8)),
        GroupBox("▣ 매매시점(과거)", QRect(4, 106, 250, 40)),
        Label(IDC_STATIC, "진입시점", QRect(8, 120, 30, 8)),
        ComboBox(IDC_CFG_ENTER_TIME, QRect(40, 118, 60, 60)),
        Label(IDC_STATIC, "청산시점", QRect(108, 120, 30, 8)),
        ComboBox(IDC_CFG_EXIT_TIME, QRect(140, 118, 60, 60)),
        Label(IDC_STATIC, "※과거 매매 신호 발생시 진입/청산 신호 가격", QRect(8, 134, 240, 8)),
        GroupBox("▣ 매매신호발생시", QRect(260, 2, 244, 80)),
        CheckBox(IDC_CFG_ALARM_WINDOW, "알림창", QRect(264, 14, 40, 10)),
        CheckBox(IDC_CFG_ALARM_SOUND, "신호음", QRect(306, 14, 40, 10)),
        Label(IDC_STATIC, "매수진입", QRect(264, 28, 34, 8)),
        Edit(IDC_CFG_SOUND_BASE, QRect(300, 26, 150, 12)),
        PushButton(IDC_CFG_BROWSE_BASE, "...", QRect(452, 26, 16, 12)),
        PushButton(IDC_CFG_PLAY_BASE, "▶", QRect(470, 26, 16, 12)),
        Label(IDC_STATIC, "매수청산", QRect(264, 41, 34, 8)),
        Edit(IDC_CFG_SOUND_BASE + 1, QRect(300, 39, 150, 12)),
        PushButton(IDC_CFG_BROWSE_BASE + 2, "...", QRect(452, 39, 16, 12)),
        PushButton(IDC_CFG_PLAY_BASE + 2, "▶", QRect(470, 39, 16, 12)),
        Label(IDC_STATIC, "매도진입", QRect(264, 54, 34, 8)),
        Edit(IDC_CFG_SOUND_BASE + 2, QRect(300, 52, 150, 12)),
        PushButton(IDC_CFG_BROWSE_BASE + 4, "...", QRect(452, 52, 16, 12)),
        PushButton(IDC_CFG_PLAY_BASE + 4, "▶", QRect(470, 52, 16, 12)),
        Label(IDC_STATIC, "매도청산", QRect(264, 67, 34, 8)),
        Edit(IDC_CFG_SOUND_BASE + 3, QRect(300, 65, 150, 12)),
        PushButton(IDC_CFG_BROWSE_BASE + 6, "...", QRect(452, 65, 16, 12)),
        PushButton(IDC_CFG_PLAY_BASE + 6, "▶", QRect(470, 65, 16, 12)),
        GroupBox("▣ 매매신호시주문처리", QRect(260, 84, 244, 62)),
        Label(IDC_STATIC, "주문적용", QRect(264, 96, 30, 8)),
        ComboBox(IDC_CFG_ORDER_TYPE, QRect(296, 94, 60, 40)),
        Label(IDC_STATIC, "주문수량", QRect(362, 96, 30, 8)),
        Edit(IDC_CFG_VOLUME, QRect(394, 94, 40, 12)),
        Label(IDC_STATIC, "진입가격", QRect(264, 110, 30, 8)),
        ComboBox(IDC_CFG_ENTER_POS, QRect(296, 108, 60, 80)),
        Label(IDC_STATIC, "청산가격", QRect(362, 110, 30, 8)),
        ComboBox(IDC_CFG_EXIT_POS, QRect(394, 108, 60, 80)),
        Label(IDC_STATIC, "시작신호", QRect(264, 124, 30, 8)),
        ComboBox(IDC_CFG_ORDER_EVENT, QRect(296, 122, 60, 40)),
        Label(IDC_STATIC, "주문시점", QRect(362, 124, 30, 8)),
        ComboBox(IDC_CFG_ORDER_TIME, QRect(394, 122, 60, 40)),
        Label(IDC_STATIC, "주문계좌", QRect(264, 138, 30, 8), false),
        ComboBox(IDC_CFG_ACCOUNT, QRect(296, 136, 60, 60)),
        Label(IDC_STATIC, "비번", QRect(362, 138, 20, 8), false),
        Edit(IDC_CFG_PASSWORD, QRect(384, 136, 50, 12), false),
        Label(IDC_STATIC, "※시스템트레이딩약관동의후 주문기능 사용가능", QRect(264, 150, 200, 8), false),
        Label(IDC_STATIC, "다음전략에서 기본로딩", QRect(340, 158, 80, 8)),
        PushButton(IDC_CFG_SAVE, "조건저장", QRect(440, 155, 60, 13)),
        // Kept outside the page's area, without behaviour.
        {IDC_STATIC, QStringLiteral("Button"), QStringLiteral("피라미딩매매설정"), QRect(520, 2, 120, 60), BS_GROUPBOX,
         false},
    };
    return dialog;
}

// Built in two steps: the loop lays out what the five conditions have in common, then the inputs
// that belong to single conditions are appended at fixed places.
DialogTemplate OptimizeStoplossTemplate()
{
    // The ids and texts of one condition. value and unit name the input pair at x = 180 that each
    // row has; further inputs of a condition are not described here but in the list after the
    // loop.
    struct Row {
        UINT check;
        const char* caption;
        UINT value;
        UINT unit;
        UINT colour;
        UINT mark;
        // The letters in a note refer to the row's inputs. In the fourth row A is the number of
        // bars and B the rate in the value field; in the fifth A and B are hour and minute and C
        // is the rate.
        const char* note;
    };
    // The order here is the order on the page, and the inputs appended after the loop count on it:
    // IDC_STOP_GIVEBACK has to stay second, IDC_STOP_WITHIN fourth and IDC_STOP_TODAY fifth.
    const Row rows[] = {
        {IDC_STOP_MAX_LOSS, "최대허용손실", IDC_STOP_MAX_LOSS_VALUE, IDC_STOP_MAX_LOSS_UNIT, IDC_STOP_MAX_LOSS_COLOUR,
         IDC_STOP_MAX_LOSS_MARK, "※ 매수 진입 후 미청산 수익률이 최대 A손실률 이상 발생 지정"},
        {IDC_STOP_GIVEBACK, "최대수익대비하락", IDC_STOP_GIVEBACK_A, IDC_STOP_GIVEBACK_A_UNIT, IDC_STOP_GIVEBACK_COLOUR,
         IDC_STOP_GIVEBACK_MARK, "※ 매수 진입 후 미청산 수익률이 최대 A이익률 이상 발생시점 대비 B손실률 이상 발생 지정"},
        {IDC_STOP_TARGET, "최대목표수익", IDC_STOP_TARGET_VALUE, IDC_STOP_TARGET_UNIT, IDC_STOP_TARGET_COLOUR,
         IDC_STOP_TARGET_MARK, "※ 매수 진입 후 미청산 수익률이 최대 A이익률 이상 발생 지정"},
        {IDC_STOP_WITHIN, "최소가격변화", IDC_STOP_WITHIN_VALUE, IDC_STOP_WITHIN_UNIT, IDC_STOP_WITHIN_COLOUR,
         IDC_STOP_WITHIN_MARK, "※ 매수 진입 후 미청산 시점이 A봉이내 최대 B수익률 이상 발생 지정"},
        {IDC_STOP_TODAY, "당일시간청산", IDC_STOP_TODAY_VALUE, IDC_STOP_TODAY_UNIT, IDC_STOP_TODAY_COLOUR,
         IDC_STOP_TODAY_MARK, "※ 매수 진입 후 미청산 시점이 A시 B분 이후  최대 C수익률 이상 발생 지정"},
    };
    DialogTemplate dialog;
    dialog.units = QSize(508, 170);
    dialog.style = WS_CHILD;
    // With a start of 4 and a step of 30 the rows begin at y = 4, 34, 64, 94 and 124.
    int y = 4;
    for (const Row& row : rows) {
        // The note sits under the row's inputs and ends 7 units before the next row: in the second
        // row at 34 + 15 + 8 = 57, with the third beginning at 64.
        dialog.controls += {
            CheckBox(row.check, row.caption, QRect(4, y, 70, 10)),
            Edit(row.value, QRect(180, y, 36, 12)),
            ComboBox(row.unit, QRect(218, y, 30, 40)),
            Label(IDC_STATIC, "유형", QRect(330, y + 2, 18, 8)),
            ComboBox(row.mark, QRect(350, y, 50, 100)),
            Label(IDC_STATIC, "색상", QRect(404, y + 2, 18, 8)),
            {row.colour, QStringLiteral("Button"), QString(), QRect(424, y, 30, 12), BS_PUSHBUTTON, true},
            Label(IDC_STATIC, row.note, QRect(12, y + 15, 440, 8)),
        };
        y += 30;
    }
    // These y values repeat the loop's results: 34 and 36 belong to the second row, 94 and 96 to
    // the fourth, 124 and 126 to the fifth, with labels 2 units below the top of their fields. A
    // different start or step in the loop moves the rows but not these controls.
    dialog.controls += {
        Label(IDC_STATIC, "상승후", QRect(250, 36, 24, 8)),
        Edit(IDC_STOP_GIVEBACK_B, QRect(276, 34, 30, 12)),
        ComboBox(IDC_STOP_GIVEBACK_B_UNIT, QRect(276, 48, 30, 40)),
        Label(IDC_STATIC, "하락", QRect(308, 36, 18, 8)),
        Edit(IDC_STOP_WITHIN_BARS, QRect(80, 94, 30, 12)),
        Label(IDC_STATIC, "봉이내", QRect(112, 96, 26, 8)),
        Label(IDC_STATIC, "수익/손실", QRect(250, 96, 36, 8)),
        ComboBox(IDC_STOP_TODAY_HOUR, QRect(80, 124, 30, 100)),
        Label(IDC_STATIC, "시", QRect(112, 126, 8, 8)),
        ComboBox(IDC_STOP_TODAY_MIN, QRect(122, 124, 30, 100)),
        Label(IDC_STATIC, "분이후", QRect(154, 126, 24, 8)),
        Label(IDC_STATIC, "수익/손실", QRect(250, 126, 36, 8)),
        Label(IDC_STATIC, "다음전략에서 기본로딩", QRect(340, 158, 80, 8)),
        PushButton(IDC_STOP_SAVE, "조건저장", QRect(440, 155, 60, 13)),
    };
    return dialog;
}

} // namespace chart_dialogs
