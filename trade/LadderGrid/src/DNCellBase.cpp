/*
 * Implements the state that grid cells share: text, attributes, colours, placement, merging and
 * links to other cells. Raw text goes in through the setters, which may ask the panel to start a
 * blink, and comes out through GetText, which picks the merge leader's text, an alternative text
 * or a formatted number. Colours follow a similar path, with the drawer's layers taking precedence
 * over the cell's own slots. Panel and grid manager are reached through m_pPanel, so a cell
 * without a panel falls back to neutral results.
 */
#include "LadderGrid/DNCellBase.h"

#include "CellPaintHelpers.h"
#include "CrtNumbers.h"
#include "LadderGrid/Drawer.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using kavra::fieldtypes::ReadLeadingDouble;
using kavra::fieldtypes::ReadLeadingInt;

namespace {
// Serves both as the nudge before a double is turned into whole-number text and as the limit below
// which GetText treats a value as zero.
constexpr double kCellEpsilon = 5e-9;
} // namespace

ICellGridManager::~ICellGridManager() = default;
ICellPanel::~ICellPanel() = default;

CDNCell_Base::CDNCell_Base()
{
    for (int& a : m_attr)
        a = 0;
    m_attr[2] = 37;
    m_attr[3] = 3;
    m_color[0] = 0;
    m_color[1] = 0xFFFFFF;
    m_color[2] = 0xFFFFFF;
    m_color[3] = 0xFFFFFF;
    m_color[4] = RGB(255, 128, 0);
    const COLORREF border = ResourceColor(11);
    // Slots from 5 up start with the same theme colour; the Draw methods of derived cells use slot
    // 5 for the frame.
    for (int i = 5; i < COLOR_COUNT; ++i)
        m_color[i] = border;
}

CDNCell_Base::~CDNCell_Base() = default;

// Text ------------------------------------------------------------------------------

void CDNCell_Base::SetText(const QString& text, int blink)
{
    // Empty text, or text whose leading integer reads as 0, ends a running blink. Other text
    // starts one only if it differs from the current text, so the comparison has to come before
    // the assignment below.
    if (text.isEmpty() || ReadLeadingInt(text) == 0)
        m_nBlink = 0;
    else if (text != m_strText && blink == 1 && m_pPanel)
        m_pPanel->StartBlink(this);
    m_strText = text;
}

// Unlike SetText, this leaves a running blink counter alone, and a changed text that reads as zero
// can start a blink too.
void CDNCell_Base::ReplaceText(const QString& text, int blink)
{
    if (!text.isEmpty() && text != m_strText && blink == 1 && m_pPanel)
        m_pPanel->StartBlink(this);
    m_strText = text;
}

void CDNCell_Base::SetIntText(double value)
{
    // The cast below truncates, so a result just under a whole number is pushed over it first:
    // 2.999999999 becomes 3.000000004 and prints as 3. Negative values are pushed down in the same
    // way.
    const double nudged = value + (value < 0 ? -kCellEpsilon : kCellEpsilon);
    SetText(QString::number(static_cast<long long>(nudged)), 1);
}

void CDNCell_Base::SetWholeText(double value)
{
    // The nudge settles ties away from zero: 2.5 prints as 3 and -2.5 as -3, where rounding to
    // even would give 2 and -2.
    const double nudged = value + (value < 0 ? -kCellEpsilon : kCellEpsilon);
    SetText(kavra::fieldtypes::PrintNumberC("%.0f", nudged, 64), 1);
}

void CDNCell_Base::SetSubText(int index, const QString& text)
{
    if (index == 0 || index == 1)
        m_strSub[index] = text;
}

QString CDNCell_Base::GetSubText(int index) const
{
    return index == 0 || index == 1 ? m_strSub[index] : QString();
}

void CDNCell_Base::ClearQuote()
{
    if (m_pDrawer)
        m_pDrawer->ResetDrawer();
    SetBackColor(ResourceColor(14));
    // Empty text makes SetText zero the blink counter, so the blink argument of 1 starts nothing
    // here.
    SetText(QString(), 1);
}

