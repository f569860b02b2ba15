// The outlook-style bar's layout and painting: the caption, the folder buttons, the current
// folder's items and sub-items, and the embedded windows and the scroll bar they lead to.
#include "ChartKernel/OutlookTLCtrl.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/FontSizes.h"

#include "platform/GdiColor.h"
#include "platform/GdiFont.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>

namespace {

// Taken off the top of the rectangle in layout mode 0, so the buttons and items start 22 pixels
// lower than in the other modes.
constexpr int kCaptionHeight = 22;
const QString kFace = QStringLiteral("굴림");
// The entry drawn with a triangle instead of a round bullet.
const QString kTriangleEntry = QStringLiteral("가격/중복지표");

// Not clipped to the row: the installed face's lines are a few pixels taller than the rows
// made for the face the bar was drawn with, and clipping would cut descenders and the hot
// entry's underline. The ellipsis still keeps the text to the row's width.
constexpr UINT kLineText = DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX | DT_NOCLIP;

// Equal colours are filled flat; a gradient is drawn only when the two differ.
void FillPair(COutlookTLCtrl& bar, QPainter* dc, const CRect& rect, COLORREF top, COLORREF bottom)
{
    if (top == bottom)
        FillSolidRect(dc, rect, top);
    else
        bar.DrawGradientRect(dc, rect, top, bottom, 1);
}

// The checked dot is inset 3 pixels on each side, so the 12-pixel box from DrawSubItem gets a
// 6-pixel dot. It is drawn without a pen, because an outline would make it larger.
void DrawFlatRadio(QPainter* dc, const CRect& box, bool checked)
{
    const CDCStateGuard guard(dc);
    dc->setPen(MakePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)));
    dc->setBrush(MakeBrush(GetSysColor(COLOR_WINDOW)));
    Ellipse(dc, box);
    if (checked) {
        dc->setPen(Qt::NoPen);
        dc->setBrush(MakeBrush(GetSysColor(COLOR_BTNTEXT)));
        Ellipse(dc, CRect(box.left + 3, box.top + 3, box.right - 3, box.bottom - 3));
    }
}

// The tick's offsets are fixed and suit a 12-pixel box; they do not scale with it. For a box at
// (8, 2) the stroke runs (10, 8), (13, 11), (18, 5).
void DrawFlatCheck(QPainter* dc, const CRect& box, bool checked)
{
    const CDCStateGuard guard(dc);
    FillSolidRect(dc, box, GetSysColor(COLOR_WINDOW));
    Draw3dRect(dc, box, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    if (checked) {
        dc->setPen(MakePen(PS_SOLID, 2, GetSysColor(COLOR_BTNTEXT)));
        const POINT mark[] = {{box.left + 2, box.top + 6}, {box.left + 5, box.top + 9}, {box.left + 10, box.top + 3}};
        Polyline(dc, mark, 3);
    }
}

} // namespace

// The system colours the constructor starts with. SetFrameSkinColors later replaces the items
// background, link and sub-item colours; the button shadow, spare window and gray text colours are
// not part of a skin and keep these values.
void COutlookTLCtrl::SetupColors()
{
    m_crButtonShadow = GetSysColor(COLOR_BTNSHADOW);
    m_crWindowSpare = GetSysColor(COLOR_WINDOW);
    m_crItemsBack = GetSysColor(COLOR_WINDOW);
    m_crLinkText = GetSysColor(COLOR_HIGHLIGHT);
    m_crSubItemText = GetSysColor(COLOR_BTNTEXT);
    m_crGrayText = GetSysColor(COLOR_GRAYTEXT);
}

// Only stores the skin; nothing here asks for a repaint, so the colours show the next time
// paintBar runs. Links and ordinary sub-items get the same text colour, which leaves the hot
// entry's underline and the missing bullet to tell them apart.
void COutlookTLCtrl::SetFrameSkinColors(const FrameSkinColors& colour)
{
    ButtonColors& c = m_btnColors;
    c.normalLine = colour.normalBorder;
    c.hoverFrame = colour.hotBorder;
    c.normalTop = colour.normalStart;
    c.normalBottom = colour.normalEnd;
    c.normalText = colour.normalText;
    c.hoverTop = colour.hotStart;
    c.hoverBottom = colour.hotEnd;
    c.hoverText = colour.hotText;
    // The open folder's button is drawn as a normal one.
    c.currentTop = colour.normalStart;
    c.currentBottom = colour.normalEnd;
    c.currentText = colour.normalText;
    m_crItemBack = colour.sect;
    m_crItemText = colour.sectText;
    m_crSubItemText = colour.text;
    m_crLinkText = colour.text;
    m_crItemsBack = colour.back;
}

