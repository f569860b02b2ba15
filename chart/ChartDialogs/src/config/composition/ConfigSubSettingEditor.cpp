// The composition page's controls and its object editor: the record of the object chosen
// (or being prepared) shown in the controls and changed by them, and its base lines. The
// editor changes only the working record; "<변경저장" or an add puts it into the chart.
#include "ChartDialogs/ConfigSubSetting.h"

#include "ChartDialogs/PropertyINDICA.h"
#include "config/NumberSpinCtrl.h"
#include "config/composition/CheckRowList.h"
#include "config/composition/CompositionRules.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace cpage = composition_page;
namespace rules = composition_rules;

namespace {

// The style and width pickers both get this height, so the object's and the base line's pens are
// drawn alike in all four lists.
constexpr int kCompositionPenHeight = 14;
// The three bytes are equal, so this is a mid grey in whichever order COLORREF keeps red and blue.
// It is the colour an emptied base-line editor shows, and the one an added line gets if the page
// has no colour picker.
constexpr COLORREF kCompositionBaseColour = 0x7F7F7F;

// The editor's controls besides the draw type's options.
constexpr UINT kCompositionEditorIds[] = {
    cpage::IDC_SHOW_NAME,   cpage::IDC_TITLE_FORM,  cpage::IDC_DEFAULT_DECIMALS, cpage::IDC_DECIMALS,     cpage::IDC_DECIMALS_SPIN, cpage::IDC_LINE_COLOUR,
    cpage::IDC_LINE_STYLE,  cpage::IDC_LINE_WIDTH,  cpage::IDC_DRAW_TYPE,        cpage::IDC_LAST_PRICE,   cpage::IDC_BASE_LIST,     cpage::IDC_BASE_LINE,
    cpage::IDC_BASE_OVERBOUGHT, cpage::IDC_BASE_OVERSOLD, cpage::IDC_BASE_VALUE, cpage::IDC_BASE_COLOUR,  cpage::IDC_BASE_STYLE,    cpage::IDC_BASE_WIDTH,
    cpage::IDC_BASE_ADD,    cpage::IDC_BASE_REMOVE, cpage::IDC_BASE_CLEAR,
};
// LayoutOptionControls hides this whole set before it shows what a draw type uses. An option
// control left out of the set would stay on the page after the draw type changes.
constexpr UINT kCompositionOptionIds[] = {cpage::IDC_OPTION_LABEL, cpage::IDC_CANDLE_FILL, cpage::IDC_AREA_FILL,   cpage::IDC_BAR_EMPTY, cpage::IDC_MARKER_SHAPE,
                                    cpage::IDC_FIRST_COLOUR, cpage::IDC_SECOND_COLOUR, cpage::IDC_BAR_BASE, cpage::IDC_CANDLE_BASE};

// The page's controls by id, each call a no-op when the page has no such control.
struct CompositionItems {
    // Only a reference is held and each call looks its control up again, so an instance is cheap
    // to make at the top of a method and caches no control pointer.
    const CDialog& page;

