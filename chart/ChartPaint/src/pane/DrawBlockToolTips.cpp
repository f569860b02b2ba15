// The block's data-window text and its tooltips: which objects a text describes, how their
// texts join, and the tooltip text and rectangle left in the pane for the chart area to show.
#include "DrawBlock.h"
#include "ToolTipExSupport.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/TextUtil.h"

#include <algorithm>

namespace {

// These selectors travel in the same int argument of GetObjMousePosDatas as a plain element
// number, which ShowNewsToolTip passes there. WHOLE_OBJECT is also compared with hit elements, so
// a real element index must stay clear of these values.
constexpr int DATA_WINDOW = 10000;
constexpr int WHOLE_OBJECT = 1000;
constexpr int AMONG_OBJECTS = 200;
constexpr int VOLUME_AT_PRICE = 4;

} // namespace

// Reads m_pBasicBlock without a test, so callers check the pane first. The size test comes first
// because first() must not be called on an empty list.
bool CDrawBlock::IsLoneHiddenVolume() const
{
    return m_arrObject.size() == 1 && m_arrObject.first()->GetObjectKindType() == OBJECT_KIND_VOLUME
           && m_pBasicBlock->IsExistVolumeChart() == 0;
}

// Measures with whatever m_pDC holds at the time. The rectangle is replaced on every call; with
// storeText false the pane keeps its earlier text beside the new rectangle.
void CDrawBlock::StoreToolTipEx(int x, int y, const QString& text, int width, bool storeText)
{
    // The rectangle is as wide as the widest measured line and one line height per line.
    m_pBasicBlock->SetToolTipExRect(ToolTipExRect(*this, m_pDC, CPoint(x, y), text, width));
    if (storeText)
        m_pBasicBlock->SetToolTipExText(text);
}

// Joins the texts in list order and only returns them: the pane's stored tooltip and rectangle
// stay as they were, and the measured widths are dropped.
QString CDrawBlock::GetMousePosDatas(int dataIndex)
{
    if (!m_pBasicBlock || IsLoneHiddenVolume())
        return QString();
    m_pDC = m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr;
    QString text;
    for (CObjectIndex* object : std::as_const(m_arrObject)) {
        int width = -1;
        text += GetObjMousePosDatas(dataIndex, object, DATA_WINDOW, &width, 0, -1, -1, 0);
    }
    return text;
}

// Needs a valid pane and a bar index that the caller has already resolved. A lone hidden volume
// still reaches the store step, with empty text and width -1, so an earlier tooltip does not
// linger.
QString CDrawBlock::BlockToolTipAt(int x, int y, int dataIndex, int position, int hitElement, int compact, bool storeText)
{
    QString text;
    int width = -1;
    // Every object reads the bar under the mouse, on a value axis too; only the hit one
    // points at its element.
    if (!IsLoneHiddenVolume()) {
        for (int i = 0; i < m_arrObject.size(); ++i) {
            int objectWidth = -1;
            // With position 1 and hitElement 2, object 1 receives 2 and the others receive -1. A
            // negative hitElement gives -1 to all of them.
            text += GetObjMousePosDatas(dataIndex, m_arrObject.at(i), AMONG_OBJECTS, &objectWidth, 0, -1,
                                        i == position && hitElement >= 0 ? hitElement : -1, compact);
            width = std::max(width, objectWidth);
        }
    }
    // The mark tells the hit object from its neighbours; with a single object hit as a whole there
    // is nothing to tell apart.
    if (m_arrObject.size() == 1 && hitElement == WHOLE_OBJECT)
        text.remove(QStringLiteral(" ◀"));
    StoreToolTipEx(x, y, text, width, storeText);
    return text;
}

