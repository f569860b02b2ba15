/*
 * Gives controls their common state and default behaviour: colours, font, rectangles, parent
 * links, script registration and the tie to a window. Many operations are neutral defaults that do
 * nothing or return 0, null or an empty text, for derived controls to override. A control gets its
 * window through AttachWindow and loses it through DetachWindow, and most window work goes through
 * GetCtrlWindow, which is null in between. Reading and setting the dirty state is passed on to the
 * form's own control part.
 */
#include "FormControls/CtrlBase.h"

#include "CtrlWindowOps.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/MessageBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

// One painter is shared by all controls, so replacing it affects each of them at once. It may be
// null, and drawing code has to check for that.
ISkinPainter* CCtrlBase::m_pSkinPainter = nullptr;

namespace {

// Colour ids of the theme palette that a new control starts with.
constexpr int kBackColorId = 0;
constexpr int kForeColorId = 1;
constexpr int kBorderColorId = 77;
constexpr int kHoverFrameColorId = 411;
constexpr int kInnerFillColorId = 2;
constexpr int kDisabledFrameColorId = 81;
constexpr int kDisabledBackColorId = 82;
constexpr int kDisabledTextColorId = 83;

} // namespace

CCtrlBase::CCtrlBase()
{
    SetControlType(CTL_TYPE_WINDOWED);
    m_BackColor.FromID(kBackColorId);
    m_ForeColor.FromID(kForeColorId);
    m_BorderColor.FromID(kBorderColorId);
    m_Color4.FromID(kHoverFrameColorId);
    m_Color5.FromID(kInnerFillColorId);
    m_Color7.FromID(kDisabledFrameColorId);
    m_Color8.FromID(kDisabledBackColorId);
    m_Color9.FromID(kDisabledTextColorId);
    m_Font.FromID(0);
}

CCtrlBase::~CCtrlBase()
{
    // Lets go of the window handle while the control's members still exist.
    DetachWindow();
}

// ---- IDragSupport

