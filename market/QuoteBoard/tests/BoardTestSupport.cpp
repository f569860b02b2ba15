/*
 * Builds answers and real-time records as raw bytes and drives the control with them. A builder
 * fills a CPacketData field by field, and Respond or Push names the code in the shared
 * BoardTraffic and sends the bytes to the board's window as a message. What the board sends in
 * turn is recorded in the same BoardTraffic by the link that SetUp installs, where tests read it.
 * MakeBoard has to come before Respond, Push and the functions that read the grid, since they go
 * through the board.
 */
#include "BoardTestSupport.h"

#include "Memory/MemoryImpl.h"
#include "platform/Window.h"

#include <QDir>

#include <cstring>
#include <QFile>

namespace {

// A text is its length as a word and then its bytes, with no end mark. An empty text still writes
// the word, and a text has to be shorter than 65536 bytes for its length to fit.
void AddText(CPacketData& p, const QByteArray& text)
{
    p.AddWord(WORD(text.size()));
    p.AddBinary(text.constData(), long(text.size()));
}

// The sign byte stands before the value and is independent of it. A negative value such as -50
// passes as its two's complement bits.
void AddSigned(CPacketData& p, int sign, int value)
{
    const char byte = char(sign);
    p.AddBinary(&byte, 1);
    p.AddLong(ULONG(value));
}

void AddQuote(CPacketData& p, int sign, int price, int amount)
{
    AddSigned(p, sign, price);
    p.AddLong(ULONG(amount));
}

// The values every layout opens with: ceiling, floor, reference, average, open, high, low
// and the last price.
void AddOpening(CPacketData& p, const BoardRow& row)
{
    AddSigned(p, 1, row.ceiling);
    AddSigned(p, 4, row.floor);
    // The reference is the one price here without a sign byte. Adding one would shift all fields
    // after it.
    p.AddLong(ULONG(row.reference));
    AddSigned(p, 3, 0);
    for (int i = 0; i < 3; ++i)
        AddSigned(p, 3, 0);
    AddSigned(p, row.lastSign, row.last);
}

// Match volume, total volume, two values, the book (bid 1, offer 1, then levels 2 and 3 empty)
// and the four order values.
void AddVolumesAndBook(CPacketData& p, const BoardRow& row)
{
    p.AddLong(ULONG(row.matchVolume));
    p.AddLong(ULONG(row.totalVolume));
    p.AddLong(0);
    p.AddLong(0);
    AddQuote(p, 2, row.bid1, row.bid1Volume);
    AddQuote(p, 5, row.offer1, row.offer1Volume);
    // Two empty levels with a bid and an offer each make four quotes.
    for (int i = 0; i < 4; ++i)
        AddQuote(p, 3, 0, 0);
    for (int i = 0; i < 4; ++i)
        p.AddLong(0);
}

QByteArray Bytes(const CPacketData& p)
{
    return QByteArray(p.GetData(), int(p.GetLength()));
}

// Gives exactly `width` bytes: CCC at width 12 gets nine blanks, and a longer code is cut. The
// records that use it have no length words, so a wrong width would move what follows.
QByteArray Padded(const QString& code, int width)
{
    return code.toLatin1().leftJustified(width, ' ', true);
}

} // namespace

QByteArray StockListAnswer(const QList<BoardRow>& rows)
{
    CPacketData p;
    p.AddWord(WORD(rows.size()));
    for (const BoardRow& row : rows) {
        AddText(p, row.code.toLatin1());
        AddOpening(p, row);
        // The change has a sign byte of its own, filled with the sign of the last price.
        AddSigned(p, row.lastSign, row.change);
        p.AddLong(0); // change rate
        AddVolumesAndBook(p, row);
        AddSigned(p, 3, 0); // expected price
        AddText(p, row.session);
        for (int i = 0; i < 3; ++i)
            p.AddLong(0);
        p.AddDouble(0);
        p.AddDouble(0);
        p.AddLong(0);
    }
    // Stands where IndexListAnswer tells whether a key follows; 0 ends the answer.
    p.AddLong(0);
    return Bytes(p);
}

