/*
 * Runs a control whose window is divided into a tree of areas, where inner areas are split in two
 * and leaves hold the embedded forms. CompositeWindow receives the Qt events and passes painting,
 * resizing and left clicks to CCompositeForm, which owns the CGroupInfo nodes below m_pRoot.
 * Create has to come first, as it makes both the window and the root; the tree then grows through
 * SplitArea or LoadXMLChild, and SaveXMLChild writes it in the nested order the loader reads. Area
 * rectangles are in client coordinates of the window, and SetGroupRect turns them into form
 * positions.
 */
#include "FormControls/CompositeForm.h"

#include "CommonKit/ContextMenu.h"
#include "CommonKit/UtilFunc.h"
#include "CommonKit/XMLData.h"
#include "CommonKit/XmlNode.h"
#include "CompositeSupport.h"
#include "CtrlWindowOps.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/PreTranslateChain.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

using namespace formcontrols;

namespace {

constexpr int kGapColorId = 152;
constexpr int kHSplitId = 10;
constexpr int kVSplitId = 11;
constexpr int kDeleteSplitId = 12;
// The frame of the owner form's colour shown around each area.
constexpr int kAreaFrame = 3;

} // namespace

// The composite's window: paints the gaps, lays the tree out on resizing and notes left
// clicks anywhere inside it (also on the areas' forms) as area changes.
class CompositeWindow : public QWidget {
public:
    CompositeWindow(CCompositeForm* owner, QWidget* parent) : QWidget(parent), m_owner(owner)
    {
        // Every click is seen, whatever a form inside makes of it.
        CPreTranslateChain::Observe(this, [this](QObject* watched, QEvent* event) { NoteClick(watched, event); });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_owner->PaintGaps(painter);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        m_owner->OnSize(width(), height());
    }
    // The chain hands over events of other widgets too, so everything but left presses in this
    // window is filtered out. The position goes on as a global one, because the event's local
    // coordinates belong to whichever inner widget was hit.
    void NoteClick(QObject* watched, QEvent* event)
    {
        if (event->type() != QEvent::MouseButtonPress)
            return;
        // The cast relies on the type test above.
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // isAncestorOf is false for the widget itself, so a press on a gap, which lands on this
        // window directly, needs its own test.
        if (mouse->button() == Qt::LeftButton && widget && (widget == this || isAncestorOf(widget))) {
            const QPoint global = mouse->globalPosition().toPoint();
            m_owner->OnAreaClick(CPoint(global.x(), global.y()));
        }
    }

private:
    CCompositeForm* m_owner;
};

CCompositeForm::CCompositeForm()
{
    SetControlType(0x81);
    m_clrGap.FromID(kGapColorId);
    DefineClass(QStringLiteral("{49C9514F-44D5-4323-883E-33476F47CD5C}"), QStringLiteral("Standard.Composite.1"));
}

CCompositeForm::~CCompositeForm()
{
    // The tree goes first: the forms' windows are children of m_pWindow, and deleting that would
    // take them along before the nodes close their forms.
    DestroyTree();
    DetachWindow();
    delete m_pWindow;
}

// Deleting the root deletes the whole tree and closes its forms. m_pCurGroup points into that tree
// without owning anything, so it has to be cleared as well.
void CCompositeForm::DestroyTree()
{
    delete m_pRoot;
    m_pRoot = nullptr;
    m_pCurGroup = nullptr;
}

// True in the designer, and also at run time once the design switch is on. Only then are area
// changes by splitting or a new gap width reported through SendAreaInfo.
bool CCompositeForm::IsDesignBehaviour()
{
    return !IsRunMode() || m_bDesignEnable;
}

// ---- window and root

