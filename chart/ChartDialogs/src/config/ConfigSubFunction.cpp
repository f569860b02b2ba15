/*
 * Keeps the page's values in m_values and moves them between the chart's draw and event fields,
 * the user's settings file and the controls. SetChart loads from the chart and the file, and
 * MoveValuesToControls shows the result. A user action mostly comes back through ReadControls,
 * goes into the chart with StoreInChart and reaches the preview through PushToPreview or
 * RefreshPreview. SavePropertyInfo closes an edit: it compares the values with the reference chart
 * and the m_read snapshot to choose the after-edit kind, then stores every chart field. While code
 * fills the controls m_bMovingValues is raised, so that the change handlers ignore it.
 */
#include "ChartDialogs/ConfigSubFunction.h"

#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigSubFunctionIds.h"
#include "ChartDialogs/PreviewChart.h"
#include "config/NumberSpinCtrl.h"
#include "framework/UserOpacity.h"

#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <array>

using namespace function_page;

namespace {

using Values = CConfigSubFunction::Values;

// When a value that differs from the chart's reference copy sets the after-edit kind 0:
// with the others, only after the settings file's values, or never.
enum class Detect { First, Late, Never };

// A value the page keeps in the chart (a draw or an event field), the range it is kept
// within whenever it is stored, and its part in the change detection.
struct ChartField {
    int Values::*value;
    // One of the two member pointers is set and the other is null; in() and of() take the event
    // field whenever draw is null.
    qint32 CProperty_DRAW::*draw;
    qint32 CProperty_EVENT::*event;
    // Both ends of the range are allowed values.
    int low;
    int high;
    Detect detect;

    // Gives a reference into the chart for writing, where of() only reads.
    qint32& in(CProperty_BASE& chart) const { return draw ? chart.m_draw.*draw : chart.m_event.*event; }
    qint32 of(const CProperty_BASE& chart) const { return draw ? chart.m_draw.*draw : chart.m_event.*event; }
};

// Draw fields built here take part in the first change test; there is no parameter for another
// kind.
constexpr ChartField drawField(int Values::*value, qint32 CProperty_DRAW::*field, int low, int high)
{
    return {value, field, nullptr, low, high, Detect::First};
}

constexpr ChartField eventField(int Values::*value, qint32 CProperty_EVENT::*field, int low, int high,
                                Detect detect = Detect::First)
{
    return {value, nullptr, field, low, high, detect};
}

// Entries are found by their member pointer, so their order is free, but a member must appear only
// once. Two ranges start at -1: crossLineKind uses it for a hidden cross-hair, and barSizeMode for
// its first radio. toolTipKind 0 means no tooltip, and 1 to 3 are the radio's id plus 1.
const std::array<ChartField, 20> kChartFields = {{
    drawField(&Values::tickPrevClose, &CProperty_DRAW::m_previousCloseLine, 0, 1),
    drawField(&Values::priceOnTop, &CProperty_DRAW::m_priceOnTop, 0, 1),
    drawField(&Values::barMinMaxScale, &CProperty_DRAW::m_priceLedScale, 0, 1),
    drawField(&Values::baseLineInScale, &CProperty_DRAW::m_baseLinesInScale, 0, 1),
    drawField(&Values::leadBarCount, &CProperty_DRAW::m_weightSize, 0, 10),
    drawField(&Values::barGap, &CProperty_DRAW::m_barGap, 0, 3),
    drawField(&Values::rightSpaceCount, &CProperty_DRAW::m_rightMarginRecords, 0, 50),
    drawField(&Values::rightSpacePixels, &CProperty_DRAW::m_rightMarginPixels, 0, 2000),
    drawField(&Values::nameChartGap, &CProperty_DRAW::m_priceTitleLines, 0, 3),
    drawField(&Values::indicaChartGap, &CProperty_DRAW::m_paneTitleLines, 0, 2),
    drawField(&Values::rightSpaceType, &CProperty_DRAW::m_rightMarginKind, 0, 1),
    eventField(&Values::dragZoom, &CProperty_EVENT::m_dragZoom, 0, 1),
    eventField(&Values::clickResetsCount, &CProperty_EVENT::m_resetViewOnClick, 0, 1),
    eventField(&Values::dragRegionMove, &CProperty_EVENT::m_blockMoving, 0, 1),
    drawField(&Values::baseDateLine, &CProperty_DRAW::m_dateTimeLine, 0, 1),
    eventField(&Values::crossLineKind, &CProperty_EVENT::m_crossHairKind, -1, 2),
    eventField(&Values::crossLineAlways, &CProperty_EVENT::m_crossHair, 0, 1),
    drawField(&Values::barSizeMode, &CProperty_DRAW::m_barSizingMode, -1, 2),
    eventField(&Values::toolTipKind, &CProperty_EVENT::m_tooltipKind, 0, 3, Detect::Late),
    eventField(&Values::toolTipTransparency, &CProperty_EVENT::m_tooltipTransparency, 30, 100, Detect::Never),
}};

// Null tells that the value is not kept in the chart, as with ratio or scrollSync. storeField then
// does nothing and NumberField falls back to the opacity range.
const ChartField* chartField(int Values::*value)
{
    for (const ChartField& field : kChartFields) {
        if (field.value == value)
            return &field;
    }
    return nullptr;
}

// Writes one value into the chart within its range.
void storeField(CProperty_BASE& chart, const Values& values, int Values::*value)
{
    // Only the chart receives the clamped number. A rightSpaceCount of 75 is stored as 50 while
    // values keeps 75.
    if (const ChartField* field = chartField(value))
        field->in(chart) = std::clamp(values.*value, field->low, field->high);
}

// A number field and its spin. The numbers' ranges are those of their chart fields;
// "Ratio" lives in the settings file.
struct NumberField {
    UINT edit;
    UINT spin;
    // Limits of the spin's arrows only; what is typed is held to range().
    int spinLow;
    int spinHigh;
    int Values::*value;
    // Typing goes into the chart at once.
    bool typedIntoChart;
    // A change moves the right margin: the chart's layout is redone.
    bool changesLayout;

