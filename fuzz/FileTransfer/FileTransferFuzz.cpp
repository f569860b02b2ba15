// File transfer of the network data source: transfers entered with local paths good and
// bad, then file packets (7F D2) with any announced size, chunk and marks, pushed file
// records ('r', 's', 'y') with any id, size, index and length, raw packets, bulk
// announcements whose server hands back the input's bytes (packed with gzip or not), and
// the server push that drops every transfer.
// After every step: no transfer holds more bytes than its announced size and a refused
// transfer reports -102; after the input, nothing was written outside the installation
// folder (local paths with ".." or an absolute path are refused).
// The data source is kept for the process and reset (Reset) before every input.
// Seeds: one input per step kind and a mixed run (corpus/), written by make_corpus.py.
#include "DataSourceFuzzSupport.h"

#include "Memory/MemoryImpl.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QApplication>
#include <QDir>
#include <QtEndian>

#include <dirent.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>

namespace {

const QString kDefinition = QStringLiteral(R"(<request name="q" descript="">
  <input></input>
  <output><record name="Out" type="1"><field name="name" type="1" size="8"></field>
    <field name="price" type="2" size="4"></field></record></output>
</request>)");

// The folder of the run: the installation ("root") and, beside it, where an escaping path
// would land.
QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

QString Root()
{
    return Folder().path() + QStringLiteral("/root");
}

const char* const kServerPaths[] = {"a.txt", "b.txt.gz", "c.gz"};
const char* const kIds[] = {"1", "2", "3"};

QStringList LocalPaths()
{
    return {QStringLiteral("data/a.txt"), QStringLiteral("data\\b.txt.gz"), QStringLiteral("data/x/c.gz"),
            QStringLiteral("../escape.txt"), Folder().path() + QStringLiteral("/absolute.txt"),
            QStringLiteral("data/../../escape2.txt")};
}

QByteArray Gzip(const QByteArray& plain)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out(int(deflateBound(&stream, uLong(plain.size()))) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

class Receiver : public RunningForm, public CQuorixNetDataSourceImpl {
public:
    Receiver()
    {
        SetUpDataSource(*this, *this, kDefinition);
        AddOnErrorCallBack([](IDataSource*, LPARAM user) { ++reinterpret_cast<Receiver*>(user)->errors; },
                           reinterpret_cast<LPARAM>(this));
        m_nBulkReceiveTimeoutMs = 200;
        // As after the request numbered 0: re-injected bulk answers (number 0) are taken.
        SetSeqNo(1);
        m_previousHook = SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
    }
    ~Receiver() override
    {
        CloseFarEnd();
        SetMessageBoxHook(m_previousHook);
    }

    // The data source and the doubles around it as a new one's would be: its reset, and the
    // request options a file request sets.
    void Begin()
    {
        Reset();
        m_strRouting.clear();
        m_bCompress = 0;
        m_bEncrypt = 0;
        SetSeqNo(1);
        script.Forget();
        form.logMessages.clear();
        form.queryNotifies.clear();
        form.waitCursor = 0;
        CloseFarEnd();
        bulkData.clear();
        errors = 0;
    }

    // The bulk server: a connected pair whose far end hands over bulkData and closes.
    int BulkConnect(const QByteArray&, int port) override
    {
        if (port == 0)
            return -1;
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return -1;
        FUZZ_CHECK(::send(ends[1], bulkData.constData(), size_t(bulkData.size()), MSG_NOSIGNAL) == bulkData.size());
        // The far end stays open to take the request; the data ends there.
        ::shutdown(ends[1], SHUT_WR);
        CloseFarEnd();
        m_farEnd = ends[1];
        return ends[0];
    }
    void CloseFarEnd()
    {
        if (m_farEnd >= 0)
            ::close(m_farEnd);
        m_farEnd = -1;
    }

    void Deliver(const QByteArray& bytes, DWORD kind, DWORD cbData)
    {
        COPYDATASTRUCT copyData;
        copyData.dwData = kind;
        copyData.cbData = cbData;
        copyData.lpData = const_cast<char*>(bytes.constData());
        SendMessage(m_hWnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void DeliverFrame(FuzzInput& in, WORD code, const QByteArray& body, DWORD kind = PKT_KIND_PLAIN)
    {
        WireHeader header;
        header.messageCode = code;
        const QByteArray frame = WirePacket::build(header, body);
        const DWORD cbData = in.flag() ? DeliverySize::rebuilt(DWORD(body.size()))
                                       : DeliverySize::asReceived(DWORD(frame.size()));
        DeliveryBuffer delivery(kind, QByteArrayView(frame).first(WirePacket::kPrefixSize), body, cbData);
        Deliver(delivery.bytes(), delivery.kind(), delivery.cbData());
    }

    // No transfer holds more than its announced size.
    void CheckTransfers()
    {
        for (const auto& [key, transfer] : m_transfers) {
            FUZZ_CHECK(transfer.length >= 0);
            // (The length counts the bytes the chunks brought: a chunk that comes twice counts
            // twice, and the file written takes at most the announced size of them.)
            FUZZ_CHECK(transfer.data.size() <= transfer.capacity);
            FUZZ_CHECK(transfer.capacity <= kMaxTransferSize);
        }
    }

    QByteArray bulkData;
    int errors = 0;

private:
    MessageBoxHook m_previousHook;
    int m_farEnd = -1;
};

QByteArray Field(const QByteArray& text, int size)
{
    return text.leftJustified(size, ' ', true);
}

QByteArray Digits(qint64 value, int size)
{
    return QByteArray::number(value).rightJustified(size, '0').right(size);
}

QByteArray Long(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<qint32>(value, bytes.data());
    return bytes;
}

QByteArray Counted(const QByteArray& text)
{
    QByteArray bytes(2, '\0');
    qToBigEndian<quint16>(quint16(text.size()), bytes.data());
    return bytes + text;
}

void Enter(Receiver& r, FuzzInput& in)
{
    const bool download = in.flag();
    const int key = in.below(3);
    const QString local = LocalPaths().at(in.below(6));
    if (download)
        r.RequestFile(QString::fromLatin1(kServerPaths[key]), local);
    else
        r.SetVersionFileMa(QString::fromLatin1(kIds[key]), local);
}

void FilePacket(Receiver& r, FuzzInput& in)
{
    const QByteArray path = kServerPaths[in.below(3)];
    const quint8 marks = in.byte();
    const qint64 total = in.flag() ? qint64(in.dword()) : qint64(in.byte()) * 64;
    const qint64 sent = marks & 4 ? total : in.byte();
    const QByteArray data = in.take(size_t(in.byte()) * 8);
    const QByteArray body = Field(path, 80) + Digits(in.byte(), 4) + Digits(total, 12) + Digits(sent, 12)
        + "20261218093000" + (marks & 1 ? '1' : '0') + (marks & 2 ? '1' : '0') + Field("error", 80) + data + 'T';
    r.DeliverFrame(in, 0x7FD2, body);
}

void PushedFile(Receiver& r, FuzzInput& in)
{
    static const char kinds[] = {'r', 's', 'y'};
    const char kind = kinds[in.below(3)];
    const qint32 id = in.below(3) + 1;
    QByteArray body = QByteArray(1, kind) + Long(id);
    if (kind == 'r') {
        body += Long(in.flag() ? qint32(in.dword()) : qint32(in.byte()) * 64) + Long(0);
    } else if (kind == 's') {
        const qint32 index = in.below(4);
        const qint32 declared = qint32(in.byte()) * 8;
        body += Long(index) + Long(declared) + 'x' + in.take(size_t(in.byte()) * 8);
    }
    r.DeliverFrame(in, in.flag() ? 0x7FF2 : 0xF77F, body);
}

void RawRecord(Receiver& r, FuzzInput& in)
{
    const DWORD kind = in.flag() ? PKT_KIND_FILE : PKT_KIND_PLAIN;
    QByteArray bytes = QByteArray(LocalPacketHeader::kSize, '\0') + in.take(size_t(in.byte()) * 8);
    r.Deliver(bytes, kind, DWORD(bytes.size()));
}

void Bulk(Receiver& r, FuzzInput& in)
{
    const QByteArray path = in.flag() ? QByteArray(257, 'p') : QByteArray(in.below(40), 'q');
    const bool packed = in.flag();
    const int port = in.byte();
    const QByteArray payload = in.take(size_t(in.byte()) * 4);
    r.bulkData = packed ? Gzip(payload) : payload;
    const QByteArray body = QByteArray(4, '\0') + Counted("127.0.0.1") + Counted(QByteArray::number(port))
        + Counted(path) + Counted("65536") + Counted(QByteArray::number(in.below(2)));
    r.DeliverFrame(in, 0x00D2, body, PKT_KIND_FILE);
}

// True when the folder holds an entry (or cannot be read).
bool HoldsEntries(const QString& path)
{
    DIR* listing = ::opendir(QFile::encodeName(path).constData());
    if (!listing)
        return true;
    bool entries = false;
    while (const dirent* entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            entries = true;
            break;
        }
    }
    ::closedir(listing);
    return entries;
}

// The installation as a new run finds it: empty (most inputs write nothing into it).
void EmptyRoot()
{
    if (!HoldsEntries(Root()))
        return;
    QDir(Root()).removeRecursively();
    QDir().mkpath(Root());
}

// Every file of the run lies in the installation: the run's folder holds "root" alone. (Read
// with readdir: a listing of QDir sorts and looks at every entry.)
void CheckFolder()
{
    static const QByteArray folder = QFile::encodeName(Folder().path());
    DIR* listing = ::opendir(folder.constData());
    FUZZ_CHECK(listing);
    int others = 0;
    bool root = false;
    while (const dirent* entry = ::readdir(listing)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        if (std::strcmp(name, "root") == 0)
            root = true;
        else
            ++others;
    }
    ::closedir(listing);
    FUZZ_CHECK(root && others == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication<QApplication>();
    FUZZ_CHECK(Folder().isValid());
    EmptyRoot();
    qputenv("KAVRA_ROOT", QFile::encodeName(Root()));
    // Requests find no LinkManager: none of another run may get them.
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LinkManager"),
                          QStringLiteral("FileTransferFuzz: no LinkManager"));
    FuzzInput in(data, size);
    Receiver& r = KeptDataSource<Receiver>();
    r.Begin();
    for (int step = 0; step < 16 && !in.atEnd(); ++step) {
        const int errors = r.errors;
        const int kind = in.below(6);
        switch (kind) {
        case 0:
            Enter(r, in);
            break;
        case 1:
            FilePacket(r, in);
            break;
        case 2:
            PushedFile(r, in);
            break;
        case 3:
            RawRecord(r, in);
            break;
        case 4:
            Bulk(r, in);
            break;
        default:
            r.DeliverFrame(in, 0x7FF2, QByteArray(1, 'n') + char(0x7E));
            FUZZ_CHECK(r.TransferKeys().isEmpty());
            break;
        }
        if ((kind == 1 || kind == 2) && r.errors != errors)
            FUZZ_CHECK(r.GetErrCode() == -102);
        r.CheckTransfers();
    }
    CheckFolder();
    return 0;
}
