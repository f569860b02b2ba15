// The horizontal and vertical boxes: a splitter of two cells with a page window per pane.
#include "FormContainers/StdBox.h"

#include "FormContainers/ContainerPane.h"
#include "FormContainers/StdTabItem.h"

#include "CommonKit/UtilFunc.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/WinStyles.h"

#include <QIODevice>

#include <algorithm>

namespace {

constexpr const char* kBoxLogSource = "StdBox";
// Pane hits reach this far past a cell, so that the bar between them stays reachable.
constexpr int kPaneHitMargin = 2;
// The first pane's size follows the smaller of the form's two zoom factors.
constexpr char kDefaultZoomMode = 's';

} // namespace

CStdBoxBase::CStdBoxBase(bool vertical) : m_bVertical(vertical)
{
    m_BackColor.FromID(3);
    AddKeepValue(SizePropertyName());
}

CStdBoxBase::~CStdBoxBase()
{
    // The pane windows go through this class's DestroyPaneWindow, which the base's
    // destructor could no longer reach.
    RemoveAllPanes();
    DeleteSplitter();
}

CStdHBox::CStdHBox() : CStdBoxBase(false)
{
    DefineClass(QStringLiteral("{8353188E-81B7-4cba-93CC-C353F33AA0D0}"), QStringLiteral("Standard.HBox.1"));
}

CStdVBox::CStdVBox() : CStdBoxBase(true)
{
    DefineClass(QStringLiteral("{AD8737E6-9BBA-40a4-81A2-A0962221796A}"), QStringLiteral("Standard.VBox.1"));
}

QString CStdBoxBase::FirstPaneName() const
{
    return m_bVertical ? QStringLiteral("Left") : QStringLiteral("Up");
}

QString CStdBoxBase::SecondPaneName() const
{
    return m_bVertical ? QStringLiteral("Right") : QStringLiteral("Down");
}

QString CStdBoxBase::SizePropertyName() const
{
    return m_bVertical ? QStringLiteral("LeftWidth") : QStringLiteral("TopHeight");
}

void CStdBoxBase::InitTypeLibrary()
{
    CCtrlContainerBase::InitTypeLibrary();
    const QString look = QStringLiteral("Appearance");
    AddProperty(SizePropertyName(), look, QStringLiteral("i"), 1, &CStdBoxBase::getSize, &CStdBoxBase::setSize);
    AddProperty(QStringLiteral("Border"), look, QStringLiteral("b"), 2, &CStdBoxBase::getBorder,
                &CStdBoxBase::setBorder, QStringLiteral("Border"));
}

// ---- window

void CStdBoxBase::DeleteSplitter()
{
    if (!m_pSplitter)
        return;
    DetachWindow();
    delete m_pSplitter.data();
    m_pSplitter = nullptr;
}

int CStdBoxBase::Create(HWND parent, IFormCtrl* form, int id)
{
    m_pFormCtrl = form;
    if (form)
        SetScript(form->GetScript());
    // A box made again keeps its panes: their page windows, with the children in them,
    // leave the old splitter before it goes and move into the new one.
    for (CContainerPane* pane : std::as_const(m_arrPane)) {
        if (QWidget* page = WidgetOf(pane->m_hWnd)) {
            page->hide();
            page->setParent(nullptr);
        }
    }
    DeleteSplitter();

    QWidget* holder = WidgetOf(parent);
    if (!holder) {
        CLog::SetInfo(__LINE__, kBoxLogSource, CLog::LOG_ERROR);
        CLog::Log("Cannot Create %s", GetClassNameW());
        return 0;
    }
    m_hParentWnd = parent;
    SetControlId(short(id));
    if (form && !m_bImportCtrl)
        form->AdjustZoom(m_rcReal);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
    if (!m_bEnable)
        style |= WS_DISABLED;
    if (m_bShow)
        style |= WS_VISIBLE;
    auto* splitter = new SplitterCtrl();
    splitter->setObjectName(GetName());
    splitter->Create(holder, style, m_rcReal.GetRect(), kBoxWindowId);
    splitter->setFocusPolicy(m_bTabStop ? Qt::TabFocus : Qt::NoFocus);
    m_pSplitter = splitter;
    m_hWnd = AttachWindow(splitter, this, QStringLiteral("SplitterCtrl"));
    splitter->ShowBorder(m_bBorder != 0);

    splitter->AddRow();
    if (m_bVertical) {
        splitter->AddColumn();
        splitter->AddColumn();
    } else {
        splitter->AddRow();
        splitter->AddColumn();
    }
    for (CContainerPane* pane : std::as_const(m_arrPane)) {
        if (QWidget* page = WidgetOf(pane->m_hWnd))
            PlacePage(pane->m_strName, page);
    }
    AddPane(FirstPaneName());
    AddPane(SecondPaneName());
    BindPages();
    ApplySize(false);
    return 1;
}

void CStdBoxBase::AfterLoad()
{
    // Panes of other names come with the children the form file holds.
    BindPages();
    CCtrlContainerBase::AfterLoad();
}

void CStdBoxBase::BindPages()
{
    for (CContainerPane* pane : std::as_const(m_arrPane))
        if (auto* page = dynamic_cast<CStdTabItem*>(WidgetOf(pane->m_hWnd)); page && !page->m_pPane)
            page->SetPane(pane);
}

LRESULT CStdBoxBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