    // Takes the limits from the chart field so that they are stated once. Of the numbers in the
    // table below only ratio has no chart field.
    std::pair<int, int> range() const
    {
        const ChartField* field = chartField(value);
        return field ? std::pair{field->low, field->high} : std::pair{chart_dialogs::kMinUserOpacityRatio, 100};
    }
    // For nameChartGap, with a range of 0 to 3, a typed 8 becomes 3.
    int clamp(int number) const { return std::clamp(number, range().first, range().second); }
};

// The tooltip transparency and the ratio are not typed into the chart; they stay in the edit until
// ReadControls takes them. Only the two right margin numbers ask for a new layout.
const std::array<NumberField, 8> kNumberFields = {{
    {IDC_NAME_CHART_GAP, IDC_NAME_CHART_GAP_SPIN, 0, 3, &Values::nameChartGap, true, false},
    {IDC_INDICA_CHART_GAP, IDC_INDICA_CHART_GAP_SPIN, 0, 2, &Values::indicaChartGap, true, false},
    {IDC_BAR_GAP, IDC_BAR_GAP_SPIN, 0, 3, &Values::barGap, true, false},
    {IDC_LEAD_BAR_COUNT, IDC_LEAD_BAR_COUNT_SPIN, 0, 10, &Values::leadBarCount, true, false},
    {IDC_RIGHT_SPACE_COUNT, IDC_RIGHT_SPACE_COUNT_SPIN, 0, 50, &Values::rightSpaceCount, true, true},
    {IDC_RIGHT_SPACE_PIXELS, IDC_RIGHT_SPACE_PIXELS_SPIN, 0, 2000, &Values::rightSpacePixels, true, true},
    {IDC_TOOLTIP_TRANSPARENCY, IDC_TOOLTIP_TRANSPARENCY_SPIN, 30, 100, &Values::toolTipTransparency, false, false},
    // The spin starts at 50; typing may go down to the lowest opacity.
    {IDC_DIALOG_RATIO, IDC_DIALOG_RATIO_SPIN, 50, 100, &Values::ratio, false, false},
}};

struct CheckField {
    UINT id;
    int Values::*value;
};

// AutoScroll (1013) is kept apart: the frame reads it through GetAutoScroll.
const std::array<CheckField, 11> kCheckFields = {{
    {IDC_DRAG_ZOOM, &Values::dragZoom},
    {IDC_CLICK_RESET_COUNT, &Values::clickResetsCount},
    {IDC_DRAG_REGION_MOVE, &Values::dragRegionMove},
    {IDC_PRICE_ON_TOP, &Values::priceOnTop},
    {IDC_BAR_MINMAX_SCALE, &Values::barMinMaxScale},
    {IDC_BASE_LINE_IN_SCALE, &Values::baseLineInScale},
    {IDC_SCROLL_SYNC, &Values::scrollSync},
    {IDC_TOOLTIP_SHOW, &Values::toolTipShow},
    {IDC_TOOL_ITEM_LINK, &Values::itemLink},
    {IDC_BASE_DATE_LINE, &Values::baseDateLine},
    {IDC_TICK_PREV_CLOSE, &Values::tickPrevClose},
}};

// Gives the member behind a check box, or null for an id without an entry. StoreInChart finds no
// chart field for null and stores nothing.
int Values::*checkValue(UINT id)
{
    for (const CheckField& field : kCheckFields) {
        if (field.id == id)
            return field.value;
    }
    return nullptr;
}

// A radio's place in these arrays is its button id, so the order fixes the stored number. Here the
// place is crossLineKind itself: 0, 1 or 2.
constexpr std::array<UINT, 3> kCrossKindRadios = {IDC_CROSS_HORZ, IDC_CROSS_VERT, IDC_CROSS_BOTH};
// The place is barSizeMode plus 1: the first radio stands for -1 and the last for 2.
constexpr std::array<UINT, 4> kBarSizeRadios = {IDC_BAR_SIZE_VARY_FIXED, IDC_BAR_SIZE_SAME_FIXED,
                                                IDC_BAR_SIZE_SAME_VARY, IDC_BAR_SIZE_VARY_VARY};
constexpr std::array<UINT, 2> kRightSpaceRadios = {IDC_RIGHT_SPACE_DATA, IDC_RIGHT_SPACE_PIXEL};
// The place is toolTipRadio; the chart's toolTipKind is one higher, because 0 is taken by no
// tooltip.
constexpr std::array<UINT, 3> kToolTipRadios = {IDC_TOOLTIP_TEXT, IDC_TOOLTIP_DETAIL, IDC_TOOLTIP_ZOOM};
constexpr std::array<UINT, 2> kPeriodRadios = {IDC_PERIOD_LINK_NONE, IDC_PERIOD_LINK_EACH};

const QString kFrameSection = QStringLiteral("FRAME");
const QString kAnalSection = QStringLiteral("ANAL");
const QString kTransparentSection = QStringLiteral("Transparent");

// The radio buttons of one choice, with the choice's index as each button's id.
template <size_t N> QButtonGroup* makeRadioGroup(CDialog& page, const std::array<UINT, N>& ids)
{
    // The page owns the group and deletes it. A radio that is missing leaves its id unused, and
    // the ids after it do not move.
    auto* group = new QButtonGroup(&page);
    for (size_t i = 0; i < N; ++i) {
        if (auto* radio = qobject_cast<QAbstractButton*>(page.GetDlgItem(ids[i])))
            group->addButton(radio, int(i));
    }
    return group;
}

// Checks the radio of index; none for an index outside the group.
void checkRadio(QButtonGroup* group, int index)
{
    // The groups are created in OnInitDialog; before that there is nothing to check.
    if (!group)
        return;
    if (QAbstractButton* radio = group->button(index)) {
        radio->setChecked(true);
        return;
    }
    // An exclusive QButtonGroup does not let its checked button be unchecked, so exclusivity is
    // lifted for the moment. This is how crossLineKind -1 comes to show no radio.
    group->setExclusive(false);
    for (QAbstractButton* radio : group->buttons())
        radio->setChecked(false);
    group->setExclusive(true);
}

void enableGroup(QButtonGroup* group, bool enable)
{
    if (!group)
        return;
    for (QAbstractButton* radio : group->buttons())
        radio->setEnabled(enable);
}

} // namespace

