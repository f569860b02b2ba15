// The form's plain values as the interface hands them out, and its zoom arithmetic.
#include "FormContainers/StdFormContainer.h"

#include "ContainerChildren.h"

#include "Memory/MemoryImpl.h"

using namespace formcontainers;

IScript* CStdFormContainer::GetScript()
{
    // The qualified name reaches the base implementation; an unqualified call would come back to
    // this method and recurse without end. The two zooming methods below rely on the same thing.
    return CCtrlContainerBase::GetScript();
}

int CStdFormContainer::IsZooming()
{
    return CCtrlContainerBase::IsZooming();
}

void CStdFormContainer::SetZooming(int zooming)
{
    CCtrlContainerBase::SetZooming(zooming);
}

QString CStdFormContainer::GetScriptText()
{
    return m_strScript;
}

void CStdFormContainer::SetScriptText(const QString& text)
{
    // Only the stored text changes. The engine receives its text when OpenFromXML runs the form's
    // script element, so a later change here does not reach a running script by itself.
    m_strScript = text;
}

QString CStdFormContainer::GetScriptLanguage()
{
    // InitScript chooses the engine by this value, which is why OpenFromXML loads the form's
    // properties before it calls InitScript.
    return m_strScriptLanguage;
}

ISkinPainter* CStdFormContainer::GetSkinPainter()
{
    return CCtrlBase::m_pSkinPainter;
}

COLORREF CStdFormContainer::GetBackColor()
{
    return m_BackColor.GetColor();
}

int CStdFormContainer::IsLoading()
{
    // Set to 1 at the start of OpenFromXML and cleared at its end or in InvokeOnLoadEvent. An open
    // that gives up part way leaves it at 1, and then SaveKeepValue does not write the screen
    // file.
    return m_bLoading;
}

// Pasting belongs to the designer's form.
int CStdFormContainer::PasteControls(const CXmlNode&)
{
    return 0;
}

int CStdFormContainer::IsPasting()
{
    return 0;
}

int CStdFormContainer::IsCut()
{
    return 0;
}

void CStdFormContainer::SetApplication(IApplication* application)
{
    // Needed before Open: InitScript gets the engine from the application, and OpenFromXML returns
    // 0 when the form ends up without one.
    m_pApplication = application;
}

IApplication* CStdFormContainer::GetApplication()
{
    return m_pApplication;
}

void CStdFormContainer::SetFormDlg(IComDialog* dialog)
{
    m_pFormDlg = dialog;
}

IComDialog* CStdFormContainer::GetFormDlg()
{
    return m_pFormDlg;
}

// The selection handles exist only in the designer.
IControlGrapperWnd* CStdFormContainer::GetControlGrapperWnd()
{
    return nullptr;
}

void CStdFormContainer::SetTrCode(const QString& trCode)
{
    m_strTrCode = trCode;
}

QString CStdFormContainer::GetTrCode()
{
    // The default is stored as well as returned, so the field is no longer empty after the first
    // call. "0000" still means no screen file, because IsScreenFileTrCode requires a number above
    // zero.
    if (m_strTrCode.isEmpty())
        m_strTrCode = QStringLiteral("0000");
    return m_strTrCode;
}

void CStdFormContainer::SetArgument(const QString& argument)
{
    // CallOnLoad reads this value, so it has to be set before the form is opened to reach
    // OnLoadBefore.
    m_strFormArg = argument;
}

QString CStdFormContainer::GetFormArg()
{
    return m_strFormArg;
}

QString CStdFormContainer::GetFullPath()
{
    return m_strFullPath;
}

void CStdFormContainer::SetMenuItem(IMenuItemData* item)
{
    m_pMenuItem = item;
}

IMenuItemData* CStdFormContainer::GetMenuItem()
{
    return m_pMenuItem;
}

void CStdFormContainer::ThemeChanged()
{
    OnThemeChanged();
}

