// The response dispatcher of the network data source: packets the channel delivers to its
// window (WM_COPYDATA, handled from the window's queue) sorted into answers decoded into the
// output records, server messages and errors, pushes and file packets, with their results,
// events, message boxes and field values. The data source is a real one under a form whose
// script runs, kept for the process and reset (Reset) before every input; its output is a
// single record (name text 8, price long) and an array record whose rows a six-digit count
// gives (code text 6, quantity short). Message boxes are answered at once, after an event
// loop of their own has run as a shown box's does.
//
// The first two bytes set the data source (asynchronous, use-sequence, custom parsing; its
// sequence number); the rest is a row of steps, each one of:
// - raw bytes, as they stand or behind a zero local header, delivered as a plain or a file
//   packet: handled without fault, whatever they hold;
// - an answer, a server message, an error, a server push with or without a text, a push
//   notice, a certificate error or a file block, made with the wire protocol's writers
//   (WirePacket, DeliveryBuffer) from values of the input: the result code and text, the
//   message box, the event and the values decoded are those the packet asks for; a stale
//   answer clears the output; with custom parsing the owner reads exactly the answer's
//   data, and nothing is decoded;
// - a burst of such raw packets and frames, all queued before the window handles any (so
//   that one arrives while the box of another is shown): all handled, none twice.
// After every step: no more OnReceived and OnError ran than packets came, the output
// records keep as many values in each of their fields, the rows are free again, and an
// error's code is -1.
// Seeds: the packets of the dispatcher's tests (ResponseDispatchTest) in the forms above,
// and raw packets as the tests' DeliveryBytes makes them, written with Python's struct.
#include "DataSourceFuzzSupport.h"

#include "RuntimeInterfaces/IBindable.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QApplication>
#include <QEventLoop>
#include <QHash>
#include <QTimer>
#include <QtEndian>

#include <cstring>

namespace {

const QString kDefinition = QStringLiteral(R"(<request name="q" descript="">
  <input><record name="In" type="1"><field name="code" type="1" size="6"></field></record></input>
  <output>
    <record name="Out" type="1"><field name="name" type="1" size="8"></field>
      <field name="price" type="2" size="4"></field></record>
    <record name="Rows" type="0" sizetype="4"><field name="code" type="1" size="6"></field>
      <field name="qty" type="5" size="2"></field></record>
  </output>
</request>)");

const QString kRetryMessage = QStringLiteral("Please try again. (1010-1)");

// The owner of a custom-parsing data source: reads the answer while it is handed out.
class CustomReader : public IBindable {
public:
    explicit CustomReader(IDataSource* source) : m_source(source) {}
    virtual ~CustomReader() = default;
    QByteArray seen;
    int reads = 0;

    void UpdateBinded() override
    {
        int length = -1;
        const char* data = m_source->GetRecvBuffer(&length);
        seen = data ? QByteArray(data, length) : QByteArray();
        ++reads;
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

class Receiver : public RunningForm, public CQuorixNetDataSourceImpl {
public:
    Receiver()
    {
        SetUpDataSource(*this, *this, kDefinition);
        AddOnErrorCallBack([](IDataSource*, LPARAM user) { ++reinterpret_cast<Receiver*>(user)->errors; },
                           reinterpret_cast<LPARAM>(this));
        AddOnReceiveCallBack([](IDataSource*, LPARAM user) { ++reinterpret_cast<Receiver*>(user)->received; },
                             reinterpret_cast<LPARAM>(this));
        // A shown box runs an event loop of its own until it is answered: packets that
        // arrived meanwhile are handled in it. This box is answered at once.
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            QEventLoop loop;
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
            loop.exec();
            return IDOK;
        });
    }
    ~Receiver() override
    {
        SetUpdateFuncPtr(nullptr);
        SetMessageBoxHook(m_previousHook);
    }

    // The data source and the doubles around it as a new one's would be, then set as the
    // input says.
    void Begin(FuzzInput& in)
    {
        Reset();
        script.Forget();
        form.logMessages.clear();
        form.queryNotifies.clear();
        form.waitCursor = 0;
        boxes.clear();
        errors = 0;
        received = 0;
        reader.seen.clear();
        reader.reads = 0;
        Configure(in);
    }

    void Configure(FuzzInput& in)
    {
        const quint8 options = in.byte();
        m_nAsync = options & 1 ? 0 : 1;
        m_bUseSeq = options & 2 ? 1 : 0;
        m_nCustomParsing = options & 4 ? 1 : 0;
        SetUpdateFuncPtr(options & 4 ? &reader : nullptr);
        SetSeqNo(in.below(130));
    }

