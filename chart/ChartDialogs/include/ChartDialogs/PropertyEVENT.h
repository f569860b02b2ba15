#pragma once

#include "ChartDialogs/PropertyRecord.h"

#include <array>

// A chart's mouse and interaction options, which data windows are open, the data-import
// options, the high/low displays and the chart events the user disabled. Version 1 added
// the disabled events.
class KAVRA_EXPORT CProperty_EVENT : public CObject {
    CHART_DECLARE_PROPERTY_RECORD(CProperty_EVENT)

public:
    static constexpr qint32 kCurrentVersion = 1;

    // 1 when any field but the version and the format marker differs.
    int CompareProperty(const CProperty_EVENT* other) const;

    qint32 m_version = kCurrentVersion;
    BOOL m_blockMoving = 0;          // "영역잡고 이동하기"
    qint32 m_tooltipKind = 2;
    qint32 m_tooltipTransparency = 80;
    BOOL m_dragZoom = 1;             // "마우스 드래그 확대/축소"
    BOOL m_resetViewOnClick = 1;     // "클릭시 표시개수 변경 초기화"
    BOOL m_crossHair = 1;
    qint32 m_crossHairKind = -1;     // "가로", "세로", "십자"
    BOOL m_dataTraceWindow = 0;
    BOOL m_dataGridWindow = 0;
    BOOL m_dataWatchWindow = 0;
    BOOL m_windowSwitch = 1;
    BOOL m_toolsFollowPeriod = 1;
    qint32 m_eventValue1 = 1;
    BOOL m_importWizard = 1;
    qint32 m_importFormat = 1;       // the file layout used without the wizard
    BOOL m_newestFirstOnSave = 1;
    qint32 m_chainValue = 1;
    BOOL m_gridEditMode = 0;
    BOOL m_gridFixedPosition = 0;
    qint32 m_eventValue2 = 1;
    BOOL m_maBoxHighLow = 1;         // "이평박스(고저표시)"
    BOOL m_multiPeriodHighLow = 1;   // "다중주기(고저표시)"
    std::array<qint32, 5> m_disabledEvents{-1, -1, -1, -1, -1}; // -1: empty (from version 1)
    // Stored as 0 (and set to 0 by a store); a negative value read turns the window
    // switch on.
    qint32 m_formatMarker = -1;
};
