/*
 * Builds the labels, groups, checks, edits and buttons of dialogs laid out in dialog units. Each
 * maker creates the widget as a child of the given parent, which owns it, and hands it to
 * PlaceControl for its position and id.
 */
#include "SetupControls.h"

#include "SetupPreview.h"

#include "FormDialogs/ComDialogBase.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

void PlaceControl(QWidget* control, int id, int x, int y, int w, int h)
{
    control->setGeometry(DialogUnits(x, y, w, h));
    if (id)
        CComDialogBase::SetDlgCtrlID(control, id);
}

QLabel* AddLabel(QWidget* parent, int id, const QString& text, int x, int y, int w, int h)
{
    auto* label = new QLabel(text, parent);
    PlaceControl(label, id, x, y, w, h);
    return label;
}

QGroupBox* AddGroup(QWidget* parent, int id, const QString& text, int x, int y, int w, int h)
{
    auto* group = new QGroupBox(text, parent);
    PlaceControl(group, id, x, y, w, h);
    // Controls given the same parent are siblings of the group, not its children, so it goes to
    // the bottom of the stack; otherwise it could cover those made before it.
    group->lower();
    return group;
}

QCheckBox* AddCheck(QWidget* parent, int id, const QString& text, int x, int y, int w, int h)
{
    auto* check = new QCheckBox(text, parent);
    PlaceControl(check, id, x, y, w, h);
    return check;
}

QLineEdit* AddEdit(QWidget* parent, int id, int x, int y, int w, int h, bool digitsOnly)
{
    auto* edit = new QLineEdit(parent);
    PlaceControl(edit, id, x, y, w, h);
    // The pattern also matches an empty text, so the field can be cleared. An edit does not own
    // the validator set on it, so it is made the validator's parent.
    if (digitsOnly)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

QPushButton* AddButton(QWidget* parent, int id, const QString& text, int x, int y, int w, int h)
{
    auto* button = new QPushButton(text, parent);
    PlaceControl(button, id, x, y, w, h);
    return button;
}
