/*
 * Runs the tabbed chart configuration dialog, whose pages are created when they are first needed
 * and share one preview widget and one chart combo box. OnInitDialog builds the preview, the
 * screen page and the page to open on; after that a tab click runs onTabChanged and changePage,
 * which adds the page if it is new, shows it and moves the shared widgets into it. On OK or apply
 * the existing pages write their controls into the chart record, their pending events are merged,
 * and then the charts are notified. Since the shared widgets live inside pages, they have to be
 * taken back before the pages are destroyed.
 */
#include "ChartDialogs/ConfigMainDlg.h"

#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/ConfigSubBaseLine.h"
#include "ChartDialogs/ConfigSubChartRegion.h"
#include "ChartDialogs/ConfigSubChartType.h"
#include "ChartDialogs/ConfigSubFunction.h"
#include "ChartDialogs/ConfigSubIndicate.h"
#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/ConfigSubScreen.h"
#include "ChartDialogs/ConfigSubSetting.h"
#include "ChartDialogs/ConfigSubXYRegion.h"
#include "ChartDialogs/PreviewChart.h"
#include "config/ConfigMatch.h"
#include "framework/UserOpacity.h"

#include "platform/Window.h"
#include "platform/WinStyles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>

namespace {

// Indexed by tab position and parallel to TabCaptions. OnInitDialog also names tabs 3, 4 and 5
// directly for the XY, type and objects pages, so a new order has to be made in all three places.
constexpr std::array<UINT, 8> kTabPages = {IDD_CONFIG_PAGE_SCREEN, IDD_CONFIG_PAGE_FUNCTION, IDD_CONFIG_PAGE_REGION,
                                           IDD_CONFIG_PAGE_XY,     IDD_CONFIG_PAGE_TYPE,     IDD_CONFIG_PAGE_OBJECTS,
                                           IDD_CONFIG_PAGE_BASELINE, IDD_CONFIG_PAGE_COMPOSITION};

// The sample rows the preview shows: a tick chart needs more bars to look like one.
constexpr int kTickSampleRows = 170;
constexpr int kSampleRows = 40;

// The chart-region page's "하단 스크롤 보기" check box.

// The page shown first for the kind of object the opener had selected.
UINT initialPageFor(int selectKind)
{
    // Kind 1 opens the objects page and kind 14 the XY page; a kind not listed falls back to the
    // screen page. The page ids returned here are the ones OnInitDialog turns into a tab number,
    // so a new result needs a tab there too.
    switch (selectKind) {
    case 0: return IDD_CONFIG_PAGE_TYPE;
    case 1:
    case 2: return IDD_CONFIG_PAGE_OBJECTS;
    case 14:
    case 15: return IDD_CONFIG_PAGE_XY;
    default: return IDD_CONFIG_PAGE_SCREEN;
    }
}

// When both the page left and the page entered are in this group, placeForPage only re-parents the
// preview and skips the new rectangle.
bool isDisplayGroup(UINT id)
{
    return id == IDD_CONFIG_PAGE_SCREEN || id == IDD_CONFIG_PAGE_FUNCTION || id == IDD_CONFIG_PAGE_REGION;
}

void place(QWidget* widget, QWidget* parent, const CRect& rect)
{
    // The parent comes first because the geometry is relative to it. Changing the parent hides a
    // widget in Qt, hence the show() at the end, and raise() puts it above the controls the page
    // already has.
    if (widget->parentWidget() != parent)
        widget->setParent(parent);
    widget->setGeometry(rect.ToQRect());
    widget->raise();
    widget->show();
}

// Returns the concrete page type, so CreatePage can go on to call setters that the common page
// class need not have.
template <class Page>
Page* withPaths(Page* page, const QString& system, const QString& user, const QString& trNumber)
{
    page->SetPathChtSys(system);
    page->SetPathChtUser(user);
    page->SetChtTRNumber(trNumber);
    return page;
}

} // namespace

const QStringList& CConfigMainDlg::TabCaptions()
{
    // Static, so the returned reference stays valid. The last caption belongs to the composition
    // page, whose tab is added in design mode only.
    static const QStringList captions = {QStringLiteral("화면표시"), QStringLiteral("화면기능"),
                                         QStringLiteral("차트영역"), QStringLiteral("XY축영역"),
                                         QStringLiteral("차트유형"), QStringLiteral("지표설정"),
                                         QStringLiteral("기준선"),   QStringLiteral("데이터")};
    return captions;
}

