// The objects page's indicator, volume and option controls wired to their handlers: a
// combo's choice, a check's click, an edit's change, a list's click, and the messages of the
// colour pickers and of the moving-average grid.
#include "ChartDialogs/ConfigSubIndicate.h"

#include "config/NumberSpinCtrl.h"
#include "framework/ListRowClicks.h"
#include "objects/IndicaControls.h"

#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartWidgets/ReportListCtrl.h"
#include "ChartWidgets/WidgetMessages.h"
#include "ChartWidgets/XListMessages.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace indica_wiring {

using namespace indicate_page;
using namespace indica_controls;

using list_rows::CheckImages;
using list_rows::ListClicks;

} // namespace indica_wiring

// textChanged also fires for text the page sets, so this picks out typing. It is false as long as
// m_nFilling is not back at zero.
bool CConfigSubIndicate::isUserEdit(UINT id) const
{
    // The page's own writes happen while it fills its controls or while the user works
    // another control (the tree, a button).
    const QWidget* edit = GetDlgItem(id);
    return m_nFilling == 0 && edit && isVisible() && window()->focusWidget() == edit;
}

// After noteChange(2) a noteChange(0) returns at once and leaves the note; with no note made yet,
// 0 does reach UnionPropertyEvent.
void CConfigSubIndicate::noteChange(int code)
{
    if (code == 0 && m_eAfterEvent != -1)
        return;
    m_eAfterEvent = UnionPropertyEvent(code);
}

