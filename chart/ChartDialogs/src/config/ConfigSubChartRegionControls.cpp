// The chart region page's controls: binding and filling them, moving values between them
// and the page, arranging the background methods, their handlers and the key filter.
#include "ChartDialogs/ConfigSubChartRegion.h"

#include "config/ChartRegionFields.h"
#include "config/NumberSpinCtrl.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ColourPopup.h"
#include "ChartWidgets/WidgetMessages.h"

#include "platform/MessageBox.h"
#include "platform/PreTranslateChain.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>

#include <initializer_list>

namespace chart_region_page {
namespace {

// The fixed items of the page's combo boxes.
struct RegionComboItems {
    // Control id of the combo box; FillCombos skips an entry whose control is missing or is no
    // QComboBox.
    UINT combo;
    std::initializer_list<const char*> items;
};

// The order of the rows is part of the data: ReadControls stores a row number plus the choice's
// offset, the font style rows must match the two bits built by RegionStyleRow, and the y axis row
// is stored as it is. Moving an item changes what existing charts show. The font sizes are the
// exception, since they are looked up and read as text.
const std::array<RegionComboItems, 8> kRegionComboItems = {{
    {IDC_BACK_METHOD,
     {"채우기", "그라데이션(채우기)", "그라데이션(전체)", "이미지(바둑판식)", "이미지(가운데)", "이미지(가운데_반투명)",
      "이미지(늘이기)", "이미지(전체늘이기)", "밴드(수평)", "밴드(수직)", "밴드(교차)", "그리드"}},
    {IDC_GRADIENT_DIR, {"Left To Right", "HCenter To Out", "Top To Bottom", "VCenter To Out"}},
    {IDC_GRID_HORZ_UNIT, {"Pixel", "%"}},
    {IDC_GRID_VERT_UNIT, {"Pixel", "%"}},
    {IDC_Y_AXIS_POS, {"양쪽", "좌측", "우측", "우측(자동)"}},
    {IDC_IMAGE_SIZE,
     {"전체화면", "현재창의 모든차트", "현재차트(타이틀/스크롤포함)", "현재차트(타이틀/스크롤제외)"}},
    {IDC_FONT_SIZE,
     {"6", "7", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72", "100",
      "120"}},
    {IDC_FONT_STYLE, {"보통", "굵게", "기울임", "굵게기울임"}},
}};

// The controls of one group of background methods, the caption the group gives label
// 25252, and the texts it gives the two colour labels (none: left as they are).
struct RegionMethodGroup {
    // First and last method of the group, both inclusive.
    int first;
    int last;
    const char* caption;
    const char* startText;
    const char* endText;
    std::initializer_list<UINT> controls;
};

// The ranges cover methods 0 to 11 without gap or overlap, so one group is shown at a time. A
// method outside them hides every control listed here and leaves the caption as it was.
const std::array<RegionMethodGroup, 5> kRegionMethodGroups = {{
    {0, 0, "배경색", nullptr, nullptr, {IDC_BACK_COLOUR}},
    {1, 2, "그라데이션", "시작", "종료",
     {IDC_GRADIENT_START, IDC_GRADIENT_END, IDC_GRADIENT_DIR, IDC_GRADIENT_START_LABEL, IDC_GRADIENT_END_LABEL}},
    {3, 7, "이미지", nullptr, nullptr, {IDC_BACK_IMAGE, IDC_BACK_IMAGE_BROWSE}},
    {8, 10, "밴드", "수평", "수직", {IDC_BAND_HORZ, IDC_BAND_VERT, IDC_BAND_HORZ_LABEL, IDC_BAND_VERT_LABEL}},
    {11, 11, "그리드", nullptr, nullptr,
     {IDC_GRID_HORZ_SPACE, IDC_GRID_VERT_SPACE, IDC_GRID_HORZ_UNIT, IDC_GRID_VERT_UNIT, IDC_GRID_HORZ_SPACE_SPIN,
      IDC_GRID_VERT_SPACE_SPIN, IDC_GRID_COLOUR, IDC_GRID_HORZ_LABEL, IDC_GRID_VERT_LABEL}},
}};

// The threshold for showing a weight as bold, and the weight written when a bold row is picked.
constexpr int kRegionBoldWeight = 700;
constexpr int kRegionNormalWeight = 400;

// The font style row of a weight and slant: "보통", "굵게", "기울임", "굵게기울임".
int RegionStyleRow(int weight, int italic)
{
    // Bit 0 is bold and bit 1 is italic, which OnComboChanged takes apart again. Weight 700 with
    // italic gives 1 + 2 = 3; weight 600 without italic gives 0, and the chart keeps its 600 until
    // a style is picked.
    return (weight >= kRegionBoldWeight ? 1 : 0) + (italic ? 2 : 0);
}

// Finds the table entry of an edit control. The pointer is into the static table, so nobody frees
// it; null means the id is not a number field.
const RegionNumber* RegionNumberOf(UINT edit)
{
    for (const RegionNumber& field : kRegionNumbers) {
        if (field.edit == edit)
            return &field;
    }
    return nullptr;
}

// Gives the member of Values that a check box stands for, or null for an id without an entry,
// which OnCommand takes as nothing to store.
int RegionValues::*RegionCheckValue(UINT id)
{
    for (const RegionCheck& field : kRegionChecks) {
        if (field.id == id)
            return field.value;
    }
    return nullptr;
}

} // namespace
} // namespace chart_region_page

