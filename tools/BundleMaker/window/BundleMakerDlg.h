#pragma once

#include "BundleMaker/BundleSettings.h"
#include "BundleMaker/MessageListLog.h"
#include "BundleMaker/PasswordCipher.h"
#include "BundleMaker/ReleaseBuild.h"
#include "BundleMaker/SFtpMgr.h"

#include <QDialog>

#include <functional>
#include <memory>

class CQueuedBundleLog;
class CXListBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QThread;

// The release builder's window: the environment files and their servers, the version
// number, the chosen group's file list and its build, and the SFTP download of the group
// tables and upload of a built release, which run on a worker thread.
class CBundleMakerDlg : public QDialog {
public:
    explicit CBundleMakerDlg(QString environmentFolder = CBundleSettings::EnvironmentFolder(),
                             QString keyFile = CPasswordCipher::DefaultKeyFile(), QWidget* parent = nullptr);
    ~CBundleMakerDlg() override;

    CSFtpMgr& SFtp() { return m_sftp; } // test seam
    CXListBox* MessageList() const { return m_messages; } // test seam
    CXListBox* UploadServerList() const { return m_uploadServers; } // test seam
    QTableWidget* FileList() const { return m_files; } // test seam
    const CBundleSettings& Settings() const { return m_settings; }
    bool JobRunning() const { return m_worker != nullptr; } // test seam

    // The Ed25519 private key the builds sign with: the program setting "SigningKey" of
    // section [BundleMaker] in the settings file, chosen with File > Signing Key... (which
    // remembers it), or given on the command line for this run (-signingkey <file>).
    void SetSigningKey(const QString& path, bool remember);
    QString SigningKey() const { return m_build.SigningKey(); }
    void OnChooseSigningKey();
    // The passphrase of a protected signing key for this run (asked for when a build needs
    // it and none was given).
    void SetPassphrase(const QByteArray& passphrase) { m_build.SetPassphrase(passphrase); }
    // The public key of the root whose key list names the release keys: the program setting
    // "RootKey" of section [BundleMaker], chosen with File > Root Key..., or -rootkey <file>.
    // Without one, the releases the builder checks are those of its own signing key.
    void SetRootKey(const QString& path, bool remember);
    QString RootKey() const { return m_build.RootKey(); }
    void OnChooseRootKey();

    void OnSelectEnvironment();
    void OnBrowseWorkFolder();
    void OnDownload();
    void OnSetVersion();
    void OnAddUploadServer();
    void OnDeleteUploadServer();
    void OnAllServers();
    void OnUpload();
    // Signs the downloaded record again with a new expiry and sends it to the chosen servers.
    void OnRenewExpiry();
    void OnClearFileInfo();
    void OnSelectGroup();
    void OnAddFiles();
    void OnAddFolder();
    void OnDeleteFiles();
    void OnSaveGroupTable();
    // Enables or disables the controls that start an operation ("Upload", "Exit" and
    // "EnvFileName" are left alone).
    void EnableControls(bool enable);

    // Closing: waits for a running transfer, saves the chosen environment, disconnects.
    void reject() override;

private:
    // Asks for the signing key's passphrase while the key needs one that was not given;
    // false when the user gives none.
    bool EnsurePassphrase();
    // The upload servers chosen (all with "All Server"); empty after telling the user.
    QList<CSvrInfoSftp> ChosenServers();
    // A key file picked in the file dialog; empty when none was.
    QString ChooseKeyFile(const QString& caption, const QString& current);
    // Keeps a key file in section [BundleMaker] of the program settings.
    void KeepKeySetting(const QString& key, const QString& path, const QString& what);
    QPushButton* Button(const QString& caption, const std::function<void()>& onClick);
    void TakeFields();
    // The download server becomes what the four download fields hold (at each download, so
    // that edits of the fields reach the environment file only through a download).
    void TakeDownloadServerFields();
    void ShowSettings();
    void ShowUploadServers();
    void ShowFiles();
    QString TableName() const;
    void StartJob(std::function<void()> job);
    void JobFinished();
    // A line of the worker thread, on the window's thread.
    void AddWorkerLine(int level, const QString& text);
    void ShowAbout();

    CXListBox* m_messages = nullptr;
    CXListBox* m_uploadServers = nullptr;
    QTableWidget* m_files = nullptr;
    QComboBox* m_environments = nullptr;
    QComboBox* m_groups = nullptr;
    QLineEdit* m_workFolder = nullptr;
    QLineEdit* m_downAddress = nullptr;
    QLineEdit* m_downPath = nullptr;
    QLineEdit* m_downUser = nullptr;
    QLineEdit* m_downPassword = nullptr;
    QLineEdit* m_major = nullptr;
    QLineEdit* m_minor = nullptr;
    QLineEdit* m_serverVersion = nullptr;
    QLineEdit* m_upAddress = nullptr;
    QLineEdit* m_upPath = nullptr;
    QLineEdit* m_upUser = nullptr;
    QLineEdit* m_upPassword = nullptr;
    QCheckBox* m_allServers = nullptr;
    QCheckBox* m_allMessages = nullptr;
    QPushButton* m_download = nullptr;
    QPushButton* m_setVersion = nullptr;
    QPushButton* m_upload = nullptr;
    QPushButton* m_renew = nullptr;
    QList<QWidget*> m_jobControls;

    CMessageListLog m_messageLog;
    CPasswordCipher m_cipher;
    CBundleSettings m_settings;
    CReleaseBuild m_build;
    std::unique_ptr<CQueuedBundleLog> m_workerLog;
    CSFtpMgr m_sftp;
    QThread* m_worker = nullptr;
    bool m_uploadWasEnabled = false;
};
