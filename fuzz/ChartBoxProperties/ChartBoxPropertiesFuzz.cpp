// A sheet chart's saved properties as a screen's form file hands them to the chart box (the
// text of its "SheetLayout" property, UTF-16 after its mark, else UTF-8), and the first line
// as a pane's side flags ("l,t,r,b", the text the rectangle sides dialog hands over).
// Checked: a text the chart refuses leaves its sheets as they were (the same saved text);
// one it reads gives a saved text that another chart reads to the same saved text again.
// Side flags are taken only as four numbers, and read back as four 0/1 flags.
// Seeds: the sample screen's sheet chart (prices, average and volume panes; with its tool
// bar and pager, a request and a second X axis), in UTF-8 and UTF-16, and cut texts.
#include "FuzzSupport.h"

#include "ChartBox/ShChart.h"
#include "RecordingWindow.h"
#include "RectSidesText.h"

#include <QApplication>
#include <QStringDecoder>

#include <memory>

namespace {

// A preview-like sheet chart with one sheet of two panes and a graph.
void SheetFuzzMakeChart(CShChart& chart, RecordingWindow& holder)
{
    RECT rect{0, 0, 400, 300};
    chart.SetRect(&rect);
    chart.Create(holder.hwnd, nullptr, CShChart::kSheetChartId);
    CSheet* sheet = chart.AppendEmptySheet();
    CSubFrame* pane = chart.AppendEmptyFrame(sheet);
    chart.AppendEmptyFrame(sheet);
    if (const CChartPropData* prop = CChartBoxData::GetPropData(QStringLiteral("MA")))
        pane->AppendGraph(pane->CreateGraphByProp(*prop, 0, 0));
}

QString SheetFuzzTextOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\xff\xfe")) {
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        return decoder(bytes.mid(2));
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    return decoder(bytes);
}

// The two charts, kept from input to input while an input leaves the first as it was (a
// refused text), made again after one that changed it: a load of the first saved text
// rebuilds the sheets but keeps chart values the text does not name.
struct SheetFuzzCharts {
    SheetFuzzCharts()
    {
        SheetFuzzMakeChart(chart, holder);
        SheetFuzzMakeChart(other, otherHolder);
        first = chart.SaveSheetProperties();
    }
    RecordingWindow holder;
    RecordingWindow otherHolder;
    CShChart chart;
    CShChart other;
    QString first;
};

std::unique_ptr<SheetFuzzCharts>& TheSheetFuzzCharts()
{
    FuzzApplication<QApplication>();
    static auto* charts = new std::unique_ptr<SheetFuzzCharts>;
    if (!*charts)
        *charts = std::make_unique<SheetFuzzCharts>();
    return *charts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SheetFuzzCharts& charts = *TheSheetFuzzCharts();
    const QString text = SheetFuzzTextOf(FuzzBytes(data, size));

    CShChart& chart = charts.chart;
    const QString& before = charts.first;
    bool changed = false;
    if (!chart.setSheetLayout(text)) {
        FUZZ_CHECK(chart.SaveSheetProperties() == before);
    } else {
        changed = true;
        const QString saved = chart.SaveSheetProperties();
        CShChart& other = charts.other;
        FUZZ_CHECK(other.LoadSheetProperties(saved) == 1);
        FUZZ_CHECK(other.SaveSheetProperties() == saved);
    }

    // The sides dialog's own reader of the same text: flags only, and what it writes reads back
    // to the same text.
    {
        RectSides sides;
        ReadRectSides(text.section(QLatin1Char('\n'), 0, 0), sides);
        for (int flag : {sides.left, sides.top, sides.right, sides.bottom})
            FUZZ_CHECK(flag == 0 || flag == 1);
        const QString written = WriteRectSides(sides);
        RectSides again;
        FUZZ_CHECK(ReadRectSides(written, again) == 4);
        FUZZ_CHECK(WriteRectSides(again) == written);
    }

    if (CSubFrame* pane = chart.GetSheetCnt() ? chart.GetSheet(0)->GetFrame(0) : nullptr) {
        const std::array<int, 4> old = pane->GetAxisVisiblity();
        const QString sides = text.section(QLatin1Char('\n'), 0, 0);
        if (pane->SetPropAxisVisiblity(sides)) {
            const std::array<int, 4> flags = pane->GetAxisVisiblity();
            for (int flag : flags)
                FUZZ_CHECK(flag == 0 || flag == 1);
            FUZZ_CHECK(pane->GetPropText(QStringLiteral("AXISVISIBLITY")) ==
                       QStringLiteral("%1,%2,%3,%4").arg(flags[0]).arg(flags[1]).arg(flags[2]).arg(flags[3]));
            // The first chart's pane gets its own flags again (a chart a text changed is made
            // again below).
            if (!changed) {
                FUZZ_CHECK(pane->SetPropAxisVisiblity(
                    QStringLiteral("%1,%2,%3,%4").arg(old[0]).arg(old[1]).arg(old[2]).arg(old[3])));
                FUZZ_CHECK(pane->GetAxisVisiblity() == old);
            }
        } else {
            FUZZ_CHECK(pane->GetAxisVisiblity() == old);
        }
    }
    // The next input starts from new charts.
    if (changed)
        TheSheetFuzzCharts().reset();
    return 0;
}
