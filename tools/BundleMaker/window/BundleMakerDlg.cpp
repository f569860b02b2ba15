/*
 * Builds the BundleMaker dialog and turns its clicks into calls on the settings, the release build
 * and the SFTP transfer. Choosing an environment fills the fields, and choosing a group loads its
 * table into the build, from which the file list is redrawn. Set Version works on the window's
 * thread, while Download, Upload and the sending half of Renew Expiry run in a single worker
 * thread started by StartJob and ended by JobFinished. A job gets copies of the fields it needs,
 * and its log lines come back as queued calls, so the worker never touches a widget. Closing waits
 * for the worker and then saves the environment.
 */
#include "BundleMakerDlg.h"

#include "BundleMaker/ReleaseTransfer.h"
#include "BundleMaker/ReleaseVerify.h"
#include "BundleMaker/XListBox.h"

#include "ReleaseTables/ReleaseGroups.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QThread>

// The worker thread's lines, handed to the window's thread by queued calls.
class CQueuedBundleLog : public CBundleLog {
public:
    // Both callbacks run later in the window's thread, so they may touch widgets; the worker only
    // posts them.
    CQueuedBundleLog(QObject* window, std::function<void(int, const QString&)> addLine, std::function<void()> clear)
        : m_window(window), m_addLine(std::move(addLine)), m_clear(std::move(clear))
    {
    }
    void AddLog(int level, const QString& text) override
    {
        // The level and text are captured by value because the caller has moved on by the time the
        // call runs. Queued rather than blocking, so the worker never waits for the window.
        QMetaObject::invokeMethod(m_window, [this, level, text] { m_addLine(level, text); }, Qt::QueuedConnection);
    }
    // Queued like the lines, so a clear keeps its place among them: lines logged before it are
    // wiped, lines logged after it stay.
    void ClearLog() override { QMetaObject::invokeMethod(m_window, [this] { m_clear(); }, Qt::QueuedConnection); }

private:
    // The context of the queued calls: it decides the thread they run in, and Qt drops the calls
    // still pending when it is destroyed.
    QObject* m_window;
    std::function<void(int, const QString&)> m_addLine;
    std::function<void()> m_clear;
};

