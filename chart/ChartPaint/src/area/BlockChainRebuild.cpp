// The chart's Y layers from its settings record: the blocks made again (or changed in
// place) with their value-axis settings, their objects in their order positions and their
// stored drawing tools.
#include "ChartPaint/BlockChain.h"
#include "ChartPaint/ToolSettings.h"

#include "area/ChartRecordFields.h"
#include "pane/StoredToolRecords.h"

#include "ChartDialogs/PropertyBASE.h"

#include "platform/MessageBox.h"

#include <QList>

#include <cfloat>
#include <functional>

#include <type_traits>
#include <variant>

namespace {

// A layer record's band ratios as the block takes them, fractions of the pane's height from
// its top: a start in [0, 1), an end in (0, 1], and with both the start above the end;
// what is not kept becomes DBL_MAX (not set). Without a rebuild only a whole band is kept.
void TakeBandRatios(double& start, double& end, bool rebuild)
{
    if (!(start >= 0.0 && start < 1.0))
        start = DBL_MAX;
    if (!(end > 0.0 && end <= 1.0))
        end = DBL_MAX;
    const bool both = start != DBL_MAX && end != DBL_MAX;
    if ((both && start >= end) || (!rebuild && !both)) {
        start = DBL_MAX;
        end = DBL_MAX;
    }
}

// The placing of a layer's objects gives up after this many passes (order positions that
// never match).
constexpr int kMostPlacingPasses = 1000;

// One object of a layer waiting for its place.
struct LayerObject {
    int position = -1;
    std::function<int()> add;
    bool indicator = false;
    int objectKind = -1;
    bool placed = false;
};

// The objects of a list whose records keep their order position as the list position.
template <class Record, class Add>
void AppendListed(QList<LayerObject>& objects, CPropertyList<Record>& list, Add add)
{
    for (qsizetype j = 0; j < list.size(); ++j) {
        Record* record = &list[j];
        objects.append({record->m_listPosition, [add, record] { return add(record); }});
    }
}

// The layer's objects in the order the placing looks at them.
QList<LayerObject> LayerObjects(CBasicBlock& pane, CProperty_YLAYER& layer, int block)
{
    QList<LayerObject> objects;
    if (layer.m_hasVolume && layer.m_volume) {
        CProperty_VOLUME* volume = layer.m_volume.get();
        objects.append({volume->m_volumeOption13, [&pane, block, volume] {
                            pane.AddVolumeChartObj(block, volume);
                            return 0;
                        }});
    }
    for (qsizetype j = 0; j < layer.m_indicators.size(); ++j) {
        CProperty_INDICA* indicator = &layer.m_indicators[j];
        if (indicator->m_objectKind == OBJECT_KIND_PRICE || indicator->m_objectKind == OBJECT_KIND_VOLUME)
            continue;
        objects.append({indicator->m_listPosition,
                        [&pane, block, indicator] { return pane.AddIndicaObjToBlock(block, indicator); }, true,
                        indicator->m_objectKind});
    }
    for (qsizetype j = 0; j < layer.m_strategies.size(); ++j) {
        CProperty_OPTIMIZE* strategy = &layer.m_strategies[j];
        objects.append({strategy->m_strategyOption3,
                        [&pane, block, strategy] { return pane.AddOptimizeObjToBlock(block, strategy); }});
    }
    AppendListed(objects, layer.m_regions, [&pane, block](CProperty_REGION* r) { return pane.AddRegionObjToBlock(block, r); });
    AppendListed(objects, layer.m_fills, [&pane, block](CProperty_FILL* r) { return pane.AddFillObjToBlock(block, r); });
    AppendListed(objects, layer.m_signals, [&pane, block](CProperty_SIGNAL* r) { return pane.AddSignalObjToBlock(block, r); });
    AppendListed(objects, layer.m_patterns,
                 [&pane, block](CProperty_PATTERN* r) { return pane.AddPatternObjToBlock(block, r); });
    return objects;
}

// The layer a special chart is built from: the first price layer when the first layer is
// not one (the last layer looked at when none is).
CProperty_YLAYER* SpecialChartLayer(CProperty_BASE& record, CProperty_YLAYER* first)
{
    if (record.GetYLayerSize() <= 1 || first->m_paneKind == 0)
        return first;
    CProperty_YLAYER* layer = first;
    for (int n = 0; n < record.GetYLayerSize(); ++n) {
        CProperty_YLAYER* candidate = record.GetYLayer(n);
        if (!candidate)
            break;
        layer = candidate;
        if (candidate->m_paneKind == 0)
            break;
    }
    return layer;
}

} // namespace

