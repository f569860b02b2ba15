// The report's summary and trade history grids.
#include "ChartDialogs/OptimizeReportDlg.h"

#include "ChartDialogs/OptimizeReportIds.h"
#include "ChartDialogs/OptimizeResultFiles.h"

#include "optimizer/OptimizeExports.h"

#include "ChartKernel/ValueFormat.h"
#include "ChartWidgets/MyCug.h"

#include <QPen>

#include <algorithm>
#include <charconv>
#include <limits>
#include <cfloat>
#include <cmath>

using namespace optimize_report;

namespace {

using optimize_exports::kLossBlue;
using optimize_exports::kProfitRed;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kHeadingBack = RGB(112, 128, 144);
// The block titles take this as their text colour. BorderPen repeats the same three numbers for
// the section lines, so a change of one needs the other to match.
constexpr COLORREF kBorder = RGB(67, 116, 217);
constexpr int kLeftMiddle = UG_ALIGNLEFT | UG_ALIGNVCENTER;   // 33
constexpr int kRightMiddle = UG_ALIGNRIGHT | UG_ALIGNVCENTER; // 34
constexpr int kCentred = UG_ALIGNCENTER | UG_ALIGNVCENTER;    // 36
// Trailing blanks for the summary's money and date values. Those cells are right-aligned, so the
// blanks keep the last digit off the cell's edge.
const QString kFive = QStringLiteral("     ");

// The pen of the summary's section and block lines (made once: a pen of a colour makes its
// brush anew).
const QPen& BorderPen()
{
    static const QPen pen{QColor(67, 116, 217)};
    return pen;
}

// A figure the file holds: not the no-value marker, not NaN.
bool HasValue(double value)
{
    // DBL_MAX is itself a finite number, so the first test alone would let the marker through. The
    // absolute value shuts out -DBL_MAX as well.
    return std::isfinite(value) && std::fabs(value) < DBL_MAX;
}

// The figures of one section: one side of the record, or both together.
struct Figures {
    double totalPL = 0, totalPLWithOpen = 0, grossProfit = 0, grossLoss = 0, profitFactor = 0, totalFee = 0;
    int tradeCount = 0, winCount = 0, winAvgBars = 0, lossAvgBars = 0;
    double avgPL = 0, avgProfit = 0, avgLoss = 0;
    // The extreme trades start as the no-value marker, not as 0. When neither side supplies one,
    // the dates and amounts come out as blank cells, while the bar counts stay 0.
    double maxProfitEntry = DBL_MAX, maxProfitExit = DBL_MAX, maxProfit = DBL_MAX;
    int maxProfitBars = 0;
    double maxLossEntry = DBL_MAX, maxLossExit = DBL_MAX, maxLoss = DBL_MAX;
    int maxLossBars = 0;
};

// Copies one column of the record's per-side arrays without checking or clamping it. Index 0 is
// the long side and 1 the short side; the combined value 2 that AddSummarySection knows must go to
// TotalFigures instead.
Figures SideFigures(const tagOptimizeSummary& s, int i)
{
    Figures f;
    f.totalPL = s.dNetProfit[i];
    f.totalPLWithOpen = s.dTotalNetProfit[i];
    f.grossProfit = s.dGrossProfit[i];
    f.grossLoss = s.dGrossLoss[i];
    f.profitFactor = s.dProfitFactor[i];
    f.totalFee = s.dTotalFee[i];
    f.tradeCount = s.nTotalTrades[i];
    f.winCount = s.nWinTrades[i];
    f.winAvgBars = s.nAvgWinBars[i];
    f.lossAvgBars = s.nAvgLossBars[i];
    f.avgPL = s.dAvgTrade[i];
    f.avgProfit = s.dAvgWin[i];
    f.avgLoss = s.dAvgLoss[i];
    f.maxProfitEntry = s.dMaxWinEnterDate[i];
    f.maxProfitExit = s.dMaxWinExitDate[i];
    f.maxProfit = s.dMaxWin[i];
    f.maxProfitBars = s.nMaxWinBars[i];
    f.maxLossEntry = s.dMaxLossEnterDate[i];
    f.maxLossExit = s.dMaxLossExitDate[i];
    f.maxLoss = s.dMaxLoss[i];
    f.maxLossBars = s.nMaxLossBars[i];
    return f;
}

// A missing figure counts as nothing, so DBL_MAX and 500 give 500 instead of swallowing the real
// number. When both are missing the result is 0, which is shown as a zero and not as a blank.
double Sum(double a, double b)
{
    return (HasValue(a) ? a : 0.0) + (HasValue(b) ? b : 0.0);
}

// Both sides as one: the sums, the ratios and averages over all trades, the extreme trades
// of either side (the long side on a tie; a side without trades takes no part).
Figures TotalFigures(const tagOptimizeSummary& s)
{
    const Figures a = SideFigures(s, 0);
    const Figures b = SideFigures(s, 1);
    Figures f;
    f.totalPL = Sum(a.totalPL, b.totalPL);
    f.totalPLWithOpen = Sum(a.totalPLWithOpen, b.totalPLWithOpen);
    f.grossProfit = Sum(a.grossProfit, b.grossProfit);
    f.grossLoss = Sum(a.grossLoss, b.grossLoss);
    f.totalFee = Sum(a.totalFee, b.totalFee);
    // Negative counts become 0 and the wins are held between 0 and that side's trades. The
    // subtraction of wins from trades further down therefore cannot go below 0.
    const int tradesA = std::max(a.tradeCount, 0), tradesB = std::max(b.tradeCount, 0);
    const int winsA = std::clamp(a.winCount, 0, tradesA), winsB = std::clamp(b.winCount, 0, tradesB);
    // The counts of a report file may be anything: their sum stops at the largest count.
    f.tradeCount = int(std::min<qint64>(qint64(tradesA) + tradesB, std::numeric_limits<int>::max()));
    // Capped by the trade count above, which may itself have been cut to the largest int, so that
    // the losses taken from the two stay at 0 or more.
    f.winCount = int(std::min<qint64>(qint64(winsA) + winsB, f.tradeCount));
    // The ratio is made of magnitudes, so the sign of the gross loss does not matter: 3000 and
    // -1500 give 2. Without any loss the factor is set to 100, with losses alone to 0, and with
    // neither to the marker, which leaves the cell blank.
    const double profit = std::fabs(f.grossProfit), loss = std::fabs(f.grossLoss);
    if (profit != 0 && loss != 0)
        f.profitFactor = profit / loss;
    else if (loss == 0 && profit != 0)
        f.profitFactor = 100.0;
    else if (profit == 0 && loss != 0)
        f.profitFactor = 0.0;
    else
        f.profitFactor = DBL_MAX;
    // The mean bar count of both sides, each side's average weighted by its number of trades. An
    // average of 5 over 3 trades and 8 over 1 trade gives 23 / 4, which the integer division cuts
    // to 5.
    const auto weighted = [](qint64 avgA, int countA, qint64 avgB, int countB) {
        // Counts and averages within an int's range: their products and the counts' sum fit in
        // 64 bits, and the mean lies between the two averages.
        const qint64 count = qint64(countA) + countB;
        // Without trades on either side the mean is 0, which also avoids a division by zero.
        return count > 0 ? int((avgA * countA + avgB * countB) / count) : 0;
    };
    f.winAvgBars = weighted(std::max(a.winAvgBars, 0), winsA, std::max(b.winAvgBars, 0), winsB);
    // A side's losing trades are its trades less its wins, so a trade that broke even is weighted
    // here too.
    f.lossAvgBars = weighted(std::max(a.lossAvgBars, 0), tradesA - winsA, std::max(b.lossAvgBars, 0), tradesB - winsB);
    const int losses = f.tradeCount - f.winCount;
    // The averages are made anew from the summed amounts, because the mean of the two sides'
    // averages would ignore how many trades each side had. The profit and loss that includes open
    // positions is not used here. An empty group gives 0.
    f.avgPL = f.tradeCount > 0 ? f.totalPL / f.tradeCount : 0.0;
    f.avgProfit = f.winCount > 0 ? f.grossProfit / f.winCount : 0.0;
    f.avgLoss = losses > 0 ? f.grossLoss / losses : 0.0;
    // Pointers to the whole side are kept, not just the amounts, so that the dates and the bar
    // count copied later belong to the same trade as the amount.
    const Figures* best = nullptr;
    const Figures* worst = nullptr;
    for (const Figures* side : {&a, &b}) {
        if (side->tradeCount <= 0)
            continue;
        // The long side is visited first and a later side must be strictly greater to replace it,
        // which is what settles a tie.
        if (HasValue(side->maxProfit) && (!best || side->maxProfit > best->maxProfit))
            best = side;
        // The lowest value is the worst: -500 replaces -200.
        if (HasValue(side->maxLoss) && (!worst || side->maxLoss < worst->maxLoss))
            worst = side;
    }
    if (best) {
        f.maxProfitEntry = best->maxProfitEntry;
        f.maxProfitExit = best->maxProfitExit;
        f.maxProfit = best->maxProfit;
        f.maxProfitBars = best->maxProfitBars;
    }
    if (worst) {
        f.maxLossEntry = worst->maxLossEntry;
        f.maxLossExit = worst->maxLossExit;
        f.maxLoss = worst->maxLoss;
        f.maxLossBars = worst->maxLossBars;
    }
    return f;
}

// A number with two decimals, as "%.2f" writes it. Past 1e60 Qt's fixed notation takes a
// multiple-precision path (a damaged file's large values took most of a report's time);
// the standard conversion gives the same exact digits at once.
QString FixedTwo(double value)
{
    if (std::isfinite(value) && std::fabs(value) >= 1e60) {
        // Room for the longest result: the largest double has 309 digits before the point, and a
        // sign, the point and two decimals bring it to 313.
        char digits[400];
        // The conversion writes no terminating zero, so the length has to come from the returned
        // end pointer. If it reports an error, control falls through to the plain formatting
        // below, which also handles infinities and NaN.
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2);
        if (error == std::errc())
            return QString::fromLatin1(digits, end - digits);
    }
    return QString::asprintf("%.2f", value);
}

