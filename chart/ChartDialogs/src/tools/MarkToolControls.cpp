/*
 * The control steps here look a control up by its id, cast it to the kind they need and do nothing
 * when either gives null, so they can run over a template that lacks some of the controls. Values
 * go in through the Bind, Show and Set steps and come back through the Read steps and IsChecked.
 * Binding has to come first, because the Read steps cast to the chart's own picker and list
 * classes and leave the caller's value alone when that cast fails. The remaining steps convert
 * line ends, test for Escape and find a window's widget.
 */
#include "tools/MarkToolControls.h"

#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/MarkToolDialogIds.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include "platform/Window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>

namespace mark_ctl {

QCheckBox* CheckBoxOf(const CDialog& dialog, UINT id)
{
    return qobject_cast<QCheckBox*>(dialog.GetDlgItem(id));
}

// Only a QCheckBox counts: the id of a radio gives false here, although SetChecked does take
// radios.
bool IsChecked(const CDialog& dialog, UINT id)
{
    const QCheckBox* box = CheckBoxOf(dialog, id);
    return box && box->isChecked();
}

void SetChecked(const CDialog& dialog, UINT id, bool checked)
{
    // The common button base covers checks and radios alike. In Qt a change made this way emits
    // toggled but not clicked.
    if (auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id)))
        button->setChecked(checked);
}

void SetEnabled(const CDialog& dialog, UINT id, bool enabled)
{
    if (QWidget* control = dialog.GetDlgItem(id))
        control->setEnabled(enabled);
}

void SetVisible(const CDialog& dialog, UINT id, bool visible)
{
    if (QWidget* control = dialog.GetDlgItem(id))
        control->setVisible(visible);
}

// Only buttons take the text, so check and radio captions can be changed this way but an edit's
// content cannot.
void SetText(const CDialog& dialog, UINT id, const QString& text)
{
    if (auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id)))
        button->setText(text);
}

CColourPicker* BindColourPicker(CDialog& dialog, UINT id, COLORREF colour)
{
    CColourPicker* picker = dialog.BindDlgItem<CColourPicker>(id);
    if (picker)
        picker->SetColour(colour);
    return picker;
}

void ReadColour(const CDialog& dialog, UINT id, COLORREF& colour)
{
    if (const auto* picker = dynamic_cast<const CColourPicker*>(dialog.GetDlgItem(id)))
        colour = picker->GetColour();
}

void ShowLabelBox(CDialog& dialog, COLORREF text, COLORREF back, COLORREF border, int fill, int borderShow)
{
    BindColourPicker(dialog, mark_ids::IDC_TEXT_COLOUR, text);
    BindColourPicker(dialog, mark_ids::IDC_BACK_COLOUR, back);
    BindColourPicker(dialog, mark_ids::IDC_BORDER_COLOUR, border);
    SetChecked(dialog, mark_ids::IDC_FILL_BACK, fill != 0);
    SetChecked(dialog, mark_ids::IDC_BORDER_SHOW, borderShow != 0);
}

// Flags come back as 0 or 1 whatever they were: a fill of 5 shows as checked and reads as 1. A
// missing picker leaves its colour as passed in, while a missing check writes 0 to its flag.
void ReadLabelBox(const CDialog& dialog, COLORREF& text, COLORREF& back, COLORREF& border, int& fill, int& borderShow)
{
    ReadColour(dialog, mark_ids::IDC_TEXT_COLOUR, text);
    ReadColour(dialog, mark_ids::IDC_BACK_COLOUR, back);
    ReadColour(dialog, mark_ids::IDC_BORDER_COLOUR, border);
    fill = IsChecked(dialog, mark_ids::IDC_FILL_BACK) ? 1 : 0;
    borderShow = IsChecked(dialog, mark_ids::IDC_BORDER_SHOW) ? 1 : 0;
}

void ClearRadios(const std::array<QRadioButton*, 7>& radios)
{
    for (QRadioButton* radio : radios) {
        if (radio)
            radio->setChecked(false);
    }
}

void BindLineLists(CDialog& dialog, UINT styleId, UINT widthId, int style, int width)
{
    if (auto* styles = dialog.BindDlgItem<CLineStyleComboBox>(styleId)) {
        // The list is filled before the selection is set, since the selection needs an entry to
        // land on.
        styles->SetDefaultLineStyles(0, 14);
        styles->SetCurLineStyle(DWORD(style));
    }
    if (auto* widths = dialog.BindDlgItem<CLineThickComboBox>(widthId)) {
        widths->SetDefaultLineThicks(14);
        widths->SetCurLineThick(width);
    }
}

void ReadLineLists(const CDialog& dialog, UINT styleId, UINT widthId, int& style, int& width)
{
    // The style is tested as a signed number: a DWORD of 0xFFFFFFFF becomes -1, fails the test and
    // leaves style as it was.
    if (const auto* styles = dynamic_cast<const CLineStyleComboBox*>(dialog.GetDlgItem(styleId));
        styles && int(styles->GetCurLineStyle()) >= 0)
        style = int(styles->GetCurLineStyle());
    if (const auto* widths = dynamic_cast<const CLineThickComboBox*>(dialog.GetDlgItem(widthId));
        widths && widths->GetCurLineThick() >= 0)
        width = widths->GetCurLineThick();
}

bool IsEscape(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Escape;
}

QString EditTextOfRecord(const QString& text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lines;
}

QString RecordTextOfEdit(const QString& text)
{
    QString lines = text;
    // Existing CR LF pairs are reduced to LF first, or the next step would turn them into CR CR
    // LF. "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return lines;
}

QWidget* WidgetOfWindow(HWND window)
{
    return window ? qobject_cast<QWidget*>(WindowOwner(window)) : nullptr;
}

} // namespace mark_ctl
