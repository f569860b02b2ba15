#pragma once

#include "ConditionWatch/CSCtrlBase.h"
#include "platform/Export.h"

// The signal list: its header only, since no signal items exist; its list operations
// keep the base's, which do nothing.
class KAVRA_EXPORT CCSCtrlSignal : public CCSCtrlBase {
public:
    using CCSCtrlBase::CCSCtrlBase;

    void SetupGrid() override;
    void SetPropertyDict(const QString& text) override {}
};