UINT CConfigMainDlg::PageOfTab(int index)
{
    // An index outside the table gives 0, which onTabChanged takes as "no page"; QTabBar reports
    // -1 when no tab is current.
    return index >= 0 && index < int(kTabPages.size()) ? kTabPages[size_t(index)] : 0;
}

CConfigMainDlg::CConfigMainDlg(QWidget* parent) : CConfigChartDlg(IDC_CONFIG_PAGE_AREA, IDD_CONFIG_MAIN, parent) {}

CConfigMainDlg::~CConfigMainDlg()
{
    // After OnDestroy the preview pointer is null and this does nothing more for it; the two lines
    // matter when the dialog is deleted without having gone through OnDestroy.
    reclaimChildren();
    delete m_pPreviewWnd;
}

// To be called before the dialog is created: OnInitDialog reads the kind to choose the first page,
// and the value as the Y layer for kind 14.
void CConfigMainDlg::SetChartSELKindInfo(int index, int selectKind, int selectValue)
{
    m_nSelectedIndex = index;
    m_nSelectKind = selectKind;
    m_nSelectValue = selectValue;
}

BOOL CConfigMainDlg::OnInitDialog()
{
    CConfigChartDlg::OnInitDialog();
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtUser, m_strChtTRNumber);

    const int current = fillChartCombo();
    // For configuration kind 0 the combo's current chart replaces the index the opener handed in;
    // the other kinds keep the opener's index.
    if (m_nConfigProperty == 0)
        m_nSelectedIndex = current;
    selectComboChart(m_nSelectedIndex);
    writeCheckBoxes();
    if (QWidget* allFrame = GetDlgItem(IDC_CONFIG_ALL_FRAME)) {
        allFrame->hide();
        allFrame->setEnabled(m_nChartCount > 1);
    }

    // Has to come before the pages are laid out, since initialLayout uses the preview without
    // testing it for null.
    if (!createPreview())
        return FALSE;
    if (current >= 0) {
        // With several charts the preview starts from the snapshot of the current one, with a
        // single chart from the edited record itself. Either may be null, and then the preview is
        // left as created.
        CProperty_BASE* shown = m_nChartCount > 1 ? GetSnapshotProperty(current) : m_pChart;
        if (shown)
            m_pPreviewWnd->SetChartGlobalProperty(shown, 0, 1);
    }

    m_pTabCtrl = BindDlgItem<QTabBar>(IDC_CONFIG_TAB);
    if (m_pTabCtrl) {
        const int tabs = m_bPropertyDesignMode ? 8 : 7;
        for (int i = 0; i < tabs; ++i)
            m_pTabCtrl->addTab(TabCaptions()[i]);
        // Connected after the tabs are in: QTabBar makes the first added tab current and signals
        // it, which would otherwise run changePage before a page exists.
        connect(m_pTabCtrl, &QTabBar::currentChanged, this, [this](int index) { onTabChanged(index); });
    }

    // Created whichever page opens first, because initialLayout measures the shared widgets
    // against this page's geometry.
    TStackedPageHelper* screen = AddPage(IDD_CONFIG_PAGE_SCREEN);
    if (!screen) {
        reportPageFailure();
        return FALSE;
    }
    const UINT initial = initialPageFor(m_nSelectKind);
    // Added here as well, so a failure ends the initialisation instead of surfacing later in
    // changePage, and so the XY page exists when its Y layer is selected below.
    if (initial != IDD_CONFIG_PAGE_SCREEN && !AddPage(initial)) {
        reportPageFailure();
        return FALSE;
    }
    // Kind 14 opens the XY page on the Y layer the opener named (a negative one: its own).
    if (initial == IDD_CONFIG_PAGE_XY && m_nSelectKind == 14)
        if (auto* xy = dynamic_cast<CConfigSubXYRegion*>(existingPage(IDD_CONFIG_PAGE_XY)))
            xy->SelectYLayer(m_nSelectValue);
    SetPage(initial);
    initialLayout(screen->GetPage());
    if (initial != IDD_CONFIG_PAGE_SCREEN) {
        // Besides the screen page initialPageFor gives only XY, type and objects, so what is left
        // for the last branch is the objects page on tab 5.
        const int tab = initial == IDD_CONFIG_PAGE_XY ? 3 : initial == IDD_CONFIG_PAGE_TYPE ? 4 : 5;
        if (m_pTabCtrl) {
            // Without the blocker the tab bar would run onTabChanged from here. The page change is
            // made by the explicit call below instead, which also works when there is no tab bar.
            const QSignalBlocker blocker(m_pTabCtrl);
            m_pTabCtrl->setCurrentIndex(tab);
        }
        m_nCurTab = tab;
        // The page already exists and is selected; what this call adds is placeForPage, which
        // moves the preview and the combo from the screen page to the page opened.
        changePage(initial);
    }
    // Needed when the screen page opens first, as changePage has not run then. The next tab click
    // would otherwise not know which page it leaves.
    m_nCurPageId = int(initial);

    // Design mode edits one chart: the selection goes back to 0 and the count to 1, which also
    // makes MatchCurrentProperty return without copying to other charts.
    if (m_bPropertyDesignMode) {
        if (QWidget* eachPeriod = GetDlgItem(IDC_CONFIG_EACH_PERIOD))
            eachPeriod->setEnabled(false);
        m_nSelectedIndex = 0;
        m_nChartCount = 1;
        selectComboChart(0);
    }
    return TRUE;
}

