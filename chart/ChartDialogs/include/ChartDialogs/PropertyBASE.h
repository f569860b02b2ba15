#pragma once

#include "ChartDialogs/PropertyDATA.h"
#include "ChartDialogs/PropertyDRAW.h"
#include "ChartDialogs/PropertyEVENT.h"
#include "ChartDialogs/PropertyFRAME.h"
#include "ChartDialogs/PropertyList.h"
#include "ChartDialogs/PropertyPRICE.h"
#include "ChartDialogs/PropertyVOLUME.h"
#include "ChartDialogs/PropertyXLAYER.h"
#include "ChartDialogs/PropertyYLAYER.h"

#include "platform/WinGeometry.h"

#include <QList>
#include <QString>

#include <cfloat>

// One chart: its data request, frame, event and drawing options, X axis, the price layer,
// the other Y layers with their objects, and the saved event-history entries. Its image is
// a chart file: the full form (chart status ".lcs", templates ".tmp", the charts of a
// workspace), or with m_objectsOnly set before the store or load the short form of the
// trend-line (".sap") and order-line (".foa") files, which holds only the version, the
// reference date, the Y layers, the chart mark, the price layer and the event history.
//
// A load of more than 100 Y layers tells the user the file is damaged and fails; a failed
// load leaves the record as it was. A store leaves the record as it was.
class KAVRA_EXPORT CProperty_BASE : public CObject {
    KAVRA_DECLARE_SERIAL(CProperty_BASE)

public:
    static constexpr qint32 kCurrentVersion = 0;
    static constexpr qint32 kMostYLayers = 100;

    // One saved entry of the drawing engine's event history.
    struct CProperty_EVENT_ELEMENT {
        qint32 m_ownerValue = 0;
        qint32 m_value1 = 0;
        qint32 m_value2 = 0;
        qint32 m_value3 = 0;
        QString m_text1;
        qint32 m_value4 = 0;
        QString m_text2;
        qint32 m_value5 = 0;
        QString m_text3;
        qint32 m_value6 = 0;
        double m_number1 = 0.0;
        double m_number2 = 0.0;
        double m_number3 = 0.0;

        template <class Visitor, class... Elements>
        static void DescribeFields(Visitor& visitor, Elements&... elements);
    };

    CProperty_BASE();
    ~CProperty_BASE() override;
    void Serialize(CArchive& ar) override;

    // layerMode 0: a full copy with the source's Y layers; 1: no Y layer besides the price
    // layer, or with withVolumeLayer one default volume layer (id 1) in their place. The
    // save flag becomes 0; the volume record is not copied.
    void CopyProperty(const CProperty_BASE* source, int layerMode, int withVolumeLayer);
    // The ordinary full copy, (source, 0, 1).
    void CopyProperty(const CProperty_BASE* source) { CopyProperty(source, 0, 1); }
    // 1 at the first difference: the Y layers, the data records only when withData is 1,
    // the frame, draw, event, price and X-axis records, the event history. The reference
    // date, frame sync, chart text and rectangle, save flag and chart mark are not compared.
    int CompareProperty(const CProperty_BASE* other, int compareBindings, int compareAnalysisTools,
                        int withData) const;
    // The price layer when its id is layerId, else the first Y layer of that id, else the
    // price layer when its id is negative or past the last layer's, else null.
    CProperty_YLAYER* GetYLayer(int layerId);
    // The Y layers and the price layer.
    int GetYLayerSize() const { return int(m_yLayers.size()) + 1; }
    void SetSaveFlag(int flag) { m_saveFlag = flag; }

    static qsizetype MinimumImageBytes();

    qint32 m_version = kCurrentVersion;
    BOOL m_objectsOnly = 0;  // never stored: chosen before a store or load
    BOOL m_dataLeftOut = 1;  // 1: no data record in the image, no analysis tools of the price layer
    double m_referenceDate = DBL_MAX;
    qint32 m_frameSync = 0;
    QString m_chartText;
    CRect m_chartRect;
    CProperty_DATA m_data;
    CPropertyList<CProperty_YLAYER> m_yLayers; // the Y layers besides the price layer
    CProperty_FRAME m_frame;
    CProperty_EVENT m_event;
    CProperty_DRAW m_draw;
    CProperty_XLAYER m_xLayer;
    CProperty_PRICE m_price;
    CProperty_VOLUME m_volume; // held by the chart; neither stored, copied nor compared
    qint32 m_eventHistorySwitch = 0;
    qint32 m_eventHistoryOrder = 0;
    QList<CProperty_EVENT_ELEMENT> m_eventHistory;
    BOOL m_saveFlag = 0;     // set by a dialog's OK; never stored
    qint32 m_chartMark = -1;

private:
    CProperty_BASE(const CProperty_BASE&) = delete;
    CProperty_BASE& operator=(const CProperty_BASE&) = delete;

    void store(CArchive& ar);
    void load(CArchive& ar);
};
