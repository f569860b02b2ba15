// Operations whose bodies follow in their own files.
#include "LadderOrder/LadderOrderBase.h"

#include "LadderGrid/SetOrder.h"

void CLadderOrderBase::OnQuoteSnapshot(int, const char*, int) {}
void CLadderOrderBase::OnOpenOrderList(int, const char*, int) {}
void CLadderOrderBase::OnRealQuote(BOOL, const char*, int, BOOL) {}
void CLadderOrderBase::OnOrderReal(const QString&, const char*, int) {}
void CLadderOrderBase::ApplyOrderNotice(const QString&, const char*, const char*) {}
// WindowProc hands this value back as the result of WM_LADDER_RQ_DATA; OnRealData below does the
// same for WM_LADDER_REAL_DATA.
LRESULT CLadderOrderBase::OnRqData(const char*, int) { return 0; }
LRESULT CLadderOrderBase::OnRealData(const char*, int) { return 0; }
// FALSE comes back with neither output written, so a caller must set its own text and count
// beforehand and test the result before using them.
BOOL CLadderOrderBase::SelectRows(QString, QString, QString, QString*, int*) { return FALSE; }
BOOL CLadderOrderBase::SelectRowsWhere(const QString&, const QString&, const QString&, QString*, int*) { return FALSE; }
QString CLadderOrderBase::QueryAccountName(const QString&) { return {}; }
QString CLadderOrderBase::QueryAccountPassword(const QString&) { return {}; }
// The output text keeps whatever the caller had in it.
void CLadderOrderBase::QueryMarketType(const QString&, QString*) {}
void CLadderOrderBase::SetAccount(const QString&, BOOL) {}
void CLadderOrderBase::LoadTickBands(const QString&) {}
QString CLadderOrderBase::SqlLiteral(const QString& value) { return value; }
void CLadderOrderBase::RequestQuote(const QString&, BOOL, const QString&, const QString&) {}
// The grid framework reaches this through the control link's Requery.
void CLadderOrderBase::RequestQuoteForCurrent() {}
BOOL CLadderOrderBase::RequestOpenOrders() { return FALSE; }
BOOL CLadderOrderBase::PushOpenOrders() { return FALSE; }
void CLadderOrderBase::ApplyOrderAction(int, CSet_Order*) {}
void CLadderOrderBase::OnDataReconnected() {}
// Runs from ResetLadder and from the destructor, after the grid is already gone, so it must not
// rely on the grid manager. Clearing an empty map is harmless, which lets both call it without a
// test.
void CLadderOrderBase::ClearOpenOrders() { m_mapOpenOrder.clear(); }
// The record is passed by value, so ownership moves to this call and the caller's pointer is empty
// afterwards.
void CLadderOrderBase::StoreOpenOrder(std::unique_ptr<ST_ORDERDATA>) {}
QString CLadderOrderBase::GridAccount(const QString& account) const { return account; }
void CLadderOrderBase::RequestNextOpenOrders(int, const char*, int) {}
// The result is an empty pointer, which a caller has to test before using it.
std::unique_ptr<CSet_Order> CLadderOrderBase::MakeGridOrder(const ST_ORDERDATA&) const { return {}; }
void CLadderOrderBase::ApplyAcceptNotice(const char*) {}
void CLadderOrderBase::ApplyExecNotice(const char*) {}
