// Requests, responses, the code index, the fills of the grid and the real-time records.
#include "QuoteBoard/QuoteBoardBase.h"

#include "QuoteBoard/BoardDataLink.h"
#include "QuoteBoard/BoardRecords.h"
#include "platform/CodePage.h"

#include <algorithm>

namespace {

// Above this count no index is built, and FindRecord then finds no code.
constexpr size_t kMaxIndexedRecords = 30000;

// Case is ignored, for sorting and for lookup alike; both must use this one order or the binary
// search fails.
int CompareCodes(const QByteArray& a, const QByteArray& b)
{
    return qstrnicmp(a.constData(), a.size(), b.constData(), b.size());
}

// Makes a key of exactly 12 bytes: " ABC " becomes ABC and nine zero bytes. Longer codes are cut,
// so two codes that agree in their first 12 bytes share a key.
QByteArray IndexCode(const QString& code)
{
    QByteArray bytes = ToAnsi(code.trimmed()).left(12);
    bytes.append(12 - bytes.size(), '\0');
    return bytes;
}

} // namespace

void CQuoteBoardBase::SendRequest(const char* trCode, const QByteArray& body, const QString& next)
{
    if (m_pLink)
        m_pLink->DoRequest(QString::fromLatin1(trCode), body, next);
}

void CQuoteBoardBase::DropRegistrations()
{
    if (m_pLink)
        m_pLink->DoUnRegisterAll();
}

// Common start of the loads: old registrations go before the records they were made for.
void CQuoteBoardBase::StartLoad(bool clearListMode)
{
    DropRegistrations();
    m_arrRecords.clear();
    if (clearListMode)
        m_bListMode = 0;
}

// Asks for the next slice of the filter. With a batch size of 50, a filter of 120 codes would go
// out as 50, 50 and 20, each batch sent once the answer to the one before has come in.
void CQuoteBoardBase::SendStockList()
{
    const int count = std::min<int>(kBoardBatchSize, int(m_arrFilter.size()) - m_nNextFilter);
    const QStringList batch = m_arrFilter.mid(m_nNextFilter, count);
    m_nNextFilter += count;
    m_nRequested += count;
    SendRequest(kBoardStockTr, BuildBoardStockRequest(m_nBoardCode, m_strIndexCode, BoardCodeSlots(batch), false));
}

void CQuoteBoardBase::RequestBoard()
{
    StartLoad(true);
    // In index mode the index code alone selects the records and the filter isn't sent.
    if (m_bIndexMode) {
        SendRequest(kBoardStockTr, BuildBoardStockRequest(m_nBoardCode, m_strIndexCode, QString(), true));
        return;
    }
    m_nRequested = 0;
    m_nNextFilter = 0;
    if (m_arrFilter.isEmpty()) {
        // No codes to show: nothing to ask for and no rows.
        m_grid.SetNumberRows(0);
        return;
    }
    SendStockList();
}

void CQuoteBoardBase::RequestBoardWithoutList()
{
    StartLoad(true);
    if (m_bIndexMode) {
        SendRequest(kBoardStockTr, BuildBoardStockRequest(m_nBoardCode, m_strIndexCode, QString(), true));
        return;
    }
    // With an empty filter the fills let every code through, and OnResponse, comparing 0 requested
    // with 0 wanted, finishes on the first answer.
    m_arrFilter.clear();
    m_mapFilter.clear();
    m_nRequested = 0;
    m_nNextFilter = 0;
    SendRequest(kBoardStockTr, BuildBoardStockRequest(m_nBoardCode, m_strIndexCode, QString(), false));
}

void CQuoteBoardBase::RequestDerivatives()
{
    StartLoad(false);
    // Index mode sends the answer through the first branch of OnResponse, which doesn't look at
    // the filter.
    m_bIndexMode = 1;
    SendRequest(kBoardFuturesTr, BuildBoardFuturesRequest(m_nBoardCode, m_strIndexCode));
}