// The order matters: the controls are bound before they are filled, and the combos need their rows
// before values can select one.
BOOL CConfigSubChartRegion::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    BindControls();
    FillCombos();
    // Claims a key only in the Input pass; in the other passes the filter returns false and the
    // event goes on.
    CPreTranslateChain::Register(this, [this](QWidget*, QEvent* event, CPreTranslateChain::Pass pass) {
        return pass == CPreTranslateChain::Pass::Input && PreTranslate(event);
    });
    // Reads the file settings and moves every value into the controls.
    LoadFastModeInfo();
    // The scroll check can be used only while the automatic scrolling setting reads 0.
    EnableScrollCheck(ReadAutoScroll() == 0);
    return TRUE;
}

// Connects the controls to their handlers and gives the numbers their limits. A control missing
// from the dialog is passed over, so the other methods test for null as well.
void CConfigSubChartRegion::BindControls()
{
    using namespace chart_region_page;
    for (size_t i = 0; i < kRegionColours.size(); ++i) {
        // m_pPickers runs parallel to kRegionColours: the same index names the picker, its value
        // and its chart field. A slot stays null when its control is missing.
        m_pPickers[i] = BindDlgItem<CColourPicker>(kRegionColours[i].picker);
        // Qt lets an auto-default button in a dialog react to Enter; a colour picker should open
        // only when it is clicked itself.
        if (CColourPicker* picker = m_pPickers[i])
            picker->setAutoDefault(false);
    }
    for (const UINT id : {IDC_BACK_METHOD, IDC_GRADIENT_DIR, IDC_GRID_HORZ_UNIT, IDC_GRID_VERT_UNIT, IDC_Y_AXIS_POS,
                          IDC_IMAGE_SIZE, IDC_FONT_FACE, IDC_FONT_STYLE, IDC_FONT_SIZE}) {
        // currentIndexChanged also fires when code selects a row, so OnComboChanged relies on
        // m_bMovingValues to tell the two apart. The id is captured by value because the loop
        // variable is gone by then.
        if (auto* combo = BindDlgItem<QComboBox>(id))
            connect(combo, &QComboBox::currentIndexChanged, this, [this, id] { OnComboChanged(id); });
    }
    for (const RegionNumber& field : kRegionNumbers) {
        auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(field.edit));
        if (!edit)
            continue;
        // Allows up to six digits and no sign, and also an empty text while the user retypes. The
        // field's own range is not enforced here but by Clamp. The edit owns the validator and
        // deletes it.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), edit));
        const UINT id = field.edit;
        connect(edit, &QLineEdit::textChanged, this, [this, id] { OnNumberTextChanged(id); });
        // A spin id of 0 marks a number without a spin button.
        CNumberSpinCtrl* spin = field.spin ? BindDlgItem<CNumberSpinCtrl>(field.spin) : nullptr;
        // The spin takes its limits from the same entry that ReadControls clamps with, so its
        // arrows cannot step to a number that would be reported.
        if (const RegionField* range = RegionFieldOf(field.value); spin && range) {
            spin->SetBuddy(edit);
            spin->SetRange32(range->low, range->high);
        }
    }
    // Each button's id is its position in kRegionLoadRadios, and that id is the value kept in
    // dataLoadFormat. A missing radio leaves a gap without shifting the others.
    m_pLoadFormatGroup = new QButtonGroup(this);
    for (size_t i = 0; i < kRegionLoadRadios.size(); ++i) {
        if (auto* radio = qobject_cast<QAbstractButton*>(GetDlgItem(kRegionLoadRadios[i])))
            m_pLoadFormatGroup->addButton(radio, int(i));
    }
}