    // Hands the bytes to the window as the channel does; the window queues them.
    void Post(const QByteArray& bytes, DWORD kind, DWORD cbData)
    {
        COPYDATASTRUCT copyData;
        copyData.dwData = kind;
        copyData.cbData = cbData;
        copyData.lpData = const_cast<char*>(bytes.constData());
        SendMessage(m_hWnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData));
    }
    // ... and lets it handle them.
    void Deliver(const QByteArray& bytes, DWORD kind, DWORD cbData)
    {
        Post(bytes, kind, cbData);
        QCoreApplication::processEvents();
    }

    QStringList Values(const QString& name)
    {
        QStringList values;
        // The definition stays for the process: its fields are looked up once.
        IField*& field = m_fields[name];
        if (!field)
            field = GetField(name);
        for (int row = 0; field && row < field->GetCount(); ++row)
            values << field->GetAtStr(row);
        return values;
    }
    int Calls(const QString& event) const
    {
        int count = 0;
        for (const auto& call : script.calls)
            count += call.function == event ? 1 : 0;
        return count;
    }
    bool Accepts(int sequence) const
    {
        return !m_nAsync || m_bUseSeq || m_nSeqNo - 1 == sequence || (m_nSeqNo == 0 && sequence == 128);
    }
    bool CustomParsing() const { return m_nCustomParsing != 0; }

    // A bulk announcement among the packets reaches no network.
    int BulkConnect(const QByteArray&, int) override { return -1; }

    CustomReader reader{this};
    QStringList boxes;
    int errors = 0;
    int received = 0;

private:
    MessageBoxHook m_previousHook;
    QHash<QString, IField*> m_fields;
};

// What a packet may change, as it was before the packet.
struct Snapshot {
    explicit Snapshot(Receiver& r)
        : errors(r.errors)
        , received(r.received)
        , boxes(int(r.boxes.size()))
        , pushes(r.Calls(QStringLiteral("OnRecvPush")))
        , reads(r.reader.reads)
        , names(r.Values(QStringLiteral("Out.name")))
        , prices(r.Values(QStringLiteral("Out.price")))
        , codes(r.Values(QStringLiteral("Rows.code")))
        , quantities(r.Values(QStringLiteral("Rows.qty")))
    {
    }
    int errors, received, boxes, pushes, reads;
    QStringList names, prices, codes, quantities;
};

// ---- packets made with the wire protocol's writers

// The delivery of a frame with this message code and body, under the sequence number:
// its size as for a rebuilt body or as for one delivered as received.
DeliveryBuffer frameDelivery(FuzzInput& in, WORD code, const QByteArray& body, BYTE sequence)
{
    WireHeader header;
    header.messageCode = code;
    header.codeByte = sequence;
    const QByteArray frame = WirePacket::build(header, body);
    const DWORD cbData = in.flag() ? DeliverySize::asReceived(DWORD(frame.size()))
                                   : DeliverySize::rebuilt(DWORD(body.size()));
    DeliveryBuffer delivery(PKT_KIND_PLAIN, QByteArrayView(frame).first(WirePacket::kPrefixSize), body, cbData);
    delivery.setCodeText(sequence);
    return delivery;
}

void deliverFrame(Receiver& r, FuzzInput& in, WORD code, const QByteArray& body, BYTE sequence)
{
    const DeliveryBuffer delivery = frameDelivery(in, code, body, sequence);
    r.Deliver(delivery.bytes(), delivery.kind(), delivery.cbData());
}

QByteArray bigEndianWord(int value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian<quint16>(quint16(value), bytes.data());
    return bytes;
}

// Printable text without zero bytes, as the records' texts and the messages hold it.
QByteArray printable(FuzzInput& in, int most)
{
    QByteArray text = in.take(in.below(most + 1));
    for (char& c : text)
        c = char(0x20 + quint8(c) % 0x5F);
    return text;
}

