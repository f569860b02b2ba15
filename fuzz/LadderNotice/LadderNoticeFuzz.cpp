// The quote ladder's intake: a sequence of TR responses (1028) and real-time records and
// order notices (1029) delivered to a common ladder as the data window does. Each step is
// one byte choosing the TR code or real type, a 16-bit length and the bytes. Nothing is
// read past a record, every open order is kept under its own number, the ladder asks for
// no more than one continuation page per page, and no notice creates more than one order.
// The ladder is kept for the process and reset to its set-up state for every input.
#include "FuzzSupport.h"

#include "LadderGrid/GridManBase.h"
#include "LadderGrid/ParseProperty.h"
#include "LadderGrid/XeScrollBar.h"
#include "LadderOrder/LadderDataPort.h"
#include "LadderOrder/LadderOrderCommon.h"

#include <QApplication>
#include <QWidget>

namespace {

const char* const kNoticeCodes[] = {"301010", "360010", "602041", "660020", "17", "18", "40", "41", "A", "M", "R"};
constexpr int kResponseCodes = 4;

class CountingPort : public CLadderDataPort {
public:
    bool IsBound() const override { return true; }
    int DoRequest(HWND, int, const char*, const char*, int, const char*, const char*) override { return ++requests; }
    void DoRegister(HWND, const char*, const char*, int) override {}
    void DoUnRegister(HWND, const char*, const char*, int) override {}
    void DoRegisterOrder(HWND, const char*, const char*, int) override {}
    void DoUnRegisterOrder(HWND, const char*, const char*, int) override {}
    QString GetReceiveRQTrCode() override { return code; }
    QString GetReceiveRTTrCode() override { return code; }

    int requests = 0;
    QString code;
};

// One ladder for the process, as a screen keeps its ladder: each input starts it from the
// state its set-up left (ResetLadder), with the account and the property bag of the set-up.
struct Ladder {
    Ladder() : ladder(LadderCreateInfo())
    {
        host.resize(300, 500);
        auto owned = std::make_unique<CountingPort>();
        port = owned.get();
        ladder.SetDataPort(std::move(owned));
        ladder.CreateLadder(&host, 0);
        ladder.setGeometry(0, 0, 300, 500);
        ladder.InitLadder(0);
        settings = *ladder.GetPropertyBag();
    }

    CLadderOrderCommon& reset()
    {
        // Only what the last input changed in the bag goes back: an assigned bag would copy
        // its index and pairs again at the first key the next input's snapshot writes.
        ladder.GetPropertyBag()->ReturnTo(settings);
        ladder.ResetLadder();
        ladder.GetGridMan()->GetAccountInfo()->AddAccount(QStringLiteral("000123456701"));
        port->requests = 0;
        port->code.clear();
        return ladder;
    }

    QWidget host;
    // A bar beside the ladder's, as another ladder on the screen keeps the theme's scroll-bar
    // bitmaps loaded while a ladder's grid is made again.
    CXeScrollBar otherBar;
    CLadderOrderCommon ladder;
    CountingPort* port = nullptr;
    CParseProperty settings;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApplication<QApplication>();
    // Kept to the end of the process, as the windows of the application are.
    static Ladder* made = new Ladder;
    CLadderOrderCommon& ladder = made->reset();
    CountingPort* port = made->port;

    FuzzInput in(data, size);
    int responses = 0;
    int acceptances = 0;
    int listRows = 0;
    while (!in.atEnd()) {
        const int pick = in.below(int(std::size(kNoticeCodes)));
        const int length = in.byte() << 8 | in.byte();
        const QByteArray record = in.take(size_t(length));
        port->code = QLatin1String(kNoticeCodes[pick]);
        const UINT message = pick < kResponseCodes ? 1028 : 1029;
        const int requestsBefore = port->requests;
        SendMessage(ladder.GetSafeHwnd(), message, WPARAM(record.constData()), LPARAM(record.size()));
        if (pick < kResponseCodes) {
            ++responses;
            FUZZ_CHECK(port->requests - requestsBefore <= 1);
            if (pick >= 2)
                listRows += 50;
        }
        if (port->code == QLatin1String("A"))
            ++acceptances;
        for (const auto& [number, order] : ladder.GetOpenOrders())
            FUZZ_CHECK(order && order->m_strOrderNo == number);
        FUZZ_CHECK(int(ladder.GetOpenOrders().size()) <= acceptances + listRows);
    }
    FUZZ_CHECK(port->requests <= responses);
    return 0;
}
