// The M-by-N form: script members, link information, forwarding and kept values.
#include "FormControls/MbyNForm.h"

#include "CommonKit/UtilFunc.h"
#include "CommonKit/XMLData.h"
#include "CtrlWindowOps.h"
#include "HostedScreen.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QRegularExpression>
#include <QWidget>

using namespace formcontrols;

namespace {

constexpr const char* kMbyNScriptSource = "MbyNForm";
const QString kMbyNKeepItem = QStringLiteral("MbyN");
const QString kMbyNLinkTag = QStringLiteral("$MBYN$");

// "rows,cols" as two positive counts the grid accepts; false otherwise.
bool ParseGridSize(const QString& text, int& rows, int& cols)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() < 2)
        return false;
    bool rowsOk = false;
    bool colsOk = false;
    rows = parts.at(0).trimmed().toInt(&rowsOk);
    cols = parts.at(1).trimmed().toInt(&colsOk);
    if (!rowsOk || !colsOk || rows <= 0 || cols <= 0)
        return false;
    return CMbyNForm::AcceptCount(rows, "RowCount") && CMbyNForm::AcceptCount(cols, "ColCount");
}

} // namespace

void CMbyNForm::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    using C = CMbyNForm;
    const QString look = QStringLiteral("Appearance");
    AddProperty("RowCount", look, "s", 1, &C::getRowCount, &C::setRowCount, "Set Row count");
    AddProperty("ColCount", look, "s", 1, &C::getColCount, &C::setColCount, "Set Col count");
    AddProperty("FileName", look, "s", 1, &C::getFileName, &C::setFileName, "Set Form file");
    AddProperty("GapWidth", look, "s", 1, &C::getGapWidth, &C::setGapWidth, "Set margins between the screens");
    AddMethod("SendArg", "(nRow, nCol, sArg", "iis", &C::fnSendArg, "Deliver data to the specified sub-screen");
    AddEvent("OnApplyLinkInfo", "(self, nLinkScope, strLinkInfo)", "Recv LinkInfo");
    AddEvent("OnBroadLinkInfo", "(self, nLinkScope, strLinkData)", "Broad LinkInfo Event");
}

// ---- properties

int CMbyNForm::getRowCount(QString& out)
{
    return ReturnInt(out, m_nRowCount);
}

int CMbyNForm::setRowCount(const QString& text)
{
    const int rows = CUtilFunc::ToInt(text);
    if (!AcceptCount(rows, "RowCount"))
        return 0;
    m_nRowCount = rows;
    if (m_pCellManager)
        m_pCellManager->m_list.SetGridSize(m_nRowCount, m_nColCount);
    return 1;
}

int CMbyNForm::getColCount(QString& out)
{
    return ReturnInt(out, m_nColCount);
}

int CMbyNForm::setColCount(const QString& text)
{
    const int cols = CUtilFunc::ToInt(text);
    if (!AcceptCount(cols, "ColCount"))
        return 0;
    m_nColCount = cols;
    if (m_pCellManager)
        m_pCellManager->m_list.SetGridSize(m_nRowCount, m_nColCount);
    return 1;
}

int CMbyNForm::getFileName(QString& out)
{
    return ReturnStr(out, m_strFileName);
}

int CMbyNForm::setFileName(const QString& text)
{
    const bool changed = text != m_strFileName;
    m_strFileName = text;
    if (!changed || !m_pCellManager)
        return 1;
    CCellList& cells = m_pCellManager->m_list;
    for (int index = 0; index < cells.CellCount(); ++index) {
        OnDestoryCellWnd(index);
        IFormCtrl* form = CreateSubForm(m_strFileName);
        if (!form)
            break;
        cells.SetCellForm(index, form);
        if (index == 0)
            m_rcCell = form->GetFormRect();
    }
    ResetMbyN();
    return 1;
}

