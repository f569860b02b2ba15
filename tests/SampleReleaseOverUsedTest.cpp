// A release of the sample installed by the updater over an installation a trader has used:
// on the sample terminal (against the double) the trader draws a trend line on the chart
// screen 0501 and writes a function of his own in the formula manager ("MyFunc", which the
// manager keeps in the function library's "User" section and in "MyFunc.bic" beside the
// built-in functions), and ends the terminal. Every file the terminal wrote or changed in the
// installation is then the user's. The vendor's next release of the sample (one more
// built-in function in the library, a changed help file, and a "MyFunc.bic" of its own),
// built and signed by the release builder and served by the update double, is taken by the
// update engine: every file of the user's is as he left it (the library with the release's
// built-in functions and the user's own), and the release's other changes are installed.
#include "ChartScreenSupport.h"

#include "BuildPaths.h"
#include "ExternalTool.h"
#include "UpdateDoubleProcess.h"

#include "ChartDialogs/FormulaManagerIds.h"
#include "ChartDialogs/IBEditorMainDlg.h"
#include "ChartDialogs/IBEditorMainFrameDlg.h"
#include "ChartDialogs/IBEditorSubPage.h"
#include "ChartDialogs/MessageDlg.h"
#include "ChartDialogs/ToolKinds.h"
#include "ChartKernel/ScriptEdit.h"
#include "ChartWidgets/NEWXTButton.h"
#include "ChartWidgets/TreeListCtrl.h"
#include "PatchAgent/PatchAgentOwner.h"
#include "PatchAgent/UpdateEngine.h"

#include "pane/DrawBlock.h"

#include "platform/CodePage.h"
#include "platform/Profile.h"
#include "platform/TextFile.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

using FileTree = QMap<QString, QByteArray>; // path below the folder -> bytes

FileTree TreeOf(const QString& root)
{
    FileTree tree;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            tree.insert(QDir(root).relativeFilePath(path), file.readAll());
    }
    return tree;
}

bool WriteTo(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    return WriteFileAtomically(path, bytes);
}

struct SilentOwner : IPatchAgentOwner {
    QStringList status;
    QStringList messages;
    void AddStatusLine(const QString& text) override { status << text; }
    void SetFileCount(int) override {}
    void SetCurrentFile(const QString&) override {}
    void SetFileProgress(int) override {}
    void SetGroups(int, int) override {}
    bool CancelRequested() const override { return false; }
    bool AskRetry(int) override { return false; }
    void ShowMessage(const QString& text) override { messages << text; }
    void DispatchEvents() override {}
};

// The trader's session: a trend line on the chart, a function of his own, the screen closed.
void UseTheTerminal(SampleTerminal& terminal)
{
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (::testing::Test::HasFatalFailure())
        return;
    CDrawBlock* price = s.pane->GetDrawBlock(0);
    ASSERT_TRUE(price);
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    s.pane->SetANALContinue(0);
    s.pane->SetANALToolType(ANAL_TOOL_TREND_LINE);
    s.pane->SetANALNewDraw(1);
    const CRect& r = price->m_rcBlock;
    const QPoint from(r.left + r.Width() / 4, r.top + r.Height() / 3), to(r.left + 3 * r.Width() / 4, r.top + r.Height() / 2);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(s.widget, to);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_EQ(price->m_arrTool.size(), 1) << "one trend line drawn";

    QString message = QStringLiteral("(no save)");
    QTimer::singleShot(0, s.widget, [&] {
        auto* frame = dynamic_cast<CIBEditorMainFrameDlg*>(QApplication::activeModalWidget());
        CIBEditorMainDlg* main = frame ? frame->GetMainDlg() : nullptr;
        if (!main) {
            ADD_FAILURE() << "tool 103 opened no formula manager";
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        CTreeListCtrl* tree = main->GetItemTree();
        for (int folder = 0; folder < tree->GetFolderCount(); ++folder)
            if (tree->GetFolderButton(folder)->text() == QStringLiteral("기본함수"))
                QTest::mouseClick(tree->GetFolderButton(folder), Qt::LeftButton);
        QTest::mouseClick(main->CommandButton(formula_manager::IDC_IBEDITOR_NEW), Qt::LeftButton);
        CIBEditorSubPage* page = main->GetCurSubPage();
        // A basic function: the user's own kind, kept in the "User" section and a ".bic" file.
        auto* basic = page ? qobject_cast<QAbstractButton*>(page->GetDlgItem(formula_manager::IDC_FUNCTION_BASIC)) : nullptr;
        if (basic)
            QTest::mouseClick(basic, Qt::LeftButton);
        else
            ADD_FAILURE() << "the function page has no basic-function choice";
        if (page && page->NameEdit() && page->Editor()) {
            QTest::keyClicks(page->NameEdit(), QStringLiteral("MyFunc"));
            page->Editor()->SetEditText(QStringLiteral("MyFunc = (h + l) / 2;"));
            QTest::mouseClick(main->CommandButton(formula_manager::IDC_IBEDITOR_SAVE), Qt::LeftButton);
            message = main->GetMessageWnd()->isVisible() ? main->GetMessageWnd()->GetMessage() : QString();
        }
        QTest::mouseClick(main->CommandButton(formula_manager::IDC_IBEDITOR_EXIT), Qt::LeftButton);
    });
    EXPECT_EQ(s.window->RunFunctionTool(103), 1);
    EXPECT_EQ(message, QString());

    QPointer<QWidget> screen(s.control->GetCtrlWindow());
    for (QWidget* w = s.control->GetCtrlWindow(); w; w = w->parentWidget())
        if (auto* child = dynamic_cast<CShellChildFrame*>(w))
            screen = child;
    ASSERT_TRUE(screen);
    screen->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }, 10000)) << "the chart screen did not close";
}