// Takes 64 bits because a difference of two raw counts from the file may not fit in an int. The
// format has a precision of zero, so 12 becomes "12" followed by six blanks.
QString CountText(qint64 count)
{
    return QString::asprintf("%.lf      ", double(count));
}

// The long and short side words and the exit kinds of the trade codes.
QString PositionText(int code)
{
    switch (code) {
    case 0: return QStringLiteral("매수진입");
    case 1: return QStringLiteral("매수청산");
    case 2: return QStringLiteral("매도진입");
    case 3: return QStringLiteral("매도청산");
    default: break;
    }
    // The codes 0 to 3 have been answered above. Negative codes and 4 to 10 have no text, and
    // their cell stays empty.
    if (code <= 10)
        return {};
    // Larger codes hold a side and an exit kind: the side's base is 100 or 200, and the rest picks
    // the kind. 110 is 100 + 10, a long stop loss; 212 is 200 + 12, a short target profit. A rest
    // that matches no case leaves the side word alone.
    const bool shortSide = code > 200;
    QString text = shortSide ? QStringLiteral("매도") : QStringLiteral("매수");
    switch (code - (shortSide ? 200 : 100)) {
    case 10: text += QStringLiteral("손절매"); break;
    case 11: text += QStringLiteral("최대손익"); break;
    case 12: text += QStringLiteral("목표수익"); break;
    case 13: text += QStringLiteral("허용청산"); break;
    case 14: text += QStringLiteral("시간청산"); break;
    default: break;
    }
    return text;
}

} // namespace

