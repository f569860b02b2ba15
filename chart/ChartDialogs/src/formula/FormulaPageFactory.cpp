/*
 * Turns a page index into a new page object, so the caller works through CIBEditorSubPage and
 * needs none of the concrete page classes.
 */
#include "formula/FormulaPageFactory.h"

#include "ChartDialogs/FormulaManagerIds.h"
#include "ChartDialogs/IBEditorSubFill.h"
#include "ChartDialogs/IBEditorSubFunction.h"
#include "ChartDialogs/IBEditorSubIndica.h"
#include "ChartDialogs/IBEditorSubOptimize.h"
#include "ChartDialogs/IBEditorSubPattern.h"
#include "ChartDialogs/IBEditorSubRegion.h"
#include "ChartDialogs/IBEditorSubSignal.h"

namespace formula_manager {

// The parent is handed on unchanged to the page's own create function.
CIBEditorSubPage* CreateFormulaPage(int page, QWidget* parent)
{
    switch (page) {
    case PAGE_INDICA: return CreateIBEditorSubIndica(parent);
    case PAGE_OPTIMIZE: return CreateIBEditorSubOptimize(parent);
    case PAGE_SIGNAL: return CreateIBEditorSubSignal(parent);
    case PAGE_PATTERN: return CreateIBEditorSubPattern(parent);
    case PAGE_REGION: return CreateIBEditorSubRegion(parent);
    case PAGE_FILL: return CreateIBEditorSubFill(parent);
    case PAGE_FUNCTION: return CreateIBEditorSubFunction(parent);
    // An index with no case makes no object, so the result needs a null test before use.
    default: return nullptr;
    }
}

} // namespace formula_manager
