#include "ChartPaint/BasicBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "FormulaCalc/Calculator.h"
#include "FormulaCalc/LastBarFormula.h"

#include <bit>
#include <cfloat>
#include <cstdint>

// The lines of one object as followed: made from `key`, one formula per line (null where the
// line is not calculated); `followed` false when a line's formula cannot be followed.
struct CBasicBlock::LastBarLines {
    QByteArray key;
    bool followed = false;
    std::vector<std::unique_ptr<CLastBarFormula>> lines;
    // Per line, a value the element held that a fresh reading of the bars did not give (bars
    // before the newest that a front drop or a correction changed after they were written):
    // the bar and the value, so that the bars are not read again at every tick for it.
    std::vector<std::pair<int, double>> accepted;
};

namespace {

double Masked(const CLastBarFormula& line, int bar, double value)
{
    return bar >= line.StartIndex() ? value : DBL_MAX;
}

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Brings a line's state to the bar count: the bars that arrived since are taken as final,
// any other change reads the bars again. Then the newest final bar the element holds must
// be the one the state gives, or the bars before changed: they are read again, and the
// element's value there is remembered as accepted.
bool Settle(CLastBarFormula& line, std::pair<int, double>& accepted, const CObjectIndex& object, int element,
            const CPacketMemory& store, int dataCount, int added)
{
    const int held = dataCount - added; // the values the element holds
    if (object.GetObjPacketCount(element, PDT_CLOSE) != held)
        return false;
    const int before = line.Bars();
    const bool ok = before < dataCount && before >= held - 1 && before >= 1 ? line.Advance(store, dataCount - before)
                                                                            : before == dataCount;
    const int check = held - (added == 0 ? 2 : 1);
    if (check < 0)
        return ok || line.Prime(store, dataCount);
    const double stored = object.GetObjLogicData(element, check);
    if (ok && (SameBits(stored, Masked(line, check, line.ValueAt(check)))
               || (accepted.first == check && SameBits(stored, accepted.second))))
        return true;
    if (!line.Prime(store, dataCount))
        return false;
    accepted = {check, stored};
    return true;
}

} // namespace

void CBasicBlock::ForgetLastBarState(const CObjectIndex* object)
{
    if (!m_LastBarLines)
        return;
    if (object)
        m_LastBarLines->remove(object);
    else
        m_LastBarLines->clear();
}

bool CBasicBlock::FollowLastBar(CObjectIndex& object, CCalculator& calc, ENDataParsingType type, int n,
                                int dataCount, const QByteArray& key,
                                const std::function<std::unique_ptr<CLastBarFormula>(int)>& compile,
                                const std::function<bool(int)>& calculated)
{
    const CPacketMemory* store = calc.m_pPacketMemory;
    const int added = type == DPT_APPENDED ? n : 0;
    if ((type != DPT_LAST_BAR && type != DPT_APPENDED) || m_WeightSize != 0 || !store
        || store->GetPacketSize() != dataCount || dataCount < 2 || added >= dataCount
        || added > CLastBarFormula::kKeptValues)
        return false;
    if (!m_LastBarLines)
        m_LastBarLines = std::make_shared<QHash<const CObjectIndex*, std::shared_ptr<LastBarLines>>>();
    std::shared_ptr<LastBarLines>& entry = (*m_LastBarLines)[&object];
    if (!entry || entry->key != key) {
        entry = std::make_shared<LastBarLines>();
        entry->key = key;
        entry->followed = true;
        for (int e = 0; e < object.GetObjElementCount(); ++e) {
            std::unique_ptr<CLastBarFormula> line = calculated(e) ? compile(e) : nullptr;
            if (calculated(e) && !line)
                entry->followed = false;
            entry->lines.push_back(std::move(line));
        }
        entry->accepted.assign(entry->lines.size(), {-1, 0.0});
    }
    if (!entry->followed)
        return false;

    // Every line's new values first: a line that cannot follow leaves the object untouched.
    const int count = added == 0 ? 1 : added;
    std::vector<std::vector<double>> values(entry->lines.size());
    for (size_t e = 0; e < entry->lines.size(); ++e) {
        CLastBarFormula* line = entry->lines[e].get();
        if (!line)
            continue;
        double last = 0.0;
        if (!Settle(*line, entry->accepted[e], object, int(e), *store, dataCount, added) || !line->LastValue(*store, &last))
            return false;
        for (int b = dataCount - count; b < dataCount - 1; ++b)
            values[e].push_back(Masked(*line, b, line->ValueAt(b)));
        values[e].push_back(Masked(*line, dataCount - 1, last));
    }
    for (size_t e = 0; e < entry->lines.size(); ++e) {
        const CLastBarFormula* line = entry->lines[e].get();
        if (!line)
            continue;
        for (double v : values[e])
            type == DPT_LAST_BAR ? object.UpdateObjLogicData(int(e), v) : object.AddObjLogicData(int(e), v);
    }
    return true;
}
