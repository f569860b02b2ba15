// The order feed over the boards' data hubs: notice registrations, open-order list
// requests one account at a time with their NEXT pages, and the hand-over when a board
// closes.
#include "OmsHubFeed.h"

#include "LiveDataHub/OpenDataWnd.h"
#include "OrderDesk/OmsDataCtrl.h"
#include "OrderDesk/OmsStore.h"
#include "CommonKit/PacketData.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QObject>

#include <bit>
#include <memory>

namespace {

// A hub link that writes down what the feed asks of it.
class RecordingHubLink : public IOmsHubLink {
public:
    // The log is shared by both links and owned by the test, so it shows the order of calls across
    // boards and must outlive the links.
    explicit RecordingHubLink(QStringList* log, const QString& name)
        : m_log(log)
        , m_name(name)
    {
    }
    void RegisterNotices(HWND owner) override
    {
        // Logs 1 if the window handed over is the feed's own, which is the window that has to
        // receive the hub's messages.
        m_log->append(QStringLiteral("%1 register %2").arg(m_name).arg(owner == COmsHubFeed::Instance().GetSafeHwnd()));
    }
    void RequestList(HWND, const QByteArray& body, bool next) override
    {
        // The body holds length words and zero bytes, so it is logged as hex to stay comparable as
        // text.
        m_log->append(QStringLiteral("%1 %2 %3").arg(m_name, next ? QStringLiteral("next") : QStringLiteral("list"),
                                                     QString::fromLatin1(body.toHex())));
    }
    QString ReceivedTrCode() override { return trCode; }
    QString ReceivedRealType() override { return realType; }

    // An answer message carries just a pointer and a size; the feed learns from the link which
    // request the bytes belong to.
    QString trCode = QStringLiteral("660020");
    QString realType;

private:
    QStringList* m_log;
    QString m_name;
};

class OrderCtrl : public COmsDataCtrl {
public:
    OrderCtrl()
    {
        SetDataType(OMSDATA_ORDER);
    }
    void OnRcvData(COmsData* data, int) override
    {
        heard.append(QStringLiteral("%1 %2").arg(data->GetUpdateType()).arg(data->Key()));
    }
    void OnRcvList(int mode) override { heard.append(QStringLiteral("list %1").arg(mode)); }
    QStringList heard;
};

QByteArray Field(const QByteArray& text)
{
    // Puts a two-byte length, high byte first, before the text: "A1" becomes 00 02 41 31.
    return QByteArray::fromHex(QByteArray::number(text.size(), 16).rightJustified(4, '0')) + text;
}

// The list request body for an account with password "pw".
QString ListHex(const QByteArray& account)
{
    return QString::fromLatin1((Field(account) + Field("pw") + Field(" ") + QByteArray::fromHex("00000028")).toHex());
}

// A 660020 page with one open order (number, quantity 5, 5 unfilled) of the account.
QByteArray OnePage(const QByteArray& account, int orderNo, bool more)
{
    // The order in which values are added is the record layout the feed reads, so no line can
    // move. Empty texts still add their length word and hold their place.
    CPacketData page;
    page.AddLong(0);
    page.AddWord(1);
    auto text = [&page](const QByteArray& t) {
        page.AddWord(WORD(t.size()));
        page.AddBinary(t.constData(), long(t.size()));
    };
    text(account);
    text("");
    page.AddLong(ULONG(orderNo));
    text("");
    text("");
    text("1");
    text("S1");
    text("2");
    page.AddLong(5);
    // The price travels as the bit pattern of a 32-bit float, not as a rounded integer.
    page.AddLong(std::bit_cast<quint32>(2.5f));
    page.AddLong(0);
    page.AddLong(5);
    text("");
    text("");
    for (int i = 0; i < 3; ++i)
        page.AddLong(0);
    // The explicit length of 1 is needed, as the zero byte would otherwise look like an empty
    // string. When the flag is set, a key and a number follow, which the feed must send back to
    // get the next page.
    page.AddBinary(more ? "\x01" : "\x00", 1);
    if (more) {
        text("K");
        page.AddLong(9);
    }
    return QByteArray(page.GetData(), qsizetype(page.GetLength()));
}

void Answer(const QByteArray& bytes)
{
    // SendMessage returns after the feed has handled the bytes, so log and heard can be checked at
    // once.
    SendMessage(COmsHubFeed::Instance().GetSafeHwnd(), WM_HUB_RQ_DATA, WPARAM(bytes.constData()), LPARAM(bytes.size()));
}

} // namespace

