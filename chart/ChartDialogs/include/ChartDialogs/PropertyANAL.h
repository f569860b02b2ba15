#pragma once

#include "ChartDialogs/PropertyRecord.h"

#include "ChartKernel/ChartTypes.h"
#include "platform/WinGeometry.h"

#include <QList>
#include <QString>

// The saved form of one analysis drawing of a Y layer (trend line, Fibonacci tool, text,
// symbol, order line ...): a flat union of the fields every tool kind uses some of. It
// holds no order password: order lines keep nothing secret in chart files.
class KAVRA_EXPORT CProperty_ANAL : public CObject {
    CHART_DECLARE_PROPERTY_RECORD(CProperty_ANAL)

public:
    static constexpr qint32 kCurrentVersion = 0;

    // One line of the tool: the five members of its tagANALElementProperty.
    struct CProperty_ANAL_LINE {
        BOOL m_shown = 0;
        double m_ratio = CHART_EMPTY_VALUE; // no ratio
        COLORREF m_color = 0;
        qint32 m_penStyle = 0;
        qint32 m_penWidth = 0;

        template <class Visitor, class... Lines>
        static void DescribeFields(Visitor& visitor, Lines&... lines);
    };

    // One anchor point: its snap type (ENANALSnapType), bar index and two coordinates as
    // the drawing engine's tool records pass them.
    struct CProperty_ANAL_SNAPPoint {
        qint32 m_snapType = 0;
        qint32 m_barIndex = 0;
        double m_firstValue = 0.0;
        double m_secondValue = 0.0;

        template <class Visitor, class... Points>
        static void DescribeFields(Visitor& visitor, Points&... points);
    };

    // 1 when any field but the version and the tool mark differs.
    int CompareProperty(const CProperty_ANAL* other) const;

    qint32 m_version = kCurrentVersion;
    qint32 m_toolIndex = -1;            // position in the pane's tool list
    qint32 m_toolKind = -1;             // ENANALToolType
    qint32 m_pointKind = -1;            // ENANALNPointType: 0 one, 1 two, 2 three, 4 many
    QList<CProperty_ANAL_LINE> m_lines; // the tool's pen first, then its ratio lines
    qint32 m_option1 = -1;
    qint32 m_option2 = -1;
    qint32 m_option3 = -1;
    qint32 m_option4 = -1;
    qint32 m_option5 = -1;
    qint32 m_option6 = -1;
    qint32 m_option7 = 0;
    qint32 m_option8 = -1;
    qint32 m_option9 = -1;
    double m_toolValue = CHART_EMPTY_VALUE;
    qint32 m_option10 = 0;
    QString m_text;
    COLORREF m_textColor = 0x000000;
    COLORREF m_backgroundColor = 0xFFFFFF;
    COLORREF m_borderColor = 0;
    BOOL m_borderShown = 0;
    qint32 m_textOption = 0;
    QString m_fontName = QStringLiteral("굴림");
    qint32 m_fontSize = 9;
    qint32 m_fontWeight = 400;
    BOOL m_italic = 0;
    qint32 m_option11 = 0;
    QString m_referenceItem = QStringLiteral("기준종목");
    CPoint m_pointBlock{-1, -1};        // an 8-byte block carried with the tool
    QList<CProperty_ANAL_SNAPPoint> m_snapPoints;
    qint32 m_toolMark = -1;             // carried; not compared
};
