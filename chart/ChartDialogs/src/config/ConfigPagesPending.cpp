// The configuration frame and its pages are being built; until each lands its members
// here do nothing, so that the frame and the pages compile against one another.
#include "ChartDialogs/ConfigSubBaseLine.h"
#include "ChartDialogs/ConfigSubFunction.h"
#include "ChartDialogs/ConfigSubScreen.h"

// ===== the base-line page (branch cbase)
CConfigSubBaseLine::CConfigSubBaseLine(QWidget* parent) : TStackedPage(kPageId, parent) {}
CConfigSubBaseLine::~CConfigSubBaseLine() = default;
void CConfigSubBaseLine::ReloadBaseLinePage(int) {}
void CConfigSubBaseLine::StoreBaseLines(int) {}

// ===== the screen page (branch cscreen)
CConfigSubScreen::CConfigSubScreen(QWidget* parent) : TStackedPage(kPageId, parent) {}
CConfigSubScreen::~CConfigSubScreen() = default;
void CConfigSubScreen::ReloadScreenPage(int) {}

// ===== the function page (branch cfunc)
CConfigSubFunction::CConfigSubFunction(QWidget* parent) : TStackedPage(kPageId, parent) {}
CConfigSubFunction::~CConfigSubFunction() = default;
void CConfigSubFunction::ReloadFunctionPage(int) {}
