/*
 * Shared behaviour of the dialogs that edit one drawing tool of a chart. SetFromRequest has to run
 * before DoModal, because OnInitDialog already uses the tool name and user settings it stores.
 * OnInitDialog then calls InitControls and starts the key filter last. Some edits go straight from
 * a control's handler into the arrays behind Points(), at m_nCurPoint; the rest are collected by
 * SaveControls when Apply or Save sends the record to the parent window. A control that a dialog
 * lacks leaves its member pointer null, and the code tests for that before using it.
 */
#include "ChartDialogs/AnalysisToolDlg.h"

#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/LineToolDialogIds.h"
#include "ChartDialogs/ToolDialogIds.h"
#include "ChartDialogs/ToolDialogRequest.h"
#include "ChartDialogs/ToolDialogRules.h"
#include "compact/SpinButtonCtrl.h"
#include "config/AxisFontControls.h"
#include "framework/UserOpacity.h"
#include "tools/ToolWatchPart.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/FlatDateTimeCtrl.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace tdlg = tool_dialog_ids;

namespace {

// The button names what the next click does, so this text belongs to the collapsed window.
const QString kCollapsedCaption = QStringLiteral("자세히▽");
const QString kExpandedCaption = QStringLiteral("간단히△");

// The captions "고가" and "저가" take on a buy/sell chart, where they stand for the two sides.
const QString kBuyCaption = QStringLiteral("매수");
const QString kSellCaption = QStringLiteral("매도");


} // namespace

CAnalysisToolDlg::CAnalysisToolDlg(UINT templateId, QWidget* parent) : CKDialog(templateId, parent) {}

// Defined in this file, where ToolWatchPart.h is included, so that deleting m_pWatch sees the
// complete type.
CAnalysisToolDlg::~CAnalysisToolDlg() = default;

void CAnalysisToolDlg::SetFromRequest(const ChartToolDialogRequest& request)
{
    SetParentWnd(request.parent);
    m_bBuySellPrice = request.buySellPrice;
    // Kept as a pointer, so the packets must live until the modal run ends. With null, onXSpin
    // finds no date for any index.
    m_pPacketMemory = request.packets;
    SetPriceProperty(request.priceProperty);
    SetPacketPeriodType(request.periodType);
    SetFloatingValue(request.floatingValue);
    SetANALName(request.toolName);
    SetANALToolType(request.toolKind);
    SetANALPointType(request.pointKind);
    SetFX_Order_Chart(request.fxOrderChart);
    SetPathChtInfo(request.userFolder);
    SetChtTRNumber(request.trNumber);
}

int CAnalysisToolDlg::DoModal()
{
    // Stays in scope for the whole modal run: its destructor runs after CKDialog::DoModal has
    // returned.
    chart_dialogs::DllInstanceSwitcher switcher;
    return CKDialog::DoModal();
}

BOOL CAnalysisToolDlg::OnInitDialog()
{
    // The skinned base paints the caption the window holds when it starts.
    const QString word = CaptionWord();
    // An empty word leaves the caption alone. Otherwise the tool's name takes the word's place: if
    // the word is "Analysis" and the tool is called "Trend", "Analysis 속성설정" becomes "Trend 속성설정".
    // A window without a caption gets the bare name.
    if (!word.isEmpty()) {
        QString caption = windowTitle();
        if (caption.isEmpty())
            caption = m_strANALName;
        else
            caption.replace(word, m_strANALName);
        setWindowTitle(caption);
    }
    CKDialog::OnInitDialog();
    if (UsesOpacity())
        chart_dialogs::ApplyUserOpacity(*this, m_strPathChtInfo, m_strChtTRNumber);
    InitControls();
    // Comes after InitControls so that child widgets created there get the filter too. A child
    // added later would handle its keys before PreTranslateKey sees them.
    watchKeys();
    return TRUE;
}

