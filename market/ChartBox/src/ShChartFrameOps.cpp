// What a form script can do to the chart control's frames as a whole: add a frame showing
// the focused one's item, tick or clear every frame's link box, make the linked frames follow
// the focused one in one respect, recolour every frame's chart, copy the focused frame's
// setting to the others, write its drawings out, and keep the whole arrangement to build it
// again later.
#include "ChartBox/ShChart.h"

#include "ChartBoxLog.h"

#include "ChartDialogs/CharTotProperty.h"

#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartHostTypes.h"

#include "LogService/Log.h"

#include <QVariantList>

#include <array>

namespace {

constexpr int kAddFrame = 16;      // the frame-set change that adds one frame
constexpr int kSameItem = 28;      // the first of the follow kinds: item, period, settings,
constexpr int kSameDrawings = 32;  // date range, drawings
constexpr int kSkinColourCount = 7;

void LogRefused(int line, const char* text)
{
    CLog::SetInfo(line, kChartBoxLogSource, CLog::LOG_ERROR);
    CLog::Log(text);
}

} // namespace

int CShChart::fnAddFrame(void* args, const QString& format, void*& result)
{
    if (!m_pChart)
        return 0;
    // Refused at twelve frames, with the control's own message.
    return m_pChart->OnImpFrameResize(ENResizeObjectList(kAddFrame), 0) >= 0 ? 1 : 0;
}

int CShChart::fnLinkFrames(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kChartBoxLogSource) || !m_pChart)
        return 0;
    m_pChart->SetFrameSyncEvent(values.value(0, 1).toInt() != 0 ? 1 : 0);
    return 1;
}

int CShChart::fnMakeSameConfig(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kChartBoxLogSource) || !m_pChart)
        return 0;
    const int kind = values.value(0).toInt();
    if (kind < kSameItem || kind > kSameDrawings) {
        LogRefused(__LINE__, "MakeSameConfig knows the kinds 28 (item) to 32 (drawings) only");
        return 0;
    }
    return m_pChart->MakeSameAllConfig(ENChartDataEventType(kind));
}

int CShChart::fnSetSkinColors(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kChartBoxLogSource) || !m_pChart)
        return 0;
    if (values.size() < kSkinColourCount) {
        LogRefused(__LINE__, "SetSkinColors takes seven colours");
        return 0;
    }
    std::array<unsigned long, kSkinColourCount> c{};
    for (int i = 0; i < kSkinColourCount; ++i)
        c[size_t(i)] = (unsigned long)(values.value(i).toLongLong() & 0xFFFFFF);
    m_pChart->ChangeSkinColors(c[0], c[1], c[2], c[3], c[4], c[5], c[6], 1);
    return 1;
}

int CShChart::fnSetSkinColor(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kChartBoxLogSource) || !m_pChart)
        return 0;
    const int slot = values.value(2).toInt();
    if (slot < 0 || slot > 24) {
        LogRefused(__LINE__, "SetSkinColor knows the slots 0 to 24 only");
        return 0;
    }
    const auto colour = (unsigned long)(values.value(0).toLongLong() & 0xFFFFFF);
    // Read back from the chart first, applied at once and drawn.
    m_pChart->ChangeSkinColors(colour, values.value(1).toInt(), slot, 1, 1, 1);
    return 1;
}

int CShChart::fnCopyFrameSettings(void* args, const QString& format, void*& result)
{
    if (!m_pChart)
        return 0;
    const int focused = m_pChart->GetCurrentChartID();
    // The frame's own record, refreshed from what it shows (with its event rules); the frames
    // given it take copies.
    CProperty_BASE* setting = m_pChart->GetChartGlobalProperty(focused, 1, 1);
    if (!setting)
        return 0;
    for (int i = 0; i < m_pChart->GetChartFrameSize(); ++i)
        if (const int id = m_pChart->GetChartID(i); id != focused)
            m_pChart->ChangeChartGlobalProperty(id, setting);
    return 1;
}

int CShChart::fnSaveDrawings(void* args, const QString& format, void*& result)
{
    if (!m_pChart)
        return 0;
    // Unchanged (no drawing on the focused frame, nothing marked) or no frame: nothing to write.
    if (m_pChart->IsChangedChartProperty(1) <= 0)
        return 0;
    return m_pChart->SaveAutoAnalList(m_pChart->GetCurrentChartID()).isEmpty() ? 0 : 1;
}

int CShChart::fnKeepArrangement(void* args, const QString& format, void*& result)
{
    if (!m_pChart)
        return 0;
    // A new record with every frame's setting refreshed from what the frame shows; null
    // before the control has its window.
    std::unique_ptr<CCharTotProperty> kept(m_pChart->GetChartTotProperty(1));
    if (!kept)
        return SetResultText(QStringLiteral("0"), result);
    m_pKeptArrangement = std::move(kept);
    return SetResultText(QString::number(m_pKeptArrangement->GetChartCount()), result);
}

int CShChart::fnRestoreArrangement(void* args, const QString& format, void*& result)
{
    if (!m_pChart || !m_pKeptArrangement) {
        LogRefused(__LINE__, "RestoreArrangement without a kept arrangement");
        return SetResultText(QStringLiteral("0"), result);
    }
    // The control takes the frames' settings out of the record (it comes back without
    // them), so the record is let go: restoring it again would leave the chart without
    // frames.
    std::unique_ptr<CCharTotProperty> kept = std::move(m_pKeptArrangement);
    m_pChart->ChangeChartTotProperty(kept.get(), 1);
    // The frames are new: each asks for the newest bars of the item and period its setting
    // names, as the box's further frames do at the start.
    for (int i = 0; i < m_pChart->GetChartFrameSize(); ++i) {
        const int id = m_pChart->GetChartID(i);
        if (id < 0)
            continue;
        tagCommRequest record = m_pChart->GetChartCommInfoByID(id);
        if (!record.strCode.trimmed().isEmpty())
            RequestNewestBars(id, record);
    }
    return SetResultText(QStringLiteral("1"), result);
}

int CShChart::fnSplitCompared(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kChartBoxLogSource) || !m_pChart || values.isEmpty())
        return 0;
    const int split = values.at(0).toInt() == 1 ? 1 : 0;
    return SetResultText(QString::number(m_pChart->ReposCompareLists(m_pChart->GetCurrentChartID(), split, 1)), result);
}
