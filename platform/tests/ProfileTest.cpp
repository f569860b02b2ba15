#include "TestSupport.h"

#include "platform/Profile.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <climits>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using platform_test::runPython;

namespace {

// The fixture file, as Windows would have it: CR LF line ends, duplicate sections, odd blanks.
const char* const kFixture =
    "; chart settings\r\n"
    "[Chart]\r\n"
    "Color = 255 \r\n"
    "Name=\"  quoted  \"\r\n"
    "Title='한글 제목'\r\n"
    "Empty=\r\n"
    "NoEquals\r\n"
    "\r\n"
    "[chart]\r\n"
    "Color=1\r\n"
    "[Other Section]\r\n"
    "Key=Value=With=Equals\r\n"
    "  Spaced Key  =   spaced value   \r\n"
    "\r\n"
    "[Numbers]\r\n"
    "neg=-15\r\n"
    "lowest=-2147483648\r\n"
    "hex=0x1F\r\n"
    "lead=  42abc\r\n"
    "text=abc\r\n"
    "big=4294967295\r\n";

// Python writes a text file in an encoding ("cp949", "utf-16" with its mark) exactly as given.
void pythonWrite(const QString& path, const QString& text, const QString& encoding)
{
    runPython(QStringLiteral("import sys; open(sys.argv[1], 'w', encoding=sys.argv[2], newline='')"
                             ".write(sys.stdin.buffer.read().decode('utf-8'))"),
              {path, encoding}, text.toUtf8());
}

// Python reads files back in an encoding, line ends untouched.
QStringList pythonRead(const QStringList& paths, const QString& encoding)
{
    const QByteArray reply = runPython(QStringLiteral(R"(
import sys, json
texts = [open(p, encoding=sys.argv[1], newline='').read() for p in sys.argv[2:]]
sys.stdout.write(json.dumps(texts))
)"), QStringList{encoding} + paths);
    QStringList texts;
    for (const QJsonValue& v : QJsonDocument::fromJson(reply).array())
        texts << v.toString();
    return texts;
}

QString pythonRead(const QString& path, const QString& encoding)
{
    return pythonRead(QStringList{path}, encoding).value(0);
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class Profile : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("ChartSettings.ini"));
        writeBytes(m_file, fixtureBytes());
    }
    // The fixture as Python writes it in this encoding, made once per encoding.
    QByteArray fixtureBytes() const
    {
        static QHash<QString, QByteArray> made;
        if (!made.contains(encoding())) {
            const QString path = m_dir.filePath(QStringLiteral("fixture.ini"));
            pythonWrite(path, QString::fromUtf8(kFixture), encoding());
            made.insert(encoding(), readBytes(path));
        }
        return made.value(encoding());
    }
    QString encoding() const { return QString::fromLatin1(GetParam()); }
    QString expectedText(const QString& from, const QString& to) const
    {
        QString text = QString::fromUtf8(kFixture);
        text.replace(from, to);
        return text;
    }

    QTemporaryDir m_dir;
    QString m_file;
};

INSTANTIATE_TEST_SUITE_P(Encodings, Profile, ::testing::Values("cp949", "utf-16"));

TEST_P(Profile, ReadsStringsWithWindowsRules)
{
    struct Case {
        const char* section;
        const char* key;
        const char* defaultValue;
        const char* expected;
    };
    const Case cases[] = {
        {"chart", "COLOR", "d", "255"},                  // first matching section wins
        {" Chart ", "Color", "d", "255"},                 // names are trimmed
        {"Chart", "Name", "", "  quoted  "},             // one pair of quotes dropped
        {"Chart", "Title", "", "한글 제목"},
        {"Chart", "Empty", "dflt", ""},                  // present but empty is not missing
        {"Chart", "NoEquals", "dflt", "dflt"},
        {"Chart", "Missing", "dflt  ", "dflt"},          // trailing blanks of the default go
        {"Missing", "Color", "d", "d"},
        {"Other Section", "key", "", "Value=With=Equals"},
        {"other section", "spaced key", "", "spaced value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(GetPrivateProfileString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                          QString::fromUtf8(c.defaultValue), m_file),
                  QString::fromUtf8(c.expected));
    }
}