void CAnalysisToolDlg::watchKeys()
{
    // The dialog filters itself as well, for keys that arrive while no child has the focus.
    // findChildren searches recursively, so the line edit inside an editable combo box is covered.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool CAnalysisToolDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return CKDialog::eventFilter(watched, event);
    // A result of true consumes the key, and the watched widget never receives it; false lets it
    // through.
    return PreTranslateKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
}

bool CAnalysisToolDlg::PreTranslateKey(QWidget*, QKeyEvent* key)
{
    // Escape is swallowed, so it can't reach a default handler that would close the dialog.
    if (key->key() == Qt::Key_Escape)
        return true;
    // Covers the main Return key and the keypad's Enter. The key is consumed even when EnterKey()
    // is not Save, so it can't press a default button by accident.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (EnterKey() == ToolEnterKey::Save)
            OnSave();
        return true;
    }
    return false;
}

void CAnalysisToolDlg::OnCommand(UINT id)
{
    switch (id) {
    case tdlg::IDC_TOOL_SAVE:
    // The standard IDOK and IDCANCEL take the same paths as the dialog's own buttons. An IDOK
    // therefore sends the record before the dialog ends.
    case UINT(IDOK):
        OnSave();
        return;
    case tdlg::IDC_TOOL_APPLY:
        OnApply();
        return;
    case tdlg::IDC_TOOL_CLOSE:
    case UINT(IDCANCEL):
        OnClose();
        return;
    case tdlg::IDC_TOOL_DETAIL:
        OnDetail();
        return;
    default:
        CKDialog::OnCommand(id);
    }
}

// SaveControls must run before the message, which carries the record through RecordParam(). wParam
// tells the parent which button it was: 0 for Apply, 1 for Save. Without a parent window the
// record is still filled and marked as changed.
void CAnalysisToolDlg::sendRecord(WPARAM wParam)
{
    m_bChanged = 1;
    SaveControls();
    if (m_pParentWnd)
        SendMessage(m_pParentWnd, ApplyMessage(), wParam, RecordParam());
}

void CAnalysisToolDlg::OnApply()
{
    sendRecord(0);
}

void CAnalysisToolDlg::OnSave()
{
    sendRecord(1);
    EndDialog(IDOK);
}

void CAnalysisToolDlg::OnClose()
{
    // Sends nothing and takes nothing back. After an Apply the parent already has its record and
    // m_bChanged stays 1, although the dialog ends with IDCANCEL.
    EndDialog(IDCANCEL);
}

void CAnalysisToolDlg::OnDetail()
{
    // Has to come before the caption is chosen, because the resize flips m_bCollapsed and the text
    // below depends on the new state.
    ResizeDetail();
    if (QWidget* button = GetDlgItem(tdlg::IDC_TOOL_DETAIL))
        if (auto* push = qobject_cast<QAbstractButton*>(button))
            push->setText(m_bCollapsed ? kCollapsedCaption : kExpandedCaption);
}

void CAnalysisToolDlg::SetWindowHeight(int height)
{
    // The height is fixed, so the user can't drag it. The floor of 1 covers heights that come out
    // of a subtraction as zero or less.
    setFixedHeight(qMax(1, height));
}

int CAnalysisToolDlg::ControlTop(UINT id) const
{
    const QWidget* control = GetDlgItem(id);
    // The top is in the coordinates of the control's parent widget, so it can be set against
    // height() for direct children of the dialog. A missing control gives -1.
    return control ? control->geometry().top() : -1;
}

// ----- X position editor

int CAnalysisToolDlg::GetXIndexFromValue(double value) const
{
    return tool_dialogs::GetXIndexFromValue(m_pPacketMemory, value);
}

