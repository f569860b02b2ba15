// The start-screen page: the start choice, the user's screen (picked by double-clicking
// it in the menu) and the default zoom, read when the page opens and written when it
// goes, to one start-screen file and one zoom file.
#include "EnvOptionFixture.h"

#include "ExternalTool.h"
#include "Memory/MemoryImpl.h"
#include "StartScreenDlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

class StartScreenPage : public EnvOptionTest {
protected:
    CStartScreenDlg* Page() { return PageOf<CStartScreenDlg>(2); }
    QTreeWidget* MenuTree() { return Tree(Page(), COptionPage::IDC_TREE_MENU); }
    bool Checked(int id) { return qobject_cast<QAbstractButton*>(Page()->GetDlgItem(id))->isChecked(); }
    QString UserForm() { return qobject_cast<QLineEdit*>(Page()->GetDlgItem(CStartScreenDlg::IDC_EDIT_USERFORM))->text(); }
    QComboBox* Zoom() { return qobject_cast<QComboBox*>(Page()->GetDlgItem(CStartScreenDlg::IDC_COMBO_ZOOM)); }
    QString ZoomValue()
    {
        QString value;
        EXPECT_EQ(Page()->GetValueString(QStringLiteral("zoom"), value), 1);
        return value;
    }
    void DoubleClick(const QString& text)
    {
        QTreeWidget* tree = MenuTree();
        QTreeWidgetItem* item = Item(tree, text);
        ASSERT_NE(item, nullptr);
        tree->scrollToItem(item);
        const QPoint at = tree->visualItemRect(item).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    }
    // A settings file as the page writes it: UTF-16 with its byte-order mark.
    static void WriteSettings(const QString& path, const QString& root, const QString& data)
    {
        CMemoryImpl::MakeSavePath(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<%1>\n\t<NODE>%2</NODE>\n</%1>\n")
                                 .arg(root, data);
        file.write("\xFF\xFE");
        file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    }
};

TEST_F(StartScreenPage, OpensWithBlankAndHundredPercentWithoutFiles)
{
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Checked(CStartScreenDlg::IDC_RADIO_BLANK));
    EXPECT_FALSE(Checked(CStartScreenDlg::IDC_RADIO_USER));
    EXPECT_EQ(Zoom()->currentText(), QStringLiteral("100%"));
    EXPECT_EQ(Zoom()->count(), 5);
    EXPECT_EQ(ZoomValue(), QStringLiteral("2"));
    Zoom()->setCurrentIndex(Zoom()->findText(QStringLiteral("80%")));
    EXPECT_EQ(ZoomValue(), QStringLiteral("0"));
    EXPECT_TRUE(MenuTree()->selectedItems().isEmpty());
}

TEST_F(StartScreenPage, ChoicesAreWrittenToOneFileAndReadBackFromIt)
{
    ASSERT_NE(Open(), nullptr);
    // A folder picks nothing; a screen becomes the user's form.
    DoubleClick(QStringLiteral("Orders"));
    EXPECT_TRUE(Checked(CStartScreenDlg::IDC_RADIO_BLANK));
    EXPECT_EQ(UserForm(), QString());
    DoubleClick(QStringLiteral("[0102] Quote Chart"));
    EXPECT_TRUE(Checked(CStartScreenDlg::IDC_RADIO_USER));
    EXPECT_FALSE(Checked(CStartScreenDlg::IDC_RADIO_BLANK));
    EXPECT_EQ(UserForm(), QStringLiteral("0102"));
    Zoom()->setCurrentIndex(Zoom()->findText(QStringLiteral("110%")));
    Close();

    // One path for the start screen, in the user-data folder; the zoom in the user's own.
    const QString start = QDir(folder.path()).filePath(QStringLiteral("StartScreen.xml"));
    const QString zoom = QDir(folder.path()).filePath(QStringLiteral("tester/DefaultZoom.xml"));
    EXPECT_EQ(QDir::cleanPath(CStartScreenDlg::StartScreenPath()), start);
    EXPECT_EQ(QDir::cleanPath(CStartScreenDlg::DefaultZoomPath()), zoom);
    const QString expected[] = {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<STARTSCREEN>\n\t<NODE>2,0102</NODE>\n</STARTSCREEN>\n"),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<DEFAULTZOOM>\n\t<NODE>3</NODE>\n</DEFAULTZOOM>\n"),
    };
    const QString paths[] = {start, zoom};
    for (int i = 0; i < 2; ++i) {
        QFile file(paths[i]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << paths[i].toStdString();
        const QByteArray bytes = file.readAll();
        ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
        EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2),
                  expected[i]);
    }
    // An independent XML reader sees the same root texts.
    const ToolRun python = runExternalTool(QStringLiteral("python3"),
                                      {QStringLiteral("-c"),
                                       QStringLiteral("import sys, xml.dom.minidom as m\n"
                                                      "for p in sys.argv[1:]:\n"
                                                      "    d = m.parse(p).documentElement\n"
                                                      "    print(d.tagName, d.getElementsByTagName('NODE')[0].firstChild.data)\n"),
                                       start, zoom});
    ASSERT_TRUE(python.ok()) << python.err.toStdString();
    EXPECT_EQ(python.out, QByteArray("STARTSCREEN 2,0102\nDEFAULTZOOM 3\n"));

    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Checked(CStartScreenDlg::IDC_RADIO_USER));
    EXPECT_EQ(UserForm(), QStringLiteral("0102"));
    ASSERT_NE(MenuTree()->currentItem(), nullptr);
    EXPECT_EQ(MenuTree()->currentItem()->text(0), QStringLiteral("[0102] Quote Chart"));
    EXPECT_EQ(Zoom()->currentText(), QStringLiteral("110%"));
}

TEST_F(StartScreenPage, ReadsWhatTheFilesHoldAndKeepsDefaultsForTheRest)
{
    const struct {
        const char* name;
        const char* start;
        const char* zoom;
        int choiceId;
        const char* userForm;
        bool selected;
        const char* zoomText;
    } rows[] = {
        {"a screen no longer in the menu", "2,9999", "4", CStartScreenDlg::IDC_RADIO_USER, "9999", false, "120%"},
        {"the last screens", "1,", "0", CStartScreenDlg::IDC_RADIO_LAST, "", false, "80%"},
        {"the default", "3,0101", "1", CStartScreenDlg::IDC_RADIO_DEFAULT, "0101", true, "90%"},
        {"no comma", "2", "", CStartScreenDlg::IDC_RADIO_BLANK, "", false, "100%"},
        {"a comma first", ",0101", "9", CStartScreenDlg::IDC_RADIO_BLANK, "", false, "100%"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WriteSettings(CStartScreenDlg::StartScreenPath(), QStringLiteral("STARTSCREEN"), QString::fromUtf8(row.start));
        WriteSettings(CStartScreenDlg::DefaultZoomPath(), QStringLiteral("DEFAULTZOOM"), QString::fromUtf8(row.zoom));
        ASSERT_NE(Open(), nullptr);
        EXPECT_TRUE(Checked(row.choiceId));
        EXPECT_EQ(UserForm(), QString::fromUtf8(row.userForm));
        EXPECT_EQ(!MenuTree()->selectedItems().isEmpty(), row.selected);
        EXPECT_EQ(Zoom()->currentText(), QString::fromUtf8(row.zoomText));
        Close();
    }
}

} // namespace
