// The configuration frame and its pages are being built; until each lands its members
// here do nothing, so that the frame and the pages compile against one another.
#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigSubScreen.h"

// ===== the full page stack (branch cframe)
CConfigMainDlg::CConfigMainDlg(QWidget* parent) : TStackedDialog(25154, 25404, parent) {}
CConfigMainDlg::~CConfigMainDlg() = default;
void CConfigMainDlg::ChangeDlgSkinCtrls() {}
TStackedPage* CConfigMainDlg::CreatePage(UINT) { return nullptr; }
void CConfigMainDlg::OnPageChanged(UINT, BOOL) {}

// ===== the screen page (branch cscreen)
CConfigSubScreen::CConfigSubScreen(QWidget* parent) : TStackedPage(kPageId, parent) {}
CConfigSubScreen::~CConfigSubScreen() = default;
void CConfigSubScreen::ReloadScreenPage(int) {}

