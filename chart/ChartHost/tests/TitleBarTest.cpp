/*
 * Drives a chart frame's title bar with synthetic mouse events, setters and button clicks, then
 * checks what comes out: messages recorded by its control or chart window, state read back from
 * the bar, and painted pixels. The fixture builds a fresh control, frame and bar for a test, so
 * neither messages nor drag state carry over. Frame index and count are set before the mouse input
 * that depends on them, because they decide whether the buttons show, whether a press is reported
 * and which frame a message names. The last two tests need no widget: they check the caption font
 * height and the colours read from skin files.
 */
#include "ChartTitleBar.h"

#include "ChartToolLists.h"
#include "ExternalTool.h"
#include "RecordingWindow.h"

#include "ChartKernel/ChartMessages.h"

#include "TestMain/QtTry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The control: records every message and reads a drop's text while it is live.
class ControlWindow : public RecordingWindow {
public:
    // A drop is decoded on arrival because lParam points at the sender's text. The recorded
    // message keeps that pointer as a plain number, which is no use once the sender has released
    // the buffer.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_DATA_DROP && lParam) {
            // The screen point is packed as two 16-bit halves, x low and y high. The casts to
            // short keep the sign for a monitor left of or above the primary one: 0xFFF6 reads as
            // -10, not 65526.
            dropPoint = QPoint(short(LOWORD(DWORD(wParam))), short(HIWORD(DWORD(wParam))));
            // Without a length, fromUtf16 reads up to the terminating zero and makes its own copy,
            // so dropText stays valid after the message returns.
            dropText = QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam));
        }
        // Drops go on to the base class as well, so Count and Last see them like other messages.
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QPoint dropPoint;
    QString dropText;
};

// A title bar on a 400 x 200 frame inside a recording control window.
class TitleBarFixture : public ::testing::Test {
protected:
    // Control, frame and bar share the same top left corner, so one local point means the same
    // place in all three. A point such as (100, 300) is below the 200-pixel frame yet still inside
    // the 400-pixel control.
    void SetUp() override
    {
        control.resize(800, 400);
        frame = new QWidget(&control);
        frame->setGeometry(0, 0, 400, 200);
        bar = new CChartTitleBar(frame);
        bar->SetParentCtrl(&control);
        bar->CreateTitleDlg(frame);
        // Nineteen rows, 0 to 18; the gradient test samples the first and last of them.
        bar->setGeometry(0, 0, 400, 19);
        control.show();
    }
    // Grabbing paints on demand, without waiting for a paint event. The fixed RGB32 format lets
    // pixel() be compared whatever the platform's pixmap format is.
    QImage Render() { return bar->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void Send(QEvent::Type type, const QPoint& local, Qt::MouseButtons buttons)
    {
        // The buttons argument is the state after the event: the left button for a press or a move
        // while held, none for a release.
        QMouseEvent event(type, QPointF(local), QPointF(bar->mapToGlobal(local)), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        // Sending straight to the bar skips hit testing, so it also gets points outside itself, as
        // a widget holding the mouse does during a drag.
        QApplication::sendEvent(bar, &event);
    }
    static QPoint Unpack(DWORD packed) { return QPoint(short(LOWORD(packed)), short(HIWORD(packed))); }

    ControlWindow control;
    // Owned by control through the Qt parent link, so the fixture must not delete it.
    QWidget* frame = nullptr;
    CChartTitleBar* bar = nullptr;
};

// Compares channel by channel with an inclusive tolerance and ignores alpha: for an expected 192,
// the default 12 accepts 180 to 204.
bool Near(QRgb pixel, QColor expected, int tolerance = 12)
{
    const QColor c(pixel);
    return qAbs(c.red() - expected.red()) <= tolerance && qAbs(c.green() - expected.green()) <= tolerance
        && qAbs(c.blue() - expected.blue()) <= tolerance;
}

} // namespace

using TitleBar = TitleBarFixture;

TEST_F(TitleBar, OneFrameHasNoButtonsAndItsPressTellsNobody)
{
    bar->SetFrameIndex(0);
    bar->SetFrameCount(1);
    EXPECT_TRUE(bar->CloseButton()->isHidden());
    EXPECT_TRUE(bar->MaxButton()->isHidden());
    // The answer has three values: -1 here with a single frame, 0 for an unchecked box and 1 for a
    // checked one.
    EXPECT_EQ(bar->GetFrameSyncChecked(), -1);
    Send(QEvent::MouseButtonPress, QPoint(100, 8), Qt::LeftButton);
    // This leaves the frame through its bottom edge, which starts a drag when there are several
    // frames.
    Send(QEvent::MouseMove, QPoint(100, 300), Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, QPoint(100, 300), Qt::NoButton);
    EXPECT_TRUE(control.messages.isEmpty());
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(100, 8), QPointF(bar->mapToGlobal(QPoint(100, 8))),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &twice);
    EXPECT_EQ(control.Count(WM_CHART_FRAME_RESIZE), 0);
}