// Takes the preview's position from a placeholder control, which is hidden once the preview
// stands. If the object, its window or its widget is missing, the object is deleted and the
// pointer cleared, so the null tests elsewhere in the dialog hold.
bool CConfigMainDlg::createPreview()
{
    QWidget* area = GetDlgItem(IDC_CONFIG_PREVIEW_AREA);
    const QRect rect = area ? area->geometry() : QRect();
    m_pPreviewWnd = CreatePreviewChart();
    if (!m_pPreviewWnd || !m_pPreviewWnd->Create(WS_CHILD | WS_VISIBLE, rect, this, IDC_CONFIG_PREVIEW) ||
        !m_pPreviewWnd->GetWindow()) {
        delete m_pPreviewWnd;
        m_pPreviewWnd = nullptr;
        return false;
    }
    if (area)
        area->hide();
    IPreviewChart& preview = *m_pPreviewWnd;
    preview.CreateBlockChain(3);
    preview.SetPacketPeriodType(m_nPacketPeriodType);
    preview.SetPacketFloatingPoint(m_nPacketFloatingPoint);
    preview.SetPathChtSys(m_strPathChtSys);
    preview.SetPathChtUser(m_strPathChtUser);
    preview.SetChtTRNumber(m_strChtTRNumber);
    // -1 stands for "no chart". A chart whose text is empty or not a number gives 0, because
    // toInt() returns 0 when it fails.
    const int market = m_pChart ? m_pChart->m_data.m_itemText3.trimmed().toInt() : -1;
    preview.SetMarketCateType(market);
    preview.SetChartDesignMode(m_bPropertyDesignMode);
    preview.SetGraphBindingType(m_nGraphBindingType);
    if (market == 1193 && m_pChart) {
        m_nFXBuySellType = m_pChart->m_data.m_buySellType;
        preview.SetFXBuySell(m_nFXBuySellType);
    }
    // The settings above are handed over before the sample rows are loaded. Period type 0 loads
    // 170 rows, any other type 40.
    preview.LoadTempData(m_nPacketPeriodType == 0 ? kTickSampleRows : kSampleRows);
    preview.InitPreviewWnd();
    return true;
}

