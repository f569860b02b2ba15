/*
 * Keeps the rectangles of the area tree and moves the embedded forms to match them. An inner area
 * shares its space between two children with a gap between them, side by side for 'H' and one
 * above the other for 'V'. SetGroupRect gives an area a new rectangle and scales what lies below
 * it, while ResizeArea, ResizeAlong and ShiftAlong edit rectangles first and leave it to
 * LayoutGroup to move the windows. DeleteArea merges areas by passing forms between nodes before
 * it deletes any, since a deleted node closes the form it still holds.
 */
#include "FormControls/CompositeForm.h"

#include "CompositeSupport.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QWidget>

#include <cstdlib>

// A node owns its subtree and its form. Whoever takes a node apart must first clear m_pForm on it
// if the form is to live on, and unlink children that are deleted separately.
CGroupInfo::~CGroupInfo()
{
    delete m_pRight;
    delete m_pLeft;
    if (m_pForm) {
        if (IApplication* app = m_pForm->GetApplication())
            app->CloseForm(m_pForm);
    }
}

namespace {

// The new sizes of two children sharing `total` (gap taken off) after scaling: the
// leftover of the truncated scaling goes half to each, an odd unit by the saved sizes.
// `towardFirstWhenEqual` tells which child an odd unit prefers on a tie.
struct SplitSizes {
    int first = 0;
    int second = 0;
};

// The gap does not scale, so the scaled sizes rarely fill the total. Total 301, gap 4, ratio
// 1.505, children 100 and 96: scaling gives 150 and 144, leftover 3. Each gets 1, and the odd unit
// goes to the second, which is 49 above its saved 96 while the first is 51 above its saved 100.
// Result: 151 + 4 + 146 = 301.
SplitSizes SplitScaled(int total, int gap, double ratio, int firstNow, int secondNow, int firstSaved,
                       int secondSaved, bool vertical)
{
    SplitSizes s;
    s.first = int(firstNow * ratio);
    s.second = int(secondNow * ratio);
    // Negative when shrinking: halving 200 to 100 with the same children gives 50 and 48, leftover
    // -2, so both lose 1. Children of size 0 get their whole size here: a total of 400 with a gap
    // of 4 gives 198 each.
    const int leftover = total - gap - s.second - s.first;
    if (leftover == 0)
        return s;
    s.first += leftover / 2;
    s.second += leftover / 2;
    // The remainder has the sign of the leftover, so this is 1 or -1 when not 0.
    const int unit = leftover % 2;
    if (unit == 0)
        return s;
    bool toFirst;
    // Widths compare signed differences from the saved sizes, heights their absolute values. With
    // the first child 5 below its saved size and the second 2 above, an extra unit goes to the
    // first in a width but to the second in a height. On a tie the second child takes it.
    if (!vertical) {
        const int dFirst = s.first - firstSaved;
        const int dSecond = s.second - secondSaved;
        toFirst = leftover >= 1 ? dFirst < dSecond : dSecond < dFirst;
    } else {
        const int dFirst = std::abs(s.first - firstSaved);
        const int dSecond = std::abs(s.second - secondSaved);
        toFirst = leftover >= 1 ? dFirst < dSecond : !(dFirst <= dSecond);
    }
    (toFirst ? s.first : s.second) += unit;
    return s;
}

} // namespace

void CCompositeForm::MoveForm(CGroupInfo* area)
{
    if (!area->m_pForm)
        return;
    if (QWidget* window = WidgetOf(area->m_pForm->GetFormHwnd()))
        window->setGeometry(area->m_rcArea.ToQRect());
}

// Gives the area a new rectangle and scales its children along the split direction; across it they
// take the full extent. Forms are moved once the recursion reaches the leaves.
void CCompositeForm::SetGroupRect(CGroupInfo* area, int x, int y, int w, int h)
{
    if (!area)
        return;
    // The old size must be read before m_rcArea is overwritten, as the ratio depends on it. An
    // area of size 0 has no ratio; children of size 0 then stay at 0 in the scaling and get their
    // share from the leftover.
    const int oldWidth = area->Width();
    const int oldHeight = area->Height();
    const double rx = oldWidth ? double(w) / oldWidth : double(w);
    const double ry = oldHeight ? double(h) / oldHeight : double(h);
    area->m_rcArea = CRect(x, y, x + w, y + h);
    if (area->IsLeaf()) {
        MoveForm(area);
        return;
    }
    CGroupInfo* first = area->m_pLeft;
    CGroupInfo* second = area->m_pRight;
    if (!first || !second)
        return;
    const int gap = area->m_nGap;
    if (area->m_chDirect == QLatin1Char('H')) {
        const SplitSizes s = SplitScaled(w, gap, rx, first->Width(), second->Width(), first->m_nSavedWidth,
                                         second->m_nSavedWidth, false);
        SetGroupRect(first, x, y, s.first, h);
        // Placed from the right edge of the first child, which the call above has just set.
        SetGroupRect(second, gap + first->m_rcArea.right, y, s.second, h);
    } else if (area->m_chDirect == QLatin1Char('V')) {
        const SplitSizes s = SplitScaled(h, gap, ry, first->Height(), second->Height(), first->m_nSavedHeight,
                                         second->m_nSavedHeight, true);
        SetGroupRect(first, x, y, w, s.first);
        SetGroupRect(second, x, gap + first->m_rcArea.bottom, w, s.second);
    }
}