TEST_P(Profile, ReadsIntegersSectionsAndNames)
{
    const std::pair<const char*, int> ints[] = {
        {"neg", -15}, {"lowest", INT_MIN}, {"hex", 31}, {"lead", 42}, {"text", 0}, {"big", -1}, {"missing", 77},
    };
    for (const auto& [key, expected] : ints)
        EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("Numbers"), QString::fromLatin1(key), 77, m_file), expected)
            << key;
    EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("Chart"), QStringLiteral("Empty"), 5, m_file), 5);

    EXPECT_EQ(GetPrivateProfileSection(QStringLiteral("CHART"), m_file),
              (QStringList{QStringLiteral("Color=255"), QStringLiteral("Name=\"  quoted  \""),
                           QStringLiteral("Title='한글 제목'"), QStringLiteral("Empty="), QStringLiteral("NoEquals")}));
    EXPECT_EQ(GetPrivateProfileSectionNames(m_file),
              (QStringList{QStringLiteral("Chart"), QStringLiteral("chart"), QStringLiteral("Other Section"),
                           QStringLiteral("Numbers")}));
    // The file name is matched without regard to case, and "\" separators work.
    const QString otherCase = QDir::toNativeSeparators(m_dir.path()) + QStringLiteral("\\CHARTSETTINGS.INI");
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("Chart"), QStringLiteral("Color"), {}, otherCase),
              QStringLiteral("255"));
    // An absolute name of "\" separators and a step that cleans away, as the chart folders'
    // paths are made, names the file itself for reads and writes; no file of that name is made.
    const QString windowsForm = m_dir.path() + QStringLiteral("\\.\\sub\\..\\ChartSettings.ini");
    const QStringList files = QDir(m_dir.path()).entryList(QDir::Files);
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("Chart"), QStringLiteral("Color"), {}, windowsForm),
              QStringLiteral("255"));
    EXPECT_TRUE(WritePrivateProfileString(QStringLiteral("Numbers"), QStringLiteral("added"), QStringLiteral("9"),
                                          windowsForm));
    EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("Numbers"), QStringLiteral("added"), 0, m_file), 9);
    EXPECT_EQ(CProfileFileReader(windowsForm).GetInt(QStringLiteral("Numbers"), QStringLiteral("added"), 0), 9);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), files);
}

TEST_P(Profile, WritesChangeOnlyTheirLinesAndKeepTheEncoding)
{
    struct Case {
        const char* section;
        const char* key;
        const char* value; // null: delete
        const char* from;  // text of the fixture that changes
        const char* to;
    };
    const Case cases[] = {
        {"CHART", "color", "7", "Color = 255 \r\n", "Color=7\r\n"},
        {"Other Section", "New", "새 값", "spaced value   \r\n", "spaced value   \r\nNew=새 값\r\n"},
        {"Added", "k", "v", "big=4294967295\r\n", "big=4294967295\r\n[Added]\r\nk=v\r\n"},
        {"Chart", "Title", nullptr, "Title='한글 제목'\r\n", ""},
        {"Numbers", "inj", "a\r\n[Evil]\r\nx=1", "big=4294967295\r\n", "big=4294967295\r\ninj=a [Evil] x=1\r\n"},
    };
    QStringList paths;
    for (const Case& c : cases) {
        const QString path = m_dir.filePath(QStringLiteral("case%1.ini").arg(paths.size()));
        writeBytes(path, fixtureBytes());
        const QString value = c.value ? QString::fromUtf8(c.value) : QString();
        EXPECT_TRUE(WritePrivateProfileString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), value, path));
        EXPECT_EQ(readBytes(path).startsWith("\xFF\xFE"), encoding() == QStringLiteral("utf-16"));
        paths << path;
    }
    const QStringList written = pythonRead(paths, encoding());
    ASSERT_EQ(written.size(), paths.size());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(written[i], expectedText(QString::fromUtf8(c.from), QString::fromUtf8(c.to)));
    }
}

