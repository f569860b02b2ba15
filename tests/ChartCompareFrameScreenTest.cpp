// The comparison frame of screen 0506: VIC compared with VNM and the VN-Index. Its right-click
// menu is the comparison frame's own; "자동전환" switches the item rotation, which highlights
// the items one after another, and the screen's "영역분할" gives the compared items panes of
// their own. Each is refused, with the chart's message, while the other is on.
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"

#include "ChartDialogs/MessageDlg.h"

#include <QMenu>
#include <QTimer>

namespace {

// The chart's timed message while it shows.
QString ShownMessage(QWidget* chart)
{
    for (QWidget* each : chart->window()->findChildren<QWidget*>())
        if (auto* shown = dynamic_cast<CMessageDlg*>(each); shown && shown->isVisible())
            return shown->GetMessage();
    return QString();
}

} // namespace

TEST(ChartCompareFrame, TheMenuRotatesTheItemsAndTheSplitAndTheRotationExcludeEachOther)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("0506"), QStringLiteral("Compare Chart"));
    if (HasFatalFailure())
        return;
    IFormCtrl* form = s.control->GetFormCtrl();
    for (const char* button : {"addCompare", "addCompareIndex"}) {
        const int before = s.window->GetCompareObjCount(0);
        PressScreenButton(form, button);
        ASSERT_TRUE(WaitUntil([&] { return s.window->GetCompareObjCount(0) > before; }, 15000)) << button;
    }
    ASSERT_TRUE(WaitUntil([&] { return s.widget->isEnabled(); }, 15000));
    const QRect chart = s.pane->GetBasicBlockRegion().ToQRect();
    const QPoint at = chart.center();
    const int panes = s.pane->GetBlockCount();
    QStringList entries;
    const auto rotation = [&](bool expectOn) {
        entries.clear();
        RightClickAndChoose(s.widget, at, QStringLiteral("자동전환"), entries);
        EXPECT_TRUE(WaitUntil([&] { return !entries.isEmpty() && !QApplication::activePopupWidget(); }, 5000));
        EXPECT_EQ(entries, QStringList({"상단바보기", "환경설정", "수치조회창", "차트인쇄", "이미지저장", "데이터저장", "자동전환"}))
            << "the comparison frame's own menu";
        EXPECT_TRUE(WaitUntil([&] { return s.window->IsCompareAutoRotate() == (expectOn ? 1 : 0); }, 5000));
    };
    const auto said = [&](const char* text) {
        return WaitUntil([&] { return ShownMessage(s.widget) == QString::fromUtf8(text); }, 5000);
    };

    // The rotation runs; the split is refused meanwhile.
    rotation(true);
    PressScreenButton(form, "split");
    EXPECT_TRUE(said("[오류]종목순환중에는 영역분할을 할수 없습니다"));
    EXPECT_EQ(s.pane->GetBlockCount(), panes);
    // The message goes after its time.
    EXPECT_TRUE(WaitUntil([&] { return ShownMessage(s.widget).isEmpty(); }, 5000));
    // Stopped, the split gives the compared items panes of their own; the rotation is
    // refused then.
    rotation(false);
    PressScreenButton(form, "split");
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetBlockCount() > panes; }, 5000)) << "no pane of its own";
    const int split = s.pane->GetBlockCount();
    rotation(false);
    EXPECT_TRUE(said("[오류]영역분할에서는 종목순환을 할수 없습니다"));
    // Merged again, the rotation runs.
    PressScreenButton(form, "merge");
    EXPECT_TRUE(WaitUntil([&] { return s.pane->GetBlockCount() < split; }, 5000)) << "the items' panes stay";
    rotation(true);
}