// A missing value gives an empty string, which callers rely on for blank cells. Real values follow
// the dialog's price format.
QString COptimizeReportDlg::MoneyText(double value) const
{
    return HasValue(value) ? GetYPacketStringOfFormat(value, m_nPriceFormat, 1) : QString();
}

QString COptimizeReportDlg::DateText(double value) const
{
    if (!HasValue(value))
        return {};
    QString text = GetXPacketStringOfFormat(value, 18, 0, 0);
    // Intraday runs drop the century.
    return m_nPeriodType < 4 ? text.mid(2) : text;
}

// ---- summary

MyCug* COptimizeReportDlg::MakeReportGrid(UINT frameId, UINT gridId, int headingRows, int columns)
{
    // The grid's size is taken from the frame at this moment, with 2 pixels left free on each
    // side: a frame of 500 x 300 gets a grid of 496 x 296.
    QWidget* frame = GetDlgItem(frameId);
    auto* grid = new MyCug;
    // A visible child with a tab stop, inside its frame.
    if (!frame || !grid->CreateGrid(0x50010200, QRect(QPoint(2, 2), frame->size() - QSize(4, 4)), frame, gridId)) {
        // The failed grid is freed here. The Init functions return on the null result without
        // setting their grid member, and the functions that fill the grids test that member.
        delete grid;
        return nullptr;
    }
    grid->SetTH_NumberRows(headingRows);
    grid->SetHeadTextEdit(0);
    grid->SetMultiCTToolTipState(1);
    grid->SetNumberCols(columns);
    // The grid starts without data rows; the fill functions set the count once they know how many
    // they need.
    grid->SetNumberRows(0);
    return grid;
}

