#pragma once

#include "platform/WinTypes.h"

#include <QString>

#include <array>

class CColourPicker;
class CDialog;
class QCheckBox;
class QKeyEvent;
class QRadioButton;
class QWidget;

// Small steps the marks' tool dialogs share on the controls of their templates.
namespace mark_ctl {

QCheckBox* CheckBoxOf(const CDialog& dialog, UINT id);
// A missing check reads unchecked and takes nothing.
bool IsChecked(const CDialog& dialog, UINT id);
void SetChecked(const CDialog& dialog, UINT id, bool checked);
void SetEnabled(const CDialog& dialog, UINT id, bool enabled);
void SetVisible(const CDialog& dialog, UINT id, bool visible);
void SetText(const CDialog& dialog, UINT id, const QString& text);

// The template's button of that id as a colour picker showing the colour.
CColourPicker* BindColourPicker(CDialog& dialog, UINT id, COLORREF colour);

// The colour the picker of that id shows, into colour; nothing without the picker.
void ReadColour(const CDialog& dialog, UINT id, COLORREF& colour);
// A label box: its three pickers (IDC_TEXT_COLOUR, IDC_BACK_COLOUR, IDC_BORDER_COLOUR)
// and its fill and border checks (IDC_FILL_BACK, IDC_BORDER_SHOW), shown and read back.
void ShowLabelBox(CDialog& dialog, COLORREF text, COLORREF back, COLORREF border, int fill, int borderShow);
void ReadLabelBox(const CDialog& dialog, COLORREF& text, COLORREF& back, COLORREF& border, int& fill, int& borderShow);

// Every radio of the list cleared (a snap code no radio has then leaves none checked).
void ClearRadios(const std::array<QRadioButton*, 7>& radios);

// A style list (0-4) and a width list (1-7, 9, 11) that leave each other alone, showing
// the style and width; and the two read back (a list without a selection keeps its value).
void BindLineLists(CDialog& dialog, UINT styleId, UINT widthId, int style, int width);
void ReadLineLists(const CDialog& dialog, UINT styleId, UINT widthId, int& style, int& width);

// The dialogs whose Enter goes on to the focused control (a new line in a text edit) eat
// only Escape.
bool IsEscape(const QKeyEvent* key);

// A record's text, whose lines end in CR LF, as a text edit holds it (LF), and back.
QString EditTextOfRecord(const QString& text);
QString RecordTextOfEdit(const QString& text);

// The widget of the chart window a dialog opens over, null when it is not one of ours.
QWidget* WidgetOfWindow(HWND window);

} // namespace mark_ctl