// Takes a run of 12-character slots, so 36 characters make three records. The records exist before
// the answer arrives, in slot order, and the list fill uses that order for its rows.
void CQuoteBoardBase::RequestCodeList(const QString& text)
{
    StartLoad(false);
    m_bListMode = 1;
    bool futures = false;
    for (qsizetype at = 0; at < text.size(); at += 12) {
        const QString piece = text.mid(at, 12);
        futures = futures || IsBoardFuturesCode(piece);
        // A blank slot gets a record too; without it the codes after it would move up a row.
        ST_STOCKDATA record;
        record.code = piece.trimmed();
        m_arrRecords.push_back(record);
    }
    m_strCodeList = text;
    SendRequest(kBoardStockTr, BuildBoardStockRequest(0, QStringLiteral("000"), text, false));
    // One futures code is enough to ask for the futures as well. Stock and futures answers are
    // handled apart, and each one fills the board again.
    if (futures)
        SendRequest(kBoardFuturesTr, BuildBoardFuturesRequest(4, QStringLiteral("000")));
}

// Reads an answer into the records, then either asks for more or finishes the load. The modes are
// tested in a fixed order: index mode, then list mode, then the filter batches.
void CQuoteBoardBase::OnResponse(int isFutures, const QByteArray& bytes)
{
    QString key;
    if (m_bIndexMode) {
        ReadBoardAnswer(isFutures ? BoardAnswerKind::FuturesList : BoardAnswerKind::IndexList, bytes.constData(),
                        int(bytes.size()), true, QString(), m_arrRecords, &key);
        // A key means that more records follow: the next request carries it and nothing is drawn
        // yet. A futures answer finishes the load whatever key it gave.
        if (!isFutures && !key.isEmpty()) {
            SendRequest(kBoardStockTr, BuildBoardStockRequest(m_nBoardCode, m_strIndexCode, QString(), true, key),
                        key);
            return;
        }
        FinishLoad(IsStockLayout(), true);
        return;
    }
    if (m_bListMode) {
        ReadBoardAnswer(isFutures ? BoardAnswerKind::FuturesList : BoardAnswerKind::StockList, bytes.constData(),
                        int(bytes.size()), false, m_strCodeList, m_arrRecords, &key);
        FinishLoad(true, false);
        return;
    }
    ReadBoardAnswer(isFutures ? BoardAnswerKind::FuturesList : BoardAnswerKind::StockList, bytes.constData(),
                    int(bytes.size()), true, QString(), m_arrRecords, &key);
    // Counts codes asked for, not codes received; once it reaches the filter's size, the answer
    // just read belongs to the last batch.
    if (m_nRequested < m_arrFilter.size()) {
        SendStockList();
        return;
    }
    FinishLoad(true, true);
}

void CQuoteBoardBase::FinishLoad(bool stockFill, bool restartScroll)
{
    // The index must be rebuilt first, since both fills walk it or look up pins through it.
    BuildCodeIndex();
    if (m_bScrollBoard && restartScroll && m_hWnd) {
        // Restarting the timer gives the new content a full 2000 ms before the next step.
        KillTimer(m_hWnd, kScrollBoardTimer);
        SetTimer(m_hWnd, kScrollBoardTimer, 2000);
    }
    if (stockFill)
        FillStockBoard();
    else
        FillDerivativesBoard();
    RegisterRealTime(IsStockLayout());
    ++m_nFillCount;
    RepaintNow();
}

void CQuoteBoardBase::RepaintNow()
{
    m_grid.RedrawAll();
    m_grid.update();
}

// Entries hold positions in the record array, so a change to its order or size calls for a
// rebuild.
void CQuoteBoardBase::BuildCodeIndex()
{
    m_arrCodeIndex.clear();
    if (m_arrRecords.empty() || m_arrRecords.size() > kMaxIndexedRecords)
        return;
    m_arrCodeIndex.reserve(m_arrRecords.size());
    for (size_t i = 0; i < m_arrRecords.size(); ++i)
        m_arrCodeIndex.push_back({IndexCode(m_arrRecords[i].code), int(i)});
    // A stable sort keeps equal codes in record order, so a lookup of a duplicate code ends at its
    // first record.
    std::stable_sort(m_arrCodeIndex.begin(), m_arrCodeIndex.end(),
                     [](const CodeIndexEntry& a, const CodeIndexEntry& b) { return CompareCodes(a.code, b.code) < 0; });
}

