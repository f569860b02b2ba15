#pragma once

// A sheet chart with one pane on a fake form inside a throw-away installation, whose
// application makes real Python engines: the sheet has its analysis engine.

#include "SetupFilesFixture.h"

#include "ChartBox/ShChart.h"
#include "ChartBox/SheetObjects.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/MessageBox.h"
#include "platform/Modules.h"

#include "FakeApplication.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "RealPythonEngines.h"
#include "RecordingWindow.h"

#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

class SetupEditFixture : public SetupFilesFixture {
protected:
    void SetUp() override
    {
        SetupFilesFixture::SetUp();
        form.script = &script;
        form.application = &app;
        form.formHwnd = holder.hwnd;
        UseRealPythonEngines(app);
        holder.resize(600, 400);
        chart.SetName(QStringLiteral("sheets"));
        chart.SetScript(&script);
        RECT rect{0, 0, 400, 300};
        chart.SetRect(&rect);
        ASSERT_EQ(chart.Create(holder.hwnd, &form, CShChart::kSheetChartId), 1);
        sheet = chart.AppendEmptySheet();
        frame = chart.AppendEmptyFrame(sheet);
        ASSERT_TRUE(frame);
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            messages << text;
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxHook(m_previousHook);
        SetupFilesFixture::TearDown();
    }
    // 120 rising day bars on the sheet, with its time axis.
    void FillBars()
    {
        CDataSet bars;
        for (int i = 0; i < 120; ++i) {
            ChartBar bar;
            bar.date = 20240102 + i;
            bar.open = bar.low = 1000 + i;
            bar.close = bar.high = 1010 + i;
            bar.volume = 100;
            bars.m_bars << bar;
        }
        sheet->SetData(bars);
        chart.AppendEmptyXAxis(sheet);
    }
    // Runs the dialog modally: `steps` drive it, then it ends with `end` unless they ended
    // it; the dialog's end code.
    template <class Dialog> int RunModal(Dialog& dialog, const std::function<void()>& steps, int end)
    {
        QTimer::singleShot(0, &dialog, [&] {
            steps();
            if (dialog.isVisible())
                dialog.EndDialog(end);
        });
        QTimer::singleShot(60000, &dialog, [&dialog] { dialog.EndDialog(-99); });
        return dialog.DoModalDlg(nullptr);
    }
    // Starts one of a dialog's checked steps (Compile, Save), which the sheet's engine answers
    // later, and waits for its outcome while the terminal's events run; nothing when none came.
    static std::optional<bool> Outcome(const std::function<void(std::function<void(bool)>)>& start)
    {
        std::optional<bool> outcome;
        start([&outcome](bool passed) { outcome = passed; });
        QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 60000);
        return outcome;
    }
    FakeScript script;
    FakeApplication app;
    FakeFormCtrl form;
    RecordingWindow holder;
    CShChart chart;
    CSheet* sheet = nullptr;
    CSubFrame* frame = nullptr;
    // The texts of the message boxes shown, answered with OK.
    QStringList messages;
    MessageBoxHook m_previousHook;
};
