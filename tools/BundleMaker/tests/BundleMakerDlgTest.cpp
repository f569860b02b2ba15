/*
 * Drives the real dialog window through its buttons, lists and menus and checks the messages,
 * button states and files that result. The fixture gives each test a temporary folder with one
 * staged file, its table and an environment file, and points the program's settings there. Modal
 * boxes block the click that opens them, so a timer that answers has to be started before that
 * click. Most tests first choose an environment and then a group, as the group's table lies in the
 * environment's work folder.
 */
#include "RecordingBundleLog.h"
#include "SigningKeys.h"

#include "BundleMakerDlg.h"
#include "BundleMaker/EnvironmentFile.h"
#include "BundleMaker/XListBox.h"

#include "ExternalTool.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Counts only buttons with this exact caption, as nth is lowered after the text has matched; 0
// gives the first. Null if there are too few, and the tests use the result unchecked where the
// button must exist.
QPushButton* ButtonOf(QWidget& window, const QString& caption, int nth = 0)
{
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == caption && nth-- == 0)
            return button;
    return nullptr;
}

// Answers the next modal message box with the button whose text holds `answer` and
// notes "<caption>|<text>" of the box (and its icon when asked).
void AnswerNextBox(const QString& answer, QString* seen, QPixmap* icon = nullptr)
{
    // Polls every 10 ms because the box does not exist yet when this is called. What seen and icon
    // point to must live until the box is answered.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, seen, icon] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Nothing modal yet, or a dialog of another kind: the timer keeps running and looks again.
        if (!box)
            return;
        *seen = box->windowTitle() + QLatin1Char('|') + box->text();
        if (icon)
            *icon = box->iconPixmap();
        // The shortcut mark is removed first, so that "&Yes" matches "Yes". The answer has to fit
        // a button, since the timer ends after this box either way and an open box would hold the
        // test up.
        for (QAbstractButton* button : box->buttons())
            if (button->text().remove(QLatin1Char('&')).contains(answer))
                button->click();
        timer->deleteLater();
    });
    timer->start(10);
}

QStringList Lines(const CXListBox* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// The members are paths below m_dir, whose destructor removes the folder with all that the test
// wrote.
class BundleMakerWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_envFolder = m_dir.filePath(QStringLiteral("env"));
        m_work = m_dir.filePath(QStringLiteral("work"));
        // The fixture and the dialogs use the same key file; otherwise the passwords stored here
        // could not be read by the window.
        m_keyFile = m_dir.filePath(QStringLiteral("BundleMaker.key"));
        // The program's settings (the signing key among them) in a folder of the test's own.
        m_config = qgetenv("KAVRA_CONFIG_DIR");
        // Set before a dialog is made, so that the tests neither read nor change the settings of
        // the user who runs them.
        qputenv("KAVRA_CONFIG_DIR", m_dir.filePath(QStringLiteral("config")).toUtf8());
        QDir().mkpath(m_envFolder);
        QDir().mkpath(m_work + QStringLiteral("/bin10"));
        QFile staged(m_work + QStringLiteral("/bin10/a.txt"));
        ASSERT_TRUE(staged.open(QIODevice::WriteOnly));
        staged.write("a staged file");
        staged.close();
        // The group's table as a download would have left it: one file not built yet.
        RecordingBundleLog log;
        CReleaseBuild table(&log);
        table.AddFiles(m_work, {staged.fileName()});
        ASSERT_TRUE(table.WriteListTable(m_work, QStringLiteral("System.xml"), {QStringLiteral("20000101"), QStringLiteral("05")}));

        CBundleEnvironment environment;
        environment.workFolder = m_work;
        environment.download = CSvrInfoSftp {QStringLiteral("127.0.0.1"), QStringLiteral("/srv/rel"), QStringLiteral("rel"), QStringLiteral("down pw")};
        // A day long past, so the number loaded can never be of today and the window has to start
        // a new one.
        environment.version = {QStringLiteral("20000101"), QStringLiteral("05")};
        environment.uploads = {{QStringLiteral("10.0.0.7"), QStringLiteral("/srv/up"), QStringLiteral("deploy"), QStringLiteral("s3cret")}};
        CPasswordCipher cipher(m_keyFile);
        ASSERT_TRUE(WriteEnvironmentFile(EnvironmentPath(), environment, cipher));
    }
    void TearDown() override
    {
        // qgetenv gives an empty array for a variable that was not set, and such a variable is
        // removed again instead of being left empty.
        if (m_config.isEmpty())
            qunsetenv("KAVRA_CONFIG_DIR");
        else
            qputenv("KAVRA_CONFIG_DIR", m_config);
    }
    QString EnvironmentPath() const { return m_envFolder + QStringLiteral("/ReleaseBundleMakerEnv.xml"); }

    QTemporaryDir m_dir;
    QString m_envFolder;
    QString m_work;
    QString m_keyFile;
    QByteArray m_config;
};