CConfigSubFunction::CConfigSubFunction(QWidget* parent) : TStackedPage(kPageId, parent) {}

CConfigSubFunction::~CConfigSubFunction() = default;

// Built anew on each call, so a change of user path or chart number takes effect at the next read
// or write.
QString CConfigSubFunction::GetSettingsFile() const
{
    return chart_dialogs::UserMainPropertyFile(m_strPathChtUser, m_strChtTRNumber);
}

// With a null chart the chart values keep what they last held, but the settings file is still
// read.
void CConfigSubFunction::SetChart(CProperty_BASE* chart)
{
    TStackedPage::SetChart(chart);
    if (chart) {
        // Sets the reference that SavePropertyInfo later compares the edited values with.
        SetORGChart(chart);
        LoadChartValues(*chart);
    }
    ReadSettings(true);
    // A snapshot of the settings as read, for the values that have no counterpart in the reference
    // chart. It must follow ReadSettings. ReloadFunctionPage does not renew it, so what a reset
    // changes still counts as a change.
    m_read = {m_bAutoScroll, m_values.scrollSync, m_values.itemLink, m_values.periodChange, m_values.ratio};
    if (IsCreated())
        MoveValuesToControls();
}

// Fills m_values from a chart, bringing each number into its range, and derives the values that
// only the controls use. The controls are not touched.
void CConfigSubFunction::LoadChartValues(const CProperty_BASE& chart)
{
    Values& v = m_values;
    for (const ChartField& field : kChartFields)
        v.*field.value = std::clamp(field.of(chart), field.low, field.high);
    // The combo joins two chart fields. Kind -1 gives row 2, hidden; otherwise crossLineAlways
    // picks row 0 or row 1. Kind 1 with always 0 gives row 1.
    v.crossLineCombo = v.crossLineKind == -1 ? 2 : (v.crossLineAlways ? 0 : 1);
    // The chart holds one number for both the check box and the radio: kind 3 means shown, with
    // radio 2.
    v.toolTipShow = v.toolTipKind != 0;
    // A chart without tooltips keeps the last kind chosen for when they are turned on.
    if (v.toolTipKind != 0)
        v.toolTipRadio = v.toolTipKind - 1;
}