TEST_F(TitleBar, WithSeveralFramesTheButtonsAndAPressTellTheControl)
{
    // The index counts from zero, so this is the third of three frames, and 2 is the lParam
    // expected in the resize messages.
    bar->SetFrameIndex(2);
    bar->SetFrameCount(3);
    EXPECT_FALSE(bar->CloseButton()->isHidden());
    EXPECT_EQ(bar->GetFrameSyncChecked(), 0);
    // A press focuses the frame through the control, with the screen point.
    Send(QEvent::MouseButtonPress, QPoint(100, 8), Qt::LeftButton);
    ASSERT_EQ(control.Count(WM_CHART_USER_LBUTTONUP), 1);
    EXPECT_EQ(control.Last(WM_CHART_USER_LBUTTONUP)->wParam, WPARAM(100));
    // The expected point is computed with mapToGlobal because the window's place on the screen is
    // up to the platform.
    EXPECT_EQ(Unpack(DWORD(control.Last(WM_CHART_USER_LBUTTONUP)->lParam)), bar->mapToGlobal(QPoint(100, 8)));
    Send(QEvent::MouseButtonRelease, QPoint(100, 8), Qt::NoButton);
    EXPECT_EQ(control.Count(WM_CHART_DATA_DROP), 0) << "no drag, no drop";

    // Maximise and restore are sent, close is posted; each names the frame index. The
    // button shows the restore face while the frame is maximised.
    EXPECT_EQ(bar->MaxButton()->property("skin").toInt(), 28068);
    QTest::mouseClick(bar->MaxButton(), Qt::LeftButton);
    EXPECT_EQ(bar->MaxButton()->property("skin").toInt(), 28069);
    QTest::mouseClick(bar->MaxButton(), Qt::LeftButton);
    EXPECT_EQ(bar->MaxButton()->property("skin").toInt(), 28068);
    // Setting the status changes the face without sending anything, so the count below is still
    // the two from the clicks.
    bar->SetFrameMaxStatus(1);
    EXPECT_EQ(bar->MaxButton()->property("skin").toInt(), 28069);
    bar->SetFrameMaxStatus(0);
    ASSERT_EQ(control.Count(WM_CHART_FRAME_RESIZE), 2);
    // Maximise is 12 and restore is 13. Indexing from the end relies on the two resizes being the
    // last messages recorded.
    EXPECT_EQ(control.messages[control.messages.size() - 2].wParam, WPARAM(12));
    EXPECT_EQ(control.Last(WM_CHART_FRAME_RESIZE)->wParam, WPARAM(13));
    EXPECT_EQ(control.Last(WM_CHART_FRAME_RESIZE)->lParam, LPARAM(2));
    QTest::mouseClick(bar->CloseButton(), Qt::LeftButton);
    // A posted message arrives through the event loop, so the check has to keep the loop running;
    // a plain comparison could still see 2.
    QTRY_COMPARE(control.Count(WM_CHART_FRAME_RESIZE), 3);
    EXPECT_EQ(control.Last(WM_CHART_FRAME_RESIZE)->wParam, WPARAM(14));
    EXPECT_EQ(control.Last(WM_CHART_FRAME_RESIZE)->lParam, LPARAM(2));
    // The sync box tells its new state.
    QTest::mouseClick(bar->SyncBox(), Qt::LeftButton);
    ASSERT_EQ(control.Count(WM_CHART_FRAME_SYNC), 1);
    EXPECT_EQ(control.Last(WM_CHART_FRAME_SYNC)->wParam, WPARAM(100));
    EXPECT_EQ(control.Last(WM_CHART_FRAME_SYNC)->lParam, LPARAM(1));
    EXPECT_EQ(bar->GetFrameSyncChecked(), 1);
}

