// The decimal places, the line editor and the style and width guard of the object dialogs.
#include "ChartDialogs/ObjectDialogParts.h"

#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/ObjectDialogIds.h"
#include "compact/CompactControls.h"
#include "compact/SpinButtonCtrl.h"

#include "ChartKernel/TextUtil.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace object_dialog {

using namespace object_dialog_ids;

namespace {

// The upper end for both the spin's range and the clamp in Read, so typing and spinning agree.
constexpr int kMostDecimals = 5;

} // namespace

// The edit is the spin's buddy, but it is not kept as a member: Show and Read look it up again by
// its id. Without a spin they still work on the check and the edit.
void CDecimalPlaces::Bind(CDialog& dialog)
{
    m_dialog = &dialog;
    m_spin = dialog.BindDlgItem<CSpinButtonCtrl>(IDC_LOGIC_SPIN_FLOATING);
    if (m_spin) {
        m_spin->SetBuddy(qobject_cast<QLineEdit*>(dialog.GetDlgItem(IDC_LOGIC_EDIT_FLOATING)));
        m_spin->SetRange(0, kMostDecimals);
    }
}

// Here -1 stands for the standard number of places. It ticks the check, disables the spin and puts
// 0 in the edit; Read then returns -1 because of the check and ignores that 0.
void CDecimalPlaces::Show(int decimals)
{
    if (!m_dialog)
        return;
    const bool standard = decimals == -1;
    compact::SetChecked(*m_dialog, IDC_PROP_YLAYER_CHECK_FLOATING, standard);
    if (m_spin)
        m_spin->setEnabled(!standard);
    if (auto* edit = qobject_cast<QLineEdit*>(m_dialog->GetDlgItem(IDC_LOGIC_EDIT_FLOATING)))
        edit->setText(QString::number(standard ? 0 : decimals));
}

int CDecimalPlaces::Read() const
{
    if (!m_dialog || compact::IsChecked(*m_dialog, IDC_PROP_YLAYER_CHECK_FLOATING))
        return -1;
    const auto* edit = qobject_cast<const QLineEdit*>(m_dialog->GetDlgItem(IDC_LOGIC_EDIT_FLOATING));
    // What the spin can show: a typed number outside it is taken at the nearer end.
    const double typed = edit ? GetLeadingNumber(edit->text()) : 0.0;
    // Truncated first, then clamped while still a double, so a huge number is cut to 5 before the
    // conversion to int could overflow. 2.9 gives 2, 7.9 gives 5 and -3 gives 0; a missing edit
    // gives 0.
    return int(std::clamp(std::trunc(typed), 0.0, double(kMostDecimals)));
}

// Follows the user's click on the check and changes only whether the spin is enabled. The edit
// keeps its text, so unticking brings back the number that was there.
void CDecimalPlaces::OnCheck()
{
    if (m_dialog && m_spin)
        m_spin->setEnabled(!compact::IsChecked(*m_dialog, IDC_PROP_YLAYER_CHECK_FLOATING));
}

// Adds the captions for one kind of dialog. The entries are appended without a clear, so bind a
// given combo once. Show and Save exchange the bare index, which makes the order of each set part
// of the stored data.
void CTitleControls::Bind(CDialog& dialog, Texts texts)
{
    m_dialog = &dialog;
    m_mode = dialog.BindDlgItem<QComboBox>(IDC_LOGIC_COMBO_TITLEMODE);
    if (!m_mode)
        return;
    switch (texts) {
    case Texts::Indicator:
        m_mode->addItems({QStringLiteral("SameMain"), QStringLiteral("NameVar"), QStringLiteral("NameValue"),
                          QStringLiteral("NameVar,Value"), QStringLiteral("Value"), QStringLiteral("Name")});
        break;
    case Texts::MovingAverage:
        m_mode->addItems({QStringLiteral("기본차트처럼"), QStringLiteral("제목,값"), QStringLiteral("제목,변수"),
                          QStringLiteral("제목,변수,값"), QStringLiteral("값"), QStringLiteral("제목")});
        break;
    case Texts::Market:
        m_mode->addItems({QStringLiteral("기본처럼"), QStringLiteral("이름,변수"), QStringLiteral("이름,값"),
                          QStringLiteral("이름,변수,값"), QStringLiteral("값"), QStringLiteral("이름")});
        break;
    }
}