// Follows one session from start to exit, and each step builds on the state the last one left:
// refused build, chosen key, build, failed upload attempt, second build, saving.
TEST_F(BundleMakerWindow, LoadsBuildsAndSavesTheEnvironmentOnClosing)
{
    CBundleMakerDlg dialog(m_envFolder, m_keyFile);
    auto* environments = dialog.findChild<QComboBox*>(QStringLiteral("EnvFileName"));
    auto* groups = dialog.findChild<QComboBox*>(QStringLiteral("CRC File:"));
    ASSERT_TRUE(environments && groups);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("BundleMaker"));
    ASSERT_EQ(environments->count(), 1);
    // The environment is listed but none is chosen yet, which is why building and uploading are
    // still off.
    EXPECT_EQ(environments->currentIndex(), -1);
    EXPECT_FALSE(ButtonOf(dialog, QStringLiteral("Set Version"))->isEnabled());
    EXPECT_FALSE(ButtonOf(dialog, QStringLiteral("Upload"))->isEnabled());
    EXPECT_TRUE(ButtonOf(dialog, QStringLiteral("Download"))->isDefault());

    environments->setCurrentIndex(0);
    dialog.OnSelectEnvironment();
    // A new day: the number starts again at 01; the password is shown only masked.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // The file holds 20000101 with 05. With another day ComputeVersionNumber restarts at 01; on
    // the same day it would have given 06.
    EXPECT_EQ(dialog.Settings().Environment().version.Text(), today + QStringLiteral("01"));
    EXPECT_EQ(Lines(dialog.UploadServerList()), QStringList {QStringLiteral("deploy::****@10.0.0.7\\/srv/up")});
    ASSERT_EQ(groups->count(), 6);

    groups->setCurrentIndex(0);
    dialog.OnSelectGroup();
    ASSERT_EQ(dialog.FileList()->rowCount(), 1);
    // The table lists the staged "a.txt" under its packed name, with its folder in the next
    // column.
    EXPECT_EQ(dialog.FileList()->item(0, 0)->text(), QStringLiteral("a.txt.bz"));
    EXPECT_EQ(dialog.FileList()->item(0, 1)->text(), QStringLiteral("bin10"));
    EXPECT_TRUE(ButtonOf(dialog, QStringLiteral("Set Version"))->isEnabled());
    EXPECT_FALSE(ButtonOf(dialog, QStringLiteral("Upload"))->isEnabled());

    // Without a signing key nothing is built.
    ButtonOf(dialog, QStringLiteral("Set Version"))->click();
    EXPECT_TRUE(Lines(dialog.MessageList()).last().startsWith(QLatin1String("No signing key: ")));
    EXPECT_FALSE(ButtonOf(dialog, QStringLiteral("Upload"))->isEnabled());
    // File > Signing Key... chooses it, and the program remembers it.
    const QString key = MakeSigningKeys(m_dir.path());
    QAction* choose = nullptr;
    for (QAction* menu : dialog.findChild<QMenuBar*>()->actions())
        if (menu->text() == QLatin1String("File"))
            for (QAction* item : menu->menu()->actions())
                if (item->text() == QLatin1String("Signing Key..."))
                    choose = item;
    ASSERT_TRUE(choose);
    // The trigger below does not return while the file dialog is open, so the timer has to do the
    // choosing from inside that wait.
    QTimer picker;
    QObject::connect(&picker, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* files = qobject_cast<QFileDialog*>(window);
            if (files && files->isVisible()) {
                // Typed into its name box, as a user does, and taken.
                if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(key);
                // Called by name because accept is not public in QFileDialog.
                QMetaObject::invokeMethod(files, "accept");
            }
        }
    });
    picker.start(20);
    choose->trigger();
    picker.stop();
    // Compared as std::string so that a failure prints readable text.
    EXPECT_EQ(dialog.SigningKey().toStdString(), key.toStdString());
    // A second window knows the key without being told, which shows that it came from the stored
    // settings and not from this dialog.
    EXPECT_EQ(CBundleMakerDlg(m_envFolder, m_keyFile).SigningKey().toStdString(), key.toStdString())
        << "kept in the program's settings";

    ButtonOf(dialog, QStringLiteral("Set Version"))->click();
    // Each build starts on an empty message list.
    EXPECT_FALSE(Lines(dialog.MessageList()).join(u'\n').contains(QLatin1String("No signing key")));
    // The refused build left a line in the list; that this one comes first shows the list was
    // emptied.
    EXPECT_EQ(Lines(dialog.MessageList()).value(0), QStringLiteral("Setting CAT version information......"));
    EXPECT_EQ(dialog.FileList()->item(0, 5)->text(), QStringLiteral("Y"));
    EXPECT_FALSE(dialog.FileList()->item(0, 4)->text().isEmpty());
    EXPECT_TRUE(ButtonOf(dialog, QStringLiteral("Upload"))->isEnabled());
    EXPECT_TRUE(Lines(dialog.MessageList()).contains(QStringLiteral("Setting Main version information completed.")));
    EXPECT_TRUE(QFile::exists(m_work + QStringLiteral("/_DONE/") + today + QStringLiteral("01/bin10/a.txt.bz")));

    // Clear File Info asks first; on Yes it only says so.
    QString seen;
    AnswerNextBox(QStringLiteral("Yes"), &seen);
    ButtonOf(dialog, QStringLiteral("Clear File Info"))->click();
    EXPECT_EQ(seen, QStringLiteral("Alert|It is not recommended. R U sure?"));
    EXPECT_EQ(Lines(dialog.MessageList()).last(), QStringLiteral("Information of all files is deleted."));
    // The row is still there after Yes: the message is the whole effect on the list.
    EXPECT_EQ(dialog.FileList()->rowCount(), 1);
    AnswerNextBox(QStringLiteral("No"), &seen);
    // Answering No must add no line, so the count is taken before the click and compared after it.
    const int lines = dialog.MessageList()->count();
    ButtonOf(dialog, QStringLiteral("Clear File Info"))->click();
    EXPECT_EQ(dialog.MessageList()->count(), lines);

    // No server chosen and "All Server" off: nothing is sent.
    AnswerNextBox(QStringLiteral("OK"), &seen);
    ButtonOf(dialog, QStringLiteral("Upload"))->click();
    EXPECT_EQ(seen, QStringLiteral("BundleMaker|Select the deployment server to which you want to transfer the files."));
    // The box alone does not prove that nothing was started; this does.
    EXPECT_FALSE(dialog.JobRunning());

    // A build again with nothing new to send leaves "Upload" off.
    ButtonOf(dialog, QStringLiteral("Set Version"))->click();
    EXPECT_FALSE(ButtonOf(dialog, QStringLiteral("Upload"))->isEnabled());
    EXPECT_TRUE(ButtonOf(dialog, QStringLiteral("Set Version"))->isEnabled());

    // An edit of the download fields reaches the file only through a download.
    const auto downFields = dialog.findChild<QGroupBox*>(QStringLiteral("downloadServer"))->findChildren<QLineEdit*>();
    // The address field is first in this list, which the next check confirms before the field is
    // changed.
    ASSERT_EQ(downFields.size(), 4);
    EXPECT_EQ(downFields[0]->text(), QStringLiteral("127.0.0.1"));
    downFields[0]->setText(QStringLiteral("10.9.9.9"));

    ButtonOf(dialog, QStringLiteral("Exit"))->click();
    EXPECT_FALSE(dialog.isVisible());
    // A new cipher on the same key file shows that the saved passwords can be read back by another
    // run, not just by the window that wrote them.
    CPasswordCipher cipher(m_keyFile);
    const auto saved = ReadEnvironmentFile(EnvironmentPath(), cipher);
    ASSERT_TRUE(saved);
    // Still 01 after three clicks on "Set Version", one of them refused: building again does not
    // raise the number.
    EXPECT_EQ(saved->version.Text(), today + QStringLiteral("01"));
    ASSERT_EQ(saved->uploads.size(), 1);
    EXPECT_EQ(saved->uploads[0].password, QStringLiteral("s3cret"));
    ASSERT_TRUE(saved->download);
    EXPECT_EQ(saved->download->password, QStringLiteral("down pw"));
    EXPECT_EQ(saved->download->address, QStringLiteral("127.0.0.1"));
    // No password in the clear on disk.
    QFile file(EnvironmentPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is UTF-16 behind a two-byte mark, so the text starts at byte 2 and a file of 2002
    // bytes has 1000 units. Searched as plain bytes, the passwords would not be found even if they
    // were there.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(file.readAll().constData() + 2),
                                            (file.size() - 2) / 2);
    EXPECT_FALSE(text.contains(QStringLiteral("s3cret")));
    EXPECT_FALSE(text.contains(QStringLiteral("down pw")));
}

