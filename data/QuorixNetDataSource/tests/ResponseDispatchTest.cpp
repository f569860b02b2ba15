// The response dispatcher: delivered packets to results, events, field values and boxes.
#include "NetSource.h"
#include "TestSupport.h"

#include "LogCapture.h"
#include "RuntimeInterfaces/IBindable.h"
#include "WireProtocol/LocalPacketHeader.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QtEndian>

namespace {

QByteArray word(int value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian<quint16>(quint16(value), bytes.data());
    return bytes;
}

// The body of a fitting answer: name "Samsung ", price 71000.
const QByteArray kRecord = QByteArray("Samsung ") + QByteArray("\x00\x01\x15\x58", 4);

// A data source waiting for an answer under a running form.
struct Receiver {
    Receiver()
    {
        source.Create(0, &setup.form, 1);
        source.AddOnErrorCallBack([](IDataSource*, LPARAM user) { ++reinterpret_cast<Receiver*>(user)->errors; },
                                  reinterpret_cast<LPARAM>(this));
        source.AddOnReceiveCallBack(
            [](IDataSource*, LPARAM user) { ++reinterpret_cast<Receiver*>(user)->received; },
            reinterpret_cast<LPARAM>(this));
        setup.form.waitCursor = 1;
        // As after the request numbered 0.
        source.SetSeqNo(1);
    }
    void Deliver(const QByteArray& packet)
    {
        deliver(source.m_hWnd, PKT_KIND_PLAIN, packet);
        QCoreApplication::processEvents();
    }
    // A submit that the LinkManager double answers at once with the message code and body,
    // under the request's sequence number.
    void Exchange(quint16 code, const QByteArray& body)
    {
        setup.form.waitCursor = 0;
        linkManager.onPacket = [code, body](const LinkManagerDouble::Packet& packet) {
            const int sequence = quint8(packet.bytes.at(LocalPacketHeader::kSize + WirePacket::kLengthSize + 8));
            deliver(HWND(packet.sender), PKT_KIND_PLAIN, DeliveryBytes(code, sequence, body));
        };
        source.SetInput(QStringLiteral("005930"));
        source.DoSubmit(0, 1);
        QCoreApplication::processEvents();
    }
    FormSetup setup;
    NetSource source;
    LinkManagerDouble linkManager;
    BoxRecorder boxes;
    int errors = 0;
    int received = 0;
};

} // namespace