// Runs once after BindControls, as addItem appends: a second call would list the items twice.
void CConfigSubChartRegion::FillCombos()
{
    using namespace chart_region_page;
    // Adding the first item to an empty QComboBox moves its current row from -1 to 0. Without the
    // flag OnComboChanged would take that for a choice and write row 0 into the values and the
    // chart.
    const QScopedValueRollback moving(m_bMovingValues, true);
    for (const RegionComboItems& list : kRegionComboItems) {
        if (auto* combo = qobject_cast<QComboBox*>(GetDlgItem(list.combo))) {
            for (const char* item : list.items)
                combo->addItem(QString::fromUtf8(item));
        }
    }
    // The installed faces that write Latin text, each name once.
    if (auto* face = qobject_cast<QComboBox*>(GetDlgItem(IDC_FONT_FACE))) {
        QStringList families = QFontDatabase::families(QFontDatabase::Latin);
        families.removeDuplicates();
        face->addItems(families);
    }
}

// Shows m_values in the controls, the reverse of ReadControls. The chart is neither read nor
// written here.
void CConfigSubChartRegion::MoveValuesToControls()
{
    using namespace chart_region_page;
    // Values can be set before the page exists; they wait in m_values until OnInitDialog has built
    // the controls.
    if (!IsCreated())
        return;
    {
        // The controls' own change events are the user's: moving values in raises none.
        const QScopedValueRollback moving(m_bMovingValues, true);
        const Values& v = m_values;
        for (const RegionChoice& choice : kRegionChoices) {
            // The row is the value less the choice's offset: with an offset of 1, value 3 selects
            // row 2. A value without a row selects none, and ReadControls then leaves it
            // unchanged.
            if (auto* combo = qobject_cast<QComboBox*>(GetDlgItem(choice.combo)))
                combo->setCurrentIndex(v.*choice.value - choice.offset);
        }
        for (const RegionCheck& field : kRegionChecks) {
            if (auto* check = qobject_cast<QAbstractButton*>(GetDlgItem(field.id)))
                check->setChecked(v.*field.value != 0);
        }
        // A format without a radio finds no button and leaves the present selection alone.
        if (QAbstractButton* radio = m_pLoadFormatGroup ? m_pLoadFormatGroup->button(v.dataLoadFormat) : nullptr)
            radio->setChecked(true);
        for (const RegionNumber& field : kRegionNumbers) {
            if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(field.edit)))
                edit->setText(QString::number(v.*field.value));
        }
        if (auto* image = qobject_cast<QLineEdit*>(GetDlgItem(IDC_BACK_IMAGE)))
            image->setText(v.backImage);
        MoveColoursToPickers();
        SelectFontControls();
    }
    // These two only enable, show and relabel controls, which raises none of the change events
    // connected above, so they can run after the flag is restored.
    EnableDependentControls();
    ChangeBackgroundControls(m_values.backMethod);
}

