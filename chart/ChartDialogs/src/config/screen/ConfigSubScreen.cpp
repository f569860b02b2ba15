/*
 * Edits the chart's screen options on one dialog page. m_values is the working copy between
 * controls and chart: SetChart and ReloadScreenPage fill it from chart fields, UpdateData moves it
 * to or from the controls, and WriteValues puts it back into the chart. A click passes through
 * OnCommand to OnDisplayControl, which stores that one field and redraws the preview, while the
 * data options wait for SavePropertyInfo. That method picks the after-event by comparing new
 * values with old ones, so its comparisons have to come before its write.
 */
#include "ChartDialogs/ConfigSubScreen.h"

#include "ChartDialogs/ConfigChartDlg.h"

#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigSubScreenIds.h"
#include "ChartDialogs/PreviewChart.h"
#include "config/screen/ScreenPageSkin.h"
#include "config/screen/ScreenRecordFields.h"

#include "ChartKernel/MarketCodes.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ColourPopup.h" // the picker's inline GetPopup needs the popup class
#include "ChartWidgets/WidgetMessages.h"

#include "platform/PreTranslateChain.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <array>
#include <initializer_list>

using namespace screen_page;

namespace {

// The radio groups, each in the order of its stored value.
constexpr std::array<UINT, 4> kEffectRadios = {IDC_EFFECT_NONE, IDC_EFFECT_GLOW, IDC_EFFECT_SHADOW, IDC_EFFECT_STROKE};
// The position is the stored title kind, 0 to 4. The kind -1, for a title that is not shown, has
// no radio here and belongs to the check IDC_TITLE_SHOWN.
constexpr std::array<UINT, 5> kTitleRadios = {IDC_TITLE_ONLY, IDC_TITLE_VARIABLES, IDC_TITLE_VALUES,
                                              IDC_TITLE_VARIABLES_VALUES, IDC_VALUES_ONLY};
// Reordering these would change the meaning of stored settings, since the position is what
// ValueDisplayKind holds. The last two, 3 and 4, return early in OnCommand and reach the chart
// through SavePropertyInfo.
constexpr std::array<UINT, 5> kValueRadios = {IDC_VALUE_MOUSE_REAL, IDC_VALUE_MOUSE, IDC_VALUE_REAL,
                                              IDC_VALUE_MOUSE_REAL_TITLE, IDC_VALUE_AUTO_TITLE};
// OnDisplayControl stores the position directly as TitleLineMode, without asking the button group.
constexpr std::array<UINT, 3> kLineModeRadios = {IDC_TITLE_LINES_AUTO, IDC_TITLE_LINES_MANY, IDC_TITLE_LINES_ONE};

// The title kind a check of "타이틀 표시" starts with ("제목 수치 표시").
constexpr int kTitleKindOnCheck = 2;
// The market whose change is never computed against the previous close.
constexpr int kNoPrevCloseMarket = 54;
// After-event kinds as plain numbers, cast to EnPropertyAfterType where they are raised: this one
// for a change in what is shown, the next for one that needs the data again.
constexpr int kScreenAfterDisplay = 0;
constexpr int kScreenAfterDataReload = 5;

// The stored value of a radio, or -1 for an id of another group. OnDisplayControl uses the -1 to
// find out which group a click belongs to. For example, IDC_EFFECT_SHADOW gives 2 in kEffectRadios
// and -1 in kTitleRadios.
template <std::size_t N> int radioIndexOf(const std::array<UINT, N>& ids, UINT id)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (ids[i] == id)
            return int(i);
    }
    return -1;
}

// The page's radios sit side by side on one parent: each group gets its own exclusive set,
// its ids the stored values.
template <std::size_t N> QButtonGroup* makeScreenRadioGroup(CDialog& page, const std::array<UINT, N>& ids)
{
    // The page is the group's parent, so Qt deletes the group together with the page.
    auto* group = new QButtonGroup(&page);
    // A radio missing from the page is skipped, but the others keep their array position as id, so
    // the stored values do not shift.
    for (std::size_t i = 0; i < N; ++i) {
        if (auto* radio = qobject_cast<QAbstractButton*>(page.GetDlgItem(ids[i])))
            group->addButton(radio, int(i));
    }
    return group;
}

