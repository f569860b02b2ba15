#pragma once

#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"

// The special-chart block writes its series through the series writer of the block's
// objects; a build without that writer gives every special chart an empty series. The probe
// builds three bars' Renko chart (one brick of 1 from 100 to 102) on the pane and leaves the
// pane's price and special series empty and its kind at 0.
inline bool SpecialSeriesWritten(CBasicBlock* pane)
{
    CPacketMemory* prices = pane->GetPacket(ENPacketMemoryType(0));
    for (int i = 0; i < 3; ++i) {
        tagPacketCoreData bar;
        bar.dDateTime = 20250101.0 + i;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100.0 + i;
        bar.dVolume = 1000.0;
        prices->AddBasic(bar);
    }
    pane->ChangePriceKindType(ENPriceKindType(13));
    pane->SetCalcObj_Type(12);
    pane->SetCalcObjI_Info(0);
    pane->SetCalcObjD_Value(1.0);
    pane->Calculate();
    const bool written = pane->GetPacket(ENPacketMemoryType(7))->GetPacketSize() > 0;
    pane->ChangePriceKindType(ENPriceKindType(0));
    prices->ClearPacket();
    pane->GetPacket(ENPacketMemoryType(7))->ClearPacket();
    return written;
}
