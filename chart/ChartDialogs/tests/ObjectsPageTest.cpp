// The objects page's shell: its template and controls, the outlook bar's folders and skin,
// the after-edit kinds, the timed message, keys and double-clicks, design mode, the reset,
// the price and volume groups, and the page in the configuration frames.
#include "ConfigFrameSupport.h"
#include "ObjectsPageSupport.h"

#include "objects/IndicatePageTemplate.h"

#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/MessageDlg.h"
#include "ChartKernel/OutlookTLCtrl.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>

// A named namespace keeps the names used below out of the files compiled with this one.
namespace objects_page_test {

using namespace indicate_page;
using objects_tests::AddIndicator;
using objects_tests::AddPane;
using objects_tests::AddVolume;

// The helpers read m_page, so a page must have been made first, and after a second MakePage or
// MakeDefaultPage they answer for the page made last.
class ObjectsPage : public objects_tests::ObjectsPageTest {
protected:
    QWidget* Item(UINT id) const { return m_page->GetDlgItem(id); }
    // Asks for the control's own hidden flag and not for isVisible(), which would also depend on
    // the windows around it being shown. An id without a control counts as not visible.
    bool Visible(UINT id) const { return Item(id) && !Item(id)->isHidden(); }
    // Lists the titles in the bar's own order, so comparing the list checks the order of the
    // folders as well as their presence.
    QStringList Folders() const
    {
        QStringList titles;
        for (int i = 0; i < m_page->GetOutlookBar()->GetFolderCount(); ++i)
            titles << m_page->GetOutlookBar()->GetFolderName(i);
        return titles;
    }
};

TEST_F(ObjectsPage, EveryControlIsAddressableByItsTemplateId)
{
    CConfigSubIndicate& page = MakePage(m_chart);
    const chart_dialogs::DialogTemplate dialog = chart_dialogs::IndicatePageTemplate();
    EXPECT_EQ(dialog.units, QSize(395, 262));
    QSet<UINT> ids;
    for (const chart_dialogs::ControlTemplate& control : dialog.controls) {
        // Labels share IDC_STATIC, so they can neither be unique nor be found by id; the check for
        // duplicates would fail on them.
        if (control.id == IDC_STATIC)
            continue;
        EXPECT_FALSE(ids.contains(control.id)) << "twice: " << control.id;
        ids.insert(control.id);
        EXPECT_NE(page.GetDlgItem(control.id), nullptr) << control.id;
    }
    // The lower bound keeps the loop honest: an emptied template would run through it without a
    // single failed check.
    EXPECT_GE(ids.size(), 160);
    // 25065 names the title check box here, the user pane's template elsewhere.
    auto* title = qobject_cast<QCheckBox*>(page.GetDlgItem(IDC_TITLE));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("제목"));
    EXPECT_EQ(IDD_OBJ_USER, IDC_TITLE);
    EXPECT_NE(dynamic_cast<CColourPicker*>(page.GetDlgItem(IDC_VOLUME_UP1)), nullptr);
    EXPECT_NE(dynamic_cast<CLineStyleComboBox*>(page.GetDlgItem(IDC_BASE_STYLE)), nullptr);
    EXPECT_NE(dynamic_cast<CLineThickComboBox*>(page.GetDlgItem(IDC_STRATEGY_WEIGHT)), nullptr);
    auto* condition = qobject_cast<QComboBox*>(page.GetDlgItem(IDC_VOLUME_CONDITION));
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->count(), 6);
    EXPECT_EQ(condition->itemText(1), QStringLiteral("당일시가(가격동일)"));
    // The find box and the picker panes' place are there, the find list hidden.
    EXPECT_NE(qobject_cast<QLineEdit*>(page.GetDlgItem(IDC_FIND_EDIT)), nullptr);
    EXPECT_TRUE(page.GetDlgItem(IDC_FIND_LIST)->isHidden());
    ASSERT_NE(page.GetOutlookBar(), nullptr);
    // The bar is reached through its getter above and by its id here; both ways have to lead to
    // the same window.
    EXPECT_EQ(GetDlgCtrlID(page.GetOutlookBar()), int(IDC_OUTLOOK_BAR));
    // The preview is a window of one pixel at the corner.
    ASSERT_NE(page.GetPreviewWnd(), nullptr);
    EXPECT_EQ(page.GetPreviewWnd()->GetWindow()->geometry(), QRect(0, 0, 1, 1));
}