// Covers a build whose last step fails: the user is told, the table stays where it was, and an
// incomplete release is not offered for upload.
TEST_F(BundleMakerWindow, ATableThatCannotBeMovedIsShownAndNotOfferedForUpload)
{
    CBundleMakerDlg dialog(m_envFolder, m_keyFile);
    dialog.SetSigningKey(MakeSigningKeys(m_dir.path()), false);
    dialog.findChild<QComboBox*>(QStringLiteral("EnvFileName"))->setCurrentIndex(0);
    dialog.OnSelectEnvironment();
    auto* groups = dialog.findChild<QComboBox*>(QStringLiteral("CRC File:"));
    groups->setCurrentIndex(0);
    dialog.OnSelectGroup();
    // Something that is not the table already stands where the built table goes.
    const QString done = m_work + QStringLiteral("/_DONE/") + dialog.Settings().Environment().version.Text();
    // A folder with another folder in it cannot be replaced by moving a file onto its name, so the
    // move fails on purpose.
    ASSERT_TRUE(QDir().mkpath(done + QStringLiteral("/System.xml/held")));

    QString seen;
    AnswerNextBox(QStringLiteral("OK"), &seen);
    ButtonOf(dialog, QStringLiteral("Set Version"))->click();
    EXPECT_EQ(seen, QStringLiteral("Notice|Can't move %1/System.xml to %2/System.xml\nMove manaually.").arg(m_work, done));
    EXPECT_TRUE(QFileInfo(m_work + QStringLiteral("/System.xml")).isFile()) << "the table stays in the work folder";
    EXPECT_FALSE(ButtonOf(dialog, QStringLiteral("Upload"))->isEnabled());
    // The build stays possible, so the user can clear the way and try again.
    EXPECT_TRUE(ButtonOf(dialog, QStringLiteral("Set Version"))->isEnabled());
}

