// The balance and unfilled-orders ladders: their layout, then the base start-up.
#include "LadderOrder/LadderOrderVariants.h"

#include "LadderGrid/GridManBase.h"
#include "LadderOrder/LadderLayouts.h"

CLadderOrderJango::CLadderOrderJango(const LadderCreateInfo& info) : CLadderOrderBase(info) {}

void CLadderOrderJango::InitLadder(int argument)
{
    if (!m_pGridMan)
        m_pGridMan = CreateLadderLayout(1, argument, GetControlLink());
    CLadderOrderBase::InitLadder(argument);
}

CLadderOrderMiche::CLadderOrderMiche(const LadderCreateInfo& info) : CLadderOrderBase(info) {}

void CLadderOrderMiche::InitLadder(int argument)
{
    // An argument without a layout leaves the ladder without a grid.
    if (!m_pGridMan)
        m_pGridMan = CreateLadderLayout(2, argument, GetControlLink());
    CLadderOrderBase::InitLadder(argument);
}
