// The account's order notices as order lines and trade marks of the chart's frames, and
// the login's accounts in the chart's lists.
#include "ChartOrderFeed.h"

#include "ChartBoxLog.h"
#include "ChartOrderNotices.h"

#include "ChartHost/ChartCtrlInterface.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IApplication.h"


namespace chartbox {

namespace {

constexpr int kExecutedList = 0;
constexpr int kOtherList = 1;

} // namespace

// Without a callback the day comes from the computer's clock; it is asked for anew with each
// notice, so a session that runs past midnight follows the date.
ChartOrderFeed::ChartOrderFeed(IChartCtrl& chart, Today today)
    : m_chart(chart)
    , m_today(today ? std::move(today) : Today([] { return QDate::currentDate(); }))
{
}

void ChartOrderFeed::SetAccount(const QString& account)
{
    const QString given = account.trimmed();
    // Setting the same account again must not wipe the lines, marks and fills gathered so far.
    if (given == m_account)
        return;
    if (!m_account.isEmpty()) {
        // The previous account's orders and fills are not this one's.
        m_chart.DoOrderDeleteEvent(-1, 1);
        // Only the executed list is emptied; the other list of each frame is not touched.
        for (int i = 0; i < m_chart.GetChartFrameSize(); ++i)
            m_chart.InitTradeListInfo(m_chart.GetChartID(i), kExecutedList, 1);
        m_fills.clear();
        m_positions.Clear();
    }
    m_account = given;
    m_positions.SetAccount(given);
}

void ChartOrderFeed::OnNotice(const QString& kind, const char* bytes, int length)
{
    const std::optional<ChartOrderNotice> notice = ReadOrderNotice(kind, bytes, length, m_today());
    if (!notice) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_WARNING);
        CLog::Log("Chart order notice %s of %d bytes not read", kind, length);
        return;
    }
    // Without an account nothing is kept, so notices that arrive before SetAccount leave neither
    // marks nor positions behind.
    if (m_account.isEmpty() || notice->account != m_account)
        return;
    if (notice->trade) {
        // Kept even when no frame shows the item, so that PlaceTradeMarks can put the marks on a
        // frame that turns to it later.
        m_fills[notice->code].append(*notice->trade);
        for (int i = 0; i < m_chart.GetChartFrameSize(); ++i)
            if (m_chart.GetChartBaseCode(i) == notice->code)
                m_chart.AddTradeItem(m_chart.GetChartID(i), *notice->trade, kExecutedList);
    }
    // The position first: the redraw after the order's own line shows both.
    if (notice->fill) {
        // One fill can change several lines: those marked as additions are added under the item's
        // code, the others go the way of an order's own lines.
        for (const ChartPositions::Change& change : m_positions.OnFill(notice->code, *notice->fill)) {
            if (change.add)
                m_chart.DoOrderAddEvent(notice->code, change.line);
            else
                m_chart.DoOrderAcceptReal(change.line);
        }
    }
    for (const tagOrderLinkInfo& line : notice->lines)
        m_chart.DoOrderAcceptReal(line);
}

// Gives a frame the fills gathered for its item. An item without fills returns early and leaves
// the frame's lists alone.
void ChartOrderFeed::PlaceTradeMarks(int frameId, const QString& code)
{
    const auto fills = m_fills.constFind(code);
    if (fills == m_fills.cend())
        return;
    QList<CTradeItem> executed = fills.value();
    QList<CTradeItem> other;
    // SetTradeArray takes both lists together, so the other one is read first and handed back
    // unchanged.
    m_chart.GetTradeArray(frameId, kOtherList, other);
    m_chart.SetTradeArray(frameId, executed, other);
}

// Puts the positions known for an item on the chart again, from what OnNotice has gathered.
void ChartOrderFeed::PlacePositions(const QString& code)
{
    for (const tagOrderLinkInfo& line : m_positions.Lines(code))
        m_chart.DoOrderAddEvent(code, line);
}

// Fills the chart's two account lists in step, so an entry has the same place in both among those
// added here.
void AddLoginAccounts(IChartCtrl& chart, IApplication* app)
{
    if (!app)
        return;
    MASTER_RESULT rows;
    QString error;
    // The query can fail by its result or by its error text, and either one leaves the lists as
    // they are. IFNULL turns a missing name into an empty one.
    if (!app->ExecSqlBound(QStringLiteral("SELECT acct_no, IFNULL(acct_nm, '') FROM AcntTbl ORDER BY rowid"), {}, &error, &rows)
        || !error.isEmpty()) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_WARNING);
        CLog::Log("Chart accounts not read: %s", error);
        return;
    }
    for (const QStringList& row : std::as_const(rows)) {
        const QString number = row.value(0).trimmed();
        if (number.isEmpty())
            continue;
        chart.AddAccountList(number, 0);
        // The number loses its dashes and the name follows: "123-45" named "Main" becomes "12345
        // Main", while list 0 keeps "123-45".
        chart.AddAccountList(QString(number).remove(u'-') + u' ' + row.value(1).trimmed(), 1);
    }
}

} // namespace chartbox
