// ===== (branch formpages)
// The strategy, signal, pattern, region and fill pages: stand-ins with the shared controls
// only, until each kind's own page replaces its class here.
#include "ChartDialogs/FormulaManagerIds.h"
#include "ChartDialogs/IBEditorSubFill.h"
#include "ChartDialogs/IBEditorSubOptimize.h"
#include "ChartDialogs/IBEditorSubPattern.h"
#include "ChartDialogs/IBEditorSubRegion.h"
#include "ChartDialogs/IBEditorSubSignal.h"
#include "formula/FormulaPageTemplates.h"
#include "formula/FormulaStandInPage.h"

#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubOPTIMIZE.h"
#include "ChartKernel/DBSubPATTERN.h"
#include "ChartKernel/DBSubREGION.h"
#include "ChartKernel/DBSubSIGNAL.h"

using namespace formula_manager;

// The record type and the page index passed to the base must name the same kind: Record() hands
// out the record of this type, whatever the index says. The same holds for the four classes below.
class CIBEditorSubOptimize : public CFormulaStandInPage<CDBSubOPTIMIZE> {
public:
    explicit CIBEditorSubOptimize(QWidget* parent) : CFormulaStandInPage(PAGE_OPTIMIZE, parent) {}
};

class CIBEditorSubSignal : public CFormulaStandInPage<CDBSubSIGNAL> {
public:
    explicit CIBEditorSubSignal(QWidget* parent) : CFormulaStandInPage(PAGE_SIGNAL, parent) {}
};

class CIBEditorSubPattern : public CFormulaStandInPage<CDBSubPATTERN> {
public:
    explicit CIBEditorSubPattern(QWidget* parent) : CFormulaStandInPage(PAGE_PATTERN, parent) {}
};

class CIBEditorSubRegion : public CFormulaStandInPage<CDBSubREGION> {
public:
    explicit CIBEditorSubRegion(QWidget* parent) : CFormulaStandInPage(PAGE_REGION, parent) {}
};

class CIBEditorSubFill : public CFormulaStandInPage<CDBSubFILL> {
public:
    explicit CIBEditorSubFill(QWidget* parent) : CFormulaStandInPage(PAGE_FILL, parent) {}
};

// These functions are defined where the classes are complete, as new needs; the caller gets only
// the base pointer. Nothing here keeps or deletes the page.
CIBEditorSubPage* CreateIBEditorSubOptimize(QWidget* parent) { return new CIBEditorSubOptimize(parent); }
CIBEditorSubPage* CreateIBEditorSubSignal(QWidget* parent) { return new CIBEditorSubSignal(parent); }
CIBEditorSubPage* CreateIBEditorSubPattern(QWidget* parent) { return new CIBEditorSubPattern(parent); }
CIBEditorSubPage* CreateIBEditorSubRegion(QWidget* parent) { return new CIBEditorSubRegion(parent); }
CIBEditorSubPage* CreateIBEditorSubFill(QWidget* parent) { return new CIBEditorSubFill(parent); }

namespace formula_manager {

void AddFormulaPageTemplates(chart_dialogs::ResourceModule& module)
{
    // Relies on the IDs from IDD_IBEDITOR_OPTIMIZE to IDD_IBEDITOR_FILL being consecutive, with
    // only item pages between them, since each value in the range is registered. The description
    // box starts at y 34, below the toggle's end at 29, and ends at 268 in a page 270 high. A page
    // given its own template has to leave this loop, or its ID is registered twice.
    for (UINT id = IDD_IBEDITOR_OPTIMIZE; id <= IDD_IBEDITOR_FILL; ++id)
        module.AddDialog(id, FormulaPageBaseTemplate(QRect(2, 34, 296, 234)));
}

} // namespace formula_manager
