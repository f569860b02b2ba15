#include "ConditionTestSupport.h"

#include "ConditionWatch/DataBase.h"
#include "ExternalTool.h"
#include "TestMain/KilledWrite.h"
#include "TestMain/SavedFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray utf16le(const QString& text)
{
    QByteArray bytes;
    for (const QChar unit : text) {
        bytes.append(char(unit.unicode() & 0xFF));
        bytes.append(char(unit.unicode() >> 8));
    }
    return bytes;
}

// What bzip2 itself makes of a packed file; empty when it cannot open it.
QByteArray unpackWithBzip2(const QByteArray& packed)
{
    const ToolRun run = runExternalTool(QStringLiteral("bzip2"), {QStringLiteral("-dc")}, packed);
    return run.ok() ? run.out : QByteArray();
}

class ConditionFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Guest/SCDictEnc.dat"));
    PackingApplication app;
};

TEST_F(ConditionFile, RoundTripKeepsIdsAndContinuesTheSequence)
{
    {
        ManagerFixture f(path, &app);
        ASSERT_TRUE(f.add(QStringLiteral("{'Code':'005930','ItemType':'S','MinValue':'70000','Note':'kept'}")));
        ASSERT_TRUE(f.add(QStringLiteral("{'Code':'VN30F2412','ItemType':'F','MaxValue':'1300.5'}")));
        ASSERT_TRUE(f.add(QStringLiteral("{'Code':'0001','ItemType':'I'}")));
        f.manager->RemoveData({QStringLiteral("00003")});
        f.manager->RunAllData(1);
    }
    // The packed file is a bzip2 stream of the plain layout and one zero byte.
    const QByteArray plain = unpackWithBzip2(readFile(path));
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_TRUE(plain.startsWith(QByteArray("\xFF\xFE\x00\x00", 4)));
    EXPECT_TRUE(plain.endsWith(QByteArray("\x0A\x00\x00", 3)));
    EXPECT_FALSE(plain.contains(utf16le(QStringLiteral("\r"))));
    EXPECT_TRUE(plain.contains(utf16le(QStringLiteral("'Note':'kept'"))));

    ManagerFixture again(path, &app);
    QList<CDataBase*> items;
    again.manager->GetAllData(items);
    ASSERT_EQ(items.size(), 2);
    auto* stock = dynamic_cast<CDataCondition*>(again.manager->GetDataFromID(QStringLiteral("00001")));
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->GetValue(QStringLiteral("Note")), QStringLiteral("kept"));
    EXPECT_EQ(stock->GetRunning(), 0);
    EXPECT_EQ(again.manager->GetDataFromID(QStringLiteral("00002"))->GetItemType(), typeItemFutures);
    // One request per item type for the codes read.
    ASSERT_EQ(again.link.requests.size(), 2);
    EXPECT_EQ(again.link.requests[0].first, QStringLiteral("100012"));
    EXPECT_EQ(again.link.requests[1].first, QStringLiteral("100015"));

    // The highest ID read is 2: the next item gets 3.
    ASSERT_TRUE(again.add(QStringLiteral("{'Code':'000660','ItemType':'S'}")));
    EXPECT_NE(again.manager->GetDataFromID(QStringLiteral("00003")), nullptr);
}

TEST_F(ConditionFile, NoItemsLeaveAnEmptyFile)
{
    {
        ManagerFixture f(path, &app);
        // A missing file is made, empty.
        EXPECT_TRUE(QFile::exists(path));
        ASSERT_TRUE(f.add(QStringLiteral("{'Code':'A','ItemType':'S'}")));
        EXPECT_GT(readFile(path).size(), 0);
        f.manager->RemoveData({QStringLiteral("00001")});
    }
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(readFile(path).size(), 0);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".tmp")));
    ManagerFixture again(path, &app);
    QList<CDataBase*> items;
    again.manager->GetAllData(items);
    EXPECT_TRUE(items.isEmpty());
}

TEST_F(ConditionFile, ReadsAnyHeaderAndSkipsLinesItCannotStore)
{
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Guest"))));
    const QByteArray plain = QByteArray("\x01\x02\x03\x04", 4)
        + utf16le(QStringLiteral("{'ID':'00007','Code':'A','ItemType':'S'}\n"
                                 "\n"
                                 "not a dictionary\n"
                                 "{'ID':'00008','Code':'B','ItemType':'Q'}\r\n"
                                 "{'ID':'00009','Code':'C','ItemType':'I'}\r\n"));
    // Packed by bzip2 itself: the content and the zero byte the packing adds.
    const ToolRun packed = runExternalTool(QStringLiteral("bzip2"), {QStringLiteral("-c")}, plain + '\0');
    ASSERT_TRUE(packed.ok());
    ASSERT_TRUE(writeFile(path, packed.out));

    ManagerFixture f(path, &app);
    QList<CDataBase*> items;
    f.manager->GetAllData(items);
    EXPECT_EQ(items.size(), 2);
    EXPECT_NE(f.manager->GetDataFromID(QStringLiteral("00007")), nullptr);
    EXPECT_NE(f.manager->GetDataFromID(QStringLiteral("00009")), nullptr);
    EXPECT_TRUE(f.add(QStringLiteral("{'Code':'D','ItemType':'S'}")));
    EXPECT_NE(f.manager->GetDataFromID(QStringLiteral("00010")), nullptr);
}

