// The data binding dialog's two panels: which one shows, and the indicator panel's loading
// and edits of the user-object record.
#include "ChartDialogs/ConfigMiniChartBind.h"

#include "compact/CompactControls.h"
#include "compact/MiniBindObjects.h"
#include "compact/MiniChartTypeTemplates.h"
#include "compact/MiniPricePanel.h"
#include "compact/SpinButtonCtrl.h"
#include "config/charttype/ChartTypeFields.h"

#include "ChartDialogs/MiniChartTypeIds.h"
#include "ChartDialogs/PropertyBASE.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <initializer_list>

// The names below are taken per function: in a batch of sources a namespace opened for the
// whole file would reach the next sources too.
namespace mini_bind_panel {

using namespace mini_type_ids;

// The upper end of the spin button and also the limit to which typed numbers are clamped; both
// have to agree.
constexpr int kBindDecimalHigh = 5;
constexpr int kBindLastDrawType = 5;
// A COLORREF keeps red in its lowest byte, so 0x0000FF is red and 0xFF0000 is blue, the reverse of
// the usual web notation.
constexpr COLORREF kBindRed = 0x0000FF;
constexpr COLORREF kBindBlue = 0xFF0000;

// The band controls are not listed: they depend on the price kind as well and are switched by
// VolVandShow.
const std::initializer_list<UINT> kBindPricePanel{
    IDC_UP_OUT,       IDC_UP_IN,         IDC_DN_OUT,        IDC_DN_IN,       IDC_UPDN_OUT,     IDC_UPDN_IN,
    IDC_DNUP_OUT,     IDC_DNUP_IN,       IDC_OFF_OUT,       IDC_OFF_IN,      IDC_LINE_COLOUR,  IDC_UNCHANGED_COLOUR,
    IDC_UP_FILL,      IDC_DN_FILL,       IDC_UPDN_FILL,     IDC_DNUP_FILL,   IDC_OFF_FILL,     IDC_LINE_STYLE,
    IDC_LINE_WEIGHT,  IDC_UNCHANGED_MODE, IDC_GRADATION,    IDC_MB_UP_LABEL, IDC_MB_UPDN_LABEL, IDC_MB_DNUP_LABEL,
    IDC_MB_DN_LABEL,  IDC_MB_OFF_LABEL,  IDC_MB_LINE_LABEL, IDC_UNCHANGED_LABEL};
// The indicator panel but the draw type's options.
const std::initializer_list<UINT> kBindIndicaPanel{
    IDC_MB_INDICA_GROUP, IDC_MB_SHOW_TITLE,  IDC_MB_DEFAULT_DECIMAL, IDC_MB_DECIMAL,     IDC_MB_DECIMAL_SPIN,
    IDC_MB_TITLE_DISPLAY, IDC_MB_COLOUR_LABEL, IDC_MB_STYLE_LABEL,   IDC_MB_WEIGHT_LABEL, IDC_MB_DRAW_LABEL,
    IDC_MB_LINE_COLOUR,  IDC_MB_LINE_STYLE,  IDC_MB_LINE_WEIGHT,     IDC_MB_DRAW_TYPE};
// showDrawOptions hides this whole list before it shows what a draw type needs. A new option
// control has to be added here, or it would stay visible after a change of type.
const std::initializer_list<UINT> kBindDrawOptions{IDC_MB_UP_COLOUR, IDC_MB_DOWN_COLOUR, IDC_MB_MARK_FORM,
                                                   IDC_MB_OPTION_LABEL, IDC_MB_BAR_FILL, IDC_MB_AREA_FILL,
                                                   IDC_MB_OSC_BASE, IDC_MB_BAR_BASE};

// The price kinds whose bands the price panel shows: the volume at price, and the band graphs
// of a graph control.
bool BindShowsBands(int priceKind)
{
    return priceKind == 4 || priceKind == 23 || priceKind == 29 || priceKind == 31 || priceKind == 32
           || priceKind == 36;
}

} // namespace mini_bind_panel