int CQuoteBoardBase::FindRecord(const QString& code) const
{
    const QByteArray key = IndexCode(code);
    const auto it = std::lower_bound(
        m_arrCodeIndex.begin(), m_arrCodeIndex.end(), key,
        [](const CodeIndexEntry& entry, const QByteArray& k) { return CompareCodes(entry.code, k) < 0; });
    // lower_bound gives the first entry not below the key, which may be another code; only
    // equality counts as found.
    if (it == m_arrCodeIndex.end() || CompareCodes(it->code, key) != 0)
        return -1;
    return it->record;
}

// -1 stands for an unknown code as well as for a record that has no row at present.
int CQuoteBoardBase::FindCodeRow(const QString& code) const
{
    const int index = FindRecord(code);
    return index < 0 ? -1 : m_arrRecords[size_t(index)].row;
}

// Counts only pins that have a record, since a pin without one gets no row. The result is the
// first row below the pinned block, which clicks and background colours rely on.
int CQuoteBoardBase::PinnedRowCount() const
{
    if (m_bListMode)
        return 0;
    int rows = 0;
    for (const QString& code : m_arrPinned) {
        const int index = FindRecord(code);
        if (index >= 0 && !m_arrRecords[size_t(index)].code.isEmpty())
            ++rows;
    }
    return rows;
}

// Assigns rows and draws them: pinned codes first, then the scrolling window, the list in slot
// order, or the remaining codes in index order. The row stored in each record is how real-time
// updates find their cells.
void CQuoteBoardBase::FillStockBoard()
{
    // -1 marks a record without a row, and OnRealTime draws nothing for it.
    for (ST_STOCKDATA& record : m_arrRecords)
        record.row = -1;
    if (m_bListMode) {
        // A list has no pins, so the check box column is hidden and the other widths are worked
        // out again.
        m_grid.SetColWidth(0, 0);
        DistributeWidths();
    }
    if (m_arrRecords.empty()) {
        m_grid.SetNumberRows(0);
        return;
    }
    const long count = long(m_arrRecords.size());
    SetColumnBackgrounds(true);
    m_grid.SetNumberRows(count);
    SetColumnBackgrounds(false);

    long row = 0;
    if (!m_bListMode) {
        for (const QString& code : m_arrPinned) {
            const int index = FindRecord(code);
            if (index < 0) {
                m_grid.SetNumberRows(m_grid.GetNumberRows() - 1);
                continue;
            }
            ST_STOCKDATA& record = m_arrRecords[size_t(index)];
            if (record.code.isEmpty())
                continue;
            record.row = int(row);
            DrawStockRow(row++, record, stylePinned, kStockRowFormat);
        }
    }

    if (m_bScrollBoard) {
        const long visible = std::max<long>(0, m_grid.GetBottomRow() - m_grid.GetTopRow() + 1);
        // The cap at count keeps a short board from drawing a record twice in one pass.
        const long take = std::min(count, visible + 50);
        // The window wraps round: with 120 records and position 118 it draws 118, 119, then 0, 1
        // and so on.
        const long start = m_nScrollPos % count;
        for (long i = 0; i < take; ++i) {
            ST_STOCKDATA& record = m_arrRecords[size_t((start + i) % count)];
            if (IsPinned(record.code))
                continue;
            record.row = int(row);
            DrawStockRow(row++, record, styleNormal, kStockRowFormat);
        }
        return;
    }
    if (m_bListMode) {
        for (long i = 0; i < count; ++i) {
            ST_STOCKDATA& record = m_arrRecords[size_t(i)];
            if (record.code.trimmed().isEmpty()) {
                ClearRow(i);
                continue;
            }
            record.row = int(i);
            // A list can mix stocks and futures, so the format is chosen for each code.
            DrawStockRow(i, record, styleNormal,
                         IsBoardFuturesCode(record.code) ? kFuturesRowFormat : kStockRowFormat);
        }
        return;
    }
    // Starts below the pinned block: with two pins drawn, the first code here takes row 2.
    for (const CodeIndexEntry& entry : m_arrCodeIndex) {
        ST_STOCKDATA& record = m_arrRecords[size_t(entry.record)];
        // A pinned code has its row in the pinned block, with or without a filter: drawn twice
        // it would take the last code's row and its updates would miss the pinned one.
        if (IsPinned(record.code) || (!m_arrFilter.isEmpty() && !m_mapFilter.contains(record.code)))
            continue;
        record.row = int(row);
        DrawStockRow(row++, record, styleNormal, kStockRowFormat);
    }
    // Rows of records the filter left out would show nothing.
    if (row < m_grid.GetNumberRows())
        m_grid.SetNumberRows(row);
}

