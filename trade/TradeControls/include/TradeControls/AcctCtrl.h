#pragma once

#include "FormControls/StdComboCtrl.h"

// The account combo of the order screens ("TradeControls.AcctCtrl.1").
class CAcctCtrl : public CStdComboCtrl {
public:
    CAcctCtrl();
    ~CAcctCtrl() override;
};