namespace {

// The order is shared with the header labels, the widths and the texts in ShowFiles; a new column
// has to go into all of them at the same place. kColumns stays last because it is the count.
enum FileColumn { kFilename, kPath, kReRun, kCrc, kNewCrc, kUp, kColumns };

// A maxLength of 0 keeps Qt's own limit. A masked field hides what is typed, but text() still
// returns it in plain form.
QLineEdit* Edit(QWidget* parent, int maxLength = 0, bool masked = false)
{
    auto* edit = new QLineEdit(parent);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    if (masked)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

// The message log needs the list box and the SFTP session needs the worker log already made. C++
// initialises members in the order the class declares them, not the order written here, so the
// declarations must keep that order. The build logs straight to the window because it runs in the
// window's thread; the SFTP session gets the queued log because jobs use it.
CBundleMakerDlg::CBundleMakerDlg(QString environmentFolder, QString keyFile, QWidget* parent)
    : QDialog(parent)
    , m_messages(new CXListBox(this))
    , m_messageLog(m_messages)
    , m_cipher(std::move(keyFile))
    , m_settings(std::move(environmentFolder), &m_cipher, &m_messageLog)
    , m_build(&m_messageLog)
    , m_workerLog(std::make_unique<CQueuedBundleLog>(
          this, [this](int level, const QString& text) { AddWorkerLine(level, text); },
          [this] { m_messageLog.ClearLog(); }))
    , m_sftp(m_workerLog.get())
{
    setWindowTitle(QStringLiteral("BundleMaker"));
    setFont(QFont(QStringLiteral("Verdana"), 10));
    // The program's icon: the title bar, the task bar and the About box show it.
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    // The key is never part of an environment file: it stays on the builder's machine.
    m_build.SetSigningKey(GetPrivateProfileString(QStringLiteral("BundleMaker"), QStringLiteral("SigningKey"), QString(),
                                                  SettingsFile()));
    m_build.SetRootKey(GetPrivateProfileString(QStringLiteral("BundleMaker"), QStringLiteral("RootKey"), QString(),
                                               SettingsFile()));
    // Without an ExpiryDays entry in the settings file the build's default number of days applies.
    m_build.SetExpiryDays(GetPrivateProfileInt(QStringLiteral("BundleMaker"), QStringLiteral("ExpiryDays"),
                                               CReleaseBuild::kDefaultExpiryDays, SettingsFile()));
    m_messages->setObjectName(QStringLiteral("messages"));

    // Three columns. Row 0 holds the environment, row 1 the three group boxes, row 2 the group and
    // its buttons, row 3 the files, row 4 the messages and row 5 the bottom line. Everything
    // outside row 1 spans all three columns.
    auto* layout = new QGridLayout(this);
    auto* menuBar = new QMenuBar(this);
    QMenu* fileMenu = menuBar->addMenu(QStringLiteral("File"));
    fileMenu->addAction(QStringLiteral("Signing Key..."), this, &CBundleMakerDlg::OnChooseSigningKey);
    fileMenu->addAction(QStringLiteral("Root Key..."), this, &CBundleMakerDlg::OnChooseRootKey);
    menuBar->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("BundleMaker 정보(&A)..."), this,
                                                          &CBundleMakerDlg::ShowAbout);
    // The layout puts the menu bar above its cells, so it takes no grid row.
    layout->setMenuBar(menuBar);

    // Top: the environment file and the work folder.
    m_environments = new QComboBox(this);
    m_environments->setObjectName(QStringLiteral("EnvFileName"));
    m_workFolder = Edit(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("EnvFileName"), this));
    top->addWidget(m_environments, 1);
    top->addWidget(new QLabel(QStringLiteral("Working Directory"), this));
    top->addWidget(m_workFolder, 2);
    top->addWidget(Button(QStringLiteral("..."), [this] { OnBrowseWorkFolder(); }));
    layout->addLayout(top, 0, 0, 1, 3);

    auto* down = new QGroupBox(QStringLiteral("Specify Download Server"), this);
    down->setObjectName(QStringLiteral("downloadServer"));
    auto* downLayout = new QGridLayout(down);
    m_downAddress = Edit(down);
    m_downPath = Edit(down);
    m_downUser = Edit(down);
    m_downPassword = Edit(down, 0, true);
    const QList<QPair<QString, QLineEdit*>> downFields {{QStringLiteral("IP"), m_downAddress},
                                                        {QStringLiteral("Path"), m_downPath},
                                                        {QStringLiteral("ID"), m_downUser},
                                                        {QStringLiteral("Password "), m_downPassword}};
    // The four fields fill rows 0 to 3, so the button below goes into row 4; another field would
    // have to move it down.
    for (int i = 0; i < downFields.size(); ++i) {
        downLayout->addWidget(new QLabel(downFields[i].first, down), i, 0);
        downLayout->addWidget(downFields[i].second, i, 1);
    }
    m_download = Button(QStringLiteral("Download"), [this] { OnDownload(); });
    // Enter in a field presses Download, since Button() switches off autoDefault for the others.
    m_download->setDefault(true);
    downLayout->addWidget(m_download, 4, 1);
    layout->addWidget(down, 1, 0);

    auto* version = new QGroupBox(QStringLiteral("Specify Versin Information"), this);
    auto* versionLayout = new QGridLayout(version);
    // Only the length is limited, to 8 and 2 characters; the fields accept letters as well as
    // digits.
    m_major = Edit(version, 8);
    m_minor = Edit(version, 2);
    m_serverVersion = Edit(version);
    m_serverVersion->setReadOnly(true);
    versionLayout->addWidget(new QLabel(QStringLiteral("Major Number"), version), 0, 0);
    versionLayout->addWidget(m_major, 0, 1);
    versionLayout->addWidget(new QLabel(QStringLiteral("Minor Number"), version), 1, 0);
    versionLayout->addWidget(m_minor, 1, 1);
    versionLayout->addWidget(new QLabel(QStringLiteral("Server Version :"), version), 2, 0);
    versionLayout->addWidget(m_serverVersion, 2, 1);
    m_setVersion = Button(QStringLiteral("Set Version"), [this] { OnSetVersion(); });
    versionLayout->addWidget(m_setVersion, 3, 1);
    m_renew = Button(QStringLiteral("Renew Expiry"), [this] { OnRenewExpiry(); });
    versionLayout->addWidget(m_renew, 4, 1);
    layout->addWidget(version, 1, 1);

