// The mini chart's data binding dialog, offscreen and modal as the chart control runs it,
// with the chart library's preview as its computing chart: the tree of the chart's layers
// and objects, the panels each object shows, and what Apply leaves in the record (compared
// field by field, objects included) and tells the chart window.
#include "MiniConfigSupport.h"

#include "records/INDICAFields.h"
#include "records/VOLUMEFields.h"

#include "ChartDialogs/ConfigMiniChartBind.h"
#include "ChartDialogs/MiniChartTypeIds.h"
#include "ChartDialogs/PreviewChart.h"

#include "ChartOverlay/ChartOverlay.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/DrawTypeComboBox.h"

#include <QTreeWidget>

// The names of this file stay in its own namespace: the tests are compiled in batches.
namespace mini_data_binding_test {

using namespace mini_type_ids;
using namespace mini_tests;

namespace {

// The preview builds an indicator of user data (data kind 6) without a definition file.
constexpr int kUserData = 6;

void AddIndicator(CProperty_YLAYER& layer, const char* name, int kind, int position, COLORREF colour)
{
    CProperty_INDICA& r = layer.m_indicators.append();
    r.m_logicName = QString::fromUtf8(name);
    r.m_objectKind = kind;
    r.m_listPosition = position;
    r.m_dataKind = kUserData;
    r.m_floatingPoint = 2;
    r.m_titleDisplayType = 3;
    CProperty_INDICA::CProperty_INDICA_SubDB line;
    line.m_lineName = r.m_logicName;
    line.m_color = colour;
    line.m_weight = 2;
    line.m_lineValue1 = 1;
    line.m_lineValue3 = 1;
    r.m_lines.append(line);
    r.m_baseLines.append({0, 50.0, 0, 0x777777, 1, 1});
    r.m_bindings.append({1, 2, QStringLiteral("a"), QStringLiteral("b"), 3});
}

// The price layer with the price, a compared item and two indicators; a volume layer with
// the volume and one indicator.
std::unique_ptr<CProperty_BASE> ObjectsChart()
{
    auto chart = std::make_unique<CProperty_BASE>();
    CProperty_PRICE& price = chart->m_price;
    price.m_layerId = 0;
    price.m_paneKind = 0;
    AddIndicator(price, "비교", 3, 1, 0x008000);
    AddIndicator(price, "A", 2, 2, 0x0000AA);
    AddIndicator(price, "C", 2, 3, 0x00AA00);
    CProperty_YLAYER& volumeLayer = chart->m_yLayers.append();
    volumeLayer.m_layerId = 1;
    volumeLayer.m_paneKind = 1;
    volumeLayer.m_hasVolume = 1;
    volumeLayer.m_volume.make();
    volumeLayer.m_volume->m_volumeOption13 = 0;
    AddIndicator(volumeLayer, "D", 2, 1, 0xAA0000);
    return chart;
}

// The fields in which two charts differ: the records' and those of each layer's volume and
// indicators.
std::string ObjectDifferences(const CProperty_BASE& a, const CProperty_BASE& b)
{
    QStringList out = ChartDiff(a, b);
    for (int i = 0; i < a.GetYLayerSize() && i < b.GetYLayerSize(); ++i) {
        const CProperty_YLAYER& x = i == 0 ? a.m_price : a.m_yLayers[i - 1];
        const CProperty_YLAYER& y = i == 0 ? b.m_price : b.m_yLayers[i - 1];
        const QString layer = QStringLiteral("layer %1/").arg(i);
        if (x.m_volume && y.m_volume)
            DiffInto(out, layer + QStringLiteral("volume/"), *x.m_volume.get(), *y.m_volume.get());
        if (x.m_indicators.size() != y.m_indicators.size()) {
            out << layer + QStringLiteral("indicators count");
            continue;
        }
        for (qsizetype j = 0; j < x.m_indicators.size(); ++j)
            DiffInto(out, layer + x.m_indicators[j].m_logicName + QLatin1Char('/'), x.m_indicators[j],
                     y.m_indicators[j]);
    }
    return out.join(QStringLiteral(", ")).toStdString();
}

struct TreeRow {
    QString text;
    int data;
};

QList<TreeRow> Children(QTreeWidget* tree, int root)
{
    QList<TreeRow> rows;
    QTreeWidgetItem* layer = tree ? tree->topLevelItem(root) : nullptr;
    for (int i = 0; layer && i < layer->childCount(); ++i)
        rows.append({layer->child(i)->text(0), layer->child(i)->data(0, Qt::UserRole).toInt()});
    return rows;
}

bool operator==(const TreeRow& a, const TreeRow& b)
{
    return a.text == b.text && a.data == b.data;
}

std::ostream& operator<<(std::ostream& out, const TreeRow& row)
{
    return out << row.text.toStdString() << " " << row.data;
}

QTreeWidgetItem* FindItem(QTreeWidget* tree, const QString& text)
{
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    for (QTreeWidgetItem* item : found) {
        if (item->parent())
            return item;
    }
    return nullptr;
}

void ClickObject(CConfigMiniChartBind& dialog, const QString& text)
{
    auto* tree = Item<QTreeWidget>(dialog, IDC_KIND_TREE);
    QTreeWidgetItem* item = tree ? FindItem(tree, text) : nullptr;
    ASSERT_NE(item, nullptr) << text.toStdString();
    item->parent()->setExpanded(true);
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    EXPECT_EQ(tree->currentItem(), item);
}

bool Shown(CDialog& dialog, UINT id)
{
    QWidget* control = dialog.GetDlgItem(id);
    EXPECT_NE(control, nullptr) << "control " << id;
    return control && control->isVisible();
}

struct Host {
    QList<Logged> log;
    LoggingWindow chartWindow{QStringLiteral("chart"), log};
};

const Logged kNotice{QStringLiteral("chart"), WM_CHART_PROPERTY_CHANGE, 10, 0};

} // namespace

// An indicator picked in a layer of several kinds: the tree selects it and the panel shows its
// line; the colour and draw type edited go to that object alone on Apply, its bindings and
// base lines staying; Apply and OK tell the chart (10, 0).
TEST(MiniDataBinding, AppliedIndicatorChangesOnlyWhatThePanelEdits)
{
    InstallChartOverlay();
    auto chart = ObjectsChart();
    auto expected = Copy(*chart);
    CProperty_INDICA::CProperty_INDICA_SubDB& line = expected->m_price.m_indicators[1].m_lines[0];
    line.m_color = 0x00FF00;
    line.m_drawType = 2;
    line.m_subType = 0x0000FF;
    line.m_subType2 = 0xFF0000;

    Host host;
    CConfigMiniChartBind dialog;
    dialog.SetChart(chart.get());
    dialog.SetParentWnd(&host.chartWindow);
    dialog.DoSelectChartObject(2, QStringLiteral("A"), 0, 2, 0);
    QList<Logged> afterApply;
    const int result = RunModal(dialog, [&] {
        ASSERT_NE(dialog.GetPreviewWnd(), nullptr) << "the chart library's preview";
        auto* tree = Item<QTreeWidget>(dialog, IDC_KIND_TREE);
        ASSERT_EQ(tree->topLevelItemCount(), 2);
        EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("거래량"));
        EXPECT_EQ(Children(tree, 0), (QList<TreeRow>{{QStringLiteral("가격차트"), 0}, {QStringLiteral("비교"), 103},
                                                      {QStringLiteral("A"), 202}, {QStringLiteral("C"), 302}}));
        EXPECT_EQ(Children(tree, 1), (QList<TreeRow>{{QStringLiteral("거래량"), 1}, {QStringLiteral("D"), 102}}));
        ASSERT_NE(tree->currentItem(), nullptr);
        EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("A"));
        EXPECT_TRUE(Shown(dialog, IDC_MB_LINE_COLOUR));
        EXPECT_FALSE(Shown(dialog, IDC_UP_OUT)) << "the price panel is hidden";
        EXPECT_EQ(Item<CColourPicker>(dialog, IDC_MB_LINE_COLOUR)->GetColour(), COLORREF(0x0000AA));
        EXPECT_EQ(Item<QLineEdit>(dialog, IDC_MB_DECIMAL)->text(), QStringLiteral("2"));
        EXPECT_FALSE(Checked(dialog, IDC_MB_DEFAULT_DECIMAL));
        EXPECT_EQ(Item<QComboBox>(dialog, IDC_MB_TITLE_DISPLAY)->currentIndex(), 3);
        EXPECT_EQ(dialog.GetPropertyAfterEvent(), -1);

        PickColour(dialog, IDC_MB_LINE_COLOUR, 0x00FF00);
        auto* drawTypes = Item<CDrawTypeComboBox>(dialog, IDC_MB_DRAW_TYPE);
        Pick(drawTypes, EntryOf(drawTypes, 2));
        EXPECT_TRUE(Shown(dialog, IDC_MB_OSC_BASE)) << "the oscillator's base";
        EXPECT_EQ(Item<CColourPicker>(dialog, IDC_MB_UP_COLOUR)->GetColour(), COLORREF(0x0000FF));
        EXPECT_EQ(dialog.GetPropertyAfterEvent(), 0);
        EXPECT_EQ(ObjectDifferences(*Copy(*ObjectsChart()), *chart), "") << "nothing applied before Apply";

        ClickItem(dialog, IDC_MT_APPLY);
        afterApply = host.log;
        EXPECT_EQ(ObjectDifferences(*expected, *chart), "");
        EXPECT_EQ(dialog.GetPropertyAfterEvent(), -1);
        // The preview counts A among the indicators of its kind: C, the second, stays.
        CProperty_BASE computed;
        dialog.GetPreviewWnd()->GetChartGlobalProperty(&computed, 1);
        QStringList previewLines;
        for (qsizetype i = 0; i < computed.m_price.m_indicators.size(); ++i) {
            const CProperty_INDICA& object = computed.m_price.m_indicators[i];
            previewLines << QStringLiteral("%1 %2").arg(object.m_logicName).arg(object.m_lines.value(0).m_color, 0, 16);
        }
        EXPECT_EQ(previewLines.join(QStringLiteral(", ")).toStdString(), "비교 8000, A ff00, C aa00");
        ClickItem(dialog, IDC_MT_OK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(afterApply, QList<Logged>{kNotice});
    EXPECT_EQ(host.log, (QList<Logged>{kNotice, kNotice}));
    EXPECT_EQ(ObjectDifferences(*expected, *chart), "");
    EXPECT_EQ(dialog.GetPropertyAfterEvent(), 0);
}

// Opened on the price: the price panel with the bands of a volume-at-price chart; its edits are
// in the record at once, and neither the price nor the volume changes anything else on Apply.
// An indicator's edits not applied are gone with Cancel.
TEST(MiniDataBinding, PriceAndVolumeApplyOnlyTheirFields)
{
    InstallChartOverlay();
    auto chart = ObjectsChart();
    chart->m_price.m_priceOption1 = 4;
    chart->m_price.m_bindings.append({7, 8, QStringLiteral("p"), QStringLiteral("q"), 9});
    chart->m_yLayers[0].m_volume->m_bindings.append({4, 5, QStringLiteral("v"), QStringLiteral("w"), 6});
    auto expected = Copy(*chart);
    expected->m_price.m_upOutColor = 0x112233;
    expected->m_price.m_bandSize = 30;

    Host host;
    CConfigMiniChartBind dialog;
    dialog.SetChart(chart.get());
    dialog.SetParentWnd(&host.chartWindow);
    dialog.DoSelectChartObject(0, QString(), 0, 0, 0);
    QList<Logged> afterApply;
    const int result = RunModal(dialog, [&] {
        auto* tree = Item<QTreeWidget>(dialog, IDC_KIND_TREE);
        ASSERT_NE(tree->currentItem(), nullptr);
        EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("가격차트"));
        EXPECT_NE(tree->currentItem()->parent(), nullptr);
        EXPECT_TRUE(Shown(dialog, IDC_UP_OUT));
        EXPECT_FALSE(Shown(dialog, IDC_MB_INDICA_GROUP)) << "the indicator panel is hidden";
        EXPECT_TRUE(Shown(dialog, IDC_MT_BAND_SIZE)) << "the bands of a volume-at-price chart";

        PickColour(dialog, IDC_UP_OUT, 0x112233);
        EXPECT_EQ(chart->m_price.m_upOutColor, COLORREF(0x112233));
        TypeInto(Item<QLineEdit>(dialog, IDC_MT_BAND_SIZE), QStringLiteral("30"));
        EXPECT_EQ(chart->m_price.m_bandSize, 30);
        ClickObject(dialog, QStringLiteral("거래량"));
        EXPECT_TRUE(Shown(dialog, IDC_MB_INDICA_GROUP));
        EXPECT_FALSE(Shown(dialog, IDC_UP_OUT));
        ClickItem(dialog, IDC_MT_APPLY);
        afterApply = host.log;
        EXPECT_EQ(ObjectDifferences(*expected, *chart), "") << "after Apply on the volume";

        ClickObject(dialog, QStringLiteral("D"));
        PickColour(dialog, IDC_MB_LINE_COLOUR, 0x00FFFF);
        ClickItem(dialog, IDC_MT_CANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(afterApply, QList<Logged>{kNotice});
    EXPECT_EQ(host.log, afterApply) << "Cancel tells nothing";
    EXPECT_EQ(ObjectDifferences(*expected, *chart), "") << "an edit not applied stays out of the record";
}

// Without an object to apply to, Apply asks for one and still tells the chart.
TEST(MiniDataBinding, ApplyWithoutAnObjectAsksForOne)
{
    InstallChartOverlay();
    auto chart = ObjectsChart();
    auto expected = Copy(*chart);
    QStringList boxes;
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
        boxes << text;
        return IDOK;
    });
    Host host;
    CConfigMiniChartBind dialog;
    dialog.SetChart(chart.get());
    dialog.SetParentWnd(&host.chartWindow);
    RunModal(dialog, [&] {
        auto* tree = Item<QTreeWidget>(dialog, IDC_KIND_TREE);
        EXPECT_EQ(tree->currentItem(), nullptr);
        EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
        ClickItem(dialog, IDC_MT_APPLY);
        ClickItem(dialog, IDC_MT_CANCEL);
    });
    SetMessageBoxHook(previous);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("변경할 개체를 선택하세요")});
    EXPECT_EQ(host.log, QList<Logged>{kNotice});
    EXPECT_EQ(ObjectDifferences(*expected, *chart), "");
}

} // namespace mini_data_binding_test
