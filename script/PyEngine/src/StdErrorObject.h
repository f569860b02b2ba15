#pragma once

#include "PyRef.h"

#include "platform/WinTypes.h"

#include <QByteArray>
#include <QString>

// The collector of the interpreter's error output. Installed as sys.stderr (an object of
// type "StdErr" whose one method is write, also the one function of the module
// "mystderr"), it keeps what is written in a buffer and sends each piece to the main
// window as a script-error record. After an error has been printed the engine asks it to
// report: the buffer goes to the log and the script-error reporter and is emptied.
class CStdErrorObject {
public:
    // Room of the buffer, the terminating zero included. Text beyond it until the next
    // report is dropped.
    static constexpr int kBufferSize = 10240;

    CStdErrorObject() = default;
    ~CStdErrorObject();
    CStdErrorObject(const CStdErrorObject&) = delete;
    CStdErrorObject& operator=(const CStdErrorObject&) = delete;

    // Registers "mystderr" and replaces sys.stderr, remembering the one it replaces. On
    // failure the collector stays inert. Needs the interpreter lock.
    bool Install();
    // Puts the remembered sys.stderr back and releases the collector object.
    void Remove();
    bool IsInstalled() const { return m_object != nullptr; }

    void Write(const QString& text);
    // Logs and reports the buffer under the source name, empties it and clears the
    // interpreter's pending error. Returns the length the buffer had (bytes).
    int Report(const QString& sourceName);

private:
    QByteArray m_buffer; // UTF-8, at most kBufferSize - 1 bytes
    PyObject* m_object = nullptr;
    PyObject* m_previous = nullptr;
    HWND m_mainWindow = 0;
};