    auto* up = new QGroupBox(QStringLiteral("Specify Upload Server"), this);
    auto* upLayout = new QGridLayout(up);
    m_upAddress = Edit(up);
    m_upPath = Edit(up);
    m_upUser = Edit(up);
    m_upPassword = Edit(up, 0, true);
    const QList<QPair<QString, QLineEdit*>> upFields {{QStringLiteral("IP:"), m_upAddress},
                                                      {QStringLiteral("Path:"), m_upPath},
                                                      {QStringLiteral("ID:"), m_upUser},
                                                      {QStringLiteral("Password :"), m_upPassword}};
    for (int i = 0; i < upFields.size(); ++i) {
        upLayout->addWidget(new QLabel(upFields[i].first, up), i, 0);
        // Each field spans two columns because Add and Delete share the width below it, in columns
        // 1 and 2.
        upLayout->addWidget(upFields[i].second, i, 1, 1, 2);
    }
    auto* addServer = Button(QStringLiteral("Add"), [this] { OnAddUploadServer(); });
    auto* deleteServer = Button(QStringLiteral("Delete"), [this] { OnDeleteUploadServer(); });
    upLayout->addWidget(addServer, 4, 1);
    upLayout->addWidget(deleteServer, 4, 2);
    m_uploadServers = new CXListBox(up);
    m_uploadServers->setObjectName(QStringLiteral("uploadServers"));
    // A click toggles one line and leaves the others selected, so several servers can be picked
    // without a modifier key.
    m_uploadServers->setSelectionMode(QAbstractItemView::MultiSelection);
    upLayout->addWidget(m_uploadServers, 5, 0, 1, 3);
    m_allServers = new QCheckBox(QStringLiteral("All Server"), up);
    m_allServers->setObjectName(QStringLiteral("allServers"));
    connect(m_allServers, &QCheckBox::clicked, this, &CBundleMakerDlg::OnAllServers);
    upLayout->addWidget(m_allServers, 6, 0);
    auto* clearInfo = Button(QStringLiteral("Clear File Info"), [this] { OnClearFileInfo(); });
    m_upload = Button(QStringLiteral("Upload"), [this] { OnUpload(); });
    upLayout->addWidget(clearInfo, 6, 1);
    upLayout->addWidget(m_upload, 6, 2);
    layout->addWidget(up, 1, 2);

    // Middle: the group and its files.
    m_groups = new QComboBox(this);
    m_groups->setObjectName(QStringLiteral("CRC File:"));
    // activated comes only from the user's choice, also when the same group is picked again, which
    // reloads its table. Changing the index in code doesn't trigger a load.
    connect(m_groups, &QComboBox::activated, this, &CBundleMakerDlg::OnSelectGroup);
    m_files = new QTableWidget(0, kColumns, this);
    m_files->setObjectName(QStringLiteral("files"));
    m_files->setHorizontalHeaderLabels({QStringLiteral("Filename"), QStringLiteral("Path"), QStringLiteral("ReRun"),
                                        QStringLiteral("CRC"), QStringLiteral("NewCRC"), QStringLiteral("Up")});
    // Together 955 pixels, which fits the 1100 pixel window without scrolling sideways.
    const int widths[kColumns] = {273, 312, 80, 125, 125, 40};
    for (int column = 0; column < kColumns; ++column)
        m_files->setColumnWidth(column, widths[column]);
    // Whole rows are selected because OnDeleteFiles asks for selectedRows(), which reports only
    // rows selected in full.
    m_files->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The cells are only a view of the build's entries; text typed here would not reach them.
    m_files->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_files->setShowGrid(true);
    m_files->verticalHeader()->hide();
    auto* addFolder = Button(QStringLiteral("Add Dir"), [this] { OnAddFolder(); });
    auto* addFiles = Button(QStringLiteral("Add"), [this] { OnAddFiles(); });
    auto* deleteFiles = Button(QStringLiteral("Delete"), [this] { OnDeleteFiles(); });
    auto* save = Button(QStringLiteral("Save"), [this] { OnSaveGroupTable(); });
    auto* middle = new QHBoxLayout;
    middle->addWidget(new QLabel(QStringLiteral("CRC File:"), this));
    middle->addWidget(m_groups, 1);
    for (QPushButton* button : {addFolder, addFiles, deleteFiles, save})
        middle->addWidget(button);
    layout->addLayout(middle, 2, 0, 1, 3);
    layout->addWidget(m_files, 3, 0, 1, 3);

