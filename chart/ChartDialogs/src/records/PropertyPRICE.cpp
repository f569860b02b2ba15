/*
 * Stores, loads, copies and compares the price layer: a Y layer's image first, then a second
 * version number and the price fields.
 */
#include "ChartDialogs/PropertyPRICE.h"

#include "fields/RecordLists.h"
#include "records/PRICEFields.h"

using namespace chart_properties;

KAVRA_IMPLEMENT_SERIAL(CProperty_PRICE, CProperty_YLAYER, 0)

CProperty_PRICE::CProperty_PRICE()
{
    m_version = kCurrentVersion;
    m_layerId = 0;
    m_paneKind = 0;
}

CProperty_PRICE::~CProperty_PRICE() = default;

qsizetype CProperty_PRICE::MinimumImageBytes()
{
    // The 4 is the version that Serialize writes a second time, between the layer's image and the
    // price fields.
    return CProperty_YLAYER::MinimumImageBytes() + 4 + MinimumBytes<CProperty_PRICE>(0);
}

void CProperty_PRICE::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayer(ar);
        ar << m_version;
        ArchiveWriter writer(ar);
        DescribeFields(writer, std::as_const(*this));
        return;
    }
    CProperty_PRICE loaded;
    // This switch is not in the image, so the fresh record must take it from the caller before the
    // layer's lists are read.
    loaded.m_leaveOutObjects = m_leaveOutObjects;
    loaded.LoadLayer(ar);
    // The version again: it tells whether the bindings are there.
    qint32 storedVersion = 0;
    ar >> storedVersion;
    ArchiveReader reader(ar, storedVersion);
    DescribeFields(reader, loaded);
    // A failed read returns before the copy, so this record keeps its former contents.
    if (!ar.IsOk())
        return;
    loaded.m_version = kCurrentVersion;
    CopyProperty(&loaded);
}

void CProperty_PRICE::CopyProperty(const CProperty_PRICE* source)
{
    // Assigns the whole record, the layer's part included.
    if (source && source != this)
        *this = *source;
}

QString CProperty_PRICE::GetName() const
{
    return QStringLiteral("가격차트");
}

int CProperty_PRICE::CompareProperty(const CProperty_PRICE* other, int compareBindings,
                                     int compareAnalysisTools) const
{
    if (!other || CProperty_YLAYER::CompareProperty(other, compareBindings, compareAnalysisTools))
        return 1;
    return CompareRecords(*this, other, compareBindings == 1);
}