// Replaces the settings values in m_values and m_bAutoScroll; callers show them with
// MoveValuesToControls afterwards.
void CConfigSubFunction::ReadSettings(bool withRatio)
{
    const QString file = GetSettingsFile();
    // Without the ratio the page goes to 100, whatever the file says; ReloadFunctionPage asks for
    // this with flag 0.
    m_values.ratio = withRatio ? chart_dialogs::UserOpacityRatio(file) : 100;
    m_bAutoScroll = GetPrivateProfileInt(kFrameSection, QStringLiteral("AutoScroll"), 0, file) != 0;
    m_values.scrollSync = GetPrivateProfileInt(kFrameSection, QStringLiteral("ScrollSync"), 0, file) != 0;
    // Linking is on when the file has no entry, unlike the other settings here, which default to
    // 0.
    m_values.itemLink = GetPrivateProfileInt(kAnalSection, QStringLiteral("ItemLink"), 1, file) != 0;
    // Keeps the number a valid radio id: an entry of 7 is read as 1.
    m_values.periodChange =
        std::clamp(GetPrivateProfileInt(kAnalSection, QStringLiteral("PeriodChange"), 0, file), 0, 1);
}

// Writes m_values as they stand, so the controls must have been read before; SavePropertyInfo sees
// to that.
void CConfigSubFunction::WriteSettings() const
{
    const QString file = GetSettingsFile();
    const auto write = [&file](const QString& section, const char* key, int value) {
        WritePrivateProfileString(section, QString::fromLatin1(key), QString::asprintf("%d", value), file);
    };
    write(kFrameSection, "AutoScroll", m_bAutoScroll);
    write(kFrameSection, "ScrollSync", m_values.scrollSync);
    // Clamped again here, so the file gets a ratio between the lowest opacity and 100 whoever set
    // the value.
    write(kTransparentSection, "Ratio", std::clamp(m_values.ratio, chart_dialogs::kMinUserOpacityRatio, 100));
    write(kAnalSection, "ItemLink", m_values.itemLink);
    write(kAnalSection, "PeriodChange", m_values.periodChange);
}

// Binds the controls, then shows the values, which SetChart may have loaded before the page
// existed.
BOOL CConfigSubFunction::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    m_pCrossLineCombo = BindDlgItem<QComboBox>(IDC_CROSS_LINE_COMBO);
    if (m_pCrossLineCombo) {
        // The items go in before the signal is connected, so the first row becoming current does
        // not reach OnCrossLineComboChanged. The row order is the meaning of crossLineCombo: 0
        // always, 1 on a mouse click, 2 hidden.
        m_pCrossLineCombo->addItems({QStringLiteral("항상보기"), QStringLiteral("마우스클릭시"), QStringLiteral("숨기기")});
        connect(m_pCrossLineCombo, &QComboBox::currentIndexChanged, this, [this] { OnCrossLineComboChanged(); });
    }
    for (const NumberField& field : kNumberFields) {
        auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(field.edit));
        if (!edit)
            continue;
        // Four digits are enough for the largest limit, 2000, and no sign can be typed. The finer
        // limits are left to clamp(), which also runs for each text typed into the chart.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), edit));
        const UINT id = field.edit;
        connect(edit, &QLineEdit::textChanged, this, [this, id] { OnNumberTextChanged(id); });
        if (auto* spin = BindDlgItem<CNumberSpinCtrl>(field.spin)) {
            spin->SetBuddy(edit);
            spin->SetRange32(field.spinLow, field.spinHigh);
        }
    }
    // The groups must exist before UpdateFunctionControls, which enables them and checks their
    // radios.
    m_pCrossKindGroup = makeRadioGroup(*this, kCrossKindRadios);
    m_pBarSizeGroup = makeRadioGroup(*this, kBarSizeRadios);
    m_pRightSpaceGroup = makeRadioGroup(*this, kRightSpaceRadios);
    m_pToolTipGroup = makeRadioGroup(*this, kToolTipRadios);
    m_pPeriodGroup = makeRadioGroup(*this, kPeriodRadios);

    UpdateFunctionControls();
    // Replaces the periodChange read from the file with the one that follows from
    // m_bEachPeriodProperty.
    SetPeriodRadios();
    // The user cannot change these radios; they only show what SetEachPeriodProperty decides.
    enableGroup(m_pPeriodGroup, false);
    return TRUE;
}