// An answer: the message code and the leading bytes that put its records at body byte 0,
// 3 or 4; then Out and the counted Rows.
void answer(Receiver& r, FuzzInput& in)
{
    const QByteArray name = printable(in, 8).leftJustified(8, ' ');
    const qint32 price = in.number<qint32>();
    const int rows = in.below(4);
    QList<QByteArray> codes;
    QList<qint16> quantities;
    QByteArray records = name;
    records.resize(12);
    qToBigEndian<qint32>(price, records.data() + 8);
    records += QByteArray::number(rows).rightJustified(6, '0');
    for (int row = 0; row < rows; ++row) {
        codes << printable(in, 6).leftJustified(6, ' ');
        quantities << in.number<qint16>();
        records += codes.last() + bigEndianWord(quantities.last());
    }

    WORD code = 0x0101;
    QByteArray body;
    switch (in.below(6)) {
    case 0:
        code = 0x7FF8;
        break;
    case 1:
        code = 0x7FFC;
        break;
    case 2:
        code = 0x7FFE;
        break;
    case 3: { // a push whose first bytes name no other kind; records from body byte 0
        static const char leads[] = {'a', 'n', 'x', 'Q'};
        code = in.flag() ? 0x7FF2 : 0xF77F;
        records[0] = leads[in.below(4)];
        records[1] = char(0x20 + in.below(0x5E));
        break;
    }
    case 4: { // body byte 2 names no message or error: records from byte 3
        const quint8 kind = in.byte();
        body = QByteArray(2, 'x') + char(kind == 0 || kind == 2 || kind == 5 ? kind + 1 : kind);
        break;
    }
    default: // body byte 2 is 0 and byte 3 no message kind: records from byte 4
        body = QByteArray(2, 'x') + '\0' + char(in.flag() ? 0 : 5 + in.below(250));
        break;
    }
    const qsizetype offset = body.size();
    body += records;
    const BYTE sequence = BYTE(in.byte());

    Snapshot before(r);
    deliverFrame(r, in, code, body, sequence);
    if (r.CustomParsing()) {
        // The owner reads the data from the records' first byte to the delivery's end.
        FUZZ_CHECK(r.reader.reads == before.reads + 1);
        const qsizetype data = body.size() - offset;
        FUZZ_CHECK(r.reader.seen.startsWith(body.mid(offset)));
        FUZZ_CHECK(r.reader.seen.mid(data).count('\0') == r.reader.seen.size() - data);
        FUZZ_CHECK(r.Values(QStringLiteral("Out.name")) == before.names);
        FUZZ_CHECK(r.received == before.received && r.errors == before.errors);
        return;
    }
    FUZZ_CHECK(r.errors == before.errors);
    if (!r.Accepts(sequence)) {
        // A stale answer: the output is cleared.
        FUZZ_CHECK(r.received == before.received);
        FUZZ_CHECK(r.Values(QStringLiteral("Out.name")).isEmpty() && r.Values(QStringLiteral("Rows.code")).isEmpty());
        return;
    }
    FUZZ_CHECK(r.received == before.received + 1);
    FUZZ_CHECK(r.GetSeqNo() == sequence);
    QStringList names = before.names;
    QStringList prices = before.prices;
    QStringList codeTexts = before.codes;
    QStringList quantityTexts = before.quantities;
    names << QString::fromLatin1(records.left(8));
    prices << QString::number(price);
    for (int row = 0; row < rows; ++row) {
        codeTexts << QString::fromLatin1(codes.at(row));
        quantityTexts << QString::number(quantities.at(row));
    }
    FUZZ_CHECK(r.Values(QStringLiteral("Out.name")) == names);
    FUZZ_CHECK(r.Values(QStringLiteral("Out.price")) == prices);
    FUZZ_CHECK(r.Values(QStringLiteral("Rows.code")) == codeTexts);
    FUZZ_CHECK(r.Values(QStringLiteral("Rows.qty")) == quantityTexts);
}

// A message or error of the server: the result is -1 with the text, OnError runs, a box
// shows the text unless it is empty or the retry notice, and the output stays.
void message(Receiver& r, FuzzInput& in)
{
    QByteArray text = printable(in, 40);
    if (in.below(8) == 0)
        text = kRetryMessage.toLatin1();
    const int declared = int(text.size()) + in.below(3);
    const int form = in.below(4);
    const bool first = in.flag();
    const quint16 number = in.number<quint16>();
    WORD code = 0x0101;
    QByteArray body;
    switch (form) {
    case 0: // a message: kind 1 or 4 at byte 3, its code, the length and the text
        body = QByteArray(2, 'm') + '\0' + char(first ? 1 : 4) + bigEndianWord(number) + bigEndianWord(declared) + text;
        break;
    case 1: // an error: kind 2 or 5 at byte 2, the length at byte 5, the text from byte 7
        body = QByteArray(2, 'e') + char(first ? 2 : 5) + bigEndianWord(number) + bigEndianWord(declared) + text;
        break;
    case 2: // a push with a text from byte 2
        code = first ? 0x7FF2 : 0xF77F;
        body = QByteArray(1, 'n') + char(0x7F) + text;
        break;
    default: // a push without a text
        code = first ? 0x7FF2 : 0xF77F;
        body = QByteArray(1, 'n') + char(0x7E) + text;
        text.clear();
        break;
    }
    const BYTE sequence = BYTE(in.byte());
    Snapshot before(r);
    deliverFrame(r, in, code, body, sequence);
    const QString expected = QString::fromLatin1(text).trimmed();
    FUZZ_CHECK(r.errors == before.errors + 1 && r.received == before.received);
    FUZZ_CHECK(r.GetErrCode() == -1 && r.GetErrText() == expected);
    const bool boxed = !expected.isEmpty() && expected != kRetryMessage;
    FUZZ_CHECK(r.boxes.size() == before.boxes + (boxed ? 1 : 0));
    if (boxed)
        FUZZ_CHECK(r.boxes.last() == expected);
    FUZZ_CHECK(r.Values(QStringLiteral("Out.name")) == before.names);
    FUZZ_CHECK(r.Values(QStringLiteral("Rows.code")) == before.codes);
}

