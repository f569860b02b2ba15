#pragma once

#include "platform/Export.h"

#include <QIODevice>
#include <QString>

#include <memory>

// A file written piece by piece and put in its place whole, as WriteFileAtomically puts bytes
// already made: the pieces go to a temporary file beside it, and commit() puts the temporary
// on the disk and renames it over the file. Until then, and when a write fails, the process
// ends or the file is closed or destroyed without commit(), the old file stays as it was and
// the temporary is removed (a killed process leaves it beside). Write-only; the path goes
// through ResolvePath.
class KAVRA_EXPORT CAtomicFile : public QIODevice {
public:
    explicit CAtomicFile(const QString& path);
    ~CAtomicFile() override;

    // WriteOnly (Truncate and Unbuffered are taken as given); false with errorString() when
    // the temporary cannot be made.
    bool open(OpenMode mode) override;
    // Replaces the file; false with errorString() when any write or the replacement failed.
    bool commit();
    // Drops what was written; the file stays as it was.
    void cancelWriting();
    // The same, for a QIODevice's close(): only commit() replaces the file.
    void close() override;
    // A writer may go back over what it wrote (an image format's offsets).
    bool seek(qint64 position) override;
    qint64 size() const override;
    QString fileName() const { return m_path; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    struct Write;
    QString m_path;
    std::unique_ptr<Write> m_write;
    bool m_failed = false;
    qint64 m_end = 0; // the bytes the file holds, pending ones too
};

// Copies a file over another the same way; false and *errorText when the source cannot be
// read or the target not replaced.
KAVRA_EXPORT bool CopyFileAtomically(const QString& source, const QString& target, QString* errorText = nullptr);
