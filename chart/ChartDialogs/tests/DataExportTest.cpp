// The data grid's exports, read back by independent readers: the comma-separated and text
// files through iconv from CP949 and Python's csv, the spreadsheet through xlrd, the page
// through Python's html.parser. Files go to a temporary folder.
#include "data/DataGridExport.h"

#include "ExternalTool.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A named namespace keeps the names used below out of the files compiled with this one.
namespace data_export_test {

using namespace data_grid;

// Each row is one string in which an @ ends every cell, the last one included, so three titles go
// with three @ signs. Prices carry their thousands separators here, which lets the tests show
// which exports strip them and which keep them.
GridTable DailyTable()
{
    GridTable t;
    t.titles = {QStringLiteral("[일시]"), QStringLiteral("시가"), QStringLiteral("종가")};
    t.rows = {QStringLiteral("2018/02/27@1,234@1,250@")};
    t.periodType = 4;
    t.codeName = QStringLiteral("삼성전자");
    t.periodText = QStringLiteral("1일");
    t.codeMarket = QStringLiteral("1001");
    t.viewSize = 120;
    t.totalSize = 400;
    return t;
}

// Starts from the daily table, so the titles stay at three. Only the period fields and the rows
// change, and the time column the tests expect is added by the exports.
GridTable FiveMinuteTable()
{
    GridTable t = DailyTable();
    t.periodType = 2;
    t.periodText = QStringLiteral("5분");
    // The first cell joins date and time with a hyphen. The -5 in the last row checks that
    // splitting there leaves a minus sign in another cell alone, and the row of two spaces sits in
    // the middle so that rows after it are still checked.
    t.rows = {QStringLiteral("2018/02/27-09:15@1,234@1,250@"), QStringLiteral("  "),
              QStringLiteral("2018/02/27-09:10@1,200@-5@")};
    return t;
}

// The file decoded from CP949 by iconv.
QString Iconv(const QString& path)
{
    // iconv fails on bytes that are not valid CP949, so a wrongly encoded export shows up as a
    // failed run as well as a wrong text.
    const ToolRun run = runExternalTool(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("CP949"),
                                                                  QStringLiteral("-t"), QStringLiteral("UTF-8"), path});
    EXPECT_TRUE(run.ok()) << run.err.constData();
    return QString::fromUtf8(run.out);
}

// Runs the script with args as sys.argv[1] onwards and returns the JSON it prints. The interpreter
// macro has to expand to a string literal, because QStringLiteral takes nothing else.
QJsonValue Python(const QString& script, const QStringList& args)
{
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), QStringList{QStringLiteral("-c"), script} + args);
    EXPECT_TRUE(run.ok()) << run.err.constData();
    // Wrapping the output in an object lets one call return whatever kind of value the script
    // printed. After a failed run with no output the text does not parse, and the caller gets an
    // undefined value that toArray() or toObject() turns into an empty one.
    return QJsonDocument::fromJson("{\"v\":" + run.out + "}").object().value(QStringLiteral("v"));
}

// Every cell stays a string, as Python's csv reader returns them, so 1234 is compared as text and
// not as a number.
QJsonArray Rows(std::initializer_list<QStringList> rows)
{
    QJsonArray out;
    for (const QStringList& row : rows)
        out.append(QJsonArray::fromStringList(row));
    return out;
}

// Takes the path and then the delimiter. newline='' hands the line ends to the csv reader
// untouched.
const QString kCsvRows = QStringLiteral(
    "import csv, json, sys\n"
    "with open(sys.argv[1], encoding='cp949', newline='') as f:\n"
    "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n");

TEST(DataExport, CsvOfDailyDataHasItsTitlesAndPlainNumbers)
{
    QTemporaryDir dir;
    // The capital extension also checks that the form is chosen without regard to case.
    const QString path = dir.filePath(QStringLiteral("daily.CSV"));
    ASSERT_TRUE(WriteSpreadsheet(DailyTable(), path));
    // 1,234 has to become 1234, since its comma would otherwise split the cell in two. The @ that
    // ends the row adds no empty cell after 1250.
    EXPECT_EQ(Iconv(path), QStringLiteral("[일시],시가,종가\r\n2018/02/27,1234,1250\r\n"));
    EXPECT_EQ(Python(kCsvRows, {path, QStringLiteral(",")}),
              Rows({{QStringLiteral("[일시]"), QStringLiteral("시가"), QStringLiteral("종가")},
                    {QStringLiteral("2018/02/27"), QStringLiteral("1234"), QStringLiteral("1250")}}));

    // With no rows the title line is still written. Using the same path again also shows that the
    // longer first file is replaced and not partly overwritten.
    GridTable empty = DailyTable();
    empty.rows.clear();
    ASSERT_TRUE(WriteSpreadsheet(empty, path));
    EXPECT_EQ(Iconv(path), QStringLiteral("[일시],시가,종가\r\n"));
}

