#include "ChartDialogs/PropertyBASE.h"

#include "fields/RecordLists.h"
#include "records/BASEFields.h"
#include "records/DRAWFields.h"
#include "records/EVENTFields.h"
#include "records/FRAMEFields.h"
#include "records/XLAYERFields.h"

#include "platform/MessageBox.h"

#include <algorithm>
#include <cstring>

using namespace chart_properties;

KAVRA_IMPLEMENT_SERIAL(CProperty_BASE, CObject, 0)

namespace {

const QString& damagedChartFileText()
{
    static const QString text = QStringLiteral("[오류]비정상적인 저장 파일입니다.이로 인해 시스템이 죽을수 있습니다.");
    return text;
}

// The last image a chart record refused. Whether and where a chart is refused follows from
// the bytes from its start to the archive's end and from its form alone (the narrow code
// page changes only the texts read): the same bytes again are refused at once, with the same
// status, reason and message, the archive left where the reading stopped. A damaged status
// is read again and again while it lies there (a chart window takes it twice in a row).
struct RefusedImage {
    QByteArray bytes; // a copy of the refused bytes, from the record's start to the end
    qsizetype stop = 0; // where the reading stopped, from the record's start
    BOOL objectsOnly = 0;
    CArchive::Status status = CArchive::ok;
    QString reason;
    bool damagedMessage = false;
};

// Images larger than a chart's status are not kept: the bytes of a whole workspace would stay.
constexpr qsizetype kLargestKeptRefusal = 64 * 1024;

thread_local RefusedImage lastRefused;

qsizetype PositionOf(const CArchive& ar)
{
    return ar.Data().size() - ar.BytesLeft();
}

bool RefusedAgain(CArchive& ar, BOOL objectsOnly)
{
    const RefusedImage& refused = lastRefused;
    if (refused.status == CArchive::ok || refused.objectsOnly != objectsOnly || !ar.IsOk() || !ar.IsLoading())
        return false;
    const QByteArray& bytes = ar.Data();
    const qsizetype start = PositionOf(ar);
    const qsizetype left = bytes.size() - start;
    if (left != refused.bytes.size() || std::memcmp(bytes.constData() + start, refused.bytes.constData(), size_t(left)) != 0)
        return false;
    if (refused.damagedMessage)
        AfxMessageBox(damagedChartFileText(), MB_OK);
    char passed[256];
    for (qsizetype n = refused.stop; n > 0;) {
        const qsizetype step = std::min(n, qsizetype(sizeof passed));
        ar.Read(passed, step);
        n -= step;
    }
    ar.Fail(refused.status, refused.reason);
    return true;
}

void KeepRefusal(const CArchive& ar, qsizetype start, BOOL objectsOnly, bool damagedMessage)
{
    const QByteArray& bytes = ar.Data();
    if (ar.IsOk() || bytes.size() - start > kLargestKeptRefusal) {
        lastRefused = RefusedImage();
        return;
    }
    // Copied, not shared: an archive may read bytes it does not own (a caller's buffer, wrapped
    // without a copy), which are changed or freed once the caller is done with them.
    lastRefused = {QByteArray(bytes.constData() + start, bytes.size() - start), PositionOf(ar) - start, objectsOnly,
                   ar.GetStatus(), ar.ErrorString(), damagedMessage};
}

} // namespace

CProperty_BASE::CProperty_BASE() = default;
CProperty_BASE::~CProperty_BASE() = default;

qsizetype CProperty_BASE::MinimumImageBytes()
{
    // The version, data left out, frame sync, the text's length byte, the rectangle, the
    // reference date, the layer count, the chart mark, the four option records, the price
    // layer, the event-history switch, order and count.
    return 4 + 4 + 4 + 1 + 16 + 8 + 4 + 4 + MinimumRecordBytes<CProperty_FRAME>() +
           MinimumRecordBytes<CProperty_EVENT>() + MinimumRecordBytes<CProperty_DRAW>() +
           MinimumRecordBytes<CProperty_XLAYER>() + CProperty_PRICE::MinimumImageBytes() + 4 + 4 + 4;
}

void CProperty_BASE::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        store(ar);
    else
        load(ar);
}

