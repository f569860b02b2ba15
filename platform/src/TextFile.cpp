/*
 * Reads and writes whole text files, converting between bytes in a code page and QString. Reading
 * lets a byte order mark override the caller's code page. The writers all end in
 * WriteResolvedFileAtomically, which runs the begin, write and finish steps on a temporary. Paths
 * are resolved once on the way, while error texts name the path as the caller gave it.
 */
#include "platform/TextFile.h"

#include "AtomicWrite.h"
#include "ErrorText.h"
#include "ResolvedFileWrite.h"
#include "platform/Paths.h"

#include <QFile>

QString DecodeText(const QByteArray& bytes, UINT codePage)
{
    // The mark is cut off before decoding: FF FE 41 00 becomes "A", whatever codePage says.
    if (bytes.startsWith("\xFF\xFE"))
        return FromAnsi(bytes.mid(2), CP_UTF16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return FromAnsi(bytes.mid(2), CP_UTF16BE);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return FromAnsi(bytes.mid(3), CP_UTF8);
    return FromAnsi(bytes, codePage);
}

bool ReadTextFile(const QString& path, QString* text, UINT codePage, QString* errorText)
{
    QFile file(ResolvePath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        setError(errorText, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns what it got before a failure, so without this check a cut-off text would
    // pass as complete.
    if (file.error() != QFileDevice::NoError) {
        setError(errorText, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        return false;
    }
    if (text)
        *text = DecodeText(bytes, codePage);
    return true;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText)
{
    return WriteResolvedFileAtomically(ResolvePath(path), bytes, errorText, path);
}

bool WriteResolvedFileAtomically(const QString& resolvedPath, const QByteArray& bytes, QString* errorText,
                                 const QString& path, std::uint64_t* drops)
{
    atomicwrite::Temporary temporary;
    // The chain stops at the first step that fails, so Finish runs only after a complete write.
    return atomicwrite::Begin(resolvedPath, path, &temporary, errorText)
        && atomicwrite::Write(temporary, bytes.constData(), bytes.size(), path, errorText)
        && atomicwrite::Finish(temporary, resolvedPath, path, errorText, drops);
}

bool WriteUtf16File(const QString& path, const QString& text, QString* errorText)
{
    return WriteFileAtomically(path, QByteArray("\xFF\xFE", 2) + ToAnsi(text, CP_UTF16LE), errorText);
}

bool WriteTextFile(const QString& path, const QString& text, UINT codePage, QString* errorText)
{
    return WriteFileAtomically(path, ToAnsi(text, codePage), errorText);
}
