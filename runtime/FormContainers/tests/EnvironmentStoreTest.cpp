// The form's environment store: its files (bytes, an independent reader, round trips),
// the references in loaded values, the folders its files must stay in, and its groups.
#include "EnvironmentStoreSupport.h"
#include "FormTestSupport.h"

#include "BuildPaths.h"
#include "FormContainers/LocalImpl.h"
#include "LogCapture.h"
#include "Memory/MemoryImpl.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonObject>
#include <QtEndian>

#include <optional>

namespace {

// Joins the messages so that a test can look for a part of one; QStringList's own contains()
// matches whole messages.
QString logText(const LogCapture& log)
{
    return log.Texts(QStringLiteral("LocalImpl")).join(QLatin1Char('\n'));
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty store and its
// own folder. The store is declared after the install and is destroyed before it. The aliases
// below give the same fixture several names, which sorts the tests into groups.
class EnvironmentStore : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(install.isValid()); }

    EnvironmentInstall install;
    CLocalImpl store;
};

using EnvironmentStoreFile = EnvironmentStore;
using EnvironmentStoreReferences = EnvironmentStore;
using EnvironmentStorePaths = EnvironmentStore;
using EnvironmentStoreGroups = EnvironmentStore;

// ---- the file

TEST_F(EnvironmentStoreFile, IsWrittenAsLaidOutAndReadByPython)
{
    const QString group = QStringLiteral("Order");
    // Screen is set before Account, and the namespaces are filled in no sorted order; the golden
    // file fixes the order in which they are written.
    store.SetConfigValue(group, QStringLiteral("Screen::Title"), QStringLiteral(u"주문 화면"));
    store.SetConfigValue(group, QStringLiteral("Screen::Tab"), QStringLiteral("a\tb"));
    store.SetConfigValue(group, QStringLiteral(u"Screen::제목"), QStringLiteral(u"값"));
    store.SetConfigValue(group, QStringLiteral("Account::Owner"), QStringLiteral("Kim & <Lee>"));
    store.SetConfigValue(group, QStringLiteral("Account::No"), QStringLiteral("12-345"));
    // The namespace comes first and the group second, the reverse of SetConfigValue.
    store.CreateNamespace(QStringLiteral("Empty"), group);
    // Names XML cannot carry are left out, each with a log line.
    store.SetConfigValue(group, QStringLiteral("Account::a b"), QStringLiteral("x"));
    store.SetConfigValue(group, QStringLiteral("2nd::k"), QStringLiteral("y"));
    // Main values are not part of a group's file.
    store.SetLocalValue(QStringLiteral("Main::k"), QStringLiteral("z"));

    // Starts after the values are set, so the messages checked below come from the save: the store
    // accepts the odd names, and writing leaves them out.
    LogCapture log;
    ASSERT_EQ(store.SaveGroupFile(group, QStringLiteral("order.xml")), 1) << logText(log).toStdString();
    const QString path = install.userData(QStringLiteral("order.xml"));
    // Compares bytes, so the byte order mark, line ends, indentation and order all count. A change
    // to a value above needs the same change in the golden file.
    EXPECT_EQ(FileBytes(path), FileBytes(SourceFile(QStringLiteral("golden/EnvironmentStore.xml"))));
    EXPECT_TRUE(logText(log).contains(QStringLiteral("'a b'"))) << logText(log).toStdString();
    EXPECT_TRUE(logText(log).contains(QStringLiteral("'2nd'"))) << logText(log).toStdString();

    QString error;
    const QJsonObject read = ReadWithPython(path, &error);
    // An empty object means that Python refused the file or could not run; the reason is then in
    // `error`.
    ASSERT_FALSE(read.isEmpty()) << error.toStdString();
    EXPECT_EQ(read.value(QStringLiteral("root")).toString(), QStringLiteral("Config"));
    const QJsonObject groups = read.value(QStringLiteral("groups")).toObject();
    // QJsonObject returns its keys sorted, so this list shows which namespaces are there but not
    // their order in the file. "Empty" has to appear although it holds no value.
    EXPECT_EQ(groups.keys(), (QStringList{"Account", "Empty", "Screen"}));
    EXPECT_EQ(groups.value(QStringLiteral("Account")).toObject().value(QStringLiteral("Owner")).toString(),
              QStringLiteral("Kim & <Lee>"));
    EXPECT_EQ(groups.value(QStringLiteral("Screen")).toObject().value(QStringLiteral(u"제목")).toString(),
              QStringLiteral(u"값"));
}

