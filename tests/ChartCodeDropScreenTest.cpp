// Screen 0501 against the double: a code dragged from another program and dropped on the
// chart is confirmed by the user and shown on the chart as a comparison with its bars from
// the double; a text that names no code changes nothing. The task bar's chart-type marks
// follow the frame into its overlap kind.
#include "ChartScreenSupport.h"
#include "ChartTaskAllBar.h"

#include "ChartHost/ChartCtrl.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

namespace {

// Drops a text on the chart window where the drag manager would, every confirmation
// answered OK; the confirmations' texts.
QStringList DropOnChart(QWidget& window, const QString& text)
{
    QStringList asked;
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& message, const QString&, UINT) {
        asked << message;
        return IDOK;
    });
    QMimeData data;
    data.setText(text);
    // The drag enters first: the window that takes it is the one the drop goes to.
    const QPoint centre = window.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted()) << "the chart takes no drag";
    QDropEvent drop(QPointF(centre), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &drop);
    SetMessageBoxHook(previous);
    return asked;
}

TEST(ChartCodeDrop, ACodeDroppedFromAnotherProgramIsComparedOnTheChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(s.pane->GetCompareSubObject(0));
    CChartTaskAllBar* bar = static_cast<CChartCtrl*>(s.chart)->GetTaskBar();
    ASSERT_TRUE(bar);
    constexpr int kOverlapKind = 3;
    EXPECT_NE(bar->ChildView().m_nPriceKind, kOverlapKind);
    // The screen takes input once it has its answers.
    ASSERT_TRUE(WaitUntil([&] { return s.widget->isEnabled(); }));

    // Nothing a code: asked, then nothing shown.
    EXPECT_EQ(DropOnChart(*s.widget, QStringLiteral("not@a code")).size(), 1);
    QTest::qWait(300);
    EXPECT_FALSE(s.pane->GetCompareSubObject(0));

    const QStringList asked = DropOnChart(*s.widget, QStringLiteral("VNM\tVinamilk\nVIC\tVingroup"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("다른 프로그램에서 Drag&Drop을 실행했습니다.계속 진행 하시겠습니까?"));
    CObjectIndex* vnm = nullptr;
    EXPECT_TRUE(WaitUntil([&] {
        vnm = s.pane->GetCompareSubObject(0);
        return vnm && vnm->GetObjPacketCount(0, PDT_CLOSE) > 0;
    }, 15000)) << terminal.sample.serverLines.join(u'\n').toStdString();
    EXPECT_FALSE(s.pane->GetCompareSubObject(1)) << "only the first code is taken";
    // The frame turned into an overlap chart; the task bar's rows mark that kind now.
    EXPECT_EQ(s.pane->GetPriceKind(), kOverlapKind);
    EXPECT_EQ(bar->ChildView().m_nPriceKind, kOverlapKind);
}

} // namespace