void CConfigMiniChartBind::bindIndicaPanel()
{
    using namespace mini_type_ids;
    using namespace mini_bind_panel;
    m_pLineColour = BindDlgItem<CColourPicker>(IDC_MB_LINE_COLOUR);
    m_pUpColour = BindDlgItem<CColourPicker>(IDC_MB_UP_COLOUR);
    m_pDownColour = BindDlgItem<CColourPicker>(IDC_MB_DOWN_COLOUR);
    // A push button in a dialog may otherwise become the one that Enter presses, which would open
    // a colour picker.
    for (CColourPicker* picker : {m_pLineColour, m_pUpColour, m_pDownColour})
        picker->setAutoDefault(false);
    m_pLineStyle = BindDlgItem<CLineStyleComboBox>(IDC_MB_LINE_STYLE);
    m_pLineWeight = BindDlgItem<CLineThickComboBox>(IDC_MB_LINE_WEIGHT);
    m_pDrawType = BindDlgItem<CDrawTypeComboBox>(IDC_MB_DRAW_TYPE);
    m_pTitleDisplay = BindDlgItem<QComboBox>(IDC_MB_TITLE_DISPLAY);
    // The entries of the title, oscillator base and bar base lists are filled once here, so their
    // indexes are valid before any record is loaded. The mark forms are filled in
    // initLogicIndicaProperty.
    m_pTitleDisplay->addItems(chart_dialogs::MiniBindTitleDisplayItems());
    m_pMarkForm = BindDlgItem<QComboBox>(IDC_MB_MARK_FORM);
    m_pOscBase = BindDlgItem<QComboBox>(IDC_MB_OSC_BASE);
    m_pOscBase->addItems(chart_dialogs::MiniBindOscBaseItems());
    m_pBarBase = BindDlgItem<QComboBox>(IDC_MB_BAR_BASE);
    m_pBarBase->addItems(chart_dialogs::MiniBindBarBaseItems());
    m_pDecimalSpin = BindDlgItem<CSpinButtonCtrl>(IDC_MB_DECIMAL_SPIN);
    m_pDecimalSpin->SetBuddy(qobject_cast<QLineEdit*>(GetDlgItem(IDC_MB_DECIMAL)));
    compact::SetDigitsOnly(*this, IDC_MB_DECIMAL);
}

void CConfigMiniChartBind::connectIndicaHandlers()
{
    using namespace mini_type_ids;
    using namespace mini_bind_panel;
    // activated is emitted for the user's choice and not for setCurrentIndex, so loading a record
    // into these boxes does not write back into m_edited.
    QObject::connect(m_pTitleDisplay, &QComboBox::activated, this, [this](int index) {
        mark();
        if (editsIndica())
            m_edited.nSettings[UIS_TITLE_MODE] = index;
    });
    QObject::connect(m_pLineStyle, &QComboBox::activated, this, [this] { onLineStyleChosen(); });
    QObject::connect(m_pLineWeight, &QComboBox::activated, this, [this] { onLineWeightChosen(); });
    QObject::connect(m_pDrawType, &QComboBox::activated, this, [this] { onDrawTypeChosen(); });
    // For the lists whose entry number is the stored value: one handler serves them all, with the
    // setting's index captured by value.
    const auto option = [this](QComboBox* combo, int setting) {
        QObject::connect(combo, &QComboBox::activated, this, [this, setting](int index) {
            if (!editsIndica())
                return;
            mark();
            m_edited.nSettings[setting] = index;
        });
    };
    // UIS_SUB_INFO1 holds the mark form only for draw type 3; other types keep a fill flag or a
    // colour in the same place.
    option(m_pMarkForm, UIS_SUB_INFO1);
    option(m_pOscBase, UIS_OSC_BASE);
    option(m_pBarBase, UIS_BAR_BASE);
    if (auto* decimal = qobject_cast<QLineEdit*>(GetDlgItem(IDC_MB_DECIMAL)))
        QObject::connect(decimal, &QLineEdit::textChanged, this, [this] { onDecimalEdited(); });
}

