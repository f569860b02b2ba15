// gzip files over zlib: received files that arrive packed, and bulk data.
#include "GZip.h"

#include "RecordLayout.h"

#include <QFile>
#include <QFileInfo>

namespace zlib {

bool CGZip::Open(const QString& path, Mode mode)
{
    Close();
    if (mode == ModeRead && !QFileInfo(path).isFile())
        return false;
    const QByteArray name = QFile::encodeName(path);
    m_file = gzopen(name.constData(), mode == ModeWrite ? "wb" : "rb");
    m_mode = m_file ? mode : ModeClosed;
    return m_file != nullptr;
}

void CGZip::Close()
{
    if (m_file)
        gzclose(m_file);
    m_file = nullptr;
    m_mode = ModeClosed;
}

QByteArray CGZip::ReadAll(qsizetype prefix, qint64 limit, bool* ok)
{
    *ok = false;
    if (m_mode != ModeRead)
        return {};
    QByteArray all(prefix, '\0');
    char piece[64 * 1024];
    while (true) {
        const int got = gzread(m_file, piece, sizeof piece);
        if (got < 0)
            return {};
        if (got == 0)
            break;
        if (all.size() - prefix + got > limit)
            return {};
        all.append(piece, got);
    }
    *ok = true;
    return all;
}

} // namespace zlib

QByteArray UnpackGzFile(const QString& path, qsizetype prefix, qint64 limit)
{
    zlib::CGZip zip;
    bool ok = false;
    QByteArray unpacked;
    if (zip.Open(path, zlib::CGZip::ModeRead))
        unpacked = zip.ReadAll(prefix, limit, &ok);
    if (!ok) {
        recordlayout::Log(__LINE__, CLog::LOG_ERROR, QStringLiteral("Unable to decompress '%1'.").arg(path));
        return {};
    }
    return unpacked;
}
