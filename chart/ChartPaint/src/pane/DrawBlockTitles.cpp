// The title row of a block: each object's legend drawn piece by piece after its marker, the
// element rectangles the mouse finds lines by, the wrap decided by the next title's width,
// and that width measured from the same pieces.
#include "DrawBlock.h"
#include "LeadingNumber.h"

#include "CaptionPieces.h"
#include "TitlePieces.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/MarketCodes.h"
#include "platform/GdiColor.h"
#include "platform/GdiPaintPart.h"
#include "platform/GdiPen.h"

#include <QPainter>

#include <algorithm>

namespace {

// The title row is laid out by passing a rectangle along: DrawBlockTitle hands it to
// DrawObjectTitle for each title it shows, and the rectangle that comes back says where the
// drawing ended. NextTitleRow turns that into the place of the next title. Markers and texts are
// appended to m_DrawnTitle as they are reached, under the index held in m_nTitleDataIndex, and
// PlanTitleRow later reads that record if m_bDrawnTitleUsable still allows it. The painter's font
// is shared state too, since it carries over from one title to the next.
constexpr int ONE_TICK_BUY_INDEX = -100;
// These two values travel in the nDataIdx argument in place of a bar index. DrawObjectTitle reads
// them as a side only for a price object in the one-tick market.
constexpr int ONE_TICK_SELL_INDEX = -200;
// Only the height of this text is measured, so the line height follows the font and not the words
// of a title.
const QString kLineSample = QStringLiteral("차트");

} // namespace

// Selection replaces the block's own weight with 700; the face, size and italics remain the
// block's.
void CDrawBlock::SetTitleFont(QPainter* dc, bool selected)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    SetChtDCFont(dc, pane.GetBlockFontName(), pane.GetBlockFontSize(), selected ? 700 : pane.GetBlockFontWeight(), 0,
                 pane.IsBlockFontItalic(), selected ? 1 : 0, 0);
}

// KeepFont leaves whatever font the painter holds, so pieces must be applied in their order, both
// for drawing and for measuring.
void CDrawBlock::ApplyTitleFont(QPainter* dc, TitlePiece::FontSwitch font)
{
    if (font != TitlePiece::KeepFont)
        SetTitleFont(dc, font == TitlePiece::SelectedFont);
}

// The marker is recorded before the paint-part test, so a partial redraw still records the
// complete row. With a cursor at left 50, top 10 and bottom 24, mid is 17 and the box runs from 49
// to 58 across and from 10 to 24 down.
void CDrawBlock::DrawTitleMarker(const CObjectIndex& object, const CRect& cursor)
{
    const int mid = (cursor.top + cursor.bottom) / 2;
    const bool selected = object.GetElmSelectedIndex() >= 0;
    const CRect box(cursor.left - 1, mid - 7, cursor.left + 8, mid + 7);
    DrawnTitlePiece drawn;
    drawn.object = &object;
    drawn.marker = true;
    // For a marker this field holds the selection flag, not a colour; PlanTitleRow skips markers
    // and never compares it.
    drawn.colour = selected ? 1 : 0;
    drawn.box = box;
    RecordTitlePiece(std::move(drawn));
    // Nothing of it outside a partial redraw's part is drawn.
    if (!OutsidePaintPart(m_pDC, box.left, box.top, box.right, box.bottom))
        ::DrawTitleMarker(*this, m_pDC, cursor.left, mid, selected);
}

// m_nTitleDataIndex must already belong to the title being drawn. PlanTitleRow groups neighbouring
// entries by object and index and matches them to the pieces in order, so entries have to be added
// in drawing order.
void CDrawBlock::RecordTitlePiece(DrawnTitlePiece piece)
{
    piece.dataIndex = m_nTitleDataIndex;
    m_DrawnTitle.push_back(std::move(piece));
}

