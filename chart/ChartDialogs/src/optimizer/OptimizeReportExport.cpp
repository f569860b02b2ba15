// The report's export: both grids as text, comma-separated values, a spreadsheet or a page.
#include "ChartDialogs/OptimizeReportDlg.h"

#include "optimizer/OptimizeExports.h"

#include "ChartWidgets/MyCug.h"

using namespace optimize_exports;

namespace {

// The text, spreadsheet and page exports share both headings, so a change here reaches all of
// them.
const QString kSummaryHeading = QStringLiteral("◁ 결과요약 ▷");
const QString kHistoryHeading = QStringLiteral("◁ 매매이력 ▷");

// The rows of the summary whose first cell holds a block title.
bool IsBlockTitleRow(long row)
{
    // These are zero-based row numbers of the summary grid and must follow the order in which that
    // grid is filled. A row inserted there shifts all the later ones, and the page would then
    // style the wrong rows as titles.
    static const long kRows[] = {1, 6, 11, 15, 22, 27, 32, 36, 43, 48, 53, 57};
    for (long r : kRows)
        if (r == row)
            return true;
    return false;
}

const QString kFont = QStringLiteral("맑은 고딕");

// The text is put into the page as it stands, so it must already be HTML: the callers pass a
// non-breaking space entity in front of a fixed heading. The indent only shapes the source of the
// page, not its look.
QString SubTitleTable(int width, const QString& text, const QString& indent)
{
    return QStringLiteral("<table class='table tableSubTitle' Width = %1 border = 1 cellspacing = 1 bgColor = #FFFFFF height = 9>\n")
               .arg(width)
        + indent + QStringLiteral("<tr class='tr trSubTitle'>\n")
        + indent + QStringLiteral("<td class='tr tdSubTitle' valign = \"middle\" align = \"Center\" bgcolor='#747474' height=\"45\">\n")
        + indent + QStringLiteral("<H1 align=\"left\">\n")
        + indent + QStringLiteral("<font size='4' face='%1' color='white'>%2</font>\n").arg(kFont, text)
        + indent + QStringLiteral("</H1>\n")
        + indent + QStringLiteral("</Td>\n")
        + indent + QStringLiteral("</tr>\n")
        + indent + QStringLiteral("</table>\n\n\n");
}

// The width fills %1 by itself, and the three strings then fill %2 to %4 in one call, so a percent
// sign in a cell cannot be taken for a placeholder. The caller escapes the text beforehand.
QString RightCell(int width, const QString& colour, const QString& text)
{
    return QStringLiteral("<td width=%1 valign='middle' align='right'><font face='%2' color='%3'>%4</font></td>\n")
        .arg(width)
        .arg(kFont, colour, text);
}

} // namespace

// Gives both grids as plain lines, each under its heading, with an empty line between them. A grid
// that does not exist adds no rows, but its heading is still written.
QString COptimizeReportDlg::ReportText(const QString& separator, bool csv) const
{
    const auto rows = [&](const MyCug* grid, long from, int cols) {
        QString text;
        if (!grid)
            return text;
        for (long row = from; row < grid->GetNumberRows(); ++row) {
            for (int c = 0; c < cols; ++c) {
                QString cell = grid->QuickGetText(c, row);
                // The values are written without quotes, so a thousands comma would split one
                // value into two columns: 1,234 becomes 1234. Text files are separated otherwise
                // and keep the comma.
                if (csv)
                    cell.remove(u',');
                // The separator follows each cell, the last one too, so every line ends with one.
                text += cell + separator;
            }
            text += u'\n';
        }
        return text;
    };
    // The history starts at row -1, which holds its column headings; the summary has none to write
    // and starts at 0.
    return kSummaryHeading + u'\n' + rows(m_pSummaryGrid, 0, 4) + u'\n' + kHistoryHeading + u'\n'
        + rows(m_pHistoryGrid, -1, 16);
}