QString CDrawBlock::GetMouseToolTipEx(int x, int y, int position, int hitElement, int compact)
{
    if (!m_pBasicBlock)
        return QString();
    // A column that maps to no bar gets a second try one pixel to the right before the position
    // counts as a miss.
    int dataIndex = CalcXDataIdx(x);
    if (dataIndex == -1)
        dataIndex = CalcXDataIdx(x + 1);
    m_pDC = m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr;
    QString text;
    int width = -1;
    if (dataIndex < 0) {
        // A miss stores an empty text, which clears the old tooltip; with compact 1 only the
        // rectangle changes.
        StoreToolTipEx(x, y, text, width, compact != 1);
        return text;
    }

    // These two positions are reserved values, not indexes into m_arrObject; their objects are
    // separate members. An element outside the object's range returns early and leaves the pane's
    // tooltip untouched.
    if (position == SWING_OBJECT_POSITION || position == ISSUE_OBJECT_POSITION) {
        CObjectIndex& marks = position == SWING_OBJECT_POSITION ? m_SwingObject : m_IssueObject;
        const CObjectElement* element =
            hitElement >= 0 && hitElement < marks.GetObjElementCount() ? marks.GetObjElement(hitElement) : nullptr;
        if (!element)
            return QString();
        text = GetObjMousePosDatas(dataIndex, &marks, AMONG_OBJECTS, &width, 0, element->LookupSignal(CPoint(x, y)),
                                   hitElement, compact);
        StoreToolTipEx(x, y, text, width, true);
        return text;
    }

    // A volume-at-price chart hit as a whole over one of its bands shows that band alone.
    CObjectIndex* price = GetPriceObject();
    const CObjectElement* bands = price && price->GetObjElementCount() > 0 ? price->GetObjElement(0) : nullptr;
    // Any failed condition yields -1 and leads to the ordinary block tooltip. The order matters:
    // bands is tested before LookupSignal is called on it.
    const int band = bands && m_nPriceKind == VOLUME_AT_PRICE && hitElement == WHOLE_OBJECT && m_arrObject.indexOf(price) >= 0
                         ? bands->LookupSignal(CPoint(x, y))
                         : -1;
    if (band < 0)
        return BlockToolTipAt(x, y, dataIndex, position, hitElement, compact, compact != 1);
    // The band tooltip stores its text and rectangle itself.
    GetObjToolTipEx(x, y, band, price, WHOLE_OBJECT, 1, -1);
    // GetObjToolTipEx returns only a status, so the text is read back from the pane.
    return m_pBasicBlock->GetToolTipExText();
}

// The element number serves twice, as the selector and as the hit element. Without a pane, an
// object or a bar the stored tooltip stays unchanged.
void CDrawBlock::ShowNewsToolTip(int x, int y, int dataIndex, CObjectIndex* object, int element, int compact,
                                 int markIndex)
{
    if (!m_pBasicBlock || !object || dataIndex < 0)
        return;
    m_pDC = m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr;
    int width = -1;
    const QString text = GetObjMousePosDatas(dataIndex, object, element, &width, 0, markIndex, element, compact);
    StoreToolTipEx(x, y, text, width, true);
}

QString CDrawBlock::GetBlockTotToolTipIndex(int x, int y, int dataIndex)
{
    if (!m_pBasicBlock)
        return QString();
    // A negative index asks for the bar to be derived from x; if that fails too, the hit test is
    // skipped and an empty tooltip is stored.
    if (dataIndex < 0)
        dataIndex = CalcXDataIdx(x);
    int position = -1;
    int element = -1;
    if (dataIndex >= 0 && CheckSelectObject(x, y, &position, &element, 0))
        return BlockToolTipAt(x, y, dataIndex, position, element, 0, true);
    StoreToolTipEx(x, y, QString(), -1, true);
    return QString();
}

// Returns 1 even without a pane, so the result does not tell whether anything was stored. For a
// price band, dataIndex carries the band number instead of a bar. It uses the current m_pDC, which
// GetMouseToolTipEx refreshes before calling.
int CDrawBlock::GetObjToolTipEx(int x, int y, int dataIndex, CObjectIndex* object, int selector, int bandFlag, int markIndex)
{
    if (!m_pBasicBlock)
        return 1;
    int width = -1;
    const QString text = GetObjMousePosDatas(dataIndex, object, selector, &width, bandFlag, markIndex, -1, 0);
    StoreToolTipEx(x, y, text, width, true);
    return 1;
}
