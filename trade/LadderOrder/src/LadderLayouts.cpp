#include "LadderOrder/LadderLayouts.h"

#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/InHogaMan.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderOrder/GridManCommon.h"
#include "LadderOrder/GridManCurPrice.h"
#include "LadderOrder/GridManJango.h"
#include "LadderOrder/GridManMiche.h"
#include "LadderOrder/GridManMicheGroup.h"
#include "LadderOrder/GridManSpread.h"

#include <QtGlobal>

namespace {

QVector<SLadderLayout::Panel> micheLayoutPanels()
{
    const CGridPanelClass* base = CGridPanelBase::Class();
    const CGridPanelClass* band = CGridPanelMiche::Class();
    return {{0, base, 42}, {1, band, 51}, {2, base, 221}, {3, band, 51}, {4, base, 42}};
}

} // namespace

bool LadderLayoutFor(int controlType, int argument, SLadderLayout& layout)
{
    const CGridPanelClass* base = CGridPanelBase::Class();
    // Scripts give the current-price and spread ladders their depth; the quote tables
    // hold ten levels.
    const int depth = qBound(1, argument, 10);
    switch (controlType) {
    case 0:
        layout = {5, 9, 10, {{0, base, 42}, {2, base, 221}, {4, base, 42}},
                  {{4, 50}, {6, 50}, {10, 50}, {16, 50}, {19, 96}, {15, 50}, {9, 50}, {5, 50}, {3, 50}}};
        return true;
    case 1:
        layout = {5, 9, 10, {{0, base, 63}, {2, base, 221}, {4, base, 34}},
                  {{9, 50}, {15, 50}, {3, 50}, {5, 50}, {17, 50}, {19, 90}, {18, 50}, {6, 50}, {4, 50}, {16, 50},
                   {10, 50}}};
        return true;
    case 2:
        if (argument == 0 || argument == 3 || argument == 5) {
            layout = {argument == 5 ? 10 : 3, 9, 10, micheLayoutPanels(),
                      {{2, 50}, {4, 50}, {14, 20}, {6, 50}, {10, 50}, {16, 50}, {18, 0}, {19, 70}, {20, 40}, {17, 0},
                       {15, 50}, {9, 50}, {5, 50}, {13, 20}, {3, 50}, {1, 50}}};
            return true;
        }
        if (argument == 1 || argument == 2) {
            layout = {5, 9, 10, micheLayoutPanels(),
                      {{2, 0}, {4, 47}, {14, 18}, {6, 52}, {10, 52}, {16, 52}, {19, 72}, {15, 52}, {9, 52}, {5, 52},
                       {13, 18}, {3, 47}, {1, 0}}};
            return true;
        }
        return false;
    case 5:
        layout = {depth, 11, 12, {{0, base, 17}, {2, base, 221}, {4, base, 51}},
                  {{12, 20}, {10, 0}, {16, 20}, {19, 25}, {20, 15}, {15, 20}, {9, 0}, {11, 20}}};
        return true;
    case 11:
        layout = {depth, 11, 12, {{0, base, 17}, {2, base, 221}, {4, base, 34}},
                  {{21, 20}, {15, 20}, {19, 25}, {16, 20}, {22, 20}}};
        return true;
    default:
        return false;
    }
}

CGridManBase* CreateLadderLayout(int controlType, int argument, ILadderControl* control)
{
    SLadderLayout layout;
    if (!LadderLayoutFor(controlType, argument, layout))
        return nullptr;
    CGridManBase* grid = nullptr;
    switch (controlType) {
    case 0: grid = new CGridManCommon(control, new CInShowerMan, new CInHogaMan); break;
    case 1: grid = new CGridManJango(control, new CInShowerMan, new CInHogaMan); break;
    case 2:
        if (argument == 1 || argument == 2)
            grid = new CGridManMicheGroup(control, new CInShowerMan, new CInHogaMan);
        else
            grid = new CGridManMiche(control, new CInShowerMan, new CInHogaMan);
        break;
    case 5: grid = new CGridManCurPrice(control, new CInShowerMan, new CInHogaManCurPrice); break;
    case 11: grid = new CGridManSpread(control, new CInShowerMan, new CInHogaManCurPrice); break;
    default: return nullptr;
    }
    ShapeLadderLayout(grid, layout);
    return grid;
}

void ShapeLadderLayout(CGridManBase* grid, const SLadderLayout& layout)
{
    if (!grid)
        return;
    grid->SetLevels(layout.levels, layout.columnA, layout.columnB);
    for (const SLadderLayout::Panel& panel : layout.panels)
        grid->CreatePanel(panel.index, panel.cls, panel.height);
    for (const SLadderLayout::Column& column : layout.columns)
        grid->AddColumn(column.kind, column.weight);
}

void FinishLadderLayout(CGridManBase* grid, CParseProperty* bag)
{
    if (!grid)
        return;
    grid->InitGrid(0);
    grid->DistributeColumnWidths();
    grid->ApplyGridColors();
    grid->ApplyColors(5, 0);
    grid->LoadBitmaps();
    grid->ApplyProperties(bag);
}