// A save of many keys through one writer leaves the bytes the same calls one by one leave,
// writes nothing before its commit, and keeps no change under a name the calls refuse.
TEST_P(Profile, AWriterOfManyKeysLeavesTheBytesOfTheCallsOneByOne)
{
    struct Change {
        const char* section;
        const char* key;   // null: delete the section
        const char* value; // null: delete the key
    };
    const Change changes[] = {
        {"CHART", "color", "7"},         {"Chart", "Title", nullptr},       {"Other Section", "New", "새 값"},
        {"Added", "k", "v"},             {"added", "K", "w"},               {"Numbers", "inj", "a\r\n[Evil]\r\nx=1"},
        {"Other Section", nullptr, nullptr}, {"Numbers", "hex", "0x20"}, {"Added", "k", "v"},
    };
    const QString oneByOne = m_dir.filePath(QStringLiteral("calls.ini"));
    const QString batched = m_dir.filePath(QStringLiteral("writer.ini"));
    writeBytes(oneByOne, fixtureBytes());
    writeBytes(batched, fixtureBytes());
    const auto text = [](const char* t) { return t ? QString::fromUtf8(t) : QString(); };
    for (const Change& c : changes)
        EXPECT_TRUE(WritePrivateProfileString(text(c.section), text(c.key), text(c.value), oneByOne));
    {
        CProfileFileWriter writer(batched);
        for (const Change& c : changes)
            EXPECT_TRUE(writer.Write(text(c.section), text(c.key), text(c.value)));
        EXPECT_FALSE(writer.Write(QStringLiteral("Bad\nName"), QStringLiteral("k"), QStringLiteral("v")));
        EXPECT_FALSE(writer.Write(QStringLiteral("Chart"), QStringLiteral("bad\rkey"), QStringLiteral("v")));
        EXPECT_EQ(readBytes(batched), fixtureBytes());
        EXPECT_TRUE(writer.Commit());
        EXPECT_EQ(readBytes(batched), readBytes(oneByOne));
        // What the writer wrote reads back through the ordinary calls at once.
        EXPECT_EQ(GetPrivateProfileString(QStringLiteral("Numbers"), QStringLiteral("hex"), QString(), batched),
                  QStringLiteral("0x20"));
        EXPECT_TRUE(writer.Commit());
    }
    EXPECT_EQ(readBytes(batched), readBytes(oneByOne));
    // A last line without a line end runs into a line added after it, for the next change
    // as for the next call.
    const QByteArray unended("[A]\r\nx=1");
    writeBytes(oneByOne, unended);
    writeBytes(batched, unended);
    EXPECT_TRUE(WritePrivateProfileString(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("2"), oneByOne));
    EXPECT_TRUE(WritePrivateProfileString(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("5"), oneByOne));
    {
        CProfileFileWriter writer(batched);
        writer.Write(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("2"));
        writer.Write(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("5"));
    }
    EXPECT_EQ(readBytes(batched), readBytes(oneByOne));
    // A writer that was never committed writes its changes when it ends.
    {
        CProfileFileWriter writer(batched);
        writer.Write(QStringLiteral("Late"), QStringLiteral("key"), QStringLiteral("1"));
    }
    EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("late"), QStringLiteral("KEY"), 0, batched), 1);
}

TEST_P(Profile, DeletesEverySectionOfAName)
{
    EXPECT_TRUE(WritePrivateProfileString(QStringLiteral("CHART"), QString(), QString(), m_file));
    EXPECT_EQ(GetPrivateProfileSectionNames(m_file),
              (QStringList{QStringLiteral("Other Section"), QStringLiteral("Numbers")}));
    EXPECT_TRUE(pythonRead(m_file, encoding()).startsWith(QStringLiteral("; chart settings\r\n[Other Section]\r\n")));
    // Deleting what is not there succeeds and changes nothing.
    const QByteArray before = readBytes(m_file);
    EXPECT_TRUE(WritePrivateProfileString(QStringLiteral("Numbers"), QStringLiteral("absent"), QString(), m_file));
    EXPECT_EQ(readBytes(m_file), before);
}

TEST_P(Profile, CharactersOutsideTheAnsiPageSurviveOnlyInUnicodeFiles)
{
    const QString text = QStringLiteral("ā한");
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("Chart"), QStringLiteral("Uni"), text, m_file));
    const QString expected = encoding() == QStringLiteral("utf-16") ? text : QStringLiteral("?한");
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("Chart"), QStringLiteral("Uni"), {}, m_file), expected);
}

TEST(ProfileFiles, NamesBeyondAsciiAreFoundWithoutRegardToCase)
{
    // A UTF-16 file holds every name; each is asked for in another case (the Kelvin sign
    // folds to "k", a letter outside the basic plane is two code units).
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("names.ini"));
    const QString text = QStringLiteral("[Ärger]\r\nΣίγμα=1\r\nkelvin=2\r\n\U00010428x=3\r\nSTRASSE=4\r\n[ЖУРНАЛ]\r\nключ=5\r\n");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    file.close();
    struct Case {
        const char* section;
        const char* key;
        int expected;
    };
    const Case cases[] = {
        {"äRGER", "σΊΓΜΑ", 1}, {"ÄRGER", "\u212Aelvin", 2}, {"ärger", "\U00010400X", 3},
        {"ärger", "strasse", 4}, {"журнал", "КЛЮЧ", 5},      {"ärger", "straße", 0},
        {"Ärger", "ключ", 0},
    };
    const CProfileFileReader reader(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        const QString section = QString::fromUtf8(c.section);
        const QString key = QString::fromUtf8(c.key);
        EXPECT_EQ(GetPrivateProfileInt(section, key, 0, path), c.expected);
        EXPECT_EQ(reader.GetInt(section, key, 0), c.expected);
    }
    // A writer finds the same key and changes its line alone.
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("журнал"), QStringLiteral("КЛЮЧ"), QStringLiteral("6"), path));
    EXPECT_EQ(GetPrivateProfileSection(QStringLiteral("ЖУРНАЛ"), path), QStringList{QStringLiteral("ключ=6")});
}

