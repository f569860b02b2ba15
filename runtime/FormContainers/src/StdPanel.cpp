// The panel: creation, script members, painting, clicks, resizing and kept values.
#include "FormContainers/StdPanel.h"

#include "ContainerWindowCreate.h"
#include "WindowMapping.h"

#include "CommonKit/UtilFunc.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/ISkinPainter.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr const char* kPanelLogSource = "StdPanel";
// The caption starts this many pixels (times the horizontal zoom) from the left edge.
constexpr double kCaptionIndent = 20.0;
// The edge code the skin painter draws for each border type.
constexpr int kPanelEdges[CStdPanel::BorderTypeCount] = {0, 0, BDR_RAISEDOUTER, BDR_SUNKENOUTER, EDGE_RAISED,
                                                         EDGE_SUNKEN, EDGE_ETCHED, EDGE_BUMP};

} // namespace

CStdPanel::CStdPanel()
{
    DefineClass(QStringLiteral("{013D6C63-05ED-4d2a-82D2-A9D8E943F9B6}"), QStringLiteral("Standard.Panel.1"));
    m_BackColor.FromID(2);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CStdPanel::~CStdPanel()
{
    // The children go while the window still stands: their windows live in it.
    RemoveAllPanes();
    DetachWindow();
}

void CStdPanel::InitTypeLibrary()
{
    CCtrlContainerBase::InitTypeLibrary();
    const QString look = QStringLiteral("Appearance");
    using C = CStdPanel;
    AddProperty("BorderType", look, "s", 3, "None\nFlat\nRaised\nsunken\nEdgeRaise\nEdgeSunken\nEtched\nBump", {},
                &C::getBorderType, &C::setBorderType, "Border Type");
    AddProperty("ImageFile", look, "s", 16, CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Image")),
                QStringLiteral("Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*||"), &C::getImageFile,
                &C::setImageFile, "Image File");
    AddProperty("Text", look, "s", 1, &C::getText, &C::setText, "Text");
    AddProperty("Stretch", look, "b", 2, &C::getStretch, &C::setStretch, "Stretch");
    AddProperty("UseBaseImageDir", look, "b", 2, &C::getUseBaseImageDir, &C::setUseBaseImageDir, "UseBaseImageDir");
    AddProperty("Trans", look, "b", 2, &C::getTrans, &C::setTrans, "Trans");
    AddProperty("ResizeType", look, "s", 3, "None\nInheritance", {}, &C::getResizeType, &C::setResizeType,
                "Resize Type");
    AddEvent("OnDoubleClick", "(self)", "Invoked when left button double clicked");
    AddEvent("OnClick", "(self)", "Invoked when left button clicked");
    AddEvent("OnSelectArea", "(self)", "Invoked when selected area");
}

// ---- window

int CStdPanel::Create(HWND parent, IFormCtrl* form, int id)
{
    if (m_hWnd)
        DetachWindow();
    QWidget* holder = formcontainers::BeginContainerCreate(*this, parent, form, id, kPanelLogSource);
    if (!holder)
        return 0;
    if (form)
        form->AdjustZoom(m_rcReal);
    setParent(holder);
    setGeometry(int(std::lround(m_rcReal.m_dLeft)), int(std::lround(m_rcReal.m_dTop)), m_rcReal.Width(),
                m_rcReal.Height());
    setEnabled(m_bEnable != 0);
    setFocusPolicy(m_bTabStop ? Qt::TabFocus : Qt::NoFocus);
    AttachWindow(this, this, GetClassNameW());
    // Hidden panels still show in the designer, where the script does not run.
    setVisible(m_bShow || !IsRunMode());
    AddPane(QStringLiteral("self"));
    LoadImage();
    return 1;
}

LRESULT CStdPanel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CStdPanel::Repaint()
{
    if (m_hWnd)
        update();
}

void CStdPanel::LoadImage()
{
    if (!m_hWnd)
        return;
    m_Image.SetUseDefImgDir(m_bUseBaseImageDir);
    m_Image.FromString(m_strImageFile);
    update();
}

QString CStdPanel::GetShownText()
{
    return IsRunMode() ? m_strTransText : m_strText;
}

// ---- painting

void CStdPanel::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    DrawPanel(&dc);
}

void CStdPanel::DrawPanel(QPainter* dc)
{
    CRect r(0, 0, width(), height());
    const QString caption = GetShownText();
    CPoint captionAt;
    if (!caption.isEmpty()) {
        dc->setFont(m_ZoomFont.GetFont());
        FillSolidRect(dc, r, m_BackColor);
        const CSize extent = GetTextExtent(dc, caption);
        const double zoomX = m_pFormCtrl ? m_pFormCtrl->GetZoomRate().m_dX : 1.0;
        captionAt = CPoint(r.left + int(zoomX * kCaptionIndent), r.top);
        r.top += extent.cy / 2;
    }
    const int border = (m_nBorderType >= 0 && m_nBorderType < BorderTypeCount) ? m_nBorderType : None;
    if (m_pSkinPainter)
        m_pSkinPainter->DrawPanel(dc, &r, m_BackColor, m_ForeColor, kPanelEdges[border]);
    else
        FillSolidRect(dc, r, m_BackColor);
    if (border == Flat)
        Draw3dRect(dc, r, m_BorderColor, m_BorderColor);
    if (border != None)
        r.DeflateRect(1, 1);

    if (m_Image.GetSafeHandle()) {
        const bool zoomed = m_pFormCtrl && m_pFormCtrl->GetZoomRate() != 1.0;
        if (m_bStretch)
            m_Image.Stretch(dc, QPoint(r.left, r.top), QSize(r.Width(), r.Height()), 0, m_bTrans);
        else if (zoomed)
            m_Image.Stretch(dc, QPoint(0, 0), QSize(m_rcReal.Width(), m_rcReal.Height()), 0, m_bTrans);
        else
            m_Image.Draw(dc, QPoint(r.left, r.top), 0, m_bTrans);
    }

    if (!caption.isEmpty()) {
        const int oldMode = SetBkMode(dc, OPAQUE);
        const COLORREF oldBack = SetBkColor(dc, m_BackColor);
        const COLORREF oldText = SetTextColor(dc, m_ForeColor);
        ExtTextOut(dc, captionAt.x, captionAt.y, 0, nullptr, QStringLiteral(" %1 ").arg(caption), nullptr);
        SetTextColor(dc, oldText);
        SetBkColor(dc, oldBack);
        SetBkMode(dc, oldMode);
    }
    RedrawWindowLessChild(dc, &r);
}

