#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>

// Sends the process log to a private file while it lives and reads the records back.
class LogCapture {
public:
    struct Record {
        QString level;  // "INFO", "WARN", "ERROR" ...
        QString source; // "CtrlFactory"
        QString text;
        int line = 0;   // the source line the record names
    };

    // Records of the levels in the mask are written (all but trace by default).
    explicit LogCapture(int levelMask = 0xFF);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every record written since the capture started (or since Clear).
    QList<Record> Records() const;
    // The texts of the records of one source.
    QStringList Texts(const QString& source) const;
    // The records of one level.
    QList<Record> RecordsAt(const QString& level) const;
    void Clear();

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_previous;
    int m_previousMask = 0xFF;
};