// Shows m_values and m_bAutoScroll in the controls. The derived values, such as crossLineCombo and
// toolTipRadio, must be up to date, because they are shown as they are.
void CConfigSubFunction::MoveValuesToControls()
{
    if (!IsCreated())
        return;
    // The controls' own change events are the user's: moving values in raises none.
    m_bMovingValues = true;
    const Values& v = m_values;
    if (m_pCrossLineCombo)
        m_pCrossLineCombo->setCurrentIndex(v.crossLineCombo);
    checkRadio(m_pCrossKindGroup, v.crossLineKind);
    // Shifts mode -1 to 2 onto the button ids 0 to 3; ReadControls takes the 1 off again.
    checkRadio(m_pBarSizeGroup, v.barSizeMode + 1);
    checkRadio(m_pRightSpaceGroup, v.rightSpaceType);
    checkRadio(m_pToolTipGroup, v.toolTipRadio);
    checkRadio(m_pPeriodGroup, v.periodChange);
    for (const CheckField& field : kCheckFields) {
        if (auto* check = qobject_cast<QAbstractButton*>(GetDlgItem(field.id)))
            check->setChecked(v.*field.value != 0);
    }
    if (auto* check = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_AUTO_SCROLL)))
        check->setChecked(m_bAutoScroll != 0);
    for (const NumberField& field : kNumberFields) {
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(field.edit)))
            edit->setText(QString::number(v.*field.value));
    }
    // Lowers the flag outright instead of restoring its earlier state, so a caller that raised it
    // itself would find it down after this call.
    m_bMovingValues = false;
}

// Overwrites m_values from the controls; the chart is not written. toolTipKind and crossLineAlways
// have no control of their own, so the handlers derive them after this call.
void CConfigSubFunction::ReadControls()
{
    if (!IsCreated())
        return;
    Values& v = m_values;
    if (m_pCrossLineCombo)
        v.crossLineCombo = m_pCrossLineCombo->currentIndex();
    // Here -1 is taken over on purpose: no checked radio means a hidden cross-hair. For the groups
    // below it only means that there is nothing to read.
    v.crossLineKind = m_pCrossKindGroup ? m_pCrossKindGroup->checkedId() : v.crossLineKind;
    // The test is on the button id, before the shift: id 0 is a real choice and becomes mode -1.
    if (m_pBarSizeGroup && m_pBarSizeGroup->checkedId() >= 0)
        v.barSizeMode = m_pBarSizeGroup->checkedId() - 1;
    if (m_pRightSpaceGroup && m_pRightSpaceGroup->checkedId() >= 0)
        v.rightSpaceType = m_pRightSpaceGroup->checkedId();
    if (m_pToolTipGroup && m_pToolTipGroup->checkedId() >= 0)
        v.toolTipRadio = m_pToolTipGroup->checkedId();
    if (m_pPeriodGroup && m_pPeriodGroup->checkedId() >= 0)
        v.periodChange = m_pPeriodGroup->checkedId();
    for (const CheckField& field : kCheckFields) {
        if (auto* check = qobject_cast<QAbstractButton*>(GetDlgItem(field.id)))
            v.*field.value = check->isChecked() ? 1 : 0;
    }
    if (auto* check = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_AUTO_SCROLL)))
        m_bAutoScroll = check->isChecked() ? 1 : 0;

    // A number beyond its range is kept at the nearest end and shown so; the first such
    // field is reported.
    QLineEdit* reported = nullptr;
    for (const NumberField& field : kNumberFields) {
        auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(field.edit));
        if (!edit)
            continue;
        // Keeps the number as typed, so it can be compared with the clamped one when deciding on a
        // message.
        const int typed = chart_dialogs::LeadingWholeNumber(edit->text());
        v.*field.value = field.clamp(typed);
        // The usual case: the text already shows the stored number, so nothing is rewritten or
        // reported.
        if (edit->text() == QString::number(v.*field.value))
            continue;
        // Stops the correction from being handled in OnNumberTextChanged as typing.
        m_bMovingValues = true;
        edit->setText(QString::number(v.*field.value));
        m_bMovingValues = false;
        // A pixel margin of 2500 becomes 2000 and is reported with its range. Further fields out
        // of range are corrected silently, so one pass shows one message at most.
        if (typed != v.*field.value && !reported) {
            reported = edit;
            const auto [low, high] = field.range();
            AfxMessageBox(QStringLiteral("%1에서 %2 사이의 정수를 입력하십시오.").arg(low).arg(high), MB_ICONEXCLAMATION);
        }
    }
    // The focus moves only after all fields are read, to the one that was named in the message.
    if (reported) {
        reported->setFocus();
        reported->selectAll();
    }
}

