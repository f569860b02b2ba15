/*
 * Stands in for the surroundings of a condition manager and builds the packets it reads. The add
 * helpers append fields to a packet, the record builders string them together in the order of a
 * reply, and bytesOf turns the packet into plain bytes. The fixture's respond and push hand such
 * bytes to the manager's window as a reply or as a live quote, and ListWindow writes down as text
 * what the manager then tells its lists.
 */
#include "ConditionTestSupport.h"

#include "ConditionWatch/DataBase.h"
#include "ConditionWatch/Sise.h"

#include <QFile>

#include <cstdlib>
#include <cstring>

// Compresses the file in place; a file that can't be read or is empty gives FALSE and stays
// untouched.
BOOL PackingApplication::EncryptFile2(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FALSE;
    QByteArray content = file.readAll();
    // Closed here because the same QFile is opened again for writing below, and opening an open
    // file fails.
    file.close();
    if (content.isEmpty())
        return FALSE;
    // The zero byte is compressed along with the content, so the unpacked text ends with its own
    // terminator.
    content.append('\0');
    BYTE* packed = nullptr;
    UINT length = 0;
    const bool ok = compress.Compress(&packed, &length, reinterpret_cast<const BYTE*>(content.constData()),
                                      UINT(content.size()));
    if (ok && file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(packed), length);
    // The buffer is allocated by Compress and released here with free, which also accepts the null
    // left when nothing was allocated.
    std::free(packed);
    return ok ? TRUE : FALSE;
}

ListWindow::ListWindow()
{
    m_hWnd = RegisterWindow(&m_owner, this);
}

ListWindow::~ListWindow()
{
    UnregisterWindow(m_hWnd);
}

LRESULT ListWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CONDITION_EVENT) {
        // The event name decides what lParam points to: a list of IDs for REMOVEROWS, otherwise
        // one item or null. A new event with another payload needs its own branch, or the cast
        // below reads the wrong type.
        const QString event = QString::fromUtf16(reinterpret_cast<const char16_t*>(wParam));
        QString detail;
        if (event == QLatin1String("REMOVEROWS"))
            detail = reinterpret_cast<const QStringList*>(lParam)->join(QLatin1Char(','));
        else if (lParam)
            detail = reinterpret_cast<const CDataBase*>(lParam)->GetID();
        // Trimming removes the blank left behind when an event has no detail.
        events.append((event + QLatin1Char(' ') + detail).trimmed());
        return 1;
    }
    if (message == WM_CONDITION_QUOTE) {
        events.append(QStringLiteral("QUOTE ") + reinterpret_cast<const CSise*>(lParam)->GetCode());
        return 1;
    }
    return 0;
}

ManagerFixture::ManagerFixture(const QString& dictPath, IApplication* app)
    : manager(std::make_unique<ConditionWatchManager>())
{
    // The link and the path are in place before Create, as in the control's own fixture.
    manager->SetDataLink(&link);
    manager->SetDictPath(dictPath);
    manager->Create(&parent, app);
}

ManagerFixture::~ManagerFixture()
{
    // Destroys the manager before the other members, whatever their order of declaration, as it
    // still refers to the link and the parent.
    manager.reset();
}

void ManagerFixture::respond(const QString& tr, const QByteArray& bytes)
{
    // The message carries only an address and a length, so the transaction code has to be on the
    // link before it is sent. SendMessage returns after the handling, so the bytes need to live no
    // longer than this call.
    link.trCode = tr;
    SendMessage(manager->GetSafeHwnd(), WM_USER + 4, WPARAM(bytes.constData()), LPARAM(bytes.size()));
}

void ManagerFixture::push(const QString& type, const QByteArray& bytes)
{
    link.realType = type;
    SendMessage(manager->GetSafeHwnd(), WM_USER + 5, WPARAM(bytes.constData()), LPARAM(bytes.size()));
}

