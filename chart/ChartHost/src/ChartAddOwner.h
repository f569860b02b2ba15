#pragma once

// The control as the bars' child view and the mini-chart indicator dialog use it: whether an
// added object goes to every tied frame, the addition itself, and the host's notice of a
// changed price kind. ChartAddOwnerOf adapts either control.

#include "ChartDataStore/ObjectTypes.h"

#include <QString>

class ChartAddOwner {
public:
    virtual ~ChartAddOwner() = default;
    virtual int IsFrameSyncEvent() = 0;
    // To the focused frame, or to every tied frame while the focused one is tied.
    virtual void AddFMChartObj(ENObjectKindType kind, int number, const QString& name, int userFlag) = 0;
    // The host hears of the focused frame's new price kind.
    virtual void ChangePriceKindTopInfo(int kind, int refreshA, int refreshB) = 0;
};