TEST(DataExport, IntradayFormsSplitDateAndTime)
{
    QTemporaryDir dir;
    const GridTable table = FiveMinuteTable();
    const QString csv = dir.filePath(QStringLiteral("m5.csv"));
    const QString txt = dir.filePath(QStringLiteral("m5.txt"));
    ASSERT_TRUE(WriteSpreadsheet(table, csv));
    ASSERT_TRUE(WriteTabText(table, txt));
    // Three titles become four: the time title goes in second place, matching the hyphen split of
    // each first cell.
    const QStringList titles = {QStringLiteral("[일시]"), QStringLiteral("시간"), QStringLiteral("시가"),
                                QStringLiteral("종가")};
    // Three rows go in and two come out, because the comma-separated form drops the blank one.
    EXPECT_EQ(Python(kCsvRows, {csv, QStringLiteral(",")}),
              Rows({titles,
                    {QStringLiteral("2018/02/27"), QStringLiteral("09:15"), QStringLiteral("1234"), QStringLiteral("1250")},
                    {QStringLiteral("2018/02/27"), QStringLiteral("09:10"), QStringLiteral("1200"), QStringLiteral("-5")}}));
    // The text file keeps its commas and ends every title with a tab.
    EXPECT_EQ(Iconv(txt), QStringLiteral("[일시]\t시간\t시가\t종가\t\r\n2018/02/27\t09:15\t1,234\t1,250\r\n"
                                         "2018/02/27\t09:10\t1,200\t-5\r\n"));
    // The clipboard keeps the empty row as an empty line.
    EXPECT_EQ(ClipboardText(table, 0), QStringLiteral("[일시]\t시간\t시가\t종가\t\r\n2018/02/27\t09:15\t1,234\t1,250\r\n"
                                                      "  \r\n2018/02/27\t09:10\t1,200\t-5\r\n"));
    // With 1 as the second argument the cells keep @ as their separator, while the date and time
    // are still split into two cells.
    EXPECT_TRUE(ClipboardText(table, 1).startsWith(QStringLiteral("[일시]@시간@시가@종가@\r\n2018/02/27@09:15@")));
}

TEST(DataExport, SpreadsheetHoldsNumbersAsNumbersAndTitlesAsLabels)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m5.xls"));
    ASSERT_TRUE(WriteSpreadsheet(FiveMinuteTable(), path));
    // Prints each cell as a pair of type and value. Every row is read to the full sheet width, so
    // the blank row comes back as empty cells, type 0, and not as a shorter list.
    const QString script = QStringLiteral(
        "import json, sys, xlrd\n"
        "sheet = xlrd.open_workbook(sys.argv[1], encoding_override='cp949').sheet_by_index(0)\n"
        "print(json.dumps([[[sheet.cell_type(r, c), sheet.cell_value(r, c)] for c in range(sheet.ncols)]"
        " for r in range(sheet.nrows)]))\n");
    const QJsonArray sheet = Python(script, {path}).toArray();
    // One title row and three table rows, the blank one included, unlike in the comma-separated
    // file. Table row n is therefore sheet row n + 1, and the -5 of the last row is found at
    // cell(3, 3).
    ASSERT_EQ(sheet.size(), 4) << QJsonDocument(sheet).toJson().constData();
    const auto cell = [&](int r, int c) { return sheet[r].toArray()[c].toArray(); };
    // xlrd's cell types: 1 a label, 2 a number.
    EXPECT_EQ(cell(0, 1)[0].toInt(), 1);
    EXPECT_EQ(cell(0, 1)[1].toString(), QStringLiteral("시간"));
    EXPECT_EQ(cell(1, 0)[0].toInt(), 1);
    EXPECT_EQ(cell(1, 0)[1].toString(), QStringLiteral("2018/02/27"));
    EXPECT_EQ(cell(1, 2)[0].toInt(), 2); // a number, its thousands separator gone
    EXPECT_EQ(cell(1, 2)[1].toDouble(), 1234.0);
    EXPECT_EQ(cell(3, 3)[0].toInt(), 2);
    EXPECT_EQ(cell(3, 3)[1].toDouble(), -5.0);
    // The blank row leaves its sheet row empty.
    for (const QJsonValue& c : sheet[2].toArray())
        EXPECT_EQ(c.toArray()[0].toInt(), 0);
}

