// Which dialog a mini chart's property event opens for a selected object, and the object
// index the dialog is given.
#include "ChartHost/MiniChartObjectDialogs.h"

#include "BuildPaths.h"

#include "ChartDialogs/ConfigMiniChartBind.h"
#include "ChartDialogs/MiniChartTypeIds.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartOverlay/ChartOverlay.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

namespace mini_chart_object_dialogs_tests {

TEST(MiniChartObjectDialogs, TheSelectionChoosesTheDialogAndTheObjectsPosition)
{
    // Pane 1 holds RSI (object id 7), the price average (id 3) and a bound indicator (id 9).
    CProperty_BASE chart;
    chart.m_price.m_layerId = 0;
    CProperty_YLAYER& pane = chart.m_yLayers.append();
    pane.m_layerId = 1;
    const auto add = [&](const char* name, int id, int kind) {
        CProperty_INDICA& object = pane.m_indicators.append();
        object.m_logicName = QString::fromUtf8(name);
        object.m_listPosition = id;
        object.m_yScaleType = kind;
    };
    add("RSI", 7, 4);
    add("가격이동평균", 3, 4);
    add("Bound", 9, 6);

    struct Case {
        const char* name;
        const char* selected;
        int kind;
        int pane;
        int object;
        bool graph;
        MiniChartObjectDialog dialog;
        int position;
    };
    using D = MiniChartObjectDialog;
    const Case cases[] = {
        {"an indicator", "RSI", 1, 1, 5, false, D::IndicatorFrame, 5},
        {"an object found by its id", "RSI", 2, 1, 7, false, D::IndicatorFrame, 0},
        {"an average found by its id", "", 2, 1, 3, false, D::MovingAverages, 1},
        {"an average by the given name only", "이평그물지표", 2, 1, 42, false, D::MovingAverages, 42},
        {"a bound indicator, by its id", "Bound", 2, 1, 9, false, D::Binding, 9},
        {"a bound indicator of the graph control", "Bound", 2, 1, 9, true, D::IndicatorFrame, 2},
        {"an object not found", "RSI", 2, 1, 8, false, D::IndicatorFrame, 8},
        {"the chart type", "", 0, 0, 0, false, D::None, 0},
        {"nothing selected", "", -1, -1, -1, false, D::None, -1},
        {"a bound object", "", 3, 1, 9, false, D::None, 9},
    };
    for (const Case& c : cases) {
        MiniChartObjectRequest request;
        request.chart = &chart;
        request.name = QString::fromUtf8(c.selected);
        request.kind = c.kind;
        request.pane = c.pane;
        request.object = c.object;
        request.graphControl = c.graph;
        const MiniChartObjectChoice choice = ChooseMiniChartObjectDialog(request);
        EXPECT_EQ(choice.dialog, c.dialog) << c.name;
        EXPECT_EQ(choice.object, c.position) << c.name;
    }
    // Without a chart record nothing is found: the frame gets the given index.
    MiniChartObjectRequest bare;
    bare.kind = 2;
    bare.object = 7;
    EXPECT_EQ(ChooseMiniChartObjectDialog(bare).dialog, MiniChartObjectDialog::IndicatorFrame);
    EXPECT_EQ(RunMiniChartObjectDialog(MiniChartObjectRequest{}), MiniChartObjectDialog::None);
}

// The binding dialog computes the chart in its preview and takes the applied object back
// from it: the preview finds the chart's other indicators by the screen's chart folders, so
// the bound object is the one it counts among them, and the edit reaches the chart.
TEST(MiniChartObjectDialogs, TheBindingDialogAppliesTheBoundObjectBesideTheChartsIndicators)
{
    InstallChartOverlay();
    QTemporaryDir user;
    ASSERT_TRUE(user.isValid());
    CProperty_BASE chart;
    chart.m_price.m_layerId = 0;
    const auto add = [&](const char* name, int id, int dataKind, int scale) {
        CProperty_INDICA& object = chart.m_price.m_indicators.append();
        object.m_logicName = QString::fromUtf8(name);
        object.m_listPosition = id;
        object.m_dataKind = dataKind;
        object.m_yScaleType = scale;
        CProperty_INDICA::CProperty_INDICA_SubDB line;
        line.m_lineName = object.m_logicName;
        line.m_weight = 1;
        object.m_lines.append(line);
    };
    add("MACD", 1, 0, 2);  // an item of the sample's system chart folder
    add("Bound", 2, 6, 6); // user data, no item file

    QWidget control;
    MiniChartObjectRequest request;
    request.control = &control;
    request.chart = &chart;
    request.sysFolder = RootFile(QStringLiteral("sample/Data/Chart"));
    request.userFolder = user.path();
    request.trNumber = QStringLiteral("0503");
    request.name = QStringLiteral("Bound");
    request.kind = 2;
    request.pane = 0;
    request.object = 2;

    // The user hides the bound object's name, applies and closes with OK.
    int applied = 0;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<CConfigMiniChartBind*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (const UINT id : {mini_type_ids::IDC_MB_SHOW_TITLE, mini_type_ids::IDC_MT_APPLY}) {
            if (auto* button = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(id)))
                button->click();
        }
        ++applied;
        dialog->EndDialog(IDOK);
    });
    poll.start();
    EXPECT_EQ(RunMiniChartObjectDialog(request), MiniChartObjectDialog::Binding);
    poll.stop();
    ASSERT_EQ(applied, 1);
    QStringList names;
    for (qsizetype i = 0; i < chart.m_price.m_indicators.size(); ++i)
        names << chart.m_price.m_indicators[i].m_logicName;
    EXPECT_EQ(names, (QStringList{QStringLiteral("MACD"), QStringLiteral("Bound")}));
    EXPECT_EQ(chart.m_price.m_indicators[1].m_showTitle, 0) << "the bound object's edit applied";
    EXPECT_EQ(chart.m_price.m_indicators[0].m_showTitle, 1);
}

} // namespace mini_chart_object_dialogs_tests