void COptimizeReportDlg::InitUGridSummary()
{
    MyCug* grid = MakeReportGrid(IDC_REPORT_SUMMARY_FRAME, IDC_REPORT_SUMMARY_GRID, 1, 4);
    if (!grid)
        return;
    m_pSummaryGrid = grid;
    grid->SetTH_Height(30);
    CUGCell heading;
    // The default heading cell is read, altered and written back, so that its other settings
    // survive.
    grid->GetHeadingDefault(&heading);
    heading.SetReadOnly(true);
    heading.SetAlignment(kCentred);
    grid->SetHeadingDefault(&heading);
    // Heading rows have negative numbers, with -1 directly above data row 0. The title spans all
    // four columns, and its text and colours are set on the first cell of the join.
    grid->JoinCells(0, -1, 3, -1);
    grid->QuickSetText(0, -1, QStringLiteral("◁ 결과 요약 ▷"));
    grid->QuickSetTextColor(0, -1, CColorRes(COLORREF(0xFFFFFF)));
    grid->QuickSetBackColor(0, -1, CColorRes(kHeadingBack));
    grid->QuickSetAlignment(0, -1, kLeftMiddle);
    CUGCell title;
    // The font is added to a copy of the cell as it now stands. Reading it before the quick
    // setters above would write back a cell without their text and colours.
    grid->GetOwnCell(0, -1, &title);
    title.SetFont(m_fontTitle);
    grid->SetCell(0, -1, &title);
    // Two pairs of a label column and a narrower value column, 518 pixels in all.
    static const int kWidths[4] = {137, 122, 137, 122};
    for (int c = 0; c < 4; ++c)
        grid->SetColWidth(c, kWidths[c]);
    grid->SetGridBackColor(RGB(216, 216, 216));
}

void COptimizeReportDlg::LoadGridSummaryInfos()
{
    tagOptimizeSummary summary;
    // The record is looked up with the dialog's result key. When the read fails the grid is left
    // as it was.
    if (optimize_files::ReadSummary(ResultFile(QStringLiteral("OptimizeSummary.ors")), m_strResultKey, &summary))
        AddSummaryData2Grid(summary);
}

void COptimizeReportDlg::SetSectionTitle(long row, const QString& text)
{
    MyCug* grid = m_pSummaryGrid;
    grid->JoinCells(0, row, 3, row);
    grid->ChangeOwnCell(0, row, [&](CUGCell& cell) {
        cell.SetText(text);
        cell.SetTextColor(CColorRes(RGB(53, 53, 53)));
        cell.SetBackColor(CColorRes(RGB(178, 204, 255)));
        cell.SetFont(m_fontCell);
        cell.SetAlignment(kLeftMiddle);
        cell.SetBorder(UG_BDR_LTHIN | UG_BDR_TTHIN | UG_BDR_RTHIN | UG_BDR_BTHIN);
        cell.SetBorderColor(BorderPen());
    });
    // Taller than the 20 pixels AddSummaryData2Grid gives to all rows, so that loop has to run
    // before the sections are added.
    grid->SetRowHeight(row, 28);
}

void COptimizeReportDlg::SetBlockTitle(long row, const QString& text)
{
    MyCug* grid = m_pSummaryGrid;
    grid->JoinCells(0, row, 3, row);
    grid->ChangeOwnCell(0, row, [&](CUGCell& cell) {
        cell.SetText(text);
        cell.SetTextColor(CColorRes(kBorder));
        cell.SetFont(m_fontBlock);
        cell.SetAlignment(kLeftMiddle);
    });
}

void COptimizeReportDlg::SetLabel(int col, long row, const QString& text, const QString& description)
{
    const int type = m_pSummaryGrid->m_nMultiIndex;
    m_pSummaryGrid->ChangeOwnCell(col, row, [&](CUGCell& cell) {
        cell.SetCellType(type);
        cell.SetText(text);
        cell.SetLabelText(description);
        cell.SetAlignment(kLeftMiddle);
    });
}

// The text and the value come separately: the callers pass the text of the absolute amount, and
// the value decides the arrow and the colour. A loss of 1500 thus reads as 1500 in blue with a
// falling arrow. Zero or a missing value gets neither arrow nor colour.
void COptimizeReportDlg::SetSigned(int col, long row, double value, const QString& text)
{
    const int type = m_pSummaryGrid->m_nMultiIndex;
    m_pSummaryGrid->ChangeOwnCell(col, row, [&](CUGCell& cell) {
        cell.SetCellType(type);
        cell.SetText(text);
        cell.SetAlignment(kRightMiddle);
        if (HasValue(value) && value > 0) {
            cell.SetProperty(MULTICT_ARROWTYPE, MULTICT_ARROW_RISE);
            cell.SetTextColor(CColorRes(kProfitRed));
        } else if (HasValue(value) && value < 0) {
            cell.SetProperty(MULTICT_ARROWTYPE, MULTICT_ARROW_FALL);
            cell.SetTextColor(CColorRes(kLossBlue));
        }
    });
}

