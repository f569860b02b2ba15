#pragma once

#include "RuntimeInterfaces/MasterResult.h"
#include "platform/WinTypes.h"

#include <QString>

class CLadderOrderBase;
class COpenDataWnd;
class IDataSource;
class IFormCtrl;
class QWidget;

// One open order of the account as the ladder keeps it: filled from a page of the
// open-order list or from an acceptance notice, keyed by its order number.
struct ST_ORDERDATA {
    QString m_strAccount;       // 0: as the list or notice carries it
    QString m_strOrderTime;     // 1
    QString m_strCode;          // 2
    QString m_strSide;          // 3: "1" buy, "2" sell
    QString m_strSideRaw;       // 4: as the server wrote it
    int m_nQty = 0;             // 5
    int m_nQty2 = 0;            // 6: a second copy of the order quantity
    QString m_strPrice;         // 7
    QString m_strExecQty;       // 8
    QString m_strUnmatchQty;    // 9
    QString m_strText10;        // 10: a notice writes its status character here
    QString m_strText11;        // 11
    QString m_strText12;        // 12
    QString m_strOrderNo;       // 13: the map key
    QString m_strRefOrderNo;    // 14: the order this one amends or cancels
    QString m_strText15;        // 15
    QString m_strText16;        // 16
    QString m_strPriceType;     // 17: price-type code
    QString m_strText18;        // 18
    QString m_strText19;        // 19
};

// What the host window hands a new ladder, in this order.
struct LadderCreateInfo {
    int nCtrlType = 0;                       // 0 common, 1 balance, 2 depth, 5 current price, 11 spread
    void* pSharedSettings = nullptr;         // kept and handed unchanged to a spread's legs
    HWND hOwnerWnd = 0;                      // the host window
    CLadderOrderBase* pSpreadParent = nullptr; // the spread owning this ladder as a leg, else null
    IFormCtrl* pFormCtrl = nullptr;
    IDataSource* pDsOrder = nullptr;         // "dsOrder"
    IDataSource* pDsAmendCancel = nullptr;   // "dsmodCanOrder"
    IDataSource* pDsMulti = nullptr;         // "dsMulti"
    COpenDataWnd* pDataWnd = nullptr;        // owned by the host window
    void* pEmbeddedCtrls = nullptr;          // the host's controls over cells (current price only)
};
