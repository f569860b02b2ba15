#pragma once

// Screen 0502 as a trader sees it: the special chart kinds of its task bar's "분석차트" list
// picked with a click on their rows, and what a look at the chart checks (its elements across
// the pane in the colours of their two directions, labels clear of each other, the last-price
// mark the title's close, a value scale over the data); and the series each kind should hold,
// worked out from the bars by the rules of each chart, apart from the chart's own builders.
#include "SpecialChartRenkoSupport.h"

#include "ChartTaskAllBar.h"
#include "axes/XLayer.h"
#include "axes/YLayer.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/OutlookRecords.h"
#include "ChartKernel/OutlookTLCtrl.h"

#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "platform/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cmath>
#include <vector>

namespace special_as_seen {

// One element of a special chart: where it starts and ends.
struct Element {
    double open = 0, close = 0;
    bool operator==(const Element& o) const { return open == o.open && close == o.close; }
};
inline std::ostream& operator<<(std::ostream& out, const Element& e)
{
    return out << e.open << "->" << e.close;
}

inline std::vector<double> Closes(const CPacketMemory& bars)
{
    std::vector<double> closes;
    for (int i = 0; i < bars.GetPacketSize(); ++i)
        if (const double c = bars.GetValue(PDT_CLOSE, i); c != DBL_MAX)
            closes.push_back(c);
    return closes;
}

inline std::vector<Element> Series(const CPacketMemory& series)
{
    std::vector<Element> elements;
    for (int i = 0; i < series.GetPacketSize(); ++i)
        elements.push_back({series.GetValue(PDT_OPEN, i), series.GetValue(PDT_CLOSE, i)});
    return elements;
}

// Renko: the first brick once a close lies more than a brick from the first close, then a
// brick up for every brick a close reaches above the last brick and down likewise below it.
inline std::vector<Element> RenkoBricks(const std::vector<double>& c, double b)
{
    std::vector<Element> bricks;
    if (c.empty())
        return bricks;
    double low = c[0], high = c[0];
    size_t i = 1;
    for (; i < c.size() && bricks.empty(); ++i) {
        if (c[i] > c[0] + b)
            bricks.push_back({low = c[0], high = c[0] + b});
        else if (c[i] < c[0] - b)
            bricks.push_back({high = c[0], low = c[0] - b});
    }
    for (; i < c.size(); ++i) {
        while (c[i] >= high + b) {
            bricks.push_back({high, high + b});
            low = high;
            high += b;
        }
        while (c[i] <= low - b) {
            bricks.push_back({low, low - b});
            high = low;
            low -= b;
        }
    }
    return bricks;
}

// Three-line break: a line on every new high or low of the trend; a line the other way only
// past the far end of the last three lines.
inline std::vector<Element> LineBreaks(const std::vector<double>& c, size_t n = 3)
{
    std::vector<Element> lines;
    size_t i = 1;
    while (i < c.size() && c[i] == c[0])
        ++i;
    if (i >= c.size())
        return lines;
    lines.push_back({c[0], c[i]});
    for (++i; i < c.size(); ++i) {
        const Element last = lines.back();
        const bool rising = last.close > last.open;
        const double top = std::max(last.open, last.close), bottom = std::min(last.open, last.close);
        double far = rising ? bottom : top;
        for (size_t k = lines.size() >= n ? lines.size() - n : 0; k < lines.size(); ++k)
            far = rising ? std::min({far, lines[k].open, lines[k].close}) : std::max({far, lines[k].open, lines[k].close});
        if (rising ? c[i] > top : c[i] < bottom)
            lines.push_back({last.close, c[i]});
        else if (rising ? c[i] < far : c[i] > far)
            lines.push_back({rising ? bottom : top, c[i]});
    }
    return lines;
}

// Kagi: a line runs on while the closes extend it and turns on a move back of r or more.
inline std::vector<Element> KagiLines(const std::vector<double>& c, double r)
{
    std::vector<Element> lines;
    size_t i = 1;
    while (i < c.size() && c[i] == c[0])
        ++i;
    if (i >= c.size())
        return lines;
    lines.push_back({c[0], c[i]});
    for (++i; i < c.size(); ++i) {
        Element& last = lines.back();
        const bool rising = last.close > last.open;
        if (rising ? c[i] > last.close : c[i] < last.close)
            last.close = c[i];
        else if (rising ? last.close - c[i] >= r : c[i] - last.close >= r)
            lines.push_back({last.close, c[i]});
    }
    return lines;
}

// Point and figure of box b and reversal count k: columns on the box grid from the grid base
// at or below the first close; a column goes on, or a new one turns, once a close reaches k
// boxes beyond the column's end.
inline std::vector<Element> PnfColumns(const std::vector<double>& c, double b, int k)
{
    std::vector<Element> columns;
    if (c.empty())
        return columns;
    double level = std::floor(c[0] / b) * b;
    int direction = 0;
    for (size_t i = 1; i < c.size(); ++i) {
        const double x = c[i];
        if (x >= level + k * b) {
            const double to = std::ceil((x - level) / b - 1e-9) * b + level;
            if (direction > 0)
                columns.back().close = to;
            else if (to != level + b)
                columns.push_back({level + b, to});
            else
                continue;
            level = to;
            direction = 1;
        } else if (x <= level - k * b) {
            const double to = level - std::ceil((level - x) / b - 1e-9) * b;
            if (direction < 0)
                columns.back().close = to;
            else if (to != level - b)
                columns.push_back({level - b, to});
            else
                continue;
            level = to;
            direction = -1;
        }
    }
    return columns;
}

// The point-and-figure box and reversal count of a daily chart's default preset (9): the
// second box of the decade a tenth of the highest close lies in (two tenths of the decade's
// lower end) with a reversal of two boxes.
inline std::pair<double, int> DailyPnfBox(double highest)
{
    const double decade = std::pow(10.0, std::floor(std::log10(highest / 10.0)));
    return {decade * 0.2, 2};
}

// The double's market clock set ("open": today at 10:00, or a moment YYYYMMDD-HHMMSS), as its
// answer confirms; false when no answer came.
inline bool SetMarketClock(SampleTerminal& terminal, const QString& clock)
{
    terminal.sample.server->process().write((QStringLiteral("market-clock ") + clock + u'\n').toLatin1());
    static const QRegularExpression answer(QStringLiteral(R"(^OK market-clock \d{8}-\d{6}$)"));
    return WaitUntil([&] {
        terminal.sample.TakeServerLines();
        return !terminal.sample.serverLines.filter(answer).isEmpty();
    }, 10000);
}

// A command line to the double.
inline void Command(SampleTerminal& terminal, const QString& line)
{
    terminal.sample.server->process().write((line + u'\n').toLatin1());
}

// The task bar's chart-type row of the command, clicked where the user sees it.
inline void ClickTaskBarRow(CChartCtrl& control, int command)
{
    CChartTaskAllBar* bar = control.GetTaskBar();
    ASSERT_TRUE(bar && bar->isVisible()) << "the screen shows no task bar";
    const int folder = int(bar->GetTaskFolderList().indexOf(0));
    ASSERT_GE(folder, 0) << "the task bar has no chart-type folder";
    COutlookTLCtrl* folders = bar->FolderControl();
    folders->RecalcLayout();
    if (folders->GetFolder(folder)->m_arItems.isEmpty() || folders->GetFolder(folder)->m_rcButton.IsRectEmpty())
        return;
    QTest::mouseClick(folders, Qt::LeftButton, {}, folders->GetFolder(folder)->m_rcButton.ToQRect().center());
    ASSERT_TRUE(WaitUntil([&] { return !folders->IsAnimating(); }));
    const COLTLSubItem* row = nullptr;
    const auto find = [&] {
        folders->RecalcLayout();
        for (const COLTLItem* item : std::as_const(folders->GetFolder(folder)->m_arItems))
            for (const COLTLSubItem* sub : item->m_arSubItems)
                if (sub->m_nCmdID == command)
                    row = sub;
        return row && folders->rect().contains(row->m_rcRect.ToQRect());
    };
    // Scrolled down row by row until the row shows.
    for (int step = 0; !find() && folders->m_pScrollBar && step < 40; ++step)
        folders->OnVScroll(1, 0); // SB_LINEDOWN
    ASSERT_TRUE(row) << "no row for command " << command;
    EXPECT_FALSE(row->m_strName.contains(QLatin1String("&&"))) << "the row shows " << row->m_strName.toStdString();
    ASSERT_TRUE(folders->rect().contains(row->m_rcRect.ToQRect())) << "the row of command " << command << " is not shown";
    QTest::mouseClick(folders, Qt::LeftButton, {}, row->m_rcRect.ToQRect().center());
}

// The task bar's row of the chart kind.
inline void ClickTaskBarKind(CChartCtrl& control, int kind)
{
    ClickTaskBarRow(control, 500 + kind);
}

// The chart as drawn last: the pane's picture.
inline QImage Picture(CBasicBlock& pane)
{
    CGlobalMemDC* surface = pane.GetMemDC();
    return surface && surface->GetMemDCHBitmap() ? surface->GetMemDCHBitmap()->copy() : QImage();
}

inline bool Reddish(const QColor& c)
{
    return c.red() > 180 && c.green() < 80 && c.blue() < 80;
}
inline bool Bluish(const QColor& c)
{
    return c.blue() > 180 && c.red() < 80 && c.green() < 80;
}
// A colour of a chart's elements: neither a grey of the grid, the text or the background.
inline bool Coloured(const QColor& c)
{
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 90;
}

// The leftmost and rightmost column of the area holding a pixel the probe wants; (-1, -1)
// when none does.
template <class Wanted> std::pair<int, int> Spread(const QImage& image, const QRect& area, const Wanted& wanted)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    int first = -1, last = -1;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), pixels.height() - 1); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), pixels.width() - 1); ++x)
            if (wanted(QColor::fromRgb(row[x]))) {
                first = first < 0 ? x : std::min(first, x);
                last = std::max(last, x);
            }
    }
    return {first, last};
}

