/*
 * Renders the bars, grid, labels and title into an off-screen image, which each paint only copies
 * to the window. RebuildSurface sizes that image and runs DrawAll; it is reached from ReposWindow,
 * from AddBar when asked to redraw, and from the first paint. Drawing also leaves state behind:
 * m_dLeftMargin is read again by BarIndexAt to find the bar under the mouse, and m_nChartHeight by
 * the next rebuild. A change to the bar spacing therefore has to be made in DrawBars, BarIndexAt
 * and AddBar together.
 */
#include "FormControls/StdBarChartCtrl.h"

#include "ChartTip.h"
#include "CtrlWindowOps.h"
#include "LogService/Log.h"
#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

using namespace formcontrols;

namespace {

const char* const kBarChartLogSource = "StdBarChartCtrl";
// Text rows: a value above a bar, a label below it, the title strip.
constexpr int kBarTextRow = 20;
constexpr int kBarChartTitleHeight = 20;

// A COLORREF holds red in the lowest byte, so shifts 0, 8 and 16 pick red, green and blue.
int Channel(COLORREF color, int shift)
{
    return int((color >> shift) & 0xFF);
}

// The chart's window: paints the surface and hands over the mouse.
class BarChartWindow : public QWidget {
public:
    BarChartWindow(CStdBarChartCtrl* ctrl, QWidget* parent) : QWidget(parent), m_pCtrl(ctrl)
    {
        // The tip follows the mouse with no button held, which needs tracking.
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_pCtrl->OnPaint(&painter);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPoint local = event->position().toPoint();
        const QPoint global = event->globalPosition().toPoint();
        m_pCtrl->OnMouseMove(CPoint(local.x(), local.y()), CPoint(global.x(), global.y()));
    }
    void leaveEvent(QEvent*) override { m_pCtrl->OnMouseLeave(); }

private:
    CStdBarChartCtrl* m_pCtrl;
};

} // namespace

// ---- colour arithmetic

COLORREF CChartGCalc::Darken(COLORREF color, int amount)
{
    // The absolute difference keeps each channel from going negative: with an amount of 100, 255
    // becomes 155 and 0 becomes 100, so pure red turns into (155, 100, 100).
    return RGB(std::abs(Channel(color, 0) - amount), std::abs(Channel(color, 8) - amount),
               std::abs(Channel(color, 16) - amount));
}

COLORREF CChartGCalc::Blend(COLORREF color, COLORREF base, int percent)
{
    // 100 percent gives color and 0 gives base. A channel of 255 over a base of 155 at 37 percent
    // is 155 + 100 * 37 / 100 = 192.
    auto mix = [&](int shift) {
        return Channel(base, shift) + (Channel(color, shift) - Channel(base, shift)) * percent / 100;
    };
    return RGB(mix(0), mix(8), mix(16));
}

// ---- control

CStdBarChartCtrl::CStdBarChartCtrl()
{
    m_font.FromID(0);
    DefineClass(QStringLiteral("{8FBAFC4D-14E2-442e-82C2-728BD5150817}"), QStringLiteral("Standard.BarChart.1"));
}

CStdBarChartCtrl::~CStdBarChartCtrl()
{
    DeleteWindow();
}

void CStdBarChartCtrl::InitTypeLibrary()
{
    CCtrlBindableBase::InitTypeLibrary();
}

void CStdBarChartCtrl::DeleteWindow()
{
    // The tip was made for this window, so it goes first, and the cleared pointer makes the hover
    // handlers skip it.
    delete m_pTip;
    m_pTip = nullptr;
    if (m_hWnd)
        DetachWindow();
    delete m_pWindow.data();
}

int CStdBarChartCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    DeleteWindow();
    QWidget* holder = WidgetOf(parent);
    TakeForm(*this, parent, form, id);
    if (!holder) {
        CLog::SetInfo(__LINE__, kBarChartLogSource, CLog::LOG_ERROR);
        CLog::Log("Cannot Create %s", QString::fromLatin1(kBarChartLogSource));
        return 0;
    }
    auto* window = new BarChartWindow(this, holder);
    window->setAccessibleName(QStringLiteral("BarChartCtrl"));
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    window->show();
    m_pWindow = window;
    m_pTip = new CChartTip(window);
    AttachWindow(window, this, QStringLiteral("BarChart"));
    // Added with redraw off, so three bars do not cost three renderings; while no surface exists
    // yet, the first OnPaint draws them together.
    AddBar(QStringLiteral("영어"), 100, RGB(255, 0, 0), false);
    AddBar(QStringLiteral("국어"), 80, RGB(0, 255, 0), false);
    AddBar(QStringLiteral("수학"), 90, RGB(0, 0, 255), false);
    return 1;
}

LRESULT CStdBarChartCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The copied image covers the background, so erasing is reported as done.
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CStdBarChartCtrl::ReposWindow(const CRealRect& rect)
{
    // The surface takes its size from the window, so it is rebuilt only after the base has handled
    // the new rectangle.
    CCtrlBindableBase::ReposWindow(rect);
    if (m_pWindow)
        RebuildSurface();
}

