/*
 * Checks the helpers that build chart folder paths, and those that make, empty, delete, copy and
 * rename the folders on disk. The string helpers are compared with fixed results; the others run
 * below a fresh temporary root for each test. Those tests pass backslash paths built from root()
 * to the call, then inspect the disk through Qt with relative forward-slash names, so a wrong
 * separator conversion shows up as an absent file. Outcomes are judged by the return value, the
 * files left behind and the message boxes collected, since some failures are reported to the user
 * and others are silent.
 */
#include "ChartKernel/ChartPaths.h"

#include "platform/MessageBox.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The owner window and the caption are dropped, so a test can check only the wording and the
// button and icon flags.
struct ShownBox {
    QString text;
    UINT type;
};

// A chart folder in a temporary directory; message boxes are recorded instead of shown.
class ChartFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The lambda holds this fixture's address, so the hook must not outlive the test. It
        // answers IDOK at once, which lets the calling code go on with nobody there to press a
        // button.
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT type) {
            m_boxes.push_back({text, type});
            return IDOK;
        });
    }
    // Puts back the hook found in SetUp, so that a later box does not write into a destroyed
    // m_boxes.
    void TearDown() override { SetMessageBoxHook(m_previousHook); }

    // The root as the chart libraries hold it.
    QString root() const { return m_dir.path(); }
    QString real(const QString& relative) const { return m_dir.filePath(relative); }

    // Makes the parent folders first, because QFile creates a file but no folder. ASSERT_TRUE
    // needs a void function, and its failure leaves only this helper, not the calling test.
    void write(const QString& relative, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(real(relative)).absolutePath());
        QFile file(real(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString& relative) const
    {
        QFile file(real(relative));
        // The marker keeps an absent file apart from an empty one; both would otherwise read as no
        // bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList entries(const QString& relative) const
    {
        // Hidden entries are listed so that a leftover dot file counts. The sort by name is
        // case-sensitive, which puts Sub before c.sgl in the expected lists.
        return QDir(real(relative)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    bool exists(const QString& relative) const { return QFileInfo::exists(real(relative)); }

    QTemporaryDir m_dir;
    MessageBoxHook m_previousHook;
    std::vector<ShownBox> m_boxes;
};

} // namespace

TEST(ChartPaths, FolderTreeBelowARoot)
{
    const QString r = QStringLiteral("D:\\Chart");
    const struct {
        QString path;
        const char* expected;
    } cases[] = {
        {GetPath(r), "D:\\Chart\\"},
        {GetPath(r + u'\\'), "D:\\Chart\\"},
        {GetPath_Event(r), "D:\\Chart\\Event\\"},
        {GetPath_Logic(r), "D:\\Chart\\Logic\\"},
        {GetPath_Logic_Fill(r), "D:\\Chart\\Logic\\Fill\\"},
        {GetPath_Logic_Funct(r), "D:\\Chart\\Logic\\Function\\"},
        {GetPath_Logic_Funct(r + u'\\'), "D:\\Chart\\\\Logic\\Function\\"},
        {GetPath_Logic_Indica(r), "D:\\Chart\\Logic\\Indica\\"},
        {GetPath_Logic_Market(r), "D:\\Chart\\Logic\\Market\\"},
        {GetPath_Logic_Optimize(r), "D:\\Chart\\Logic\\Optimize\\"},
        {GetPath_Logic_Pattern(r), "D:\\Chart\\Logic\\Pattern\\"},
        {GetPath_Logic_Region(r), "D:\\Chart\\Logic\\Region\\"},
        {GetPath_Logic_Signal(r), "D:\\Chart\\Logic\\Signal\\"},
        {GetPath_Save(r), "D:\\Chart\\Save\\"},
        {GetPath_Templ(r), "D:\\Chart\\Templ\\"},
        {GetPath_Local(r + QStringLiteral("\\\\"), QStringLiteral("5304")), "D:\\Chart\\Local5304\\"},
        {GetPath_Local(r, QString()), "D:\\Chart\\"},
        {GetPath_Local_Data(r, QStringLiteral("5304")), "D:\\Chart\\Local5304\\Data\\"},
        {GetPath_Local_Image(r, QStringLiteral("5304")), "D:\\Chart\\Local5304\\Image\\"},
        {GetPath_Local_Result(r, QStringLiteral("5304")), "D:\\Chart\\Local5304\\Result\\"},
        {GetPath_Local_Save(r, QStringLiteral("5304")), "D:\\Chart\\Local5304\\Save\\"},
        {GetPath_Local_Templ(r, QStringLiteral("5304")), "D:\\Chart\\Local5304\\Templ\\"},
        {GetPath_Local_Control(r, QStringLiteral("5304"), QStringLiteral("Grid")), "D:\\Chart\\Local5304\\Grid\\"},
        {GetPath_Local_Control(r, QStringLiteral("5304"), QStringLiteral("Grid\\")), "D:\\Chart\\Local5304\\Grid\\"},
        {GetPath_Local_Data(r, QString()), "D:\\Chart\\Data\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(c.path), c.expected);
}

TEST(ChartPaths, NamesFitForFiles)
{
    // Outer spaces are trimmed, and each forbidden character gets its own replacement.
    EXPECT_EQ(s(ChangeVariableFileName(QStringLiteral(" a:b/c "), QStringLiteral("_"))), "a_b_c");
    // Six characters become six dashes, while the double quote passes through unchanged.
    EXPECT_EQ(s(ChangeVariableFileName(QStringLiteral("*?\\|<>\"x"), QStringLiteral("-"))), "------\"x");
    // Only one long folder name is shortened per path: once Documents and Settings is replaced,
    // Program Files stays. The next case shows that the chosen name is replaced wherever it
    // occurs.
    EXPECT_EQ(s(ChangeVariablePathName(QStringLiteral("C:\\Documents and Settings\\Program Files\\x"))),
              "C:\\Docume~1\\Program Files\\x");
    EXPECT_EQ(s(ChangeVariablePathName(QStringLiteral("C:\\Program Files\\a\\Program Files"))), "C:\\Progra~1\\a\\Progra~1");
    EXPECT_EQ(s(ChangeVariablePathName(QStringLiteral("C:\\Temp"))), "C:\\Temp");
}

TEST_F(ChartFolder, MakeDirectoryMakesOneLevel)
{
    // Logic does not exist yet, so its child cannot be made; the same string succeeds below once
    // Logic is there.
    QString missingParent = GetPath_Logic_Indica(root());
    EXPECT_EQ(MakeDirectory(missingParent), 0);
    QString logic = GetPath_Logic(root());
    EXPECT_EQ(MakeDirectory(logic), 1);
    // The caller's string keeps its trailing backslash here, whereas ReMakeDirectory strips it.
    EXPECT_EQ(s(logic), s(GetPath_Logic(root())));
    EXPECT_EQ(MakeDirectory(missingParent), 1);
    EXPECT_TRUE(QFileInfo(real(QStringLiteral("Logic/Indica"))).isDir());
    // A folder that already exists counts as success, so callers need not test for it first.
    EXPECT_EQ(MakeDirectory(missingParent), 1);
    QString empty;
    EXPECT_EQ(MakeDirectory(empty), 0);

    // Folders are found whatever the case they were made in.
    QDir().mkpath(real(QStringLiteral("save")));
    QString save = GetPath_Save(root());
    EXPECT_EQ(MakeDirectory(save), 1);
    // On a case-sensitive file system this proves that the call found save and did not make a
    // second folder beside it.
    EXPECT_FALSE(exists(QStringLiteral("Save")));
}

TEST_F(ChartFolder, ReMakeDirectoryEmptiesTheFolder)
{
    write(QStringLiteral("Save/a.dat"), "a");
    write(QStringLiteral("Save/.hidden"), "b");
    QString dir = GetPath_Save(root());
    EXPECT_EQ(ReMakeDirectory(dir), 1);
    // The argument is changed by the call: its trailing backslash is gone afterwards, so a caller
    // that appends a file name must add one.
    EXPECT_EQ(s(dir), s(root() + QStringLiteral("\\Save")));
    EXPECT_TRUE(QFileInfo(real(QStringLiteral("Save"))).isDir());
    EXPECT_TRUE(entries(QStringLiteral("Save")).isEmpty());

    // Subfolders keep the folder in place; their files are not touched.
    write(QStringLiteral("Templ/a.dat"), "a");
    write(QStringLiteral("Templ/Sub/b.dat"), "b");
    QString templ = GetPath_Templ(root());
    // The result is 1 although the folder could not be fully emptied.
    EXPECT_EQ(ReMakeDirectory(templ), 1);
    EXPECT_EQ(entries(QStringLiteral("Templ")), QStringList{QStringLiteral("Sub")});
    EXPECT_EQ(read(QStringLiteral("Templ/Sub/b.dat")), "b");

    QString missing = GetPath_Event(root());
    EXPECT_EQ(ReMakeDirectory(missing), 1);
    EXPECT_TRUE(QFileInfo(real(QStringLiteral("Event"))).isDir());
    EXPECT_TRUE(m_boxes.empty());

    // Neither No nor No\Logic exists, and only one level can be made, so this fails and is the
    // first case to show a box.
    QString unreachable = GetPath_Logic_Fill(root() + QStringLiteral("\\No"));
    EXPECT_EQ(ReMakeDirectory(unreachable), 0);
    ASSERT_EQ(m_boxes.size(), 1u);
    // The expected text is built after the call, so it uses the path in the form the call left it.
    EXPECT_EQ(m_boxes[0].text, QStringLiteral("Unable to make %1 Directory").arg(unreachable));

    QString empty;
    EXPECT_EQ(ReMakeDirectory(empty), 0);
}

TEST_F(ChartFolder, DeletingFiles)
{
    write(QStringLiteral("Logic/Indica/a.ind"), "a");
    write(QStringLiteral("Logic/Indica/B.IND"), "b");
    write(QStringLiteral("Logic/Indica/c.sgl"), "c");
    write(QStringLiteral("Logic/Indica/Sub/d.ind"), "d");
    // The extension matches whatever its case, so B.IND goes too, but the search stays in the one
    // folder and Sub\d.ind survives.
    EXPECT_EQ(DeleteFiles(GetPath_Logic_Indica(root()), QStringLiteral("ind"), 1), 1);
    EXPECT_EQ(entries(QStringLiteral("Logic/Indica")), (QStringList{QStringLiteral("Sub"), QStringLiteral("c.sgl")}));

    QString dir = GetPath_Logic_Indica(root());
    // Only c.sgl is left to delete; Sub and its file stay, and the result is still 1.
    EXPECT_EQ(DeleteDirectory(dir, 0), 1);
    EXPECT_EQ(s(dir), s(root() + QStringLiteral("\\Logic\\Indica")));
    EXPECT_EQ(entries(QStringLiteral("Logic/Indica")), QStringList{QStringLiteral("Sub")});
    EXPECT_EQ(read(QStringLiteral("Logic/Indica/Sub/d.ind")), "d");

    QString sub = GetPath_Logic_Indica(root()) + QStringLiteral("Sub\\");
    // With 1 the folder itself is removed along with its file.
    EXPECT_EQ(DeleteDirectory(sub, 1), 1);
    EXPECT_FALSE(exists(QStringLiteral("Logic/Indica/Sub")));

    // A path that names no folder deletes nothing anywhere.
    QString separatorOnly = QStringLiteral("\\");
    // Read as a path, a lone separator means the root of the file system, so it has to be refused
    // before any file is matched.
    EXPECT_EQ(DeleteDirectory(separatorOnly, 0), 0);
    EXPECT_EQ(DeleteFiles(QStringLiteral("\\"), QStringLiteral("*"), 0), 0);
    QString empty;
    EXPECT_EQ(DeleteDirectory(empty, 1), 0);
    EXPECT_EQ(DeleteFiles(QString(), QStringLiteral("ind"), 0), 0);
}

TEST_F(ChartFolder, CopyingNeverOverwrites)
{
    write(QStringLiteral("Templ/a.tpl"), "new a");
    write(QStringLiteral("Templ/b.tpl"), "new b");
    write(QStringLiteral("Templ/Sub/c.tpl"), "c");
    write(QStringLiteral("Save/b.tpl"), "old b");
    const QString target = GetPath_Save(root());
    // The result is 1 even though b.tpl was skipped, so it does not tell a caller that every file
    // was copied.
    EXPECT_EQ(CopyDirectory(GetPath_Templ(root()) + QStringLiteral("*.*"), target, 0), 1);
    EXPECT_EQ(read(QStringLiteral("Save/a.tpl")), "new a");
    EXPECT_EQ(read(QStringLiteral("Save/b.tpl")), "old b");
    EXPECT_FALSE(exists(QStringLiteral("Save/Sub")));
    EXPECT_EQ(read(QStringLiteral("Templ/b.tpl")), "new b");

    // A target written as a pattern names its folder.
    QDir().mkpath(real(QStringLiteral("Other")));
    // The source pattern selects files, so b.tpl stays behind; the target's pattern is cut off and
    // only its folder is used.
    EXPECT_EQ(CopyDirectory(GetPath_Templ(root()) + QStringLiteral("a.*"), root() + QStringLiteral("\\Other\\*.*"), 0), 1);
    EXPECT_EQ(entries(QStringLiteral("Other")), QStringList{QStringLiteral("a.tpl")});

    // An empty folder is found; a missing one is not.
    QDir().mkpath(real(QStringLiteral("Empty")));
    EXPECT_EQ(CopyDirectory(root() + QStringLiteral("\\Empty\\*.*"), target, 0), 1);
    // Neither the skipped b.tpl nor the empty folder raised a box, so the one counted below comes
    // from the absent source.
    EXPECT_TRUE(m_boxes.empty());
    const QString missing = root() + QStringLiteral("\\Missing\\*.*");
    EXPECT_EQ(CopyDirectory(missing, target, 0), 0);
    ASSERT_EQ(m_boxes.size(), 1u);
    // The message quotes the source with its pattern and has no space before the wording, unlike
    // the one from RenameDirectory.
    EXPECT_EQ(m_boxes[0].text, missing + QStringLiteral("Directory is not existed"));
    EXPECT_EQ(m_boxes[0].type & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(CopyDirectory(GetPath_Templ(root()) + QStringLiteral("*.*"), QString(), 0), 0);
}

TEST_F(ChartFolder, RenameMovesFilesAndRemovesTheSource)
{
    write(QStringLiteral("Local5304/Grid.inf"), "grid");
    write(QStringLiteral("Local5304/MainProperty.inf"), "main");
    // Local5305 does not exist beforehand; the call makes it. A source without a pattern means all
    // of its files.
    EXPECT_EQ(RenameDirectory(GetPath_Local(root(), QStringLiteral("5304")), GetPath_Local(root(), QStringLiteral("5305"))), 1);
    EXPECT_FALSE(exists(QStringLiteral("Local5304")));
    EXPECT_EQ(read(QStringLiteral("Local5305/Grid.inf")), "grid");
    EXPECT_EQ(read(QStringLiteral("Local5305/MainProperty.inf")), "main");
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ChartFolder, RenameKeepsAFileTheTargetRefused)
{
    write(QStringLiteral("Local1/a.inf"), "source a");
    write(QStringLiteral("Local1/b.inf"), "source b");
    write(QStringLiteral("Local2/b.inf"), "target b");
    // A refused file makes the whole result 0, but nothing is rolled back: a.inf has moved, while
    // b.inf stays in both folders with its own content. The source folder remains because it still
    // holds a file.
    EXPECT_EQ(RenameDirectory(GetPath_Local(root(), QStringLiteral("1")) + QStringLiteral("*.*"),
                              GetPath_Local(root(), QStringLiteral("2"))),
              0);
    EXPECT_EQ(read(QStringLiteral("Local2/a.inf")), "source a");
    EXPECT_EQ(read(QStringLiteral("Local2/b.inf")), "target b");
    EXPECT_EQ(entries(QStringLiteral("Local1")), QStringList{QStringLiteral("b.inf")});
    EXPECT_EQ(read(QStringLiteral("Local1/b.inf")), "source b");

    // Moving a folder onto itself keeps everything.
    EXPECT_EQ(RenameDirectory(GetPath_Local(root(), QStringLiteral("2")), GetPath_Local(root(), QStringLiteral("2"))), 0);
    EXPECT_EQ(entries(QStringLiteral("Local2")), (QStringList{QStringLiteral("a.inf"), QStringLiteral("b.inf")}));

    const QString missing = GetPath_Local(root(), QStringLiteral("9"));
    EXPECT_EQ(RenameDirectory(missing, GetPath_Local(root(), QStringLiteral("2"))), 0);
    // One box in all: the refused file and the move onto itself returned 0 without showing any.
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, missing + QStringLiteral(" path is not existed"));
    EXPECT_EQ(m_boxes[0].type & MB_ICONMASK, MB_ICONERROR);
}
