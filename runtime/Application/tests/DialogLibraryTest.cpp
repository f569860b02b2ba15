// Dialogs made through the dialog libraries: the library of each group word, form dialogs
// of forms run as dialogs, message-box forms and the form-update dialog. The dialog probe
// runs from a folder of the installation beside fake libraries with the real names; every
// call a library gets comes back as a line of the probe's output.
#include "ApplicationFixture.h"

#include "BuildPaths.h"
#include "ExternalTool.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// Lines as one text, so that a failure shows them readably.
std::string Text(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

// The output begins with the expected lines.
void ExpectBeginning(const QStringList& lines, const QStringList& expected)
{
    ASSERT_GE(lines.size(), expected.size()) << Text(lines);
    EXPECT_EQ(Text(lines.mid(0, expected.size())), Text(expected));
}

class DialogLibraries : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        installFakeLinkManager();
        m_program = install.path(QStringLiteral("Program"));
        ASSERT_TRUE(QDir().mkpath(m_program));
        const struct {
            const char* built;
            const char* name;
        } files[] = {
            {"ApplicationDialogProbe", "DialogProbe"},
            {"ApplicationFakeDialogs.so", "FormDialogs.so"},
            {"ApplicationFakeDialogs.so", "DesignerDialogs.so"},
            {"ApplicationFakeDialogsNoDestroy.so", "ChartSetup.so"},
        };
        for (const auto& file : files) {
            const QString target = m_program + QLatin1Char('/') + QLatin1String(file.name);
            ASSERT_TRUE(QFile::copy(ProgramFile(QLatin1String(file.built)), target));
            QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner);
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The probe reports its libraries unloading, which a sanitizer run otherwise keeps mapped.
        qunsetenv("KAVRA_KEEP_FREED_MODULES");
    }

    // The probe's lines for a scenario, with the installation root as "<root>" and the
    // window handles it reports as "<main>" and "<other>".
    QStringList Run(const QString& scenario)
    {
        const ToolRun run = runExternalTool(m_program + QStringLiteral("/DialogProbe"), {scenario}, {}, 30000);
        EXPECT_TRUE(run.ok()) << run.err.constData();
        QString text = QString::fromUtf8(run.out);
        text.replace(install.root(), QStringLiteral("<root>"));
        for (const char* window : {"MAIN", "OTHER"}) {
            const QRegularExpression line(QStringLiteral("^%1 (\\d+)$").arg(QLatin1String(window)),
                                          QRegularExpression::MultilineOption);
            const QString handle = line.match(text).captured(1);
            if (!handle.isEmpty())
                text.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(handle)),
                             QStringLiteral("<%1>").arg(QString::fromLatin1(window).toLower()));
        }
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString m_program;
};

TEST_F(DialogLibraries, EachGroupWordHasItsLibraryAndEveryHandleIsFreed)
{
    const QStringList lines = Run(QStringLiteral("libraries"));
    const QStringList expected = {
        "MAIN <main>",
        "FormDialogs.so LOAD",
        "FormDialogs.so CREATE Runtime.First.1 main",
        "FormDialogs.so CREATE Runtime.Second.1 none",
        "FormDialogs.so CREATE Runtime.First.1 main",
        "FormDialogs.so DESTROY Runtime.First.1",
        "FormDialogs.so DESTROY Runtime.Second.1",
        "FormDialogs.so DESTROY Runtime.First.1",
        "DesignerDialogs.so LOAD",
        "DesignerDialogs.so CREATE Design.Palette.1 main",
        "DesignerDialogs.so DESTROY Design.Palette.1",
        "ChartSetup.so LOAD",
        "ChartSetup.so CREATE ChartBox.Setup.1 main",
        "RESULT 0",
        "FormDialogs.so CREATE Runtime.Refused.1 main",
        "RESULT 0",
        "DESTROYING",
    };
    ASSERT_NO_FATAL_FAILURE(ExpectBeginning(lines, expected));
    // Shut-down lets go of every library: each is unloaded before DestroyApplication returns.
    const QStringList rest = lines.mid(expected.size());
    EXPECT_EQ(rest.filter(QStringLiteral("UNLOAD")).size(), 3);
    EXPECT_EQ(rest.value(rest.size() - 1), QStringLiteral("DESTROYED"));

    const QString log = dayLogText();
    EXPECT_TRUE(log.contains(QStringLiteral("Can not Load Dll : Unknown.Thing.1")));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "The function pointer of the dialog destroyer is NULL. Does not reclaim resources in the dialog "
        "box.'ChartBox.Setup.1'")));
}

