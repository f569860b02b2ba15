// The ladder's script members that queue and send orders, lay screen controls over cells
// and open the ladder's dialogs.
#include "LadderOrder/HogaOrderWrapper.h"

#include "LadderGrid/GridManBase.h"
#include "LadderGrid/ParseProperty.h"
#include "LadderGrid/SetOrder.h"
#include "LadderOrder/LadderOrderBase.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScriptNumbers.h"

#include <QCursor>

namespace {

const QString kLadderDialogType = QStringLiteral("Runtime.FormDialog.1");
const QString kPropertyDialogFile = QStringLiteral("HogaOrder_Property.xml");

// A quantity text of a script order: grouping commas dropped, then read as atoi does.
int QuantityOf(CParseProperty& order, const char* key)
{
    QString text = order.GetValue(QString::fromLatin1(key), QString());
    return LeadingInt(text.remove(QLatin1Char(',')));
}

} // namespace

int CHogaOrderWrapper::fnAddOrder(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!HasWindow() || !ReadArgs(args, QStringLiteral("ss"), values))
        return 0;
    CGridManBase* grid = GridMan();
    if (!grid)
        return 1;
    CParseProperty order;
    order.SetText(values.value(0).toString());
    const auto value = [&order](const char* key) { return order.GetValue(QString::fromLatin1(key), QString()); };

    auto* record = new CSet_Order(values.value(1).toString() == QLatin1String("T") ? 1 : 2, m_pLadder->GetNightMode());
    const QString process = value("oper_tp");
    if (process == QLatin1String("tpord_cancel"))
        record->m_nProcess = 2;
    else if (process == QLatin1String("tpord_modify"))
        record->m_nProcess = 1;
    else
        record->m_nProcess = 0;
    record->m_strAccount = value("acct_no").remove(QLatin1Char('-'));
    record->m_strAcctName = grid->GetAccountInfo()->GetName(record->m_strAccount);
    record->m_strPassword = grid->GetAccountInfo()->GetPassword(record->m_strAccount);
    record->m_strCode = value("series");
    record->m_strPrice = value("ord_p");
    record->m_nPriceType = value("prce_tp") == QLatin1String("tpprice_market") ? 2 : 1;
    record->SetSideFromCode(1, value("bysl_tp"));
    record->m_nQty = QuantityOf(order, "ord_q");
    record->m_nUnmatchQty = QuantityOf(order, "pord_q");
    record->m_strRefOrderNo = value("RefOrderNo");
    record->SetOmsType(1, value("OMSORDTP"), value("OMSREFTP"));
    // The queue owns the record; SendAllOrder confirms and sends it as a click's orders.
    grid->QueueOrder(record);
    return 1;
}

int CHogaOrderWrapper::fnSendAllOrder(void*, const QString&, void*& result)
{
    if (!HasWindow()) {
        SetResultText(QStringLiteral("F"), result);
        return 0;
    }
    // The grid's send asks the screen for the same confirmation as a click does.
    const int sent = GridMan() ? GridMan()->SendOrders() : 0;
    SetResultText(sent ? QStringLiteral("T") : QStringLiteral("F"), result);
    return 1;
}

int CHogaOrderWrapper::fnSetImport(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ReadArgs(args, QStringLiteral("iiiis"), values))
        return 0;
    EMBED_CELL cell;
    cell.nStartCol = values.value(0).toInt();
    cell.nStartRow = values.value(1).toInt();
    cell.nEndCol = values.value(2).toInt();
    cell.nEndRow = values.value(3).toInt();
    cell.strName = values.value(4).toString();
    if (cell.nStartCol < -1 || cell.nStartRow < -1)
        return 0;
    cell.pCtrl = m_pFormCtrl ? m_pFormCtrl->FindControl(cell.strName) : nullptr;
    if (!cell.pCtrl) {
        CLog::SetInfo(__LINE__, "HogaOrderWrapper", CLog::LOG_WARNING);
        CLog::Log("Can not find control(%s)", cell.strName);
        return 0;
    }
    CCtrlBase* control = cell.pCtrl;
    m_mapEmbedded[EmbeddedCellKey(cell.nStartCol, cell.nStartRow)].append(cell);
    control->SetImportCtrl(TRUE);
    if (m_pLadder)
        m_pLadder->LayoutEmbeddedControls();
    return 1;
}

int CHogaOrderWrapper::RunFormDialog(const QString& file, QWidget* parent, bool atCursor, const QString* args,
                                     QString* returned)
{
    IApplication* application = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    if (!application)
        return 0;
    const QString path = CMemoryImpl::GetFormDir() + QLatin1Char('/') + file;
    IComDialog* dialog = application->CreateFormDialogForFile(path, parent);
    if (!dialog)
        return 0;
    if (atCursor) {
        const QPoint cursor = QCursor::pos();
        dialog->SetValueLong(QStringLiteral("Top"), cursor.y());
        dialog->SetValueLong(QStringLiteral("Left"), cursor.x());
    }
    if (args)
        dialog->SetValueString(QStringLiteral("Args"), *args);
    const int answer = dialog->DoModalDlg(m_pFormCtrl);
    if (answer == 1 && returned)
        dialog->GetValueString(QStringLiteral("ReturnValue"), *returned);
    application->DestroyDialogByType(kLadderDialogType, dialog, 1);
    return answer == 1 ? 1 : 0;
}

int CHogaOrderWrapper::fnShowDlg(void* args, const QString&, void*&)
{
    if (!m_pLadder)
        return 0;
    QVariantList values;
    if (!ReadArgs(args, QStringLiteral("s"), values))
        return 0;
    return RunFormDialog(values.value(0).toString(), nullptr, true, nullptr, nullptr);
}

int CHogaOrderWrapper::fnShowPropertyDlg(void*, const QString&, void*&)
{
    if (!m_pLadder)
        return 0;
    const QString args = m_pLadder->GetPropertyJson();
    if (args.isEmpty())
        return 0;
    QWidget* parent = m_pFormCtrl ? WidgetOf(m_pFormCtrl->GetFormHwnd()) : nullptr;
    if (!parent)
        return 0;
    // The current-price ladder names its own dialog and opens it at the cursor.
    const bool curPrice = m_pLadder->GetCtrlType() == 5;
    QString returned;
    if (!RunFormDialog(curPrice ? m_strXMLFile : kPropertyDialogFile, parent, curPrice, &args, &returned))
        return 0;
    m_pLadder->SetPropertyText(returned);
    return 1;
}
