// The XY axes page's controls: binding them, moving the values between them and the page,
// and their handlers.
#include "ChartDialogs/ConfigSubXYRegion.h"

#include "config/AxisFontControls.h"
#include "config/NumberSpinCtrl.h"
#include "config/XYRegionValues.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/NumberEditBox.h"
#include "ChartWidgets/WidgetMessages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>

#include <array>
#include <cmath>

using namespace xy_region_page;

namespace xyv = xy_region_values;

namespace {

// The item height the grid pen lists are drawn with.
constexpr int kXYPenItemHeight = 14;

// The fixed items of the page's lists and the number fields with spins.
struct XYPageLists {
    // The item's index is the stored day format, except for the item at kAllItem, which is stored
    // as kAllFormat. Reordering the texts would change the meaning of saved charts.
    static constexpr const char* dayFormats[] = {"2010,01/17", "2010,01", "2010", "2010/01", "11(Month)",
                                                 "Sep-2010,Sep", "11/01", "Sep/01", "자동", "전체"};
    // Stored as the index plus kFirstTimeFormat, so the order of these texts is part of the saved
    // value too.
    static constexpr const char* timeFormats[] = {"01-09:01(일-시:분)", "11,01(월,일)", "01(일)", "01,09(일,시)",
                                                  "01-09(일-시)", "09(시)", "09:01", "09:01:01", "자동", "전체"};
    // Stored as the index minus 1: the first item is -1 and the second is 0.
    static constexpr const char* valuePositions[] = {"없음", "양쪽", "좌측", "우측"};
    // The index is stored as it is. The last item, 3, is the mode that opens the user bound fields
    // in EnableControls.
    static constexpr const char* scaleModes[] = {"자동스케일", "전체스케일", "현재화면스케일", "사용자스케일"};

    // Pairs a number field with the spin that steps it and the range given to that spin;
    // BindControls walks the table to join them.
    struct SpinField {
        UINT edit;
        UINT spin;
        int low;
        int high;
    };
    static constexpr SpinField spinFields[] = {
        {IDC_Y_TOP_MARGIN, IDC_Y_TOP_MARGIN_SPIN, 0, xyv::kTopMarginHigh},
        {IDC_Y_DECIMALS, IDC_Y_DECIMALS_SPIN, xyv::kDecimalsLow, xyv::kDecimalsHigh},
        {IDC_Y_UNIT_STEP, IDC_Y_UNIT_STEP_SPIN, xyv::kUnitStepLow, xyv::kUnitStepHigh},
        {IDC_Y_LABEL_COUNT, IDC_Y_LABEL_COUNT_SPIN, xyv::kLabelCountLow, xyv::kLabelCountHigh},
    };

    // The grid pen rule: a dashed or dotted line (any style but solid 0 and hidden 5) is
    // drawn 1 pixel wide, so a wider width turns the style solid and such a style turns the
    // width 1.
    static bool widePenAllowed(int style) { return style == 0 || style == 5; }
};

// The page's controls by id, each call a no-op when the page has no such control.
struct XYPageItems {
    // Held by reference, so a helper must not outlive its page. The handlers build one on the
    // stack for each call.
    const CDialog& page;

    // A missing control and one of another type both come back as null, which the helpers below
    // turn into a no-op or the kept value.
    template <class Control> Control* item(UINT id) const { return qobject_cast<Control*>(page.GetDlgItem(id)); }
    QComboBox* combo(UINT id) const { return item<QComboBox>(id); }
    QLineEdit* edit(UINT id) const { return item<QLineEdit>(id); }
    // Unlike qobject_cast, dynamic_cast does not depend on the target class having the Q_OBJECT
    // macro.
    CColourPicker* picker(UINT id) const { return dynamic_cast<CColourPicker*>(page.GetDlgItem(id)); }
    CFlatComboBox* penList(UINT id) const { return dynamic_cast<CFlatComboBox*>(page.GetDlgItem(id)); }

