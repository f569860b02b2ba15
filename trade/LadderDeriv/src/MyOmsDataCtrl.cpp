/*
 * Carries rows of the order-management store into a board's grid. A list event replays the rows
 * whose account the grid knows, and a data event passes a single row; both go to ProcessData,
 * where CMyJMOmsDataCtrl builds an order record from the row's named fields. DeliverRecord then
 * turns the change number into the matching grid call. SetNotifyTarget has to come first, since
 * nothing is delivered without a grid manager.
 */
#include "MyOmsDataCtrl.h"

#include "DerivLadderBase.h"
#include "OmsHubFeed.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/SetOrder.h"
#include "OrderDesk/OmsData.h"
#include "platform/CodePage.h"

#include <cstdio>
#include <memory>

namespace {

QString OmsText(const COmsData* data, const wchar_t* field)
{
    return QString::fromWCharArray(data->GetStr(field));
}

QString WithoutHyphens(QString text)
{
    return text.remove(QLatin1Char('-'));
}

// A quantity as the store writes it, thousands separators allowed; 0 when not a number.
int OmsQuantity(const COmsData* data, const wchar_t* field)
{
    bool ok = false;
    // "1,250" gives 1250, while "12.5" gives 0 because only whole numbers convert.
    const int value = OmsText(data, field).remove(QLatin1Char(',')).trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Tells which data types have their acct_no field read; for another type OnRcvList searches the
// grid's accounts for an empty string.
bool ReadsAccount(int dataType)
{
    switch (dataType) {
    case OMSDATA_ORDER:
    case OMSDATA_ORDER_2:
    case OMSDATA_POSITION:
    case OMSDATA_POSITION_2:
    case OMSDATA_SERIES:
    case OMSDATA_SERIES_2:
        return true;
    default:
        return false;
    }
}

} // namespace

CMyOmsDataCtrl::CMyOmsDataCtrl()
{
    SetCtrlType(OMSCTRL_DATA);
}

CMyOmsDataCtrl::~CMyOmsDataCtrl() = default;

// A null grid makes the control idle again. The code scheme is kept for the records built later.
// AddLadder ignores a null ladder, so a grid whose control is of another class needs no check
// here.
void CMyOmsDataCtrl::SetNotifyTarget(CGridManBase* gridMan, int codeScheme)
{
    m_pGridMan = gridMan;
    m_nCodeScheme = codeScheme;
    // The board's data hub can feed the order store.
    if (gridMan)
        COmsHubFeed::Instance().AddLadder(dynamic_cast<LadderDeriv::CLadderOrderBase*>(gridMan->GetControl()));
}

void CMyOmsDataCtrl::OnRcvList(int mode)
{
    // Mode 1 delivers no records and returns on every path, even for a control that does not hold
    // positions.
    if (mode == 1) {
        const int type = GetDataType();
        if (!m_pGridMan || (type != OMSDATA_POSITION && type != OMSDATA_POSITION_2))
            return;
        auto* ladder = dynamic_cast<LadderDeriv::CLadderOrderBase*>(m_pGridMan->GetControl());
        if (ladder)
            ladder->RequestQuote(m_pGridMan->GetItemInfo()->m_strCode, m_pGridMan->GetMarketKind() == 1 ? TRUE : FALSE);
        return;
    }
    if (!m_pGridMan)
        return;
    COmsDataList* list = GetDataList();
    if (!list)
        return;
    const int type = GetDataType();
    // The row count is asked for again on each pass, because a delivery can run code that changes
    // the list.
    for (int i = 0; i < list->GetRowCount(); ++i) {
        COmsData* data = list->GetDataAt(i);
        if (!data)
            continue;
        // Hyphens are dropped before the search, so "123-45" is looked up as "12345".
        const QString account = ReadsAccount(type) ? WithoutHyphens(OmsText(data, L"acct_no")) : QString();
        // The final 0 makes a replayed row count as added, whatever update type it still carries.
        if (m_pGridMan->FindAccount(account) >= 0)
            ProcessData(type, data, i, 0);
        // A delivery may have re-targeted or emptied the control.
        if (!m_pGridMan)
            return;
    }
}

void CMyOmsDataCtrl::OnRcvData(COmsData* data, int index)
{
    // The type comes from the record itself, and the final 1 lets the record's own update type
    // decide between added, changed and removed.
    if (data)
        ProcessData(data->GetDataType(), data, index, 1);
}

void CMyOmsDataCtrl::ProcessData(int, COmsData*, int, int) {}

void CMyOmsDataCtrl::DeliverRecord(int change, CSet_Order* record)
{
    if (!m_pGridMan || !record)
        return;
    if (m_pGridMan->IsLogOn()) {
        char line[256];
        const int length = std::snprintf(line, sizeof line, "ProcessData[%d][%s][%s][%s][%d][%s][%d]", change,
                                         ToAnsi(record->m_strAccount).constData(),
                                         ToAnsi(record->m_strCode).constData(),
                                         ToAnsi(record->m_strOrderNo).constData(), record->m_nSide,
                                         ToAnsi(record->m_strPrice).constData(), record->m_nQty);
        // snprintf returns the length the full text would need, not what it stored: a line of 300
        // characters is passed on as 255, and a negative error result as 0.
        m_pGridMan->WriteSpeedLog(line, qBound(0, length, int(sizeof line) - 1), 0);
    }
    switch (change) {
    case 1:
        record->m_nAction = 1;
        m_pGridMan->OnOrderAdded(record);
        break;
    case 2:
        record->m_nAction = 2;
        m_pGridMan->OnOrderChanged(record);
        break;
    case 3:
        record->m_nAction = 3;
        m_pGridMan->OnOrderRemoved(record);
        break;
    default:
        break;
    }
}

CMyJMOmsDataCtrl::CMyJMOmsDataCtrl()
{
    SetCtrlType(OMSCTRL_DATA);
}

void CMyJMOmsDataCtrl::ProcessData(int dataType, COmsData* data, int, int useUpdateType)
{
    if (!m_pGridMan || !data)
        return;
    // The second variants of these types pass ReadsAccount in the list loop but end here without a
    // record.
    if (dataType != OMSDATA_ORDER && dataType != OMSDATA_POSITION && dataType != OMSDATA_SERIES)
        return;
    const ILadderControl* ladder = m_pGridMan->GetControl();
    // The record lives only until this method returns, so the grid's handlers must copy whatever
    // they want to keep.
    const auto record =
        std::make_unique<CSet_Order>(m_nCodeScheme, ladder ? ladder->GetNightMode() : 0, LadderDialect::Deriv);
    record->m_strCode = OmsText(data, L"series");
    if (dataType == OMSDATA_ORDER) {
        record->m_nRecordKind = 1;
        record->m_strOrderNo = OmsText(data, L"ord_no");
        record->m_strRefOrderNo = OmsText(data, L"orig_ord_no");
        record->m_strAccount = WithoutHyphens(OmsText(data, L"acct_no"));
        record->m_strAcctName = OmsText(data, L"acct_nm");
        record->m_nQty = OmsQuantity(data, L"ord_q");
        record->m_strPrice = OmsText(data, L"ord_p");
        record->SetPriceTypeFromCode(1, OmsText(data, L"prce_tp"));
        record->SetSideFromCode(1, OmsText(data, L"bysl_tp"));
    } else if (dataType == OMSDATA_POSITION) {
        record->m_nRecordKind = 2;
        // A position row is identified by its store key, which takes the place an order number has
        // in an open order.
        record->m_strOrderNo = QString::fromWCharArray(data->GetKey());
        record->m_strAccount = WithoutHyphens(OmsText(data, L"acct_no"));
        record->m_strAcctName = OmsText(data, L"acct_nm");
        record->m_nQty = OmsQuantity(data, L"pos_q");
        record->m_strPrice = OmsText(data, L"avg_uv");
        record->SetSideFromCode(1, OmsText(data, L"bysl_tp"));
    } else {
        // A series row fills in only the code and the record kind; account, quantity and price are
        // left as constructed.
        record->m_nRecordKind = 3;
    }
    // A list row goes out as change 1 even if its update type is 3; the same row from a data event
    // goes out as 3 and reaches OnOrderRemoved.
    DeliverRecord(useUpdateType ? data->GetUpdateType() : 1, record.get());
}
