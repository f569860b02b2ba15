// The chart's data table ("수치조회") over the redraw cases' 20,000 bars, filled as the chart
// window fills it on a show: a one-row scroll of the table drawn at once (its scroll bar one
// step down or up, the table's view repainted), beside the same visible rows drawn the
// straightforward way with QPainter on a picture of the view's size (each row's background,
// its cells' texts and the grid lines).
#include "BenchOptions.h"
#include "ChartFixture.h"
#include "InTurn.h"

#include "ChartDialogs/DataGridDlg.h"

#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

struct GridChart {
    QWidget owner;
    QTemporaryDir user;
    std::unique_ptr<CDataGridDlg> grid;
    QStringList rows; // the rows as the table was given them, newest first
};

std::unique_ptr<GridChart>& GridHolder()
{
    static std::unique_ptr<GridChart> holder;
    return holder;
}

QString Number(double value)
{
    return QLocale(QLocale::English).toString(value, 'f', 0);
}

GridChart& Grid()
{
    std::unique_ptr<GridChart>& g = GridHolder();
    if (g)
        return *g;
    g = std::make_unique<GridChart>();
    g->owner.resize(1600, 900);
    g->owner.show();
    g->grid = std::make_unique<CDataGridDlg>();
    g->grid->CreateDataGridDlg(&g->owner);
    g->grid->SetPathChtUser(g->user.path());
    g->grid->SetChtTRNumber(QString());
    // What the chart window does on every show of the table.
    std::vector<double> dateTime, open, high, low, close, volume;
    FixtureBars(kPaintStoreBars, dateTime, open, high, low, close, volume);
    CDataGridDlg& grid = *g->grid;
    grid.SetFloatPoint(0);
    grid.SetShiftXSize(0);
    grid.SetBaseCodeName(QStringLiteral("벤치"), QStringLiteral("1분"));
    grid.SetPacketPeriod(2);
    grid.SetPacketFreqValue(1);
    grid.ClearViewData_List();
    grid.SetBlockObjTitles(QStringLiteral("[일시]@시가@고가@저가@종가@거래량@\n@"));
    for (int i = kPaintStoreBars - 1; i >= 0; --i) {
        const qint64 dt = qint64(dateTime[size_t(i)]);
        const QString date = QStringLiteral("%1/%2/%3 %4:%5")
                                 .arg(dt / 10000000000LL, 4, 10, QLatin1Char('0'))
                                 .arg(dt / 100000000LL % 100, 2, 10, QLatin1Char('0'))
                                 .arg(dt / 1000000LL % 100, 2, 10, QLatin1Char('0'))
                                 .arg(dt / 10000LL % 100, 2, 10, QLatin1Char('0'))
                                 .arg(dt / 100LL % 100, 2, 10, QLatin1Char('0'));
        const QString row = date + u'@' + Number(open[size_t(i)]) + u'@' + Number(high[size_t(i)]) + u'@'
                          + Number(low[size_t(i)]) + u'@' + Number(close[size_t(i)]) + u'@' + Number(volume[size_t(i)])
                          + u'@';
        grid.AddBlockObjValueList(row, 0);
        g->rows << row;
    }
    grid.SetBlockObjValues();
    grid.InitMousePosition(0);
    grid.ShowDataWindow(1);
    grid.resize(600, 800);
    QApplication::processEvents();
    return *g;
}

// The table's body: of the window's scrolled views, the one with the most rows to scroll
// (its bar steps one row at a time).
QAbstractScrollArea* Body(GridChart& g)
{
    QAbstractScrollArea* body = nullptr;
    for (QAbstractScrollArea* area : g.grid->findChildren<QAbstractScrollArea*>())
        if (!body || area->verticalScrollBar()->maximum() > body->verticalScrollBar()->maximum())
            body = area;
    return body;
}

// The visible rows drawn directly: the reference of the table's repaint.
struct GridReference {
    QImage picture;
    int rowHeight = 0;
    std::vector<int> columnWidths;
};

void DrawGridReference(GridReference& r, const QStringList& rows, int top)
{
    QPainter painter(&r.picture);
    painter.fillRect(r.picture.rect(), Qt::white);
    painter.setPen(QColor(0xD0, 0xD0, 0xD0));
    const int visible = r.picture.height() / r.rowHeight + 1;
    for (int k = 0; k < visible && top + k < rows.size(); ++k) {
        const int y = k * r.rowHeight;
        if ((top + k) % 2 == 1)
            painter.fillRect(0, y, r.picture.width(), r.rowHeight, QColor(0xF4, 0xF4, 0xF4));
        const QStringList cells = rows.at(top + k).split(u'@');
        int x = 0;
        painter.setPen(Qt::black);
        for (size_t c = 0; c < r.columnWidths.size() && int(c) < cells.size(); ++c) {
            const QRect cell(x + 2, y, r.columnWidths[c] - 4, r.rowHeight);
            painter.drawText(cell, int(c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, cells.at(int(c)));
            x += r.columnWidths[c];
        }
        painter.setPen(QColor(0xD0, 0xD0, 0xD0));
        painter.drawLine(0, y + r.rowHeight - 1, r.picture.width(), y + r.rowHeight - 1);
    }
    int x = 0;
    for (int w : r.columnWidths) {
        x += w;
        painter.drawLine(x - 1, 0, x - 1, r.picture.height());
    }
}

void OneRowScroll(benchmark::State& state)
{
    GridChart& g = Grid();
    QAbstractScrollArea* body = Body(g);
    QScrollBar* bar = body ? body->verticalScrollBar() : nullptr;
    QWidget* view = body ? body->viewport() : nullptr;
    if (!bar || !view || bar->maximum() < 2) {
        ReportFailure(state, "the data table has no rows to scroll");
        return;
    }
    bar->setValue(bar->maximum() / 2);
    QApplication::processEvents();
    GridReference reference;
    reference.picture = QImage(view->size(), QImage::Format_RGB32);
    // The rows in view: the bar's page step, one row a step.
    const int inView = std::max(1, bar->pageStep());
    reference.rowHeight = std::max(1, view->height() / inView);
    const int columns = 6;
    for (int c = 0; c < columns; ++c)
        reference.columnWidths.push_back(view->width() / columns);
    const int startTop = bar->value();
    bool down = true;
    TimeInTurn(
        state, "x_reference",
        [&] {
            bar->setValue(bar->value() + (down ? 1 : -1));
            view->repaint();
        },
        [&] {
            DrawGridReference(reference, g.rows, startTop + (down ? 1 : 0));
            down = !down;
        });
    // Each pair of steps comes back to the row it began at.
    const int top = bar->value();
    if (top != startTop + int(state.iterations() % 2))
        ReportFailure(state, "a scroll did not move the table by one row");
    state.counters["rows"] = double(g.rows.size());
    state.counters["rows_in_view"] = inView;
    SavePicture(view->grab().toImage(), QStringLiteral("DataGrid-scroll"));
}

} // namespace

void ReleaseDataGrid()
{
    GridHolder().reset();
}

void RegisterDataGridBenchmarks()
{
    auto* b = benchmark::RegisterBenchmark("DataGrid/OneRowScroll", OneRowScroll);
    b->Unit(benchmark::kMillisecond);
    if (BenchOptions().smoke)
        b->Iterations(1);
}