// Must run once, after the page's controls exist. A control that is missing then is passed over
// and stays unwired, and a second run would connect the handlers twice. With the page as the
// connections' context, Qt drops them when the page is destroyed, so the captured this does not
// outlive it.
void CConfigSubIndicate::connectIndicaControls()
{
    using namespace indica_wiring;
    // activated reports the user's choice and not a setCurrentIndex, so filling a combo does not
    // reach its handler. It also comes when the same entry is picked again.
    const auto onActivated = [this](UINT id, auto handler) {
        if (auto* combo = Item<QComboBox>(*this, id))
            QObject::connect(combo, &QComboBox::activated, this, handler);
    };
    const auto onClicked = [this](UINT id, auto handler) {
        // clicked, unlike toggled, is not sent by setChecked, so the page can set a check without
        // running the handler.
        if (auto* button = Item<QAbstractButton>(*this, id))
            QObject::connect(button, &QAbstractButton::clicked, this, handler);
    };
    // An edit's change is the user's when the edit has the focus, or when its spin's arrows
    // wrote it (they leave the focus where it was); never a text the page wrote itself.
    const auto onEdited = [this](UINT id, UINT spin, auto handler) {
        if (auto* edit = Item<QLineEdit>(*this, id))
            QObject::connect(edit, &QLineEdit::textChanged, this, [this, id, handler] {
                if (isUserEdit(id))
                    handler();
            });
        // A spin of 0 means the edit has no arrows. When the edit has the focus, an arrow's click
        // can bring both signals, so a handler must give the same result when run twice on one
        // text.
        if (auto* arrows = spin ? Item<CNumberSpinCtrl>(*this, spin) : nullptr) {
            for (QToolButton* button : {arrows->UpButton(), arrows->DownButton()})
                QObject::connect(button, &QToolButton::clicked, this, [this, handler] {
                    if (m_nFilling == 0)
                        handler();
                });
        }
    };

    // The slot number joins an edit and the two combos laid over it, so the three id arrays must
    // keep the same order. It is captured by value because the lambdas outlive the loop.
    for (int k = 0; k < int(IDC_VAR_EDIT.size()); ++k) {
        onEdited(IDC_VAR_EDIT[k], 0, [this, k] { onVariableEdited(k); });
        onActivated(IDC_VAR_METHOD[k], [this, k] { onVariableChosen(k, true); });
        onActivated(IDC_VAR_PRICE[k], [this, k] { onVariableChosen(k, false); });
    }
    onActivated(IDC_GRID_PRICE, [this] { onAveragePriceChosen(); });
    onActivated(IDC_SIGNAL_CALC, [this] { onSignalCalcChosen(); });
    onEdited(IDC_SIGNAL_PERIOD, IDC_SIGNAL_PERIOD_SPIN, [this] { onSignalPeriodEdited(); });
    onEdited(IDC_DECIMALS, IDC_DECIMALS_SPIN, [this] { onDecimalsEdited(false); });
    onEdited(IDC_NAME_DECIMALS, IDC_NAME_DECIMALS_SPIN, [this] { onDecimalsEdited(true); });
    onClicked(IDC_DEFAULT_DECIMALS, [this] { onDefaultDecimalsClicked(false); });
    onClicked(IDC_NAME_DEFAULT_DECIMALS, [this] { onDefaultDecimalsClicked(true); });
    onEdited(IDC_SPREAD1, 0, [this] { onSpreadEdited(1); });
    onEdited(IDC_SPREAD2, 0, [this] { onSpreadEdited(2); });

    for (const UINT id : {IDC_TITLE, IDC_NAME, IDC_FILL_BAND, IDC_PERIOD_SIGNAL, IDC_CLOSE_RATIO, IDC_SIGNAL_BUY_SELL,
                          IDC_MAX_MIN, IDC_VOLUME_3D, IDC_VOLUME_UP_FILL, IDC_VOLUME_DOWN_FILL, IDC_VOLUME_SAME_FILL,
                          IDC_VOLUME_LAST_VALUE, IDC_SIGNAL_NAME, IDC_OPEN_PROFIT, IDC_ENTRY_EXIT})
        onClicked(id, [this, id] { onOptionClicked(id); });
    for (const UINT id : {IDC_TITLE_DISPLAY, IDC_NAME_DISPLAY, IDC_SIGNAL_TYPE, IDC_SIGNAL_POSITION, IDC_PATTERN_SYMBOL,
                          IDC_PATTERN_OPTION, IDC_RECT_STYLE, IDC_REGION_DRAW, IDC_SPREAD_OPERATOR})
        onActivated(id, [this, id] { onOptionChosen(id); });
    for (const UINT id : {IDC_ACCOUNT, IDC_INVESTOR_MODE, IDC_INVESTOR_UNIT})
        onActivated(id, [this, id] { onMarketItemChosen(id); });
    // The record is written first, where there is one, and the dependent controls are then set for
    // the pair of choices. Picking entry 2 with the condition at entry 1 stores 2 in
    // m_volumeOption2 and calls ChangeVolumeTypeCtrl(2, 1); the condition's handler below does the
    // same with the roles swapped.
    onActivated(IDC_VOLUME_TYPE, [this](int type) {
        if (CProperty_VOLUME* volume = volumeRecord())
            volume->m_volumeOption2 = type;
        ChangeVolumeTypeCtrl(type, ComboIndex(*this, IDC_VOLUME_CONDITION));
    });
    onActivated(IDC_VOLUME_CONDITION, [this](int condition) {
        if (CProperty_VOLUME* volume = volumeRecord())
            volume->m_volumeOption3 = condition;
        ChangeVolumeTypeCtrl(ComboIndex(*this, IDC_VOLUME_TYPE), condition);
    });
    onActivated(IDC_STRATEGY_STYLE, [this] { onStrategyPenChosen(true); });
    onActivated(IDC_STRATEGY_WEIGHT, [this] { onStrategyPenChosen(false); });
    onClicked(IDC_SHARE_Y, [this] { onShareYAxisClicked(); });

    onActivated(IDC_DRAW_TYPE, [this] { onDrawTypeChosen(); });
    onActivated(IDC_LINE_STYLE, [this] { onPenChosen(true); });
    onActivated(IDC_LINE_WEIGHT, [this] { onPenChosen(false); });
    onClicked(IDC_DRAW_FILL, [this] { onDrawOptionChosen(IDC_DRAW_FILL); });
    onClicked(IDC_DRAW_FILL2, [this] { onDrawOptionChosen(IDC_DRAW_FILL2); });
    for (const UINT id : {IDC_MARKER, IDC_DRAW_BASE, IDC_BAR_BASE})
        onActivated(id, [this, id] { onDrawOptionChosen(id); });

    onClicked(IDC_BASE_LINE, [this] { showBaseType(0); });
    onClicked(IDC_BASE_UPPER, [this] { showBaseType(1); });
    onClicked(IDC_BASE_LOWER, [this] { showBaseType(2); });
    onClicked(IDC_BASE_ADD, [this] { OnLogicButtonBaseadd(); });
    onClicked(IDC_BASE_DELETE, [this] { OnLogicButtonBasedel(); });
    onClicked(IDC_BASE_DELETE_ALL, [this] { OnLogicButtonBasedelall(); });
    onActivated(IDC_BASE_STYLE, [this] { onBasePenChosen(true); });
    onActivated(IDC_BASE_WEIGHT, [this] { onBasePenChosen(false); });

    // The counts pair by position with the captions 2개 to 10개 in the page template, so the two
    // arrays must change together; the fifth button gives 7. IDC_MA_PRESET must not hold more ids
    // than there are counts here.
    const int presets[] = {2, 3, 4, 5, 7, 10};
    for (size_t p = 0; p < IDC_MA_PRESET.size(); ++p)
        onClicked(IDC_MA_PRESET[p], [this, count = presets[p]] { OnLogicButtonPreset(count); });
    onClicked(IDC_MA_RENEW, [this] { OnLogicButtonNetApply(); });

    // Of the three lists this one gets check images and passes on the click's x; the handlers of
    // the other two take just the row.
    if (auto* lines = Item<CReportListCtrl>(*this, IDC_LINE_LIST)) {
        lines->SetSmallImages(CheckImages(*lines));
        new ListClicks(lines, [this](int row, QPoint at) { onLineListClicked(row, at.x()); });
    }
    if (auto* bases = Item<CReportListCtrl>(*this, IDC_BASE_LIST))
        new ListClicks(bases, [this](int row, QPoint) { onBaseListClicked(row); });
    if (auto* shares = Item<CReportListCtrl>(*this, IDC_SHARE_LIST))
        new ListClicks(shares, [this](int row, QPoint) { onShareListClicked(row); });
}

// Returns true when the message was one of these, with the handler's answer in result. On false,
// result is untouched, so the caller can pass the message on with its own value.
bool CConfigSubIndicate::indicaWindowProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // The grid's message numbers are read at run time, so they cannot be case labels and the
    // messages are compared one by one.
    const CXListMessages& grid = XListMessages();
    if (message == WM_COLOURPICKER_CLOSEUP)
        result = OnCloseUp(wParam, lParam);
    else if (message == WM_COLOURPICKER_SELENDOK)
        result = OnLogicBtnBaseColor(wParam, lParam);
    else if (message == grid.checkboxClicked)
        result = OnXList_CheckClick(wParam, lParam);
    else if (message == grid.colorChange)
        result = OnXList_ColorChange(wParam, lParam);
    else if (message == grid.comboSelection)
        result = OnXList_ComboSelect(wParam, lParam);
    else if (message == grid.endLabelEdit)
        result = OnXList_EndLabelEdit(wParam, lParam);
    else
        return false;
    return true;
}