    // The result is null both when the page has no such id and when the control is of another
    // class, so callers test it before use.
    template <class Control> Control* item(UINT id) const { return dynamic_cast<Control*>(page.GetDlgItem(id)); }
    QComboBox* combo(UINT id) const { return item<QComboBox>(id); }
    CColourPicker* picker(UINT id) const { return item<CColourPicker>(id); }
    void show(UINT id, bool on) const
    {
        if (QWidget* control = page.GetDlgItem(id))
            control->setVisible(on);
    }
    void enable(UINT id, bool on) const
    {
        if (QWidget* control = page.GetDlgItem(id))
            control->setEnabled(on);
    }
    bool checked(UINT id) const
    {
        const auto* button = item<QAbstractButton>(id);
        return button && button->isChecked();
    }
    void setChecked(UINT id, bool on) const
    {
        if (auto* button = item<QAbstractButton>(id))
            button->setChecked(on);
    }
    // An index beyond the list is pulled to its nearest end: with 4 entries, 9 selects the last
    // and -1 the first. The inner max keeps the upper bound at 0 for an empty list, because
    // std::clamp must not get an upper bound below its lower one.
    void setIndex(UINT id, int index) const
    {
        if (QComboBox* list = combo(id))
            list->setCurrentIndex(std::clamp(index, 0, std::max(0, list->count() - 1)));
    }
    int index(UINT id) const
    {
        const QComboBox* list = combo(id);
        return list ? list->currentIndex() : -1;
    }
    void setColour(UINT id, COLORREF colour) const
    {
        if (CColourPicker* button = picker(id))
            button->SetColour(colour);
    }
    COLORREF colour(UINT id, COLORREF otherwise) const
    {
        const CColourPicker* button = picker(id);
        return button ? button->GetColour() : otherwise;
    }
    void setText(UINT id, const QString& text) const
    {
        if (auto* edit = item<QLineEdit>(id))
            edit->setText(text);
    }
    QString text(UINT id) const
    {
        const auto* edit = item<QLineEdit>(id);
        return edit ? edit->text() : QString();
    }
    // The fallback is returned when the picker is missing and also when nothing is selected in it,
    // so a current index of -1 never reaches GetCurLineStyle. width() below follows the same rule.
    int style(UINT id, int otherwise) const
    {
        const auto* list = item<CLineStyleComboBox>(id);
        return list && list->currentIndex() >= 0 ? int(list->GetCurLineStyle()) : otherwise;
    }
    void setStyle(UINT id, int style) const
    {
        if (auto* list = item<CLineStyleComboBox>(id))
            list->SetCurLineStyle(DWORD(style));
    }
    int width(UINT id, int otherwise) const
    {
        const auto* list = item<CLineThickComboBox>(id);
        return list && list->currentIndex() >= 0 ? list->GetCurLineThick() : otherwise;
    }
    void setWidth(UINT id, int width) const
    {
        if (auto* list = item<CLineThickComboBox>(id))
            list->SetCurLineThick(width);
    }
};

// Clearing first lets a list be filled again without doubled entries. The first entry becomes
// current, or none if the list is empty; a null combo is ignored.
void FillCompositionCombo(QComboBox* combo, const QStringList& items)
{
    if (!combo)
        return;
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

} // namespace

// Binds the controls, fills their lists and connects them to the handlers. The combos are
// connected by activated, which Qt emits only for a user's choice, so setting them from code does
// not come back here. The decimals edit uses textChanged, which code does trigger, and its handler
// therefore has to check m_bShowing.
void CConfigSubSetting::BindEditorControls()
{
    const CompositionItems items{*this};
    m_pTree = BindDlgItem<QTreeWidget>(cpage::IDC_OBJECT_TREE);
    if (m_pTree) {
        m_pTree->setHeaderHidden(true);
        m_pTree->setColumnCount(1);
        m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
        m_pTree->setExpandsOnDoubleClick(false);
        // The filter sits on the viewport because that is the widget of a scroll area that
        // receives the mouse; positions are therefore in viewport coordinates, as itemAt expects.
        m_pTree->viewport()->installEventFilter(this);
        connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
            // The current item turns null when the tree is emptied, and then there is nothing to
            // show. BeginDrag's setCurrentItem also arrives here, so a dragged node that was not
            // current is shown before the drag goes on.
            if (m_bFilling || !item)
                return;
            ShowTreeItem(item);
            m_nEditMode = kEditExisting;
        });
    }
    // Binds and fills in one step and hands back the combo, which is null if the page lacks it;
    // FillCompositionCombo accepts that, and callers that connect must test it.
    const auto fill = [this](UINT id, const QStringList& list) {
        QComboBox* combo = BindDlgItem<QComboBox>(id);
        FillCompositionCombo(combo, list);
        return combo;
    };
    fill(cpage::IDC_OBJECT_KIND, rules::ObjectKindItems());
    fill(cpage::IDC_BINDING_ITEM, {});
    fill(cpage::IDC_INPUT_TYPE, rules::InputTypes());
    for (const auto& [id, list] : {std::pair{cpage::IDC_TITLE_FORM, &rules::TitleForms()}, std::pair{cpage::IDC_BAR_BASE, &rules::BarBases()},
                                   std::pair{cpage::IDC_CANDLE_BASE, &rules::CandleBases()},
                                   std::pair{cpage::IDC_MARKER_SHAPE, &rules::MarkerShapes()}}) {
        if (QComboBox* combo = fill(id, *list)) {
            // A plain copy for the lambda to capture: id is a structured binding, which lambdas
            // could not capture before C++20.
            const UINT chosen = id;
            connect(combo, &QComboBox::activated, this, [this, chosen](int index) {
                if (m_bShowing || !IsEditableKind())
                    return;
                auto& v = m_work.nSettings;
                // The list position itself is the stored setting, so picking the third entry
                // stores 2. The order of the entries in the rules lists is thus part of the data
                // and cannot be changed freely.
                switch (chosen) {
                case cpage::IDC_TITLE_FORM: v[UIS_TITLE_MODE] = index; break;
                case cpage::IDC_BAR_BASE: v[UIS_OSC_BASE] = index; break;
                case cpage::IDC_CANDLE_BASE: v[UIS_BAR_BASE] = index; break;
                default: v[rules::kOptionA] = index; break;
                }
                EditorChanged();
            });
        }
    }

    // A push button in a QDialog is auto-default, so without this, Enter pressed in one of the
    // edits could open a colour picker.
    for (const UINT id : {cpage::IDC_LINE_COLOUR, cpage::IDC_FIRST_COLOUR, cpage::IDC_SECOND_COLOUR, cpage::IDC_BASE_COLOUR}) {
        if (CColourPicker* picker = BindDlgItem<CColourPicker>(id))
            picker->setAutoDefault(false);
    }
    for (const UINT id : {cpage::IDC_LINE_STYLE, cpage::IDC_BASE_STYLE}) {
        if (auto* styles = BindDlgItem<CLineStyleComboBox>(id)) {
            // The object's pen may be hidden (style 5); a base line's is always drawn.
            styles->SetDefaultLineStyles(id == cpage::IDC_LINE_STYLE ? 1 : 0, kCompositionPenHeight);
            // The id goes along because OnPenChosen must know which of the two pickers was just
            // used: that one keeps its value and the other gives way.
            connect(styles, &QComboBox::activated, this, [this, id] { OnPenChosen(id); });
        }
    }
    for (const UINT id : {cpage::IDC_LINE_WIDTH, cpage::IDC_BASE_WIDTH}) {
        if (auto* widths = BindDlgItem<CLineThickComboBox>(id)) {
            widths->SetDefaultLineThicks(kCompositionPenHeight);
            connect(widths, &QComboBox::activated, this, [this, id] { OnPenChosen(id); });
        }
    }
    if (auto* drawTypes = BindDlgItem<CDrawTypeComboBox>(cpage::IDC_DRAW_TYPE)) {
        drawTypes->SetDefaultDrawTypes(5, 0);
        connect(drawTypes, &QComboBox::activated, this, [this] { OnDrawTypeChosen(); });
    }

    if (auto* decimals = items.item<QLineEdit>(cpage::IDC_DECIMALS)) {
        // Accepts one digit from 0 to 5 or an empty field, so the digit can be deleted before
        // another is typed. A validator checks typed input only and not setText, which is why the
        // handlers clamp the number again.
        decimals->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-5]?")), decimals));
        connect(decimals, &QLineEdit::textChanged, this, [this] { OnDecimalsTyped(); });
        if (auto* spin = BindDlgItem<CNumberSpinCtrl>(cpage::IDC_DECIMALS_SPIN)) {
            spin->SetBuddy(decimals);
            spin->SetRange32(0, 5);
        }
    }
    // The maximum data count takes digits only.
    if (auto* count = items.item<QLineEdit>(cpage::IDC_MAX_DATA_COUNT))
        count->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), count));

    m_pDataList = BindDlgItem<cpage::CheckRowList>(cpage::IDC_DATA_LIST);
    m_pEventList = BindDlgItem<cpage::CheckRowList>(cpage::IDC_EVENT_LIST);
    m_pBaseList = BindDlgItem<cpage::CheckRowList>(cpage::IDC_BASE_LIST);
    if (m_pDataList) {
        m_pDataList->EnableMarks();
        m_pDataList->SetSingleColumn(QStringLiteral("이름"), 18);
        m_pDataList->onPress = [this](int row, int x) { OnClickDataList(row, x); };
    }
    if (m_pEventList) {
        m_pEventList->EnableMarks();
        m_pEventList->SetSingleColumn(QStringLiteral("이름"), 18);
        m_pEventList->onPress = [this](int row, int x) { OnClickEventList(row, x); };
    }
    if (m_pBaseList) {
        m_pBaseList->SetSingleColumn(QStringLiteral("Name"), 2);
        // The base list drops the x position: the row alone chooses a line, while the two lists
        // above pass on where in the row the press fell.
        m_pBaseList->onPress = [this](int row, int) { OnBaseListClicked(row); };
    }
    // The query-area flags show the chart's; they are not changed here.
    for (const UINT id : {cpage::IDC_TOP_QUERY_AREA, cpage::IDC_TOP_CODE_COMBO, cpage::IDC_TOP_DAY, cpage::IDC_TOP_WEEK, cpage::IDC_TOP_MONTH,
                          cpage::IDC_TOP_YEAR, cpage::IDC_TOP_MINUTE, cpage::IDC_TOP_SECOND, cpage::IDC_TOP_TICK, cpage::IDC_TOP_PERIOD_COMBO,
                          cpage::IDC_TOP_COUNT_SET, cpage::IDC_TOP_OVERLAP, cpage::IDC_TOP_PROPERTY, cpage::IDC_BOTTOM_DATA_BUTTON})
        items.enable(id, false);
}

