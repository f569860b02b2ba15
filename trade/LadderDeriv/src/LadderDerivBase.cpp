/*
 * Turns a series-list response into a registered, coloured board and then passes real-time records
 * on to the grid manager. WindowProc copies the response, chooses its kind by transaction code and
 * calls OnReceiveData, which drops the old registrations, lets the grid read the rows, registers
 * each listed code and paints around the reference row. Later quotes come in through OnRealData.
 * Both handlers return at once while m_pGridMan is null, so a product has to make its grid before
 * any data can show.
 */
#include "LadderDerivBase.h"

#include "DerivDataLink.h"
#include "LadderDerivLog.h"
#include "SeriesRecords.h"
#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LogService/Log.h"

namespace LadderDeriv {

CLadderDerivBase::CLadderDerivBase(const LadderCreateParams& params) : CLadderOrderBase(params) {}

CLadderDerivBase::~CLadderDerivBase() = default;

void CLadderDerivBase::SetSubType(int subType)
{
    CLadderOrderBase::SetSubType(subType);
    // A board without a grid still has its subtype recorded by the base, but there is nothing to
    // lay out yet.
    if (!m_pGridMan)
        return;
    CGridManJM* grid = GetGridJM();
    grid->BuildLayout(0);
    grid->LayoutColumns();
    grid->ApplyPanelColors(5, 0);
    grid->ApplyColumnWidths();
}

void CLadderDerivBase::SetUnderlying(const QString&, const QString&, const QString&) {}

void CLadderDerivBase::SetCurPriceMode(int) {}

void CLadderDerivBase::RequestQuotes() {}

// The codes to drop come from the grid as it stands, so this must run before the grid takes in a
// new list. The closing call after the loop goes out even when there is no grid.
void CLadderDerivBase::UnregisterQuotes()
{
    if (!m_pDataWnd)
        return;
    if (m_pGridMan) {
        for (const QString& code : GetGridJM()->GetRealCodes())
            m_pDataWnd->DoUnRegister(m_hWnd, "KA", ToMultiByte(code, CP_THREAD_ACP), 0);
    }
    m_pDataWnd->DoUnRegister(m_hWnd, QByteArray(""), QByteArray(""), 1);
}

void CLadderDerivBase::OnReceiveData(int kind, const char* data, int length)
{
    if (!m_pGridMan || !data)
        return;
    CGridManJM* grid = GetGridJM();
    // Runs ahead of the kind check, so a response of any other kind also ends the current
    // registrations, and ahead of OnSeriesData, while the grid still names the previous codes.
    UnregisterQuotes();
    if (kind != 2 && kind != 3)
        return;
    const QByteArray bytes(data, length);
    // The grid manager reads the response itself and names the count; the records read
    // here are bounded by the bytes that came, whatever that count says.
    const int count = grid->OnSeriesData(kind, bytes.constData(), int(bytes.size()));
    const SeriesList list = ReadSeriesList(kind, bytes, count);
    if (list.missing > 0) {
        CLog::SetInfo(__LINE__, kLadderDerivLogSource, CLog::LOG_ERROR);
        CLog::Log("Series list %d names %d records, %d bytes hold %d: the rest skipped", kind, count,
                  int(bytes.size()), int(list.entries.size()));
    }
    for (const SeriesListEntry& entry : list.entries) {
        grid->SetSeriesQuote(entry.code, entry.value1, entry.value2, FALSE);
        if (!m_pDataWnd)
            continue;
        const QByteArray realCode = ToMultiByte(entry.realCode, CP_THREAD_ACP);
        // Kind 2 needs one registration per series and kind 3 needs two: ten entries of kind 3
        // make twenty calls before the closing one.
        if (kind == 2) {
            m_pDataWnd->DoRegister(m_hWnd, "FA", realCode, 0);
        } else {
            m_pDataWnd->DoRegister(m_hWnd, "KA", realCode, 0);
            m_pDataWnd->DoRegister(m_hWnd, "KC", realCode, 0);
        }
    }
    if (m_pDataWnd)
        m_pDataWnd->DoRegister(m_hWnd, QByteArray(""), QByteArray(""), 1);
    grid->ApplyPanelColors(5, 0);

    // A negative row means the reference is not on the board; centring and colouring are then
    // skipped, while selection, redraw and replay still follow.
    const int referenceRow = grid->FindSeriesRow(list.reference);
    if (referenceRow >= 0) {
        grid->CenterRow(referenceRow);
        ColorAroundReference(referenceRow, int(list.entries.size()));
    }
    if (kind == 2)
        grid->SelectSeries(grid->GetCurrentCode());
    grid->Redraw();
    if (m_bReloadOmsAfterList)
        ReplayOmsControls();
}

// With referenceRow 2 and rows 5, rows 0 and 1 get the upper colour, row 2 the reference colours,
// and rows 3 and 4 the lower colour. The caller has already checked m_pGridMan, which is used here
// without a test.
void CLadderDerivBase::ColorAroundReference(int referenceRow, int rows)
{
    CGridPanelBase* body = m_pGridMan->GetPanel(2);
    if (!body)
        return;
    const int column = m_pGridMan->GetColIndex(19);
    for (int j = 0; j < rows; ++j) {
        CDNCell_Base* cell = body->GetCell(j, column);
        if (!cell)
            continue;
        if (j < referenceRow) {
            cell->SetBackColor(kAboveReference);
        } else if (j > referenceRow) {
            cell->SetBackColor(kBelowReference);
        } else {
            cell->SetBackColor(kReferenceBack);
            cell->SetTextColor(kReferenceText);
        }
    }
}

void CLadderDerivBase::OnRealData(int kind, const char* record, int length, int overseas)
{
    if (!m_pGridMan || !record)
        return;
    CGridManJM* grid = GetGridJM();
    if (overseas) {
        if (kind == 1)
            grid->OnRealRecord(1, record, length);
        return;
    }
    if (kind == 1) {
        // A domestic quote is decoded before the grid sees any of it, so a record that is too
        // short reaches neither OnRealQuote nor OnRealRecord.
        RealQuote quote;
        if (!ReadRealQuote(QByteArray(record, length), &quote)) {
            CLog::SetInfo(__LINE__, kLadderDerivLogSource, CLog::LOG_ERROR);
            CLog::Log("Real-time quote of %d bytes is too short: skipped", length);
            return;
        }
        grid->OnRealQuote(quote.realCode, quote.price, quote.change);
        grid->OnRealRecord(1, record, length);
    } else if (kind == 3) {
        grid->OnRealRecord(3, record, length);
    }
}

void CLadderDerivBase::OnDestroyWindow()
{
    // Needs the window handle and the grid's codes, so it comes before the base handles the
    // destruction.
    UnregisterQuotes();
    CLadderOrderBase::OnDestroyWindow();
}

LRESULT CLadderDerivBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_DERIV_RQ_DATA)
        return CLadderOrderBase::WindowProc(message, wParam, lParam);
    if (!wParam)
        return 0;
    const QByteArray copy = CopyMessageBody(wParam, lParam);
    // The message itself does not say which request it answers; the data link does. Without a link
    // the code is empty, matches neither name, and the copy is dropped.
    const QString trCode = m_pDataWnd ? m_pDataWnd->GetReceiveRQTrCode() : QString();
    if (trCode == QLatin1String("pibo7011a"))
        OnReceiveData(2, copy.constData(), int(copy.size()));
    else if (trCode == QLatin1String("pibo1001d"))
        OnReceiveData(3, copy.constData(), int(copy.size()));
    return 0;
}

} // namespace LadderDeriv