void CConfigMiniChartBind::initLogicIndicaProperty()
{
    using namespace mini_type_ids;
    using namespace mini_bind_panel;
    // What an indicator definition holds before any is read.
    showDecimal(-1);
    m_pDecimalSpin->SetRange(0, kBindDecimalHigh);
    compact::SetChecked(*this, IDC_MB_SHOW_TITLE, true);
    m_pTitleDisplay->setCurrentIndex(0);
    m_pLineColour->SetColour(0);
    // The entries are filled before a current one is set, for the styles here and for the weights
    // and draw types below.
    m_pLineStyle->SetDefaultLineStyles(1, 14);
    m_pLineStyle->SetCurLineStyle(5);
    m_pLineWeight->SetDefaultLineThicks(14);
    m_pLineWeight->SetCurLineThick(1);
    fillDrawTypes(false);
    m_pDrawType->SetCurDrawType(0);
    // Cleared first, so that running this again does not add the entries twice.
    m_pMarkForm->clear();
    m_pMarkForm->addItems(chart_dialogs::MiniBindMarkFormItems());
    m_pMarkForm->setCurrentIndex(0);
    m_pDownColour->SetColour(kBindBlue);
    m_pUpColour->SetColour(kBindRed);
    compact::SetChecked(*this, IDC_MB_BAR_FILL, true);
    compact::SetChecked(*this, IDC_MB_AREA_FILL, true);
    m_pOscBase->setCurrentIndex(1);
    m_pBarBase->setCurrentIndex(0);
}

// Fills the draw type list in one of two forms. LoadIndicaProperty tells them apart by length: two
// entries mean the list for compared items, three or more the full one. A change to the number of
// entries has to be matched there.
void CConfigMiniChartBind::fillDrawTypes(bool cycle)
{
    using namespace mini_type_ids;
    using namespace mini_bind_panel;
    m_pDrawType->SetDrawTypeCycle(cycle ? TRUE : FALSE);
    m_pDrawType->SetDefaultDrawTypes(kBindLastDrawType, 0);
}

// -1 stands for the default decimals: the edit shows 0, the check is on and the spin button is
// disabled. A value of 2 shows 2, with the check off and the spin button enabled.
void CConfigMiniChartBind::showDecimal(int decimal)
{
    using namespace mini_type_ids;
    using namespace mini_bind_panel;
    const bool byDefault = decimal == -1;
    compact::SetEditInt(*this, IDC_MB_DECIMAL, byDefault ? 0 : decimal);
    compact::SetChecked(*this, IDC_MB_DEFAULT_DECIMAL, byDefault);
    compact::EnableItem(*this, IDC_MB_DECIMAL_SPIN, !byDefault);
}

// Mode 1 shows the price panel, 2 and 3 the indicator panel, and 0 hides both. The bands need mode
// 1 and a fitting price kind: kind 4 shows them, kind 3 does not.
void CConfigMiniChartBind::ShowAllCtrlList(int mode)
{
    using namespace mini_type_ids;
    using namespace mini_bind_panel;
    showPricePanel(mode == 1);
    showIndicaPanel(mode == 2 || mode == 3);
    VolVandShow(mode == 1 && BindShowsBands(chart_type::PriceKind(chart())) ? 1 : 0);
}

void CConfigMiniChartBind::showPricePanel(bool show)
{
    using namespace mini_type_ids;
    using namespace mini_bind_panel;
    for (const UINT id : kBindPricePanel)
        compact::ShowItem(*this, id, show);
}

void CConfigMiniChartBind::showIndicaPanel(bool show)
{
    using namespace mini_type_ids;
    using namespace mini_bind_panel;
    for (const UINT id : kBindIndicaPanel)
        compact::ShowItem(*this, id, show);
    // The draw options follow the draw type held in m_edited, so they are chosen by
    // showDrawOptions and not shown as a block. When the panel is hidden, all of them go.
    if (show) {
        showDrawOptions(m_edited.nSettings[UIS_DRAW_TYPE]);
        return;
    }
    for (const UINT id : kBindDrawOptions)
        compact::ShowItem(*this, id, false);
}

