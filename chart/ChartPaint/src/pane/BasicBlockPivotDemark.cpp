#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"

#include "ChartPaint/KeptSettingsFiles.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <memory>

namespace {

// The lines of each indicator and the level slot (0-7) each fills.
struct LevelLine {
    const char16_t* name;
    int slot;
};
constexpr LevelLine kPivotLines[] = {
    {u"중심선", 0}, {u"1차지지선", 1}, {u"2차지지선", 2}, {u"2차저항선", 3}, {u"1차저항선", 4},
};
constexpr LevelLine kDemarkLines[] = {{u"목표기준가", 5}, {u"목표저가", 6}, {u"목표고가", 7}};

} // namespace

void CBasicBlock::CalcBaseLinePivotDemark(int force, int redraw)
{
    if ((force == 0 && m_PivotDemark[0] != DBL_MAX) || m_BaseLineCount <= 0)
        return;
    m_PivotDemark.fill(DBL_MAX);
    CDrawBlock* price = GetPriceChtBlock(1);
    if (!price)
        return;
    auto fill = [&](const QString& logicName, const auto& lines, int walked) {
        auto object = std::make_unique<CObjectIndex>(OBJECT_KIND_INDICATOR, YSCALE_PRICE, logicName);
        object->SetObjTypeName(QStringLiteral("IndicatorObject"));
        object->SetPathChtSys(m_PathChtSys);
        object->SetPathChtUser(m_PathChtUser);
        // Each pane a restore builds sets its base lines: inside a reading scope a missing
        // logic is looked for once, not once a pane (the three places of a missing file's
        // look-up each list a folder).
        if (object->FindObjLogicFile(&KeptFileIsFile).isEmpty() || object->LoadNewObjLogicDB(1, 0, 0) != 1)
            return;
        price->Calculate(object.get());
        // The lines are matched by name: a logic may hold them in any order.
        for (int e = 0; e < std::min(walked, object->GetObjElementCount()); ++e) {
            const CObjectElement* element = object->GetObjElement(e);
            for (const LevelLine& line : lines)
                if (element->GetElmLogicName() == QString::fromUtf16(line.name) && element->GetElementPacket())
                    m_PivotDemark[line.slot] = element->GetElementPacket()->GetLastValue(PDT_CLOSE);
        }
    };
    fill(QStringLiteral("Pivot"), kPivotLines, 5);
    fill(QStringLiteral("Demark"), kDemarkLines, 3);
    if (redraw == 1)
        RedrawBlockChain();
}