TEST_F(EnvironmentStoreFile, ValuesComeBackWholeAndOddNamesStayOut)
{
    // 10,003 characters with the markup in the middle, at positions 5000 to 5002, so that a value
    // cut short or split at an escape would show.
    const QString longValue = QString(5000, QLatin1Char('x')) + QStringLiteral("&<>") + QString(5000, QLatin1Char('y'));
    // No value means that the name must be absent after loading, unlike QString(), which stands
    // for a key that is there and empty.
    const std::optional<QString> leftOut;
    // Some rows are left out for their value and some for their name. XML 1.0 cannot carry U+0007
    // or half a surrogate pair, and a key may not begin with a digit or hold a colon or a space.
    // U+1E9E became a name character in the fifth edition of XML 1.0, and the store leaves it out
    // too. The "lines" row needs care in writing, because XML's line-end handling turns a raw CR
    // into LF.
    const struct {
        const char* name;
        QString value;
        std::optional<QString> readBack;
    } cases[] = {
        {"Values::entities", QStringLiteral("a & b < c > d &amp;"), QStringLiteral("a & b < c > d &amp;")},
        {"Values::long", longValue, longValue},
        {"Values::lines", QStringLiteral("one\r\ntwo\rthree\nfour"), QStringLiteral("one\r\ntwo\rthree\nfour")},
        {"Values::blanks", QStringLiteral("  padded\t"), QStringLiteral("  padded\t")},
        {"Values::blank", QStringLiteral(" \t\r\n "), QStringLiteral(" \t\r\n ")},
        {"Values::pair", QStringLiteral(u"\U0001F600 ok"), QStringLiteral(u"\U0001F600 ok")},
        {"Values::empty", QString(), QString()},
        {"Values::\u00E9t\u00E9", QStringLiteral("v"), QStringLiteral("v")},
        // A "$" starts a reference, which the reader resolves.
        {"Values::dollar", QStringLiteral("price $"), QStringLiteral("price ")},
        {"Values::control", QStringLiteral("bell\x07"), leftOut},
        {"Values::lone", QString(QChar(0xD800)) + QStringLiteral("x"), leftOut},
        {"Values::1st", QStringLiteral("v"), leftOut},
        {"Values::a:b", QStringLiteral("v"), leftOut},
        {"Values::a b", QStringLiteral("v"), leftOut},
        {"Values::\u1E9E", QStringLiteral("v"), leftOut},
    };
    const QString group = QStringLiteral("Odd");
    for (const auto& row : cases)
        store.SetConfigValue(group, QString::fromUtf8(row.name), row.value);
    LogCapture log;
    ASSERT_EQ(store.SaveGroupFile(group, QStringLiteral("odd.xml")), 1);

    // A second, empty store: whatever it finds must have come from the file.
    CLocalImpl again;
    ASSERT_EQ(again.LoadGroupFile(group, QStringLiteral("UserData/odd.xml")), 1);
    for (const auto& row : cases) {
        const QString name = QString::fromUtf8(row.name);
        QString value;
        // The result tells a missing key from an empty one: "Values::empty" must be found and
        // leave `value` empty.
        EXPECT_EQ(again.LookupConfigValue(group, name, &value), row.readBack.has_value()) << row.name;
        // "Values::" is 8 characters long, so mid(8) leaves the key. For "Values::1st" the log
        // must hold "1st" followed by the closing quote.
        if (row.readBack)
            EXPECT_EQ(value, *row.readBack) << row.name;
        else
            EXPECT_TRUE(logText(log).contains(name.mid(8) + QLatin1Char('\''))) << row.name;
    }
    QString error;
    // The names left out must not spoil the rest: Python has to accept the file as a whole.
    EXPECT_FALSE(ReadWithPython(install.userData(QStringLiteral("odd.xml")), &error).isEmpty()) << error.toStdString();
}

