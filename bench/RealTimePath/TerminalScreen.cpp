#include "TerminalScreen.h"

#include "LiveUpdates/LiveUpdatesCtrl.h"
#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"
#include "RuntimeInterfaces/IBindable.h"

#include <QGridLayout>
#include <QPainter>

#include <algorithm>

// One code's cell: the number of the newest record, painted when the screen is painted.
class ValueCell : public QWidget {
public:
    explicit ValueCell(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(44, 14);
    }
    void Show(std::uint32_t number)
    {
        m_number = number;
        update();
    }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, QString::number(m_number));
    }

private:
    std::uint32_t m_number = 0;
};

// What a control of the data hub hands its records to: here the delivery is noted and the
// cell shows the record.
class ControlSink : public IBindable {
public:
    ControlSink(int receiver, DeliveryLog* log, ValueCell* cell)
        : m_receiver(receiver)
        , m_log(log)
        , m_cell(cell)
    {
    }

    void UpdateRealBinded(int, const char* data, int length) override
    {
        const std::optional<PathRecords::Stamp> stamp = PathRecords::Read(data, length);
        if (!stamp) {
            m_log->Unknown();
            return;
        }
        m_log->Arrived(m_receiver, *stamp, PathRecords::NowNs());
        m_cell->Show(stamp->number);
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
    ValueCell* m_cell;
};

TerminalScreen::TerminalScreen(int controls)
    : m_log(controls)
{
    setWindowTitle(QStringLiteral("Real-time path"));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(1);
    grid->setContentsMargins(2, 2, 2, 2);
    const int columns = std::max(1, std::min(controls, 40));
    for (int i = 0; i < controls; ++i) {
        auto* cell = new ValueCell(this);
        grid->addWidget(cell, i / columns, i % columns);
        m_cells.push_back(cell);
    }
    m_handle.Create(this, this);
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

bool TerminalScreen::Subscribe()
{
    m_source = std::make_unique<CQuorixNetDataSourceImpl>();
    if (!m_source->Create(m_handle.Get(), nullptr, 0))
        return false;
    const int count = int(m_cells.size());
    for (int i = 0; i < count; ++i) {
        auto control = std::make_unique<CLiveUpdatesCtrl>();
        if (!control->Create(m_handle.Get(), nullptr, i + 1))
            return false;
        m_sinks.push_back(std::make_unique<ControlSink>(i, &m_log, m_cells[size_t(i)]));
        control->SetRealSource(m_source.get(), m_sinks.back().get());
        m_controls.push_back(std::move(control));
    }
    // All trades, then all quotes: the registrations go out as one message per real type.
    for (int type : {PathRecords::kTradeType, PathRecords::kQuoteType}) {
        for (int i = 0; i < count; ++i) {
            const bool last = i + 1 == count;
            m_controls[size_t(i)]->RegisterReal(QString::number(type), QString::fromLatin1(PathRecords::CodeName(i)),
                                                last ? 1 : 0);
        }
    }
    return true;
}

QByteArray TerminalScreen::PaintReport() const
{
    int total = 0;
    int most = 0;
    for (const ValueCell* cell : m_cells) {
        total += cell->paints;
        most = std::max(most, cell->paints);
    }
    return "paints=" + QByteArray::number(total) + " maxcellpaints=" + QByteArray::number(most);
}

void TerminalScreen::ResetPaints()
{
    for (ValueCell* cell : m_cells)
        cell->paints = 0;
}
