#pragma once

#include <QByteArray>
#include <QtGlobal>

class QEvent;
class QObject;

// The terminal side's record of what keeps its main thread from a late timer (environment
// REALTIMEPATH_EVENT_LOG=FILE): the outermost events the thread handles, and for each of the
// slowest runs between two fires of the 1-ms timer (from the last reset on) the events of that
// run, each with its start, its wall and CPU time, its receiver and its type, and the thread's
// CPU time over the run (less than its length: the thread waited for a core). Written to FILE
// on each report, the slowest run first.
namespace EventLog {

// CLOCK_MONOTONIC in nanoseconds.
qint64 NowNs();
// True when the environment asks for the log (read once).
bool Enabled();
// One outermost event: started at startNs (CLOCK_MONOTONIC), taking wallNs and cpuNs.
void NoteEvent(qint64 startNs, qint64 wallNs, qint64 cpuNs, const QByteArray& receiver, int type);
// A receiver as the log names it: its class (a timer's interval), name and parent's class.
QByteArray Describe(const QObject* receiver);
// The 1-ms timer fired at nowNs, lateNs after its time: the events since its last fire are a run.
void NoteTimerFire(qint64 nowNs, qint64 lateNs);
void Reset();
// Writes the slowest runs to the log's file.
void Write();

} // namespace EventLog
