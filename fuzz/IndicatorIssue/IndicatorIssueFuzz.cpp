// An indicator's ".ind" settings file of any bytes, as a user may edit it, read by the
// issue indicator that a chart block adds for three value scales: it always has its one
// element and three base lines (each empty, of weight 1) and a comparison code within 29
// characters. The bytes are the user's "New_" copy (an odd size) or the system's; the pane's
// own reader is the target IndicatorSettings. Seeds: the tests' files in UTF-16LE and code
// page 949.
#include "IndicatorPaneFuzzSupport.h"

#include "pane/DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"

#include <cfloat>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const IndicatorSettingsFolders& folders = IndicatorSettingsFolders::Get();
    folders.Write(data, size, size % 2 == 1);

    // The pane (and its block) live for the process; the block starts every input empty.
    CBasicBlock& pane = IndicatorSettingsPane(folders);
    const QString name = QStringLiteral("가격이동평균");
    CDrawBlock* block = pane.GetDrawBlock(0) ? pane.GetDrawBlock(0) : pane.CreateDrawBlock(0, 0);
    for (const int scale : {8, 2, 16}) {
        block->AddIndicaChartIssue(ENObjectYScaleType(scale), name);
        const CObjectIndex* issue = block->m_arrObject.last();
        FUZZ_CHECK(issue->GetObjElementCount() == 1 && issue->GetLogicBaseCount() == 3);
        FUZZ_CHECK(issue->GetObjCompCode().size() <= 29);
        for (int i = 0; i < 3; ++i)
            FUZZ_CHECK(issue->GetLogicBaseParam(i).dValue == DBL_MAX && issue->GetLogicBaseParam(i).nWeight == 1);
    }
    // The issues added go again.
    while (!block->m_arrObject.isEmpty())
        delete block->m_arrObject.takeLast();
    return 0;
}