TEST(ProfileFiles, NewFilesAreAnsiWithCrLf)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("New.ini"));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("새 섹션"), QStringLiteral("키"), QStringLiteral("값"), file));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("새 섹션"), QStringLiteral("둘"), QStringLiteral("2"), file));
    EXPECT_EQ(pythonRead(file, QStringLiteral("cp949")), QStringLiteral("[새 섹션]\r\n키=값\r\n둘=2\r\n"));
    // No folder, no file: the write fails and creates nothing.
    EXPECT_FALSE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"),
                                           dir.filePath(QStringLiteral("missing/x.ini"))));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("missing"))).exists());
    // A name with a line break is refused.
    EXPECT_FALSE(WritePrivateProfileString(QStringLiteral("S\n[T]"), QStringLiteral("k"), QStringLiteral("v"), file));
}

TEST(ProfileFiles, KeepsTheFilesLineEndsAndCase)
{
    QTemporaryDir dir;
    struct Case {
        QByteArray before;
        QByteArray after;
    };
    const Case cases[] = {
        {"[A]\r\nx=1", "[A]\r\nx=1\r\ny=2\r\n"},  // last line without an end
        {"[A]\nx=1\n", "[A]\nx=1\ny=2\n"},        // LF-only file
        {"[A]\n\n[B]\n", "[A]\ny=2\n\n[B]\n"},    // blank line before the next section stays
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("lines.ini"));
        writeBytes(path, c.before);
        // The existing file is found under another spelling of its name.
        EXPECT_TRUE(WritePrivateProfileString(QStringLiteral("a"), QStringLiteral("y"), QStringLiteral("2"),
                                              dir.filePath(QStringLiteral("LINES.INI"))));
        EXPECT_EQ(readBytes(path), c.after) << c.before.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("LINES.INI"))));
    }
}

// A file whose last line has no line end (as an editor may leave it), in each encoding: a
// key added after that line goes on a line of its own, through one call and through a writer
// of many keys, and reads back; every key the file held keeps its value.
TEST(ProfileFiles, AKeyAddedAfterALastLineWithoutAnEndReadsBack)
{
    QTemporaryDir dir;
    struct Case {
        const char* text;    // the file, no line end at its end
        const char* section; // where the keys are added
    };
    const Case cases[] = {
        {"[A]\r\nx=1", "A"},
        {"[A]\nx=1", "A"},
        {"[A]\r\nx=1\r", "A"},
        {"[A]\r\nx=1\r\n;note", "A"},
        {"[A]\r\nx=1\r\n[B]\r\nz=3", "B"},
        {"[A]\r\nx=1\r\n[B]\r\nz=3", "A"},
        {"[A]\r\nx=1\r\n  ", "A"},
        {"[A]", "A"},
        {"[A]\r\nx=1", "New"},
    };
    const auto read = [](const QString& section, const QString& key, const QString& path) {
        return GetPrivateProfileString(section, key, QStringLiteral("(none)"), path);
    };
    for (const char* encoding : {"cp949", "utf-16", "utf-8-sig"}) {
        for (const Case& c : cases) {
            const QString label = QStringLiteral("%1 %2").arg(QLatin1String(encoding), QString::fromUtf8(c.text));
            const QString section = QString::fromLatin1(c.section);
            const QString one = dir.filePath(QStringLiteral("one.ini"));
            const QString many = dir.filePath(QStringLiteral("many.ini"));
            pythonWrite(one, QString::fromUtf8(c.text), QLatin1String(encoding));
            pythonWrite(many, QString::fromUtf8(c.text), QLatin1String(encoding));
            EXPECT_TRUE(WritePrivateProfileString(section, QStringLiteral("y"), QStringLiteral("2"), one)) << qPrintable(label);
            EXPECT_EQ(read(section, QStringLiteral("y"), one), QStringLiteral("2")) << qPrintable(label);
            {
                CProfileFileWriter writer(many);
                writer.Write(section, QStringLiteral("y"), QStringLiteral("2"));
                writer.Write(section, QStringLiteral("w"), QStringLiteral("값"));
                EXPECT_TRUE(writer.Commit()) << qPrintable(label);
            }
            EXPECT_EQ(read(section, QStringLiteral("y"), many), QStringLiteral("2")) << qPrintable(label);
            EXPECT_EQ(read(section, QStringLiteral("w"), many), QStringLiteral("값")) << qPrintable(label);
            for (const QString& path : {one, many}) {
                const bool hasX = QByteArray(c.text).contains("x=1");
                EXPECT_EQ(read(QStringLiteral("A"), QStringLiteral("x"), path), hasX ? QStringLiteral("1") : QStringLiteral("(none)"))
                    << qPrintable(label);
                if (QByteArray(c.text).contains("z=3"))
                    EXPECT_EQ(read(QStringLiteral("B"), QStringLiteral("z"), path), QStringLiteral("3")) << qPrintable(label);
            }
        }
    }
}