// With save the control is read into value, otherwise value is shown. A missing control leaves
// value as it was. Any non-zero value shows as checked and is read back as 1, so a stored 2
// becomes 1 after one round trip.
void exchangeScreenCheck(const CDialog& page, UINT id, int& value, bool save)
{
    auto* button = qobject_cast<QAbstractButton*>(page.GetDlgItem(id));
    if (!button)
        return;
    if (save)
        value = button->isChecked() ? 1 : 0;
    else
        button->setChecked(value != 0);
}

// A value outside the group checks no radio; with none checked the value stays.
void exchangeScreenRadio(QButtonGroup* group, int& value, bool save)
{
    // The groups are made in OnInitDialog; before that there is nothing to exchange and value is
    // kept.
    if (!group)
        return;
    if (save) {
        // checkedId is -1 while no radio is checked; storing it would overwrite a value that
        // merely has no radio.
        if (group->checkedId() >= 0)
            value = group->checkedId();
        return;
    }
    if (QAbstractButton* radio = group->button(value)) {
        radio->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while the radios are cleared.
    group->setExclusive(false);
    for (QAbstractButton* radio : group->buttons())
        radio->setChecked(false);
    group->setExclusive(true);
}

template <class Ids> void enableScreenControls(const CDialog& page, const Ids& ids, bool enable)
{
    for (const UINT id : ids) {
        if (QWidget* control = page.GetDlgItem(id))
            control->setEnabled(enable);
    }
}

// A braced list of ids cannot be deduced as the template's Ids, hence this overload. The explicit
// template argument in the call is needed: without it the overload would choose itself and recurse
// without end.
void enableScreenControls(const CDialog& page, std::initializer_list<UINT> ids, bool enable)
{
    enableScreenControls<std::initializer_list<UINT>>(page, ids, enable);
}

} // namespace

CConfigSubScreen::CConfigSubScreen(QWidget* parent) : TStackedPage(kPageId, parent) {}

CConfigSubScreen::~CConfigSubScreen() = default;

namespace {

// Each working value with the chart field it stands for, but the two the page shows
// otherwise ("전일종가대비계산" and the effect radio) and the effect colour.
template <class V, class Visit> void forEachScreenValue(V& v, CProperty_BASE& chart, Visit visit)
{
    // ValuesOf reads through these pairs and WriteValues writes through them, so a pair added here
    // is copied both ways. UpdateData and the comparison in SavePropertyInfo keep lists of their
    // own that have to be extended separately.
    visit(v.showCurrentPrice, ShowCurrentPrice(chart));
    visit(v.showChangeRate, ShowChangeRate(chart));
    visit(v.showPrevDiff, ShowPrevDiff(chart));
    visit(v.lastPrice3D, LastPrice3D(chart));
    visit(v.scrollPosValue, ScrollPosValue(chart));
    visit(v.showHighLow, ShowHighLow(chart));
    visit(v.highLowLines, HighLowLines(chart));
    visit(v.limitArea, LimitArea(chart));
    visit(v.showPriceTitle, ShowPriceTitle(chart));
    visit(v.titleShowCodeName, TitleShowCodeName(chart));
    visit(v.titleShowPeriod, TitleShowPeriod(chart));
    visit(v.titleDisplayKind, TitleDisplayKind(chart));
    visit(v.valueDisplayKind, ValueDisplayKind(chart));
    visit(v.titleLineMode, TitleLineMode(chart));
    visit(v.adjustedPrice, AdjustedPrice(chart));
    visit(v.continuousFutures, ContinuousFutures(chart));
    visit(v.gapAdjust, GapAdjust(chart));
    visit(v.showNoVolumeBars, ShowNoVolumeBars(chart));
    visit(v.showExpectedPrice, ShowExpectedPrice(chart));
}

} // namespace