TEST_F(DialogLibraries, FormsRunAsDialogsGetTheirValues)
{
    const QStringList lines = Run(QStringLiteral("rundialogs"));
    const QString dialog = QStringLiteral("FormDialogs.so Runtime.FormDialog.1 ");
    QStringList expected = {
        "MAIN <main>",
        "OTHER <other>",
        // By TR code: the menu item names the file, the title and the TR code.
        "FORM OPEN <main> <root>/Form/Stock\\0101.xml 0",
        "FormDialogs.so LOAD",
        "FormDialogs.so CREATE Runtime.FormDialog.1 main",
        dialog + "PTR Application set",
        dialog + "PTR Form set",
        dialog + "STR Args a=1",
        dialog + "STR Title Stock price",
        dialog + "STR TrCode 0101",
        dialog + "LONG Top 20",
        dialog + "LONG Left 10",
        "RESULT 1",
        // Under another window without a title: a pop-up.
        "FORM OPEN <other> <root>/Form/Extra\\x.xml 0",
        "FormDialogs.so CREATE Runtime.FormDialog.1 other",
        dialog + "PTR Application set",
        dialog + "PTR Form set",
        dialog + "PTR STYLE 80000a00",
        "RESULT 1",
        // By handle with a title: the style given.
        "FORM OPEN <other> <root>/Form/Extra\\x.xml 0",
        "FormDialogs.so CREATE Runtime.FormDialog.1 other",
        dialog + "PTR Application set",
        dialog + "PTR Form set",
        dialog + "PTR STYLE 5",
        dialog + "STR Title Own title",
        "RESULT 1",
        // Under the main window the style stays unset.
        "FORM OPEN <main> <root>/Form/Extra\\x.xml 0",
        "FormDialogs.so CREATE Runtime.FormDialog.1 main",
        dialog + "PTR Application set",
        dialog + "PTR Form set",
        "RESULT 1",
        // No dialog: the form goes again.
        "FORM OPEN <main> <root>/Form/Extra\\y.xml 0",
        "FormDialogs.so CREATE Runtime.FormDialog.1 main",
        "FORM DESTROY <root>/Form/Extra\\y.xml",
        "RESULT 0",
        "RESULT 4",
    };
    ExpectBeginning(lines, expected);
}

TEST_F(DialogLibraries, MessageBoxFormsGetTheirArgumentsAndAnswerTheDialogsResult)
{
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/System/MessageBox.xml"), "<form/>"));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/Boxes/Ask.xml"), "<form/>"));
    const QStringList lines = Run(QStringLiteral("messageboxes"));
    const QString dialog = QStringLiteral("FormDialogs.so Runtime.FormDialog.1 ");
    // The configured form folder of the installation.
    const QString form = QStringLiteral("<root>/Form");
    const QStringList expected = {
        "MAIN <main>",
        "FormDialogs.so LOAD",
        "FormDialogs.so CREATE Runtime.FormDialog.1 none",
        dialog + "PTR Application set",
        dialog + "STR Form " + form + "\\System\\MessageBox.xml",
        // Sizes of the standard box are scaled to the screen (1.5 here).
        dialog + "LONG Width 150",
        dialog + "LONG Height 75",
        dialog + "STR Title Title",
        dialog + "STR Args title=Title|bodytext=Body|bottomtext=Sure?|width=100|height=50|type=ok",
        dialog + "CAPTION 0",
        dialog + "MODAL",
        "FormDialogs.so DESTROY Runtime.FormDialog.1",
        "RESULT 1",
        "FormDialogs.so CREATE Runtime.FormDialog.1 none",
        dialog + "PTR Application set",
        dialog + "STR Form " + form + "\\System\\MessageBox.xml",
        dialog + "STR Title From options",
        dialog + "STR Args title=|bodytext=Body|bottomtext=|title=From options|type=yesno|modal=7",
        dialog + "CAPTION 0",
        dialog + "MODAL",
        "FormDialogs.so DESTROY Runtime.FormDialog.1",
        "RESULT 0",
        // A named box: sizes as given, and its timer.
        "FormDialogs.so CREATE Runtime.FormDialog.1 none",
        dialog + "PTR Application set",
        dialog + "STR Form " + form + "\\Boxes\\Ask.xml",
        dialog + "LONG Width 100",
        dialog + "LONG timersec 5",
        dialog + "STR Title T",
        dialog + "STR Args title=T|bodytext=B|bottomtext=Q|width=100|timersec=5|type=ok",
        dialog + "CAPTION 0",
        dialog + "MODAL",
        "FormDialogs.so DESTROY Runtime.FormDialog.1",
        "RESULT 1",
    };
    ExpectBeginning(lines, expected);
}

