// Screen layouts with real screens: which are written and in what order, how they open
// again, floating screens in screen coordinates, and files that are broken.
#include "ScreenFixture.h"

#include "ExternalTool.h"

#include "CommonKit/RealRect.h"
#include "CommonKit/XmlParser.h"
#include "ScreenShell/FormLayoutFile.h"
#include "ScreenShell/MenuTree.h"
#include "RuntimeInterfaces/MainWindowMessages.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

class LayoutRestoreTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        setConfig("ScreenConfig", "VSNumDisp", QStringLiteral("3"));
        path = install.path(QStringLiteral("layout.xml"));
    }
    // The TR codes of the file's screens, as Python's XML reader sees them.
    QStringList codesInFile() const
    {
        const ToolRun run = runExternalTool(QStringLiteral("/usr/bin/python3.11"),
                                            {QStringLiteral("-c"), QStringLiteral(R"PY(
import sys, json, xml.etree.ElementTree as ET
root = ET.fromstring(open(sys.argv[1], encoding='utf-16').read())
print(json.dumps([s.get('trcode') + ':' + s.get('isfloat') for s in root.findall('formscr')]))
)PY"),
                                             path});
        EXPECT_TRUE(run.ok()) << run.err.toStdString();
        QStringList codes;
        for (const QJsonValue& code : QJsonDocument::fromJson(run.out).array())
            codes.append(code.toString());
        return codes;
    }
    QStringList openedCodes() const
    {
        QStringList codes;
        for (ScreenForm* form : app.opened)
            codes.append(form->trCode);
        return codes;
    }
    QString layoutState() const { return value("Application", "LayoutState"); }

    QString path;
};

TEST_F(LayoutRestoreTest, ScreensAreWrittenBottomFirstAndReopenedInThatOrder)
{
    CChildFrame* bottom = open(QStringLiteral("0101"), QString(), 0);
    CChildFrame* middle = open(QStringLiteral("0102"), QString(), 0);
    CChildFrame* top = open(QStringLiteral("0103"), QString(), 1);
    ASSERT_TRUE(bottom && middle && top);
    open(QStringLiteral("7010"), QString(), 0); // never kept
    processEvents();
    bottom->setGeometry(10, 20, 300, 200);
    top->GetCaptionTheme().SetGroupNo(2);
    top->GetCaptionTheme().SetCollectNo(4);
    top->SetResizeType(3);
    top->raise();
    frame->GetMDIClient()->setActiveSubWindow(top);

    ASSERT_TRUE(frame->SaveFormsLayout(path));
    EXPECT_EQ(layoutState(), u"Saved");
    EXPECT_EQ(codesInFile(), (QStringList{QStringLiteral("0101:0"), QStringLiteral("0102:0"),
                                          QStringLiteral("0103:0")}));

    app.opened.clear();
    ASSERT_EQ(frame->LoadFormsLayout(path), 1);
    processEvents();
    EXPECT_EQ(layoutState(), u"Loaded");
    EXPECT_EQ(openedCodes(), (QStringList{QStringLiteral("0101"), QStringLiteral("0102"), QStringLiteral("0103")}));
    // The old screens were closed first.
    const QList<CChildFrame*> reopened = frames();
    ASSERT_EQ(reopened.size(), 3);
    CChildFrame* first = nullptr;
    CChildFrame* last = nullptr;
    for (CChildFrame* child : reopened) {
        if (child->GetTrCode() == u"0101")
            first = child;
        if (child->GetTrCode() == u"0103")
            last = child;
        // Hidden until their virtual screen is shown.
        EXPECT_FALSE(child->isVisible()) << child->GetTrCode().toStdString();
    }
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->geometry(), QRect(10, 20, 300, 200));
    EXPECT_EQ(last->GetVirtualScreen(), 1);
    EXPECT_EQ(last->GetCaptionTheme().GetGroupNo(), 2);
    EXPECT_EQ(last->GetCaptionTheme().GetCollectNo(), 4);
}

