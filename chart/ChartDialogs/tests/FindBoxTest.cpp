// The objects page's find box on real offscreen widgets, with the page's outlook bar and its
// picker panes: what a text finds for the chart, and what clicks, Enter and the arrow keys do
// with the results.
#include "PickerTestSupport.h"

#include "ChartDialogs/ConfigSubObjPanes.h"
#include "ChartDialogs/ObjectFindBox.h"
#include "ChartDialogs/ObjectPickers.h"
#include "ChartKernel/OutlookTLCtrl.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/OddColorListCtrl.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <optional>

namespace {

using picker_tests::AddRecorder;
using picker_tests::AddRequest;
using picker_tests::PickerFolders;

// The left column of the objects page: the find edit and list above the outlook bar, whose
// folders hold the picker panes.
struct FindHost {
    FindHost(const PickerFolders& folders, int fx, const char* trNumber, int designMode, int tradeAlert)
    {
        const QString screen = QString::fromLatin1(trNumber);
        page.resize(260, 560);
        edit = new QLineEdit(&page);
        edit->setGeometry(40, 0, 180, 22);
        list = new COddColorListCtrl(&page);
        list->InsertColumn(0, QStringLiteral("지표명"), LVCFMT_LEFT, 220);
        list->setGeometry(0, 26, 240, 120);
        bar = new COutlookTLCtrl;
        bar->Create(&page, 100);
        bar->ShowFolderAnimation(0);
        bar->setGeometry(0, 150, 240, 400);

        pickers.SetOwnerPage(&page);
        pickers.SetAddChartObject(recorder.Request());
        pickers.SetPathChtSys(folders.Sys());
        pickers.SetPathChtUser(folders.User());
        pickers.SetChtTRNumber(screen);
        pickers.SetFX_Order_Chart(fx);
        pickers.SetTradeAlert(tradeAlert);
        for (const ObjectPickerFolder& folder : CObjectPickers::Folders(tradeAlert, designMode, screen)) {
            const int index = bar->AddFolder(folder.title, QIcon(), QIcon(), 0);
            bar->AddFolderItem(QString(), 0, 0, index);
            if (CConfigSubObjPane* pane = pickers.CreatePane(folder.title, bar))
                bar->AddSubItem(pane, 0, true, index);
        }
        bar->CalcMaxItemIndex();

        find = new CObjectFindBox(edit, list, &page);
        find->SetPathChtSys(folders.Sys());
        find->SetPathChtUser(folders.User());
        find->SetChtTRNumber(screen);
        find->SetFX_Order_Chart(fx);
        find->SetDesignMode(designMode);
        find->SetTradeAlert(tradeAlert);
        find->SetFolderCodes(CObjectPickers::FolderCodes(tradeAlert, designMode, screen));
        find->SetPickers(&pickers);
        find->SetOutlookBar(bar);
        find->SetAddChartObject(recorder.Request());
        find->SetLayoutRequest([this] { ++layouts; });
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    // "name:kind,..." of the result rows.
    std::string Rows() const
    {
        QStringList rows;
        for (int r = 0; r < list->GetItemCount(); ++r)
            rows.append(QStringLiteral("%1:%2").arg(list->GetItemText(r, 0)).arg(find->GetRowKind(r)));
        return rows.join(QLatin1Char(',')).toStdString();
    }

    int SelectedRow() const
    {
        const QList<QTreeWidgetItem*> selected = list->selectedItems();
        return selected.size() == 1 ? list->RowOf(selected.first()) : -1;
    }

    QWidget page;
    QLineEdit* edit = nullptr;
    COddColorListCtrl* list = nullptr;
    COutlookTLCtrl* bar = nullptr;
    CObjectFindBox* find = nullptr;
    AddRecorder recorder;
    CObjectPickers pickers;
    int layouts = 0;
};

} // namespace

TEST(FindBox, ATextFindsTheFoldersItemsThatThePanesWouldOffer)
{
    PickerFolders folders;
    const struct {
        const char* label;
        const char* text;
        int fx;
        const char* trNumber;
        int tradeAlert;
        const char* rows; // "" with the list shown and empty; null with the list hidden
    } cases[] = {
        {"blanks only", "   ", -1, "0101", 0, nullptr},
        {"a leading blank is part of the text", " rsi", -1, "0101", 0, "Stoch RSI:2"},
        // Shipped and user items alike, an item of both sections twice.
        {"any letter case", "rsi", -1, "0101", 0, "RSI:2,RSI:2,Stoch RSI:2,내RSI:2"},
        // The comparison indicators and every indicator, but none of the other libraries
        // (the signal "Buys"); "Lost" names no group the pane knows, "Industry" group 2.
        {"trade-alert mode", "s", -1, "0101", 1,
         "CrossRate:2,Lost:2,RSI:2,RSI:2,Spread:2,Stoch RSI:2,volume&priceiceinsync:2,내RSI:2"},
        {"not in trade-alert mode", "buy", -1, "0101", 0, "Buys:9"},
        {"the volume-based names on an FX chart", "obv", 0, "0101", 0, "OBV:2"},
        {"the same names elsewhere", "obv", -1, "0101", 0, "obv:2,OBV:2,OBV-sig와 골든크로스:9"},
        {"open interest on a global screen", "미결제", -1, "3401", 0, "미결제약정:2"},
        {"open interest elsewhere", "미결제", -1, "0101", 0, "미결제약정:2,미결제약정:2"},
        {"trade values never", "거래대금", -1, "0101", 0, ""},
        // 4,2 names the industry group; 4,1 and 1,4 the volume group, missing on FX charts.
        {"scale lists", "mom", -1, "0101", 0, "Mom45:2,MomVol:2,VolMom:2"},
        {"scale lists on an FX chart", "mom", 0, "0101", 0, "Mom45:2"},
        // The fills' scales filter nothing.
        {"fills", "채움", -1, "0101", 0, "가격채움:12,거래채움:12,내채움:12,분석채움:12,빠진채움:12"},
        {"regions on an FX chart", "구간", 0, "0101", 0, "상승구간:11"},
        {"regions elsewhere", "구간", -1, "0101", 0, "vr강세구간:11,상승구간:11"},
        {"strategies on a trading screen", "전략", -1, "1403", 0, "MACD전략:8,내전략:8"},
        {"strategies elsewhere", "전략", -1, "0101", 0, ""},
        {"a volume strategy on an FX chart", "돌파", 0, "1403", 0, ""},
        {"a volume strategy elsewhere", "돌파", -1, "1403", 0, "eom기준값돌파:8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FindHost host(folders, c.fx, c.trNumber, 0, c.tradeAlert);
        host.edit->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(host.find->GetFindText(), QString::fromUtf8(c.text));
        if (!c.rows) {
            EXPECT_EQ(host.find->IsFindListShown(), 0);
            EXPECT_TRUE(host.list->isHidden());
            EXPECT_EQ(host.layouts, 0);
            continue;
        }
        EXPECT_EQ(host.Rows(), c.rows);
        EXPECT_EQ(host.find->IsFindListShown(), 1);
        EXPECT_FALSE(host.list->isHidden());
        EXPECT_EQ(host.layouts, 1);
        // The first row is selected and the arrows start from it.
        const bool any = *c.rows != '\0';
        EXPECT_EQ(host.find->GetFindCursor(), any ? 0 : -1);
        EXPECT_EQ(host.SelectedRow(), any ? 0 : -1);
    }
}

TEST(FindBox, ClickEnterAndArrowsActOnTheSelectedResult)
{
    PickerFolders folders;
    // Design mode on a trading screen: the bar holds every folder, the market folder fourth.
    FindHost host(folders, -1, "1403", 1, 0);
    enum Action { Type, Key, Click };
    const QString indica = QStringLiteral("기술적지표");
    const QString analy = QStringLiteral("기술적신호");
    const QString user = QStringLiteral("사용자분석");
    const struct {
        const char* label;
        Action action;
        const char* text; // Type: the text
        int arg;          // Key: the key; Click: the row
        int cursor;
        int folder;             // the bar's current folder after the step
        const QString* pane;    // the pane whose tree shows current (null: not looked at)
        const char* current;    // its current item, null: every group closed
        std::optional<AddRequest> request;
    } steps[] = {
        {"type", Type, "rsi", 0, 0, 0, nullptr, nullptr, std::nullopt},
        {"down", Key, nullptr, Qt::Key_Down, 1, 0, nullptr, nullptr, std::nullopt},
        {"down", Key, nullptr, Qt::Key_Down, 2, 0, nullptr, nullptr, std::nullopt},
        {"down", Key, nullptr, Qt::Key_Down, 3, 0, nullptr, nullptr, std::nullopt},
        {"down at the last row", Key, nullptr, Qt::Key_Down, 3, 0, nullptr, nullptr, std::nullopt},
        {"up", Key, nullptr, Qt::Key_Up, 2, 0, nullptr, nullptr, std::nullopt},
        // A shipped indicator: its first place in the indicator pane; the cursor stays.
        {"click the shipped RSI", Click, nullptr, 0, 2, 0, &indica, "RSI", std::nullopt},
        {"down moves from the cursor", Key, nullptr, Qt::Key_Down, 3, 0, nullptr, nullptr, std::nullopt},
        // A user item opens the user folder, the last one (after the market folder).
        {"click a user item", Click, nullptr, 2, 3, 5, &user, "Stoch RSI", std::nullopt},
        {"enter on a user item without a file", Key, nullptr, Qt::Key_Return, 3, 5, &user, "Stoch RSI",
         std::nullopt},
        {"click another user item", Click, nullptr, 3, 3, 5, &user, "내RSI", std::nullopt},
        {"enter adds it", Key, nullptr, Qt::Key_Return, 3, 5, &user, "내RSI",
         AddRequest{2, 1, QStringLiteral("내RSI"), -1, -1, 1}},
        {"type a comparison indicator", Type, "spread", 0, 0, 5, nullptr, nullptr, std::nullopt},
        {"one row: down does nothing", Key, nullptr, Qt::Key_Down, 0, 5, nullptr, nullptr, std::nullopt},
        // The indicator pane lists no comparison indicator: its groups close, nothing found.
        {"click it", Click, nullptr, 0, 0, 0, &indica, nullptr, std::nullopt},
        {"enter adds it with its class code", Key, nullptr, Qt::Key_Return, 0, 0, &indica, nullptr,
         AddRequest{2, 9, QStringLiteral("Spread"), -1, -1, 0}},
        {"type a strategy", Type, "alpha", 0, 0, 0, nullptr, nullptr, std::nullopt},
        {"click a strategy: nothing", Click, nullptr, 0, 0, 0, nullptr, nullptr, std::nullopt},
        {"enter adds it", Key, nullptr, Qt::Key_Return, 0, 0, nullptr, nullptr,
         AddRequest{8, -1, QStringLiteral("Alpha"), -1, -1, 0}},
        {"type a signal", Type, "buys", 0, 0, 0, nullptr, nullptr, std::nullopt},
        {"enter opens its folder and adds it", Key, nullptr, Qt::Key_Return, 0, 1, &analy, "Buys",
         AddRequest{9, -1, QStringLiteral("Buys"), -1, -1, 0}},
        // The user tree's search steps over its empty groups.
        {"type a user fill", Type, "내채움", 0, 0, 1, nullptr, nullptr, std::nullopt},
        {"enter adds it with its class code", Key, nullptr, Qt::Key_Return, 0, 5, &user, "내채움",
         AddRequest{12, 3, QStringLiteral("내채움"), -1, -1, 1}},
        {"type an indicator without a file", Type, "mom45", 0, 0, 5, nullptr, nullptr, std::nullopt},
        {"enter selects it but adds nothing", Key, nullptr, Qt::Key_Return, 0, 0, &indica, "Mom45", std::nullopt},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.label);
        host.recorder.requests.clear();
        if (s.action == Type) {
            host.edit->setText(QString::fromUtf8(s.text));
        } else if (s.action == Key) {
            // Enter is the page's in every case; the arrows go on to the focused control.
            EXPECT_EQ(host.find->PreTranslateKey(s.arg), s.arg == Qt::Key_Return);
        } else {
            QTreeWidgetItem* row = host.list->Row(s.arg);
            ASSERT_NE(row, nullptr);
            QTest::mouseClick(host.list->viewport(), Qt::LeftButton, {}, host.list->visualItemRect(row).center());
            EXPECT_EQ(host.SelectedRow(), s.arg);
        }
        EXPECT_EQ(host.find->GetFindCursor(), s.cursor);
        if (s.action == Key && s.arg != Qt::Key_Return)
            EXPECT_EQ(host.SelectedRow(), s.cursor);
        EXPECT_EQ(host.bar->m_nCurFolder, s.folder);
        if (s.pane) {
            QTreeWidget* tree = static_cast<CConfigSubObjTreePane*>(host.pickers.GetPane(*s.pane))->GetTreeCtrl();
            if (s.current) {
                ASSERT_NE(tree->currentItem(), nullptr);
                EXPECT_EQ(tree->currentItem()->text(0), QString::fromUtf8(s.current));
                EXPECT_TRUE(tree->currentItem()->parent()->isExpanded());
            }
            for (int g = 0; g < tree->topLevelItemCount(); ++g) {
                const QTreeWidgetItem* group = tree->topLevelItem(g);
                const bool opened = s.current && tree->currentItem() && group == tree->currentItem()->parent();
                EXPECT_EQ(group->isExpanded(), opened) << group->text(0).toStdString();
            }
        }
        if (s.request) {
            ASSERT_EQ(host.recorder.requests.size(), 1u);
            EXPECT_EQ(host.recorder.requests.front(), *s.request);
        } else {
            EXPECT_TRUE(host.recorder.requests.empty());
        }
    }

    // Emptied, the list goes with its cursor; typed again, it comes back with its first row
    // selected.
    EXPECT_EQ(host.layouts, 1);
    host.edit->setText(QString());
    EXPECT_EQ(host.find->IsFindListShown(), 0);
    EXPECT_TRUE(host.list->isHidden());
    EXPECT_EQ(host.find->GetFindCursor(), -1);
    EXPECT_FALSE(host.find->PreTranslateKey(Qt::Key_Down));
    EXPECT_TRUE(host.find->PreTranslateKey(Qt::Key_Enter));
    EXPECT_TRUE(host.recorder.requests.empty());
    host.edit->setText(QStringLiteral("RSI"));
    EXPECT_EQ(host.layouts, 3);
    EXPECT_EQ(host.find->GetFindCursor(), 0);
    EXPECT_EQ(host.SelectedRow(), 0);
    EXPECT_TRUE(host.find->PreTranslateKey(Qt::Key_Enter));
    ASSERT_EQ(host.recorder.requests.size(), 1u);
    EXPECT_EQ(host.recorder.requests.front(), (AddRequest{2, 0, QStringLiteral("RSI"), -1, -1, 0}));
}