CConfigSubScreen::Values CConfigSubScreen::ValuesOf(CProperty_BASE& chart)
{
    Values v;
    forEachScreenValue(v, chart, [](int& value, const auto& field) { value = int(field); });
    // The chart stores the opposite of what the check says: field 0 is a checked box (1 - 0 = 1),
    // field 1 an unchecked one.
    v.prevCloseBase = 1 - NoPrevCloseBase(chart);
    // The field counts from -1 and the radios from 0: type -1 selects radio 0, IDC_EFFECT_NONE,
    // and type 2 selects radio 3, IDC_EFFECT_STROKE.
    v.effectRadio = LineEffectType(chart) + 1;
    v.effectColour = LineEffectColour(chart);
    return v;
}

// The reverse of ValuesOf, including its two shifted fields. It takes m_values as they stand, so a
// caller that wants the state of the controls has to run UpdateData(true) first.
void CConfigSubScreen::WriteValues(CProperty_BASE& chart) const
{
    Values v = m_values;
    forEachScreenValue(v, chart, [](const int& value, auto& field) { field = value; });
    NoPrevCloseBase(chart) = 1 - v.prevCloseBase;
    LineEffectType(chart) = v.effectRadio - 1;
    LineEffectColour(chart) = v.effectColour;
}

void CConfigSubScreen::UpdateData(bool save)
{
    // SetChart may run before the page has its controls. The values then stay in m_values until
    // OnInitDialog shows them.
    if (!IsCreated())
        return;
    Values& v = m_values;
    exchangeScreenCheck(*this, IDC_SHOW_CURRENT_PRICE, v.showCurrentPrice, save);
    exchangeScreenCheck(*this, IDC_SHOW_CHANGE_RATE, v.showChangeRate, save);
    exchangeScreenCheck(*this, IDC_SHOW_PREV_DIFF, v.showPrevDiff, save);
    exchangeScreenCheck(*this, IDC_PREV_CLOSE_BASE, v.prevCloseBase, save);
    exchangeScreenCheck(*this, IDC_LAST_PRICE_3D, v.lastPrice3D, save);
    exchangeScreenCheck(*this, IDC_SCROLL_POS_VALUE, v.scrollPosValue, save);
    exchangeScreenCheck(*this, IDC_SHOW_HIGH_LOW, v.showHighLow, save);
    exchangeScreenCheck(*this, IDC_HIGH_LOW_LINES, v.highLowLines, save);
    exchangeScreenCheck(*this, IDC_LIMIT_AREA, v.limitArea, save);
    exchangeScreenRadio(m_pEffectRadios, v.effectRadio, save);
    if (m_pEffectColour) {
        if (save)
            v.effectColour = m_pEffectColour->GetColour();
        else
            m_pEffectColour->SetColour(v.effectColour);
    }
    exchangeScreenCheck(*this, IDC_SHOW_PRICE_TITLE, v.showPriceTitle, save);
    exchangeScreenCheck(*this, IDC_TITLE_CODE_NAME, v.titleShowCodeName, save);
    exchangeScreenCheck(*this, IDC_TITLE_PERIOD, v.titleShowPeriod, save);
    // "타이틀 표시" off is the title kind -1, whatever radio the group still shows.
    int titleShown = v.titleDisplayKind >= 0 ? 1 : 0;
    // The order matters on saving. titleShown is first replaced by the state of the check, then
    // the radio group stores its kind, and last an unchecked box overrides that kind. With radio 3
    // still checked and the box off, titleDisplayKind becomes 3 and then -1. On loading, -1
    // matches no radio, so the whole group is shown unchecked.
    exchangeScreenCheck(*this, IDC_TITLE_SHOWN, titleShown, save);
    exchangeScreenRadio(m_pTitleRadios, v.titleDisplayKind, save);
    if (save && !titleShown)
        v.titleDisplayKind = -1;
    exchangeScreenRadio(m_pValueRadios, v.valueDisplayKind, save);
    exchangeScreenRadio(m_pLineModeRadios, v.titleLineMode, save);
    exchangeScreenCheck(*this, IDC_ADJUSTED_PRICE, v.adjustedPrice, save);
    exchangeScreenCheck(*this, IDC_CONTINUOUS_FUTURES, v.continuousFutures, save);
    exchangeScreenCheck(*this, IDC_GAP_ADJUST, v.gapAdjust, save);
    exchangeScreenCheck(*this, IDC_NO_VOLUME_BARS, v.showNoVolumeBars, save);
    exchangeScreenCheck(*this, IDC_EXPECTED_PRICE, v.showExpectedPrice, save);
}

