#pragma once

#include "ChartBox/SheetObjects.h"

#include "platform/Export.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

class QTimer;
namespace sheetscript {
struct Answer;
}

namespace chartbox {

class CSheetHelper;

// What a sheet's analysis answers for one text: its values (one per bar, the oldest first,
// NaN where the text gives none), or why it failed. Only the values [first, last) are given:
// the others are those of the version the asker said it holds (all of them are given when
// it holds none).
struct SheetAnswer {
    bool ok = false;
    // values[i] for first <= i < last; valid only while the handler runs (they lie in the
    // helper's shared region).
    const double* values = nullptr;
    int count = 0;
    int first = 0, last = 0;
    // The version of the line's values this answer makes; what the asker holds next.
    std::uint64_t version = 0;
    // The interpreter's report of the failure and its last line ("NameError: ..."), which the
    // sheet shows.
    QString report;
    QString error;
};
using SheetAnswerHandler = std::function<void(const SheetAnswer&)>;

// A sheet's analysis engine: the user's indicators and strategies of that sheet run in a
// helper process of the sheet's own (the program SheetScriptHost: Python with PyAnalysis, the
// catalogue's functions and the sheet's bars as series), where none of the terminal's
// objects exist. Nothing here waits for the helper: a text is queued, sent when the helper
// is free, and its answer handed to the asker when it comes. The helper is started on the
// first text and again after it ended; an answer that has not come within the time limit
// and a moment more is a runaway inside compiled code: the helper is killed, the text fails
// with a TimeoutError and is not run again for drawing until it changes. The system caps
// the helper's memory at the memory limit past what it needs for itself.
class KAVRA_EXPORT CSheetAnalysis {
public:
    static constexpr int kTimeLimitMs = 2000;
    static constexpr qint64 kMemoryLimit = qint64(1) << 30;
    // How long after the limit an answer may still come before the helper is killed (the
    // helper stops a script that returns to the interpreter itself, at the limit).
    static constexpr int kKillAfterMs = 600;

    // The analysis of the sheet whose bars these are (kept by reference: the sheet's own).
    explicit CSheetAnalysis(const CDataSet& bars);
    ~CSheetAnalysis();
    CSheetAnalysis(const CSheetAnalysis&) = delete;
    CSheetAnalysis& operator=(const CSheetAnalysis&) = delete;

    // Computes one prepared text over the sheet's bars as they are when it is sent: its last
    // expression's value, a series (newest bar first) or a number. `held` is the version of
    // the values the owner holds of that slot (0: none). A text of the same owner and slot
    // that waits to be sent is replaced; the answer of one already sent is dropped. A text
    // stopped at the time limit fails at once (the handler runs before this returns). Every
    // failure is reported as a script error.
    void Evaluate(const void* owner, int slot, const QString& text, std::uint64_t held, SheetAnswerHandler done);
    // The editors' Compile: whether the text draws, run as drawing runs it (a final
    // expression, a series or a number over the bars). A stopped text runs again; one that
    // passes is no longer stopped.
    void Check(const void* owner, const QString& text, SheetAnswerHandler done);
    // Drops the owner's texts: no handler of it runs any more.
    void Cancel(const void* owner);
    // True while a text waits or runs.
    bool IsBusy() const;

    // Handles the helper's answers until none is due or `ms` passed; false then (test seam).
    bool WaitForAnswers(int ms);
    // The helper's process id, 0 when none runs (test seam).
    qint64 HelperProcessId() const { return m_pid; }

private:
    struct Request {
        const void* owner = nullptr;
        int slot = 0;
        bool check = false;
        QString text;
        std::uint64_t held = 0;
        SheetAnswerHandler done;
        bool SameAs(const Request& other) const;
    };
    // The request's owner's text of the same slot, waiting or sent, is given up.
    void Drop(const Request& request);
    void Queue(Request request);
    void SendNext();
    void OnAnswer(const sheetscript::Answer& answer);
    void OnHelperEnded(const QString& why);
    void OnTimeUp(std::uint32_t id);
    // The text is not run again for drawing until it changes.
    void Stopped(const QString& text);
    void Deliver(Request request, const SheetAnswer& answer);
    bool WriteBars();

    const CDataSet& m_bars;
    std::unique_ptr<CSheetHelper> m_helper;
    enum class State { Idle, Starting, Ready, Busy } m_state = State::Idle;
    std::deque<Request> m_queue;
    // The helper's name of each owner's slot, for the values it keeps of it.
    std::uint32_t KeyOf(const Request& request);
    QHash<QPair<quintptr, int>, std::uint32_t> m_keys;
    std::uint32_t m_nextKey = 0;
    // Counts the helpers started: a version of values is the helper's number of it after
    // the number of the helper that made it, so that no helper takes another's for its own.
    std::uint32_t m_helperNumber = 0;
    std::unique_ptr<Request> m_sent;
    std::uint32_t m_sentId = 0;
    std::uint32_t m_nextId = 0;
    // The bars the helper has, told apart from others without reading them all.
    struct BarsStamp {
        const void* storage = nullptr;
        int count = -1;
        ChartBar first, last;
        bool operator==(const BarsStamp& other) const = default;
    };
    static BarsStamp StampOf(const CDataSet& data);
    BarsStamp m_written;
    std::uint32_t m_generation = 0;
    // Starts in a row that ended before the helper was ready; past a few the helper is not
    // started again and texts fail at once.
    int m_failedStarts = 0;
    QString m_startFailure;
    qint64 m_pid = 0;
    std::unique_ptr<QTimer> m_timer; // the start's, then the sent text's time limit
    QElapsedTimer m_sendClock;
    // Texts stopped at the time limit (at most kStoppedKept; past that the list starts again).
    static constexpr int kStoppedKept = 64;
    QSet<QString> m_stopped;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace chartbox