void CStdFormContainer::RedrawAll()
{
    // Redraws the children only; the form's own surface is not asked to repaint.
    ForEachChild(m_arrPane, [](CCtrlBase* child) { child->ReDraw(); });
}

void CStdFormContainer::ReSelectControl(CCtrlBase*) {}

int CStdFormContainer::GetFormGroup()
{
    return m_nFormGroup;
}

void CStdFormContainer::SetFormGroup(int group)
{
    m_nFormGroup = group;
}

void CStdFormContainer::SetVirtualScreen(int screen)
{
    m_nVirtualScreen = screen;
}

int CStdFormContainer::GetVirtualScreen()
{
    return m_nVirtualScreen;
}

CRect CStdFormContainer::GetFormRect()
{
    // The result is a copy in zoomed units: OpenFromXML has to normalize it before using it as the
    // design rectangle.
    return m_rcReal.GetRect();
}

void CStdFormContainer::SetFormRect(const RECT* rect)
{
    // A null pointer leaves the rectangle as it was. The value is only stored; no window is moved
    // here.
    if (rect)
        m_rcReal = *rect;
}

void CStdFormContainer::SetFormDesignRect(const RECT* rect)
{
    if (rect)
        m_rcDesign = *rect;
}

CRect& CStdFormContainer::GetDesignFormRect()
{
    // Returns the member itself, so a caller that writes through the reference changes the form's
    // design rectangle.
    return m_rcDesign;
}

e_ResizeType CStdFormContainer::GetResizeType()
{
    return m_nResizeType;
}

void CStdFormContainer::SetResizeType(e_ResizeType type)
{
    m_nResizeType = type;
}

int CStdFormContainer::GetSizeType()
{
    return m_nSizeType;
}

int CStdFormContainer::GetShowStatusBar()
{
    return m_bShowStatusBar;
}

void CStdFormContainer::SetShowStatusBar(int show)
{
    m_bShowStatusBar = show;
}

int CStdFormContainer::GetBoldUse()
{
    return m_bBoldUse;
}

void CStdFormContainer::SetBoldUse(int use)
{
    m_bBoldUse = use;
}

CPoint& CStdFormContainer::GetLastPos()
{
    return m_ptLastPos;
}

// The parameter is a non-const reference, so a caller needs a named point and cannot pass a
// temporary; OnLoadKeepValue builds one for this reason.
void CStdFormContainer::SetLastPos(CPoint& point)
{
    m_ptLastPos = point;
}

void CStdFormContainer::IgnoreRBtnUp(int ignore)
{
    m_bIgnoreRBtnUp = ignore;
}

void CStdFormContainer::SetIsTabScreen(int tabScreen)
{
    m_bTabScreen = tabScreen;
}

int CStdFormContainer::GetIsTabScreen()
{
    return m_bTabScreen;
}

void CStdFormContainer::SetFirstFocusCtrl(const QString& name)
{
    m_strFirstFocusCtrl = name;
}

QString CStdFormContainer::GetFirstFocusCtrl()
{
    return m_strFirstFocusCtrl;
}

void CStdFormContainer::SetFocusCtrl(HWND window)
{
    // OpenFromXML resets this to 0 just before OnLoadBefore fires, so a window set earlier does
    // not survive the opening.
    m_hFocusCtrl = window;
}

HWND CStdFormContainer::GetFocusCtrl()
{
    return m_hFocusCtrl;
}

// ---- zoom arithmetic: design units to screen pixels and back. Nothing changes while
// the zoom is 1 (both factors within 0.001); the display scale enters only the
// adjustment of real rectangles and sizes.

double CStdFormContainer::GetFontZoom()
{
    return m_ZoomRate.GetFontZoom();
}

CZoomRate& CStdFormContainer::GetZoomRate()
{
    return m_ZoomRate;
}