TEST_F(EnvironmentStoreFile, ReaderTakesAnyRootAndSkipsCommentsAndText)
{
    // Unlike the saved files, this one is UTF-8 and has a root that is not "Config"; neither may
    // matter to the reader.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/any.xml"),
                                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Anything><!-- note -->stray"
                                  "<Ns><!-- k --><k>v</k>text<e/></Ns><Other/></Anything>"));
    ASSERT_EQ(store.LoadGroupFile(QStringLiteral("G"), QStringLiteral("Data/any.xml")), 1);
    const CLocalImpl::CGroup* group = store.FindGroup(QStringLiteral("G"));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->size(), 2);
    // Compares the complete hash, so the comment and the stray text must not have become entries.
    // "<e/>" is a key with an empty value, and "<Other/>" below is a namespace without keys.
    EXPECT_EQ(group->value(QStringLiteral("Ns"))->Values(),
              (QHash<QString, QString>{{QStringLiteral("k"), QStringLiteral("v")}, {QStringLiteral("e"), QString()}}));
    EXPECT_TRUE(group->value(QStringLiteral("Other"))->Values().isEmpty());

    // Missing or broken files load nothing and change nothing.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/broken.xml"), "<Config><Ns><k>v</Ns>"));
    // The broken file fails at "</Ns>", after a value has already been read. That the group does
    // not exist afterwards shows that nothing is taken over from a file read halfway.
    for (const char* file : {"Data/none.xml", "Data/broken.xml"}) {
        EXPECT_EQ(store.LoadGroupFile(QStringLiteral("Broken"), QString::fromLatin1(file)), 0) << file;
        EXPECT_FALSE(store.FindGroup(QStringLiteral("Broken"))) << file;
    }
}

TEST_F(EnvironmentStoreFile, SavingWithoutAGroupOrAFileKeyOrAFolder)
{
    LogCapture log;
    // A key never filled: an empty "<Config>", and a warning.
    ASSERT_EQ(store.SaveGroupFile(QStringLiteral("Never"), QStringLiteral("never.xml")), 1);
    // The declaration's line ends in CR CR LF and the others in CR LF. The comparison is exact, so
    // this belongs to the file's layout.
    const QString empty = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\r\n<Config>\r\n</Config>\r\n");
    // Two bytes for the mark and two for each UTF-16 unit: the 10 units of "<Config>\r\n" take 20
    // bytes. The array starts uninitialized because the lines below fill all of it.
    QByteArray expected(2 + 2 * empty.size(), Qt::Uninitialized);
    expected[0] = char(0xFF);
    expected[1] = char(0xFE);
    // Puts the low byte first on any machine, to agree with the FF FE mark: "<" becomes 3C 00.
    qToLittleEndian<char16_t>(empty.utf16(), empty.size(), expected.data() + 2);
    EXPECT_EQ(FileBytes(install.userData(QStringLiteral("never.xml"))), expected);
    EXPECT_TRUE(log.Texts(QStringLiteral("LocalImpl"))
                    .contains(QStringLiteral("No environment information set. The xml without content is saved.")));

    // No "File" value for the key.
    EXPECT_EQ(store.SaveGroupFile(QStringLiteral("Undefined")), 0);
    EXPECT_TRUE(log.Texts(QStringLiteral("LocalImpl"))
                    .contains(QStringLiteral("The environment key (Undefined) is not defined. Check config.xml.")));

    // Folders are not made.
    const QString missing = install.userData(QStringLiteral("nofolder/x.xml"));
    EXPECT_EQ(store.SaveGroupFile(QStringLiteral("Never"), QStringLiteral("nofolder/x.xml")), 0);
    // The message holds the full path below the user-data folder, not the name that was passed in.
    EXPECT_TRUE(log.Texts(QStringLiteral("LocalImpl")).contains(QStringLiteral("Unable to create '%1'.").arg(missing)));
}