// Uses the shared index of m_pPickers and kRegionColours; m_values must hold the new colours
// before the call.
void CConfigSubChartRegion::MoveColoursToPickers()
{
    using namespace chart_region_page;
    for (size_t i = 0; i < kRegionColours.size(); ++i) {
        if (CColourPicker* picker = m_pPickers[i])
            picker->SetColour(m_values.*kRegionColours[i].value);
    }
}

// Also usable on its own: the rollback puts back the flag's previous state, so a call from inside
// MoveValuesToControls leaves it raised for the caller.
void CConfigSubChartRegion::SelectFontControls()
{
    using namespace chart_region_page;
    // A face that is not installed and a size that is not listed select no row; the
    // chart keeps them.
    const QScopedValueRollback moving(m_bMovingValues, true);
    const Values& v = m_values;
    // MatchFixedString ignores case, so "arial" finds "Arial". An empty name is not searched for
    // and clears the selection.
    if (auto* face = qobject_cast<QComboBox*>(GetDlgItem(IDC_FONT_FACE)))
        face->setCurrentIndex(v.fontName.isEmpty() ? -1 : face->findText(v.fontName, Qt::MatchFixedString));
    if (auto* style = qobject_cast<QComboBox*>(GetDlgItem(IDC_FONT_STYLE)))
        style->setCurrentIndex(RegionStyleRow(v.fontWeight, v.fontItalic));
    // The whole text must match: size 12 selects "12", while 13 is not in the list, gives -1 and
    // leaves fontSize at 13.
    if (auto* size = qobject_cast<QComboBox*>(GetDlgItem(IDC_FONT_SIZE)))
        size->setCurrentIndex(size->findText(QString::asprintf("%d", v.fontSize), Qt::MatchExactly));
}

// Gathers the controls into m_values without touching the chart. Colours are not read, because
// OnColourCloseUp has already stored them when a picker closed.
void CConfigSubChartRegion::ReadControls()
{
    using namespace chart_region_page;
    if (!IsCreated())
        return;
    Values& v = m_values;
    for (const RegionChoice& choice : kRegionChoices) {
        const auto* combo = qobject_cast<QComboBox*>(GetDlgItem(choice.combo));
        // Row -1 means that the value has no row in the list; skipping it keeps that value instead
        // of replacing it by offset - 1.
        if (combo && combo->currentIndex() >= 0)
            v.*choice.value = combo->currentIndex() + choice.offset;
    }
    for (const RegionCheck& field : kRegionChecks) {
        if (const auto* check = qobject_cast<QAbstractButton*>(GetDlgItem(field.id)))
            v.*field.value = check->isChecked() ? 1 : 0;
    }
    // checkedId is -1 while no radio is checked, which must not end up as a format.
    if (m_pLoadFormatGroup && m_pLoadFormatGroup->checkedId() >= 0)
        v.dataLoadFormat = m_pLoadFormatGroup->checkedId();
    if (const auto* image = qobject_cast<QLineEdit*>(GetDlgItem(IDC_BACK_IMAGE)))
        v.backImage = image->text();

    // A number beyond its range is kept at the nearest end and shown so, the first such
    // field reported; an empty field keeps its value.
    QLineEdit* reported = nullptr;
    for (const RegionNumber& field : kRegionNumbers) {
        auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(field.edit));
        const RegionField* range = RegionFieldOf(field.value);
        if (!edit || !range)
            continue;
        // For an empty field the kept value stands in for the typed one, so it is written back
        // into the edit below and normally raises no message.
        const int typed = edit->text().isEmpty() ? v.*field.value : chart_dialogs::LeadingWholeNumber(edit->text());
        v.*field.value = range->Clamp(typed);
        // Also catches a text that differs from its number only in form; it is rewritten without a
        // message, since the number itself was in range.
        if (edit->text() != QString::number(v.*field.value)) {
            // Keeps setText from coming back through OnNumberTextChanged as if the user had typed.
            const QScopedValueRollback moving(m_bMovingValues, true);
            edit->setText(QString::number(v.*field.value));
        }
        // With a range of 0 to 100, a typed 250 becomes 100 and is reported. Later fields are
        // still clamped and rewritten, but without a second message.
        if (typed != v.*field.value && !reported) {
            reported = edit;
            AfxMessageBox(QStringLiteral("%1에서 %2 사이의 정수를 입력하십시오.").arg(range->low).arg(range->high),
                          MB_ICONEXCLAMATION);
        }
    }
    // Done after the loop, so that every field has been read before the focus moves. A hidden page
    // keeps the focus where it is.
    if (reported && reported->isVisible()) {
        reported->setFocus();
        // With the text selected, the next key typed replaces the corrected number.
        reported->selectAll();
    }
}