// Builds the font on first use and keeps it in the slot, so the other arguments count only on the
// first call. Each slot must therefore be asked for with the same size, weight and underline
// everywhere. DestroyOutlokCtrl empties the slots, and the next paint fills them again. The
// returned reference is good only until then.
const QFont& COutlookTLCtrl::barFont(std::optional<QFont>& slot, int points, int weight, bool underline, QPainter* dc)
{
    if (!slot) {
        LOGFONT description{};
        description.lfHeight = GetChartFontHeight(points, dc);
        description.lfWeight = weight;
        description.lfUnderline = underline ? 1 : 0;
        description.lfCharSet = DEFAULT_CHARSET;
        SetLogFontFaceName(description, kFace);
        slot = CreateFontIndirect(description);
    }
    return *slot;
}

// The leading :: picks the free function; without it the name would find this method and call
// itself without end.
void COutlookTLCtrl::DrawGradientRect(QPainter* dc, const CRect& rect, COLORREF top, COLORREF bottom, DWORD mode)
{
    ::DrawGradientRect(dc, rect, top, bottom, mode);
}

// HitTest walks the folders, open or closed, and trusts these rectangles. Emptying them before a
// layout keeps a closed folder's entries, or rows scrolled out of view, from answering the mouse
// where they used to be.
void COutlookTLCtrl::ClearRects()
{
    for (COLTLFolder* folder : std::as_const(m_arFolders)) {
        folder->m_rcButton.SetRectEmpty();
        for (COLTLItem* item : std::as_const(folder->m_arItems)) {
            item->m_rcRect.SetRectEmpty();
            for (COLTLSubItem* sub : std::as_const(item->m_arSubItems))
                sub->m_rcRect.SetRectEmpty();
        }
    }
}

