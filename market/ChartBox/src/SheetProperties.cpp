#include "SheetProperties.h"

#include "ChartBox/ShChart.h"

#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <vector>

namespace chartbox {

namespace {

constexpr int kMaxSheets = 16;
constexpr int kMaxFrames = 16;
constexpr int kMaxGraphs = 32;
constexpr int kMaxSmall = 8;
constexpr int kMaxLines = 20000;

struct Section {
    QString name;
    QStringList lines;  // "NAME=text"
};

void Write(QString& out, const QString& section, const CPropertyObject& object)
{
    out += QLatin1Char('[') + section + QStringLiteral("]\n");
    for (const QString& line : object.ValueTexts())
        out += line + QLatin1Char('\n');
}

// Names of child objects: a value of such a name would stand beside the object's item.
bool IsObjectName(const QString& key)
{
    static const QStringList names{QStringLiteral("TOOLBAR"),    QStringLiteral("SHEETPAGER"),
                                   QStringLiteral("LAYOUTMGR"),  QStringLiteral("SHEET"),
                                   QStringLiteral("SUBFRAME"),   QStringLiteral("GRAPH"),
                                   QStringLiteral("REQUEST"),    QStringLiteral("SCROLLBAREX"),
                                   QStringLiteral("SCALINGBAR"), QStringLiteral("SCALINGINFO")};
    return names.contains(key) || key.startsWith(QLatin1String("XAXIS")) || key.startsWith(QLatin1String("YAXIS"));
}

bool ParseSections(const QString& text, std::vector<Section>& sections)
{
    static const QRegularExpression keyLine(QStringLiteral("^([A-Z][A-Z0-9_]*)=(.*)$"));
    static const QRegularExpression head(QStringLiteral("^\\[([A-Z0-9_.]+)\\]$"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > kMaxLines)
        return false;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (line.contains(QLatin1Char('\r')) || line.contains(QChar(0)))
            return false;
        const QRegularExpressionMatch h = head.match(line);
        if (h.hasMatch()) {
            sections.push_back({h.captured(1), {}});
            continue;
        }
        const QRegularExpressionMatch k = keyLine.match(line);
        if (sections.empty() || !k.hasMatch() || IsObjectName(k.captured(1)))
            return false;
        sections.back().lines << line;
    }
    return !sections.empty() && sections.front().name == QLatin1String("SHCHART");
}

// A section's path as (kind, index) steps: "SHEET0.SUBFRAME1.GRAPH2".
struct Step {
    QString kind;
    int index = -1;  // -1 for a step without a number
};

bool ParsePath(const QString& name, std::vector<Step>& steps)
{
    static const QRegularExpression step(QStringLiteral("^([A-Z]+)([0-9]{0,2})$"));
    for (const QString& part : name.split(QLatin1Char('.'))) {
        const QRegularExpressionMatch m = step.match(part);
        if (!m.hasMatch())
            return false;
        steps.push_back({m.captured(1), m.captured(2).isEmpty() ? -1 : m.captured(2).toInt()});
    }
    return true;
}

void Apply(CPropertyObject& object, const QStringList& lines)
{
    for (const QString& line : lines) {
        const int eq = line.indexOf(QLatin1Char('='));
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        if (CPropertyNode* node = object.FindProperty(key); node && node->IsObject())
            continue;
        object.SetPropW(key, value);
    }
}

QString Value(const QStringList& lines, const char* key)
{
    const QString prefix = QLatin1String(key) + QLatin1Char('=');
    for (const QString& line : lines)
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return QString();
}

} // namespace

QString SaveSheetText(const CShChart& chart)
{
    QString out;
    Write(out, QStringLiteral("SHCHART"), chart);
    // The tool bar and pager, while shown, as sections of their own.
    for (const char* name : {"TOOLBAR", "SHEETPAGER"})
        if (const CPropertyNode* node = chart.FindProperty(QLatin1String(name)); node && node->IsObject())
            Write(out, QLatin1String(name), *node->GetObject());
    for (int s = 0; s < chart.GetSheetCnt(); ++s) {
        const CSheet* sheet = chart.GetSheet(s);
        const QString sheetName = QStringLiteral("SHEET%1").arg(s);
        Write(out, sheetName, *sheet);
        for (int x = 0; x < sheet->GetXAxisCnt(); ++x) {
            out += QStringLiteral("[%1.XAXIS%2]\n").arg(sheetName).arg(x);
            out += QStringLiteral("NAME=") + sheet->GetXAxis(x)->GetName() + QLatin1Char('\n');
            for (const QString& line : sheet->GetXAxis(x)->ValueTexts())
                out += line + QLatin1Char('\n');
        }
        for (int y = 0; y < sheet->GetYAxisCnt(); ++y)
            Write(out, QStringLiteral("%1.YAXIS%2").arg(sheetName).arg(y), *sheet->GetYAxis(y));
        for (int f = 0; f < sheet->GetFrameCnt(); ++f) {
            const CSubFrame* frame = sheet->GetFrame(f);
            const QString frameName = QStringLiteral("%1.SUBFRAME%2").arg(sheetName).arg(f);
            Write(out, frameName, *frame);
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

int LoadSheetText(CShChart& chart, const QString& text)
{
    std::vector<Section> sections;
    if (!ParseSections(text, sections))
        return 0;

    // Check the whole structure before anything changes.
    struct Counts {
        int sheets = 0;
        std::vector<int> frames, xAxes, yAxes, requests;
        std::vector<std::vector<int>> graphs, frameYAxes;
    } counts;
    bool toolBar = false, pager = false;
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
            if (s != counts.sheets || s >= kMaxSheets)
                return 0;
            ++counts.sheets;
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
            if (f < 0 || f != counts.frames[size_t(s)] - 1 || path.size() != 3)
                return 0;
            const Step& third = path[2];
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
                const QString kind = Value(sections[i].lines, "KIND");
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
    Apply(chart, sections.front().lines);
    if (toolBar)
        chart.ShowToolBar();
    else
        chart.HideToolBar();
    if (pager)
        chart.ShowPager();
    else
        chart.HidePager();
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
        ParsePath(sections[i].name, path);
        const QStringList& lines = sections[i].lines;
        if (path.size() == 1) {
            sheet = chart.AppendEmptySheet();
            frame = nullptr;
            Apply(*sheet, lines);
        } else if (path[1].kind == QLatin1String("XAXIS")) {
            CXAxis* axis = path[1].index < sheet->GetXAxisCnt() ? sheet->GetXAxis(path[1].index)
                                                                 : chart.AppendEmptyXAxis(sheet);
            QStringList values = lines;
            const QString name = Value(lines, "NAME");
            if (!name.isEmpty()) {
                axis->SetObjName(name);
                if (CPropertyNode* node = sheet->FindProperty(axis)) {
                    // The node's text names the axis as well.
                    sheet->RemoveProperty(axis);
                    sheet->AppendProperty(axis, 1);
                    (void)node;
                }
            }
            values.removeIf([](const QString& line) { return line.startsWith(QLatin1String("NAME=")); });
            Apply(*axis, values);
        } else if (path[1].kind == QLatin1String("YAXIS")) {
            Apply(*chart.AppendEmptyYAxis(sheet), lines);
        } else if (path[1].kind == QLatin1String("REQUEST")) {
            if (CChartRequest* request = sheet->AppendEmptyInterface())
                Apply(*request, lines);
        } else if (path.size() == 2) {
            frame = chart.AppendEmptyFrame(sheet);
            Apply(*frame, lines);
            if (std::any_of(lines.begin(), lines.end(),
                            [](const QString& line) { return line.startsWith(QLatin1String("RECT=")); }))
                frameRects.emplace_back(frame, Value(lines, "RECT"));
        } else if (path[2].kind == QLatin1String("XAXIS")) {
            Apply(*frame->GetXAxis(), lines);
        } else if (path[2].kind == QLatin1String("YAXIS")) {
            if (path[2].index > 0 && path[2].index >= frame->GetYAxisCnt())
                continue;
            Apply(*frame->GetYAxis(path[2].index), lines);
        } else {
            const QString anal = Value(lines, "ANAL");
            const int kind = Value(lines, "KIND").toInt();
            CChartPropData prop;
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
    for (int s = 0; s < chart.GetSheetCnt(); ++s)
        chart.GetSheet(s)->UpdateThis();
    return 1;
}

} // namespace chartbox