    // The fallback matters only when the page has no such button. An unticked button is a real 0
    // and replaces the kept value.
    int checked(UINT id, int otherwise) const
    {
        const auto* button = item<QAbstractButton>(id);
        return button ? (button->isChecked() ? 1 : 0) : otherwise;
    }
    void setChecked(UINT id, int on) const
    {
        if (auto* button = item<QAbstractButton>(id))
            button->setChecked(on != 0);
    }
    void setText(UINT id, const QString& text) const
    {
        if (QLineEdit* field = edit(id))
            field->setText(text);
    }
    void enable(UINT id, bool on) const
    {
        if (QWidget* control = page.GetDlgItem(id))
            control->setEnabled(on);
    }
    void setIndex(UINT id, int index) const
    {
        if (QComboBox* list = combo(id))
            list->setCurrentIndex(index);
    }
    // A list's index when something is selected, else the value kept.
    int indexOr(UINT id, int kept) const
    {
        const QComboBox* list = combo(id);
        return list && list->currentIndex() >= 0 ? list->currentIndex() : kept;
    }
    // A whole number typed into a field, or the value kept when the field is empty.
    int numberOr(UINT id, int kept) const
    {
        const QLineEdit* field = edit(id);
        return field && !field->text().isEmpty() ? chart_dialogs::LeadingWholeNumber(field->text()) : kept;
    }
    // A decimal typed into a field, or the value kept when it is not a finite number.
    double decimalOr(UINT id, double kept) const
    {
        const QLineEdit* field = edit(id);
        bool ok = false;
        const double value = field ? field->text().toDouble(&ok) : 0.0;
        // Both tests are needed: an empty or malformed text clears ok, while texts such as "inf"
        // and "nan" convert successfully and are stopped by isfinite.
        return ok && std::isfinite(value) ? value : kept;
    }
    COLORREF colourOr(UINT id, COLORREF kept) const
    {
        const CColourPicker* button = picker(id);
        return button ? button->GetColour() : kept;
    }
    void showColour(UINT id, COLORREF colour) const
    {
        if (CColourPicker* button = picker(id))
            button->SetColour(colour);
    }
    // Selects the pen list's item of that value, or none when the list has no such item.
    void selectValue(UINT id, int value) const
    {
        CFlatComboBox* list = penList(id);
        if (!list)
            return;
        for (int i = 0; i < list->count(); ++i) {
            if (list->GetItemData(i) == DWORD_PTR(value)) {
                list->setCurrentIndex(i);
                return;
            }
        }
        // With nothing selected, valueOr returns the kept value, so a style or width the list does
        // not offer survives being shown and read back.
        list->setCurrentIndex(-1);
    }
    // The value of the pen list's selected item, or the value kept when none is selected.
    int valueOr(UINT id, int kept) const
    {
        const CFlatComboBox* list = penList(id);
        return list && list->currentIndex() >= 0 ? int(list->GetCurData()) : kept;
    }
    void showFont(UINT face, UINT style, UINT size, const chart_dialogs::AxisFont& font) const
    {
        chart_dialogs::ShowFontRow(combo(face), combo(style), combo(size), font);
    }
    // Takes no face list, so reading a page leaves font.face alone; OnComboChosen changes it when
    // the user picks a face.
    void readFont(UINT style, UINT size, chart_dialogs::AxisFont& font) const
    {
        chart_dialogs::ReadFontRow(combo(style), combo(size), font);
    }
};

} // namespace

// The order matters: FillYLayerList needs the list that BindControls finds, and the show calls
// need filled lists to select from. The values themselves may have been set by SetChart before the
// controls existed.
BOOL CConfigSubXYRegion::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    BindControls();
    FillYLayerList();
    ShowXControls();
    ShowYControls();
    return TRUE;
}