DWORD CCtrlBase::OnDragEnter(QWidget*, const QMimeData*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DWORD CCtrlBase::OnDragOver(QWidget*, const QMimeData*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

void CCtrlBase::OnDragLeave(QWidget*) {}

BOOL CCtrlBase::OnDrop(QWidget*, const QMimeData*, DWORD, CPoint)
{
    return TRUE;
}

// ---- ITypeImpl

void CCtrlBase::SetScript(IScript* script)
{
    CTypeImpl::SetScript(script);
    // The control is added under the name it has at this moment. A null script only clears the
    // stored engine.
    if (script)
        script->AddObject(GetName(), this, 0);
}

void CCtrlBase::SetActiveXInfo(int persist, int windowLess, const QString&)
{
    m_bPersist = persist;
    m_bWindowLess = windowLess;
}

int CCtrlBase::PaneproperiesPages()
{
    // Only ActiveX objects have property pages of their own.
    AfxMessageBox(QStringLiteral("Properties Page"));
    return 1;
}

int CCtrlBase::IsDirty()
{
    // The control whose window is the form's own window answers 0 here, as does one without a
    // form; other controls report the state of the form.
    if (!m_pFormCtrl || m_pFormCtrl->GetFormHwnd() == m_hWnd)
        return 0;
    CCtrlBase* root = m_pFormCtrl->FindControl(QString());
    // The kit's own flag of the form's type: asking the form's control part through this
    // override would come back here.
    return root ? root->CTypeImpl::IsDirty() : 0;
}

void CCtrlBase::SetDirty(int dirty)
{
    if (!m_pFormCtrl || m_pFormCtrl->GetFormHwnd() == m_hWnd)
        return;
    if (CCtrlBase* root = m_pFormCtrl->FindControl(QString()))
        root->CTypeImpl::SetDirty(dirty);
}

int CCtrlBase::setName(const QString& text)
{
    // The old name must be read before the change, because the parent needs it to find the entry
    // it has to rename.
    const QString oldName = GetName();
    CTypeImpl::setName(text);
    if (m_pParentCtrl)
        m_pParentCtrl->RenameChildControl(this, oldName);
    return 1;
}

// ---- added operations with their base behaviour

void CCtrlBase::CopyRtRectToPrintRect()
{
    m_rcPrint = m_rcReal;
}

int CCtrlBase::IsIgnoreRMenu(const CPoint*)
{
    return m_bIgnoreRMenu;
}

void CCtrlBase::CallDragDrop(const QString& text, CPoint& point)
{
    // The letters "sii" stand for one text and two integers, matching the text and the point's x
    // and y.
    EventCall(QStringLiteral("OnDragDrop"), nullptr, QStringLiteral("sii"), text, point.x, point.y);
}

ISkinPainter* CCtrlBase::SetSkinPainter(ISkinPainter* painter)
{
    // The previous painter is returned so that a caller can put it back; nothing is deleted here.
    ISkinPainter* previous = m_pSkinPainter;
    m_pSkinPainter = painter;
    return previous;
}

IBindable* CCtrlBase::GetBindable()
{
    return nullptr;
}

IDataSource* CCtrlBase::AsDataSource()
{
    return nullptr;
}

CCtrlBase* CCtrlBase::GetControl(HWND)
{
    return nullptr;
}

CCtrlBase* CCtrlBase::GetControl(const QString&)
{
    return nullptr;
}

void CCtrlBase::SetOriginRect(RECT* rect)
{
    if (rect)
        m_rcOrigin = *rect;
}

void CCtrlBase::SetParentControl(CCtrlBase* parent)
{
    m_pParentCtrl = parent;
}

CCtrlBase* CCtrlBase::GetParentControl()
{
    return m_pParentCtrl;
}

void CCtrlBase::GetControlList(QStringList&, QStringList&) {}

void CCtrlBase::SetParentWindow(HWND parent)
{
    m_hParentWnd = parent;
    if (QWidget* window = GetCtrlWindow()) {
        // A re-parented window keeps its shown or hidden state, as on Windows.
        const bool hidden = window->isHidden();
        // QWidget::setParent hides the widget, which is why the state is read before this call and
        // set again after it.
        window->setParent(WidgetOf(parent));
        window->setHidden(hidden);
    }
}

HWND CCtrlBase::GetParentWindow()
{
    return m_hParentWnd;
}

void CCtrlBase::GetRect(RECT* rect)
{
    // This is the design rectangle; hit testing uses m_rcReal instead, so the two can differ. A
    // null pointer is ignored.
    if (rect)
        *rect = m_rcDesign;
}

void CCtrlBase::GetRectForHitTest(RECT* rect)
{
    if (rect)
        *rect = m_rcReal.GetRect();
}

BOOL CCtrlBase::CtrlHitTest(CPoint& point)
{
    // A disabled or hidden control is never hit, even when the point lies inside its rectangle.
    return m_bEnable && m_bShow && m_rcReal.PtInRect(point);
}

HWND CCtrlBase::GetHwnd()
{
    return m_hWnd;
}

int CCtrlBase::Create(HWND, IFormCtrl*, int)
{
    return 0;
}

void CCtrlBase::FindBindables() {}

void CCtrlBase::AfterLoad() {}

void CCtrlBase::OnDrawProc(QPainter*, RECT*, CColorRes&) {}

int CCtrlBase::OnMouseProc(MSG*)
{
    return 0;
}

int CCtrlBase::OnKeyboardProc(MSG*)
{
    return 0;
}

int CCtrlBase::GetTabOrder()
{
    // -1 marks a control that is left out of the tab order, whatever m_nTabOrder holds.
    return m_bTabStop ? m_nTabOrder : -1;
}

int CCtrlBase::ReDraw()
{
    if (QWidget* window = GetCtrlWindow()) {
        window->update();
        // With a script engine the frame and every child window are repainted too.
        if (GetScript()) {
            // findChildren searches the whole tree below the window, so nested children are
            // included. QWidget::update only schedules a repaint, which makes a run of ReDraw
            // calls cheap.
            const auto children = window->findChildren<QWidget*>();
            for (QWidget* child : children)
                child->update();
        }
    }
    return 1;
}

int CCtrlBase::Update()
{
    return ReDraw();
}

void CCtrlBase::RegisterDnd() {}

int CCtrlBase::CanHasDesignFocus()
{
    return 0;
}

void CCtrlBase::ShowControl(int cmdShow)
{
    QWidget* window = GetCtrlWindow();
    if (!window)
        return;
    // Only these two commands have an effect. Hiding works at any time, but showing needs m_bShow
    // to be 1, so a control switched off by its property stays hidden when its form shows its
    // controls.
    if (cmdShow == SW_HIDE)
        window->hide();
    else if (cmdShow == SW_SHOWNORMAL && m_bShow == 1)
        window->show();
}

int CCtrlBase::NeedUpDownKey()
{
    return 0;
}

int CCtrlBase::NeedTabKey()
{
    return 0;
}

void CCtrlBase::OnContextMenu(CContextMenu*, CPoint&) {}

void CCtrlBase::GetGrapRectForHitTest(RECT* rect)
{
    GetGrapRect(rect);
}

CRect* CCtrlBase::GetOriginRect()
{
    return &m_rcOrigin;
}

void CCtrlBase::GetDefaultSize(CSize& size)
{
    size = CSize(m_nDefWidth, m_nDefHeight);
}

void CCtrlBase::Print(QPainter*, CPrintInfo*) {}

void CCtrlBase::PreparePrinting(CPrintInfo*) {}

void CCtrlBase::BeginPrinting(QPainter*, CPrintInfo*) {}

void CCtrlBase::EndPrinting(QPainter*, CPrintInfo*) {}

void CCtrlBase::ClearOutput() {}

void CCtrlBase::LiveUpdates(int, const char*, int)
{
    Update();
}

void CCtrlBase::RealTimeProc() {}

int CCtrlBase::RenameChildControl(CCtrlBase*, const QString&)
{
    return 0;
}

int CCtrlBase::SetTabNotify(int)
{
    return 0;
}

int CCtrlBase::IsReportCtrl()
{
    return 0;
}

int CCtrlBase::IsVariableHeightCtrl()
{
    return 0;
}

int CCtrlBase::GetIncreaseHeight(int)
{
    return 0;
}

int CCtrlBase::ReportGetMaxPage(int)
{
    return -1;
}

void CCtrlBase::ReportPrint(QPainter*, CPrintInfo*, int, double, int, int, int) {}

void CCtrlBase::AfterCreate()
{
    if (m_strTooltip.isEmpty())
        return;
    // The text is translated while it still contains "^", so the translation is looked up with the
    // text as stored. Afterwards each "^" becomes a line break: "Save^all" shows on two lines.
    QString text = I18NScreen(m_strTooltip);
    text.replace(QLatin1Char('^'), QLatin1Char('\n'));
    formcontrols::RegisterTooltip(*this, text);
}

void CCtrlBase::SetFormCtrl(IFormCtrl* form)
{
    m_pFormCtrl = form;
    // The zoom depends on the form, so the font is recalculated when one is set. Clearing the form
    // keeps the last zoomed font.
    if (form)
        RecalcZoomFont();
}

IFormCtrl* CCtrlBase::GetFormCtrl()
{
    return m_pFormCtrl;
}

void CCtrlBase::OnThemeChanged()
{
    ReDraw();
}

void CCtrlBase::CallGlobalMessage(const QString&) {}

QString& CCtrlBase::GetLinkKey()
{
    return m_strLinkKey;
}

QString CCtrlBase::GetLinkValue()
{
    return {};
}

BOOL CCtrlBase::IsEditCtrl(HWND window)
{
    if (::GetClassName(window).compare(QLatin1String("Edit"), Qt::CaseInsensitive) == 0)
        return TRUE;
    // Our edits are Qt's text widgets rather than windows of a class "Edit".
    const QWidget* widget = WidgetOf(window);
    // qobject_cast also accepts classes derived from these three. A window that is no widget gives
    // a null pointer and counts as no edit.
    return widget && (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)
                      || qobject_cast<const QPlainTextEdit*>(widget));
}

void CCtrlBase::ApplyLinkInfo(_enum_LINKINFO_SCOPE, QString&) {}

void CCtrlBase::ApplyLinkInfo(CCtrlBase*, _enum_LINKINFO_SCOPE, QString&) {}

QString CCtrlBase::UserEvent(int code, const QString& text)
{
    return m_pFormCtrl ? m_pFormCtrl->CallOnUserEvent(code, text) : QString();
}

int CCtrlBase::IsImportCtrl()
{
    return m_bImportCtrl;
}

void CCtrlBase::SetImportCtrl(int import)
{
    m_bImportCtrl = import;
}

void CCtrlBase::InvokeOnLoadEvent() {}

void CCtrlBase::InvokeOnLoadAfterEvent() {}

void CCtrlBase::OnBroadMessage(CCtrlBase*, const QString&, const QString&, const QString&, int) {}

QString CCtrlBase::GetJsonParsorText()
{
    return {};
}

void CCtrlBase::SetJsonParsorText(const QString&) {}

// ---- helpers

bool CCtrlBase::IsRunMode()
{
    // Without an engine both IsRunMode and IsDesignMode are false, so one is not simply the
    // opposite of the other.
    IScript* script = GetScript();
    return script && script->IsEnabled();
}

bool CCtrlBase::IsDesignMode()
{
    IScript* script = GetScript();
    return script && !script->IsEnabled();
}

QWidget* CCtrlBase::GetCtrlWindow() const
{
    return WidgetOf(m_hWnd);
}

QWidget* CCtrlBase::WidgetOf(HWND window)
{
    // A zero handle, or one whose owner is not a widget, gives null.
    return window ? qobject_cast<QWidget*>(WindowOwner(window)) : nullptr;
}

HWND CCtrlBase::AttachWindow(QWidget* window, IWindowProc* proc, const QString& className)
{
    // m_hWnd repeats the handle held by m_windowHandle; DetachWindow compares the two to see
    // whether the window is this control's own.
    m_hWnd = m_windowHandle.Create(window, proc, QString(), className);
    return m_hWnd;
}

void CCtrlBase::DetachWindow()
{
    // The comparison has to come before Reset, while the handle is still known. An m_hWnd that
    // does not come from m_windowHandle is kept.
    if (m_windowHandle.Get() && m_windowHandle.Get() == m_hWnd)
        m_hWnd = 0;
    m_windowHandle.Reset();
}

void CCtrlBase::RecalcZoomFont()
{
    if (m_pFormCtrl)
        m_Font.GetZoomFont(m_ZoomFont, m_pFormCtrl->GetFontZoom() * CMemoryImpl::m_fdpi);
}