TEST_F(BundleMakerWindow, ClosingWithoutAnEnvironmentSavesNothingAndAboutIsInTheHelpMenu)
{
    // The raw bytes are taken before the window exists, as the measure for the comparison at the
    // end.
    const QByteArray before = [this] {
        QFile file(EnvironmentPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    CBundleMakerDlg dialog(m_envFolder, m_keyFile);

    QAction* about = nullptr;
    // An entry of the menu bar may have no menu; the empty list then lets the search go on.
    for (QAction* action : dialog.findChild<QMenuBar*>()->actions())
        for (QAction* item : action->menu() ? action->menu()->actions() : QList<QAction*> {})
            if (item->text() == QStringLiteral("BundleMaker 정보(&A)..."))
                about = item;
    ASSERT_NE(about, nullptr);
    QString seen;
    QPixmap icon;
    AnswerNextBox(QStringLiteral("확인"), &seen, &icon);
    about->trigger();
    EXPECT_EQ(seen, QStringLiteral("BundleMaker 정보|BundleMaker 1.0"));
    EXPECT_FALSE(icon.isNull()) << "the program's icon beside the line";
    EXPECT_FALSE(dialog.windowIcon().isNull());

    // A server with an empty field is refused.
    ButtonOf(dialog, QStringLiteral("Add"))->click();
    EXPECT_EQ(Lines(dialog.MessageList()), QStringList {QStringLiteral("Check Upload Server Infomation.")});
    // The refused server must not show up in the list either.
    EXPECT_EQ(dialog.UploadServerList()->count(), 0);

    dialog.reject();
    QFile file(EnvironmentPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Equal bytes show that closing did not change the file, and the count of 1 below that it did
    // not write another one beside it.
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(QDir(m_envFolder).entryList(QDir::Files).size(), 1);
}

// "All Messages" is read with the window's other values: unchecking it hides detail lines
// only from the next "All Server" (or "Set Version", "Download", closing) on, while error
// lines always show.
TEST_F(BundleMakerWindow, DetailLinesFollowAllMessagesAsLastTaken)
{
    CBundleMakerDlg dialog(m_envFolder, m_keyFile);
    auto* allMessages = [&dialog] {
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            if (box->text() == QLatin1String("All Messages"))
                return box;
        // Cast because both returns of the lambda must have the same type for it to be deduced.
        return static_cast<QCheckBox*>(nullptr);
    }();
    ASSERT_TRUE(allMessages);
    EXPECT_TRUE(allMessages->isChecked());
    const QString detail = QStringLiteral("Information of all files is deleted.");
    // Makes one detail line on demand. The question is answered with Yes, as No would write
    // nothing.
    const auto clearFileInfo = [&dialog] {
        QString seen;
        AnswerNextBox(QStringLiteral("Yes"), &seen);
        ButtonOf(dialog, QStringLiteral("Clear File Info"))->click();
    };
    auto* allServers = dialog.findChild<QCheckBox*>(QStringLiteral("allServers"));
    ASSERT_TRUE(allServers);
    allMessages->click();
    clearFileInfo();
    EXPECT_EQ(Lines(dialog.MessageList()), QStringList {detail}) << "not taken yet";

    // Clicking "All Server" makes the window take its values, and so the unchecked "All Messages"
    // with them.
    allServers->click();
    clearFileInfo();
    ButtonOf(dialog, QStringLiteral("Add"))->click();
    // Two lines, not three: the detail of the first round and the error. The second round's detail
    // was held back.
    EXPECT_EQ(Lines(dialog.MessageList()), (QStringList {detail, QStringLiteral("Check Upload Server Infomation.")}));
    // Level 1 is the level of error lines, which LevelColor paints red.
    EXPECT_EQ(dialog.MessageList()->LevelOf(1), 1);

    allMessages->click();
    allServers->click();
    clearFileInfo();
    EXPECT_EQ(Lines(dialog.MessageList()).last(), detail);
    // The hidden line does not come back when details are switched on again: two old lines and the
    // new one make 3.
    EXPECT_EQ(dialog.MessageList()->count(), 3);
}

// A signing key protected by a passphrase: "Set Version" asks for it (again when it is
// wrong) and builds with it; a key file other users may read is refused before anything is
// built, with the reason.
TEST_F(BundleMakerWindow, AProtectedSigningKeyIsAskedForItsPassphraseAndAnOpenKeyFileRefused)
{
    const QString key = m_dir.filePath(QStringLiteral("locked.pem"));
    // Needs the openssl program on the machine. The passphrase given here is the second answer
    // typed below.
    ASSERT_TRUE(runExternalTool(QStringLiteral("openssl"),
                                {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                                 QStringLiteral("-aes-256-cbc"), QStringLiteral("-pass"), QStringLiteral("pass:open sesame"),
                                 QStringLiteral("-out"), key})
                    .ok());
    CBundleMakerDlg dialog(m_envFolder, m_keyFile);
    dialog.findChild<QComboBox*>(QStringLiteral("EnvFileName"))->setCurrentIndex(0);
    dialog.OnSelectEnvironment();
    dialog.findChild<QComboBox*>(QStringLiteral("CRC File:"))->setCurrentIndex(0);
    dialog.OnSelectGroup();
    dialog.SetSigningKey(key, false);

    QStringList asked;
    // Given in this order, so the first prompt fails and the second succeeds.
    QStringList answers{QStringLiteral("wrong"), QStringLiteral("open sesame")};
    QTimer typist;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        // Other dialogs are left alone, and once both answers are used nothing more is typed.
        if (!input || answers.isEmpty())
            return;
        asked << input->labelText();
        EXPECT_EQ(input->textEchoMode(), QLineEdit::Password);
        input->setTextValue(answers.takeFirst());
        input->accept();
    });
    typist.start(20);
    ButtonOf(dialog, QStringLiteral("Set Version"))->click();
    typist.stop();
    // Stops the test here if the number of prompts is wrong, as the next lines read both entries.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], QStringLiteral("Passphrase of %1:").arg(key));
    EXPECT_EQ(asked[1], QStringLiteral("The passphrase is not right. Passphrase of %1:").arg(key));
    EXPECT_TRUE(ButtonOf(dialog, QStringLiteral("Upload"))->isEnabled()) << Lines(dialog.MessageList()).join(u'\n').toStdString();
    // The fixture's one table with its one file gives the counts in this line.
    EXPECT_FALSE(Lines(dialog.MessageList()).filter(QStringLiteral("Signed release 1 (1 tables, 1 files)")).isEmpty())
        << Lines(dialog.MessageList()).join(u'\n').toStdString();

    // A plain key that other users may read.
    const QString open = MakeSigningKeys(m_dir.path());
    // Owner read and write make 6, group read 4 and others read 4: the 0644 named in the message.
    QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    dialog.SetSigningKey(open, false);
    ButtonOf(dialog, QStringLiteral("Set Version"))->click();
    EXPECT_TRUE(Lines(dialog.MessageList()).last().contains(QLatin1String("(mode 0644): only its owner may (chmod 600)")))
        << Lines(dialog.MessageList()).last().toStdString();
    // The successful build above did write such a line. That none is left shows both that the list
    // was emptied and that this build signed nothing.
    EXPECT_TRUE(Lines(dialog.MessageList()).filter(QStringLiteral("Signed release")).isEmpty()) << "nothing signed";
}

} // namespace