TEST_F(EnvironmentStoreFile, ReplacesTheOldFileThroughATemporaryOne)
{
    store.SetConfigValue(QStringLiteral("G"), QStringLiteral("Ns::k"), QStringLiteral("first"));
    ASSERT_EQ(store.SaveGroupFile(QStringLiteral("G"), QStringLiteral("env.xml")), 1);
    store.SetConfigValue(QStringLiteral("G"), QStringLiteral("Ns::k"), QStringLiteral("second"));
    ASSERT_EQ(store.SaveGroupFile(QStringLiteral("G"), QStringLiteral("env.xml")), 1);
    // After two saves the folder lists just the one file, so the temporary one must be gone by the
    // time the save returns.
    EXPECT_EQ(QDir(install.userData(QString())).entryList(QDir::Files), QStringList{QStringLiteral("env.xml")});
    CLocalImpl again;
    ASSERT_EQ(again.LoadGroupFile(QStringLiteral("G"), QStringLiteral("UserData/env.xml")), 1);
    EXPECT_EQ(again.GetConfigValue(QStringLiteral("G"), QStringLiteral("Ns::k")), QStringLiteral("second"));

    // A path that cannot take a file (a folder of that name) leaves everything as it was.
    ASSERT_TRUE(QDir().mkpath(install.userData(QStringLiteral("taken.xml"))));
    EXPECT_EQ(store.SaveGroupFile(QStringLiteral("G"), QStringLiteral("taken.xml")), 0);
    // QDir::Files leaves out the folder "taken.xml", so the list is the same as before unless the
    // failed save left its temporary file behind.
    EXPECT_EQ(QDir(install.userData(QString())).entryList(QDir::Files), QStringList{QStringLiteral("env.xml")});
}

// ---- references in loaded values

TEST_F(EnvironmentStoreReferences, AreReplacedByMainValuesOrRemoved)
{
    // A reference runs from "$" to a character such as a slash, backslash, comma, dot, bracket or
    // blank, or to the next "$". One without a value vanishes, as does a lone "$". "$Count" names
    // no namespace and vanishes although "$ROOT::Count" is 3; in "$$ROOT::Count" the first "$"
    // starts the reference, the rest is the name, and the result is 3. In the last row the value
    // put in looks like two references and has to stay as it is.
    const struct {
        const char* main; // "namespace::key=value" pairs, ";"-separated
        const char* loaded;
        const char* expected;
    } cases[] = {
        {"Dir::Base=C:\\Data", "$Dir::Base\\Sub", "C:\\Data\\Sub"},
        {"Dir::Base=Q", "x$Dir::Base/y", "xQ/y"},
        {"", "x$Dir::Base/y", "x/y"},
        {"A::k=1;B::m=2", "$A::k\\$B::m", "1\\2"},
        {"A::k=1", "($A::k,$A::k.)", "(1,1.)"},
        {"A::k=1", "$A::k\t$A::k\n$A::k $A::k", "1\t1\n1 1"},
        {"$ROOT::Count=3", "n=$Count", "n="},
        {"$ROOT::Count=3", "n=$$ROOT::Count", "n=3"},
        {"A::k=v", "cost $", "cost "},
        {"A::k=v", "a::b$A::k", "a::bv"},
        // A reference that begins like a longer one leaves it alone; a value put in is not
        // read again.
        {"Dir::Base=Q", "$Dir::Base.$Dir::BaseSub", "Q."},
        {"Dir::Base=Q;Dir::BaseSub=S", "$Dir::BaseSub/$Dir::Base", "S/Q"},
        {"A::k=$A::k$A::k", "$A::k $A::k", "$A::k$A::k $A::k$A::k"},
    };
    for (const auto& row : cases) {
        // A new store for each row, so that main values from one row cannot answer a reference in
        // the next.
        CLocalImpl fresh;
        // Each pair is split at its first "=": "A::k=$A::k$A::k" sets "A::k" to "$A::k$A::k". An
        // empty string yields no pairs, so that row runs without main values.
        for (const QString& pair : QString::fromUtf8(row.main).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            fresh.SetLocalValue(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        QString text = QString::fromUtf8(row.loaded);
        // "&" has to be replaced first; in the other order the "&" of a new "&lt;" would be
        // escaped again.
        text.replace(QLatin1Char('&'), QLatin1String("&amp;")).replace(QLatin1Char('<'), QLatin1String("&lt;"));
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/refs.xml"),
                                      QStringLiteral("<Config><Ns><k>%1</k></Ns></Config>").arg(text).toUtf8()));
        // References are resolved with the main values of the store that loads, which is why those
        // are set before this call.
        ASSERT_EQ(fresh.LoadGroupFile(QStringLiteral("G"), QStringLiteral("Data/refs.xml")), 1) << row.loaded;
        EXPECT_EQ(fresh.GetConfigValue(QStringLiteral("G"), QStringLiteral("Ns::k")), QString::fromUtf8(row.expected))
            << row.loaded;
    }
}