    // Bottom: the messages.
    layout->addWidget(m_messages, 4, 0, 1, 3);
    m_allMessages = new QCheckBox(QStringLiteral("All Messages"), this);
    m_allMessages->setChecked(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_allMessages);
    bottom->addStretch(1);
    // Leaves through reject(), as Esc and the title bar's close button do, so the waiting and
    // saving there happen whichever way the window is closed.
    bottom->addWidget(Button(QStringLiteral("Exit"), [this] { reject(); }));
    layout->addLayout(bottom, 5, 0, 1, 3);
    // Spare height is shared two to one between the files and the messages.
    layout->setRowStretch(3, 2);
    layout->setRowStretch(4, 1);

    // The controls switched off during a job or a build. Upload is left out because its state
    // depends on the last build; StartJob and JobFinished save and restore it separately.
    m_jobControls = {m_download, m_setVersion, m_renew, clearInfo, addServer, deleteServer, m_allServers,
                     addFolder,  addFiles,     deleteFiles, save,    m_groups};
    // Choosing a group enables Set Version, and a Set Version that changes files enables Upload.
    m_setVersion->setEnabled(false);
    m_upload->setEnabled(false);
    resize(1100, 780);

    m_environments->addItems(m_settings.EnvironmentFiles());
    // Adding items to an empty combo box selects the first one; -1 undoes that, so no environment
    // looks chosen before it has been loaded.
    m_environments->setCurrentIndex(-1);
    connect(m_environments, &QComboBox::activated, this, &CBundleMakerDlg::OnSelectEnvironment);
}

CBundleMakerDlg::~CBundleMakerDlg()
{
    // Destroying a running QThread aborts the program. The job also uses the SFTP session and the
    // worker log, which are members and so are destroyed only after this body has waited.
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
}

// The button starts as a child of the dialog; a layout on a group box takes it over when it is
// added there. autoDefault is on by default inside a dialog and would let Enter press the focused
// button.
QPushButton* CBundleMakerDlg::Button(const QString& caption, const std::function<void()>& onClick)
{
    auto* button = new QPushButton(caption, this);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, onClick);
    return button;
}

// With no group chosen the index is -1 and the table for ungrouped files is used, so callers
// always get a table to work on.
QString CBundleMakerDlg::TableName() const
{
    return m_groups->currentIndex() < 0 ? UngroupedTableName() : m_groups->currentText();
}

// Copies the work folder, the version and the All Messages choice from the window. The download
// server is not among them: edits to it reach the environment only through
// TakeDownloadServerFields when Download is pressed.
void CBundleMakerDlg::TakeFields()
{
    CBundleEnvironment& environment = m_settings.Environment();
    environment.workFolder = m_workFolder->text();
    environment.version.major = m_major->text();
    environment.version.minor = m_minor->text();
    m_messageLog.SetAllMessages(m_allMessages->isChecked());
}

// Always leaves the optional download server set, which lets OnDownload dereference it right after
// this call.
void CBundleMakerDlg::TakeDownloadServerFields()
{
    m_settings.Environment().download =
        CSvrInfoSftp {m_downAddress->text(), m_downPath->text(), m_downUser->text(), m_downPassword->text()};
}

