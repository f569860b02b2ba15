#pragma once

// A host's sheet chart for the setting dialogs: one sheet over (0, 0, 400, 300) of a real
// window with panes the test adds, and message boxes answered (and recorded) by the test.

#include "ChartBox/ShChart.h"

#include "RecordingWindow.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>

#include <memory>

class SheetHostFixture : public ::testing::Test {
protected:
    SheetHostFixture()
    {
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            messages.append(text);
            return answer;
        });
        holder.resize(600, 400);
        chart.m_rcReal = CRealRect(0, 0, 400, 300);
        EXPECT_EQ(chart.Create(holder.hwnd, nullptr, CShChart::kSheetChartId), 1);
        sheet = chart.AppendEmptySheet();
        sheet->SetRect(CRect(0, 0, 400, 300));
    }
    ~SheetHostFixture() override { SetMessageBoxHook(m_previousHook); }

    // A pane at the bottom of the sheet, the sheet's panes laid out anew.
    CSubFrame* AddFrame()
    {
        CSubFrame* frame = chart.AppendEmptyFrame(sheet);
        sheet->UpdateThis();
        return frame;
    }

    // What a chart shows, as pixels.
    static QImage Pixels(QWidget* widget) { return widget->grab().toImage(); }

    RecordingWindow holder;
    CShChart chart;
    CSheet* sheet = nullptr;
    QStringList messages;
    int answer = IDOK;

private:
    MessageBoxHook m_previousHook;
};
