#pragma once

#include "BlockSend.h"
#include "DerivLadderBase.h"
#include "LadderDeriv/GridManJM.h"
#include "LadderGrid/InHogaMan.h"
#include "LadderGrid/InShowerMan.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <QPair>

namespace LadderDeriv {

// The base of the seven product boards: it receives the two series-list responses,
// registers the listed series for real-time quotes, colours the rows around the
// reference row, routes the real-time quote records to the grid manager and, when asked,
// replays the order-management data controls after each list.
class KAVRA_EXPORT CLadderDerivBase : public CLadderOrderBase, public IDerivPriceConverter {
public:
    // Colours of the strike column around the reference row.
    static constexpr COLORREF kAboveReference = RGB(192, 234, 232);
    static constexpr COLORREF kBelowReference = RGB(239, 222, 204);
    static constexpr COLORREF kReferenceBack = RGB(226, 107, 10);
    static constexpr COLORREF kReferenceText = RGB(255, 255, 255);

    explicit CLadderDerivBase(const LadderCreateParams& params);
    ~CLadderDerivBase() override;

    // ---- replaced operations of the ladder base
    // Lays out the grid manager the product made (every product calls it last).
    void SetSubType(int subType) override;
    void OnReceiveData(int kind, const char* data, int length) override;
    void OnRealData(int kind, const char* record, int length, int overseas) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- the products' operations
    virtual void SetUnderlying(const QString& sortOption, const QString& underlying, const QString& yearMonth);
    virtual void SetCurPriceMode(int mode);
    virtual void RequestQuotes();
    virtual void UnregisterQuotes();

    QString ConvertPriceNotation(const QString& price, const QString& notation1, const QString& notation2) override
    {
        return CLadderOrderBase::ConvertPriceNotation(price, notation1, notation2);
    }

    CGridManJM* GetGridJM() const { return static_cast<CGridManJM*>(m_pGridMan); }

    QString m_strSortOption;
    QString m_strUnderlying;
    QString m_strYearMonth;
    QString m_strSeriesKey;
    int m_bReloadOmsAfterList = 0;

protected:
    void OnDestroyWindow() override;
    // Both order-management data controls replay their lists: open orders first.
    void ReplayOmsControls();
    // Makes the two input managers and the grid manager of type Grid, the ladder's from now on.
    template <class Grid>
    Grid* MakeGrid();
    // The header (0) and body (2) panels and the logical columns with their design widths.
    void AddPanelsAndColumns(int headerHeight, int bodyHeight, const QList<QPair<int, int>>& columns);
    // Sends a list request (the record built by SeriesRequest.h).
    void SendListRequest(bool domestic, const QByteArray& record);
    // The display text of the body cell of a logical column; empty when there is none.
    QString BodyCellText(int row, int kind) const;
    bool HasBodyCell(int row, int kind) const;
    // The domestic option boards' request: per body row the call (column 23), then the put
    // (column 40); an entry without its cell is left blank.
    void RequestDomesticCallPutQuotes();
    int BodyRowCount() const;
    bool CanRequestQuotes() const;
    // Places the rows of a master query result (rows by line feed, fields by tab): fill
    // places row i and answers its series key. A row with fewer fields than minFields
    // ends the placing and answers false.
    bool PlaceMasterRows(const QString& text, int minFields,
                         const std::function<QString(const QStringList& fields, int row)>& fill);
    // A master query's rows placed as the board's series: the body recreated for them, each
    // placed by fill, then the widths. False when a row was short (the caller stops);
    // true, with nothing placed, when the query found nothing.
    bool LoadMasterSeries(BOOL found, const QString& text, int rowCount, int minFields,
                          const std::function<QString(const QStringList& fields, int row)>& fill);
    // The domestic futures of m_strUnderlying in this session (series, p_dec, kospi_key,
    // real_code) loaded as above.
    bool LoadDomesticFutures();
    // An overseas product row (CODE, NAME, ExchName, VenderCode, pind, tsiz) placed with the
    // name and fourth extra text given; answers the exchange.
    QString PlaceOverseasFuture(const QStringList& fields, int row, const QString& name, const QString& extra4);
    // The series rows of a master query as the grid manager takes them, then the widths.
    void FinishPlacing();

private:
    void ColorAroundReference(int referenceRow, int rows);
};

// A board's grid manager whose send step is the boards' block send: the framework's own
// would confirm and hand orders on as if they went out.
template <class Grid>
class CBlockSendGrid : public Grid {
public:
    using Grid::Grid;
    int SubmitOrders() override
    {
        return SubmitDerivBlock(this, dynamic_cast<CLadderOrderBase*>(this->GetControl()));
    }
};

template <class Grid>
Grid* CLadderDerivBase::MakeGrid()
{
    auto* showerMan = new CInShowerMan;
    auto* hogaMan = new CInHogaMan;
    Grid* grid = new CBlockSendGrid<Grid>(this, showerMan, hogaMan);
    m_pGridMan = grid;
    const SInManInit init{showerMan, hogaMan, grid->GetMapHogaRow(), grid};
    showerMan->Init(init);
    hogaMan->Init(init);
    return grid;
}

} // namespace LadderDeriv
