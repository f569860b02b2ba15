// The drawing-tool dialogs' results reaching the chart window: each family's apply (0)
// changes no file, its OK (1) keeps the record in the user's tool settings file under the
// kind's section.
#include "ChartWindowFixture.h"

#include "ChartDialogs/ToolRecords.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartPaint/ToolSettings.h"

#include <QFile>

#include <functional>

namespace {

// Hands the ten tool-result messages straight to the window's WindowProc, with no dialog open, and
// watches the settings file on disk. A table pairs each message with a record and the section it
// must leave. Each row sends apply before OK, so a file that apply wrote would be seen before OK
// creates one.
class ToolDialogSave : public ChartWindowFixture {
protected:
    QString File() const { return user.filePath(QLatin1String(ANAL_TOOL_SETTINGS_FILE)); }
};

} // namespace

TEST_F(ToolDialogSave, OnlyTheOkOfEachFamilyKeepsItsSection)
{
    tagANALArrowInfo arrow;
    // The section depends on the record's contents: direction 2 gives the left-arrow section, and
    // the nKind values set below choose the section in their families.
    arrow.nDirection = 2;
    tagANALFreePointInfo free;
    tagANALNPointInfo lines;
    lines.nKind = ANAL_TOOL_GANN_FAN;
    tagANALNExPointInfo measure;
    measure.nKind = ANAL_TOOL_PRICE_RANGE;
    tagANALOnePointInfo one;
    one.nKind = ANAL_TOOL_VERT_LINE;
    tagANALPointsInfo points;
    tagANALSignalInfo signal;
    tagANALSymbolInfo symbol;
    tagANALTextInfo text;
    tagANALValueInfo value;
    value.nKind = ANAL_TOOL_REGION_INFO;
    const struct {
        UINT message;
        const void* record;
        const char* section;
    } rows[] = {
        {WM_CHART_ANAL_ARROW_APPLY, &arrow, "화살표(←)"},  {WM_CHART_ANAL_FREEPOINT_APPLY, &free, "FREE"},
        {WM_CHART_ANAL_NPOINT_APPLY, &lines, "간-팬"},     {WM_CHART_ANAL_NEXPOINT_APPLY, &measure, "가격-구간"},
        {WM_CHART_ANAL_ONEPOINT_APPLY, &one, "수직선"},    {WM_CHART_ANAL_POINTS_APPLY, &points, "INFO_POINTS"},
        {WM_CHART_ANAL_SIGNAL_APPLY, &signal, "SIGNAL_BS"}, {WM_CHART_ANAL_SYMBOL_APPLY, &symbol, "SYMBOL"},
        {WM_CHART_ANAL_TEXT_APPLY, &text, "TEXT"},         {WM_CHART_ANAL_VALUE_APPLY, &value, "INFO_REGION"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.section);
        // Every row starts without a file, so a section left by the previous row can't satisfy
        // this one.
        QFile::remove(File());
        EXPECT_EQ(window->WindowProc(row.message, 0, LPARAM(row.record)), 1);
        EXPECT_FALSE(QFile::exists(File())) << "apply";
        EXPECT_EQ(window->WindowProc(row.message, 1, LPARAM(row.record)), 1);
        // The whole list is compared, so a second section written beside the expected one fails
        // too.
        EXPECT_EQ(GetPrivateProfileSectionNames(File()), QStringList{QString::fromUtf8(row.section)});
    }
    // The symbol palette's close carries no record.
    EXPECT_EQ(window->WindowProc(WM_CHART_ANAL_SYMBOL_APPLY, WPARAM(-1), 0), 0);
}