void CProperty_BASE::store(CArchive& ar)
{
    ar << m_version;
    if (!m_objectsOnly) {
        ar << qint32(m_dataLeftOut) << m_frameSync << m_chartText;
        StoreRect(ar, m_chartRect);
        if (!m_dataLeftOut) {
            m_data.m_dataLeftOut = m_dataLeftOut;
            m_data.Serialize(ar);
        }
    }
    ar << m_referenceDate;
    StoreRecords(ar, m_yLayers);
    ar << m_chartMark;
    if (!m_objectsOnly) {
        m_frame.Serialize(ar);
        m_event.Serialize(ar);
        m_draw.Serialize(ar);
        m_xLayer.Serialize(ar);
    }
    m_price.m_leaveOutObjects = m_objectsOnly;
    m_price.m_leaveOutAnal = m_dataLeftOut;
    m_price.Serialize(ar);
    ar << m_eventHistorySwitch << m_eventHistoryOrder;
    ArchiveWriter writer(ar);
    writer(Field("event history"), m_eventHistory);
}

void CProperty_BASE::load(CArchive& ar)
{
    if (RefusedAgain(ar, m_objectsOnly))
        return;
    const qsizetype start = PositionOf(ar);
    CProperty_BASE loaded;
    loaded.m_objectsOnly = m_objectsOnly;
    qint32 storedVersion = 0;
    ar >> storedVersion;
    if (!loaded.m_objectsOnly) {
        ar >> loaded.m_dataLeftOut >> loaded.m_frameSync >> loaded.m_chartText;
        LoadRect(ar, loaded.m_chartRect);
        if (ar.IsOk() && !loaded.m_dataLeftOut) {
            loaded.m_data.m_dataLeftOut = loaded.m_dataLeftOut;
            loaded.m_data.Serialize(ar);
        }
    }
    ar >> loaded.m_referenceDate;
    qint32 layerCount = 0;
    ar >> layerCount;
    if (ar.IsOk() && layerCount > kMostYLayers) {
        AfxMessageBox(damagedChartFileText(), MB_OK);
        ar.Fail(CArchive::badFormat, QStringLiteral("%1 Y layers in a chart (at most %2)").arg(layerCount).arg(kMostYLayers));
        KeepRefusal(ar, start, m_objectsOnly, true);
        return;
    }
    if (!LoadCountedRecords(ar, loaded.m_yLayers, layerCount, CProperty_YLAYER::MinimumImageBytes(),
                            [](CProperty_YLAYER&) {})) {
        KeepRefusal(ar, start, m_objectsOnly, false);
        return;
    }
    ar >> loaded.m_chartMark;
    if (!loaded.m_objectsOnly) {
        loaded.m_frame.Serialize(ar);
        loaded.m_event.Serialize(ar);
        loaded.m_draw.Serialize(ar);
        loaded.m_xLayer.Serialize(ar);
    }
    loaded.m_price.m_leaveOutObjects = loaded.m_objectsOnly;
    loaded.m_price.m_leaveOutAnal = loaded.m_dataLeftOut;
    loaded.m_price.Serialize(ar);
    // The short form has no data flag of its own: the price layer's stored flag tells whether
    // it keeps its analysis tools (a trend-line file does), so that what was loaded stores
    // them again instead of leaving them out.
    if (ar.IsOk() && loaded.m_objectsOnly)
        loaded.m_dataLeftOut = loaded.m_price.m_leaveOutAnal;
    // A chart stored without its data part (a style) holds no drawings of the price layer:
    // the store leaves them out. A file whose price layer holds some anyway (another program
    // wrote it) shows none either, instead of drawings that the next store loses.
    if (ar.IsOk() && !loaded.m_objectsOnly && loaded.m_dataLeftOut) {
        loaded.m_price.m_analTools.clear();
        loaded.m_price.m_leaveOutAnal = 1;
    }
    loaded.m_price.m_periodType = loaded.m_data.m_periodType;
    ar >> loaded.m_eventHistorySwitch >> loaded.m_eventHistoryOrder;
    ArchiveReader reader(ar, 0);
    reader(Field("event history"), loaded.m_eventHistory);
    if (!ar.IsOk()) {
        KeepRefusal(ar, start, m_objectsOnly, false);
        return;
    }
    const BOOL saveFlag = m_saveFlag;
    CopyProperty(&loaded, 0, 1);
    m_saveFlag = saveFlag;
}

