// The data grid's HTML page: a title band, the chart's image with a button that hides it,
// and the table, hidden until its button shows it. Titles, values, names and the image path
// are escaped, so that a text of the chart cannot add markup or script to the page; the
// page has no script that starts a program.
#include "data/DataGridExport.h"

#include "data/DataGridModel.h"

namespace data_grid {

namespace {

const QString kSevenTabs = QStringLiteral("\t\t\t\t\t\t\t");

// Works character by character on the source, so the ampersand of a replacement is never escaped a
// second time; text passed through twice would show its entities on the page. Both kinds of quotes
// are covered because the image path is placed inside a quoted attribute.
QString Escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        case u'\'': out += QStringLiteral("&#39;"); break;
        default: out += c; break;
        }
    }
    return out;
}

// The arg overload that fills several placeholders in one pass takes strings, not numbers. One
// pass matters here: with chained calls, a "%1" inside an inserted name would be replaced by the
// next value.
QString Num(int value)
{
    return QString::number(value);
}

// A rule: its declarations joined by ";", a line feed and seven tabs (with a blank before
// the line feed after the declaration at blankAfter), closed by "}" or, in a colour rule,
// ";}", and a line feed when the next rule starts on a line of its own.
QString Rule(const QString& selector, const QStringList& declarations, bool lineFeed, bool colour = false,
             int blankAfter = -1)
{
    QString text = selector + QStringLiteral(" {");
    for (int i = 0; i < declarations.size(); ++i) {
        // The separator goes before each declaration but the first, so i - 1 is the index of the
        // one just written. The default of -1 never matches, as i is at least 1 here.
        if (i > 0)
            text += (i - 1 == blankAfter ? QStringLiteral("; \n") : QStringLiteral(";\n")) + kSevenTabs;
        text += declarations.at(i);
    }
    text += colour ? QStringLiteral(";}") : QStringLiteral("}");
    if (lineFeed)
        text += u'\n';
    return text;
}

// Gives three declarations: two browser-prefixed gradients and the old Microsoft filter. The
// filter takes the same colours unless filterFrom or filterTo is given, which is needed where the
// gradient uses a short form such as "#888" and the filter wants "#888888".
QStringList Gradient(const QString& from, const QString& to, const QString& filterFrom = {},
                     const QString& filterTo = {})
{
    const QString a = filterFrom.isEmpty() ? from : filterFrom;
    const QString b = filterTo.isEmpty() ? to : filterTo;
    return {QStringLiteral("background: -webkit-gradient(linear, left top, left bottom, from(%1), to(%2))").arg(from, to),
            QStringLiteral("background: -moz-linear-gradient(top,  %1,  %2)").arg(from, to),
            QStringLiteral("filter:  progid:DXImageTransform.Microsoft.gradient(startColorstr='%1', endColorstr='%2')")
                .arg(a, b)};
}

QString ScriptFunctions()
{
    const QString t8 = kSevenTabs + u'\t';
    const QString t9 = t8 + u'\t';
    // Builds one script function that flips an element and relabels its button. The script reads
    // only the element's inline style, so an element that starts hidden must be hidden by its own
    // style attribute and not by the style sheet. "shown" is the button's text while the element
    // is visible, "hidden" the text while it is not.
    const auto toggle = [&](const QString& name, const QString& element, const QString& button, const QString& shown,
                            const QString& hidden) {
        return QStringLiteral("function %1(){\n").arg(name) + t8 +
               QStringLiteral("var img = document.getElementById('%1');\n").arg(element) + t8 +
               QStringLiteral("if(img.style.display == 'none')\n") + t8 + QStringLiteral("{\n") + t9 +
               QStringLiteral("img.style.display = '';\n") + t9 +
               QStringLiteral("document.getElementById('%1').value = '%2';\n").arg(button, shown) + t8 +
               QStringLiteral("}\n") + t8 + QStringLiteral("else\n") + t8 + QStringLiteral("{\n") + t9 +
               QStringLiteral("img.style.display = 'none';\n") + t9 +
               QStringLiteral("document.getElementById('%1').value = '%2';\n").arg(button, hidden) + t8 +
               QStringLiteral("}\n") + kSevenTabs + QStringLiteral("}\n");
    };
    // The element and button ids, like the function names, are repeated as plain text in
    // HtmlDocument. Renaming one here alone leaves its button without effect.
    return toggle(QStringLiteral("ChangeImageVisible"), QStringLiteral("chartimage"), QStringLiteral("btnImageCtrl"),
                  QStringLiteral("차트 이미지 숨기기"), QStringLiteral("차트 이미지 보이기")) +
           toggle(QStringLiteral("ChangeDataTableVisible"), QStringLiteral("chartdata"),
                  QStringLiteral("btnchartdataCtrl"), QStringLiteral("차트 데이터 숨기기"),
                  QStringLiteral("차트 데이터 보이기"));
}

} // namespace

