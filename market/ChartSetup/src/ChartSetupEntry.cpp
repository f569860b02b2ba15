/*
 * Ties each dialog type id to a factory for its class in a single table, and hands that table to
 * the shared lookup both to create a dialog and to destroy one. Because both directions read the
 * same rows, a further dialog type needs one more row and no change to either function.
 */
#include "ChartSetup/ChartSetupEntry.h"

#include "AppendGraphDlg.h"
#include "CandlePatternDlg.h"
#include "ChartProperty.h"
#include "ChartSetDlg.h"
#include "ChartSetup/SysTradeSetDlg.h"
#include "MiscSetChartDlg.h"
#include "SysTradeWizard.h"
#include "UserIndicator.h"
#include "XAxisPropertyDlg.h"
#include "YAxisPropertyDlg.h"

#include "FormDialogs/DialogTypeTable.h"

namespace {

// In the order CreateComDialog tests the ids.
const CDialogTypeRow kRows[] = {
    {u"ChartBox.AppendGraph.1", &MakeTableDialog<CAppendGraphDlg>},
    {u"ChartBox.ChartProperty.1", &MakeTableDialog<CChartProperty>},
    {u"ChartBox.XAxisPropertyDlg.1", &MakeTableDialog<CXAxisPropertyDlg>},
    {u"ChartBox.YAxisPropertyDlg.1", &MakeTableDialog<CYAxisPropertyDlg>},
    {u"ChartBox.MiscSetChartDlg.1", &MakeTableDialog<CMiscSetChartDlg>},
    {u"ChartBox.CandlePatternDlg.1", &MakeTableDialog<CCandlePatternDlg>},
    {u"ChartBox.SysTradeSetDlg.1", &MakeTableDialog<CSysTradeSetDlg>},
    {u"ChartBox.SysTradeWizardDlg.1", &MakeTableDialog<CSysTradeWizard>},
    {u"ChartBox.ChartSet.1", &MakeTableDialog<CChartSetDlg>},
    {u"ChartBox.UserIndicator.1", &MakeTableDialog<CUserIndicator>},
};

} // namespace

IComDialog* CreateComDialog(const char16_t* typeId, QWidget* parent)
{
    return CreateTableDialog(kRows, typeId, parent);
}

// Passes the id along with the pointer, so the caller has to keep the id it created the dialog
// with.
void DestroyComDialog(const char16_t* typeId, IComDialog* dialog)
{
    DestroyTableDialog(kRows, typeId, dialog);
}
