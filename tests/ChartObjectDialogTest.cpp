// A chart object's property dialog end to end: on the sample's chart screen 0501, opened
// from the menu against the double, the real mouse double-clicks the price pane's moving
// average; the chart window opens the moving-average dialog through the chart dialog
// factory, the user takes the four averages, adds the period 120 and presses "변경", and the
// chart window hands the record it receives to the pane's moving average, which is drawn
// again with the five lines.
#include "ChartScreenSupport.h"

#include "ChartDialogs/ObjectDialogIds.h"
#include "ChartDialogs/ObjectIndicaMADlg.h"
#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "pane/DrawBlock.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The price block's moving average and a point on its first line.
struct AverageLine {
    CObjectIndex* object = nullptr;
    QPoint point;
};

AverageLine FindAverageLine(const CBasicBlock& pane, const CDrawBlock& block)
{
    AverageLine found;
    for (CObjectIndex* object : block.m_arrObject) {
        if (object->GetObjLogicName() == QStringLiteral("가격이동평균"))
            found.object = object;
    }
    if (!found.object)
        return found;
    // A bar a little before the newest, whose average has a value.
    const int index = pane.GetPacketTotSize() - 4;
    const double value = found.object->GetObjLogicData(0, index);
    if (value == DBL_MAX)
        return found;
    const int relative = index - pane.GetStartIndex();
    found.point = QPoint(pane.CalcXPos(relative) + int(pane.CalcXWidth(relative) / 2), pane.CalcYPos(0, value));
    return found;
}

// A double click as the mouse makes it: the press and release of the first click (which
// select the line), then the double-click event and its release.
void DoubleClick(QWidget* widget, QPoint point)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, point);
}

TEST(ChartObjects, MovingAverageDialogApply)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CBasicBlock* pane = s.pane;
    pane->DrawBasicBlock(ENDataParsingType(0));
    CDrawBlock* price = pane->GetDrawBlock(0);
    ASSERT_TRUE(price);
    const AverageLine line = FindAverageLine(*pane, *price);
    ASSERT_TRUE(line.object) << "the sample's price pane has no moving average";
    ASSERT_FALSE(line.point.isNull()) << "no value of the average to click on";
    ASSERT_TRUE(price->m_rcBlock.PtInRect(CPoint(line.point.x(), line.point.y())))
        << line.point.x() << "," << line.point.y();

    struct Seen {
        bool opened = false;
        QString caption;
        QStringList rows;
        tagLogicIndicaDB applied;
    } seen;
    QTimer::singleShot(0, s.widget, [&] {
        auto* dialog = dynamic_cast<CObjectIndicaMADlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        using namespace object_dialog_ids;
        seen.opened = true;
        seen.caption = dialog->Caption();
        QTest::mouseClick(dialog->GetDlgItem(IDC_MA_BUTTON_PRESET4), Qt::LeftButton);
        auto* period = qobject_cast<QLineEdit*>(dialog->GetDlgItem(IDC_MA_EDIT_PERIOD));
        period->clear();
        QTest::keyClicks(period, QStringLiteral("120"));
        QTest::mouseClick(dialog->GetDlgItem(IDC_LOGIC_BUTTON_BASEADD), Qt::LeftButton);
        for (int row = 0; row < dialog->LineList()->GetItemCount(); ++row)
            seen.rows << dialog->LineList()->GetItemText(row, 0);
        QTest::mouseClick(dialog->GetDlgItem(IDC_LOGIC_BUTTON_APPLY), Qt::LeftButton);
        seen.applied = dialog->m_LogicIndicaDB;
        QTest::mouseClick(dialog->GetDlgItem(IDC_LOGIC_BUTTON_CANCEL), Qt::LeftButton);
        if (dialog->isVisible())
            dialog->EndDialog(-7);
    });
    DoubleClick(s.widget, line.point);

    ASSERT_TRUE(seen.opened) << "the double click opened no moving-average dialog; the selected kind "
                             << pane->GetChartSELKind();
    EXPECT_EQ(seen.caption, QStringLiteral("이동평균 속성 설정"));
    EXPECT_EQ(seen.rows, QStringList({"5", "10", "20", "60", "120"}));
    EXPECT_EQ(seen.applied.strName, QStringLiteral("가격이동평균"));
    ASSERT_EQ(seen.applied.nLineCount, 5);
    EXPECT_EQ(seen.applied.lines[4].strName, QStringLiteral("120"));
    EXPECT_EQ(seen.applied.nParamCount, 1);
    EXPECT_EQ(seen.applied.params[0].strName, QStringLiteral("MAType"));

    // The chart window gave the record to the pane's average: five lines, named by period.
    ASSERT_EQ(line.object->GetObjElementCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(line.object->GetObjElement(i)->GetElmLogicName(), seen.applied.lines[size_t(i)].strName) << i;
        EXPECT_EQ(line.object->GetObjElement(i)->GetLineColor(), seen.applied.lines[size_t(i)].crColor) << i;
    }
    EXPECT_NE(line.object->GetObjLogicData(4, pane->GetPacketTotSize() - 1), DBL_MAX)
        << "the 120-bar average was calculated";
}

} // namespace
