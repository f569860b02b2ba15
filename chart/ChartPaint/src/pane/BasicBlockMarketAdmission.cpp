// Whether a market-data series can be had for the pane's item and period, read from the
// series' definition file, and the data bindings of the price, volume and other objects.
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"
#include "LeadingNumber.h"
#include "LogicFilePaths.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/MarketCodes.h"
#include "platform/Profile.h"

namespace {

// The definition keys are read into buffers of 30 wide characters.
constexpr int kKeyText = 29;
constexpr int MARKET_OPTIONS = 34;
constexpr int MARKET_INDEX_OPTIONS = 4;
constexpr int ADMISSION_DAILY_PERIOD = 4;

// An integer text as the definitions hold it: leading blanks, then digits; 0 without.
int IntOf(const QString& text)
{
    return LeadingNumber(text.trimmed());
}

bool IsProgramTrading(const QString& name)
{
    return name == QStringLiteral("프로그램_차익") || name == QStringLiteral("프로그램_비차익")
           || name == QStringLiteral("프로그램_전체");
}

} // namespace

int CBasicBlock::CheckEnableAddObject(ENObjectYScaleType yScale, const QString& name) const
{
    // A name that could leave the market folder has no definition.
    const QString file = SettingsFileIn(&GetPath_Logic_Market, m_PathChtSys, m_PathChtUser, name);
    const QString section = GetYScaleSectionName(yScale);
    if (file.isEmpty() || section.isEmpty() || !LogicFileExists(file))
        return -1;
    const auto key = [&](const char* k) {
        return GetPrivateProfileString(section, QString::fromLatin1(k), QString(), file).left(kKeyText);
    };
    const QString periods = key("Period");
    const QString requests = key("TRCode");
    const int useKind = IntOf(key("UseGubun"));
    const int request = IntOf(GetMarketQueryDSO(requests, periods));
    const int market = IntOf(m_BaseCodeMarket);
    if (!HasDataForMarket(request, useKind, market, IntOf(m_ChtTRNumber)))
        return -1;
    if (IsProgramTrading(name)) {
        if (m_PacketPeriodType >= ADMISSION_DAILY_PERIOD)
            return 0;
    } else if (!HasDataForCompression(request, m_PacketPeriodType)) {
        return 0;
    }
    if (name == QStringLiteral("파생분석_내재변동성")) {
        if (market != MARKET_OPTIONS && market != MARKET_INDEX_OPTIONS)
            return -1;
        return m_PacketPeriodType == ADMISSION_DAILY_PERIOD ? 1 : 0;
    }
    return 1;
}

int CBasicBlock::AddDataBinding(ENObjectKindType kind, int first, int second, const QString& firstText,
                                const QString& secondText, int third, int block, int position)
{
    const tagDataBindingInfo binding{first, second, firstText, secondText, third};
    if (kind == OBJECT_KIND_PRICE || kind == OBJECT_KIND_VOLUME) {
        AddDataBinding(kind, binding);
        return int(kind == OBJECT_KIND_PRICE ? m_PriceBindings.size() : m_VolumeBindings.size());
    }
    if (block < 0 || position < 0 || !CheckBlockIndex(block, "AddDataBinding"))
        return -1;
    CObjectIndex* object = m_DrawBlocks.at(block)->GetIndexObject(position);
    if (!object)
        return -1;
    object->AddDataBinding(first, second, firstText, secondText, third);
    return object->GetDataBindingCount();
}

void CBasicBlock::ClearDataBindingInfo(ENObjectKindType kind, int block, int position)
{
    if (kind == OBJECT_KIND_PRICE) {
        m_PriceBindings.clear();
        return;
    }
    if (kind == OBJECT_KIND_VOLUME) {
        m_VolumeBindings.clear();
        return;
    }
    if (block < 0 || position < 0 || !CheckBlockIndex(block, "ClearDataBindingInfo"))
        return;
    if (CObjectIndex* object = m_DrawBlocks.at(block)->GetIndexObject(position))
        object->ClearDataBindingInfo();
}
