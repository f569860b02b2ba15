// The picker panes of the objects page on real offscreen windows: the groups and items each
// pane lists for the chart (placement by "Scale%d", names left out whatever their letter
// case), the additions a double-click asks for, and drags that add only when they end on the
// page's object tree.
#include "PickerTestSupport.h"
#include "RecordingWindow.h"

#include "ChartDialogs/ConfigSubObjPanes.h"
#include "ChartDialogs/ObjectPickerIds.h"
#include "ChartDialogs/ObjectPickers.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PostedText.h"
#include "ChartWidgets/KSListCtrl.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/DlgCtrlId.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QTest>

#include <optional>

namespace {

using picker_tests::AddRecorder;
using picker_tests::AddRequest;
using picker_tests::FindItem;
using picker_tests::PickerFolders;
using picker_tests::TreeText;

const QString kIndica = QStringLiteral("기술적지표");
const QString kAnaly = QStringLiteral("기술적신호");
const QString kRegion = QStringLiteral("기술적구간");
const QString kMarket = QStringLiteral("투자자동향");
const QString kOptimize = QStringLiteral("시스템트레이딩");
const QString kUser = QStringLiteral("사용자분석");

QString ListText(const CKSListCtrl* list)
{
    QStringList rows;
    for (int r = 0; r < list->GetItemCount(); ++r)
        rows.append(list->GetItemText(r, 0));
    return rows.join(QLatin1Char(','));
}

// The six panes made into one host window, as the objects page makes them into its bar.
struct PaneHost {
    PaneHost(const PickerFolders& folders, int fx, const char* trNumber, int tradeAlert)
    {
        host.resize(600, 420);
        pickers.SetOwnerPage(&host);
        pickers.SetAddChartObject(recorder.Request());
        pickers.SetPathChtSys(folders.Sys());
        pickers.SetPathChtUser(folders.User());
        pickers.SetChtTRNumber(QString::fromLatin1(trNumber));
        pickers.SetFX_Order_Chart(fx);
        pickers.SetTradeAlert(tradeAlert);
        for (const QString& title : {kIndica, kAnaly, kRegion, kMarket, kOptimize, kUser}) {
            CConfigSubObjPane* pane = pickers.CreatePane(title, &host);
            EXPECT_NE(pane, nullptr) << title.toStdString();
            if (pane)
                pane->setGeometry(0, 0, 240, 400);
        }
    }

    // Opens the pane's folder as the outlook bar tells it (a posted notice with the folder's
    // name), and puts the pane on top.
    CConfigSubObjPane* Open(const QString& title)
    {
        spy.messages.clear();
        EXPECT_TRUE(PostMessageWithText(spy.hwnd, WM_OUTLOOK_FOLDER_CHANGED, MAKEWPARAM(OUTLOOK_FOLDER_CHANGE_CODE, 2),
                                        title));
        QCoreApplication::processEvents();
        const RecordingWindow::Message* notice = spy.Last(WM_OUTLOOK_FOLDER_CHANGED);
        EXPECT_NE(notice, nullptr);
        if (notice)
            EXPECT_EQ(pickers.OnOutlookFolderChange(notice->wParam, notice->lParam), 1);
        CConfigSubObjPane* pane = pickers.GetPane(title);
        pane->show();
        pane->raise();
        return pane;
    }

    QDialog host;
    RecordingWindow spy;
    AddRecorder recorder;
    CObjectPickers pickers;
};

QTreeWidget* TreeOf(CConfigSubObjPane* pane)
{
    auto* tree = dynamic_cast<CConfigSubObjTreePane*>(pane);
    return tree ? tree->GetTreeCtrl() : nullptr;
}

// The point of an item in its control's viewport (its group opened, scrolled into view).
QPoint PointOf(QTreeWidget* control, QTreeWidgetItem* item)
{
    if (item->parent())
        item->parent()->setExpanded(true);
    control->scrollToItem(item);
    return control->visualItemRect(item).center();
}

// The pane's control and the item (a group when item is null) to act on.
struct Target {
    QTreeWidget* control = nullptr;
    QTreeWidgetItem* item = nullptr;
};

Target TargetOf(CConfigSubObjPane* pane, const char* group, const char* item)
{
    if (auto* optimize = dynamic_cast<CConfigSubObjOptimize*>(pane)) {
        CKSListCtrl* list = optimize->GetListCtrl();
        for (int r = 0; r < list->GetItemCount(); ++r) {
            if (list->GetItemText(r, 0) == QString::fromUtf8(item))
                return {list, list->Row(r)};
        }
        return {list, nullptr};
    }
    QTreeWidget* tree = TreeOf(pane);
    return {tree, FindItem(tree, QString::fromUtf8(group), item ? QString::fromUtf8(item) : QString())};
}

} // namespace