TEST(ResponseDispatch, PacketsToResults)
{
    const QByteArray message = QByteArray(2, '\0') + QByteArray(1, '\0') + QByteArray(1, 4) + word(12) + word(2) + "Hi";
    const QByteArray retry = "Please try again. (1010-1)";
    const QByteArray retryMessage = QByteArray(3, '\0') + QByteArray(1, 1) + word(0) + word(int(retry.size())) + retry;
    const QByteArray error = QByteArray(2, '\0') + QByteArray(1, 5) + word(0) + word(6) + " Oops ";
    const struct {
        const char* name;
        quint16 code;
        QByteArray body;
        const char* event; // the event fired, or empty
        int code_;         // the result's code
        const char* text;  // the result's text
        const char* box;   // the message box shown, or empty
        const char* name_; // Out.name afterwards ("-" for no row)
    } rows[] = {
        {"answer from body byte 0", 0x7FF8, kRecord, "OnReceived", 0, "", "", "Samsung "},
        {"answer from body byte 3", 0x0101, QByteArray(2, 'x') + QByteArray(1, 9) + kRecord, "OnReceived", 0, "", "",
         "Samsung "},
        {"answer from body byte 4", 0x0101, QByteArray(2, 'x') + QByteArray(2, '\0') + kRecord, "OnReceived", 0, "",
         "", "Samsung "},
        {"message", 0x0101, message, "OnError", -1, "Hi", "Hi", "-"},
        {"retry message", 0x0101, retryMessage, "OnError", -1, "Please try again. (1010-1)", "", "-"},
        {"error", 0x0101, error, "OnError", -1, "Oops", "Oops", "-"},
        {"error text longer than the packet", 0x0101, QByteArray(2, '\0') + QByteArray(1, 2) + word(0) + word(500) + "Cut",
         "OnError", -1, "Cut", "Cut", "-"},
        {"push with a text", 0x7FF2, QByteArray(1, 'n') + QByteArray(1, 0x7F) + "Closing at 16:00", "OnError", -1,
         "Closing at 16:00", "Closing at 16:00", "-"},
        {"push without a text", 0xF77F, QByteArray(1, 'n') + QByteArray(1, 0x7E) + "ignored", "OnError", -1, "", "",
         "-"},
        {"certificate error", 0x7FFA, QByteArray(), "OnError", -1, "Certificate error", "Certificate error", "-"},
        {"body that does not fit", 0x7FF8, QByteArray("Samsung"),
         "OnError", -1,
         " : An error occurred while parsing the data.  The format is assumed to be different from the server.",
         "Error Data Name : ", "-"},
    };
    for (const auto& row : rows) {
        Receiver r;
        LogCapture log;
        r.Exchange(row.code, row.body);
        ASSERT_EQ(r.linkManager.packets.size(), 1) << row.name;
        EXPECT_EQ(r.source.ResponseTimer(), -1) << row.name;
        const QString event = QString::fromLatin1(row.event);
        EXPECT_TRUE(fired(r.setup.script, event)) << row.name;
        EXPECT_EQ(r.errors, event == QLatin1String("OnError") ? 1 : 0) << row.name;
        EXPECT_EQ(r.received, event == QLatin1String("OnReceived") ? 1 : 0) << row.name;
        EXPECT_EQ(r.source.GetErrCode(), row.code_) << row.name;
        EXPECT_EQ(r.source.GetErrText(), QString::fromLatin1(row.text)) << row.name;
        if (*row.box)
            EXPECT_TRUE(r.boxes.texts.join(QLatin1Char('|')).contains(QLatin1String(row.box))) << row.name;
        else
            EXPECT_TRUE(r.boxes.texts.isEmpty()) << row.name;
        const QStringList names = r.source.Values(QStringLiteral("Out.name"));
        if (QLatin1String(row.name_) == QLatin1String("-"))
            EXPECT_TRUE(names.isEmpty()) << row.name;
        else
            EXPECT_EQ(names, QStringList{QString::fromLatin1(row.name_)}) << row.name;
        EXPECT_EQ(r.setup.form.waitCursor, 0) << row.name;
    }
}

TEST(ResponseDispatch, AnAcceptedAnswerFollowsTheLoadingLineWithItsResult)
{
    const QByteArray error = QByteArray(2, '\0') + QByteArray(1, 5) + word(0) + word(6) + " Oops ";
    const struct {
        const char* name;
        quint16 code;
        QByteArray body;
        bool result; // a result line follows "Loading..."
    } rows[] = {
        {"answer", 0x7FF8, kRecord, true},
        {"error (its box tells)", 0x0101, error, false},
        {"body that does not fit (its box tells)", 0x7FF8, QByteArray("Samsung"), false},
    };
    for (const auto& row : rows) {
        Receiver r;
        r.Exchange(row.code, row.body);
        const QStringList lines = r.setup.form.logMessages;
        ASSERT_FALSE(lines.isEmpty()) << row.name;
        EXPECT_TRUE(lines.first().endsWith(QStringLiteral(" : Loading..."))) << row.name;
        const QString code = lines.first().section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(lines.size(), row.result ? 2 : 1) << row.name << ": " << lines.join(QLatin1Char('|')).toStdString();
        if (row.result)
            EXPECT_EQ(lines.value(1), code + QStringLiteral(" : ")) << row.name;
    }
    // A stale answer is no result of the request.
    Receiver stale;
    stale.source.SetSeqNo(5);
    stale.Deliver(DeliveryBytes(0x7FF8, 3, kRecord));
    EXPECT_TRUE(stale.setup.form.logMessages.isEmpty());
}

