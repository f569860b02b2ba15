#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

// Converts a request layout between its header form (an ANSI C header of char-array
// structs, each member with a comment) and the request layout XML (UTF-16, the request,
// its groups, records and fields). The output is written next to the input under a
// time-stamped name; progress and failures go to the log function by level (0 plain,
// 1 error, 3 and 4 done).
class CLayoutConverter {
public:
    using LogFunction = std::function<void(int level, const QString& text)>;

    explicit CLayoutConverter(LogFunction log);

    // The request name written into the XML and in front of every struct name of a header.
    void SetRequestName(const QString& name) { m_requestName = name; }
    // Header to XML: only the member lines, an empty line where each struct began.
    void SetFieldsOnly(bool fieldsOnly) { m_fieldsOnly = fieldsOnly; }
    // The clock of the time stamps (tests set a fixed one).
    void SetClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    // Picks the direction by the path (".xml" anywhere: to a header; else ".h" or ".txt":
    // to XML; else an error line). Returns the written file, or empty when nothing was.
    QString Convert(const QString& path);
    QString ConvertHeaderToXml(const QString& path);
    QString ConvertXmlToHeader(const QString& path);

    // "yyyyMMddhhmmss" of the clock.
    QString MakeTimeStamp() const;
    // The output beside the input: the folder kept, the file name in lower case with its
    // last extension replaced by "_<time stamp>" and the new extension.
    QString OutputPath(const QString& input, const QString& extension) const;

    // The text before the first delimiter, leaving the rest after it in `source`; without
    // the delimiter the whole source, which is emptied.
    static QString CutToken(QString& source, const QString& delimiter);
    // The group a struct line opens: "input" for "mid", "output" for "mod", else the struct's
    // name, else "noname<n>" counting the unnamed ones of this conversion.
    QString GroupName(const QString& line);

private:
    void Reset();
    QStringList ReadHeaderLines(const QByteArray& bytes) const;
    void WalkXml(const class CXmlNode& node);

    LogFunction m_log;
    std::function<QDateTime()> m_now;
    QString m_requestName;
    bool m_fieldsOnly = false;
    QStringList m_lines;
    bool m_groupOpen = false;
    bool m_structOpen = false;
    int m_unnamedGroups = 0;
    bool m_recordOpen = false;
};
