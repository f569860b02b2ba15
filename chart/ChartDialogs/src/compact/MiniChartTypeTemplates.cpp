/*
 * Builds two dialog layouts, one for the chart type and one for binding data to chart objects, and
 * supplies the texts and tree pictures that go with them. Both layouts share the colour row helper
 * and many control ids, so the same id can be found in either dialog. AddMiniChartTypeTemplates
 * registers the two with a resource module under their dialog ids. The list functions return texts
 * in row order, and the picture is painted on request.
 */
#include "compact/MiniChartTypeTemplates.h"

#include "compact/CompactTemplates.h"

#include "ChartDialogs/MiniChartTypeIds.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace chart_dialogs {

namespace {

// A static text with an id of its own, so it can be found and shown or hidden, and with a choice
// of starting hidden.
ControlTemplate MiniLabel(UINT id, const char* text, QRect units, bool visible = true)
{
    return compact_template::Control(id, "Static", text, units, 0, visible);
}

// One row of a candle case: its label, outline and body pickers and the fill check.
void AddColourRow(QList<ControlTemplate>& controls, UINT labelId, const char* label, QRect labelUnits, UINT out,
                  UINT in, UINT fill, int pickerLeft, int fillLeft)
{
    using namespace compact_template;
    // Centres the row on its label. A label at 10 with height 8 puts the pickers at 8 with height
    // 12 and the check at 9 with height 10, so each has its middle at 14.
    const int top = labelUnits.top() - 2;
    // The second picker starts 32 after the first, which leaves a gap of 2: from 112, the pair
    // covers 112 to 142 and 144 to 174, and the check follows at 180.
    controls << MiniLabel(labelId, label, labelUnits) << Picker(out, QRect(pickerLeft, top, 30, 12))
             << Picker(in, QRect(pickerLeft + 32, top, 30, 12)) << Check(fill, "채우기", QRect(fillLeft, top + 1, 40, 10));
}

} // namespace