// Derives the dependent values again from crossLineKind, crossLineAlways and toolTipKind, then
// sets which controls are enabled and shows everything. Call it after those three have changed.
void CConfigSubFunction::UpdateFunctionControls()
{
    Values& v = m_values;
    v.crossLineCombo = v.crossLineKind == -1 ? 2 : (v.crossLineAlways ? 0 : 1);
    v.toolTipShow = v.toolTipKind != 0;
    // With kind 0 the last radio stays remembered, and 0 is written to the chart as well: a chart
    // value of -1, clamped to 0 on loading, becomes 0 there too.
    if (v.toolTipKind != 0)
        v.toolTipRadio = v.toolTipKind - 1;
    else if (CProperty_BASE* chart = GetChart())
        chart->m_event.m_tooltipKind = 0;
    if (!IsCreated())
        return;
    enableGroup(m_pCrossKindGroup, v.crossLineKind != -1);
    for (const UINT id : {IDC_DRAG_ZOOM, IDC_CLICK_RESET_COUNT}) {
        // Both boxes can be used except on row 1, where the cross-hair is shown on a mouse click.
        // OnCrossLineComboChanged applies the same rule.
        if (QWidget* check = GetDlgItem(id))
            check->setEnabled(v.crossLineCombo != 1);
    }
    enableGroup(m_pToolTipGroup, v.toolTipKind != 0);
    EnableRightSpaceFields();
    MoveValuesToControls();
}

// Enables the edit and spin of the chosen margin kind and disables the other pair, whose number is
// kept. It reads m_values, so the radio must have been read first.
void CConfigSubFunction::EnableRightSpaceFields()
{
    const bool byCount = m_values.rightSpaceType == 0;
    for (const UINT id : {IDC_RIGHT_SPACE_COUNT, IDC_RIGHT_SPACE_COUNT_SPIN}) {
        if (QWidget* control = GetDlgItem(id))
            control->setEnabled(byCount);
    }
    for (const UINT id : {IDC_RIGHT_SPACE_PIXELS, IDC_RIGHT_SPACE_PIXELS_SPIN}) {
        if (QWidget* control = GetDlgItem(id))
            control->setEnabled(!byCount);
    }
}

// Can be called before the page is created: the flag is kept and OnInitDialog shows it.
void CConfigSubFunction::SetEachPeriodProperty(int eachPeriod)
{
    m_bEachPeriodProperty = eachPeriod;
    SetPeriodRadios();
}

// The value is settled even without controls; only the radio waits until the page is created. An
// eachPeriod of 1 gives periodChange 0, and anything else gives 1.
void CConfigSubFunction::SetPeriodRadios()
{
    // Charts kept per period do not link their tools across periods.
    m_values.periodChange = m_bEachPeriodProperty == 1 ? 0 : 1;
    if (IsCreated())
        checkRadio(m_pPeriodGroup, m_values.periodChange);
}

// Flag 1 shows the chart's present values again. Any other flag loads the defaults and puts them
// into the chart and the preview.
void CConfigSubFunction::ReloadFunctionPage(int flag)
{
    // A freshly constructed property set supplies the defaults; with flag 1 the chart's own values
    // are copied over them.
    CProperty_BASE source;
    if (flag == 1 && GetChart())
        source.CopyProperty(GetChart(), 0, 1);
    LoadChartValues(source);
    UpdateFunctionControls();
    ReadSettings(flag != 0);
    // Needed a second time because ReadSettings has changed m_values since the last call. It must
    // also precede SavePropertyInfo, which reads the controls back and would otherwise bring the
    // old settings in again.
    MoveValuesToControls();
    if (flag != 1) {
        // With 0 the chart takes the values while the settings file stays as it is.
        SavePropertyInfo(0);
        RefreshPreview();
    }
}

// Leaving the page puts its values into the chart but writes nothing to the settings file.
void CConfigSubFunction::OnKillActive()
{
    SavePropertyInfo(0);
}