// Turns the positions the widgets have in the dialog into positions inside a page, by subtracting
// the page's corner and adding a small offset. With the page at (10, 30) and the preview at (110,
// 80), the preview goes to left 110 + 1 - 10 = 101 and top 80 + 4 - 30 = 54. It must run once
// only: afterwards the preview's geometry is already relative to a page, and a second run would
// subtract the corner again. placeForPage derives its layouts from the two stored rectangles.
void CConfigMainDlg::initialLayout(TStackedPage* screenPage)
{
    QWidget* preview = m_pPreviewWnd->GetWindow();
    const CRect p(screenPage->geometry());
    const CRect r(preview->geometry());
    m_rcPreview = CRect(r.left + 1 - p.left, r.top + 4 - p.top, r.right + 4 - p.left, r.bottom + 2 - p.top);
    place(preview, screenPage, m_rcPreview);
    if (m_pChartCombo) {
        const CRect c(m_pChartCombo->geometry());
        // The left edge follows the preview, the other edges the combo's own place in the dialog:
        // a combo top of 40 on a page at top 30 becomes 13. It stays hidden until placeForPage
        // puts it on a page that uses it.
        m_rcChartCombo = CRect(m_rcPreview.left + 1, c.top - p.top + 3, c.right - p.left - 1, c.bottom - p.top + 3);
        m_pChartCombo->hide();
    }
}

// Builds the page for an id and gives it the settings the dialog holds at that moment; an unknown
// id gives null. Since pages are built on demand, a setting changed later does not reach an
// existing page by itself, so OnEachPeriodClicked passes its new value on.
TStackedPage* CConfigMainDlg::CreatePage(UINT id)
{
    TStackedPage* page = nullptr;
    switch (id) {
    case IDD_CONFIG_PAGE_SCREEN: {
        auto* screen = withPaths(new CConfigSubScreen(this), m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber);
        screen->SetFX_Order_Chart(m_nFX_Order_Chart);
        screen->SetOwnerDlg(this);
        page = screen;
        break;
    }
    case IDD_CONFIG_PAGE_FUNCTION: {
        auto* function =
            withPaths(new CConfigSubFunction(this), m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber);
        function->SetEachPeriodProperty(m_bEachPeriodProperty);
        function->SetOwnerDlg(this);
        page = function;
        break;
    }
    case IDD_CONFIG_PAGE_BASELINE: {
        auto* baseLine =
            withPaths(new CConfigSubBaseLine(this), m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber);
        baseLine->SetOwnerDlg(this);
        page = baseLine;
        break;
    }
    case IDD_CONFIG_PAGE_REGION: {
        auto* region =
            withPaths(new CConfigSubChartRegion(this), m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber);
        region->SetOwnerDlg(this);
        page = region;
        break;
    }
    case IDD_CONFIG_PAGE_XY: {
        auto* xy = withPaths(new CConfigSubXYRegion(this), m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber);
        xy->SetPropertyDesignMode(m_bPropertyDesignMode);
        xy->SetOwnerDlg(this);
        page = xy;
        break;
    }
    case IDD_CONFIG_PAGE_TYPE: {
        auto* type = withPaths(new CConfigSubChartType(this), m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber);
        type->SetChartFrameType(m_nChartFrameType);
        type->SetFX_Order_Chart(m_nFX_Order_Chart);
        type->SetPropertyDesignMode(m_bPropertyDesignMode);
        type->SetPropertyDataBinding(m_bPropertyDataBinding);
        type->SetGraphBindingType(m_nGraphBindingType);
        type->SetConfigProperty(m_nConfigProperty);
        type->SetOwnerDlg(this);
        page = type;
        break;
    }
    case IDD_CONFIG_PAGE_COMPOSITION: {
        auto* composition =
            withPaths(new CConfigSubSetting(this), m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber);
        composition->SetPropertyDesignMode(m_bPropertyDesignMode);
        composition->SetPropertyDataBinding(m_bPropertyDataBinding);
        composition->SetConfigProperty(m_nConfigProperty);
        composition->SetOwnerDlg(this);
        // This page gets its chart before the binding list and returns at once, so it does not
        // pass the shared SetChart call after the switch.
        composition->SetChart(m_pChart);
        // The screen fields the objects' data rows can be bound to.
        composition->SetBindingItemList(m_arBindingItemList);
        return composition;
    }
    case IDD_CONFIG_PAGE_OBJECTS: {
        auto* objects =
            withPaths(new CConfigSubIndicate(this), m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber);
        objects->SetFX_Order_Chart(m_nFX_Order_Chart);
        objects->SetPropertyDesignMode(m_bPropertyDesignMode);
        objects->SetPropertyDataBinding(m_bPropertyDataBinding);
        objects->SetOwnerDlg(this);
        objects->SetAccountList(m_arAccountList);
        page = objects;
        break;
    }
    default:
        return nullptr;
    }
    // The chart is handed over last, when the page already has its paths, modes and owner.
    page->SetChart(m_pChart);
    return page;
}

