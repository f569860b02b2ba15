// Screen 0502's caption buttons, end to end against the double: with a trend line drawn and
// selected on the Renko chart, a double click on the log-scale or the inverted-scale button
// is the button's own and opens no dialog of the selected line; the same double click on the
// line opens the line's dialog.
#include "SpecialChartAsSeenSupport.h"

#include "ChartDialogs/ToolKinds.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {

using namespace special_as_seen;

// Closes every modal dialog that opens while it lives, and counts them.
struct ModalWatch {
    ModalWatch()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++opened;
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        timer.start();
    }
    QTimer timer;
    int opened = 0;
};

QPoint Centre(const CRect& r)
{
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

TEST(SpecialChartAsSeen, ADoubleClickOnAScaleButtonOpensNoDialogOfTheSelectedLine)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CCalcBlock* block = s.pane->GetCalcBlock(0);
    ASSERT_TRUE(block);
    s.window->RedrawChart();
    const CRect& r = block->m_rcBlock;
    const QPoint a(r.left + r.Width() / 5, r.top + r.Height() / 3), b(r.left + 2 * r.Width() / 5, r.top + r.Height() / 2);
    s.pane->SetANALContinue(0);
    s.pane->SetANALToolType(ANAL_TOOL_TREND_LINE);
    s.pane->SetANALNewDraw(1);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, a);
    QTest::mouseMove(s.widget, b);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, b);
    ASSERT_EQ(block->m_arrTool.size(), 1) << "the trend line";
    s.window->RedrawChart();
    const QPoint middle((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, middle);
    ASSERT_TRUE(WaitUntil([&] { return s.pane->IsANALSelected() == 1; })) << "the click selected no line";

    ModalWatch watch;
    for (int button : {2, 3}) {
        const CRect rect = block->m_rcCaptionBtn[size_t(button)];
        ASSERT_FALSE(rect.IsRectEmpty()) << "the screen shows caption button " << button;
        QTest::mouseDClick(s.widget, Qt::LeftButton, Qt::NoModifier, Centre(rect));
        QCoreApplication::processEvents();
        EXPECT_EQ(watch.opened, 0) << "a dialog opened on caption button " << button;
    }
    // The selection went with the button's clicks; the line, clicked again, opens its dialog.
    QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, middle);
    ASSERT_TRUE(WaitUntil([&] { return s.pane->IsANALSelected() == 1; })) << "the click selected no line";
    const int before = watch.opened;
    QTest::mouseDClick(s.widget, Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_TRUE(WaitUntil([&] { return watch.opened == before + 1; })) << "the line's dialog";
}

} // namespace