TEST(ResponseDispatch, ServerMessagesLeaveTheOutputAsItWas)
{
    Receiver r;
    r.source.GetField(QStringLiteral("Out.name"))->Add(QStringLiteral("kept"));
    r.Deliver(DeliveryBytes(0x0101, 0, QByteArray(3, '\0') + QByteArray(1, 1) + word(7) + word(2) + "No"));
    EXPECT_EQ(r.source.Values(QStringLiteral("Out.name")), QStringList{QStringLiteral("kept")});
    // A body that does not fit the records clears them.
    r.Deliver(DeliveryBytes(0x7FF8, 0, "short"));
    EXPECT_TRUE(r.source.Values(QStringLiteral("Out.name")).isEmpty());
}

TEST(ResponseDispatch, TruncatedPacketsAreReportedNotRead)
{
    for (const qsizetype length : {qsizetype(0), qsizetype(40), qsizetype(583)}) {
        Receiver r;
        r.Deliver(DeliveryBytes(0x0101, 0, kRecord).left(length));
        EXPECT_EQ(r.errors, 1) << length;
        EXPECT_EQ(r.received, 0) << length;
        EXPECT_EQ(r.setup.form.waitCursor, 0) << length;
    }
    // Headers without a body: nothing to read, an empty answer.
    Receiver r;
    r.Deliver(DeliveryBytes(0x7FF8, 0, {}));
    EXPECT_EQ(r.received, 1);
    EXPECT_EQ(r.errors, 0);
}

TEST(ResponseDispatch, PushNoticeFiresOnlyItsEvent)
{
    Receiver r;
    r.Deliver(DeliveryBytes(0x7FF2, 0, QByteArray("p\x01\x0B", 3) + "notice"));
    EXPECT_TRUE(fired(r.setup.script, QStringLiteral("OnRecvPush")));
    EXPECT_EQ(r.errors, 0);
    EXPECT_EQ(r.received, 0);
    EXPECT_EQ(r.setup.form.waitCursor, 1) << "the wait cursor stays";
}

TEST(ResponseDispatch, StaleAnswersAreDropped)
{
    const struct {
        int sequence;  // the data source's number (the next to send)
        int delivered; // the number the answer carries
        bool useSeq;
        bool accepted;
    } rows[] = {
        {5, 4, false, true}, {5, 3, false, false}, {0, 128, false, true}, {0, 127, false, false}, {5, 3, true, true},
    };
    for (const auto& row : rows) {
        Receiver r;
        setProperty(r.source, "UseSeq", QString::number(row.useSeq));
        r.source.SetSeqNo(row.sequence);
        r.source.GetField(QStringLiteral("Out.name"))->Add(QStringLiteral("old"));
        r.Deliver(DeliveryBytes(0x7FF8, row.delivered, kRecord));
        EXPECT_EQ(r.received, row.accepted ? 1 : 0) << row.sequence << " " << row.delivered;
        EXPECT_EQ(r.errors, 0);
        EXPECT_EQ(r.source.GetSeqNo(), row.delivered);
        EXPECT_EQ(property(r.source, "RecvSeqNo"), QString::number(row.delivered));
        // A stale answer clears the output; an accepted one adds its row.
        const QStringList names = r.source.Values(QStringLiteral("Out.name"));
        EXPECT_EQ(names.isEmpty() ? QString() : names.last(), row.accepted ? QStringLiteral("Samsung ") : QString())
            << row.sequence << " " << row.delivered;
    }
}