void CConfigMainDlg::onTabChanged(int index)
{
    if (const UINT id = PageOfTab(index))
        changePage(id);
    // Follows the tab bar even when the index has no page or the page could not be created, so it
    // can differ from the page shown.
    m_nCurTab = index;
}

void CConfigMainDlg::changePage(UINT id)
{
    // The current id is signed because a negative value means that no page is shown yet; the
    // comparison is therefore made as int.
    if (int(id) == m_nCurPageId)
        return;
    TStackedPageHelper* entry = GetPage(id);
    // First visit to this page. It is kept from then on, and saving, reloading and skin changes
    // reach it from now on through existingPage.
    if (!entry)
        entry = AddPage(id);
    if (!entry) {
        // The close is posted, not sent, so the tab bar's signal handler returns before the frame
        // starts to go down. The current page id keeps its old value.
        reportPageFailure();
        if (const HWND frame = frameWindow())
            PostMessage(frame, WM_CLOSE);
        return;
    }
    const UINT previous = m_nCurPageId < 0 ? 0 : UINT(m_nCurPageId);
    SetPage(id);
    placeForPage(id, previous, entry->GetPage());
    // Set last, so that placeForPage can still be told which page is being left.
    m_nCurPageId = int(id);
}

// Moves the shared preview and combo into the page entered and sizes them for it. Pages differ in
// whether they show both, one or neither; each case has to settle the widgets it uses, because
// they arrive with the parent, size and visibility the last page gave them.
void CConfigMainDlg::placeForPage(UINT id, UINT previous, TStackedPage* page)
{
    QWidget* preview = m_pPreviewWnd ? m_pPreviewWnd->GetWindow() : nullptr;
    QComboBox* combo = m_pChartCombo;
    const CRect& v = m_rcPreview;
    const CRect& c = m_rcChartCombo;
    // Only a logical resolution of exactly 120 DPI, 125% of the usual 96, picks the wider offsets
    // below; any other value uses the smaller ones.
    const bool highDpi = logicalDpiX() == 120;
    switch (id) {
    case IDD_CONFIG_PAGE_SCREEN:
    case IDD_CONFIG_PAGE_FUNCTION:
    case IDD_CONFIG_PAGE_REGION:
        if (preview) {
            // Between these three pages the preview keeps its place.
            if (isDisplayGroup(previous) && previous != id) {
                preview->setParent(page);
                preview->show();
            } else {
                place(preview, page, v);
            }
        }
        if (combo)
            combo->hide();
        break;
    case IDD_CONFIG_PAGE_XY:
        // The layer list is filled afresh on each entry, so it shows the layers the chart has now
        // and not those from when the page was created.
        if (auto* xy = dynamic_cast<CConfigSubXYRegion*>(page))
            xy->FillYLayerList();
        // The preview's top gives way to the combo above it while its bottom stays. With a preview
        // top of 54 and a combo 22 high, the preview starts at 54 + 22 + 1 = 77.
        if (preview)
            place(preview, page, CRect(v.left, v.top + c.Height() + 1, v.right, v.bottom));
        if (combo)
            place(combo, page, c);
        break;
    case IDD_CONFIG_PAGE_TYPE: {
        // Both widgets have their left edge moved right by this width and keep their right edge,
        // so they become narrower and leave a free strip on the left.
        const int k = highDpi ? 103 : 93;
        if (preview) {
            m_pPreviewWnd->SetChartGlobalProperty(m_pChart, 0, 1);
            place(preview, page, CRect(v.left + k, v.top + c.Height() + 1, v.right, v.bottom));
        }
        if (combo)
            place(combo, page, CRect(c.left + 1 + k, c.top, c.right, c.bottom));
        break;
    }
    case IDD_CONFIG_PAGE_OBJECTS:
        // The preview is not touched in this case: it stays on the page it was on, and the next
        // page that shows it takes it over.
        if (combo) {
            // In the strip above the object tree, as wide as the tree.
            const QWidget* tree = page ? page->GetDlgItem(indicate_page::IDC_OBJECT_TREE) : nullptr;
            if (tree) {
                // The height is cut to what fits above the tree with one pixel between them. With
                // the tree at y = 20 and a combo 24 high, the height is min(24, 19) = 19 and the
                // combo runs from 0 to 19.
                const int height = std::min(int(c.Height()), tree->y() - 1);
                place(combo, page, CRect(tree->x(), tree->y() - 1 - height, tree->x() + tree->width(), tree->y() - 1));
            } else {
                // Used when the page has no tree control: the position is reckoned from the
                // preview rectangle instead. With the smaller offsets, the left edge is v.left -
                // 96 and the right edge v.right - 279.
                const int m = highDpi ? 110 : 98;
                const int n = highDpi ? 318 : 278;
                place(combo, page, CRect(v.left - m + 2, c.top, v.right - n - 1, c.bottom));
            }
        }
        break;
    case IDD_CONFIG_PAGE_BASELINE:
        if (preview) {
            // Hidden but still moved along. The next page that needs it is not entered from the
            // display group, so place() gives it a full rectangle and shows it.
            preview->setParent(page);
            preview->hide();
        }
        // In the strip the page keeps above its groups.
        if (combo)
            place(combo, page, CRect(0, 1, c.right, 1 + c.Height()));
        break;
    case IDD_CONFIG_PAGE_COMPOSITION:
        if (preview) {
            preview->setParent(page);
            preview->hide();
        }
        if (combo)
            combo->hide();
        break;
    default:
        break;
    }
}

