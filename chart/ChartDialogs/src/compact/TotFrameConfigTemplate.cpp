/*
 * Describes the whole-chart settings dialog as data: its size, style, caption and a flat list of
 * controls. Each control that the dialog code works with carries an id from mini_ids, and
 * CTotFrameConfigDlg looks it up by that id, so places and captions can change freely here while
 * ids cannot.
 */
#include "compact/CompactTemplates.h"

#include "ChartDialogs/MiniConfigIds.h"

namespace chart_dialogs {

// "전체 차트 설정": the bars and scrolling, the image save, the property windows'
// transparency and the FastMode limits above the buttons; the skin colour groups below
// them, hidden while the dialog is collapsed.
DialogTemplate TotFrameConfigTemplate()
{
    using namespace compact_template;
    using namespace mini_ids;
    DialogTemplate dialog;
    // The full, expanded size. The lowest buttons end at 244 + 13 = 257. The OK row ends at 128 +
    // 12 = 140 and the first skin group starts at 148, so the collapsed height has to fall between
    // those two.
    dialog.units = QSize(195, 262);
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    dialog.caption = QStringLiteral("전체 차트 설정");
    // The ratio and overlap edits are read-only and change through the spins, each placed where
    // its edit ends (68 + 26 = 94, 64 + 22 = 86). The data limit edit accepts free typing, which
    // is why onOK checks it. The skin buttons are numbered on from IDC_TOT_SKIN_FIRST, split 4, 4
    // and 2 over the three boxes just as kTotSkinGroups splits the colours; keep both in step.
    dialog.controls = {
        Check(IDC_TOT_TOP_BAR, "TopBar", QRect(10, 4, 70, 10)),
        Check(IDC_TOT_TITLE_BAR, "TitleBar", QRect(10, 15, 70, 10)),
        Check(IDC_TOT_SCROLL_BAR, "ScrollBar", QRect(10, 26, 70, 10)),
        Check(IDC_TOT_TASK_BAR, "TaskBar", QRect(10, 37, 70, 10)),
        Check(IDC_TOT_EVENT_BAR, "EventBar", QRect(100, 4, 80, 10)),
        Check(IDC_TOT_TOOL_BAR, "ToolBar", QRect(100, 15, 80, 10)),
        Check(IDC_TOT_AUTO_SCROLL, "AutoScrollBar", QRect(100, 26, 80, 10)),
        Check(IDC_TOT_SCROLL_SYNC, "ScrollSync", QRect(100, 37, 80, 10)),
        Label("속성창투명도", QRect(10, 52, 56, 8)),
        Edit(IDC_TOT_RATIO, QRect(68, 50, 26, 12), ES_READONLY),
        Spin(IDC_TOT_RATIO_SPIN, QRect(94, 50, 10, 12)),
        Label("이미지저장", QRect(10, 66, 44, 8)),
        Combo(IDC_TOT_IMAGE_SIZE, QRect(56, 64, 130, 13)),
        Check(IDC_TOT_HTML, "HtmlFile저장시 이미지/편집창 보기", QRect(10, 79, 176, 10)),
        Label("FastMode", QRect(10, 93, 36, 8)),
        Edit(IDC_TOT_FAST_COUNT, QRect(48, 91, 36, 12), ES_NUMBER),
        Label("- 데이터가 지정수 이상 넘을때", QRect(88, 93, 104, 8)),
        Label("속도를 고려해서 최적의 실시간 상태로 자동 변경됩니다", QRect(10, 104, 182, 8)),
        Label("최대중복라인수", QRect(10, 116, 54, 8)),
        Edit(IDC_MINI_MAX_OVERLAP, QRect(64, 114, 22, 12), ES_READONLY),
        Spin(IDC_MINI_MAX_OVERLAP_SPIN, QRect(86, 114, 9, 12)),
        Label("최대데이터갯수", QRect(100, 116, 54, 8)),
        Edit(IDC_TOT_MAX_DATA, QRect(152, 114, 38, 12)),

        // The buttons stay above the part that collapsing hides.
        Push(IDC_MINI_OK, "확인", QRect(4, 128, 44, 12)),
        Push(IDC_MINI_CLOSE, "종료", QRect(51, 128, 44, 12)),
        Push(IDC_TOT_DETAIL, "자세히▽", QRect(98, 128, 44, 12)),
        Push(IDC_TOT_BOTTOM_BAR, "하단바설정", QRect(145, 128, 46, 12)),

        Group("TaskBar", QRect(4, 148, 187, 28)),
        Push(IDC_TOT_SKIN_FIRST + 0, "기본", QRect(8, 159, 40, 12)),
        Push(IDC_TOT_SKIN_FIRST + 1, "선택", QRect(52, 159, 40, 12)),
        Push(IDC_TOT_SKIN_FIRST + 2, "시작색상", QRect(96, 159, 44, 12)),
        Push(IDC_TOT_SKIN_FIRST + 3, "종료색상", QRect(144, 159, 44, 12)),
        Group("TitleBar", QRect(4, 178, 187, 28)),
        Push(IDC_TOT_SKIN_FIRST + 4, "시작색상", QRect(8, 189, 52, 12)),
        Push(IDC_TOT_SKIN_FIRST + 5, "→", QRect(64, 189, 20, 12)),
        Push(IDC_TOT_SKIN_FIRST + 6, "종료색상", QRect(88, 189, 52, 12)),
        Push(IDC_TOT_SKIN_FIRST + 7, "선택", QRect(144, 189, 44, 12)),
        Group("TopBar", QRect(4, 208, 187, 28)),
        Push(IDC_TOT_SKIN_FIRST + 8, "시작색상", QRect(8, 219, 52, 12)),
        Push(IDC_TOT_SKIN_FIRST + 9, "종료색상", QRect(64, 219, 52, 12)),
        Push(IDC_TOT_SKIN_RESET, "Skin초기화", QRect(96, 244, 46, 13)),
        Push(IDC_TOT_SKIN_APPLY, "Skin적용", QRect(145, 244, 46, 13)),
    };
    return dialog;
}

} // namespace chart_dialogs