// ---- folders

TEST_F(EnvironmentStorePaths, FileNamesStayInsideTheirFolder)
{
    store.SetConfigValue(QStringLiteral("G"), QStringLiteral("Ns::k"), QStringLiteral("v"));
    ASSERT_TRUE(QDir().mkpath(install.userData(QStringLiteral("sub"))));
    // Slashes of both kinds separate folders, and "." and doubled slashes drop out.
    // "sub/../../env.xml" enters one folder and leaves two, so it ends above the user-data folder.
    // Absolute paths, server shares and drive letters are refused, even "c:env.xml", which has no
    // slash.
    const struct {
        const char* file;
        const char* written; // below the installation; null: refused
        qsizetype length = -1; // of `file`, for one holding a NUL
    } cases[] = {
        {"env.xml", "UserData/env.xml"},
        {"sub\\env.xml", "UserData/sub/env.xml"},
        {"./sub//env.xml", "UserData/sub/env.xml"},
        {"../env.xml", nullptr},
        {"sub/../../env.xml", nullptr},
        {"..\\..\\env.xml", nullptr},
        {"/tmp/env.xml", nullptr},
        {"\\\\server\\share\\env.xml", nullptr},
        {"C:\\Temp\\env.xml", nullptr},
        {"c:env.xml", nullptr},
        // The system's calls would end the name at the NUL and take "env.xml".
        {"env.xml\0.x", nullptr, 10},
    };
    for (const auto& row : cases) {
        // A length of -1 reads up to the terminating NUL. The last row passes 10, that is 7 for
        // "env.xml", 1 for the NUL and 2 for ".x", so the NUL reaches the store inside the name.
        const QString file = QString::fromUtf8(row.file, row.length);
        LogCapture log;
        EXPECT_EQ(store.SaveGroupFile(QStringLiteral("G"), file), row.written ? 1 : 0) << row.file;
        if (row.written) {
            EXPECT_TRUE(QFile::exists(install.path(QString::fromUtf8(row.written)))) << row.file;
            // Loading takes the path from the installation's root, so the "written" column, with
            // its "UserData/", serves as the name to load.
            EXPECT_EQ(store.LoadGroupFile(QStringLiteral("Back"), QString::fromUtf8(row.written)), 1) << row.file;
        } else {
            EXPECT_TRUE(logText(log).contains(QStringLiteral("it is refused"))) << row.file;
            // A name refused for saving has to be refused for loading too.
            EXPECT_EQ(store.LoadGroupFile(QStringLiteral("Back"), file), 0) << row.file;
        }
    }
    // "../env.xml" would have landed here, directly in the installation's root.
    EXPECT_FALSE(QFile::exists(install.path(QStringLiteral("env.xml"))));
}

