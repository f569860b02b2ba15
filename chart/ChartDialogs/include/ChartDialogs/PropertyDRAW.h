#pragma once

#include "ChartDialogs/PropertyRecord.h"

#include <QList>
#include <QString>

#include <array>

// How a chart is drawn: the pane font and colours, background, grid tiles, bar sizing and
// right margin, the title area, line effects, the swing-point and issue-mark overlays,
// the alarm (notice) lines and the scale options. Version 1 added the value at the scroll
// position, 2 the base lines in the scale, 3 the compare event type.
class KAVRA_EXPORT CProperty_DRAW : public CObject {
    CHART_DECLARE_PROPERTY_RECORD(CProperty_DRAW)

public:
    static constexpr qint32 kCurrentVersion = 3;

    // The pane's swing-point settings, named as the members of its tagSwingPointInfo and
    // the keys of "SwingPoints.inf".
    struct SwingSettings {
        double SwingValue = 5.0;
        COLORREF SwingColor1 = 0x0000FF;
        COLORREF SwingColor2 = 0xFF0000;
        qint32 SwingDraw1 = 0;
        qint32 SwingDraw2 = 1;
        qint32 AutoTrend = 0;
        qint32 Value = 0;
        qint32 Ratio = 0;
        qint32 CalcType = 0;
        qint32 SwingTitle = 1;
        COLORREF LineColor1 = 0x00A5FF;
        COLORREF LineColor2 = 0x8B8B00;
        qint32 LineStyle1 = 0;
        qint32 LineStyle2 = 0;
        qint32 SwingPeriod = 0;
        qint32 UserPeriod = 5;
        qint32 Trend = 1;
        qint32 HighLow = 1;

        template <class Visitor, class... Settings>
        static void DescribeFields(Visitor& visitor, Settings&... settings);
    };

    // One of the three issue groups of tagIssueInfo ("Show%d", "BACK_Color%d" ...).
    struct IssueGroup {
        BOOL Show = 0;
        COLORREF BACK_Color = 0;
        COLORREF TEXT_Color = 0xFFFFFF;
        BOOL Fill = 1;
        qint32 DrawYPos = 0;

        template <class Visitor, class... Groups>
        static void DescribeFields(Visitor& visitor, Groups&... groups);
    };

    // The pane's issue-mark settings, named as the members of its tagIssueInfo and the keys
    // of "IssueInfos.inf".
    struct IssueSettings {
        qint32 DateTime = 0;
        qint32 Title = 0;
        qint32 MaxMin = 1;
        qint32 StringSize = 10;
        QString FontName = QStringLiteral("굴림");
        qint32 FontSize = 9;
        qint32 FontWeight = 400;
        BOOL FontItalic = 0;
        std::array<IssueGroup, 3> Groups{IssueGroup{1, 0x90EE90, 0xFFFFFF, 1, 0},
                                         IssueGroup{0, 0xE0FFFF, 0xFFFFFF, 1, 1},
                                         IssueGroup{0, 0xD3D3D3, 0xFFFFFF, 1, 2}};

        template <class Visitor, class... Settings>
        static void DescribeFields(Visitor& visitor, Settings&... settings);
    };

    // One alarm (base) line of the pane.
    struct CProperty_NOTICE_LINE {
        qint32 m_lineKind = 0;             // one of the pane's 24 base-line kinds
        BOOL m_shown = 0;
        COLORREF m_color = 0;
        qint32 m_lineStyle = 0;            // the style-and-width index
        std::array<WCHAR, 10> m_label{};   // a fixed buffer; compared up to its first zero
        double m_level = 0.0;
        BOOL m_ratio = 0;                  // "비율": the level is a ratio
        qint32 m_lineValue = 0;

        template <class Visitor, class... Lines>
        static void DescribeFields(Visitor& visitor, Lines&... lines);
    };

    // 1 when any field but the version and the draw value differs.
    int CompareProperty(const CProperty_DRAW* other) const;

    qint32 m_version = kCurrentVersion;
    QString m_fontName = QStringLiteral("굴림");
    qint32 m_fontSize = 9;
    qint32 m_fontWeight = 400;
    BOOL m_italic = 0;
    COLORREF m_textColor = 0x000000;
    COLORREF m_backgroundColor = 0xFFFFFF;
    qint32 m_backgroundType = 0;
    qint32 m_gradationType = 3;
    COLORREF m_gradationStartColor = 0xFFFFFF;
    COLORREF m_gradationEndColor = 0x32CD8B;
    COLORREF m_bandColor = 0xD3D3D3;
    COLORREF m_secondBandColor = 0xD3D3D3;
    QString m_backgroundText;
    qint32 m_verticalGridInterval = 10;   // "수직"
    qint32 m_horizontalGridInterval = 10; // "수평"
    qint32 m_gridUnitHeight = 1;
    qint32 m_gridUnitWidth = 1;
    COLORREF m_gridColor = 0x7F7F7F;
    qint32 m_barSizingMode = 2;           // the functions page's choice minus 1
    qint32 m_rightMarginKind = 1;         // "데이터수" or "픽셀수"
    qint32 m_rightMarginPixels = 20;
    qint32 m_rightMarginRecords = 5;
    qint32 m_forcedMargin = 0;
    qint32 m_titleValueUpdate = 2;
    qint32 m_titleValue2 = 0;
    qint32 m_titleDisplay = 2;
    qint32 m_titleDirection = 1;
    BOOL m_titleItemName = 1;             // "종목명"
    BOOL m_titlePeriod = 0;               // "주기값"
    qint32 m_priceTitleLines = 1;
    qint32 m_paneTitleLines = 1;
    BOOL m_previousCloseLine = 0;
    qint32 m_lineEffect = -1;             // -1: none
    COLORREF m_lineEffectColor = 0xA9A9A9;
    BOOL m_dateTimeLine = 0;
    BOOL m_swingPointsOn = 0;             // 1: the swing settings go to the pane
    SwingSettings m_swing;
    BOOL m_issueMarksOn = 0;              // 1: the issue settings go to the pane
    IssueSettings m_issue;
    BOOL m_alarmLinesShown = 1;           // "알람라인 화면표시"
    qint32 m_alarmLineValue = 1;          // negative: off
    BOOL m_alarmMessage = 1;
    QList<CProperty_NOTICE_LINE> m_noticeLines;
    BOOL m_priceOnTop = 1;
    BOOL m_priceLedScale = 1;
    BOOL m_baseLinesInScale = 1;          // from version 2
    qint32 m_barGap = 1;                  // 0 to 3
    qint32 m_weightSize = 0;              // 0 to 10
    BOOL m_lastPriceGradation = 0;
    BOOL m_valueAtScrollPosition = 0;     // from version 1
    qint32 m_compareEventType = -1;       // from version 3
    qint32 m_drawValue = -1;              // carried; not compared
};