// ---- mouse

bool CStdPanel::IsOwnSurface(QMouseEvent* event) const
{
    // A press that a window inside left unused comes up to the panel; it is not a click on
    // the panel, and it goes no further.
    return childAt(event->position().toPoint()) == nullptr;
}

void CStdPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && IsOwnSurface(event))
        EventCall(QStringLiteral("OnClick"), nullptr, QString());
    event->accept();
}

void CStdPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && IsOwnSurface(event))
        EventCall(QStringLiteral("OnDoubleClick"), nullptr, QString());
    event->accept();
}

int CStdPanel::PreTranslateMessage(MSG* message)
{
    if (message && message->message == WM_LBUTTONDOWN)
        EventCall(QStringLiteral("OnSelectArea"), nullptr, QString());
    return CCtrlContainerBase::PreTranslateMessage(message);
}

int CStdPanel::IsIgnoreRMenu(const CPoint* point)
{
    if (!point)
        return 0;
    CPoint client = formcontainers::MapPoint(0, m_hWnd, *point);
    QList<CCtrlBase*> under;
    GetControlsPtInRect(client, under);
    for (CCtrlBase* control : std::as_const(under)) {
        if (control != this && control->IsIgnoreRMenu(point) == 1)
            return 1;
    }
    return 0;
}

// ---- size, zoom, print

void CStdPanel::OnParentSize(int dx, int dy)
{
    if (m_nResizeType == 0)
        return;
    const CRealRect before(m_rcReal.GetRect());
    CCtrlBindableBase::OnParentSize(dx, dy);
    const CRealRect after(m_rcReal.GetRect());
    m_rcReal = before;
    if (m_hWnd)
        ResizeChildren(0, after.Width(), after.Height());
    m_rcReal = after;
}

void CStdPanel::OnParentZoom(CZoomRate& zoom)
{
    if (m_nResizeType != 0)
        CCtrlContainerBase::OnParentZoom(zoom);
}

int CStdPanel::ReportGetMaxPage(int pageHeight)
{
    // Without a page height every part fits one page.
    if (pageHeight <= 0)
        return 1;
    return int(std::lround(m_rcPrint.m_dBottom)) / pageHeight + 1;
}

// ---- kept values

int CStdPanel::OnSaveKeepValue(QIODevice& file, int depth, int layout)
{
    if (!m_bKeepValue)
        return 0;
    QStringList tags;
    QStringList names;
    GetControlList(tags, names);
    names.removeAll(GetName());
    if (names.isEmpty())
        return 1;
    SaveKeepValueElement(file, depth, layout, QStringLiteral("panel"));
    return 1;
}

// ---- properties

int CStdPanel::getText(QString& out)
{
    return ReturnStr(out, GetShownText());
}

int CStdPanel::setText(const QString& text)
{
    m_strText = text;
    m_strTransText = I18NScreen(text);
    Repaint();
    return 1;
}

int CStdPanel::getBorderType(QString& out)
{
    return ReturnInt(out, m_nBorderType);
}

int CStdPanel::setBorderType(const QString& text)
{
    m_nBorderType = CUtilFunc::ToInt(text);
    Repaint();
    return 1;
}

int CStdPanel::getImageFile(QString& out)
{
    return ReturnStr(out, m_strImageFile);
}

int CStdPanel::setImageFile(const QString& text)
{
    m_strImageFile = text;
    LoadImage();
    return 1;
}

int CStdPanel::getStretch(QString& out)
{
    return ReturnBool(out, m_bStretch);
}

int CStdPanel::setStretch(const QString& text)
{
    m_bStretch = CUtilFunc::ToInt(text) != 0;
    Repaint();
    return 1;
}

int CStdPanel::getUseBaseImageDir(QString& out)
{
    return ReturnBool(out, m_bUseBaseImageDir);
}

int CStdPanel::setUseBaseImageDir(const QString& text)
{
    m_bUseBaseImageDir = CUtilFunc::ToInt(text) != 0;
    return 1;
}

int CStdPanel::getTrans(QString& out)
{
    return ReturnBool(out, m_bTrans);
}

int CStdPanel::setTrans(const QString& text)
{
    m_bTrans = CUtilFunc::ToInt(text) != 0;
    Repaint();
    return 1;
}

int CStdPanel::getResizeType(QString& out)
{
    return ReturnInt(out, m_nResizeType);
}

int CStdPanel::setResizeType(const QString& text)
{
    m_nResizeType = CUtilFunc::ToInt(text);
    SetResizeTypeX(m_nResizeType);
    return 1;
}