TEST_F(EnvironmentStorePaths, ALinkThatLeadsOutOfTheFolderIsRefused)
{
    store.SetConfigValue(QStringLiteral("G"), QStringLiteral("Ns::k"), QStringLiteral("v"));
    ASSERT_TRUE(QDir().mkpath(install.path(QStringLiteral("Outside"))));
    ASSERT_TRUE(QDir().mkpath(install.userData(QStringLiteral("sub"))));
    // A valid file that would load if the link to it were followed, so the 0 expected below can
    // come only from the refusal.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Outside/secret.xml"), "<Config><Ns><k>outside</k></Ns></Config>"));
    // QFile::link takes the target first and the new link's name second.
    ASSERT_TRUE(QFile::link(install.path(QStringLiteral("Outside")), install.userData(QStringLiteral("out"))));
    ASSERT_TRUE(QFile::link(install.path(QStringLiteral("Outside/secret.xml")),
                            install.userData(QStringLiteral("secret.xml"))));
    // The target does not exist, so there is no real file to resolve; the name must be refused all
    // the same.
    ASSERT_TRUE(QFile::link(install.path(QStringLiteral("Nowhere/env.xml")), install.userData(QStringLiteral("dangling"))));
    ASSERT_TRUE(QFile::link(install.userData(QStringLiteral("sub")), install.userData(QStringLiteral("inner"))));

    for (const char* file : {"out/env.xml", "secret.xml", "dangling"}) {
        LogCapture log;
        EXPECT_EQ(store.SaveGroupFile(QStringLiteral("G"), QString::fromLatin1(file)), 0) << file;
        EXPECT_TRUE(logText(log).contains(QStringLiteral("it is refused"))) << file;
        EXPECT_EQ(store.LoadGroupFile(QStringLiteral("Back"), QString::fromLatin1(file)), 0) << file;
    }
    EXPECT_FALSE(QFile::exists(install.path(QStringLiteral("Outside/env.xml"))));
    EXPECT_FALSE(QFile::exists(install.path(QStringLiteral("Nowhere/env.xml"))));
    // A save through the "secret.xml" link would have replaced "outside" with the store's "v".
    EXPECT_EQ(FileBytes(install.path(QStringLiteral("Outside/secret.xml"))),
              QByteArray("<Config><Ns><k>outside</k></Ns></Config>"));
    // The three refused loads must not even have created the group.
    EXPECT_FALSE(store.FindGroup(QStringLiteral("Back")));

    // A link that stays inside is followed.
    EXPECT_EQ(store.SaveGroupFile(QStringLiteral("G"), QStringLiteral("inner/env.xml")), 1);
    // The file shows up in "sub", the folder the link "inner" leads to.
    EXPECT_TRUE(QFile::exists(install.userData(QStringLiteral("sub/env.xml"))));
}

TEST_F(EnvironmentStorePaths, AScriptsFileLoadsFromWhereItIsSavedAndFirstFromTheInstallation)
{
    // Before the user saved one, the installation's file is the one read.
    ASSERT_TRUE(install.writeFile(QStringLiteral("defaults.xml"), "<Config><Ns><k>installed</k></Ns></Config>"));
    // A bare name is looked for in the user-data folder first and then in the installation's root.
    // Here just the second holds it.
    ASSERT_EQ(store.LoadGroupFile(QStringLiteral("G"), QStringLiteral("defaults.xml")), 1);
    EXPECT_EQ(store.GetConfigValue(QStringLiteral("G"), QStringLiteral("Ns::k")), QStringLiteral("installed"));

    store.SetConfigValue(QStringLiteral("G"), QStringLiteral("Ns::k"), QStringLiteral("mine"));
    ASSERT_EQ(store.SaveGroupFile(QStringLiteral("G"), QStringLiteral("defaults.xml")), 1);
    EXPECT_TRUE(QFile::exists(install.userData(QStringLiteral("defaults.xml"))));

    // The next form reads what the user saved, not the installation's file.
    CLocalImpl next;
    // Both files exist by now, and "mine" shows that the user-data folder is asked first.
    ASSERT_EQ(next.LoadGroupFile(QStringLiteral("G"), QStringLiteral("defaults.xml")), 1);
    EXPECT_EQ(next.GetConfigValue(QStringLiteral("G"), QStringLiteral("Ns::k")), QStringLiteral("mine"));
}