void CStdFormContainer::AdjustZoom(int& value, char axis)
{
    if (m_ZoomRate == 1.0)
        return;
    // Any letter other than x, y and m falls through to Min(), the same factor that
    // NormalizeZoom(int&) divides by.
    const double factor = axis == 'x' ? m_ZoomRate.m_dX
                          : axis == 'y' ? m_ZoomRate.m_dY
                          : axis == 'm' ? m_ZoomRate.Max()
                                        : m_ZoomRate.Min();
    // The cast cuts toward zero: 7 at factor 1.5 is 10.5 and becomes 10.
    value = int(value * factor);
}

void CStdFormContainer::AdjustZoom(CSize& size)
{
    if (m_ZoomRate == 1.0)
        return;
    // The display scale is applied together with the zoom, so at zoom 1 the early return leaves it
    // out too. With zoom 1.5 and scale 1.25 a width of 100 becomes 187.5, stored as 187.
    const double dpi = CMemoryImpl::m_fdpi;
    size.cx = int(size.cx * m_ZoomRate.m_dX * dpi);
    size.cy = int(size.cy * m_ZoomRate.m_dY * dpi);
}

void CStdFormContainer::AdjustZoom(CRealRect& rect)
{
    if (m_ZoomRate == 1.0)
        return;
    const double dpi = CMemoryImpl::m_fdpi;
    // The edges are doubles and are not rounded, so fractions survive, unlike in the CRect
    // overload.
    rect.m_dLeft *= m_ZoomRate.m_dX * dpi;
    rect.m_dRight *= m_ZoomRate.m_dX * dpi;
    rect.m_dTop *= m_ZoomRate.m_dY * dpi;
    rect.m_dBottom *= m_ZoomRate.m_dY * dpi;
}

void CStdFormContainer::AdjustZoom(CRect& rect)
{
    if (m_ZoomRate == 1.0)
        return;
    // Each edge is cut separately, so the width need not equal the zoomed width: at 1.5, edges 1
    // and 4 become 1 and 6, a width of 5, although 3 times 1.5 is 4.5.
    rect.left = int(rect.left * m_ZoomRate.m_dX);
    rect.right = int(rect.right * m_ZoomRate.m_dX);
    rect.top = int(rect.top * m_ZoomRate.m_dY);
    rect.bottom = int(rect.bottom * m_ZoomRate.m_dY);
}

void CStdFormContainer::NormalizeZoom(int& value)
{
    if (m_ZoomRate == 1.0)
        return;
    // This undoes AdjustZoom(int&, axis) only where that call used Min() as well; a value scaled
    // along one axis may come back different when the two factors differ.
    value = int(value / m_ZoomRate.Min());
}

void CStdFormContainer::NormalizeZoom(CSize& size)
{
    if (m_ZoomRate == 1.0)
        return;
    // Integer round trips can lose a unit: 7 at 1.5 is stored as 10, and 10 / 1.5 = 6.67 comes
    // back as 6. Code that needs the exact design size should keep it instead of recomputing it.
    size.cx = int(size.cx / m_ZoomRate.m_dX);
    size.cy = int(size.cy / m_ZoomRate.m_dY);
}

void CStdFormContainer::NormalizeZoom(CRealRect& rect)
{
    if (m_ZoomRate == 1.0)
        return;
    rect.m_dLeft /= m_ZoomRate.m_dX;
    rect.m_dRight /= m_ZoomRate.m_dX;
    rect.m_dTop /= m_ZoomRate.m_dY;
    rect.m_dBottom /= m_ZoomRate.m_dY;
}

void CStdFormContainer::NormalizeZoom(CRect& rect)
{
    if (m_ZoomRate == 1.0)
        return;
    // OpenFromXML uses this overload to turn the rectangle Create has zoomed back into design
    // units, for both the design and the origin rectangle.
    rect.left = int(rect.left / m_ZoomRate.m_dX);
    rect.right = int(rect.right / m_ZoomRate.m_dX);
    rect.top = int(rect.top / m_ZoomRate.m_dY);
    rect.bottom = int(rect.bottom / m_ZoomRate.m_dY);
}
