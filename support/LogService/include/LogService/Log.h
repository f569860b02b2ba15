#pragma once

#include "LogService/PrintfFormat.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QDate>
#include <QString>

#include <functional>

// The process's log. A record is announced with SetInfo (source line, source name, level)
// and written by the Log call that follows it on the same thread:
//
//     CLog::SetInfo(__LINE__, "CtrlBase", CLog::LOG_ERROR);
//     CLog::Log("Failed to copy %s to %s.", from, to);
//
// Records go to the log file, one CR LF line per line of text, each byte transformed
// (LogService/LogScramble.h), in UTF-8. A record is written when its level shares a bit
// with the logging mask; while neither a file nor a real-time window is set it goes
// nowhere and is not even formatted.
class KAVRA_EXPORT CLog {
public:
    enum Level {
        LOG_INFO = 1,
        LOG_WARNING = 2,
        LOG_ERROR = 4,
        LOG_CRITICAL = 8,
        LOG_TRACE = 256,
    };

    // The file that records go to, in Windows form or as a real path (platform
    // ResolvePath: "C:\Temp" is the dump folder, a relative path lies under the
    // installation root). A file named by a date ("20240501.log") is a day log:
    // on a later day the records go to that day's file in the same folder. The flag says
    // whether a failure to write the log is shown (status-bar text and standard error)
    // or only written to standard error.
    static void SetLogFile(const QString& path, BOOL showErrors = TRUE);
    // The file the next record goes to; empty when no file is set.
    static QString GetLogFile();
    // "<folder>/YYYYMMDD.log" for the given day (today by default).
    static QString DayLogFile(const QString& folder, const QDate& day = QDate::currentDate());

    // Mask of the levels that are written; 0xFF (all but trace) until set.
    static void SetLoggingLevel(int mask);
    static int GetLoggingLevel();
    // With flush on (the default) every record reaches the file at once.
    static void SetFlush(BOOL flush);

    // Source line, source name and level of the next Log call of this thread. The
    // source name is written without folder and extension ("StdFormContainer.cpp" and
    // "StdFormContainer" give the same record).
    static void SetInfo(int line, const char* source, int level);
    static void SetInfo(int line, const QString& source, int level);

    // One record; the format is printf-style with typed arguments (PrintfFormat.h).
    template <typename... Args>
    static void Log(const char* format, const Args&... args)
    {
        if (!DropIfFiltered())
            Write(FormatPrintf(format, {CFormatArg(args)...}));
    }
    template <typename... Args>
    static void Log(const QString& format, const Args&... args)
    {
        if (!DropIfFiltered())
            Write(FormatPrintf(format, {CFormatArg(args)...}));
    }
    // True (and the pending SetInfo used up) when the mask filters the next record out or
    // no file nor real-time window would take it, so that its text is not even formatted.
    static bool DropIfFiltered();
    // One record with the text as it stands (no format).
    static void Write(const QString& text);

    // Real-time output: while on, every written record is also given to the window as
    // WM_SETTEXT (on the window's own thread, without blocking the writer).
    static void SetRealTime(BOOL on, HWND window);
    static BOOL IsRealTime();

    // Appends one CR LF line "[HH:mm:ss.zzz][tag] text" to the dump file (a Windows-form
    // path: "c:/Temp/packet_recv.log" lies in the dump folder), readable by its owner only.
    // Lines of several threads never mix. False when the file cannot be written.
    static bool MemoryDump(const QString& path, const QString& tag, const QString& text);

    // Binary-log switch of the channel manager's packet dump; the log keeps the flag.
    static BOOL m_bBinaryLog;

    // Status-bar text of the main program. The program installs the handler that shows
    // it; without one the text goes nowhere. The handler runs on the caller's thread.
    static void SetStatusBar(const QString& text);
    static void SetStatusBarHandler(std::function<void(const QString&)> handler);

    // The level word of a record ("INFO", "WARN", "ERROR", "CRIT", "TRACE").
    static QString LevelName(int level);
    static QString SourceName(const QString& source);
};
