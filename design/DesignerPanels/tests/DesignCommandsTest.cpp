#include "DesignFormFixture.h"

#include "CommonKit/ContextMenu.h"
#include "CommonKit/XmlNode.h"
#include "DesignerPanels/DesignFileChooser.h"
#include "FakeComDialog.h"

#include <pugixml.hpp>

#include <QDir>
#include <QFile>

namespace {

using Paste = DesignFormTest;
using Template = DesignFormTest;
using Menu = DesignFormTest;

// A file that cannot be opened gives no bytes, so the checks on its content fail instead of the
// read.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Needs the little-endian mark FF FE and returns a readable marker text without it, so a failed
// comparison shows the cause. The mark's two bytes are left out of the length: 8 bytes in the file
// give 3 characters.
QString FromUtf16File(const QByteArray& bytes)
{
    if (bytes.size() < 2 || quint8(bytes[0]) != 0xFF || quint8(bytes[1]) != 0xFE)
        return QStringLiteral("<no byte-order mark>");
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
}

// The entries of a built menu as "depth-text:id" lines.
QStringList Entries(CContextMenu& menu)
{
    // A line is the entry's text, a colon and its command, such as "Save...:102". Group headings
    // show the command 0, and an entry without text and with command -1 shows as ":-1".
    QStringList lines;
    for (int i = 0; i < menu.GetCount(); ++i)
        lines.append(QStringLiteral("%1:%2").arg(menu.GetText(i)).arg(menu.GetCommand(i)));
    return lines;
}

TEST_F(Paste, CommentsAreSkippedIdsStayConsecutiveAndThePastedControlsAreSelected)
{
    // Checked first, so that the 1 expected after the paste is known to come from it.
    EXPECT_EQ(design->IsDirty(), 0);
    CXmlParser parser;
    ASSERT_TRUE(parser.loadXML(QStringLiteral(
        "<controls><!-- copied --><Standard.EditCtrl.1 Name=\"p1\" Left=\"5\" Top=\"260\" Width=\"50\" Height=\"20\"/>"
        "<No.Such.Type.1 Name=\"lost\"/>"
        "<Standard.ButtonCtrl.1 Name=\"p2\" Left=\"70\" Top=\"260\" Width=\"50\" Height=\"20\"/></controls>")));
    // Selects something beforehand, so the paste has to replace a selection; the calls this click
    // causes are then cleared from the record.
    Click(20, 60);
    listener.calls.clear();
    // The paste reports success although one element has an unknown type and creates nothing.
    EXPECT_EQ(form->PasteControls(parser.GetRoot()), 1);
    EXPECT_EQ(SelectionNames(), (QStringList{"p1", "p2"}));
    EXPECT_EQ(Control(QStringLiteral("p1"))->GetControlId(), 1000);
    // The id follows directly on the one before, so neither the comment nor the unknown type used
    // up a number.
    EXPECT_EQ(Control(QStringLiteral("p2"))->GetControlId(), 1001);
    EXPECT_EQ(Control(QStringLiteral("lost")), nullptr);
    // Left 70 plus width 50 gives the right edge 120, and top 260 plus height 20 gives the bottom
    // 280.
    EXPECT_EQ(Grap(QStringLiteral("p2")), CRect(70, 260, 120, 280));
    // The order matters too: the change is announced before the old selection goes, and the new
    // selection is reported after the controls.
    EXPECT_EQ(listener.calls, (QStringList{"Modified", "Sel0", "Controls", "Sel0"}));
    EXPECT_EQ(design->IsDirty(), 1);
    EXPECT_EQ(form->IsPasting(), 0);
    EXPECT_EQ(form->IsLoading(), 0);
}

TEST_F(Template, ControlTemplateHoldsTheSelectionAndTellsTheMainWindow)
{
    QString asked;
    // The path returned lies in another folder on purpose. The file is later read from the folder
    // that was asked for, which shows that just the file name of the answer is used.
    SetDesignFileChooser([&asked](const QString& folder) {
        asked = folder;
        return QStringLiteral("/somewhere/else/pair.xml");
    });
    Click(20, 15);
    // The Shift click adds to the selection, so the template has to hold two controls.
    Click(20, 60, MK_SHIFT);
    design->fnCFSaveControlTemplate(CDesignFormContainer::IdSaveControlTemplate, QString(), CPoint());
    EXPECT_EQ(asked, CDesignFormContainer::TemplateFolder(QStringLiteral("Controls")));
    const QString text = FromUtf16File(ReadAll(asked + QStringLiteral("pair.xml")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<UserControl>\n")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("</UserControl>")));
    EXPECT_LT(text.indexOf(QStringLiteral("\"edit1\"")), text.indexOf(QStringLiteral("\"button1\"")));
    EXPECT_EQ(mainWindow->messages, QStringList{QStringLiteral("1028")});

    // Nothing selected: the empty element.
    grapper->Select(nullptr, 0, 0, 0);
    SetDesignFileChooser([](const QString&) { return QStringLiteral("empty.xml"); });
    design->fnCFSaveControlTemplate(CDesignFormContainer::IdSaveControlTemplate, QString(), CPoint());
    // The whole text is compared, so nothing may stand between the opening and the closing tag.
    EXPECT_EQ(FromUtf16File(ReadAll(asked + QStringLiteral("empty.xml"))),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<UserControl>\n</UserControl>"));

    // Cancelled, or a file that cannot be made: nothing written, nobody told.
    mainWindow->messages.clear();
    SetDesignFileChooser([](const QString&) { return QString(); });
    design->fnCFSaveControlTemplate(CDesignFormContainer::IdSaveControlTemplate, QString(), CPoint());
    // A directory already has the name the file would get, so the file cannot be created. The same
    // is set up in the guide-line folder for the guide-line command.
    QDir().mkpath(asked + QStringLiteral("taken.xml"));
    QDir().mkpath(CMRectTracker::GuideLineFolder() + QStringLiteral("taken.xml"));
    SetDesignFileChooser([](const QString&) { return QStringLiteral("taken.xml"); });
    design->fnCFSaveControlTemplate(CDesignFormContainer::IdSaveControlTemplate, QString(), CPoint());
    design->fnCFGuideLineSave(CDesignFormContainer::IdGuideSave, QString(), CPoint());
    EXPECT_TRUE(mainWindow->messages.isEmpty());
    // The chooser is set through a free function and not kept in the fixture, so it is reset here
    // to keep it out of later tests.
    SetDesignFileChooser(nullptr);
}

TEST_F(Template, FormTemplateIsTheFormsOwnXml)
{
    SetDesignFileChooser([](const QString&) { return QStringLiteral("screen.xml"); });
    design->fnCFSaveFormTemplate(CDesignFormContainer::IdSaveFormTemplate, QString(), CPoint());
    SetDesignFileChooser(nullptr);
    const QByteArray bytes = ReadAll(CDesignFormContainer::TemplateFolder(QStringLiteral("Forms")) + "screen.xml");
    pugi::xml_document document;
    // pugixml detects the encoding by itself, so the raw bytes are passed without FromUtf16File.
    ASSERT_TRUE(document.load_buffer(bytes.constData(), size_t(bytes.size())));
    const pugi::xml_node root = document.document_element();
    EXPECT_STREQ(root.attribute("Name").as_string(), "main");
    // The search goes through the whole tree, so the button is found at whatever depth its
    // container puts it.
    EXPECT_TRUE(root.find_node([](pugi::xml_node node) {
        return std::string(node.attribute("Name").as_string()) == "button1";
    }));
    EXPECT_EQ(mainWindow->messages, QStringList{QStringLiteral("1028")});
}

TEST_F(Menu, AnEmptyPointHasNoSelectGroupAndNoEvents)
{
    CContextMenu menu;
    QWidget* window = design->GetCtrlWindow();
    // The menu takes a screen position, so the window's point is mapped first; this one lies on no
    // control.
    CPoint point(window->mapToGlobal(QPoint(390, 290)));
    design->OnContextMenu(&menu, point);
    const QStringList entries = Entries(menu);
    EXPECT_FALSE(entries.contains(QStringLiteral("Select Control:0")));
    const qsizetype events = entries.indexOf(QStringLiteral("Events:0"));
    ASSERT_GE(events, 0);
    // The entry without text comes straight after the heading, so no event is listed in between.
    EXPECT_EQ(entries.at(events + 1), QStringLiteral(":-1"));
    const QStringList tail = entries.mid(events + 1);
    // Everything after the "Events" heading is compared as one exact list. Adding, removing,
    // renaming or reordering a command there means changing this list as well.
    EXPECT_EQ(tail, (QStringList{":-1", "GuideLines:0", "Show/Hide:101", "Save...:102", "Insert:0",
                                 "New Vertical Center:151", "New Vertical Left:152", "New Vertical Right:153",
                                 "New Horizontal Center:154", "New Horizontal Top:155", "New Horizontal Bottom:156",
                                 "RemoveAll:104", "Grid:0", "Show/Hide:201", "Configure...:202", "Template:0",
                                 "Save as form template:301", "Save selected as control template:302"}));
    // These two are not in the exact list above, so they must stand before the "Events" heading.
    EXPECT_TRUE(entries.contains(QStringLiteral("ShowTabOrder:1000")));
    EXPECT_TRUE(entries.contains(QStringLiteral("SetStartTabOrder...:1002")));
}

TEST_F(Menu, OverlappingControlsAreListedTopmostFirstWithTheTopmostsEvents)
{
    CContextMenu menu;
    QWidget* window = design->GetCtrlWindow();
    // The point lies on two controls, "over" and "edit1", with "over" on top.
    CPoint point(window->mapToGlobal(QPoint(70, 20)));
    design->OnContextMenu(&menu, point);
    const QStringList entries = Entries(menu);
    const qsizetype group = entries.indexOf(QStringLiteral("Select Control:0"));
    ASSERT_GE(group, 0);
    // Just the start is compared, so the test does not depend on the command numbers given to
    // these entries.
    EXPECT_TRUE(entries.at(group + 1).startsWith(QStringLiteral("over:")));
    EXPECT_TRUE(entries.at(group + 2).startsWith(QStringLiteral("edit1:")));
    const qsizetype events = entries.indexOf(QStringLiteral("Events:0"));
    ASSERT_GE(events, 0);
    // indexOf finds the first entry without text in the whole menu. If it comes later than the
    // place right after the heading, at least one event stands between them.
    EXPECT_GT(entries.indexOf(QStringLiteral(":-1")), events + 1) << "the topmost control's events are listed";

    // Choosing a "Select Control" entry selects that control; an event entry goes to the
    // listener.
    ASSERT_TRUE(menu.Invoke(menu.GetCommand(int(group + 2)), CPoint()));
    EXPECT_EQ(SelectionNames(), QStringList{"edit1"});
    // Cleared so that the single call expected next can come only from the event entry and not
    // from the selection before it.
    listener.calls.clear();
    ASSERT_TRUE(menu.Invoke(menu.GetCommand(int(events + 1)), CPoint()));
    ASSERT_EQ(listener.calls.size(), 1);
    EXPECT_TRUE(listener.calls.first().startsWith(QStringLiteral("Event over."))) << listener.calls.first().toStdString();
}

// A prompt and a grid dialog that answer as a user would.
class AnsweringDialog : public FakeComDialog {
public:
    std::function<void(AnsweringDialog&)> answer;
    int DoModalDlg(IFormCtrl* form) override
    {
        // The answer runs before the base class and after the caller has filled in the dialog, so
        // it can check the values offered and put its own in their place.
        if (answer)
            answer(*this);
        return FakeComDialog::DoModalDlg(form);
    }
};

TEST_F(Menu, StartOrderPromptAndGridConfigurationTakeTheDialogsAnswers)
{
    // The dialogs are registered by address, so they have to outlive the commands that open them.
    AnsweringDialog prompt;
    app.dialogs.insert(QStringLiteral("Runtime.PromptDialog.1"), &prompt);
    // With result 1 the text is taken as a number: leading blanks are skipped and reading stops at
    // the first other character, so " 42abc" gives 42 and "abc" gives 0. With result 2 the typed
    // 77 is ignored, and the 0 of the case before stays.
    struct Case {
        const char* typed;
        int result;
        int next;
    } cases[] = {{" 42abc", 1, 42}, {"abc", 1, 0}, {"77", 2, 0}};
    for (const Case& c : cases) {
        prompt.answer = [&c](AnsweringDialog& d) { d.strings.insert(QString(), QString::fromLatin1(c.typed)); };
        prompt.modalResult = c.result;
        design->fnCFDrawExtra(CDesignFormContainer::IdStartTabOrder, QString(), CPoint());
        EXPECT_EQ(prompt.strings.value(QStringLiteral("LABEL")), QStringLiteral("Start Order"));
        // The old value offered is 10 in all three runs, although the next tab order has become 42
        // and then 0 in the meantime.
        EXPECT_EQ(prompt.strings.value(QStringLiteral("OLDVALUE")), QStringLiteral("10"));
        EXPECT_EQ(grapper->GetNextTabOrder(), c.next) << c.typed;
    }
    // The three runs destroy one dialog each, the one with result 2 included.
    EXPECT_EQ(app.destroyedDialogs.size(), 3);

    AnsweringDialog grid;
    grid.answer = [](AnsweringDialog& d) {
        // The dialog has to open with the grid step in use, 8, before the answer replaces it.
        EXPECT_EQ(d.longs.value(QStringLiteral("x")), 8);
        d.longs.insert(QStringLiteral("x"), 12);
        d.longs.insert(QStringLiteral("y"), 6);
    };
    app.dialogs.insert(QStringLiteral("Design.GridConfiguration.1"), &grid);
    design->fnCFGridConfigure(CDesignFormContainer::IdGridConfigure, QString(), CPoint());
    EXPECT_EQ(grapper->GetGridX(), 12);
    EXPECT_EQ(grapper->GetGridY(), 6);

    // Guide-line inserts and tab-order mode.
    grapper->GetTracker().RemoveAllGuideLines();
    design->fnCFGuideLineInsertVR(0, QString(), CPoint());
    design->fnCFGuideLineInsertHT(0, QString(), CPoint());
    // The right-hand insert is stored as -4, counted back from the right edge, and the top one as
    // plain 4. The lists were emptied first, so lines loaded from a default file do not count.
    EXPECT_EQ(grapper->GetTracker().m_arrVLines, QList<int>{-4});
    EXPECT_EQ(grapper->GetTracker().m_arrHLines, QList<int>{4});
    design->fnCFDrawExtra(CDesignFormContainer::IdShowTabOrder, QString(), CPoint());
    EXPECT_EQ(grapper->GetTabOrderMode(), 1);
}

} // namespace