void CAnalysisToolDlg::BindXEditor(UINT picker, UINT text, UINT spin, UINT buddy)
{
    m_pXPicker = BindDlgItem<CFlatDateTimeCtrl>(picker);
    if (m_pXPicker) {
        m_pXPicker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        m_pXPicker->setCalendarPopup(true);
        // dateChanged also fires when code sets the date. SetXDateTime raises m_bShowingPoint
        // around its own change for that reason.
        connect(m_pXPicker, &QDateTimeEdit::dateChanged, this, [this] { onXPicked(); });
    }
    m_pXText = qobject_cast<QLineEdit*>(GetDlgItem(text));
    if (m_pXText)
        m_pXText->setReadOnly(true);
    m_pXSpin = BindDlgItem<CSpinButtonCtrl>(spin);
    if (m_pXSpin) {
        m_pXSpin->SetBuddy(qobject_cast<QLineEdit*>(GetDlgItem(buddy)));
        m_pXSpin->SetDeltaHandler([this](int delta) { onXSpin(delta); });
    }
    // The buddy serves the spin control alone; the position is shown in m_pXText, so the buddy is
    // hidden even if the template shows it.
    if (QWidget* hidden = GetDlgItem(buddy))
        hidden->hide();
}

void CAnalysisToolDlg::SetupXEditor(int spinMax)
{
    // Period types 0 to 3 count as intraday: a date alone can't name their bars, so the read-only
    // text and the spin replace the picker. The templates give picker and text the same rectangle,
    // so just one of them may be visible.
    const bool intraday = m_nPacketPeriodType < 4;
    if (m_pXPicker) {
        m_pXPicker->setVisible(!intraday);
        m_pXPicker->setEnabled(!intraday);
    }
    if (m_pXText)
        m_pXText->setVisible(intraday);
    if (m_pXSpin) {
        m_pXSpin->SetRange(0, spinMax);
        m_pXSpin->setVisible(intraday);
    }
}

void CAnalysisToolDlg::EnableXEditor(bool enable)
{
    if (m_pXPicker)
        m_pXPicker->setEnabled(enable);
    if (m_pXSpin)
        m_pXSpin->setEnabled(enable);
}

void CAnalysisToolDlg::SetXDateTime()
{
    tagANALDataPoints* points = Points();
    // Points are numbered 0 to 3. The same test guards each method here that indexes the point
    // arrays.
    if (!points || m_nCurPoint < 0 || m_nCurPoint > 3)
        return;
    const double value = points->dXValue[m_nCurPoint];
    if (m_nPacketPeriodType < 4) {
        const QString text = tool_dialogs::XDateTimeText(value);
        if (m_pXText && !text.isEmpty())
            m_pXText->setText(text);
        return;
    }
    const QDate date = tool_dialogs::XDateOf(value);
    if (m_pXPicker && date.isValid()) {
        // Without the flag, setDateTime would call onXPicked, and merely showing a point could
        // overwrite its stored value with one rebuilt from the date.
        m_bShowingPoint = true;
        m_pXPicker->setDateTime(QDateTime(date, QTime(0, 0)));
        m_bShowingPoint = false;
    }
}

void CAnalysisToolDlg::onXPicked()
{
    tagANALDataPoints* points = Points();
    if (m_bShowingPoint || !points || !m_pXPicker || m_nCurPoint < 0 || m_nCurPoint > 3)
        return;
    const double value = tool_dialogs::XValueOfDate(m_pXPicker->date());
    // Dialogs that set this flag leave the stored index untouched when the picked date equals the
    // point's present value.
    if (m_bPickOnlyWhenChanged && value == points->dXValue[m_nCurPoint])
        return;
    // A date after the last bar, or against intraday bars, leaves the point where it is.
    const int index = GetXIndexFromValue(value);
    if (index < 0)
        return;
    // Value and index are written together, and only once the date has resolved to a bar, so the
    // two keep describing the same position.
    points->dXValue[m_nCurPoint] = value;
    points->nXIndex[m_nCurPoint] = index;
}