// Builds the whole page as one string: the style rules and head, a title table with the result's
// description, the summary table and the history table. Text that comes from the result or from
// the grids goes through HtmlText before it is inserted.
QString COptimizeReportDlg::ReportHtml() const
{
    const int cols = m_pHistoryGrid ? m_pHistoryGrid->GetNumberCols() : 16;
    // Each history column counts for 80 pixels, so 16 columns make all the tables 1280 wide and a
    // summary column, a quarter of that, 320.
    const int width = cols * 80;
    const QString font = QStringLiteral("FONT-FAMILY: 맑은고딕");
    const QString spacedFont = QStringLiteral("FONT-FAMILY: 맑은 고딕");
    const QString size = QStringLiteral("FONT-SIZE: 9pt");
    const QString blueBorder = QStringLiteral("border: 1px solid #B2CCFF");
    const QString whiteBorder = QStringLiteral("border: 1px solid #FFFFFF");
    const QStringList shadow = ShadowProperties();
    // The title rules differ only in border and background; this puts the shared shadow and font
    // properties around those two.
    const auto titled = [&](const QString& border, const QString& background) {
        return shadow + QStringList{border, background, spacedFont, size};
    };
    const QStringList rowRule{blueBorder, QStringLiteral("color: #000000"), font, size};
    const QStringList whiteRule{whiteBorder, QStringLiteral("color: #FFFFFF"), font, size};
    const QStringList titleRule = titled(QStringLiteral("border: 0px solid #B2CCFF"), QStringLiteral("background: #0066FF"));
    const QStringList subRule = titled(QStringLiteral("border: 0px solid #B2CCFF"), QStringLiteral("background: #747474"));
    const QString style = StyleRule(QStringLiteral("table"), {blueBorder, font, size}, true)
        + StyleRule(QStringLiteral("tr"), rowRule, false) + StyleRule(QStringLiteral("td"), rowRule, true)
        + StyleRule(QStringLiteral(".tableWhite"), {whiteBorder, font, size}, true)
        + StyleRule(QStringLiteral(".trWhite"), whiteRule, false) + StyleRule(QStringLiteral(".tdWhite"), whiteRule, true)
        + StyleRule(QStringLiteral(".tableTitle"),
                    titled(QStringLiteral("border: 0px solid #FFFFFF"), QStringLiteral("background: #FFFFFF")), false)
        + StyleRule(QStringLiteral(".trTitle"), titleRule, false) + StyleRule(QStringLiteral(".tdTitle"), titleRule, true)
        + StyleRule(QStringLiteral(".tableSubTitle"),
                    titled(QStringLiteral("border: 0px solid #BDBDBD"), QStringLiteral("background: #FFFFFF")), false)
        + StyleRule(QStringLiteral(".trSubTitle"), subRule, false)
        + StyleRule(QStringLiteral(".tdSubTitle"), subRule, true);
    const QString six = QStringLiteral("\t\t\t\t\t\t");
    const QString head = QStringLiteral("<Html>\n") + six + QStringLiteral("  <Head>\n") + six
        + QStringLiteral("  <Title>매매결과 보고서</Title>\n") + six + QStringLiteral("  <Style>\n") + six + QStringLiteral("  ")
        + style + u'\n' + six + QStringLiteral("  </Style>\n") + six + QStringLiteral("  </Head>\n");

    QString key = m_strResultKey;
    key.remove(u'(');
    key.remove(u')');
    // The description is assembled first and escaped as a whole, so names containing angle
    // brackets or ampersands show as text.
    const QString header = HtmlText(QStringLiteral("※%1 - %2(주기:%3, 변수:%4), 기간:%5, 수수료:%6, 거래세:%7")
                                        .arg(m_strItemName, m_strStrategyName, m_strPeriodText, key, m_strDateRange,
                                             m_strFeeText, m_strTaxText));
    const QString in = six + QStringLiteral("   ");
    QString body = QStringLiteral("<Body bgColor = #FFFFFF text = #000000>\n") + six
        + QStringLiteral("  <Div align = \"center\">\n");
    body += QStringLiteral("<table class='table tableTitle' Width = %1 border = 1 cellspacing = 1 bgColor = #FFFFFF height = 9>\n").arg(width)
        + in + QStringLiteral("<tr class='tr trTitle'>\n")
        + in + QStringLiteral("<td class='tr tdTitle' valign = \"middle\" align = \"Center\" bgcolor='#0066FF' height=\"84\">\n")
        + in + QStringLiteral("<H1 align=\"left\">\n")
        + in + QStringLiteral("<font size='6' face='%1' color='white'>&nbsp;매매결과 보고서</font>\n").arg(kFont)
        + in + QStringLiteral("<font size='4' face='%1' color='white'>%2</font>\n").arg(kFont, header)
        + in + QStringLiteral("</H1>\n") + in + QStringLiteral("</Td>\n") + in + QStringLiteral("</tr>\n") + in
        + QStringLiteral("</table>\n\n\n");
    body += QStringLiteral("<br>\n");
    body += SubTitleTable(width, QStringLiteral("&nbsp;") + kSummaryHeading, in);
    body += QStringLiteral("<table width=%1>\n").arg(width);
    const int quarter = width / 4;
    if (m_pSummaryGrid) {
        for (long row = 0; row < m_pSummaryGrid->GetNumberRows(); ++row) {
            // Rows with an empty first cell are left out of the page but still counted, so the
            // numbers in IsBlockTitleRow refer to grid rows and not to rows of the page.
            const QString first = m_pSummaryGrid->QuickGetText(0, row);
            if (first.isEmpty())
                continue;
            // A first cell that begins with this sign is a section heading: it gets one grey cell
            // across all four columns, and the rest of its row is not read.
            if (first.startsWith(u'◎')) {
                body += QStringLiteral("<tr>\n<td width=%1 height='30' valign='middle' align='left' bgcolor='#BDBDBD' colspan='4'><font size='2' face='%2' color='#F6F6F6'>%3</font></td>\n")
                            .arg(width)
                            .arg(kFont, HtmlText(first))
                    + QStringLiteral("</tr>\n");
                continue;
            }
            body += QStringLiteral("<tr>\n");
            for (int c = 0; c < 4; ++c) {
                const QString text = m_pSummaryGrid->QuickGetText(c, row);
                // A block title already spans four columns, so the empty cells beside it must not
                // be written, or the row would grow wider than the table.
                if (text.isEmpty())
                    continue;
                if (c == 0 && IsBlockTitleRow(row))
                    body += QStringLiteral("<td class='table tableWhite' width=%1 valign='middle' align='left' colspan='4'><font face='%2' color='#0054FF'>%3</font></td>\n")
                                .arg(quarter)
                                .arg(kFont, HtmlText(text));
                else
                    body += QStringLiteral("<td width=%1 valign='left' align='center'><font face='%2'>%3</font></td>\n")
                                .arg(quarter)
                                .arg(kFont, HtmlText(text));
            }
            body += QStringLiteral("</tr>\n");
        }
    }
    body += QStringLiteral("</table>\n") + QStringLiteral("<br>\n");
    const QString sevenIn = QStringLiteral("\t\t\t\t\t\t\t  ");
    body += SubTitleTable(width, QStringLiteral("&nbsp;") + kHistoryHeading, sevenIn);
    body += QStringLiteral("<table width=%1>\n\t\t\t\t\t\t\t\t   <tr>\n").arg(width);
    if (m_pHistoryGrid) {
        // Row -1 of the grid holds the column headings.
        for (int c = 0; c < cols; ++c)
            body += QStringLiteral("<td width=%1 height='30' valign='middle' align='center' bgcolor='#BDBDBD'><font size='2' face='%2' color='#F6F6F6'>%3</font></td>\n")
                        .arg(80)
                        .arg(kFont, HtmlText(m_pHistoryGrid->QuickGetText(c, -1)));
        body += QStringLiteral("</tr>\n");
        for (long row = 0; row < m_pHistoryGrid->GetNumberRows(); ++row) {
            body += QStringLiteral("<tr onMouseOver=\"this.style.backgroundColor='#DDDDDD'\" onMouseOut=\"this.style.backgroundColor='#FFFFFF'\">\n");
            // These two carry the side (column 0) and the entry price (column 3) over to column 4,
            // where the exit price is coloured. This works because the cells are visited from left
            // to right, and both start afresh for each trade.
            QString position;
            double entry = 0;
            for (int c = 0; c < cols; ++c) {
                // The raw text is kept for the comparisons and numbers; only the escaped copy goes
                // into the page.
                const QString raw = m_pHistoryGrid->QuickGetText(c, row);
                if (raw.isEmpty())
                    continue;
                const QString text = HtmlText(raw);
                if (c <= 3) {
                    if (c == 0)
                        position = raw;
                    if (c == 3)
                        entry = NumberOf(raw);
                    body += QStringLiteral("<td width=%1 valign='middle' align='center'><font face='%2'>%3</font></td>\n")
                                .arg(20)
                                .arg(kFont, text);
                } else if (c == 4) {
                    const double exit = NumberOf(raw);
                    const bool shortSide = position.startsWith(QStringLiteral("매도"));
                    // Red marks a gain and blue a loss, whichever the side. From an entry at 100,
                    // an exit at 110 is red for a long trade and blue for a short one; at 90 it is
                    // the other way round, and an equal price is black.
                    const QString colour = exit == entry ? QStringLiteral("black")
                        : ((exit > entry) != shortSide) ? QStringLiteral("red")
                                                        : QStringLiteral("blue");
                    body += RightCell(20, colour, text);
                } else if (c >= 10 && c <= 14) {
                    const double value = NumberOf(raw);
                    // Columns 10 to 14 are coloured by sign alone: red above zero, blue below,
                    // black at zero.
                    body += RightCell(20, value > 0 ? QStringLiteral("red") : value < 0 ? QStringLiteral("blue") : QStringLiteral("black"), text);
                } else {
                    body += QStringLiteral("<td width=%1 valign='middle' align='right'><font face='%2'>%3</font></td>\n")
                                .arg(20)
                                .arg(kFont, text);
                }
            }
            body += QStringLiteral("</tr>\n");
        }
    }
    body += QStringLiteral("</table>\n");
    body += QStringLiteral("</Div>\n\t\t\t\t\t </Body>\n\t\t\t\t\t </Html>\n");
    return head + body;
}

