// The account's open orders of the chart's item as order lines, from the open-order list.
#include "ChartOpenOrders.h"

#include "ChartBoxLog.h"
#include "ChartOrderNotices.h"

#include "ChartHost/ChartCtrlInterface.h"
#include "ChartPaint/PaneRecords.h"
#include "CommonKit/PacketData.h"
#include "LogService/Log.h"
#include "MarketRecords/ListRecords.h"
#include "MarketRecords/RecordDecoders.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <memory>

namespace chartbox {

namespace {

constexpr int kPageRows = 40;
// The list marks a buy's side text with this colour.
constexpr const char* kBuyMark = "{{0000FF00}}";

// Writes a text as its length followed by its bytes. The length is that of the converted bytes,
// not of the QString, since the two differ for text outside ASCII.
void AddText(CPacketData& record, const QString& text)
{
    const QByteArray bytes = ToAnsi(text);
    record.AddWord(WORD(bytes.size()));
    record.AddBinary(bytes.constData(), long(bytes.size()));
}

// Reads a fixed field that may be filled to its end without a terminator: the search stops at the
// first null or at N, so it does not run into the next field.
template <int N>
QString Text(const char (&field)[N])
{
    return FromAnsi(QByteArray(field, int(std::find(field, field + N, '\0') - field))).trimmed();
}

} // namespace

ChartOpenOrders::ChartOpenOrders(IChartCtrl& chart, Send send, Today today)
    : m_chart(chart)
    , m_send(std::move(send))
    , m_today(std::move(today))
{
}

void ChartOpenOrders::Ask(const QString& account, const QString& password, const QString& code)
{
    // The first page goes out with an empty key; RequestPage tells a first page from a following
    // one by that alone.
    if (account.isEmpty() || password.isEmpty() || code.isEmpty())
        return;
    RequestPage({account, password, code}, QByteArray());
}

void ChartOpenOrders::RequestPage(const Asked& asked, const QByteArray& key)
{
    CPacketData record;
    // The two kinds of page differ in the account's form and in the tail. A 12-character account
    // "123456789012" goes first as "1234567890" and "12", then whole on the following pages.
    if (key.isEmpty()) {
        // The first page: the account as its 10-character number and its 2-character sub-number.
        AddText(record, asked.account.left(std::max<qsizetype>(0, asked.account.size() - 2)));
        AddText(record, asked.account.right(2));
    } else {
        AddText(record, asked.account);
    }
    AddText(record, asked.password);
    AddText(record, m_today ? m_today() : QString());
    AddText(record, asked.code);
    AddText(record, QStringLiteral("%"));
    record.AddLong(kPageRows);
    // The key is the list's own bytes from the page before, added last and without a length in
    // front.
    if (!key.isEmpty())
        record.AddBinary(key.constData(), long(key.size()));
    const int seq = m_send(QByteArray(record.GetData(), int(record.GetLength())));
    // Account, password and code stay with the number, because the next page has to be asked with
    // the same ones.
    if (seq >= 0)
        m_asked.insert(seq, asked);
}

bool ChartOpenOrders::OnAnswer(int seq, const char* data, long length)
{
    const auto found = m_asked.constFind(seq);
    if (found == m_asked.cend())
        return false;
    // Copied before the erase, which would otherwise take away the values used for the lines and
    // for the next page.
    const Asked asked = found.value();
    m_asked.erase(found);
    const OpenOrderPage page = ReadOpenOrderPage(data, length, asked.account, asked.code);
    if (!page.whole) {
        // A page cut short is not trusted, nor its continuation key.
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_WARNING);
        CLog::Log("Chart open orders: a page of %d bytes shorter than its layout", int(length));
        return true;
    }
    for (const tagOrderLinkInfo& line : page.lines)
        m_chart.DoOrderAddEvent(asked.code, line);
    // One redraw for the whole page, after its last line, and none when the page gave no line.
    if (!page.lines.isEmpty())
        m_chart.RedrawChart();
    // Pages go one at a time: the next is asked for only once this one has been read, under a new
    // sequence number.
    if (page.more)
        RequestPage(asked, page.next);
    return true;
}

OpenOrderPage ReadOpenOrderPage(const char* data, long length, const QString& account, const QString& code)
{
    OpenOrderPage page;
    CPacketData reader;
    reader.SetReadBuffer(data, length);
    // The decoded list is held on the heap, which keeps the whole record off the stack.
    auto list = std::make_unique<dso_602041Output>();
    int more = 0;
    CPacketData next;
    Parse602041(list.get(), reader, &more, &next, &page.whole);
    if (!page.whole)
        return page;
    // The count comes from the answer, so it is held to 0 to 50 before it is used as an index.
    for (int i = 0; i < std::clamp<int>(list->count, 0, 50); ++i) {
        const dso_602041Row& row = list->row[i];
        tagOrderLinkInfo line;
        line.strItemCode = Text(row.text3);
        line.strAccount = account;
        // A row without an order number gets an empty key, which the test below uses to leave it
        // out.
        line.strOrderKey = row.value8 > 0 ? OrderLineKey(QString::number(row.value8)) : QString();
        // The side is told by the colour mark inside the text, not by its wording; a row without
        // the mark counts as a sell.
        line.nSide = Text(row.text4).contains(QLatin1String(kBuyMark)) ? 1 : 2;
        line.nFillKind = 0;
        line.nQuantity = row.value7; // what is still open
        line.dPrice = double(row.value3);
        line.byOrderType = 1;
        // An order for 10 at 70000 is kept while 4 are open and left out at 0 open. A row with
        // price 0 is left out too, having no level to draw a line at.
        if (line.strItemCode == code && !line.strOrderKey.isEmpty() && line.nQuantity > 0 && line.dPrice > 0)
            page.lines << line;
    }
    page.more = more != 0;
    // The key is copied out, as the packet it comes from ends with this function.
    if (page.more)
        page.next = QByteArray(next.GetData(), int(next.GetLength()));
    return page;
}

} // namespace chartbox
