// The tab control: tabs and pages, the tab count, silent and announced selection, user
// clicks, captions and kept values.
#include "FormTestSupport.h"

#include "FakeApplication.h"
#include "FakeComDialog.h"
#include "FakeScriptBridge.h"

#include "CommonKit/ContextMenu.h"

#include "FormContainers/StdTabCtrl.h"
#include "FormContainers/StdTabItem.h"

#include <QBuffer>
#include <QTest>

namespace {

// The placeholder in the tab control's tag takes further attributes. The three tabs differ on
// purpose: the first has a Name and a control, the second only a control, the third nothing.
const QString kTabForm = QStringLiteral(R"(<form Name="main" Left="0" Top="0" Width="400" Height="300"><controls><self>
    <Standard.TabCtrl.1 Name="tabs" Left="10" Top="10" Width="300" Height="200" %1>
      <controls>
        <Tab0 Name="Orders"><Test.Windowed.1 Name="a" Left="10" Top="10" Width="50" Height="20"/></Tab0>
        <Tab1><Test.Windowed.1 Name="b" Left="10" Top="10" Width="50" Height="20"/></Tab1>
        <Tab2/>
      </controls>
    </Standard.TabCtrl.1>
    </self></controls></form>)");

// The form is not loaded in SetUp, so a test can first set an application or a zoom, or load a
// form of its own.
class TabControlTest : public FormTest {
protected:
    // Answers false both when the form does not load and when "tabs" is missing or of another
    // class. Callers assert on it before they use the pointer.
    bool LoadTabs(const QString& attributes = {})
    {
        if (!Load(kTabForm.arg(attributes)))
            return false;
        tabs = dynamic_cast<CStdTabCtrl*>(Control(QStringLiteral("tabs")));
        return tabs != nullptr;
    }
    // The indexes of the pages that are not hidden.
    QList<int> ShownPages()
    {
        QList<int> shown;
        for (int i = 0; i < tabs->GetPanes().size(); ++i) {
            // isHidden looks at the page's own state, so the answer is right even when the host
            // window has not been shown; isVisible would be false for every page then.
            if (CStdTabItem* page = tabs->GetPage(i); page && !page->isHidden())
                shown.append(i);
        }
        return shown;
    }
    QStringList PaneNames()
    {
        QStringList names;
        tabs->GetPaneList(names);
        return names;
    }
    // Runs a method by name through the type info of the control. -1 means that the method is not
    // known, which keeps it apart from the answers 0 and 1 of the method itself.
    int Call(const QString& method, QVariantList args, QVariant* answer = nullptr)
    {
        CTypeInfo* info = tabs->GetTypeInfo(method);
        if (!info)
            return -1;
        void* result = nullptr;
        const int done = info->doFunction(tabs, &args, info->GetFormat(), result);
        // The raw result is turned into a QVariant only for callers that ask for it.
        if (answer)
            *answer = FakeScript::ValueOf(result);
        return done;
    }
    // Picks the OnSelchange calls out of all recorded ones and writes each as "old,new", so "0,2"
    // is a change from the first tab to the third. Tests clear engine.calls before the step they
    // look at.
    QStringList Selchanges()
    {
        QStringList events;
        for (const auto& call : engine.calls) {
            if (call.function == QLatin1String("OnSelchange"))
                events.append(QStringLiteral("%1,%2").arg(call.args.value(0).toInt()).arg(call.args.value(1).toInt()));
        }
        return events;
    }

    FakeScriptBridge bridge;
    // Belongs to the form loaded last, so it has to be looked up again after each load.
    CStdTabCtrl* tabs = nullptr;
};

} // namespace

