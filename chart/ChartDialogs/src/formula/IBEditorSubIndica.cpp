#include "ChartDialogs/IBEditorSubIndica.h"

#include "ChartDialogs/FormulaManagerIds.h"
#include "formula/FormulaStandInPage.h"

#include "ChartKernel/DBSubINDICA.h"

class CIBEditorSubIndica : public CFormulaStandInPage<CDBSubINDICA> {
public:
    explicit CIBEditorSubIndica(QWidget* parent) : CFormulaStandInPage(formula_manager::PAGE_INDICA, parent) {}
};

CIBEditorSubPage* CreateIBEditorSubIndica(QWidget* parent) { return new CIBEditorSubIndica(parent); }
