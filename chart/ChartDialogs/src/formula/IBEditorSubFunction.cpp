#include "ChartDialogs/IBEditorSubFunction.h"

#include "ChartDialogs/FormulaManagerIds.h"
#include "formula/FormulaStandInPage.h"

#include "ChartKernel/DBSubFUNCT.h"

class CIBEditorSubFunction : public CFormulaStandInPage<CDBSubFUNCT> {
public:
    explicit CIBEditorSubFunction(QWidget* parent) : CFormulaStandInPage(formula_manager::PAGE_FUNCTION, parent) {}
};

CIBEditorSubPage* CreateIBEditorSubFunction(QWidget* parent) { return new CIBEditorSubFunction(parent); }
