#pragma once

#include "platform/CodePage.h"
#include "platform/Export.h"

#include <QByteArray>
#include <QString>

// Whole text files. A byte-order mark decides the encoding (UTF-16LE, UTF-16BE, UTF-8);
// without one the bytes are in the given code page. Paths go through ResolvePath
// (Windows form, case differences, relative to the installation root).

// Decodes file bytes as above; the mark itself is not part of the text.
KAVRA_EXPORT QString DecodeText(const QByteArray& bytes, UINT codePage = CP_ACP);
// Reads a file; false (and *errorText, when given) when it cannot be read.
KAVRA_EXPORT bool ReadTextFile(const QString& path, QString* text, UINT codePage = CP_ACP,
                               QString* errorText = nullptr);
// Writes the text as UTF-16LE after the mark FF FE, through a temporary file that replaces
// the old one only when complete.
KAVRA_EXPORT bool WriteUtf16File(const QString& path, const QString& text, QString* errorText = nullptr);
// Writes the text in a narrow code page (no mark), the same way.
KAVRA_EXPORT bool WriteTextFile(const QString& path, const QString& text, UINT codePage = CP_ACP,
                                QString* errorText = nullptr);
// Writes bytes through a temporary file beside the old one (written whole, put on the disk,
// then renamed over it): until the rename the old file stays whole, whatever happens to the
// process. Every file the platform writes goes this way (CAtomicFile for bytes made piece by
// piece); false and *errorText when the file could not be replaced.
KAVRA_EXPORT bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText = nullptr);
// Called by every atomic write of the process once its temporary is complete and closed,
// before the rename (the resolved path of the file it replaces); null for none.
using AtomicWriteInterruption = void (*)(const QString& resolvedPath);
KAVRA_EXPORT void SetAtomicWriteInterruption(AtomicWriteInterruption interruption); // test seam
// Told of every file this process writes through the platform (text files and settings files
// alike, by the real path written) on the writing thread, before the file is replaced: a
// reader that keeps what it read drops what the write changes. One observer; null for none.
using FileWrittenObserver = void (*)(const QString& resolvedPath);
KAVRA_EXPORT void SetFileWrittenObserver(FileWrittenObserver observer);
// Tells the observer of a file made, replaced or removed (also by other means: a copy).
KAVRA_EXPORT void NoteFileWritten(const QString& resolvedPath);