int CMbyNForm::getGapWidth(QString& out)
{
    return ReturnInt(out, m_nGapWidth);
}

int CMbyNForm::setGapWidth(const QString& text)
{
    const int gap = CUtilFunc::ToInt(text);
    const bool changed = gap != m_nGapWidth;
    m_nGapWidth = gap;
    if (m_pCellManager)
        m_pCellManager->m_list.m_nGap = gap;
    if (changed)
        ResetMbyN();
    return 1;
}

// ---- methods and link information

int CMbyNForm::fnSendArg(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("iis"), values, kMbyNScriptSource) || values.size() < 3)
        return 0;
    const int row = values.at(0).toInt();
    const int col = values.at(1).toInt();
    QString text = values.at(2).toString();
    IFormCtrl* form = nullptr;
    if (row == -1 || col == -1)
        form = GetSelectedForm();
    else if (m_pCellManager && row >= 0 && row < m_nRowCount && col >= 0 && col < m_nColCount)
        form = m_pCellManager->m_list.FormOfCell(row * m_nColCount + col);
    if (form)
        form->ApplyLinkInfo(nullptr, 5, text);
    return 1;
}

void CMbyNForm::ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value)
{
    const QStringList fields = value.split(QLatin1Char('\t'));
    if (fields.at(0) == kMbyNLinkTag) {
        int rows = 0;
        int cols = 0;
        if (ParseGridSize(fields.value(1), rows, cols)) {
            m_nRowCount = rows;
            m_nColCount = cols;
            ResetMbyN();
        }
        return;
    }
    if (IFormCtrl* form = GetSelectedForm())
        form->ApplyLinkInfo(nullptr, int(scope), value);
}

void CMbyNForm::BroadLinkInfo(_enum_LINKINFO_SCOPE scope, CCtrlBase*, QString& value)
{
    if (scope == LINKINFO_SCOPE_NONE || value.isEmpty())
        return;
    CCtrlBase::BroadLinkInfo(scope, this, value);
}

// ---- forwarding to the cells

void CMbyNForm::OnBroadMessage(CCtrlBase* sender, const QString& message, const QString& data,
                               const QString& value, int all)
{
    if (!m_pCellManager || !IsRunMode())
        return;
    const CCellList& cells = m_pCellManager->m_list;
    for (int index = 0; index < cells.CellCount(); ++index) {
        if (IFormCtrl* form = cells.FormOfCell(index))
            form->OnBroadMessage(sender, message, data, value, all);
    }
}

void CMbyNForm::InvokeOnLoadEvent()
{
    if (m_pCellManager) {
        const CCellList& cells = m_pCellManager->m_list;
        for (int index = 0; index < cells.CellCount(); ++index) {
            IFormCtrl* form = cells.FormOfCell(index);
            if (CCtrlBase* self = form ? form->FindControl(QString()) : nullptr)
                self->InvokeOnLoadEvent();
        }
    }
    if (m_bShow && m_pWindow)
        m_pWindow->show();
}

void CMbyNForm::InvokeOnLoadAfterEvent()
{
    if (!m_pCellManager)
        return;
    const CCellList& cells = m_pCellManager->m_list;
    for (int index = 0; index < cells.CellCount(); ++index) {
        IFormCtrl* form = cells.FormOfCell(index);
        if (CCtrlBase* self = form ? form->FindControl(QString()) : nullptr)
            self->InvokeOnLoadAfterEvent();
    }
}

void CMbyNForm::OnThemeChanged()
{
    if (!m_pCellManager)
        return;
    const CCellList& cells = m_pCellManager->m_list;
    for (int index = 0; index < cells.CellCount(); ++index) {
        if (IFormCtrl* form = cells.FormOfCell(index))
            form->ThemeChanged();
    }
}