int CBlockChain::ChangeChartProperty_YLayer(CProperty_BASE* record, int& resizeCount, int& recalcCount, int toolFlag,
                                            int rebuildFlag, ENPropertyChgType mode)
{
    CBasicBlock& pane = *m_pBasicBlock;
    // Every block made again takes its base line tool's settings from one reading of the files.
    const ANALToolSettingsReading settingsReading;
    int special = pane.IsAnalysisChart();
    const int blockCount = pane.GetBlockCount();
    if (rebuildFlag == 1) {
        special = IsSpecialChartKind(RecordPriceKind(*record)) ? 1 : 0;
        pane.SetAnalysisChart(special);
        pane.DeleteBasicBlockAll(special ? 2 : 0, 0);
    }
    resizeCount = 0;
    recalcCount = 0;
    int result = 0;

    const int frameType = pane.GetChartFrameType();
    const int layers = frameType == 6 || special == 1 ? 1 : record->GetYLayerSize();
    const ENYLayerExistType axes = record->m_frame.m_yAxisPresence;
    double previousEnd = DBL_MAX;
    QList<int> emptyBlocks;
    for (int i = 0; i < layers; ++i) {
        CProperty_YLAYER* layer = record->GetYLayer(i);
        if (!layer)
            break;
        if (special == 1) {
            layer = SpecialChartLayer(*record, layer);
            if (rebuildFlag == 1 || !pane.GetCalcBlock(i))
                pane.CreateCalcBlock(i, axes);
        } else if (rebuildFlag == 1 || !pane.GetDrawBlock(i)) {
            pane.CreateDrawBlock(i, axes);
        }
        CProperty_YLAYER& y = *layer;

        if (i == 0) {
            // The blocks of the other mode take the first layer's colours and the axes here;
            // those of this mode take them with the settings below.
            pane.SetAnalysisChart(special ? 0 : 1);
            pane.SetYLayerTextColor(y.m_textColor, -1);
            pane.SetYLayerBGColor(y.m_backColor, -1);
            pane.SetYLayerGridColor(y.m_gridColor, -1);
            pane.SetYLayerExist(axes);
            pane.SetAnalysisChart(special);
        }

        pane.SetYLayerFontName(y.m_fontName, i);
        pane.SetYLayerFontSize(y.m_fontSize, i);
        pane.SetYLayerFontWeight(y.m_fontWeight, i);
        pane.SetYLayerFontItalic(y.m_italic, i);
        pane.SetYLayer_PropertyInfo(i, 0, y.m_horizontalGrid);
        pane.SetYLayer_PropertyInfo(i, 1, double(unsigned(y.m_gridColor)));
        pane.SetYLayer_PropertyInfo(i, 2, y.m_gridStyle);
        pane.SetYLayer_PropertyInfo(i, 3, y.m_gridWeight);
        pane.SetYLayer_PropertyInfo(i, 4, double(unsigned(y.m_textColor)));
        pane.SetYLayer_PropertyInfo(i, 5, double(unsigned(y.m_backColor)));
        pane.SetYLayer_PropertyInfo(i, 6, y.m_minorTicks);
        pane.SetYLayer_PropertyInfo(i, 7, y.m_maxMinMode);
        pane.SetYScaleUserMaxMin(y.m_userMaximum, y.m_userMinimum, i);
        pane.SetYLayer_PropertyInfo(i, 8, y.m_topMargin);
        pane.SetYLayer_PropertyInfo(i, 9, y.m_displayRatio);
        pane.SetYLayer_PropertyInfo(i, 10, y.m_valuePosition);
        pane.SetYLayer_PropertyInfo(i, 11, y.m_thousandsSeparator);
        pane.SetYLayer_PropertyInfo(i, 12, y.m_autoUnitAbbreviation);
        pane.SetYLayer_PropertyInfo(i, 13, y.m_abbreviationValue);
        pane.SetYLayer_PropertyInfo(i, 14, y.m_decimals);
        pane.SetYLayer_PropertyInfo(i, 15, y.m_autoLabelCount);
        pane.SetYLayer_PropertyInfo(i, 16, y.m_labelCount);
        pane.SetYLayer_PropertyInfo(i, 19, y.m_logarithmic);
        pane.SetYLayer_PropertyInfo(i, 20, y.m_inverted);
        pane.SetYLayer_PropertyInfo(i, 21, y.m_colorInversion);

        // The two doubles are the block's band ratios here, but the chart's own reading of
        // its settings keeps the shown value range in them (its top, then its bottom, so
        // never a start above its end): anything but a band's start or end is taken as not
        // set. A value range taken as ratios placed bands millions of pixels away, and a
        // volume range's bottom of 0 taken as the band's end laid the volume pane over the
        // price pane. Blocks changed in place (a skin, a setting that needs no new layout,
        // from a record read back from the chart) take only a whole band.
        TakeBandRatios(y.m_scaleValue1, y.m_scaleValue2, rebuildFlag == 1);
        // Stacked blocks: a block starts where the one above it ends, in the record too.
        if (y.m_scaleValue1 != DBL_MAX && pane.IsBlockOverlap() == 0 && i > 0
            && record->m_frame.m_paneArrangement != 2 && previousEnd != DBL_MAX && previousEnd != y.m_scaleValue1)
            y.m_scaleValue1 = previousEnd;
        resizeCount += pane.SetYLayer_PropertyInfo(i, 17, y.m_scaleValue1);
        resizeCount += pane.SetYLayer_PropertyInfo(i, 18, y.m_scaleValue2);
        if (y.m_scaleValue2 != DBL_MAX)
            previousEnd = y.m_scaleValue2;

        if (rebuildFlag == 1) {
            if (toolFlag == 0 && (frameType == 0 || frameType == 1))
                for (qsizetype t = 0; t < y.m_analTools.size(); ++t)
                    AddStoredTool(y.m_analTools[t], i, false);
            int placed = 0;
            // The price record is the price layer whatever pane kind it names (a damaged
            // file's other kind built a price layer without prices, which every save wrote
            // as one more layer).
            if (y.m_paneKind == 0 || layer == &record->m_price) {
                pane.AddBasicChartObj(i, OBJECT_KIND_PRICE);
                placed = 1;
            }
            PlaceLayerObjects(y, i, placed, resizeCount, recalcCount, result);
            if (pane.GetBlockObjectCount(i, -1) < 1)
                emptyBlocks.append(i);
        } else {
            ChangeLayerObjects(y, i, mode, resizeCount);
        }
        pane.SetYLayer_PropertyInfo(i, 22, y.m_userMaximum);
        pane.SetYLayer_PropertyInfo(i, 23, y.m_userMinimum);
    }
    for (qsizetype n = emptyBlocks.size() - 1; n >= 0; --n)
        pane.DeleteBasicBlock(emptyBlocks.at(n), 0);
    if (resizeCount == 0 && (rebuildFlag != 1 || pane.GetBlockCount() != blockCount))
        resizeCount = 1;
    return result;
}

