// The mini chart's single-page object dialog offscreen, with the chart library's preview as
// its computing chart: the object the host names opened without a write into the record,
// the rows and controls each kind and indicator shows, the handlers' fields and change
// levels, the moving-average list, the logic kinds, the volume, and what Apply, OK and
// "종료" tell the chart window.
#include "MiniIndicatorSupport.h"

#include "ChartWidgets/DrawTypeComboBox.h"

#include <functional>

namespace mini_indicator_dialog_test {

using namespace mini_indicate_ids;
using namespace mini_indicator_tests;
using namespace object_fields;

TEST_F(MiniIndicatorDialog, OpensOnTheHostsObjectAndWritesNothingWhileLoading)
{
    DefineIndicator(QStringLiteral("MACD"), {QStringLiteral("MACD(%단기%,%장기%)")},
                    {{"단기", 0, 12}, {"장기", 0, 26}, {"방법", 2, 1}});
    AddIndicator(0, QStringLiteral("RSI"), {QStringLiteral("RSI")});
    CProperty_INDICA& macd = AddIndicator(0, QStringLiteral("MACD"), {QStringLiteral("MACD(%단기%,%장기%)")},
                                          {{"단기", 0, 9}, {"장기", 0, 30}});
    macd.m_baseLines = {{0, 0.0, 0, 0x111111, 0, 1}, {1, 70.0, 0, 0x222222, 0, 1}, {0, 50.5, 1, 0x333333, 2, 1}};
    const QByteArray before = logic_tests::Image(m_chart);

    // The host counts the price layer's objects from 1: its 2 is the record 1.
    CConfigMiniChartIndicate& dialog = Open(QStringLiteral("MACD"), 2, 0, 2);
    EXPECT_EQ(dialog.GetSelObject(), 1);
    EXPECT_EQ(dialog.GetCurIndica(), &macd);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("MACD 설정"));
    EXPECT_EQ(dialog.Caption(), QStringLiteral("MACD 설정"));
    // The rows both the record and the definition have, the definition's names, the
    // record's values; the line names with the definition's values.
    EXPECT_EQ(VariableRows(), Texts({"단기:e", "장기:e"}));
    EXPECT_EQ(Text(IDC_VAR_EDIT[0]), QStringLiteral("9"));
    EXPECT_EQ(Text(IDC_VAR_EDIT[1]), QStringLiteral("30"));
    EXPECT_EQ(Rows(IDC_LINE_LIST), Texts({"MACD(12,26)", "Signal"}));
    EXPECT_EQ(Rows(IDC_BASE_LIST), Texts({"0.000", "50.500"})) << "the lines, not the zones";
    EXPECT_EQ(Text(IDC_BASE_VALUE), QStringLiteral("0.000"));
    EXPECT_TRUE(Enabled(IDC_BASE_ADD));
    EXPECT_EQ(Level(), -1);
    EXPECT_EQ(logic_tests::Image(m_chart), before) << "loading writes nothing into the record";

    // The base-line pane: narrowed out at the start, widened and narrowed by its button.
    const int narrow = dialog.width();
    Click(IDC_BASE_PANE_TOGGLE);
    EXPECT_EQ(dialog.width(), narrow + CConfigMiniChartIndicate::kBasePaneWidth);
    EXPECT_EQ(Text(IDC_BASE_PANE_TOGGLE), QStringLiteral("기준선설정 ◀"));
    Click(IDC_BASE_PANE_TOGGLE);
    EXPECT_EQ(dialog.width(), narrow);
    EXPECT_EQ(Text(IDC_BASE_PANE_TOGGLE), QStringLiteral("기준선설정 ▶"));

    // Records the host names by their kind's own index.
    CDBSubSIGNAL cross;
    cross.m_variables.append({QStringLiteral("기간"), 0, 9.0});
    logic_tests::WriteItem(SysItem("Signal", QStringLiteral("Cross.sgl")), cross);
    CProperty_SIGNAL& signal = Layer(1).m_signals.append();
    signal.m_logicName = QStringLiteral("Cross");
    signal.m_params.append({QStringLiteral("기간"), 0, 15.0});
    Open(QStringLiteral("Cross"), 9, 1, 0);
    EXPECT_EQ(Rows(IDC_LINE_LIST), Texts({"Cross"}));
    EXPECT_EQ(Text(IDC_VAR_EDIT[0]), QStringLiteral("15"));
    EXPECT_EQ(m_dialog->GetSelObject(), 0) << "index kept on another layer";
}

} // namespace mini_indicator_dialog_test
