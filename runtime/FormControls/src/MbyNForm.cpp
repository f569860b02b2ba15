// The M-by-N form: window, cells and their forms, layout and selection.
#include "FormControls/MbyNForm.h"

#include "CommonKit/UtilFunc.h"
#include "CtrlWindowOps.h"
#include "HostedScreen.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IFormFrame.h"
#include "platform/PreTranslateChain.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

using namespace formcontrols;

namespace {

constexpr const char* kMbyNLogSource = "MbyNForm";
constexpr int kMbyNBackColorId = 152;
constexpr int kMbyNSelectColorId = 99;
// The frame's caption and borders above the form when the grid sizes the frame.
constexpr int kMbyNFrameExtra = 29;

// The window of an M-by-N form. A click anywhere inside it, also on a cell's form, selects
// the cell under it before the click goes on.
class CMbyNWindow : public QWidget {
public:
    CMbyNWindow(CMbyNForm* ctrl, QWidget* parent) : QWidget(parent), m_pCtrl(ctrl)
    {
        // Every click is seen, whatever a cell's form makes of it.
        CPreTranslateChain::Observe(this, [this](QObject* watched, QEvent* event) { NoteClick(watched, event); });
    }

protected:
    void NoteClick(QObject* watched, QEvent* event)
    {
        if (event->type() != QEvent::MouseButtonPress)
            return;
        auto* target = qobject_cast<QWidget*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (target && mouse->button() == Qt::LeftButton && (target == this || isAncestorOf(target)))
            m_pCtrl->SelectAt(CPoint(mapFromGlobal(mouse->globalPosition().toPoint())));
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_pCtrl->PaintGrid(&painter);
    }

private:
    CMbyNForm* m_pCtrl;
};

} // namespace

CMbyNForm::CMbyNForm()
{
    DefineClass(QStringLiteral("{178E0F5F-7527-4B9E-9D9E-330866627BA3}"), QStringLiteral("Standard.MbyNForm.1"));
    m_clrBack.FromID(kMbyNBackColorId);
    m_clrSelect.FromID(kMbyNSelectColorId);
    AddKeepValue(QStringLiteral("MbyN"));
}

CMbyNForm::~CMbyNForm()
{
    delete m_pCellManager;
    m_pCellManager = nullptr;
    DeleteWindow();
}

void CMbyNForm::DeleteWindow()
{
    DetachWindow();
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

int CMbyNForm::MaxRowCol()
{
    const int configured = CMemoryImpl::GetValue2(QStringLiteral("MbyN"), QStringLiteral("MaxRowCol")).toInt();
    return configured > 0 ? configured : 20;
}

bool CMbyNForm::AcceptCount(int count, const char* what)
{
    if (count <= MaxRowCol())
        return true;
    CLog::SetInfo(__LINE__, kMbyNLogSource, CLog::LOG_WARNING);
    CLog::Log("%s %d refused: more than %d", QString::fromLatin1(what), count, MaxRowCol());
    return false;
}

int CMbyNForm::Create(HWND parent, IFormCtrl* form, int id)
{
    delete m_pCellManager;
    m_pCellManager = nullptr;
    DeleteWindow();
    QWidget* holder = BeginCreate(*this, parent, form, id, kMbyNLogSource);
    if (!holder)
        return 0;
    auto* window = new CMbyNWindow(this, holder);
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    window->setEnabled(m_bEnable != 0);
    window->setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::NoFocus);
    window->setAccessibleName(IsRunMode() ? QString() : QStringLiteral("MbyNForm"));
    m_pWindow = window;
    AttachWindow(window, this, QStringLiteral("Static"));
    window->show();
    m_pCellManager = new CCellManager(m_hWnd);
    m_pCellManager->m_list.m_nGap = m_nGapWidth;
    ResetMbyN();
    ResizeParent();
    return 1;
}

LRESULT CMbyNForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MBYN_CREATECELL:
        return OnCreateCellWnd(int(wParam));
    case WM_MBYN_DESTROYCELL:
        return OnDestoryCellWnd(int(wParam));
    case WM_ERASEBKGND:
        return 1;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

// ---- cells and their forms

IFormCtrl* CMbyNForm::CreateSubForm(const QString& screen)
{
    if (m_pWindow)
        m_pWindow->hide();
    IApplication* application = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    IFormCtrl* form = OpenHostedScreen(*this, ResolveHostedScreen(application, screen), QString(), 1);
    if (m_pWindow)
        m_pWindow->show();
    return form;
}

int CMbyNForm::DestorySubForm(IFormCtrl* form)
{
    return CloseHostedForm(form);
}

LRESULT CMbyNForm::OnCreateCellWnd(int index)
{
    if (m_strFileName.isEmpty() || !m_pCellManager)
        return 0;
    IFormCtrl* form = CreateSubForm(m_strFileName);
    m_pCellManager->m_list.SetCellForm(index, form);
    if (index == 0 && form)
        m_rcCell = form->GetFormRect();
    return 1;
}