TEST(PickerPane, IndicatorGroupsAndPlacementFollowTheChart)
{
    PickerFolders folders;
    const struct {
        const char* chart;
        int fx;
        const char* trNumber;
        const char* tree;
    } cases[] = {
        // 4,-1,5 and 4,2 stop at the negative piece and the group never made; 4,12 goes to 4
        // once; 12 alone is not placed; the empty name ends the library before "After".
        {"a stock chart", -1, "0101",
         "가격지표{Price} 모멘텀지표{Both45,Far,Mom42,Mom45,MomVol,RSI,VolMom} 변동성지표{Both45} 채널지표{} "
         "추세지표{RSI} 시장강도지표{obv} 거래량지표{MomVol,VolMom} "
         "기타지표{Deriv,Volume&&PriceAccum,volume&priceiceinsync,미결제약정} 파생분석지표{Deriv}"},
        // No volume and derivative groups: 1,4 and 3,9 end at once, 4,1 stays under 4; the
        // volume-based names are left out in any letter case.
        {"an FX chart", 0, "0101",
         "가격지표{Price} 모멘텀지표{Both45,Far,Mom42,Mom45,MomVol,RSI} 변동성지표{Both45} 채널지표{} 추세지표{RSI} "
         "시장강도지표{} 기타지표{미결제약정}"},
        {"an FX order chart", 1, "0101",
         "가격지표{Price} 모멘텀지표{Both45,Far,Mom42,Mom45,MomVol,RSI} 변동성지표{Both45} 채널지표{} 추세지표{RSI} "
         "시장강도지표{} 기타지표{미결제약정}"},
        // No derivative group and no open interest.
        {"a global screen", -1, "3401",
         "가격지표{Price} 모멘텀지표{Both45,Far,Mom42,Mom45,MomVol,RSI,VolMom} 변동성지표{Both45} 채널지표{} "
         "추세지표{RSI} 시장강도지표{obv} 거래량지표{MomVol,VolMom} 기타지표{Volume&&PriceAccum,volume&priceiceinsync}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chart);
        PaneHost host(folders, c.fx, c.trNumber, 0);
        // Filled when made, and only once.
        QTreeWidget* tree = TreeOf(host.pickers.GetIndicaPane());
        EXPECT_EQ(TreeText(tree).toStdString(), c.tree);
        host.pickers.LoadFolderPane(0, kIndica);
        host.pickers.GetIndicaPane()->InitTreeItems(1);
        EXPECT_EQ(TreeText(tree).toStdString(), c.tree);
    }

    // A leaf carries the number of the group that placed it.
    PaneHost host(folders, -1, "0101", 0);
    QTreeWidget* tree = TreeOf(host.pickers.GetIndicaPane());
    EXPECT_EQ(CConfigSubObjTreePane::ItemData(FindItem(tree, QStringLiteral("거래량지표"), QStringLiteral("VolMom"))), 1);
    EXPECT_EQ(CConfigSubObjTreePane::ItemData(FindItem(tree, QStringLiteral("모멘텀지표"), QStringLiteral("VolMom"))), 4);

    // A pane whose window was never made reads nothing.
    CConfigSubObjIndica unmade;
    unmade.SetPathChtSys(folders.Sys());
    unmade.FillPane(1);
    EXPECT_EQ(unmade.GetItemCount(), 0);
}

TEST(PickerPane, EachPaneListsItsLibrariesAndLeavesOutNamesWithoutCase)
{
    PickerFolders folders;
    const struct {
        const char* label;
        const QString& pane;
        int fx;
        const char* trNumber;
        int tradeAlert;
        const char* text;
        bool withData;
    } cases[] = {
        // "Buys" names no group: it joins the group used last ("mfi과열권진입"'s); the first
        // pattern names none and no group was used yet.
        {"signals and patterns", kAnaly, -1, "0101", 0,
         "기술적분석신호=0{OBV-sig와 골든크로스=9,거래량급증=9,골든크로스=9} 전략매매신호=0{Buys=9,mfi과열권진입=9} "
         "상승반전패턴=0{} 상승지속패턴=0{} 하락반전패턴=0{Head=10,Tail=10} 하락지속패턴=0{} 횡보구간패턴=0{} "
         "박스장세패턴=0{} 추세패턴=0{}",
         true},
        // The volume signals are left out ("mfi과열권진입" too): "Buys" joins 골든크로스's group.
        {"signals on an FX chart", kAnaly, 0, "0101", 0,
         "기술적분석신호{Buys,골든크로스} 전략매매신호{} 상승반전패턴{} 상승지속패턴{} 하락반전패턴{Head,Tail} "
         "하락지속패턴{} 횡보구간패턴{} 박스장세패턴{} 추세패턴{}",
         false},
        // Fills by their leading number; 2 names no fill group.
        {"regions and fills", kRegion, -1, "0101", 0,
         "강세/약세구간=0{vr강세구간=11,상승구간=11} 가격영역채움=0{가격채움=12} 거래량영역채움=1{거래채움=12} "
         "분석영역채움=4{분석채움=12}",
         true},
        {"regions on an FX chart", kRegion, 1, "0101", 0,
         "강세/약세구간{상승구간} 가격영역채움{가격채움} 거래량영역채움{거래채움} 분석영역채움{분석채움}", false},
        // File order, the spread left out, an empty name kept; news items carry 7.
        {"market data", kMarket, -1, "0101", 0, "투자자=0{외국인=6,개인=6} 뉴스=0{=7,공시=7}", true},
        // The user's indicators carry their class code (-1 without a file), regions and fills 0.
        {"user items", kUser, -1, "0101", 0,
         "지표=2{OBV=-1,RSI=-1,Stoch RSI=-1,내RSI=1,미결제약정=-1} 신호=9{내신호=-1} 패턴=10{} 구간=11{} 채움=12{내채움=0}",
         true},
        {"user items on a trading screen", kUser, 0, "1403", 0,
         "지표{OBV,RSI,Stoch RSI,내RSI,미결제약정} 전략{내전략} 신호{내신호} 패턴{} 구간{} 채움{내채움}", false},
        {"user items in trade-alert mode", kUser, -1, "1403", 1, "지표{OBV,RSI,Stoch RSI,내RSI,미결제약정}", false},
        {"strategies", kOptimize, -1, "1403", 0, "Alpha,eom기준값돌파,MACD전략", false},
        {"strategies on an FX chart", kOptimize, 0, "1403", 0, "Alpha,MACD전략", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        PaneHost host(folders, c.fx, c.trNumber, c.tradeAlert);
        // Nothing is read before the folder opens.
        CConfigSubObjPane* pane = host.pickers.GetPane(c.pane);
        EXPECT_EQ(pane->GetItemCount(), 0);
        for (int open = 0; open < 2; ++open) {
            host.Open(c.pane);
            if (auto* optimize = dynamic_cast<CConfigSubObjOptimize*>(pane))
                EXPECT_EQ(ListText(optimize->GetListCtrl()).toStdString(), c.text);
            else
                EXPECT_EQ(TreeText(TreeOf(pane), c.withData).toStdString(), c.text);
        }
    }
}

TEST(PickerPane, DoubleClickAsksForTheSelectedItemWithItsKindAndCode)
{
    PickerFolders folders;
    PaneHost host(folders, -1, "0101", 0);
    host.host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.host));
    const struct {
        const QString& pane;
        const char* group;
        const char* item; // null: the group itself
        std::optional<AddRequest> request;
    } cases[] = {
        // The class code of the item's own file (RSI2.ind); -1 without one.
        {kIndica, "모멘텀지표", "RSI", AddRequest{2, 0, QStringLiteral("RSI"), -1, -1, 0}},
        {kIndica, "모멘텀지표", "Mom45", AddRequest{2, -1, QStringLiteral("Mom45"), -1, -1, 0}},
        {kIndica, "모멘텀지표", nullptr, std::nullopt},
        {kAnaly, "기술적분석신호", "골든크로스", AddRequest{9, -1, QStringLiteral("골든크로스"), -1, -1, 0}},
        {kAnaly, "하락반전패턴", "Head", AddRequest{10, -1, QStringLiteral("Head"), -1, -1, 0}},
        {kRegion, "강세/약세구간", "상승구간", AddRequest{11, -1, QStringLiteral("상승구간"), -1, -1, 0}},
        {kRegion, "분석영역채움", "분석채움", AddRequest{12, -1, QStringLiteral("분석채움"), -1, -1, 0}},
        {kMarket, "투자자", "개인", AddRequest{2, 6, QStringLiteral("투자자_개인"), -1, -1, 0}},
        {kMarket, "뉴스", "공시", AddRequest{2, 7, QStringLiteral("뉴스_공시"), -1, -1, 0}},
        {kMarket, "뉴스", "", AddRequest{2, 7, QStringLiteral("뉴스"), -1, -1, 0}},
        {kUser, "지표", "내RSI", AddRequest{2, 1, QStringLiteral("내RSI"), -1, -1, 1}},
        {kUser, "신호", "내신호", AddRequest{9, -1, QStringLiteral("내신호"), -1, -1, 1}},
        {kUser, "채움", "내채움", AddRequest{12, 0, QStringLiteral("내채움"), -1, -1, 1}},
        {kUser, "패턴", nullptr, std::nullopt},
        {kOptimize, nullptr, "Alpha", AddRequest{8, -1, QStringLiteral("Alpha"), -1, -1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pane.toStdString() + " " + (c.group ? c.group : "") + "/" + (c.item ? c.item : "(group)"));
        CConfigSubObjPane* pane = host.Open(c.pane);
        const Target target = TargetOf(pane, c.group, c.item);
        ASSERT_NE(target.item, nullptr);
        host.recorder.requests.clear();
        QTest::mouseDClick(target.control->viewport(), Qt::LeftButton, {}, PointOf(target.control, target.item));
        if (c.request) {
            ASSERT_EQ(host.recorder.requests.size(), 1u);
            EXPECT_EQ(host.recorder.requests.front(), *c.request);
        } else {
            EXPECT_TRUE(host.recorder.requests.empty());
        }
    }

    // Escape and Enter end in the pane: it stays, and so does the dialog around it.
    CConfigSubObjPane* pane = host.Open(kIndica);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        QTest::keyClick(TreeOf(pane), key);
        EXPECT_TRUE(pane->isVisible());
        EXPECT_TRUE(host.host.isVisible());
    }
}