void CProperty_BASE::CopyProperty(const CProperty_BASE* source, int layerMode, int withVolumeLayer)
{
    m_saveFlag = 0;
    if (!source || source == this)
        return;
    m_version = source->m_version;
    m_objectsOnly = source->m_objectsOnly;
    m_dataLeftOut = source->m_dataLeftOut;
    m_frameSync = source->m_frameSync;
    m_chartText = source->m_chartText;
    m_chartRect = source->m_chartRect;
    m_referenceDate = source->m_referenceDate;
    if (layerMode == 1) {
        m_yLayers.clear();
        if (withVolumeLayer) {
            CProperty_YLAYER& layer = m_yLayers.append();
            layer.m_layerId = 1;
            layer.m_hasVolume = 1;
            layer.m_volume.make();
        }
    } else {
        m_yLayers = source->m_yLayers;
    }
    m_data.CopyProperty(&source->m_data);
    m_frame.CopyProperty(&source->m_frame);
    m_draw.CopyProperty(&source->m_draw);
    m_event.CopyProperty(&source->m_event);
    m_price.CopyProperty(&source->m_price);
    m_xLayer.CopyProperty(&source->m_xLayer);
    m_eventHistorySwitch = source->m_eventHistorySwitch;
    m_eventHistoryOrder = source->m_eventHistoryOrder;
    m_eventHistory = source->m_eventHistory;
    m_chartMark = source->m_chartMark;
}

int CProperty_BASE::CompareProperty(const CProperty_BASE* other, int compareBindings, int compareAnalysisTools,
                                    int withData) const
{
    if (!other)
        return 1;
    if (RecordsDiffer(m_yLayers, other->m_yLayers,
                      [=](const CProperty_YLAYER& a, const CProperty_YLAYER& b) {
                          return a.CompareProperty(&b, compareBindings, compareAnalysisTools) != 0;
                      }))
        return 1;
    if (withData == 1 && m_data.CompareProperty(&other->m_data))
        return 1;
    if (m_frame.CompareProperty(&other->m_frame) || m_draw.CompareProperty(&other->m_draw) ||
        m_event.CompareProperty(&other->m_event) ||
        m_price.CompareProperty(&other->m_price, compareBindings, compareAnalysisTools) ||
        m_xLayer.CompareProperty(&other->m_xLayer))
        return 1;
    if (m_eventHistorySwitch != other->m_eventHistorySwitch || m_eventHistoryOrder != other->m_eventHistoryOrder)
        return 1;
    Comparer comparer(false);
    comparer(Field("event history"), m_eventHistory, other->m_eventHistory);
    return comparer.Differs() ? 1 : 0;
}

CProperty_YLAYER* CProperty_BASE::GetYLayer(int layerId)
{
    if (m_price.m_layerId == layerId)
        return &m_price;
    for (qsizetype i = 0; i < m_yLayers.size(); ++i) {
        if (m_yLayers[i].m_layerId == layerId)
            return &m_yLayers[i];
    }
    // A number no layer holds goes to a layer that shares its number with an earlier one (a
    // damaged file: its price layer and another both numbered 1, none 0): those take the free
    // numbers in their order, so each builds its pane once and the chart stores them numbered
    // soundly, instead of a rebuild that ends at the missing number. When no layer holds 0 (the
    // first pane) beside a numbered price layer, the layers numbered outside the layers take
    // them too (the price layer 1, the other 5): else the chart had no pane at all, was stored
    // with its price pane and came back with one. A price layer without a number stands for
    // every free number (below).
    const int size = GetYLayerSize();
    const auto outside = [size](const CProperty_YLAYER& layer) {
        return layer.m_layerId < 0 || layer.m_layerId >= size;
    };
    QList<bool> taken(size, false);
    QList<CProperty_YLAYER*> sharing;
    QList<CProperty_YLAYER*> outsiders;
    auto place = [&](CProperty_YLAYER& layer) {
        if (outside(layer)) {
            if (&layer != &m_price)
                outsiders.append(&layer);
            return;
        }
        if (taken[layer.m_layerId])
            sharing.append(&layer);
        taken[layer.m_layerId] = true;
    };
    place(m_price);
    for (qsizetype i = 0; i < m_yLayers.size(); ++i)
        place(m_yLayers[i]);
    if (!taken[0] && !outside(m_price))
        sharing.append(outsiders);
    qsizetype next = 0;
    for (int id = 0; id < size && next < sharing.size(); ++id) {
        if (taken[id])
            continue;
        if (id == layerId)
            return sharing[next];
        ++next;
    }
    // A price layer numbered past every layer (a damaged or foreign file) is still the chart's
    // price layer: read as one without a number, it builds the price pane the chart then
    // stores, instead of a chart without panes whose next load shows one.
    return outside(m_price) ? &m_price : nullptr;
}
