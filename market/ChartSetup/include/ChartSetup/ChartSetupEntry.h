#pragma once

#include "RuntimeInterfaces/IComDialog.h"
#include "platform/Export.h"

// The entry of the chart setup dialog library. Type ids, compared exactly and in this
// order (the first match decides):
//
//   "ChartBox.AppendGraph.1"        CAppendGraphDlg     indicator append
//   "ChartBox.ChartProperty.1"      CChartProperty      chart object properties
//   "ChartBox.XAxisPropertyDlg.1"   CXAxisPropertyDlg   X axis settings
//   "ChartBox.YAxisPropertyDlg.1"   CYAxisPropertyDlg   Y axis settings
//   "ChartBox.MiscSetChartDlg.1"    CMiscSetChartDlg    pane colours and margins
//   "ChartBox.CandlePatternDlg.1"   CCandlePatternDlg   candle patterns
//   "ChartBox.SysTradeSetDlg.1"     CSysTradeSetDlg     strategy editor
//   "ChartBox.SysTradeWizardDlg.1"  CSysTradeWizard     strategy wizard
//   "ChartBox.ChartSet.1"           CChartSetDlg        chart layout
//   "ChartBox.UserIndicator.1"      CUserIndicator      user indicators
//
// An unknown id gives null (nothing is logged). DestroyComDialog deletes the dialog for
// any of the ten ids; another id or a null dialog does nothing.
KAVRA_EXTERN_C IComDialog* CreateComDialog(const char16_t* typeId, QWidget* parent);
KAVRA_EXTERN_C void DestroyComDialog(const char16_t* typeId, IComDialog* dialog);
