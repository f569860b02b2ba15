#include "config/screen/ScreenPageTemplate.h"

#include "ChartDialogs/ConfigSubScreenIds.h"
#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"

#include "platform/WinStyles.h"

namespace chart_dialogs {

using namespace screen_page;

DialogTemplate ScreenPageTemplate()
{
    const QString button = QStringLiteral("Button");
    const QString label = QStringLiteral("Static");
    const QString combo = QStringLiteral("ComboBox");
    const auto check = [&](UINT id, const char* text, QRect units, bool visible = true) {
        return ControlTemplate{id, button, QString::fromUtf8(text), units, BS_AUTOCHECKBOX, visible};
    };
    const auto radio = [&](UINT id, const char* text, QRect units, bool visible = true) {
        return ControlTemplate{id, button, QString::fromUtf8(text), units, BS_AUTORADIOBUTTON, visible};
    };
    const auto group = [&](const char* text, QRect units) {
        return ControlTemplate{IDC_STATIC, button, QString::fromUtf8(text), units, BS_GROUPBOX, true};
    };
    const auto push = [&](UINT id, const char* text, QRect units) {
        return ControlTemplate{id, button, QString::fromUtf8(text), units, BS_PUSHBUTTON, true};
    };
    const auto text = [&](const char* caption, QRect units) {
        return ControlTemplate{IDC_STATIC, label, QString::fromUtf8(caption), units, 0, true};
    };

    DialogTemplate dialog;
    dialog.units = QSize(395, 262);
    dialog.style = WS_CHILD;
    dialog.controls = {
        group("가격표시방법", QRect(4, 2, 228, 48)),
        check(IDC_SHOW_CURRENT_PRICE, "현재가표시", QRect(10, 13, 70, 10)),
        check(IDC_SHOW_CHANGE_RATE, "등락률", QRect(84, 13, 70, 10)),
        check(IDC_SHOW_PREV_DIFF, "전일대비", QRect(158, 13, 70, 10)),
        check(IDC_PREV_CLOSE_BASE, "전일종가대비계산", QRect(10, 25, 104, 10)),
        check(IDC_LAST_PRICE_3D, "최종가 입체 효과", QRect(118, 25, 104, 10)),
        check(IDC_SCROLL_POS_VALUE, "스크롤위치 수치표현", QRect(10, 37, 104, 10)),
        check(IDC_EXPECTED_PRICE, "동시호가시 예상가 표시", QRect(118, 37, 104, 10), false),

        group("최고/저가표시", QRect(4, 52, 228, 26)),
        check(IDC_SHOW_HIGH_LOW, "최고/최저가 표시", QRect(10, 63, 72, 10)),
        check(IDC_HIGH_LOW_LINES, "최고/최저가 선긋기", QRect(84, 63, 72, 10)),
        check(IDC_LIMIT_AREA, "상/하한가 영역 표시", QRect(158, 63, 72, 10)),

        group("라인차트 효과설정", QRect(4, 80, 228, 26)),
        radio(IDC_EFFECT_NONE, "None", QRect(10, 91, 34, 10)),
        radio(IDC_EFFECT_GLOW, "Glow", QRect(46, 91, 34, 10)),
        radio(IDC_EFFECT_SHADOW, "Shadow", QRect(82, 91, 38, 10)),
        radio(IDC_EFFECT_STROKE, "Stroke", QRect(122, 91, 38, 10)),
        ControlTemplate{IDC_EFFECT_COLOUR, button, QString(), QRect(164, 89, 60, 13), BS_PUSHBUTTON, true},

        group("지표정보", QRect(4, 108, 228, 150)),
        check(IDC_SHOW_PRICE_TITLE, "가격 차트 타이틀 보기", QRect(10, 119, 92, 10)),
        check(IDC_TITLE_CODE_NAME, "종목명", QRect(106, 119, 44, 10)),
        check(IDC_TITLE_PERIOD, "주기값", QRect(154, 119, 44, 10)),
        check(IDC_TITLE_SHOWN, "타이틀 표시", QRect(10, 132, 70, 10)),
        radio(IDC_TITLE_ONLY, "제목만 표시", QRect(20, 144, 100, 10)),
        radio(IDC_TITLE_VARIABLES, "제목 변수 표시", QRect(122, 144, 100, 10)),
        radio(IDC_TITLE_VALUES, "제목 수치 표시", QRect(20, 155, 100, 10)),
        radio(IDC_TITLE_VARIABLES_VALUES, "제목 변수 수치 표시", QRect(122, 155, 100, 10)),
        radio(IDC_VALUES_ONLY, "수치만 표시", QRect(20, 166, 100, 10)),
        radio(IDC_VARIABLES_ONLY, "변수만 표시", QRect(122, 166, 100, 10), false),
        text("수치 표시 방식", QRect(10, 179, 100, 8)),
        radio(IDC_VALUE_MOUSE_REAL, "마우스선택 + 리얼시 최종가 표시", QRect(20, 189, 200, 10)),
        radio(IDC_VALUE_MOUSE, "마우스선택 수치 표시", QRect(20, 199, 100, 10)),
        radio(IDC_VALUE_REAL, "리얼시 최종가 표시", QRect(122, 199, 100, 10)),
        radio(IDC_VALUE_MOUSE_REAL_TITLE, "마우스선택+리얼시 최종가(타이틀바)", QRect(20, 209, 200, 10)),
        radio(IDC_VALUE_AUTO_TITLE, "자동수치조회(타이틀바)", QRect(20, 219, 200, 10)),
        text("연속 타이틀 표시 방법", QRect(10, 231, 100, 8)),
        radio(IDC_TITLE_LINES_AUTO, "자동보기", QRect(20, 242, 52, 10)),
        radio(IDC_TITLE_LINES_MANY, "여러줄보기", QRect(74, 242, 52, 10)),
        radio(IDC_TITLE_LINES_ONE, "한줄보기", QRect(128, 242, 52, 10)),

        group("가격보정", QRect(236, 134, 155, 52)),
        check(IDC_ADJUSTED_PRICE, "수정주가(국내연결-일/주/월/분)", QRect(242, 145, 145, 10)),
        check(IDC_CONTINUOUS_FUTURES, "연결선물지수(일주월분)", QRect(242, 157, 145, 10)),
        check(IDC_GAP_ADJUST, "갭보정(분/틱)", QRect(242, 169, 145, 10)),
        // Below the page's visible area.
        check(IDC_NO_VOLUME_BARS, "체결량 없는 분봉 표시", QRect(242, 300, 145, 10)),

        group("스킨설정", QRect(236, 188, 155, 70)),
        text("배경/글꼴", QRect(242, 201, 36, 8)),
        ControlTemplate{IDC_CHART_SKIN_LIST, combo, QString(), QRect(280, 199, 105, 12), 0, true},
        ControlTemplate{IDC_SKIN_NAME, QStringLiteral("Edit"), QString(), QRect(280, 199, 105, 12), 0, false},
        push(IDC_SKIN_ADD, "추가", QRect(280, 215, 34, 13)),
        push(IDC_SKIN_SAVE, "저장", QRect(316, 215, 34, 13)),
        push(IDC_SKIN_DELETE, "삭제", QRect(352, 215, 33, 13)),
        text("프레임", QRect(242, 237, 36, 8)),
        ControlTemplate{IDC_FRAME_SKIN_LIST, combo, QString(), QRect(280, 235, 69, 12), 0, true},
        push(IDC_FRAME_APPLY, "적용", QRect(352, 234, 33, 13)),
    };
    return dialog;
}

} // namespace chart_dialogs
