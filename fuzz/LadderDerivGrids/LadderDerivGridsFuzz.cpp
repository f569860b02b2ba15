// The futures and options boards' grid managers reading series-list responses and
// real-time records.
//
// The first byte chooses the grid (the seven boards), the second the reader and kind:
// bit 0 set a real-time record, else a list response; (byte >> 1) % 3 + 1 the kind. The
// rest of the input is the bytes, handed over with their length.
// Checked: the list reader returns the count its first four bytes name (0 for a kind the
// grid does not read); nothing changes the rows, the codes' places or the real-time code
// list; reading the same bytes again leaves every body text as the first reading did.
//
// Seeds: a domestic and an overseas list of two records, a domestic quote record, an
// overseas quote record and a sensitivity record, made by fixed-width writes.
#include "FuzzSupport.h"

#include "LadderDeriv/GridManFutures.h"
#include "LadderDeriv/GridManOptions.h"
#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/LadderControl.h"
#include "LadderGrid/ParseProperty.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace {

class QuietLadder : public ILadderControl {
public:
    QuietLadder() { widget.resize(500, 300); }
    QWidget* GetControlWidget() const override { return const_cast<QWidget*>(&widget); }
    IFormCtrl* GetFormCtrl() const override { return nullptr; }
    CParseProperty* GetPropertyBag() override { return &bag; }
    int GetNightMode() const override { return 0; }
    QString GetName() const override { return QStringLiteral("fuzz"); }
    int GetSubType() const override { return 0; }
    const QFont* const* GetFontTable() const override { return nullptr; }
    void SendStockOrder(CSet_Order*) override {}
    void SendDerivNewOrder(CSet_Order*) override {}
    void SendAmendCancelOrder(CSet_Order*) override {}
    void Requery() override {}

    QWidget widget;
    CParseProperty bag;
};

std::unique_ptr<CGridManJM> MakeGrid(int choice, QuietLadder* ladder)
{
    switch (choice % 7) {
    case 0: return std::make_unique<CGridManJMFut>(ladder, nullptr, nullptr);
    case 1: return std::make_unique<CGridManJMFutOS>(ladder, nullptr, nullptr);
    case 2: return std::make_unique<CGridManJMFut_Power>(ladder, nullptr, nullptr);
    case 3: return std::make_unique<CGridManJMFut_PowerOS>(ladder, nullptr, nullptr);
    case 4: return std::make_unique<CGridManJMOpt>(ladder, nullptr, nullptr);
    case 5: return std::make_unique<CGridManJMOpt_Power>(ladder, nullptr, nullptr);
    default: return std::make_unique<CGridManJMOpt_PowerOS>(ladder, nullptr, nullptr);
    }
}

// Every column either family reads.
void Build(CGridManJM& grid)
{
    grid.CreatePanel(0, CGridPanelBase::Class(), 40);
    grid.CreatePanel(2, CGridPanelBase::Class(), 0);
    for (int kind = 19; kind <= 90; ++kind)
        grid.AddColumn(kind, 10);
    grid.BuildLayout(0);
    grid.LayoutColumns();
}

// Three series, on body rows made anew, coloured once they are placed (colouring the rows
// about to go as well only doubled the work: the header rows take the same colours twice).
void Reset(CGridManJM& grid)
{
    grid.ResetSeriesRows(3);
    const char* codes[][2] = {{"10100000", "K10100000"}, {"201V3255", "ES_C_6000"}, {"301V3255", "CLF25"}};
    for (int r = 0; r < 3; ++r) {
        SeriesRowInfo info;
        info.row = r;
        info.code = QLatin1String(codes[r][0]);
        info.realCode = QLatin1String(codes[r][1]);
        info.extra3 = QString::number(250 + r);
        grid.SetSeriesRow(&info);
    }
    grid.ApplyPanelColors(5, 0);
}

// A grid of each kind with its columns, made on first use and kept for the process: each
// input starts it from Reset.
CGridManJM& GridOf(int choice)
{
    struct Made {
        QuietLadder ladder;
        std::unique_ptr<CGridManJM> grid;
    };
    static Made* made[7] = {};
    Made*& slot = made[choice % 7];
    if (!slot) {
        slot = new Made;
        slot->grid = MakeGrid(choice, &slot->ladder);
        Build(*slot->grid);
    }
    return *slot->grid;
}

QStringList BodyTexts(const CGridManJM& grid)
{
    QStringList texts;
    const CGridPanelBase* body = grid.GetPanel(2);
    if (body)
        texts.reserve(body->GetRowCount() * body->GetColCount());
    for (int r = 0; body && r < body->GetRowCount(); ++r)
        for (int c = 0; c < body->GetColCount(); ++c)
            texts << body->GetCell(r, c)->GetRawText();
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication<QApplication>();
    FuzzInput in(data, size);
    const int choice = in.byte();
    const int reader = in.byte();
    const QByteArray bytes = in.rest();
    const int kind = (reader >> 1) % 3 + 1;

    CGridManJM* grid = &GridOf(choice);
    Reset(*grid);
    const int rows = grid->GetPanel(2)->GetRowCount();
    const QStringList realCodes = grid->GetRealCodes();
    QList<int> places;
    for (const QString& code : realCodes)
        places << grid->RowOfCode(code);

    QStringList first;
    for (int pass = 0; pass < 2; ++pass) {
        if (reader & 1) {
            grid->OnRealRecord(kind, bytes.constData(), int(bytes.size()));
        } else {
            const int count = grid->OnSeriesData(kind, bytes.constData(), int(bytes.size()));
            FUZZ_CHECK(count == 0 || count == CGridManJM::RecordCount(bytes.constData(), int(bytes.size())));
        }
        FUZZ_CHECK(grid->GetPanel(2)->GetRowCount() == rows);
        FUZZ_CHECK(grid->GetRealCodes() == realCodes);
        for (int i = 0; i < realCodes.size(); ++i)
            FUZZ_CHECK(grid->RowOfCode(realCodes[i]) == places[i]);
        if (pass == 0)
            first = BodyTexts(*grid);
        else
            FUZZ_CHECK(BodyTexts(*grid) == first);
    }
    return 0;
}