TEST_F(DialogLibraries, FormUpdateDialogIsMadeOnceAndDecidesWhetherFormsOpen)
{
    const QStringList lines = Run(QStringLiteral("update"));
    const QString dialog = QStringLiteral("FormDialogs.so Runtime.DlgFormDownload.1 ");
    const QStringList expected = {
        "MAIN <main>",
        "FormDialogs.so LOAD",
        "FormDialogs.so CREATE Runtime.DlgFormDownload.1 main",
        dialog + "PTR Parent <main>",
        dialog + "MYPTR",
        dialog + "PTR Parent <main>",
        dialog + "STR UpdateForm Form\\Stock\\0101.xml",
        "FORM OPEN <main> Form/Stock//0101.xml 1",
        "RESULT 1",
        // Made once; a form the updater refuses does not open.
        dialog + "PTR Parent <main>",
        dialog + "STR UpdateForm Form\\stale.xml",
        "RESULT 0",
        "FORM DESTROY Form/Stock//0101.xml",
        "DESTROYING",
        dialog + "STR Clear ",
        "FormDialogs.so DESTROY Runtime.DlgFormDownload.1",
    };
    ExpectBeginning(lines, expected);
}

} // namespace

namespace {

TEST_F(DialogLibraries, LoginFormDecidesWhetherTheUserWorks)
{
    // The registry goes to a folder of the test.
    qputenv("KAVRA_CONFIG_DIR", QFile::encodeName(install.path(QStringLiteral("Config"))));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/login.xml"), "<form/>"));
    const struct {
        const char* restart; // null: not configured
        const char* args;    // what the form gets as its arguments
        bool works;
    } cases[] = {
        {nullptr, "0", true},
        {"-restart:1", "-restart:1", true},
        // The fake form answers 2, the cancel of the login form.
        {"modal=2", "modal=2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        QByteArray config = R"(<?xml version="1.0" encoding="utf-8"?><Config>
<Directory><Form>Form</Form><UserData>User</UserData><Data>Data</Data></Directory>
<Login><USERID>../../kim ji</USERID></Login>)";
        if (c.restart)
            config += QByteArray("<Application><restart>") + c.restart + "</restart></Application>";
        writeConfig(config + "</Config>");
        QDir(install.path(QStringLiteral("User"))).removeRecursively();

        const QStringList lines = Run(QStringLiteral("login"));
        const QString dialog = QStringLiteral("FormDialogs.so Runtime.FormDialog.1 ");
        QStringList expected = {
            "MAIN <main>",
            "FormDialogs.so LOAD",
            "FormDialogs.so CREATE Runtime.FormDialog.1 none",
            dialog + "PTR Application set",
            dialog + "STR Form <root>/Form/login.xml",
            dialog + "PTR STYLE 80000a00",
            dialog + "STR Title N-Arc Application",
            dialog + "STR Args " + QLatin1String(c.args),
            dialog + "MODAL",
            "FormDialogs.so DESTROY Runtime.FormDialog.1",
            QStringLiteral("RESULT %1").arg(c.works),
            "RUNMODE Run",
            "MAINWND 1",
        };
        if (c.works) {
            // The user's folder stays inside the user-data folder whatever the id says.
            const QStringList folders = lines.filter(QRegularExpression(QStringLiteral("^FOLDER User")));
            EXPECT_EQ(folders, (QStringList{"FOLDER User", "FOLDER User/.._.._kim ji",
                                            "FOLDER User/.._.._kim ji/KeepValue"}));
        } else {
            EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("^FOLDER User"))).isEmpty()) << Text(lines);
        }
        ExpectBeginning(lines, expected);
    }

    // The program's value under the browser emulation key.
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKey(HKEY_CURRENT_USER,
                         QStringLiteral("Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\"
                                        "FEATURE_BROWSER_EMULATION"),
                         &key),
              ERROR_SUCCESS);
    DWORD value = 0;
    EXPECT_EQ(RegQueryDwordValue(key, QStringLiteral("DialogProbe"), &value), ERROR_SUCCESS);
    EXPECT_EQ(value, 9000u);
    RegCloseKey(key);
    qunsetenv("KAVRA_CONFIG_DIR");
}

TEST_F(DialogLibraries, MissingFormFileMakesNoDialogAndIsLogged)
{
    qputenv("KAVRA_CONFIG_DIR", QFile::encodeName(install.path(QStringLiteral("Config"))));
    writeConfig(R"(<?xml version="1.0" encoding="utf-8"?><Config>
<Directory><Form>Form</Form><UserData>User</UserData><Data>Data</Data></Directory></Config>)");
    // No login.xml: the login cannot be shown, so nobody works; no dialog is made for it.
    const QStringList lines = Run(QStringLiteral("login"));
    EXPECT_TRUE(lines.filter(QStringLiteral("Runtime.FormDialog.1")).isEmpty()) << Text(lines);
    EXPECT_TRUE(lines.contains(QStringLiteral("RESULT 0"))) << Text(lines);
    const QString log = dayLogText();
    EXPECT_TRUE(log.contains(QStringLiteral("does not exist"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("login.xml"))) << log.toStdString();
    qunsetenv("KAVRA_CONFIG_DIR");
}

} // namespace
