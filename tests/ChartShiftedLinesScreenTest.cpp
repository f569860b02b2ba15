// A line a formula shifts forward (the Ichimoku's leading spans) is drawn on over the bars
// to come on the sample's chart screen 0501, as far as its shift reaches, like the cloud
// between the spans; lines without a shift end at the newest bar.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "PaneRecording.h"
#include "TaskPage.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/ItemLibrary.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "platform/GdiColor.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ChartShiftedLines, LeadingSpansRunOnOverTheBarsToCome)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CBasicBlock& pane = *s.pane;
    const QString name = QStringLiteral("일목균형지표");
    const CItemLibrary library(pane.GetPathChtSys(), pane.GetPathChtUser());
    int user = 0;
    const int number = library.FindIndicaClassCode(name, user);
    ASSERT_GE(number, 0);
    CTaskPage::AddToChart(nullptr, s.window, OBJECT_KIND_INDICATOR, number, name, 0);
    int block = -1, position = -1;
    ASSERT_TRUE(WaitUntil([&] { return pane.FindFmChartObj(name, block, position) == OBJECT_KIND_INDICATOR; }, 5000));
    CObjectIndex* object = pane.GetObjectIndex(block, position);
    ASSERT_TRUE(object);
    ASSERT_GT(pane.GetShiftXSize(), 1) << "the chart leaves no room for the bars to come";

    const QList<PaintRecord> records = RecordPaneDraw(pane);
    // Each line's right end and the step between its bars, read from its segments.
    struct Drawn {
        int right = INT_MIN;
        int pitch = INT_MAX;
    };
    const auto drawnLine = [&](const CObjectElement& element) {
        Drawn drawn;
        const QColor colour = ColorFromRef(element.GetLineColor());
        for (const PaintRecord& r : records) {
            if (r.kind != PaintRecord::Line || r.pen.color() != colour || r.points.size() != 2)
                continue;
            drawn.right = std::max({drawn.right, r.points[0].x(), r.points[1].x()});
            if (const int dx = std::abs(r.points[1].x() - r.points[0].x()); dx > 0)
                drawn.pitch = std::min(drawn.pitch, dx);
        }
        return drawn;
    };
    QList<std::pair<int, Drawn>> shifted;
    Drawn unshifted;
    for (int i = 0; i < object->GetObjElementCount(); ++i) {
        const CObjectElement* element = object->GetObjElement(i);
        if (!element || element->GetLineStyle() == 5)
            continue;
        const int shift = object->GetObjShiftXSize(i);
        const Drawn drawn = drawnLine(*element);
        ASSERT_NE(drawn.right, INT_MIN) << "\"" << element->GetElmLogicName().toStdString() << "\" is not drawn";
        if (shift > 0)
            shifted << std::pair(shift, drawn);
        else if (shift == 0)
            unshifted.right = std::max(unshifted.right, drawn.right), unshifted.pitch = std::min(unshifted.pitch, drawn.pitch);
    }
    ASSERT_FALSE(shifted.isEmpty()) << "no span is shifted forward";
    ASSERT_NE(unshifted.right, INT_MIN) << "no line ends at the newest bar";
    ASSERT_LT(unshifted.pitch, INT_MAX);
    for (const auto& [shift, drawn] : shifted) {
        // The last segment of a span may be left out where the spans' values end.
        EXPECT_GE(drawn.right, unshifted.right + (shift - 1) * unshifted.pitch)
            << "a span shifted " << shift << " bars ends at " << drawn.right << ", the newest bar at "
            << unshifted.right << ", " << unshifted.pitch << " pixels a bar";
    }
}

} // namespace