// The reverse of the Take methods. An environment without a download server shows four empty
// fields.
void CBundleMakerDlg::ShowSettings()
{
    const CBundleEnvironment& environment = m_settings.Environment();
    const CSvrInfoSftp down = environment.download.value_or(CSvrInfoSftp {});
    m_downAddress->setText(down.address);
    m_downPath->setText(down.path);
    m_downUser->setText(down.user);
    m_downPassword->setText(down.password);
    m_workFolder->setText(environment.workFolder);
    m_major->setText(environment.version.major);
    m_minor->setText(environment.version.minor);
    ShowUploadServers();
}

// Row n of the list has to stand for uploads[n]: deleting and choosing servers both use the row as
// an index. Redraw the list after each change to uploads. Rebuilding it also drops the selection.
void CBundleMakerDlg::ShowUploadServers()
{
    m_uploadServers->ClearLines();
    for (const QString& line : m_settings.UploadServerLines()) {
        m_uploadServers->SetNextLevel(0);
        m_uploadServers->AddLine(line);
    }
}

// Row n shows entry n of the build, and OnDeleteFiles depends on that. Call this after anything
// that changes the entries; it rebuilds all rows, so the selection is lost.
void CBundleMakerDlg::ShowFiles()
{
    const QList<CMainVerInfo>& entries = m_build.Entries();
    m_files->setRowCount(0);
    for (const CMainVerInfo& entry : entries) {
        const int row = m_files->rowCount();
        m_files->insertRow(row);
        const QString texts[kColumns] = {entry.name, entry.path, entry.rerun, entry.crc, entry.newCrc,
                                         entry.upload ? QStringLiteral("Y") : QString()};
        // The table takes ownership of the items and deletes them when the rows go.
        for (int column = 0; column < kColumns; ++column)
            m_files->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
}

void CBundleMakerDlg::OnSelectEnvironment()
{
    const QString name = m_environments->currentText();
    if (name.isEmpty())
        return;
    // The old contents are cleared before loading, so messages logged while the new environment
    // loads stay on the screen.
    m_files->setRowCount(0);
    m_messageLog.ClearLog();
    m_uploadServers->ClearLines();
    m_groups->clear();
    m_settings.LoadEnvironment(name);
    m_groups->addItems(ReleaseGroupTables());
    // Takes back the first item's automatic selection: the user has to pick a group before its
    // table is loaded.
    m_groups->setCurrentIndex(-1);
    ShowSettings();
}

void CBundleMakerDlg::OnBrowseWorkFolder()
{
    m_workFolder->setText(QFileDialog::getExistingDirectory(this, QStringLiteral("Selected:"), m_workFolder->text()));
}

void CBundleMakerDlg::OnAddUploadServer()
{
    // A server that isn't added leaves the list, and the selection in it, untouched.
    if (m_settings.AddUploadServer({m_upAddress->text(), m_upPath->text(), m_upUser->text(), m_upPassword->text()}))
        ShowUploadServers();
}

void CBundleMakerDlg::OnDeleteUploadServer()
{
    const int row = m_uploadServers->currentRow();
    // A reference, so the removal below changes the environment itself, which is what gets saved
    // on closing.
    QList<CSvrInfoSftp>& uploads = m_settings.Environment().uploads;
    // currentRow() is -1 when no line is current.
    if (row < 0 || row >= uploads.size())
        return;
    uploads.removeAt(row);
    ShowUploadServers();
}

// Ticking the box selects every line; clearing it leaves the selection as it is. While it is
// ticked, ChosenServers takes all servers whatever is selected.
void CBundleMakerDlg::OnAllServers()
{
    TakeFields();
    if (m_allServers->isChecked())
        m_uploadServers->selectAll();
}

void CBundleMakerDlg::OnClearFileInfo()
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Alert"), QStringLiteral("It is not recommended. R U sure?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    if (box.exec() == QMessageBox::Yes)
        m_messageLog.AddLog(0, QStringLiteral("Information of all files is deleted."));
}