// The options of a draw type, as the edited record holds them.
void CConfigMiniChartBind::showDrawOptions(int drawType)
{
    using namespace mini_type_ids;
    using namespace mini_bind_panel;
    // Starting with everything hidden means each case below names only what it shows, whichever
    // type was on display before.
    for (const UINT id : kBindDrawOptions)
        compact::ShowItem(*this, id, false);
    const auto& v = m_edited.nSettings;
    const auto show = [this](std::initializer_list<UINT> ids) {
        for (const UINT id : ids)
            compact::ShowItem(*this, id, true);
    };
    const auto caption = [this](const QString& text) {
        // The caption is set through the text property, so the label's widget class need not be
        // known here.
        if (QWidget* label = GetDlgItem(IDC_MB_OPTION_LABEL))
            label->setProperty("text", text);
    };
    // The same numbers mean different things by draw type. From UIS_SUB_INFO1 on, type 1 holds a
    // fill flag with its two colours at +3 and +4, types 2 and 6 hold the colours at +0 and +1,
    // type 3 a mark form and type 4 a fill flag. onDrawTypeChosen and onIndicaColour write by the
    // same layout, so the three must change together. Other types show no options.
    switch (drawType) {
    case 1:
        caption(QStringLiteral("색상"));
        m_pUpColour->SetColour(COLORREF(v[UIS_SUB_INFO1 + 3]));
        m_pDownColour->SetColour(COLORREF(v[UIS_SUB_INFO1 + 4]));
        m_pBarBase->setCurrentIndex(v[UIS_BAR_BASE]);
        compact::SetChecked(*this, IDC_MB_BAR_FILL, v[UIS_SUB_INFO1] != 0);
        show({IDC_MB_OPTION_LABEL, IDC_MB_UP_COLOUR, IDC_MB_DOWN_COLOUR, IDC_MB_BAR_BASE, IDC_MB_BAR_FILL});
        break;
    case 4:
        compact::SetChecked(*this, IDC_MB_AREA_FILL, v[UIS_SUB_INFO1] != 0);
        show({IDC_MB_AREA_FILL});
        break;
    case 2:
    case 6:
        caption(QStringLiteral("색상"));
        m_pUpColour->SetColour(COLORREF(v[UIS_SUB_INFO1]));
        m_pDownColour->SetColour(COLORREF(v[UIS_SUB_INFO1 + 1]));
        show({IDC_MB_OPTION_LABEL, IDC_MB_UP_COLOUR, IDC_MB_DOWN_COLOUR});
        // Types 2 and 6 share the two colours; the oscillator base belongs to type 2 alone.
        if (drawType == 2) {
            m_pOscBase->setCurrentIndex(v[UIS_OSC_BASE]);
            show({IDC_MB_OSC_BASE});
        }
        break;
    case 3:
        caption(QStringLiteral("형식"));
        m_pMarkForm->setCurrentIndex(v[UIS_SUB_INFO1]);
        show({IDC_MB_OPTION_LABEL, IDC_MB_MARK_FORM});
        break;
    default:
        break;
    }
}

// Shows and enables the indicator's controls even for a null record, but loads values only from a
// real one. The result is 1 when a record was loaded, else 0.
int CConfigMiniChartBind::LoadIndicaDB_Ctrl(CProperty_INDICA* record)
{
    using namespace mini_type_ids;
    using namespace mini_bind_panel;
    for (const UINT id : {IDC_MB_LINE_COLOUR, IDC_MB_LINE_STYLE, IDC_MB_LINE_WEIGHT})
        compact::EnableItem(*this, id, true);
    for (const UINT id : {IDC_MB_LINE_COLOUR, IDC_MB_LINE_STYLE, IDC_MB_LINE_WEIGHT, IDC_MB_DRAW_TYPE,
                          IDC_MB_COLOUR_LABEL, IDC_MB_STYLE_LABEL, IDC_MB_WEIGHT_LABEL, IDC_MB_DRAW_LABEL,
                          IDC_MB_SHOW_TITLE, IDC_MB_DEFAULT_DECIMAL, IDC_MB_TITLE_DISPLAY, IDC_MB_DECIMAL_SPIN,
                          IDC_MB_DECIMAL})
        compact::ShowItem(*this, id, true);
    if (!record)
        return 0;
    LoadIndicaProperty(record);
    return 1;
}

