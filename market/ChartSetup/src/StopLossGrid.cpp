/*
 * Shows the four stop rules of a trading record in an editable grid and reads them back. MakeGrid
 * lays out the empty grid, Show fills it from the record, and Read turns the cell texts into
 * record values again. Row numbers index kRules and the record's stop arrays alike, and Show and
 * Read must agree on the column numbers and on the texts "1" and "%".
 */
#include "StopLossGrid.h"

#include "ChartBox/ChartPropRecords.h"
#include "GridKit/UGCtrl.h"
#include "ResourceStore/ColorRes.h"
#include "platform/WinStyles.h"

namespace stoploss {
namespace {

constexpr int kWidths[7] = {40, 90, 84, 50, 50, 50, 50};
constexpr const char* kRules[4][2] = {
    {"Inactivity", "MinChange"}, {"Maxium", "Max Loss"}, {"Profit", "Profit Target"}, {"Trailing", "Profit Risk"}};

CColorRes Palette(int id)
{
    CColorRes colour;
    colour.FromID(id);
    return colour;
}

// The cell is fetched, changed and written back, so settings not touched here survive. Only
// editable cells get a background colour; the others keep the one they had.
void SetCell(CUGCtrl* grid, int col, long row, const QString& text, int type, bool editable)
{
    CUGCell cell;
    grid->GetCell(col, row, &cell);
    cell.SetText(text);
    cell.SetCellType(type);
    if (type == UGCT_DROPLIST) {
        cell.SetComboKeys(QStringLiteral("%,pt,"));
        cell.SetLabelText(QStringLiteral("%,pt,"));
    }
    cell.SetReadOnly(!editable);
    if (editable)
        cell.SetBackColor(Palette(17));
    grid->SetCell(col, row, &cell);
}

} // namespace

CUGCtrl* MakeGrid(QWidget* parent, const QRect& rect)
{
    auto* grid = new CUGCtrl(parent);
    grid->CreateGrid(WS_VISIBLE | WS_BORDER, rect, parent, 100);
    grid->SetDefFont(parent->font());
    grid->SetNumberCols(7);
    grid->SetNumberRows(4);
    grid->SetTH_NumberRows(1);
    grid->SetTH_Height(18);
    grid->SetDefRowHeight(17);
    CUGCell heading;
    grid->GetHeadingDefault(&heading);
    heading.SetBackColor(Palette(12));
    heading.SetTextColor(Palette(13));
    grid->SetHeadingDefault(&heading);
    for (int col = 0; col < 7; ++col)
        grid->SetColWidth(col, kWidths[col]);
    // Row -1 is the heading row. The "Setting" heading is joined across columns 2 to 6, 284 pixels
    // in all.
    grid->QuickSetText(0, -1, QStringLiteral("Use"));
    grid->QuickSetText(1, -1, QStringLiteral("Type"));
    grid->QuickSetText(2, -1, QStringLiteral("Setting"));
    grid->JoinCells(2, -1, 6, -1);
    return grid;
}

void Show(CUGCtrl* grid, const CSysTradeProp& record)
{
    if (!grid)
        return;
    for (int row = 0; row < 4; ++row) {
        SetCell(grid, 0, row, record.m_nStopUse[row] ? QStringLiteral("1") : QStringLiteral("0"), UGCT_CHECKBOX, true);
        SetCell(grid, 1, row, QLatin1String(kRules[row][0]), UGCT_NORMAL, false);
        SetCell(grid, 2, row, QLatin1String(kRules[row][1]), UGCT_NORMAL, false);
        SetCell(grid, 3, row, QString::asprintf("%.2f", record.m_dStopAmount[row]), UGCT_NORMAL, true);
        SetCell(grid, 4, row, record.m_nStopUnit[row] ? QStringLiteral("pt") : QStringLiteral("%"), UGCT_DROPLIST, true);
    }
    // The period belongs to row 0 alone; in the other rows Show writes nothing to columns 5 and 6.
    SetCell(grid, 5, 0, QStringLiteral("Period"), UGCT_NORMAL, false);
    SetCell(grid, 6, 0, QString::number(record.m_nStopInt[0]), UGCT_NORMAL, true);
    grid->RedrawAll();
}

// A round trip normalises the record: non-zero flags become 1, and an amount of 1.239 is shown,
// and so read, as 1.24. A unit text other than "%" counts as points, and rows 1 to 3 get period 0.
// Without a grid the record stays as it is.
void Read(const CUGCtrl* grid, CSysTradeProp& record)
{
    if (!grid)
        return;
    for (int row = 0; row < 4; ++row) {
        record.m_nStopUse[row] = grid->QuickGetText(0, row) == QLatin1String("1") ? 1 : 0;
        record.m_dStopAmount[row] = grid->QuickGetText(3, row).trimmed().toDouble();
        record.m_nStopUnit[row] = grid->QuickGetText(4, row) == QLatin1String("%") ? 0 : 1;
        record.m_nStopInt[row] = row == 0 ? grid->QuickGetText(6, 0).trimmed().toInt() : 0;
    }
}

} // namespace stoploss