// A plain value keeps the grid's default cell type; the multi type is set just for labels and
// signed figures.
void COptimizeReportDlg::SetPlain(int col, long row, const QString& text)
{
    m_pSummaryGrid->QuickSetText(col, row, text);
    m_pSummaryGrid->QuickSetAlignment(col, row, kRightMiddle);
}

void COptimizeReportDlg::JoinEmpty(long row)
{
    m_pSummaryGrid->JoinCells(0, row, 3, row);
}

// Fills 20 rows from the given one: the title at offset 0, then four blocks headed at 1, 6, 11 and
// 15, with joined empty rows at 5, 10 and 14. Side 0 is long, 1 short and 2 both together, and it
// also indexes the titles. The rows must exist already.
void COptimizeReportDlg::AddSummarySection(long first, int side, const tagOptimizeSummary& s)
{
    const Figures f = side == 2 ? TotalFigures(s) : SideFigures(s, side);
    // The check is repeated here, though MoneyText makes it too, so that a missing figure gives a
    // truly empty string and not five blanks.
    const auto money = [this](double v) { return HasValue(v) ? MoneyText(v) + kFive : QString(); };
    // Drops the minus sign, since SetSigned shows the direction by arrow and colour.
    const auto signedMoney = [this](double v) { return HasValue(v) ? MoneyText(std::fabs(v)) + kFive : QString(); };
    const auto date = [this](double v) { return HasValue(v) ? DateText(v) + kFive : QString(); };
    static const QString kTitles[3] = {QStringLiteral("◎ 매수거래 요약 ◎"), QStringLiteral("◎ 매도거래 요약 ◎"),
                                       QStringLiteral("◎ 전체거래 요약 ◎")};
    const long r = first;
    SetSectionTitle(r, kTitles[side]);
    // The figures: a label (with its description as the tip, the label itself when it has
    // none) and the value right of it.
    struct Figure {
        // Counted from the section's first row, so that one table serves a section wherever it
        // starts. The column is that of the label, 0 or 2; the value goes into the next one.
        long offset;
        int col;
        QString label;
        QString description;
        QString value;
    };
    const Figure figures[] = {
        {2, 2, QStringLiteral("미청산포함총손익"), {}, money(f.totalPLWithOpen)},
        {3, 0, QStringLiteral("매매총수익"), QStringLiteral("총매매중 수익의 합"), money(f.grossProfit)},
        {3, 2, QStringLiteral("매매총손실"), QStringLiteral("총매매중 손실의 합"), money(f.grossLoss)},
        {4, 0, QStringLiteral("ProwfitFactor"), QStringLiteral("총수익/총손실"),
         HasValue(f.profitFactor) ? FixedTwo(f.profitFactor) + QStringLiteral("%      ") : QString()},
        {4, 2, QStringLiteral("거래세포함 총수수료"), QStringLiteral("매매수수료:%1, 거래세:%2").arg(m_strFeeText, m_strTaxText),
         money(f.totalFee)},
        {7, 0, QStringLiteral("총매매횟수"), {}, CountText(f.tradeCount)},
        {8, 0, QStringLiteral("수익매매횟수"), {}, CountText(f.winCount)},
        {8, 2, QStringLiteral("손실매매횟수"), {}, CountText(qint64(f.tradeCount) - f.winCount)},
        {9, 0, QStringLiteral("수익매매평균데이터수"), QStringLiteral("수익매매 기간 평균데이터수"), CountText(f.winAvgBars)},
        {9, 2, QStringLiteral("손실매매평균데이터수"), QStringLiteral("손실매매기간 평균데이터수"), CountText(f.lossAvgBars)},
        {13, 0, QStringLiteral("매매평균수익"), QStringLiteral("총수익거래가격합/총수익거래횟수"), money(f.avgProfit)},
        {13, 2, QStringLiteral("매매평균손실"), QStringLiteral("총손실거래가격합/총손실거래횟수"), money(f.avgLoss)},
        {16, 0, QStringLiteral("최대수익진입시점"), QStringLiteral("최대수익이 발생한 거래의 진입시점"), date(f.maxProfitEntry)},
        {16, 2, QStringLiteral("최대수익청산시점"), QStringLiteral("최대수익이 발생한 거래의 청산시점"), date(f.maxProfitExit)},
        {17, 0, QStringLiteral("최대수익값"), QStringLiteral("최대수익이 발생한 거래의 수익값"), money(f.maxProfit)},
        {17, 2, QStringLiteral("최대수익데이터수"), QStringLiteral("최대수익이 발생한 거래의 데이터기간수"), money(double(f.maxProfitBars))},
        {18, 0, QStringLiteral("최대손실진입시점"), QStringLiteral("최대손실이 발생한 거래의 진입시점"), date(f.maxLossEntry)},
        {18, 2, QStringLiteral("최대손실청산시점"), QStringLiteral("최대손실이 발생한 거래의 청산시점"), date(f.maxLossExit)},
        {19, 0, QStringLiteral("최대손실값"), QStringLiteral("최대손실이 발생한 거래의 손실값"), money(f.maxLoss)},
        {19, 2, QStringLiteral("최대손실데이터수"), QStringLiteral("최대손실이 발생한 거래의 데이터 기간수"), money(double(f.maxLossBars))},
    };
    for (const Figure& figure : figures) {
        SetLabel(figure.col, r + figure.offset, figure.label,
                 figure.description.isEmpty() ? figure.label : figure.description);
        SetPlain(figure.col + 1, r + figure.offset, figure.value);
    }
    // The two figures with a sign.
    SetLabel(0, r + 2, QStringLiteral("매매총손익"), QStringLiteral("매매총수익 + 매매총손실"));
    SetSigned(1, r + 2, f.totalPL, signedMoney(f.totalPL));
    SetLabel(0, r + 12, QStringLiteral("매매평균손익"), QStringLiteral("매매평균수익+매매평균손실"));
    SetSigned(1, r + 12, f.avgPL, signedMoney(f.avgPL));
    SetBlockTitle(r + 1, QStringLiteral("⊙ 손익결과요약"));
    SetBlockTitle(r + 6, QStringLiteral("⊙ 매매정보요약"));
    SetBlockTitle(r + 11, QStringLiteral("⊙ 평균손익요약"));
    SetBlockTitle(r + 15, QStringLiteral("⊙ 최대매매요약"));
    for (long empty : {r + 5, r + 10, r + 14})
        JoinEmpty(empty);
    // The last row of each block gets a line along its bottom edge. This comes after the figures
    // are set and changes the existing cells in place, so their text stays.
    for (long row : {r + 4, r + 9, r + 13, r + 19})
        for (int c = 0; c < 4; ++c)
            m_pSummaryGrid->ChangeOwnCell(c, row, [](CUGCell& cell) {
                cell.SetBorder(UG_BDR_BTHIN);
                cell.SetBorderColor(BorderPen());
            });
}