int CMbyNForm::ReDraw()
{
    InvalidateWhole(m_pWindow.data());
    if (m_pCellManager) {
        const CCellList& cells = m_pCellManager->m_list;
        for (int index = 0; index < cells.CellCount(); ++index) {
            if (IFormCtrl* form = cells.FormOfCell(index))
                form->RedrawAll();
        }
    }
    return 1;
}

int CMbyNForm::IsIgnoreRMenu(const CPoint* point)
{
    if (!point || !m_pCellManager || !m_pWindow)
        return 0;
    const CPoint inGrid = ScreenToClient(m_hWnd, *point);
    IFormCtrl* form =
        m_pCellManager->m_list.FormAtPoint(0, 0, m_pWindow->width(), m_pWindow->height(), inGrid);
    if (!form)
        return 0;
    CPoint inForm = ScreenToClient(form->GetFormHwnd(), *point);
    CCtrlBase* control = form->GetControlByPos(inForm);
    return control ? control->IsIgnoreRMenu(point) : 0;
}

void CMbyNForm::OnParentZoom(CZoomRate& zoom)
{
    CCtrlBase::OnParentZoom(zoom);
    if (m_bResetting || !m_pFormCtrl || !m_pCellManager || !m_pWindow)
        return;
    CZoomRate& owner = m_pFormCtrl->GetZoomRate();
    const CCellList& cells = m_pCellManager->m_list;
    for (int index = 0; index < cells.CellCount(); ++index) {
        if (IFormCtrl* form = cells.FormOfCell(index))
            form->SetZoomRate(owner);
    }
    CRect client(0, 0, int(m_pWindow->width() / owner.m_dX), int(m_pWindow->height() / owner.m_dY));
    ResizeMbyN(client);
}

// ---- kept values

QString CMbyNForm::CellKeepFile(int index)
{
    const QString trCode = m_pFormCtrl ? m_pFormCtrl->GetTrCode() : QString();
    // Only an all-digit TR code names a file: anything else could leave the folder.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(trCode).hasMatch())
        return {};
    return QStringLiteral("%1/KeepValue/%2_MN%3.xml").arg(CMemoryImpl::GetPrivateUserDataDir(), trCode).arg(index);
}

int CMbyNForm::OnSaveKeepValue(const QString& property, QString& value, int)
{
    if (property != kMbyNKeepItem)
        return 0;
    value = QStringLiteral("%1,%2").arg(m_nRowCount).arg(m_nColCount);
    if (!IsRunMode() || !m_pCellManager)
        return 1;
    const CCellList& cells = m_pCellManager->m_list;
    for (int index = 0; index < cells.CellCount(); ++index) {
        IFormCtrl* form = cells.FormOfCell(index);
        const QString path = CellKeepFile(index);
        if (!form || path.isEmpty())
            continue;
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Written aside and renamed, so that a failed write leaves the last file whole.
        CAtomicFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            continue;
        CXMLData::StartUniCode(file);
        CXMLData::WriteString(file, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"), 0);
        CXMLData::WriteString(file, QStringLiteral("<controls>\n"), 0);
        form->OnSaveKeepValue(file, 1, 0);
        CXMLData::WriteString(file, QStringLiteral("</controls>"), 0);
        file.commit();
    }
    return 1;
}

int CMbyNForm::OnLoadKeepValue(const QString& property, const QString& value, int)
{
    if (property != kMbyNKeepItem)
        return 0;
    int rows = 0;
    int cols = 0;
    if (ParseGridSize(value, rows, cols)) {
        m_nRowCount = rows;
        m_nColCount = cols;
        ResetMbyN();
        ResizeParent();
    }
    if (IsRunMode() && m_pCellManager) {
        const CCellList& cells = m_pCellManager->m_list;
        for (int index = 0; index < cells.CellCount(); ++index) {
            IFormCtrl* form = cells.FormOfCell(index);
            const QString path = CellKeepFile(index);
            if (form && !path.isEmpty())
                form->OpenKeepValue(m_hWnd, path, 1);
        }
    }
    return 1;
}
