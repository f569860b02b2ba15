// The result list saved as text, comma-separated values, a spreadsheet or a page.
#include "ChartDialogs/OptimizeResultGrid.h"

#include "optimizer/OptimizeExports.h"

#include "ChartWidgets/MyCug.h"

using namespace optimize_exports;

QString COptimizeResultGrid::ListText(const QString& separator, bool csv) const
{
    QStringList lines;
    for (int row = -1; row < RowCount(); ++row) {
        QString line;
        for (int c = 0; c < kColumns; ++c) {
            QString cell = CellText(row, c);
            if (csv && row >= 0) {
                if (c == 0)
                    cell.replace(u',', u'/');
                else
                    cell.remove(u',');
            }
            line += cell + separator;
        }
        lines << line;
    }
    return lines.join(u'\n');
}

QString COptimizeResultGrid::ListHtml(const QString& strategyName) const
{
    const QString font = QStringLiteral("FONT-FAMILY: 맑은고딕");
    const QString size = QStringLiteral("FONT-SIZE: 9pt");
    const QString border = QStringLiteral("border: 1px solid #B2CCFF");
    const QStringList rowRule{border, QStringLiteral("color: #000000"), font, size};
    const auto titled = [&](const QString& edge, const QString& background) {
        return ShadowProperties() + QStringList{edge, background, QStringLiteral("FONT-FAMILY: 맑은 고딕"), size};
    };
    const QStringList blue = titled(QStringLiteral("border: 0px solid #B2CCFF"), QStringLiteral("background: #0066FF"));
    const QString style = StyleRule(QStringLiteral("table"), {border, font, size}, true)
        + StyleRule(QStringLiteral("tr"), rowRule, false) + StyleRule(QStringLiteral("td"), rowRule, false)
        + StyleRule(QStringLiteral(".tableTitle"),
                    titled(QStringLiteral("border: 0px solid #FFFFFF"), QStringLiteral("background: #FFFFFF")), false)
        + StyleRule(QStringLiteral(".trTitle"), blue, false) + StyleRule(QStringLiteral(".tdTitle"), blue, false);
    const QString six = QStringLiteral("\t\t\t\t\t\t");
    const QString in = six + QStringLiteral("   ");
    const QString face = QStringLiteral("맑은 고딕");
    const int width = 80 * kColumns + 20;
    QString page = QStringLiteral("<Html>\n") + six + QStringLiteral("  <Head>\n") + six
        + QStringLiteral("  <Title>최적화 전략</Title>\n") + six + QStringLiteral("  <Style>\n") + six + QStringLiteral("  ")
        + style + u'\n' + six + QStringLiteral("  </Style>\n") + six + QStringLiteral("  </Head>\n");
    page += QStringLiteral("<Body bgColor = #FFFFFF text = #000000>\n") + six + QStringLiteral("  <Div align = \"center\">\n");
    page += QStringLiteral("<table class='table tableTitle' Width = %1 border = 1 cellspacing = 1 bgColor = #FFFFFF height = 9>\n").arg(width)
        + in + QStringLiteral("<tr class='tr trTitle'>\n")
        + in + QStringLiteral("<td class='tr tdTitle' valign = \"middle\" align = \"Center\" bgcolor='#0066FF' height=\"84\">\n")
        + in + QStringLiteral("<H1 align=\"left\">\n")
        + in + QStringLiteral("<font size='7' face='%1' color='white'>&nbsp;최적화 전략</font>\n").arg(face)
        + in + QStringLiteral("<font size='5' face='%1' color='white'>%2</font>\n").arg(face, HtmlText(strategyName))
        + in + QStringLiteral("</H1>\n") + in + QStringLiteral("</Td>\n") + in + QStringLiteral("</tr>\n") + in
        + QStringLiteral("</table>\n\n\n");
    page += QStringLiteral("<br>\n");
    const QString eight = QStringLiteral("\t\t\t\t\t\t\t\t   ");
    page += QStringLiteral("<table width=%1>\n").arg(width) + eight + QStringLiteral("<font size=1>\n") + eight
        + QStringLiteral("<tr>\n");
    for (int c = 0; c < kColumns; ++c)
        page += QStringLiteral("<td width=%1 valign='middle' align='center' bgcolor='%2'><font face='%3' color='white'>%4</font></td>\n")
                    .arg(c == 0 ? 100 : 80)
                    .arg(QStringLiteral("#5587ED"), face, HtmlText(CellText(-1, c)));
    page += QStringLiteral("</tr>\n") + eight + QStringLiteral("</font>\n");
    for (int row = 0; row < RowCount(); ++row) {
        page += QStringLiteral("<tr onMouseOver=\"this.style.backgroundColor='#DDDDDD'\" onMouseOut=\"this.style.backgroundColor='#FFFFFF'\">\n");
        for (int c = 0; c < kColumns; ++c) {
            const QString text = CellText(row, c);
            QString colour;
            if (c == 3 || c == 6)
                colour = QStringLiteral("red");
            else if (c == 4 || c == 7)
                colour = QStringLiteral("blue");
            else if (c == 1 || c == 9) {
                const double number = NumberOf(text);
                colour = number > 0 ? QStringLiteral("red") : number < 0 ? QStringLiteral("blue") : QString();
            }
            if (colour.isEmpty())
                page += QStringLiteral("<td width=%1 valign='middle' align='center'><font face='%2'>%3</font></td>\n")
                            .arg(c == 0 ? 100 : 80)
                            .arg(face, HtmlText(text));
            else
                page += QStringLiteral("<td width=%1 valign='middle' align='center'><font face='%2' color='%3'>%4</font></td>\n")
                            .arg(80)
                            .arg(face, colour, HtmlText(text));
        }
        page += QStringLiteral("</tr>\n");
    }
    page += QStringLiteral("</table>\n") + QStringLiteral("</Div>\n\t\t\t\t\t </Body>\n\t\t\t\t\t </Html>\n");
    return page;
}

bool COptimizeResultGrid::ExportList(const QString& path, const QString& strategyName) const
{
    const QString extension = ExtensionOf(path);
    if (extension == QStringLiteral("xls")) {
        QList<XlsCell> cells;
        for (int row = -1; row < RowCount(); ++row)
            for (int c = 0; c < kColumns; ++c)
                cells.append({unsigned(row + 1), unsigned(c), CellText(row, c)});
        return WriteXlsCells(path, cells);
    }
    if (extension == QStringLiteral("html"))
        return WriteAnsiText(path, ListHtml(strategyName));
    const QString separator = extension == QStringLiteral("csv") ? QStringLiteral(",")
        : extension == QStringLiteral("txt")                     ? QStringLiteral("\t")
                                                                 : QString();
    return WriteAnsiText(path, ListText(separator, extension == QStringLiteral("csv")));
}