void CAnalysisToolDlg::onXSpin(int delta)
{
    tagANALDataPoints* points = Points();
    if (!points || m_nCurPoint < 0 || m_nCurPoint > 3)
        return;
    // Index arithmetic of a point without a bar stays defined.
    const qint64 moved = qint64(points->nXIndex[m_nCurPoint]) + delta;
    // The sum is made in 64 bits and then clamped: index 2147483647 with a delta of 1 stays
    // 2147483647 instead of overflowing.
    const int index = int(qBound(qint64(INT_MIN), moved, qint64(INT_MAX)));
    const double value = m_pPacketMemory ? m_pPacketMemory->GetValue(PDT_DATETIME, index) : CHART_EMPTY_VALUE;
    const bool dated = value != CHART_EMPTY_VALUE;
    // The rules differ when the new index has no date. Say a point moves from 120 to 121 and 121
    // yields CHART_EMPTY_VALUE: IndexAlwaysValueWhenSet stores 121 and keeps the old date,
    // IndexAndValueAlways stores 121 and the empty value, and OnlyWhenValue leaves the point at
    // 120 with its old date.
    switch (m_eSpinRule) {
    case ToolSpinRule::IndexAlwaysValueWhenSet:
        points->nXIndex[m_nCurPoint] = index;
        if (dated)
            points->dXValue[m_nCurPoint] = value;
        break;
    case ToolSpinRule::IndexAndValueAlways:
        points->nXIndex[m_nCurPoint] = index;
        points->dXValue[m_nCurPoint] = value;
        break;
    case ToolSpinRule::OnlyWhenValue:
        if (dated && value > 0.0) {
            points->nXIndex[m_nCurPoint] = index;
            points->dXValue[m_nCurPoint] = value;
        }
        break;
    }
    // The text follows the index under each rule, but only to a real, positive date. Otherwise the
    // last readable date stays on show.
    if (m_pXText && dated && value > 0.0) {
        const QString text = tool_dialogs::XDateTimeText(value);
        if (!text.isEmpty())
            m_pXText->setText(text);
    }
}

// ----- Y position editor

void CAnalysisToolDlg::BindYEditor(UINT edit, const std::array<UINT, 7>& radios)
{
    m_pYEdit = qobject_cast<QLineEdit*>(GetDlgItem(edit));
    // textEdited fires for typing and not for setText, so ShowYValue can fill the edit without
    // writing the value back into the point.
    if (m_pYEdit)
        connect(m_pYEdit, &QLineEdit::textEdited, this, [this](const QString& text) { onYEdited(text); });
    // The order of the ids matters: position i is compared with the kSnap constants and picks the
    // code from kSnapCodes in onSnapRadio.
    for (size_t i = 0; i < radios.size(); ++i) {
        m_pSnapRadios[i] = qobject_cast<QRadioButton*>(GetDlgItem(radios[i]));
        if (!m_pSnapRadios[i])
            continue;
        // The radios are checked by code, one at a time, never by a group of their own.
        m_pSnapRadios[i]->setAutoExclusive(false);
        // clicked comes from a user's click and not from setChecked, so the loops that check
        // radios by code don't start this handler again.
        connect(m_pSnapRadios[i], &QAbstractButton::clicked, this, [this, i] { onSnapRadio(int(i)); });
    }
}

void CAnalysisToolDlg::ShowYValue()
{
    tagANALDataPoints* points = Points();
    if (!points || !m_pYEdit || m_nCurPoint < 0 || m_nCurPoint > 3)
        return;
    const double value = points->dYValue[m_nCurPoint];
    if (value == CHART_EMPTY_VALUE)
        return;
    // A typed value finer than the pane's format keeps its decimals: the edit is read back
    // into the point on Save.
    QString text = GetYPacketStringOfFormat(value, m_dFloatingValue, 0);
    // If the pane's format turns 1.2345 into "1.23", reading that back gives 1.23, which differs,
    // and the automatic format is used instead.
    if (tool_dialogs::EditDecimal(text) != value)
        text = GetAutoYPacketStringOfFormat(value, 0);
    m_pYEdit->setText(text);
    // Point and text are remembered together so that ReadYEdit can tell an untouched edit from a
    // changed one.
    m_nShownYPoint = m_nCurPoint;
    m_strShownY = text;
}

