// File transfer: uploads in chunks, downloads answered with file packets (a gzip file made
// by the real gzip, unpacked beside it), files pushed under an id, and the checks on sizes
// and local paths that keep a server's numbers from writing past a buffer or the main folder.
#include "NetSource.h"
#include "TestSupport.h"

#include "LogCapture.h"
#include "TestInstall.h"
#include "WireProtocol/LocalPacketHeader.h"

#include "TestMain/KilledWrite.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

namespace {

constexpr int kChunk = CQuorixNetDataSourceImpl::kFileChunkSize;

QByteArray longBytes(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<qint32>(value, bytes.data());
    return bytes;
}

QByteArray field(const QByteArray& text, int size)
{
    return text.leftJustified(size, ' ', true);
}

QByteArray number(qint64 value, int size)
{
    return QByteArray::number(value).rightJustified(size, '0');
}

// A file block as the server sends it: path, chunk, total, sent so far, time, packed and
// error marks, error text.
QByteArray block(const QByteArray& path, int chunk, qint64 total, qint64 sent, char packed = '0',
                 char error = '0', const QByteArray& errorText = {})
{
    return field(path, 80) + number(chunk, 4) + number(total, 12) + number(sent, 12) + "20261218093000" + packed
        + error + field(errorText, 80);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Random bytes: gzip cannot shrink them, so a packed file spans as many chunks.
QByteArray noise(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// A data source under a running form in a test installation, a LinkManager double that
// keeps the requests, and the events and errors counted.
struct Transfers {
    Transfers()
    {
        source.Create(0, &setup.form, 1);
        source.AddOnErrorCallBack([](IDataSource*, LPARAM user) { ++reinterpret_cast<Transfers*>(user)->errors; },
                                  reinterpret_cast<LPARAM>(this));
        QDir().mkpath(install.path(QStringLiteral("data")));
    }
    // A packet delivered as the channel delivers a frame of this code and body: a plain
    // body as received, an enciphered (0x40) or packed (0x80) one as the channel rebuilt it.
    void Deliver(quint16 code, const QByteArray& body, BYTE flags = 0)
    {
        WireHeader header;
        header.messageCode = code;
        header.flags = flags;
        const QByteArray frame = WirePacket::build(header, body);
        const bool rebuilt = flags == WIRE_FLAG_CIPHER || flags == WIRE_FLAG_LZO;
        const DeliveryBuffer delivery(PKT_KIND_PLAIN, QByteArrayView(frame).first(WirePacket::kPrefixSize), body,
                                      rebuilt ? DeliverySize::rebuilt(DWORD(body.size()))
                                              : DeliverySize::asReceived(DWORD(frame.size())));
        deliver(source.m_hWnd, delivery.kind(), delivery.bytes().left(delivery.cbData()));
        QCoreApplication::processEvents();
    }
    // The bodies of the requests handed to the LinkManager.
    QList<QByteArray> Bodies() const
    {
        QList<QByteArray> bodies;
        for (const LinkManagerDouble::Packet& packet : linkManager.packets)
            bodies << packet.bytes.mid(LocalPacketHeader::kSize + WirePacket::kPrefixSize);
        return bodies;
    }
    // The arguments of each OnFile event (without the object).
    QList<QVariantList> FileEvents() const
    {
        QList<QVariantList> events;
        for (const auto& call : setup.script.calls) {
            if (call.function == QLatin1String("OnFile"))
                events << call.args.mid(call.args.size() - 5);
        }
        return events;
    }
    QString Path(const char* relative) const { return install.path(QString::fromLatin1(relative)); }

    TestInstall install;
    FormSetup setup;
    NetSource source;
    LinkManagerDouble linkManager;
    int errors = 0;
};

QVariantList fileEvent(const QString& server, const QString& local, int result, const QString& text)
{
    return {1, server, local, result, text};
}

} // namespace

TEST(FileTransfer, UploadGoesInChunksOfTheFileBytes)
{
    Transfers t;
    const QByteArray content = noise(30000, 7);
    ASSERT_TRUE(t.install.writeFile(QStringLiteral("data/orders.csv"), content));
    ASSERT_TRUE(t.install.writeFile(QStringLiteral("data/empty.txt"), {}));

    EXPECT_EQ(callMethod(t.source, "SendFile", {QStringLiteral("data\\orders.csv"), QStringLiteral("up/orders.csv")}),
              QStringLiteral("1"));
    const QList<QByteArray> bodies = t.Bodies();
    ASSERT_EQ(bodies.size(), 2);
    const struct {
        const char* chunk;
        const char* sent;
        int from, length;
    } rows[] = {{"0001", "000000015360", 0, kChunk}, {"0002", "000000030000", kChunk, 30000 - kChunk}};
    for (int i = 0; i < 2; ++i) {
        const QByteArray& body = bodies.at(i);
        ASSERT_EQ(body.size(), 204 + rows[i].length) << i;
        EXPECT_EQ(body.left(80), field("up/orders.csv", 80)) << i;
        EXPECT_EQ(body.mid(80, 4), QByteArray(rows[i].chunk)) << i;
        EXPECT_EQ(body.mid(84, 12), QByteArray("000000030000")) << i;
        EXPECT_EQ(body.mid(96, 12), QByteArray(rows[i].sent)) << i;
        EXPECT_TRUE(QByteArray(body.mid(108, 14)).toLongLong() > 20000101000000LL) << i;
        EXPECT_EQ(body.mid(122, 2), QByteArray("00")) << i;
        EXPECT_EQ(body.mid(124, 80), QByteArray(80, ' ')) << i;
        EXPECT_EQ(body.mid(204), content.mid(rows[i].from, rows[i].length)) << "the file's own bytes, chunk " << i;
    }
    EXPECT_EQ(property(t.source, "Routing"), QStringLiteral("PUTF"));
    EXPECT_EQ(t.source.ResponseTimer(), -1) << "no answer is awaited";
    EXPECT_EQ(t.source.GetMsgType(), 'U');
    EXPECT_EQ(t.setup.form.waitCursor, 0);

    // An empty file sends nothing; a missing one is an error.
    EXPECT_EQ(t.source.SendFile(QStringLiteral("data/empty.txt"), QStringLiteral("up/empty.txt")), 1);
    LogCapture log;
    EXPECT_EQ(t.source.SendFile(QStringLiteral("data/none.txt"), QStringLiteral("up/none.txt")), 0);
    EXPECT_TRUE(log.Texts(QStringLiteral("DataSourceQuorixNet")).contains(QStringLiteral("File Open Error(data/none.txt)")));
    EXPECT_EQ(t.linkManager.packets.size(), 2);
}

TEST(FileTransfer, LocalPathsStayBelowTheMainFolder)
{
    Transfers t;
    ASSERT_TRUE(t.install.writeFile(QStringLiteral("data/a.txt"), "abc"));
    const char* refused[] = {"..\\secret.txt", "data/../../secret.txt", "/etc/passwd", "\\etc\\passwd",
                             "C:\\Temp\\a.txt", "", "data\\..\\a.txt"};
    for (const char* path : refused) {
        const QString local = QString::fromLatin1(path);
        EXPECT_FALSE(t.source.RequestFile(QStringLiteral("a.txt"), local)) << path;
        EXPECT_EQ(t.source.SendFile(local, QStringLiteral("a.txt")), 0) << path;
        EXPECT_FALSE(t.source.SetVersionFileMa(QStringLiteral("5"), local)) << path;
    }
    EXPECT_TRUE(t.linkManager.packets.isEmpty());
    EXPECT_TRUE(t.source.TransferKeys().isEmpty());
    // A relative path with backslashes is a path below the main folder.
    EXPECT_EQ(t.source.SendFile(QStringLiteral("data\\a.txt"), QStringLiteral("a.txt")), 1);
    EXPECT_EQ(t.linkManager.packets.size(), 1);
}

TEST(FileTransfer, DownloadInThreeChunksWritesAndUnpacksTheFile)
{
    Transfers t;
    const QByteArray plain = noise(40000, 11);
    const QByteArray packed = Gzip(plain);
    ASSERT_GT(packed.size(), 2 * kChunk) << "three chunks";

    EXPECT_EQ(callMethod(t.source, "GetFile", {QStringLiteral("quotes.txt.gz"), QStringLiteral("data\\quotes.txt.gz")}),
              QStringLiteral("1"));
    ASSERT_EQ(t.Bodies().size(), 1);
    EXPECT_EQ(t.Bodies().first(), field("quotes.txt.gz", 204)) << "the request is the block with the path";
    EXPECT_EQ(property(t.source, "Routing"), QStringLiteral("GETF"));

    qint64 sent = 0;
    for (int chunk = 1; sent < packed.size(); ++chunk) {
        EXPECT_TRUE(t.FileEvents().isEmpty()) << "not before the last chunk";
        const QByteArray data = packed.mid(sent, kChunk);
        sent += data.size();
        // The body ends with one byte that is not part of the chunk.
        t.Deliver(0x7FD2, block("quotes.txt.gz", chunk, packed.size(), sent, '1') + data + 'T');
    }
    EXPECT_EQ(readFile(t.Path("data/quotes.txt.gz")), packed) << "the received file, byte for byte";
    EXPECT_EQ(readFile(t.Path("data/quotes.txt")), plain) << "the unpacked file beside it";
    ASSERT_EQ(t.FileEvents().size(), 1);
    EXPECT_EQ(t.FileEvents().first(),
              fileEvent(QStringLiteral("quotes.txt.gz"), QStringLiteral("data\\quotes.txt.gz"), 0, QString()));
    EXPECT_TRUE(t.source.TransferKeys().isEmpty());
    EXPECT_EQ(t.errors, 0);

    // A packed file whose name is too short to lose three characters stays as it came:
    // cutting them would name the folder above.
    const QByteArray small = Gzip("tiny");
    t.source.RequestFile(QStringLiteral("t.gz"), QStringLiteral("g"));
    t.Deliver(0x7FD2, block("t.gz", 1, small.size(), small.size(), '1') + small + 'T');
    EXPECT_EQ(readFile(t.Path("g")), small);
    // Cut by three, the path would end in the folder above (other programs' files are there).
    EXPECT_FALSE(QFileInfo::exists(t.Path("g").chopped(3))) << "nothing written beside the installation";
    EXPECT_EQ(t.FileEvents().size(), 2);

    // A plain file is written with its announced size.
    t.source.RequestFile(QStringLiteral("notes.txt"), QStringLiteral("data/notes.txt"));
    t.Deliver(0x7FD2, block("notes.txt", 1, 5, 5) + "hello" + 'T');
    EXPECT_EQ(readFile(t.Path("data/notes.txt")), QByteArray("hello"));
}

// A download lands whole or not at all: killed once the new file is complete beside the one
// installed and before it replaces it, the installed file stays byte for byte; let run, the
// download replaces it.
TEST(FileTransfer, ADownloadKilledBeforeTheRenameLeavesTheInstalledFile)
{
    Transfers t;
    const QString installed = t.Path("data/notes.txt");
    QFile file(installed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the installed notes");
    file.close();
    const auto download = [&] {
        t.source.RequestFile(QStringLiteral("notes.txt"), QStringLiteral("data/notes.txt"));
        t.Deliver(0x7FD2, block("notes.txt", 1, 5, 5) + "hello" + 'T');
    };
    const KilledWrite result = RunKilledBeforeTheRename(download, installed);
    EXPECT_EQ(result, KilledWrite::KilledBeforeTheRename) << KilledWriteText(result);
    EXPECT_EQ(readFile(installed), QByteArray("the installed notes"));
    download();
    EXPECT_EQ(readFile(installed), QByteArray("hello"));
}

// A body the channel deciphered or unpacked is delivered with no bytes counted past it: its
// file data is as long as that of the same body delivered as received.
TEST(FileTransfer, EncipheredAndPackedFilePacketsKeepEveryDataByte)
{
    const struct {
        const char* name;
        BYTE flags;
    } forms[] = {{"plain", 0}, {"enciphered", WIRE_FLAG_CIPHER}, {"packed", WIRE_FLAG_LZO}};
    const QByteArray data = noise(2 * kChunk + 100, 5);
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        Transfers t;
        t.source.RequestFile(QStringLiteral("series.bin"), QStringLiteral("data/series.bin"));
        qint64 sent = 0;
        for (int chunk = 1; sent < data.size(); ++chunk) {
            const QByteArray part = data.mid(sent, kChunk);
            sent += part.size();
            t.Deliver(0x7FD2, block("series.bin", chunk, data.size(), sent) + part + 'T', form.flags);
        }
        EXPECT_EQ(readFile(t.Path("data/series.bin")), data);
        EXPECT_EQ(t.errors, 0);
        EXPECT_EQ(t.FileEvents().size(), 1);
    }
}

TEST(FileTransfer, ErrorBlocksAndRefusedSizes)
{
    Transfers t;
    t.source.RequestFile(QStringLiteral("known.txt"), QStringLiteral("data/known.txt"));
    // An error block names the transfer's local path, or "Unknown File"; the transfer stays.
    t.Deliver(0x7FD2, block("known.txt", 0, 0, 0, '0', '1', "No such file"));
    t.Deliver(0x7FD2, block("other.txt", 0, 0, 0, '0', '1', "No such file"));
    EXPECT_EQ(t.FileEvents(),
              (QList<QVariantList>{
                  fileEvent(QStringLiteral("known.txt"), QStringLiteral("data/known.txt"), 1, QStringLiteral("No such file")),
                  fileEvent(QStringLiteral("other.txt"), QStringLiteral("Unknown File"), 1, QStringLiteral("No such file"))}));
    EXPECT_EQ(t.source.TransferKeys(), QStringList{QStringLiteral("known.txt")});
    EXPECT_EQ(t.errors, 0);

    const struct {
        const char* name;
        QByteArray first; // a chunk that starts the transfer well, or empty
        QByteArray bad;
    } rows[] = {
        {"chunk past the announced size", {}, block("known.txt", 1, 10, 10) + QByteArray(20, 'x') + 'T'},
        {"second chunk past the size", block("known.txt", 1, 10, 6) + "abcdef" + 'T',
         block("known.txt", 2, 10, 10) + QByteArray(5, 'x') + 'T'},
        {"size above the limit", {}, block("known.txt", 1, 999999999999, 5) + "hello" + 'T'},
        {"size that is no number", {}, field("known.txt", 80) + "0001" + "abcdefghijkl" + QByteArray(108, ' ') + "x"},
        {"last chunk short of the size", {}, block("known.txt", 1, 10, 10) + "hello" + 'T'},
    };
    for (const auto& row : rows) {
        Transfers r;
        r.source.RequestFile(QStringLiteral("known.txt"), QStringLiteral("data/known.txt"));
        if (!row.first.isEmpty())
            r.Deliver(0x7FD2, row.first);
        LogCapture log;
        r.Deliver(0x7FD2, row.bad);
        EXPECT_EQ(r.errors, 1) << row.name;
        EXPECT_EQ(r.source.GetErrCode(), -102) << row.name;
        EXPECT_TRUE(r.source.TransferKeys().isEmpty()) << row.name;
        EXPECT_FALSE(QFile::exists(r.Path("data/known.txt"))) << row.name;
        EXPECT_TRUE(r.FileEvents().isEmpty()) << row.name;
    }
}

TEST(FileTransfer, AnAnnouncedSizeHoldsNothingUntilItsBytesCome)
{
    Transfers t;
    t.source.RequestFile(QStringLiteral("big.txt"), QStringLiteral("data/big.txt"));
    t.Deliver(0x7FD2, block("big.txt", 1, 256000000, 5) + "hello" + 'T');
    t.source.SetVersionFileMa(QStringLiteral("9"), QStringLiteral("data/pushed.txt"));
    t.Deliver(0x7FF2, QByteArray("r") + longBytes(9) + longBytes(256000000) + longBytes(0));
    EXPECT_EQ(t.source.HeldTransferBytes(), 5);
    // A pushed chunk lands at its place: the gap before it is held as zeros.
    t.Deliver(0x7FF2, QByteArray("s") + longBytes(9) + longBytes(3) + longBytes(3) + 'x' + "abc");
    EXPECT_EQ(t.source.HeldTransferBytes(), 5 + 2 * kChunk + 3);
    EXPECT_EQ(t.source.TransferKeys().size(), 2);
    EXPECT_EQ(t.errors, 0);
    t.Deliver(0x7FF2, QByteArray("y") + longBytes(9));
    EXPECT_EQ(readFile(t.Path("data/pushed.txt")), QByteArray(3, '\0'));
}

TEST(FileTransfer, PushedFileBeginsChunksAndEnds)
{
    Transfers t;
    const QByteArray plain = noise(20000, 3);
    const QByteArray packed = Gzip(plain);
    ASSERT_GT(packed.size(), kChunk);
    const auto begin = [](qint32 id, qint32 size) { return QByteArray("r") + longBytes(id) + longBytes(size) + longBytes(0); };
    const auto chunk = [](qint32 id, qint32 index, const QByteArray& data) {
        return QByteArray("s") + longBytes(id) + longBytes(index) + longBytes(qint32(data.size())) + 'x' + data;
    };
    const QByteArray end = QByteArray("y") + longBytes(77);

    EXPECT_EQ(callMethod(t.source, "SetVersionFileMa", {QStringLiteral("77"), QStringLiteral("data\\master.dat.gz")}),
              QStringLiteral("1"));
    t.setup.form.waitCursor = 4;
    // A begin that comes again starts the file again: what came before it is forgotten.
    t.Deliver(0x7FF2, begin(77, 100));
    t.Deliver(0x7FF2, chunk(77, 1, QByteArray(100, 'z')));
    t.Deliver(0x7FF2, begin(77, int(packed.size())));
    t.Deliver(0x7FF2, chunk(77, 2, packed.mid(kChunk)));
    t.Deliver(0x7FF2, chunk(77, 1, packed.left(kChunk)));
    t.Deliver(0x7FF2, end);

    EXPECT_EQ(readFile(t.Path("data/master.dat.gz")), packed);
    EXPECT_EQ(readFile(t.Path("data/master.dat")), plain);
    const QString target = QDir::cleanPath(t.install.root() + QStringLiteral("/data/master.dat"));
    EXPECT_EQ(t.FileEvents(), (QList<QVariantList>{fileEvent(target, QStringLiteral("data\\master.dat.gz"), 77, QStringLiteral("y"))}));
    EXPECT_EQ(t.errors, 0);
    EXPECT_TRUE(t.source.TransferKeys().isEmpty());
    EXPECT_EQ(t.setup.form.waitCursor, 0) << "each chunk and the end release it";

    // Chunks that do not fit their buffer, or come before a begin, are refused.
    const struct {
        const char* name;
        QByteArray push;
    } refused[] = {
        {"chunk past the size", chunk(5, 1, QByteArray(11, 'a'))},
        {"chunk at a far index", chunk(5, 3, QByteArray(1, 'a'))},
        {"chunk index 0", chunk(5, 0, QByteArray(1, 'a'))},
        {"length past the packet", QByteArray("s") + longBytes(5) + longBytes(1) + longBytes(9000) + "x" + "abc"},
        {"size above the limit", begin(5, 256000001)},
    };
    for (const auto& row : refused) {
        Transfers r;
        r.source.SetVersionFileMa(QStringLiteral("5"), QStringLiteral("data/p.txt"));
        r.Deliver(0x7FF2, begin(5, 10));
        r.Deliver(0x7FF2, row.push);
        EXPECT_EQ(r.errors, 1) << row.name;
        EXPECT_EQ(r.source.GetErrCode(), -102) << row.name;
        EXPECT_TRUE(r.source.TransferKeys().isEmpty()) << row.name;
    }
    // A chunk before any begin.
    Transfers r;
    r.source.SetVersionFileMa(QStringLiteral("5"), QStringLiteral("data/p.txt"));
    r.Deliver(0x7FF2, chunk(5, 1, "abc"));
    EXPECT_EQ(r.source.GetErrCode(), -102);
}

TEST(FileTransfer, ServerTextPushDropsEveryTransfer)
{
    Transfers t;
    BoxRecorder boxes;
    t.source.RequestFile(QStringLiteral("a.txt"), QStringLiteral("data/a.txt"));
    t.source.SetVersionFileMa(QStringLiteral("9"), QStringLiteral("data/b.txt"));
    EXPECT_EQ(t.source.TransferKeys().size(), 2);
    t.Deliver(0x7FF2, QByteArray(1, 'n') + char(0x7E));
    EXPECT_TRUE(t.source.TransferKeys().isEmpty());
}
