/*
 * Moves workspaces and single charts between files and memory, and reads or writes one integer
 * setting in a profile file. Whole records go through the archive file helpers, which report
 * failure by a false return and an optional error text. The two comment readers differ in cost:
 * the workspace one decodes only the header, the chart one loads the full chart.
 */
#include "ChartDialogs/ChartFiles.h"

#include "ChartDialogs/CharTotProperty.h"
#include "ChartDialogs/PropertyBASE.h"

#include "platform/Archive.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QFile>

bool LoadChartWorkspace(const QString& path, CCharTotProperty& workspace, QString* errorText)
{
    return ReadArchiveFile(path, workspace, errorText);
}

bool StoreChartWorkspace(const QString& path, CCharTotProperty& workspace, QString* errorText)
{
    return WriteArchiveFile(path, workspace, errorText);
}

bool ReadWorkspaceComment(const QString& path, QString* comment, QString* errorText)
{
    QFile file(ResolvePath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        // The message shows the path as the caller gave it, not the resolved one.
        if (errorText)
            *errorText = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // The whole file is in memory, but only the header is decoded, so damage in the charts behind
    // it does not stop the comment from being read.
    CArchive ar(file.readAll());
    CCharTotProperty header;
    if (!header.GetLCWComment(ar)) {
        if (errorText)
            *errorText = QStringLiteral("Cannot read %1: %2").arg(path, ar.ErrorString());
        return false;
    }
    // The output is written only on success; after a failure the caller's string keeps its old
    // text.
    if (comment)
        *comment = header.m_comment;
    return true;
}

bool LoadChartFile(const QString& path, CProperty_BASE& chart, QString* errorText, bool* bytesRead)
{
    return ReadArchiveFile(path, chart, errorText, bytesRead);
}

bool StoreChartFile(const QString& path, CProperty_BASE& chart, QString* errorText)
{
    return WriteArchiveFile(path, chart, errorText);
}

bool ReadChartStyleComment(const QString& path, QString* comment, QString* errorText)
{
    CProperty_BASE style;
    const bool read = LoadChartFile(path, style, errorText);
    // Unlike ReadWorkspaceComment, a failed read clears the caller's string here.
    if (comment)
        *comment = read ? style.m_chartText : QString();
    return read;
}

int ReadFrameSyncSetting(const QString& mainPropertyFile, int defaultValue)
{
    // The default covers a file that has no such entry, so a caller cannot tell a missing entry
    // from a stored value equal to the default.
    return GetPrivateProfileInt(QStringLiteral("FRAME"), QStringLiteral("FrameSync"), defaultValue, mainPropertyFile);
}

bool WriteFrameSyncSetting(const QString& mainPropertyFile, int frameSync)
{
    return WritePrivateProfileString(QStringLiteral("FRAME"), QStringLiteral("FrameSync"), QString::number(frameSync),
                                     mainPropertyFile) != 0;
}