// Works from m_values and not from the check boxes, so callers must update the values first.
void CConfigSubChartRegion::EnableDependentControls()
{
    using namespace chart_region_page;
    const Values& v = m_values;
    if (QWidget* position = GetDlgItem(IDC_Y_AXIS_POS))
        position->setEnabled(v.showYAxis != 0);
    for (const UINT id : kRegionLoadRadios) {
        if (QWidget* radio = GetDlgItem(id))
            radio->setEnabled(v.dataWizard == 0);
    }
    if (QWidget* separator = GetDlgItem(IDC_REGION_LINE))
        separator->setEnabled(v.regionOverlap == 0);
}

// Shows the controls of one group of methods and hides those of the others. Nothing is stored, so
// callers can use it both after loading and after a choice.
void CConfigSubChartRegion::ChangeBackgroundControls(int method)
{
    using namespace chart_region_page;
    // A null text leaves the label as it is, which is how groups without colour labels skip them.
    const auto setText = [this](UINT id, const char* text) {
        if (auto* label = qobject_cast<QLabel*>(GetDlgItem(id)); label && text)
            label->setText(QString::fromUtf8(text));
    };
    for (const RegionMethodGroup& group : kRegionMethodGroups) {
        // Method 5, for example, lies in 3 to 7 and shows the image path with its browse button.
        const bool shown = method >= group.first && method <= group.last;
        for (const UINT id : group.controls) {
            if (QWidget* control = GetDlgItem(id))
                control->setVisible(shown);
        }
        if (!shown)
            continue;
        setText(IDC_BACK_CAPTION, group.caption);
        setText(IDC_GRADIENT_START_LABEL, group.startText);
        setText(IDC_GRADIENT_END_LABEL, group.endText);
    }
    // "밴드(수평)" has no vertical bands, "밴드(수직)" no horizontal ones.
    if (QWidget* horizontal = GetDlgItem(IDC_BAND_HORZ))
        horizontal->setEnabled(method != 9);
    // Method 10 matches neither test, so both pickers stay enabled.
    if (QWidget* vertical = GetDlgItem(IDC_BAND_VERT))
        vertical->setEnabled(method != 8);
}

// Writes one member of m_values into the chart, clamped on the way; m_values itself stays as it
// is. Without a chart, or for a value that has no field in the chart, nothing happens.
void CConfigSubChartRegion::StoreValue(int Values::*value)
{
    using namespace chart_region_page;
    const RegionField* field = RegionFieldOf(value);
    if (CProperty_BASE* chart = GetChart(); chart && field && field->InChart())
        field->At(*chart) = field->Clamp(m_values.*value);
}

// Kept apart from StoreValue because the chart's number comes from StoredYAxisPos. Callers set
// showYAxis and yAxisPos before the call.
void CConfigSubChartRegion::StoreYAxisPos()
{
    if (CProperty_BASE* chart = GetChart())
        chart->m_frame.m_yAxisPresence = StoredYAxisPos();
}

