// The templates of the chart type page's panes; each fits the page's pane area (190 x 112
// dialog units).
#include "config/charttype/ChartTypePaneTemplates.h"

#include "config/TemplateControls.h"

#include "ChartDialogs/ConfigSubChartTypeIds.h"
#include "ChartDialogs/ConfigSubChartTypePaneIds.h"
#include "ChartDialogs/DialogIds.h"

#include "platform/WinStyles.h"

namespace chart_dialogs {

namespace {

// A second copy of the size of kPaneArea in ChartTypePageTemplate.cpp. The two must change
// together, or the panes no longer match the space the page leaves them.
const QSize kPaneUnits(190, 112);

// A control of a class the shared helpers do not write (a list view, a date picker).
ControlTemplate PaneControl(UINT id, const char* className, QRect units)
{
    // Window class names are plain ASCII, so fromLatin1 is enough here, unlike for the Korean
    // captions.
    return {id, QString::fromLatin1(className), QString(), units, 0, true};
}

// The five pane builders all go through here, which gives them the same size and the child style;
// a pane cannot drift from the others.
DialogTemplate PaneDialog(QList<ControlTemplate> controls)
{
    DialogTemplate dialog;
    dialog.units = kPaneUnits;
    dialog.style = WS_CHILD;
    // The list came in by value and is moved on, so controls must not be read after this.
    dialog.controls = std::move(controls);
    return dialog;
}

} // namespace

// The using directives stay inside each builder because the panes reuse control names:
// IDC_PRESETS, for example, exists for two of them and would be ambiguous if both namespaces were
// open for the whole file.
DialogTemplate ChartTypeCompareTemplate()
{
    using namespace chart_type_pane::comp;
    using namespace template_controls;
    // Empty labels one unit high at y 20, 49 and 65 act as dividers between four bands. The nine
    // radio buttons form three independent sets of three (basis, start and mark), and nothing in
    // these rows says where a set ends, so the sets have to be told apart by id. The date picker
    // and the date text start at the same point, 6, 35, and are meant to be seen one at a time.
    return PaneDialog({
        {IDC_GROUP, kButtonClass, QString(), QRect(0, 0, 190, 112), BS_GROUPBOX, true},
        RadioButton(IDC_BASIS_RATE, "등락률비교", QRect(6, 9, 56, 10)),
        RadioButton(IDC_BASIS_RELATIVE, "상대비교", QRect(66, 9, 50, 10)),
        RadioButton(IDC_BASIS_CLOSE, "종가비교", QRect(120, 9, 50, 10)),
        Label(IDC_STATIC, "", QRect(4, 20, 182, 1)),
        RadioButton(IDC_START_WHOLE, "전체시작", QRect(6, 24, 50, 10)),
        RadioButton(IDC_START_SECTION, "구간시작", QRect(60, 24, 50, 10)),
        RadioButton(IDC_START_DATE, "지정", QRect(114, 24, 34, 10)),
        PaneControl(IDC_DATE_PICKER, "SysDateTimePick32", QRect(6, 35, 64, 12)),
        Edit(IDC_DATE_TEXT, QRect(6, 35, 90, 12)),
        Label(IDC_POS_LABEL, "X위치", QRect(100, 37, 24, 8)),
        Edit(IDC_POS_EDIT, QRect(126, 35, 30, 12), false),
        Spin(IDC_POS_SPIN, QRect(156, 35, 9, 12)),
        Label(IDC_STATIC, "", QRect(4, 49, 182, 1)),
        CheckBox(IDC_ZERO_LINE, "0선표시", QRect(6, 53, 50, 10)),
        CheckBox(IDC_DATE_LINE_EXT, "날짜선확장", QRect(60, 53, 56, 10)),
        CheckBox(IDC_CANDLE, "Candle차트", QRect(120, 53, 62, 10)),
        Label(IDC_STATIC, "", QRect(4, 65, 182, 1)),
        RadioButton(IDC_MARK_DATE_LINE, "날짜선", QRect(6, 69, 40, 10)),
        RadioButton(IDC_MARK_AT_VALUE, "해당값심볼", QRect(50, 69, 56, 10)),
        RadioButton(IDC_MARK_AT_BOTTOM, "차트바닥심볼", QRect(110, 69, 66, 10)),
        Label(IDC_COLOUR_LABEL, "색상", QRect(6, 84, 20, 8)),
        PushButton(IDC_MARK_COLOUR, "", QRect(28, 82, 32, 12)),
        ComboBox(IDC_SYMBOL, QRect(64, 82, 36, 12)),
        Label(IDC_STYLE_LABEL, "유형", QRect(6, 98, 20, 8)),
        ComboBox(IDC_LINE_STYLE, QRect(28, 96, 56, 12)),
        Label(IDC_WEIGHT_LABEL, "굵기", QRect(90, 98, 20, 8)),
        ComboBox(IDC_LINE_WEIGHT, QRect(112, 96, 56, 12)),
    });
}

// One template serves several charts, so its controls overlap on purpose. The maximum band check
// and the method label share 6, 12; the value check and the Kagi button share 6, 26; and the
// preset list, from y 40 to 106, lies over the band count row. The pane has to show only the set
// that suits the current kind and hide the rest.
DialogTemplate ChartTypeSpecialTemplate()
{
    using namespace chart_type_pane::etc;
    using namespace template_controls;
    return PaneDialog({
        {IDC_GROUP, kButtonClass, QString(), QRect(0, 0, 190, 112), BS_GROUPBOX, true},
        CheckBox(IDC_MAX_BAND, "매물대 표현 방식(체크:최대매물100,해제:전체합100)", QRect(6, 12, 180, 10)),
        Label(IDC_METHOD_LABEL, "", QRect(6, 12, 40, 8)),
        ComboBox(IDC_METHOD, QRect(48, 10, 50, 12)),
        Label(IDC_AMOUNT_LABEL, "비율", QRect(104, 12, 20, 8)),
        Edit(IDC_AMOUNT, QRect(126, 10, 58, 12)),
        CheckBox(IDC_VALUE_SHOW, "매물대 수치 표현", QRect(6, 26, 100, 10)),
        RadioButton(IDC_KAGI, "카기차트", QRect(6, 26, 50, 10)),
        RadioButton(IDC_SWING, "스윙차트", QRect(60, 26, 50, 10)),
        Label(IDC_BAND_LABEL, "매물대 표시수", QRect(6, 42, 52, 8)),
        Edit(IDC_BAND_SIZE, QRect(60, 40, 30, 12)),
        Spin(IDC_BAND_SPIN, QRect(90, 40, 9, 12)),
        CheckBox(IDC_AUTO_BAND, " 자동매물", QRect(110, 41, 56, 10), false),
        PaneControl(IDC_PRESETS, "SysListView32", QRect(6, 40, 178, 66)),
        CheckBox(IDC_KAGI_DRAWING, "TRUE(Kagi),FALSE(Swing)Drawing", QRect(6, 96, 120, 10), false),
    });
}

// The title's line breaks set one syllable per line, which lets it run down a column only 10 units
// wide beside the preset list.
DialogTemplate ChartTypePointFigureTemplate()
{
    using namespace chart_type_pane::pnf;
    using namespace template_controls;
    // The right side reads as a product: the box size ends at x 152, the "X" stands at 154 and the
    // reversal count starts at 160.
    return PaneDialog({
        Label(IDC_TITLE, "전\n환\n비\n율", QRect(4, 8, 10, 44)),
        PaneControl(IDC_PRESETS, "SysListView32", QRect(16, 4, 90, 106)),
        Label(IDC_BOX_SIZE_LABEL, "비율", QRect(112, 8, 40, 8)),
        Edit(IDC_BOX_SIZE, QRect(112, 18, 40, 12)),
        Label(IDC_STATIC, "X", QRect(154, 20, 6, 8)),
        Label(IDC_REVERSAL_LABEL, "칸수", QRect(160, 8, 26, 8)),
        Edit(IDC_REVERSAL, QRect(160, 18, 26, 12)),
        CheckBox(IDC_ANGLE_SQUARE, "상하정각유지", QRect(112, 40, 72, 10), false),
        CheckBox(IDC_SHOW_DATE, "날짜표시", QRect(112, 54, 72, 10), false),
    });
}

// Laid out like the point-and-figure pane, with an upright title and a list on the left and the
// input on the right. The period's caption has only IDC_STATIC, so it cannot be addressed apart
// from other labels.
DialogTemplate ChartTypeCurveTemplate()
{
    using namespace chart_type_pane::rt;
    using namespace template_controls;
    return PaneDialog({
        Label(IDC_TITLE, "계\n산\n방\n식", QRect(4, 8, 10, 44)),
        PaneControl(IDC_METHODS, "SysListView32", QRect(16, 4, 100, 106)),
        Label(IDC_STATIC, "기간", QRect(122, 8, 30, 8)),
        Edit(IDC_PERIOD, QRect(122, 18, 40, 12)),
    });
}

// The check boxes stand in two columns, at x 6 and x 96. The band field and its arrows meet at x
// 100, and the time combo has a row to itself.
DialogTemplate ChartTypeProfileTemplate()
{
    using namespace chart_type_pane::mp;
    using namespace template_controls;
    return PaneDialog({
        CheckBox(IDC_AUTO_BAND, " 자동매물", QRect(6, 6, 60, 10)),
        Edit(IDC_BAND_SIZE, QRect(70, 4, 30, 12)),
        Spin(IDC_BAND_SPIN, QRect(100, 4, 9, 12)),
        CheckBox(IDC_TPO, "TPO표시", QRect(6, 22, 86, 10)),
        CheckBox(IDC_VALUE_BAND, "매물대표시", QRect(96, 22, 86, 10)),
        Label(IDC_TIME_LABEL, "시간", QRect(6, 38, 22, 8)),
        ComboBox(IDC_TIME, QRect(30, 36, 50, 12)),
        CheckBox(IDC_START_END, "시가종가표시", QRect(6, 54, 86, 10)),
        CheckBox(IDC_TIME_RATIO, "시간대별매물비율표시", QRect(96, 54, 90, 10)),
        CheckBox(IDC_TPO_COLOUR, "TPO색상표시", QRect(6, 68, 86, 10)),
        CheckBox(IDC_TPO_LEFT, "TPO좌측표시", QRect(96, 68, 86, 10)),
        CheckBox(IDC_TICK_CHART, "가격차트중복표시", QRect(6, 82, 90, 10)),
    });
}

// Dialog ids come from the page's namespace, while the control ids inside each template come from
// the pane's own. A new pane needs an id, a builder and a line here.
void AddChartTypePaneTemplates(ResourceModule& module)
{
    using namespace chart_type_page;
    module.AddDialog(IDD_CHART_TYPE_COMP, ChartTypeCompareTemplate());
    module.AddDialog(IDD_CHART_TYPE_ETC, ChartTypeSpecialTemplate());
    module.AddDialog(IDD_CHART_TYPE_PNF, ChartTypePointFigureTemplate());
    module.AddDialog(IDD_CHART_TYPE_RT, ChartTypeCurveTemplate());
    module.AddDialog(IDD_CHART_TYPE_MP, ChartTypeProfileTemplate());
}

QStringList ChartTypeCompareSymbols()
{
    // Splitting on an empty separator cuts between all characters and adds an empty piece at each
    // end, which SkipEmptyParts drops: "←→↖" gives three entries. A row number is therefore the
    // symbol's position in the string, so new symbols belong at the end. The cut is made per
    // UTF-16 unit, so a symbol outside the basic plane, such as an emoji, would fall into two
    // broken halves.
    return QString::fromUtf8("←→↖↗↓↑↙↘↕↔①②③④⑤⑥⑦⑧⑨⑩○●△▲▽▼▷▶◁◀☞☜☆★￦＄￥￡♡♥☏☎♧♣□■◇◆⊙▣◈◐◑♨？㈜㉿∞％℃")
        .split(QString(), Qt::SkipEmptyParts);
}

// Eleven names, rows 0 to 10. The texts carry no number of their own, so a method can only be told
// by its row, and inserting one in the middle shifts those after it.
QStringList ChartTypeCurveMethods()
{
    return {QStringLiteral("지수이평"),   QStringLiteral("최소자승"), QStringLiteral("단순이평"),
            QStringLiteral("가중이평"),   QStringLiteral("WELLES이평"), QStringLiteral("삼각이평"),
            QStringLiteral("변동이평"),   QStringLiteral("지체지수이평"), QStringLiteral("기하이평"),
            QStringLiteral("조화이평"),   QStringLiteral("적합이평")};
}

// The steps are uneven, so the minutes cannot be computed from the row: rows 0 to 2 give 20, 30
// and 40, but row 3 gives 60 and row 4 gives 120. Code that needs the number must look it up or
// read the text.
QStringList ChartTypeProfileTimes()
{
    return {QStringLiteral("20분"), QStringLiteral("30분"), QStringLiteral("40분"), QStringLiteral("60분"),
            QStringLiteral("120분")};
}

} // namespace chart_dialogs