void CAnalysisToolDlg::CheckSnapRadio(bool clearForUnknownCode)
{
    tagANALDataPoints* points = Points();
    if (!points || m_nCurPoint < 0 || m_nCurPoint > 3)
        return;
    // Starts out disabled and is enabled again at the end for the "select" radio alone, so an
    // unknown snap code leaves the edit locked.
    if (m_pYEdit)
        m_pYEdit->setEnabled(false);
    const int index = tool_dialogs::SnapRadioIndex(points->nSnapType[m_nCurPoint]);
    // A negative index means the stored code has no radio. The radios then either keep their
    // checks, or, with clearForUnknownCode, are all unchecked because no position equals the
    // index.
    if (index < 0 && !clearForUnknownCode)
        return;
    for (size_t i = 0; i < m_pSnapRadios.size(); ++i) {
        if (m_pSnapRadios[i])
            m_pSnapRadios[i]->setChecked(int(i) == index);
    }
    if (index == tool_dialogs::kSnapSelect && m_pYEdit && YEditAllowed())
        m_pYEdit->setEnabled(true);
}

void CAnalysisToolDlg::DisableSnapRadios(std::initializer_list<int> radios)
{
    for (const int radio : radios) {
        if (radio >= 0 && radio < int(m_pSnapRadios.size()) && m_pSnapRadios[size_t(radio)])
            m_pSnapRadios[size_t(radio)]->setEnabled(false);
    }
}

void CAnalysisToolDlg::ApplySnapRadioRules()
{
    using namespace tool_dialogs;
    if (!m_bPriceProperty)
        DisableSnapRadios({kSnapOpen, kSnapHigh, kSnapLow});
    // Runs after the first rule and settles the final state for a buy/sell price chart. High and
    // low stay usable under the captions of the two sides. Only text and enabled state change: the
    // relabelled high radio still stores the snap code of kSnapHigh.
    if (m_bBuySellPrice == 1 && m_bPriceProperty == 1) {
        DisableSnapRadios({kSnapOpen, kSnapMax, kSnapMin});
        if (QRadioButton* high = m_pSnapRadios[kSnapHigh]) {
            high->setText(kBuyCaption);
            high->setEnabled(true);
        }
        if (QRadioButton* low = m_pSnapRadios[kSnapLow]) {
            low->setText(kSellCaption);
            low->setEnabled(true);
        }
    }
}

void CAnalysisToolDlg::onSnapRadio(int index)
{
    tagANALDataPoints* points = Points();
    if (!points || m_nCurPoint < 0 || m_nCurPoint > 3)
        return;
    // With auto-exclusion off, a click on a checked radio would uncheck it and a click on another
    // would leave two checked. The loop restores exactly the clicked one.
    for (size_t i = 0; i < m_pSnapRadios.size(); ++i) {
        if (m_pSnapRadios[i])
            m_pSnapRadios[i]->setChecked(int(i) == index);
    }
    // The code goes into the point at once, without waiting for Apply. The index is a position
    // from BindYEditor, 0 to 6, so it fits the table.
    points->nSnapType[m_nCurPoint] = tool_dialogs::kSnapCodes[size_t(index)];
    if (m_pYEdit)
        m_pYEdit->setEnabled(index == tool_dialogs::kSnapSelect && YEditAllowed());
}

void CAnalysisToolDlg::onYEdited(const QString& text)
{
    tagANALDataPoints* points = Points();
    // Text is ignored until the dialog is visible. An emptied edit is ignored too, so the point
    // keeps its last value while the user clears the field to retype it.
    if (!points || !isVisible() || text.isEmpty() || m_nCurPoint < 0 || m_nCurPoint > 3)
        return;
    points->dYValue[m_nCurPoint] = tool_dialogs::EditDecimal(text);
}

