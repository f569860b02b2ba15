// The chart window's switches of a pane's layout and display: the block arrangement, the
// time axis, the multiple-period view, mouse tracing and region zoom, the time-zone shift
// of the price series and the market-map settings.
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "CalcBlock.h"
#include "IndicaNames.h"
#include "PaneLog.h"

#include "axes/XLayer.h"

#include "ChartKernel/PacketMemory.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>

void CBasicBlock::ChangeBlockArrange(int type)
{
    m_BlockArrange = type;
    m_BlockArrangeImp = type;
    ResizeBasicBlock(CRect(), 100);
}

void CBasicBlock::ChangeBlockArrange()
{
    if (m_BlockArrange >= 0 && m_BlockArrange <= 2)
        m_BlockArrange = (m_BlockArrange + 1) % 3;
    m_BlockArrangeImp = m_BlockArrange;
    ResizeBasicBlock(CRect(), 100);
}

int CBasicBlock::GetVerticalXLayerHeight() const
{
    return m_pXLayer ? m_pXLayer->CalcVerticalHeight(m_XAxisDataFormat) : 0;
}

void CBasicBlock::LayOutTimeAxis()
{
    if (m_ShowXLayer == 1) {
        const int height = GetVerticalXLayerHeight();
        if (m_pXLayer) {
            m_pXLayer->m_rcLayer = m_BlockRegion;
            m_pXLayer->m_rcLayer.top = m_BlockRegion.bottom - height;
        }
        m_BasicBlockRegion.bottom = m_BlockRegion.bottom - height;
    } else {
        if (m_pXLayer)
            m_pXLayer->m_rcLayer = CRect();
        m_BasicBlockRegion.bottom = m_BlockRegion.bottom;
    }
}

void CBasicBlock::ChangeShowXLayer(int show)
{
    if (m_ShowXLayer == show)
        return;
    m_ShowXLayer = show;
    LayOutTimeAxis();
}

void CBasicBlock::ChangeVerticalXLayer(int vertical)
{
    // A pane whose time axis was deleted has no labels to turn.
    if (!m_pXLayer || m_pXLayer->m_bVertical == vertical)
        return;
    m_pXLayer->m_bVertical = vertical;
    LayOutTimeAxis();
}

void CBasicBlock::ChangeMARegionBox(int mode)
{
    if (mode != 0 && mode != 1)
        return;
    bool found = false;
    for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        if (!block)
            continue;
        for (CObjectIndex* object : std::as_const(block->m_arrObject)) {
            if (!object || object->GetObjLogicName() != indica::PriceMAName)
                continue;
            found = true;
            object->ChangeMARegionBox(IsMAPriceBoxHighLow(), mode);
        }
    }
    if (!found)
        AddFMChartObj(ENObjectKindType(2), 0, indica::PriceMAName, -1, 0, nullptr, 1);
}

void CBasicBlock::ChangeMultiPeriodInfo(int step)
{
    const int period = m_PacketPeriodType;
    int v = GetMultiPeriodInfo(period);
    if (step == 1) {
        if (m_MultiPeriodHighLow == 1)
            --v;
        else if (m_MultiPeriodHighLow == 0)
            ++v;
    } else if (m_MultiPeriodHighLow == 1) {
        // The next even value (a view that is off starts at 0).
        v += v < 0 || v % 2 != 0 ? 1 : 2;
    } else if (m_MultiPeriodHighLow == 0) {
        // The next odd value.
        v += v % 2 == 0 ? 1 : 2;
    } else {
        v += 2;
    }
    switch (period) {
    case 0:
        if (v > 11)
            v = -1;
        break;
    case 1:
    case 5:
    case 6:
        if (v > 3)
            v = -1;
        break;
    case 2:
        // Hourly minute charts have no views below four.
        if (GetPacketFreqValues(2) >= 60 && v >= 0 && v <= 3)
            v = 4;
        if (v > 7)
            v = -1;
        break;
    case 4:
        if (v > 7)
            v = -1;
        break;
    default:
        break;
    }
    SetMultiPeriodInfo(period, v);
}

void CBasicBlock::ChangeMouseTraceActive(int active, int copy)
{
    if (active != 0 || m_MouseStartTracing != 1)
        return;
    // The chart area's picture copied back erases the cross-hair.
    if (copy == 1)
        CopyMemDC();
    m_MouseStartTracing = 0;
    m_MouseTraceDrawStart = 1;
    m_OldMouseTracePos = CPoint(-1, -1);
}

void CBasicBlock::DoMouseRegionExpand(int on)
{
    InitMouseRegionPos();
    m_MouseRegionExpand = on;
    m_MouseRegionDrawStart = 1;
    m_OldMouseRegionPos = CPoint(-1, -1);
}

namespace {

// A YYYYMMDDhhmmss stamp as a civil date-time; invalid when it names none.
QDateTime CivilDateTime(double stamp)
{
    if (!std::isfinite(stamp) || stamp < 0 || stamp != std::floor(stamp))
        return {};
    const qint64 v = qint64(stamp);
    const int second = int(v % 100), minute = int(v / 100 % 100), hour = int(v / 10000 % 100);
    const int day = int(v / 1000000 % 100), month = int(v / 100000000 % 100), year = int(v / 10000000000LL);
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (year < 1900 || !date.isValid() || !time.isValid())
        return {};
    // Civil arithmetic in UTC: no zone of the machine's moves a stamp by its own rules.
    return QDateTime(date, time, QTimeZone::utc());
}

} // namespace

int CBasicBlock::ChangeMainGMTTimeDiff(int hours)
{
    if (hours == 0 || m_PacketPeriodType >= 4)
        return 0;
    CPacketMemory* main = GetPacket(0);
    if (!main)
        return 0;
    const int count = GetPacketTotSize();
    QList<double> shifted;
    shifted.reserve(count);
    // The whole series first: one stamp that is no date-time leaves every stamp as it was.
    for (int i = 0; i < count; ++i) {
        const double stamp = main->GetValue(PDT_DATETIME, i);
        const QDateTime when = CivilDateTime(stamp);
        if (!when.isValid()) {
            qCWarning(lcChartPane) << "time-zone shift refused: bar" << i << "has no date-time" << stamp;
            return 0;
        }
        shifted.append(when.addSecs(-qint64(hours) * 3600).toString(QStringLiteral("yyyyMMddhhmmss")).toDouble());
    }
    for (int i = 0; i < count; ++i)
        main->Update(i, PDT_DATETIME, shifted.at(i));
    if (m_pBlockChain)
        m_pBlockChain->DrawBlockChain(DPT_WHOLE);
    return 1;
}

void CBasicBlock::ChangeMMConfigProperty(const tagMarketMapConfigInfo* config)
{
    // Without a special-chart block there is no market map to configure.
    CCalcBlock* calc = GetCalcBlock(0);
    if (!config || !calc)
        return;
    calc->ChangeMMConfigProperty(*config);
    if (m_pBlockChain)
        m_pBlockChain->DrawBlockChain(DPT_WHOLE);
}