void CBundleMakerDlg::OnSelectGroup()
{
    QString error;
    const bool loaded = m_build.LoadGroupTable(m_workFolder->text(), TableName(), &error);
    // Redrawn after a failed load too, so the list matches what the build now holds.
    ShowFiles();
    if (!loaded)
        QMessageBox::information(this, windowTitle(), TableName() + QStringLiteral(" Cannot find"));
    // A freshly loaded table has not been through Set Version yet, so Upload waits for that.
    m_upload->setEnabled(false);
    m_setVersion->setEnabled(true);
}

void CBundleMakerDlg::OnAddFiles()
{
    const QStringList files = QFileDialog::getOpenFileNames(this, QString(), m_workFolder->text());
    m_build.AddFiles(m_workFolder->text(), files);
    ShowFiles();
}

void CBundleMakerDlg::OnAddFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Select the folder you want to version control"), m_workFolder->text());
    if (folder.isEmpty())
        return;
    m_build.AddFolder(m_workFolder->text(), folder);
    ShowFiles();
}

// All rows go to the build in one call because they are indexes into the same list. With rows 2
// and 5 selected, deleting 2 on its own would move the other entry to 4, and the number 5 would
// then name a different file.
void CBundleMakerDlg::OnDeleteFiles()
{
    QList<int> rows;
    for (const QModelIndex& index : m_files->selectionModel()->selectedRows())
        rows.append(index.row());
    m_build.DeleteRows(rows);
    ShowFiles();
}

void CBundleMakerDlg::OnSaveGroupTable()
{
    // Brings the typed version into the environment first, as the table is written with it.
    TakeFields();
    QString error;
    if (!m_build.WriteListTable(m_workFolder->text(), TableName(), m_settings.Environment().version, &error))
        QMessageBox::warning(this, windowTitle(), error);
}

// Asks for the signing key's passphrase up to three times and keeps the answer in the build, where
// the later steps read it. True means there is nothing to ask, not that the key works: an empty
// path, a key without a passphrase and problems other than the passphrase all return true.
bool CBundleMakerDlg::EnsurePassphrase()
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        KeyProblem problem = KeyProblem::None;
        if (SigningKey().isEmpty() || !PrivateKeyNeedsPassphrase(SigningKey()))
            return true;
        // Reading the public key id out of the private key serves as the test of the stored
        // passphrase; the id itself is not used.
        PublicKeyIdOfPrivateKey(SigningKey(), m_build.Passphrase(), nullptr, &problem);
        if (problem != KeyProblem::NeedsPassphrase)
            return true;
        bool given = false;
        // The plain question appears only when nothing has been entered yet. A passphrase kept
        // from an earlier action that doesn't open the present key, for instance after another key
        // was chosen, gets the second text at once.
        const QString passphrase =
            QInputDialog::getText(this, QStringLiteral("Signing Key"),
                                  attempt == 0 && m_build.Passphrase().isEmpty()
                                      ? QStringLiteral("Passphrase of %1:").arg(SigningKey())
                                      : QStringLiteral("The passphrase is not right. Passphrase of %1:").arg(SigningKey()),
                                  QLineEdit::Password, QString(), &given);
        // Tells Cancel apart from OK on an empty field. Cancel keeps the stored passphrase as it
        // was.
        if (!given)
            return false;
        m_build.SetPassphrase(passphrase.toUtf8());
    }
    return false;
}

void CBundleMakerDlg::OnSetVersion()
{
    m_messageLog.ClearLog();
    // The message log can dispatch events while it adds a line, so a click could arrive in the
    // middle of the build.
    EnableControls(false);
    TakeFields();
    EnsurePassphrase();
    // Returns how many files changed; 0 or less leaves Upload disabled below.
    const int changed = m_build.SetVersion(m_workFolder->text(), TableName(), m_settings.Environment().version);
    ShowFiles();
    if (!m_build.MoveFailure().isEmpty()) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Notice"), m_build.MoveFailure(), QMessageBox::Ok, this);
        box.exec();
    }
    EnableControls(true);
    // Only a build that changed files has something to send.
    m_upload->setEnabled(changed > 0);
}

void CBundleMakerDlg::EnableControls(bool enable)
{
    for (QWidget* control : m_jobControls)
        control->setEnabled(enable);
}