// Works from m_values and not from the controls, so the values must be current before the call.
// The title radios follow the title kind, and the code name and period checks follow
// showPriceTitle.
void CConfigSubScreen::EnableTitleControls()
{
    if (auto* shown = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_TITLE_SHOWN)))
        shown->setChecked(m_values.titleDisplayKind >= 0);
    enableScreenControls(*this, kTitleRadios, m_values.titleDisplayKind >= 0);
    enableScreenControls(*this, {IDC_TITLE_CODE_NAME, IDC_TITLE_PERIOD}, m_values.showPriceTitle != 0);
}

void CConfigSubScreen::RefreshPreview()
{
    CProperty_BASE* chart = GetChart();
    // The preview belongs to the owner dialog; without an owner, a preview or a chart there is
    // nothing to redraw.
    IPreviewChart* preview = m_pOwnerDlg ? m_pOwnerDlg->GetPreviewWnd() : nullptr;
    if (!chart || !preview)
        return;
    preview->SetChartGlobalProperty(chart, 0, 1);
    if (QWidget* window = preview->GetWindow())
        window->update();
}

void CConfigSubScreen::SetChart(CProperty_BASE* chart)
{
    TStackedPage::SetChart(chart);
    if (!chart)
        return;
    // Sets the reference that SavePropertyInfo later compares the display options with.
    SetORGChart(chart);
    // Read from the chart before UpdateData(false), which shows m_values. With a null chart the
    // method has already returned and the former values stay.
    m_values = ValuesOf(*chart);
    UpdateData(false);
}

BOOL CConfigSubScreen::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    // Enter and Escape stay in the page, before the dialog around it sees them.
    CPreTranslateChain::Register(this, [this](QWidget*, QEvent* event, CPreTranslateChain::Pass pass) {
        if (pass != CPreTranslateChain::Pass::Input || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
    });
    m_pEffectColour = BindDlgItem<CColourPicker>(IDC_EFFECT_COLOUR);
    if (m_pEffectColour)
        m_pEffectColour->SetColour(m_values.effectColour);
    // The groups have to exist before UpdateData(false) below, because exchangeScreenRadio does
    // nothing for a null group and the radios would not show the stored values.
    m_pEffectRadios = makeScreenRadioGroup(*this, kEffectRadios);
    m_pTitleRadios = makeScreenRadioGroup(*this, kTitleRadios);
    m_pValueRadios = makeScreenRadioGroup(*this, kValueRadios);
    m_pLineModeRadios = makeScreenRadioGroup(*this, kLineModeRadios);
    m_pChartSkins = BindDlgItem<QComboBox>(IDC_CHART_SKIN_LIST);
    m_pFrameSkins = BindDlgItem<QComboBox>(IDC_FRAME_SKIN_LIST);
    m_pSkinName = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SKIN_NAME));
    // Names are cut to this length when listed, so a longer name could not be shown back as it was
    // typed.
    if (m_pSkinName)
        m_pSkinName->setMaxLength(kMostSkinNameLength);
    // activated comes only from a choice by the user. Filling the list and calling setCurrentIndex
    // do not emit it, so loading the skins does not apply one.
    if (m_pChartSkins)
        QObject::connect(m_pChartSkins, &QComboBox::activated, this, [this] { OnSelchangeComboChartSkin(); });
    // The template keeps the limit-price area disabled; nothing enables it.
    enableScreenControls(*this, {IDC_LIMIT_AREA}, false);

    // Runs before UpdateData(false), since it may change prevCloseBase in the working values.
    EnableMarketOptions();
    EnableTitleControls();
    UpdateData(false);
    LoadChartSkinList();
    LoadFrameSkinList();
    return TRUE;
}