// Puts the controls into their starting state: the plain base-line type checked, no base line
// chosen, and the defaults of a fresh record shown. m_work's settings are not written.
void CConfigSubSetting::InitObjectEditor()
{
    const CompositionItems items{*this};
    items.setChecked(cpage::IDC_BASE_LINE, true);
    ResetBaseLineControls();
    ShowEditorDefaults();
}

// The handlers ask this before they write to m_work. For a kind that is not editable the controls
// may still move, but the record stays as it was.
bool CConfigSubSetting::IsEditableKind() const
{
    return rules::IsEditableKind(m_nCurKind);
}

// Called once the record holds the new value. It raises the event with 0, whereas EndDrag raises
// it with 1 after the chart itself has been changed.
void CConfigSubSetting::EditorChanged()
{
    RaiseAfterEvent(0);
}

// Shows the values of a fresh record without storing them in m_work; a caller that wants the
// record to match, such as OnButtonNewIndicator, resets m_work itself.
void CConfigSubSetting::ShowEditorDefaults()
{
    const CompositionItems items{*this};
    // While this flag is set, handlers that test it ignore changes made by code. Without it the
    // setText below would run OnDecimalsTyped and could write a displayed default into the working
    // record.
    m_bShowing = true;
    const tagUserIndicaDB fresh = NewUserIndicaRecord();
    const auto& v = fresh.nSettings;
    items.setChecked(cpage::IDC_SHOW_NAME, v[UIS_SHOW_TITLE] != 0);
    items.setIndex(cpage::IDC_TITLE_FORM, v[UIS_TITLE_MODE]);
    items.setChecked(cpage::IDC_DEFAULT_DECIMALS, true);
    // The 0 is only what the field shows while the default box is checked; the record marks
    // default decimals by -1.
    items.setText(cpage::IDC_DECIMALS, QStringLiteral("0"));
    items.enable(cpage::IDC_DECIMALS_SPIN, false);
    items.setColour(cpage::IDC_LINE_COLOUR, COLORREF(v[UIS_COLOR]));
    items.setStyle(cpage::IDC_LINE_STYLE, v[UIS_STYLE]);
    items.setWidth(cpage::IDC_LINE_WIDTH, v[UIS_WEIGHT]);
    if (auto* drawTypes = items.item<CDrawTypeComboBox>(cpage::IDC_DRAW_TYPE))
        drawTypes->SetCurDrawType(v[UIS_DRAW_TYPE]);
    items.setChecked(cpage::IDC_LAST_PRICE, false);
    items.setIndex(cpage::IDC_MARKER_SHAPE, 0);
    // COLORREF is laid out as 0x00BBGGRR, so 0xFF0000 is blue and the first colour's 0x0000FF is
    // red.
    items.setColour(cpage::IDC_SECOND_COLOUR, 0xFF0000);
    items.setColour(cpage::IDC_FIRST_COLOUR, 0x0000FF);
    items.setChecked(cpage::IDC_CANDLE_FILL, true);
    items.setChecked(cpage::IDC_AREA_FILL, true);
    items.setChecked(cpage::IDC_BAR_EMPTY, false);
    items.setIndex(cpage::IDC_BAR_BASE, 1);
    items.setIndex(cpage::IDC_CANDLE_BASE, 0);
    m_bShowing = false;
    for (const UINT id : kCompositionEditorIds)
        items.show(id, true);
    LayoutOptionControls(v[UIS_DRAW_TYPE]);
}