void CConfigMainDlg::OnPageChanged(UINT id, BOOL activated)
{
    if (id != IDD_CONFIG_PAGE_REGION || !activated)
        return;
    // The bottom scroll bar is offered only while the chart does not scroll by itself.
    auto* function = dynamic_cast<CConfigSubFunction*>(existingPage(IDD_CONFIG_PAGE_FUNCTION));
    // Pages exist only once visited. If the function page has not been opened, its scroll setting
    // cannot be read here and the region page's check box is left as it is.
    auto* region = dynamic_cast<CConfigSubChartRegion*>(existingPage(IDD_CONFIG_PAGE_REGION));
    if (function && region)
        region->EnableScrollCheck(function->GetAutoScroll() == 0);
}

// Passes the flag to the page's own reload method. OnReset sends 0 and OnChartSelected sends 1.
// The objects page ends in the default case; both callers handle it themselves through
// ReloadIndicatePage, where the values are the other way round: 1 for a reset, 0 for a change of
// chart.
void CConfigMainDlg::reloadPage(UINT id, TStackedPage* page, int flag)
{
    switch (id) {
    case IDD_CONFIG_PAGE_SCREEN:
        if (auto* screen = dynamic_cast<CConfigSubScreen*>(page))
            screen->ReloadScreenPage(flag);
        break;
    case IDD_CONFIG_PAGE_FUNCTION:
        if (auto* function = dynamic_cast<CConfigSubFunction*>(page))
            function->ReloadFunctionPage(flag);
        break;
    case IDD_CONFIG_PAGE_BASELINE:
        if (auto* baseLine = dynamic_cast<CConfigSubBaseLine*>(page))
            baseLine->ReloadBaseLinePage(flag);
        break;
    case IDD_CONFIG_PAGE_REGION:
        if (auto* region = dynamic_cast<CConfigSubChartRegion*>(page))
            region->InitPage(flag);
        break;
    case IDD_CONFIG_PAGE_XY:
        if (auto* xy = dynamic_cast<CConfigSubXYRegion*>(page))
            xy->ReloadXYRegionPage(flag);
        break;
    case IDD_CONFIG_PAGE_TYPE:
        if (auto* type = dynamic_cast<CConfigSubChartType*>(page))
            type->InitPage(flag);
        break;
    case IDD_CONFIG_PAGE_COMPOSITION:
        if (auto* composition = dynamic_cast<CConfigSubSetting*>(page))
            composition->ReloadSettingPage(flag);
        break;
    default:
        // The pages still to come have nothing of their own to reload.
        break;
    }
}

