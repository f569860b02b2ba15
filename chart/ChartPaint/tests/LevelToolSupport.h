#pragma once

// Support of the level-tool tests (retracements, Fibonacci, speed lines, targets, time
// zones): a pane whose font has fixed metrics, a two- or three-point tool placed on it, and
// what a drawing left on a recording device or in the tool's hit geometry.
#include "ChartPaint/ANALDraw.h"
#include "PaintSupport.h"
#include "ToolDrawingSupport.h"
#include "ToolPaneFake.h"

#include "FixedMetricsFont.h"
#include "PaintRecorder.h"

#include <QPainter>
#include <QStringList>

#include <memory>
#include <vector>

// The kinds of the level tools.
constexpr int kLevelFiboArc = 20;
constexpr int kLevelFiboFan = 21;
constexpr int kLevelFiboRetrace = 22;
constexpr int kLevelFiboVRetrace = 23;
constexpr int kLevelFiboTimeZone = 24;
constexpr int kLevelGannRetrace = 31;
constexpr int kLevelSpeedArc = 32;
constexpr int kLevelSpeedFan = 33;
constexpr int kLevelQuarters = 48;
constexpr int kLevelThirds = 49;
constexpr int kLevelIlmokTimeZone = 64;

// A 9-point font at 96 pixels per inch is 12 pixels high: characters 6 wide, labels 12 high.
class LevelToolPane : public FakeToolPane {
public:
    QString GetBlockFontName() const override { return FixedMetricsFontFamily(); }
};

struct LevelAnchor {
    CPoint point;
    double value = 0.0;
};

// A tool of a kind with its defaults, on a 400 x 300 pane, with up to three anchors.
inline std::unique_ptr<CANALDraw> MakeLevelTool(ANALToolPane& pane, int kind, const std::vector<LevelAnchor>& anchors)
{
    auto tool = std::make_unique<CANALDraw>(&pane, nullptr, ENANALToolType(kind), 1);
    tool->m_eANALPointType = GetANALPointClass(kind);
    tool->m_rcANALRegion = CRect(0, 0, 400, 300);
    int i = 0;
    for (const LevelAnchor& anchor : anchors) {
        tool->SetDataPoint(i, anchor.point);
        tool->SetDataYValue(i, anchor.value);
        ++i;
    }
    return tool;
}

// The records of one drawing of the tool in copy mode.
inline QList<PaintRecord> RecordLevelTool(CANALDraw& tool, int mode = ANAL_DRAW_COPY)
{
    RecordingPaintDevice device(QSize(400, 300));
    {
        QPainter dc(&device);
        tool.DrawANALTool(mode, &dc);
    }
    return device.records;
}

inline QStringList LevelRecords(const QList<PaintRecord>& records, PaintRecord::Kind kind)
{
    QStringList out;
    for (const PaintRecord& record : records) {
        if (record.kind == kind)
            out << record.Describe();
    }
    return out;
}

// The hit segments of the last drawing, "(x1,y1)-(x2,y2) s e" each.
inline QStringList LevelSegments(const CANALDraw& tool)
{
    return ToolSegments(tool, QStringLiteral("(%1,%2)-(%3,%4) %5 %6"));
}

// One row per line drawn: its y (its x when vertical) and the texts drawn after it until
// the next line, "97 23.60% 202.80".
inline QStringList LevelRows(const QList<PaintRecord>& records, bool vertical = false)
{
    QStringList rows;
    for (const PaintRecord& record : records) {
        if (record.kind == PaintRecord::Line)
            rows << QString::number(vertical ? record.points.value(0).x() : record.points.value(0).y());
        else if (record.kind == PaintRecord::Text && !rows.isEmpty())
            rows.last() += QLatin1Char(' ') + record.text;
    }
    return rows;
}

// The texts drawn, with the top left corner of each text's box: "23.60% (63,91)".
inline QStringList LevelPlacedTexts(const QList<PaintRecord>& records)
{
    QStringList out;
    for (const PaintRecord& record : records) {
        if (record.kind == PaintRecord::Text)
            out << QStringLiteral("%1 (%2,%3)").arg(record.text).arg(record.rect.x()).arg(record.rect.y());
    }
    return out;
}

// The texts drawn, in order.
inline QStringList LevelTexts(const QList<PaintRecord>& records)
{
    QStringList texts;
    for (const PaintRecord& record : records) {
        if (record.kind == PaintRecord::Text)
            texts << record.text;
    }
    return texts;
}