int CCompositeForm::Create(HWND parent, IFormCtrl* form, int id)
{
    if (m_pWindow) {
        DetachWindow();
        delete m_pWindow;
        m_pWindow = nullptr;
    }
    // From here until the new root is made m_pRoot is null, so a resize event that arrives while
    // the window is placed and shown makes OnSize return at once.
    DestroyTree();
    QWidget* holder = BeginCreate(*this, parent, form, id, kCompositeLogSource);
    if (!holder)
        return 0;
    m_pWindow = new CompositeWindow(this, holder);
    m_pWindow->setObjectName(QStringLiteral("CompositeScr"));
    m_pWindow->setEnabled(m_bEnable != 0);
    m_pWindow->setFocusPolicy(m_bTabStop ? Qt::TabFocus : Qt::NoFocus);
    AttachWindow(m_pWindow, this, QStringLiteral("Static"));
    m_pWindow->setGeometry(m_rcReal.GetRect().ToQRect());
    m_pWindow->setVisible(true);

    m_pRoot = new CGroupInfo;
    m_pRoot->m_nUDLR = 0;
    m_pRoot->m_nGap = m_nGapWidth;
    // A control fresh from the palette has no saved areas, so it gets its first form at once and
    // the root covers the whole window. In the other cases the root stays without a form until
    // LoadXMLChild fills it.
    if (IsDesignBehaviour() && m_bFromPalette) {
        IFormCtrl* first = CreateNewSubForm(nullptr);
        if (!first) {
            compositeLog(CLog::LOG_ERROR, __LINE__,
                         QStringLiteral("Failed to create Form inside the comprehensive screen."));
            DestroyTree();
            return 0;
        }
        // Adopting comes before MoveForm: setParent puts a widget at (0, 0) of its new parent,
        // which would undo an earlier placement.
        AdoptForm(first);
        m_pRoot->m_pForm = first;
        m_pRoot->m_rcArea = CRect(0, 0, m_pWindow->width(), m_pWindow->height());
        m_pRoot->m_strName = QStringLiteral("ROOT");
        MoveForm(m_pRoot);
        SendAreaInfo(m_pRoot);
    }
    m_pRoot->m_pOwner = this;
    return 1;
}

LRESULT CCompositeForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Reports the background as erased; PaintGaps fills the whole window itself.
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

int CCompositeForm::ReDraw()
{
    if (m_pWindow)
        m_pWindow->update();
    return 1;
}

// Puts the form's window inside the composite's window and makes this control the parent of the
// form's own control. A null form is accepted, so CreateChildGroup can call it for both children
// without a test.
void CCompositeForm::AdoptForm(IFormCtrl* form)
{
    if (!form)
        return;
    if (QWidget* window = WidgetOf(form->GetFormHwnd())) {
        // setParent hides the widget even if it was visible, so it must be shown again.
        window->setParent(m_pWindow);
        window->show();
    }
    if (CCtrlBase* self = form->FindControl(QString()))
        self->SetParentControl(this);
}

// Opens a form file below the configured form folder. A null path chooses the default screen by
// the same condition as IsDesignBehaviour. The result is null when there is no owner form or
// application, so callers must be ready for that.
IFormCtrl* CCompositeForm::CreateNewSubForm(const QString* path)
{
    QString relative;
    if (!path) {
        relative = (IsRunMode() && !m_bDesignEnable) ? QStringLiteral("System\\CSRun.xml")
                                                     : QStringLiteral("System\\CompositeScreen.xml");
    } else if (CUtilFunc::ToInt(*path) <= 0) {
        relative = *path;
    } else {
        compositeLog(CLog::LOG_INFO, __LINE__, QStringLiteral("아직 미구현입니다."));
    }
    IApplication* app = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    if (!app)
        return nullptr;
    const QString folder = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Form"),
                                                  QStringLiteral("."));
    return app->OpenFormFile(m_hWnd, folder + QLatin1Char('\\') + relative, TRUE, QString(), QString(), nullptr,
                             CXmlNode(), 1);
}

