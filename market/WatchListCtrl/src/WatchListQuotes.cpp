// Snapshot requests and responses, real-time registration and records, cell texts and
// the flash timer.
#include "WatchListCtrl/WatchListCtrl.h"

#include "WatchListCtrl/InterestGrid.h"
#include "WatchListCtrl/InterestPage.h"
#include "WatchListCtrl/WatchCellText.h"
#include "WatchListCtrl/WatchDataLink.h"
#include "WatchListCtrl/WatchSnapshot.h"
#include "WatchListLog.h"
#include "LogService/Log.h"
#include "MarketRecords/RecordDecoders.h"
#include "platform/CodePage.h"
#include "platform/FramePacer.h"

namespace {

const QString kStockSnapshotTr = QStringLiteral("100012");
const QString kFuturesSnapshotTr = QStringLiteral("100015");

// The body is the length of the codes in characters, the codes and a zero word. Two codes padded
// to 12 characters give a length of 24.
QByteArray SnapshotRequest(const QString& codes)
{
    CPacketData body;
    body.AddWord(WORD(codes.size()));
    body.AddString(codes);
    body.AddWord(0);
    return QByteArray(body.GetData(), int(body.GetLength()));
}

// The field has a fixed width and need not end in a zero, so the width is passed along and the
// padding trimmed off.
QString RecordCode(const char* field, int width)
{
    return FromAnsi(QByteArray(field, width)).trimmed();
}

// The item a record's code names: a blank code names none, not the blank rows that part
// the list (their item has the empty code).
CItem* ItemOfCode(const QMap<QString, CItem*>& items, const QString& code)
{
    return code.isEmpty() ? nullptr : items.value(code);
}

// A record without a sign counts as '3', the sign whose colour RefreshRow also uses for signs it
// doesn't know.
QChar SignOf(char16_t sign)
{
    return sign ? QChar(sign) : QLatin1Char('3');
}

// Stores a value that differs from the stored one and marks it changed.
void StoreChanged(WatchValueSlot& slot, char16_t sign, double value)
{
    // A new sign alone is a change too. The mark is only ever raised here: storing an equal value
    // leaves an earlier mark standing.
    if (slot.value == value && slot.sign == SignOf(sign))
        return;
    slot.value = value;
    slot.sign = SignOf(sign);
    slot.changed = 1;
}

void StoreChanged(WatchCountSlot& slot, long long value)
{
    if (slot.value == value)
        return;
    slot.value = value;
    slot.changed = 1;
}

void UpdateRate(CItem& item, float rate)
{
    if (item.rate == rate)
        return;
    item.rate = rate;
    item.rateChanged = 1;
}

// A template because the records of types 18 and 41 bring level types of their own with the same
// field names. Only the first three levels are kept, and value1 and value3 go to the bid side,
// value2 and value4 to the offer side.
template <class Level>
void UpdateLevels(CItem& item, const Level* levels)
{
    for (int i = 0; i < 3; ++i) {
        StoreChanged(item.bidPrice[i], levels[i].value1Sign, double(levels[i].value1));
        StoreChanged(item.offerPrice[i], levels[i].value2Sign, double(levels[i].value2));
        StoreChanged(item.bidQty[i], levels[i].value3);
        StoreChanged(item.offerQty[i], levels[i].value4);
    }
}

void UpdateOrderStatus(CItem& item, long long a, long long b, long long c, long long d)
{
    StoreChanged(item.orderStatus[0], a);
    StoreChanged(item.orderStatus[1], b);
    StoreChanged(item.orderStatus[2], c);
    StoreChanged(item.orderStatus[3], d);
}

} // namespace

void CWatchListCtrl::RequestQuotes()
{
    // Holds back the steps of OnFlashTimer until the next real-time record clears it in
    // OnRecvRealData.
    m_bRequestPending = true;
    QString stocks;
    QString futures;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        const QString code = it.key().trimmed();
        if (code.isEmpty())
            continue;
        (CItem::IsFuturesCode(it.key()) ? futures : stocks) += it.key().leftJustified(12, QLatin1Char(' '));
    }
    if (!m_pLink)
        return;
    if (!stocks.isEmpty())
        m_pLink->DoRequest(kStockSnapshotTr, SnapshotRequest(stocks));
    if (!futures.isEmpty())
        m_pLink->DoRequest(kFuturesSnapshotTr, SnapshotRequest(futures));
}

// Asks for a single code with the same padding as RequestQuotes, but leaves the pending mark
// alone, so flashing goes on.
void CWatchListCtrl::RequestQuote(const QString& code)
{
    if (m_pLink && !code.trimmed().isEmpty())
        m_pLink->DoRequest(CItem::IsFuturesCode(code) ? kFuturesSnapshotTr : kStockSnapshotTr,
                           SnapshotRequest(code.leftJustified(12, QLatin1Char(' '))));
}

