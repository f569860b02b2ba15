#pragma once

#include "LadderGrid/LadderDialect.h"
#include "platform/Export.h"

#include <QString>

// One order as the ladder handles it: built from a click, a short key or a script text,
// turned into the fields of an order request, and kept in the framework's lists of queued
// and working orders. It holds the order's data and converts its internal codes to and
// from the server's code texts. The derivatives boards use their own codes (0-based price
// types, "1"/"2" sides, a plain execution type) and never fill the bank fields.
class KAVRA_EXPORT CSet_Order {
public:
    CSet_Order(int market, int night, LadderDialect dialect = LadderDialect::Order);
    virtual ~CSet_Order();

    LadderDialect dialect() const { return m_dialect; }

    // Server codes. Mode 0 is the order's code, mode 2 the plain number; other modes give
    // the empty text ("0" for the order kind).
    QString GetPriceTypeCode(int mode) const;
    QString GetOmsKindCode(int mode) const;
    QString GetSideCode(int mode) const;
    QString GetExeTypeCode() const;
    QString GetSideFlag() const;
    QString GetProcessSideCode() const;
    QString GetProcessCode() const;
    QString GetTrCode() const;
    // The derivatives boards' names of the side and the action ("_BUY_", "_MODIFY_" ...).
    QString GetSideKey() const;
    QString GetProcessKey() const;

    QString GetMarketText() const;
    QString GetEqualCompText() const;
    QString GetUnmatchQtyText() const;
    QString GetQtyText() const;
    QString GetTrailTickText() const;
    QString GetRefQtyText() const;
    QString GetValidTypeText() const;

    int GetOppositeSide() const;
    // How the ladder draws the record, and the kind of cell it sits in.
    int GetShowKind() const;
    int GetCellKind() const;

    // Readers of the server's code texts; each acts only in mode 1 and leaves the record
    // unchanged for a text it does not know.
    void SetSideFromCode(int mode, const QString& code);
    void SetPriceTypeFromCode(int mode, const QString& code);
    // The conditional-order kind from the order-management service's two type texts and
    // the record's prices and trailing offset.
    void SetOmsType(int mode, const QString& omsOrderType, const QString& omsRefType);

    int m_nMarket;              // 1 stock market, 2 derivatives market
    QString m_strAccount;       // without '-'
    QString m_strAcctName;
    QString m_strPassword;
    QString m_strCode;
    QString m_strBankCode;      // stock ladder only
    QString m_strBankAccount;   // stock ladder only
    int m_bIfd = 0;             // if-done follow-up prices attached
    int m_nAux2 = 0;            // the leg flag of the framework's conditional orders
    int m_bNight;
    QString m_strPrice;         // the first price of a conditional order
    QString m_strStopPrice;     // the second (trigger) price
    QString m_strIfdPrice1;     // take-profit follow-up price
    QString m_strIfdPrice2;     // stop-loss follow-up price
    int m_nPriceType = 0;
    int m_nSide = 0;            // 1 buy, 2 sell
    int m_nOmsKind = 0;         // 0 none, 1-8 conditional kinds
    int m_nQty = 0;
    int m_nRefQty = 0;
    int m_nUnmatchQty = 0;
    int m_nProcess = 0;         // 0 new, 1 modify, 2 cancel
    int m_nExeType = 1;
    int m_nValidType = 0;
    QString m_strOrderNo;
    QString m_strRefOrderNo;    // the order a modification or cancellation targets
    int m_nTrailTick = 0;       // above 0 selects the trailing kinds
    QString m_strAux3;          // the group name of group orders
    int m_bGroupOrder = 0;
    int m_bAltTr = 0;           // selects the first pair of stock TR codes
    int m_nAcctIndex = -1;
    int m_nEqualComp = 1;       // the direction of a touch (MIT) order
    int m_nRecordKind = 0;      // 1 open order, 2 position
    int m_nAction = 0;          // 1 add, 2 change, 3 remove
    int m_nAux4 = 0;            // the residual value of a stop order
    int m_nIfdKind = 0;         // the conditional kind (2-6) of the legs an order carries

private:
    LadderDialect m_dialect;
};