TEST_F(EnvironmentStorePaths, ConfiguredFilesTakeTheUserIdAsOneFolderName)
{
    const QString key = QStringLiteral("StoreUserFile");
    // Saving by key alone finds its path here; "[UserId]" is replaced by the user id when the file
    // is named.
    CMemoryImpl::SetValue(QStringLiteral("File"), key, QStringLiteral("UserData\\[UserId]\\env.xml"));
    store.SetConfigValue(key, QStringLiteral("Ns::k"), QStringLiteral("v"));
    // The id must stay a single folder name. In "../../outside" each slash becomes "_", which
    // gives ".._.._outside"; ".." as a whole becomes "_"; an empty id leaves the file directly in
    // the user-data folder.
    const struct {
        const char* userId;
        const char* saved; // below the user-data folder
    } cases[] = {
        {"kim", "kim/env.xml"},
        {"../../outside", ".._.._outside/env.xml"},
        {"..", "_/env.xml"},
        {"", "env.xml"},
    };
    for (const auto& row : cases) {
        // The install's destructor puts the earlier id back, even when an assertion ends the test
        // early.
        CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QString::fromUtf8(row.userId));
        const QString saved = install.userData(QString::fromUtf8(row.saved));
        // Saving does not make folders, so the user's folder has to be there first.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(saved).absolutePath()));
        EXPECT_EQ(store.SaveGroupFile(key), 1) << row.userId;
        EXPECT_TRUE(QFile::exists(saved)) << row.userId;
    }
    // Loading names the file by the two-part configuration value; before a login
    // "[UserId]" stands for ".".
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QString());
    CMemoryImpl::SetValue(QStringLiteral("StoreLoad"), QStringLiteral("Env"), QStringLiteral("UserData/[UserId]/env.xml"));
    CLocalImpl again;
    // "StoreLoad::Env" is both the configuration value that names the file and the key of the
    // group filled from it. The file read is the "env.xml" saved by the last row above, the one
    // without a user id.
    EXPECT_EQ(again.LoadGroupFile(QStringLiteral("StoreLoad::Env")), 1);
    EXPECT_EQ(again.GetConfigValue(QStringLiteral("StoreLoad::Env"), QStringLiteral("Ns::k")), QStringLiteral("v"));

    // A configured name must stay inside the installation too.
    CMemoryImpl::SetValue(QStringLiteral("File"), key, QStringLiteral("..\\env.xml"));
    EXPECT_EQ(store.SaveGroupFile(key), 0);
    // This absolute path points to an existing file inside the installation and is still refused:
    // a configured name has to be relative.
    CMemoryImpl::SetValue(QStringLiteral("StoreLoad"), QStringLiteral("Env"), install.userData(QStringLiteral("env.xml")));
    EXPECT_EQ(again.LoadGroupFile(QStringLiteral("StoreLoad::Env")), 0);
}

// ---- groups and values