// A section's keys read through one reader and written through one writer (which look its
// keys up by name from the second key on) give what the calls key by key give: the first of
// a name, in any case, wins; a missing section is added once; new keys go before the blank
// lines after the section, whatever the line ends; a value that turns an entry into a header,
// a name the file's code page does not write back, and deleted keys change where the next key
// is found; a section of many keys.
TEST(ProfileFiles, ASectionReadAndWrittenInOnePassMatchesTheCallsKeyByKey)
{
    QTemporaryDir dir;
    struct Change {
        const char* key;   // "@0": the file's first key of the section as it reads
        const char* value; // null: delete the key
    };
    struct Case {
        const char* label;
        QByteArray before;
        const char* section;
        std::vector<Change> changes;
    };
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i)
        names.push_back("Key" + std::to_string((i * 7) % 23));
    std::vector<Change> many;
    for (int i = 0; i < 40; ++i)
        many.push_back({names[std::size_t(i)].c_str(), i % 5 == 4 ? nullptr : "v"});
    const QString utf16 = QStringLiteral("[S]\r\nA=1\r\n\r\n[T]\r\nb=2\r\n");
    const Case cases[] = {
        {"duplicates", "[S]\r\na=1\r\nA=2\r\n b =3\r\n[S]\r\nc=4\r\n", "s",
         {{"A", "9"}, {"a", "8"}, {"B", "7"}, {"c", "6"}, {"C", "5"}, {"a", nullptr}, {"a", "4"}, {"A", "3"}}},
        {"missing section", "[T]\r\nx=1\r\n", "S", {{"a", "1"}, {"b", "2"}, {"A", "3"}, {"c", "4"}}},
        {"no file bytes", "", "S", {{"a", "1"}, {"b", "2"}, {"a", "3"}}},
        {"odd line ends", "[S]\na=1\r\n\r\n\n[T]\nb=2", "S", {{"k1", "1"}, {"a", "2"}, {"k2", "3"}, {"k1", "4"}}},
        {"last line unended", "[S]\na=1\r\n[T]\nb=2", "T", {{"c", "1"}, {"b", "2"}, {"d", "3"}, {"c", "5"}}},
        {"entry becomes header", "[S]\r\n[x=1\r\nb=2\r\n", "S", {{"[x", "]"}, {"b", "5"}, {"[x", "1"}, {"b", "6"}}},
        {"name not written back", "[S]\r\n\x80k=1\r\nz=2\r\n", "S", {{"@0", "5"}, {"@0", "6"}, {"z", "7"}, {"@0", "8"}}},
        {"comment-like key", "[S]\r\na=1\r\n", "S", {{";c", "1"}, {"a", "2"}, {";c", "3"}, {"d", "4"}}},
        {"utf-16", QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2),
         "S", {{"a", "9"}, {"B", "8"}, {"b", "7"}, {"A", nullptr}, {"새", "값"}}},
        {"many keys", "[S]\r\nKey1=0\r\nKey3=0\r\n\r\n[T]\r\nKey2=0\r\n", "S", many},
    };
    const QString oneByOne = dir.filePath(QStringLiteral("calls.ini"));
    const QString onePass = dir.filePath(QStringLiteral("writer.ini"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        writeBytes(oneByOne, c.before);
        writeBytes(onePass, c.before);
        const QString section = QString::fromLatin1(c.section);
        const QStringList lines = GetPrivateProfileSection(section, oneByOne);
        const QString first = lines.isEmpty() ? QString() : lines.first().section(u'=', 0, 0);
        const auto keyOf = [&first](const Change& change) {
            return QByteArray(change.key) == "@0" ? first : QString::fromUtf8(change.key);
        };
        const auto valueOf = [](const Change& change) { return change.value ? QString::fromUtf8(change.value) : QString(); };
        for (const Change& change : c.changes)
            EXPECT_TRUE(WritePrivateProfileString(section, keyOf(change), valueOf(change), oneByOne));
        {
            CProfileFileWriter writer(onePass);
            for (const Change& change : c.changes)
                writer.Write(section, keyOf(change), valueOf(change));
            EXPECT_TRUE(writer.Commit());
        }
        EXPECT_EQ(readBytes(onePass), readBytes(oneByOne));

        // Read back through one reader, every key as each call reads it.
        QStringList keys{QStringLiteral("absent"), QStringLiteral("?k")};
        for (const Change& change : c.changes)
            keys << keyOf(change);
        for (const QString& other : {section, QStringLiteral("T"), QStringLiteral("x=")}) {
            const CProfileFileReader reader(onePass);
            for (const QString& key : keys) {
                EXPECT_EQ(reader.GetString(other, key, QStringLiteral("(none)")),
                          GetPrivateProfileString(other, key, QStringLiteral("(none)"), oneByOne))
                    << qPrintable(other + QLatin1Char('/') + key);
            }
            const QStringList lines = GetPrivateProfileSection(other, oneByOne);
            EXPECT_EQ(reader.GetSection(other), lines);
            // The keys of those lines, as they stand before their "=".
            QStringList lineKeys;
            for (const QString& line : lines)
                lineKeys << line.section(u'=', 0, 0).trimmed();
            EXPECT_EQ(reader.GetKeys(other), lineKeys);
        }
    }
}

