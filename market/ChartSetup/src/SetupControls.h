#pragma once

#include <QString>

class QWidget;
class QLabel;
class QGroupBox;
class QCheckBox;
class QLineEdit;
class QPushButton;

// Control makers of the setup dialogs: each places the control at its dialog-unit
// rectangle and gives it its numeric id (0: none), by which the language files name it.
QLabel* AddLabel(QWidget* parent, int id, const QString& text, int x, int y, int w, int h);
QGroupBox* AddGroup(QWidget* parent, int id, const QString& text, int x, int y, int w, int h);
QCheckBox* AddCheck(QWidget* parent, int id, const QString& text, int x, int y, int w, int h);
// digitsOnly: typing takes digits only (texts set by the dialog are shown as they are).
QLineEdit* AddEdit(QWidget* parent, int id, int x, int y, int w, int h, bool digitsOnly = false);
QPushButton* AddButton(QWidget* parent, int id, const QString& text, int x, int y, int w, int h);
// A control of any kind made by the caller, placed and numbered.
void PlaceControl(QWidget* control, int id, int x, int y, int w, int h);