void COptimizeReportDlg::AddSummaryData2Grid(tagOptimizeSummary summary)
{
    if (!m_pSummaryGrid)
        return;
    MyCug* grid = m_pSummaryGrid;
    // The grid paints once, when it is filled: a change of each cell on its own would be
    // kept for a repaint of that cell.
    grid->EnableUpdate(FALSE);
    // Three sections for both sides, else one.
    const long rows = m_nTradePosition == 2 ? 62 : 20;
    grid->SetNumberRows(rows, FALSE);
    for (long row = 0; row < rows; ++row)
        grid->SetRowHeight(row, 20);
    // With both positions the combined section comes first, then short, then long. Values other
    // than 1 and 2 show the long side.
    switch (m_nTradePosition) {
    case 1: AddSummarySection(0, 1, summary); break;
    case 2:
        AddSummarySection(0, 2, summary);
        grid->JoinCells(0, 20, 3, 20);
        AddSummarySection(21, 1, summary);
        grid->JoinCells(0, 41, 3, 41);
        AddSummarySection(42, 0, summary);
        break;
    default: AddSummarySection(0, 0, summary); break;
    }
    grid->GridCellAllReadOnly(1);
    // Pairs with the call that stopped the updates. A return placed between the two would leave
    // the grid not painting.
    grid->EnableUpdate(TRUE);
}

// ---- history