TEST_F(ObjectsPage, FoldersFollowTradeAlertDesignModeAndTheScreen)
{
    // One row per combination of settings, with the titles the bar shows and the codes the page
    // keeps beside them.
    struct Case {
        int tradeAlert;
        int designMode;
        const char* screen;
        QStringList folders;
        QList<int> codes;
    };
    const QString indicators = QStringLiteral("기술적지표"), signalFolder = QStringLiteral("기술적신호"),
                  regions = QStringLiteral("기술적구간"), investors = QStringLiteral("투자자동향"),
                  trading = QStringLiteral("시스템트레이딩"), user = QStringLiteral("사용자분석");
    // Titles and codes do not run in step. In the second row design mode adds the investors'
    // folder at index 3, giving six titles but still five codes, so code 4 belongs to the title at
    // index 4. The trading folder and its code 4 are missing on screen "0101", and trade alert
    // leaves two folders even with design mode on.
    const Case cases[] = {
        {0, 0, "1413", {indicators, signalFolder, regions, trading, user}, {1, 2, 3, 4, 10}},
        {0, 1, "1413", {indicators, signalFolder, regions, investors, trading, user}, {1, 2, 3, 4, 10}},
        {0, 0, "3403", {indicators, signalFolder, regions, trading, user}, {1, 2, 3, 4, 10}},
        {0, 1, "0101", {indicators, signalFolder, regions, investors, user}, {1, 2, 3, 10}},
        {1, 1, "1403", {indicators, user}, {1, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // The modes go in through MakePage's callback and not through the returned page, because
        // the folders are checked right after MakePage with no reload in between.
        CConfigSubIndicate& page = MakePage(m_chart, [&](CConfigSubIndicate& p) {
            p.SetTradeAlert(c.tradeAlert);
            p.SetPropertyDesignMode(c.designMode);
            p.SetChtTRNumber(QString::fromLatin1(c.screen));
        });
        EXPECT_EQ(Folders(), c.folders);
        EXPECT_EQ(page.GetFolderCodes(), c.codes);
    }

    // In the solo dialog the page takes the dialog's trade-alert mode.
    CConfigSoloDlg solo;
    solo.SetTradeAlert(1);
    CConfigSubIndicate page(&solo);
    page.SetChart(&m_chart);
    ASSERT_TRUE(page.Create(CConfigSubIndicate::kPageId, &solo));
    EXPECT_EQ(page.IsTradeAlert(), 1);
    EXPECT_EQ(page.GetOutlookBar()->GetFolderCount(), 2);
}

TEST_F(ObjectsPage, SkinNumberComesFromTheUserFolderAndTheColoursFromTheSystemFolder)
{
    // Files written by Python in UTF-16LE with the mark and in code page 949.
    QString system = QStringLiteral("[FRAMESKIN]\r\nSelect=0\r\n");
    // Colour k + 1 goes to the k-th key of skin 2, so TASKNormalStart2 is 1 and TASKBack2 is 12.
    // Twelve different values make a colour that lands in the wrong place visible.
    for (int k = 0; k < 12; ++k) {
        static const char* const keys[] = {"NormalStart", "NormalEnd", "NormalText", "HotStart",     "HotEnd", "HotText",
                                           "Sect",        "SectText",  "NormalBorder", "HotBorder", "Text",   "Back"};
        system += QStringLiteral("TASK%1%2=%3\r\n").arg(QString::fromLatin1(keys[k])).arg(2).arg(k + 1);
    }
    // The system file says Select=0 and has colours for number 2 alone, so the colours 1 to 12
    // appear only if the number 2 comes from the user's file.
    ASSERT_TRUE(dialog_tests::WriteTextWithPython(m_sys.filePath(QStringLiteral("FrameSkins.inf")), system,
                                                  "utf-16-le"));
    // TASKBack2=999 is a decoy: the last colour must come out as the system file's 12, since the
    // user's file gives the number and not the colours.
    ASSERT_TRUE(dialog_tests::WriteTextWithPython(m_user.filePath(QStringLiteral("FrameSkins.inf")),
                                                  QStringLiteral("[FRAMESKIN]\r\nSelect=2\r\nTASKBack2=999\r\n"),
                                                  "cp949"));
    CConfigSubIndicate& page = MakePage(m_chart);
    const COutlookTLCtrl& bar = *page.GetOutlookBar();
    // A reference, not a copy, so the checks after ChangeButtonSkin below see the new colours
    // through the same name.
    const auto& c = bar.m_btnColors;
    EXPECT_EQ((QList<COLORREF>{c.normalTop, c.normalBottom, c.normalText, c.hoverTop, c.hoverBottom, c.hoverText,
                               bar.m_crItemBack, bar.m_crItemText, c.normalLine, c.hoverFrame, bar.m_crSubItemText,
                               bar.m_crItemsBack}),
              (QList<COLORREF>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // The current folder's button is drawn as a normal one.
    EXPECT_EQ((QList<COLORREF>{c.currentTop, c.currentBottom, c.currentText}), (QList<COLORREF>{1, 2, 3}));
    // The link text has no key of its own here; it takes the value of "Text", the same 11 as the
    // sub-item text.
    EXPECT_EQ(bar.m_crLinkText, COLORREF(11));

    // Without the user's file the system's number 0 has no colours: the defaults.
    QFile::remove(m_user.filePath(QStringLiteral("FrameSkins.inf")));
    // The skin is looked up again by this call, so the file has to be gone before it.
    page.ChangeButtonSkin(1);
    EXPECT_EQ((QList<COLORREF>{c.normalTop, c.hoverBottom, bar.m_crItemBack, c.normalLine, bar.m_crItemsBack}),
              (QList<COLORREF>{0xCE966D, 0x915140, 0xF7E8D6, 0xD3D3D3, 0xFFFFFF}));
}

// The merge is not symmetric and does not simply take the larger kind. Pending 1 with 2 gives 3
// and pending 1 with 5 gives 6, but pending 3 with 1 gives 1, while pending 1 with 3 stays 1.
// Merging 0 keeps a pending kind above 0, and merging -1 gives -1 from every row.
TEST_F(ObjectsPage, MergesAfterEditKindsByItsOwnTable)
{
    // Rows: the pending kind -1 to 6; columns: the kind merged, -1 to 6.
    const int expected[8][8] = {
        {-1, 0, 1, 2, 3, 4, 5, 6}, // -1
        {-1, 0, 1, 2, 3, 4, 5, 6}, // 0
        {-1, 1, 1, 3, 1, 1, 6, 6}, // 1
        {-1, 2, 3, 2, 2, 2, 5, 6}, // 2
        {-1, 3, 1, 2, 3, 4, 5, 6}, // 3
        {-1, 4, 1, 2, 3, 4, 5, 6}, // 4
        {-1, 5, 6, 5, 5, 5, 5, 6}, // 5
        {-1, 6, 1, 2, 3, 4, 5, 6}, // 6
    };
    // The page is never created as a window and has no chart: the merge depends on the pending
    // kind and the argument alone.
    CConfigSubIndicate page;
    for (int pending = -1; pending <= 6; ++pending) {
        for (int code = -1; code <= 6; ++code) {
            // The pending kind is set anew for every cell, so no result can lean on the merge
            // before it. Both indexes are shifted by one because the kinds start at -1.
            page.SetPropertyAfterEvent(EnPropertyAfterType(pending));
            EXPECT_EQ(page.UnionPropertyEvent(code), expected[pending + 1][code + 1])
                << "pending " << pending << ", merged " << code;
        }
    }
}

TEST_F(ObjectsPage, TimedMessageIsNeverReplacedWhileShowing)
{
    CConfigSubIndicate& page = MakePage(m_chart);
    CMessageDlg& message = *page.GetMessageDlg();
    EXPECT_FALSE(message.isVisible());
    page.DisplayUserMessage(QStringLiteral("해당 파일이 존재하지 않습니다"), CConfigSubIndicate::kMessageTime);
    EXPECT_TRUE(message.isVisible());
    EXPECT_EQ(message.GetMessage(), QStringLiteral("해당 파일이 존재하지 않습니다"));
    // The time passed in was kMessageTime, so this also pins that constant to 1500 milliseconds.
    EXPECT_EQ(message.GetDisplayTime(), 1500);
    EXPECT_TRUE(message.IsTimerRunning());

    // The second text is dropped, not queued: after the first message has gone it does not turn up
    // by itself.
    page.DisplayUserMessage(QStringLiteral("파일 열기 오류"), 1500);
    EXPECT_EQ(message.GetMessage(), QStringLiteral("해당 파일이 존재하지 않습니다"));
    // An empty text takes a message showing away; with none showing it is shown.
    page.DisplayUserMessage(QString(), 1500);
    EXPECT_FALSE(message.isVisible());
    page.DisplayUserMessage(QString(), 1500);
    EXPECT_TRUE(message.isVisible());
    // The timer message is sent by hand, so the test sees the message time out without waiting
    // 1500 milliseconds.
    SendMessage(message.GetSafeHwnd(), WM_TIMER, CMessageDlg::kTimerId, 0);
    EXPECT_FALSE(message.isVisible());
    // Once the timer has hidden the message a new text is accepted again, which the call made
    // while one was showing was not.
    page.DisplayUserMessage(QStringLiteral("파일 저장 오류"), 1500);
    EXPECT_EQ(message.GetMessage(), QStringLiteral("파일 저장 오류"));
}

TEST_F(ObjectsPage, KeysAreSwallowedDeleteAndDoubleClickDeleteObjects)
{
    CConfigSubIndicate& page = MakeDefaultPage();
    page.AddChartObject(2, 4, QStringLiteral("MACD"), -1, -1, 0);
    page.AddChartObject(2, 4, QStringLiteral("RSI"), -1, -1, 0);
    // The default page has two panes, price and volume, and each call above opens a pane of its
    // own: 2 + 2 = 4.
    ASSERT_EQ(Tree().topLevelItemCount(), 4);

    // Escape and Enter never leave the page, wherever the focus is.
    auto* edit = qobject_cast<QLineEdit*>(Item(IDC_FIND_EDIT));
    // The tree and the edit field handle Escape and Enter differently by themselves, so both are
    // tried. m_host counts the keys and OK presses that get out of the page.
    for (QWidget* focus : {static_cast<QWidget*>(&Tree()), static_cast<QWidget*>(edit)}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        QTest::keyClick(focus, Qt::Key_Return);
    }
    EXPECT_EQ(m_host.keys, 0);
    EXPECT_EQ(m_host.okPresses, 0);

    // Delete deletes the selected object only while the tree has the focus.
    Select(Child(3, 0));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(Tree().topLevelItemCount(), 4);
    Tree().setFocus();
    QTest::keyClick(&Tree(), Qt::Key_Delete);
    // RSI was the one object of its pane, so the pane goes with it and the tree falls from four
    // rows to three.
    EXPECT_EQ(Tree().topLevelItemCount(), 3);
    EXPECT_EQ(Chart(), "[가격차트,가격이동평균@1] [거래량@0] [MACD@0]");

    // A double-click (through the window, as the system delivers one) on a pane neither
    // deletes nor folds it; on an object it deletes that object.
    const auto doubleClick = [this](QWidget* widget, QPoint at) {
        // The position is translated into m_host's coordinates because the event goes to the
        // window, which then finds the widget under the point itself.
        QTest::mouseDClick(m_host.windowHandle(), Qt::LeftButton, {}, widget->mapTo(&m_host, at));
    };
    // The pane has to be open: a tree widget folds or unfolds a parent row on a double-click by
    // default, and a child of a folded row has no rectangle to click on below.
    Root(2)->setExpanded(true);
    doubleClick(Tree().viewport(), Tree().visualItemRect(Root(2)).center());
    EXPECT_EQ(Tree().topLevelItemCount(), 3);
    EXPECT_TRUE(Root(2)->isExpanded());
    doubleClick(Tree().viewport(), Tree().visualItemRect(Child(2, 0)).center());
    EXPECT_EQ(Tree().topLevelItemCount(), 2);
    EXPECT_EQ(Chart(), "[가격차트,가격이동평균@1] [거래량@0]");

    // The find list never gets a double-click.
    struct Counter : QObject {
        int presses = 0;
        int doubleClicks = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            presses += event->type() == QEvent::MouseButtonPress ? 1 : 0;
            doubleClicks += event->type() == QEvent::MouseButtonDblClick ? 1 : 0;
            // Returning false lets the event go on, so the counter watches the list without
            // changing how it behaves.
            return false;
        }
    } counter;
    auto* list = qobject_cast<QAbstractItemView*>(Item(IDC_FIND_LIST));
    ASSERT_NE(list, nullptr);
    // The find list starts hidden; it has to be shown and on top, or the click would land on
    // whatever lies at that point.
    list->show();
    list->raise();
    // Qt asks the filter installed last first, so the counter sees what reaches the viewport
    // before any filter installed on it earlier.
    list->viewport()->installEventFilter(&counter);
    doubleClick(list->viewport(), QPoint(5, 5));
    // Presses must have arrived, otherwise a count of zero double-clicks would also be reached by
    // a click that missed the list.
    EXPECT_GT(counter.presses, 0);
    EXPECT_EQ(counter.doubleClicks, 0);
}

// Neither switch disables anything alone; of the four combinations only design mode together with
// data binding does. The find box stays usable even then.
TEST_F(ObjectsPage, DesignModeWithBindingDisablesTheEditing)
{
    struct Case {
        int designMode;
        int dataBinding;
        bool enabled;
    };
    for (const Case c : {Case{0, 0, true}, Case{1, 0, true}, Case{0, 1, true}, Case{1, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.designMode << c.dataBinding);
        CConfigSubIndicate& page = MakePage(m_chart, [&](CConfigSubIndicate& p) {
            p.SetPropertyDesignMode(c.designMode);
            p.SetPropertyDataBinding(c.dataBinding);
        });
        EXPECT_EQ(page.GetOutlookBar()->isEnabled(), c.enabled);
        for (const UINT id : {IDC_MA_GRID, IDC_OBJECT_TREE, IDC_RESET_OBJECT, IDC_SAVE_DEFAULT, IDC_BASE_ADD,
                              IDC_BASE_DELETE, IDC_BASE_DELETE_ALL})
            EXPECT_EQ(Item(id)->isEnabled(), c.enabled) << id;
        EXPECT_TRUE(Item(IDC_FIND_EDIT)->isEnabled());
    }
}

TEST_F(ObjectsPage, ResetPutsBackTheDefaultObjectsAndRecordsItsKind)
{
    // Each row gives the kind pending before the reset, whether the chart holds a comparison, and
    // the kind afterwards. The result is not what UnionPropertyEvent gives for kind 4: that would
    // make 4 out of pending 0 and 2 out of pending 2, where the reset records 1 and 3.
    struct Case {
        const char* name;
        int pending;
        bool compared;
        int after;
    };
    const Case cases[] = {
        {"nothing pending", -1, false, 4}, {"armed", 0, false, 1},       {"moved", 1, false, 1},
        {"changed", 2, false, 3},          {"both", 3, false, 4},        {"data", 5, false, 5},
        {"a comparison chart", -1, true, 5}, {"a comparison chart, changed", 2, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CConfigSubIndicate& page = MakeDefaultPage();
        page.AddChartObject(2, 4, QStringLiteral("MACD"), -1, -1, 0);
        Select(Child(2, 0));
        if (c.compared) {
            // Changes the shared m_chart. The comparison rows stand last in the table, so no row
            // without a comparison runs after this option has been set.
            m_chart.m_price.m_priceOption1 = 3;
            AddIndicator(m_chart.m_price, QStringLiteral("KOSPI"), 2, 3);
        }
        // Set after the object was added and selected, so that nothing those steps record can
        // stand in for the row's pending kind.
        page.SetPropertyAfterEvent(EnPropertyAfterType(c.pending));
        // The argument 1 asks for the reset; with 0, as further down, the page just loads the
        // chart it has.
        page.ReloadIndicatePage(1);
        EXPECT_EQ(Chart(), "[가격차트,가격이동평균@1] [거래량@0]");
        EXPECT_EQ(Shown(), "가격차트:0[가격차트:0,가격이동평균:102] 거래량:1[거래량:1]");
        // MACD was selected and is gone after the reset, so the selection moves to the moving
        // average in the price pane.
        EXPECT_EQ(Tree().currentItem(), Child(0, 1));
        EXPECT_EQ(page.GetSelName(), QStringLiteral("가격이동평균"));
        EXPECT_EQ(Pending(), c.after);
    }

    // Without a reset the page shows another chart as it is; the kind stays.
    CConfigSubIndicate& page = *m_page;
    // The page keeps a pointer to this local chart. That is why m_page is reset at the end of the
    // test, before "other" goes out of scope.
    CProperty_BASE other;
    other.m_price.m_layerId = 0;
    AddIndicator(AddPane(other), QStringLiteral("OBV"), 0);
    page.SetChart(&other);
    page.ReloadIndicatePage(0);
    EXPECT_EQ(Shown(), "가격차트:0[가격차트:0] OBV:1[OBV:2]");
    // The 5 is left from the table's last row; a plain load does not touch the pending kind.
    EXPECT_EQ(Pending(), 5);
    m_page.reset();
}

TEST_F(ObjectsPage, VolumeShowsItsGroupWithGreyBaseValuesAndThePriceShowsNone)
{
    CConfigSubIndicate& page = MakeDefaultPage();
    // The values are written straight into the chart after the page was made, so they reach the
    // controls only with the reload and the selection below.
    CProperty_VOLUME& volume = *m_chart.m_yLayers[0].m_volume.get();
    volume.m_volumeOption2 = 2;  // "등고선"
    volume.m_volumeOption3 = 4;  // "전일고가"
    volume.m_volumeOption4 = 0x123456;
    volume.m_volumeOption6 = 3;
    volume.m_volumeOption9 = 0;  // no title
    volume.m_volumeOption11 = 1; // three-dimensional
    volume.m_barGroup2Fill = 0;
    volume.m_barGroup3InsideColor = 0x654321;
    page.ReloadIndicatePage(0);
    Select(Child(1, 0));

    EXPECT_EQ(qobject_cast<QComboBox*>(Item(IDC_VOLUME_TYPE))->currentIndex(), 2);
    EXPECT_EQ(qobject_cast<QComboBox*>(Item(IDC_VOLUME_CONDITION))->currentIndex(), 4);
    EXPECT_EQ(dynamic_cast<CColourPicker*>(Item(IDC_LINE_COLOUR))->GetColour(), COLORREF(0x123456));
    EXPECT_EQ(dynamic_cast<CLineThickComboBox*>(Item(IDC_LINE_WEIGHT))->GetCurLineThick(), 3);
    EXPECT_FALSE(qobject_cast<QCheckBox*>(Item(IDC_TITLE))->isChecked());
    EXPECT_TRUE(qobject_cast<QCheckBox*>(Item(IDC_VOLUME_3D))->isChecked());
    EXPECT_FALSE(qobject_cast<QCheckBox*>(Item(IDC_VOLUME_DOWN_FILL))->isChecked());
    EXPECT_EQ(dynamic_cast<CColourPicker*>(Item(IDC_VOLUME_SAME2))->GetColour(), COLORREF(0x654321));
    // The labels of variable slots 3 and 4 name the two combos; the variables are hidden.
    EXPECT_EQ(qobject_cast<QLabel*>(Item(IDC_VAR_LABEL[2]))->text(), QStringLiteral("타입"));
    EXPECT_EQ(qobject_cast<QLabel*>(Item(IDC_VAR_LABEL[3]))->text(), QStringLiteral("표현방법"));
    EXPECT_TRUE(Visible(IDC_VAR_LABEL[2]) && Visible(IDC_VAR_LABEL[3]));
    // The labels of slots 3 and 4 are borrowed for the combos, so the edit fields of all the slots
    // must be out of the way.
    for (const UINT id : IDC_VAR_EDIT)
        EXPECT_FALSE(Visible(id)) << id;
    // The base values are there, grey.
    for (const UINT id : {IDC_BASE_LIST, IDC_BASE_VALUE, IDC_BASE_LINE, IDC_BASE_ADD, IDC_BASE_DELETE_ALL}) {
        EXPECT_TRUE(Visible(id)) << id;
        EXPECT_FALSE(Item(id)->isEnabled()) << id;
    }

    // The price: no setting control of the right side nor of the base values, no buttons.
    Select(Child(0, 0));
    // 237 is in dialog units and has to be converted to pixels before it can be compared with
    // widget geometry.
    const int right = page.MapDialogRect(QRect(237, 0, 1, 1)).x();
    // Direct children only: a nested widget's x is relative to its own parent and cannot be
    // compared with the page's column.
    for (QWidget* control : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->geometry().x() >= right) {
            EXPECT_TRUE(control->isHidden()) << GetDlgCtrlID(control);
        }
    }
    EXPECT_FALSE(Visible(IDC_BASE_LIST));
    EXPECT_FALSE(Visible(IDC_RESET_OBJECT) || Visible(IDC_SAVE_DEFAULT));
}

TEST_F(ObjectsPage, AVolumePaneAfterAnUnnamedPaneShowsTheGroupWithoutItsValues)
{
    // This pane gets no object and so has no name. The tree stops there, and the volume pane
    // behind it gets no row either.
    AddPane(m_chart);
    AddVolume(AddPane(m_chart), 0).m_volumeOption2 = 3;
    CConfigSubIndicate& page = MakePage(m_chart);
    EXPECT_EQ(Shown(), "가격차트:0[가격차트:0]");
    EXPECT_EQ(page.GetVolumeBlockIndex(), -1);
    // Called directly because there is no volume row to select. With a block index of -1 the group
    // is shown, but the chart's type 3 does not reach the combo.
    page.LoadVolume_Ctrl();
    EXPECT_TRUE(Visible(IDC_VOLUME_TYPE));
    EXPECT_NE(qobject_cast<QComboBox*>(Item(IDC_VOLUME_TYPE))->currentIndex(), 3);
}

TEST_F(ObjectsPage, WithoutAPreviewTheObjectsStayAsTheyAre)
{
    // Has to come before the page is made, since the page asks for its preview while it is being
    // set up.
    SetPreviewChartMaker(nullptr);
    AddIndicator(AddPane(m_chart), QStringLiteral("MACD"), 0);
    CConfigSubIndicate& page = MakePage(m_chart);
    EXPECT_EQ(page.GetPreviewWnd(), nullptr);
    EXPECT_EQ(Shown(), "가격차트:0[가격차트:0] MACD:1[MACD:2]");
    // Add, delete and reset all need the preview. Without one they leave tree and chart alone,
    // record no kind and show no message box.
    page.AddChartObject(2, 4, QStringLiteral("RSI"), -1, -1, 0);
    Select(Child(1, 0));
    page.DeleteChartObject();
    page.ReloadIndicatePage(1);
    EXPECT_EQ(Shown(), "가격차트:0[가격차트:0] MACD:1[MACD:2]");
    EXPECT_EQ(Chart(), "[가격차트] [MACD@0]");
    EXPECT_EQ(Pending(), -1);
    EXPECT_TRUE(m_boxes.texts.isEmpty());
}

// The page in the frames: made with the frame's settings, reset and reloaded by them.
class ObjectsPageInFrames : public config_tests::FrameFixture {};

TEST_F(ObjectsPageInFrames, TheFramesMakeThePageAndDriveItsReload)
{
    using namespace config_tests;
    {
        SCOPED_TRACE("the full page stack");
        // The screen is declared before the frame in both blocks, so the charts outlive the frame
        // that points at them.
        Screen screen(1);
        screen.Record(0).m_price.m_layerId = 0;
        CConfigMainFrameDlg frame;
        OpenAsTheChartControl(frame, screen, {.kind = 1, .designMode = 1, .selectKind = 2});
        // The accounts are given to the frame before it is shown and must turn up in the page's
        // combo, with the first one chosen.
        frame.SetAccountList({QStringLiteral("111-22"), QStringLiteral("333-44")});
        ASSERT_TRUE(ShowFrame(frame));
        CConfigMainDlg* main = frame.GetConfigMainDlg();
        auto* page = dynamic_cast<CConfigSubIndicate*>(PageOf(*main, IDD_CONFIG_PAGE_OBJECTS));
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(page->GetChart(), &screen.Record(0));
        EXPECT_EQ(page->GetOwnerDlg(), main);
        EXPECT_EQ(page->GetOutlookBar()->GetFolderCount(), 5); // the investors' folder of design mode
        auto* accounts = qobject_cast<QComboBox*>(page->GetDlgItem(IDC_ACCOUNT));
        EXPECT_EQ(accounts->count(), 2);
        EXPECT_EQ(accounts->currentText(), QStringLiteral("111-22"));
        // "설정초기화" on the page: its reset, the chart's default objects (kind 4).
        Press(*main, IDC_CONFIG_RESET);
        // The frame's reset button ends in the same state as the page's own reset with nothing
        // pending: kind 4 and the moving average selected.
        EXPECT_EQ(int(page->GetPropertyAfterEvent()), 4);
        EXPECT_EQ(page->GetSelName(), QStringLiteral("가격이동평균"));
    }
    {
        SCOPED_TRACE("the solo dialog");
        Screen screen(1);
        CProperty_BASE& chart = screen.Record(0);
        chart.m_price.m_layerId = 0;
        objects_tests::AddIndicator(objects_tests::AddPane(chart), QStringLiteral("MACD"), 0);
        CConfigMainFrameDlg frame;
        OpenAsTheChartControl(frame, screen, {.kind = 8});
        // The selection is handed over as "macd" in lower case and still lands on the object named
        // "MACD" in the second pane.
        frame.SetChartSELKindInfo(0, QStringLiteral("macd"), 2, 1, 0, 100);
        // Set on the solo dialog before the frame is shown; the page takes it over, which leaves
        // it the two trade-alert folders.
        frame.GetConfigSoloDlg()->SetTradeAlert(1);
        ASSERT_TRUE(ShowFrame(frame));
        auto* page = dynamic_cast<CConfigSubIndicate*>(frame.GetConfigSoloDlg()->Page());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->IsTradeAlert(), 1);
        EXPECT_EQ(page->GetOutlookBar()->GetFolderCount(), 2);
        QTreeWidget* tree = page->GetObjectTree();
        ASSERT_EQ(tree->topLevelItemCount(), 2);
        EXPECT_EQ(tree->currentItem(), tree->topLevelItem(1)->child(0));
        EXPECT_EQ(page->GetSelLayer(), 1);
    }
}

} // namespace objects_page_test
