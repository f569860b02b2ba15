/*
 * Carries a newly composed set of panes over to an existing chart without losing the axis settings
 * of the old panes. Old and new panes are matched by the names of the objects they hold, then the
 * composed contents are laid over a copy of the matched pane. The price part keeps its other
 * settings and takes the composed objects, name and bindings.
 */
#include "config/composition/ComposedChart.h"

#include "ChartDialogs/PropertyBASE.h"

#include <QSet>
#include <QString>

#include <vector>

namespace composition_rules {

namespace {

// The objects a pane holds, by name (the volume under a name no object can have).
QSet<QString> ObjectNames(const CProperty_YLAYER& layer)
{
    QSet<QString> names;
    // Names are case-folded, so spelling in capitals or small letters does not spoil a match.
    for (qsizetype i = 0; i < layer.m_indicators.size(); ++i)
        names.insert(layer.m_indicators[i].m_logicName.toCaseFolded());
    if (layer.m_hasVolume)
        names.insert(QStringLiteral("\x01volume"));
    return names;
}

// The pane's place, kind and contents, without its axis settings.
void TakeObjects(CProperty_YLAYER& into, const CProperty_YLAYER& from)
{
    into.m_layerId = from.m_layerId;
    into.m_paneKind = from.m_paneKind;
    into.m_hasVolume = from.m_hasVolume;
    into.m_volume = from.m_volume;
    into.m_analTools = from.m_analTools;
    into.m_indicators = from.m_indicators;
    into.m_strategies = from.m_strategies;
    into.m_regions = from.m_regions;
    into.m_fills = from.m_fills;
    into.m_signals = from.m_signals;
    into.m_patterns = from.m_patterns;
}

} // namespace

void TakeComposition(CProperty_BASE& chart, const CProperty_BASE& composed)
{
    // A composition with neither a price layer nor panes leaves the chart unchanged.
    if (composed.m_price.m_layerId < 0 && composed.m_yLayers.isEmpty())
        return;
    // Each composed pane keeps the axis of the old pane it shares most objects with.
    std::vector<QSet<QString>> oldNames;
    for (qsizetype i = 0; i < chart.m_yLayers.size(); ++i)
        oldNames.push_back(ObjectNames(chart.m_yLayers[i]));
    std::vector<bool> used(oldNames.size(), false);
    CPropertyList<CProperty_YLAYER> layers;
    for (qsizetype i = 0; i < composed.m_yLayers.size(); ++i) {
        const CProperty_YLAYER& pane = composed.m_yLayers[i];
        const QSet<QString> names = ObjectNames(pane);
        int best = -1;
        qsizetype shared = 0;
        for (size_t k = 0; k < oldNames.size(); ++k) {
            // intersect changes the set it is called on, hence the copy.
            const qsizetype common = QSet<QString>(names).intersect(oldNames[k]).size();
            // An old pane serves one new pane at most, and new panes choose in their order.
            // Composed {RSI, MACD} prefers old {RSI, MACD} with 2 over {RSI} with 1; on a tie the
            // earlier old pane wins.
            if (!used[k] && common > shared) {
                best = int(k);
                shared = common;
            }
        }
        CProperty_YLAYER& layer = layers.append();
        if (best >= 0) {
            used[size_t(best)] = true;
            layer.CopyProperty(&chart.m_yLayers[best]);
        }
        // Must follow CopyProperty, so that the composed contents replace those of the old pane.
        TakeObjects(layer, pane);
    }
    chart.m_yLayers = layers;
    TakeObjects(chart.m_price, composed.m_price);
    chart.m_price.m_objectName = composed.m_price.m_objectName;
    chart.m_price.m_bindings = composed.m_price.m_bindings;
}

} // namespace composition_rules
