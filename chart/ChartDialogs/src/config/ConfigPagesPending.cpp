// The configuration frame and its pages are being built; until each lands its members
// here do nothing, so that the frame and the pages compile against one another.
#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigSubBaseLine.h"
#include "ChartDialogs/ConfigSubFunction.h"
#include "ChartDialogs/ConfigSubScreen.h"

// ===== the full page stack (branch cframe)
CConfigMainDlg::CConfigMainDlg(QWidget* parent) : TStackedDialog(25154, 25404, parent) {}
CConfigMainDlg::~CConfigMainDlg() = default;
void CConfigMainDlg::ChangeDlgSkinCtrls() {}
TStackedPage* CConfigMainDlg::CreatePage(UINT) { return nullptr; }
void CConfigMainDlg::OnPageChanged(UINT, BOOL) {}

// ===== the base-line page (branch cbase)
CConfigSubBaseLine::CConfigSubBaseLine(QWidget* parent) : TStackedPage(kPageId, parent) {}
CConfigSubBaseLine::~CConfigSubBaseLine() = default;
void CConfigSubBaseLine::ReloadBaseLinePage(int) {}
void CConfigSubBaseLine::StoreBaseLines(int) {}

// ===== the function page (branch cfunc)
CConfigSubFunction::CConfigSubFunction(QWidget* parent) : TStackedPage(kPageId, parent) {}
CConfigSubFunction::~CConfigSubFunction() = default;
void CConfigSubFunction::ReloadFunctionPage(int) {}