// This runs inside a queued call. If the log dispatched events here, the next queued line would be
// delivered before this one is finished, nesting deeper with each waiting line. Dispatching is
// switched back on for the build, which logs from the window's thread.
void CBundleMakerDlg::AddWorkerLine(int level, const QString& text)
{
    m_messageLog.SetDispatchEvents(false);
    m_messageLog.AddLog(level, text);
    m_messageLog.SetDispatchEvents(true);
}

// The job runs in a new thread, so it must not read widgets or the build; callers copy what it
// needs into the lambda first. m_worker stays set from here until JobFinished and marks that a job
// is under way.
void CBundleMakerDlg::StartJob(std::function<void()> job)
{
    // One job at a time: every control that starts one stays disabled until it ends.
    m_uploadWasEnabled = m_upload->isEnabled();
    EnableControls(false);
    m_upload->setEnabled(false);
    m_worker = QThread::create(std::move(job));
    // Connected before the start so that even a very short job's end is seen. The signal comes
    // from the worker's thread and the dialog lives in the window's, so JobFinished is called
    // through the event queue.
    connect(m_worker, &QThread::finished, this, &CBundleMakerDlg::JobFinished);
    m_worker->start();
}

void CBundleMakerDlg::JobFinished()
{
    // Closing may have ended the job before its queued end arrives.
    if (!m_worker || m_worker->isRunning())
        return;
    // The signal is sent shortly before the thread is really over; the object may be deleted only
    // after that.
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
    EnableControls(true);
    // Upload returns to its state from before the job, so a download or a renewal neither enables
    // it nor takes it away.
    m_upload->setEnabled(m_uploadWasEnabled);
}

void CBundleMakerDlg::OnDownload()
{
    if (m_worker)
        return;
    TakeFields();
    TakeDownloadServerFields();
    const CSvrInfoSftp server = *m_settings.Environment().download;
    const QString workFolder = m_workFolder->text();
    // What arrives is checked with the release keys before a build may carry any of it.
    EnsurePassphrase();
    const QString rootKey = RootKey();
    const QString signingKey = SigningKey();
    const QByteArray passphrase = m_build.Passphrase();
    // The check follows the download in the same job, so it sees the files that have just arrived.
    // Both steps report through the queued log.
    StartJob([this, server, workFolder, rootKey, signingKey, passphrase] {
        CReleaseTransfer(&m_sftp, m_workerLog.get()).DownloadGroupTables(server, workFolder);
        CheckDownloadedRelease(workFolder, rootKey, signingKey, passphrase, m_workerLog.get());
    });
}

// Returns the servers whose lines are selected, or all of them when All Server is ticked. With
// three servers and rows 0 and 2 selected it gives uploads[0] and uploads[2]. An empty result has
// already been reported to the user, so callers just return.
QList<CSvrInfoSftp> CBundleMakerDlg::ChosenServers()
{
    const QList<CSvrInfoSftp>& all = m_settings.Environment().uploads;
    QList<CSvrInfoSftp> servers;
    for (int row = 0; row < all.size(); ++row) {
        const QListWidgetItem* line = m_uploadServers->item(row);
        if (m_allServers->isChecked() || (line && line->isSelected()))
            servers.append(all[row]);
    }
    if (servers.isEmpty())
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("Select the deployment server to which you want to transfer the files."));
    return servers;
}

// The servers are settled before the record is renewed, so leaving without a choice changes
// nothing in the work folder. Renewing runs here in the window's thread and only the sending is a
// job.
void CBundleMakerDlg::OnRenewExpiry()
{
    if (m_worker)
        return;
    TakeFields();
    const QList<CSvrInfoSftp> servers = ChosenServers();
    if (servers.isEmpty())
        return;
    EnsurePassphrase();
    const QString workFolder = m_workFolder->text();
    const CVersionNumber version = m_settings.Environment().version;
    // 0 means success; after any other result nothing is sent.
    if (m_build.RenewRecord(workFolder, version) != 0)
        return;
    StartJob([this, servers, workFolder, version] {
        CReleaseTransfer(&m_sftp, m_workerLog.get()).UploadRecord(servers, workFolder, version);
    });
}