// The frame's rectangle decides about the drag, not the bar's: y = 250 is past the 200-pixel frame
// and starts it, while y = 100 ends it although that is well below the 19-pixel bar.
TEST_F(TitleBar, ATitleDraggedOutDropsItsFrameAndComingBackCancels)
{
    bar->SetFrameIndex(1);
    bar->SetFrameCount(2);
    bar->SetCodePeriodValue(QStringLiteral("VIC"), QStringLiteral("VIC  "), QStringLiteral("Daily"));
    Send(QEvent::MouseButtonPress, QPoint(50, 8), Qt::LeftButton);
    Send(QEvent::MouseMove, QPoint(50, 250), Qt::LeftButton);
    EXPECT_TRUE(bar->IsDragging());
    EXPECT_EQ(bar->GetDropText(), QStringLiteral("[Frame]1"));
    // The label follows the mouse, centred on it: the item, its period and the frame number.
    ASSERT_TRUE(bar->GetDragImage());
    EXPECT_TRUE(bar->GetDragImage()->isVisible());
    // The label counts from one, so index 1 of 2 frames reads [2/2], while the drop text keeps the
    // zero-based index.
    EXPECT_EQ(bar->GetDragImage()->accessibleName(), QStringLiteral("VIC (Daily) [2/2]"));
    // Fetches the label anew at each call and dereferences it unchecked, so it may be called only
    // while a drag is on.
    const auto hotSpot = [&] {
        const QLabel* image = bar->GetDragImage();
        return image->pos() + QPoint(image->width() / 2, image->height() / 2);
    };
    EXPECT_EQ(hotSpot(), bar->mapToGlobal(QPoint(50, 250)));
    Send(QEvent::MouseMove, QPoint(70, 260), Qt::LeftButton);
    EXPECT_EQ(hotSpot(), bar->mapToGlobal(QPoint(70, 260)));
    // Back into its own frame: the drag ends and the control hears code 23.
    Send(QEvent::MouseMove, QPoint(60, 100), Qt::LeftButton);
    EXPECT_FALSE(bar->IsDragging());
    EXPECT_FALSE(bar->GetDragImage());
    ASSERT_EQ(control.Count(WM_CHART_CTRL_EVENT), 1);
    EXPECT_EQ(control.Last(WM_CHART_CTRL_EVENT)->wParam, WPARAM(CHART_CTRL_TITLE_DRAG_BACK));

    // Out again and released: the drop carries the screen point and the frame's text.
    Send(QEvent::MouseMove, QPoint(500, 300), Qt::LeftButton);
    // The move before this restarts the drag without a second press, as the button was never
    // released. The drop is checked straight after, with no wait for the event loop.
    Send(QEvent::MouseButtonRelease, QPoint(500, 300), Qt::NoButton);
    EXPECT_EQ(control.Count(WM_CHART_DATA_DROP), 1);
    EXPECT_EQ(control.dropPoint, bar->mapToGlobal(QPoint(500, 300)));
    EXPECT_EQ(control.dropText, QStringLiteral("[Frame]1"));
    EXPECT_FALSE(bar->GetDragImage()) << "the label outlives the drop";
}