TEST_F(TabControlTest, ANewControlHasThreeTabsWithTheFirstCurrentAndKeepsCurItem)
{
    ASSERT_TRUE(Load(QStringLiteral(R"(<form Name="main" Width="400" Height="300"><controls><self>
        <Standard.TabCtrl.1 Name="tabs" Width="300" Height="200"/></self></controls></form>)")));
    tabs = dynamic_cast<CStdTabCtrl*>(Control(QStringLiteral("tabs")));
    ASSERT_TRUE(tabs);
    EXPECT_EQ(PaneNames(), (QStringList{"Tab0", "Tab1", "Tab2"}));
    EXPECT_EQ(tabs->GetItemCount(), 3);
    EXPECT_EQ(tabs->GetCurSel(), 0);
    EXPECT_EQ(ShownPages(), QList<int>{0});
    // Without a Name in the form the caption is the name of the pane.
    EXPECT_EQ(tabs->GetPage(1)->m_strText, QStringLiteral("Tab1"));
    EXPECT_TRUE(tabs->m_arrKeepValue.contains(QStringLiteral("CurItem")));
    // The page starts below the tab row: 26 pixels and the row's indent.
    EXPECT_EQ(tabs->GetPage(0)->y(), 28);
}

TEST_F(TabControlTest, TheTabCountAppendsHiddenPagesAndDeletesFromTheEnd)
{
    ASSERT_TRUE(LoadTabs());
    const struct {
        int count;
        // The rows build on each other: from three tabs to five, down to two, then two again,
        // which must change nothing.
        QStringList panes;
    } rows[] = {
        {5, {"Tab0", "Tab1", "Tab2", "Tab3", "Tab4"}},
        {2, {"Tab0", "Tab1"}},
        {2, {"Tab0", "Tab1"}},
    };
    // Tab 1 is still there at every count in the table, so the selection must stay on it
    // throughout.
    ASSERT_EQ(tabs->setCurItem(QStringLiteral("1")), 1);
    for (const auto& row : rows) {
        EXPECT_EQ(tabs->setTabCount(QString::number(row.count)), 1);
        EXPECT_EQ(PaneNames(), row.panes) << row.count;
        EXPECT_EQ(tabs->GetItemCount(), row.count);
        // Only the current page shows, so the pages appended by the first row have to be created
        // hidden.
        EXPECT_EQ(ShownPages(), QList<int>{1}) << row.count;
        EXPECT_EQ(tabs->m_nCurItem, 1);
    }
    // The controls of the remaining pages stay; those of a deleted page go with it.
    EXPECT_NE(Control(QStringLiteral("b")), nullptr);
    // This removes the current tab itself, together with the page that holds "b".
    EXPECT_EQ(tabs->setTabCount(QStringLiteral("1")), 1);
    EXPECT_EQ(Control(QStringLiteral("b")), nullptr);
    // The journal entry shows that the control was really destroyed and did not merely vanish from
    // the lookup by name.
    EXPECT_TRUE(Journal().contains(QStringLiteral("Destroy b")));
    EXPECT_NE(Control(QStringLiteral("a")), nullptr);
}

TEST_F(TabControlTest, ANegativeTabCountIsRefusedFromTheFormFileAndFromTheScript)
{
    // From the form file: the control keeps its three tabs.
    ASSERT_TRUE(Load(QStringLiteral(R"(<form Name="main" Width="400" Height="300"><controls><self>
        <Standard.TabCtrl.1 Name="tabs" Width="300" Height="200" TabCount="-1"/></self></controls></form>)")));
    tabs = dynamic_cast<CStdTabCtrl*>(Control(QStringLiteral("tabs")));
    ASSERT_TRUE(tabs);
    EXPECT_EQ(PaneNames(), (QStringList{"Tab0", "Tab1", "Tab2"}));
    EXPECT_EQ(tabs->GetItemCount(), 3);
    // From the script on the live control: refused, and a later count counts from three.
    EXPECT_EQ(tabs->setTabCount(QStringLiteral("-1")), 0);
    // The refused value must not be stored. Otherwise the next call would count from -1 and not
    // add exactly one tab, "Tab3".
    EXPECT_EQ(tabs->m_nTabCount, 3);
    EXPECT_EQ(tabs->setTabCount(QStringLiteral("4")), 1);
    EXPECT_EQ(PaneNames(), (QStringList{"Tab0", "Tab1", "Tab2", "Tab3"}));
    EXPECT_EQ(tabs->GetItemCount(), 4);
    EXPECT_EQ(ShownPages(), QList<int>{0});
}

TEST_F(TabControlTest, CurItemSelectsSilentlyAndRefusesAnIndexOutsideTheTabs)
{
    ASSERT_TRUE(LoadTabs());
    Form()->SetScript(&engine);
    engine.calls.clear();
    const struct {
        const char* value;
        int answer;
        int current;
    } rows[] = {{"7", 0, 0}, {"-1", 0, 0}, {"1", 1, 1}, {"3", 0, 1}, {"2", 1, 2}};
    for (const auto& row : rows) {
        EXPECT_EQ(tabs->setCurItem(QLatin1String(row.value)), row.answer) << row.value;
        EXPECT_EQ(tabs->m_nCurItem, row.current) << row.value;
        EXPECT_EQ(ShownPages(), QList<int>{row.current}) << row.value;
    }
    EXPECT_TRUE(Selchanges().isEmpty());
}

TEST_F(TabControlTest, SetIndexAnnouncesTheChangeOnlyWhenAsked)
{
    ASSERT_TRUE(LoadTabs());
    Form()->SetScript(&engine);
    engine.calls.clear();
    // The arguments are the index and the flag to announce. The event arrives although the form's
    // load event has not run, unlike with a click.
    EXPECT_EQ(Call(QStringLiteral("SetIndex"), {2, 1}), 1);
    EXPECT_EQ(ShownPages(), QList<int>{2});
    EXPECT_EQ(Selchanges(), QStringList{"0,2"});

    engine.calls.clear();
    // Without the second argument the page changes but the script hears nothing.
    EXPECT_EQ(Call(QStringLiteral("SetIndex"), {1}), 1);
    EXPECT_EQ(ShownPages(), QList<int>{1});
    EXPECT_TRUE(Selchanges().isEmpty());

    // An index past the end is refused before anything happens, so the flag brings no event
    // either.
    EXPECT_EQ(Call(QStringLiteral("SetIndex"), {3, 1}), 0);
    EXPECT_EQ(ShownPages(), QList<int>{1});
    EXPECT_TRUE(Selchanges().isEmpty());
}

TEST_F(TabControlTest, AClickOnATabShowsItsPageAndFiresOnSelchangeOnceTheFormIsLoaded)
{
    ASSERT_TRUE(LoadTabs());
    Form()->SetScript(&engine);
    host->show();
    Form()->GetCtrlWindow()->show();
    // While the form loads the page changes silently.
    engine.calls.clear();
    // The rectangle is in the coordinates of the tab control, which is what mouseClick expects.
    const CRect second = tabs->GetItemRect(1);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, second.ToQRect().center());
    EXPECT_EQ(ShownPages(), QList<int>{1});
    EXPECT_TRUE(Selchanges().isEmpty());
    // Goes back to the first tab without an event, so that the next click is a change from 0 to 2.
    ASSERT_EQ(tabs->setCurItem(QStringLiteral("0")), 1);

    // From here on a click is announced to the script.
    Form()->InvokeOnLoadEvent();
    engine.calls.clear();
    const CRect third = tabs->GetItemRect(2);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, third.ToQRect().center());
    EXPECT_EQ(ShownPages(), QList<int>{2});
    EXPECT_EQ(tabs->m_nCurItem, 2);
    // Comparing the whole list also proves that the event came only once.
    EXPECT_EQ(Selchanges(), QStringList{"0,2"});

    // A click on the current tab changes nothing.
    engine.calls.clear();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, third.ToQRect().center());
    EXPECT_TRUE(Selchanges().isEmpty());
}

TEST_F(TabControlTest, PaneNamesBecomeTabCaptionsThatTheScriptReadsAndChanges)
{
    ASSERT_TRUE(LoadTabs());
    Form()->SetScript(&engine);
    EXPECT_EQ(tabs->GetPage(0)->m_strText, QStringLiteral("Orders"));
    // The pane is still found as "Tab0", for the Name changes only the caption. The attribute text
    // begins with a space so that it can follow the tag name directly.
    EXPECT_EQ(tabs->GetPaneArrtibute(tabs->GetPane(QStringLiteral("Tab0"))), QStringLiteral(" Name=\"Orders\""));
    // The tab is wide enough for its caption.
    EXPECT_GT(tabs->GetItemRect(0).Width(), QFontMetrics(tabs->font()).horizontalAdvance(QStringLiteral("Orders")));

    QVariant text;
    // No index is given here; tab 0, which is also the current one, is read.
    EXPECT_EQ(Call(QStringLiteral("GetTabHeaderText"), {}, &text), 1);
    EXPECT_EQ(text.toString(), QStringLiteral("Orders"));
    EXPECT_EQ(Call(QStringLiteral("SetTabHeaderText"), {2, QStringLiteral("Fills")}), 1);
    EXPECT_EQ(Call(QStringLiteral("GetTabHeaderText"), {2}, &text), 1);
    EXPECT_EQ(text.toString(), QStringLiteral("Fills"));
    // Reading past the last tab and writing to a negative index are both refused with 0.
    EXPECT_EQ(Call(QStringLiteral("GetTabHeaderText"), {3}), 0);
    EXPECT_EQ(Call(QStringLiteral("SetTabHeaderText"), {-1, QStringLiteral("x")}), 0);
}

TEST_F(TabControlTest, AKeptCurItemSelectsAValidTabOnlyWhileValuesAreKept)
{
    ASSERT_TRUE(LoadTabs());
    const struct {
        int keep;
        const char* property;
        const char* value;
        int answer;
        int current;
    } rows[] = {
        {1, "CurItem", "9", 1, 0}, {1, "CurItem", "-1", 1, 0}, {1, "Other", "2", 1, 0},
        {0, "CurItem", "1", 0, 0}, {1, "CurItem", "1", 1, 1},
    };
    for (const auto& row : rows) {
        tabs->m_bKeepValue = row.keep;
        EXPECT_EQ(tabs->OnLoadKeepValue(QLatin1String(row.property), QLatin1String(row.value), 0), row.answer)
            << row.property << " " << row.value;
        EXPECT_EQ(tabs->m_nCurItem, row.current) << row.property << " " << row.value;
    }

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Depth 0 writes the element without a leading tab. The CurItem "1" in it is the selection
    // left by the last row.
    EXPECT_EQ(tabs->OnSaveKeepValue(buffer, 0, 0), 1);
    const QByteArray bytes = buffer.data();
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    EXPECT_TRUE(text.startsWith(QLatin1String("<tabctrl Name=\"tabs\" CurItem=\"1\">\n"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QLatin1String("</tabctrl>\n"))) << text.toStdString();
}

TEST_F(TabControlTest, TheDesignersRenameAsksThePromptDialogForTheTabUnderTheClick)
{
    // Both fakes are locals of this test while the form lives on until TearDown, which is why the
    // form is detached from the application at the end.
    FakeApplication application;
    FakeComDialog prompt;
    application.dialogs.insert(QStringLiteral("Runtime.PromptDialog.1"), &prompt);
    form->SetApplication(&application);
    ASSERT_TRUE(LoadTabs());
    // The menu calls work with screen positions, so the middle of the second tab header is mapped
    // from the control.
    const CPoint onSecond = CPoint(tabs->mapToGlobal(tabs->GetItemRect(1).ToQRect().center()).x(),
                                   tabs->mapToGlobal(tabs->GetItemRect(1).ToQRect().center()).y());
    // The entry is offered on a tab header only.
    CContextMenu menu;
    CPoint at = onSecond;
    tabs->OnContextMenu(&menu, at);
    ASSERT_EQ(menu.GetCount(), 1);
    EXPECT_EQ(menu.GetText(0), QStringLiteral("Set Tab Name..."));
    EXPECT_EQ(menu.GetCommand(0), 10);
    CContextMenu none;
    // 150 pixels down is inside the page area, well below the tab row.
    CPoint below(tabs->mapToGlobal(QPoint(100, 150)).x(), tabs->mapToGlobal(QPoint(100, 150)).y());
    tabs->OnContextMenu(&none, below);
    EXPECT_EQ(none.GetCount(), 0);

    const struct {
        int answer;
        const char* caption;
    } rows[] = {{2, "Tab1"}, {1, "Fills"}};
    for (const auto& row : rows) {
        prompt.modalResult = row.answer;
        // The strings are set afresh in each pass, so the OLDVALUE and LAVEL checked below were
        // written by this pass.
        prompt.strings = {{QString(), QStringLiteral("Fills")}};
        tabs->OnSetTabName(10, QString(), onSecond);
        EXPECT_EQ(prompt.strings.value(QStringLiteral("OLDVALUE")), QStringLiteral("Tab1"));
        EXPECT_EQ(prompt.strings.value(QStringLiteral("LAVEL")), QStringLiteral("Name"));
        EXPECT_EQ(tabs->GetPage(1)->m_strText, QLatin1String(row.caption)) << row.answer;
    }
    // One dialog was given back per pass, also after the refused one.
    EXPECT_EQ(application.destroyedDialogs.size(), 2);
    // Must come before the fakes go out of scope, or the form would keep a pointer to a dead
    // object.
    form->SetApplication(nullptr);
}

TEST_F(TabControlTest, LinkInformationReachesTheCurrentPageAndEndsAtTheFirstControlThatKnowsAKey)
{
    // The text "-" marks a control that has received nothing. All four controls share the key
    // "code"; type "1" is used for the sender and "2" for the receivers.
    const QString edit = QStringLiteral(R"(<Standard.EditCtrl.1 Name="%1" Width="80" Height="20" Text="-"
                                           LinkInfoKey="code" LinkIOType="%2"/>)");
    ASSERT_TRUE(Load(QStringLiteral(R"(<form Name="main" Width="400" Height="300"><controls><self>
        <Standard.TabCtrl.1 Name="tabs" Width="300" Height="200"><controls>
          <Tab0>%1%2%3</Tab0><Tab1>%4</Tab1>
        </controls></Standard.TabCtrl.1></self></controls></form>)")
                         .arg(edit.arg(QStringLiteral("sender"), QStringLiteral("1")),
                              edit.arg(QStringLiteral("first"), QStringLiteral("2")),
                              edit.arg(QStringLiteral("second"), QStringLiteral("2")),
                              edit.arg(QStringLiteral("other"), QStringLiteral("2")))));
    tabs = dynamic_cast<CStdTabCtrl*>(Control(QStringLiteral("tabs")));
    ASSERT_TRUE(tabs);
    // Reads the texts through the Text property in the fixed order sender, first, second, other.
    const auto texts = [this] {
        QStringList shown;
        for (const char* name : {"sender", "first", "second", "other"}) {
            CCtrlBase* control = Control(QLatin1String(name));
            shown.append(control->GetTypeInfo(QStringLiteral("Text"))->getPropAsString(control));
        }
        return shown;
    };
    const struct {
        int page;
        const char* data;
        QStringList texts;
    } rows[] = {
        // A line without keys ends the data.
        {0, "\tlost\ncode\tA", {"-", "-", "-", "-"}},
        // The first control that knows a key ends it, whether it receives or not.
        {0, "price\tB\ncode\tC\ncode\tD", {"-", "-", "-", "-"}},
        {1, "price\tB\ncode\tE\ncode\tF", {"-", "-", "-", "E"}},
    };
    for (const auto& row : rows) {
        // Only the controls of the current page are reached, so the page decides who can receive.
        ASSERT_EQ(tabs->setCurItem(QString::number(row.page)), 1);
        QString data = QLatin1String(row.data);
        tabs->ApplyLinkInfo(nullptr, LINKINFO_SCOPE_FORM, data);
        EXPECT_EQ(texts(), row.texts) << row.data;
    }
    // Without the sending control in front, the first receiver takes the value.
    Control(QStringLiteral("sender"))->m_mapLinkKey.clear();
    ASSERT_EQ(tabs->setCurItem(QStringLiteral("0")), 1);
    QString data = QStringLiteral("code\tG");
    tabs->ApplyLinkInfo(nullptr, LINKINFO_SCOPE_FORM, data);
    // "first" takes G and ends the key, so "second" still has its "-". The E in "other" remains
    // from the last row of the table.
    EXPECT_EQ(texts(), (QStringList{"-", "G", "-", "E"}));
}

TEST_F(TabControlTest, TheTabRowIsTwentySixPixelsTallTimesTheZoomWithThePagesBelowIt)
{
    const struct {
        double zoom;
        int height;
    } rows[] = {{1.0, 26}, {1.5, 39}};
    for (const auto& row : rows) {
        CZoomRate zoom(row.zoom);
        // The zoom is set before the form is loaded, so the control is built with it: 26 x 1.5 =
        // 39.
        Form()->SetZoomRate(zoom);
        ASSERT_TRUE(LoadTabs());
        host->show();
        EXPECT_EQ(tabs->GetItemRect(0).Height(), row.height) << row.zoom;
        // A size change lays the pages out again below the row.
        tabs->resize(tabs->width() + 10, tabs->height() + 10);
        for (int i = 0; i < 3; ++i) {
            // The page is as large as the whole control and starts two pixels below the row, at 28
            // or 41.
            EXPECT_EQ(tabs->GetPage(i)->geometry(), QRect(0, row.height + 2, tabs->width(), tabs->height()))
                << row.zoom << " page " << i;
        }
        // Each zoom needs a fresh form. The framework calls SetUp before the first pass and
        // TearDown after the last, so this pair in between keeps the calls balanced.
        TearDown();
        SetUp();
    }
}

TEST(TabControlPage, TheFirstSizeChangeIsTheWholeSizeAndAZoomingFormMovesNothingThroughThePage)
{
    CCtrlBase control;
    control.m_nHAnchor = 2; // stretches with its parent
    control.m_rcReal = CRealRect(0, 0, 50, 20);
    // The pane is built by hand with one control, so the size rule is tested without a form or a
    // tab control.
    CContainerPane pane(QStringLiteral("Tab0"), 0);
    pane.m_arrCtrl.append(&control);
    const struct {
        int width;
        bool zooming;
        int controlWidth;
    } rows[] = {
        {300, false, 350}, // from nothing: the whole width is the change
        {300, false, 350}, // no change
        {310, true, 350},  // the zoom moves the controls, not the page
        {320, false, 360},
    };
    // Carries the size from one call to the next. It starts empty, so the first call adds the full
    // 300 to the 50 of the control.
    CRect last;
    for (const auto& row : rows) {
        PageSizeChanged(&pane, last, row.width, 200, row.zooming);
        EXPECT_EQ(control.m_rcReal.Width(), row.controlWidth) << row.width;
        // The size is recorded in the zooming row as well. That is why the step from 310 to 320
        // adds only 10, to 360, and not the 20 since the last row that moved the control.
        EXPECT_EQ(last, CRect(0, 0, row.width, 200));
    }
}