TEST(ProfileFiles, BrokenFilesGiveDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.ini"));
    writeBytes(path, QByteArray("\xFF\xFE[\0A\0", 6) + QByteArray(7, '\0') + QByteArray("\x80\xFF\x00=]", 5));
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("d"), path),
              QStringLiteral("d"));
    EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("A"), QStringLiteral("k"), 3, path), 3);
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("d"),
                                      dir.filePath(QStringLiteral("absent.ini"))),
              QStringLiteral("d"));
    // A folder where the file should be reads as nothing and takes no write; a path through
    // a file names a missing file.
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("d"), dir.path()),
              QStringLiteral("d"));
    EXPECT_FALSE(WritePrivateProfileString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"), dir.path()));
    // A reader says whether its file was there: a broken file or a folder was, though it reads
    // as nothing; a missing file, or one below a file, was not.
    EXPECT_TRUE(CProfileFileReader(path).Found());
    EXPECT_TRUE(CProfileFileReader(dir.path()).Found());
    EXPECT_FALSE(CProfileFileReader(dir.filePath(QStringLiteral("absent.ini"))).Found());
    EXPECT_FALSE(CProfileFileReader(path + QStringLiteral("/inner.ini")).Found());
    // Of those only the broken file was read.
    EXPECT_TRUE(CProfileFileReader(path).Readable());
    EXPECT_FALSE(CProfileFileReader(dir.path()).Readable());
    EXPECT_FALSE(CProfileFileReader(dir.filePath(QStringLiteral("absent.ini"))).Readable());
    EXPECT_FALSE(CProfileFileReader(path + QStringLiteral("/inner.ini")).Readable());
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("d"),
                                      path + QStringLiteral("/inner.ini")),
              QStringLiteral("d"));
}

// The warnings of the profile category a call gives.
QStringList g_warnings;
QStringList ProfileWarnings(const std::function<void()>& call)
{
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context,
                                                                const QString& text) {
        if (type == QtWarningMsg && QByteArray(context.category) == "kavra.platform.profile")
            g_warnings << text;
    });
    call();
    qInstallMessageHandler(previous);
    return g_warnings;
}

TEST(ProfileFiles, FilesOfTheSameBytesReadAsTheirBytesAndChangeEachAlone)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray bytes;
        int warnings; // each file's
    };
    const Case cases[] = {
        {"code page 949", QByteArray("[A]\r\nk=v\r\n"), 0},
        {"UTF-16", QByteArray("\xFF\xFE[\0A\0]\0\r\0\n\0k\0=\0v\0", 18), 0},
        {"UTF-16 cut short", QByteArray("\xFF\xFE[\0A\0]\0\r\0\n\0k\0=\0v\0\r", 19), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString first = dir.filePath(QStringLiteral("first.ini"));
        const QString second = dir.filePath(QStringLiteral("second.ini"));
        writeBytes(first, c.bytes);
        writeBytes(second, c.bytes);
        for (const QString& path : {first, second}) {
            const QStringList warnings = ProfileWarnings([&path] {
                EXPECT_EQ(GetPrivateProfileString(QStringLiteral("A"), QStringLiteral("k"), QString(), path),
                          QStringLiteral("v"));
            });
            ASSERT_EQ(warnings.size(), c.warnings);
            if (c.warnings)
                EXPECT_TRUE(warnings.first().contains(path)) << warnings.first().toStdString();
        }
        EXPECT_TRUE(WritePrivateProfileString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("w"), second));
        EXPECT_EQ(GetPrivateProfileString(QStringLiteral("A"), QStringLiteral("k"), QString(), first), QStringLiteral("v"));
        EXPECT_EQ(GetPrivateProfileString(QStringLiteral("A"), QStringLiteral("k"), QString(), second), QStringLiteral("w"));
    }
}