// A right click on the bar opens nothing: the event stops at the bar.
TEST_F(TitleBar, ARightClickIsTakenByTheBar)
{
    bool frameAsked = false;
    // Qt offers an ignored context menu event to the parent widget, so a filter on the frame
    // notices if the bar lets it through.
    struct Frame : QObject {
        bool* asked;
        explicit Frame(bool* a) : asked(a) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::ContextMenu)
                *asked = true;
            // Returning false lets the event continue, so the filter observes without changing the
            // outcome.
            return false;
        }
    } filter(&frameAsked);
    frame->installEventFilter(&filter);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 8), bar->mapToGlobal(QPoint(100, 8)));
    QApplication::sendEvent(bar, &event);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_FALSE(frameAsked) << "the frame was asked for its menu";
    frame->removeEventFilter(&filter);
}

TEST_F(TitleBar, TheStopButtonEndsTheEventWatchOfTheChartWindow)
{
    RecordingWindow chartWindow;
    bar->SetParentWnd(&chartWindow);
    // The return value says whether the state changed: setting -1 at the start gives 0, the first
    // 1 gives 1, and repeating it gives 0.
    EXPECT_EQ(bar->SetEventObserveStatus(-1), 0) << "the state it starts with";
    EXPECT_TRUE(bar->StopButton()->isHidden());
    EXPECT_EQ(bar->SetEventObserveStatus(1), 1);
    EXPECT_FALSE(bar->StopButton()->isHidden());
    EXPECT_EQ(bar->SetEventObserveStatus(1), 0);
    QTest::mouseClick(bar->StopButton(), Qt::LeftButton);
    EXPECT_TRUE(bar->StopButton()->isHidden());
    ASSERT_EQ(chartWindow.Count(WM_CHART_OBS_EVENT), 1);
    EXPECT_EQ(chartWindow.Last(WM_CHART_OBS_EVENT)->wParam, WPARAM(6));
    EXPECT_EQ(chartWindow.Last(WM_CHART_OBS_EVENT)->lParam, LPARAM(0));
}

TEST_F(TitleBar, TheSkinsGradientRunsDownAndTheArrowsKeepTheirColours)
{
    // Blue at the top, red at the bottom (COLORREF is 0x00BBGGRR): a swap of the channels
    // shows as the wrong colour at each end.
    bar->SetTitleSkinNormal(0xFF0000, 0x0000FF);
    QImage image = Render();
    // Over 19 rows a channel moves by about 14 per row (255 / 18), so a tolerance of 20 lets an
    // end row be one step off the pure colour but not two.
    EXPECT_TRUE(Near(image.pixel(300, 0), QColor(0, 0, 255), 20)) << std::hex << image.pixel(300, 0);
    EXPECT_TRUE(Near(image.pixel(300, 18), QColor(255, 0, 0), 20)) << std::hex << image.pixel(300, 18);
    const QColor middle(image.pixel(300, 9));
    // Both channels must be present halfway down, which two flat halves of blue and red would
    // fail.
    EXPECT_GT(middle.red(), 60);
    EXPECT_GT(middle.blue(), 60);

    // A plain grey skin; the high mark is a red arrow up, the low mark a blue arrow down.
    bar->SetTitleSkinNormal(0xC0C0C0, 0xC0C0C0);
    bar->SetChartTitleHighLowest(1);
    image = Render();
    EXPECT_TRUE(Near(image.pixel(9, 16), QColor(255, 0, 0))) << std::hex << image.pixel(9, 16);
    EXPECT_TRUE(Near(image.pixel(9, 10), QColor(255, 0, 0))) << std::hex << image.pixel(9, 10);
    EXPECT_TRUE(Near(image.pixel(300, 10), QColor(0xC0, 0xC0, 0xC0)));
    bar->SetChartTitleHighLowest(-1);
    image = Render();
    EXPECT_TRUE(Near(image.pixel(9, 5), QColor(0, 0, 255))) << std::hex << image.pixel(9, 5);
    EXPECT_TRUE(Near(image.pixel(9, 14), QColor(0, 0, 255))) << std::hex << image.pixel(9, 14);
    // Focused and pressed: the hot-press pair and the grey border.
    bar->SetChartTitleHighLowest(0);
    bar->SetFrameFocus(1);
    // No release follows, so the bar is still pressed when it is rendered.
    Send(QEvent::MouseButtonPress, QPoint(200, 8), Qt::LeftButton);
    image = Render();
    EXPECT_TRUE(Near(image.pixel(0, 9), QColor(0xA9, 0xA9, 0xA9), 2));
    // The same colour as the hotPressStart default 0xF8A281 in the skin test below, where the
    // COLORREF order puts blue first: F8 blue, A2 green, 81 red.
    EXPECT_TRUE(Near(image.pixel(300, 9), QColor(0x81, 0xA2, 0xF8), 4)) << std::hex << image.pixel(300, 9);
}

