#include "ChartBox/SheetAnalysis.h"

#include "ChartBoxLog.h"
#include "SheetHelper.h"

#include "CommonKit/MiniDumper.h"
#include "LogService/Log.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace chartbox {

namespace {

// A helper that has not said it is ready after this long is taken for one that cannot start
// (an instrumented build starts the interpreter slowly).
constexpr int kStartMs = 30000;
// Helpers that end before they are ready this many times in a row are not started again.
constexpr int kMostFailedStarts = 3;
const QString kSourceName = QStringLiteral("SheetAnalysis");

QString TimeoutReport()
{
    return QStringLiteral("TimeoutError: the script ran longer than %1 ms and was stopped\n")
        .arg(CSheetAnalysis::kTimeLimitMs);
}

// The report's last line that says something: the error's kind and message.
QString LastLine(const QString& report)
{
    const QStringList lines = report.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        if (!line->trimmed().isEmpty())
            return line->trimmed();
    return report.trimmed();
}

void Report(const QString& report)
{
    const QString text = QStringLiteral("File: %1\n%2").arg(kSourceName, report);
    CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
    CLog::Write(text);
    CMiniDumper::ScriptError(text);
}

SheetAnswer Failure(const QString& report)
{
    SheetAnswer answer;
    answer.report = report;
    answer.error = LastLine(report);
    return answer;
}

} // namespace

CSheetAnalysis::CSheetAnalysis(const CDataSet& bars) : m_bars(bars), m_timer(std::make_unique<QTimer>())
{
    m_timer->setSingleShot(true);
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { OnTimeUp(m_sentId); });
}

CSheetAnalysis::~CSheetAnalysis()
{
    *m_alive = false;
    m_helper.reset();
}

CSheetAnalysis::BarsStamp CSheetAnalysis::StampOf(const CDataSet& data)
{
    BarsStamp stamp;
    stamp.storage = data.m_bars.constData();
    stamp.count = int(data.m_bars.size());
    if (!data.m_bars.isEmpty()) {
        stamp.first = data.m_bars.first();
        stamp.last = data.m_bars.last();
    }
    return stamp;
}

void CSheetAnalysis::Evaluate(const void* owner, int slot, const QString& text, std::uint64_t held,
                              SheetAnswerHandler done)
{
    Request request{owner, slot, false, text, held, std::move(done)};
    if (m_stopped.contains(text)) {
        // Run every redraw, it would hold a helper for the whole limit each time.
        Drop(request);
        Deliver(std::move(request), Failure(TimeoutReport()));
        return;
    }
    Queue(std::move(request));
}

void CSheetAnalysis::Check(const void* owner, const QString& text, SheetAnswerHandler done)
{
    Queue(Request{owner, -1, true, text, 0, std::move(done)});
}

std::uint32_t CSheetAnalysis::KeyOf(const Request& request)
{
    if (request.check)
        return 0;
    const QPair<quintptr, int> name(quintptr(request.owner), request.slot);
    auto known = m_keys.find(name);
    if (known == m_keys.end())
        known = m_keys.insert(name, ++m_nextKey ? m_nextKey : ++m_nextKey);
    return known.value();
}

void CSheetAnalysis::Cancel(const void* owner)
{
    for (auto key = m_keys.begin(); key != m_keys.end();)
        key = key.key().first == quintptr(owner) ? m_keys.erase(key) : std::next(key);
    m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(), [owner](const Request& r) { return r.owner == owner; }),
                  m_queue.end());
    if (m_sent && m_sent->owner == owner)
        m_sent->done = nullptr;
}

bool CSheetAnalysis::IsBusy() const
{
    return !m_queue.empty() || m_state == State::Busy;
}

bool CSheetAnalysis::Request::SameAs(const Request& other) const
{
    return owner == other.owner && slot == other.slot && check == other.check;
}

void CSheetAnalysis::Drop(const Request& request)
{
    m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(), [&](const Request& r) { return r.SameAs(request); }),
                  m_queue.end());
    if (m_sent && m_sent->SameAs(request))
        m_sent->done = nullptr; // its answer is of the text before
}

