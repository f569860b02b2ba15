#include "ChartKernel/OutsidePrograms.h"

#include "platform/Paths.h"
#include "platform/Process.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr DWORD kSmallestPathBuffer = 255;

// Starts the desktop's opener on the file. The path is made absolute, so that a name
// starting with "-" can never be read as one of the opener's options.
int OpenWithDesktop(const QString& file, bool webAddresses = false)
{
    if (file.trimmed().isEmpty())
        return 0;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return 0;
    // A web page's address is no file: it goes as it stands (it cannot start with "-").
    const bool address = webAddresses && (file.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive)
                                          || file.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive));
    const QString path = address ? file : QFileInfo(ResolvePath(file)).absoluteFilePath();
    return StartProgram(opener, {path}) ? 1 : 0;
}

} // namespace

int GetAppPath(const QString& progId, WCHAR* path, DWORD pathBytes)
{
    Q_UNUSED(progId);
    if (!path || pathBytes < kSmallestPathBuffer)
        return 0;
    return 0;
}

int GetAppVersion(const QString& progId, WCHAR* version, DWORD versionBytes)
{
    Q_UNUSED(progId);
    if (!version || versionBytes < 3 * sizeof(WCHAR))
        return 0;
    return 0;
}

int GetExcelAppVersion()
{
    WCHAR version[100] = {};
    if (!GetAppVersion(QStringLiteral("Excel.Application"), version, sizeof version))
        return -1;
    return QString::fromUtf16(version).toInt();
}

int RunExcelFile(const QString& file)
{
    return OpenWithDesktop(file);
}

int RunImageFile(const QString& file)
{
    return OpenWithDesktop(file);
}

int RunHtmlFile(const QString& file)
{
    return OpenWithDesktop(file, true);
}

int RunPDFFile(const QString& file)
{
    return OpenWithDesktop(file);
}

int RunTextFile(const QString& file)
{
    return OpenWithDesktop(file);
}

void WriteLog(const QString& file, const QString& text)
{
    QFile log(ResolvePath(file));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QByteArray bytes = text.toUtf8();
    bytes.replace('\n', "\r\n");
    log.write(bytes);
}
