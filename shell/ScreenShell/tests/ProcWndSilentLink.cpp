// Every frame these tests make has its order-notice window. Its gateway here is a silent
// one, so that the frame's tests neither load the data-source libraries nor reach a
// server; the order-notice window's own tests put a recording gateway in its place.
#include "../src/ProcDataLink.h"
#include "ScreenShell/ProcWnd.h"

namespace {

class SilentProcDataLink final : public IProcDataLink {
public:
    bool Create(QWidget*) override { return true; }
    int DoRequest(HWND, const QString&, const QByteArray&) override { return 0; }
    void DoRegisterOrder(HWND, const QString&, const QString&, int) override {}
    void DoUnRegisterOrder(HWND, const QString&, const QString&, int) override {}
    QString GetReceiveRQTrCode() override { return {}; }
    QString GetReceiveRTTrCode() override { return {}; }
};

const bool silentGateway = [] {
    CProcWnd::SetDataLinkFactory([] { return std::make_unique<SilentProcDataLink>(); });
    return true;
}();

} // namespace
