#pragma once

// Either control as a ChartAddOwner.

#include "ChartAddOwner.h"
#include "ChartHostLog.h"

#include "ChartHost/ChartCtrlBase.h"

template <class Control> class ChartAddOwnerOf : public ChartAddOwner {
public:
    explicit ChartAddOwnerOf(Control* control) : m_pControl(control) {}
    int IsFrameSyncEvent() override { return m_pControl ? m_pControl->IsFrameSyncEvent() : 0; }
    void AddFMChartObj(ENObjectKindType kind, int number, const QString& name, int userFlag) override
    {
        if (m_pControl)
            m_pControl->AddFMChartObj(kind, number, name, userFlag);
    }
    void ChangePriceKindTopInfo(int kind, int, int) override
    {
        // The control's own notice of the price kind comes with the property apply.
        qCInfo(lcChartHost) << "price kind" << kind << "not yet told to the host";
    }

private:
    Control* m_pControl;
};
