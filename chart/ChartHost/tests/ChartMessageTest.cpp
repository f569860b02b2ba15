// The chart window's timed message: made on first use over the chart, shown only while the
// chart can be seen and no other message is up, hidden by an empty text or its time's end.
#include "ChartWindowFixture.h"

#include "platform/Sound.h"

#include <functional>

namespace {

using ChartMessage = ChartWindowFixture;

TEST_F(ChartMessage, AMessageIsShownWhileTheChartCanBeSeenAndNoOtherIsUp)
{
    struct Step {
        const char* what;
        std::function<void()> act;
        QString shown;   // the text up afterwards, empty none
        int time;        // its display time
    };
    const auto show = [this](const char* text, int time) {
        return [=, this] { window->ShowChartMessage(QString::fromUtf8(text), time); };
    };
    const Step steps[] = {
        {"a hidden chart", [this] { frame->hide(); window->ShowChartMessage(QStringLiteral("A"), 1500); }, {}, 0},
        {"a chart moved out of its control's area",
         [this] {
             frame->show();
             frame->move(1000, 1000);
             window->ShowChartMessage(QStringLiteral("A"), 1500);
         },
         {}, 0},
        {"a chart in view", [this] { frame->move(0, 0); window->ShowChartMessage(QStringLiteral("A"), 1500); }, "A",
         1500},
        {"a second message while the first is up is dropped", show("B", 1000), "A", 1500},
        {"the first one's time ends", [this] { EndMessage(); }, {}, 0},
        {"then the next is shown", show("B", 1000), "B", 1000},
        {"an empty text hides it", show("", 1000), {}, 0},
        {"an empty text with none up changes nothing", show("", 1000), {}, 0},
        {"and the next is shown again", show("C", 1500), "C", 1500},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(Shown(), s.shown);
        if (!s.shown.isEmpty()) {
            EXPECT_EQ(Message()->GetDisplayTime(), s.time);
            EXPECT_TRUE(Message()->IsTimerRunning());
        }
        // Made on the first message the chart could show, and only that once.
        EXPECT_EQ(window->findChildren<CMessageDlg*>().size(), Message() ? 1 : 0);
    }
    ASSERT_NE(Message(), nullptr);
    // Over the middle of the chart (to the rounding of the edges).
    const QPoint offset = Message()->geometry().center() - window->mapToGlobal(window->rect().center());
    EXPECT_LE(qAbs(offset.x()), 3);
    EXPECT_LE(qAbs(offset.y()), 3);
}

TEST_F(ChartMessage, TwoRefusalsInARowShowOnlyTheFirstUntilItEnds)
{
    CSoundRecorder sounds;
    window->SetDataRepeatState(1, 0);
    window->AddFMChartObject(OBJECT_KIND_INDICATOR, 4, QStringLiteral("Close"), 0);
    window->SetDataRepeatState(0, 0);
    window->AddFMChartObject(OBJECT_KIND_INDICATOR, 9, QStringLiteral("Spread"), 0);
    EXPECT_EQ(Shown(), QStringLiteral("차트 복기중에 지표 추가는 허용되지 않습니다"));
    EndMessage();
    window->AddFMChartObject(OBJECT_KIND_INDICATOR, 9, QStringLiteral("Spread"), 0);
    EXPECT_EQ(Shown(), QStringLiteral("중복 차트에서만 추가할수 있습니다"));
    EXPECT_EQ(sounds.BeepCount(), 1) << "only the replay refusal beeps";
}

} // namespace