// Only visibility changes. The controls keep their values and m_work is untouched;
// ShowObjectEditor or ShowEditorDefaults brings the editor back.
void CConfigSubSetting::HideObjectEditor()
{
    const CompositionItems items{*this};
    for (const UINT id : kCompositionEditorIds)
        items.show(id, false);
    for (const UINT id : kCompositionOptionIds)
        items.show(id, false);
}

// Copies the chart's element into m_work, then sets the controls from the same element. The fresh
// record assigned here also replaces arrBase, so LoadBaseLines has to run after this method, or
// the lines it loaded are lost.
void CConfigSubSetting::ShowObjectEditor(const CProperty_INDICA& element)
{
    const CompositionItems items{*this};
    // Only the first line of the element is edited. value(0) gives a default-constructed line if
    // the element has none, where direct indexing would be out of range.
    const CProperty_INDICA::CProperty_INDICA_SubDB line = element.m_lines.value(0);
    m_work = NewUserIndicaRecord();
    m_work.strName = element.m_logicName;
    auto& v = m_work.nSettings;
    v[UIS_KIND] = element.m_objectKind;
    v[UIS_YSCALE_TYPE] = element.m_yScaleType;
    v[UIS_DECIMALS] = element.m_floatingPoint;
    v[UIS_SHOW_TITLE] = element.m_showTitle;
    v[UIS_TITLE_MODE] = element.m_titleDisplayType;
    v[UIS_COLOR] = int(line.m_color);
    v[UIS_STYLE] = line.m_style;
    v[UIS_WEIGHT] = line.m_weight;
    v[UIS_DRAW_TYPE] = line.m_drawType;
    v[UIS_OSC_BASE] = line.m_lineValue1;
    v[UIS_BAR_BASE] = line.m_lineValue2;
    v[UIS_LAST_VALUE] = line.m_lineValue3;
    // These slots change meaning with the draw type. kOptionA is the fill flag for 1 and 4, the
    // marker shape for 3 and the first colour for 2 and 6; kOptionB is the second colour for 2 and
    // 6. Type 1 keeps its two colours in kUpColour and kDownColour instead.
    v[rules::kOptionA] = line.m_subType;
    v[rules::kOptionB] = line.m_subType2;
    v[rules::kEmpty] = line.m_subType3;
    v[rules::kUpColour] = line.m_subType4;
    v[rules::kDownColour] = line.m_subType5;

    m_bShowing = true;
    items.setIndex(cpage::IDC_OBJECT_KIND, rules::IndexOfObject(element.m_objectKind, element.m_yScaleType));
    // -1 stands for default decimals: the field shows 0 and the spin is disabled, while the record
    // keeps -1. A stored 2 shows 2 with the spin enabled.
    const bool defaultDecimals = element.m_floatingPoint == -1;
    items.setChecked(cpage::IDC_DEFAULT_DECIMALS, defaultDecimals);
    items.setText(cpage::IDC_DECIMALS, defaultDecimals ? QStringLiteral("0") : QString::number(element.m_floatingPoint));
    items.enable(cpage::IDC_DECIMALS_SPIN, !defaultDecimals);
    items.setChecked(cpage::IDC_SHOW_NAME, element.m_showTitle != 0);
    items.setIndex(cpage::IDC_TITLE_FORM, element.m_titleDisplayType);
    items.setColour(cpage::IDC_LINE_COLOUR, line.m_color);
    items.setStyle(cpage::IDC_LINE_STYLE, line.m_style);
    items.setWidth(cpage::IDC_LINE_WIDTH, line.m_weight);
    if (auto* drawTypes = items.item<CDrawTypeComboBox>(cpage::IDC_DRAW_TYPE))
        drawTypes->SetCurDrawType(line.m_drawType);
    items.setChecked(cpage::IDC_LAST_PRICE, line.m_lineValue3 != 0);
    // The flag is not a counter. ShowOptionValues sets and clears it itself, so calling it inside
    // this stretch would lift the guard too early for whatever followed.
    m_bShowing = false;
    for (const UINT id : kCompositionEditorIds)
        items.show(id, true);
    LayoutOptionControls(line.m_drawType);
    ShowOptionValues();
}