// Turns a leaf into an inner area with two children: the present form moves to the left one and a
// new form goes to the right one. Names, direction and rectangles are left to SplitArea. Returns 0
// with the area unchanged when no form can be opened.
int CCompositeForm::CreateChildGroup(CGroupInfo* area)
{
    auto* left = new CGroupInfo;
    auto* right = new CGroupInfo;
    left->m_nGap = right->m_nGap = m_nGapWidth;
    left->m_pSibling = right;
    right->m_pSibling = left;
    // The form is opened before `area` is touched, so a failure only has to drop the two new
    // nodes, which hold no form yet.
    IFormCtrl* form = CreateNewSubForm(nullptr);
    if (!form) {
        compositeLog(CLog::LOG_ERROR, __LINE__, QStringLiteral("'Form' creation failed for child screen.."));
        delete left;
        delete right;
        return 0;
    }
    right->m_pForm = form;
    left->m_pForm = area->m_pForm;
    // A node closes its form when it is deleted, so a form may belong to one node only.
    area->m_pForm = nullptr;
    area->m_pLeft = left;
    area->m_pRight = right;
    for (CGroupInfo* child : {left, right}) {
        child->m_pParent = area;
        child->m_pOwner = this;
        AdoptForm(child->m_pForm);
    }
    return 1;
}

// Converts the caller's point in place from screen to client coordinates. Callers that still need
// the screen point must pass a copy.
CGroupInfo* CCompositeForm::FindGroupByPt(CPoint& point)
{
    point = ScreenToClient(m_hWnd, point);
    return FindGroupByClientPt(point);
}

CCtrlBase* CCompositeForm::GetControlByPos(CPoint& point)
{
    CPoint client = point;
    CGroupInfo* area = FindGroupByPt(client);
    if (!area || !area->m_pForm)
        return nullptr;
    // Starts again from the screen point, since `client` is relative to the composite and not to
    // the form that was hit.
    CPoint inForm = ScreenToClient(area->m_pForm->GetFormHwnd(), point);
    return area->m_pForm->GetControlByPos(inForm);
}

int CCompositeForm::IsIgnoreRMenu(const CPoint* point)
{
    if (!point)
        return 0;
    CPoint screen = *point;
    CCtrlBase* control = GetControlByPos(screen);
    return control ? control->IsIgnoreRMenu(point) : 0;
}

// Splits the leaf under a screen point, 'H' into left and right, 'V' into top and bottom. A point
// in a gap or outside finds no leaf and is only logged.
void CCompositeForm::SplitArea(const CPoint& screenPoint, QChar direct)
{
    CPoint point = screenPoint;
    CGroupInfo* area = FindGroupByPt(point);
    if (!area) {
        compositeLog(CLog::LOG_ERROR, __LINE__,
                     QStringLiteral("Screen group not found.(Coordinates: %1, %2)").arg(point.x).arg(point.y));
        return;
    }
    if (!CreateChildGroup(area))
        return;
    area->m_chDirect = direct;
    // Names grow with the path through the tree: splitting ROOT with 'H' gives ROOTH1 and ROOTH2,
    // and splitting ROOTH2 with 'V' gives ROOTH2V1 and ROOTH2V2.
    area->m_pLeft->m_strName = area->m_strName + direct + QLatin1Char('1');
    area->m_pRight->m_strName = area->m_strName + direct + QLatin1Char('2');
    // 1 marks the left or top child, 2 the right or bottom one; ResizeAlong uses this to tell
    // which edge of an area can move.
    area->m_pLeft->m_nUDLR = 1;
    area->m_pRight->m_nUDLR = 2;
    const CRect r = area->m_rcArea;
    // The area keeps its own rectangle; the call is made for the children, which share that space
    // less the gap.
    SetGroupRect(area, r.left, r.top, r.Width(), r.Height());
    if (IsDesignBehaviour())
        SendAreaInfo(area);
}