void CTitleControls::Show(int showTitle, int mode)
{
    if (!m_dialog)
        return;
    compact::SetChecked(*m_dialog, IDC_LOGIC_CHECK_TITLE, showTitle != 0);
    // An unknown mode falls back to the first entry; with six entries, 6 or -1 selects 0.
    if (m_mode)
        m_mode->setCurrentIndex(mode >= 0 && mode < m_mode->count() ? mode : 0);
}

void CTitleControls::Save(int& showTitle, int& mode) const
{
    if (!m_dialog)
        return;
    showTitle = compact::IsChecked(*m_dialog, IDC_LOGIC_CHECK_TITLE) ? 1 : 0;
    // Without a selection the caller's mode stays as it was.
    if (m_mode && m_mode->currentIndex() >= 0)
        mode = m_mode->currentIndex();
}

// Keeps style and width compatible after the user picks one of them. Only the parts that
// CorrectPen forces are written back and shown in their combos; a pick accepted as it is must be
// stored by the caller. A negative pick means no selection and changes nothing.
void GuardPen(indicator_core::PenEdit edit, int picked, int& storedStyle, int& storedWidth,
              CLineStyleComboBox* styleCombo, CLineThickComboBox* widthCombo)
{
    using indicator_core::PenEdit;
    if (picked < 0)
        return;
    // The picked value is paired with the stored other half: a new style is checked against
    // storedWidth, a new width against storedStyle.
    const indicator_core::PenCorrection corrected = edit == PenEdit::Style
                                                        ? indicator_core::CorrectPen(edit, picked, storedWidth)
                                                        : indicator_core::CorrectPen(edit, storedStyle, picked);
    if (corrected.widthForced) {
        storedWidth = corrected.pen.width;
        if (widthCombo)
            widthCombo->SetCurLineThick(storedWidth);
    }
    if (corrected.styleForced) {
        storedStyle = corrected.pen.style;
        if (styleCombo)
            styleCombo->SetCurLineStyle(DWORD(storedStyle));
    }
}

void CLineControls::Bind(CDialog& dialog)
{
    m_colour = dialog.BindDlgItem<CColourPicker>(IDC_LOGIC_COLOUR_LINE);
    m_style = dialog.BindDlgItem<CLineStyleComboBox>(IDC_LOGIC_COMBO_LINESTYLE);
    m_width = dialog.BindDlgItem<CLineThickComboBox>(IDC_LOGIC_COMBO_LINEWEIGHT);
    m_drawType = dialog.BindDlgItem<CDrawTypeComboBox>(IDC_LOGIC_COMBO_DRAWTYPE);
}

void CLineControls::Init(int lastDrawType)
{
    if (m_style)
        m_style->SetDefaultLineStyles(1, kPenItemHeight);
    if (m_width)
        m_width->SetDefaultLineThicks(kPenItemHeight);
    if (m_drawType)
        m_drawType->SetDefaultDrawTypes(lastDrawType, 0);
}

void CLineControls::Show(const tagLogicIndicaLine& line)
{
    if (m_colour)
        m_colour->SetColour(line.crColor);
    if (m_style)
        m_style->SetCurLineStyle(DWORD(line.nStyle));
    if (m_width)
        m_width->SetCurLineThick(line.nWidth);
    if (m_drawType)
        m_drawType->SetCurDrawType(line.nDrawType);
}

// Stores what the controls show and skips any that are missing or have no selection, so those
// fields keep their old values.
void CLineControls::Save(tagLogicIndicaLine& line) const
{
    if (m_colour)
        line.crColor = m_colour->GetColour();
    // The style comes back as an unsigned DWORD, for which a test against 0 would always pass; as
    // an int, no selection reads as negative.
    if (m_style && int(m_style->GetCurLineStyle()) >= 0)
        line.nStyle = int(m_style->GetCurLineStyle());
    if (m_width && m_width->GetCurLineThick() >= 0)
        line.nWidth = m_width->GetCurLineThick();
    if (m_drawType && m_drawType->GetCurDrawType() >= 0)
        line.nDrawType = m_drawType->GetCurDrawType();
}

} // namespace object_dialog
