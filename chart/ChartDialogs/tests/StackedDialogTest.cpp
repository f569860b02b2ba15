/*
 * Checks the stacked dialog by the exact order of its notifications: the host and its pages append
 * to one shared string list, and a test compares that list after each action. Templates are
 * registered before the host window is created, since host and pages are both built from them by
 * id. A test then adds pages, empties the list of the setup's entries and acts. The last test
 * needs no host and creates bare pages from ids and names.
 */
#include "DialogTestSupport.h"

#include "ChartDialogs/StackedDialog.h"

#include "platform/MessageBox.h"
#include "platform/WinMessages.h"
#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

using chart_dialogs::ControlTemplate;
using chart_dialogs::DialogTemplate;

namespace {

constexpr UINT kHost = 9200;
constexpr UINT kPlaceholder = 9299;
constexpr UINT kPageA = 9201;
constexpr UINT kPageB = 9202;
constexpr UINT kPageC = 9203;
// No template is registered under this id, so a page asked for with it gets no window.
constexpr UINT kNoTemplate = 9209;

void AddStackedTemplates()
{
    DialogTemplate host;
    host.units = QSize(200, 120);
    // The placeholder stands away from the origin, so a page left at (0, 0) would fail the
    // position check.
    host.controls = {{kPlaceholder, QStringLiteral("Static"), QString(), QRect(12, 8, 150, 90)}};
    dialog_tests::AddProgramTemplate(kHost, host);
    // Widths grow by 10 per id: 60, 70 and 80 dialog units. The last test works the width out from
    // the id, so the three ids must stay consecutive and in this order.
    int width = 60;
    for (const UINT id : {kPageA, kPageB, kPageC}) {
        DialogTemplate page;
        page.units = QSize(width, 40);
        page.style = WS_CHILD;
        // The key press test fetches this edit by its id, 1.
        page.controls = {{1, QStringLiteral("Edit"), QString(), QRect(2, 2, 40, 12)}};
        dialog_tests::AddProgramTemplate(id, page);
        width += 10;
    }
}

// A page that writes each notification into the log as "<what> <id>".
class LoggingPage : public TStackedPage {
public:
    LoggingPage(UINT id, QStringList& log) : TStackedPage(id), m_id(id), m_log(log) {}
    // Writes through the log reference, so the list must outlive the page.
    ~LoggingPage() override { note("deleted"); }
    void OnSetActive() override { note("set-active"); }
    void OnKillActive() override { note("kill-active"); }
    void OnCreatePage() override { note("create"); }
    void OnDestroyPage() override { note("destroy"); }

private:
    void note(const char* what) { m_log << QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(m_id); }
    UINT m_id;
    QStringList& m_log;
};

class LoggingHost : public TStackedDialog {
public:
    LoggingHost() : TStackedDialog(kPlaceholder, kHost) {}
    // The log is a member of this class and is destroyed before the base destructor runs. Flushing
    // here ends the pages while the log can still take their last entries.
    ~LoggingHost() override { flushPages(); }
    QStringList log;

    void flushPages() { flush(); }

protected:
    // The page is handed over as a raw pointer; the "deleted" entries in the tests show that the
    // host deletes it.
    TStackedPage* CreatePage(UINT id) override { return new LoggingPage(id, log); }
    void OnPageChanged(UINT id, BOOL activated) override
    {
        log << QStringLiteral("%1 %2").arg(activated ? QStringLiteral("shown") : QStringLiteral("hidden")).arg(id);
    }
};

struct StackedDialog : ::testing::Test {
    void SetUp() override
    {
        AddStackedTemplates();
        ASSERT_TRUE(host.Create(kHost, nullptr));
    }
    // The log since the last call.
    QStringList Take()
    {
        // The copy has to be made before the clear. Tests also call this just to drop the entries
        // of their setup.
        QStringList taken = host.log;
        host.log.clear();
        return taken;
    }
    LoggingHost host;
};

} // namespace

TEST_F(StackedDialog, AnEmptyHostDoesNothing)
{
    host.SetPage(kPageA);
    host.SetPage();
    host.SetFirstPage();
    host.SetNextPage();
    EXPECT_TRUE(Take().isEmpty());
    EXPECT_EQ(host.GetPage(), nullptr);
    EXPECT_EQ(host.GetPage(kPageA), nullptr);
}

