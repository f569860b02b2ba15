/*
 * Stores, loads, copies, compares and names a Y layer with its volume record and its lists of
 * tools, indicators and other objects. StoreLayer and LoadLayer are two halves of one format and
 * must keep the same order; the price layer calls them too, before its own fields. Loading fills a
 * fresh record and copies it over this one once the whole read has succeeded.
 */
#include "ChartDialogs/PropertyYLAYER.h"

#include "fields/RecordLists.h"
#include "records/ANALFields.h"
#include "records/INDICAFields.h"
#include "records/OPTIMIZEFields.h"
#include "records/ObjectFields.h"
#include "records/VOLUMEFields.h"
#include "records/YLAYERFields.h"

#include <utility>

using namespace chart_properties;

KAVRA_IMPLEMENT_SERIAL(CProperty_YLAYER, CObject, 0)

CProperty_YLAYER::CProperty_YLAYER() = default;
CProperty_YLAYER::~CProperty_YLAYER() = default;

qsizetype CProperty_YLAYER::MinimumImageBytes()
{
    // The version, the axis settings and the trailing value; the lists may be left out.
    return 4 + MinimumBytes<CProperty_YLAYER>(0) + 4;
}

void CProperty_YLAYER::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayer(ar);
        return;
    }
    CProperty_YLAYER loaded;
    // Not part of the image: the reader must be told, as the writer was, whether the object lists
    // are there.
    loaded.m_leaveOutObjects = m_leaveOutObjects;
    loaded.LoadLayer(ar);
    if (ar.IsOk())
        CopyProperty(&loaded);
}

void CProperty_YLAYER::StoreLayer(CArchive& ar) const
{
    ar << m_version;
    ArchiveWriter writer(ar);
    DescribeFields(writer, *this);
    // The image of a layer showing the volume always holds a volume record.
    if (m_hasVolume == 1) {
        // With the flag at 1 but no record held, a default one is written: LoadLayer reads a
        // record whenever the flag is 1 and would otherwise take the next list's bytes for it.
        CProperty_VOLUME standIn;
        (m_volume ? *m_volume.get() : standIn).Serialize(ar);
    }
    auto& self = const_cast<CProperty_YLAYER&>(*this);
    // This flag is itself stored among the axis settings, so a reader learns from the image
    // whether the tools follow.
    if (!m_leaveOutAnal)
        StoreRecords(ar, self.m_analTools);
    if (!m_leaveOutObjects) {
        StoreRecords(ar, self.m_indicators);
        StoreRecords(ar, self.m_strategies);
        StoreRecords(ar, self.m_regions);
        StoreRecords(ar, self.m_fills);
        StoreRecords(ar, self.m_signals);
        StoreRecords(ar, self.m_patterns);
    }
    ar << m_trailingValue;
}

void CProperty_YLAYER::LoadLayer(CArchive& ar)
{
    qint32 storedVersion = 0;
    ar >> storedVersion;
    ArchiveReader reader(ar, storedVersion);
    DescribeFields(reader, *this);
    // The volume flag and the leave-out flag decide what is read next, so a failed read must stop
    // before they are used.
    if (!ar.IsOk())
        return;
    m_volume.reset();
    if (m_hasVolume == 1) {
        m_volume.make().Serialize(ar);
        if (!ar.IsOk())
            return;
    }
    if (!m_leaveOutAnal && !LoadRecords(ar, m_analTools))
        return;
    if (!m_leaveOutObjects) {
        // The same order as in StoreLayer; the first list that fails ends the reading.
        if (!LoadRecords(ar, m_indicators) || !LoadRecords(ar, m_strategies) || !LoadRecords(ar, m_regions) ||
            !LoadRecords(ar, m_fills) || !LoadRecords(ar, m_signals) || !LoadRecords(ar, m_patterns))
            return;
    }
    ar >> m_trailingValue;
}

void CProperty_YLAYER::CopyProperty(const CProperty_YLAYER* source)
{
    if (!source || source == this)
        return;
    // Only the layer's own part: a price layer copying a plain layer keeps its price fields.
    CProperty_YLAYER::operator=(*source);
}

// Returns 1 for different and 0 for equal. The trailing value and the object name take no part.
int CProperty_YLAYER::CompareProperty(const CProperty_YLAYER* other, int compareBindings,
                                      int compareAnalysisTools) const
{
    if (!other)
        return 1;
    Comparer comparer(false);
    DescribeFields(comparer, *this, *other);
    if (comparer.Differs())
        return 1;
    // Volume settings count only when both layers hold a record; a difference in the flag itself
    // has already been found among the fields.
    if (m_volume && other->m_volume && m_volume->CompareProperty(other->m_volume.get(), compareBindings))
        return 1;
    if (compareAnalysisTools == 1 && RecordsDiffer(m_analTools, other->m_analTools))
        return 1;
    const bool differs =
        RecordsDiffer(m_indicators, other->m_indicators,
                      [compareBindings](const CProperty_INDICA& a, const CProperty_INDICA& b) {
                          // Indicators need their own comparison here because the bindings switch
                          // has to be passed on to them.
                          return a.CompareProperty(&b, compareBindings) != 0;
                      }) ||
        RecordsDiffer(m_strategies, other->m_strategies) || RecordsDiffer(m_regions, other->m_regions) ||
        RecordsDiffer(m_fills, other->m_fills) || RecordsDiffer(m_signals, other->m_signals) ||
        RecordsDiffer(m_patterns, other->m_patterns);
    return differs ? 1 : 0;
}

QString CProperty_YLAYER::GetName() const
{
    // Only fills and indicators count towards the name; strategies, regions, signals and patterns
    // do not.
    const qsizetype objects = m_fills.size() + m_indicators.size();
    if (objects < 1 && m_hasVolume == 0)
        return QString();
    if (m_hasVolume == 1 && m_paneKind == 1)
        return QStringLiteral("거래량");
    QString name;
    if (!m_indicators.isEmpty())
        name = m_indicators[0].m_logicName;
    else if (!m_fills.isEmpty())
        name = m_fills[0].m_logicName;
    // The first object gives the name and the rest are counted: two indicators and one fill make 3
    // objects, so the first indicator's name is followed by "(외 2)".
    if (objects > 1)
        name += QStringLiteral("(외 %1)").arg(objects - 1);
    return name;
}
