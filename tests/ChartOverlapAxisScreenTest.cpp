// The overlap axis question on the sample chart screen, end to end: the user drags one
// indicator's title onto another indicator's pane, the chart asks how the dragged indicator
// shows its value axis, and the answer "share the axis of the following indicator" with the
// other indicator chosen puts both on one axis; the screen keeps it after it reopens.
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/ObjectDialogIds.h"
#include "ChartDialogs/ObjectIndicaOverlap.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "pane/DrawBlock.h"

#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {

// The block holding the indicator of that name, and the indicator.
int BlockOfIndicator(CBasicBlock& pane, const QString& name, CObjectIndex** found = nullptr)
{
    for (int b = 0; b < pane.GetBlockCount(); ++b)
        if (CDrawBlock* block = pane.GetDrawBlock(b))
            for (CObjectIndex* object : block->m_arrObject)
                if (object->GetObjectKindType() == 2 && object->GetObjLogicName() == name) {
                    if (found)
                        *found = object;
                    return b;
                }
    return -1;
}

QString SharedAxisOf(CBasicBlock& pane, const QString& dragged, const QString& target)
{
    CObjectIndex* object = nullptr;
    const int block = BlockOfIndicator(pane, dragged, &object);
    if (!object)
        return QStringLiteral("no indicator");
    return QStringLiteral("%1 %2 %3 %4")
        .arg(block == BlockOfIndicator(pane, target) ? QStringLiteral("together") : QStringLiteral("apart"))
        .arg(object->GetMergyYScaleType())
        .arg(object->GetMergyYScaleName())
        .arg(object->GetMergySameIndex());
}

// Drags the object's title into the middle of that block, as the user moves an indicator.
void DragTitleInto(ChartScreen& s, const CObjectIndex& object, int block)
{
    const CRect title = object.GetObjTitleRect();
    const QPoint start((title.left + title.right) / 2, (title.top + title.bottom) / 2);
    const CRect& aim = s.pane->GetDrawBlock(block)->m_rcBlock;
    const QPoint drop((aim.left + aim.right) / 2, (aim.top + aim.bottom) / 2);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(s.widget, start + (drop - start) * step / 4);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, drop);
}

} // namespace

TEST(ChartOverlapAxisScreen, AnIndicatorDroppedOnAnotherSharesTheAxisTheUserPicksAfterTheScreenReopens)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString target = QStringLiteral("VolumeROC");
    const QString dragged = QStringLiteral("MACD");
    s.chart->AddFMChartObject(s.chart->GetChartID(0), 2, 0, target, 0);
    s.chart->AddFMChartObject(s.chart->GetChartID(0), 2, 0, dragged, 0);
    // Each in a pane of its own, laid out once its values are computed.
    ASSERT_TRUE(WaitUntil([&] { return BlockOfIndicator(*s.pane, target) >= 0 && BlockOfIndicator(*s.pane, dragged) >= 0; }))
        << "the indicators were not added";
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    // Both come over the price; the user moves VolumeROC into the volume pane first (nothing
    // there shares an axis with it), then drops MACD onto it.
    CObjectIndex* first = nullptr;
    CObjectIndex* object = nullptr;
    BlockOfIndicator(*s.pane, target, &first);
    BlockOfIndicator(*s.pane, dragged, &object);
    ASSERT_TRUE(first && object && s.pane->GetBlockCount() == 2);
    ASSERT_TRUE(WaitUntil([&] { return !first->GetObjTitleRect().IsRectEmpty(); })) << "VolumeROC shows no title";
    DragTitleInto(s, *first, 1);
    ASSERT_TRUE(WaitUntil([&] { return BlockOfIndicator(*s.pane, target) == 1; })) << "VolumeROC was not moved";
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    ASSERT_TRUE(WaitUntil([&] { return !object->GetObjTitleRect().IsRectEmpty(); })) << "MACD shows no title";

    QStringList offered;
    bool asked = false;
    QTimer::singleShot(0, s.widget, [&] {
        QTimer::singleShot(50, [&] {
            auto* dialog = dynamic_cast<CObjectIndicaOverlap*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            asked = true;
            const auto closing = qScopeGuard([dialog] {
                if (dialog->isVisible())
                    dialog->done(IDCANCEL);
            });
            auto* share = qobject_cast<QRadioButton*>(dialog->GetDlgItem(object_dialog_ids::IDC_LOGIC_RADIO_BASE_UPPER));
            auto* list = dynamic_cast<CReportListCtrl*>(dialog->GetDlgItem(object_dialog_ids::IDC_LOGIC_LIST_NAMES));
            ASSERT_TRUE(share && list);
            QTest::mouseClick(share, Qt::LeftButton, {}, QPoint(6, share->height() / 2));
            int row = -1;
            for (int i = 0; i < list->GetItemCount(); ++i) {
                offered << list->GetItemText(i, 0);
                if (list->GetItemText(i, 0) == target)
                    row = i;
            }
            ASSERT_GE(row, 0);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->Row(row)).center());
            QTest::mouseClick(dialog->GetDlgItem(object_dialog_ids::IDC_LOGIC_BUTTON_SAVE), Qt::LeftButton);
        });
    });
    DragTitleInto(s, *object, BlockOfIndicator(*s.pane, target));
    ASSERT_TRUE(WaitUntil([&] { return asked; })) << "the chart did not ask how the axis is shown";
    EXPECT_TRUE(offered.contains(target)) << offered.join(u',').toStdString();
    const QString shared = QStringLiteral("together 1 %1 0").arg(target);
    EXPECT_TRUE(WaitUntil([&] { return SharedAxisOf(*s.pane, dragged, target) == shared; }))
        << SharedAxisOf(*s.pane, dragged, target).toStdString();

    QPointer<QWidget> screen;
    for (QWidget* w = s.control->GetCtrlWindow(); w; w = w->parentWidget())
        if (dynamic_cast<CShellChildFrame*>(w))
            screen = w;
    ASSERT_TRUE(screen);
    screen->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }, 10000)) << "the screen did not close";
    ChartScreen again;
    OpenChartScreen(terminal, again, QStringLiteral("0501"), QStringLiteral("Chart"), false);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(WaitUntil([&] { return SharedAxisOf(*again.pane, dragged, target) == shared; }, 10000))
        << "after reopening: " << SharedAxisOf(*again.pane, dragged, target).toStdString();
}