// "차트 속성 설정": the kinds on the left, the price colours beside them, the buttons below.
// The ratio checks, the data composition and the two group boxes lie beyond the right edge.
DialogTemplate ConfigMiniChartTypeTemplate()
{
    using namespace compact_template;
    using namespace mini_type_ids;
    DialogTemplate dialog;
    // Controls placed from 298 on are outside this width. They exist in the dialog but cannot be
    // seen; widening it past that point would bring them into view.
    dialog.units = QSize(227, 224);
    dialog.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    dialog.caption = QStringLiteral("차트 속성 설정");
    QList<ControlTemplate>& c = dialog.controls;
    c << Control(IDC_KIND_TREE, "SysTreeView32", "", QRect(5, 5, 62, 192), 0);
    // The rows follow each other in steps of 15, and the line colour row continues them at 85. The
    // labels share IDC_STATIC, so they cannot be told apart by id.
    AddColourRow(c, IDC_STATIC, "상승/양봉", QRect(72, 10, 38, 8), IDC_UP_OUT, IDC_UP_IN, IDC_UP_FILL, 112, 180);
    AddColourRow(c, IDC_STATIC, "상승/음봉", QRect(72, 25, 38, 8), IDC_UPDN_OUT, IDC_UPDN_IN, IDC_UPDN_FILL, 112, 180);
    AddColourRow(c, IDC_STATIC, "하락/양봉", QRect(72, 40, 38, 8), IDC_DNUP_OUT, IDC_DNUP_IN, IDC_DNUP_FILL, 112, 180);
    AddColourRow(c, IDC_STATIC, "하락/음봉", QRect(72, 55, 38, 8), IDC_DN_OUT, IDC_DN_IN, IDC_DN_FILL, 112, 180);
    AddColourRow(c, IDC_STATIC, "매물 색상", QRect(72, 70, 38, 8), IDC_OFF_OUT, IDC_OFF_IN, IDC_OFF_FILL, 112, 180);
    // The max band check is spelled out with Control because its caption has two lines and needs
    // BS_MULTILINE.
    c << Label("라인 색상", QRect(72, 85, 38, 8)) << Picker(IDC_LINE_COLOUR, QRect(112, 83, 30, 12))
      << Combo(IDC_LINE_STYLE, QRect(144, 83, 38, 12)) << Combo(IDC_LINE_WEIGHT, QRect(184, 83, 38, 12))
      << MiniLabel(IDC_UNCHANGED_LABEL, "보  합  색", QRect(72, 100, 38, 8))
      << Combo(IDC_UNCHANGED_MODE, QRect(112, 98, 62, 12)) << Picker(IDC_UNCHANGED_COLOUR, QRect(176, 98, 30, 12))
      << Label("상승/하락", QRect(72, 115, 38, 8)) << Radio(IDC_BASIS_OPEN, "시가기준", QRect(112, 114, 50, 10))
      << Radio(IDC_BASIS_CLOSE, "종가기준", QRect(164, 114, 50, 10))
      << Check(IDC_GRADATION, "봉 입체효과", QRect(72, 130, 80, 10))
      << MiniLabel(IDC_MT_BAND_LABEL, "매물대 표시수", QRect(72, 147, 50, 8))
      << Edit(IDC_MT_BAND_SIZE, QRect(124, 145, 28, 12), ES_NUMBER) << Spin(IDC_MT_BAND_SPIN, QRect(152, 145, 9, 12))
      << Control(IDC_MT_MAX_BAND, "Button", "매물대 표현 방식\n(체크:최대매물100, 해제:전체합100)",
                 QRect(72, 161, 150, 20), BS_AUTOCHECKBOX | BS_MULTILINE)
      << Push(IDC_MT_APPLY, "적용", QRect(62, 204, 50, 14)) << Push(IDC_MT_OK, "확인", QRect(116, 204, 50, 14))
      << Push(IDC_MT_CANCEL, "취소", QRect(170, 204, 50, 14))
      // Beyond the right edge.
      << Group("기타화면설정", QRect(298, 4, 176, 64))
      << Check(IDC_LH_RATIO, "최저가 대비 최고가 등락율(LH)", QRect(304, 16, 166, 10))
      << Check(IDC_LC_RATIO, "최저가 대비 현재가 등락률(LC)", QRect(304, 29, 166, 10))
      << Check(IDC_HC_RATIO, "최고가 대비 현재가 등락율(HC)", QRect(304, 42, 166, 10))
      << Label("데이터구성", QRect(304, 56, 44, 8)) << Combo(IDC_DATA_TYPE, QRect(350, 54, 60, 12))
      << Group("세부속성", QRect(298, 72, 176, 100))
      << MiniLabel(IDC_MT_HIDDEN_FRAME, "", QRect(304, 84, 164, 82), false);
    return dialog;
}

