// Order lines through their record, and the hover text of every tool. The order password
// travels between the line and the record only: no text made here shows it.
#include "DrawBlock.h"

#include "LeadingNumber.h"
#include "ToolTipExSupport.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TextUtil.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartDialogs/ToolKinds.h"

#include <algorithm>
#include <cmath>

namespace {

// The market whose one-tick charts show both quote sides.
constexpr int kTwoPriceMarket = 1193;

// The state and type words of an order line; empty for a side or type without a word, and
// then the hover text gets no type line.
QString OrderTypeText(int executed, int side, int type)
{
    if (executed == 0) {
        static const char16_t* const buys[] = {u"지정가매수", u"역지정기매수", u"호가감시매수"};
        static const char16_t* const sells[] = {u"지정가매도", u"역지정가매도", u"호가감시매도"};
        // Types are 1-based and the tables 0-based, so this range check must stay ahead of the
        // indexing: type 2 on side 1 reads buys[1]. Any side other than 1 or 2 leaves here too,
        // since the choice below would take it for a sell.
        if (type < 1 || type > 3 || (side != 1 && side != 2))
            return {};
        return QString::fromUtf16(side == 1 ? buys[type - 1] : sells[type - 1]);
    }
    // Once executed is not 0 the type no longer counts; the side alone picks the word.
    return side == 1 ? QStringLiteral("매수") : side == 2 ? QStringLiteral("매도") : QString();
}

// The order number of an order key: characters 5 to 18, without the trailing blanks and
// the leading zeros.
QString OrderNumber(const QString& key)
{
    // A 14-character field "0000012300    " loses its blanks first and becomes "0000012300", then
    // its zeros, which leaves "12300". A field of zeros or a key of five characters or fewer gives
    // an empty number.
    QString number = key.mid(5, 14);
    while (number.endsWith(u' '))
        number.chop(1);
    int zeros = 0;
    while (zeros < number.size() && number.at(zeros) == u'0')
        ++zeros;
    return number.mid(zeros);
}

} // namespace

// Fills a record in one of two ways: a negative position describes a new line at the order click,
// any other reads the line at that index. A side of -1 means "take the side from the pane or the
// line"; another value overrides it. The order type is settled last, because it depends on the
// side and price found before.
tagANALOrderInfo CDrawBlock::GetANALOrderInfo(int position, int side)
{
    tagANALOrderInfo info;
    info.nKind = ANAL_TOOL_ORDER_LINE;
    info.nBlock = m_byBlockIndex;
    const CBasicBlock& pane = *m_pBasicBlock;
    if (position < 0) {
        // A new line where the button went down.
        info.font.strFontName = pane.GetBlockFontName();
        info.font.nFontSize = pane.GetBlockFontSize();
        info.font.nFontWeight = pane.GetBlockFontWeight();
        info.font.nFontItalic = pane.IsBlockFontItalic();
        info.crTextColor = pane.GetBlockTextColor();
        info.nIndexInterval = 0;
        info.bSide = BYTE(side != -1 ? side : int(pane.GetOrderPosImpType()));
        double price = CalcYVal(m_ptOrderSignal.y - m_rcBlock.top, 0);
        const double base = m_dCompareBaseValue;
        // On a ratio scale the value under the mouse is a percentage of the base, while an order
        // needs a price. With a base of 200, a value of 5 becomes 200 * 5 / 100 + 200 = 210. The
        // absolute base keeps a positive rate pointing upwards for a negative base: -200 and 5
        // give -190. A zero or unset base leaves the value as it is.
        if (m_bHasPrice == 1 && IsBaseRatioScale(nullptr) == 1 && base != DBL_MAX && base != 0.0
            && price != DBL_MAX)
            price = std::fabs(base) * price / 100.0 + base;
        info.dPrice = price;
        info.dLinePrice = price;
        info.nLineX = m_ptOrderSignal.x;
    } else {
        if (position >= m_arrTool.size())
            return info; // the pane checks positions first
        const CANALDraw* line = m_arrTool.at(position);
        info.strExtra = pane.GetBaseCode();
        info.strAcceptKey = line->GetOrderAcceptKey();
        info.nFillState = line->m_nOrderChegyulKind;
        info.strOrderKey = line->GetOrderKey();
        info.strReOrderKey = line->m_strReOrderKey;
        info.strAccount = line->m_strOrderAccount;
        // A line without a password of its own takes the pane's, so the record can carry one that
        // the line does not hold.
        info.strPassword = line->m_strOrderPassword.isEmpty() ? pane.GetOrderPassword() : line->m_strOrderPassword;
        info.dPrice = line->GetDataYValue(0);
        info.dLinePrice = line->GetDataYValue(2);
        info.nLineX = line->GetDataPoint_X(2);
        // On an order line m_nRightExtend holds the side, and further down m_nFullRegExtend holds
        // the quantity and m_nFullMoving the event flag.
        info.bSide = BYTE(side != -1 ? side : line->m_nRightExtend);
        const tagANALElementProperty pen = line->GetANALElmProperty(0);
        // The line has one pen and the record one for each side, so only the pen of side 1 or 2 is
        // filled. For another side, such as 4 or 5, both keep their defaults.
        tagANALPenInfo* sidePen = info.bSide == 1 ? &info.penSide1 : info.bSide == 2 ? &info.penSide2 : nullptr;
        if (sidePen)
            *sidePen = {pen.crColor, pen.nStyle, pen.nWidth};
        info.nLeftRatio = line->m_nLeftRatio;
        info.nRightValue = line->m_nRightValue;
        info.nFillBack = line->m_nFillRegion;
        info.crBackColor = line->m_crBackColor;
        info.nBorderShow = line->m_nBorderShow;
        info.crBorderColor = line->m_crBorderColor;
        info.nVolume = line->m_nFullRegExtend;
        info.font = line->m_textFont;
        info.crTextColor = line->m_crTextColor;
        info.bEvent = BYTE(line->m_nFullMoving);
        info.bFillStyle = BYTE(line->m_nFillStyle);
        info.nIndexInterval = line->m_nIndexInterval;
        info.strComment = line->m_strUserComment;
    }
    // A type of 0 stays 0. Any other is worked out afresh from side and price, so the record
    // follows a line that was dragged across the last price, whatever type the line stored.
    if (info.bFillStyle != 0)
        info.bFillStyle = BYTE(GetOrderPriceType(info.bSide, info.dPrice));
    return info;
}