TEST(SampleRelease, ANewReleaseOverAUsedInstallationKeepsTheUsersFiles)
{
    SampleTerminal terminal;
    UseTheTerminal(terminal);
    if (HasFatalFailure())
        return;
    // The terminal ends: what it writes as it closes is the user's too.
    terminal.frame.reset();
    const QString root = terminal.sample.install.root();
    const QString functions = QStringLiteral("Data/Chart/Logic/Function/");
    const FileTree used = TreeOf(root);
    const FileTree shipped = TreeOf(RootFile(QStringLiteral("sample")));
    // The user's files: those the terminal made or changed, but for the test's own setup
    // (the double's ports and key) and the boards' default lists, which the terminal makes
    // again from the stock master at every start.
    const QStringList setup{QStringLiteral("fixtures.txt"), QStringLiteral("UserData/qvxlogin.xml"),
                            QStringLiteral("Data/master/public.pem"), QStringLiteral("Data/boarddefault.cfg")};
    FileTree users;
    for (auto it = used.cbegin(); it != used.cend(); ++it)
        if (!setup.contains(it.key()) && shipped.value(it.key(), QByteArray("\0none", 5)) != it.value())
            users.insert(it.key(), it.value());
    ASSERT_TRUE(users.contains(functions + QStringLiteral("New_function.dat"))) << users.keys().join(u' ').toStdString();
    ASSERT_TRUE(users.contains(functions + QStringLiteral("MyFunc.bic"))) << users.keys().join(u' ').toStdString();
    const QString library = root + QLatin1Char('/') + functions + QStringLiteral("New_function.dat");
    ASSERT_EQ(GetPrivateProfileString(QStringLiteral("User"), QStringLiteral("Name0"), {}, library), QStringLiteral("MyFunc"));

    // The vendor's next release: the sample with one more built-in function, a changed help
    // file and a function file of the user's name.
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("source"));
    for (auto it = shipped.cbegin(); it != shipped.cend(); ++it)
        ASSERT_TRUE(WriteTo(source + QLatin1Char('/') + it.key(), it.value()));
    const QString releasedLibrary = source + QLatin1Char('/') + functions + QStringLiteral("New_function.dat");
    const int builtIns = GetPrivateProfileInt(QStringLiteral("System"), QStringLiteral("Count"), 0, releasedLibrary);
    ASSERT_GT(builtIns, 0);
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("System"), QStringLiteral("Name%1").arg(builtIns),
                                          QStringLiteral("VendorNew"), releasedLibrary));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("System"), QStringLiteral("Count"), QString::number(builtIns + 1),
                                          releasedLibrary));
    const QString help = QStringLiteral("Data/Chart/Logic/LogicHelp.inf");
    ASSERT_TRUE(WriteTo(source + QLatin1Char('/') + help, shipped.value(help) + "\r\n"));
    ASSERT_TRUE(WriteTo(source + QLatin1Char('/') + functions + QStringLiteral("MyFunc.bic"), "the vendor's MyFunc"));
    const QString release = work.filePath(QStringLiteral("release"));
    const QString privateKey = work.filePath(QStringLiteral("signing.pem"));
    ASSERT_TRUE(runExternalTool(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                            QStringLiteral("ed25519"), QStringLiteral("-out"), privateKey})
                    .ok());
    const ToolRun key = runExternalTool(QStringLiteral("openssl"),
                                        {QStringLiteral("pkey"), QStringLiteral("-in"), privateKey, QStringLiteral("-pubout")});
    ASSERT_TRUE(key.ok());
    ASSERT_TRUE(WriteTo(root + QStringLiteral("/Data/ReleaseKey.pem"), key.out));
    const ToolRun built = runExternalTool(ProgramFile(QStringLiteral("BundleMakerBuild")),
                                          {QStringLiteral("-signingkey"), privateKey, source, release,
                                           QStringLiteral("2027010101")});
    ASSERT_TRUE(built.ok()) << built.err.toStdString();

    UpdateDoubleProcess server;
    ASSERT_TRUE(server.Start(release));
    SilentOwner owner;
    CPatchAgentImpl engine(root);
    engine.SetOwner(&owner);
    engine.SetServer(QStringLiteral("http://127.0.0.1:%1/").arg(server.HttpPort()), {}, {}, {}, 21);
    ASSERT_EQ(engine.RunUpdate(), 1) << owner.status.join(u'\n').toStdString();
    server.Lines();
    EXPECT_TRUE(owner.messages.isEmpty()) << owner.messages.join(u'\n').toStdString();

    // Every file of the user's as he left it; the library with both kinds of functions.
    const FileTree updated = TreeOf(root);
    for (auto it = users.cbegin(); it != users.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        if (it.key() == functions + QStringLiteral("New_function.dat"))
            continue;
        EXPECT_EQ(updated.value(it.key()), it.value()) << "a release changed a file of the user's";
    }
    const QString before = work.filePath(QStringLiteral("used-library.dat"));
    ASSERT_TRUE(WriteTo(before, users.value(functions + QStringLiteral("New_function.dat"))));
    EXPECT_EQ(GetPrivateProfileSection(QStringLiteral("User"), library), GetPrivateProfileSection(QStringLiteral("User"), before));
    EXPECT_FALSE(GetPrivateProfileSection(QStringLiteral("User"), library).isEmpty());
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("System"), QStringLiteral("Name%1").arg(builtIns), {}, library),
              QStringLiteral("VendorNew"));
    EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("System"), QStringLiteral("Count"), 0, library), builtIns + 1);
    // The release's other change is in.
    EXPECT_EQ(updated.value(help), shipped.value(help) + "\r\n");
}

} // namespace