// Reads the controls, works out the after-edit kind and stores the values. The kind must be
// settled with the values just read, so ReadControls comes first.
void CConfigSubFunction::SavePropertyInfo(int writeSettings)
{
    ReadControls();
    const Values& v = m_values;
    // The comparison needs a reference chart, which SetChart supplies through SetORGChart.
    const CProperty_BASE& org = *GetORGChart();
    // True if a field of the given detection group differs from the reference. Transparency is in
    // the Never group: it is stored below, but a change to it alone sets no kind.
    const auto differs = [&](Detect detect) {
        return std::any_of(kChartFields.begin(), kChartFields.end(), [&](const ChartField& field) {
            return field.detect == detect && v.*field.value != field.of(org);
        });
    };
    // Kind 0 is set only while there is none, so a kind chosen during editing is not lowered.
    if (GetPropertyAfterEvent() == enPropertyAfterNone && (differs(Detect::First) || v.scrollSync != m_read.scrollSync))
        SetPropertyAfterEvent(EnPropertyAfterType(0));
    // Automatic scrolling changes the chart's layout.
    if (GetPropertyAfterEvent() <= 0 && m_bAutoScroll != m_read.autoScroll)
        SetPropertyAfterEvent(EnPropertyAfterType(1));
    // Comes last and acts only if no kind has been set so far. A changed bar gap gives 0 in the
    // first test, a changed AutoScroll raises that to 1, and this test then leaves the 1 alone.
    if (GetPropertyAfterEvent() == enPropertyAfterNone &&
        (v.itemLink != m_read.itemLink || v.periodChange != m_read.periodChange || v.ratio != m_read.ratio ||
         differs(Detect::Late)))
        SetPropertyAfterEvent(EnPropertyAfterType(0));
    // Stores all fields, including those whose handlers have not written to the chart, such as the
    // tooltip kind picked by radio.
    for (const ChartField& field : kChartFields)
        StoreInChart(field.value);
    if (writeSettings == 1)
        WriteSettings();
}

// Hands the chart's properties to the preview, so a value must be stored in the chart first.
// Without an owner dialog, a preview or a chart it does nothing.
void CConfigSubFunction::PushToPreview()
{
    IPreviewChart* preview = m_pOwnerDlg ? m_pOwnerDlg->GetPreviewWnd() : nullptr;
    if (preview && GetChart())
        preview->SetChartGlobalProperty(GetChart(), 0, 1);
}

// Adds a repaint to the push. update() only schedules it, so several changes in a row can end in
// one painting.
void CConfigSubFunction::RefreshPreview()
{
    PushToPreview();
    IPreviewChart* preview = m_pOwnerDlg ? m_pOwnerDlg->GetPreviewWnd() : nullptr;
    if (QWidget* window = preview ? preview->GetWindow() : nullptr)
        window->update();
}

void CConfigSubFunction::OnNumberTextChanged(UINT editId)
{
    // Typing counts only on the visible page of an owner dialog that has a chart; text set by code
    // is ignored.
    if (m_bMovingValues || !m_pOwnerDlg || !isVisible() || !GetChart())
        return;
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(editId));
    // An emptied field is taken as unfinished typing, and the chart keeps its last number.
    if (!edit || edit->text().isEmpty())
        return;
    for (const NumberField& field : kNumberFields) {
        if (field.edit != editId || !field.typedIntoChart)
            continue;
        // What is typed reaches the chart within the field's range; the range message
        // waits until the controls are read.
        m_values.*field.value = field.clamp(chart_dialogs::LeadingWholeNumber(edit->text()));
        // A bar gap typed as 7 reaches the chart as 3; the edit goes on showing 7 until
        // ReadControls corrects it.
        storeField(*GetChart(), m_values, field.value);
        if (field.changesLayout)
            SetPropertyAfterEvent(EnPropertyAfterType(1));
        RefreshPreview();
        return;
    }
}

// Writes one value through storeField, which clamps it. Without a chart the value simply stays in
// m_values.
void CConfigSubFunction::StoreInChart(int Values::*value)
{
    if (CProperty_BASE* chart = GetChart())
        storeField(*chart, m_values, value);
}

// The kind comes from the caller, so the other controls are not read and no range message can
// appear.
void CConfigSubFunction::OnCrossLineKind(int kind)
{
    m_values.crossLineKind = kind;
    StoreInChart(&Values::crossLineKind);
    PushToPreview();
}

void CConfigSubFunction::OnCrossLineComboChanged()
{
    // MoveValuesToControls below sets this combo as well; without the test the handler could start
    // itself again.
    if (m_bMovingValues)
        return;
    // A hidden cross-hair has no radio checked, so crossLineKind comes back as -1, which the other
    // branch relies on.
    ReadControls();
    Values& v = m_values;
    // Hiding changes only the kind. crossLineAlways stays as it was in the chart.
    if (v.crossLineCombo == 2) {
        v.crossLineKind = -1;
        StoreInChart(&Values::crossLineKind);
        PushToPreview();
        enableGroup(m_pCrossKindGroup, false);
    } else {
        // Going from hidden to row 0 sets always to 1 and turns kind -1 into 2; the kind itself is
        // stored at the end of the method.
        v.crossLineAlways = v.crossLineCombo == 0 ? 1 : 0;
        StoreInChart(&Values::crossLineAlways);
        enableGroup(m_pCrossKindGroup, true);
        // Showing a hidden cross-hair again shows the full cross.
        if (v.crossLineKind == -1)
            v.crossLineKind = 2;
    }
    // Brings the radios into line with the new kind: all cleared for -1, or the matching one
    // checked.
    MoveValuesToControls();
    for (const UINT id : {IDC_DRAG_ZOOM, IDC_CLICK_RESET_COUNT}) {
        if (QWidget* check = GetDlgItem(id))
            check->setEnabled(v.crossLineCombo != 1);
    }
    // Stores and pushes the kind of a visible cross-hair; the hidden case has done both already.
    if (v.crossLineKind >= 0)
        OnCrossLineKind(v.crossLineKind);
}

