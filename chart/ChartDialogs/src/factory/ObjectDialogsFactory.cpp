// A dialog factory that answers the panes' object dialog requests with ChartDialogs' own
// object dialogs.
#include "ChartDialogs/ObjectDialogs.h"

namespace {

class ObjectDialogsFactory final : public IChartDialogFactory {
public:
    int RunOrderDialog(const ChartOrderDialogRequest&) override { return 0; }
    int RunOrderPayoffDialog(const ChartOrderDialogRequest&) override { return 0; }
    void RunObjectDialog(const ChartObjectDialogRequest& request) override { object_dialogs::RunObjectDialog(request); }
};

} // namespace

namespace object_dialogs {

void InstallObjectDialogFactory()
{
    static ObjectDialogsFactory factory;
    if (!GetChartDialogFactory())
        SetChartDialogFactory(&factory);
}

} // namespace object_dialogs