void COptimizeReportDlg::InitUGridHistory()
{
    MyCug* grid = MakeReportGrid(IDC_REPORT_HISTORY_FRAME, IDC_REPORT_HISTORY_GRID, 2, 16);
    if (!grid)
        return;
    m_pHistoryGrid = grid;
    // The title row over the column captions.
    grid->SetTH_RowHeight(-2, 30);
    // The row nearest the data, -1, holds the captions, and the title lies above it in -2.
    grid->SetTH_RowHeight(-1, 20);
    grid->SetGridBackColor(RGB(236, 236, 236));
    CUGCell heading;
    grid->GetHeadingDefault(&heading);
    heading.SetReadOnly(true);
    heading.SetAlignment(kCentred);
    grid->SetHeadingDefault(&heading);
    grid->JoinCells(0, -2, 15, -2);
    CUGCell title;
    grid->GetOwnCell(0, -2, &title);
    title.SetText(QStringLiteral("◁ 매매 이력 ▷"));
    title.SetFont(m_fontTitle);
    title.SetTextColor(CColorRes(COLORREF(0xFFFFFF)));
    title.SetBackColor(CColorRes(kHeadingBack));
    title.SetAlignment(kLeftMiddle);
    grid->SetCell(0, -2, &title);
    // The fee and tax texts are read now, so they must be set before the grid is made; a later
    // change does not reach this caption.
    const QString fees = QStringLiteral("매매수수료:%1, 거래세:%2").arg(m_strFeeText, m_strTaxText);
    // A caption and its description for each column. The order is tied to the column numbers
    // written out in AddHistoryData2Grid, so a column moved here has to be moved there too. An
    // empty description is passed on as it is, unlike in the summary, where the label stands in
    // for it.
    const QString captions[16][2] = {
        {QStringLiteral("포지션"), {}},
        {QStringLiteral("진입일시"), {}},
        {QStringLiteral("청산일시"), {}},
        {QStringLiteral("진입가격"), {}},
        {QStringLiteral("청산가격"), {}},
        {QStringLiteral("주수"), {}},
        {QStringLiteral("RunUp"), QStringLiteral("진입이후 청산전(기간고가-전입가)")},
        {QStringLiteral("DrawDown"), QStringLiteral("진입이후 청산전(기간저가-전입가)")},
        {QStringLiteral("진입효율"), QStringLiteral("((기간고가-진입가)/(기간고가-기간저가)) * 100")},
        {QStringLiteral("청산효율"), QStringLiteral("((청산가-기간저가)/(기간고가-기간저가)) * 100")},
        {QStringLiteral("전체효율"), QStringLiteral("진입효율 + 청산효율")},
        {QStringLiteral("매매수익률"), {}},
        {QStringLiteral("누적수익률"), {}},
        {QStringLiteral("매매수익가격"), {}},
        {QStringLiteral("누적수익가격"), {}},
        {QStringLiteral("총수수료"), fees},
    };
    for (int c = 0; c < 16; ++c) {
        CUGCell cell;
        grid->GetOwnCell(c, -1, &cell);
        cell.SetCellType(grid->m_nMultiIndex);
        cell.SetText(captions[c][0]);
        cell.SetLabelText(captions[c][1]);
        cell.SetTextColor(CColorRes(kBlack));
        cell.SetBackColor(CColorRes(RGB(178, 204, 255)));
        cell.SetFont(m_fontCell);
        grid->SetCell(c, -1, &cell);
    }
}

void COptimizeReportDlg::LoadGridHistoryInfos()
{
    const optimize_files::HistoryGroup group =
        optimize_files::ReadHistory(ResultFile(QStringLiteral("OptimizeHistory.oth")), m_strResultKey);
    if (!group.found)
        return;
    // Both sides for both positions, else the long trades when there are any.
    const bool both = m_nTradePosition == 2;
    const bool takeLong = !group.longTrades.isEmpty();
    // With 3 long and 2 short trades, a run for both positions shows 5 rows and any other run
    // shows the 3 long ones. Short trades alone are shown whatever the position.
    const bool takeShort = !group.shortTrades.isEmpty() && (both || !takeLong);
    QList<tagOptResultSubHistory> shown;
    if (takeLong) {
        shown += group.longTrades;
        // The trades shown are also kept in the dialog's lists, and this happens before the grid
        // is tested, so the lists are filled even without a grid. They are appended to, not
        // replaced.
        m_arLongTrades += group.longTrades;
    }
    if (takeShort) {
        shown += group.shortTrades;
        m_arShortTrades += group.shortTrades;
    }
    MyCug* grid = m_pHistoryGrid;
    if (!grid)
        return;
    // The rows are made at once (a row added at a time laid the grid out again each time),
    // and the grid paints once, when it is filled.
    grid->EnableUpdate(FALSE);
    // New rows go below those already there. With 4 rows present and 5 trades, the count becomes 9
    // and the trades take rows 4 to 8.
    long row = grid->GetNumberRows();
    grid->SetNumberRows(row + long(shown.size()), FALSE);
    for (const tagOptResultSubHistory& trade : std::as_const(shown))
        AddHistoryData2Grid(trade, row++);
    grid->GridCellAllReadOnly(1);
    grid->EnableUpdate(TRUE);
}

