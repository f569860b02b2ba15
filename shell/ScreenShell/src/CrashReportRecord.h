#pragma once

// What the crash handler, the reporter and their tests share: the record's layout, its
// timestamp and the upload's body.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <ctime>
#include <functional>

// Section heads of the record; the report values stand before the first of them.
inline constexpr char kCrashBacktraceHead[] = "--- backtrace\n";
inline constexpr char kCrashMapsHead[] = "--- maps\n";
// The switch that starts the reporter mode.
inline constexpr char kCrashReporterSwitch[] = "-crashreport";

// "%Y%m%d%H%M%S" of a time given in seconds since the epoch already moved into local
// time; fourteen digits, no terminator. Safe in a signal handler.
void FormatCrashTimestamp(std::time_t localSeconds, char digits[14]);

// The record's "key=value" lines before its first section: the signal, the fault address
// and the report values.
QMap<QString, QString> ReadCrashRecordValues(const QByteArray& record);

// Carriage returns and line feeds become blanks: a value stays one line of a part.
QString CrashReportValueLine(QString value);

// A boundary "MH_%08X" whose number comes from next(), drawn again while any of the texts
// holds it.
QByteArray ChooseCrashBoundary(const QList<QByteArray>& texts, const std::function<quint32()>& next);

// The multipart body: the text parts in their order, the error type "E", the record as the
// file part "dump_file" under the upload name, and the closing boundary.
QByteArray BuildCrashReportBody(const QList<QPair<QString, QString>>& parts, const QString& uploadName,
                                const QByteArray& record, const QByteArray& boundary);

// Where and how the report goes.
struct CrashUploadTarget {
    QString host;      // the crash-report server; empty: nothing is posted
    QString caFile;    // trust anchors besides the system's (a PEM file), or empty
    QString connectTo; // tests: "host:443:address:port" reaches a local server instead
};

struct CrashUploadResult {
    bool sent = false; // the request went out and a reply came back
    long status = 0;   // the reply's status code
    QString error;     // why it was not sent
};

// Posts the body to "https://<host>:443/http-svr-log/file-log/index.php" with the
// certificate and host name verified.
CrashUploadResult PostCrashReport(const CrashUploadTarget& target, const QByteArray& body,
                                  const QByteArray& boundary);
