// Swing points on the sample chart screen, end to end: on screen 0501's day chart the function
// strip's swing tool opens the swing dialog; the data-count method with the high-low link
// and the automatic trend lines, confirmed, puts the zigzag through the turns on the chart
// with its two dash-dot-dot verticals through the highest peak and the lowest trough.
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"

#include "ChartDialogs/LogicObjectDialogIds.h"
#include "ChartDialogs/ObjectSwingDlg.h"
#include "ChartPaint/BasicBlock.h"
#include "PaneRecording.h"
#include "platform/GdiColor.h"

#include "pane/DrawBlock.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTimer>

namespace {

using namespace logic_dialog_ids;
using namespace object_dialog_ids;

void TurnOn(CObjectSwingDlg& dialog, UINT id)
{
    if (auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id)); button && !button->isChecked())
        button->click();
}

TEST(ChartSwingPoints, TheDataCountMethodWithTheHighLowLinkDrawsTheZigzagThroughTheTurns)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = OpenDialog<CObjectSwingDlg>();
        if (!dialog)
            return;
        seen = true;
        TurnOn(*dialog, IDC_SWING_RADIO_COUNT);
        if (auto* count = qobject_cast<QLineEdit*>(dialog->GetDlgItem(IDC_SWING_EDIT_VALUE)))
            count->setText(QStringLiteral("3"));
        TurnOn(*dialog, IDC_SWING_CHECK_TREND);
        TurnOn(*dialog, IDC_SWING_CHECK_AUTOTREND);
        if (auto* ok = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(IDC_LOGIC_BUTTON_SAVE)))
            ok->click();
        if (dialog->isVisible())
            dialog->done(0);
    });
    s.chart->ChangeFUNCToolType(126, 1, 0);
    ASSERT_TRUE(seen) << "the swing tool opened no dialog";

    CDrawBlock* price = s.pane->GetDrawBlock(0);
    ASSERT_TRUE(price);
    ASSERT_TRUE(WaitUntil([&] { return price->m_bShowSwing == 1; }, 5000)) << "the swing points are not shown";
    const CObjectElement* peaks = price->m_SwingObject.GetObjElement(0);
    const CObjectElement* troughs = price->m_SwingObject.GetObjElement(1);
    ASSERT_TRUE(peaks && troughs);
    ASSERT_GE(peaks->GetElementPacket()->GetPacketSize(), 2) << "the day bars have too few turns";
    ASSERT_GE(troughs->GetElementPacket()->GetPacketSize(), 2);

    const QList<PaintRecord> records = RecordPaneDraw(*s.pane);
    const CRect block = price->m_rcBlock;
    // The verticals: dash-dot-dot, in the pane's text colour, from the block's top to its bottom.
    const QColor text = ColorFromRef(s.pane->GetBlockTextColor());
    QList<int> verticals;
    int legs = 0;
    for (const PaintRecord& r : records) {
        if (r.kind != PaintRecord::Line || r.points.size() != 2 || r.pen.color() != text)
            continue;
        const QPoint a = r.points[0], b = r.points[1];
        if (r.pen.style() == Qt::DashDotDotLine && a.x() == b.x() && a.y() == block.top && b.y() == block.bottom)
            verticals << a.x();
        else if (r.pen.style() == Qt::SolidLine && a.x() != b.x() && a.y() != b.y() && block.PtInRect(CPoint(a.x(), a.y())))
            ++legs;
    }
    ASSERT_EQ(verticals.size(), 2) << "the highest peak's and the lowest trough's verticals";
    EXPECT_NE(verticals[0], verticals[1]);
    EXPECT_GE(legs, 3) << "the zigzag's legs between the turns";
}

} // namespace