TEST(DataExport, UnknownExtensionsAndFailuresKeepTheOldFile)
{
    QTemporaryDir dir;
    const QByteArray old = "old contents";
    // The first two names fail on their extension and can hold old contents. The last two cannot
    // be created, one for its missing folder and one for its trailing slash, so for them only the
    // result and the error text are checked.
    for (const char* name : {"table.xlsx", "table", "sub/missing/table.csv", "table.xls/"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(old);
        file.close();
        QString error;
        EXPECT_FALSE(WriteSpreadsheet(DailyTable(), path, &error)) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
        if (QFile::exists(path)) {
            QFile again(path);
            ASSERT_TRUE(again.open(QIODevice::ReadOnly));
            EXPECT_EQ(again.readAll(), old) << name;
        }
    }
    // Only the part after the last dot counts, in any case.
    EXPECT_EQ(SpreadsheetFormOf(QStringLiteral("a.b.XlS")), SpreadsheetForm::Xls);
    // A replaced file leaves no temporary file behind.
    const QString xls = dir.filePath(QStringLiteral("again.xls"));
    ASSERT_TRUE(WriteSpreadsheet(DailyTable(), xls));
    ASSERT_TRUE(WriteSpreadsheet(DailyTable(), xls));
    // The pattern matches the target and any other file whose name begins the same way, so a
    // leftover named after the target would lengthen the list.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("again*")}, QDir::Files),
              QStringList{QStringLiteral("again.xls")});
}