LRESULT CMbyNForm::OnDestoryCellWnd(int index)
{
    if (!m_pCellManager)
        return 0;
    IFormCtrl* form = m_pCellManager->m_list.FormOfCell(index);
    m_pCellManager->m_list.SetCellForm(index, nullptr);
    if (form && form == m_pSelectedForm)
        m_pSelectedForm = nullptr;
    DestorySubForm(form);
    return 1;
}

IFormCtrl* CMbyNForm::GetSelectedForm()
{
    if (!m_pSelectedForm && m_pCellManager)
        return m_pCellManager->m_list.FormOfCell(0);
    return m_pSelectedForm;
}

void CMbyNForm::SelectAt(CPoint point)
{
    if (!m_pCellManager || !m_pWindow)
        return;
    m_pSelectedForm = m_pCellManager->m_list.FormAtPoint(0, 0, m_pWindow->width(), m_pWindow->height(), point);
    InvalidateWhole(m_pWindow.data());
}

// ---- layout

void CMbyNForm::ResetMbyN()
{
    if (!m_pCellManager)
        return;
    m_bResetting = 1;
    if (m_pWindow)
        m_pWindow->setUpdatesEnabled(false);
    CCellList& cells = m_pCellManager->m_list;
    const int oldCount = cells.CellCount();
    cells.SetGridSize(m_nRowCount, m_nColCount);
    const int gap = m_nGapWidth;
    const int width = gap + (m_rcCell.Width() + gap) * m_nColCount;
    const int height = gap + (m_rcCell.Height() + gap) * m_nRowCount;
    CRect grid(0, 0, width, height);
    SetRect(&grid);
    SetOriginRect(&grid);
    if (IsRunMode() && m_pFormCtrl) {
        if (CCtrlBase* self = m_pFormCtrl->FindControl(QString())) {
            self->SetRect(&grid);
            self->SetOriginRect(&grid);
        }
        m_pFormCtrl->SetResize(width, height);
    }
    if (m_pWindow)
        m_pWindow->setUpdatesEnabled(true);
    ResizeMbyN(grid);
    IFormCtrl* top = m_pFormCtrl ? m_pFormCtrl->GetTopParent() : nullptr;
    if (top && !top->IsLoading()) {
        for (int index = oldCount; index < cells.CellCount(); ++index) {
            IFormCtrl* form = cells.FormOfCell(index);
            if (CCtrlBase* self = form ? form->FindControl(QString()) : nullptr) {
                self->InvokeOnLoadEvent();
                self->InvokeOnLoadAfterEvent();
            }
        }
    }
    m_bResetting = 0;
    if (m_pFormCtrl)
        m_pFormCtrl->RedrawAll();
}

void CMbyNForm::ResizeMbyN(CRect rect)
{
    if ((GetScript() && !IsRunMode()) || !m_pCellManager)
        return;
    const CCellList& cells = m_pCellManager->m_list;
    for (int index = 0; index < cells.CellCount(); ++index) {
        IFormCtrl* form = cells.FormOfCell(index);
        if (!form)
            continue;
        CRect cell = cells.CellRect(index, rect.left, rect.top, rect.right, rect.bottom);
        form->SetFormRect(&cell);
        if (CCtrlBase* self = form->FindControl(QString()))
            self->SetRect(&cell);
        // The cell's window shows the cell at the owner's zoom, which its form has too.
        CRect shown = cell;
        if (m_pFormCtrl)
            m_pFormCtrl->AdjustZoom(shown);
        if (QWidget* window = HostedWindow(form))
            window->setGeometry(shown.ToQRect());
    }
}

void CMbyNForm::ResizeParent()
{
    if ((GetScript() && !IsRunMode()) || !m_pFormCtrl)
        return;
    const QString fontSize =
        CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"), QStringLiteral("FontSize"));
    if (fontSize.toInt() != 1 || !m_pFormCtrl->GetShowStatusBar())
        return;
    IFormFrame* frame = nullptr;
    m_pFormCtrl->GetTopMostParent(&frame);
    QWidget* window = frame ? WidgetOf(frame->GetHwnd()) : nullptr;
    if (!window)
        return;
    const int width = m_rcReal.Width();
    const int height = m_rcReal.Height() + kMbyNFrameExtra;
    window->setGeometry(0, 0, width, height);
    PostMessage(frame->GetHwnd(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
}

void CMbyNForm::PaintGrid(QPainter* painter)
{
    if (!m_pWindow)
        return;
    painter->fillRect(m_pWindow->rect(), m_clrBack.GetQColor());
    IFormCtrl* selected = GetSelectedForm();
    if (!selected || !m_pCellManager || m_pCellManager->m_list.CellCount() <= 1)
        return;
    const int gap = m_nGapWidth;
    CRect frame = selected->GetFormRect();
    frame.InflateRect(gap, gap);
    const QColor color = m_clrSelect.GetQColor();
    painter->fillRect(frame.left, frame.top, frame.Width(), gap, color);
    painter->fillRect(frame.left, frame.bottom - gap, frame.Width(), gap, color);
    painter->fillRect(frame.left, frame.top, gap, frame.Height(), color);
    painter->fillRect(frame.right - gap, frame.top, gap, frame.Height(), color);
}
