#pragma once

#include "FormDialogs/ComDialogBase.h"
#include "LogService/Log.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// The form download dialog ("Runtime.DlgFormDownload.1"): keeps the form files of the
// installation current. "UpdateForm" with a form's full path compares the CRC-32 of the
// local file with the release's version table ("Map.xml") and, when the form is missing
// or differs, fetches it from the download server named in "AutoUpdate.xml": through the
// LinkManager process (a transfer request its channel 102 carries out, answered with
// WM_COPYDATA 100) or directly over HTTP(S).
//
// An HTTP download is written to a temporary file beside the form and replaces the form
// only when its CRC-32 matches the version table (or, for a form the table does not
// list, when its length is the one the server announced); a failed or mismatching
// download keeps the old form.
//
// Values: pointer "Parent" (a pointer to the parent's window handle); string
// "UpdateForm" (answers 1 when the form is current or was fetched, 0 when not) and
// "Clear" (forgets the download servers until the next dialog is made); long
// "LinkWaitMs" sets how long a LinkManager transfer is waited for (30 s by default).
class CFormDownloadDlg : public CComDialogBase {
public:
    enum { IDD = 5003 };

    // The download server record of "AutoUpdate.xml".
    struct CDownloadServer {
        QString server;
        int port = 21;
        QString id;
        QString password;
        QString root;
    };

    explicit CFormDownloadDlg(QWidget* parent);

    int SetValuePtr(const QString& key, void* value) override;
    int SetValueString(const QString& key, const QString& value) override;
    int SetValueLong(const QString& key, LONG value) override;

    // The form's path from its "Form" folder on, "/"-separated; empty without one.
    static QString RelativePath(const QString& fullPath);
    // The key of a form in the version table: "/"-separated and upper-case.
    static QString FormKey(const QString& relativePath);
    // The zlib CRC-32 of a file; 0 when it cannot be read.
    static quint32 FileCrc32(const QString& path);
    // The URL escaping of the HTTP path: the result is empty when it needs more than
    // 2047 bytes.
    static QByteArray EscapeUrl(const QString& url);

    // The request record sent to LinkManager; empty (and logged) when a text does not
    // fit its field.
    static QByteArray PackRequest(const CDownloadServer& server, const QString& remotePath,
                                  const QString& localPath);

protected:
    BOOL OnInitDialog() override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* message) override;

private:
    int UpdateForm(const QString& fullPath);
    bool IsCurrent(const QString& fullPath, const QString& relativePath) const;
    int Download(const QString& relativePath);
    void EnsureWindow();
    QString LocalPath(const QString& relativePath) const;

    int DownloadByLink(const CDownloadServer& server, const QString& relativePath);
    void WaitForReply();
    LRESULT OnDownloadReply(const COPYDATASTRUCT* copy);

    int DownloadByHttp(const CDownloadServer& server, const QString& relativePath);
    bool AcceptDownload(const QString& relativePath, const QString& savePath, quint32 crc, qint64 length,
                        qint64 announced) const;

    QString m_strFullPath;
    QString m_strRelativePath;
    HWND m_hParent = 0;
    bool m_bDone = false;
    QString m_strServerName;
    int m_nRetry = 0;
    int m_nWaitMs = 30000;
};

// The process-wide tables of the form download dialogs.
struct FormDownloadTables {
    QHash<QString, CFormDownloadDlg::CDownloadServer> servers;
    QStringList serverNames;
    QHash<QString, quint32> versions;

    static FormDownloadTables& Get();
    // Reads "AutoUpdate.xml" of the data folder into the server table.
    void LoadServers();
    // Reads "Map.xml" of the main folder into the version table.
    void LoadVersions();
};

// Log records under the source name "FormDownloadDlg".
template <typename... Args>
void FormDownloadLog(int line, int level, const char* format, const Args&... args)
{
    CLog::SetInfo(line, "FormDownloadDlg", level);
    CLog::Log(format, args...);
}