void CConfigSubXYRegion::BindControls()
{
    const XYPageItems items{*this};
    // Binds a list, adds its fixed items and connects it, returning null when the page has no such
    // control. The id is captured by value because the handler runs long after this call has
    // returned.
    const auto fill = [this](UINT id, const auto& items) {
        QComboBox* combo = BindDlgItem<QComboBox>(id);
        if (!combo)
            return combo;
        for (const char* item : items)
            combo->addItem(QString::fromUtf8(item));
        // Qt emits activated for a user's choice only, so the setCurrentIndex calls made while
        // showing values do not come back as edits.
        connect(combo, &QComboBox::activated, this, [this, id] { OnComboChosen(id); });
        return combo;
    };
    fill(IDC_X_DAY_FORMAT, XYPageLists::dayFormats);
    fill(IDC_X_TIME_FORMAT, XYPageLists::timeFormats);
    fill(IDC_Y_VALUE_POS, XYPageLists::valuePositions);
    fill(IDC_Y_SCALE_MODE, XYPageLists::scaleModes);
    for (const auto& [face, style, size] : {std::array<UINT, 3>{IDC_X_FONT_FACE, IDC_X_FONT_STYLE, IDC_X_FONT_SIZE},
                                             std::array<UINT, 3>{IDC_Y_FONT_FACE, IDC_Y_FONT_STYLE, IDC_Y_FONT_SIZE}}) {
        // The empty arrays make fill only bind and connect the font lists; their items are left to
        // FillFontRow. The size list is kept in a variable because its line edit is connected
        // afterwards.
        QComboBox* sizeCombo = fill(size, std::array<const char*, 0>{});
        chart_dialogs::FillFontRow(fill(face, std::array<const char*, 0>{}), fill(style, std::array<const char*, 0>{}),
                                   sizeCombo);
        // A list that is not editable has no line edit. textEdited reports typing but not setText,
        // so showing a font does not run OnSizeTyped.
        if (sizeCombo && sizeCombo->lineEdit()) {
            // A plain copy, since a lambda cannot capture a structured binding before C++20.
            const UINT id = size;
            connect(sizeCombo->lineEdit(), &QLineEdit::textEdited, this, [this, id] { OnSizeTyped(id); });
        }
    }
    if (QComboBox* unused = BindDlgItem<QComboBox>(IDC_Y_UNUSED_COMBO))
        unused->setEnabled(false);

    for (const UINT id : {IDC_X_GRID_STYLE, IDC_Y_GRID_STYLE}) {
        if (auto* styles = BindDlgItem<CLineStyleComboBox>(id)) {
            styles->SetDefaultLineStyles(0, kXYPenItemHeight);
            connect(styles, &QComboBox::activated, this, [this, id] { OnGridPenChosen(id); });
        }
    }
    for (const UINT id : {IDC_X_GRID_WIDTH, IDC_Y_GRID_WIDTH}) {
        if (auto* widths = BindDlgItem<CLineThickComboBox>(id)) {
            widths->SetDefaultLineThicks(kXYPenItemHeight);
            connect(widths, &QComboBox::activated, this, [this, id] { OnGridPenChosen(id); });
        }
    }
    for (const UINT id : {IDC_X_TEXT_COLOUR, IDC_X_BACK_COLOUR, IDC_X_GRID_COLOUR, IDC_X_YEAR_DAY_COLOUR,
                          IDC_Y_TEXT_COLOUR, IDC_Y_BACK_COLOUR, IDC_Y_GRID_COLOUR}) {
        // An auto-default button in a Qt dialog can be pressed by the Enter key, so without this
        // Enter in a number field could open a colour popup.
        if (CColourPicker* picker = BindDlgItem<CColourPicker>(id))
            picker->setAutoDefault(false);
    }

    m_pLayerList = BindDlgItem<QListWidget>(IDC_Y_LAYER_LIST);
    // This signal also fires when code changes the row, which is why FillYLayerList and
    // SelectYLayer raise m_bShowing around their changes.
    if (m_pLayerList)
        connect(m_pLayerList, &QListWidget::currentRowChanged, this, [this](int row) { OnLayerChosen(row); });

    // The ratio and the user bounds take unsigned decimals, the top margin digits; the other
    // numbers change only through their spins.
    for (const UINT id : {IDC_Y_DISPLAY_RATIO, IDC_Y_USER_MAX, IDC_Y_USER_MIN}) {
        if (CNumberEditBox* edit = BindDlgItem<CNumberEditBox>(id))
            edit->SetType(3);
    }
    // Limits typing to four digits and still lets the field be emptied. The value itself is
    // brought into range later, by Clamped in OnNumberChanged.
    if (QLineEdit* margin = items.edit(IDC_Y_TOP_MARGIN))
        margin->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), margin));
    for (const XYPageLists::SpinField& field : XYPageLists::spinFields) {
        QLineEdit* edit = items.edit(field.edit);
        if (!edit)
            continue;
        // Read-only stops typing but not setText, so the spins can still change these fields and
        // textChanged still fires.
        edit->setReadOnly(field.edit != IDC_Y_TOP_MARGIN);
        if (auto* spin = BindDlgItem<CNumberSpinCtrl>(field.spin)) {
            spin->SetBuddy(edit);
            spin->SetRange32(field.low, field.high);
        }
    }
    // textChanged fires for typing, spin steps and setText alike, so OnNumberChanged has to check
    // m_bShowing. The two user bounds are left out: they reach the layer when a scale mode is
    // chosen or the layer's controls are stored.
    for (const UINT id : {IDC_Y_DISPLAY_RATIO, IDC_Y_TOP_MARGIN, IDC_Y_DECIMALS, IDC_Y_UNIT_STEP, IDC_Y_LABEL_COUNT}) {
        if (QLineEdit* edit = items.edit(id))
            connect(edit, &QLineEdit::textChanged, this, [this, id] { OnNumberChanged(id); });
    }
}

