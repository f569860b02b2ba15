/*
 * Chooses the board class for a control type number and hands the creation parameters to its
 * constructor unchanged.
 */
#include "LadderFactory.h"

#include "FuturesLadders.h"
#include "OptionsLadders.h"

namespace LadderDeriv {

CLadderDerivBase* CreateDerivLadder(int controlType, const LadderCreateParams& params)
{
    CLadderDerivBase* ladder = nullptr;
    switch (controlType) {
    case 3:
        ladder = new CLadderDerivOpt(params);
        // Makes OnReceiveData finish with ReplayOmsControls; boards of the other types keep the
        // field's default of 0.
        ladder->m_bReloadOmsAfterList = 1;
        break;
    case 4:
        ladder = new CLadderDerivFut(params);
        ladder->m_bReloadOmsAfterList = 1;
        break;
    case 6:
        ladder = new CLadderDerivOpt_Power(params);
        break;
    case 7:
        ladder = new CLadderDerivFut_Power(params);
        break;
    case 8:
        ladder = new CLadderDerivOpt_PowerOS(params);
        break;
    case 9:
        ladder = new CLadderDerivFut_PowerOS(params);
        break;
    case 10:
        ladder = new CLadderDerivFutOS(params);
        break;
    // A number without a board, such as 5, ends here with null, so callers must test the result.
    default:
        break;
    }
    return ladder;
}

} // namespace LadderDeriv
