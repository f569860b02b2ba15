// The strategy files and tree of the system-trading editor, and its function catalogue.
#include "FunctionCatalogue.h"
#include "SetupFilesFixture.h"
#include "StrategyLibrary.h"

#include "ChartBox/ChartPropRecords.h"

#include <QDirIterator>
#include <QTreeWidget>

namespace {

// Adds the user strategy path, a listing of the whole temporary folder and a sample record. The
// library is called through static methods and finds its folders through the Directory settings,
// so the base SetUp has to run before any call.
class StrategyLibrary : public SetupFilesFixture {
protected:
    QString UserFile(const QString& name) const
    {
        return Folder("UserData") + "/Chart/SystemTrading/Strategy/" + name + ".xml";
    }
    QStringList AllFiles() const
    {
        QStringList files;
        QDirIterator it(m_root.path(), QDir::Files, QDirIterator::Subdirectories);
        // Paths are kept relative to the temporary root, whose name changes from run to run, and
        // sorted because QDirIterator promises no order.
        while (it.hasNext())
            files.append(it.next().mid(m_root.path().size()));
        files.sort();
        return files;
    }
    static CSysTradeProp Record(const QString& buy)
    {
        CSysTradeProp record;
        // The name matches no file used in the tests, so a loaded record that carries its file's
        // name cannot have taken it from here.
        record.m_strName = QStringLiteral("x");
        record.m_strTexts[0] = buy;
        record.m_strTexts[4] = QStringLiteral("stop()");
        record.m_nArgValues[1] = 14;
        return record;
    }
};

TEST_F(StrategyLibrary, NamesThatCouldLeaveTheFolderAreRefused)
{
    // Covers both kinds of slash, a drive prefix, a wildcard, a control character and two dots in
    // a row. Two dots are refused even inside a plain word, as in x..y, while the single dot of
    // v1.2 is accepted below.
    const char* const refused[] = {"../evil", "..", "a/b", "a\\b", "..\\..\\up", "C:evil", "a*b", "tab\there", "x..y"};
    for (const char* name : refused) {
        EXPECT_FALSE(CStrategyLibrary::IsValidName(name)) << name;
        QString message;
        EXPECT_FALSE(CStrategyLibrary::SaveSystem(name, Record("buy()"), &message)) << name;
        EXPECT_EQ(message, "Invalid strategy name.") << name;
        QStringList messages;
        EXPECT_FALSE(CStrategyLibrary::RenameSystem("kept", name, &messages)) << name;
        // Only the last message is compared, since a rename can report a more specific reason
        // before it.
        EXPECT_EQ(messages.constLast(), "Cannot change system name.!!");
        EXPECT_FALSE(CStrategyLibrary::DeleteSystem(name, &message)) << name;
        CSysTradeProp record;
        EXPECT_FALSE(CStrategyLibrary::LoadSystem(name, false, record)) << name;
    }
    QString message;
    EXPECT_FALSE(CStrategyLibrary::SaveSystem("", Record("buy()"), &message));
    EXPECT_EQ(message, "File name is empty");
    // Searches the whole temporary root, not just the strategy folder: ../evil, for instance,
    // would end up one level higher, in SystemTrading. It has to come before the valid names
    // below, which do create files.
    EXPECT_TRUE(AllFiles().isEmpty()) << AllFiles().join(' ').toStdString();

    for (const char* name : {"My Strategy", "매수 전략", "v1.2"}) {
        EXPECT_TRUE(CStrategyLibrary::SaveSystem(QString::fromUtf8(name), Record("buy()"), &message)) << name;
        EXPECT_TRUE(QFile::exists(UserFile(QString::fromUtf8(name)))) << name;
    }
}

TEST_F(StrategyLibrary, SaveLoadRenameAndDeleteWithTheirMessages)
{
    QString message;
    ASSERT_TRUE(CStrategyLibrary::SaveSystem("Alpha", Record("close > open"), &message)) << message.toStdString();
    ASSERT_TRUE(CStrategyLibrary::SaveSystem("Gamma", Record("other"), &message));
    CSysTradeProp read;
    ASSERT_TRUE(CStrategyLibrary::LoadSystem("Alpha", false, read));
    EXPECT_EQ(read.m_strTexts[0], "close > open");
    EXPECT_EQ(read.m_nArgValues[1], 14);
    // The flag selects the branch: the same name that loads as a user strategy is not found among
    // the shipped ones.
    EXPECT_FALSE(CStrategyLibrary::LoadSystem("Alpha", true, read)) << "not a shipped strategy";
    EXPECT_EQ(CStrategyLibrary::ListStrategies(false), QStringList({"Alpha", "Gamma"}));

    // The rows run in order and build on each other. The first moves Alpha to Beta, so the second
    // finds no Alpha and reports two messages; the third starts from the existing Beta and fails
    // with one message because Gamma is taken.
    struct Rename {
        const char* from;
        const char* to;
        bool done;
        QStringList messages;
    } const renames[] = {
        {"Alpha", "Beta", true, {}},
        {"Alpha", "Delta", false, {"File not found.", "Cannot change system name.!!"}},
        {"Beta", "Gamma", false, {"Cannot change system name.!!"}},
    };
    for (const Rename& r : renames) {
        QStringList messages;
        EXPECT_EQ(CStrategyLibrary::RenameSystem(r.from, r.to, &messages), r.done) << r.from << " " << r.to;
        EXPECT_EQ(messages, r.messages) << r.from << " " << r.to;
    }
    EXPECT_EQ(CStrategyLibrary::ListStrategies(false), QStringList({"Beta", "Gamma"}));
    CSysTradeProp gamma;
    ASSERT_TRUE(CStrategyLibrary::LoadSystem("Gamma", false, gamma));
    EXPECT_EQ(gamma.m_strTexts[0], "other") << "a rename never replaces another strategy";
    // A strategy is named by its file, also after a rename.
    EXPECT_EQ(gamma.m_strName, "Gamma");
    // The content moved with the file, yet the name follows the new file, not the old one.
    CSysTradeProp beta;
    ASSERT_TRUE(CStrategyLibrary::LoadSystem("Beta", false, beta));
    EXPECT_EQ(beta.m_strName, "Beta");
    EXPECT_EQ(beta.m_strTexts[0], "close > open");

    EXPECT_TRUE(CStrategyLibrary::DeleteSystem("Beta", &message));
    // The same call again finds the file gone, and the message has to name the strategy.
    EXPECT_FALSE(CStrategyLibrary::DeleteSystem("Beta", &message));
    EXPECT_TRUE(message.startsWith("Cannot delete Beta")) << message.toStdString();
    EXPECT_EQ(CStrategyLibrary::ListStrategies(false), QStringList({"Gamma"}));
}

TEST_F(StrategyLibrary, TreeListsBothBranchesAndSwitchingSavesOnlyUserStrategies)
{
    // 70 characters, longer than the 59 that a tree label keeps, so label and file name differ.
    const QString longName = QString(70, QLatin1Char('L'));
    const QByteArray body = Record("shipped").ToXml().toUtf8();
    Write(Folder("Data") + "/Chart/SystemTrading/Strategy/Shared.xml", body);
    Write(Folder("Data") + "/Chart/SystemTrading/Strategy/" + longName + ".xml", body);
    Write(Folder("Data") + "/Chart/SystemTrading/Strategy/notes.txt", "not listed");
    QString message;
    // The same name now exists in both branches, so only the system flag or the parent item tells
    // the two apart.
    ASSERT_TRUE(CStrategyLibrary::SaveSystem("Shared", Record("mine"), &message));

    QTreeWidget tree;
    CStrategyLibrary::AddToTree(&tree);
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    QTreeWidgetItem* system = tree.topLevelItem(0);
    QTreeWidgetItem* user = tree.topLevelItem(1);
    EXPECT_EQ(system->text(0), "System");
    EXPECT_EQ(user->text(0), "User");
    EXPECT_TRUE(system->isExpanded() && user->isExpanded());
    // Two, not three: the text file in the same folder is left out.
    ASSERT_EQ(system->childCount(), 2);
    ASSERT_EQ(user->childCount(), 1);
    QTreeWidgetItem* cut = system->child(0);
    EXPECT_EQ(cut->text(0), longName.left(59));
    EXPECT_EQ(CStrategyLibrary::StrategyName(cut), longName) << "the whole name loads the file";
    CSysTradeProp shipped;
    EXPECT_TRUE(CStrategyLibrary::LoadSystem(CStrategyLibrary::StrategyName(cut), true, shipped));
    // Neither a branch item nor a shipped strategy can be renamed, only a strategy under User.
    EXPECT_FALSE(CStrategyLibrary::CanRename(system));
    EXPECT_FALSE(CStrategyLibrary::CanRename(system->child(1)));
    EXPECT_TRUE(CStrategyLibrary::CanRename(user->child(0)));
    EXPECT_FALSE(CStrategyLibrary::CanRename(user));

    EXPECT_EQ(CStrategyLibrary::SelectSystemRec(&tree, "Shared", false), user->child(0));
    EXPECT_EQ(tree.currentItem(), user->child(0));
    EXPECT_EQ(CStrategyLibrary::SelectSystemRec(&tree, "Shared", true), system->child(1));
    // With a start item the search does not wrap round: from User onward no shipped item follows,
    // although one stands earlier in the tree.
    EXPECT_EQ(CStrategyLibrary::SelectSystemRec(&tree, "Shared", true, user), nullptr) << "walks on from the start";
    EXPECT_EQ(tree.currentItem(), system->child(1)) << "nothing found: the selection stays";

    // One selection change: the clicked item, then the open record's name, the name field's text
    // and the record's branch. Row one loads although the names are equal, because the branch
    // differs. Row four clicks the record that is already open and row five a branch item, so
    // neither loads.
    struct Case {
        QTreeWidgetItem* item;
        const char* record;
        const char* field;
        bool recordSystem;
        bool load;
        bool saveFirst;
        bool system;
    } const cases[] = {
        {user->child(0), "Shared", "Shared", true, true, false, false},  // System to User: nothing saved
        {system->child(1), "Shared", "Shared", false, true, true, true}, // User to System: saved first
        {user->child(0), "Other", "", false, true, false, false},        // no name yet: nothing saved
        {system->child(1), "Shared", "Shared", true, false, false, false},
        {system, "Shared", "Shared", false, false, false, false},
    };
    for (const Case& c : cases) {
        const CStrategyLibrary::Switch change = CStrategyLibrary::SwitchTo(c.item, c.record, c.field, c.recordSystem);
        EXPECT_EQ(change.load, c.load) << c.item->text(0).toStdString() << " from " << c.record;
        // The other two results are compared only when something is to be loaded.
        if (!change.load)
            continue;
        EXPECT_EQ(change.saveFirst, c.saveFirst) << c.item->text(0).toStdString() << " from " << c.record;
        EXPECT_EQ(change.system, c.system);
    }

    ASSERT_TRUE(CStrategyLibrary::SaveSystem("Beta", Record("b"), &message));
    CStrategyLibrary::AddToTree(&tree);
    // The tree has been filled a second time, so the User item is fetched anew instead of using
    // the earlier pointer. Its two children show that the fill replaces the old entries: adding to
    // them would give three.
    user = tree.topLevelItem(1);
    ASSERT_EQ(user->childCount(), 2);
    ASSERT_TRUE(CStrategyLibrary::RenameSystem("Beta", "Able", nullptr));
    // The file is renamed first and the tree item separately. Child 0 is Beta, which sorts before
    // Shared, and Able keeps that place.
    CStrategyLibrary::RenameItem(user->child(0), "Able");
    EXPECT_EQ(user->child(0)->text(0), "Able") << "siblings sorted by label";
    EXPECT_EQ(user->child(1)->text(0), "Shared");
}

TEST_F(StrategyLibrary, FunctionTreeFirstEntryWinsAndBareNamesGetCalls)
{
    // The entries cover a full node, a second MA in lower-case tags, a node without FUNCTION and
    // an element that is not a node. The first three count as children of LineStudy, the last is
    // passed over.
    Write(Folder("I18N") + "/Indicator.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<LIST>
  <NODE><NAME>MA</NAME><FULLNAME>Moving Average</FULLNAME><FUNCTION>MA(period)</FUNCTION>
        <EXAMPLE>MA(20)</EXAMPLE><OVERVIEW>mean</OVERVIEW></NODE>
  <node><name>MA</name><fullname>second</fullname><function>MA2()</function></node>
  <NODE><NAME>OBV</NAME><EXAMPLE>OBV(1)</EXAMPLE></NODE>
  <OTHER><NAME>skipped</NAME></OTHER>
</LIST>)");
    // The root tag differs from the one above and makes no difference. This MA is listed in its
    // own branch but must not replace the indicator's.
    Write(Folder("I18N") + "/CandlePattern2.xml", "<X><NODE><NAME>MA</NAME><FUNCTION>candle()</FUNCTION></NODE>"
                                                  "<NODE><NAME>Doji</NAME></NODE></X>");
    // Text that does not parse must not stop the filling: all six branches are still expected
    // below.
    Write(Folder("I18N") + "/dataop.xml", "not xml <");

    QTreeWidget tree;
    CFunctionCatalogue catalogue;
    catalogue.AddIndicator(&tree);
    QStringList labels;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        labels << tree.topLevelItem(i)->text(0) + ":" + QString::number(tree.topLevelItem(i)->childCount());
    // Each label is joined with its child count, so one comparison checks the order, names and
    // sizes of the branches. Branches without entries are still shown.
    EXPECT_EQ(labels, QStringList({"LineStudy:3", "CandlePattern-UpTrend:0", "CandlePattern-DownTrend:2",
                                   "CandlePattern-UpReverse:0", "CandlePattern-DownReverse:0", "operator:0"}));
    EXPECT_EQ(tree.topLevelItem(0)->child(1)->text(0), "MA") << "both entries are shown";

    const CFuncInfo* ma = catalogue.Find("MA");
    ASSERT_TRUE(ma);
    EXPECT_EQ(CFunctionCatalogue::Describe(*ma),
              "Name : Moving Average\nSyntax : MA(period)\nExample : MA(20)\nOverview : mean")
        << "the first entry, from the indicators before the candle patterns";
    const CFuncInfo* obv = catalogue.Find("OBV");
    ASSERT_TRUE(obv);
    // Without a FUNCTION the call is built from the name, OBV plus an empty pair of brackets, and
    // it also takes the place of the file's OBV(1).
    EXPECT_EQ(obv->syntax, "OBV()");
    EXPECT_EQ(obv->example, "OBV()") << "even when the entry has an example";
    ASSERT_TRUE(catalogue.Find("Doji"));
    EXPECT_EQ(catalogue.Find("Doji")->syntax, "Doji()");
    EXPECT_EQ(catalogue.Find("skipped"), nullptr);
}

} // namespace