void CBlockChain::PlaceLayerObjects(CProperty_YLAYER& layer, int block, int placed, int& resizeCount,
                                    int& recalcCount, int& result)
{
    CBasicBlock& pane = *m_pBasicBlock;
    QList<LayerObject> objects = LayerObjects(pane, layer, block);
    const int frameType = pane.GetChartFrameType();
    // An object without an order position (negative) takes none: it is placed once, where
    // the scan meets it, and the positions of the others keep counting from the price.
    int waiting = int(objects.size());
    int passes = 0;
    while (waiting > 0) {
        if (passes == kMostPlacingPasses) {
            AfxMessageBox(QStringLiteral("개체순서 무한루프"));
            break;
        }
        ++passes;
        for (LayerObject& object : objects) {
            if (object.placed || (object.position >= 0 && object.position != placed))
                continue;
            object.placed = true;
            --waiting;
            if (object.add() == 1)
                resizeCount = 1;
            if (object.indicator) {
                recalcCount = 1;
                // Market data, and compared items and cycles outside frame type 1, bring data
                // of their own that must be requested.
                const int kind = object.objectKind;
                if (kind == OBJECT_KIND_MARKET || ((kind == OBJECT_KIND_COMPARE || kind == 5) && frameType != 1))
                    result = 1;
            }
            if (object.position >= 0) {
                ++placed;
                break;
            }
        }
    }
}