void CConfigMainDlg::SavePropertyInfo()
{
    // Walks the ids from first to last, so a page whose id lies outside this range would be left
    // out here and in the other loops of this kind. Pages never opened have no controls to save
    // and are skipped.
    for (UINT id = IDD_CONFIG_PAGE_FIRST; id <= IDD_CONFIG_PAGE_LAST; ++id) {
        if (TStackedPage* page = existingPage(id))
            page->SavePropertyInfo(1);
    }
    readCheckBoxes();
}

// Collects the event each existing page has pending and merges it into the dialog's own under the
// given chart index. The result is what the last existing page held, not the merged event, or the
// index itself when no page exists.
int CConfigMainDlg::UnionPropertyEvent(int index)
{
    int last = index;
    for (UINT id = IDD_CONFIG_PAGE_FIRST; id <= IDD_CONFIG_PAGE_LAST; ++id) {
        TStackedPage* page = existingPage(id);
        if (!page)
            continue;
        last = page->GetPropertyAfterEvent();
        // Cleared once read, so that the same change is not merged again on the next apply or
        // change of chart.
        page->SetPropertyAfterEvent(enPropertyAfterNone);
        SetPropertyAfterEvent(EnPropertyAfterType(last), index);
    }
    return last;
}

// Carries the edit over to the live charts when the "all frames" option is on and there is more
// than one chart. Only settings that differ between the snapshot and the edited record are copied:
// if the font size went from 9 to 11, each live chart gets 11, while a colour the user left alone
// keeps its own value in each chart.
void CConfigMainDlg::MatchCurrentProperty()
{
    CProperty_BASE* before = GetSnapshotProperty(m_nSelectedIndex);
    if (m_nChartCount <= 1 || m_bAllFrameApply != 1 || !m_pChart || !before)
        return;
    for (int i = 0; i < m_nChartCount; ++i) {
        CProperty_BASE* live = GetLiveProperty(i);
        if (!live)
            continue;
        chart_config::MatchChartSettings(*m_pChart, *before, *live);
        // The notice lines are copied whole, without asking whether they changed. The selected
        // chart is left out of this step, though not of the comparison above.
        if (i != m_nSelectedIndex)
            live->m_draw.m_noticeLines = m_pChart->m_draw.m_noticeLines;
    }
}

void CConfigMainDlg::OnApply()
{
    // The order matters: the controls are written into the record first, then the pages' events
    // are merged, and the charts are notified only when both are complete.
    SavePropertyInfo();
    UnionPropertyEvent(-1);
    notifyCharts(1, true);
}

void CConfigMainDlg::OnOK()
{
    SavePropertyInfo();
    // Set after the pages have written their values and before the charts are notified, so they
    // find the flag already in the record.
    if (m_pChart)
        m_pChart->SetSaveFlag(1);
    UnionPropertyEvent(-1);
    notifyCharts(1, false);
    sendToFrame(1, -1);
}

void CConfigMainDlg::OnClose()
{
    // Nothing is saved or merged on this path, unlike OnOK.
    sendToFrame(0, -1);
}

void CConfigMainDlg::OnReset()
{
    // A reset touches only the page on display; the other pages keep what they show.
    TStackedPage* page = m_nCurPageId < 0 ? nullptr : existingPage(UINT(m_nCurPageId));
    if (!page)
        return;
    // The objects page's reset puts back the chart's default objects.
    if (auto* objects = dynamic_cast<CConfigSubIndicate*>(page)) {
        objects->SetAccountList(m_arAccountList);
        objects->ReloadIndicatePage(1);
        return;
    }
    reloadPage(UINT(m_nCurPageId), page, 0);
}

void CConfigMainDlg::OnEachPeriodClicked()
{
    readCheckBoxes();
    if (auto* function = dynamic_cast<CConfigSubFunction*>(existingPage(IDD_CONFIG_PAGE_FUNCTION)))
        function->SetEachPeriodProperty(m_bEachPeriodProperty);
}