void CConfigSubScreen::EnableMarketOptions()
{
    const CProperty_BASE* chart = GetChart();
    // A code that is no number counts as 0: neither a global market nor market 54.
    const int market = chart ? MarketCode(*chart).toInt() : 0;
    // Every option is first put into a fixed state and then adjusted to the market, so nothing is
    // left over from the chart shown before. After a chart of market 54, for instance,
    // IDC_PREV_CLOSE_BASE is enabled again for one of another market. Of the three disabled here,
    // only IDC_ADJUSTED_PRICE can be enabled below.
    enableScreenControls(*this, {IDC_EXPECTED_PRICE, IDC_NO_VOLUME_BARS, IDC_ADJUSTED_PRICE}, false);
    enableScreenControls(*this, {IDC_GAP_ADJUST, IDC_CONTINUOUS_FUTURES, IDC_PREV_CLOSE_BASE}, true);
    if (!IsGlobalMarket(market))
        enableScreenControls(*this, {IDC_ADJUSTED_PRICE}, true);
    if (m_nFX_Order_Chart == 0 || m_nFX_Order_Chart == 1)
        enableScreenControls(*this, {IDC_LIMIT_AREA}, false);
    if (market == kNoPrevCloseMarket) {
        // The working value too, so that the controls keep it unchecked and the next save
        // stores the field 1.
        m_values.prevCloseBase = 0;
        exchangeScreenCheck(*this, IDC_PREV_CLOSE_BASE, m_values.prevCloseBase, false);
        enableScreenControls(*this, {IDC_PREV_CLOSE_BASE}, false);
    }
}

// With flag 1 the page takes over the current chart's values. With any other flag source stays as
// constructed, so the page returns to the defaults of CProperty_BASE, and these are then stored in
// the chart and previewed.
void CConfigSubScreen::ReloadScreenPage(int flag)
{
    CProperty_BASE source;
    CProperty_BASE* chart = GetChart();
    if (flag == 1 && chart)
        source.CopyProperty(chart, 0, 1);
    Values loaded = ValuesOf(source);
    // The line effect is not reloaded: its radio and colour carry over from the page, whatever the
    // flag.
    loaded.effectRadio = m_values.effectRadio;
    loaded.effectColour = m_values.effectColour;
    m_values = loaded;
    if (IsCreated()) {
        // The chart switched to may be of another market: its data options anew.
        EnableMarketOptions();
        EnableTitleControls();
        UpdateData(false);
    }
    // SavePropertyInfo reads the controls back into m_values, so it has to follow the
    // UpdateData(false) above; earlier it would replace the loaded values with the old state of
    // the controls. On a page not yet created UpdateData does nothing and the loaded values are
    // written directly.
    if (flag != 1) {
        SavePropertyInfo(0);
        RefreshPreview();
    }
}

void CConfigSubScreen::OnKillActive()
{
    // Leaving the page is one of the moments when pending data options reach the chart.
    SavePropertyInfo(0);
}

void CConfigSubScreen::SetPropertyAfterEvent(EnPropertyAfterType kind)
{
    // enPropertyAfterNone clears the pending kind. Any other kind is merged with the pending one
    // by MergePropertyAfterEvent, so raising a second kind does not simply replace the first.
    if (kind == enPropertyAfterNone)
        TStackedPage::SetPropertyAfterEvent(kind);
    else
        TStackedPage::SetPropertyAfterEvent(EnPropertyAfterType(CConfigChartDlg::MergePropertyAfterEvent(GetPropertyAfterEvent(), kind)));
}