// One handler for all combos of the page. It stores the choice in m_values and in the chart, then
// updates the preview.
void CConfigSubChartRegion::OnComboChanged(UINT id)
{
    using namespace chart_region_page;
    const auto* combo = qobject_cast<QComboBox*>(GetDlgItem(id));
    if (m_bMovingValues || !combo || combo->currentIndex() < 0)
        return;
    Values& v = m_values;
    const int row = combo->currentIndex();
    switch (id) {
    case IDC_FONT_FACE:
        // The face is a string and has no place in the integer field table, so it is written to
        // the chart directly.
        v.fontName = combo->currentText();
        if (CProperty_BASE* chart = GetChart())
            chart->m_draw.m_fontName = v.fontName;
        break;
    case IDC_FONT_STYLE:
        // The reverse of RegionStyleRow: row 3 gives weight 700 and italic 1, row 2 gives 400 and
        // italic 1. Picking a style therefore replaces any weight in between.
        v.fontWeight = (row & 1) ? kRegionBoldWeight : kRegionNormalWeight;
        v.fontItalic = (row & 2) ? 1 : 0;
        StoreValue(&Values::fontWeight);
        StoreValue(&Values::fontItalic);
        break;
    case IDC_FONT_SIZE:
        // The size is the number shown, not the row. The lookup is not tested for null, so
        // fontSize must keep its entry in the field table.
        v.fontSize = RegionFieldOf(&Values::fontSize)->Clamp(combo->currentText().toInt());
        StoreValue(&Values::fontSize);
        break;
    case IDC_IMAGE_SIZE:
        // Kept in the settings file by the save.
        v.imageSize = row;
        // Leaves without a push, as nothing in the chart has changed.
        return;
    case IDC_Y_AXIS_POS:
        v.yAxisPos = row;
        StoreYAxisPos();
        // Kind 1 is what this page passes when the layout has to be redone, as OnNumberTextChanged
        // does for RegionRedo::Layout.
        MarkChanged(1);
        break;
    default:
        for (const RegionChoice& choice : kRegionChoices) {
            if (choice.combo == id) {
                v.*choice.value = row + choice.offset;
                StoreValue(choice.value);
            }
        }
        // Comes after the loop because it needs the new backMethod.
        if (id == IDC_BACK_METHOD)
            ChangeBackgroundControls(v.backMethod);
        break;
    }
    PushToPreview();
}

void CConfigSubChartRegion::OnNumberTextChanged(UINT id)
{
    using namespace chart_region_page;
    // Typing reaches the chart only on the shown page of a page stack; the rest waits for
    // the save.
    if (m_bMovingValues || !m_pOwnerDlg || !isVisible() || !GetChart())
        return;
    const auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id));
    const RegionNumber* number = RegionNumberOf(id);
    const RegionField* field = number ? RegionFieldOf(number->value) : nullptr;
    // An empty text is normal while a number is being retyped, so the last value stays in force.
    if (!edit || edit->text().isEmpty() || !field || !field->InChart())
        return;
    // Only the stored value is clamped. With a range of 0 to 50, a typed 99 stores 50 while the
    // edit goes on showing 99 until ReadControls corrects it.
    m_values.*number->value = field->Clamp(chart_dialogs::LeadingWholeNumber(edit->text()));
    StoreValue(number->value);
    if (field->redo == RegionRedo::Layout)
        MarkChanged(1);
    PushToPreview();
}

// Hiding the axis remembers its position and showing it again brings the position back, so
// switching off and on loses nothing.
void CConfigSubChartRegion::OnYAxisCheck()
{
    using namespace chart_region_page;
    Values& v = m_values;
    const auto* check = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_SHOW_Y_AXIS));
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(IDC_Y_AXIS_POS));
    if (!check)
        return;
    if (!check->isChecked()) {
        // The combo is read first, so that the row now shown is the one remembered.
        if (combo && combo->currentIndex() >= 0)
            v.yAxisPos = combo->currentIndex();
        m_nRememberedYPos = v.yAxisPos;
    } else {
        v.yAxisPos = m_nRememberedYPos;
        if (combo) {
            // Without the flag OnComboChanged would store the position and push to the preview
            // while showYAxis still held its old state.
            const QScopedValueRollback moving(m_bMovingValues, true);
            combo->setCurrentIndex(v.yAxisPos);
        }
    }
    // Must be set before the next two calls: one enables the position combo by it, the other
    // stores the axis state.
    v.showYAxis = check->isChecked() ? 1 : 0;
    EnableDependentControls();
    StoreYAxisPos();
    MarkChanged(1);
    PushToPreview();
}

