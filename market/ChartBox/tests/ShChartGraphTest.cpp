// The chart box hosting a graph control: made when the GraphCtrl property asks for one, its
// frame fed with the item's bars oldest first from one chart TR page.
#include "ShChartFixture.h"

#include "ChartHost/GraphCtrlInterface.h"

#include "platform/DlgCtrlId.h"

#include <QStringList>

namespace {

using ShChartGraph = ShChartFixture;

TEST_F(ShChartGraph, TheGraphPropertyMakesAGraphControlThatTheBoxFeeds)
{
    ExpectSwitchTakesOnlyZeroOrOne(&CShChart::setGraphCtrl, &CShChart::getGraphCtrl);
    if (HasFatalFailure())
        return;
    box.setCode(QStringLiteral("VIC"));
    box.m_rcReal = CRealRect(0, 0, 500, 320);
    ASSERT_EQ(box.Create(holder.hwnd, &form, 100), 1);
    IGraphCtrl* graph = box.GetGraph();
    ASSERT_NE(graph, nullptr) << "the chart control library has no graph control";
    EXPECT_EQ(box.GetChart(), nullptr);
    EXPECT_EQ(graph->GetChartID(0), 1000);
    box.AfterLoad();

    // One page of the item's bars in the period of the properties.
    ASSERT_EQ(box.sent.size(), 1);
    EXPECT_EQ(box.sent.first().code, QStringLiteral("VIC"));
    EXPECT_EQ(box.sent.first().marketCode, QStringLiteral("11"));
    EXPECT_EQ(box.sent.first().periodType, 4);
    EXPECT_GE(box.sent.first().count, 1);
    EXPECT_LE(box.sent.first().count, 500);

    // The box names the item in the frame's title: fed by the box, the frame asks for nothing
    // and so sets no title of its own.
    QStringList titles;
    for (QWidget* child : box.findChildren<QWidget*>())
        if (!child->accessibleName().isEmpty())
            titles.append(child->accessibleName());
    EXPECT_TRUE(titles.join(u'\n').contains(QStringLiteral("Vingroup["))) << titles.join(u'\n').toStdString();

    // The answer comes newest first; the graph frame holds it from its oldest bar.
    box.OnTrAnswer(QStringLiteral("420010"), box.LastSeq(), DayAnswer(3, QString()));
    EXPECT_EQ(graph->GetPacketTotSize(1000), 3);
    EXPECT_EQ(graph->GetStartDateTime(1000, 0, 0), 20240626.0);
    EXPECT_EQ(graph->GetEndDateTime(1000, 0, 0), 20240628.0);
    // Another sequence number is not the graph's.
    box.OnTrAnswer(QStringLiteral("420010"), box.LastSeq() + 5, DayAnswer(5, QString()));
    EXPECT_EQ(graph->GetPacketTotSize(1000), 3);

    // The graph control covers the box.
    QWidget* control = nullptr;
    for (QWidget* child : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (GetDlgCtrlID(child) == int(GRAPH_CTRL_ID))
            control = child;
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), QRect(0, 0, 500, 320));
}

} // namespace
