#pragma once

// One chart property record class loaded from arbitrary bytes, the body of the ChartRecord*
// targets (one target a record class): a refused input leaves the record as it was (it
// stores to the same bytes as before) with a reason; a loaded record keeps its class's
// version (a workspace the stored one) and stores to bytes that load again whole and store
// to the same bytes, and those bytes without their last one are refused.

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

namespace chart_record_fuzz {

inline QByteArray saved(CObject& record)
{
    CArchive ar;
    record.Serialize(ar);
    FUZZ_CHECK(ar.IsOk());
    return ar.Data();
}

// Values of a record's own, so that a refused input shows if it changed any.
inline void keep(CProperty_DATA& r) { r.m_itemCode = QStringLiteral("kept"); r.m_periodValues[8] = 7; }
inline void keep(CProperty_DRAW& r) { r.m_backgroundText = QStringLiteral("kept"); r.m_noticeLines.resize(1); }
inline void keep(CProperty_EVENT& r) { r.m_disabledEvents[4] = 7; }
inline void keep(CProperty_FRAME& r) { r.m_bottomAreaValue = 7; }
inline void keep(CProperty_XLAYER& r) { r.m_fontName = QStringLiteral("kept"); }
inline void keep(CProperty_ANAL& r) { r.m_text = QStringLiteral("kept"); r.m_snapPoints.resize(1); }
inline void keep(CProperty_VOLUME& r) { r.m_mergeYScaleName = QStringLiteral("kept"); r.m_bindings.resize(1); }
inline void keep(CProperty_INDICA& r) { r.m_logicName = QStringLiteral("kept"); r.m_lines.resize(1); }
inline void keep(CProperty_OPTIMIZE& r) { r.m_logicName = QStringLiteral("kept"); r.m_payoffs.resize(1); }
inline void keep(CProperty_PATTERN& r) { r.m_logicName = QStringLiteral("kept"); r.m_candles.resize(1); }
inline void keep(CProperty_SIGNAL& r) { r.m_logicName = QStringLiteral("kept"); r.m_params.resize(1); }
inline void keep(CProperty_REGION& r) { r.m_logicName = QStringLiteral("kept"); r.m_params.resize(1); }
inline void keep(CProperty_FILL& r) { r.m_logicName = QStringLiteral("kept"); r.m_params.resize(1); }
inline void keep(CProperty_YLAYER& r) { r.m_fontName = QStringLiteral("kept"); r.m_indicators.append(); }
inline void keep(CProperty_PRICE& r) { r.m_priceText = QStringLiteral("kept"); r.m_analTools.append(); }
inline void keep(CProperty_BASE& r)
{
    r.m_dataLeftOut = 0;
    r.m_chartText = QStringLiteral("kept");
    r.m_yLayers.append().m_fills.append();
    r.m_eventHistory.resize(1);
}
inline void keep(CCharTotProperty& r)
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
inline void prepare(CProperty_BASE& r, bool objectsOnly) { r.m_objectsOnly = objectsOnly; }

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

// The message boxes a record's load may raise (a chart of more than 100 Y layers tells the
// user): nobody answers them here.
inline void QuietBoxes()
{
    static const bool quiet = [] {
        SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
        return true;
    }();
    (void)quiet;
}

} // namespace chart_record_fuzz