// Hides all option controls, then shows those of the given type; a type without a case, such as 5,
// shows none. It sets no values and takes the type as an argument because ShowEditorDefaults lays
// out for a record other than m_work.
void CConfigSubSetting::LayoutOptionControls(int drawType)
{
    const CompositionItems items{*this};
    for (const UINT id : kCompositionOptionIds)
        items.show(id, false);
    const auto label = [&](const char* text) {
        if (auto* caption = items.item<QLabel>(cpage::IDC_OPTION_LABEL)) {
            caption->setText(QString::fromUtf8(text));
            caption->show();
        }
    };
    switch (drawType) {
    case 1:
        label("색상");
        for (const UINT id : {cpage::IDC_CANDLE_FILL, cpage::IDC_FIRST_COLOUR, cpage::IDC_SECOND_COLOUR, cpage::IDC_CANDLE_BASE})
            items.show(id, true);
        break;
    case 4:
        items.show(cpage::IDC_AREA_FILL, true);
        break;
    case 2:
    case 6:
        label("색상");
        items.show(cpage::IDC_FIRST_COLOUR, true);
        items.show(cpage::IDC_SECOND_COLOUR, true);
        // Types 2 and 6 share the two colours, but only 2 also has the empty-bar box and the
        // choice of base.
        if (drawType == 2) {
            items.show(cpage::IDC_BAR_EMPTY, true);
            items.show(cpage::IDC_BAR_BASE, true);
        }
        break;
    case 3:
        label("형식");
        items.show(cpage::IDC_MARKER_SHAPE, true);
        break;
    default:
        break;
    }
}

// Fills the option controls from m_work, whose draw type decides how the shared slots are read.
// The record must therefore be complete before this is called.
void CConfigSubSetting::ShowOptionValues()
{
    const CompositionItems items{*this};
    const auto& v = m_work.nSettings;
    const int drawType = v[UIS_DRAW_TYPE];
    m_bShowing = true;
    // Both fill boxes read the same slot, as at most one of them is visible for a draw type. For
    // types 2 and 6 the slot is a colour, and the boxes it checks are hidden.
    items.setChecked(cpage::IDC_CANDLE_FILL, v[rules::kOptionA] != 0);
    items.setChecked(cpage::IDC_AREA_FILL, v[rules::kOptionA] != 0);
    items.setChecked(cpage::IDC_BAR_EMPTY, v[rules::kEmpty] != 0);
    // Only type 3 keeps a shape in this slot. For type 2 it might hold the colour 0x0000FF, which
    // as an index is 255 and would select the last shape.
    if (drawType == 3)
        items.setIndex(cpage::IDC_MARKER_SHAPE, v[rules::kOptionA]);
    if (drawType == 1 || drawType == 2 || drawType == 6) {
        items.setColour(cpage::IDC_FIRST_COLOUR, COLORREF(drawType == 1 ? v[rules::kUpColour] : v[rules::kOptionA]));
        items.setColour(cpage::IDC_SECOND_COLOUR, COLORREF(drawType == 1 ? v[rules::kDownColour] : v[rules::kOptionB]));
    }
    items.setIndex(cpage::IDC_BAR_BASE, v[UIS_OSC_BASE]);
    items.setIndex(cpage::IDC_CANDLE_BASE, v[UIS_BAR_BASE]);
    m_bShowing = false;
}

void CConfigSubSetting::OnOptionClicked(UINT id)
{
    const CompositionItems items{*this};
    if (m_bShowing || !IsEditableKind())
        return;
    auto& v = m_work.nSettings;
    // The new state is read back from the control, so the handler needs only the id; an id that is
    // not a button counts as unchecked and ends in the default case.
    const int on = items.checked(id) ? 1 : 0;
    switch (id) {
    case cpage::IDC_SHOW_NAME: v[UIS_SHOW_TITLE] = on; break;
    case cpage::IDC_LAST_PRICE:
        // The last price's mark changes nothing the chart redoes.
        v[UIS_LAST_VALUE] = on;
        return;
    case cpage::IDC_CANDLE_FILL:
    case cpage::IDC_AREA_FILL: v[rules::kOptionA] = on; break;
    case cpage::IDC_BAR_EMPTY: v[rules::kEmpty] = on; break;
    default: return;
    }
    EditorChanged();
}