// The extension of the chosen path decides the format, and the answer is that of the writing
// function. An extension other than the four known ones is still written as text, with nothing
// between the cells.
bool COptimizeReportDlg::ExportReport(const QString& path) const
{
    const QString extension = ExtensionOf(path);
    if (extension == QStringLiteral("xls")) {
        QList<XlsCell> cells;
        // Each entry is row, column and text. The summary heading takes sheet row 0, so every
        // summary row moves down by one.
        cells.append({0, 0, kSummaryHeading});
        const long summaryRows = m_pSummaryGrid ? m_pSummaryGrid->GetNumberRows() : 0;
        for (long row = 0; row < summaryRows; ++row)
            for (int c = 0; c < 4; ++c)
                cells.append({unsigned(row + 1), unsigned(c), m_pSummaryGrid->QuickGetText(c, row)});
        // Leaves one empty sheet row between the two parts. With 60 summary rows, those fill sheet
        // rows 1 to 60, the history heading stands in 62, the column headings (grid row -1) in 63
        // and the first trade in 64.
        const unsigned history = unsigned(summaryRows + 2);
        cells.append({history, 0, kHistoryHeading});
        if (m_pHistoryGrid)
            for (long row = -1; row < m_pHistoryGrid->GetNumberRows(); ++row)
                for (int c = 0; c < 16; ++c)
                    cells.append({unsigned(long(history) + 2 + row), unsigned(c), m_pHistoryGrid->QuickGetText(c, row)});
        return WriteXlsCells(path, cells);
    }
    if (extension == QStringLiteral("html"))
        return WriteAnsiText(path, ReportHtml());
    const QString separator = extension == QStringLiteral("csv") ? QStringLiteral(",")
        : extension == QStringLiteral("txt")                     ? QStringLiteral("\t")
                                                                 : QString();
    // The last argument turns on the removal of commas from the cells, which only the
    // comma-separated form needs.
    return WriteAnsiText(path, ReportText(separator, extension == QStringLiteral("csv")));
}
