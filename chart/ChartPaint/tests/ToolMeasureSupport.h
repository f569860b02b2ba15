#pragma once

// What the tests of the measuring, information, trade-signal and order-line tools share:
// a placed tool, the texts a copy paint draws (read from a recording device) and the
// not-XOR round trip on a picture.
#include "ChartPaint/ANALDraw.h"
#include "ToolPaneFake.h"

#include "FixedMetricsFont.h"
#include "PaintRecorder.h"
#include "PixelCanvas.h"

#include "platform/GdiColor.h"
#include "platform/GdiPen.h"

#include <gtest/gtest.h>

#include <QList>
#include <QPainter>

#include <functional>
#include <memory>

// The rising and falling colours of the labels.
constexpr COLORREF kMeasureRed = 0x0000FF;
constexpr COLORREF kMeasureBlue = 0xFF0000;

// A pane whose chart window is a given one, for the alerts' messages.
class ChartWindowPane : public FakeToolPane {
public:
    HWND GetChartWindow() const override { return chartWindow; }
    HWND chartWindow = 0;
};

// A tool of a kind on the pane's drawing rectangle 0,0-300,200, its labels in the font of
// fixed metrics (6 pixels a character, 12 high, no pixels drawn).
inline std::unique_ptr<CANALDraw> MakeMeasuredTool(FakeToolPane& pane, int kind)
{
    auto tool = std::make_unique<CANALDraw>(&pane, nullptr, ENANALToolType(kind), 1);
    tool->m_eANALPointType = GetANALPointClass(kind);
    tool->m_rcANALRegion = CRect(0, 0, 300, 200);
    tool->SetTextFontInfo(FixedMetricsFontFamily(), 9, 400, 0);
    tool->SetANALElmProperty(0, 1, CHART_EMPTY_VALUE, 0, PS_SOLID, 1);
    return tool;
}

struct DrawnText {
    QString text;
    QRect rect;
    COLORREF color = 0;
};

// What a drawing of the tool leaves on a recording device.
inline QList<PaintRecord> DrawnRecords(CANALDraw& tool, int mode = ANAL_DRAW_COPY)
{
    RecordingPaintDevice device(QSize(300, 200));
    {
        QPainter dc(&device);
        tool.DrawANALTool(mode, &dc);
    }
    return device.records;
}

inline QList<DrawnText> DrawnTexts(CANALDraw& tool, int mode = ANAL_DRAW_COPY)
{
    // A line comes in runs of one script each; a run that goes on where the last ended on
    // the same baseline belongs to it.
    QList<DrawnText> texts;
    int baseline = 0;
    for (const PaintRecord& record : DrawnRecords(tool, mode)) {
        if (record.kind != PaintRecord::Text)
            continue;
        const int y = record.points.value(0).y();
        if (!texts.isEmpty() && y == baseline && record.rect.left() == texts.last().rect.right() + 1) {
            texts.last().text += record.text;
            texts.last().rect = texts.last().rect.united(record.rect);
            continue;
        }
        texts.append({record.text, record.rect, RefFromColor(record.pen.color())});
        baseline = y;
    }
    return texts;
}

inline QStringList TextsOf(const QList<DrawnText>& drawn)
{
    QStringList texts;
    for (const DrawnText& text : drawn)
        texts << text.text;
    return texts;
}

// Drawn once in not-XOR mode the tool shows; drawn twice the picture is as it was. Each
// drawing starts from the tool as it is now.
inline void ExpectTwiceInNotXorLeavesThePicture(const std::function<std::unique_ptr<CANALDraw>()>& make,
                                                const char* name, COLORREF fill = kWhite)
{
    const QImage blank = PixelCanvas(300, 200, fill).Done();
    PixelCanvas once(300, 200, fill);
    make()->DrawANALTool(ANAL_DRAW_NOT_XOR, &once.painter);
    EXPECT_NE(once.Done(), blank) << name << ": drawn once, it shows";
    PixelCanvas twice(300, 200, fill);
    const auto tool = make();
    tool->DrawANALTool(ANAL_DRAW_NOT_XOR, &twice.painter);
    tool->DrawANALTool(ANAL_DRAW_NOT_XOR, &twice.painter);
    EXPECT_EQ(twice.Done(), blank) << name << ": drawn twice, it is gone";
}