// Adds the split and delete entries, then lets the form under the pointer add its own. The entries
// keep no area: each handler gets a point when it is chosen and looks the area up again, so a tree
// changed in between leaves no stale pointer.
void CCompositeForm::OnContextMenu(CContextMenu* menu, CPoint& point)
{
    if (!menu)
        return;
    menu->AddRMenuFn(I18NScreen(QStringLiteral("Horizontal Division")), kHSplitId, 1,
                     [this](int, const QString&, const CPoint& p) { SplitArea(p, QLatin1Char('H')); }, 0);
    menu->AddRMenuFn(I18NScreen(QStringLiteral("Vertical Split")), kVSplitId, 1,
                     [this](int, const QString&, const CPoint& p) { SplitArea(p, QLatin1Char('V')); }, 0);
    // A copy, because FindGroupByPt overwrites it and the inner form's menu below still needs the
    // original point.
    CPoint client = point;
    CGroupInfo* area = FindGroupByPt(client);
    if (area != m_pRoot)
        menu->AddRMenuFn(I18NScreen(QStringLiteral("Delete a Region")), kDeleteSplitId, 1,
                         [this](int, const QString&, const CPoint& p) { DeleteArea(p); }, 0);
    if (area && area->m_pForm) {
        if (CCtrlBase* self = area->m_pForm->FindControl(QString()))
            self->OnContextMenu(menu, point);
    }
}

// ---- size, zoom and paint

void CCompositeForm::OnSize(int cx, int cy)
{
    if (!m_pRoot)
        return;
    if (m_pRoot->IsLeaf() && m_pRoot->m_pForm) {
        if (QWidget* window = WidgetOf(m_pRoot->m_pForm->GetFormHwnd()))
            window->resize(cx, cy);
    }
    // Updates are held back while the forms move one by one, so that the window repaints once at
    // the end.
    m_pWindow->setUpdatesEnabled(false);
    SetGroupRect(m_pRoot, 0, 0, cx, cy);
    m_pWindow->setUpdatesEnabled(true);
}

namespace {

// Works out each rectangle from m_rcBase, the one read from the form file, and not from the
// present one. Rounding therefore does not add up over repeated zooms, and going back to a factor
// of 1 gives the loaded rectangles again.
void zoomAreas(CGroupInfo* area, CZoomRate& zoom)
{
    if (!area)
        return;
    area->m_rcArea = CRect(int(area->m_rcBase.left * zoom.m_dX), int(area->m_rcBase.top * zoom.m_dY),
                           int(area->m_rcBase.right * zoom.m_dX), int(area->m_rcBase.bottom * zoom.m_dY));
    if (area->IsLeaf() && area->m_pForm)
        area->m_pForm->SetZoomRate(zoom);
    zoomAreas(area->m_pLeft, zoom);
    zoomAreas(area->m_pRight, zoom);
}

// Visits leaves from left to right, or top to bottom. A null area is skipped, so callers need not
// check for an empty tree.
template <class F>
void forEachLeaf(CGroupInfo* area, F&& f)
{
    if (!area)
        return;
    if (area->IsLeaf()) {
        f(area);
        return;
    }
    forEachLeaf(area->m_pLeft, f);
    forEachLeaf(area->m_pRight, f);
}

} // namespace

void CCompositeForm::OnParentZoom(CZoomRate& zoom)
{
    CCtrlBase::OnParentZoom(zoom);
    if (!m_pRoot || !m_pWindow)
        return;
    m_pWindow->setUpdatesEnabled(false);
    zoomAreas(m_pRoot, zoom);
    // Edges are truncated one by one, so the parts may no longer add up. With a gap of 2, children
    // at 0-50 and 52-101 zoomed by 1.5 become 0-75 and 78-151: 75 + 2 + 73 is 150 of 151. Setting
    // the root to its own size hands the missing unit to a child and moves the forms.
    SetGroupRect(m_pRoot, 0, 0, m_pRoot->Width(), m_pRoot->Height());
    m_pWindow->setUpdatesEnabled(true);
}

// Fills the window with the gap colour, then draws a ring in the owner form's colour around each
// leaf. A gap of 10 between two leaves shows 3 of frame, 4 of gap colour and 3 of frame; at 6 or
// less the frames cover it.
void CCompositeForm::PaintGaps(QPainter& painter)
{
    painter.fillRect(m_pWindow->rect(), ColorFromRef(m_clrGap.GetColor()));
    const QColor frame = ColorFromRef(m_pFormCtrl ? m_pFormCtrl->GetBackColor() : 0);
    forEachLeaf(m_pRoot, [&](CGroupInfo* leaf) {
        CRect r = leaf->m_rcArea;
        r.InflateRect(kAreaFrame, kAreaFrame);
        // Only the ring is painted; the leaf's own rectangle is cut out of the clip region.
        QRegion ring(r.ToQRect());
        ring -= QRegion(leaf->m_rcArea.ToQRect());
        painter.setClipRegion(ring);
        painter.fillRect(r.ToQRect(), frame);
    });
    painter.setClipping(false);
}