// Same scheme without pins: index order, narrowed by the filter, with unused rows cut off at the
// end.
void CQuoteBoardBase::FillDerivativesBoard()
{
    for (ST_STOCKDATA& record : m_arrRecords)
        record.row = -1;
    if (m_arrRecords.empty()) {
        m_grid.SetNumberRows(0);
        return;
    }
    SetColumnBackgrounds(true);
    m_grid.SetNumberRows(long(m_arrRecords.size()));
    SetColumnBackgrounds(false);
    long row = 0;
    for (const CodeIndexEntry& entry : m_arrCodeIndex) {
        ST_STOCKDATA& record = m_arrRecords[size_t(entry.record)];
        if (!m_arrFilter.isEmpty() && !m_mapFilter.contains(record.code))
            continue;
        record.row = int(row);
        DrawDerivativesRow(row++, record, styleNormal);
    }
    if (row < m_grid.GetNumberRows())
        m_grid.SetNumberRows(row);
}

void CQuoteBoardBase::RotateScrollBoard()
{
    // The fill uses the current position before it moves on by one; the fill's modulo brings
    // positions past the end back to the start.
    FillStockBoard();
    ++m_nScrollPos;
    RepaintNow();
}

void CQuoteBoardBase::RegisterRealTime(bool stockLayout)
{
    if (m_arrRecords.empty() || !m_pLink)
        return;
    const size_t count = m_arrRecords.size();
    // One pass registers the trade type for all codes, the next the other type. The last code of
    // each pass carries a 1: with three records, the third and sixth calls do.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < count; ++i) {
            const QString& code = m_arrRecords[i].code;
            const bool futures = !stockLayout || IsBoardFuturesCode(code);
            const char* type = pass == 0 ? (futures ? "40" : "17") : (futures ? "41" : "18");
            m_pLink->DoRegister(QString::fromLatin1(type), code, i + 1 == count ? 1 : 0);
        }
    }
}

// Decodes one record, finds its code in the index and merges it into the stored record. Codes the
// board doesn't hold are dropped.
void CQuoteBoardBase::OnRealTime(int isTrade, const QByteArray& bytes, int isFutures)
{
    const QString type = QString::fromLatin1(isTrade ? (isFutures ? "40" : "17") : (isFutures ? "41" : "18"));
    QString code;
    ST_STOCKDATA decoded;
    if (!DecodeBoardRealTime(type, bytes.constData(), int(bytes.size()), &code, &decoded))
        return;
    const int index = FindRecord(code);
    if (index < 0)
        return;
    ST_STOCKDATA& record = m_arrRecords[size_t(index)];
    // The values are merged before the row is checked, so a record outside the scrolling window is
    // up to date when a later fill shows it.
    ApplyBoardRealTime(type, decoded, record);
    PaintHintsIfVisible();
    if (record.row < 0)
        return;
    if (IsStockLayout())
        DrawStockRow(record.row, record, styleUpdate, isFutures ? kFuturesRowFormat : kStockRowFormat);
    else
        DrawDerivativesRow(record.row, record, styleUpdate);
}