TEST_F(StackedDialog, PagesAreMadeHiddenAtThePlaceholderWithTheirOwnSize)
{
    TStackedPageHelper* a = host.AddPage(kPageA);
    TStackedPageHelper* b = host.AddPage(kPageB);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(Take(), (QStringList{"create 9201", "create 9202"}));
    const QPoint corner = host.GetDlgItem(kPlaceholder)->geometry().topLeft();
    EXPECT_EQ(a->GetPage()->pos(), corner);
    EXPECT_EQ(b->GetPage()->pos(), corner);
    // The template's size is in dialog units, so the page itself converts 60 x 40 to pixels for
    // the comparison.
    EXPECT_EQ(a->GetPage()->size(), a->GetPage()->MapDialogRect(QRect(0, 0, 60, 40)).size());
    EXPECT_NE(a->GetPage()->size(), b->GetPage()->size());
    EXPECT_FALSE(a->GetPage()->isVisible());
    EXPECT_EQ(a->GetPage()->parentWidget(), &host);
    EXPECT_EQ(a->m_pOwner, &host);
    EXPECT_EQ(a->GetPage()->GetPropertyAfterEvent(), enPropertyAfterNone);
}

TEST_F(StackedDialog, SetPageAlwaysHidesThenShows)
{
    // A child widget is not visible while its parent is hidden, so the visibility checks below
    // need the host shown.
    host.show();
    TStackedPageHelper* a = host.AddPage(kPageA);
    TStackedPageHelper* b = host.AddPage(kPageB);
    Take();
    struct Step {
        const char* what;
        std::function<void()> act;
        QStringList log;
        TStackedPageHelper* shown;
    };
    // The steps share one host, and each starts from the page the step before left shown. Showing
    // the shown page again still hides it first, an unknown id leaves no page shown, and next then
    // starts at the first page. Deactivating B's entry hides A, the page shown at that moment.
    const Step steps[] = {
        {"show A", [&] { host.SetPage(kPageA); }, {"set-active 9201", "shown 9201"}, a},
        {"A again", [&] { host.SetPage(kPageA); },
         {"kill-active 9201", "hidden 9201", "set-active 9201", "shown 9201"}, a},
        {"next", [&] { host.SetNextPage(); }, {"kill-active 9201", "hidden 9201", "set-active 9202", "shown 9202"}, b},
        {"next wraps", [&] { host.SetNextPage(); },
         {"kill-active 9202", "hidden 9202", "set-active 9201", "shown 9201"}, a},
        {"unknown id", [&] { host.SetPage(kPageC); }, {"kill-active 9201", "hidden 9201"}, nullptr},
        {"next with none shown", [&] { host.SetNextPage(); }, {"set-active 9201", "shown 9201"}, a},
        {"entry's deactivate", [&] { b->Deactivate(); }, {"kill-active 9201", "hidden 9201"}, nullptr},
        {"entry's activate", [&] { b->Activate(); }, {"set-active 9202", "shown 9202"}, b},
        {"hide", [&] { host.SetPage(); }, {"kill-active 9202", "hidden 9202"}, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(Take(), step.log);
        EXPECT_EQ(host.GetPage(), step.shown);
        // With no page expected, the entry is null and both pages must be invisible.
        EXPECT_EQ(a->GetPage()->isVisible(), step.shown == a);
        EXPECT_EQ(b->GetPage()->isVisible(), step.shown == b);
    }
}

TEST_F(StackedDialog, TheFirstOfTwoEntriesWithOneIdIsUsed)
{
    TStackedPageHelper* first = host.AddPage(kPageA);
    TStackedPageHelper* second = host.AddPage(kPageA);
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(host.GetPage(kPageA), first);
    host.SetPage(kPageA);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
}

TEST_F(StackedDialog, DeletingAndDestroyingEndEveryPageInOrder)
{
    host.AddPage(kPageA);
    TStackedPageHelper* b = host.AddPage(kPageB);
    host.AddPage(kPageC);
    host.SetPage(kPageB);
    Take();
    host.DelPage(b);
    // Deleting the shown page sends its kill-active but no "hidden" entry.
    EXPECT_EQ(Take(), (QStringList{"kill-active 9202", "destroy 9202", "deleted 9202"}));
    EXPECT_EQ(host.GetPage(), nullptr);
    EXPECT_EQ(host.GetPage(kPageB), nullptr);
    EXPECT_EQ(host.GetPageCount(), 2);

    // B is added again behind C, so the pages now end in the order 9201, 9203, 9202. None of them
    // is active, yet each still gets kill-active before destroy.
    host.AddPage(kPageB);
    Take();
    host.DestroyWindow();
    EXPECT_EQ(Take(), (QStringList{"kill-active 9201", "destroy 9201", "deleted 9201", "kill-active 9203",
                                   "destroy 9203", "deleted 9203", "kill-active 9202", "destroy 9202",
                                   "deleted 9202"}));
    EXPECT_EQ(host.GetPageCount(), 0);
}

TEST_F(StackedDialog, APageWithoutAWindowIsRemovedAndDeleted)
{
    host.AddPage(kPageA);
    Take();
    EXPECT_EQ(host.AddPage(kNoTemplate), nullptr);
    // The page object was made, but without a window it never logs "create" or "destroy".
    EXPECT_EQ(Take(), (QStringList{"deleted 9209"}));
    EXPECT_EQ(host.GetPageCount(), 1);
    EXPECT_EQ(host.GetPage(kNoTemplate), nullptr);
    host.SetPage(kNoTemplate);
    EXPECT_EQ(host.GetPage(), nullptr);
}

TEST_F(StackedDialog, PagesIgnoreOkAndCancelAndKeepTheirOwnChartCopy)
{
    host.show();
    TStackedPageHelper* a = host.AddPage(kPageA);
    host.SetPage(kPageA);
    TStackedPage* page = a->GetPage();
    SendMessage(page->GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    SendMessage(page->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    // The keys go to the edit inside the page, the way a user would press Enter or Escape there.
    QTest::keyClick(page->GetDlgItem(1), Qt::Key_Return);
    QTest::keyClick(page->GetDlgItem(1), Qt::Key_Escape);
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(page->IsCreated());

    CProperty_BASE chart;
    chart.m_chartText = QStringLiteral("live");
    chart.m_yLayers.append().m_layerId = 4;
    page->SetChart(&chart);
    page->SetORGChart(&chart);
    // Edits after both setters tell them apart: the chart is kept as the same pointer, while the
    // original keeps "live" and layer id 4. The layer is checked as well as the text because it
    // sits in a nested container.
    chart.m_chartText = QStringLiteral("edited");
    chart.m_yLayers[0].m_layerId = 5;
    EXPECT_EQ(page->GetChart(), &chart);
    EXPECT_EQ(page->GetORGChart()->m_chartText, QStringLiteral("live"));
    ASSERT_EQ(page->GetORGChart()->m_yLayers.size(), 1);
    EXPECT_EQ(page->GetORGChart()->m_yLayers[0].m_layerId, 4);
    page->SetPropertyAfterEvent(EnPropertyAfterType(3));
    EXPECT_EQ(page->GetPropertyAfterEvent(), 3);
}

// A page names its template by id or by name: an id made into a name, or "#id". Other names
// name no template of the library, and such a page makes no window.
TEST(StackedPageTemplateName, NamesResolveToTheTemplateTheyStandFor)
{
    AddStackedTemplates();
    // An id of 0 marks a name that resolves to no template, for which Create must return FALSE. A
    // number after "#" must fit 16 bits, at most 65535.
    const struct {
        const char* name;
        std::function<TStackedPage*()> make;
        UINT id;
    } rows[] = {
        {"by id", [] { return new TStackedPage(kPageA); }, kPageA},
        {"an id made into a name", [] { return new TStackedPage(chart_dialogs::MakeIntResource(kPageB)); }, kPageB},
        {"#id", [] { return new TStackedPage(L"#9203"); }, kPageC},
        {"a number without #", [] { return new TStackedPage(L"9203"); }, 0},
        {"#id past 16 bits", [] { return new TStackedPage(L"#75739"); }, 0},
        {"a name", [] { return new TStackedPage(L"IDD_PAGE"); }, 0},
        {"no name", [] { return new TStackedPage(static_cast<const wchar_t*>(nullptr)); }, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // No host owns these pages, so the test deletes them itself.
        std::unique_ptr<TStackedPage> page(row.make());
        EXPECT_EQ(page->GetTemplateId(), row.id);
        EXPECT_EQ(page->Create(page->GetTemplateId(), nullptr), row.id ? TRUE : FALSE);
        if (row.id)
            EXPECT_EQ(page->size(), page->MapDialogRect(QRect(0, 0, 60 + 10 * int(row.id - kPageA), 40)).size());
    }
}