// The caller must have set the font and text colour on the painter: the font is read back from it
// for the record, and the colour argument is only recorded. The width is the measured text width,
// one less than the box's, and it is what PlanTitleRow compares. A split piece no longer matches
// one whole TitlePiece, which makes the plan give up.
void CDrawBlock::DrawTitleText(QPainter* dc, const CObjectIndex& object, const QString& text, const RECT& box,
                               int width, COLORREF colour, TitlePiece::FontSwitch font, bool split)
{
    DrawnTitlePiece drawn;
    drawn.object = &object;
    drawn.split = split;
    drawn.text = text;
    drawn.colour = colour;
    drawn.fontSwitch = font;
    drawn.font = dc->font();
    drawn.box = CRect(box);
    drawn.width = width;
    RecordTitlePiece(std::move(drawn));
    // A text's pixels lie in its rectangle: one outside a partial redraw's part is not drawn.
    if (OutsidePaintPart(dc, box.left, box.top, box.right, box.bottom))
        return;
    RECT rect = box;
    DrawTextW(dc, text, &rect, 0);
}

// Returns the cursor moved past the text. With left at 58 and a text 24 wide, the box ends at 83
// and the next title starts at 84.
CRect CDrawBlock::DrawOneTickTitle(QPainter* dc, const CObjectIndex& object, CRect cursor, int start, int side)
{
    const QString text = side == ONE_TICK_BUY_INDEX ? QStringLiteral("매수") : QStringLiteral("매도");
    const int x = cursor.left;
    const int width = GetTextWidth(dc, text);
    const int chosen = side == ONE_TICK_BUY_INDEX ? 1 : 2;
    // The numbers 1 for buy and 2 for sell agree with side + 1 in DrawBlockTitle. The frame begins
    // at start, left of the marker, so it encloses the marker as well as the text.
    if (m_pBasicBlock->Get1TickBSImpType() == chosen) {
        RendererDC box(*this);
        box.Select(box.MakePen(PS_SOLID, 1, m_pBasicBlock->GetBlockTextColor()));
        box.HollowBrush();
        Rectangle(m_pDC, start - 2, cursor.top - 2, x + 1 + width, cursor.bottom + 1);
    }
    // With any other period type the text keeps the block colour that DrawObjectTitle set before
    // the call.
    if (m_pBasicBlock->GetPacketPeriodType() == 0) {
        const CObjectElement* element = object.GetObjElement(side == ONE_TICK_BUY_INDEX ? 0 : 1);
        if (element)
            SetTextColor(dc, element->GetLineColor());
    }
    RECT box{x, cursor.top, x + width + 1, cursor.bottom};
    DrawTextW(dc, text, &box, 0);
    cursor.left = x + width + 2;
    return cursor;
}

