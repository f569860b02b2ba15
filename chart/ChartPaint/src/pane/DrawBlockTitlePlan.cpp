// The plan of a block's title row for a tick's partial redraw: the row as the last drawing
// drew it, with the texts and colours of the pieces as they are now. A piece whose text
// changes without changing its width leaves every other piece where it was; only its
// rectangle is drawn again, and the row the drawing records must be the planned one.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"

#include <QPainter>

std::optional<QRegion> CDrawBlock::PlanTitleRow()
{
    m_bTitlePlanned = false;
    m_PlanTitles.clear();
    QPainter* dc = m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr;
    if (!m_bDrawnTitleUsable || m_DrawnTitle.empty() || !dc || !dc->isActive())
        return std::nullopt;
    std::vector<DrawnTitlePiece> planned = m_DrawnTitle;
    QRegion part;
    const QFont callerFont = dc->font();
    bool usable = true;
    for (size_t at = 0; at < planned.size() && usable;) {
        const DrawnTitlePiece& first = planned[at];
        size_t end = at;
        while (end < planned.size() && planned[end].object == first.object && planned[end].dataIndex == first.dataIndex)
            ++end;
        bool tail = true;
        const TitlePieces pieces = BuildObjectTitle(*first.object, first.dataIndex, &tail);
        m_PlanTitles.push_back(PassTitle{first.object, first.dataIndex, pieces, tail});
        size_t piece = 0;
        for (size_t i = at; i < end && usable; ++i) {
            DrawnTitlePiece& drawn = planned[i];
            if (drawn.marker)
                continue;
            if (drawn.split || piece >= pieces.size() || pieces[piece].font != drawn.fontSwitch) {
                usable = false;
                break;
            }
            const TitlePiece& now = pieces[piece++];
            if (now.text == drawn.text && now.colour == drawn.colour)
                continue;
            if (now.text != drawn.text) {
                dc->setFont(drawn.font);
                usable = GetTextWidth(dc, now.text) == drawn.width;
            }
            drawn.text = now.text;
            drawn.colour = now.colour;
            part += drawn.box.ToQRect().adjusted(-1, -1, 1, 1);
        }
        usable = usable && piece == pieces.size();
        at = end;
    }
    dc->setFont(callerFont);
    if (!usable)
        return std::nullopt;
    m_PlannedTitle = std::move(planned);
    m_bTitlePlanned = true;
    return part;
}