// ---- gap width and design switch

int CCompositeForm::getDesignEnable(QString& out)
{
    return ReturnBool(out, m_bDesignEnable);
}

int CCompositeForm::setDesignEnable(const QString& text)
{
    m_bDesignEnable = CUtilFunc::ToInt(text);
    return 1;
}

int CCompositeForm::getGapWidth(QString& out)
{
    return ReturnInt(out, m_nGapWidth);
}

// Stores the new width and, once a tree exists, adapts the areas to it. Before Create only the
// number is kept, and Create gives it to the root.
int CCompositeForm::setGapWidth(const QString& text)
{
    const int old = m_nGapWidth;
    m_nGapWidth = CUtilFunc::ToInt(text);
    if (!m_pRoot)
        return 1;
    m_pRoot->m_nGap = m_nGapWidth;
    const int d = m_nGapWidth - old;
    // The change is divided between the two children, the odd unit going to the second, so that a
    // + b is always -d. Widening by 5 gives a = -2 and b = -3; narrowing by 5 gives 2 and 3.
    if (d != 0) {
        int a = 0;
        int b = 0;
        if (d < 0) {
            a = -d / 2;
            b = a + (-d) % 2;
        } else {
            a = -(d / 2);
            b = a - d % 2;
        }
        ShiftGap(m_pRoot, a, b);
    }
    // Needed after ShiftGap, which changes rectangles without moving a window. It also makes the
    // root's two children equal in size again.
    LayoutGroup(m_pRoot, true);
    ReDraw();
    if (IsDesignBehaviour())
        SendAreaInfo(m_pRoot);
    return 1;
}

// ---- form file

void CCompositeForm::SaveGroup(QIODevice& file, CGroupInfo* area, int depth)
{
    const CRect& r = area->m_rcArea;
    CXMLData::WriteString(file,
                          QStringLiteral("<group Name=\"%1\" Direct=\"%2\" UDLR=\"%3\" Rect=\"%4,%5,%6,%7\">\r\n")
                              .arg(CXMLData::Escape(area->m_strName))
                              .arg(area->m_chDirect)
                              .arg(area->m_nUDLR)
                              .arg(r.left)
                              .arg(r.top)
                              .arg(r.right)
                              .arg(r.bottom),
                          depth);
    // The size just written becomes the reference by which SplitScaled gives away an odd unit from
    // now on.
    area->m_nSavedWidth = r.Width();
    area->m_nSavedHeight = r.Height();
    if (!area->m_arrForms.isEmpty()) {
        CXMLData::WriteString(file, QStringLiteral("<forms>\r\n"), depth + 1);
        for (const QString& code : area->m_arrForms)
            CXMLData::WriteString(file, QStringLiteral("<form>%1</form>\r\n").arg(CXMLData::Escape(code)), depth + 2);
        CXMLData::WriteString(file, QStringLiteral("</forms>\r\n"), depth + 1);
    }
    if (area->m_pLeft)
        SaveGroup(file, area->m_pLeft, depth + 1);
    if (area->m_pRight)
        SaveGroup(file, area->m_pRight, depth + 1);
    CXMLData::WriteString(file, QStringLiteral("</group>\r\n"), depth);
}

int CCompositeForm::SaveXMLChild(QIODevice& file, int depth)
{
    if (m_pRoot)
        SaveGroup(file, m_pRoot, depth);
    return 1;
}

