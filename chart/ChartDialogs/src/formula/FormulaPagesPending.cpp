// ===== (branch formpages)
// The strategy, signal, pattern, region and fill pages, made for the main dialog, and their
// templates.
#include "ChartDialogs/IBEditorSubFill.h"
#include "ChartDialogs/IBEditorSubOptimize.h"
#include "ChartDialogs/IBEditorSubPattern.h"
#include "ChartDialogs/IBEditorSubRegion.h"
#include "ChartDialogs/IBEditorSubSignal.h"
#include "formula/FormulaPageTemplates.h"
#include "formulapages/FillPage.h"
#include "formulapages/FormulaPageTemplates.h"
#include "formulapages/PatternPage.h"
#include "formulapages/RegionPage.h"
#include "formulapages/SignalPage.h"
#include "formulapages/StrategyPage.h"

CIBEditorSubPage* CreateIBEditorSubOptimize(QWidget* parent) { return new CIBEditorSubOptimize(parent); }
CIBEditorSubPage* CreateIBEditorSubSignal(QWidget* parent) { return new CIBEditorSubSignal(parent); }
CIBEditorSubPage* CreateIBEditorSubPattern(QWidget* parent) { return new CIBEditorSubPattern(parent); }
CIBEditorSubPage* CreateIBEditorSubRegion(QWidget* parent) { return new CIBEditorSubRegion(parent); }
CIBEditorSubPage* CreateIBEditorSubFill(QWidget* parent) { return new CIBEditorSubFill(parent); }

namespace formula_manager {

void AddFormulaPageTemplates(chart_dialogs::ResourceModule& module)
{
    chart_dialogs::AddFormulaItemPageTemplates(module);
}

} // namespace formula_manager
