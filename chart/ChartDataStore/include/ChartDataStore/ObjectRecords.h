#pragma once

#include "ChartDataStore/ObjectTypes.h"

#include "platform/WinTypes.h"

#include <QString>

// The records a descriptor and the pane share, passed and copied by value.

// One base line of an indicator.
struct tagBaseParam {
    int nIndex = -1;
    double dValue = DBL_MAX;
    int nCalc = 0;
    COLORREF crColor = 0x7F7F7F;
    int nStyle = 0;
    int nWeight = 1;
};

// One data binding: the five values of AddDataBinding, in their order.
struct tagDataBindingInfo {
    int nFirst = -1;
    int nSecond = -1;
    QString strFirst;
    QString strSecond;
    int nThird = -1;
};

// One price-adjustment entry.
struct tagRATEModifyInfo {
    int nIndex = -1;
    double dValue = 0.0;
    double dRatio = 1.0;
    unsigned long nSetting = 0;
    QString strText;
    ENRateModifyType nKind = -1;
};