// "속성설정": the objects' tree on the left; right of it the price panel, and in the same place
// the indicator panel (hidden until an indicator or the volume is chosen).
DialogTemplate ConfigMiniChartBindTemplate()
{
    using namespace compact_template;
    using namespace mini_type_ids;
    DialogTemplate dialog;
    // The indicator group reaches 112 + 183 = 295, just inside this width, and covers the price
    // panel, so the two panels are meant to be shown in turn.
    dialog.units = QSize(299, 171);
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    dialog.caption = QStringLiteral("속성설정");
    QList<ControlTemplate>& c = dialog.controls;
    c << Control(IDC_KIND_TREE, "SysTreeView32", "", QRect(4, 4, 104, 144), 0);
    // The row labels have their own ids here, unlike in the chart type layout, so that a whole row
    // can be hidden with its panel. The rows are 14 apart, closer than there.
    AddColourRow(c, IDC_MB_UP_LABEL, "상승/양봉", QRect(114, 10, 36, 8), IDC_UP_OUT, IDC_UP_IN, IDC_UP_FILL, 152, 218);
    AddColourRow(c, IDC_MB_UPDN_LABEL, "상승/음봉", QRect(114, 24, 36, 8), IDC_UPDN_OUT, IDC_UPDN_IN, IDC_UPDN_FILL, 152,
                 218);
    AddColourRow(c, IDC_MB_DNUP_LABEL, "하락/양봉", QRect(114, 38, 36, 8), IDC_DNUP_OUT, IDC_DNUP_IN, IDC_DNUP_FILL, 152,
                 218);
    AddColourRow(c, IDC_MB_DN_LABEL, "하락/음봉", QRect(114, 52, 36, 8), IDC_DN_OUT, IDC_DN_IN, IDC_DN_FILL, 152, 218);
    AddColourRow(c, IDC_MB_OFF_LABEL, "매물 색상", QRect(114, 66, 36, 8), IDC_OFF_OUT, IDC_OFF_IN, IDC_OFF_FILL, 152, 218);
    c << MiniLabel(IDC_MB_LINE_LABEL, "라인 색상", QRect(114, 80, 36, 8)) << Picker(IDC_LINE_COLOUR, QRect(152, 78, 30, 12))
      << Combo(IDC_LINE_STYLE, QRect(184, 78, 44, 12)) << Combo(IDC_LINE_WEIGHT, QRect(230, 78, 44, 12))
      << MiniLabel(IDC_UNCHANGED_LABEL, "보합색", QRect(114, 94, 36, 8))
      << Combo(IDC_UNCHANGED_MODE, QRect(152, 92, 62, 12)) << Picker(IDC_UNCHANGED_COLOUR, QRect(216, 92, 30, 12))
      << Check(IDC_GRADATION, "봉 입체효과", QRect(114, 108, 80, 10))
      << MiniLabel(IDC_MB_BAND_LABEL, "매물대 표시수", QRect(114, 124, 50, 8))
      << Edit(IDC_MT_BAND_SIZE, QRect(166, 122, 28, 12), ES_NUMBER) << Spin(IDC_MT_BAND_SPIN, QRect(194, 122, 9, 12))
      << Check(IDC_MT_MAX_BAND, "매물대 표현방식(체크:최대매물100, 해제:전체합100)", QRect(114, 137, 180, 10));

    // The indicator panel: hidden until the code shows it.
    constexpr bool shown = false;
    // Items of this panel pass the flag on; one that leaves it out may show over the price panel.
    // Some share a place: the up colour, the mark form and the area fill all start at 144, and the
    // two base lists have the same rectangle, so only those that suit the chosen drawing should be
    // visible together. The last three buttons lie below both panels and do not take the flag.
    c << Control(IDC_MB_INDICA_GROUP, "Button", "지표설정", QRect(112, 2, 183, 146), BS_GROUPBOX, shown)
      << Check(IDC_MB_SHOW_TITLE, "이름", QRect(120, 14, 40, 10), shown)
      << Check(IDC_MB_DEFAULT_DECIMAL, "기본소수점", QRect(166, 14, 56, 10), shown)
      << Edit(IDC_MB_DECIMAL, QRect(224, 13, 24, 12), ES_NUMBER, shown) << Spin(IDC_MB_DECIMAL_SPIN, QRect(248, 13, 9, 12), shown)
      << Control(IDC_MB_TITLE_DISPLAY, "ComboBox", "", QRect(120, 30, 100, 12), 0, shown)
      << MiniLabel(IDC_MB_COLOUR_LABEL, "색상", QRect(120, 48, 20, 8), shown)
      << Control(IDC_MB_LINE_COLOUR, "Button", "", QRect(142, 46, 30, 12), BS_OWNERDRAW, shown)
      << MiniLabel(IDC_MB_STYLE_LABEL, "유형", QRect(178, 48, 20, 8), shown)
      << Control(IDC_MB_LINE_STYLE, "ComboBox", "", QRect(200, 46, 44, 12), 0, shown)
      << MiniLabel(IDC_MB_WEIGHT_LABEL, "굵기", QRect(120, 64, 20, 8), shown)
      << Control(IDC_MB_LINE_WEIGHT, "ComboBox", "", QRect(142, 62, 44, 12), 0, shown)
      << MiniLabel(IDC_MB_DRAW_LABEL, "표현", QRect(120, 80, 20, 8), shown)
      << Control(IDC_MB_DRAW_TYPE, "ComboBox", "", QRect(142, 78, 60, 12), 0, shown)
      << MiniLabel(IDC_MB_OPTION_LABEL, "색상", QRect(120, 96, 22, 8), shown)
      << Control(IDC_MB_UP_COLOUR, "Button", "", QRect(144, 94, 30, 12), BS_OWNERDRAW, shown)
      << Control(IDC_MB_DOWN_COLOUR, "Button", "", QRect(176, 94, 30, 12), BS_OWNERDRAW, shown)
      << Control(IDC_MB_MARK_FORM, "ComboBox", "", QRect(144, 94, 50, 12), 0, shown)
      << Check(IDC_MB_BAR_FILL, "채움", QRect(210, 95, 36, 10), shown)
      << Check(IDC_MB_AREA_FILL, "채움", QRect(144, 95, 36, 10), shown)
      << Control(IDC_MB_OSC_BASE, "ComboBox", "", QRect(120, 112, 90, 12), 0, shown)
      << Control(IDC_MB_BAR_BASE, "ComboBox", "", QRect(120, 112, 90, 12), 0, shown)
      << Control(IDC_MB_APPLY_OBJECT, "Button", "<변경저장", QRect(230, 130, 60, 14), BS_PUSHBUTTON, shown)
      << Push(IDC_MT_APPLY, "적용", QRect(132, 152, 50, 15)) << Push(IDC_MT_OK, "확인", QRect(186, 152, 50, 15))
      << Push(IDC_MT_CANCEL, "취소", QRect(240, 152, 50, 15));
    return dialog;
}