// With `equal` false the rectangles are taken as they stand and only the windows are moved. With
// `equal` true this level is halved, while the levels below keep their proportions through
// SetGroupRect.
void CCompositeForm::LayoutGroup(CGroupInfo* area, bool equal)
{
    if (!area)
        return;
    if (area->IsLeaf()) {
        MoveForm(area);
        return;
    }
    if (!equal) {
        LayoutGroup(area->m_pLeft, false);
        LayoutGroup(area->m_pRight, false);
        return;
    }
    const CRect r = area->m_rcArea;
    if (area->m_chDirect == QLatin1Char('H')) {
        // The second child takes the odd unit: a width of 401 with a gap of 4 gives 198 and 199.
        const int first = (r.Width() - m_nGapWidth) / 2;
        SetGroupRect(area->m_pLeft, r.left, r.top, first, r.Height());
        SetGroupRect(area->m_pRight, r.left + first + m_nGapWidth, r.top, r.Width() - m_nGapWidth - first,
                     r.Height());
    } else if (area->m_chDirect == QLatin1Char('V')) {
        const int first = (r.Height() - m_nGapWidth) / 2;
        SetGroupRect(area->m_pLeft, r.left, r.top, r.Width(), first);
        SetGroupRect(area->m_pRight, r.left, r.top + first + m_nGapWidth, r.Width(),
                     r.Height() - m_nGapWidth - first);
    }
}

namespace {

// Left and top edges belong to the area, right and bottom ones do not. Only leaves are tested, so
// a point in a gap gives null.
CGroupInfo* findLeafAt(CGroupInfo* area, const CPoint& point)
{
    if (!area)
        return nullptr;
    if (area->IsLeaf()) {
        const CRect& r = area->m_rcArea;
        return (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom) ? area : nullptr;
    }
    if (CGroupInfo* hit = findLeafAt(area->m_pLeft, point))
        return hit;
    return findLeafAt(area->m_pRight, point);
}

// Looks at the area itself before its children, first child first, so with equal names the one met
// first wins.
CGroupInfo* findByName(CGroupInfo* area, const QString& name)
{
    if (!area)
        return nullptr;
    if (area->m_strName == name)
        return area;
    if (CGroupInfo* hit = findByName(area->m_pLeft, name))
        return hit;
    return findByName(area->m_pRight, name);
}

int depthOf(const CGroupInfo* area)
{
    if (!area || area->IsLeaf())
        return 0;
    return 1 + std::max(depthOf(area->m_pLeft), depthOf(area->m_pRight));
}

// The parent of the deepest leaf below the split area; the left/top subtree wins a tie.
CGroupInfo* deepestLeafParent(CGroupInfo* area)
{
    // Follows the deeper side down until the next step would be a leaf. As that side is the deeper
    // one, the other child is a leaf as well, which DeleteLeafNode relies on when it removes both.
    while (area && !area->IsLeaf()) {
        const bool leftDeeper = depthOf(area->m_pLeft) >= depthOf(area->m_pRight);
        CGroupInfo* next = leftDeeper ? area->m_pLeft : area->m_pRight;
        if (!next || next->IsLeaf())
            return area;
        area = next;
    }
    return area;
}

} // namespace

CGroupInfo* CCompositeForm::FindGroupByClientPt(const CPoint& point)
{
    return findLeafAt(m_pRoot, point);
}

CGroupInfo* CCompositeForm::FindGroupByName(const QString& name)
{
    return findByName(m_pRoot, name);
}

// ---- area resize by a screen inside the composite