namespace conditiontest {

void addText(CPacketData& p, const QByteArray& text)
{
    // A 16-bit length followed by the bytes without a terminator: Name becomes 4 and four
    // characters.
    p.AddWord(WORD(text.size()));
    p.AddBinary(text.constData(), long(text.size()));
}

void addPrice(CPacketData& p, int sign, LONG value)
{
    // A price takes five bytes, one for the sign and four for the value.
    const char byte = char(sign);
    p.AddBinary(&byte, 1);
    p.AddLong(ULONG(value));
}

void addFloat(CPacketData& p, float value)
{
    quint32 bits = 0;
    // Copies the bit pattern; passing the float to AddLong directly would convert it, and 0.25
    // would become 0.
    std::memcpy(&bits, &value, sizeof(bits));
    p.AddLong(bits);
}

void addFloatPrice(CPacketData& p, int sign, float value)
{
    const char byte = char(sign);
    p.AddBinary(&byte, 1);
    addFloat(p, value);
}

QByteArray bytesOf(const CPacketData& p)
{
    // The explicit length keeps zero bytes inside the packet, at which a plain text copy would
    // end.
    return QByteArray(p.GetData(), int(p.GetLength()));
}

// The order of the calls is the record layout. Only the parameters vary; the rest is filler that
// keeps the later fields in position, so no call may be dropped or moved.
void addStockRecord(CPacketData& p, const QByteArray& code, int sign, LONG price, LONG change, float rate,
                    LONG volume, LONG bid, LONG offer)
{
    addText(p, code);
    addText(p, "Name");
    // The watch list's four values in front of the last price.
    addPrice(p, 3, 1);
    addPrice(p, 3, 2);
    p.AddLong(3);
    addPrice(p, 3, 4);
    addPrice(p, sign, price);
    addPrice(p, sign, change);
    addFloat(p, rate);
    p.AddLong(ULONG(volume));
    for (int i = 0; i < 5; ++i)
        p.AddLong(7);
    for (int i = 0; i < 3; ++i)
        addPrice(p, 3, 8);
    for (int i = 0; i < 6; ++i)
        p.AddLong(9);
    // Bid and offer have fixed signs, 2 and 5, whatever sign the last price is given.
    addPrice(p, 2, bid);
    p.AddLong(100);
    addPrice(p, 5, offer);
    p.AddLong(200);
    for (int i = 0; i < 4; ++i) {
        addPrice(p, 3, 10);
        p.AddLong(11);
    }
}

void addFuturesRecord(CPacketData& p, const QByteArray& code, int sign, float price, float bid, float offer)
{
    addText(p, code);
    addText(p, "Futures");
    // Futures prices are floats behind the sign byte, while quantities stay whole numbers.
    addFloatPrice(p, sign, price);
    addFloatPrice(p, sign, 1.5f);
    addFloat(p, 0.25f);
    p.AddLong(1000);
    p.AddLong(1);
    addFloatPrice(p, 3, 1);
    p.AddLong(1);
    addFloatPrice(p, 3, 1);
    p.AddLong(1);
    for (int i = 0; i < 3; ++i)
        addFloatPrice(p, 3, 2);
    for (int i = 0; i < 6; ++i)
        p.AddLong(3);
    addFloatPrice(p, 2, bid);
    p.AddLong(4);
    addFloatPrice(p, 5, offer);
    p.AddLong(5);
    for (int i = 0; i < 4; ++i) {
        addFloatPrice(p, 3, 6);
        p.AddLong(7);
    }
}

QByteArray stockTrade(const QByteArray& code, int sign, LONG last, ULONG volume)
{
    // Offsets of the trade record: last price at 72 (sign) and 73, change 77-81, rates
    // 84-91, side 92, trade volume 93, volume 100.
    CPacketData p;
    p.AddString(QString::fromLatin1(code), 12, ' ');
    p.AddString(QStringLiteral("09:00:00"), 24, ' ');
    for (int i = 0; i < 2; ++i)
        addPrice(p, 3, 0);
    // Texts of 12 and 24 bytes and two prices of 5 end at 46; the two blanks bring the next number
    // to 48. That number and four more prices take 24 bytes, which puts the last price at 72. The
    // later blanks do the same, from 82 to 84 and from 97 to 100.
    p.AddString(QStringLiteral("  "));
    p.AddLong(0);
    for (int i = 0; i < 4; ++i)
        addPrice(p, 3, 0);
    addPrice(p, sign, last);
    addPrice(p, sign, 100);
    p.AddString(QStringLiteral("  "));
    addFloat(p, 0.5f);
    addFloat(p, 0);
    p.AddString(QStringLiteral("B"));
    p.AddLong(10);
    p.AddString(QStringLiteral("   "));
    p.AddLong(volume);
    QByteArray bytes = bytesOf(p);
    // The fields end at 104, and zeros fill the record up to 160 bytes.
    bytes.append(QByteArray(160 - bytes.size(), '\0'));
    return bytes;
}

} // namespace conditiontest