TEST(OmsHubFeed, ListsOneAccountAtATimeAndHandsOverWhenABoardCloses)
{
    COmsStore::Instance().Reset();
    QStringList log;
    auto first = std::make_unique<QObject>();
    auto second = std::make_unique<QObject>();
    // The feed owns the link; this plain pointer is kept to set realType later and is valid only
    // until the first board is destroyed.
    auto* firstLink = new RecordingHubLink(&log, QStringLiteral("first"));
    const auto password = [](const QString&) { return QStringLiteral("pw"); };
    COmsHubFeed::Instance().AddLink(first.get(), std::unique_ptr<IOmsHubLink>(firstLink), password);
    COmsHubFeed::Instance().AddLink(second.get(), std::make_unique<RecordingHubLink>(&log, QStringLiteral("second")),
                                    password);
    EXPECT_EQ(log, QStringList({QStringLiteral("first register 1")})) << "the first board's hub carries the feed";

    OrderCtrl orders;
    // Naming accounts is what starts the list requests; no other call is needed.
    orders.SetAccount({QStringLiteral("A1"), QStringLiteral("A2")});
    EXPECT_EQ(log.mid(1), QStringList({QStringLiteral("first list ") + ListHex("A1")})) << "A2 waits for A1's list";

    log.clear();
    Answer(OnePage("A1", 11, true));
    // The next page is asked for with the same body plus the continuation from the answer: length
    // 0001, the key 4b and the number 00000009.
    EXPECT_EQ(log, QStringList({QStringLiteral("first next ") + ListHex("A1") + QStringLiteral("00014b00000009")}));
    Answer(OnePage("A1", 12, false));
    // The control hears of the list once, after the last page, while the rows of both pages are
    // kept.
    EXPECT_EQ(orders.heard, QStringList({QStringLiteral("list 0")}));
    EXPECT_EQ(orders.GetDataList()->GetRowCount(), 2);
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[1], QStringLiteral("first list ") + ListHex("A2"));
    Answer(OnePage("A2", 21, false));
    EXPECT_EQ(orders.GetDataList()->GetRowCount(), 3);

    // A notice through the hub: the cancellation of order 11 (kind from byte 283).
    QByteArray cancel(311, ' ');
    // The notice has its own number, 12, and names the cancelled order, 11, in the reference
    // field; the control hears kind 3 for key 11.
    cancel.replace(0, 2, "A1");
    cancel.replace(12, 2, "12");
    cancel.replace(22, 2, "11");
    cancel.replace(253, 15, "000000000000005");
    cancel[283] = '3';
    // Has to be set before the message is sent, because the feed asks for the notice type while
    // handling it.
    firstLink->realType = QStringLiteral("A");
    orders.heard.clear();
    SendMessage(COmsHubFeed::Instance().GetSafeHwnd(), WM_HUB_REAL_DATA, WPARAM(cancel.constData()),
                LPARAM(cancel.size()));
    EXPECT_EQ(orders.heard, QStringList({QStringLiteral("3 11")}));

    log.clear();
    // Destroying the board object is the signal to hand over. firstLink must not be used from here
    // on.
    first.reset();
    EXPECT_EQ(log, QStringList({QStringLiteral("second register 1"), QStringLiteral("second list ") + ListHex("A1")}))
        << "the next board takes over and the lists are asked for again";
    second.reset();
    EXPECT_EQ(COmsStore::Instance().GetFeed(), nullptr);
    COmsStore::Instance().Reset();
}