void CBundleMakerDlg::OnUpload()
{
    if (m_worker)
        return;
    const QList<CSvrInfoSftp> servers = ChosenServers();
    if (servers.isEmpty())
        return;
    const QString workFolder = m_workFolder->text();
    // Comes from the environment, not from the fields: a number typed since the last TakeFields is
    // not what is sent.
    const CVersionNumber version = m_settings.Environment().version;
    const QString table = TableName();
    // A copy, so later changes to the build's list don't reach the list the worker is reading.
    const QList<CMainVerInfo> entries = m_build.Entries();
    StartJob([this, servers, workFolder, version, table, entries] {
        CReleaseTransfer(&m_sftp, m_workerLog.get()).UploadToServers(servers, workFolder, version, table, entries);
    });
}

void CBundleMakerDlg::reject()
{
    if (m_worker) {
        // Blocks the window until the transfer is over. The queued end can't be delivered
        // meanwhile, so JobFinished is called directly; when the queued call does arrive it finds
        // m_worker null and returns.
        m_worker->wait();
        JobFinished();
    }
    TakeFields();
    QString error;
    // Without a chosen environment there is no file to save to. A failed save is shown, cut to 255
    // characters, and the window closes all the same.
    if (!m_settings.FileName().isEmpty() && !m_settings.SaveEnvironment(&error))
        QMessageBox::warning(this, windowTitle(), error.left(255));
    // Only after the wait above, since the worker uses this session.
    m_sftp.Disconnect();
    QDialog::reject();
}

// The settings folder may not exist yet, so it is made first. A failed write is only logged: the
// key just chosen stays in use until the program ends.
void CBundleMakerDlg::KeepKeySetting(const QString& key, const QString& path, const QString& what)
{
    QDir().mkpath(QFileInfo(SettingsFile()).path());
    if (!WritePrivateProfileString(QStringLiteral("BundleMaker"), key, path, SettingsFile()))
        m_messageLog.AddLog(1, QStringLiteral("Can't keep the %1 in %2").arg(what, SettingsFile()));
}

// Returns an empty path on Cancel, which the callers take as no change.
QString CBundleMakerDlg::ChooseKeyFile(const QString& caption, const QString& current)
{
    QFileDialog dialog(this, caption, current);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("PEM files (*.pem)"), QStringLiteral("All files (*)")});
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

// With remember false the key applies to this run only and the settings file keeps its old entry.
void CBundleMakerDlg::SetSigningKey(const QString& path, bool remember)
{
    m_build.SetSigningKey(path);
    if (remember)
        KeepKeySetting(QStringLiteral("SigningKey"), path, QStringLiteral("signing key"));
    m_messageLog.AddLog(3, QStringLiteral("Signing key: %1").arg(path));
}

void CBundleMakerDlg::OnChooseSigningKey()
{
    if (const QString path = ChooseKeyFile(QStringLiteral("Signing Key"), SigningKey()); !path.isEmpty())
        SetSigningKey(path, true);
}

// Works like SetSigningKey, but under its own entry in the settings file, so the two keys are kept
// independently.
void CBundleMakerDlg::SetRootKey(const QString& path, bool remember)
{
    m_build.SetRootKey(path);
    if (remember)
        KeepKeySetting(QStringLiteral("RootKey"), path, QStringLiteral("root key"));
    m_messageLog.AddLog(3, QStringLiteral("Root key: %1").arg(path));
}

void CBundleMakerDlg::OnChooseRootKey()
{
    if (const QString path = ChooseKeyFile(QStringLiteral("Root Key"), RootKey()); !path.isEmpty())
        SetRootKey(path, true);
}

void CBundleMakerDlg::ShowAbout()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("BundleMaker 정보"), QStringLiteral("BundleMaker 1.0"),
                    QMessageBox::NoButton, this);
    // Replaces the box's standard information icon with the window's own.
    box.setIconPixmap(windowIcon().pixmap(32, 32));
    // The box is made without buttons so that this one, with its Korean caption, is the only one.
    box.addButton(QStringLiteral("확인"), QMessageBox::AcceptRole);
    box.exec();
}