// Moves m_x to the controls without touching the chart. ReadXControls is the reverse, so a field
// added to one needs its counterpart in the other.
void CConfigSubXYRegion::ShowXControls()
{
    const XYPageItems items{*this};
    if (!IsCreated())
        return;
    m_bShowing = true;
    const XValues& x = m_x;
    items.setIndex(IDC_X_DAY_FORMAT, xyv::DayFormatIndex(x.dayFormat));
    items.setIndex(IDC_X_TIME_FORMAT, xyv::TimeFormatIndex(x.timeFormat));
    items.selectValue(IDC_X_GRID_STYLE, x.gridStyle);
    items.selectValue(IDC_X_GRID_WIDTH, x.gridThick);
    items.showColour(IDC_X_TEXT_COLOUR, x.text);
    items.showColour(IDC_X_BACK_COLOUR, x.back);
    items.showColour(IDC_X_GRID_COLOUR, x.grid);
    items.showColour(IDC_X_YEAR_DAY_COLOUR, x.separator);
    items.setChecked(IDC_X_WEEK_MARK, x.weekMark);
    items.setChecked(IDC_VERTICAL_FONT, x.vertFont);
    items.setChecked(IDC_X_VERT_GRID, x.vertGrid);
    items.setChecked(IDC_X_YEAR_DAY_LINE, x.yearDayLine);
    items.showFont(IDC_X_FONT_FACE, IDC_X_FONT_STYLE, IDC_X_FONT_SIZE, x.font);
    m_bShowing = false;
    // Comes last because which controls are open depends on the values just shown and on the
    // chart's period.
    EnableControls();
}

void CConfigSubXYRegion::ShowYControls()
{
    const XYPageItems items{*this};
    if (!IsCreated())
        return;
    // Each setText below may fire OnNumberChanged. Without the flag it would write to the layer
    // and refresh the preview while half of the controls still show the previous layer.
    m_bShowing = true;
    const YValues& y = m_y;
    // The list starts with the item for -1, so a stored -1 selects index 0 and a stored 1 selects
    // index 2.
    items.setIndex(IDC_Y_VALUE_POS, y.valuePos + 1);
    // The field is read back on a save, so two decimals are what is kept: 33.333 is shown as 33.33
    // and then stored as 33.33.
    items.setText(IDC_Y_DISPLAY_RATIO, QString::asprintf("%2.2f", y.displayRatio));
    items.setChecked(IDC_Y_COMMA, y.comma);
    items.setChecked(IDC_Y_MINOR_TICK, y.minorTick);
    // A value of -1 stands for the default decimals: it ticks this box, and the number field then
    // shows -1 as well.
    items.setChecked(IDC_Y_DEFAULT_DECIMALS, y.decimals == -1);
    items.setText(IDC_Y_DECIMALS, QString::number(y.decimals));
    items.setChecked(IDC_Y_AUTO_UNIT, y.autoUnit);
    items.setText(IDC_Y_UNIT_STEP, QString::number(y.unitStep));
    items.setText(IDC_Y_TOP_MARGIN, QString::number(y.topMargin));
    items.setChecked(IDC_Y_AUTO_LABEL_COUNT, y.autoLabelCount);
    items.setText(IDC_Y_LABEL_COUNT, QString::number(y.labelCount));
    items.setChecked(IDC_Y_HORZ_GRID, y.horzGrid);
    items.selectValue(IDC_Y_GRID_STYLE, y.gridStyle);
    items.selectValue(IDC_Y_GRID_WIDTH, y.gridThick);
    items.showColour(IDC_Y_GRID_COLOUR, y.grid);
    items.showColour(IDC_Y_BACK_COLOUR, y.back);
    items.showColour(IDC_Y_TEXT_COLOUR, y.text);
    items.showFont(IDC_Y_FONT_FACE, IDC_Y_FONT_STYLE, IDC_Y_FONT_SIZE, y.font);
    items.setIndex(IDC_Y_SCALE_MODE, y.scaleMode);
    // Four decimals are shown and read back, so a bound of 1.23456 becomes 1.2346 once the
    // controls are stored.
    items.setText(IDC_Y_USER_MAX, QString::asprintf("%.4f", y.userMax));
    items.setText(IDC_Y_USER_MIN, QString::asprintf("%.4f", y.userMin));
    items.setChecked(IDC_Y_LOG, y.log);
    items.setChecked(IDC_Y_INVERT, y.invert);
    items.setChecked(IDC_Y_INVERT_COLOUR, y.invertColour);
    m_bShowing = false;
    EnableControls();
}