// Runs on every text change, whether typed or set by code. It ignores changes made while the
// editor is being filled, the empty field between two digits, and a page that is not visible.
void CConfigSubSetting::OnDecimalsTyped()
{
    const CompositionItems items{*this};
    const QString text = items.text(cpage::IDC_DECIMALS);
    if (m_bShowing || text.isEmpty() || !isVisible() || !IsEditableKind())
        return;
    // With the default box checked the digit does not count and the result is -1. Otherwise the
    // number is held to 0..5, so a 7 set by code is stored as 5.
    const int decimals = items.checked(cpage::IDC_DEFAULT_DECIMALS) ? -1 : std::clamp(chart_dialogs::LeadingWholeNumber(text), 0, 5);
    // An unchanged value ends here, so the event is raised only when the record really changes.
    if (decimals == m_work.nSettings[UIS_DECIMALS])
        return;
    m_work.nSettings[UIS_DECIMALS] = decimals;
    EditorChanged();
}

void CConfigSubSetting::OnDefaultDecimalsClicked()
{
    const CompositionItems items{*this};
    RaiseAfterEvent(0);
    // Checking the box stores -1 but leaves the digit in the field. Unchecking takes that digit up
    // again: with 3 in the field, the record goes from 3 to -1 and back to 3.
    const bool byDefault = items.checked(cpage::IDC_DEFAULT_DECIMALS);
    items.enable(cpage::IDC_DECIMALS_SPIN, !byDefault);
    if (IsEditableKind())
        m_work.nSettings[UIS_DECIMALS] =
            byDefault ? -1 : std::clamp(chart_dialogs::LeadingWholeNumber(items.text(cpage::IDC_DECIMALS)), 0, 5);
}

// Serves both the object's pen and the base line's. The pair of pickers is made consistent before
// the kind is checked, so the controls agree even when there is no record to write to.
void CConfigSubSetting::OnPenChosen(UINT id)
{
    const CompositionItems items{*this};
    const bool baseLine = id == cpage::IDC_BASE_STYLE || id == cpage::IDC_BASE_WIDTH;
    const UINT styleId = baseLine ? cpage::IDC_BASE_STYLE : cpage::IDC_LINE_STYLE;
    const UINT widthId = baseLine ? cpage::IDC_BASE_WIDTH : cpage::IDC_LINE_WIDTH;
    int style = items.style(styleId, 0);
    int width = items.width(widthId, 1);
    // A dashed or dotted pen is 1 pixel wide: the other picker gives way.
    if (!rules::WidePenAllowed(style) && width > 1) {
        // The picker just used wins. With width 3, choosing a dashed style sets the width to 1;
        // with a dashed style, choosing width 2 sets the style back to 0. Setting the other picker
        // from code emits no activated, so this does not call itself.
        if (id == styleId) {
            width = 1;
            items.setWidth(widthId, width);
        } else {
            style = 0;
            items.setStyle(styleId, style);
        }
    }
    if (!IsEditableKind())
        return;
    if (baseLine) {
        // A chosen base line takes the new pen at once. With none chosen the pickers just keep
        // their values, and OnButtonAddBaseLine reads them for the next line.
        if (m_nCurBaseLine >= 0 && m_nCurBaseLine < m_work.arrBase.size()) {
            m_work.arrBase[m_nCurBaseLine].nStyle = style;
            m_work.arrBase[m_nCurBaseLine].nWeight = width;
        }
    } else {
        m_work.nSettings[UIS_STYLE] = style;
        m_work.nSettings[UIS_WEIGHT] = width;
    }
    EditorChanged();
}

// The controls are laid out for the new type even if the kind is not editable; the record is
// changed only if it is.
void CConfigSubSetting::OnDrawTypeChosen()
{
    const CompositionItems items{*this};
    const auto* drawTypes = items.item<CDrawTypeComboBox>(cpage::IDC_DRAW_TYPE);
    const int drawType = drawTypes ? drawTypes->GetCurDrawType() : -1;
    if (drawType < 0)
        return;
    LayoutOptionControls(drawType);
    if (!IsEditableKind())
        return;
    // The old options would be misread under the new type, for example a colour taken as a marker
    // shape. ShowOptionValues reads the type and options back from m_work, so it has to follow
    // this reset.
    rules::ResetDrawTypeOptions(m_work, drawType);
    ShowOptionValues();
    EditorChanged();
}

LRESULT CConfigSubSetting::OnColourCloseUp(UINT id)
{
    const CompositionItems items{*this};
    if (!IsEditableKind())
        return 0;
    auto& v = m_work.nSettings;
    const int colour = int(items.colour(id, 0));
    // Type 1 stores its colours in other slots than types 2 and 6. ShowOptionValues makes the same
    // choice when reading, so the two must be changed together.
    const bool candle = v[UIS_DRAW_TYPE] == 1;
    switch (id) {
    case cpage::IDC_LINE_COLOUR: v[UIS_COLOR] = colour; break;
    case cpage::IDC_FIRST_COLOUR: v[candle ? rules::kUpColour : rules::kOptionA] = colour; break;
    case cpage::IDC_SECOND_COLOUR: v[candle ? rules::kDownColour : rules::kOptionB] = colour; break;
    default:
        // The base line's colour is read when the line is added.
        return 0;
    }
    EditorChanged();
    return 0;
}

// ===== The base lines.