void CConfigSubScreen::SavePropertyInfo(int)
{
    CProperty_BASE* chart = GetChart();
    if (!chart)
        return;
    UpdateData(true);
    const Values& v = m_values;

    // The data options reach the chart only here; what changed in a minute or tick chart
    // asks for the data again.
    const bool intraday = chart->m_data.m_periodType <= 3;
    // These four options are compared with the chart itself, which still holds their old values
    // because OnCommand does not pass their clicks on.
    if (v.adjustedPrice != AdjustedPrice(*chart))
        SetPropertyAfterEvent(EnPropertyAfterType(kScreenAfterDataReload));
    // For example, with m_periodType 3 a change here asks for the data again, with 4 only for a
    // new display.
    if (v.showNoVolumeBars != ShowNoVolumeBars(*chart))
        SetPropertyAfterEvent(EnPropertyAfterType(intraday ? kScreenAfterDataReload : kScreenAfterDisplay));
    if (v.gapAdjust != GapAdjust(*chart))
        SetPropertyAfterEvent(EnPropertyAfterType(intraday ? kScreenAfterDataReload : kScreenAfterDisplay));
    if (v.continuousFutures != ContinuousFutures(*chart))
        SetPropertyAfterEvent(EnPropertyAfterType(kScreenAfterDataReload));

    // Needed only while nothing is pending, since a kind already raised covers the display too.
    // The comparison is with GetORGChart and not with chart, because OnDisplayControl has already
    // written the clicked display options into the chart and no difference would show there. The
    // effect colour is not in the list: WindowProc raises the kind for it.
    if (GetPropertyAfterEvent() == enPropertyAfterNone) {
        CProperty_BASE& ref = *GetORGChart();
        const bool changed = v.showCurrentPrice != ShowCurrentPrice(ref) || v.showChangeRate != ShowChangeRate(ref)
                          || v.showPrevDiff != ShowPrevDiff(ref) || v.scrollPosValue != ScrollPosValue(ref)
                          || v.lastPrice3D != LastPrice3D(ref) || 1 - v.prevCloseBase != NoPrevCloseBase(ref)
                          || v.showHighLow != ShowHighLow(ref) || v.highLowLines != HighLowLines(ref)
                          || v.limitArea != LimitArea(ref) || v.titleShowCodeName != TitleShowCodeName(ref)
                          || v.showPriceTitle != ShowPriceTitle(ref) || v.titleShowPeriod != TitleShowPeriod(ref)
                          || v.titleDisplayKind != TitleDisplayKind(ref)
                          || v.valueDisplayKind != ValueDisplayKind(ref) || v.titleLineMode != TitleLineMode(ref)
                          || v.showExpectedPrice != ShowExpectedPrice(ref)
                          || v.effectRadio - 1 != LineEffectType(ref);
        if (changed)
            SetPropertyAfterEvent(EnPropertyAfterType(kScreenAfterDisplay));
    }
    // Comes last: once the values are written, the comparisons with the chart above would find no
    // change.
    WriteValues(*chart);
}

void CConfigSubScreen::OnCommand(UINT id)
{
    switch (id) {
    case IDC_SKIN_ADD: OnScreenButtonSkinAdd(); return;
    case IDC_SKIN_SAVE: OnScreenButtonSkinSave(); return;
    case IDC_SKIN_DELETE: OnScreenButtonSkinDelete(); return;
    case IDC_FRAME_APPLY: OnScreenButtonFrameApply(); return;
    // The data options wait for SavePropertyInfo; two value radios are read only there.
    case IDC_ADJUSTED_PRICE:
    case IDC_CONTINUOUS_FUTURES:
    case IDC_GAP_ADJUST:
    case IDC_NO_VOLUME_BARS:
    case IDC_VALUE_MOUSE_REAL_TITLE:
    case IDC_VALUE_AUTO_TITLE: return;
    default: break;
    }
    // OnDisplayControl dereferences GetChart() without a test, so this condition has to hold
    // before it is called. Ids without a control on the page go to the base class.
    if (GetChart() && GetDlgItem(id))
        OnDisplayControl(id);
    else
        TStackedPage::OnCommand(id);
}

