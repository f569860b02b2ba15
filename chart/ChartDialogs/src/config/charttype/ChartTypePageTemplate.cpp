/*
 * Supplies the chart type page with its two dialog templates, the fixed texts of its combo boxes
 * and its kind tree. Both templates take the pane area from one rectangle, so the placeholder on
 * the page and the separate pane window agree in size, and both are registered with a resource
 * module under their own ids. The tree is filled at run time, and its icon is painted rather than
 * loaded.
 */
#include "config/charttype/ChartTypePageTemplate.h"

#include "ChartDialogs/ConfigSubChartTypeIds.h"
#include "ChartDialogs/DialogIds.h"
#include "ChartKernel/PricePropertyKeys.h"

#include "platform/WinStyles.h"

#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

namespace chart_dialogs {

namespace {

// The pane area's place on the page, below the caption of its group; the pane window takes
// its size.
const QRect kPaneArea(196, 144, 190, 112);

} // namespace

// Controls ending in false start hidden: the data type label and its combo, the pane area
// placeholder and the graph note. They stay out of sight until something shows them.
DialogTemplate ChartTypePageTemplate()
{
    using namespace chart_type_page;
    const QString button = QStringLiteral("Button");
    const QString label = QStringLiteral("Static");
    const QString combo = QStringLiteral("ComboBox");
    const auto check = [&](UINT id, const char* text, QRect units) {
        return ControlTemplate{id, button, QString::fromUtf8(text), units, BS_AUTOCHECKBOX, true};
    };
    const auto radio = [&](UINT id, const char* text, QRect units) {
        return ControlTemplate{id, button, QString::fromUtf8(text), units, BS_AUTORADIOBUTTON, true};
    };
    // Takes an id, because the pane group needs one of its own; the other two groups pass
    // IDC_STATIC.
    const auto group = [&](UINT id, const char* text, QRect units) {
        return ControlTemplate{id, button, QString::fromUtf8(text), units, BS_GROUPBOX, true};
    };
    const auto colour = [&](UINT id, QRect units) {
        return ControlTemplate{id, button, QString(), units, BS_PUSHBUTTON, true};
    };
    const auto text = [&](UINT id, const char* caption, QRect units, bool visible = true) {
        return ControlTemplate{id, label, QString::fromUtf8(caption), units, 0, visible};
    };

    DialogTemplate dialog;
    dialog.units = QSize(395, 262);
    dialog.style = WS_CHILD;
    // The colour rows stand 14 units apart, with fields at y 13, 27, 41 and so on to 97, so a new
    // row means shifting those below it. The pane area covers x 196 to 386 and y 144 to 256, which
    // keeps it inside its group box (x 192 to 391, y 134 to 258).
    dialog.controls = {
        // The kinds, beside the preview.
        // 55 units wide: the preview stands 93 pixels right of its place on the other pages.
        {IDC_KIND_TREE, QStringLiteral("SysTreeView32"), QString(), QRect(4, 4, 55, 154), 0, true},

        group(IDC_STATIC, "색상설정", QRect(192, 2, 199, 130)),
        text(IDC_STATIC, "상승/양봉", QRect(198, 15, 56, 8)),
        colour(IDC_UP_OUT, QRect(256, 13, 32, 12)),
        colour(IDC_UP_IN, QRect(290, 13, 32, 12)),
        check(IDC_UP_FILL, "채우기", QRect(326, 14, 60, 10)),
        text(IDC_STATIC, "상승/음봉", QRect(198, 29, 56, 8)),
        colour(IDC_UPDN_OUT, QRect(256, 27, 32, 12)),
        colour(IDC_UPDN_IN, QRect(290, 27, 32, 12)),
        check(IDC_UPDN_FILL, "채우기", QRect(326, 28, 60, 10)),
        text(IDC_STATIC, "하락/양봉", QRect(198, 43, 56, 8)),
        colour(IDC_DNUP_OUT, QRect(256, 41, 32, 12)),
        colour(IDC_DNUP_IN, QRect(290, 41, 32, 12)),
        check(IDC_DNUP_FILL, "채우기", QRect(326, 42, 60, 10)),
        text(IDC_STATIC, "하락/음봉", QRect(198, 57, 56, 8)),
        colour(IDC_DN_OUT, QRect(256, 55, 32, 12)),
        colour(IDC_DN_IN, QRect(290, 55, 32, 12)),
        check(IDC_DN_FILL, "채우기", QRect(326, 56, 60, 10)),
        text(IDC_STATIC, "매물 색상", QRect(198, 71, 56, 8)),
        colour(IDC_OFF_OUT, QRect(256, 69, 32, 12)),
        colour(IDC_OFF_IN, QRect(290, 69, 32, 12)),
        check(IDC_OFF_FILL, "채우기", QRect(326, 70, 60, 10)),
        text(IDC_STATIC, "라인 색상", QRect(198, 85, 56, 8)),
        colour(IDC_LINE_COLOUR, QRect(256, 83, 32, 12)),
        {IDC_LINE_STYLE, combo, QString(), QRect(290, 83, 46, 12), 0, true},
        {IDC_LINE_WEIGHT, combo, QString(), QRect(338, 83, 48, 12), 0, true},
        text(IDC_UNCHANGED_LABEL, "보합", QRect(198, 99, 24, 8)),
        {IDC_UNCHANGED_MODE, combo, QString(), QRect(224, 97, 64, 12), 0, true},
        colour(IDC_UNCHANGED_COLOUR, QRect(290, 97, 32, 12)),
        check(IDC_GRADATION, "봉 입체효과", QRect(326, 98, 62, 10)),
        radio(IDC_BASIS_OPEN, "시가기준", QRect(198, 115, 50, 10)),
        radio(IDC_BASIS_CLOSE, "종가기준", QRect(250, 115, 50, 10)),
        text(IDC_STATIC, "데이터구성", QRect(302, 116, 40, 8), false),
        {IDC_DATA_TYPE, combo, QString(), QRect(342, 114, 44, 12), 0, false},

        group(IDC_PANE_GROUP, "세부속성", QRect(192, 134, 199, 124)),
        text(IDC_PANE_AREA, "", kPaneArea, false),

        group(IDC_STATIC, "기타화면설정", QRect(4, 162, 184, 96)),
        check(IDC_LH_RATIO, "최저가 대비 최고가 등락율(LH)", QRect(10, 174, 170, 10)),
        check(IDC_LC_RATIO, "최저가 대비 현재가 등락률(LC)", QRect(10, 186, 170, 10)),
        check(IDC_HC_RATIO, "최고가 대비 현재가 등락율(HC)", QRect(10, 198, 170, 10)),
        check(IDC_MA_BOX, "이평박스(고저표시)", QRect(10, 212, 84, 10)),
        check(IDC_MULTI_PERIOD, "다중주기(고저표시)", QRect(96, 212, 84, 10)),
        check(IDC_RATIO_CHART, "비율차트 : ", QRect(10, 226, 50, 10)),
        {IDC_RATIO_CHART_BASIS, combo, QString(), QRect(62, 224, 110, 12), 0, true},
        text(IDC_GRAPH_NOTE, "※ 가공된 데이터 형태이며 제작은 도움말을 참고하세요", QRect(10, 242, 176, 10), false),
    };
    return dialog;
}

// Holds one hidden static that fills the window. It starts at 0, 0 because kPaneArea's own
// position counts from the page, and it reuses the id of the page's placeholder, so the same id
// finds the area in either window.
DialogTemplate ChartTypePaneAreaTemplate()
{
    DialogTemplate dialog;
    dialog.units = kPaneArea.size();
    dialog.style = WS_CHILD;
    dialog.controls = {{chart_type_page::IDC_PANE_AREA, QStringLiteral("Static"), QString(), QRect(QPoint(0, 0), kPaneArea.size()), 0,
                        false}};
    return dialog;
}

void AddChartTypePageTemplates(ResourceModule& module)
{
    module.AddDialog(chart_type_page::IDD_CONFIG_SUB_CHART_TYPE, ChartTypePageTemplate());
    module.AddDialog(chart_type_page::IDD_CHART_TYPE_PANE_AREA, ChartTypePaneAreaTemplate());
}

// Combo rows are known by position, here 0 to 2, so reordering the texts changes what a row number
// means.
QStringList ChartTypeUnchangedModeItems()
{
    return {QStringLiteral("전봉색상"), QStringLiteral("전값대비"), QStringLiteral("보합색")};
}

QStringList ChartTypeRatioBasisItems()
{
    return {QStringLiteral("현재시작위치기준"), QStringLiteral("전체시작위치기준"), QStringLiteral("마지막위치기준")};
}

QStringList ChartTypeDataTypeItems()
{
    return {QStringLiteral("시고저종"), QStringLiteral("시고종"), QStringLiteral("시저종"), QStringLiteral("시종"),
            QStringLiteral("고저")};
}

// A row number cannot be carried from one kind to another: "시종" is row 5 for kind 2 but row 3 in
// the list other kinds fall back on. The combo has to be refilled, and its selection worked out
// again, when the kind changes.
QStringList ChartTypeDataTypeItems(int priceKind)
{
    if (priceKind == 2)
        return {QStringLiteral("시고저종"), QStringLiteral("고저종"), QStringLiteral("시고저"), QStringLiteral("시고종"),
                QStringLiteral("시저종"), QStringLiteral("시종"), QStringLiteral("고저")};
    if (priceKind == 1 || priceKind == 7 || priceKind == 8 || priceKind == 9 || priceKind == 20)
        return {QStringLiteral("시"), QStringLiteral("고"), QStringLiteral("저"), QStringLiteral("종")};
    // Any other number ends here, including negative and unknown ones, so the combo is never left
    // empty.
    return ChartTypeDataTypeItems();
}

QIcon ChartTypeKindIcon()
{
    // Paints one state of the image; it runs once for the normal pixmap and once for the selected
    // one.
    const auto mark = [](bool selected) {
        QPixmap pixmap(16, 14);
        // A new QPixmap has undefined contents, so it must be cleared before painting.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setPen(QColor(0x40, 0x40, 0x80));
        painter.setBrush(selected ? QBrush(QColor(0xFF, 0x80, 0x00)) : QBrush(Qt::white));
        painter.drawRect(2, 3, 4, 8);
        painter.drawRect(9, 1, 4, 10);
        // The wicks come after the bodies so that they show across the fill: the first body spans
        // x 2 to 6 and its wick runs down the middle at 4.
        painter.drawLine(4, 1, 4, 13);
        painter.drawLine(11, 0, 11, 13);
        return pixmap;
    };
    QIcon icon(mark(false));
    // Qt picks this pixmap by itself for a selected row, so no code has to swap icons.
    icon.addPixmap(mark(true), QIcon::Selected);
    return icon;
}

// Replaces whatever the tree held, so it can be called again. If currentKind is not in the list,
// no row is made current here; if it occurs twice, the last one wins.
void FillKindTree(QTreeWidget& tree, const QList<int>& kinds, int currentKind)
{
    // Blocks the tree's own signals until the function returns. Without it, clear and
    // setCurrentItem could run selection handlers on a half-filled tree.
    const QSignalBlocker quiet(&tree);
    tree.clear();
    tree.setHeaderHidden(true);
    tree.setRootIsDecorated(false);
    // Matches the size painted in ChartTypeKindIcon; change both together.
    tree.setIconSize(QSize(16, 14));
    const QIcon icon = ChartTypeKindIcon();
    // The naming splits at 20: kind 19 takes its name from KindName, kind 20 from GraphKindName.
    for (const int kind : kinds) {
        // The names keep the doubled ampersand of menu texts ("P&&F차트"); a tree row shows one.
        QString name = kind < 20 ? PriceProperty::KindName(kind) : PriceProperty::GraphKindName(kind);
        name.replace(QStringLiteral("&&"), QStringLiteral("&"));
        // Passing the tree as parent appends the row and hands over ownership; the next clear
        // deletes it.
        auto* item = new QTreeWidgetItem(&tree, QStringList{name});
        // The kind travels with the row, so a handler need not work it out from the row's position
        // or text.
        item->setData(0, Qt::UserRole, kind);
        item->setIcon(0, icon);
        if (kind == currentKind)
            tree.setCurrentItem(item);
    }
}

} // namespace chart_dialogs
