// Order notices as the channel delivers them to the order manager's window: the kind
// letter at byte 602 and the record from 603, parsed by the network codec into the type's
// record (twenty text fields of three bytes, the account the sixteenth) and
// handed to the order controls subscribed under "A" and "M" with the key "*": one control
// for each view (ALL, Matched, UnMatched, OrderList, Sellable) and an insert control that
// keeps at most three rows, each on a grid of its own whose columns the notice's fields
// are bound to, so that every number and text of a notice reaches the views.
//
// The first byte sets the run: the order type (stock or futures), timer mode and the
// buy/sell filter. Then steps, each one of: a notice (its kind among A, C, N, M, R and an
// unknown letter, its channel the request channel or another, its record bytes of a
// length the input gives) delivered and handled; or a refresh tick of every control.
// After every step: no fault; the main window heard the order pop-up command at most once,
// and never for a kind without a type or a channel without a parser; no grid column holds
// more rows than notices came; the insert control's grid holds at most MaxRows + 1 rows.
// Seeds: accepted, corrected, cancelled and rejected orders with their executions (zero-
// padded numbers, two prices, a fill that leaves nothing unmatched), sell and buy sides
// for Sellable, and short or empty records.
#include "FuzzSupport.h"

#include "FakeApplication.h"
#include "FakeDataSource.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "LiveOrders/LiveOrdersCtrl.h"
#include "LiveOrders/LiveOrdersInsertCtrl.h"
#include "LiveOrders/LiveOrdersManager.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "QuorixNetDataSource/ParserQuorixNet.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "TestInstall.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kRequestChannel = 120;
constexpr int kFieldWidth = 3;
constexpr int kInsertMaxRows = 3;

// The notice record's fields by position and the grid columns they feed.
const QStringList kColumns = {
    "OrderNumber", "MatchQty",  "MatchedPrice", "Code",     "OrderQuantity", "OrderStatus",  "MatchedQuantiy",
    "TotalQuantity", "UnmatchQty", "CorrectCanceltype", "StockOrderType", "TradeType", "SellAbleQty", "WaitBuy",
    "WaitSell",    "AccountNo", "Current",      "AveragePrice", "Profit", ""};

QByteArray NoticeDefinition()
{
    QString fields;
    for (qsizetype i = 0; i < kColumns.size(); ++i)
        fields += QStringLiteral("<field name=\"f%1\" type=\"1\" size=\"%2\" bindname=\"%3\"></field>\n")
                      .arg(i)
                      .arg(kFieldWidth)
                      .arg(kColumns.at(i));
    return QStringLiteral("<request name=\"notice\"><output><record name=\"Notice\" type=\"1\" size=\"0\" "
                          "sizetype=\"0\">\n%1</record></output></request>\n")
        .arg(fields)
        .toUtf8();
}

// The application's main window: counts the order pop-up commands.
class MainWindow : public QWidget, public IWindowProc {
public:
    MainWindow() { m_handle.Create(this, this); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SHELL_COMMAND)
            ++popups;
        return DefWindowProc(m_handle.Get(), message, wParam, lParam);
    }
    HWND hwnd() const { return m_handle.Get(); }
    int popups = 0;

private:
    CWindowHandle m_handle;
};

// A control on a grid of its own, subscribed to every notice.
struct Screen {
    std::unique_ptr<CLiveOrdersImpl> control;
    FakeDataSource grid{QStringLiteral("grid")};

    // (The target's own check, outside the coverage tracing: it runs for every screen after
    // every notice.)
    FUZZ_NO_COVERAGE int Rows() const
    {
        int most = 0;
        for (const CRecordInfo* record : grid.parseInfo.m_arrOutput) {
            for (IField* field : record->m_arrFields)
                most = std::max(most, int(field->GetCount()));
        }
        return most;
    }
    void Clear()
    {
        for (const CRecordInfo* record : grid.parseInfo.m_arrOutput) {
            for (IField* field : record->m_arrFields)
                field->RemoveAll();
        }
    }
};