TEST_F(LayoutRestoreTest, SaveLayoutAndLoadLayoutCommandsUseTheFileThePickerGives)
{
    struct Asked {
        bool save;
        QString folder;
    };
    QList<Asked> asked;
    QString chosen;
    CMainFrame::SetLayoutFileChooser([&](QWidget*, bool save, const QString& folder) {
        asked.append({save, folder});
        return chosen;
    });
    const QString folder = CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/Layout/");
    QDir(folder).removeRecursively();
    ASSERT_TRUE(open(QStringLiteral("0101"), QString(), 0) && open(QStringLiteral("0102"), QString(), 1));
    processEvents();
    const auto command = [&](UINT id) {
        SendMessage(frame->GetSafeHwnd(), WM_COMMAND, id, 0);
        processEvents();
    };

    // Cancelled: nothing written, but the layout folder is there for the picker.
    command(32795);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].folder, folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());

    // Saved into the folder: the user-menu tree lists it under "User Layout".
    frame->ShowDockingPane(CMainFrame::kUserMenuPaneId);
    processEvents();
    chosen = folder + QStringLiteral("Morning.xml");
    command(32795);
    path = chosen;
    EXPECT_EQ(codesInFile(), (QStringList{QStringLiteral("0101:0"), QStringLiteral("0102:0")}));
    CUserMenuTree* tree = frame->GetUserMenuTree();
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), u"Morning");

    // Load Layout opens the chosen file's screens in place of the open ones.
    for (CChildFrame* child : frames())
        child->close();
    processEvents();
    open(QStringLiteral("0103"), QString(), 0);
    processEvents();
    app.opened.clear();
    command(32796);
    ASSERT_EQ(asked.size(), 3);
    EXPECT_FALSE(asked[2].save);
    EXPECT_EQ(openedCodes(), (QStringList{QStringLiteral("0101"), QStringLiteral("0102")}));
    QStringList codes;
    for (CChildFrame* child : frames())
        codes.append(child->GetTrCode());
    codes.sort();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("0101"), QStringLiteral("0102")}));
    CMainFrame::SetLayoutFileChooser({});
}

TEST_F(LayoutRestoreTest, AMaximizedScreenComesBackMaximized)
{
    CChildFrame* screen = open(QStringLiteral("0101"), QString(), 0);
    ASSERT_TRUE(screen);
    screen->setGeometry(30, 40, 320, 240);
    screen->showMaximized();
    processEvents();
    ASSERT_TRUE(frame->SaveFormsLayout(path));
    ASSERT_EQ(frame->LoadFormsLayout(path), 1);
    processEvents();
    const QList<CChildFrame*> reopened = frames();
    ASSERT_EQ(reopened.size(), 1);
    EXPECT_TRUE(reopened[0]->isMaximized());
    EXPECT_EQ(reopened[0]->GetRestoreGeometry(), QRect(30, 40, 320, 240));
}

TEST_F(LayoutRestoreTest, AFloatingScreenKeepsItsPlaceOnTheScreen)
{
    CZoomRate zoom(1.0);
    IComDialog* dialog =
        frame->OpenScreenAsDialog(QStringLiteral("8123"), QString(), zoom, 0, 0, CXmlNode(), -1, 0);
    ASSERT_TRUE(dialog);
    QDialog* window = dialog->AsCDialog();
    window->setGeometry(900, 500, 300, 200);
    processEvents();
    ASSERT_TRUE(frame->SaveFormsLayout(path));
    EXPECT_EQ(codesInFile(), QStringList{QStringLiteral("8123:1")});

    CXmlParser parser;
    ASSERT_TRUE(parser.Open(path));
    const FormLayoutContents contents = ReadFormLayout(parser);
    ASSERT_EQ(contents.entries.size(), 1);
    // Kept relative to the MDI area.
    const QPoint origin = frame->GetMDIClient()->viewport()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(contents.entries[0].placement.normalPosition.left, 900 - origin.x());
    EXPECT_EQ(contents.entries[0].placement.normalPosition.top, 500 - origin.y());

    // Its virtual screen is the one it was opened on; it comes back where it was.
    app.opened.clear();
    ASSERT_EQ(frame->LoadFormsLayout(path), 1);
    processEvents();
    ASSERT_EQ(frame->GetDialogScreens()->size(), 1);
    QDialog* back = frame->GetDialogScreens()->first()->AsCDialog();
    EXPECT_TRUE(back->isVisible());
    EXPECT_EQ(back->geometry().topLeft(), QPoint(900, 500));
}