void CSheetAnalysis::Queue(Request request)
{
    if (m_sent && m_sent->SameAs(request))
        m_sent->done = nullptr;
    const auto waiting =
        std::find_if(m_queue.begin(), m_queue.end(), [&](const Request& r) { return r.SameAs(request); });
    if (waiting != m_queue.end())
        *waiting = std::move(request);
    else if (request.check)
        m_queue.push_front(std::move(request)); // a user waits for it
    else
        m_queue.push_back(std::move(request));
    SendNext();
}

bool CSheetAnalysis::WriteBars()
{
    const BarsStamp stamp = StampOf(m_bars);
    if (stamp == m_written)
        return true;
    const QVector<ChartBar>& bars = m_bars.m_bars;
    const int count = int(bars.size());
    double* out[sheetscript::kColumns];
    for (int column = 0; column < sheetscript::kColumns; ++column)
        out[column] = m_helper->Column(column);
    // One pass over the bars; the helper's series hold the newest bar first.
    for (int i = 0; i < count; ++i) {
        const ChartBar& bar = bars[count - 1 - i];
        out[0][i] = bar.open;
        out[1][i] = bar.high;
        out[2][i] = bar.low;
        out[3][i] = bar.close;
        out[4][i] = bar.volume;
        out[5][i] = double(bar.date);
    }
    m_written = stamp;
    ++m_generation;
    return true;
}

void CSheetAnalysis::SendNext()
{
    if (m_state == State::Busy || m_state == State::Starting || m_queue.empty())
        return;
    if (m_failedStarts >= kMostFailedStarts) {
        // No helper starts: every text fails at once with the reason.
        while (!m_queue.empty()) {
            Request request = std::move(m_queue.front());
            m_queue.pop_front();
            Report(m_startFailure);
            Deliver(std::move(request), Failure(m_startFailure));
        }
        return;
    }
    if (!m_helper)
        m_helper = std::make_unique<CSheetHelper>(
            kTimeLimitMs, kMemoryLimit, [this](const sheetscript::Answer& answer) { OnAnswer(answer); },
            [this](const QString& why) { OnHelperEnded(why); });
    const auto bars = std::uint32_t(m_bars.GetCount());
    if (m_helper->Capacity() < bars || m_helper->Capacity() == 0) {
        // A region for more bars, and a helper that maps it.
        m_helper->Stop();
        m_state = State::Idle;
        QString error;
        if (!m_helper->EnsureCapacity(bars, error)) {
            Request request = std::move(m_queue.front());
            m_queue.pop_front();
            const QString report = QStringLiteral("MemoryError: %1\n").arg(error);
            Report(report);
            Deliver(std::move(request), Failure(report));
            return SendNext();
        }
        m_written = BarsStamp();
    }
    if (m_state == State::Idle) {
        QString error;
        if (!m_helper->Start(error)) {
            m_failedStarts = kMostFailedStarts;
            m_startFailure = QStringLiteral("RuntimeError: %1\n").arg(error);
            CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
            CLog::Log("A sheet's script helper cannot start: %s", qUtf8Printable(error));
            return SendNext();
        }
        m_state = State::Starting;
        ++m_helperNumber;
        // The bars go into the region again: what a script of the helper before wrote into
        // its series must not reach the new one.
        m_written = BarsStamp();
        m_timer->start(kStartMs);
        return;
    }
    Request request = std::move(m_queue.front());
    m_queue.pop_front();
    WriteBars();
    m_sentId = ++m_nextId;
    const QByteArray text = request.text.toUtf8();
    m_sent = std::make_unique<Request>(std::move(request));
    m_state = State::Busy;
    m_timer->start(kTimeLimitMs + kKillAfterMs);
    m_sendClock.start();
    // Values another helper made are none this one knows: every value goes out.
    const std::uint32_t held = m_sent->held >> 32 == m_helperNumber ? std::uint32_t(m_sent->held) : 0;
    m_helper->Send(m_sentId, sheetscript::EncodeEvaluate(m_sentId, m_generation, bars,
                                               m_sent->check ? sheetscript::Mode::Check : sheetscript::Mode::Draw,
                                               KeyOf(*m_sent), held,
                                               std::string_view(text.constData(), size_t(text.size()))));
}