// Tells a limit order (1) from a stop order (2) by comparing the price with the last one. With a
// last price of 100, a buy at 101 or a sell at 99 is 2; a buy or sell at exactly 100 is 1. A side
// other than 1 and 2 is always 1.
int CDrawBlock::GetOrderPriceType(int side, double price) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    ENPacketDataType column = PDT_CLOSE;
    if (LeadingNumber(pane.GetBaseCodeMarket()) == kTwoPriceMarket && m_bHasPrice == 1
        && pane.IsFX1TickBuySellType() == 1 && int(pane.GetFXBuySellType()) == 0) {
        // Here a buy is compared with the last value of the high column and a sell with that of
        // the low column, instead of the close.
        if (side == 1)
            column = PDT_HIGH;
        else if (side == 2)
            column = PDT_LOW;
    }
    const CPacketMemory* main = pane.GetPacket(0);
    const double last = main ? main->GetLastValue(column) : DBL_MAX;
    if (side == 1)
        return last < price ? 2 : 1;
    // Without data the last price is DBL_MAX, which lies above every ordinary price and would make
    // each sell a stop order, hence the extra test. The buy comparison needs none, as DBL_MAX is
    // never less than a price.
    if (side == 2)
        return last > price && last != DBL_MAX ? 2 : 1;
    return 1;
}

// Writes a record back into a line, the counterpart of GetANALOrderInfo. The accept key, the
// re-order key and the order type are not written, so the line keeps its own. Returns 0 when there
// is no record or no tool for the position.
int CDrawBlock::SetANALOrderInfo(const tagANALOrderInfo* info, int position)
{
    CANALDraw* line = info ? ToolForRecord(position) : nullptr;
    if (!line)
        return 0;
    const CBasicBlock& pane = *m_pBasicBlock;
    // A kind outside the known tools leaves the line's type unchanged.
    if (info->nKind >= ANAL_TOOL_TREND_LINE && info->nKind <= ANAL_TOOL_LAST)
        line->m_eANALToolType = ENANALToolType(info->nKind);
    line->SetTextFontInfo(info->font.strFontName, info->font.nFontSize, info->font.nFontWeight, info->font.nFontItalic);
    line->m_crTextColor = info->crTextColor;
    line->m_crBackColor = info->crBackColor;
    line->m_nFillRegion = info->nFillBack;
    line->m_crBorderColor = info->crBorderColor;
    line->m_nBorderShow = info->nBorderShow;
    line->m_nLeftRatio = info->nLeftRatio;
    line->m_nRightValue = info->nRightValue;
    line->m_nIndexInterval = info->nIndexInterval;
    line->m_strUserComment = info->strComment;
    line->m_nRightExtend = info->bSide;
    line->m_nOrderChegyulKind = info->nFillState;
    line->m_strOrderKey = info->strOrderKey;
    line->m_strOrderAccount = info->strAccount;
    line->m_strOrderPassword = info->strPassword;
    line->m_nFullRegExtend = info->nVolume;
    line->SetDataYValue(0, info->dPrice);
    line->SetDataYValue(2, info->dLinePrice);
    line->SetDataPoint_Y(2, CalcYPos(info->dLinePrice, nullptr));
    const int bar = CalcXIdx(info->nLineX);
    // CalcXIdx counts from the first visible bar, so the start index is added. An x that gives no
    // bar puts the point at the middle of the view: start 100 with 60 visible bars gives index
    // 130. The pixel x is still stored as the record has it.
    line->SetDataXIndex(2, pane.GetStartIndex() + (bar >= 0 ? bar : pane.GetPacketViewSize() / 2));
    line->SetDataPoint_X(2, info->nLineX);
    line->m_nFullMoving = info->bEvent;
    const tagANALPenInfo* pen = info->bSide == 1 ? &info->penSide1 : info->bSide == 2 ? &info->penSide2 : nullptr;
    if (pen)
        line->SetANALElmProperty(0, 1, DBL_MAX, pen->crColor, pen->nStyle, pen->nWidth);
    return 1;
}

