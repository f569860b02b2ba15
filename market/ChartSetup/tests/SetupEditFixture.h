#pragma once

// A sheet chart with one pane on a fake form inside a throw-away installation, and the
// real Python engine as the sheet's analysis engine.

#include "SetupFilesFixture.h"

#include "ChartBox/ShChart.h"
#include "ChartBox/SheetObjects.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/Modules.h"

#include "FakeApplication.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "RecordingWindow.h"

// The embedded interpreter, loaded once for the test program.
inline IScript* NewPythonEngine()
{
    static HMODULE module = LoadLibrary(QStringLiteral("PyEngine.dll"), LOAD_WITH_GLOBAL_SYMBOLS);
    static auto create = module ? reinterpret_cast<PFN_CreateScript>(GetProcAddress(module, "CreateScript")) : nullptr;
    return create ? create(u"Python") : nullptr;
}

inline void DeletePythonEngine(IScript* engine)
{
    static HMODULE module = LoadLibrary(QStringLiteral("PyEngine.dll"), LOAD_WITH_GLOBAL_SYMBOLS);
    if (auto destroy = module ? reinterpret_cast<PFN_DestroyScript>(GetProcAddress(module, "DestroyScript")) : nullptr)
        destroy(engine);
}

class SetupEditFixture : public SetupFilesFixture {
protected:
    void SetUp() override
    {
        SetupFilesFixture::SetUp();
        form.script = &script;
        form.application = &app;
        form.formHwnd = holder.hwnd;
        holder.resize(600, 400);
        chart.SetName(QStringLiteral("sheets"));
        chart.SetScript(&script);
        RECT rect{0, 0, 400, 300};
        chart.SetRect(&rect);
        ASSERT_EQ(chart.Create(holder.hwnd, &form, CShChart::kSheetChartId), 1);
        sheet = chart.AppendEmptySheet();
        frame = chart.AppendEmptyFrame(sheet);
        ASSERT_TRUE(frame);
    }
    void TearDown() override
    {
        if (python)
            DeletePythonEngine(python);
        SetupFilesFixture::TearDown();
    }
    // The real engine as the sheet's analysis engine.
    IScript* UsePython()
    {
        python = NewPythonEngine();
        EXPECT_TRUE(python);
        sheet->SetScriptAnal(python);
        return python;
    }

    FakeScript script;
    FakeApplication app;
    FakeFormCtrl form;
    RecordingWindow holder;
    CShChart chart;
    CSheet* sheet = nullptr;
    CSubFrame* frame = nullptr;
    IScript* python = nullptr;
};
