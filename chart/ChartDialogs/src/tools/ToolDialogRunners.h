#pragma once

struct ChartOrderDialogRequest;
struct ChartToolDialogRequest;

// One runner per dialog family: builds the family's dialog, fills it from the request as
// the chart window does, runs it and gives its changed flag (the order dialogs: 1 when the
// user confirmed).
namespace tool_dialogs {

int RunArrowDialog(const ChartToolDialogRequest& request);
int RunInfoDialog(const ChartToolDialogRequest& request);
int RunTextDialog(const ChartToolDialogRequest& request);
int RunSymbolDialog(const ChartToolDialogRequest& request);
int RunZigzagDialog(const ChartToolDialogRequest& request);
int RunSignalDialog(const ChartToolDialogRequest& request);
int RunFreeDialog(const ChartToolDialogRequest& request);
int RunOnePointDialog(const ChartToolDialogRequest& request);
int RunDiffDialog(const ChartToolDialogRequest& request);
int RunNPointDialog(const ChartToolDialogRequest& request);

int RunOrderLineDialog(const ChartOrderDialogRequest& request);
int RunOrderPayoffDialog(const ChartOrderDialogRequest& request);

} // namespace tool_dialogs
