#pragma once

// A sheet chart on a form whose script runs: made with the preview id 1000 (empty, no chart
// control) or as a screen's chart (SheetMode 1), and bars to feed its sheets.

#include "ChartBox/ShChart.h"

#include "FakeApplication.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "RecordingWindow.h"

#include <gtest/gtest.h>

#include <QString>

// `count` day bars from 2024-01-02, each a rise of 100 from open to close when `rising`,
// all within 1000 .. 2000 so that a pane's range is known.
inline CDataSet RisingBars(int count, bool rising = true)
{
    CDataSet data;
    data.m_strCode = QStringLiteral("VIC");
    for (int i = 0; i < count; ++i) {
        ChartBar bar;
        bar.date = 20240102 + i;
        bar.open = rising ? 1200 : 1800;
        bar.close = rising ? 1800 : 1200;
        bar.high = 2000;
        bar.low = 1000;
        bar.volume = 100 * (i + 1);
        data.m_bars << bar;
    }
    return data;
}

// Day bars 1 .. count: every price of bar i is i, its volume 10 i.
inline CDataSet CountingBars(int count)
{
    CDataSet data;
    for (int i = 1; i <= count; ++i)
        data.m_bars << ChartBar{20240100 + i, double(i), double(i), double(i), double(i), 10.0 * i};
    return data;
}

class SheetModelFixture : public ::testing::Test {
protected:
    SheetModelFixture()
    {
        form.script = &script;
        form.application = &app;
        form.formHwnd = holder.hwnd;
        form.trCode = QStringLiteral("0511");
        holder.resize(800, 600);
        holder.show();
        chart.SetName(QStringLiteral("sheets"));
        chart.SetScript(&script);
    }

    // The chart as a dialog's preview makes it: id 1000 over (0, 0, width, height).
    void MakePreview(int width = 300, int height = 200)
    {
        RECT rect{0, 0, width, height};
        chart.SetRect(&rect);
        ASSERT_EQ(chart.Create(holder.hwnd, &form, CShChart::kSheetChartId), 1);
        ASSERT_TRUE(chart.IsSheetMode());
    }
    // A sheet over the chart with `panes` panes.
    CSheet* SheetWithPanes(int panes)
    {
        CSheet* sheet = chart.AppendEmptySheet();
        for (int i = 0; i < panes; ++i)
            chart.AppendEmptyFrame(sheet);
        return sheet;
    }
    // A graph of the kind's default record appended to the pane.
    static CGraphBase* AddGraph(CSubFrame* frame, const char* kind)
    {
        const CChartPropData* prop = CChartBoxData::GetPropData(QLatin1String(kind));
        return prop ? frame->AppendGraph(frame->CreateGraphByProp(*prop, 0, 0)) : nullptr;
    }

    FakeScript script;
    FakeApplication app;
    FakeFormCtrl form;
    RecordingWindow holder;
    CShChart chart;
};
