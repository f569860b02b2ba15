// The futures and options boards' readers of outside bytes: the two series-list responses
// ("pibo7011a", "pibo1001d") and the five real-time record types, read on their own and
// delivered to a futures board and an options board with three series each.
//
// The first byte chooses: 0 an overseas list, 1 a domestic list, 2 to 6 a record of "KA",
// "KB", "KC", "FA", "FB". The rest of the input is the bytes.
// Checked: a list never yields more series than its bytes hold whole, reads the same twice,
// and a board registers at most two codes per such series plus the closing call; the
// boards keep their rows and their series codes whatever arrives.
//
// Seeds: the double's answers for the sample's series, a cut list and a quote record.
#include "FuzzSupport.h"

#include "DerivDataLink.h"
#include "LadderDerivBase.h"
#include "LadderFactory.h"
#include "SeriesRecords.h"
#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"

#include <QApplication>
#include <QWidget>

namespace {

class CountingLink : public IDerivDataLink {
public:
    int DoRequest(HWND, int, const QString&, const QByteArray&) override { return 1; }
    void DoRegister(HWND, const QByteArray&, const QByteArray&, int) override { ++registered; }
    void DoUnRegister(HWND, const QByteArray&, const QByteArray&, int) override {}
    QString GetReceiveRQTrCode() override { return trCode; }
    QString GetReceiveRTTrCode() override { return realType; }
    QString trCode;
    QString realType;
    int registered = 0;
};

const char* const kCodes[] = {"2KR41C245", "2KR41C250", "2KR41C255"};

void checkList(int kind, const QByteArray& bytes)
{
    LadderDeriv::SeriesListLayout layout;
    FUZZ_CHECK(LadderDeriv::SeriesListLayoutOf(kind, &layout));
    const qsizetype whole = bytes.size() > layout.first ? (bytes.size() - layout.first) / layout.size : 0;
    const LadderDeriv::SeriesList first = LadderDeriv::ReadSeriesList(kind, bytes, 1 << 20);
    FUZZ_CHECK(first.entries.size() == whole);
    const LadderDeriv::SeriesList second = LadderDeriv::ReadSeriesList(kind, bytes, 1 << 20);
    FUZZ_CHECK(second.entries.size() == first.entries.size() && second.reference == first.reference);
    for (qsizetype i = 0; i < first.entries.size(); ++i)
        FUZZ_CHECK(first.entries[i].code == first.entries[i].code.trimmed());
}

// A board with its host window and data link, made once for the process; each input
// starts from the same three series rows.
struct Board {
    explicit Board(int controlType)
    {
        host.resize(400, 300);
        LadderDeriv::LadderCreateParams params;
        params.SetPointer(LadderDeriv::LadderCreateParams::DataWnd, static_cast<IDerivDataLink*>(&link));
        board = LadderDeriv::CreateDerivLadder(controlType, params);
        FUZZ_CHECK(board && board->CreateLadder(&host, UINT(controlType)));
        board->setGeometry(host.rect());
        board->SetSubType(0);
    }

    void reset()
    {
        link.trCode.clear();
        link.realType.clear();
        link.registered = 0;
        CGridManJM* grid = board->GetGridJM();
        grid->ResetSeriesRows(3);
        for (int row = 0; row < 3; ++row) {
            SeriesRowInfo info;
            info.row = row;
            info.code = QString::fromLatin1(kCodes[row]);
            info.realCode = QStringLiteral("R%1").arg(row);
            info.extra3 = QString::number(245 + 5 * row);
            grid->SetSeriesRow(&info);
        }
    }

    QWidget host;
    CountingLink link;
    LadderDeriv::CLadderDerivBase* board = nullptr;
};

Board& boardOf(int controlType)
{
    // Kept to the end of the process, as the windows of the application are.
    static Board* options = new Board(4);
    static Board* futures = new Board(3);
    return controlType == 4 ? *options : *futures;
}

void deliver(int controlType, int choice, const QByteArray& bytes)
{
    Board& made = boardOf(controlType);
    made.reset();
    CountingLink& link = made.link;
    LadderDeriv::CLadderDerivBase* board = made.board;
    CGridManJM* grid = board->GetGridJM();
    static const char* const types[] = {"KA", "KB", "KC", "FA", "FB"};
    if (choice < 2) {
        link.trCode = choice == 0 ? QStringLiteral("pibo7011a") : QStringLiteral("pibo1001d");
        SendMessage(board->GetHwnd(), LadderDeriv::WM_DERIV_RQ_DATA, WPARAM(bytes.constData()), LPARAM(bytes.size()));
        LadderDeriv::SeriesListLayout layout;
        LadderDeriv::SeriesListLayoutOf(choice == 0 ? 2 : 3, &layout);
        const qsizetype whole = bytes.size() > layout.first ? (bytes.size() - layout.first) / layout.size : 0;
        FUZZ_CHECK(link.registered <= 2 * whole + 1);
    } else {
        link.realType = QLatin1String(types[(choice - 2) % 5]);
        SendMessage(board->GetHwnd(), LadderDeriv::WM_DERIV_REAL_DATA, WPARAM(bytes.constData()),
                    LPARAM(bytes.size()));
    }
    CGridPanelBase* body = grid->GetPanel(2);
    FUZZ_CHECK(body && body->GetRowCount() == 3);
    for (int row = 0; row < 3; ++row)
        FUZZ_CHECK(grid->RowOfCode(QString::fromLatin1(kCodes[row])) == row);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication<QApplication>();
    FuzzInput in(data, size);
    const int choice = in.byte() % 7;
    const QByteArray bytes = in.rest();
    if (choice < 2)
        checkList(choice == 0 ? 2 : 3, bytes);
    else {
        LadderDeriv::RealQuote quote;
        if (LadderDeriv::ReadRealQuote(bytes, &quote))
            FUZZ_CHECK(quote.realCode == quote.realCode.trimmed());
    }
    deliver(4, choice, bytes);
    deliver(3, choice, bytes);
    return 0;
}