TEST(PickerPane, ADragAddsOnlyWhenItEndsOnTheObjectTree)
{
    PickerFolders folders;
    PaneHost host(folders, -1, "0101", 0);
    // What lies beside the panes: the page's object tree, another tree, and a report list that
    // carries the tree's id.
    QTreeWidget objectTree(&host.host);
    objectTree.setGeometry(300, 10, 280, 120);
    SetDlgCtrlID(&objectTree, int(object_picker::IDC_DROP_TREE));
    new QTreeWidgetItem(&objectTree, QStringList{QStringLiteral("가격차트")});
    QTreeWidget otherTree(&host.host);
    otherTree.setGeometry(300, 140, 280, 120);
    SetDlgCtrlID(&otherTree, 29010);
    CReportListCtrl list(&host.host);
    list.setGeometry(300, 270, 280, 120);
    SetDlgCtrlID(&list, int(object_picker::IDC_DROP_TREE));
    host.host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.host));

    enum Drop { OnObjectTree, OnOtherTree, OnReportList, OnThePane };
    const struct {
        const QString& pane;
        const char* group;
        const char* item;
        Drop drop;
        std::optional<AddRequest> request; // x and y: the drop point, for the panes that pass it
        bool atPoint;
    } cases[] = {
        {kIndica, "모멘텀지표", "RSI", OnObjectTree, AddRequest{2, 0, QStringLiteral("RSI"), 0, 0, 0}, true},
        {kIndica, "모멘텀지표", "RSI", OnOtherTree, std::nullopt, false},
        {kIndica, "모멘텀지표", "RSI", OnReportList, std::nullopt, false},
        {kIndica, "모멘텀지표", "RSI", OnThePane, std::nullopt, false},
        {kAnaly, "하락반전패턴", "Head", OnObjectTree, AddRequest{10, -1, QStringLiteral("Head"), -1, -1, 0}, false},
        {kMarket, "뉴스", "공시", OnObjectTree, AddRequest{2, 7, QStringLiteral("뉴스_공시"), 0, 0, 0}, true},
        {kUser, "지표", "내RSI", OnObjectTree, AddRequest{2, 1, QStringLiteral("내RSI"), 0, 0, 1}, true},
        {kUser, "신호", "내신호", OnObjectTree, AddRequest{9, -1, QStringLiteral("내신호"), -1, -1, 1}, false},
        {kOptimize, nullptr, "Alpha", OnObjectTree, AddRequest{8, -1, QStringLiteral("Alpha"), -1, -1, 0}, false},
        {kOptimize, nullptr, "Alpha", OnOtherTree, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pane.toStdString() + " " + (c.item ? c.item : "") + " drop " + std::to_string(int(c.drop)));
        CConfigSubObjPane* pane = host.Open(c.pane);
        const Target target = TargetOf(pane, c.group, c.item);
        ASSERT_NE(target.item, nullptr);
        host.recorder.requests.clear();

        QWidget* viewport = target.control->viewport();
        const QPoint press = PointOf(target.control, target.item);
        dialog_tests::SendMouse(viewport, QEvent::MouseButtonPress, press, Qt::LeftButton);
        dialog_tests::SendMouse(viewport, QEvent::MouseMove, press + QPoint(30, 4), Qt::LeftButton);
        ASSERT_TRUE(pane->IsDragging());
        ASSERT_EQ(QWidget::mouseGrabber(), pane);
        EXPECT_EQ(pane->GetDragCursor(), object_picker::IDCUR_PICKER_DRAG);
        ASSERT_NE(pane->GetDragImage(), nullptr);
        EXPECT_TRUE(pane->GetDragImage()->isVisible());

        QWidget* over = c.drop == OnObjectTree  ? objectTree.viewport()
                        : c.drop == OnOtherTree ? otherTree.viewport()
                        : c.drop == OnReportList ? list.viewport()
                                                 : static_cast<QWidget*>(pane);
        const QPoint global = over->mapToGlobal(QPoint(20, 10));
        dialog_tests::SendMouse(pane, QEvent::MouseMove, pane->mapFromGlobal(global), Qt::LeftButton);
        // The pane holds the mouse: the release comes to it.
        dialog_tests::SendMouse(pane, QEvent::MouseButtonRelease, pane->mapFromGlobal(global), Qt::NoButton);

        EXPECT_FALSE(pane->IsDragging());
        EXPECT_EQ(pane->GetDragImage(), nullptr);
        EXPECT_EQ(pane->GetDragCursor(), 0u);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        if (!c.request) {
            EXPECT_TRUE(host.recorder.requests.empty());
            continue;
        }
        AddRequest expected = *c.request;
        if (c.atPoint) {
            expected.x = global.x();
            expected.y = global.y();
        }
        ASSERT_EQ(host.recorder.requests.size(), 1u);
        EXPECT_EQ(host.recorder.requests.front(), expected);
    }

    // A group is not dragged.
    CConfigSubObjPane* pane = host.Open(kIndica);
    QTreeWidget* tree = TreeOf(pane);
    QTreeWidgetItem* group = FindItem(tree, QStringLiteral("모멘텀지표"), QString());
    const QPoint press = PointOf(tree, group);
    dialog_tests::SendMouse(tree->viewport(), QEvent::MouseButtonPress, press, Qt::LeftButton);
    dialog_tests::SendMouse(tree->viewport(), QEvent::MouseMove, press + QPoint(30, 4), Qt::LeftButton);
    EXPECT_FALSE(pane->IsDragging());
    dialog_tests::SendMouse(tree->viewport(), QEvent::MouseButtonRelease, press + QPoint(30, 4), Qt::NoButton);
}