// The rectangles come about only as paintBar draws, so a layout without a visible paint is a paint
// into a throwaway image. It has the same side effects: embedded windows are moved, shown or
// hidden, and the scroll bar is decided. The image is at least 1 by 1, since a painter cannot open
// on an empty one.
void COutlookTLCtrl::RecalcLayout()
{
    QImage scratch(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    QPainter painter(&scratch);
    paintBar(&painter, CRect(rect()));
}

// Shows either one frame of the slide-in or a freshly composed bar. During the animation paintBar
// does not run, so the hit rectangles stay as the last layout left them.
void COutlookTLCtrl::paintEvent(QPaintEvent*)
{
    // Placing the embedded windows and the scroll bar can bring on another paint before this one
    // ends; it is dropped, so that two passes never share the rectangles and the row count.
    if (m_bPainting)
        return;
    m_bPainting = true;
    QPainter dc(this);
    if (m_bAnimating) {
        // The old folder as it was shown, the new one sliding up over it.
        dc.drawImage(0, 0, m_imgAnimOld);
        // The new picture is placed at y and only its first rows are copied; both numbers belong
        // to the same animation step.
        const auto [y, rows] = m_animationShown;
        dc.drawImage(QPoint(0, y), m_imgAnimNew, QRect(0, 0, m_nAnimationWidth, rows));
    } else {
        // Composed off screen first, and kept: the picture a slide-in starts from.
        m_imgAnimOld = QImage(size() * devicePixelRatioF(), QImage::Format_RGB32);
        // Lets paintBar work in widget coordinates while the image holds device pixels: at a ratio
        // of 1.5 a bar 200 wide gets 300 pixels.
        m_imgAnimOld.setDevicePixelRatio(devicePixelRatioF());
        m_imgAnimOld.fill(ColorFromRef(GetSysColor(COLOR_BTNFACE))); // the erased background
        QPainter buffer(&m_imgAnimOld);
        paintBar(&buffer, CRect(rect()));
        // The painter must let go of the image before the image is drawn to the screen.
        buffer.end();
        dc.drawImage(0, 0, m_imgAnimOld);
    }
    m_bPainting = false;
}

// Does layout and painting in one pass, from the outside in. The helpers take rc by reference and
// cut off what they used: first the caption, then the frame's pixel, then the buttons, until the
// rest is the items area.
void COutlookTLCtrl::paintBar(QPainter* dc, CRect rc)
{
    ClearRects();
    if (m_nBarWidth < 5) {
        FillSolidRect(dc, rc, GetSysColor(COLOR_BTNFACE)); // a collapsed bar
        return;
    }
    SetBkMode(dc, TRANSPARENT);
    // drawItems adds to this count and decideScrollBar reads it, so it starts from zero in each
    // pass.
    m_nRowsDrawn = 0;
    if (m_nLayoutMode == 0)
        drawCaption(dc, rc);
    // Kept before rc shrinks: the border is drawn around everything below the caption, after the
    // buttons, so that their fills cannot cover it.
    const CRect frame = rc;
    rc.DeflateRect(1, 1);
    drawButtons(dc, rc);
    Draw3dRect(dc, frame, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    // Set before the items are drawn, because DrawSubItem tests radio buttons against it.
    m_rcItemsArea = rc;
    if (rc.top < rc.bottom)
        FillSolidRect(dc, rc, m_crItemsBack);
    if (COLTLFolder* folder = GetFolder(m_nCurFolder)) {
        rc.right -= 1;
        drawItems(dc, folder, rc);
    }
}

// The band is 15 pixels high inside the 22 of the caption: for a top of 0 it runs from 3 to 18.
// The rows above and below it keep the button face colour.
void COutlookTLCtrl::drawCaption(QPainter* dc, CRect& rc)
{
    const CRect caption(rc.left, rc.top, rc.right, rc.top + kCaptionHeight);
    rc.top += kCaptionHeight;
    FillSolidRect(dc, caption, GetSysColor(COLOR_BTNFACE));
    CRect band(caption.left, caption.top + 3, caption.right, caption.bottom - 4);
    DrawGradientRect(dc, band, RGB(173, 216, 230), RGB(70, 130, 180), 1);
    dc->setFont(barFont(m_captionFont, 16, 600, false, dc));
    SetTextColor(dc, RGB(255, 255, 255));
    // Centred in the band 4 pixels to the right, single line, cut with an ellipsis. The
    // letters themselves are centred in the caption: the installed face's lines are taller
    // than those of the face the caption was made for, and centring the line would cut
    // the letters off at the band.
    const CRect text(band.left + 4, caption.top, band.right + 4, caption.bottom);
    const QFontMetrics metrics(dc->font(), dc->device());
    const QString shown = metrics.elidedText(m_strCurFolderName, Qt::ElideRight, std::max(0, text.Width()));
    const QRect letters = metrics.tightBoundingRect(shown);
    const int x = text.left + (text.Width() - metrics.horizontalAdvance(shown)) / 2;
    // The letters' top is measured from the baseline and is negative above it, so subtracting it
    // moves the baseline down. With letters 14 high and a top of -12, a caption at 0 gives (22 -
    // 14) / 2 + 12 = 16.
    const int baseline = caption.top + (caption.Height() - letters.height()) / 2 - letters.top();
    dc->drawText(x, baseline, shown);
    if (m_bResizing) {
        FillSolidRect(dc, CRect(rc.right - 4, band.top, rc.right, rc.bottom), GetSysColor(COLOR_BTNFACE));
        rc.right -= 4; // the splitter strip
    }
}

// LayoutOutlookButtons does the arithmetic; this stores its rectangles and draws them. A folder
// whose rectangle comes back empty is skipped and keeps the empty one from ClearRects, so it
// cannot be hit either.
void COutlookTLCtrl::drawButtons(QPainter* dc, CRect& rc)
{
    const OutlookButtonLayout layout =
        LayoutOutlookButtons(m_nLayoutMode, int(m_arFolders.size()), m_nCurFolder, m_nButtonHeight, rc);
    for (int i = 0; i < m_arFolders.size(); ++i) {
        if (layout.buttons[i].IsRectEmpty())
            continue;
        COLTLFolder* folder = m_arFolders[i];
        // Stored first, since DrawButton reads its rectangle from the folder.
        folder->m_rcButton = layout.buttons[i];
        if (i == m_nCurFolder)
            FillSolidRect(dc, folder->m_rcButton, m_crButtonShadow);
        DrawButton(dc, folder, i == m_nCurFolder, i == m_nHoverFolder);
    }
    rc = layout.itemsArea;
}

// Hovering decides the frame and being current decides the fill: the open folder under the mouse
// gets the hot frame but keeps its current colours and text.
void COutlookTLCtrl::DrawButton(QPainter* dc, COLTLFolder* folder, bool current, bool hover)
{
    const CDCStateGuard guard(dc);
    dc->setFont(barFont(m_buttonFont, 10, 600, false, dc));
    SetBkMode(dc, TRANSPARENT);
    CRect r = folder->m_rcButton;
    const ButtonColors& c = m_btnColors;
    COLORREF text = c.normalText;
    if (!hover && !current) {
        // The separator lies on the row just below the button, which is why placeScrollBar counts
        // the button height plus one for each folder.
        FillSolidRect(dc, r.left, r.bottom, r.Width(), 1, c.normalLine);
        FillPair(*this, dc, r, c.normalTop, c.normalBottom);
    } else if (hover) {
        // In this mode the button gives up a pixel at each side, so the hot frame, one pixel
        // larger all round, does not reach past the button's own left and right edges.
        if (m_nHoverMode == 2)
            r.DeflateRect(1, 0);
        CRect frame = r;
        frame.InflateRect(1, 1);
        Draw3dRect(dc, frame, c.hoverFrame, c.hoverFrame);
        if (!current) {
            FillPair(*this, dc, r, c.hoverTop, c.hoverBottom);
            text = c.hoverText;
        } else {
            FillPair(*this, dc, r, c.currentTop, c.currentBottom);
            text = c.currentText;
        }
    } else {
        FillPair(*this, dc, r, c.currentTop, c.currentBottom);
        text = c.currentText;
    }
    Draw3dRect(dc, r, RGB(211, 211, 211), RGB(211, 211, 211));
    SetTextColor(dc, text);
    // The 24 pixels kept free at the right hold the icon, 12 wide and ending 6 pixels before the
    // edge. On a bar so narrow that the label ends at 30 or less, the icon is left out.
    CRect label(r.left + 10, r.top, r.right - 24, r.bottom);
    DrawText(dc, folder->m_strName, label, kLineText);
    const QIcon& icon = current ? folder->m_hSelectedIcon : folder->m_hNormalIcon;
    if (label.right > 30 && !icon.isNull())
        icon.paint(dc, QRect(r.right - 18, r.top + 5, 12, 12));
}

// Draws the rows that LayoutOutlookItems chose, items first and sub-items after, then settles the
// embedded windows. If nothing could be laid out, the windows, the row count and the scroll bar
// are left as they are.
void COutlookTLCtrl::drawItems(QPainter* dc, COLTLFolder* folder, CRect& rc)
{
    const OutlookItemsLayout layout = LayoutOutlookItems(*folder, rc, m_nTopRow, m_nItemHeight, m_nSubItemHeight);
    if (!layout.laidOut)
        return;
    m_nRowsDrawn += layout.rowsDrawn;
    {
        const CDCStateGuard guard(dc);
        dc->setFont(barFont(m_itemFont, 10, 500, false, dc));
        for (COLTLItem* item : layout.drawnItems)
            DrawItem(dc, folder, item);
    }
    for (COLTLItem* item : folder->m_arItems) {
        for (COLTLSubItem* sub : item->m_arSubItems) {
            if (layout.drawnSubItems.contains(sub))
                DrawSubItem(dc, folder, item, sub, sub == m_pHotSubItem);
        }
    }
    for (const OutlookWindowPlacement& placement : layout.windows) {
        QWidget* window = placement.subItem->m_hWnd;
        // Geometry and visibility are touched only when they differ, because this runs on each
        // paint and needless changes would bring on further events and paints.
        if (window->geometry() != placement.geometry)
            window->setGeometry(placement.geometry);
        if (placement.visible && !window->isVisible())
            window->show();
        else if (!placement.visible && window->isVisible())
            window->hide();
    }
    // Comes last, as it compares the rows just counted with the rows the folder has.
    decideScrollBar();
}

void COutlookTLCtrl::DrawItem(QPainter* dc, COLTLFolder*, COLTLItem* item)
{
    // An item without a name, or named "@", gets no heading band and no text.
    if (item->m_strName.isEmpty() || item->m_strName == QLatin1String("@")) {
        FillSolidRect(dc, item->m_rcRect, RGB(0, 0, 0)); // an empty rectangle: nothing shows
        return;
    }
    FillSolidRect(dc, item->m_rcRect, m_crItemBack);
    SetTextColor(dc, m_crItemText);
    CRect text = item->m_rcRect;
    text.left += 4;
    DrawText(dc, item->m_strName, text, kLineText);
}

// Draws one row and, for entries with a command, asks the update handler for the state on the way.
// The answer is kept in m_nState, which OnUpdateCmdUI compares against later. The handler may also
// rename the entry through SetText, so the text is drawn last.
void COutlookTLCtrl::DrawSubItem(QPainter* dc, COLTLFolder*, COLTLItem*, COLTLSubItem* sub, bool hot)
{
    const CDCStateGuard guard(dc);
    dc->setFont(hot ? barFont(m_hotSubItemFont, 9, 0, true, dc) : barFont(m_subItemFont, 9, 0, false, dc));
    SetBkColor(dc, m_crItemsBack);
    SetBkMode(dc, TRANSPARENT);
    const CRect r = sub->m_rcRect;
    // Room for a 16-pixel icon set 8 pixels in, with 4 pixels after it: 8 + 16 + 4 = 28. A bullet
    // is narrower and moves the text back to 18.
    int textLeft = r.left + 28;
    switch (sub->m_nKind) {
    case OLTL_BULLET:
    case OLTL_DRAGGABLE: {
        SetTextColor(dc, m_crSubItemText);
        // Without an icon, or in a row 25 pixels wide or less, a bullet stands in for it.
        if (sub->m_hIcon.isNull() || r.Width() <= 25) {
            const CRect bullet(r.left, r.top + 3, r.left + 8, r.bottom - 3);
            const CDCStateGuard shape(dc);
            dc->setPen(MakePen(PS_SOLID, 1, RGB(0, 0, 0)));
            dc->setBrush(MakeBrush(hot ? RGB(0, 128, 0) : RGB(173, 255, 47)));
            if (sub->m_strName == kTriangleEntry) {
                // Points right, with its tip halfway down: a bullet from (0, 3) to (8, 17) has the
                // tip at (8, 10).
                const POINT triangle[] = {{bullet.left, bullet.top},
                                          {bullet.left, bullet.bottom},
                                          {bullet.right, (bullet.top + bullet.bottom) / 2}};
                Polygon(dc, triangle, 3);
            } else {
                Ellipse(dc, bullet);
            }
            textLeft = r.left + 18;
        } else {
            sub->m_hIcon.paint(dc, QRect(r.left + 8, r.top + 1, 16, 16));
        }
        if (sub->m_nCmdID != 0) {
            const int state = queryState(sub);
            // A checked entry is shown by a filled row. The fill starts at the text, so the bullet
            // or icon already drawn is not covered.
            if (state & COLTLCCmdUI::StateChecked)
                FillSolidRect(dc, CRect(textLeft, r.top, r.right, r.bottom), GetSysColor(COLOR_BTNFACE));
            sub->m_nState = state;
        }
        break;
    }
    case OLTL_RADIO:
    case OLTL_CHECK: {
        SetTextColor(dc, m_crSubItemText);
        const CRect box(r.left + 8, r.top + 2, r.left + 20, r.top + 14);
        bool checked = false;
        bool shown = true;
        // An entry with command 0 is not asked about and is drawn unchecked.
        if (sub->m_nCmdID != 0) {
            const int state = queryState(sub);
            // The box is 12 pixels each way, so for a row at (0, 0) the centre is (14, 8). When it
            // lies outside the area the circle is left out and m_nState keeps its old value, but
            // the text is still drawn.
            const POINT centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
            // A radio button is drawn only while its centre lies in the items area.
            shown = sub->m_nKind == OLTL_CHECK || m_rcItemsArea.PtInRect(centre);
            if (shown) {
                checked = state & COLTLCCmdUI::StateChecked;
                sub->m_nState = state;
            }
        }
        if (shown && sub->m_nKind == OLTL_RADIO)
            DrawFlatRadio(dc, box, checked);
        else if (shown)
            DrawFlatCheck(dc, box, checked);
        break;
    }
    case OLTL_LINK:
        SetTextColor(dc, m_crLinkText);
        if (sub->m_nCmdID != 0)
            sub->m_nState = queryState(sub);
        break;
    default:
        return; // embedded windows draw themselves
    }
    CRect text(textLeft, r.top, r.right, r.bottom);
    DrawText(dc, sub->m_strName, text, kLineText);
}