// Works from m_y and the chart, not from the boxes, so a handler must read the controls into m_y
// before calling it.
void CConfigSubXYRegion::EnableControls()
{
    const XYPageItems items{*this};
    if (!IsCreated())
        return;
    // Outside design mode only the date list of the chart's own period is open.
    const CProperty_BASE* chart = GetChart();
    // Period types below 4 use the time list and the others the day list: type 3 opens the time
    // formats, type 4 the day formats. Design mode opens both.
    const bool intraday = chart && chart->m_data.m_periodType < 4;
    items.enable(IDC_X_DAY_FORMAT, m_bDesignMode || !intraday);
    items.enable(IDC_X_TIME_FORMAT, m_bDesignMode || intraday);
    const YValues& y = m_y;
    for (const UINT id : {IDC_Y_COMMA, IDC_Y_DEFAULT_DECIMALS, IDC_Y_DECIMALS})
        items.enable(id, !m_bNumberFormatLocked);
    // Closed in two cases: the format is locked for a global price layer, or the default decimals
    // (-1) leave nothing to step.
    items.enable(IDC_Y_DECIMALS_SPIN, !m_bNumberFormatLocked && y.decimals != -1);
    // An automatic setting closes the spin of the number it replaces; the number stays in m_y and
    // is still stored.
    items.enable(IDC_Y_UNIT_STEP_SPIN, !y.autoUnit);
    items.enable(IDC_Y_LABEL_COUNT_SPIN, !y.autoLabelCount);
    items.enable(IDC_Y_USER_MAX, y.scaleMode == 3);
    items.enable(IDC_Y_USER_MIN, y.scaleMode == 3);
    items.enable(IDC_Y_INVERT_COLOUR, y.invert != 0);
}

// Fills m_x from the controls and leaves the chart alone. A missing control or a list without a
// selection keeps the value m_x already had.
void CConfigSubXYRegion::ReadXControls()
{
    const XYPageItems items{*this};
    if (!IsCreated())
        return;
    XValues& x = m_x;
    // The stored format is not always the list index, so it cannot serve as the fallback here; -1
    // marks no selection and leaves dayFormat unchanged.
    const int day = items.indexOr(IDC_X_DAY_FORMAT, -1);
    if (day >= 0)
        x.dayFormat = day == xyv::kAllItem ? xyv::kAllFormat : day;
    const int time = items.indexOr(IDC_X_TIME_FORMAT, -1);
    if (time >= 0)
        x.timeFormat = time + xyv::kFirstTimeFormat;
    x.gridStyle = items.valueOr(IDC_X_GRID_STYLE, x.gridStyle);
    x.gridThick = items.valueOr(IDC_X_GRID_WIDTH, x.gridThick);
    x.text = items.colourOr(IDC_X_TEXT_COLOUR, x.text);
    x.back = items.colourOr(IDC_X_BACK_COLOUR, x.back);
    x.grid = items.colourOr(IDC_X_GRID_COLOUR, x.grid);
    x.separator = items.colourOr(IDC_X_YEAR_DAY_COLOUR, x.separator);
    x.weekMark = items.checked(IDC_X_WEEK_MARK, x.weekMark);
    x.vertFont = items.checked(IDC_VERTICAL_FONT, x.vertFont);
    x.vertGrid = items.checked(IDC_X_VERT_GRID, x.vertGrid);
    x.yearDayLine = items.checked(IDC_X_YEAR_DAY_LINE, x.yearDayLine);
    items.readFont(IDC_X_FONT_STYLE, IDC_X_FONT_SIZE, x.font);
    // Clamped as a whole after all fields are read, so a caller gets only values in range from
    // m_x.
    x = xyv::Clamped(x);
}

void CConfigSubXYRegion::ReadYControls()
{
    const XYPageItems items{*this};
    if (!IsCreated())
        return;
    YValues& y = m_y;
    // The kept value is moved to the list's numbering and back, so without a selection a stored 1
    // becomes 2 and then 1 again.
    y.valuePos = items.indexOr(IDC_Y_VALUE_POS, y.valuePos + 1) - 1;
    y.displayRatio = items.decimalOr(IDC_Y_DISPLAY_RATIO, y.displayRatio);
    y.comma = items.checked(IDC_Y_COMMA, y.comma);
    y.minorTick = items.checked(IDC_Y_MINOR_TICK, y.minorTick);
    // The ticked box wins over whatever the number field shows. A page without the box counts as
    // unticked and the field is used.
    y.decimals = items.checked(IDC_Y_DEFAULT_DECIMALS, 0) ? -1 : items.numberOr(IDC_Y_DECIMALS, y.decimals);
    y.autoUnit = items.checked(IDC_Y_AUTO_UNIT, y.autoUnit);
    y.unitStep = items.numberOr(IDC_Y_UNIT_STEP, y.unitStep);
    y.topMargin = items.numberOr(IDC_Y_TOP_MARGIN, y.topMargin);
    y.autoLabelCount = items.checked(IDC_Y_AUTO_LABEL_COUNT, y.autoLabelCount);
    y.labelCount = items.numberOr(IDC_Y_LABEL_COUNT, y.labelCount);
    y.horzGrid = items.checked(IDC_Y_HORZ_GRID, y.horzGrid);
    y.gridStyle = items.valueOr(IDC_Y_GRID_STYLE, y.gridStyle);
    y.gridThick = items.valueOr(IDC_Y_GRID_WIDTH, y.gridThick);
    y.grid = items.colourOr(IDC_Y_GRID_COLOUR, y.grid);
    y.back = items.colourOr(IDC_Y_BACK_COLOUR, y.back);
    y.text = items.colourOr(IDC_Y_TEXT_COLOUR, y.text);
    items.readFont(IDC_Y_FONT_STYLE, IDC_Y_FONT_SIZE, y.font);
    y.scaleMode = items.indexOr(IDC_Y_SCALE_MODE, y.scaleMode);
    y.userMax = items.decimalOr(IDC_Y_USER_MAX, y.userMax);
    y.userMin = items.decimalOr(IDC_Y_USER_MIN, y.userMin);
    y.log = items.checked(IDC_Y_LOG, y.log);
    y.invert = items.checked(IDC_Y_INVERT, y.invert);
    y.invertColour = items.checked(IDC_Y_INVERT_COLOUR, y.invertColour);
    y = xyv::Clamped(y);
}

