/*
 * Derives the "ChartInfo" path purely from the text of a folder name, trying two known folder
 * names in order before falling back to the last separator.
 */
#include "WorkingDirectory.h"

namespace chart_host {

namespace {

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

// The folder up to and including the key's folder name, or an empty text.
QString CutAfterFolder(const QString& dir, const QString& key)
{
    const qsizetype at = dir.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    // The match may be only part of a folder's name, so the cut runs on to the next separator:
    // "C:\ChartBox2\bin" gives "C:\ChartBox2".
    for (qsizetype i = at; i < dir.size(); ++i)
        if (IsSeparator(dir[i]))
            return dir.left(i);
    return dir.left(at + key.size());
}

} // namespace

QString ChartInfoFolder(const QString& currentDir, bool* found)
{
    if (found)
        *found = true;
    QString folder = CutAfterFolder(currentDir, QStringLiteral("Brightdesk Global"));
    if (folder.isEmpty())
        folder = CutAfterFolder(currentDir, QStringLiteral("ChartBox"));
    if (folder.isEmpty()) {
        // A trailing separator counts as the last one, so "D:\app\" is cut to "D:\app".
        qsizetype last = -1;
        for (qsizetype i = 0; i < currentDir.size(); ++i)
            if (IsSeparator(currentDir[i]))
                last = i;
        if (last >= 0) {
            folder = currentDir.left(last);
        } else if (found) {
            *found = false;
        }
    }
    // A backslash anywhere wins over forward slashes in a mixed path.
    const QChar separator = currentDir.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    return folder + separator + QStringLiteral("ChartInfo");
}

} // namespace chart_host
