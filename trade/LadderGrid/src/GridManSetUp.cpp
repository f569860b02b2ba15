// The values the grid manager's set-up starts from, and the state its end left, kept so that a
// ladder can go back to them without making its grid window, panels and scroll bar again.
#include "LadderGrid/GridManBase.h"

#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"

#include <algorithm>
#include <iterator>

// Every member an item, a record, an order or a script can change that the set-up does not
// compute again from the property bag or the theme.
struct CGridManBase::SetUpValues {
    int depth = 0;
    int depthColA = 0;
    int depthColB = 0;
    int marketMode = 0;
    int panelHeight[PANELS] = {};
    SItemInfo itemInfo;
    CAccountInfo accountInfo;
    QString groupName;
    int balanceRow[3] = {};
    int option[OPTIONS] = {};
    CColorRes colors[COLORS];
    int orderQty = 0;
    int orderKind = 0;
    int ticks[3] = {};
    CShortKeyMan shortKeys;
    int rowMark[3] = {};
    double rowMarkValue[4] = {};
    SAlertPrice alerts[3];
    int blinkOn = 0;
    int condEntry = 0;
    int colWidth[KINDS] = {};
    int colWeight[KINDS] = {};
    int colVisible[KINDS] = {};
    int rowHeight = 0;
    QStringList tickLower;
    QStringList tickUpper;
    QStringList tick;
    QVector<double> tickLowerValues;
    QVector<double> tickUpperValues;
    QVector<double> tickValues;
    QString savedCode[6];
    double projectedShown = 0.0;
    int showPreview = 0;
    const CDNCellClass* bodyCellClass = nullptr;
};

std::shared_ptr<CGridManBase::SetUpValues> CGridManBase::TakeSetUpValues() const
{
    auto kept = std::make_shared<SetUpValues>();
    kept->depth = m_nDepth;
    kept->depthColA = m_nDepthColA;
    kept->depthColB = m_nDepthColB;
    kept->marketMode = m_nMarketMode;
    std::copy(std::begin(m_nPanelHeight), std::end(m_nPanelHeight), kept->panelHeight);
    kept->itemInfo = m_itemInfo;
    kept->accountInfo = m_accountInfo;
    kept->groupName = m_strGroupName;
    std::copy(std::begin(m_nBalanceRow), std::end(m_nBalanceRow), kept->balanceRow);
    std::copy(std::begin(m_nOption), std::end(m_nOption), kept->option);
    std::copy(std::begin(m_colors), std::end(m_colors), kept->colors);
    kept->orderQty = m_nOrderQty;
    kept->orderKind = m_nOrderKind;
    std::copy(std::begin(m_nTicks), std::end(m_nTicks), kept->ticks);
    kept->shortKeys = m_shortKeyMan;
    std::copy(std::begin(m_nRowMark), std::end(m_nRowMark), kept->rowMark);
    std::copy(std::begin(m_dRowMarkValue), std::end(m_dRowMarkValue), kept->rowMarkValue);
    std::copy(std::begin(m_alerts), std::end(m_alerts), kept->alerts);
    kept->blinkOn = m_bBlinkOn;
    kept->condEntry = m_nCondEntry;
    std::copy(std::begin(m_nColWidth), std::end(m_nColWidth), kept->colWidth);
    std::copy(std::begin(m_nColWeight), std::end(m_nColWeight), kept->colWeight);
    std::copy(std::begin(m_nColVisible), std::end(m_nColVisible), kept->colVisible);
    kept->rowHeight = m_nRowHeight;
    kept->tickLower = m_arrTickLower;
    kept->tickUpper = m_arrTickUpper;
    kept->tick = m_arrTick;
    kept->tickLowerValues = m_tickLowerValues;
    kept->tickUpperValues = m_tickUpperValues;
    kept->tickValues = m_tickValues;
    std::copy(std::begin(m_strSavedCode), std::end(m_strSavedCode), kept->savedCode);
    kept->projectedShown = m_dProjectedShown;
    kept->showPreview = m_bShowPreview;
    kept->bodyCellClass = m_pBodyCellClass;
    return kept;
}

