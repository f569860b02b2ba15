/*
 * Each call goes to the control's method of the same name, bound at compile time, so the control
 * class need not derive from ChartAddOwner.
 */
#pragma once

// Either control as a ChartAddOwner.

#include "ChartAddOwner.h"

#include "ChartHost/ChartCtrlBase.h"

template <class Control> class ChartAddOwnerOf : public ChartAddOwner {
public:
    explicit ChartAddOwnerOf(Control* control) : m_pControl(control) {}
    // Without a control, 0: not tied.
    int IsFrameSyncEvent() override { return m_pControl ? m_pControl->IsFrameSyncEvent() : 0; }
    void AddFMChartObj(ENObjectKindType kind, int number, const QString& name, int userFlag) override
    {
        if (m_pControl)
            m_pControl->AddFMChartObj(kind, number, name, userFlag);
    }
    void ChangePriceKindTopInfo(int kind, int refreshA, int refreshB) override
    {
        if (m_pControl)
            m_pControl->ChangePriceKindTopInfo(kind, refreshA, refreshB);
    }

private:
    // Not owned; it must outlive this adapter, since the null checks cannot detect a deleted
    // control.
    Control* m_pControl;
};
