// The sample's sheet chart, end to end: its menu's "Append Indicator..." opens the chart
// setup library's append dialog, and the indicator chosen there is drawn on the pane.
#include "ChartScreenSupport.h"
#include "SheetChartSupport.h"

#include "ChartBox/SheetObjects.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The open append dialog, found by its caption.
QDialog* OpenAppendDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == QLatin1String("Add Indicator"))
            if (auto* dialog = qobject_cast<QDialog*>(widget))
                return dialog;
    return nullptr;
}

QPushButton* ButtonOf(QDialog* dialog, const QString& caption)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

TEST(ChartSetupAppend, MacdChosenInTheDialogIsDrawnOnTheSheet)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShChart* box = OpenSampleSheetChart(terminal);
    ASSERT_TRUE(box);
    ASSERT_EQ(box->GetSheetCnt(), 1);
    CSheet* sheet = box->GetSheet(0);
    ASSERT_TRUE(WaitUntil([&] { return sheet->GetDataSet().GetCount() > 50; }, 15000));
    CSubFrame* frame = sheet->GetFrame(0);
    ASSERT_TRUE(frame);
    const int before = frame->GetGraphCnt();
    const QImage pictureBefore = box->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The user picks MACD in the tree and presses OK.
    bool picked = false;
    std::function<void()> drive = [&] {
        QDialog* dialog = OpenAppendDialog();
        if (!dialog) {
            QTimer::singleShot(50, drive);
            return;
        }
        auto* tree = dialog->findChild<QTreeWidget*>();
        const QList<QTreeWidgetItem*> found =
            tree ? tree->findItems(QStringLiteral("MACD"), Qt::MatchExactly | Qt::MatchRecursive) : QList<QTreeWidgetItem*>();
        if (!found.isEmpty()) {
            tree->setCurrentItem(found.first());
            picked = true;
        }
        if (QPushButton* ok = ButtonOf(dialog, QStringLiteral("OK")))
            ok->click();
        else
            dialog->reject();
    };
    QTimer::singleShot(0, drive);
    EXPECT_EQ(box->OpenSetupDialog(QStringLiteral("ChartBox.AppendGraph.1")), 1);
    ASSERT_TRUE(picked) << "the dialog's tree has no MACD";

    // The pane holds the MACD graph, computed over the sheet's bars, and the picture changed.
    ASSERT_EQ(frame->GetGraphCnt(), before + 1);
    CGraphBase* macd = frame->GetGraph(before);
    EXPECT_EQ(macd->GetPropData().m_strName, QStringLiteral("MACD"));
    ASSERT_FALSE(macd->Values().isEmpty());
    EXPECT_EQ(macd->Values().first().size(), sheet->GetDataSet().GetCount());
    QImage pictureAfter;
    EXPECT_TRUE(WaitUntil([&] {
        pictureAfter = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return pictureAfter != pictureBefore;
    }, 5000)) << "the chart's picture did not change";
}

} // namespace