void COptimizeReportDlg::AddHistoryData2Grid(tagOptResultSubHistory trade, long row)
{
    MyCug* grid = m_pHistoryGrid;
    if (!grid)
        return;
    // A negative row means "append": it becomes the current row count, which the next test then
    // finds too large and answers by adding one row. LoadGridHistoryInfos has made its rows
    // beforehand and passes their numbers, so it needs neither step.
    if (row < 0)
        row = grid->GetNumberRows();
    if (row >= grid->GetNumberRows())
        grid->SetNumberRows(row + 1, FALSE);
    grid->SetRowHeight(row, 26);
    const auto text = [&](int col, const QString& value, int alignment) {
        grid->QuickSetText(col, row, value);
        grid->QuickSetAlignment(col, row, alignment);
    };
    // A figure cell: red and "+" above 0, blue below, black at 0; the sign in column 4 only.
    const auto figure = [&](int col, const QString& value, int direction, bool sign) {
        grid->ChangeOwnCell(col, row, [&](CUGCell& cell) {
            cell.SetCellType(grid->m_nMultiIndex);
            cell.SetText(value);
            cell.SetAlignment(kRightMiddle);
            cell.SetReadOnly(true);
            cell.SetTextColor(CColorRes(direction > 0 ? kProfitRed : direction < 0 ? kLossBlue : kBlack));
            if (sign && direction != 0)
                cell.SetProperty(MULTICT_ARROWTYPE, direction > 0 ? MULTICT_ARROW_RISE : MULTICT_ARROW_FALL);
        });
    };
    // Yields 1, 0 or -1, and 0 for a missing value.
    const auto direction = [](double v) { return HasValue(v) ? (v > 0) - (v < 0) : 0; };
    const auto percent = [&](int col, double v) {
        // The direction comes from the unrounded value, so 0.001 reads "+0.00%" in red. The plus
        // has to be added by hand, as the number formatting writes a minus alone.
        const int d = direction(v);
        figure(col, (d > 0 ? QStringLiteral("+") : QString()) + FixedTwo(v) + u'%', d, false);
    };
    const auto amount = [&](int col, double v) {
        // A missing amount has direction 0 and an empty text, so no lone plus sign appears in the
        // cell.
        const int d = direction(v);
        figure(col, d > 0 ? u'+' + MoneyText(v) : MoneyText(v), d, false);
    };
    text(0, PositionText(trade.nCode), kCentred);
    text(1, DateText(trade.dEnterDate), kCentred);
    text(2, DateText(trade.dExitDate), kCentred);
    text(3, MoneyText(trade.dEnterPrice), kRightMiddle);
    int outcome = 0;
    // Equal prices, or a price that is missing, leave the outcome at 0: black and without an
    // arrow.
    if (HasValue(trade.dEnterPrice) && HasValue(trade.dExitPrice) && trade.dExitPrice != trade.dEnterPrice) {
        const bool rose = trade.dExitPrice > trade.dEnterPrice;
        // A long trade gains when the price rose, a short one when it fell. From 100 to 110 a long
        // trade gives 1, as rose and short differ, while a short trade gives -1, as both are true.
        outcome = rose != optimize_files::IsShortTrade(trade.nCode) ? 1 : -1;
    }
    figure(4, MoneyText(trade.dExitPrice), outcome, true);
    text(5, QString::asprintf("%d", trade.nQuantity), kRightMiddle);
    text(6, MoneyText(trade.dRunUp), kRightMiddle);
    text(7, MoneyText(trade.dDrawDown), kRightMiddle);
    // The check keeps the percent sign out of the cell when there is no figure to go with it.
    text(8, HasValue(trade.dEnterEfficiency) ? FixedTwo(trade.dEnterEfficiency) + u'%' : QString(),
         kRightMiddle);
    text(9, HasValue(trade.dExitEfficiency) ? FixedTwo(trade.dExitEfficiency) + u'%' : QString(),
         kRightMiddle);
    percent(10, trade.dTotalEfficiency);
    percent(11, trade.dReturn);
    percent(12, trade.dCumReturn);
    amount(13, trade.dProfit);
    amount(14, trade.dCumProfit);
    figure(15, MoneyText(trade.dFee), 0, false);
}