void CConfigMiniChartBind::LoadIndicaProperty(CProperty_INDICA* record)
{
    using namespace mini_type_ids;
    using namespace mini_bind_panel;
    // The draw type box is tested as well, since loading makes sense only once bindIndicaPanel has
    // run.
    if (!record || !m_pDrawType)
        return;
    // Everything the preview applies comes from the object, so that what the panel leaves
    // alone stays the object's own.
    m_edited = mini_bind::UserObjectOf(*record);
    showDecimal(record->m_floatingPoint);
    compact::SetChecked(*this, IDC_MB_SHOW_TITLE, record->m_showTitle != 0);
    m_pTitleDisplay->setCurrentIndex(record->m_titleDisplayType);
    const CProperty_INDICA::CProperty_INDICA_SubDB line = mini_bind::PanelLine(*record);
    m_pLineColour->SetColour(line.m_color);
    m_pLineStyle->SetCurLineStyle(DWORD(line.m_style));
    m_pLineWeight->SetCurLineThick(line.m_weight);

    // Kind 3 is the compared item, which uses the short draw type list. The list is refilled only
    // when the other form is in place, so moving between two objects of the same sort leaves it
    // alone. This has to happen before SetCurDrawType, which picks from the entries.
    const bool compare = record->m_objectKind == 3;
    if (compare && m_pDrawType->count() >= 3) {
        fillDrawTypes(true);
    } else if (!compare) {
        compact::EnableItem(*this, IDC_MB_DRAW_TYPE, true);
        if (m_pDrawType->count() == 2)
            fillDrawTypes(false);
    }
    m_pDrawType->SetCurDrawType(line.m_drawType);
    int shownType = line.m_drawType;
    // A compared item on a one-tick exchange chart is drawn as up and down bars.
    const CProperty_BASE& owner = chart();
    // Only the display changes: the options of type 2 are shown and the choice is locked, while
    // the draw type in m_edited stays what the record gave.
    if (compare && mini_price::PricePanel::IsOneTick(owner) && chart_type::OneTickKind(owner) == 0) {
        compact::EnableItem(*this, IDC_MB_DRAW_TYPE, false);
        shownType = 2;
    }
    showDrawOptions(shownType);
}

// Keeps style and weight compatible by giving way on the weight. With weight 3, choosing style 2
// sets the weight to 1 and stores both; styles 0 and 5 leave the 3 alone. A negative style means
// no choice and stores nothing.
void CConfigMiniChartBind::onLineStyleChosen()
{
    using namespace mini_type_ids;
    using namespace mini_bind_panel;
    mark();
    const int style = int(m_pLineStyle->GetCurLineStyle());
    if (style < 0)
        return;
    auto& v = m_edited.nSettings;
    if (compact::IsDashedStyle(style) && m_pLineWeight->GetCurLineThick() >= 2) {
        // Setting the box by code does not emit activated, so the weight has to be stored here
        // too; onLineWeightChosen will not run for it.
        m_pLineWeight->SetCurLineThick(1);
        if (editsIndica())
            v[UIS_WEIGHT] = 1;
    }
    if (editsIndica())
        v[UIS_STYLE] = style;
}

// The counterpart of onLineStyleChosen: here the style gives way. With style 2, choosing width 3
// sets the style back to 0, so the user's latest choice wins in both methods.
void CConfigMiniChartBind::onLineWeightChosen()
{
    using namespace mini_type_ids;
    using namespace mini_bind_panel;
    mark();
    const int width = m_pLineWeight->GetCurLineThick();
    if (width < 0)
        return;
    auto& v = m_edited.nSettings;
    if (compact::IsDashedStyle(int(m_pLineStyle->GetCurLineStyle())) && width >= 2) {
        m_pLineStyle->SetCurLineStyle(0);
        if (editsIndica())
            v[UIS_STYLE] = 0;
    }
    if (editsIndica())
        v[UIS_WEIGHT] = width;
}