QString HtmlStyleSheet()
{
    const QString fontGothic = QStringLiteral("FONT-FAMILY: 맑은고딕");
    const QString fontSize = QStringLiteral("FONT-SIZE: 9pt");
    // Shared by the title rules and the buttons, as are the shadows below, so a change shows in
    // both. The prefixed forms come before the standard one, which then wins in browsers that know
    // several of them.
    const QStringList radius = {QStringLiteral("-webkit-border-radius: .5em"), QStringLiteral("-moz-border-radius: .5em"),
                                QStringLiteral("border-radius: .5em")};
    const QStringList shadow = {QStringLiteral("-webkit-box-shadow: 0 1px 2px rgba(0,0,0,.2)"),
                                QStringLiteral("-moz-box-shadow: 0 1px 2px rgba(0,0,0,.2)"),
                                QStringLiteral("box-shadow: 0 1px 2px rgba(0,0,0,.2)")};
    const QString textShadow = QStringLiteral("text-shadow: 0 1px 1px rgba(0,0,0,.3)");
    const QStringList titleLook = QStringList{textShadow} + radius + shadow;
    const QStringList cell = {QStringLiteral("border: 1px solid #B2CCFF"), QStringLiteral("color: #000000"), fontGothic,
                              fontSize};
    // Used for both the title's row and its cell, which therefore look the same.
    const QStringList titleRow = titleLook + QStringList{QStringLiteral("border: 0px solid #B2CCFF"),
                                                         QStringLiteral("background: #0066FF"),
                                                         QStringLiteral("FONT-FAMILY: 맑은 고딕"), fontSize};
    const QStringList buttonRow = {QStringLiteral("border: 0px solid #FFFFFF"), QStringLiteral("color: #FFFFFF"),
                                   fontGothic, fontSize};
    const QStringList button = QStringList{QStringLiteral("display: inline-block"), QStringLiteral("outline: none"),
                                           QStringLiteral("cursor: pointer"), QStringLiteral("text-align: center"),
                                           QStringLiteral("text-decoration: none"),
                                           QStringLiteral("font: 14px/100% Arial, Helvetica, sans-serif"),
                                           QStringLiteral("padding: .5em 2em .55em"), textShadow} +
                               radius + shadow;
    QString css;
    css += Rule(QStringLiteral("table"), {QStringLiteral("border: 1px solid #B2CCFF"), fontGothic, fontSize}, true);
    css += Rule(QStringLiteral("tr"), cell, false);
    css += Rule(QStringLiteral("td"), cell, true);
    css += Rule(QStringLiteral(".tableTitle"),
                titleLook + QStringList{QStringLiteral("border: 0px solid #FFFFFF"), QStringLiteral("background: #FFFFFF"),
                                        QStringLiteral("FONT-FAMILY: 맑은 고딕"), fontSize},
                false);
    css += Rule(QStringLiteral(".trTitle"), titleRow, false);
    css += Rule(QStringLiteral(".tdTitle"), titleRow, true);
    css += Rule(QStringLiteral(".tableBtn"),
                {QStringLiteral("border: 0px solid #FFFFFF"), QStringLiteral("background: #FFFFFF"), fontGothic, fontSize},
                true);
    css += Rule(QStringLiteral(".trBtn"), buttonRow, false);
    css += Rule(QStringLiteral(".tdBtn"), buttonRow, true);
    // The 8 is the index of the first radius declaration: the entries from "display" to the text
    // shadow hold 0 to 7. Adding or removing one of those shifts the place of the blank, and the
    // number has to follow.
    css += Rule(QStringLiteral(".button"), button, true, false, 8);
    // The plain background stands before the gradients, as a later declaration overrides an
    // earlier one: browsers that understand a gradient use it, and the others keep the flat
    // colour.
    css += Rule(QStringLiteral(".blue"),
                QStringList{QStringLiteral("color: #d9eef7"), QStringLiteral("border: solid 1px #0076a3"),
                            QStringLiteral("background: #0095cd")} +
                    Gradient(QStringLiteral("#00adee"), QStringLiteral("#0078a5")),
                false, true);
    css += Rule(QStringLiteral(".blue:hover"),
                QStringList{QStringLiteral("background: #007ead")} +
                    Gradient(QStringLiteral("#0095cc"), QStringLiteral("#00678e")),
                false, true);
    // Has to follow the hover rule. A pressed button is normally hovered as well, both rules weigh
    // the same, and the later one wins.
    css += Rule(QStringLiteral(".blue:active"),
                QStringList{QStringLiteral("color: #80bed6")} +
                    Gradient(QStringLiteral("#0078a5"), QStringLiteral("#00adee")),
                true, true);
    // Only the start colour needs its long form for the filter; "#575757" serves both uses as it
    // stands.
    css += Rule(QStringLiteral(".gray"),
                QStringList{QStringLiteral("color: #e9e9e9"), QStringLiteral("border: solid 1px #555"),
                            QStringLiteral("background: #6e6e6e")} +
                    Gradient(QStringLiteral("#888"), QStringLiteral("#575757"), QStringLiteral("#888888")),
                false, true);
    css += Rule(QStringLiteral(".gray:hover"),
                QStringList{QStringLiteral("background: #616161")} +
                    Gradient(QStringLiteral("#757575"), QStringLiteral("#4b4b4b")),
                false, true);
    // Here the end colour is the short one, so the empty third argument leaves the start colour to
    // its default.
    css += Rule(QStringLiteral(".gray:active"),
                QStringList{QStringLiteral("color: #afafaf")} +
                    Gradient(QStringLiteral("#575757"), QStringLiteral("#888"), QString(), QStringLiteral("#888888")),
                true, true);
    return css;
}