void CCompositeForm::ShiftAlong(CGroupInfo* area, int change, bool horizontal)
{
    if (!area || area->IsLeaf())
        return;
    CGroupInfo* first = area->m_pLeft;
    CGroupInfo* second = area->m_pRight;
    const QChar along = horizontal ? QLatin1Char('H') : QLatin1Char('V');
    if (area->m_chDirect == along) {
        const int firstBefore = horizontal ? first->Width() : first->Height();
        const int secondBefore = horizontal ? second->Width() : second->Height();
        // The first child takes half, rounded up for a growth, and the second fills what is left
        // up to the area's edge. A change of 5 gives 3 and 2.
        const int move = int(change * 0.5 + 0.5);
        if (horizontal) {
            first->m_rcArea.left = area->m_rcArea.left;
            first->m_rcArea.right += move;
            second->m_rcArea.left = first->m_rcArea.right + area->m_nGap;
            second->m_rcArea.right = area->m_rcArea.right;
        } else {
            first->m_rcArea.top = area->m_rcArea.top;
            first->m_rcArea.bottom += move;
            second->m_rcArea.top = first->m_rcArea.bottom + area->m_nGap;
            second->m_rcArea.bottom = area->m_rcArea.bottom;
        }
        // Each subtree is told how much its own root really changed, measured against the size
        // noted before the edit.
        ShiftAlong(first, (horizontal ? first->Width() : first->Height()) - firstBefore, horizontal);
        ShiftAlong(second, (horizontal ? second->Width() : second->Height()) - secondBefore, horizontal);
    } else {
        for (CGroupInfo* child : {first, second}) {
            if (horizontal) {
                child->m_rcArea.left = area->m_rcArea.left;
                child->m_rcArea.right = area->m_rcArea.right;
            } else {
                child->m_rcArea.top = area->m_rcArea.top;
                child->m_rcArea.bottom = area->m_rcArea.bottom;
            }
            // Across the split both children span the whole area, so each passes on the full
            // change.
            ShiftAlong(child, change, horizontal);
        }
    }
}

// Looks for the split that can give room. Say the upper of two stacked areas asks for 20 more
// width, and the pair is the left half of an 'H' split: both stacked areas move their right edge
// by 20, and the call one level up takes the 20 from the right half.
void CCompositeForm::ResizeAlong(CGroupInfo* parent, int change, CGroupInfo* sibling, bool horizontal)
{
    // `sibling` is the child of `parent` that gives way; its partner grows by `change`.
    const QChar along = horizontal ? QLatin1Char('H') : QLatin1Char('V');
    CGroupInfo* grower = sibling->m_pSibling;
    if (parent->m_chDirect == along) {
        // The border between the two children moves right or down if the first one grows, left or
        // up if the second does.
        const int move = grower == parent->m_pLeft ? change : -change;
        if (horizontal) {
            parent->m_pLeft->m_rcArea.right += move;
            parent->m_pRight->m_rcArea.left += move;
        } else {
            parent->m_pLeft->m_rcArea.bottom += move;
            parent->m_pRight->m_rcArea.top += move;
        }
        // The border moved only the sibling's own rectangle; the areas inside it still have to
        // give up the same amount.
        ShiftAlong(sibling, -change, horizontal);
        LayoutGroup(parent, false);
        return;
    }
    // Split the other way: both children grow together, which takes room from the
    // parent's own sibling one level up.
    if (!parent->m_pParent) {
        SendAreaInfo(parent);
        return;
    }
    for (CGroupInfo* child : {parent->m_pLeft, parent->m_pRight}) {
        // A left or top area borders its sibling with its right or bottom edge, the other one with
        // its left or top edge; that is the edge that moves.
        if (parent->m_nUDLR == 1) {
            (horizontal ? child->m_rcArea.right : child->m_rcArea.bottom) += change;
        } else {
            (horizontal ? child->m_rcArea.left : child->m_rcArea.top) -= change;
        }
    }
    ResizeAlong(parent->m_pParent, change, parent->m_pSibling, horizontal);
    ShiftAlong(sibling, change, horizontal);
    LayoutGroup(parent, false);
}

// Brings an area to the requested width or height at the cost of its sibling, or of an area
// further up. The root has nothing to take from and is only reported.
void CCompositeForm::ResizeArea(CGroupInfo* area, int requested, bool horizontal)
{
    CGroupInfo* parent = area->m_pParent;
    if (!parent) {
        SendAreaInfo(area);
        return;
    }
    const int change = requested - (horizontal ? area->Width() : area->Height());
    CGroupInfo* sibling = area->m_pSibling;
    QWidget* window = GetCtrlWindow();
    // The window is hidden only if it was visible, so a composite that was hidden before is not
    // shown by a resize.
    const bool hide = horizontal && window && window->isVisible();
    if (hide)
        window->setVisible(false);
    ResizeAlong(parent, change, sibling, horizontal);
    if (hide)
        window->setVisible(true);
    SendAreaInfo(sibling);
    if (!horizontal)
        SendAreaInfo(parent);
}