namespace {

// Steps over text nodes and other elements, such as the forms list, that stand beside the groups.
// An empty node means there is none.
CXmlNode firstGroup(const CXmlNode& from)
{
    for (CXmlNode child = from.GetFirstChild(); child; child = child.GetNextSibling()) {
        if (child.IsElement() && child.GetNodeName() == QLatin1String("group"))
            return child;
    }
    return {};
}

CXmlNode nextGroup(const CXmlNode& after)
{
    for (CXmlNode child = after.GetNextSibling(); child; child = child.GetNextSibling()) {
        if (child.IsElement() && child.GetNodeName() == QLatin1String("group"))
            return child;
    }
    return {};
}

} // namespace

// Fills the root that Create made; without one the groups are not read, and the result is still 1.
int CCompositeForm::LoadXMLChild(const CXmlNode& node)
{
    CCtrlBase::LoadXMLChild(node);
    if (!m_pRoot)
        return 1;
    m_pRoot->m_nGap = m_nGapWidth;
    LoadXMLChildGroup(m_pRoot, firstGroup(node));
    return 1;
}

// Reads one group and, through recursion, those below it. A group with nested groups becomes an
// inner area without a form; one without them is a leaf and gets a form. An empty node returns 0
// and leaves the area as it was.
int CCompositeForm::LoadXMLChildGroup(CGroupInfo* area, const CXmlNode& node)
{
    if (!area || !node)
        return 0;
    area->m_strName = node.GetAttribute(QStringLiteral("Name"));
    const QString direct = node.GetAttribute(QStringLiteral("Direct"));
    if (!direct.isEmpty())
        area->m_chDirect = direct.at(0);
    area->m_nUDLR = CUtilFunc::ToInt(node.GetAttribute(QStringLiteral("UDLR")));
    const QStringList parts = node.GetAttribute(QStringLiteral("Rect")).split(QLatin1Char(','));
    // Left, top, right and bottom, as SaveGroup writes them. With any other count the area keeps
    // its present rectangle and loading goes on.
    if (parts.size() == 4) {
        area->m_rcArea = CRect(CUtilFunc::ToInt(parts[0]), CUtilFunc::ToInt(parts[1]), CUtilFunc::ToInt(parts[2]),
                               CUtilFunc::ToInt(parts[3]));
        // Kept apart from m_rcArea, which changes with each resize, as the fixed starting point
        // for zoomAreas.
        area->m_rcBase = area->m_rcArea;
        area->m_nSavedWidth = area->m_rcArea.Width();
        area->m_nSavedHeight = area->m_rcArea.Height();
    } else {
        compositeLog(CLog::LOG_ERROR, __LINE__,
                     QStringLiteral("Rect in the Group area of CompositeForm is not defined."));
    }
    area->m_arrForms.clear();
    if (CXmlNode forms = node.GetChild(QStringLiteral("forms"))) {
        for (const CXmlNode& form : forms.GetChildNodes()) {
            if (form.IsElement())
                area->m_arrForms << form.GetText();
        }
    }
    if (CXmlNode first = firstGroup(node)) {
        auto* left = new CGroupInfo;
        auto* right = new CGroupInfo;
        left->m_nGap = right->m_nGap = m_nGapWidth;
        left->m_pSibling = right;
        right->m_pSibling = left;
        area->m_pLeft = left;
        area->m_pRight = right;
        for (CGroupInfo* child : {left, right}) {
            child->m_pParent = area;
            child->m_pOwner = this;
        }
        // The children's results are not looked at: a form that cannot be opened leaves its own
        // area empty while the rest still loads.
        LoadXMLChildGroup(left, first);
        LoadXMLChildGroup(right, nextGroup(first));
        return 1;
    }
    IFormCtrl* form = CreateNewSubForm(nullptr);
    if (!form) {
        compositeLog(CLog::LOG_ERROR, __LINE__,
                     QStringLiteral("Failed to create the form inside the comprehensive screen."));
        return 0;
    }
    area->m_pForm = form;
    AdoptForm(form);
    SendAreaInfo(area);
    const CRect r = area->m_rcArea;
    // The rectangle stays the same; for a leaf this call just moves the newly adopted window into
    // it.
    SetGroupRect(area, r.left, r.top, r.Width(), r.Height());
    return 1;
}