void CConfigSubFunction::OnCommand(UINT id)
{
    Values& v = m_values;
    switch (id) {
    case IDC_BASE_LINE_IN_SCALE:
    case IDC_BASE_DATE_LINE:
    case IDC_TICK_PREV_CLOSE:
    case IDC_PRICE_ON_TOP:
    case IDC_BAR_MINMAX_SCALE:
        // Reads the new state of the box before it is stored. These five are draw fields, so the
        // preview is repainted as well; the two event fields in the next case are only pushed.
        ReadControls();
        StoreInChart(checkValue(id));
        RefreshPreview();
        return;
    case IDC_DRAG_ZOOM:
    case IDC_CLICK_RESET_COUNT:
        ReadControls();
        StoreInChart(checkValue(id));
        PushToPreview();
        return;
    case IDC_DRAG_REGION_MOVE:
        ReadControls();
        StoreInChart(&Values::dragRegionMove);
        // Without dragging a region the user scales are given up for automatic ones.
        if (CProperty_BASE* chart = GetChart(); chart && !v.dragRegionMove) {
            if (chart->m_price.m_maxMinMode == 3)
                chart->m_price.m_maxMinMode = 0;
            // Each y layer has a scale mode of its own, so they are reset one by one beside the
            // price's.
            for (qsizetype i = 0; i < chart->m_yLayers.size(); ++i) {
                if (chart->m_yLayers[i].m_maxMinMode == 3)
                    chart->m_yLayers[i].m_maxMinMode = 0;
            }
        }
        PushToPreview();
        return;
    case IDC_TOOLTIP_SHOW:
        ReadControls();
        // Radio 1 with the box checked gives kind 2, and an unchecked box gives 0. toolTipRadio is
        // left alone, so checking the box again brings back the same kind.
        v.toolTipKind = v.toolTipShow ? v.toolTipRadio + 1 : 0;
        enableGroup(m_pToolTipGroup, v.toolTipShow != 0);
        StoreInChart(&Values::toolTipKind);
        PushToPreview();
        return;
    case IDC_TOOLTIP_TEXT:
    case IDC_TOOLTIP_DETAIL:
    case IDC_TOOLTIP_ZOOM:
        // The kind reaches the chart when the page is saved.
        ReadControls();
        // Keeps the kind in step with the radio, so that SavePropertyInfo compares and stores the
        // new one. The third radio has id 2 and gives kind 3.
        v.toolTipKind = v.toolTipRadio + 1;
        PushToPreview();
        return;
    case IDC_BAR_SIZE_VARY_FIXED:
    case IDC_BAR_SIZE_SAME_FIXED:
    case IDC_BAR_SIZE_SAME_VARY:
    case IDC_BAR_SIZE_VARY_VARY:
        // Turns the checked radio's id into the mode, which is one lower.
        ReadControls();
        StoreInChart(&Values::barSizeMode);
        RefreshPreview();
        return;
    case IDC_RIGHT_SPACE_DATA:
    case IDC_RIGHT_SPACE_PIXEL:
        ReadControls();
        // Has to follow ReadControls, since it looks at the new rightSpaceType.
        EnableRightSpaceFields();
        StoreInChart(&Values::rightSpaceType);
        // Kind 1, as for the two margin numbers: another margin kind moves the right margin.
        SetPropertyAfterEvent(EnPropertyAfterType(1));
        RefreshPreview();
        return;
    case IDC_CROSS_HORZ:
        // The numbers passed here are the radios' places in kCrossKindRadios and must change
        // together with it.
        OnCrossLineKind(0);
        return;
    case IDC_CROSS_VERT:
        OnCrossLineKind(1);
        return;
    case IDC_CROSS_BOTH:
        OnCrossLineKind(2);
        return;
    // The link has no chart field, so it only goes into m_values; WriteSettings puts it into the
    // file when the page is saved with writeSettings 1.
    case IDC_TOOL_ITEM_LINK:
        ReadControls();
        return;
    default:
        // Boxes without a case here, such as automatic scrolling and scroll sync, need no action
        // of their own: the next ReadControls picks up their state.
        TStackedPage::OnCommand(id);
    }
}
