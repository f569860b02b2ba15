/*
 * Shows the real-time records of many codes in one window and counts what their painting costs.
 * Subscribe makes one data source and, for each code, a control with its own sink, then registers
 * the trades and quotes. A record reaches its sink, which passes it to the charts if there are any
 * or else to the code's cell, and then notes the delivery in the shared log. The same index stands
 * for control, sink, cell and code throughout. Paint counts build up until ResetPaints, and
 * PaintReport gives them as text.
 */
#include "TerminalScreen.h"

#include "ChartBoard.h"

#include "LiveUpdates/LiveUpdatesCtrl.h"
#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"
#include "RuntimeInterfaces/IBindable.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

// The codes' cells in rows of up to 40: each shows the number of its code's newest record;
// a new record repaints its cell only.
class ValueBoard : public QWidget {
public:
    // At least one column even for no cells, since the size and CellRect divide by the column
    // count.
    ValueBoard(int cells, QWidget* parent)
        : QWidget(parent)
        , m_numbers(size_t(cells), 0)
        , m_paints(size_t(cells), 0)
        , m_painted(size_t(cells), 0)
        , m_columns(std::max(1, std::min(cells, 40)))
    {
        // The division rounds the rows up: 100 cells in 40 columns give 3 rows, so 1760 by 42
        // pixels.
        setFixedSize(m_columns * kWidth, (cells + m_columns - 1) / m_columns * kHeight);
        // Qt then does not clear the background before a paint, so each painted cell has to fill
        // its own rectangle.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void Show(int cell, std::uint32_t number)
    {
        m_numbers[size_t(cell)] = number;
        // update only queues the area, and Qt merges requests made before the next paint. Several
        // records for a cell may thus cost one paint, so its paint count can stay below its record
        // count.
        update(CellRect(cell));
    }
    int Paints(int cell) const { return m_paints[size_t(cell)]; }
    void ResetPaints() { std::fill(m_paints.begin(), m_paints.end(), 0); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The cells under the region's rectangles, each once.
        ++m_pass;
        QPainter painter(this);
        const int cells = int(m_numbers.size());
        for (const QRect& area : event->region()) {
            // bottom and right are the last pixels inside the rectangle, so the loops include
            // them: an area of one cell at the top ends at pixel 13, and 13 / 14 keeps it in row
            // 0.
            for (int row = area.top() / kHeight; row <= area.bottom() / kHeight; ++row) {
                // Without the column limit, an area reaching past the right edge would run on into
                // the cells of the next row.
                for (int column = area.left() / kWidth; column <= area.right() / kWidth && column < m_columns; ++column) {
                    const int cell = row * m_columns + column;
                    // The last row may be partly filled, and two rectangles of the region can
                    // touch the same cell; the mark keeps such a cell from being drawn and counted
                    // twice.
                    if (cell >= cells || m_painted[size_t(cell)] == m_pass)
                        continue;
                    m_painted[size_t(cell)] = m_pass;
                    ++m_paints[size_t(cell)];
                    const QRect rect = CellRect(cell);
                    painter.fillRect(rect, Qt::white);
                    painter.drawText(rect.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter,
                                     QString::number(m_numbers[size_t(cell)]));
                }
            }
        }
    }

private:
    static constexpr int kWidth = 44, kHeight = 14;
    QRect CellRect(int cell) const
    {
        return QRect(cell % m_columns * kWidth, cell / m_columns * kHeight, kWidth, kHeight);
    }

    std::vector<std::uint32_t> m_numbers;
    std::vector<int> m_paints;
    std::vector<std::uint64_t> m_painted; // the pass that painted each cell last
    std::uint64_t m_pass = 0;
    int m_columns;
};

// What a control of the data hub hands its records to: here the delivery is noted and the
// cell shows the record.
class ControlSink : public IBindable {
public:
    ControlSink(int receiver, DeliveryLog* log, ValueBoard* board, ChartBoard* charts)
        : m_receiver(receiver)
        , m_log(log)
        , m_board(board)
        , m_charts(charts)
    {
    }

