// Chart property records (data, drawing, event, frame, X-axis, analysis-tool, volume,
// indicator, strategy, pattern, signal, region and fill; the Y layer, the price layer, the
// chart in its full and short form, the workspace) loaded from arbitrary bytes: the input
// is loaded as a record of every class, and its workspace comment is read. A refused input leaves the record as it was
// (it stores to the same bytes as before) with a reason; a loaded record keeps its class's
// version and stores to bytes that load again whole and store to the same bytes, and those
// bytes without their last one are refused.
// Seeds: the reference images of the ChartDialogs tests (every record's default, each older
// version, images with elements and with narrow texts, charts and workspaces), written by
// chart/ChartDialogs/tests/property_images.py --write corpus and chart_images.py --write
// corpus.
#include "FuzzSupport.h"

#include "ChartDialogs/CharTotProperty.h"
#include "ChartDialogs/PropertyANAL.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/PropertyDATA.h"
#include "ChartDialogs/PropertyDRAW.h"
#include "ChartDialogs/PropertyEVENT.h"
#include "ChartDialogs/PropertyFILL.h"
#include "ChartDialogs/PropertyFRAME.h"
#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyOPTIMIZE.h"
#include "ChartDialogs/PropertyPATTERN.h"
#include "ChartDialogs/PropertyPRICE.h"
#include "ChartDialogs/PropertyREGION.h"
#include "ChartDialogs/PropertySIGNAL.h"
#include "ChartDialogs/PropertyVOLUME.h"
#include "ChartDialogs/PropertyXLAYER.h"
#include "ChartDialogs/PropertyYLAYER.h"

#include "platform/MessageBox.h"

#include <QtEndian>

#include <type_traits>

