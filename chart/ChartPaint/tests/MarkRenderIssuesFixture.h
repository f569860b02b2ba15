#pragma once

#include "PaneFixture.h"

#include "FixedMetricsFont.h"
#include "PaintRecorder.h"
#include "PixelCanvas.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartPaint/PaneRecords.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QPainter>

#include <string>

// Paint descriptions as one text, for failure messages.
inline std::string IssueRecordsText(const QStringList& lines)
{
    return lines.join(QStringLiteral("; ")).toStdString();
}

// Daily bars (open 50, high 60, low 40, close 55) on a price scale 0..200 that fills a
// block 200 pixels high from y = 10, so that a value v lies on row 210 - v; the block
// starts at x = 10 and each bar takes 10 pixels. Text is in the fixed-metrics font (12
// pixels high, 6 wide a character); the block draws on a recording device or a canvas.
struct MarkRenderIssuesBlock : PaneFixture {
    explicit MarkRenderIssuesBlock(int bars = 32) : PaneFixture(1), canvas(20 + bars * 10, 230)
    {
        Candles(std::vector<Ohlc>(size_t(bars), Ohlc{50, 60, 40, 55}));
        pane.SetRightSpacePixelSize(0);
        pane.SetExtrDataSize(0);
        price = Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("Price"));
        price->AddObjElement(QStringLiteral("Price"), PST_OHLCV_EXTRA);
        CDrawBlock& b = block();
        b.m_rcBlock = CRect(10, 10, 10 + bars * 10, 210);
        b.m_dFillRatio = 1.0;
        b.m_dPriceYMax = 200;
        b.m_dPriceYMin = 0;
        b.m_bHasPrice = 1;
        b.m_pDC = &canvas.painter;
        b.InitIssueSwingObject();
        issues.FontName = FixedMetricsFontFamily();
        issues.FontSize = 9;
        QFont font(FixedMetricsFontFamily());
        font.setPixelSize(12);
        canvas.painter.setFont(font);
    }

    CDrawBlock& block() { return Block(0); }
    static int Row(double v) { return 210 - int(v); }
    CObjectElement* Kind(int n) { return block().GetIndexObject(ISSUE_OBJECT_POSITION)->GetObjElement(n); }

    // Applies the settings (which empties the notes) and then adds these notes of a kind.
    struct Note {
        int kind;
        int index;
        QString text;
        int shown = 1;
    };
    void Notes(const std::vector<Note>& notes)
    {
        ASSERT_EQ(block().ShowIssueMarks(&issues), 1);
        block().ReloadIssueMarks();
        for (const Note& note : notes)
            Kind(note.kind)->AddIssueSubContent(note.index, note.shown, 20240101, note.text);
    }

    void Record()
    {
        if (canvas.painter.isActive())
            canvas.painter.end();
        painter.begin(&device);
        QFont font(FixedMetricsFontFamily());
        font.setPixelSize(12);
        painter.setFont(font);
        block().m_pDC = &painter;
    }
    const QList<PaintRecord>& Records()
    {
        if (painter.isActive())
            painter.end();
        return device.records;
    }
    QStringList Describe() const
    {
        QStringList lines;
        for (const PaintRecord& r : device.records)
            lines << r.Describe();
        return lines;
    }

    tagIssueInfo issues;
    PixelCanvas canvas;
    RecordingPaintDevice device{QSize(800, 300)};
    QPainter painter;
    CObjectIndex* price = nullptr;
};