void CStdBarChartCtrl::AddBar(const QString& label, double value, COLORREF color, bool redraw)
{
    m_arrBar.append(Bar{label, value, color});
    m_dLargest = std::max(m_dLargest, value);
    // Each bar brings its gap, the last one too: three bars 30 wide with gaps of 10 give 120.
    m_nTotalWidth = int(m_arrBar.size()) * (m_nBarWidth + m_nBarGap);
    if (redraw)
        RebuildSurface();
}

// ---- drawing

void CStdBarChartCtrl::RebuildSurface()
{
    const QSize client = m_pWindow ? m_pWindow->size() : QSize();
    // The previous drawing's height stays when the window shrinks.
    const int width = std::max(m_nTotalWidth, client.width());
    const int height = std::max(m_nChartHeight, client.height());
    // At least one pixel each way, because a QImage with a zero side is null and cannot be painted
    // on.
    m_surface = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    m_bSurfaceMade = true;
    {
        // The inner block ends this painter before the image is shown.
        QPainter painter(&m_surface);
        DrawAll(&painter);
    }
    if (m_pWindow)
        m_pWindow->update();
}

void CStdBarChartCtrl::DrawAll(QPainter* dc)
{
    const int width = m_surface.width();
    const int height = m_surface.height();
    // Centres the bars: a surface of 600 and a total of 120 leave 240 on each side. RebuildSurface
    // makes the surface no narrower than the total, so the margin does not go below zero.
    m_dLeftMargin = (width - m_nTotalWidth) / 2.0;
    FillSolidRect(dc, 0, 0, width, height, m_clrBack);
    // The grid stops above the text rows: for a height of 300 it is 257 high with labels and 277
    // without.
    if (m_bShowGrid)
        DrawGrid(dc, width, height - (kBarTextRow * (m_bShowLabels ? 1 : 0) + 23));
    DrawBars(dc);

    // The title strip: a light shadow, then the title in black.
    const CRect strip(0, height - kBarChartTitleHeight, width, height);
    // Painted after the grid and bars, so it clears whatever they left in the strip.
    FillSolidRect(dc, strip, m_clrBack);
    dc->setFont(m_font.GetFont());
    SetBkMode(dc, TRANSPARENT);
    // Cutting 2 pixels from the left and top only moves the centre by 1, so the shadow shows one
    // pixel right of and below the title.
    CRect shadow(strip.left + 2, strip.top + 2, strip.right, strip.bottom);
    SetTextColor(dc, RGB(200, 200, 200));
    DrawText(dc, m_strTitle, &shadow, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    CRect title = strip;
    SetTextColor(dc, RGB(0, 0, 0));
    DrawText(dc, m_strTitle, &title, DT_SINGLELINE | DT_CENTER | DT_VCENTER);

    Draw3dRect(dc, CRect(0, 0, width, height), Darken(m_clrBack, 100), Darken(m_clrBack, 100));
}

void CStdBarChartCtrl::DrawGrid(QPainter* dc, int width, int height)
{
    // The horizontal lines are counted from the bottom up, so an uneven remainder ends at the top.
    // m_nGridSpacing must be above zero, or these loops do not end.
    dc->setPen(MakePen(PS_SOLID, 1, Darken(m_clrBack, 50)));
    for (int x = 0; x < width; x += m_nGridSpacing)
        LineSegment(dc, x, 0, x, height);
    for (int y = height; y >= 0; y -= m_nGridSpacing)
        LineSegment(dc, 0, y, width, y);
}

void CStdBarChartCtrl::DrawBars(QPainter* dc)
{
    // Also the least height of the next surface: a surface of 300 leaves 298 here, so a window
    // shrunk to 200 still gets one of 298.
    m_nChartHeight = m_surface.height() - 2;
    const int labels = m_bShowLabels ? 1 : 0;
    // One row is taken off in any case, one more for values and one more for labels: 298 - 20 - 20
    // - 20 = 238 for the tallest bar when both are shown.
    const int usable = m_nChartHeight - kBarTextRow - kBarTextRow * (m_bShowValues ? 1 : 0) - kBarTextRow * labels;
    if (m_bShowLabels)
        FillSolidRect(dc, 0, m_surface.height() - 41, m_surface.width(), 41, m_clrBack);
    // With no value above zero the divisor would be 0, so 1 takes its place.
    const double largest = m_dLargest == 0 ? 1 : m_dLargest;
    dc->setFont(m_font.GetFont());
    SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < m_arrBar.size(); ++i) {
        const Bar& bar = m_arrBar.at(i);
        // Only the whole part of the value sets the height, while the text above shows two
        // decimals. With 238 usable, 80 out of 100 gives 190.
        const int barHeight = int(double(int(bar.value)) * usable / largest);
        const int x = int(m_dLeftMargin) + i * (m_nBarWidth + m_nBarGap);
        // For that bar the top is 298 - 20 - 190 - 20 = 68, so it ends at 258, where its label row
        // begins.
        const int top = m_nChartHeight - kBarTextRow * labels - barHeight - kBarTextRow;
        const COLORREF edge = Darken(bar.color, 100);
        FillSolidRect(dc, x, top, m_nBarWidth, barHeight, edge);
        // The gradient: darker at the left, a white shine over the left half.
        const COLORREF dark = Darken(bar.color, 86);
        // Starting at 1 and stopping at width - 2 leaves a frame of the edge colour on both sides;
        // top + 1 and barHeight - 2 do the same above and below.
        for (int k = 1; k <= m_nBarWidth - 2; ++k) {
            auto step = [&](int shift) {
                return Channel(dark, shift) + (Channel(bar.color, shift) - Channel(dark, shift)) * k / m_nBarWidth;
            };
            COLORREF column = RGB(step(0), step(8), step(16));
            // The shine grows from 37 percent at k = 1 by 5 per column. For a bar 30 wide it
            // reaches the cap of 100 at k = 14 and stops at k = 15; without the cap Blend would
            // overshoot white.
            if (k < m_nBarWidth / 2)
                column = Blend(column, RGB(255, 255, 255), std::min(100, 37 + 5 * (k - 1)));
            FillSolidRect(dc, x + k, top + 1, 1, barHeight - 2, column);
        }
        // Rounded top corners.
        const int right = x + m_nBarWidth - 1;
        // Two fifths edge and three fifths background, to soften the step beside each cleared
        // corner pixel.
        const COLORREF soft = Blend(edge, m_clrBack, 40);
        ::SetPixel(dc, x, top, m_clrBack);
        ::SetPixel(dc, right, top, m_clrBack);
        ::SetPixel(dc, x + 1, top, soft);
        ::SetPixel(dc, x, top + 1, soft);
        ::SetPixel(dc, right - 1, top, soft);
        ::SetPixel(dc, right, top + 1, soft);
        ::SetPixel(dc, x + 1, top + 1, edge);
        ::SetPixel(dc, right - 1, top + 1, edge);

        SetTextColor(dc, RGB(0, 0, 0));
        // Text may run on into the gap but stops short of the next bar: a bar at 240, 30 wide with
        // a gap of 10, has cells up to 279.
        const int cellRight = x + m_nBarWidth + m_nBarGap - 1;
        if (m_bShowValues) {
            CRect valueCell(x, top - kBarTextRow, cellRight, top);
            DrawText(dc, QString::number(bar.value, 'f', 2), &valueCell, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        }
        if (m_bShowLabels) {
            CRect labelCell(x, top + barHeight, cellRight, top + barHeight + kBarTextRow);
            DrawText(dc, bar.label, &labelCell, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        }
    }
}

void CStdBarChartCtrl::OnPaint(QPainter* dc)
{
    if (!m_bSurfaceMade)
        RebuildSurface();
    // Copied unscaled from the top left corner; a surface larger than the window is cut off at the
    // right and bottom.
    dc->drawImage(QPoint(0, 0), m_surface, m_pWindow ? QRect(QPoint(0, 0), m_pWindow->size()) : m_surface.rect());
}

// ---- hovering

int CStdBarChartCtrl::BarIndexAt(int x) const
{
    // This sum equals the surface width until a bar is added without a redraw; the scale below
    // makes up for the difference.
    const double total = 2 * m_dLeftMargin + m_nTotalWidth;
    if (total <= 0)
        return -1;
    const double scale = m_surface.width() / total;
    // Truncated toward zero, as the bar list is indexed.
    const int index = int((x - scale * m_dLeftMargin) / (scale * (m_nBarWidth + m_nBarGap)));
    // With a margin of 240 and 40 per bar, x = 285 gives 1.1 and so bar 1; the gap after a bar
    // counts as part of it. Indexes outside the list become -1.
    return index >= 0 && index < m_arrBar.size() ? index : -1;
}

void CStdBarChartCtrl::OnMouseMove(const CPoint& point, const CPoint& screenPoint)
{
    if (!m_pTip || !m_bShowTip)
        return;
    if (!m_surface.rect().contains(point.x, point.y)) {
        OnMouseLeave();
        return;
    }
    const int index = BarIndexAt(point.x);
    if (index < 0) {
        m_pTip->HideTip();
        return;
    }
    const Bar& bar = m_arrBar.at(index);
    const double largest = m_dLargest == 0 ? 1 : m_dLargest;
    // The last figure is the share of the largest value: 80 beside a largest of 100 shows 80.00%.
    const QString text = QStringLiteral("%1\n%2\n%3%\n")
                             .arg(bar.label)
                             .arg(bar.value, 0, 'f', 4)
                             .arg(bar.value * 100 / largest, 0, 'f', 2);
    m_pTip->ShowTip(text, screenPoint);
}

void CStdBarChartCtrl::OnMouseLeave()
{
    if (m_pTip && m_pTip->isVisible())
        m_pTip->HideTip();
}
