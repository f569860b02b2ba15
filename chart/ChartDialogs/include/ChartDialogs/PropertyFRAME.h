#pragma once

#include "ChartDialogs/PropertyRecord.h"

// The layout of a chart's panes: overlap, pane buttons and separators, arrangement, the Y
// axes and their widths, the X axis, the scroll and title bars, the frame margin, and
// (from version 1) the controls of the top query area.
class KAVRA_EXPORT CProperty_FRAME : public CObject {
    CHART_DECLARE_PROPERTY_RECORD(CProperty_FRAME)

public:
    static constexpr qint32 kCurrentVersion = 1;

    // 1 when any of the fourteen fields from pane overlap to frame margin differs; the top
    // area fields are left out, so the settings page alone never makes two charts differ.
    int CompareProperty(const CProperty_FRAME* other) const;

    qint32 m_version = kCurrentVersion;
    BOOL m_paneOverlap = 0;
    BOOL m_paneButtons = 1;          // "영역버튼 표시"
    BOOL m_paneSeparator = 1;        // "영역 구분선"
    qint32 m_paneArrangement = 0;
    qint32 m_yAxisPresence = 3;      // ENYLayerExistType
    qint32 m_leftYAxisWidth = 58;
    qint32 m_rightYAxisWidth = 57;
    BOOL m_xAxisShown = 1;           // "X축 보기"
    qint32 m_xAxisHeight = 20;
    BOOL m_verticalXAxisText = 0;    // "글꼴 방향 수직"
    BOOL m_scrollBarShown = 1;       // "하단 스크롤 보기"
    BOOL m_titleBarShown = 1;        // "상단 타이틀바 보기"
    qint32 m_frameSync = 0;
    qint32 m_frameMargin = 0;        // "전체 테두리 설정"
    BOOL m_topQueryArea = 0;         // "상단 기본 조회 영역 보기" (from version 1 on)
    BOOL m_codeCombo = 0;            // "코드콤보"
    BOOL m_dayButton = 1;            // "일"
    BOOL m_weekButton = 1;           // "주"
    BOOL m_monthButton = 1;          // "월"
    BOOL m_yearButton = 0;           // "년"
    BOOL m_minuteButton = 1;         // "분"
    BOOL m_secondButton = 0;         // "초"
    BOOL m_tickButton = 1;           // "틱"
    BOOL m_periodCombo = 1;          // "주기콤보"
    BOOL m_countSetting = 1;         // "갯수설정"
    BOOL m_overlapButton = 0;        // "영역중첩"
    BOOL m_propertyButton = 1;       // "속성설정"
    qint32 m_topAreaValue = -1;
    BOOL m_extraDataButton = 0;      // "하단 영역 추가데이터 버튼"
    qint32 m_bottomAreaValue = -1;
};