// A change of the list killed once the new file is complete beside the old one and before it
// replaces it: the old list byte for byte, and read again it is the list as it was.
TEST_F(ConditionFile, AWriteKilledBeforeTheRenameLeavesTheOldList)
{
    {
        ManagerFixture f(path, &app);
        ASSERT_TRUE(f.add(QStringLiteral("{'Code':'005930','ItemType':'S','MinValue':'70000'}")));
    }
    const QByteArray old = readFile(path);
    ASSERT_FALSE(old.isEmpty());
    {
        ManagerFixture f(path, &app);
        const KilledWrite result =
            RunKilledBeforeTheRename([&] { f.add(QStringLiteral("{'Code':'000660','ItemType':'S'}")); }, path);
        EXPECT_EQ(result, KilledWrite::KilledBeforeTheRename) << KilledWriteText(result);
    }
    EXPECT_EQ(readFile(path), old);
    ManagerFixture again(path, &app);
    QList<CDataBase*> items;
    again.manager->GetAllData(items);
    ASSERT_EQ(items.size(), 1);
    auto* kept = dynamic_cast<CDataCondition*>(again.manager->GetDataFromID(QStringLiteral("00001")));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetValue(QStringLiteral("Code")), QStringLiteral("005930"));
}

// The condition files a test wrote and the fuzz target's saved condition files (its inputs
// of the condition-file kind: a first byte other than 0 and 1, the rest packed when the
// second byte is odd) read back as written: loaded into the manager and written again, the
// list loads and writes to the same bytes.
TEST_F(ConditionFile, SavedConditionFilesSaveWhatTheyLoaded)
{
    QList<SavedFile> files;
    for (SavedFile input : FuzzInputs(QStringLiteral("ConditionWatch"))) {
        if (input.bytes.size() < 2 || uchar(input.bytes[0]) <= 1)
            continue;
        const bool packed = uchar(input.bytes[1]) % 2 == 1;
        input.bytes = input.bytes.mid(2);
        if (packed) {
            BYTE* out = nullptr;
            UINT length = 0;
            const QByteArray content = input.bytes + '\0';
            ASSERT_TRUE(app.compress.Compress(&out, &length, reinterpret_cast<const BYTE*>(content.constData()),
                                              UINT(content.size())));
            input.bytes = QByteArray(reinterpret_cast<const char*>(out), qsizetype(length));
            std::free(out);
        }
        // Lists made by hand: the manager writes its items' keys in its own order.
        input.asWritten = false;
        files.append(input);
    }
    {
        ManagerFixture f(path, &app);
        ASSERT_TRUE(f.add(QStringLiteral("{'Code':'005930','ItemType':'S','MinValue':'70000','Note':'내 메모'}")));
        ASSERT_TRUE(f.add(QStringLiteral("{'Code':'VN30F2412','ItemType':'F','MaxValue':'1300.5'}")));
    }
    files.append({QStringLiteral("(written by the manager)"), readFile(path), true});
    const auto loadAndSave = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        if (!writeFile(path, bytes))
            return std::nullopt;
        ManagerFixture f(path, &app);
        QList<CDataBase*> items;
        f.manager->GetAllData(items);
        if (items.isEmpty())
            return std::nullopt;
        f.manager->WriteDict();
        return readFile(path);
    };
    CheckRoundTrips({{"condition files", files, loadAndSave}},
                    [](bool ok, const char* format, const QString& file, const char* what) {
                        EXPECT_TRUE(ok) << format << ": " << file.toStdString() << ": " << what;
                    });
}

TEST_F(ConditionFile, ABrokenFileIsLeftAsItIs)
{
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Guest"))));
    const QByteArray broken("BZh9 this is no bzip2 stream");
    ASSERT_TRUE(writeFile(path, broken));
    {
        ManagerFixture f(path, &app);
        QList<CDataBase*> items;
        f.manager->GetAllData(items);
        EXPECT_TRUE(items.isEmpty());
    }
    // Nothing was loaded, so nothing was rewritten: the user's bytes are still there.
    EXPECT_EQ(readFile(path), broken);
}

} // namespace