// Handles the check boxes and the apply-all button. Boxes act at once: the controls are read into
// the working copy, the flags go to the chart's record, and the preview is refreshed. Ids not
// listed go to the base page.
void CConfigSubXYRegion::OnCommand(UINT id)
{
    const XYPageItems items{*this};
    CProperty_BASE* chart = GetChart();
    switch (id) {
    case IDC_X_WEEK_MARK:
    case IDC_X_VERT_GRID:
    case IDC_X_YEAR_DAY_LINE:
    case IDC_VERTICAL_FONT:
        if (!chart)
            return;
        // Reads every X control, but only the four flags are written to the chart here; the other
        // fields have handlers of their own.
        ReadXControls();
        chart->m_xLayer.m_weeklyMarks = m_x.weekMark;
        chart->m_xLayer.m_gridShown = m_x.vertGrid;
        chart->m_xLayer.m_categoryLinesShown = m_x.yearDayLine;
        chart->m_frame.m_verticalXAxisText = m_x.vertFont;
        // Turning the axis text changes the layout, so it raises kind 1; the other three boxes
        // need only a plain redraw.
        Refresh(id == IDC_VERTICAL_FONT ? 1 : 0);
        return;
    case IDC_Y_COMMA:
    case IDC_Y_MINOR_TICK:
    case IDC_Y_DEFAULT_DECIMALS:
    case IDC_Y_AUTO_UNIT:
    case IDC_Y_AUTO_LABEL_COUNT:
    case IDC_Y_HORZ_GRID:
    case IDC_Y_LOG:
    case IDC_Y_INVERT:
    case IDC_Y_INVERT_COLOUR:
        break;
    case IDC_Y_APPLY_ALL:
        OnApplyAll();
        return;
    default:
        TStackedPage::OnCommand(id);
        return;
    }

    CProperty_YLAYER* layer = GetYLayerAt(m_nSelectedLayer);
    if (!layer)
        return;
    ReadYControls();
    YValues& y = m_y;
    if (id == IDC_Y_DEFAULT_DECIMALS) {
        // Without the default the decimals start at 0, shown so that a save keeps them.
        y.decimals = items.checked(IDC_Y_DEFAULT_DECIMALS, 0) ? -1 : 0;
        // Keeps this setText from running OnNumberChanged, which would write the decimals and
        // refresh a second time.
        m_bShowing = true;
        items.setText(IDC_Y_DECIMALS, QString::number(y.decimals));
        m_bShowing = false;
    }
    if (id == IDC_Y_INVERT && !y.invert) {
        m_bShowing = true;
        items.setChecked(IDC_Y_INVERT_COLOUR, 0);
        m_bShowing = false;
    }
    // For a locked layer m_y holds the fixed format put there by ShowYLayer, not the layer's own,
    // so it must not be written over the layer's fields.
    if (!m_bNumberFormatLocked) {
        layer->m_thousandsSeparator = y.comma;
        layer->m_decimals = y.decimals;
    }
    layer->m_minorTicks = y.minorTick;
    layer->m_autoUnitAbbreviation = y.autoUnit;
    layer->m_autoLabelCount = y.autoLabelCount;
    layer->m_horizontalGrid = y.horzGrid;
    layer->m_logarithmic = y.log;
    layer->m_inverted = y.invert;
    layer->m_colorInversion = y.invertColour;
    // Several of these boxes open or close other controls, so the states are set again now that
    // m_y has the new flags.
    EnableControls();
    Refresh(0);
}