// The uncut height is points times the last argument over 72, rounded: 10 at 96 gives 13, at 144
// gives 20. The cut hangs on the middle argument being 120: 10 with 96 and 120 keeps the full 17,
// while 120 and 120 gives 13. Negative values follow the GDI convention for character height.
TEST_F(TitleBar, TheCaptionFontIsAQuarterSmallerAt120Dpi)
{
    EXPECT_EQ(CChartTitleBar::CaptionFontHeight(10, 120, 120), -13);
    EXPECT_EQ(CChartTitleBar::CaptionFontHeight(10, 96, 96), -13);
    EXPECT_EQ(CChartTitleBar::CaptionFontHeight(10, 96, 120), -17);
    EXPECT_EQ(CChartTitleBar::CaptionFontHeight(9, 120, 120), -12);
    EXPECT_EQ(CChartTitleBar::CaptionFontHeight(10, 144, 144), -20);
}

TEST_F(TitleBar, TheSkinIsSelectedInTheUsersFileAndColouredFromTheSystems)
{
    QTemporaryDir system, user;
    ASSERT_TRUE(system.isValid() && user.isValid());
    // Python writes the files, so the reader is tested against input the program did not produce
    // itself. Its configparser puts spaces around the equals sign and the colours are decimal,
    // 0x123456 becoming 1193046.
    const QString script = QStringLiteral(R"(
import configparser, sys
def write(path, values):
    c = configparser.ConfigParser()
    c.optionxform = str
    c['FRAMESKIN'] = values
    with open(path, 'w', encoding='cp949') as f:
        c.write(f)
write(sys.argv[1] + '/FrameSkins.inf', {'Select': '1', 'TITLENormalStart2': str(0x123456),
      'TITLEHotText2': '255', 'TITLENormalStart1': '7'})
write(sys.argv[2] + '/FrameSkins.inf', {'Select': '2', 'TITLENormalStart2': '99'})
)");
    const ToolRun run
        = runExternalTool(QStringLiteral("python3"), {QStringLiteral("-c"), script, system.path(), user.path()});
    // Stops here if python3 is missing or fails, rather than letting absent files show up as wrong
    // colours.
    ASSERT_TRUE(run.ok()) << run.err.toStdString();

    // The user's choice, the system's colours, the defaults for what is missing.
    chart_host::TitleSkinColors skin = chart_host::ReadTitleSkin(system.path(), user.path(), -1);
    EXPECT_EQ(skin.index, 2);
    // Passing -1 takes the index from Select, and that index is the suffix of the colour keys. The
    // user's Select=2 leads to TITLENormalStart2 in the system file; the 99 under the same key in
    // the user's file is ignored.
    EXPECT_EQ(skin.normalStart, COLORREF(0x123456));
    EXPECT_EQ(skin.hotText, COLORREF(255));
    EXPECT_EQ(skin.normalEnd, COLORREF(0xE0E0E0));
    EXPECT_EQ(skin.hotPressStart, COLORREF(0xF8A281));
    // A given index is used as it is; without a user file the system's choice counts.
    EXPECT_EQ(chart_host::ReadTitleSkin(system.path(), user.path(), 1).normalStart, COLORREF(7));
    QTemporaryDir empty;
    EXPECT_EQ(chart_host::ReadTitleSkin(system.path(), empty.path(), -1).index, 1);
    // No file at all: index -1 and the defaults.
    skin = chart_host::ReadTitleSkin(empty.path(), empty.path(), -1);
    EXPECT_EQ(skin.index, -1);
    EXPECT_EQ(skin.hotStart, COLORREF(0xFABFA8));
}