TEST(ResponseDispatch, AResetSourceAnswersAsANewOne)
{
    const QByteArray error = QByteArray(2, '\0') + QByteArray(1, 5) + word(0) + word(6) + " Oops ";
    Receiver used;
    used.Exchange(0x7FF8, kRecord);
    ASSERT_EQ(used.received, 1);
    used.Deliver(DeliveryBytes(0x0101, 0, error));
    ASSERT_EQ(used.source.GetErrText(), QStringLiteral("Oops"));
    ASSERT_TRUE(used.source.SetVersionFileMa(QStringLiteral("7"), QStringLiteral("data/x.txt")));
    // A request left without its answer, and a packet delivered but not handled yet.
    used.linkManager.onPacket = nullptr;
    used.source.SetInput(QStringLiteral("000660"));
    used.source.DoSubmit(0, 1);
    ASSERT_EQ(used.source.ResponseTimer(), int(CQuorixNetDataSourceImpl::kResponseTimer));
    deliver(used.source.m_hWnd, PKT_KIND_PLAIN, DeliveryBytes(0x7FF8, 2, kRecord));
    const int received = used.received;
    const int errors = used.errors;
    const int boxes = int(used.boxes.texts.size());

    used.source.Reset();
    QCoreApplication::processEvents();

    EXPECT_EQ(used.received, received) << "the dropped packet is not handled";
    EXPECT_EQ(used.errors, errors);
    EXPECT_EQ(used.boxes.texts.size(), boxes);
    EXPECT_EQ(used.source.ResponseTimer(), -1);
    EXPECT_EQ(used.source.IsBusy(), 0);
    EXPECT_EQ(used.source.GetMsgType(), 0);
    EXPECT_EQ(used.source.GetErrCode(), 0);
    EXPECT_TRUE(used.source.GetErrText().isEmpty());
    EXPECT_TRUE(used.source.GetNextKey().isEmpty());
    EXPECT_TRUE(used.source.TransferKeys().isEmpty());
    EXPECT_EQ(used.source.SeqNo(), 0);
    EXPECT_EQ(used.source.GetSeqNo(), 0);
    EXPECT_EQ(used.source.Parser().m_nRecvBytes, 0);
    EXPECT_TRUE(used.source.Parser().GetNextPacket().isEmpty());
    EXPECT_TRUE(used.source.Values(QStringLiteral("Out.name")).isEmpty());
    EXPECT_TRUE(used.source.Values(QStringLiteral("In.code")).isEmpty());

    // From here it answers as a new data source does, with the callbacks it was set up with.
    // (One receiver at a time: the last box recorder made takes every box.)
    const QList<QByteArray> packets = {DeliveryBytes(0x7FF8, 0, kRecord), DeliveryBytes(0x0101, 0, error),
                                       DeliveryBytes(0x7FF8, 5, kRecord), DeliveryBytes(0x7FF8, 0, "short"),
                                       DeliveryBytes(0x7FF8, 0, kRecord)};
    const auto answers = [&packets](Receiver& r, int received, int errors, int boxes) {
        r.source.SetSeqNo(1);
        r.setup.form.waitCursor = 1;
        QStringList seen;
        for (const QByteArray& packet : packets) {
            r.Deliver(packet);
            seen << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 [%8] [%9]")
                        .arg(r.received - received)
                        .arg(r.errors - errors)
                        .arg(r.boxes.texts.mid(boxes).join(QLatin1Char('|')))
                        .arg(r.source.GetErrCode())
                        .arg(r.source.GetErrText())
                        .arg(r.source.GetSeqNo())
                        .arg(r.setup.form.waitCursor)
                        .arg(r.source.Values(QStringLiteral("Out.name")).join(QLatin1Char('|')))
                        .arg(r.source.Values(QStringLiteral("Out.price")).join(QLatin1Char('|')));
        }
        return seen;
    };
    const QStringList afterReset = answers(used, received, errors, boxes);
    Receiver fresh;
    const QStringList fromNew = answers(fresh, 0, 0, 0);
    EXPECT_EQ(afterReset, fromNew);
    EXPECT_EQ(fresh.received, 2);
}

namespace {

// The owner of a custom-parsing data source: reads the answer during UpdateBinded.
class CustomReader : public IBindable {
public:
    explicit CustomReader(IDataSource* source) : m_source(source) {}
    virtual ~CustomReader() = default;
    QByteArray seen;
    int updating = -1;

    void UpdateBinded() override
    {
        int length = -1;
        const char* data = m_source->GetRecvBuffer(&length);
        seen = QByteArray(data, length);
        updating = m_source->IsUpdate();
    }
    void SetDataSource(IDataSource*) override {}
    int GetBindables(CBindInfo&) override { return 1; }
    int SetBind(IDataSource*) override { return 1; }
    int SetBind(const QString&, IField*) override { return 1; }
    IField* GetBind(const QString&) override { return nullptr; }
    int DeleteBind(IDataSource*) override { return 1; }
    int DeleteBind(IField*) override { return 1; }
    int DeleteBind(const QString&) override { return 1; }
    void UpdateRealBinded(int, const char*, int) override {}
    void UpdateRealTimer() override {}
    void BeforeUpdate() override {}
    int IsNeedUpdate() override { return 1; }

private:
    IDataSource* m_source;
};

} // namespace