// Writes a list choice to the working copy and to the chart's record together. If only the record
// changed, the next save would write the old value back wherever the copy is the source, as with
// the font face.
void CConfigSubXYRegion::OnComboChosen(UINT id)
{
    const XYPageItems items{*this};
    CProperty_BASE* chart = GetChart();
    QComboBox* combo = items.combo(id);
    if (!chart || !combo || combo->currentIndex() < 0)
        return;
    const int index = combo->currentIndex();
    CProperty_XLAYER& x = chart->m_xLayer;
    switch (id) {
    case IDC_X_DAY_FORMAT:
        m_x.dayFormat = index == xyv::kAllItem ? xyv::kAllFormat : index;
        x.m_dayDivision = m_x.dayFormat;
        break;
    case IDC_X_TIME_FORMAT:
        m_x.timeFormat = index + xyv::kFirstTimeFormat;
        x.m_intradayDivision = m_x.timeFormat;
        break;
    case IDC_X_FONT_FACE:
        m_x.font.face = combo->currentText();
        x.m_fontName = m_x.font.face;
        break;
    case IDC_X_FONT_STYLE:
        // One style item sets both weight and italic, so both are copied to the record.
        chart_dialogs::ApplyFontStyle(index, m_x.font);
        x.m_fontWeight = m_x.font.weight;
        x.m_italic = m_x.font.italic;
        break;
    case IDC_X_FONT_SIZE:
        // OnSizeTyped does its own refresh, hence the return instead of a break.
        OnSizeTyped(id);
        return;
    default: {
        // All remaining ids belong to the Y axis and need a selected layer, while the X cases
        // above work without one.
        CProperty_YLAYER* layer = GetYLayerAt(m_nSelectedLayer);
        if (!layer)
            return;
        switch (id) {
        case IDC_Y_VALUE_POS:
        case IDC_Y_SCALE_MODE:
            // Reads all Y controls, so bounds typed earlier are in m_y when they are written
            // below. EnableControls then follows the new scale mode.
            ReadYControls();
            EnableControls();
            layer->m_valuePosition = m_y.valuePos;
            if (id == IDC_Y_SCALE_MODE) {
                layer->m_maxMinMode = m_y.scaleMode;
                // The bound fields have no change handler, so choosing a mode is also what carries
                // typed bounds to the layer before a save.
                layer->m_userMaximum = m_y.userMax;
                layer->m_userMinimum = m_y.userMin;
            }
            break;
        case IDC_Y_FONT_FACE:
            m_y.font.face = combo->currentText();
            layer->m_fontName = m_y.font.face;
            break;
        case IDC_Y_FONT_STYLE:
            chart_dialogs::ApplyFontStyle(index, m_y.font);
            layer->m_fontWeight = m_y.font.weight;
            layer->m_italic = m_y.font.italic;
            break;
        case IDC_Y_FONT_SIZE:
            OnSizeTyped(id);
            return;
        default:
            return;
        }
    }
    }
    Refresh(0);
}

// Serves both typing and picking from the size list. A size of 0 means the text gives no usable
// size, and the record keeps its last one until the text does.
void CConfigSubXYRegion::OnSizeTyped(UINT id)
{
    const XYPageItems items{*this};
    CProperty_BASE* chart = GetChart();
    const QComboBox* combo = items.combo(id);
    const int size = combo ? chart_dialogs::FontSizeOfText(combo->currentText()) : 0;
    if (m_bShowing || !chart || size == 0)
        return;
    if (id == IDC_X_FONT_SIZE) {
        m_x.font.size = size;
        chart->m_xLayer.m_fontSize = size;
    } else if (CProperty_YLAYER* layer = GetYLayerAt(m_nSelectedLayer)) {
        m_y.font.size = size;
        layer->m_fontSize = size;
    } else {
        return;
    }
    Refresh(0);
}

// Runs at each change of a number field, by typing or by spin, and writes only that field to the
// layer.
void CConfigSubXYRegion::OnNumberChanged(UINT id)
{
    const XYPageItems items{*this};
    const QLineEdit* edit = items.edit(id);
    CProperty_YLAYER* layer = GetYLayerAt(m_nSelectedLayer);
    // An empty field is a step in typing, not a value: clearing 15 to type 20 leaves the layer at
    // 15 until the first new digit.
    if (m_bShowing || !edit || edit->text().isEmpty() || !layer)
        return;
    YValues& y = m_y;
    int kind = 0;
    switch (id) {
    case IDC_Y_DISPLAY_RATIO:
        y.displayRatio = items.decimalOr(id, y.displayRatio);
        // Limits the stored value only. The field keeps the text as typed until the controls are
        // shown again, so typing is not disturbed.
        y = xyv::Clamped(y);
        layer->m_displayRatio = y.displayRatio;
        break;
    case IDC_Y_TOP_MARGIN:
        y.topMargin = items.numberOr(id, y.topMargin);
        y = xyv::Clamped(y);
        // The margin moves the pane's layout.
        if (layer->m_topMargin != y.topMargin)
            kind = 1;
        layer->m_topMargin = y.topMargin;
        break;
    case IDC_Y_DECIMALS:
        if (m_bNumberFormatLocked)
            return;
        y.decimals = items.numberOr(id, y.decimals);
        y = xyv::Clamped(y);
        layer->m_decimals = y.decimals;
        break;
    case IDC_Y_UNIT_STEP:
        y.unitStep = items.numberOr(id, y.unitStep);
        y = xyv::Clamped(y);
        layer->m_abbreviationValue = y.unitStep;
        break;
    case IDC_Y_LABEL_COUNT:
        y.labelCount = items.numberOr(id, y.labelCount);
        y = xyv::Clamped(y);
        layer->m_labelCount = y.labelCount;
        break;
    default:
        return;
    }
    Refresh(kind);
}