// A reader holds a value exactly when writing it would leave the file's bytes as they are.
TEST(ProfileFiles, AReaderHoldsAValueExactlyWhenItsWriteWouldChangeNoByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("holds.ini"));
    struct Case {
        const char* what;
        QByteArray bytes; // null: no file
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"the same text", "[A]\r\nk=1\r\n", "A", "k", "1"},
        {"another value", "[A]\r\nk=1\r\n", "A", "k", "0"},
        {"quoted", "[A]\r\nk=\"1\"\r\n", "A", "k", "1"},
        {"spaced", "[A]\r\nk = 1\r\n", "A", "k", "1"},
        {"other case of the key", "[A]\r\nK=1\r\n", "A", "k", "1"},
        {"no key", "[A]\r\nj=1\r\n", "A", "k", "1"},
        {"no section", "[B]\r\nk=1\r\n", "A", "k", "1"},
        {"no file", QByteArray(), "A", "k", "1"},
        {"a line break", "[A]\r\nk=1\r\n", "A", "k", "1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        if (!c.bytes.isNull())
            writeBytes(path, c.bytes);
        const QByteArray before = c.bytes.isNull() ? QByteArray() : c.bytes;
        const bool holds =
            CProfileFileReader(path).Holds(QLatin1String(c.section), QLatin1String(c.key), QLatin1String(c.value));
        ASSERT_TRUE(WritePrivateProfileString(QLatin1String(c.section), QLatin1String(c.key), QLatin1String(c.value), path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(holds, file.readAll() == before);
    }
}

// Inside a reading each file is read once: another program's change is not seen until the
// reading ends, and every write of this process through the platform is seen at the next
// read, whatever name it gives the file and whichever thread makes it.
TEST(ProfileFiles, AReadingTakesAFileOnceAndSeesEveryWriteOfThisProcess)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.ini"));
    const QString link = dir.filePath(QStringLiteral("link.ini"));
    ASSERT_EQ(::symlink(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);
    const QString section = QStringLiteral("A");
    const QString key = QStringLiteral("k");
    const QString two = QStringLiteral("2");
    const auto value = [&](const QString& name) { return GetPrivateProfileString(section, key, QString(), name); };
    struct Case {
        const char* what;
        bool missing; // the file is not there when first read
        std::function<void()> write; // makes k 2
    };
    const Case cases[] = {
        {"a key written", false, [&] { WritePrivateProfileString(section, key, two, path); }},
        {"a key written through the link", false, [&] { WritePrivateProfileString(section, key, two, link); }},
        {"an edit", false,
         [&] {
             EditPrivateProfile(path, [&](const CProfileFileReader&, CProfileFileWriter& writer) {
                 writer.Write(section, key, two);
             });
         }},
        {"the whole file", false, [&] { WriteFileAtomically(path, "[A]\r\nk=2\r\n"); }},
        {"a copy this process tells of", false,
         [&] {
             NoteFileWritten(path);
             writeBytes(path, "[A]\r\nk=2\r\n");
         }},
        {"another thread's write", false,
         [&] { std::thread([&] { WritePrivateProfileString(section, key, two, path); }).join(); }},
        {"a missing file made", true, [&] { WritePrivateProfileString(section, key, two, path); }},
        {"a missing file made under another case", true,
         [&] { WriteFileAtomically(dir.filePath(QStringLiteral("KEPT.ini")), "[A]\r\nk=2\r\n"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        QFile::remove(dir.filePath(QStringLiteral("KEPT.ini")));
        if (!c.missing)
            writeBytes(path, "[A]\r\nk=1\r\n");
        const QString before = c.missing ? QString() : QStringLiteral("1");
        {
            const ProfileFilesReading reading;
            EXPECT_EQ(value(path), before);
            EXPECT_EQ(value(link), before);
            {
                // One inside another ends with it, keeping what the outer one read.
                const ProfileFilesReading inner;
            }
            // Another program's change is not seen: the reading holds the file as it was.
            if (!c.missing) {
                writeBytes(path, "[A]\r\nk=3\r\n");
                EXPECT_EQ(value(path), QStringLiteral("1"));
                EXPECT_EQ(CProfileFileReader(path).GetInt(section, key, 0), 1);
                writeBytes(path, "[A]\r\nk=1\r\n");
            }
            c.write();
            EXPECT_EQ(value(path), two);
            // (The link names the file of this case, not the one of another case.)
            if (QFileInfo::exists(path)) {
                EXPECT_EQ(value(link), two);
            }
            EXPECT_EQ(CProfileFileReader(dir.filePath(QStringLiteral("KEPT.ini"))).GetString(section, key), two);
        }
        // Outside a reading every read goes to the disk.
        writeBytes(path, "[A]\r\nk=4\r\n");
        EXPECT_EQ(value(path), QStringLiteral("4"));
    }
    // A profile write of the reading's thread keeps the file as it wrote it; a file written
    // that may not be read is read as outside a reading.
    {
        const ProfileFilesReading reading;
        EXPECT_TRUE(WritePrivateProfileString(section, key, two, path));
        writeBytes(path, "[A]\r\nk=5\r\n");
        EXPECT_EQ(value(path), two);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0200), 0);
        EXPECT_TRUE(WritePrivateProfileString(section, key, QStringLiteral("6"), path));
        const bool readable = ::access(QFile::encodeName(path).constData(), R_OK) == 0;
        const CProfileFileReader file(path);
        EXPECT_EQ(file.Readable(), readable);
        EXPECT_EQ(file.GetString(section, key), readable ? QStringLiteral("6") : QString());
    }
    ::chmod(QFile::encodeName(path).constData(), 0600);
}

TEST(ProfileFiles, ConcurrentWritersLoseNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shared.ini"));
    auto writer = [&](const QString& prefix) {
        for (int i = 0; i < 25; ++i)
            WritePrivateProfileString(QStringLiteral("S"), prefix + QString::number(i), QString::number(i), path);
    };
    std::thread a(writer, QStringLiteral("a"));
    std::thread b(writer, QStringLiteral("b"));
    a.join();
    b.join();
    EXPECT_EQ(GetPrivateProfileSection(QStringLiteral("S"), path).size(), 50);
}

TEST(ProfileFiles, AnEditMakesItsChangesToTheFileAsItReadIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.ini"));
    // A missing file reads as empty and is made with the changes.
    EXPECT_TRUE(EditPrivateProfile(path, [](const CProfileFileReader& file, CProfileFileWriter& writer) {
        EXPECT_FALSE(file.Found());
        EXPECT_EQ(file.GetInt(QStringLiteral("User"), QStringLiteral("Count"), -1), -1);
        writer.Write(QStringLiteral("User"), QStringLiteral("Count"), QStringLiteral("1"));
        writer.Write(QStringLiteral("User"), QStringLiteral("Name0"), QStringLiteral("First"));
    }));
    const QByteArray made = readBytes(path);
    EXPECT_EQ(made, QByteArray("[User]\r\nCount=1\r\nName0=First\r\n"));
    // The reader holds the file as it stood; a commit inside the edit makes nothing yet, and
    // the changes are those of the calls one after another.
    EXPECT_TRUE(EditPrivateProfile(path, [&path](const CProfileFileReader& file, CProfileFileWriter& writer) {
        EXPECT_TRUE(file.Found());
        const int n = file.GetInt(QStringLiteral("User"), QStringLiteral("Count"), 0);
        EXPECT_EQ(n, 1);
        writer.Write(QStringLiteral("User"), QStringLiteral("Count"), QString::number(n + 1));
        EXPECT_TRUE(writer.Commit());
        EXPECT_EQ(readBytes(path), QByteArray("[User]\r\nCount=1\r\nName0=First\r\n"));
        EXPECT_FALSE(writer.Write(QStringLiteral("User"), QStringLiteral("Bad\nKey"), QStringLiteral("x")));
        writer.Write(QStringLiteral("User"), QStringLiteral("Name0"), QString());
        writer.Write(QStringLiteral("User"), QStringLiteral("Name1"), QStringLiteral("Second\r\nline"));
        EXPECT_EQ(file.GetString(QStringLiteral("User"), QStringLiteral("Name0")), QStringLiteral("First"));
    }));
    EXPECT_EQ(readBytes(path), QByteArray("[User]\r\nCount=2\r\nName1=Second line\r\n"));
    // An edit that writes nothing leaves the file as it was.
    EXPECT_TRUE(EditPrivateProfile(path, [](const CProfileFileReader&, CProfileFileWriter&) {}));
    EXPECT_EQ(readBytes(path), QByteArray("[User]\r\nCount=2\r\nName1=Second line\r\n"));
    // A file that cannot be read is refused before the edit.
    bool edited = false;
    EXPECT_FALSE(EditPrivateProfile(dir.path(), [&edited](const CProfileFileReader&, CProfileFileWriter&) { edited = true; }));
    EXPECT_FALSE(edited);
}

TEST(ProfileFiles, EditsOfTwoThreadsCountEveryEntry)
{
    // Each edit reads the count and writes the next entry: no other writer of the process
    // comes between the read and the write, so no entry overwrites another.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shared.ini"));
    auto adder = [&path](const QString& prefix) {
        for (int i = 0; i < 25; ++i) {
            EditPrivateProfile(path, [&](const CProfileFileReader& file, CProfileFileWriter& writer) {
                const int n = file.GetInt(QStringLiteral("S"), QStringLiteral("Count"), 0);
                writer.Write(QStringLiteral("S"), QStringLiteral("Count"), QString::number(n + 1));
                writer.Write(QStringLiteral("S"), QStringLiteral("Name%1").arg(n), prefix + QString::number(i));
            });
        }
    };
    std::thread a(adder, QStringLiteral("a"));
    std::thread b(adder, QStringLiteral("b"));
    a.join();
    b.join();
    EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("S"), QStringLiteral("Count"), 0, path), 50);
    QStringList names;
    for (int n = 0; n < 50; ++n)
        names << GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("Name%1").arg(n), QString(), path);
    names.sort();
    QStringList expected;
    for (const char* prefix : {"a", "b"}) {
        for (int i = 0; i < 25; ++i)
            expected << QString::fromLatin1(prefix) + QString::number(i);
    }
    expected.sort();
    EXPECT_EQ(names, expected);
}

} // namespace
