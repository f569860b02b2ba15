#pragma once

#include "LadderOrder/LadderOrderBase.h"
#include "platform/Export.h"

// The common ladder (control type 0): stop, order, count and volume columns on both sides
// of the price, five levels.
class KAVRA_EXPORT CLadderOrderCommon : public CLadderOrderBase {
public:
    explicit CLadderOrderCommon(const LadderCreateInfo& info);
    ~CLadderOrderCommon() override;

    void InitLadder(int argument) override;
};