// The position nObj is used only when neither flag is set, and the swing flag wins over the issue
// flag. In the result, left is the end of the last piece, top and bottom are the current line, and
// a right of -1 tells the caller that a new line has begun. Without an object, painter or block
// the cursor comes back unchanged and the next width is 0.
CRect CDrawBlock::DrawObjectTitle(QPainter* pDC, int nObj, CRect rcCursor, int nDataIdx, int* pnNextWidth,
                                  BOOL bSwingObj, BOOL bIssueObj)
{
    if (pnNextWidth)
        *pnNextWidth = 0;
    CObjectIndex* object = bSwingObj ? &m_SwingObject : bIssueObj ? &m_IssueObject : GetIndexObject(nObj);
    if (!object || !pDC || !m_pBasicBlock)
        return rcCursor;
    CBasicBlock& pane = *m_pBasicBlock;
    const int start = rcCursor.left;
    const int lineHeight = GetTextHeight(pDC, kLineSample);
    rcCursor.bottom = rcCursor.top + lineHeight;
    // Set before the marker is drawn, because RecordTitlePiece stamps this index on each entry,
    // the marker's included.
    m_nTitleDataIndex = nDataIdx;
    SetBkMode(pDC, 1);
    DrawTitleMarker(*object, rcCursor);
    rcCursor.left += 8;
    const COLORREF block = TitleTextColor();
    SetTextColor(pDC, block);
    SetBkColor(pDC, pane.GetBlockBGColor());

    const bool price = object->GetObjectKindType() == OBJECT_KIND_PRICE;
    if (price && LeadingNumber(pane.GetBaseCodeMarket()) == TITLE_ONE_TICK_MARKET
        && (nDataIdx == ONE_TICK_BUY_INDEX || nDataIdx == ONE_TICK_SELL_INDEX)) {
        // The side's text is drawn without a record, so the recorded row would be incomplete and
        // must not be planned from.
        m_bDrawnTitleUsable = false;
        return DrawOneTickTitle(pDC, *object, rcCursor, start, nDataIdx);
    }

    bool withTail = true;
    const TitlePieces pieces = MakeObjectTitle(*object, nDataIdx, &withTail);
    // Opened with no width; the right edge is set once the pieces are drawn.
    if (price)
        m_rcPriceTitle = CRect(rcCursor.left, rcCursor.top, rcCursor.left, rcCursor.bottom);
    const bool strategy = object->GetObjectKindType() == OBJECT_KIND_STRATEGY;
    // The left edge of the current line's first piece. A piece standing there is not wrapped, so
    // one wider than the row is drawn in place instead of leaving an empty line above it.
    int lineStart = rcCursor.left;
    for (const TitlePiece& piece : pieces) {
        ApplyTitleFont(pDC, piece.font);
        SetTextColor(pDC, piece.colour);
        QString text = piece.text;
        int width = GetTextWidth(pDC, text);
        // A piece that would run under the caption buttons or into the value axis goes on
        // a line of its own below, after the marker's place; the bracket closing a change
        // stays on the change's line.
        if (const int right = TitleRowRight(rcCursor.top, rcCursor.bottom);
            rcCursor.left > lineStart && rcCursor.left + width > right) {
            const TitleBracketSplit split =
                SplitClosingBracket(text, rcCursor.left, right, [&](const QString& t) { return GetTextWidth(pDC, t); });
            // The kept part is drawn on the old line and text becomes the rest. Both are recorded
            // as split, the rest because it now differs from piece.text.
            if (!split.kept.isEmpty()) {
                const int close = GetTextWidth(pDC, split.kept);
                const RECT kept{rcCursor.left, rcCursor.top, rcCursor.left + close + 1, rcCursor.bottom};
                DrawTitleText(pDC, *object, split.kept, kept, close, piece.colour, piece.font, true);
                text = split.rest;
                width = GetTextWidth(pDC, text);
            }
            rcCursor.top = rcCursor.bottom;
            rcCursor.bottom = rcCursor.top + lineHeight;
            rcCursor.left = start + 8;
            lineStart = rcCursor.left;
        }
        const int x = rcCursor.left;
        const RECT box{x, rcCursor.top, x + width + 1, rcCursor.bottom};
        DrawTitleText(pDC, *object, text, box, width, piece.colour, piece.font, text != piece.text);
        if (CObjectElement* element = piece.element == TITLE_SIGNAL_ELEMENT ? object->GetObjSigElement()
                                                                              : object->GetObjElement(piece.element)) {
            // SetRect gives the element a whole new rectangle, while ExtendRight supplies only a
            // right edge and passes -1 for the other sides.
            if (piece.rect == TitlePiece::SetRect)
                element->SetElmTitleRect(x, rcCursor.top, x + width + 1, rcCursor.bottom);
            else if (piece.rect == TitlePiece::ExtendRight)
                element->SetElmTitleRect(-1, -1, x + width + 1, -1);
            // For a strategy object the caller gets the width of the last piece that has an
            // element, unless the next title's width replaces it below.
            if (strategy && pnNextWidth)
                *pnNextWidth = width;
        }
        rcCursor.left = x + width + 1;
    }
    SetTextColor(pDC, block);
    if (price)
        m_rcPriceTitle.right = rcCursor.left;
    // The swing and issue objects are not in the object list, so they have no next title to
    // measure; DrawMarkObjectTitle decides their wrap itself.
    if (!withTail || bSwingObj || bIssueObj)
        return rcCursor;

    // Whether the next object's title still fits on this line.
    const int count = int(m_arrObject.size());
    if (count > 1 && nObj < count - 1 && pane.GetTitleDirectType() == 0 && pnNextWidth) {
        *pnNextWidth = GetObjTitleWidth(pDC, nObj + 1, nDataIdx);
        // With the block's right edge at 500 and a next title 120 wide, a cursor at 378 or beyond
        // wraps. Top and bottom move down here, and the -1 leaves it to NextTitleRow to reset left
        // and right.
        if (rcCursor.left >= m_rcBlock.right - *pnNextWidth - 2) {
            rcCursor.top = rcCursor.bottom;
            rcCursor.bottom = rcCursor.top + lineHeight;
            rcCursor.right = -1;
        }
    }
    return rcCursor;
}