// Pushes that carry no answer: a notice fires only its event; a certificate error is an
// error with its box; file blocks and pushed files are dropped.
void notice(Receiver& r, FuzzInput& in)
{
    static const char files[] = {'r', 's', 'y'};
    const int kind = in.below(4);
    const QByteArray tail = in.take(in.below(16));
    const WORD push = in.flag() ? 0x7FF2 : 0xF77F;
    const char second = char(in.below(0x7E)); // neither of the two that mark a server text
    const char file = files[in.below(3)];
    const BYTE sequence = BYTE(in.byte());
    Snapshot before(r);
    switch (kind) {
    case 0:
        deliverFrame(r, in, push, QByteArray(1, 'p') + second + char(0x0B) + tail, sequence);
        FUZZ_CHECK(r.Calls(QStringLiteral("OnRecvPush")) == before.pushes + 1);
        FUZZ_CHECK(r.errors == before.errors && r.received == before.received);
        break;
    case 1:
        deliverFrame(r, in, 0x7FFA, tail, sequence);
        FUZZ_CHECK(r.errors == before.errors + 1 && r.GetErrCode() == -1);
        FUZZ_CHECK(r.boxes.size() == before.boxes + 1 && r.boxes.last() == r.GetErrText());
        break;
    case 2:
        deliverFrame(r, in, push, QByteArray(1, file) + second + tail, sequence);
        FUZZ_CHECK(r.errors == before.errors && r.received == before.received);
        break;
    default:
        deliverFrame(r, in, 0x7FD2, tail, sequence);
        FUZZ_CHECK(r.errors == before.errors && r.received == before.received);
        break;
    }
    FUZZ_CHECK(r.Values(QStringLiteral("Out.name")) == before.names);
}

// Bytes from the input: as they stand, or behind a zero local header so that they are the
// frame; queued as a plain packet or as a file packet.
void postRaw(Receiver& r, FuzzInput& in)
{
    const bool framed = in.flag();
    const DWORD kind = in.below(4) == 0 ? PKT_KIND_FILE : PKT_KIND_PLAIN;
    const int length = in.number<quint16>() % 2048;
    QByteArray bytes = in.take(size_t(length));
    if (framed)
        bytes.prepend(QByteArray(LocalPacketHeader::kSize, '\0'));
    r.Post(bytes, kind, DWORD(bytes.size()));
}

// Several packets that arrive before the window handles any: raw ones, and frames of the
// message codes the dispatcher tells apart with bodies from the input. Handled without
// fault, each of them once at most.
int burst(Receiver& r, FuzzInput& in)
{
    static const WORD codes[] = {0x7FF8, 0x0101, 0x7FF2, 0xF77F, 0x7FFA, 0x7FD2, 0x7FFC};
    const int count = 2 + in.below(3);
    for (int i = 0; i < count; ++i) {
        if (in.below(3) == 0) {
            postRaw(r, in);
            continue;
        }
        const WORD code = codes[in.below(int(std::size(codes)))];
        const QByteArray body = in.take(in.below(64));
        const BYTE sequence = BYTE(in.byte());
        const DeliveryBuffer delivery = frameDelivery(in, code, body, sequence);
        r.Post(delivery.bytes(), delivery.kind(), delivery.cbData());
    }
    QCoreApplication::processEvents();
    return count;
}

// The output records keep as many values in each field.
void checkRecords(Receiver& r)
{
    for (const CRecordInfo* record : r.GetParseInfo()->m_arrOutput) {
        for (IField* field : record->m_arrFields)
            FUZZ_CHECK(field->GetCount() == record->m_arrFields.first()->GetCount());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    Receiver& r = KeptDataSource<Receiver>();
    r.Begin(in);
    for (int packets = 0; packets < 8 && !in.atEnd(); ++packets) {
        const int errors = r.errors;
        const int received = r.received;
        int delivered = 1;
        switch (in.below(5)) {
        case 0:
            postRaw(r, in);
            QCoreApplication::processEvents();
            break;
        case 1:
            answer(r, in);
            break;
        case 2:
            message(r, in);
            break;
        case 3:
            notice(r, in);
            break;
        default:
            delivered = burst(r, in);
            break;
        }
        FUZZ_CHECK((r.errors - errors) + (r.received - received) <= delivered);
        if (r.errors != errors)
            FUZZ_CHECK(r.GetErrCode() == -1);
        FUZZ_CHECK(r.IsRowsChange() == 0);
        checkRecords(r);
    }
    return 0;
}