namespace {

QByteArray saved(CObject& record)
{
    CArchive ar;
    record.Serialize(ar);
    FUZZ_CHECK(ar.IsOk());
    return ar.Data();
}

// Values of a record's own, so that a refused input shows if it changed any.
void keep(CProperty_DATA& r) { r.m_itemCode = QStringLiteral("kept"); r.m_periodValues[8] = 7; }
void keep(CProperty_DRAW& r) { r.m_backgroundText = QStringLiteral("kept"); r.m_noticeLines.resize(1); }
void keep(CProperty_EVENT& r) { r.m_disabledEvents[4] = 7; }
void keep(CProperty_FRAME& r) { r.m_bottomAreaValue = 7; }
void keep(CProperty_XLAYER& r) { r.m_fontName = QStringLiteral("kept"); }
void keep(CProperty_ANAL& r) { r.m_text = QStringLiteral("kept"); r.m_snapPoints.resize(1); }
void keep(CProperty_VOLUME& r) { r.m_mergeYScaleName = QStringLiteral("kept"); r.m_bindings.resize(1); }
void keep(CProperty_INDICA& r) { r.m_logicName = QStringLiteral("kept"); r.m_lines.resize(1); }
void keep(CProperty_OPTIMIZE& r) { r.m_logicName = QStringLiteral("kept"); r.m_payoffs.resize(1); }
void keep(CProperty_PATTERN& r) { r.m_logicName = QStringLiteral("kept"); r.m_candles.resize(1); }
void keep(CProperty_SIGNAL& r) { r.m_logicName = QStringLiteral("kept"); r.m_params.resize(1); }
void keep(CProperty_REGION& r) { r.m_logicName = QStringLiteral("kept"); r.m_params.resize(1); }
void keep(CProperty_FILL& r) { r.m_logicName = QStringLiteral("kept"); r.m_params.resize(1); }
void keep(CProperty_YLAYER& r) { r.m_fontName = QStringLiteral("kept"); r.m_indicators.append(); }
void keep(CProperty_PRICE& r) { r.m_priceText = QStringLiteral("kept"); r.m_analTools.append(); }
void keep(CProperty_BASE& r)
{
    r.m_dataLeftOut = 0;
    r.m_chartText = QStringLiteral("kept");
    r.m_yLayers.append().m_fills.append();
    r.m_eventHistory.resize(1);
}
void keep(CCharTotProperty& r)
{
    r.m_comment = QStringLiteral("kept");
    keep(r.m_charts.append());
}

// The version a loaded record holds: its class's, but a workspace keeps the stored one.
template <class Record> bool keepsItsVersion(const Record& record, qint32 stored)
{
    if constexpr (std::is_same_v<Record, CCharTotProperty>)
        return record.m_version == stored;
    else
        return record.m_version == Record::kCurrentVersion;
}

// A chart record in the short form when objectsOnly is set.
template <class Record> void prepare(Record&, bool) {}
void prepare(CProperty_BASE& r, bool objectsOnly) { r.m_objectsOnly = objectsOnly; }

template <class Record> void checkRecord(const QByteArray& input, bool objectsOnly = false)
{
    Record record;
    prepare(record, objectsOnly);
    keep(record);
    const QByteArray before = saved(record);

    CArchive in(input);
    record.Serialize(in);
    if (!in.IsOk()) {
        FUZZ_CHECK(!in.ErrorString().isEmpty());
        FUZZ_CHECK(saved(record) == before);
        return;
    }
    FUZZ_CHECK(keepsItsVersion(record, input.size() >= 4 ? qFromLittleEndian<qint32>(input.constData()) : 0));

    const QByteArray first = saved(record);
    FUZZ_CHECK(first.size() >= 4 && qFromLittleEndian<qint32>(first.constData()) == record.m_version);
    Record again;
    prepare(again, objectsOnly);
    CArchive reread(first);
    again.Serialize(reread);
    FUZZ_CHECK(reread.IsOk());
    FUZZ_CHECK(reread.BytesLeft() == 0);
    FUZZ_CHECK(saved(again) == first);

    // Cut short by one byte, the stored image is refused and the record stays.
    CArchive cut(first.left(first.size() - 1));
    again.Serialize(cut);
    FUZZ_CHECK(!cut.IsOk());
    FUZZ_CHECK(saved(again) == first);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A chart of more than 100 Y layers tells the user; here nobody answers.
    static const bool quietBoxes = [] {
        SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
        return true;
    }();
    (void)quietBoxes;
    const QByteArray input = FuzzBytes(data, size);
    checkRecord<CProperty_DATA>(input);
    checkRecord<CProperty_DRAW>(input);
    checkRecord<CProperty_EVENT>(input);
    checkRecord<CProperty_FRAME>(input);
    checkRecord<CProperty_XLAYER>(input);
    checkRecord<CProperty_ANAL>(input);
    checkRecord<CProperty_VOLUME>(input);
    checkRecord<CProperty_INDICA>(input);
    checkRecord<CProperty_OPTIMIZE>(input);
    checkRecord<CProperty_PATTERN>(input);
    checkRecord<CProperty_SIGNAL>(input);
    checkRecord<CProperty_REGION>(input);
    checkRecord<CProperty_FILL>(input);
    checkRecord<CProperty_YLAYER>(input);
    checkRecord<CProperty_PRICE>(input);
    checkRecord<CProperty_BASE>(input);
    checkRecord<CProperty_BASE>(input, true);
    checkRecord<CCharTotProperty>(input);

    // The comment is read from the header alone: never more than a whole load reads, and
    // the header's fields as the whole load gives them.
    CArchive header(input);
    CCharTotProperty comment;
    if (comment.GetLCWComment(header)) {
        CArchive whole(input);
        CCharTotProperty workspace;
        workspace.Serialize(whole);
        if (whole.IsOk()) {
            FUZZ_CHECK(header.BytesLeft() >= whole.BytesLeft());
            FUZZ_CHECK(workspace.m_comment == comment.m_comment);
            FUZZ_CHECK(workspace.m_windowRect == comment.m_windowRect);
        }
    } else {
        FUZZ_CHECK(comment.m_comment.isEmpty());
    }
    return 0;
}