void CConfigMiniChartBind::onDrawTypeChosen()
{
    using namespace mini_type_ids;
    using namespace mini_bind_panel;
    mark();
    const int type = m_pDrawType->GetCurDrawType();
    if (type < 0)
        return;
    // The new type's starting values are written before showDrawOptions reads them below. Left
    // alone, the previous type's numbers would be read with another meaning, such as a fill flag
    // of 1 taken as a colour.
    if (editsIndica()) {
        auto& v = m_edited.nSettings;
        v[UIS_DRAW_TYPE] = type;
        // A new draw type starts from its own options: the rising and falling colours of the
        // bars, else the first option on.
        if (type == 2 || type == 6) {
            v[UIS_SUB_INFO1] = int(kBindRed);
            v[UIS_SUB_INFO1 + 1] = int(kBindBlue);
        } else {
            // For types 1 and 4 this 1 is the fill check being on; for type 3 it is an index and
            // picks the second mark form.
            v[UIS_SUB_INFO1] = 1;
        }
        // Type 1 needs both: the flag set just above and its two colours, which sit three and four
        // places further on.
        if (type == 1) {
            v[UIS_SUB_INFO1 + 3] = int(kBindRed);
            v[UIS_SUB_INFO1 + 4] = int(kBindBlue);
        }
    }
    showDrawOptions(type);
}

void CConfigMiniChartBind::onDefaultDecimal()
{
    using namespace mini_type_ids;
    using namespace mini_bind_panel;
    mark();
    const bool byDefault = compact::IsChecked(*this, IDC_MB_DEFAULT_DECIMAL);
    compact::EnableItem(*this, IDC_MB_DECIMAL_SPIN, !byDefault);
    if (editsIndica()) {
        // When the default is switched off, the number in the edit counts again: an empty edit
        // gives 0 and a 9 becomes 5. With the default on, -1 is stored and the edit's text is left
        // as it is.
        const int typed = std::clamp(compact::EditInt(*this, IDC_MB_DECIMAL).value_or(0), 0, kBindDecimalHigh);
        m_edited.nSettings[UIS_DECIMALS] = byDefault ? -1 : typed;
    }
}

void CConfigMiniChartBind::onDecimalEdited()
{
    using namespace mini_type_ids;
    using namespace mini_bind_panel;
    const std::optional<int> typed = compact::EditInt(*this, IDC_MB_DECIMAL);
    // Empty or non-numeric text leaves the last valid number in place. The other tests keep out
    // changes made before the dialog is visible or while no indicator is being edited.
    if (!typed || !isVisible() || m_nCurLayer < 0 || m_nCurPosition < 0 || !editsIndica())
        return;
    const int value =
        compact::IsChecked(*this, IDC_MB_DEFAULT_DECIMAL) ? -1 : std::clamp(*typed, 0, kBindDecimalHigh);
    // An unchanged value does not mark the dialog: with 5 stored, typing 7 is clamped to 5 and
    // counts as no edit.
    if (m_edited.nSettings[UIS_DECIMALS] != value) {
        m_edited.nSettings[UIS_DECIMALS] = value;
        mark();
    }
}

void CConfigMiniChartBind::onIndicaColour(UINT id, COLORREF colour)
{
    using namespace mini_type_ids;
    using namespace mini_bind_panel;
    // WindowProc passes on every colour the price panel did not take, so ids of other controls
    // must end here without marking the dialog.
    if (id != IDC_MB_LINE_COLOUR && id != IDC_MB_UP_COLOUR && id != IDC_MB_DOWN_COLOUR)
        return;
    if (editsIndica()) {
        auto& v = m_edited.nSettings;
        // The place of the rising and falling colours depends on the draw type: for type 1 the up
        // colour goes to +3 and the down colour to +4, for the rest to +0 and +1. The colour
        // reaches the chart's record later, when the object is applied.
        const bool bars = v[UIS_DRAW_TYPE] == 1;
        if (id == IDC_MB_LINE_COLOUR)
            v[UIS_COLOR] = int(colour);
        else if (id == IDC_MB_UP_COLOUR)
            v[bars ? UIS_SUB_INFO1 + 3 : UIS_SUB_INFO1] = int(colour);
        else
            v[bars ? UIS_SUB_INFO1 + 4 : UIS_SUB_INFO1 + 1] = int(colour);
    }
    mark();
}