TEST(DataExport, HtmlPageEscapesItsTextsAndRunsNoProgram)
{
    GridTable table = DailyTable();
    table.titles[1] = QStringLiteral("<b>시가</b>");
    // The empty third string ends the table in the page, so the row after it must not appear. This
    // differs from the blank row of the other exports, which is skipped or kept while later rows
    // still follow.
    table.rows = {QStringLiteral("2018/02/27@<script>alert(1)</script>@1,250@"), QStringLiteral("x@y@z@"),
                  QStringLiteral(""), QStringLiteral("after@the@end@")};
    // An apostrophe would close a single-quoted attribute early. Reading the same path back from
    // the img tag below shows that it was escaped.
    const QString imagePath = QStringLiteral("/tmp/o'neil.jpg");
    const QString page = HtmlDocument(table, imagePath);
    EXPECT_EQ(HtmlPageWidth(3), 300);
    EXPECT_TRUE(page.contains(QStringLiteral("width:-10px;"))); // W - 310 as it is
    EXPECT_TRUE(page.contains(QStringLiteral("width='300' height=180'")));
    // The caption is built from the table's fields: market code 1001 appears as 코스피, then come the
    // period text, viewSize and totalSize.
    EXPECT_TRUE(page.contains(QStringLiteral("(코스피, 1일 - 120/400)")));
    EXPECT_FALSE(page.contains(QStringLiteral("ActiveXObject")));
    EXPECT_FALSE(page.contains(QStringLiteral("LocalFileOpen")));
    // The page has a script element of its own, read back below, so this holds only while that
    // element's tag is not written in the bare form used in the row above.
    EXPECT_FALSE(page.contains(QStringLiteral("<script>")));
    // Every html in the path is replaced, not just the last one.
    EXPECT_EQ(HtmlImagePath(QStringLiteral("/a/b.html.html")), QStringLiteral("/a/b.jpg.jpg"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    ASSERT_TRUE(WriteHtmlPage(table, path, imagePath));
    // What a browser's parser finds: the script's functions, the image, and the cells of the
    // table up to the empty row.
    const QString script = QStringLiteral(
        "import json, sys\n"
        "from html.parser import HTMLParser\n"
        "class P(HTMLParser):\n"
        "    def __init__(self):\n"
        "        super().__init__(); self.cells = []; self.cell = None; self.img = None; self.scripts = []\n"
        "        self.tags = []; self.inscript = False\n"
        "    def handle_starttag(self, tag, attrs):\n"
        "        self.tags.append(tag)\n"
        "        if tag == 'img': self.img = dict(attrs).get('src')\n"
        "        if tag == 'script': self.inscript = True\n"
        "        if tag == 'td': self.cell = ''\n"
        "    def handle_endtag(self, tag):\n"
        "        if tag == 'script': self.inscript = False\n"
        "        if tag == 'td' and self.cell is not None: self.cells.append(self.cell.strip()); self.cell = None\n"
        "    def handle_data(self, data):\n"
        "        if self.inscript: self.scripts.append(data)\n"
        "        if self.cell is not None: self.cell += data\n"
        "raw = open(sys.argv[1], 'rb').read()\n"
        "p = P(); p.feed(raw.decode('cp949'))\n"
        "print(json.dumps({'crlf': raw.count(b'\\n') == raw.count(b'\\r\\n'), 'img': p.img,"
        " 'cells': p.cells[-12:], 'script': ''.join(p.scripts), 'tags': sorted(set(p.tags))}))\n");
    const QJsonObject parsed = Python(script, {path}).toObject();
    EXPECT_TRUE(parsed.value(QStringLiteral("crlf")).toBool());
    EXPECT_EQ(parsed.value(QStringLiteral("img")).toString(), imagePath);
    // The script keeps the last twelve cells: a title line and two rows, each with an index column
    // and three values. An extra row would push the titles out of that window and fail the
    // comparison. The parser undoes the escapes, so the markup typed into the table comes back as
    // plain text.
    EXPECT_EQ(parsed.value(QStringLiteral("cells")).toArray(),
              QJsonArray::fromStringList({QStringLiteral("Index"), QStringLiteral("[일시]"), QStringLiteral("<b>시가</b>"), QStringLiteral("종가"),
                                          QStringLiteral("1"), QStringLiteral("2018/02/27"),
                                          QStringLiteral("<script>alert(1)</script>"), QStringLiteral("1,250"),
                                          QStringLiteral("2"), QStringLiteral("x"), QStringLiteral("y"),
                                          QStringLiteral("z")}));
    const QString functions = parsed.value(QStringLiteral("script")).toString();
    EXPECT_TRUE(functions.contains(QStringLiteral("function ChangeImageVisible()")));
    EXPECT_TRUE(functions.contains(QStringLiteral("function ChangeDataTableVisible()")));
    EXPECT_FALSE(functions.contains(QStringLiteral(".run(")));
    // The title's markup must arrive as text only, so the parser must never have met it as a tag.
    const QJsonArray tags = parsed.value(QStringLiteral("tags")).toArray();
    EXPECT_FALSE(tags.contains(QStringLiteral("b")));
}

// These checks pin the text down to its tabs and spaces, so even a change of layout in the style
// sheet fails them. Some rules follow the previous closing brace with no line break, as
// .gray:hover does after .gray.
TEST(DataExport, StyleSheetRulesFollowOneAnother)
{
    const QString css = HtmlStyleSheet();
    EXPECT_TRUE(css.startsWith(QStringLiteral("table {border: 1px solid #B2CCFF;\n\t\t\t\t\t\t\tFONT-FAMILY: 맑은고딕;"
                                              "\n\t\t\t\t\t\t\tFONT-SIZE: 9pt}\ntr {")));
    EXPECT_TRUE(css.contains(QStringLiteral("-webkit-border-radius: .5em; \n\t\t\t\t\t\t\t-moz-border-radius")));
    EXPECT_TRUE(css.contains(QStringLiteral("background: -moz-linear-gradient(top,  #888,  #575757);\n")));
    EXPECT_TRUE(css.contains(QStringLiteral("filter:  progid:DXImageTransform.Microsoft.gradient(startColorstr='#888888', "
                                            "endColorstr='#575757');}.gray:hover {")));
    EXPECT_TRUE(css.endsWith(QStringLiteral("endColorstr='#888888');}\n")));
    // Sixteen rules, every brace closed.
    EXPECT_EQ(css.count(u'{'), 16);
    EXPECT_EQ(css.count(u'}'), 16);
}

} // namespace data_export_test