// Groups the integer part in threes and fixes the number of decimals. Input that does not match,
// or digits outside 0 to 9, comes back unchanged with ok set to false.
QString CDNCell_Base::FormatNumber(const QString& text, int digits, bool* ok)
{
    // The same inputs the system's number formatter accepts: an optional sign, digits and
    // one decimal point.
    static const QRegularExpression number(QStringLiteral("^\\s*-?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (ok)
        *ok = false;
    if (!number.match(text).hasMatch() || digits < 0 || digits > 9)
        return text;
    const double value = text.trimmed().toDouble();
    // The absolute value is formatted so that a minus sign cannot disturb the grouping; the sign
    // is put back at the end.
    QString fixed = QString::number(std::fabs(value), 'f', digits);
    const int point = fixed.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? fixed : fixed.left(point);
    const QString fraction = point < 0 ? QString() : fixed.mid(point);
    // Working from the right keeps the remaining insert positions valid: 1234567 becomes 1234,567
    // at i = 4 and 1,234,567 at i = 1.
    for (int i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char(','));
    QString result = whole + fraction;
    // The rounded digits decide about the sign, so -0.001 with two decimals gives 0.00 and not
    // -0.00.
    bool zero = true;
    for (QChar c : fixed)
        if (c.isDigit() && c != QLatin1Char('0'))
            zero = false;
    if (value < 0 && !zero)
        result.prepend(QLatin1Char('-'));
    if (ok)
        *ok = true;
    return result;
}

// The first child stands for the whole merged group. For that first child itself the result is
// null, which ends the delegation in GetText and in the colour getters.
CDNCell_Base* CDNCell_Base::MergeLeader() const
{
    if (!m_nMerged || m_children.isEmpty())
        return nullptr;
    CDNCell_Base* first = m_children.first();
    return first != this ? first : nullptr;
}

QString CDNCell_Base::GetText() const
{
    if (CDNCell_Base* leader = MergeLeader())
        return leader->GetText();
    // A selected alternative text wins over the cell's own text and is returned without number
    // formatting.
    if (m_nAltIndex >= 0)
        return GetAltText(m_nAltIndex);
    if (!m_attr[5])
        return m_strText;
    // Formatting is cached and redone only when the raw text or the digit count has changed since
    // the last call.
    if (!m_formatted.made || m_formatted.digits != m_attr[6] || m_formatted.raw != m_strText) {
        m_formatted.made = true;
        m_formatted.raw = m_strText;
        m_formatted.digits = m_attr[6];
        m_formatted.number = !m_strText.isEmpty() && std::fabs(ReadLeadingDouble(m_strText)) >= kCellEpsilon;
        bool ok = false;
        const QString formatted = m_formatted.number ? FormatNumber(m_strText, m_attr[6], &ok) : QString();
        // Text that starts with a nonzero number but is not a plain number, such as 12abc, is
        // refused by FormatNumber and shown as it is.
        m_formatted.text = ok ? formatted : m_strText;
    }
    if (m_formatted.number)
        return m_formatted.text;
    if (m_strText == QLatin1String("ATO") || m_strText == QLatin1String("ATC"))
        return m_strText;
    // What arrives here is empty or reads as zero; attribute 8 chooses between showing 0 and
    // showing nothing.
    return m_attr[8] ? QStringLiteral("0") : QString();
}

int CDNCell_Base::GetValue() const
{
    QString text = GetText();
    // Without this, reading 1,234 would stop at the comma and give 1. The value comes from the
    // displayed text, so a merge leader or an alternative text affects it.
    text.remove(QLatin1Char(','));
    return ReadLeadingInt(text);
}

// Attributes and colours --------------------------------------------------------------

int CDNCell_Base::GetAttr(int index) const
{
    return index >= 0 && index < ATTR_COUNT ? m_attr[index] : 0;
}

void CDNCell_Base::SetAttr(int index, int value)
{
    if (index >= 0 && index < ATTR_COUNT)
        m_attr[index] = value;
}

void CDNCell_Base::SetColorAt(int index, COLORREF color)
{
    if (index >= 0 && index < COLOR_COUNT)
        m_color[index] = color;
}

void CDNCell_Base::SetFrameColors(const std::array<COLORREF, 5>& colors)
{
    // Ties the array length to the slots from 4 up; a change of COLOR_COUNT stops the build here
    // and not in an overrun of m_color.
    static_assert(COLOR_COUNT == 4 + 5);
    std::copy(colors.begin(), colors.end(), m_color + 4);
}

COLORREF CDNCell_Base::GetColorAt(int index) const
{
    return index >= 0 && index < COLOR_COUNT ? m_color[index] : 0;
}

COLORREF CDNCell_Base::GetBackColor() const
{
    if (CDNCell_Base* leader = MergeLeader())
        return leader->GetBackColor();
    // With a drawer, its layers decide the colour and slot 1 of the cell is not consulted.
    return m_pDrawer ? m_pDrawer->LayerColor(1) : m_color[1];
}

COLORREF CDNCell_Base::GetTextColor() const
{
    if (CDNCell_Base* leader = MergeLeader())
        return leader->GetTextColor();
    return m_pDrawer ? m_pDrawer->LayerColor(0) : m_color[0];
}

// Sets background and text of one layer together; a cell without a drawer ignores the call.
void CDNCell_Base::SetLayer(int layer, COLORREF back, COLORREF text)
{
    if (!m_pDrawer)
        return;
    m_pDrawer->SetLayerValue(1, layer, back);
    m_pDrawer->SetLayerValue(0, layer, text);
}

void CDNCell_Base::ClearLayer(int layer)
{
    if (!m_pDrawer)
        return;
    m_pDrawer->ClearLayerValue(1, layer);
    m_pDrawer->ClearLayerValue(0, layer);
}

void CDNCell_Base::ResetLayers()
{
    if (m_pDrawer)
        m_pDrawer->ResetDrawer();
}

// Geometry ----------------------------------------------------------------------------

void CDNCell_Base::SetAddress(int panel, int row, int col)
{
    m_address.m_nPanel = panel;
    m_address.m_nRow = row;
    m_address.m_nCol = col;
}

void CDNCell_Base::CopyPlacement(const CDNCell_Base& other)
{
    m_pPanel = other.m_pPanel;
    m_rect = other.m_rect;
    m_address = other.m_address;
}

// Like the other methods that resize or shift the cell, this ends in OnMoved, so that a cell with
// a child window, such as the combo cell, can follow.
void CDNCell_Base::SetRect(const CRect& rect)
{
    m_rect = rect;
    OnMoved();
}

void CDNCell_Base::SetWidth(int width)
{
    m_rect.right = m_rect.left + width;
    OnMoved();
}

void CDNCell_Base::SetHeight(int height)
{
    m_rect.bottom = m_rect.top + height;
    OnMoved();
}

void CDNCell_Base::Offset(int dx, int dy)
{
    m_rect.OffsetRect(dx, dy);
    OnMoved();
}

// Codes 1, 2, 4 and 8 give the middle of the left, right, top and bottom edge. They are compared
// as whole values, so a combination such as 5, or the 16 used by SetLine, gives the centre.
CPoint CDNCell_Base::AnchorOf(const CRect& rect, int flags)
{
    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    switch (flags) {
    case 1:
        return CPoint(rect.left, cy);
    case 2:
        return CPoint(rect.right, cy);
    case 4:
        return CPoint(cx, rect.top);
    case 8:
        return CPoint(cx, rect.bottom);
    default:
        return CPoint(cx, cy);
    }
}

CPoint CDNCell_Base::AnchorPoint(int flags) const
{
    if (!GetGridManager())
        return CPoint(0, 0);
    return AnchorOf(m_rect, flags);
}

// Here the flags are tested bit by bit and can be combined: from row 10, column 4, flags 9 with dx
// 1 and dy 2 lead to row 12, column 3. An empty rectangle comes back when the panel has no cell
// there.
CRect CDNCell_Base::NeighbourRect(int flags, int dx, int dy) const
{
    if (!m_pPanel)
        return CRect();
    int row = m_address.m_nRow;
    int col = m_address.m_nCol;
    if (flags & 1)
        col -= dx;
    if (flags & 2)
        col += dx;
    if (flags & 4)
        row -= dy;
    if (flags & 8)
        row += dy;
    const CDNCell_Base* cell = m_pPanel->CellOf(row, col);
    return cell ? cell->GetRect() : CRect();
}

CRect CDNCell_Base::PaintRect() const
{
    if (!m_nMerged || m_children.isEmpty())
        return m_rect;
    // A merged cell paints over the bounding box of its children, which starts from the first
    // child and grows with each further one.
    CRect united = m_children.first()->GetRect();
    for (const CDNCell_Base* child : m_children) {
        const CRect& r = child->GetRect();
        united.left = qMin(united.left, r.left);
        united.top = qMin(united.top, r.top);
        united.right = qMax(united.right, r.right);
        united.bottom = qMax(united.bottom, r.bottom);
    }
    return united;
}

// Merging, side, mouse -------------------------------------------------------------

void CDNCell_Base::AddChild(CDNCell_Base* cell)
{
    m_children.append(cell);
    m_nMerged = 1;
}

void CDNCell_Base::ClearChildren()
{
    // Drops the pointers without deleting the cells.
    m_children.clear();
    m_nMerged = 0;
}

int CDNCell_Base::IsRightSide() const
{
    // Attribute 7 switches to a fixed side taken from attribute 9; otherwise the column is
    // compared with the manager's column for id 19.
    if (m_attr[7])
        return m_attr[9];
    const ICellGridManager* manager = GetGridManager();
    if (!manager)
        return 0;
    return m_address.m_nCol > manager->GetColIndex(19) ? 1 : 0;
}

void CDNCell_Base::Press()
{
    m_nPressed = 1;
    for (CDNCell_Base* child : m_children)
        child->m_nPressed = 1;
}

void CDNCell_Base::Unpress()
{
    m_nPressed = 0;
    for (CDNCell_Base* child : m_children)
        child->m_nPressed = 0;
}

// Lines, links, blinking -------------------------------------------------------------

void CDNCell_Base::SetLine(int type, int targetRow, int targetCol)
{
    m_nLineType = type;
    m_nLineRow = targetRow;
    m_nLineCol = targetCol;
    if (type == 2) {
        m_nFromAnchor = m_nToAnchor = 16;
        // The arrow points down (8) when the target row has the higher number, else up (4).
        m_nArrowDir = m_address.m_nRow < targetRow ? 8 : 4;
    } else if (type == 1) {
        // A right-side cell's line runs from its left edge to the target's right edge; on the left
        // side it is mirrored. Types other than 1 and 2 leave anchors and arrow unchanged.
        if (IsRightSide()) {
            m_nFromAnchor = 1;
            m_nToAnchor = m_nArrowDir = 2;
        } else {
            m_nFromAnchor = 2;
            m_nToAnchor = m_nArrowDir = 1;
        }
    }
}

// Stores the address and then asks the cell found there to link back, so that both ends know each
// other. An invalid address is stored as well, but goes no further.
void CDNCell_Base::LinkTo(const CCellXY& address)
{
    m_link = address;
    const ICellGridManager* manager = GetGridManager();
    if (!manager || !address.IsValid())
        return;
    CDNCell_Base* partner = manager->GetPanelCell(address.m_nPanel, address.m_nRow, address.m_nCol);
    if (partner && partner != this)
        partner->LinkTo(m_address);
}

CDNCell_Base* CDNCell_Base::GetLinkedCell() const
{
    const ICellGridManager* manager = GetGridManager();
    if (!manager || !m_link.IsValid())
        return nullptr;
    // The link is an address and not a pointer, so it is looked up afresh on each call and yields
    // whatever cell stands there now.
    return manager->GetPanelCell(m_link.m_nPanel, m_link.m_nRow, m_link.m_nCol);
}

// Clears the partner's link and keeps this cell's own.
void CDNCell_Base::UnlinkPartner()
{
    if (CDNCell_Base* partner = GetLinkedCell())
        partner->m_link.Clear();
}

int CDNCell_Base::DecrementBlink()
{
    if (m_nBlink > 0)
        --m_nBlink;
    return m_nBlink;
}

ICellGridManager* CDNCell_Base::GetGridManager() const
{
    return m_pPanel ? m_pPanel->GetCellGridManager() : nullptr;
}

const QFont* CDNCell_Base::GetCellFont(int sizeIndex, int weight) const
{
    const ICellGridManager* manager = GetGridManager();
    const QFont* const* table = manager ? manager->GetFontTable() : nullptr;
    // The table is laid out as ten sizes per weight: size 4 with weight 1 is entry 14. The index
    // is used only after the range check below.
    const int index = weight * 10 + sizeIndex;
    if (!table || sizeIndex < 0 || sizeIndex > 9 || weight < 0 || weight > 1)
        return nullptr;
    return table[index];
}