TEST(ResponseDispatch, CustomParsingHandsTheBytesToTheOwner)
{
    Receiver r;
    setProperty(r.source, "CustomParsing", QStringLiteral("1"));
    CustomReader reader(&r.source);
    r.source.SetUpdateFuncPtr(&reader);
    r.Deliver(DeliveryBytes(0x0101, 0, QByteArray("ab\x07", 3) + "payload"));
    EXPECT_EQ(reader.seen, QByteArray("payload")) << "exactly the data, nothing past the packet";
    EXPECT_EQ(reader.updating, 1);
    EXPECT_EQ(r.source.IsUpdate(), 0);
    EXPECT_EQ(r.received, 0);
    EXPECT_TRUE(r.source.Values(QStringLiteral("Out.name")).isEmpty()) << "nothing decoded";
    EXPECT_EQ(r.setup.form.waitCursor, 0);
    int length = -1;
    EXPECT_EQ(r.source.GetRecvBuffer(&length), nullptr) << "only during the update";

    // Without an owner nothing is decoded either; the wait cursor is released.
    r.source.SetUpdateFuncPtr(nullptr);
    r.setup.form.waitCursor = 1;
    r.Deliver(DeliveryBytes(0x7FF8, 0, kRecord));
    EXPECT_TRUE(r.source.Values(QStringLiteral("Out.name")).isEmpty());
    EXPECT_EQ(r.setup.form.waitCursor, 0);
}

// As the channel delivers a body: as received its count is the frame length + 572, 4 bytes
// past the body; deciphered or unpacked it is the body's length + 584. Either way the
// reader gets the body's data and nothing after it.
TEST(ResponseDispatch, ReadersGetTheBodyAsTheChannelDeliversIt)
{
    const QByteArray body = QByteArray("ab\x07", 3) + "payload";
    const struct {
        const char* name;
        BYTE flags;
    } forms[] = {{"as received", 0}, {"deciphered", WIRE_FLAG_CIPHER}, {"unpacked", WIRE_FLAG_LZO}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        Receiver r;
        setProperty(r.source, "CustomParsing", QStringLiteral("1"));
        CustomReader reader(&r.source);
        r.source.SetUpdateFuncPtr(&reader);
        WireHeader header;
        header.messageCode = 0x0101;
        header.flags = form.flags;
        // The frame as it came: a packed or enciphered body is of another length.
        const QByteArray frame = WirePacket::build(header, form.flags ? QByteArray(body.size() + 9, 'z') : body);
        const DWORD cbData =
            form.flags ? DeliverySize::rebuilt(DWORD(body.size())) : DeliverySize::asReceived(DWORD(frame.size()));
        const DeliveryBuffer delivery(PKT_KIND_PLAIN, QByteArrayView(frame).first(WirePacket::kPrefixSize), body,
                                      cbData);
        r.Deliver(delivery.bytes().left(delivery.cbData()));
        EXPECT_EQ(reader.seen, QByteArray("payload"));
    }
}

TEST(ResponseDispatch, LateAnswerAfterTheTimeOutIsStillHandled)
{
    Receiver r;
    r.source.SetSeqNo(1);
    SendMessage(r.source.m_hWnd, WM_TIMER, CQuorixNetDataSourceImpl::kResponseTimer, 0);
    EXPECT_EQ(callMethod(r.source, "GetErrorCode"), QStringLiteral("X-0001"));
    EXPECT_EQ(r.errors, 1);
    r.Deliver(DeliveryBytes(0x7FF8, 0, kRecord));
    EXPECT_EQ(r.received, 1);
    EXPECT_EQ(r.source.Values(QStringLiteral("Out.name")), QStringList{QStringLiteral("Samsung ")});
}
