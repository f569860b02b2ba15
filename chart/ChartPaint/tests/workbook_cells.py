"""Reads a workbook file (xlsx) the way a spreadsheet program would and prints it as JSON.

Prints {"sheets": sheet names, "rows": the first sheet's cells row by row (text or number,
null for an empty cell), "bold": per row its cells bold or not, "formats": the number
format of every cell of the second row, "charts": per chart the plot types and the
price-chart marks it holds (hiLowLines, upDownBars), "series": per chart the value ranges}.
"""
import json
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

NS = {
    "m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
    "c": "http://schemas.openxmlformats.org/drawingml/2006/chart",
}
BUILTIN_FORMATS = {0: "General", 1: "0", 2: "0.00", 14: "mm-dd-yy"}


def column_index(ref):
    letters = re.match(r"[A-Z]+", ref).group(0)
    index = 0
    for ch in letters:
        index = index * 26 + ord(ch) - 64
    return index - 1


book = zipfile.ZipFile(sys.argv[1])
names = book.namelist()
workbook = ET.fromstring(book.read("xl/workbook.xml"))
sheets = [s.get("name") for s in workbook.find("m:sheets", NS)]
shared = []
if "xl/sharedStrings.xml" in names:
    for si in ET.fromstring(book.read("xl/sharedStrings.xml")).findall("m:si", NS):
        shared.append("".join(t.text or "" for t in si.iter("{%s}t" % NS["m"])))
styles = ET.fromstring(book.read("xl/styles.xml"))
codes = dict(BUILTIN_FORMATS)
numfmts = styles.find("m:numFmts", NS)
if numfmts is not None:
    for f in numfmts:
        codes[int(f.get("numFmtId"))] = f.get("formatCode")
fonts = [f.find("m:b", NS) is not None for f in styles.find("m:fonts", NS)]
xfs = [(int(x.get("numFmtId", 0)), int(x.get("fontId", 0))) for x in styles.find("m:cellXfs", NS)]

sheet = ET.fromstring(book.read("xl/worksheets/sheet1.xml"))
rows, bold, formats = [], [], []
for row in sheet.find("m:sheetData", NS):
    number = int(row.get("r"))
    cells = {}
    bold_row = []
    bold.append(bold_row)
    for c in row.findall("m:c", NS):
        v = c.find("m:v", NS)
        value = None if v is None else (shared[int(v.text)] if c.get("t") == "s" else float(v.text))
        col = column_index(c.get("r"))
        cells[col] = value
        fmt, font = xfs[int(c.get("s", 0))]
        bold_row.append(fonts[font])
        if number == 2:
            formats.append(codes.get(fmt, str(fmt)))
    rows.append([cells.get(i) for i in range(max(cells) + 1)] if cells else [])

charts, series = [], []
for name in sorted(n for n in names if n.startswith("xl/charts/chart")):
    root = ET.fromstring(book.read(name))
    plot = root.find(".//c:plotArea", NS)
    kinds = []
    for child in plot:
        tag = child.tag.split("}")[1]
        if tag.endswith("Chart"):
            kinds.append(tag)
            kinds += [m.tag.split("}")[1] for m in child if m.tag.split("}")[1] in ("hiLowLines", "upDownBars")]
    charts.append(kinds)
    series.append([f.text for f in root.iterfind(".//c:ser/c:val//c:f", NS)])
print(json.dumps({"sheets": sheets, "rows": rows, "bold": bold, "formats": formats, "charts": charts,
                  "series": series}, ensure_ascii=False))