// Stores the clicked option in the chart at once and redraws the preview. It raises no
// after-event; SavePropertyInfo finds the change later.
void CConfigSubScreen::OnDisplayControl(UINT id)
{
    CProperty_BASE& chart = *GetChart();
    Values& v = m_values;
    if (const int mode = radioIndexOf(kLineModeRadios, id); mode >= 0) {
        // The mode is the radio itself; the other controls are not read.
        v.titleLineMode = mode;
        TitleLineMode(chart) = mode;
        RefreshPreview();
        return;
    }
    // Reads all controls, so m_values may now also hold data options changed earlier. Only the
    // clicked option is written to the chart below, which keeps those others different from the
    // chart until SavePropertyInfo compares them.
    UpdateData(true);
    switch (id) {
    case IDC_SHOW_CURRENT_PRICE: ShowCurrentPrice(chart) = v.showCurrentPrice; break;
    case IDC_SHOW_CHANGE_RATE: ShowChangeRate(chart) = v.showChangeRate; break;
    case IDC_SHOW_PREV_DIFF: ShowPrevDiff(chart) = v.showPrevDiff; break;
    case IDC_PREV_CLOSE_BASE: NoPrevCloseBase(chart) = 1 - v.prevCloseBase; break;
    case IDC_LAST_PRICE_3D: LastPrice3D(chart) = v.lastPrice3D; break;
    case IDC_SCROLL_POS_VALUE: ScrollPosValue(chart) = v.scrollPosValue; break;
    case IDC_SHOW_HIGH_LOW: ShowHighLow(chart) = v.showHighLow; break;
    case IDC_HIGH_LOW_LINES: HighLowLines(chart) = v.highLowLines; break;
    case IDC_LIMIT_AREA: LimitArea(chart) = v.limitArea; break;
    case IDC_EXPECTED_PRICE: ShowExpectedPrice(chart) = v.showExpectedPrice; break;
    case IDC_TITLE_CODE_NAME: TitleShowCodeName(chart) = v.titleShowCodeName; break;
    case IDC_TITLE_PERIOD: TitleShowPeriod(chart) = v.titleShowPeriod; break;
    case IDC_SHOW_PRICE_TITLE:
        // v already holds the new state of the check from UpdateData(true), so the two dependent
        // checks follow it directly.
        enableScreenControls(*this, {IDC_TITLE_CODE_NAME, IDC_TITLE_PERIOD}, v.showPriceTitle != 0);
        UpdateData(false);
        ShowPriceTitle(chart) = v.showPriceTitle;
        break;
    case IDC_TITLE_SHOWN: {
        const auto* shown = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_TITLE_SHOWN));
        // After a check the title radios may all be empty, in which case UpdateData(true) has left
        // the kind at -1; it is set to 2 here. After an uncheck it becomes -1. UpdateData(false)
        // then selects the radio of kind 2 or clears the group.
        v.titleDisplayKind = shown && shown->isChecked() ? kTitleKindOnCheck : -1;
        enableScreenControls(*this, kTitleRadios, v.titleDisplayKind >= 0);
        UpdateData(false);
        TitleDisplayKind(chart) = v.titleDisplayKind;
        break;
    }
    default:
        // A radio click is recognised by its group, and the value comes from the button group read
        // above. Clicking IDC_EFFECT_GLOW gives effectRadio 1 and stores type 0. An id of none of
        // these groups returns without redrawing the preview.
        if (radioIndexOf(kEffectRadios, id) >= 0)
            LineEffectType(chart) = v.effectRadio - 1;
        else if (radioIndexOf(kTitleRadios, id) >= 0)
            TitleDisplayKind(chart) = v.titleDisplayKind;
        else if (radioIndexOf(kValueRadios, id) >= 0)
            ValueDisplayKind(chart) = v.valueDisplayKind;
        else
            return;
        break;
    }
    RefreshPreview();
}

LRESULT CConfigSubScreen::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COLOURPICKER_CLOSEUP) {
        // lParam carries the id of the picker that closed. The colour is stored in both the
        // working values and the chart, so the next WriteValues does not put the former colour
        // back.
        if (UINT(lParam) == IDC_EFFECT_COLOUR && m_pEffectColour) {
            m_values.effectColour = m_pEffectColour->GetColour();
            if (CProperty_BASE* chart = GetChart())
                LineEffectColour(*chart) = m_values.effectColour;
        }
        SetPropertyAfterEvent(EnPropertyAfterType(kScreenAfterDisplay));
        RefreshPreview();
        return 0;
    }
    return TStackedPage::WindowProc(message, wParam, lParam);
}
