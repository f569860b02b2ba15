#pragma once

#include "SheetScriptWire/SheetScriptWire.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QProcess;
class QSocketNotifier;

namespace chartbox {

// A sheet's script helper as the terminal sees it: the program SheetScriptHost started with
// one end of a socket pair and the sheet's shared region, its answers read as they come
// (never waited for), and the process killed on demand. The region outlives the helpers it
// is given to; it is made anew only when the bars outgrow it.
class CSheetHelper {
public:
    using AnswerHandler = std::function<void(const sheetscript::Answer&)>;
    // The helper ended (it crashed, was killed, or answered what is no answer): why.
    using EndHandler = std::function<void(const QString& why)>;

    CSheetHelper(int timeLimitMs, qint64 memoryLimit, AnswerHandler answers, EndHandler ended);
    ~CSheetHelper();
    CSheetHelper(const CSheetHelper&) = delete;
    CSheetHelper& operator=(const CSheetHelper&) = delete;

    // A region for at least that many bars (a new one, when the current is smaller).
    bool EnsureCapacity(std::uint32_t bars, QString& error);
    std::uint32_t Capacity() const { return m_capacity; }
    double* Column(int column) const;
    const double* Answer() const;

    // Starts a helper on the region; its Ready answer comes through the handler.
    bool Start(QString& error);
    bool IsRunning() const;
    // Kills the helper (nothing is reported through the end handler).
    void Stop();
    // Queues the request's bytes and writes what the socket takes now; `id` is its number.
    void Send(std::uint32_t id, const std::string& bytes);
    // Blocks until the helper's next bytes are read and handled, or `ms` passed; false then
    // (test seam).
    bool WaitForBytes(int ms);

private:
    void OnReadable();
    void OnWritable();
    void End(const QString& why);
    void CloseSocket();
    void FreeRegion();

    int m_timeLimitMs;
    qint64 m_memoryLimit;
    AnswerHandler m_answers;
    EndHandler m_ended;
    QObject m_context;
    std::unique_ptr<QProcess> m_process;
    int m_socket = -1;
    QSocketNotifier* m_readable = nullptr;
    QSocketNotifier* m_writable = nullptr;
    std::string m_outgoing;
    std::unique_ptr<sheetscript::FrameReader> m_reader;
    int m_regionFd = -1;
    void* m_region = nullptr;
    std::size_t m_regionSize = 0;
    std::uint32_t m_capacity = 0;
    // Guards the handlers' calls against the helper's deletion inside them.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace chartbox