HWND CStdBoxBase::CreatePaneWindow(const QString& name)
{
    if (!m_pSplitter)
        return 0;
    // The page paints the box's background and the pane's windowless controls (labels
    // among them); its pane record is made after it (BindPages).
    auto* page = new CStdTabItem(m_pSplitter);
    page->setObjectName(name);
    page->SetBackColor(&m_BackColor);
    page->SetForm(m_pFormCtrl);
    PlacePage(name, page);
    return page->GetSafeHwnd();
}

void CStdBoxBase::PlacePage(const QString& name, QWidget* page)
{
    page->setParent(m_pSplitter);
    page->show();
    // Any pane but the first shares the second cell; the last one placed shows there.
    const int cell = name == FirstPaneName() ? 0 : 1;
    if (m_bVertical)
        m_pSplitter->SetWindow(0, cell, page);
    else
        m_pSplitter->SetWindow(cell, 0, page);
}

void CStdBoxBase::DestroyPaneWindow(HWND window)
{
    delete dynamic_cast<CStdTabItem*>(WidgetOf(window));
}

QString CStdBoxBase::GetPaneNameFromPoint(POINT* point)
{
    if (!point || !m_pSplitter || m_pSplitter->GetCountRow() < 1 || m_pSplitter->GetCountColumn() < 1)
        return {};
    QWidget* reference = WidgetOf(m_pFormCtrl ? m_pFormCtrl->GetFormHwnd() : m_hParentWnd);
    const QPoint screen = reference ? reference->mapToGlobal(QPoint(point->x, point->y)) : QPoint(point->x, point->y);
    const CPoint local(m_pSplitter->mapFromGlobal(screen));
    const int secondRow = m_bVertical ? 0 : 1;
    const int secondColumn = m_bVertical ? 1 : 0;
    CRect cell = m_pSplitter->GetCell(0, 0).cur.rc;
    cell.InflateRect(kPaneHitMargin, kPaneHitMargin);
    if (cell.PtInRect(local))
        return FirstPaneName();
    cell = m_pSplitter->GetCell(secondRow, secondColumn).cur.rc;
    cell.InflateRect(kPaneHitMargin, kPaneHitMargin);
    if (cell.PtInRect(local))
        return SecondPaneName();
    return {};
}

// ---- size

void CStdBoxBase::ApplySize(bool scaled)
{
    if (!m_pSplitter)
        return;
    int size = scaled ? int(m_nSize * CMemoryImpl::m_fdpi) : m_nSize;
    if (m_pFormCtrl)
        m_pFormCtrl->AdjustZoom(size, kDefaultZoomMode);
    if (m_bVertical)
        m_pSplitter->SetWidthForStatic(0, size);
    else
        m_pSplitter->SetHeightForStatic(0, size);
    m_pSplitter->Update();
}

void CStdBoxBase::OnParentZoom(CZoomRate& zoom)
{
    CCtrlContainerBase::OnParentZoom(zoom);
    ApplySize(true);
}

int CStdBoxBase::getSize(QString& out)
{
    if (m_pSplitter) {
        const CRect& first = m_pSplitter->GetCell(0, 0).cur.rc;
        m_nSize = m_bVertical ? first.Width() : first.Height();
    }
    return ReturnInt(out, m_nSize);
}

int CStdBoxBase::setSize(const QString& text)
{
    m_nSize = CUtilFunc::ToInt(text);
    if (!m_pSplitter)
        return 1;
    // The height follows the display scale and waits for the end of loading; the width
    // does neither, as stored forms were laid out that way.
    if (m_bVertical)
        ApplySize(false);
    else if (!m_pFormCtrl || !m_pFormCtrl->IsLoading())
        ApplySize(true);
    return 1;
}

int CStdBoxBase::getBorder(QString& out)
{
    return ReturnBool(out, m_bBorder);
}

int CStdBoxBase::setBorder(const QString& text)
{
    m_bBorder = CUtilFunc::ToInt(text);
    if (m_pSplitter)
        m_pSplitter->ShowBorder(m_bBorder != 0);
    ReDraw();
    return 1;
}

// ---- drawing and kept values

int CStdBoxBase::ReDraw()
{
    if (m_pSplitter)
        m_pSplitter->update();
    for (int i = 0; i < std::min<qsizetype>(2, m_arrPane.size()); ++i) {
        if (QWidget* page = WidgetOf(m_arrPane[i]->m_hWnd))
            page->update();
    }
    return 1;
}

int CStdBoxBase::OnSaveKeepValue(QIODevice& file, int indent, int layout)
{
    if (!m_bKeepValue)
        return 0;
    SaveKeepValueElement(file, indent, layout, QStringLiteral("hbox"));
    return 1;
}

int CStdBoxBase::CanHasDesignFocus()
{
    return 1;
}

// ---- the library's control table

ITypeImpl* CreateBoxControl(const QString& typeId)
{
    if (typeId == QLatin1String("Standard.HBox.1"))
        return new CStdHBox();
    if (typeId == QLatin1String("Standard.VBox.1"))
        return new CStdVBox();
    return nullptr;
}

bool DestroyBoxControl(const QString& typeId, ITypeImpl* control)
{
    if (!control || (typeId != QLatin1String("Standard.HBox.1") && typeId != QLatin1String("Standard.VBox.1")))
        return false;
    // The virtual destructor frees the whole box.
    delete control;
    return true;
}