// Each layout is built at the time of the call and stored under the id by which its dialog is
// opened.
void AddMiniChartTypeTemplates(ResourceModule& module)
{
    module.AddDialog(mini_type_ids::IDD_CONFIG_MINI_CHART_TYPE, ConfigMiniChartTypeTemplate());
    module.AddDialog(mini_type_ids::IDD_CONFIG_MINI_CHART_BIND, ConfigMiniChartBindTemplate());
}

// The row number is the place in this list, so a text inserted in the middle shifts all rows after
// it.
QStringList MiniBindTitleDisplayItems()
{
    return {QStringLiteral("기본설정"), QStringLiteral("이름변수"), QStringLiteral("이름값"),
            QStringLiteral("이름변수값"), QStringLiteral("값"), QStringLiteral("이름")};
}

// Has one entry more than MiniBindBarBaseItems, the base at value 0 in row 1. The texts they share
// are therefore one row apart from there on: the previous value is row 2 here and row 1 there, so
// a row number cannot be carried from one list to the other.
QStringList MiniBindOscBaseItems()
{
    return {QStringLiteral("기준없음"), QStringLiteral("0값기준"),  QStringLiteral("전값기준"),  QStringLiteral("전일종가"),
            QStringLiteral("전일고가"), QStringLiteral("당일시가"), QStringLiteral("전일평균가")};
}

QStringList MiniBindBarBaseItems()
{
    return {QStringLiteral("기준없음"), QStringLiteral("전값기준"), QStringLiteral("전일종가"),
            QStringLiteral("전일고가"), QStringLiteral("당일시가"), QStringLiteral("전일평균가")};
}

// The texts are the marks themselves, five shapes in rows 0 to 4.
QStringList MiniBindMarkFormItems()
{
    return {QStringLiteral("○"), QStringLiteral("□"), QStringLiteral("Χ"), QStringLiteral("┼"), QStringLiteral("◇")};
}

// Images 0 and 1 are a pane, 2 and 3 an object; the odd one of each pair is the selected form with
// an orange fill.
QIcon MiniBindTreeImage(int image)
{
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined content, so it is cleared before painting; what is not drawn
    // stays transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const bool selected = image == 1 || image == 3;
    painter.setPen(QColor(0x40, 0x40, 0x80));
    painter.setBrush(selected ? QBrush(QColor(0xFF, 0x80, 0x00)) : QBrush(Qt::white));
    // With a pen one pixel wide the rectangle covers 14 by 11 pixels, columns 1 to 14 and rows 3
    // to 13, and so stays inside the 16 by 16 picture.
    if (image <= 1)
        painter.drawRect(1, 3, 13, 10);   // a pane
    else
        painter.drawEllipse(4, 4, 8, 8);  // an object
    return QIcon(pixmap);
}

} // namespace chart_dialogs
