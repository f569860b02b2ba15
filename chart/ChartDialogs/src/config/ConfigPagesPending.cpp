// The configuration frame and its pages are being built; until each lands its members
// here do nothing, so that the frame and the pages compile against one another.
#include "ChartDialogs/ConfigSubScreen.h"

// ===== the screen page (branch cscreen)
CConfigSubScreen::CConfigSubScreen(QWidget* parent) : TStackedPage(kPageId, parent) {}
CConfigSubScreen::~CConfigSubScreen() = default;
void CConfigSubScreen::ReloadScreenPage(int) {}