TEST_F(LayoutRestoreTest, BrokenFilesNeverLeaveTheLayoutStateStuck)
{
    // An element without attributes ends the restore after the screens before it.
    ASSERT_TRUE(install.writeFile(
        QStringLiteral("layout.xml"),
        R"XML(<layouts worldtime="0">
  <formscr trcode="0101" screen="0" wndplace="0 1 (-1,-1) (-1,-1) (0,0,300,200)" zoomx="1.0" zoomy="1.0" group="0" sizetype="0" collectno="0" isfloat="0" resizetype="0"><controls/></formscr>
  <formscr trcode="0102" screen="5" wndplace="0 1 (-1,-1) (-1,-1) (0,0,300,200)"><controls/></formscr>
  <formscr/>
  <formscr trcode="0103" screen="0"/>
</layouts>)XML"));
    EXPECT_EQ(frame->LoadFormsLayout(path), 0);
    // The screen on a virtual screen that is not shown is dropped.
    EXPECT_EQ(openedCodes(), QStringList{QStringLiteral("0101")});
    EXPECT_EQ(layoutState(), u"Loaded");
    // A screen opened afterwards is shown at once.
    CChildFrame* later = open(QStringLiteral("0103"), QString(), 0);
    ASSERT_TRUE(later);
    EXPECT_TRUE(later->isVisible());

    // A file that does not parse closes nothing.
    ASSERT_TRUE(install.writeFile(QStringLiteral("layout.xml"), "<layouts><formscr"));
    const int before = frames().size();
    EXPECT_EQ(frame->LoadFormsLayout(path), 0);
    EXPECT_EQ(frames().size(), before);
}

TEST_F(LayoutRestoreTest, ExhaustedResourcesSkipEachScreenWithABox)
{
    open(QStringLiteral("0101"), QString(), 0);
    ASSERT_TRUE(frame->SaveFormsLayout(path));
    CMainFrame::SetGuiResourceSource([] { return CMainFrame::GuiResources{9001, 10}; });
    app.opened.clear();
    app.boxes.clear();
    EXPECT_EQ(frame->LoadFormsLayout(path), 1);
    EXPECT_TRUE(app.opened.isEmpty());
    ASSERT_EQ(app.boxes.size(), 1);
    EXPECT_TRUE(app.boxes[0].contains(u"(gdi: 9001, user: 10")) << app.boxes[0].toStdString();
}

TEST_F(LayoutRestoreTest, StartUpRestoreAtCloseTime)
{
    // The restore the frame's start posted has run (with no start screen set).
    processEvents();
    open(QStringLiteral("0101"), QString(), 0);
    ASSERT_TRUE(frame->SaveFormsLayout(CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/LastFormLayout.xml")));
    setConfig("BasicConfig", "StartScreen", QStringLiteral("CloseTime"));
    app.opened.clear();
    SendMessage(frame->GetSafeHwnd(), WM_SHELL_RESTORE_LAYOUT, 2, 0);
    processEvents();
    EXPECT_EQ(openedCodes(), QStringList{QStringLiteral("0101")});
    EXPECT_EQ(value("Application", "LoadLayout"), u"Loaded");
    // The current virtual screen is shown again.
    const QList<CChildFrame*> reopened = frames();
    ASSERT_EQ(reopened.size(), 1);
    EXPECT_TRUE(reopened[0]->isVisible());
}

} // namespace