// Switches the dialog to another chart. Whatever belongs to the chart being left must be dealt
// with before switchEditedChart replaces m_pChart: going from 0 to 2, events are merged under
// index 0 and the base lines are stored first, and only then do the pages get chart 2. Choosing
// the same chart, or one that may not be edited, changes nothing.
void CConfigMainDlg::OnChartSelected(int index)
{
    const int left = m_nSelectedIndex;
    if (index == left || !canEditChart(index))
        return;
    UnionPropertyEvent(left);
    if (auto* baseLine = dynamic_cast<CConfigSubBaseLine*>(existingPage(IDD_CONFIG_PAGE_BASELINE)))
        baseLine->StoreBaseLines(1);
    switchEditedChart(index);
    for (UINT id = IDD_CONFIG_PAGE_FIRST; id <= IDD_CONFIG_PAGE_LAST; ++id) {
        TStackedPage* page = existingPage(id);
        if (!page)
            continue;
        // What the objects page still holds belongs to the chart left; merged, never lost.
        if (id == IDD_CONFIG_PAGE_OBJECTS && left >= 0)
            SetPropertyAfterEvent(page->GetPropertyAfterEvent(), left);
        // The new chart has to be set before the reload, which fills the page's controls from it.
        page->SetChart(m_pChart);
        if (auto* objects = dynamic_cast<CConfigSubIndicate*>(page))
            objects->ReloadIndicatePage(0);
        else
            reloadPage(id, page, 1);
    }
    if (m_pPreviewWnd)
        m_pPreviewWnd->SetChartGlobalProperty(m_pChart, 0, 1);
}

void CConfigMainDlg::ChangeDlgSkinCtrls()
{
    // The chart-region, XY and chart-type pages colour their controls by the skin.
    for (UINT id = IDD_CONFIG_PAGE_FIRST; id <= IDD_CONFIG_PAGE_LAST; ++id) {
        // May be null for a page not opened yet; each dynamic_cast then gives null as well and the
        // id is passed over.
        TStackedPage* page = existingPage(id);
        if (auto* region = dynamic_cast<CConfigSubChartRegion*>(page))
            region->ReloadSkinPage();
        else if (auto* xy = dynamic_cast<CConfigSubXYRegion*>(page))
            xy->RefreshSkinControls();
        else if (auto* type = dynamic_cast<CConfigSubChartType*>(page))
            type->ReloadSkinPage();
    }
}

// A Qt parent deletes its children, so a preview or combo still sitting in a page would be
// destroyed along with that page, leaving the dialog with a dangling pointer.
void CConfigMainDlg::reclaimChildren()
{
    QWidget* preview = m_pPreviewWnd ? m_pPreviewWnd->GetWindow() : nullptr;
    if (preview && preview->parentWidget() != this)
        preview->setParent(this);
    reclaimChartCombo();
}

void CConfigMainDlg::OnDestroy()
{
    // First the shared widgets come back, then the base class runs its teardown, and the preview
    // object goes last. Clearing its pointer keeps the destructor from deleting it twice.
    reclaimChildren();
    CConfigChartDlg::OnDestroy();
    delete m_pPreviewWnd;
    m_pPreviewWnd = nullptr;
}

void CConfigMainDlg::forwardMouse(QMouseEvent* event)
{
    QWidget* preview = m_pPreviewWnd ? m_pPreviewWnd->GetWindow() : nullptr;
    // A copy the preview leaves unhandled comes back up to this dialog: it is not sent again.
    if (!preview || !preview->isVisible() || m_bForwardingMouse)
        return;
    // The dialog and the preview have different origins, so the point goes through global
    // coordinates. It may lie outside the preview: with the preview at global (300, 200), an event
    // at (290, 250) arrives as (-10, 50).
    const QPointF at = preview->mapFromGlobal(event->globalPosition());
    QMouseEvent copy(event->type(), at, event->globalPosition(), event->button(), event->buttons(),
                     event->modifiers());
    m_bForwardingMouse = true;
    // sendEvent delivers before it returns, so the flag covers just this delivery and the copy can
    // live on the stack.
    QApplication::sendEvent(preview, &copy);
    m_bForwardingMouse = false;
}

void CConfigMainDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        forwardMouse(event);
    CConfigChartDlg::mousePressEvent(event);
}

void CConfigMainDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        forwardMouse(event);
    CConfigChartDlg::mouseReleaseEvent(event);
}

void CConfigMainDlg::mouseMoveEvent(QMouseEvent* event)
{
    // Not filtered by button: a move event reports no button of its own, so the left-button test
    // used for press and release would drop every move.
    forwardMouse(event);
    CConfigChartDlg::mouseMoveEvent(event);
}