void CBlockChain::ChangeLayerObjects(CProperty_YLAYER& layer, int block, ENPropertyChgType mode, int& resizeCount)
{
    CBasicBlock& pane = *m_pBasicBlock;
    if (layer.m_hasVolume && layer.m_volume)
        pane.ChangeVolumeChartObj(block, layer.m_volume.get());
    for (int j = 0; j < int(layer.m_indicators.size()); ++j) {
        CProperty_INDICA* indicator = &layer.m_indicators[j];
        if (indicator->m_objectKind != OBJECT_KIND_PRICE && indicator->m_objectKind != OBJECT_KIND_VOLUME)
            pane.ChangeIndicaObjToBlock(block, j, indicator, mode);
    }
    auto changeAll = [&resizeCount](auto& list, auto change) {
        for (int j = 0; j < int(list.size()); ++j)
            if (change(j, &list[j]) == 1)
                resizeCount = 1;
    };
    changeAll(layer.m_strategies, [&](int j, CProperty_OPTIMIZE* r) { return pane.ChangeOptimizeObjToBlock(block, j, r); });
    changeAll(layer.m_regions, [&](int j, CProperty_REGION* r) { return pane.ChangeRegionObjToBlock(block, j, r); });
    changeAll(layer.m_fills, [&](int j, CProperty_FILL* r) { return pane.ChangeFillObjToBlock(block, j, r); });
    changeAll(layer.m_signals, [&](int j, CProperty_SIGNAL* r) { return pane.ChangeSignalObjToBlock(block, j, r); });
    changeAll(layer.m_patterns, [&](int j, CProperty_PATTERN* r) { return pane.ChangePatternObjToBlock(block, j, r); });
}

int CBlockChain::ChangeChartProperty_ANAL(CProperty_BASE* record, ENPropertyChgType mode)
{
    if (mode != 7 || !record || !m_pBasicBlock)
        return 1;
    CBasicBlock& pane = *m_pBasicBlock;
    const int blocks = pane.GetBlockCount();
    for (int i = 0; i < record->GetYLayerSize(); ++i) {
        const CProperty_YLAYER* layer = record->GetYLayer(i);
        if (!layer || layer->m_analTools.isEmpty())
            continue;
        if (i >= blocks && layer->m_paneKind != 0 && layer->m_paneKind != 1)
            continue;
        int block = -1;
        if (layer->m_paneKind == 0) {
            block = pane.GetPriceBlockIndex();
        } else if (layer->m_paneKind == 1) {
            block = pane.GetVolumeBlockIndex();
        } else {
            // A layer of several objects is named by its first one and "(외 n)".
            QString name = layer->GetName();
            const qsizetype others = name.indexOf(QStringLiteral("(외"));
            if (others >= 0)
                name.truncate(others);
            pane.FindFmChartObjFromBlock(name, i, block);
        }
        if (block < 0 || block >= blocks)
            continue;
        for (qsizetype t = 0; t < layer->m_analTools.size(); ++t)
            AddStoredTool(layer->m_analTools[t], block, true);
    }
    return 1;
}

void CBlockChain::AddStoredTool(const CProperty_ANAL& tool, int block, bool orderLines)
{
    // The Y-layer rebuild leaves order lines to their own records (nothing is made then).
    const StoredToolRecord record = StoredToolToRecord(tool, block, orderLines);
    // The pane's adders make the tool in the record's block, as restored (1: the user's
    // saved defaults stay out).
    CBasicBlock& pane = *m_pBasicBlock;
    std::visit(
        [&pane](const auto& r) {
            using R = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<R, tagANALSymbolInfo>)
                pane.AddANALToolSymbolInfo(r, 1);
            else if constexpr (std::is_same_v<R, tagANALTextInfo>)
                pane.AddANALToolTextInfo(r, 1);
            else if constexpr (std::is_same_v<R, tagANALSignalInfo>)
                pane.AddANALToolSignalInfo(r, 1);
            else if constexpr (std::is_same_v<R, tagANALValueInfo>)
                pane.AddANALToolValueInfo(r, 1);
            else if constexpr (std::is_same_v<R, tagANALOrderInfo>)
                pane.AddANALToolOrderInfo(r, 1);
            else if constexpr (std::is_same_v<R, tagANALArrowInfo>)
                pane.AddANALToolArrowInfo(r, 1);
            else if constexpr (std::is_same_v<R, StoredPointList<tagANALFreePointInfo>>)
                pane.AddANALToolMPointInfo(r.Record(), 1);
            else if constexpr (std::is_same_v<R, StoredPointList<tagANALPointsInfo>>)
                pane.AddANALToolTurnInfo(r.Record(), 1);
            else if constexpr (std::is_same_v<R, tagANALOnePointInfo>)
                pane.AddANALToolOnePointInfo(r, 1);
            else if constexpr (std::is_same_v<R, tagANALNExPointInfo>)
                pane.AddANALToolNExPointInfo(r, 1);
            else if constexpr (std::is_same_v<R, tagANALNPointInfo>)
                pane.AddANALToolNPointInfo(r, 1);
        },
        record);
}