QByteArray IndexListAnswer(const QList<BoardRow>& rows, const QByteArray& key)
{
    CPacketData p;
    p.AddWord(WORD(rows.size()));
    for (const BoardRow& row : rows) {
        AddText(p, row.code.toLatin1());
        AddOpening(p, row);
        // In this layout the sign byte is followed directly by the rate as a double. The amount of
        // the change has no field, so row.change is not sent.
        const char sign = char(row.lastSign);
        p.AddBinary(&sign, 1);
        p.AddDouble(0); // change rate
        AddVolumesAndBook(p, row);
        AddSigned(p, 3, 0);
        AddText(p, row.session);
        for (int i = 0; i < 3; ++i)
            p.AddLong(0);
        p.AddDouble(0);
        p.AddDouble(0);
        p.AddLong(0);
    }
    // The key's text is written only after a 1; after a 0 the answer ends.
    p.AddLong(key.isEmpty() ? 0 : 1);
    if (!key.isEmpty())
        AddText(p, key);
    return Bytes(p);
}

QByteArray FuturesListAnswer(const QString& code, int maturity, int reference, int last, const QByteArray& session)
{
    CPacketData p;
    p.AddWord(1);
    AddText(p, code.toLatin1());
    p.AddLong(ULONG(maturity));
    p.AddLong(ULONG(reference));
    // The limits are derived from the reference: 130000 gives a ceiling of 131000 and a floor of
    // 129000.
    AddSigned(p, 1, reference + 1000);
    AddSigned(p, 4, reference - 1000);
    // All three bids stand before the last price and the offers after the volumes, unlike the book
    // of the other two lists, where bid and offer alternate.
    for (int i = 0; i < 3; ++i)
        AddQuote(p, 2, 0, 0); // bids
    AddSigned(p, 2, last);
    p.AddLong(7); // match, total and negotiated volume
    p.AddLong(2300);
    p.AddLong(0);
    for (int i = 0; i < 3; ++i)
        AddQuote(p, 5, 0, 0); // offers
    // A last price of 130500 over a reference of 130000 sends 500. The sign byte is 2 whatever the
    // difference.
    AddSigned(p, 2, last - reference);
    p.AddLong(0); // change rate
    for (int i = 0; i < 4; ++i)
        p.AddLong(0);
    for (int i = 0; i < 4; ++i)
        AddSigned(p, 3, 0);
    p.AddLong(35000); // open interest and its change
    p.AddLong(0);
    AddText(p, QByteArray());
    // The session and "Normal" run together as one text under one length.
    AddText(p, session + "Normal");
    p.AddLong(0);
    return Bytes(p);
}

QByteArray FuturesTradeRecord(const QString& code, float last, float change, int matchVolume, int totalVolume)
{
    // Sends the bits of the float. Passing the float itself to AddLong would convert the number:
    // 1.5 would arrive as 1 and not as the bits 0x3FC00000.
    const auto addFloat = [](CPacketData& p, float value) {
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        p.AddLong(bits);
    };
    CPacketData p;
    // Twelve bytes of code and three times of eight bytes make a head of 36 bytes, without length
    // words.
    const QByteArray head = Padded(code, 12) + QByteArray("09:00:0009:00:0009:00:00");
    p.AddBinary(head.constData(), long(head.size()));
    for (int i = 0; i < 5; ++i) { // ceiling, floor, open, high, low
        p.AddBinary("\3", 1);
        addFloat(p, 0);
    }
    p.AddBinary("\2", 1);
    addFloat(p, last);
    // Unlike in TradeRecord, two blanks and no sign byte stand before the change; the float
    // carries its own sign.
    p.AddBinary("  ", 2);
    addFloat(p, change);
    for (int i = 0; i < 9; ++i)
        addFloat(p, 0);
    p.AddBinary(" ", 1);
    p.AddLong(ULONG(matchVolume));
    p.AddBinary("   ", 3);
    p.AddLong(ULONG(totalVolume));
    p.AddLong(0);
    for (int i = 0; i < 2; ++i) {
        p.AddBinary("\3", 1);
        addFloat(p, 0);
    }
    p.AddBinary("  ", 2);
    for (int i = 0; i < 10; ++i)
        p.AddLong(0);
    return Bytes(p);
}

