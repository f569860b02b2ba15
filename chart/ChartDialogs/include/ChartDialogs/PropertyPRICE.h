#pragma once

#include "ChartDialogs/PropertyElements.h"
#include "ChartDialogs/PropertyYLAYER.h"

#include <QList>
#include <QString>

#include <cfloat>
#include <climits>

// The price layer of a chart: a Y layer (stored first, at version 1) with the price chart's
// own drawing settings and data bindings after it. The key in brackets is the drawing
// engine's name of the setting; the kinds are the price chart kinds that use it. Version 1
// added the data bindings.
class KAVRA_EXPORT CProperty_PRICE : public CProperty_YLAYER {
    KAVRA_DECLARE_SERIAL(CProperty_PRICE)

public:
    static constexpr qint32 kCurrentVersion = 1;
    using CProperty_DATA_Binding = ::CProperty_DATA_Binding;

    CProperty_PRICE();
    ~CProperty_PRICE() override;
    void Serialize(CArchive& ar) override;
    // The layer's copy, then every price field and the bindings.
    void CopyProperty(const CProperty_PRICE* source);
    using CProperty_YLAYER::CopyProperty;
    // "가격차트", whatever the object name holds.
    QString GetName() const override;
    // The layer's comparison, then every price field but the trailing value; the bindings
    // only when compareBindings is 1.
    int CompareProperty(const CProperty_PRICE* other, int compareBindings, int compareAnalysisTools) const;

    static qsizetype MinimumImageBytes();

    template <class Visitor, class... Records>
    static void DescribeFields(Visitor& visitor, Records&... records);

    QString m_objectName = QStringLiteral("가격차트"); // not stored
    qint32 m_priceOption1 = 0;
    qint32 m_priceOption2 = -1;
    qint32 m_periodType = 4;    // set from the chart's data record after a chart is loaded
    qint32 m_priceOption3 = 1;
    qint32 m_priceOption4 = 0;
    qint32 m_priceOption5 = 0;
    qint32 m_priceOption6 = 0;
    qint32 m_priceOption7 = 0;
    qint32 m_priceOption8 = 0;
    COLORREF m_upOutColor = 0x0000FF;   // UpOut
    BOOL m_upFill = 0;                  // UpFill
    COLORREF m_upInColor = 0x0000FF;    // UpIn
    COLORREF m_upDnOutColor = 0xFF0000; // UpDnOut
    BOOL m_upDnFill = 1;                // UpDnFill
    COLORREF m_upDnInColor = 0xFF0000;  // UpDnIn
    COLORREF m_dnOutColor = 0xFF0000;   // DnOut
    BOOL m_dnFill = 1;                  // DnFill
    COLORREF m_dnInColor = 0xFF0000;    // DnIn
    COLORREF m_dnUpOutColor = 0x0000FF; // DnUpOut
    BOOL m_dnUpFill = 0;                // DnUpFill
    COLORREF m_dnUpInColor = 0x0000FF;  // DnUpIn
    BOOL m_autoBand = 0;                // AutoBand: kinds 4, 18
    qint32 m_bandSize = 10;             // BandSize: kinds 4, 18
    qint32 m_maxBand = 1;               // MaxBand: kind 4
    COLORREF m_offOutColor = 0x78F5C8;  // OffOut: kinds 4, 6, 7, 18
    BOOL m_offFill = 1;                 // OffFill
    COLORREF m_offInColor = 0x78F5C8;   // OffIn
    qint32 m_priceOption9 = 1;
    COLORREF m_priceColor1 = 0x006400;
    qint32 m_priceOption10 = 1;
    qint32 m_dataType = 0;              // DataType: kinds 0, 4 to 7
    BOOL m_gradation = 0;               // Gradation
    COLORREF m_lineColor = 0x0000FF;    // LineColor: kinds 3, 9, 14 to 18
    qint32 m_lineStyle = 0;             // LineStyle
    qint32 m_lineWeight = 1;            // LineWeight
    qint32 m_priceOption11 = 0;
    qint32 m_priceOption12 = 0;         // 1 in a price section a chart wrote back
    qint32 m_priceOption13 = 1;
    qint32 m_priceOption14 = 1;         // not stored; copied and compared
    qint32 m_angleSquare = 0;           // AngleSquare: kind 12
    qint32 m_changeDate = 1;            // ChangeDate: kind 12
    qint32 m_calcType = INT_MAX;        // CalcType: kinds 10 to 14, 16
    qint32 m_calcSize = INT_MAX;        // CalcSize, CalcPeriod
    double m_calcRatio = DBL_MAX;       // CalcRatio
    double m_priceValue1 = DBL_MAX;
    qint32 m_priceOption15 = 1;
    qint32 m_priceOption16 = 1;
    qint32 m_priceOption17 = 1;
    qint32 m_priceOption18 = 1;
    qint32 m_priceOption19 = 0;
    double m_priceValue2 = 1.0;
    QString m_priceText;
    qint32 m_priceOption20 = 1;
    qint32 m_priceOption21 = 0;
    qint32 m_priceOption22 = 0;         // stored after price option 31
    double m_priceValue3 = DBL_MAX;
    qint32 m_priceOption23 = 0;
    qint32 m_priceOption24 = 1;
    qint32 m_priceOption25 = 1;
    qint32 m_priceOption26 = 1;
    qint32 m_priceOption27 = 0;
    qint32 m_priceOption28 = 0;
    qint32 m_priceOption29 = 0;
    qint32 m_priceOption30 = 0;
    qint32 m_priceOption31 = 1;
    qint32 m_scatterDraw = 0;           // ScatDraw: kinds 9, 15
    qint32 m_valueShow = 1;             // ValueShow, KagiDraw
    qint32 m_profileTPO = 1;            // MK_TPO: kind 18
    qint32 m_profileValueBand = 1;      // MK_VBand
    qint32 m_profileTime = 3;           // MK_Time
    qint32 m_profileStartEnd = 1;       // MK_StartEnd
    qint32 m_profileTimeVRatio = 0;     // MK_TimeVRatio
    qint32 m_profileTickChart = 1;      // MK_TickChart
    qint32 m_profileTPOColor = 1;       // MK_TPOColor
    qint32 m_profileTPOLeft = 0;        // MK_TPOLeft
    qint32 m_priceOption32 = -1;
    qint32 m_priceOption33 = -1;
    QList<CProperty_DATA_Binding> m_bindings;
    qint32 m_priceTrailingValue = -1;   // carried; not compared

private:
    CProperty_PRICE(const CProperty_PRICE&) = default;
    CProperty_PRICE& operator=(const CProperty_PRICE&) = default;
};
