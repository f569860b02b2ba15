/*
 * Turns a chart with its sheets, axes, panes, graphs and requests into sectioned text, and builds
 * the chart again from such text. Saving walks the object tree and writes parents ahead of their
 * children. Loading cuts the text into sections, checks the order and number of all of them, and
 * only then deletes the old sheets and makes new ones. The rebuilding pass relies on those checks
 * and does not repeat them.
 */
#include "SheetProperties.h"

#include "ChartBox/ShChart.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace chartbox {

namespace {

// Limits on what a text may create, checked before the chart is touched. They are counts, so 16
// sheets means SHEET0 to SHEET15. kMaxSmall applies separately to a sheet's X axes, Y axes and
// requests and to a pane's Y axes.
constexpr int kMaxSheets = 16;
constexpr int kMaxFrames = 16;
constexpr int kMaxGraphs = 32;
constexpr int kMaxSmall = 8;
constexpr int kMaxLines = 20000;

// A section of the text: its name and its "NAME=text" lines, both seen in the text itself.
struct Section {
    // Both members point into the text given to LoadSheetText, which has to outlive the sections.
    QStringView name;
    std::vector<QStringView> lines;
};

// AppendValueTexts has to end its lines itself, or the next section head would not stand on a line
// of its own.
void Write(QString& out, QStringView section, const CPropertyObject& object)
{
    out += QLatin1Char('[');
    out += section;
    out += QLatin1String("]\n");
    object.AppendValueTexts(out);
}

// Accepts ASCII letters only, unlike QChar::isUpper, so an accented capital ends a name.
bool IsUpper(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// "[A_1.B2]": a section head, upper-case letters, digits, '_' and '.' between brackets.
bool IsHeadLine(QStringView line)
{
    // The shortest head has one character between the brackets, such as [A]. The size is tested
    // first because front and back need a line that is not empty.
    if (line.size() < 3 || line.front() != QLatin1Char('[') || line.back() != QLatin1Char(']'))
        return false;
    for (QChar c : line.sliced(1, line.size() - 2))
        if (!IsUpper(c) && !IsDigit(c) && c != QLatin1Char('_') && c != QLatin1Char('.'))
            return false;
    return true;
}

// The length of the name of a "NAME=text" line (an upper-case letter, then upper-case
// letters, digits and '_'), whose text is whole UTF-16 (no half of a surrogate pair); 0 for
// any other line.
qsizetype KeyLength(QStringView line)
{
    if (line.isEmpty() || !IsUpper(line.front()))
        return 0;
    // RECT=1,2 gives 4. Rect=1 gives 0, as the scan stops at the small e where the equals sign has
    // to stand, and NAME alone gives 0 because the scan reaches the end of the line.
    qsizetype n = 1;
    while (n < line.size() && (IsUpper(line[n]) || IsDigit(line[n]) || line[n] == QLatin1Char('_')))
        ++n;
    if (n == line.size() || line[n] != QLatin1Char('=') || !line.isValidUtf16())
        return 0;
    return n;
}

// Names of child objects: a value of such a name would stand beside the object's item.
bool IsObjectName(QStringView key)
{
    static const QLatin1String names[] = {QLatin1String("TOOLBAR"),    QLatin1String("SHEETPAGER"),
                                          QLatin1String("LAYOUTMGR"),  QLatin1String("SHEET"),
                                          QLatin1String("SUBFRAME"),   QLatin1String("GRAPH"),
                                          QLatin1String("REQUEST"),    QLatin1String("SCROLLBAREX"),
                                          QLatin1String("SCALINGBAR"), QLatin1String("SCALINGINFO")};
    // Axis names match by their beginning, so XAXIS0 is refused as well as XAXIS; the names in the
    // table must match whole.
    return std::find(std::begin(names), std::end(names), key) != std::end(names) ||
           key.startsWith(QLatin1String("XAXIS")) || key.startsWith(QLatin1String("YAXIS"));
}

bool ParseSections(QStringView text, std::vector<Section>& sections)
{
    // 19999 line feeds make 20000 lines, the most that passes. Counting first turns an oversized
    // text away before any section is stored.
    if (text.count(QLatin1Char('\n')) >= kMaxLines)
        return false;
    for (QStringView line : text.tokenize(QLatin1Char('\n'))) {
        // One carriage return at the end is dropped, so text with Windows line ends loads. Any
        // other in the line, or a null character, refuses the whole text.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (line.contains(QLatin1Char('\r')) || line.contains(QChar(0)))
            return false;
        if (IsHeadLine(line)) {
            sections.push_back({line.sliced(1, line.size() - 2), {}});
            continue;
        }
        const qsizetype key = KeyLength(line);
        // One bad line fails the whole text: a line before the first head, one not of the form
        // NAME=text, or one named like a child object. Apply depends on this, as it looks for the
        // equals sign without testing for a miss.
        if (sections.empty() || key == 0 || IsObjectName(line.first(key)))
            return false;
        sections.back().lines.push_back(line);
    }
    // A text without sections fails here. A second SHCHART section gets past this test but is
    // refused in LoadSheetText, where the later paths must begin with SHEET.
    return !sections.empty() && sections.front().name == QLatin1String("SHCHART");
}

// A section's path as (kind, index) steps: "SHEET0.SUBFRAME1.GRAPH2".
struct Step {
    QStringView kind;
    int index = -1;  // -1 for a step without a number
};

// Each step upper-case letters and at most two digits.
bool ParsePath(QStringView name, std::vector<Step>& steps)
{
    // An empty part, as in A..B, has no letters and refuses the name.
    for (QStringView part : name.tokenize(QLatin1Char('.'))) {
        qsizetype letters = 0;
        while (letters < part.size() && IsUpper(part[letters]))
            ++letters;
        const qsizetype digits = part.size() - letters;
        if (letters == 0 || digits > 2)
            return false;
        // SUBFRAME12 has eight letters and two digits, and its index goes 0, 1, 12. Without digits
        // the index stays -1, which equals no count in LoadSheetText, so a step that needs a
        // number fails there.
        int index = digits ? 0 : -1;
        for (QChar c : part.sliced(letters)) {
            if (!IsDigit(c))
                return false;
            index = index * 10 + (c.unicode() - '0');
        }
        steps.push_back({part.first(letters), index});
    }
    return true;
}

// The value is everything after the first equals sign, so A=b=c sets A to b=c. A property that
// holds a child object is passed over, so that text does not take the object's place.
void Apply(CPropertyObject& object, const std::vector<QStringView>& lines)
{
    for (QStringView line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QStringView key = line.first(eq);
        const CPropertyNode* node = object.FindProperty(key);
        if (node && node->IsObject())
            continue;
        // An existing property's name is shared, not copied again.
        object.SetPropW(node ? node->GetName() : key.toString(), line.sliced(eq + 1).toString());
    }
}

// Returns the first line of that name as a view into the loaded text. For KIND, the line KIND=512
// gives 512, while KINDS=1 does not match because an equals sign must follow the name. A missing
// line and an empty value both come back empty.
QStringView Value(const std::vector<QStringView>& lines, const char* key)
{
    const QLatin1String name(key);
    for (QStringView line : lines)
        if (line.size() > name.size() && line.startsWith(name) && line[name.size()] == QLatin1Char('='))
            return line.sliced(name.size() + 1);
    return {};
}

} // namespace

// The order of the sections is part of the format: LoadSheetText takes the tool bar and pager only
// ahead of the sheets, and a child only under the newest sheet or pane. Indexes count from 0
// without gaps for the same reason.
QString SaveSheetText(const CShChart& chart)
{
    QString out;
    Write(out, QStringLiteral("SHCHART"), chart);
    // The tool bar and pager, while shown, as sections of their own.
    for (const char* name : {"TOOLBAR", "SHEETPAGER"})
        if (const CPropertyNode* node = chart.FindProperty(QLatin1String(name)); node && node->IsObject())
            Write(out, QString::fromLatin1(name), *node->GetObject());
    for (int s = 0; s < chart.GetSheetCnt(); ++s) {
        const CSheet* sheet = chart.GetSheet(s);
        const QString sheetName = QStringLiteral("SHEET%1").arg(s);
        Write(out, sheetName, *sheet);
        for (int x = 0; x < sheet->GetXAxisCnt(); ++x) {
            // This head is written here and not through Write, because the axis's object name has
            // to follow it as a NAME line, which the loader hands to SetObjName.
            out += QStringLiteral("[%1.XAXIS%2]\n").arg(sheetName).arg(x);
            out += QLatin1String("NAME=");
            out += sheet->GetXAxis(x)->GetName();
            out += QLatin1Char('\n');
            sheet->GetXAxis(x)->AppendValueTexts(out);
        }
        for (int y = 0; y < sheet->GetYAxisCnt(); ++y)
            Write(out, QStringLiteral("%1.YAXIS%2").arg(sheetName).arg(y), *sheet->GetYAxis(y));
        for (int f = 0; f < sheet->GetFrameCnt(); ++f) {
            const CSubFrame* frame = sheet->GetFrame(f);
            const QString frameName = QStringLiteral("%1.SUBFRAME%2").arg(sheetName).arg(f);
            Write(out, frameName, *frame);
            // A pane's X axis carries no number, and the loader accepts it only in that form.
            Write(out, frameName + QStringLiteral(".XAXIS"), *frame->GetXAxis());
            for (int y = 0; y < frame->GetYAxisCnt(); ++y)
                Write(out, QStringLiteral("%1.YAXIS%2").arg(frameName).arg(y), *frame->GetYAxis(y));
            for (int g = 0; g < frame->GetGraphCnt(); ++g)
                Write(out, QStringLiteral("%1.GRAPH%2").arg(frameName).arg(g), *frame->GetGraph(g));
        }
        for (int r = 0; r < sheet->GetRequestCnt(); ++r)
            Write(out, QStringLiteral("%1.REQUEST%2").arg(sheetName).arg(r), *sheet->GetRequest(r));
    }
    return out;
}

// Returns 0 with the chart unchanged when the text fails a check, and 1 after the rebuild.
int LoadSheetText(CShChart& chart, const QString& text)
{
    std::vector<Section> sections;
    if (!ParseSections(text, sections))
        return 0;

    // Check the whole structure before anything changes.
    struct Counts {
        // Each count is also the next index allowed, which forces sections of a kind to come in
        // rising order without gaps. The vectors hold an entry for each sheet, the nested ones an
        // entry for each of its panes.
        int sheets = 0;
        std::vector<int> frames, xAxes, yAxes, requests;
        std::vector<std::vector<int>> graphs, frameYAxes;
    } counts;
    bool toolBar = false, pager = false;
    // Starts at 1 because ParseSections has checked the first section. A second tool bar, or one
    // after the pager or a sheet, falls through to the path check and fails there.
    for (size_t i = 1; i < sections.size(); ++i) {
        // The chart's tool bar and pager come before the sheets, once each.
        if (counts.sheets == 0 && sections[i].name == QLatin1String("TOOLBAR") && !toolBar && !pager) {
            toolBar = true;
            continue;
        }
        if (counts.sheets == 0 && sections[i].name == QLatin1String("SHEETPAGER") && !pager) {
            pager = true;
            continue;
        }
        std::vector<Step> path;
        if (!ParsePath(sections[i].name, path) || path.empty() || path[0].kind != QLatin1String("SHEET"))
            return 0;
        const int s = path[0].index;
        if (path.size() == 1) {
            // The first sheet must be SHEET0 and the next SHEET1; a repeated or skipped number
            // differs from the count.
            if (s != counts.sheets || s >= kMaxSheets)
                return 0;
            ++counts.sheets;
            // These grow together with the sheet count, so a sheet index checked against it is
            // valid in all of them.
            counts.frames.push_back(0);
            counts.xAxes.push_back(0);
            counts.yAxes.push_back(0);
            counts.requests.push_back(0);
            counts.graphs.emplace_back();
            counts.frameYAxes.emplace_back();
            continue;
        }
        // A section below a sheet or frame names one made before it (a name without its
        // number, -1, names none: before any sheet it would pass for the one before the first).
        if (s < 0 || s != counts.sheets - 1)
            return 0;
        const Step& second = path[1];
        // Accepts the next child directly under a sheet. After XAXIS0 the count is 1, so only
        // XAXIS1 passes; a repeat, a gap, a missing number, a third step or a full count fails.
        auto next = [&](int& count, int limit) {
            if (second.index != count || count >= limit || path.size() != 2)
                return false;
            ++count;
            return true;
        };
        if (second.kind == QLatin1String("XAXIS")) {
            if (!next(counts.xAxes[size_t(s)], kMaxSmall))
                return 0;
        } else if (second.kind == QLatin1String("YAXIS")) {
            if (!next(counts.yAxes[size_t(s)], kMaxSmall))
                return 0;
        } else if (second.kind == QLatin1String("REQUEST")) {
            if (!next(counts.requests[size_t(s)], kMaxSmall))
                return 0;
        } else if (second.kind == QLatin1String("SUBFRAME")) {
            const int f = second.index;
            if (path.size() == 2) {
                if (!next(counts.frames[size_t(s)], kMaxFrames))
                    return 0;
                counts.graphs[size_t(s)].push_back(0);
                counts.frameYAxes[size_t(s)].push_back(0);
                continue;
            }
            // Three steps always mean the newest pane of the sheet, so an earlier pane cannot be
            // given more children.
            if (f < 0 || f != counts.frames[size_t(s)] - 1 || path.size() != 3)
                return 0;
            const Step& third = path[2];
            // This axis is not counted, so its section may be absent or come more than once.
            if (third.kind == QLatin1String("XAXIS") && third.index == -1) {
                continue;
            } else if (third.kind == QLatin1String("YAXIS")) {
                int& n = counts.frameYAxes[size_t(s)][size_t(f)];
                if (third.index != n || n >= kMaxSmall)
                    return 0;
                ++n;
            } else if (third.kind == QLatin1String("GRAPH")) {
                int& n = counts.graphs[size_t(s)][size_t(f)];
                if (third.index != n || n >= kMaxGraphs)
                    return 0;
                const QStringView kind = Value(sections[i].lines, "KIND");
                // Compared as text, so a spelling such as 01 is refused and toInt in the
                // rebuilding pass has a plain number to read.
                if (kind != QLatin1String("0") && kind != QLatin1String("1") && kind != QLatin1String("2") &&
                    kind != QLatin1String("512"))
                    return 0;
                if (Value(sections[i].lines, "ANAL").isEmpty())
                    return 0;
                ++n;
            } else {
                return 0;
            }
        } else {
            return 0;
        }
    }

    // Rebuild.
    while (chart.GetSheetCnt() > 0)
        chart.DeleteSheet(chart.GetSheet(chart.GetSheetCnt() - 1));
    // The old sheets are gone by now and nothing below brings them back, so each check that can
    // return 0 has to stand above the deletion.
    Apply(chart, sections.front().lines);
    // The section's presence decides whether the bar is shown. This comes before the loop below,
    // which fills in the bar's values only if its object exists.
    if (toolBar)
        chart.ShowToolBar();
    else
        chart.HideToolBar();
    if (pager)
        chart.ShowPager();
    else
        chart.HidePager();
    // The sheet and pane made last. The order checked above ensures that a child section finds its
    // parent set.
    CSheet* sheet = nullptr;
    CSubFrame* frame = nullptr;
    // Each new pane lays the sheet out anew: the panes' own rectangles are given again once
    // all are there, so that the sheet shares its height as the text says.
    std::vector<std::pair<CSubFrame*, QString>> frameRects;
    for (size_t i = 1; i < sections.size(); ++i) {
        if (sections[i].name == QLatin1String("TOOLBAR") || sections[i].name == QLatin1String("SHEETPAGER")) {
            if (CPropertyNode* node = chart.FindProperty(sections[i].name); node && node->IsObject())
                Apply(*node->GetObject(), sections[i].lines);
            continue;
        }
        std::vector<Step> path;
        // The result needs no test, as the same name passed in the checking pass.
        ParsePath(sections[i].name, path);
        const std::vector<QStringView>& lines = sections[i].lines;
        if (path.size() == 1) {
            sheet = chart.AppendEmptySheet();
            frame = nullptr;
            Apply(*sheet, lines);
        } else if (path[1].kind == QLatin1String("XAXIS")) {
            // An axis the sheet already has at this index is filled in; one is appended only when
            // the index is not there yet.
            CXAxis* axis = path[1].index < sheet->GetXAxisCnt() ? sheet->GetXAxis(path[1].index)
                                                                 : chart.AppendEmptyXAxis(sheet);
            std::vector<QStringView> values = lines;
            const QStringView name = Value(lines, "NAME");
            if (!name.isEmpty()) {
                axis->SetObjName(name.toString());
                if (CPropertyNode* node = sheet->FindProperty(axis)) {
                    // The node's text names the axis as well.
                    sheet->RemoveProperty(axis);
                    sheet->AppendProperty(axis, 1);
                    (void)node;
                }
            }
            // The name has gone through SetObjName, so its line is taken out of this copy and not
            // set as an ordinary value too.
            std::erase_if(values, [](QStringView line) { return line.startsWith(QLatin1String("NAME=")); });
            Apply(*axis, values);
        } else if (path[1].kind == QLatin1String("YAXIS")) {
            Apply(*chart.AppendEmptyYAxis(sheet), lines);
        } else if (path[1].kind == QLatin1String("REQUEST")) {
            // Without a request object the section's lines are passed over and the load goes on.
            if (CChartRequest* request = sheet->AppendEmptyInterface())
                Apply(*request, lines);
        } else if (path.size() == 2) {
            frame = chart.AppendEmptyFrame(sheet);
            Apply(*frame, lines);
            // Looks for the line itself, because Value cannot tell an empty RECT from a missing
            // one.
            if (std::any_of(lines.begin(), lines.end(),
                            [](QStringView line) { return line.startsWith(QLatin1String("RECT=")); }))
                frameRects.emplace_back(frame, Value(lines, "RECT").toString());
        } else if (path[2].kind == QLatin1String("XAXIS")) {
            Apply(*frame->GetXAxis(), lines);
        } else if (path[2].kind == QLatin1String("YAXIS")) {
            // Pane Y axes are not created here: a section numbered beyond those the pane has is
            // skipped, while index 0 is applied without this test.
            if (path[2].index > 0 && path[2].index >= frame->GetYAxisCnt())
                continue;
            Apply(*frame->GetYAxis(path[2].index), lines);
        } else {
            const QString anal = Value(lines, "ANAL").toString();
            const int kind = Value(lines, "KIND").toInt();
            CChartPropData prop;
            // A known analysis supplies its record as the starting point, an unknown one leaves
            // the defaults. Name and kind are set from the text in both cases.
            if (const CChartPropData* known = CChartBoxData::GetPropData(anal))
                prop = *known;
            prop.m_strName = anal;
            prop.m_nGraphKind = kind;
            if (CGraphBase* graph = frame->AppendGraph(frame->CreateGraphByProp(prop, 0, 0)))
                Apply(*graph, lines);
        }
    }
    for (const auto& [pane, rect] : frameRects)
        pane->SetPropW(QStringLiteral("RECT"), rect);
    // Done last, so that each sheet updates with its panes, graphs and final rectangles in place.
    for (int s = 0; s < chart.GetSheetCnt(); ++s)
        chart.GetSheet(s)->UpdateThis();
    return 1;
}

} // namespace chartbox