// Each code needs two registrations: 17 and 40 bring prices, volumes and rate, 18 and 41 the bid
// and offer levels. UnregisterCode has to name the same pairs, or one of them would stay
// registered.
void CWatchListCtrl::RegisterCode(const QString& code, bool isStock)
{
    if (!m_pLink)
        return;
    m_pLink->DoRegister(isStock ? QStringLiteral("17") : QStringLiteral("40"), code);
    m_pLink->DoRegister(isStock ? QStringLiteral("18") : QStringLiteral("41"), code);
}

void CWatchListCtrl::UnregisterCode(const QString& code, bool isStock)
{
    if (!m_pLink)
        return;
    m_pLink->DoUnRegister(isStock ? QStringLiteral("17") : QStringLiteral("40"), code);
    m_pLink->DoUnRegister(isStock ? QStringLiteral("18") : QStringLiteral("41"), code);
}

LRESULT CWatchListCtrl::OnRecvRQData(WPARAM wParam, LPARAM lParam)
{
    const auto* data = reinterpret_cast<const char*>(wParam);
    if (!data)
        return 0;
    // The hub's buffer lives only during the call.
    const QByteArray buffer(data, int(qMax<LPARAM>(lParam, 0)));
    // The response doesn't tell its kind through the parameters; the link's current code decides
    // how the records are read. With another code, or no link, nothing is parsed but the pages are
    // still refreshed.
    const QString tr = m_pLink ? m_pLink->GetReceiveRQTrCode() : QString();
    if (tr == kStockSnapshotTr)
        ParseSnapshot(buffer, false);
    else if (tr == kFuturesSnapshotTr)
        ParseSnapshot(buffer, true);
    RefreshAll();
    return 0;
}

void CWatchListCtrl::ParseSnapshot(const QByteArray& buffer, bool futures)
{
    const watchlist::SnapshotRecords read = watchlist::ReadSnapshot(buffer, futures);
    QStringList found;
    for (const CItem& record : read.records) {
        CItem* item = ItemOfCode(m_items, record.code);
        if (!item) {
            // Told in the log: a modal box inside the data delivery would stop the
            // terminal's real-time flow.
            CLog::SetInfo(__LINE__, kWatchListLogSource, CLog::LOG_WARNING);
            CLog::Log("%s - Code not Found", record.code);
            continue;
        }
        item->SetName(record.name);
        item->CopyQuote(record);
        // A code that comes twice updates its item twice but is registered once.
        if (!found.contains(record.code))
            found.append(record.code);
    }
    // A response cut short is still used: the records read before the break have already been
    // copied to their items.
    if (read.truncated) {
        CLog::SetInfo(__LINE__, kWatchListLogSource, CLog::LOG_WARNING);
        CLog::Log("Snapshot %s cut short after %d records", futures ? "100015" : "100012", int(read.records.size()));
    }
    // Registration waits for the snapshot, so only codes that are in the list and were answered
    // get real-time records, and their items already hold a full quote by then.
    for (const QString& code : found)
        RegisterCode(code, !futures);
}