// The labels the pane's axes drew in its last picture: the shown value axes' and the time
// axis'.
inline QList<QRect> AxisLabels(CBasicBlock& pane, const CCalcBlock& block)
{
    QList<QRect> labels;
    for (const CYLayer* axis : {block.m_pLeftYLayer, block.m_pRightYLayer})
        if (axis && !axis->m_rcLayer.IsRectEmpty())
            labels += axis->m_drawnLabels;
    if (const CXLayer* time = pane.GetXLayer())
        labels += time->m_drawnLabels;
    return labels;
}

inline CShellChildFrame* ScreenOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* screen = dynamic_cast<CShellChildFrame*>(w))
            return screen;
    return nullptr;
}

// The chart box's control of the screen.
inline CChartCtrl& SpecialControlOf(const SpecialScreen& s)
{
    CShellChildFrame* frame = ScreenOf(s.widget);
    IFormCtrl* form = frame ? frame->GetActiveForm() : nullptr;
    CCtrlBase* box = form ? form->FindControl(QStringLiteral("chart")) : nullptr;
    return *static_cast<CChartCtrl*>(static_cast<CShChart*>(box)->GetChart());
}

// The settings menu's "환경설정" opens the configuration frame; its chart-type page picks
// the kind and "확인" applies it.
inline void PickOnTheConfigurationFrame(SpecialScreen& s, const char* kind)
{
    bool picked = false;
    QTimer::singleShot(0, [&] {
        auto* frame = dynamic_cast<CConfigMainFrameDlg*>(QApplication::activeModalWidget());
        CConfigMainDlg* main = frame ? frame->GetConfigMainDlg() : nullptr;
        if (!main) {
            ADD_FAILURE() << "the configuration frame did not open";
            return;
        }
        QTabBar* tabs = main->GetTabCtrl();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
        TStackedPageHelper* entry = main->GetPage(25604);
        auto* tree = entry && entry->GetPage() ? qobject_cast<QTreeWidget*>(entry->GetPage()->GetDlgItem(29009)) : nullptr;
        const QList<QTreeWidgetItem*> found =
            tree ? tree->findItems(QString::fromUtf8(kind), Qt::MatchExactly | Qt::MatchRecursive) : QList<QTreeWidgetItem*>();
        if (found.size() == 1) {
            tree->scrollToItem(found.first());
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
            picked = tree->currentItem() == found.first();
        }
        if (auto* ok = qobject_cast<QAbstractButton*>(main->GetDlgItem(IDC_CONFIG_OK)))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    SendMessage(WindowFromObject(s.widget), WM_COMMAND, 32902, 0);
    EXPECT_TRUE(picked) << kind << " not picked";
}

} // namespace special_as_seen