void CSheetAnalysis::OnAnswer(const sheetscript::Answer& answer)
{
    if (answer.kind == sheetscript::Kind::Ready) {
        if (m_state != State::Starting)
            return;
        m_timer->stop();
        m_state = State::Ready;
        m_pid = answer.pid;
        m_failedStarts = 0;
        return SendNext();
    }
    if (m_state != State::Busy || answer.id != m_sentId || !m_sent)
        return; // the answer of a text given up
    m_timer->stop();
    m_state = State::Ready;
    Request request = std::move(*m_sent);
    m_sent.reset();
    if (answer.kind == sheetscript::Kind::Values) {
        if (request.check)
            m_stopped.remove(request.text);
        SheetAnswer values;
        values.ok = true;
        values.values = m_helper->Answer();
        values.count = int(answer.count);
        values.first = int(answer.first);
        values.last = int(answer.last);
        values.version = answer.version ? std::uint64_t(m_helperNumber) << 32 | answer.version : 0;
        Deliver(std::move(request), values);
    } else {
        // A failure after the whole time allowed is the limit's stop (the helper stopped a
        // script that came back to the interpreter).
        if (m_sendClock.elapsed() >= kTimeLimitMs)
            Stopped(request.text);
        const QString report = QString::fromUtf8(answer.report.data(), qsizetype(answer.report.size()));
        Report(report);
        Deliver(std::move(request), Failure(report));
    }
    SendNext();
}

void CSheetAnalysis::Stopped(const QString& text)
{
    if (m_stopped.size() >= kStoppedKept)
        m_stopped.clear();
    m_stopped.insert(text);
    CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_WARNING);
    CLog::Log("A sheet's formula was stopped after %d ms; it is not computed again until it changes", kTimeLimitMs);
}

void CSheetAnalysis::OnTimeUp(std::uint32_t id)
{
    if (m_state == State::Starting) {
        m_helper->Stop();
        m_state = State::Idle;
        return OnHelperEnded(QStringLiteral("the sheet's Python helper did not start within %1 s").arg(kStartMs / 1000));
    }
    if (m_state != State::Busy || id != m_sentId || !m_sent)
        return;
    // The script is inside compiled code (a built-in's loop, numpy, a sleep) where the
    // helper's own stop cannot reach it: the helper goes, a new one starts for the next text.
    m_helper->Stop();
    m_state = State::Idle;
    m_pid = 0;
    Request request = std::move(*m_sent);
    m_sent.reset();
    Stopped(request.text);
    Report(TimeoutReport());
    Deliver(std::move(request), Failure(TimeoutReport()));
    SendNext();
}

void CSheetAnalysis::OnHelperEnded(const QString& why)
{
    m_timer->stop();
    m_pid = 0;
    const State was = std::exchange(m_state, State::Idle);
    const QString report = QStringLiteral("RuntimeError: %1\n").arg(why);
    if (was == State::Starting) {
        ++m_failedStarts;
        m_startFailure = report;
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
        CLog::Log("A sheet's script helper did not start: %s", qUtf8Printable(why));
    } else if (was == State::Busy && m_sent) {
        // The script took its helper down (a recursion past the stack, a fault inside
        // compiled code); the next text gets a new one.
        Request request = std::move(*m_sent);
        m_sent.reset();
        Report(report);
        Deliver(std::move(request), Failure(report));
    }
    // Later, so that the helper that ended is out of the way first.
    QTimer::singleShot(0, m_timer.get(), [this] { SendNext(); });
}

void CSheetAnalysis::Deliver(Request request, const SheetAnswer& answer)
{
    if (request.done)
        request.done(answer);
}

bool CSheetAnalysis::WaitForAnswers(int ms)
{
    QElapsedTimer clock;
    clock.start();
    const std::shared_ptr<bool> alive = m_alive;
    while (*alive && (IsBusy() || m_state == State::Starting)) {
        const qint64 left = ms - clock.elapsed();
        if (left <= 0)
            return false;
        if (m_state == State::Idle) {
            SendNext();
            if (m_state == State::Idle)
                return !IsBusy();
            continue;
        }
        // The kill at the time limit comes from the timer in the event loop, which does not
        // run here.
        const qint64 due = m_timer->isActive() ? m_timer->remainingTime() : left;
        if (due <= 0) {
            m_timer->stop();
            OnTimeUp(m_sentId);
            continue;
        }
        m_helper->WaitForBytes(int(std::min(left, due)));
    }
    return *alive;
}

} // namespace chartbox