// Relies on the point number and text that ShowYValue left behind. Typing something and then
// restoring the shown text counts as untouched here, but onYEdited has by then already stored the
// parsed value.
void CAnalysisToolDlg::ReadYEdit()
{
    tagANALDataPoints* points = Points();
    if (!points || !m_pYEdit || m_nCurPoint < 0 || m_nCurPoint > 3)
        return;
    // The point's own value shown and left alone stays exact: the text may have rounded it.
    if (m_nShownYPoint == m_nCurPoint && m_pYEdit->text() == m_strShownY)
        return;
    points->dYValue[m_nCurPoint] = tool_dialogs::EditDecimal(m_pYEdit->text());
}

// ----- Line colour, style and width

void CAnalysisToolDlg::BindLineControls(UINT colour, UINT style, UINT width)
{
    m_pColour = BindDlgItem<CColourPicker>(colour);
    m_pStyle = BindDlgItem<CLineStyleComboBox>(style);
    if (m_pStyle) {
        m_pStyle->SetDefaultLineStyles(0, 14);
        // activated is emitted for a choice made by the user, which is when style and width have
        // to be checked against each other.
        connect(m_pStyle, &QComboBox::activated, this, [this] { onStylePicked(); });
    }
    m_pWidth = BindDlgItem<CLineThickComboBox>(width);
    if (m_pWidth) {
        m_pWidth->SetDefaultLineThicks(14);
        connect(m_pWidth, &QComboBox::activated, this, [this] { onWidthPicked(); });
    }
}

void CAnalysisToolDlg::ShowLineControls(COLORREF colour, int style, int width)
{
    if (m_pColour)
        m_pColour->SetColour(colour);
    if (m_pStyle)
        m_pStyle->SetCurLineStyle(DWORD(style));
    if (m_pWidth)
        m_pWidth->SetCurLineThick(width);
}

void CAnalysisToolDlg::ReadLineControls(COLORREF& colour, int& style, int& width) const
{
    if (m_pColour)
        colour = m_pColour->GetColour();
    // The int cast makes an unsigned 0xFFFFFFFF read as -1. A negative style or width leaves the
    // caller's value as it was, so a list without a selection can't damage the record.
    if (m_pStyle && int(m_pStyle->GetCurLineStyle()) >= 0)
        style = int(m_pStyle->GetCurLineStyle());
    if (m_pWidth && m_pWidth->GetCurLineThick() >= 0)
        width = m_pWidth->GetCurLineThick();
}

// The style just picked wins and the width gives way; onWidthPicked does the reverse. If the guard
// changes the width, both the list and the field from LineWidthField are updated, the latter only
// if the dialog offers one.
void CAnalysisToolDlg::onStylePicked()
{
    if (!m_pStyle || !m_pWidth)
        return;
    const tool_dialogs::LineStyleWidth guarded =
        tool_dialogs::GuardPickedStyle(int(m_pStyle->GetCurLineStyle()), m_pWidth->GetCurLineThick());
    if (guarded.width != m_pWidth->GetCurLineThick()) {
        m_pWidth->SetCurLineThick(guarded.width);
        if (int* field = LineWidthField())
            *field = guarded.width;
    }
}

void CAnalysisToolDlg::onWidthPicked()
{
    if (!m_pStyle || !m_pWidth)
        return;
    const tool_dialogs::LineStyleWidth guarded =
        tool_dialogs::GuardPickedWidth(int(m_pStyle->GetCurLineStyle()), m_pWidth->GetCurLineThick());
    if (guarded.style != int(m_pStyle->GetCurLineStyle())) {
        m_pStyle->SetCurLineStyle(DWORD(guarded.style));
        if (int* field = LineStyleField())
            *field = guarded.style;
    }
}

// ----- Font part

