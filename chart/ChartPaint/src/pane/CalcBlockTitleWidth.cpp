// The width of one object's item of a special-chart block's title line, which the item
// before it keeps free before the right edge (the wrap rule). Cycle and indicator items are
// measured from the pieces their drawing walks, so the width is what the drawing advances:
// the marker's 8 pixels and each text's width plus one. Price and volume items follow their
// own sums; other kinds show the marker only.
#include "CalcBlock.h"
#include "CheckedPacketValue.h"
#include "TitlePieces.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kMarkerWidth = 8;    // the marker and the gap after it
constexpr int kMarkerOnlyWidth = 5;
constexpr int kPriceTextsExtra = 8;
constexpr int kVolumeNameExtra = 6;
constexpr int kSpecialSeries = 7;  // the pane's store of the special chart's own series
constexpr int kDateFormat = 18;
constexpr int kTitlePointAndFigure = 11;

} // namespace

int CCalcBlock::GetTitleObjWidth(QPainter* pDC, int nObj, int nIndex)
{
    CObjectIndex* object = GetIndexObject(nObj);
    if (!pDC)
        pDC = m_pDC;
    if (!object || !pDC || !m_pBasicBlock)
        return kMarkerOnlyWidth;
    CBasicBlock& pane = *m_pBasicBlock;
    // The item shows the bar within the view (the last one for a negative index), as the
    // drawing does.
    int j = nIndex < 0 ? pane.GetEndIndex() : nIndex;
    if (object->GetObjectKindType() != OBJECT_KIND_PRICE)
        j = std::clamp(j, std::min(pane.GetStartIndex(), pane.GetEndIndex()), pane.GetEndIndex());
    const CPacketMemory* series = pane.GetPacket(kSpecialSeries);
    const auto scaled = [&](double v) {
        return v != DBL_MAX && m_nVolFmtOption != 0 ? GetDepressedValue(v, m_nVolFmtOption) : v;
    };
    const auto value = [&](ENPacketDataType column, int at) { return scaled(CheckedValueAt(series, column, at)); };

    switch (object->GetObjectKindType()) {
    case OBJECT_KIND_PRICE: {
        const int decimals = GetObjFloatPoint(object);
        double close = value(PDT_CLOSE, j);
        double date = CheckedValueAt(series, PDT_DATETIME, j);
        if (m_nPriceKind == kTitlePointAndFigure && nIndex < 0) {
            // The live column: the last real-time value at the time of the last update.
            close = scaled(m_dLastRealValue);
            date = pane.GetPNFLastDateTime();
        }
        const QString head = QStringLiteral("%1 종:%2(")
                                 .arg(GetXPacketStringOfFormat(date, kDateFormat, 0, 0),
                                      GetYPacketStringOfFormat(close, decimals, m_nPriceFmtOption));
        const QString change = TitleChangeText(close, value(PDT_CLOSE, j - 1), decimals, m_nPriceFmtOption, nullptr,
                                               QStringLiteral("0.00% 0"));
        return GetTextWidth(pDC, head) + GetTextWidth(pDC, change) + GetTextWidth(pDC, GetPriceTitleTail(object, j))
             + kPriceTextsExtra;
    }
    case OBJECT_KIND_VOLUME: {
        int width = GetTextWidth(pDC, object->GetObjLogicName()) + kVolumeNameExtra;
        const int P = pane.GetTitleDspType();
        if (P == 2 || P == 3)
            width += 1 + GetTextWidth(pDC, QStringLiteral("(%1)").arg(GetYPacketStringOfFormat(
                                                  value(PDT_VOLUME, j), GetObjFloatPoint(object), m_nPriceFmtOption)));
        return width;
    }
    case OBJECT_KIND_INDICATOR:
    case OBJECT_KIND_CYCLE:
        break;
    default:
        return kMarkerOnlyWidth;
    }

    TitlePieces pieces;
    MakeTitleTextPieces(pieces, *object, j, 0);
    // Measuring leaves the caller's font as it found it.
    std::optional<QFont> callersFont;
    int width = kMarkerWidth;
    for (const TitlePiece& piece : pieces) {
        if (piece.font != TitlePiece::KeepFont && !callersFont)
            callersFont = pDC->font();
        SetTitleTextFont(pDC, piece.font);
        width += GetTextWidth(pDC, piece.text) + 1;
    }
    if (callersFont)
        pDC->setFont(*callersFont);
    return width;
}