    void UpdateRealBinded(int, const char* data, int length) override
    {
        const std::optional<PathRecords::Stamp> stamp = PathRecords::Read(data, length);
        // A record without a readable stamp is counted as unknown and neither shown nor noted as
        // delivered.
        if (!stamp) {
            m_log->Unknown();
            return;
        }
        // With charts the cells are left alone, so the board's own paints do not follow the
        // records in that case.
        if (m_charts)
            m_charts->Take(m_receiver, data, length);
        else
            m_board->Show(m_receiver, stamp->number);
        // Noted once the record was shown: the latency covers the chart's own work.
        m_log->Arrived(m_receiver, *stamp, PathRecords::NowNs());
    }

    void SetDataSource(IDataSource*) override {}
    int GetBindables(CBindInfo&) override { return 1; }
    int SetBind(IDataSource*) override { return 0; }
    int SetBind(const QString&, IField*) override { return 0; }
    IField* GetBind(const QString&) override { return nullptr; }
    int DeleteBind(IDataSource*) override { return 0; }
    int DeleteBind(IField*) override { return 0; }
    int DeleteBind(const QString&) override { return 0; }
    void UpdateBinded() override {}
    void UpdateRealTimer() override {}
    int IsNeedUpdate() override { return 0; }
    void BeforeUpdate() override {}

private:
    int m_receiver;
    DeliveryLog* m_log;
    ValueBoard* m_board;
    ChartBoard* m_charts;
};

TerminalScreen::TerminalScreen(int controls, ChartBoard* charts)
    : m_count(controls)
    , m_log(controls)
    , m_charts(charts)
{
    setWindowTitle(QStringLiteral("Real-time path"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    // Made even when there are charts, because PaintReport and ResetPaints use it without a check.
    m_board = new ValueBoard(controls, this);
    layout->addWidget(m_board);
    if (charts)
        layout->addWidget(charts);
    m_handle.Create(&m_holder, this);
}

TerminalScreen::~TerminalScreen()
{
    // The controls release their subscriptions while the sinks and the source still live.
    m_controls.clear();
    m_sinks.clear();
}

LRESULT TerminalScreen::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(m_handle.Get(), message, wParam, lParam);
}

// Call once the window's handle exists, which the constructor sees to. False means the source or a
// control could not be created; controls made before the failure remain until destruction.
bool TerminalScreen::Subscribe()
{
    m_source = std::make_unique<CQuorixNetDataSourceImpl>();
    if (!m_source->Create(m_handle.Get(), nullptr, 0))
        return false;
    const int count = m_count;
    for (int i = 0; i < count; ++i) {
        auto control = std::make_unique<CLiveUpdatesCtrl>();
        if (!control->Create(m_handle.Get(), nullptr, i + 1))
            return false;
        // Held through a pointer because the control keeps the sink's address, which must not
        // change when the vector grows.
        m_sinks.push_back(std::make_unique<ControlSink>(i, &m_log, m_board, m_charts));
        control->SetRealSource(m_source.get(), m_sinks.back().get());
        m_controls.push_back(std::move(control));
    }
    // All trades, then all quotes: the registrations go out as one message per real type.
    for (int type : {PathRecords::kTradeType, PathRecords::kQuoteType}) {
        for (int i = 0; i < count; ++i) {
            // The flag is set on the last code of each type: with 100 controls there are 200
            // calls, and the 100th and 200th carry 1.
            const bool last = i + 1 == count;
            m_controls[size_t(i)]->RegisterReal(QString::number(type), QString::fromLatin1(PathRecords::CodeName(i)),
                                                last ? 1 : 0);
        }
    }
    return true;
}

// Cells painted 3, 5 and 0 times give paints=8 maxcellpaints=5; the charts' own figures follow
// after a space.
QByteArray TerminalScreen::PaintReport() const
{
    int total = 0;
    int most = 0;
    for (int cell = 0; cell < m_count; ++cell) {
        total += m_board->Paints(cell);
        most = std::max(most, m_board->Paints(cell));
    }
    QByteArray report = "paints=" + QByteArray::number(total) + " maxcellpaints=" + QByteArray::number(most);
    if (m_charts)
        report += ' ' + m_charts->Report();
    return report;
}

// Clears the counts only; the cells keep their numbers.
void TerminalScreen::ResetPaints()
{
    m_board->ResetPaints();
    if (m_charts)
        m_charts->Reset();
}