QButtonGroup* CAnalysisToolDlg::GroupRadios(std::initializer_list<UINT> ids)
{
    // The dialog is the group's parent and deletes it with itself.
    auto* group = new QButtonGroup(this);
    int position = 0;
    for (const UINT id : ids) {
        if (auto* radio = qobject_cast<QRadioButton*>(GetDlgItem(id)))
            group->addButton(radio, position);
        // Counts missing radios as well, so the others keep their numbers: with the second of
        // three ids absent, the remaining two get 0 and 2.
        ++position;
    }
    return group;
}

QComboBox* CAnalysisToolDlg::BindComboBox(UINT id)
{
    // A control that already is a combo box, or derives from one, is used as it stands;
    // BindDlgItem is the fallback.
    if (auto* combo = qobject_cast<QComboBox*>(GetDlgItem(id)))
        return combo;
    return BindDlgItem<QComboBox>(id);
}

void CAnalysisToolDlg::BindFontPart(UINT name, UINT style, UINT size, bool sizeEditable)
{
    m_pFontName = BindComboBox(name);
    m_pFontStyle = BindComboBox(style);
    m_pFontSize = BindComboBox(size);
    if (m_pFontName) {
        m_pFontName->clear();
        m_pFontName->addItems(chart_dialogs::InstalledFontFaces());
    }
    if (m_pFontStyle) {
        m_pFontStyle->clear();
        // The order is fixed: ShowFont selects by the index from ToolFontStyleIndex, and ReadFont
        // turns the index back into weight and italic.
        m_pFontStyle->addItems({QStringLiteral("보통"), QStringLiteral("굵게"), QStringLiteral("기울임"),
                                QStringLiteral("굵게기울임")});
        m_pFontStyle->setCurrentIndex(0);
    }
    if (m_pFontSize) {
        m_pFontSize->clear();
        m_pFontSize->setEditable(sizeEditable);
        if (sizeEditable) {
            // A typed size is read as it stands: no completion into a longer item.
            m_pFontSize->setCompleter(nullptr);
            m_pFontSize->setInsertPolicy(QComboBox::NoInsert);
        }
        m_pFontSize->addItems(tool_dialogs::ToolFontSizes());
    }
}

void CAnalysisToolDlg::ShowFont(const tagANALFontInfo& font)
{
    if (m_pFontStyle)
        m_pFontStyle->setCurrentIndex(tool_dialogs::ToolFontStyleIndex(font.nFontWeight, font.nFontItalic));
    if (m_pFontName) {
        QStringList faces;
        for (int i = 0; i < m_pFontName->count(); ++i)
            faces << m_pFontName->itemText(i);
        int found = tool_dialogs::FindPrefixWrapAround(faces, font.strFontName);
        // A face this machine lacks (the sample's "굴림" on a system without it) is drawn
        // with a substitute under its own name: the list shows that name, in its sorted
        // place, rather than nothing, and reading it back keeps it.
        if (found < 0 && !font.strFontName.trimmed().isEmpty()) {
            // The insertion place is right only if the list is sorted without regard to case. In
            // Arial, Gulim, Tahoma the name "Batang" gets index 1, ahead of Gulim.
            found = int(std::lower_bound(faces.begin(), faces.end(), font.strFontName,
                                         [](const QString& a, const QString& b) {
                                             return a.compare(b, Qt::CaseInsensitive) < 0;
                                         })
                        - faces.begin());
            m_pFontName->insertItem(found, font.strFontName);
        }
        // For a blank name found is still negative, which clears the selection; ReadFont then
        // leaves the stored name alone.
        m_pFontName->setCurrentIndex(found);
    }
    // Remembered for ReadFont, which falls back on it when the size list yields no usable number.
    m_nShownFontSize = font.nFontSize;
    if (m_pFontSize) {
        // Only the size itself selects an item: a stored 2 is not "20".
        const QString text = QString::asprintf("%d", font.nFontSize);
        const int found = m_pFontSize->findText(text, Qt::MatchFixedString);
        m_pFontSize->setCurrentIndex(found);
        if (found < 0 && m_pFontSize->isEditable())
            m_pFontSize->setEditText(text);
    }
}