void CConfigSubChartRegion::OnCommand(UINT id)
{
    using namespace chart_region_page;
    Values& v = m_values;
    switch (id) {
    case IDC_BACK_IMAGE_BROWSE:
        OnBrowseImage();
        return;
    case IDC_SHOW_Y_AXIS:
        OnYAxisCheck();
        return;
    // These check boxes share the code after the switch, where the id selects the member to
    // change.
    case IDC_DATA_WIZARD:
    case IDC_REGION_BUTTON:
    case IDC_REGION_LINE:
    case IDC_REGION_OVERLAP:
    case IDC_SHOW_X_AXIS:
        break;
    default:
        TStackedPage::OnCommand(id);
        return;
    }
    const auto* check = qobject_cast<QAbstractButton*>(GetDlgItem(id));
    int Values::*value = RegionCheckValue(id);
    if (!check || !value)
        return;
    v.*value = check->isChecked() ? 1 : 0;
    // Follows the assignment, so that turning the wizard on disables the load radios at once.
    EnableDependentControls();
    // The wizard's load format is taken when the page is saved.
    if (id == IDC_DATA_WIZARD)
        return;
    StoreValue(value);
    // Overlapping the regions and showing the x axis count as layout changes; the other boxes only
    // update the preview.
    if (id == IDC_REGION_OVERLAP || id == IDC_SHOW_X_AXIS)
        MarkChanged(1);
    PushToPreview();
}

// Returns the chosen path, or an empty string when the dialog is cancelled. value(0) also yields
// an empty string for an empty selection.
QString CConfigSubChartRegion::AskImageFile()
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("비트맵 파일 (*.BMP)"), QStringLiteral("GIF (*.GIF)"),
                           QStringLiteral("JPG (*.JPG)"), QStringLiteral("모든파일 (*.*)")});
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

// Puts the path into the values, the edit and the chart in one go. A cancelled dialog changes none
// of them.
void CConfigSubChartRegion::OnBrowseImage()
{
    using namespace chart_region_page;
    const QString path = AskImageFile();
    if (path.isEmpty())
        return;
    m_values.backImage = path;
    if (auto* image = qobject_cast<QLineEdit*>(GetDlgItem(IDC_BACK_IMAGE)))
        image->setText(path);
    if (CProperty_BASE* chart = GetChart())
        chart->m_draw.m_backgroundText = path;
    PushToPreview();
}

// Takes over a picker's colour once its popup has closed. The picker is found by its control id,
// and an id without a match changes nothing.
LRESULT CConfigSubChartRegion::OnColourCloseUp(UINT pickerId)
{
    using namespace chart_region_page;
    for (size_t i = 0; i < kRegionColours.size(); ++i) {
        const RegionColour& field = kRegionColours[i];
        if (field.picker != pickerId || !m_pPickers[i])
            continue;
        m_values.*field.value = m_pPickers[i]->GetColour();
        // Colours have no range, so they go through the member pointer without clamping.
        if (CProperty_BASE* chart = GetChart())
            chart->m_draw.*field.draw = m_values.*field.value;
        // Kind 0, because a new colour does not need the layout redone.
        MarkChanged(0);
        PushToPreview();
    }
    return 0;
}

// The close-up message carries the picker's control id in lParam; every other message goes on to
// the base class.
LRESULT CConfigSubChartRegion::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The picker has set its own colour to the popup's result by the time it closes up.
    if (message == WM_COLOURPICKER_CLOSEUP)
        return OnColourCloseUp(UINT(lParam));
    return TStackedPage::WindowProc(message, wParam, lParam);
}

// Claims Enter, keypad Enter and Escape when pressed. In a Qt dialog these would press the default
// button or dismiss the dialog while the user is still editing the page.
bool CConfigSubChartRegion::PreTranslate(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}
