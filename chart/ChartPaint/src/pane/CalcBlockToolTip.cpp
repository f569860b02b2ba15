// The tooltip of a drawing tool of a special-chart block: the tool's name, then the date and
// price of each point, the dates read from the special chart's own bars (the price data on
// the scatter charts).
#include "CalcBlock.h"

#include "ToolTipExSupport.h"

#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartDialogs/ToolKinds.h"

#include <algorithm>

namespace special_tool_tip {

constexpr int kSpecialSeries = 7;
constexpr int kScatter = 15, kValueAxisKind = 36;

} // namespace special_tool_tip

QString CCalcBlock::GetANALToolTipText(int nTool, int* pWidth)
{
    namespace stt = special_tool_tip;
    const CANALDraw* tool = m_arrTool.value(nTool);
    if (!tool || !m_pBasicBlock)
        return QString();
    if (m_pMemDC && m_pMemDC->GetDibCDC())
        m_pDC = m_pMemDC->GetDibCDC();
    const CBasicBlock& pane = *m_pBasicBlock;
    const int type = tool->m_eANALToolType;
    const CPacketMemory* dates =
        pane.GetPacket(m_nPriceKind == stt::kScatter || m_nPriceKind == stt::kValueAxisKind ? 0 : stt::kSpecialSeries);
    QString text;
    const auto append = [&](const QString& line) {
        if (pWidth && m_pDC)
            *pWidth = std::max(*pWidth, GetTextWidth(m_pDC, line));
        text += line;
    };
    const auto dateLine = [&](int n) { append(ANALTipDateLine(pane, dates, tool->GetDataXIndex(n))); };
    const auto priceLine = [&](int n) {
        double value = tool->GetDataYValue(n);
        if (value != DBL_MAX && m_nVolFmtOption != 0)
            value = GetDepressedValue(value, m_nVolFmtOption);
        append(QStringLiteral("가격:%1\n").arg(GetYPacketStringOfFormat(value, GetFirstFloatPoint(), m_nPriceFmtOption)));
    };

    // A free line's points are too many to list: its title alone, without a line break.
    append((type == ANAL_TOOL_FREE_LINE ? QStringLiteral("%1$") : QStringLiteral("%1$\n")).arg(GetANALToolName(type)));
    if (tool->m_eANALPointType == ANAL_NPOINT_ONE) {
        if (type != ANAL_TOOL_HORZ_LINE)
            dateLine(0);
        if (type != ANAL_TOOL_VERT_LINE)
            priceLine(0);
    }
    for (int n = 0; n < ANALTipPointCount(*tool); ++n) {
        dateLine(n);
        priceLine(n);
    }
    return text;
}

int CCalcBlock::MakeANALToolTipEx(CPoint ptAnchor, int nTool)
{
    if (nTool < 0 || nTool >= m_arrTool.size() || !m_pBasicBlock)
        return 0;
    int width = -1;
    const QString text = GetANALToolTipText(nTool, &width);
    m_pBasicBlock->SetToolTipExText(text);
    m_pBasicBlock->SetToolTipExRect(ToolTipExRect(*this, m_pDC, ptAnchor, text, width));
    return 1;
}