void CConfigSubSetting::LoadBaseLines(const CProperty_INDICA* element)
{
    // A null element simply leaves the record without base lines. Otherwise they are copied in the
    // chart's order, and positions in arrBase then identify the lines everywhere below.
    m_work.arrBase.clear();
    if (element) {
        for (qsizetype i = 0; i < element->m_baseLines.size(); ++i) {
            const CProperty_INDICA::CProperty_INDICA_Basis& b = element->m_baseLines[i];
            // The braces fill tagBaseParam by position, so this order must follow the order of its
            // fields.
            m_work.arrBase.append({b.m_type, b.m_value, b.m_calculation, b.m_color, b.m_style, b.m_weight});
        }
    }
    m_nCurBaseLine = -1;
    ListBaseLines(CheckedBaseType(), true);
}

// Gives 1 for overbought, 2 for oversold and 0 for a plain line, the values stored in nIndex. 0 is
// also the answer when no button is checked.
int CConfigSubSetting::CheckedBaseType() const
{
    const CompositionItems items{*this};
    return items.checked(cpage::IDC_BASE_OVERBOUGHT) ? 1 : items.checked(cpage::IDC_BASE_OVERSOLD) ? 2 : 0;
}

// Lists the lines of one type and records in m_baseRows which arrBase position each row shows.
// With types 0, 1, 0 in arrBase, listing type 0 gives {0, 2}, so row 1 is arrBase[2]. Adding or
// removing a line makes the map stale, so this must run again afterwards.
void CConfigSubSetting::ListBaseLines(int type, bool showFirst)
{
    m_baseRows.clear();
    if (m_pBaseList)
        m_pBaseList->DeleteAllItems();
    for (int i = 0; i < m_work.arrBase.size(); ++i) {
        if (m_work.arrBase[i].nIndex != type)
            continue;
        // The size before the push_back is the number of the next row, which keeps the list and
        // m_baseRows in step.
        if (m_pBaseList)
            m_pBaseList->InsertItem(int(m_baseRows.size()), rules::BaseValueText(m_work.arrBase[i].dValue));
        m_baseRows.push_back(i);
    }
    // With showFirst false m_nCurBaseLine keeps its old value, so the caller has to choose a line
    // or reset the controls next.
    if (!showFirst)
        return;
    if (m_baseRows.empty())
        ResetBaseLineControls();
    else
        ShowBaseLine(m_baseRows.front());
}

// Takes a position in arrBase, not a row of the list, and ignores one out of range. The line
// becomes the one that pen changes and the remove button act on.
void CConfigSubSetting::ShowBaseLine(int index)
{
    const CompositionItems items{*this};
    if (index < 0 || index >= m_work.arrBase.size())
        return;
    m_nCurBaseLine = index;
    const tagBaseParam& b = m_work.arrBase[index];
    m_bShowing = true;
    items.setChecked(b.nIndex == 1 ? cpage::IDC_BASE_OVERBOUGHT : b.nIndex == 2 ? cpage::IDC_BASE_OVERSOLD : cpage::IDC_BASE_LINE, true);
    items.setColour(cpage::IDC_BASE_COLOUR, b.crColor);
    items.setStyle(cpage::IDC_BASE_STYLE, b.nStyle);
    items.setWidth(cpage::IDC_BASE_WIDTH, b.nWeight);
    items.setText(cpage::IDC_BASE_VALUE, rules::BaseValueText(b.dValue));
    m_bShowing = false;
    // The line is turned back into its row. A line of a type not listed now has none, and the
    // selection is then left alone.
    const auto row = std::find(m_baseRows.begin(), m_baseRows.end(), index);
    if (m_pBaseList && row != m_baseRows.end())
        m_pBaseList->SelectRow(int(row - m_baseRows.begin()));
}

// Clears the controls without touching the record. The -1 detaches them from any line, so a later
// pen choice changes none.
void CConfigSubSetting::ResetBaseLineControls()
{
    const CompositionItems items{*this};
    items.setText(cpage::IDC_BASE_VALUE, QString());
    items.setColour(cpage::IDC_BASE_COLOUR, kCompositionBaseColour);
    items.setStyle(cpage::IDC_BASE_STYLE, 0);
    items.setWidth(cpage::IDC_BASE_WIDTH, 1);
    m_nCurBaseLine = -1;
}

// Switching the type relists its lines and shows the first, or empties the controls if there is
// none.
void CConfigSubSetting::OnBaseTypeClicked(int type)
{
    const CompositionItems items{*this};
    ListBaseLines(type, true);
    // Only a plain line has a pen of its own.
    items.enable(cpage::IDC_BASE_STYLE, type == 0);
    items.enable(cpage::IDC_BASE_WIDTH, type == 0);
}

void CConfigSubSetting::OnBaseListClicked(int row)
{
    if (row >= 0 && row < int(m_baseRows.size()))
        ShowBaseLine(m_baseRows[size_t(row)]);
}