TEST_F(EnvironmentStoreGroups, SetAndRemoveWithAnEmptyKey)
{
    const QString group = QStringLiteral("G");
    // Made by an empty key: the value is kept under the empty key.
    EXPECT_EQ(store.SetConfigValue(group, QStringLiteral("Ns::"), QStringLiteral("v")), 1);
    EXPECT_EQ(store.GetConfigValue(group, QStringLiteral("Ns::")), QStringLiteral("v"));
    store.SetConfigValue(group, QStringLiteral("Ns::a"), QStringLiteral("1"));
    // In an existing namespace an empty key empties it.
    EXPECT_EQ(store.SetConfigValue(group, QStringLiteral("Ns::"), QStringLiteral("w")), 1);
    // "w" is not stored either: with an empty key, the value is kept just when the call creates
    // the namespace.
    EXPECT_TRUE(store.FindGroup(group)->value(QStringLiteral("Ns"))->Values().isEmpty());

    store.SetConfigValue(group, QStringLiteral("Ns::a"), QStringLiteral("1"));
    store.SetConfigValue(group, QStringLiteral("Ns::b"), QStringLiteral("2"));
    EXPECT_EQ(store.RemoveConfigValue(group, QStringLiteral("Ns::a")), 1);
    // The default "gone" comes back when the key is missing, so it stands for "removed" here and
    // below.
    EXPECT_EQ(store.GetConfigValue(group, QStringLiteral("Ns::a"), QStringLiteral("gone")), QStringLiteral("gone"));
    // Removing with an empty key takes the namespace itself away, while setting with one merely
    // empties it.
    EXPECT_EQ(store.RemoveConfigValue(group, QStringLiteral("Ns::")), 1);
    EXPECT_FALSE(store.FindGroup(group)->contains(QStringLiteral("Ns")));
    EXPECT_EQ(store.GetConfigValue(group, QStringLiteral("Ns::b"), QStringLiteral("gone")), QStringLiteral("gone"));

    // Without "::" nothing changes.
    EXPECT_EQ(store.SetConfigValue(group, QStringLiteral("plain"), QStringLiteral("x")), 0);
    EXPECT_EQ(store.RemoveConfigValue(group, QStringLiteral("plain")), 0);
    // The script's SetValue puts a name without "::" into "$ROOT"; the store itself does not
    // accept one.
    EXPECT_EQ(store.SetLocalValue(QStringLiteral("plain"), QStringLiteral("x")), 0);
    EXPECT_EQ(store.GetLocalValue(QStringLiteral("plain"), QStringLiteral("d")), QStringLiteral("d"));
    // "$ROOT" is there although no main value was ever set, and the refused "plain" has added
    // nothing.
    EXPECT_EQ(QStringList(store.MainNamespaces().keys()), QStringList{QStringLiteral("$ROOT")});
}

TEST_F(EnvironmentStoreGroups, LoadsMergeAndTheLaterFileWins)
{
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/one.xml"), "<Config><A><k>1</k><x>one</x></A></Config>"));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/two.xml"), "<Config><A><k>2</k></A><B><m>3</m></B></Config>"));
    // Set before the loads and absent from both files, so it is still there only if loading merges
    // into the group.
    store.SetConfigValue(QStringLiteral("G"), QStringLiteral("A::own"), QStringLiteral("kept"));
    ASSERT_EQ(store.LoadGroupFile(QStringLiteral("G"), QStringLiteral("Data/one.xml")), 1);
    ASSERT_EQ(store.LoadGroupFile(QStringLiteral("G"), QStringLiteral("Data/two.xml")), 1);
    const struct {
        const char* name;
        // "A::k" is in both files, and the second one's "2" wins. "A::x" is in the first alone and
        // survives the second load.
        const char* value;
    } expected[] = {{"A::k", "2"}, {"A::x", "one"}, {"A::own", "kept"}, {"B::m", "3"}};
    for (const auto& row : expected)
        EXPECT_EQ(store.GetConfigValue(QStringLiteral("G"), QString::fromUtf8(row.name)), QString::fromUtf8(row.value))
            << row.name;

    // Merging adds to a group, attaching replaces it.
    CNameSpace extra(QStringLiteral("A"));
    extra.SetAt(QStringLiteral("k"), QStringLiteral("merged"));
    const CNameSpaceMap source{{QStringLiteral("A"), &extra}};
    store.MergeGroup(QStringLiteral("G"), source);
    EXPECT_EQ(store.GetConfigValue(QStringLiteral("G"), QStringLiteral("A::k")), QStringLiteral("merged"));
    EXPECT_EQ(store.GetConfigValue(QStringLiteral("G"), QStringLiteral("A::x")), QStringLiteral("one"));
    // Attaching hands the group over: after a result of 1 it belongs to the store, so the test
    // does not delete it. The check below finds the very same pointer, not a copy.
    auto* replacement = new CLocalImpl::CGroup;
    EXPECT_EQ(store.AttachGroup(QStringLiteral("G"), replacement), 1);
    EXPECT_EQ(store.FindGroup(QStringLiteral("G")), replacement);
    // An empty key is refused, and a refused group stays with the caller, which is why one on the
    // stack can be used here.
    CLocalImpl::CGroup notTaken;
    EXPECT_EQ(store.AttachGroup(QString(), &notTaken), 0);
}

} // namespace