QString HtmlDocument(const GridTable& table, const QString& imagePath)
{
    // Counts the table's own titles, without the added time column, because the page keeps date
    // and time in one cell. Five titles give a width of 460 and an image height of 460 * 3 / 5 =
    // 276; multiplying first keeps the integer division from losing the fraction.
    const int width = HtmlPageWidth(int(table.titles.size()));
    const int imageHeight = width * 3 / 5;
    // Escaped once for both places that use it, the text area and the image's source.
    const QString image = Escaped(imagePath);
    // Left unescaped here because the whole line is escaped when it goes into the title band. A
    // view size of 100 out of 500 with the period "Day" ends in "Day - 100/500)".
    const QString subtitle = QStringLiteral("(%1, %2 - %3/%4)")
                                 .arg(MarketName(table.codeMarket), table.periodText, Num(table.viewSize),
                                      Num(table.totalSize));
    const QString blue = QStringLiteral("#5587ED");
    QString page;
    // The style sheet goes in as an argument, in the same call as the two names. Inserted text is
    // not searched for placeholders, so neither its percent sign nor one in a name can disturb the
    // template.
    page += QStringLiteral("<Html>\n\t\t\t\t\t  <Head>\n\t\t\t\t\t  <Title>%1(%2)</Title>\n\t\t\t\t\t  <Style>\n"
                           "\t\t\t\t\t  %3\n\t\t\t\t\t  </Style>\n\t\t\t\t\t  </Head>\n")
                .arg(Escaped(table.codeName), Escaped(table.periodText), HtmlStyleSheet());
    page += QStringLiteral("<SCRIPT LAUNGUAGE='JAVASCRIPT'>\n\n\t\t\t\t\t  %1\n\t\t\t\t\t  </SCRIPT>\n\n"
                           "\t\t\t\t\t  <Body bgColor = #FFFFFF text = #000000>\n\t\t\t\t\t  <Div align = \"center\">\n")
                .arg(ScriptFunctions());
    // The names come from the table and are escaped at this point; the width is a number and needs
    // no escaping.
    page += QStringLiteral(
                "<table class='table tableTitle' Width = %1 border = 1 cellspacing = 1 bgColor = #FFFFFF height = 9>\n"
                "\t\t\t\t\t\t   <tr class='tr trTitle'>\n"
                "\t\t\t\t\t\t   <td class='tr tdTitle' valign = \"middle\" align = \"Center\" bgcolor='#0066FF' "
                "height=\"84\">\n"
                "\t\t\t\t\t\t\t   <H1 align=\"left\">\n"
                "\t\t\t\t\t\t\t\t   <font size='7' face='맑은 고딕' color='white'>&nbsp;%2</font>\n"
                "\t\t\t\t\t\t\t\t   <font size='5' face='맑은 고딕' color='white'>%3</font>\n"
                "\t\t\t\t\t\t\t   </H1>\n\t\t\t\t\t\t   </Td>\n\t\t\t\t\t\t   </tr>\n\t\t\t\t\t   </table>\n\n\n")
                .arg(Num(width), Escaped(table.codeName), Escaped(subtitle));
    // The button's caption offers to hide the image, which matches the image being visible when
    // the page opens; the script changes the two together from then on. Beside it the text area
    // shows the image path, for five titles 460 - 310 = 150 pixels wide.
    page += QStringLiteral(
                "<table class='table tableBtn' style='width:%1px;'>\n"
                "\t\t\t\t\t\t\t\t<tr class='tr trBtn'>\n"
                "\t\t\t\t\t\t\t\t<td class='td tdBtn'>\n"
                "\t\t\t\t\t\t\t\t\t<Input id='btnImageCtrl'class='button blue' style='width:180px;' type='button' "
                "align='left' face='맑은 고딕' value='차트 이미지 숨기기' onClick=\"javascript:ChangeImageVisible()\">\n"
                "\t\t\t\t\t\t\t\t</td>\n"
                "\t\t\t\t\t\t\t\t<td class='td tdBtn'>\n"
                "\t\t\t\t\t\t\t\t\t<table>\n"
                "\t\t\t\t\t\t\t\t\t\t<tr>\n"
                "\t\t\t\t\t\t\t\t\t\t<td class='td tdBtn'>\n"
                "\t\t\t\t\t\t\t\t\t\t\t<TextArea id='ImagePath' style='resize:none; width:%2px; height:28px; rows=1; "
                "wrap:hard'>%3</TextArea>\n"
                "\t\t\t\t\t\t\t\t\t\t</td>\n"
                "\t\t\t\t\t\t\t\t\t\t</tr>\n"
                "\t\t\t\t\t\t\t\t\t</table>\n"
                "\t\t\t\t\t\t\t\t</td>\n"
                "\t\t\t\t\t\t\t\t</tr>\n"
                "\t\t\t\t\t\t\t</table>\n")
                .arg(Num(width), Num(width - 310), image);
    // The alternative text tells the reader that there is no image. It matters because the page is
    // written with this path even if no image was saved.
    page += QStringLiteral("<img src='%1' id='chartimage'' border=1 alt='이미지가 존재하지 않습니다.' width='%2' "
                           "height=%3'>\n<br>\n")
                .arg(image, Num(width), Num(imageHeight));
    // Its caption offers to show the data, in step with the table below, which starts hidden.
    // Changing one starting state without the other would leave the caption wrong until the first
    // click.
    page += QStringLiteral(
                "<table class='table tableBtn' style='width:%1px;' height=20 >\n"
                "\t\t\t\t\t\t\t\t\t<tr class='tr trBtn'>\n"
                "\t\t\t\t\t\t\t\t\t<td class='td tdBtn'>\n"
                "\t\t\t\t\t\t\t\t\t\t<Input id='btnchartdataCtrl'class='button blue' style='width:180px;' "
                "type='button' align='left' face='맑은 고딕' value='차트 데이터 보이기' "
                "onClick='javascript:ChangeDataTableVisible()'>\n"
                "\t\t\t\t\t\t\t\t\t</td>\n"
                "\t\t\t\t\t\t\t\t\t</tr>\n"
                "\t\t\t\t\t\t\t\t</table>\n")
                .arg(Num(width));
    // Hidden through the inline style because that is what the script's test reads. The first
    // column, 10 wide, is the row index and has no counterpart in table.titles.
    page += QStringLiteral("<table id='chartdata' width=%1 style='display:none'>\n"
                           "\t\t\t\t\t\t\t\t<font size=1>\n"
                           "\t\t\t\t\t\t\t\t\t<tr>\n"
                           "\t\t\t\t\t\t\t\t\t<td width=%2 valign='middle' align='center' bgcolor='%3'>\n"
                           "\t\t\t\t\t\t\t\t\t\t<font face='맑은 고딕' color='white'>Index</font>\n"
                           "\t\t\t\t\t\t\t\t\t</td>\n")
                .arg(Num(width), Num(10), blue);
    // Kept as a template: arg returns a new string, so the placeholders are still there for the
    // next title.
    const QString titleCell = QStringLiteral(
        "<td width=%1 valign='middle' align='center' bgcolor='%2'><font face='맑은 고딕' color='white'>%3</font></td>\n");
    // The widths have to agree with HtmlPageWidth: 10 + 130 + 80 for each further title, so 10 +
    // 130 + 4 * 80 = 460 for five. The titles are taken as they are, not through ExportTitles, so
    // no time column appears.
    for (int j = 0; j < table.titles.size(); ++j)
        page += titleCell.arg(Num(j == 0 ? 130 : 80), blue, Escaped(table.titles.at(j)));
    page += QStringLiteral("</tr>\n\t\t\t\t\t\t\t   </font>\n");

    const QString rowStart = QStringLiteral("<tr onMouseOver=\"this.style.backgroundColor='#DDDDDD'\" "
                                            "onMouseOut=\"this.style.backgroundColor='#FFFFFF'\">\n");
    // The same widths as the title cells are passed in below, so a change to one set belongs in
    // the other as well.
    const QString valueCell =
        QStringLiteral("<td width=%1 valign='middle' align='center'><font face='맑은 고딕'>%2</font></td>\n");
    for (int i = 0; i < table.rows.size(); ++i) {
        // HTML lets a row's end tag be left out when another row follows, so each start here also
        // closes the row before it.
        page += rowStart;
        const QString row = table.rows.at(i).trimmed();
        if (row.isEmpty())
            break;
        // A row without any separator has no fields to spread over the columns, so it gets no
        // cells.
        if (!row.contains(u'@'))
            continue;
        // The titles decide the number of cells, not the row: fields beyond the last title are not
        // shown. An intraday date and time stay together in the first field.
        for (int j = 0; j < table.titles.size(); ++j) {
            // The index is the row's place in table.rows counted from 1, so a row left without
            // cells still uses up its number.
            if (j == 0)
                page += valueCell.arg(Num(10), Num(i + 1));
            page += valueCell.arg(Num(j == 0 ? 130 : 80), Escaped(RowField(row, j)));
        }
    }
    // Closes the last row, which has no following row start to do so.
    page += QStringLiteral("</tr>\n");
    page += QStringLiteral("</table>\n\t\t\t\t </Div>\n\t\t\t\t </Body>\n\t\t\t\t </Html>\n");
    return page;
}

} // namespace data_grid