// ---- gap width

void CCompositeForm::ShiftGap(CGroupInfo* area, int a, int b)
{
    if (!area || area->IsLeaf())
        return;
    // Leaves get the width too, because a leaf that is split later uses its own m_nGap.
    area->m_pLeft->m_nGap = area->m_nGap;
    area->m_pRight->m_nGap = area->m_nGap;
    if (area->m_chDirect == QLatin1Char('H')) {
        area->m_pLeft->m_rcArea.right += a;
        area->m_pRight->m_rcArea.right += b;
    } else {
        area->m_pLeft->m_rcArea.bottom += a;
        area->m_pRight->m_rcArea.bottom += b;
    }
    ShiftGap(area->m_pLeft, a, b);
    ShiftGap(area->m_pRight, a, b);
}

// ---- merging areas

IFormCtrl* CCompositeForm::DeleteLeafNode(CGroupInfo* area)
{
    if (!area)
        return nullptr;
    if (!area->m_pLeft || !area->m_pRight) {
        compositeLog(4, __LINE__,
                     QStringLiteral("Form does not exist on device node. An error occurred while deleting the area."));
        return nullptr;
    }
    area->m_pForm = area->m_pLeft->m_pForm;
    // Both children must let go of their forms, or deleting them below would close forms still in
    // use.
    area->m_pLeft->m_pForm = nullptr;
    IFormCtrl* taken = area->m_pRight->m_pForm;
    area->m_pRight->m_pForm = nullptr;
    CGroupInfo* left = area->m_pLeft;
    CGroupInfo* right = area->m_pRight;
    // m_pCurGroup must not go on pointing at a node that is about to be deleted.
    if (m_pCurGroup == left || m_pCurGroup == right)
        m_pCurGroup = nullptr;
    // The children are unlinked before the layout call, so that the area counts as a leaf and its
    // form is moved to fill the whole rectangle.
    area->ClearChildren();
    area->m_chDirect = QLatin1Char(' ');
    const CRect r = area->m_rcArea;
    SetGroupRect(area, r.left, r.top, r.Width(), r.Height());
    delete right;
    delete left;
    SendAreaInfo(area);
    return taken;
}

// Removes the leaf under a screen point. If its sibling is a leaf too, the parent takes over the
// sibling's form and both nodes go. Otherwise the node stays, its form is closed, and a form from
// deep inside the sibling moves in.
void CCompositeForm::DeleteArea(const CPoint& screenPoint)
{
    CPoint point = screenPoint;
    CGroupInfo* area = FindGroupByPt(point);
    if (!area) {
        compositeLog(4, __LINE__, QStringLiteral("Group not found."));
        return;
    }
    if (!area->m_pParent) {
        compositeMessage(m_hWnd, QStringLiteral("The top-level area cannot be deleted."));
        return;
    }
    // A deleted area cannot be the previous one of the next "OnChangeArea".
    if (m_pCurGroup == area)
        m_pCurGroup = nullptr;
    CGroupInfo* sibling = area->m_pSibling;
    if (sibling->IsLeaf()) {
        CGroupInfo* parent = area->m_pParent;
        parent->m_pForm = sibling->m_pForm;
        sibling->m_pForm = nullptr;
        parent->ClearChildren();
        parent->m_chDirect = QLatin1Char(' ');
        const CRect r = parent->m_rcArea;
        SetGroupRect(parent, r.left, r.top, r.Width(), r.Height());
        SendAreaInfo(parent);
        if (m_pCurGroup == sibling)
            m_pCurGroup = nullptr;
        // The destructor closes the form of the deleted area; the sibling's form already belongs
        // to the parent.
        delete area;
        delete sibling;
        return;
    }
    // With A beside an area split into B and C, deleting A closes A's form, B's form fills the
    // space of B and C, and C's form moves to A's place.
    IFormCtrl* moved = DeleteLeafNode(deepestLeafParent(sibling));
    if (area->m_pForm) {
        if (IApplication* app = area->m_pForm->GetApplication())
            app->CloseForm(area->m_pForm);
    }
    // Its window is already a child of the composite's window, so it needs no adopting, only the
    // move below.
    area->m_pForm = moved;
    const CRect r = area->m_rcArea;
    SetGroupRect(area, r.left, r.top, r.Width(), r.Height());
    SendAreaInfo(area);
}