void CGridManBase::PutSetUpValues(const SetUpValues& kept)
{
    m_nDepth = kept.depth;
    m_nDepthColA = kept.depthColA;
    m_nDepthColB = kept.depthColB;
    m_nMarketMode = kept.marketMode;
    std::copy(std::begin(kept.panelHeight), std::end(kept.panelHeight), m_nPanelHeight);
    m_itemInfo = kept.itemInfo;
    m_accountInfo = kept.accountInfo;
    m_strGroupName = kept.groupName;
    std::copy(std::begin(kept.balanceRow), std::end(kept.balanceRow), m_nBalanceRow);
    std::copy(std::begin(kept.option), std::end(kept.option), m_nOption);
    std::copy(std::begin(kept.colors), std::end(kept.colors), m_colors);
    m_nOrderQty = kept.orderQty;
    m_nOrderKind = kept.orderKind;
    std::copy(std::begin(kept.ticks), std::end(kept.ticks), m_nTicks);
    m_shortKeyMan = kept.shortKeys;
    std::copy(std::begin(kept.rowMark), std::end(kept.rowMark), m_nRowMark);
    std::copy(std::begin(kept.rowMarkValue), std::end(kept.rowMarkValue), m_dRowMarkValue);
    std::copy(std::begin(kept.alerts), std::end(kept.alerts), m_alerts);
    m_bBlinkOn = kept.blinkOn;
    m_nCondEntry = kept.condEntry;
    std::copy(std::begin(kept.colWidth), std::end(kept.colWidth), m_nColWidth);
    std::copy(std::begin(kept.colWeight), std::end(kept.colWeight), m_nColWeight);
    std::copy(std::begin(kept.colVisible), std::end(kept.colVisible), m_nColVisible);
    m_nRowHeight = kept.rowHeight;
    m_arrTickLower = kept.tickLower;
    m_arrTickUpper = kept.tickUpper;
    m_arrTick = kept.tick;
    m_tickLowerValues = kept.tickLowerValues;
    m_tickUpperValues = kept.tickUpperValues;
    m_tickValues = kept.tickValues;
    std::copy(std::begin(kept.savedCode), std::end(kept.savedCode), m_strSavedCode);
    m_dProjectedShown = kept.projectedShown;
    m_bShowPreview = kept.showPreview;
    m_pBodyCellClass = kept.bodyCellClass;
}

void CGridManBase::ForgetInputs()
{
    // What the markers and the row map point at goes first, then the values.
    ClearQueue();
    ClearBandsAndMarkers();
    m_mapRow.Clear();
    m_hover.Clear();
    m_ptDrag = CPoint();
    m_bConfirming = 0;
    m_bBlinkSuppressed = 0;
}

void CGridManBase::KeepSetUpValues()
{
    if (!m_setUp)
        m_setUp = TakeSetUpValues();
}

void CGridManBase::ReturnToSetUpValues()
{
    if (!m_setUp)
        return;
    ForgetInputs();
    PutSetUpValues(*m_setUp);
    RecalcPanels();
}

bool CGridManBase::KeepReadyState()
{
    m_ready.reset();
    if (!KeepsLayoutInBase() || m_mapRow.GetCount() || !m_arrQueue.isEmpty())
        return false;
    for (int index = 0; index < PANELS; ++index)
        if (CGridPanelBase* panel = GetPanel(index); panel && !panel->KeepCells())
            return false;
    m_ready = TakeSetUpValues();
    return true;
}

bool CGridManBase::ReturnToReadyState()
{
    if (!m_ready)
        return false;
    ForgetInputs();
    PutSetUpValues(*m_ready);
    // The values first: the rows made again take the changes kept, which read them.
    for (int index = 0; index < PANELS; ++index)
        if (CGridPanelBase* panel = GetPanel(index); panel && !panel->ReturnToKeptCells())
            return false;
    RecalcPanels();
    return true;
}