// Only the code, the last price with its sign and the two volumes vary; the other fields are
// fixed.
QByteArray TradeRecord(const QString& code, int last, int lastSign, int matchVolume, int totalVolume)
{
    CPacketData p;
    const QByteArray head = Padded(code, 12) + QByteArray("09:00:0009:00:0009:00:00");
    p.AddBinary(head.constData(), long(head.size()));
    AddSigned(p, 1, 0);  // ceiling
    AddSigned(p, 4, 0);  // floor
    // Counting four bytes for a long, the head and two signed values end at 36 + 5 + 5 = 46, and
    // the two blanks bring the reference to 48. The blanks further down are part of the layout in
    // the same way, so none can be dropped.
    p.AddBinary("  ", 2);
    p.AddLong(0);        // reference
    for (int i = 0; i < 4; ++i)
        AddSigned(p, 3, 0); // average, open, high, low
    AddSigned(p, lastSign, last);
    AddSigned(p, lastSign, 0); // change
    p.AddBinary("  ", 2);
    p.AddLong(0);
    p.AddLong(0);        // rates
    p.AddBinary(" ", 1); // side
    p.AddLong(ULONG(matchVolume));
    p.AddBinary("   ", 3);
    p.AddLong(ULONG(totalVolume));
    p.AddLong(0);        // value
    AddSigned(p, 3, 0);  // bid
    AddSigned(p, 3, 0);  // offer
    p.AddBinary("  ", 2);
    for (int i = 0; i < 10; ++i)
        p.AddLong(0);
    return Bytes(p);
}

QByteArray QuoteRecord(const QString& code, int bid1, int bid1Volume, int offer1, int offer1Volume)
{
    CPacketData p;
    const QByteArray head = Padded(code, 12) + QByteArray("09:00:00");
    p.AddBinary(head.constData(), long(head.size()));
    AddSigned(p, 3, 0);
    AddSigned(p, 3, 0);
    p.AddBinary("  ", 2);
    p.AddLong(0);
    p.AddLong(0);
    // Bid and offer of one level stand together, with ten levels always written. Only the first
    // has values; the others are zeros that keep the later fields in place.
    for (int level = 0; level < 10; ++level) {
        AddSigned(p, 2, level == 0 ? bid1 : 0);
        AddSigned(p, 5, level == 0 ? offer1 : 0);
        p.AddBinary("  ", 2);
        p.AddLong(ULONG(level == 0 ? bid1Volume : 0));
        p.AddLong(ULONG(level == 0 ? offer1Volume : 0));
        p.AddLong(0);
        p.AddLong(0);
    }
    for (int i = 0; i < 19; ++i)
        p.AddLong(0);
    AddSigned(p, 3, 0); // expected price
    p.AddBinary(" ", 1);
    p.AddBinary("  ", 2);
    return Bytes(p);
}

// Reads a request in the order of its fields: a long and a text are passed over, and the second
// text is the code list. The reads move through the buffer, so the two unused ones cannot be left
// out.
QString RequestedCodes(const QByteArray& body)
{
    CPacketData p;
    p.SetReadBuffer(body.constData(), long(body.size()));
    p.GetLong();
    p.GetString(p.GetWord());
    return p.GetString(p.GetWord());
}