void CConfigSubSetting::OnButtonAddBaseLine()
{
    const CompositionItems items{*this};
    if (!IsEditableKind()) {
        AfxMessageBox(QStringLiteral("지표를 먼저 선택 하세요"));
        return;
    }
    bool ok = false;
    // The C locale makes the decimal point a dot whatever the system's settings. It can also parse
    // words such as inf and nan, which the isfinite test then turns away.
    const double value = QLocale::c().toDouble(items.text(cpage::IDC_BASE_VALUE).trimmed(), &ok);
    if (!ok || !std::isfinite(value)) {
        AfxMessageBox(QStringLiteral("기준값을 입력하세요"));
        if (QWidget* edit = GetDlgItem(cpage::IDC_BASE_VALUE))
            edit->setFocus();
        return;
    }
    const int type = CheckedBaseType();
    tagBaseParam line;
    line.nIndex = type;
    line.dValue = value;
    line.crColor = items.colour(cpage::IDC_BASE_COLOUR, kCompositionBaseColour);
    // Overbought and oversold lines are stored with style 0 and width 1 whatever the disabled
    // pickers show.
    line.nStyle = type == 0 ? items.style(cpage::IDC_BASE_STYLE, 0) : 0;
    line.nWeight = type == 0 ? items.width(cpage::IDC_BASE_WIDTH, 1) : 1;
    int index = -1;
    for (int i = 0; i < m_work.arrBase.size(); ++i) {
        // Type and value must both match, so 70 as a plain line and 70 as overbought are two
        // lines. The exact comparison finds a value typed the same way again.
        if (m_work.arrBase[i].nIndex == type && m_work.arrBase[i].dValue == value)
            index = i;
    }
    // nCalc is carried over from the old line because the page has no control for it, and
    // replacing the line in place keeps its position.
    if (index >= 0) {
        // The same value of the same kind: that line takes the new look.
        line.nCalc = m_work.arrBase[index].nCalc;
        m_work.arrBase[index] = line;
    } else if (m_work.arrBase.size() >= rules::kMostBaseLines) {
        // The limit stops only additional lines; with a full list an existing value can still be
        // given a new look.
        AfxMessageBox(QStringLiteral("최대 허용 기준정보를 초과했습니다"));
        return;
    } else {
        m_work.arrBase.append(line);
        index = int(m_work.arrBase.size()) - 1;
    }
    // The rows are rebuilt before ShowBaseLine looks for its row. Passing false keeps the list
    // from jumping to the first line instead of the one just added.
    ListBaseLines(type, false);
    ShowBaseLine(index);
    EditorChanged();
}

void CConfigSubSetting::OnButtonRemoveBaseLine()
{
    if (m_nCurBaseLine < 0 || m_nCurBaseLine >= m_work.arrBase.size() || !m_pBaseList || m_pBaseList->GetItemCount() == 0)
        return;
    if (!IsEditableKind()) {
        AfxMessageBox(QStringLiteral("지표를 먼저 선택 하세요"));
        return;
    }
    // The row and the type are noted before the removal, as neither can be found from
    // m_nCurBaseLine afterwards.
    const auto found = std::find(m_baseRows.begin(), m_baseRows.end(), m_nCurBaseLine);
    const int row = found == m_baseRows.end() ? 0 : int(found - m_baseRows.begin());
    const int type = m_work.arrBase[m_nCurBaseLine].nIndex;
    m_work.arrBase.removeAt(m_nCurBaseLine);
    EditorChanged();
    // removeAt moves the later lines down by one, so the old positions in m_baseRows are wrong
    // until the list is rebuilt.
    ListBaseLines(type, false);
    if (m_baseRows.empty())
        ResetBaseLineControls();
    else
        ShowBaseLine(m_baseRows[size_t(std::clamp(row - 1, 0, int(m_baseRows.size()) - 1))]);
}

void CConfigSubSetting::OnButtonClearBaseLines()
{
    const CompositionItems items{*this};
    if (!IsEditableKind())
        return;
    // Lines of all three types go, not just those listed.
    m_work.arrBase.clear();
    items.setChecked(cpage::IDC_BASE_LINE, true);
    // Called directly because setChecked emits no clicked signal. It empties the list and enables
    // the pen pickers again for the plain type.
    OnBaseTypeClicked(0);
    EditorChanged();
}

// Starts a new object: a fresh working record, no marked data rows, and controls set to the same
// defaults. The chart is not changed here.
void CConfigSubSetting::OnButtonNewIndicator()
{
    const CompositionItems items{*this};
    m_work = NewUserIndicaRecord();
    if (m_pDataList) {
        m_pDataList->ClearSelection();
        for (int row = 0; row < int(m_dataFlags.size()); ++row)
            SetRowFlag(m_pDataList, m_dataFlags, row, false);
    }
    ClearBindingControls();
    m_nCurDataRow = -1;
    items.setText(cpage::IDC_OBJECT_NAME, QString());
    ShowEditorDefaults();
    // Has to follow the new m_work, since it lists the record's own base lines; with none, it also
    // clears the base-line controls.
    ListBaseLines(CheckedBaseType(), true);
    m_nEditMode = kEditNew;
    const CProperty_BASE* chart = GetChart();
    // The overlap kind is chosen only if there is a chart whose price option is 3; without a chart
    // the kind is 2. From here on this value decides whether the handlers may write to the new
    // record.
    m_nCurKind = chart && chart->m_price.m_priceOption1 == 3 ? rules::kOverlapKind : 2;
}
