#include "FormDownloadDlg.h"

#include "Memory/MemoryImpl.h"
#include "PackCodec/CCompressImpl.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/WinStyles.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QVBoxLayout>


namespace {

// The designer program: with it, forms on this machine are the designer's own work and
// are never replaced.
bool HasDesigner()
{
    return !ResolveProgramPath(CMemoryImpl::GetBinDir() + QStringLiteral("/ScreenComposer.exe")).isEmpty();
}

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

} // namespace

CFormDownloadDlg::CFormDownloadDlg(QWidget* parent) : CComDialogBase(IDD, parent)
{
    FormDownloadTables& tables = FormDownloadTables::Get();
    if (tables.versions.isEmpty())
        tables.LoadVersions();
    if (tables.servers.isEmpty())
        tables.LoadServers();
}

int CFormDownloadDlg::SetValuePtr(const QString& key, void* value)
{
    if (key == QLatin1String("Parent") && value)
        m_hParent = *static_cast<HWND*>(value);
    return 1;
}

int CFormDownloadDlg::SetValueLong(const QString& key, LONG value)
{
    if (key == QLatin1String("LinkWaitMs") && value > 0)
        m_nWaitMs = int(value);
    return 1;
}

int CFormDownloadDlg::SetValueString(const QString& key, const QString& value)
{
    if (key == QLatin1String("UpdateForm"))
        return UpdateForm(value);
    if (key == QLatin1String("Clear")) {
        // The retry order goes with the records: the next dialog reads both again.
        FormDownloadTables& tables = FormDownloadTables::Get();
        tables.servers.clear();
        tables.serverNames.clear();
    }
    return 1;
}

QString CFormDownloadDlg::RelativePath(const QString& fullPath)
{
    QString rest = fullPath;
    QString result;
    for (;;) {
        qsizetype cut = rest.size() - 1;
        while (cut >= 0 && !IsSeparator(rest.at(cut)))
            --cut;
        if (cut < 0)
            return QString();
        const QString component = rest.mid(cut + 1);
        result = result.isEmpty() ? component : component + QLatin1Char('/') + result;
        rest.truncate(cut);
        if (result.size() >= 5 && result.left(4).compare(QLatin1String("Form"), Qt::CaseInsensitive) == 0
            && IsSeparator(result.at(4)))
            return result;
    }
}

QString CFormDownloadDlg::FormKey(const QString& relativePath)
{
    QString key = relativePath;
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return key.toUpper();
}

quint32 CFormDownloadDlg::FileCrc32(const QString& path)
{
    return quint32(CCompressImpl().GetCRC(QFile::encodeName(path).constData()));
}

QString CFormDownloadDlg::LocalPath(const QString& relativePath) const
{
    return CMemoryImpl::GetMainDir() + QLatin1Char('/') + relativePath;
}

bool CFormDownloadDlg::IsCurrent(const QString& fullPath, const QString& relativePath) const
{
    const bool designer = HasDesigner();
    if (relativePath.isEmpty())
        return designer;
    const FormDownloadTables& tables = FormDownloadTables::Get();
    const auto found = tables.versions.constFind(FormKey(relativePath));
    if (found == tables.versions.cend()) {
        FormDownloadLog(__LINE__, CLog::LOG_INFO, "UpdateForm-[%s]Lookup error", relativePath);
        return designer;
    }
    const quint32 local = FileCrc32(ResolvePath(fullPath));
    if (local == 0)
        return false;
    if (designer)
        return true;
    const bool same = local == found.value();
    FormDownloadLog(__LINE__, CLog::LOG_INFO, "%s: %08x : %08x <-- %s", relativePath, local, found.value(),
                    same ? "SAME" : "DIFF");
    return same;
}

int CFormDownloadDlg::UpdateForm(const QString& fullPath)
{
    m_strFullPath = fullPath;
    m_strRelativePath = RelativePath(fullPath);
    if (IsCurrent(fullPath, m_strRelativePath))
        return 1;
    // A file outside the form folders has no place on the download server.
    if (m_strRelativePath.isEmpty()) {
        FormDownloadLog(__LINE__, CLog::LOG_ERROR, "Screen path error.(%s)", fullPath);
        return 0;
    }
    const FormDownloadTables& tables = FormDownloadTables::Get();
    m_strServerName = CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("DownloadServer"));
    if (!tables.servers.contains(m_strServerName))
        m_strServerName = tables.serverNames.value(0);
    // Retries go on after the server in use, so that a failed server is not asked again.
    m_nRetry = qMax<qsizetype>(0, tables.serverNames.indexOf(m_strServerName));
    return Download(m_strRelativePath);
}

void CFormDownloadDlg::EnsureWindow()
{
    if (!GetHwnd()) {
        QWidget* parent = qobject_cast<QWidget*>(WindowOwner(m_hParent));
        Create(IDD, parent ? parent : GetParentWnd());
    }
    hide();
    if (QWidget* parent = qobject_cast<QWidget*>(WindowOwner(m_hParent)))
        CenterOn(CRect(QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size())));
    SetTopMost(true);
}

BOOL CFormDownloadDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    auto* text = new QLabel(QStringLiteral("Checking Version Information..."), this);
    text->setFont(QFont(QStringLiteral("Verdana"), 9));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    return TRUE;
}

BOOL CFormDownloadDlg::PreTranslateMessage(MSG* message)
{
    // The window only shows progress: clicks and Escape must not end it.
    if (message->message == WM_LBUTTONDOWN || message->message == WM_LBUTTONUP)
        return TRUE;
    if (message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE)
        return TRUE;
    return CComDialogBase::PreTranslateMessage(message);
}

int CFormDownloadDlg::Download(const QString& relativePath)
{
    EnsureWindow();
    // The form's folders, outermost first; the last component is the file.
    const QStringList parts = relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString folder = CMemoryImpl::GetMainDir();
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        folder += QLatin1Char('/') + parts.at(i);
        QDir().mkdir(folder);
    }

    const FormDownloadTables& tables = FormDownloadTables::Get();
    const auto found = tables.servers.constFind(m_strServerName);
    if (found == tables.servers.cend()) {
        FormDownloadLog(__LINE__, CLog::LOG_WARNING, "FormDownloadDlg: No download server information.");
        return 0;
    }
    FormDownloadLog(__LINE__, CLog::LOG_INFO, "UpdateFile Start!!: '%s'", relativePath);
    // A copy: a retry may replace the tables' records while this download runs.
    const CDownloadServer server = found.value();
    if (!server.server.startsWith(QLatin1String("http")))
        return DownloadByLink(server, relativePath);
    return DownloadByHttp(server, relativePath);
}