LRESULT CWatchListCtrl::OnRecvRealData(WPARAM wParam, LPARAM lParam)
{
    const auto* data = reinterpret_cast<const char*>(wParam);
    if (!data)
        return 0;
    const QByteArray record(data, int(qMax<LPARAM>(lParam, 0)));
    const QString type = m_pLink ? m_pLink->GetReceiveRTTrCode() : QString();
    CPacketData reader;
    reader.SetReadBuffer(record.constData(), long(record.size()));
    // Stays null when the type is unknown, the record can't be parsed or its code isn't in the
    // list; no row is repainted then.
    CItem* item = nullptr;
    if (type == QLatin1String("17")) {
        SISE_17 rec {};
        // The code is looked up only after a successful parse, and without its padding, so it
        // finds only items whose key has no padding either.
        if (ParseSise17(&rec, reader) && (item = ItemOfCode(m_items, RecordCode(rec.code, sizeof(rec.code))))) {
            item->recordText = FromAnsi(QByteArray(rec.text1, sizeof(rec.text1)));
            StoreChanged(item->open, rec.value5Sign, rec.value5);
            StoreChanged(item->high, rec.value6Sign, rec.value6);
            StoreChanged(item->low, rec.value7Sign, rec.value7);
            StoreChanged(item->last, rec.value8Sign, rec.value8);
            // The direction lies in the sign field, so the number is stored without its minus:
            // -150 becomes 150.
            StoreChanged(item->change, rec.value9Sign, std::abs(rec.value9));
            UpdateRate(*item, rec.value10);
            StoreChanged(item->volume, rec.value13);
            StoreChanged(item->amount, rec.value14);
            UpdateOrderStatus(*item, rec.value19, rec.value20, rec.value21, rec.value22);
            StoreChanged(item->foreignBuy, rec.value23);
            StoreChanged(item->foreignSell, rec.value24);
        }
    } else if (type == QLatin1String("18")) {
        SISE_18 rec {};
        if (ParseSise18(&rec, reader) && (item = ItemOfCode(m_items, RecordCode(rec.code, sizeof(rec.code))))) {
            UpdateLevels(*item, rec.level);
            item->recordText = FromAnsi(QByteArray(rec.text1, sizeof(rec.text1)));
            UpdateOrderStatus(*item, rec.value20, rec.value21, rec.value22, rec.value23);
        }
    } else if (type == QLatin1String("40")) {
        SISE_40 rec {};
        if (ParseSise40(&rec, reader) && (item = ItemOfCode(m_items, RecordCode(rec.code, sizeof(rec.code))))) {
            item->recordText = FromAnsi(QByteArray(rec.text1, sizeof(rec.text1)));
            StoreChanged(item->open, rec.value3Sign, rec.value3);
            StoreChanged(item->high, rec.value4Sign, rec.value4);
            StoreChanged(item->low, rec.value5Sign, rec.value5);
            // The last price has to be stored before the change, which reads the sign just put
            // there.
            StoreChanged(item->last, rec.value6Sign, rec.value6);
            // The change carries no sign of its own: it takes the last price's.
            StoreChanged(item->change, item->last.sign.unicode(), std::abs(double(rec.value7)));
            UpdateRate(*item, rec.value16);
            StoreChanged(item->volume, rec.value18);
            StoreChanged(item->amount, rec.value19);
            UpdateOrderStatus(*item, rec.value24, rec.value25, rec.value26, rec.value27);
            StoreChanged(item->foreignBuy, rec.value28);
            StoreChanged(item->foreignSell, rec.value29);
        }
    } else if (type == QLatin1String("41")) {
        SISE_41F rec {};
        if (ParseSise41F(&rec, reader) && (item = ItemOfCode(m_items, RecordCode(rec.code, sizeof(rec.code))))) {
            UpdateLevels(*item, rec.level);
            item->recordText = FromAnsi(QByteArray(rec.text1, sizeof(rec.text1)));
            UpdateOrderStatus(*item, rec.value20, rec.value21, rec.value22, rec.value23);
        }
    }
    // Any record that gets this far ends the pending state, even one for a code outside the list,
    // and starts the timer if it is stopped.
    m_bRequestPending = false;
    StartFlashTimer();
    if (item)
        RefreshRow(*item, true, true);
    return 0;
}

void CWatchListCtrl::RefreshRow(CItem& item, bool flash, bool hint)
{
    // The index in this list is the grid's column number, so it must match the list the pages were
    // last set up with in RebuildColumns.
    const QList<const CColumn*> shown = watchlist::VisibleColumns(m_columns);
    for (int i = 0; i < shown.size(); ++i) {
        const WatchCellText cell = watchlist::GetCellText(item, shown[i]->id);
        // Signs '1' to '5' become colour indexes 0 to 4; anything else, an empty sign included,
        // takes index 2, the colour of '3'.
        const int index = cell.sign.unicode() >= '1' && cell.sign.unicode() <= '5' ? cell.sign.unicode() - '1' : 2;
        const CColorRes& color = m_signColors[size_t(index)];
        // A position packs the row and the page as row * 256 + page: 513 is row 2 on page 1. An
        // item shown in several places has several positions, and each gets the same text.
        for (int position : item.positions) {
            CInterestPage* page = m_pages[size_t(position % 256)];
            page->SetCell(i, position / 256, cell.text, color, flash && cell.changed, hint);
        }
    }
}

void CWatchListCtrl::RefreshAll()
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        CItem* item = it.value();
        if (!it.key().trimmed().isEmpty()) {
            // A full refresh neither flashes nor hints; the pages are redrawn as a whole at the
            // end instead.
            RefreshRow(*item, false, false);
            continue;
        }
        // The item with the blank code stands for the separating rows, which are emptied rather
        // than given quote texts.
        for (int position : item->positions)
            m_pages[size_t(position % 256)]->EmptyRow(position / 256);
    }
    for (CInterestPage* page : m_pages)
        page->GetGrid()->RedrawAll();
}

void CWatchListCtrl::StartFlashTimer()
{
    // -1 means that no timer runs, so later records don't set it again while it is running. Other
    // values are the number of cells still flashing, with 0 right after the start.
    if (m_nTimerState != -1 || !m_hWnd)
        return;
    SetTimer(m_hWnd, kFlashTimer, kFlashElapse);
    m_nTimerState = 0;
}

void CWatchListCtrl::OnFlashTimer()
{
    if (m_nIsDesignTime || m_bRequestPending)
        return;
    // The cells a flash step repaints wait for the frame, as the records' own repaints do.
    const CPacedRepaints paced;
    int flashing = 0;
    // Only the pages in use take a step; pages hidden beyond the grid count are passed over and
    // don't keep the timer alive.
    for (int i = 0; i < m_nGridCount; ++i)
        flashing += m_pages[size_t(i)]->FlashStep();
    m_nTimerState = flashing;
    // Once nothing flashes the timer stops, and the state must return to -1, or StartFlashTimer
    // would never start it again.
    if (flashing == 0) {
        KillTimer(m_hWnd, kFlashTimer);
        m_nTimerState = -1;
    }
}