struct Terminal {
    Terminal()
    {
        CLog::SetLoggingLevel(0);
        // A record that does not fit its layout shows a box: answered at once, as the user's
        // OK would (without a display each would be written to the log of the run).
        SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
        FUZZ_CHECK(install.isValid());
        CMemoryImpl::Reset();
        FUZZ_CHECK(install.writeFile(QStringLiteral("Data/Request/notice.xml"), NoticeDefinition()));
        FUZZ_CHECK(install.writeFile(QStringLiteral("Data/liveordersinfo.xml"),
                                     "<realtime><real type=\"\" name=\"-\" file=\"\"/>"
                                     "<real type=\"A\" name=\"Order\" file=\"notice.xml\" keyfield=\"AccountNo\"/>"
                                     "<real type=\"M\" name=\"Matched\" file=\"notice.xml\" keyfield=\"AccountNo\"/>"
                                     "</realtime>"));
        manager = CLiveOrdersManager::EnsureInstance();
        FUZZ_CHECK(manager && manager->GetSafeHwnd());
        manager->SetChannelParser(kRequestChannel, &parser);
        script.enabled = 1;
        form.script = &script;
        form.application = &app;
        app.mainWnd = &mainWindow;
        for (int view = 1; view <= 6; ++view) {
            auto screen = std::make_unique<Screen>();
            screen->grid.AddRecord(QStringLiteral("Grid"), kColumns.mid(0, kColumns.size() - 1));
            if (view <= 5) {
                auto* control = new CLiveOrdersCtrl;
                control->setBindCtrlType(QString::number(view));
                screen->control.reset(control);
            } else {
                screen->control = std::make_unique<LiveOrders::CRealInsertCtrl>();
                screen->control->setMaxRows(QString::number(kInsertMaxRows));
            }
            CLiveOrdersImpl* control = screen->control.get();
            FUZZ_CHECK(control->Create(mainWindow.hwnd(), &form, view) == 1);
            control->setSelectedKey(QStringLiteral("A"));
            for (const QString& column : kColumns.mid(0, kColumns.size() - 1))
                control->SetBind(column, screen->grid.Field(QStringLiteral("Grid"), column));
            if (view == 6)
                control->SetBind(QStringLiteral("BaseRecordField"), screen->grid.Field(QStringLiteral("Grid"), QStringLiteral("Code")));
            control->FindBindables();
            FUZZ_CHECK(control->GetKeyField());
            for (const char* type : {"A", "M"})
                FUZZ_CHECK(manager->AddRegRealTime(QString::fromLatin1(type), QStringLiteral("*"), control, 1) == 1);
            screens.push_back(std::move(screen));
        }
    }

    void Deliver(char kind, int channel, const QByteArray& record)
    {
        QByteArray bytes(602, '\0');
        LocalPacketHeader::writeInt(reinterpret_cast<BYTE*>(bytes.data()), LocalPacketHeader::kSelectorOffset,
                                    channel);
        bytes += kind;
        bytes += record;
        COPYDATASTRUCT copyData;
        copyData.dwData = 0;
        copyData.cbData = DWORD(bytes.size());
        copyData.lpData = bytes.data();
        SendMessage(manager->GetSafeHwnd(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData));
        QCoreApplication::processEvents();
    }

    TestInstall install;
    CLiveOrdersManager* manager = nullptr;
    CParserQuorixNet parser;
    FakeScriptBridge bridge;
    FakeScript script;
    FakeApplication app;
    FakeFormCtrl form;
    MainWindow mainWindow;
    std::vector<std::unique_ptr<Screen>> screens;
};

Terminal& TheTerminal()
{
    // The windows of the terminal need the application first. The terminal stays for the
    // process; its manager goes at exit, before the statics of the libraries it uses.
    static Terminal* terminal = [] {
        FuzzApplication<QApplication>();
        auto* made = new Terminal;
        std::atexit([] { CLiveOrdersManager::Shutdown(); });
        return made;
    }();
    return *terminal;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Terminal& terminal = TheTerminal();
    // The engine records every event the controls raise: forgotten, so that nothing an input
    // left grows from one input to the next.
    terminal.script.Forget();
    FuzzInput in(data, size);
    const std::uint8_t setup = in.byte();
    const QStringList tradeFilters = {QString(), QStringLiteral("1"), QStringLiteral("2")};
    for (const auto& screen : terminal.screens) {
        screen->Clear();
        screen->control->setOrderType(QString::number(setup & 1));
        screen->control->setRealTimer(QString::number(setup >> 1 & 1));
        screen->control->SetFilterValue(QString(), QString(), tradeFilters.at(((setup >> 2) & 3) % 3));
    }
    terminal.manager->SetApplication(&terminal.app);

    int notices = 0;
    while (!in.atEnd()) {
        const std::uint8_t step = in.byte();
        if (step % 8 == 7) {
            for (const auto& screen : terminal.screens)
                screen->control->OnRealTimerTick();
            continue;
        }
        const char kind = "ACNMRQ"[step % 8 % 6];
        const int channel = step & 0x80 ? 7 : kRequestChannel;
        const QByteArray record = in.take(in.byte());
        const int before = terminal.mainWindow.popups;
        terminal.Deliver(kind, channel, record);
        ++notices;
        const int heard = terminal.mainWindow.popups - before;
        FUZZ_CHECK(heard == 0 || heard == 1);
        if (channel != kRequestChannel || kind == 'R' || kind == 'Q')
            FUZZ_CHECK(heard == 0);
        for (const auto& screen : terminal.screens)
            FUZZ_CHECK(screen->Rows() <= notices);
        FUZZ_CHECK(terminal.screens.back()->Rows() <= kInsertMaxRows + 1);
    }
    return 0;
}
