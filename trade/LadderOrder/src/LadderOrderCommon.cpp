// The common ladder: its grid manager with five levels, three panels and nine columns.
#include "LadderOrder/LadderOrderCommon.h"

#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/InHogaMan.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderOrder/GridManCommon.h"

// The layout is not built here but in InitLadder, so a ladder fresh from this constructor has no
// grid yet.
CLadderOrderCommon::CLadderOrderCommon(const LadderCreateInfo& info) : CLadderOrderBase(info) {}

CLadderOrderCommon::~CLadderOrderCommon() = default;

void CLadderOrderCommon::InitLadder(int argument)
{
    // ResetLadder can run the set-up again while the grid manager is still there; without this
    // test a second pass would create the panels and add the columns twice.
    if (!m_pGridMan) {
        auto* grid = new CGridManCommon(GetControlLink(), new CInShowerMan, new CInHogaMan);
        // From here the base owns the grid: its OnDestroy releases and deletes it.
        m_pGridMan = grid;
        grid->SetLevels(5, 9, 10);
        grid->CreatePanel(0, CGridPanelBase::Class(), 42);
        grid->CreatePanel(2, CGridPanelBase::Class(), 221);
        grid->CreatePanel(4, CGridPanelBase::Class(), 42);
        // Eight columns of 50 and a middle one of 96 make a total width of 496.
        const struct { int kind; int width; } columns[] = {{4, 50},  {6, 50},  {10, 50}, {16, 50}, {19, 96},
                                                           {15, 50}, {9, 50},  {5, 50},  {3, 50}};
        for (const auto& c : columns)
            grid->AddColumn(c.kind, c.width);
    }
    // The base returns at once without a grid manager, and it first keeps the values the layout
    // left, so the levels, panels and columns must be in place before this call.
    CLadderOrderBase::InitLadder(argument);
}
