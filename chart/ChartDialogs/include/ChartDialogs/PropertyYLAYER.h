#pragma once

#include "ChartDialogs/PropertyANAL.h"
#include "ChartDialogs/PropertyFILL.h"
#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyList.h"
#include "ChartDialogs/PropertyOPTIMIZE.h"
#include "ChartDialogs/PropertyPATTERN.h"
#include "ChartDialogs/PropertyREGION.h"
#include "ChartDialogs/PropertySIGNAL.h"
#include "ChartDialogs/PropertyVOLUME.h"

#include <QString>

#include <cfloat>

// One Y layer of a chart (a pane with its own vertical axis): the axis settings, the
// volume chart when the layer shows one, the analysis tools and the lists of indicators,
// strategies, regions, fills, signals and candle patterns drawn in it.
//
// The image: the version, the axis settings, the volume record when has volume is 1, the
// analysis tools unless m_leaveOutAnal, the six object lists unless m_leaveOutObjects (set
// by the owner before a store or load, never stored), the trailing value. A store leaves
// the layer as it was; a load replaces it only when the whole image was read.
class KAVRA_EXPORT CProperty_YLAYER : public CObject {
    KAVRA_DECLARE_SERIAL(CProperty_YLAYER)

public:
    static constexpr qint32 kCurrentVersion = 0;

    CProperty_YLAYER();
    ~CProperty_YLAYER() override;
    void Serialize(CArchive& ar) override;
    // Makes this layer a deep copy of source: every field, the volume record and the lists.
    virtual void CopyProperty(const CProperty_YLAYER* source);
    // "" for a layer with no indicator, fill nor volume; "거래량" for the volume pane; else
    // the first indicator's (or fill's) name, with "(외 %d)" for the others.
    virtual QString GetName() const;
    // 1 at the first difference: the axis settings (not the user maximum and minimum), the
    // volume records, the analysis tools when compareAnalysisTools is 1, the six lists;
    // compareBindings goes on to the volume and indicator comparisons.
    int CompareProperty(const CProperty_YLAYER* other, int compareBindings, int compareAnalysisTools) const;

    // The fewest bytes an image of a layer takes (the layer's count check).
    static qsizetype MinimumImageBytes();

    template <class Visitor, class... Records>
    static void DescribeFields(Visitor& visitor, Records&... records);

    qint32 m_version = kCurrentVersion;
    BOOL m_leaveOutObjects = 0; // not stored: the owner sets it before a store or load
    BOOL m_leaveOutAnal = 0;
    qint32 m_layerId = -1;
    qint32 m_paneKind = 2;      // 0 the price pane, 1 the volume pane
    QString m_fontName = QStringLiteral("굴림");
    qint32 m_fontSize = 9;
    qint32 m_fontWeight = 400;
    BOOL m_italic = 0;
    COLORREF m_textColor = 0x000000;
    COLORREF m_backColor = 0xFFFFFF;
    BOOL m_minorTicks = 1;      // "보조단위 눈금 표시"
    BOOL m_horizontalGrid = 1;  // "가로격자"
    qint32 m_gridStyle = 2;
    qint32 m_gridWeight = 1;
    COLORREF m_gridColor = 0xD3D3D3;
    double m_displayRatio = 90.0; // per cent ("상하표시비율")
    qint32 m_topMargin = 0;
    qint32 m_valuePosition = 0;
    BOOL m_thousandsSeparator = 1;
    BOOL m_autoUnitAbbreviation = 0;
    qint32 m_abbreviationValue = 0;
    qint32 m_decimals = -1;
    double m_scaleValue1 = DBL_MAX;
    double m_scaleValue2 = DBL_MAX;
    qint32 m_maxMinMode = 0;
    double m_userMaximum = 0.0;
    double m_userMinimum = 0.0;
    BOOL m_autoLabelCount = 1;
    qint32 m_labelCount = 10;
    BOOL m_inverted = 0;
    BOOL m_logarithmic = 0;
    BOOL m_colorInversion = 0;
    BOOL m_hasVolume = 0;
    CPropertyPtr<CProperty_VOLUME> m_volume; // held while has volume is 1
    CPropertyList<CProperty_ANAL> m_analTools;
    CPropertyList<CProperty_INDICA> m_indicators;
    CPropertyList<CProperty_OPTIMIZE> m_strategies;
    CPropertyList<CProperty_REGION> m_regions;
    CPropertyList<CProperty_FILL> m_fills;
    CPropertyList<CProperty_SIGNAL> m_signals;
    CPropertyList<CProperty_PATTERN> m_patterns;
    qint32 m_trailingValue = -1; // carried; not compared
    qint32 m_spareValue = 0;     // not stored; copied

protected:
    CProperty_YLAYER(const CProperty_YLAYER&) = default;
    CProperty_YLAYER& operator=(const CProperty_YLAYER&) = default;

    // The layer's own image without the load's replace step: what Serialize and the price
    // layer's image share.
    void StoreLayer(CArchive& ar) const;
    void LoadLayer(CArchive& ar);
};
