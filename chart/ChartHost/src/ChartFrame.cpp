/*
 * Keeps one factory for the whole program, through which chart frames are made, and moves a frame
 * together with its window. A factory has to be set before MakeChartFrame yields anything but
 * null.
 */
#include "ChartHost/ChartFrame.h"

#include "platform/WinMessages.h"
#include "platform/Window.h"

#include <QWidget>

#include <utility>

ChartFrameWindow::~ChartFrameWindow() = default;
ChartFrame::~ChartFrame() = default;

namespace {

ChartFrameFactory& Factory()
{
    static ChartFrameFactory factory;
    return factory;
}

} // namespace

// Returns the factory replaced, so a caller can put it back later.
ChartFrameFactory SetChartFrameFactory(ChartFrameFactory factory)
{
    return std::exchange(Factory(), std::move(factory));
}

ChartFrame* MakeChartFrame()
{
    return Factory() ? Factory()() : nullptr;
}

void ChartFrame::MoveFrame(const CRect& rect)
{
    // Stored even when the frame has no window yet.
    m_rcFrame = rect;
    const HWND hwnd = GetSafeHwnd();
    if (!hwnd)
        return;
    if (auto* widget = qobject_cast<QWidget*>(WindowOwner(hwnd))) {
        widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
        widget->update();
    }
    ::SendMessage(hwnd, WM_SIZE, 0, 0x10001);
}
