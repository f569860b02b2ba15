// The fast redraw of a real-time tick's last values: the price title shown in the block's label
// window over the title of the last full pass, and the right axis' last-value labels.
#include "DrawBlock.h"
#include "LeadingNumber.h"

#include "TitlePieces.h"
#include "axes/YLayer.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GdiObjects.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

// Single line, vertically centred.
constexpr UINT FAST_TITLE_FORMAT = 0x24;

} // namespace

// The price text reads the block's price object itself.
bool CDrawBlock::FastPriceTitleText(const CObjectIndex& /*price*/, QString& text) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int T = pane.GetTitleDspType();
    // The price text of the last bar, as the mouse shows it.
    const auto priceText = [&] { return GetMousePosPrcDatas(pane.GetPacketTotSize() - 1); };

    const bool shortForm = pane.IsShowTitleBar() == 1 && !pane.IsShowTitleCodeName() && !pane.IsShowTitlePeriod()
                           && m_nPriceKind != 3;
    if (shortForm) {
        if (T != 0)
            return false;
        text = priceText();
        return true;
    }
    const QString periodText = pane.IsShowTitlePeriod() ? TitlePeriodText() : QString();
    QString name;
    if (pane.IsShowTitleBar() == 1 && !pane.IsShowTitlePeriod())
        name = pane.GetBaseCodeName();
    else if (pane.IsShowTitleBar() == 1 && !pane.IsShowTitleCodeName())
        name = periodText;
    else
        name = periodText.isEmpty() ? pane.GetBaseCodeName()
                                    : QStringLiteral("%1(%2)").arg(pane.GetBaseCodeName(), periodText);
    if (T == 0) {
        text = name + u' ';
        return true;
    }
    text = name + priceText();
    return true;
}

void CDrawBlock::DrawGraphBlockFast(QPainter* pWndDC)
{
    if (!pWndDC || !m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const int position = GetPriceObjIndex();
    if (position < 0)
        return;
    const CObjectIndex& price = *m_arrObject.at(position);
    if (price.IsShowTitleName()) {
        QString text;
        if (!FastPriceTitleText(price, text))
            return;
        const bool selected = position == m_nSelObject;
        // A bold copy for the label while the price is selected, released after the label shows.
        std::unique_ptr<CFont> bold;
        CFont* font = nullptr;
        if (m_pMemDC) {
            m_pMemDC->SetMemDCFont(pane.GetBlockFontName(), pane.GetBlockFontSize(), selected ? 700 : pane.GetBlockFontWeight(),
                                   pane.IsBlockFontItalic(), 0, selected ? 1 : 0);
            font = m_pMemDC->GetMemDCFont();
        }
        if (selected && font) {
            LOGFONT description{};
            font->GetLogFont(&description);
            description.lfWeight = 700;
            bold = std::make_unique<CFont>();
            bold->CreateFontIndirect(&description);
            font = bold.get();
        }
        m_MouseWnd.SetLabelFont(font);
        const QFontMetrics metrics(font ? font->GetFont() : pWndDC->font());
        const int height = metrics.height();
        int width = std::max(int(metrics.horizontalAdvance(text)), m_rcPriceTitle.Width());
        const int right = pane.GetBasicBlockRegion().right;
        if (m_rcPriceTitle.left + width > right)
            width = right - m_rcPriceTitle.left;
        const CObjectElement* first = price.GetObjElement(0);
        m_MouseWnd.SetLabelColor(pane.GetBlockTextColor(), pane.GetBlockBGColor());
        m_MouseWnd.SetLineColor(first && m_nPriceKind == 3 && m_CompareBase[COMPARE_DRAW_CANDLE] == 0 ? first->GetLineColor()
                                                                                                    : pane.GetBlockTextColor());
        if (first)
            m_MouseWnd.SetUpDownColor(first->GetUpInSideColor(), first->GetDnInSideColor());
        m_MouseWnd.SetLabelText(text, FAST_TITLE_FORMAT, pWndDC);
        m_MouseWnd.MoveLabelWnd(m_rcPriceTitle.left, m_rcPriceTitle.top + height / 2, width, height);
        // Drawn on the window; the memory picture restores what it covers.
        m_MouseWnd.ShowLabelWnd(1, pWndDC, m_pDC, 1);
        m_MouseWnd.SetLabelFont(nullptr);
    }
    if (m_pRightYLayer && (m_nYLayerExist == 0 || m_nYLayerExist == 2 || m_nYLayerExist == 3)) {
        m_pRightYLayer->ShowLastValueLabel(pWndDC, m_byBlockIndex, 0);
        if (LeadingNumber(pane.GetBaseCodeMarket()) == TITLE_ONE_TICK_MARKET && pane.IsFX1TickBuySellType() == 1
            && pane.GetFXBuySellType() == 0)
            m_pRightYLayer->ShowLastValueLabel(pWndDC, m_byBlockIndex, 1);
    }
}