// Starts from 7, which is also the answer when nothing can be measured. The fonts of the pieces
// are really selected on the painter, so the last one stays selected after the call.
int CDrawBlock::GetObjTitleWidth(QPainter* pDC, int position, int index)
{
    const CObjectIndex* object = GetIndexObject(position);
    if (!object || !pDC || !m_pBasicBlock)
        return 7;
    int width = 7;
    for (const TitlePiece& piece : MakeObjectTitle(*object, index, nullptr)) {
        ApplyTitleFont(pDC, piece.font);
        // The font is applied before this skip because later pieces that keep the font are
        // measured with it.
        if (piece.drawOnly)
            continue;
        const int w = GetTextWidth(pDC, piece.text);
        // A name restarts the sum and includes the marker's 8 pixels: a name 40 wide gives 48, and
        // a value 30 wide after it gives 79.
        width = piece.name ? w + 8 : width + w + 1;
    }
    return width;
}

namespace {

// Frames whose lists leave out the titles of objects with every line hidden.
bool HidesHiddenTitles(int frame)
{
    return frame == 1 || frame == 2 || frame == 7 || frame == 8;
}


// The returned rectangle may already have moved down for the next title, so only its height is
// used and the top comes from the layout.
CRect TitleRect(const CRect& layout, const CRect& returned)
{
    return CRect(layout.left, layout.top, returned.left, layout.top + returned.Height());
}

} // namespace

// DrawObjectTitle has moved top and bottom itself when it reports -1, so only left and right are
// reset here. Directions 0 and 2 go on from the returned place; the others keep the layout's left
// and right and step down.
void CDrawBlock::NextTitleRow(CRect& layout, const CRect& returned, int lineHeight) const
{
    CRect next = returned;
    if (next.right < 0) {
        next.left = m_rcBlock.left + 2;
        next.right = m_rcBlock.right;
    }
    const int direction = m_pBasicBlock->GetTitleDirectType();
    if (direction == 0 || direction == 2) {
        layout = next;
    } else {
        // One title per line, below every line the title took.
        const int move = std::max(lineHeight, int(returned.bottom) - int(layout.top));
        // A layout top of 3 and a title wrapped to a bottom of 31 give a move of 28, where a line
        // height of 14 alone would put the next title over the second line.
        layout.top += move;
        layout.bottom += move;
    }
}

// Draws the swing or issue title and advances layout and lastBold for the title after it. When the
// title reaches the block's bottom, neither its stored rectangle nor the layout is changed.
void CDrawBlock::DrawMarkObjectTitle(QPainter* pDC, CObjectIndex& object, bool swing, int selected, int index,
                                     CRect& layout, int lineHeight, bool& lastBold)
{
    if (selected == 1 && object.GetElmSelectedIndex() == 1000) {
        SetTitleFont(pDC, true);
        // lastBold has to follow the painter's font, since the next title uses it to decide
        // whether the normal font must be restored.
        lastBold = true;
    } else if (object.GetElmSelectedIndex() >= -1 || lastBold) {
        SetTitleFont(pDC, false);
        lastBold = false;
    }
    int nextWidth = 0;
    const CRect returned = DrawObjectTitle(pDC, -1, layout, index, &nextWidth, swing ? 1 : 0, swing ? 0 : 1);
    if (returned.bottom >= m_rcBlock.bottom)
        return;
    CRect rect = TitleRect(layout, returned);
    CRect next = returned;
    if (returned.left < m_rcBlock.right - nextWidth) {
        rect.right = returned.left - 1;
    } else {
        rect.right = m_rcBlock.right;
        next.right = -1;
    }
    object.SetObjTitleRect(rect);
    NextTitleRow(layout, next, lineHeight);
}