// Applies the pen rule for either axis, letting the control just used win. With width 3, choosing
// style 2 sets the width to 1; with style 2, choosing width 3 sets the style to 0.
void CConfigSubXYRegion::OnGridPenChosen(UINT id)
{
    const XYPageItems items{*this};
    CProperty_BASE* chart = GetChart();
    const bool xAxis = id == IDC_X_GRID_STYLE || id == IDC_X_GRID_WIDTH;
    CProperty_YLAYER* layer = xAxis ? nullptr : GetYLayerAt(m_nSelectedLayer);
    if (!chart || (!xAxis && !layer))
        return;
    // References into m_x or m_y, so the corrections below change the working copy directly and a
    // later save writes the same pair.
    int& style = xAxis ? m_x.gridStyle : m_y.gridStyle;
    int& thick = xAxis ? m_x.gridThick : m_y.gridThick;
    const UINT styleId = xAxis ? IDC_X_GRID_STYLE : IDC_Y_GRID_STYLE;
    const UINT thickId = xAxis ? IDC_X_GRID_WIDTH : IDC_Y_GRID_WIDTH;
    const bool styleChosen = id == styleId;
    style = items.valueOr(styleId, style);
    thick = items.valueOr(thickId, thick);
    if (!XYPageLists::widePenAllowed(style) && thick > 1) {
        if (styleChosen)
            thick = 1;
        else
            style = 0;
    }
    m_bShowing = true;
    // Both lists are set again because the rule may have changed the one the user did not touch.
    items.selectValue(styleId, style);
    items.selectValue(thickId, thick);
    m_bShowing = false;
    if (xAxis) {
        chart->m_xLayer.m_gridStyle = style;
        chart->m_xLayer.m_gridWeight = thick;
    } else {
        // The layer cannot be null here: the check at the top returns when the Y axis has no
        // selected layer.
        layer->m_gridStyle = style;
        layer->m_gridWeight = thick;
    }
    Refresh(0);
}

LRESULT CConfigSubXYRegion::OnColourCloseUp(UINT pickerId)
{
    const XYPageItems items{*this};
    CProperty_BASE* chart = GetChart();
    const CColourPicker* picker = items.picker(pickerId);
    if (!chart || !picker)
        return 0;
    const COLORREF colour = picker->GetColour();
    CProperty_XLAYER& x = chart->m_xLayer;
    CProperty_YLAYER* layer = GetYLayerAt(m_nSelectedLayer);
    switch (pickerId) {
    case IDC_X_TEXT_COLOUR:
        // Assignment runs from right to left, so the working copy and the chart's record get the
        // same colour in one step.
        x.m_textColor = m_x.text = colour;
        break;
    case IDC_X_BACK_COLOUR:
        x.m_backgroundColor = m_x.back = colour;
        break;
    case IDC_X_GRID_COLOUR:
        x.m_gridColor = m_x.grid = colour;
        break;
    case IDC_X_YEAR_DAY_COLOUR:
        x.m_categoryColor = m_x.separator = colour;
        break;
    case IDC_Y_TEXT_COLOUR:
    case IDC_Y_BACK_COLOUR:
    case IDC_Y_GRID_COLOUR:
        // Only the Y colours need a layer, so the check is made here and X colours still work on a
        // chart without listed layers.
        if (!layer)
            return 0;
        if (pickerId == IDC_Y_TEXT_COLOUR)
            layer->m_textColor = m_y.text = colour;
        else if (pickerId == IDC_Y_BACK_COLOUR)
            layer->m_backColor = m_y.back = colour;
        else
            layer->m_gridColor = m_y.grid = colour;
        break;
    default:
        return 0;
    }
    Refresh(0);
    return 0;
}

// The colour buttons report by window message, not by signal, with the button's id in lParam.
// Other messages go to the base page.
LRESULT CConfigSubXYRegion::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The picker holds the popup's colour by the time it closes up.
    if (message == WM_COLOURPICKER_CLOSEUP)
        return OnColourCloseUp(UINT(lParam));
    return TStackedPage::WindowProc(message, wParam, lParam);
}
