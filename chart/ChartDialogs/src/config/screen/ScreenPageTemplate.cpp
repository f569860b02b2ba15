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
    // The preview covers the page's top-left corner up to x 189, y 158: the price, line and
    // title groups stand beside it, the price corrections and the skins below it.
    dialog.controls = {
        group("가격표시방법", QRect(192, 2, 201, 46)),
        check(IDC_SHOW_CURRENT_PRICE, "현재가표시", QRect(198, 13, 60, 10)),
        check(IDC_SHOW_CHANGE_RATE, "등락률", QRect(262, 13, 60, 10)),
        check(IDC_SHOW_PREV_DIFF, "전일대비", QRect(326, 13, 60, 10)),
        check(IDC_PREV_CLOSE_BASE, "전일종가대비계산", QRect(198, 24, 92, 10)),
        check(IDC_LAST_PRICE_3D, "최종가 입체 효과", QRect(292, 24, 94, 10)),
        check(IDC_SCROLL_POS_VALUE, "스크롤위치 수치표현", QRect(198, 35, 92, 10)),
        check(IDC_EXPECTED_PRICE, "동시호가시 예상가 표시", QRect(292, 35, 94, 10), false),

        group("최고/저가표시", QRect(192, 50, 201, 35)),
        check(IDC_SHOW_HIGH_LOW, "최고/최저가 표시", QRect(198, 61, 92, 10)),
        check(IDC_HIGH_LOW_LINES, "최고/최저가 선긋기", QRect(292, 61, 94, 10)),
        check(IDC_LIMIT_AREA, "상/하한가 영역 표시", QRect(198, 72, 92, 10)),

        group("라인차트 효과설정", QRect(192, 87, 201, 26)),
        radio(IDC_EFFECT_NONE, "None", QRect(198, 98, 34, 10)),
        radio(IDC_EFFECT_GLOW, "Glow", QRect(234, 98, 34, 10)),
        radio(IDC_EFFECT_SHADOW, "Shadow", QRect(270, 98, 44, 10)),
        radio(IDC_EFFECT_STROKE, "Stroke", QRect(316, 98, 40, 10)),
        ControlTemplate{IDC_EFFECT_COLOUR, button, QString(), QRect(358, 96, 28, 13), BS_PUSHBUTTON, true},

        group("지표정보", QRect(192, 115, 201, 143)),
        check(IDC_SHOW_PRICE_TITLE, "가격 차트 타이틀 보기", QRect(198, 126, 80, 10)),
        check(IDC_TITLE_CODE_NAME, "종목명", QRect(282, 126, 44, 10)),
        check(IDC_TITLE_PERIOD, "주기값", QRect(328, 126, 44, 10)),
        check(IDC_TITLE_SHOWN, "타이틀 표시", QRect(198, 137, 70, 10)),
        radio(IDC_TITLE_ONLY, "제목만 표시", QRect(208, 148, 60, 10)),
        radio(IDC_TITLE_VARIABLES, "제목 변수 표시", QRect(270, 148, 76, 10)),
        radio(IDC_TITLE_VALUES, "제목 수치 표시", QRect(208, 159, 60, 10)),
        radio(IDC_TITLE_VARIABLES_VALUES, "제목 변수 수치 표시", QRect(270, 159, 76, 10)),
        radio(IDC_VALUES_ONLY, "수치만 표시", QRect(208, 170, 60, 10)),
        radio(IDC_VARIABLES_ONLY, "변수만 표시", QRect(270, 170, 76, 10), false),
        text("수치 표시 방식", QRect(198, 182, 100, 8)),
        radio(IDC_VALUE_MOUSE_REAL, "마우스선택 + 리얼시 최종가 표시", QRect(208, 191, 150, 10)),
        radio(IDC_VALUE_MOUSE, "마우스선택 수치 표시", QRect(208, 202, 78, 10)),
        radio(IDC_VALUE_REAL, "리얼시 최종가 표시", QRect(288, 202, 74, 10)),
        radio(IDC_VALUE_MOUSE_REAL_TITLE, "마우스선택+리얼시 최종가(타이틀바)", QRect(208, 213, 150, 10)),
        radio(IDC_VALUE_AUTO_TITLE, "자동수치조회(타이틀바)", QRect(208, 224, 150, 10)),
        text("연속 타이틀 표시 방법", QRect(198, 236, 100, 8)),
        radio(IDC_TITLE_LINES_AUTO, "자동보기", QRect(208, 245, 44, 10)),
        radio(IDC_TITLE_LINES_MANY, "여러줄보기", QRect(254, 245, 50, 10)),
        radio(IDC_TITLE_LINES_ONE, "한줄보기", QRect(306, 245, 44, 10)),

        group("가격보정", QRect(4, 160, 184, 35)),
        check(IDC_ADJUSTED_PRICE, "수정주가(국내연결-일/주/월/분)", QRect(10, 171, 120, 10)),
        check(IDC_CONTINUOUS_FUTURES, "연결선물지수(일주월분)", QRect(10, 182, 86, 10)),
        check(IDC_GAP_ADJUST, "갭보정(분/틱)", QRect(98, 182, 60, 10)),
        // Below the page's visible area, and hidden so that no key reaches it either.
        check(IDC_NO_VOLUME_BARS, "체결량 없는 분봉 표시", QRect(242, 300, 145, 10), false),

        group("스킨설정", QRect(4, 197, 184, 59)),
        text("배경/글꼴", QRect(10, 210, 36, 8)),
        ControlTemplate{IDC_CHART_SKIN_LIST, combo, QString(), QRect(48, 208, 130, 12), 0, true},
        ControlTemplate{IDC_SKIN_NAME, QStringLiteral("Edit"), QString(), QRect(48, 208, 130, 12), 0, false},
        push(IDC_SKIN_ADD, "추가", QRect(48, 223, 42, 13)),
        push(IDC_SKIN_SAVE, "저장", QRect(92, 223, 42, 13)),
        push(IDC_SKIN_DELETE, "삭제", QRect(136, 223, 42, 13)),
        text("프레임", QRect(10, 242, 36, 8)),
        ControlTemplate{IDC_FRAME_SKIN_LIST, combo, QString(), QRect(48, 240, 86, 12), 0, true},
        push(IDC_FRAME_APPLY, "적용", QRect(136, 239, 42, 13)),
    };
    return dialog;
}

} // namespace chart_dialogs
