#include "ConcernIndicaRegistry.h"

#include "ChartTaskAllBar.h"

#include "ChartHostLog.h"

class CChartTaskAllBar;

#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace concern_registry {

namespace {

bool HasUtf16Mark(const QByteArray& bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

QString Decode(const QByteArray& bytes)
{
    if (HasUtf16Mark(bytes) || bytes.startsWith("\xEF\xBB\xBF"))
        return DecodeText(bytes);
    // Files this program writes are UTF-8; an older one may be in the Korean code page.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? FromAnsi(bytes, CP_KOREAN) : text;
}

bool ReadFile(const QString& path, QByteArray* bytes)
{
    QFile file(ResolvePath(path));
    // Read whole at once: no read buffer to fill and copy again.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    *bytes = file.readAll();
    return true;
}

// The indicator an entry names: the text before its "@number".
QString IndicatorOf(const QString& entry)
{
    const qsizetype at = entry.indexOf(QLatin1Char('@'));
    return at < 0 ? entry : entry.left(at);
}

// Writes the entries as CR LF lines in the file's own encoding (UTF-16 when it had the
// mark, else UTF-8), through a temporary file.
bool WriteEntries(const QString& path, const QStringList& entries, bool utf16, QString* error)
{
    QString text;
    for (const QString& entry : entries)
        text += entry + QStringLiteral("\r\n");
    const QString real = ResolvePath(path);
    if (utf16)
        return WriteUtf16File(real, text, error);
    return WriteTextFile(real, text, CP_UTF8, error);
}

} // namespace

QStringList ParseEntries(const QByteArray& bytes)
{
    QStringList entries;
    // CR LF, LF or a lone CR ends a line.
    QString text = Decode(bytes);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A byte-order mark inside the text (a file joined to one that began with its mark) is
    // no part of a name: kept, it would be read as the file's own mark once the line it
    // starts comes first, and the entry would change under the user.
    text.remove(QChar(0xFEFF));
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const QString entry = line.trimmed().toString();
        if (!entry.isEmpty())
            entries.append(entry);
    }
    return entries;
}

QStringList ReadEntries(const QString& path)
{
    QByteArray bytes;
    return ReadFile(path, &bytes) ? ParseEntries(bytes) : QStringList();
}

int IsRegistered(const QString& path, const QString& entry)
{
    const QString wanted = entry.trimmed();
    if (wanted.isEmpty())
        return 0;
    for (const QString& line : ReadEntries(path))
        if (line.compare(wanted, Qt::CaseInsensitive) == 0)
            return 1;
    return 0;
}

int Register(const QString& path, const QString& entry, QString* notice, QString* error)
{
    const QString wanted = entry.trimmed();
    if (wanted.isEmpty() || wanted.contains(QLatin1Char('\n')) || wanted.contains(QLatin1Char('\r')))
        return 0;
    QByteArray bytes;
    const bool exists = ReadFile(path, &bytes);
    if (!exists && QFileInfo::exists(ResolvePath(path))) {
        // A file that is there but cannot be read is kept beside itself before a new one
        // takes its place, so that the user's favourites are not lost for good.
        const QString real = ResolvePath(path);
        const QString kept = real + QStringLiteral(".bak");
        QFile::remove(kept);
        if (!QFile::rename(real, kept)) {
            qCWarning(lcChartHost).noquote() << "unreadable favourites not kept aside:" << real;
            if (error)
                *error = QStringLiteral("cannot keep %1").arg(real);
            return 0;
        }
        if (notice)
            *notice = QStringLiteral("즐겨찾기 파일을 읽을 수 없어 %1(으)로 옮기고 새로 만들었습니다")
                          .arg(QFileInfo(kept).fileName());
    }
    const QStringList entries = exists ? ParseEntries(bytes) : QStringList();
    for (const QString& line : entries) {
        if (line.compare(wanted, Qt::CaseInsensitive) == 0) {
            if (notice)
                *notice = QString::fromUtf16(kAlreadyListed);
            return 0;
        }
    }
    for (const QString& line : entries) {
        if (IndicatorOf(line).compare(IndicatorOf(wanted), Qt::CaseInsensitive) == 0) {
            if (notice)
                *notice = QString::fromUtf16(kAlreadyIndicator);
            return 0;
        }
    }
    QString reason;
    if (!WriteEntries(path, entries + QStringList{wanted}, HasUtf16Mark(bytes), &reason)) {
        qCWarning(lcChartHost).noquote() << "favourite not registered:" << wanted << reason;
        if (error)
            *error = reason;
        return 0;
    }
    return 1;
}

int Unregister(const QString& path, const QString& entry, QString* error)
{
    const QString wanted = entry.trimmed();
    if (wanted.isEmpty())
        return 0;
    const QString real = ResolvePath(path);
    if (wanted.compare(QStringLiteral("all"), Qt::CaseInsensitive) == 0) {
        // Without a file there is nothing left to remove; a file that stays is no removal.
        if (QFile::exists(real) && !QFile::remove(real)) {
            qCWarning(lcChartHost).noquote() << "favourites file not removed:" << real;
            if (error)
                *error = QStringLiteral("cannot remove %1").arg(real);
            return 0;
        }
        return 1;
    }
    QByteArray bytes;
    if (!ReadFile(path, &bytes))
        return 0;
    QStringList kept;
    bool removed = false;
    for (const QString& line : ParseEntries(bytes)) {
        if (line.compare(wanted, Qt::CaseInsensitive) == 0)
            removed = true;
        else
            kept.append(line);
    }
    if (!removed)
        return 0;
    QString reason;
    if (kept.isEmpty()) {
        if (!QFile::remove(real)) {
            qCWarning(lcChartHost).noquote() << "favourites file not removed:" << real;
            if (error)
                *error = QStringLiteral("cannot remove %1").arg(real);
            return 0;
        }
        return 1;
    }
    if (!WriteEntries(path, kept, HasUtf16Mark(bytes), &reason)) {
        qCWarning(lcChartHost).noquote() << "favourites file not rewritten:" << reason;
        if (error)
            *error = reason;
        return 0;
    }
    return 1;
}

} // namespace concern_registry

namespace chart_host {

void TaskBarFavouriteChanged(CChartTaskAllBar* bar, const QString& entry, bool added)
{
    if (!bar)
        return;
    if (added)
        bar->AddFavoriteIndica(entry);
    else
        bar->RemoveFavoriteIndica(entry);
}

} // namespace chart_host