QString CDrawBlock::GetSelANALOrderACCKey() const
{
    if (m_nSelTool < 0 || m_nSelTool >= m_arrTool.size())
        return {};
    return m_arrTool.at(m_nSelTool)->GetOrderAcceptKey();
}

// Builds the hover text piece by piece; width grows to the widest piece measured, so the caller
// must start it low. A position outside the tools returns empty text and leaves width alone.
QString CDrawBlock::GetANALValueText(int position, int& width)
{
    if (position < 0 || position >= m_arrTool.size())
        return {};
    const CANALDraw* tool = m_arrTool.at(position);
    const CBasicBlock& pane = *m_pBasicBlock;
    const int type = tool->m_eANALToolType;
    QString text;
    auto append = [&](const QString& piece) {
        width = std::max(width, GetTextWidth(m_pDC, piece));
        text += piece;
    };
    auto priceText = [&](double value) {
        // DBL_MAX marks a missing value and must reach the formatter unscaled.
        if (value != DBL_MAX && m_nDepressUnit != 0)
            value = GetDepressedValue(value, m_nDepressUnit);
        return GetYPacketStringOfFormat(value, GetFirstFloatPoint(), m_nValueFormat);
    };
    auto datePiece = [&](int n) { return ANALTipDateLine(pane, pane.GetPacket(0), tool->GetDataXIndex(n)); };
    auto pricePiece = [&](int n) { return QStringLiteral("가격:%1\n").arg(priceText(tool->GetDataYValue(n))); };

    append(QStringLiteral("%1$\n").arg(GetANALToolName(type)));
    const int points = tool->GetANALPointType();
    if (const int listed = ANALTipPointCount(*tool); listed > 0) {
        for (int n = 0; n < listed; ++n) {
            append(datePiece(n));
            append(pricePiece(n));
        }
    } else if (points == ANAL_NPOINT_ONE) {
        const bool order = type == ANAL_TOOL_ORDER_LINE;
        if (type != ANAL_TOOL_HORZ_LINE && !order)
            append(datePiece(0));
        if (type != ANAL_TOOL_VERT_LINE && !order)
            append(pricePiece(0));
        if (order) {
            const int executed = tool->m_nOrderChegyulKind;
            const QString typeText = OrderTypeText(executed, tool->m_nRightExtend, tool->m_nFillStyle);
            // The '$' that ends the title line serves as the insertion mark for the order's state.
            // This has to run while the text is only the title, since replace changes every '$'.
            // The title is then longer than when append measured it, so it is measured again.
            text.replace(u'$', executed == 0 ? QStringLiteral("<미체결>$") : QStringLiteral("<미결제>$"));
            width = std::max(width, GetTextWidth(m_pDC, text));
            // An order type or side without a word gives no type line at all.
            if (!typeText.isEmpty())
                append(QStringLiteral("주문유형:%1\n").arg(typeText));
            append(QStringLiteral("주문가격:%1\n").arg(priceText(tool->GetDataYValue(0))));
            append(QStringLiteral("주문수량:%1주\n").arg(GetYPacketStringOfFormat(tool->m_nFullRegExtend, 0, m_nValueFormat)));
            // State 1 shows the accept key; any other state shows the order number if there is a
            // key. A line with neither gets the trial wording only while its event flag is 0, and
            // otherwise no number line.
            if (executed == 1)
                append(QStringLiteral("체결번호:%1\n").arg(tool->GetOrderAcceptKey()));
            else if (!tool->GetOrderKey().isEmpty())
                append(QStringLiteral("주문번호:%1\n").arg(OrderNumber(tool->GetOrderKey())));
            else if (tool->m_nFullMoving == 0)
                append(QStringLiteral("주문번호:시험적용\n"));
        }
    }
    return text;
}

// Stores the tip's text and rectangle for the tool at this position. On a position outside the
// tools it returns 0 and the previous tip stays stored.
int CDrawBlock::GetANALTipInfo(int x, int y, int position)
{
    if (position < 0 || position >= m_arrTool.size())
        return 0;
    int width = -1;
    // Text comes before the rectangle, which needs both the text and the width measured here.
    m_strANALTipText = GetANALValueText(position, width);
    m_rcANALTipRect = ToolTipExRect(*this, m_pDC, CPoint(x, y), m_strANALTipText, width);
    // The pane's own tooltip takes these once its hover handling lands.
    return 1;
}