// A title that is off in its own settings can still be shown by frame type 6. Only the background
// mode is restored at the end; font and colours stay as the last title left them.
void CDrawBlock::DrawBlockTitle(QPainter* pDC, int nDataIndex)
{
    if (!pDC || !m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    // Emptied before the first marker, or the previous drawing's pieces would stand in front of
    // this one's.
    m_DrawnTitle.clear();
    // The same-time volume's rate is drawn beside the titles without a record.
    m_bDrawnTitleUsable = !IsSameTimeVolumeShown();
    const int oldMode = SetBkMode(pDC, 1);
    // With a view of bars 100 to 219, -1 becomes 219, 40 becomes 100 and 150 stays 150.
    int index = nDataIndex < 0 ? pane.GetEndIndex() : std::max(nDataIndex, pane.GetStartIndex());
    CRect layout = m_rcBlock;
    layout.left += 2;
    layout.top += pane.IsBlockOverlap() ? 2 : 3;
    if (m_nSelObject < 0)
        SetTitleFont(pDC, false);
    int lineHeight = GetTextHeight(pDC, kLineSample);
    const int frame = pane.GetChartFrameType();
    const bool oneTickMarket = LeadingNumber(pane.GetBaseCodeMarket()) == TITLE_ONE_TICK_MARKET;
    bool lastBold = false;
    const int count = int(m_arrObject.size());
    for (int i = 0; i < count; ++i) {
        CObjectIndex* object = m_arrObject.at(i);
        if (!object || !(object->IsShowTitleName() != 0 || m_bFX1Tick == 1 || frame == 6))
            continue;
        const bool price = object->GetObjectKindType() == OBJECT_KIND_PRICE;
        if (price && pane.IsShowTitleBar() == 1 && pane.GetTitleChgType() > 2) {
            // The title bar shows the price.
            object->SetObjTitleRect(CRect());
            continue;
        }
        if (HidesHiddenTitles(frame) && object->IsElmLineHided() == 1)
            continue;
        if (price && oneTickMarket && m_bFX1Tick == 1) {
            m_rcFXLabel1 = CRect();
            m_rcFXLabel2 = CRect();
            // The buy and sell titles stand side by side: the second starts at the cursor the
            // first returned, without going through NextTitleRow.
            for (int side = 0; side < 2; ++side) {
                const bool chosen = i == m_nSelObject && int(pane.Get1TickBSImpType()) == side + 1;
                if (chosen)
                    SetTitleFont(pDC, true);
                int nextWidth = 0;
                const CRect returned = DrawObjectTitle(pDC, i, layout, side == 0 ? ONE_TICK_BUY_INDEX : ONE_TICK_SELL_INDEX,
                                                       &nextWidth, 0, 0);
                if (chosen)
                    SetTitleFont(pDC, false);
                (side == 0 ? m_rcFXLabel1 : m_rcFXLabel2) = TitleRect(layout, returned);
                layout = returned;
            }
        }
        // The earlier test also lets objects through for m_bFX1Tick alone; those end here, without
        // an ordinary title.
        if (!(object->IsShowTitleName() != 0 || frame == 6))
            continue;
        bool bold = false;
        if (m_nSelObject >= 0) {
            if (i == m_nSelObject && object->GetElmSelectedIndex() == 1000) {
                SetTitleFont(pDC, true);
                bold = true;
                lineHeight = GetTextHeight(pDC, kLineSample) + (i == count - 1 ? 0 : 1);
            } else if (object->GetElmSelectedIndex() >= -1 || lastBold) {
                SetTitleFont(pDC, false);
                lineHeight = GetTextHeight(pDC, kLineSample);
            }
        }
        lastBold = bold;
        int nextWidth = 0;
        CRect returned = DrawObjectTitle(pDC, i, layout, index, &nextWidth, 0, 0);
        // This title has been drawn, but its stored rectangle is not updated, and the objects
        // after it are not drawn at all.
        if (returned.bottom >= m_rcBlock.bottom)
            break;
        if (bold)
            ++returned.bottom;
        object->SetObjTitleRect(TitleRect(layout, returned));
        NextTitleRow(layout, returned, lineHeight);
    }

    if (IsSameTimeVolumeShown())
        DrawSameTimeVolumeRate(m_rcBlock.top + 1);
    if (m_bShowSwing == 1 && m_SwingObject.IsShowTitleName() == 1)
        DrawMarkObjectTitle(pDC, m_SwingObject, true, m_bSwingSelected, index, layout, lineHeight, lastBold);
    if (m_bShowIssue == 1 && m_IssueObject.IsShowTitleName() == 1)
        DrawMarkObjectTitle(pDC, m_IssueObject, false, m_bIssueSelected, index, layout, lineHeight, lastBold);
    SetBkMode(pDC, oldMode);
}