void CAnalysisToolDlg::ReadFont(tagANALFontInfo& font) const
{
    if (m_pFontStyle && m_pFontStyle->currentIndex() >= 0) {
        font.nFontWeight = tool_dialogs::ToolFontWeightOfStyle(m_pFontStyle->currentIndex());
        font.nFontItalic = tool_dialogs::ToolFontItalicOfStyle(m_pFontStyle->currentIndex());
    }
    // With a shown size of 10, a text that reads as 0 keeps 10. The record's own size is the last
    // resort, when the shown one isn't positive either.
    if (m_pFontSize) {
        // The selected item, or what is typed in a list that takes typing.
        const int size = tool_dialogs::EditWholeNumber(m_pFontSize->currentText());
        // An unlisted size the list cannot show stays as it was stored.
        font.nFontSize = size > 0 ? size : (m_nShownFontSize > 0 ? m_nShownFontSize : font.nFontSize);
    }
    if (m_pFontName && m_pFontName->currentIndex() >= 0)
        font.strFontName = m_pFontName->currentText();
}

// ----- Watch part

void CAnalysisToolDlg::InitWatchPart(const tagANALOrderAlertInfo& alert)
{
    // The lists must be filled before ShowFont, because BindFontPart clears them and resets the
    // style to its first item.
    BindFontPart(tdlg::IDC_TOOL_FONT_NAME, tdlg::IDC_TOOL_FONT_STYLE, tdlg::IDC_TOOL_FONT_SIZE, true);
    ShowFont(alert.font);
    m_pWatch = std::make_unique<tool_dialogs::ToolWatchPart>();
    m_pWatch->Bind(*this);
    m_pWatch->Show(alert);
    // Read back from the part after Show, so the members hold what the controls really display.
    m_nOrderKind = m_pWatch->OrderKind();
    m_nCondition = m_pWatch->Condition();
    m_nAction = m_pWatch->Action();
}

void CAnalysisToolDlg::SaveWatchPart(tagANALOrderAlertInfo& alert)
{
    // Until InitWatchPart has run there is nothing to read, and the alert record keeps its
    // contents, font included.
    if (!m_pWatch)
        return;
    ReadFont(alert.font);
    m_nOrderKind = m_pWatch->OrderKind();
    m_nCondition = m_pWatch->Condition();
    m_nAction = m_pWatch->Action();
    m_pWatch->Read(alert);
}

void CAnalysisToolDlg::ResizeAboveWatchPart(UINT cutTop, int cutMargin, bool watchShows)
{
    // Measured once, on the first call, while the window still has its full height. With height
    // 400, the cut control at 150, a margin of 5 and the watch group at 250, the cut is 245; if
    // the watch part isn't shown, its height is 148.
    if (m_nCutHeight < 0) {
        m_nCutHeight = height() - ControlTop(cutTop) - cutMargin;
        if (!watchShows)
            m_nWatchHeight = height() - ControlTop(line_tool_ids::IDC_WATCH_GROUP) - 2;
    }
    if (m_bCollapsed) {
        // Expanding adds the cut back without the watch part: in the example 155 + 245 - 148 =
        // 252, which ends 2 past the top of the watch group.
        SetWindowHeight(height() + m_nCutHeight - m_nWatchHeight);
    } else {
        // The collapsed height, 400 - 245 = 155, is stored because later collapses may start from
        // the shorter window: 252 - 245 would leave only 7.
        if (m_nCollapsedHeight < 0)
            m_nCollapsedHeight = height() - m_nCutHeight;
        SetWindowHeight(m_nCollapsedHeight);
    }
    m_bCollapsed = !m_bCollapsed;
}