void BoardFixture::SetUp()
{
    ASSERT_TRUE(install.isValid());
    // The folders of this test's installation, not those an earlier test's store read.
    CMemoryImpl::Reset();
    // The user must match the folder in UserConfigPath, or the board would look for its settings
    // elsewhere than where the tests write them.
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QStringLiteral("trader1"));
    holder.resize(1400, 400);
    form.application = &application;
    form.script = &script;
    wrapper = new CDisplayboardWrapper;
    wrapper->SetName(QStringLiteral("board"));
    // Has to be set before Create. The links made here write to the fixture's one BoardTraffic, so
    // the record goes on when a test makes a second board.
    wrapper->SetDataLinkFactory([this](HWND, IFormCtrl*, int) { return new RecordingBoardLink(&traffic); });
    wrapper->m_rcReal = CRealRect(0, 0, 1360, 300);
    ASSERT_EQ(wrapper->Create(holder.hwnd, &form, 7), 1);
    holder.show();
}

void BoardFixture::TearDown()
{
    // Done here because the window, form, script and traffic the wrapper uses are members that
    // live until the fixture itself goes. If SetUp stopped early the pointer is still null, which
    // delete accepts.
    delete wrapper;
    CMemoryImpl::Reset();
}

bool BoardFixture::MakeBoard(int type, int subType)
{
    if (Call("SetControlType", {type, subType}) != 1)
        return false;
    // Follows SetControlType, since that call makes the board. The source reads `now` at each
    // call, so a test moves the time by changing that member.
    Board()->SetTickSource([this] { return now; });
    return true;
}

int BoardFixture::Call(const char* method, const QVariantList& args)
{
    CTypeInfo* info = wrapper->GetTypeInfo(QString::fromLatin1(method));
    // -100 keeps an unknown name apart from a method's own 0 or 1; `value` then keeps its earlier
    // content.
    if (!info)
        return -100;
    // doFunction takes a pointer to a list it may change, so it gets a copy of the arguments.
    QVariantList pack = args;
    void* result = nullptr;
    const int answer = info->doFunction(wrapper, &pack, info->GetFormat(), result);
    value = result ? FakeScript::ValueOf(result) : QVariant();
    return answer;
}

void BoardFixture::Respond(const char* tr, const QByteArray& bytes)
{
    // The board asks the link for the code while it handles the message, so the code must be set
    // first. SendMessage returns only after the handling, so the bytes stay valid throughout and
    // the code can be cleared afterwards.
    traffic.currentTr = QString::fromLatin1(tr);
    SendMessage(Board()->GetSafeHwnd(), WM_BOARD_DATA_RESPONSE, WPARAM(bytes.constData()), LPARAM(bytes.size()));
    traffic.currentTr.clear();
}

void BoardFixture::Push(const char* type, const QByteArray& bytes)
{
    traffic.currentType = QString::fromLatin1(type);
    SendMessage(Board()->GetSafeHwnd(), WM_BOARD_DATA_REALTIME, WPARAM(bytes.constData()), LPARAM(bytes.size()));
    traffic.currentType.clear();
}

int BoardFixture::BackColourId(int col, long row) const
{
    CUGCell cell;
    Grid()->GetCell(col, row, &cell);
    return cell.GetBackColor().GetID();
}

int BoardFixture::TextColourId(int col, long row) const
{
    CUGCell cell;
    Grid()->GetCell(col, row, &cell);
    return cell.GetTextColor().GetID();
}

QString BoardFixture::UserConfigPath() const
{
    return install.path(QStringLiteral("UserData/trader1/board.cfg"));
}

void BoardFixture::WriteDefaultConfig(const QByteArray& text)
{
    install.writeFile(QStringLiteral("Data/boarddefault.cfg"), text);
}

void BoardFixture::WriteUserConfig(const QByteArray& text)
{
    install.writeFile(QStringLiteral("UserData/trader1/board.cfg"), text);
}

QStringList BoardFixture::CodesShown() const
{
    QStringList codes;
    // In the stock layout column 0 holds the check box and the code is in column 1; otherwise the
    // code comes first.
    const int col = Board()->IsStockLayout() ? 1 : 0;
    for (long row = 0; row < Grid()->GetNumberRows(); ++row)
        codes << Text(col, row);
    return codes;
}
