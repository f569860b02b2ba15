// The account combo: construction and its script class.
#include "TradeControls/AcctCtrl.h"

CAcctCtrl::CAcctCtrl()
{
    DefineClass(QStringLiteral("{A84FF913-F8F5-4DF1-B32F-69DC6F5FDC40}"), QStringLiteral("TradeControls.AcctCtrl.1"));
}

CAcctCtrl::~CAcctCtrl() = default;
