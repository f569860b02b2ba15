// A sheet's own script engine computes its graphs' formulas: the real Python engine, loaded
// by name as the application loads it.
#include "SheetModelFixture.h"

#include "RuntimeInterfaces/IScript.h"
#include "platform/MessageBox.h"
#include "platform/Modules.h"

#include <cmath>

namespace {

class GraphScript : public SheetModelFixture {
protected:
    void SetUp() override
    {
        m_previousHook = SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
        m_module = LoadLibrary(QStringLiteral("PyEngine.dll"), LOAD_WITH_GLOBAL_SYMBOLS);
        ASSERT_TRUE(m_module) << "no Python engine";
        m_create = reinterpret_cast<PFN_CreateScript>(GetProcAddress(m_module, "CreateScript"));
        m_destroy = reinterpret_cast<PFN_DestroyScript>(GetProcAddress(m_module, "DestroyScript"));
        ASSERT_TRUE(m_create && m_destroy);
        engine = m_create(u"Python");
        ASSERT_TRUE(engine);
    }
    void TearDown() override
    {
        if (engine)
            m_destroy(engine);
        // The interpreter stays for the program: the library is not unloaded.
        SetMessageBoxHook(m_previousHook);
    }
    IScript* engine = nullptr;

private:
    HMODULE m_module = nullptr;
    PFN_CreateScript m_create = nullptr;
    PFN_DestroyScript m_destroy = nullptr;
    MessageBoxHook m_previousHook;
};

TEST_F(GraphScript, FormulasRunInTheSheetsOwnEngine)
{
    MakePreview();
    CSheet* sheet = SheetWithPanes(1);
    sheet->SetData(CountingBars(10));
    sheet->SetScriptAnal(engine);
    EXPECT_EQ(sheet->GetScriptAnal(), engine);

    // The kind's own formulas: the same averages as the plain series.
    CGraphBase* ma = AddGraph(sheet->GetFrame(0), "MA");
    ASSERT_NE(ma, nullptr);
    ASSERT_EQ(ma->Values()[0].size(), 10);
    EXPECT_TRUE(std::isnan(ma->Values()[0][3]));
    EXPECT_DOUBLE_EQ(ma->Values()[0][4], 3.0);

    // A formula only the engine reads, with its arguments filled in.
    CChartPropData prop = *CChartBoxData::GetPropData(QStringLiteral("UserIndicator"));
    prop.m_lArgs[0] = 3;
    prop.m_arrLines[0].m_strFormula = QStringLiteral("[c * __nArg1 + v for c, v in zip(close, volume)]");
    CGraphBase* user = sheet->GetFrame(0)->AppendGraph(sheet->GetFrame(0)->CreateGraphByProp(prop, 0, 0));
    ASSERT_NE(user, nullptr);
    ASSERT_EQ(user->Values()[0].size(), 10);
    EXPECT_DOUBLE_EQ(user->Values()[0][1], 2 * 3 + 20);

    // A formula that does not compile computes nothing, not the one before it.
    prop.m_arrLines[0].m_strFormula = QStringLiteral("[c for c in ]");
    user->SetPropData(prop);
    ASSERT_EQ(user->Values().size(), 1);
    EXPECT_TRUE(user->Values()[0].isEmpty());
    // A formula of another length than the bars is not taken.
    prop.m_arrLines[0].m_strFormula = QStringLiteral("close[:3]");
    user->SetPropData(prop);
    EXPECT_TRUE(user->Values()[0].isEmpty());

    // Without an engine of its own the sheet reads the plain series: the form's engine runs
    // the form's script and gets no formulas.
    sheet->SetScriptAnal(nullptr);
    EXPECT_EQ(sheet->GetScriptAnal(), &script);
    prop.m_arrLines[0].m_strFormula = QStringLiteral("ma(close, 2)");
    user->SetPropData(prop);
    EXPECT_DOUBLE_EQ(user->Values()[0][1], 1.5);
    EXPECT_TRUE(script.text.isEmpty()) << "a formula reached the form's engine";
}

} // namespace
