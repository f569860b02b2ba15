/*
 * Gathers the texts a sample screen shows and measures colour shares in pictures. ShownForms
 * starts at the screen's active form and follows the controls that hold further forms.
 * VisibleTexts reads the shown controls of those forms first and the child widgets second, since a
 * text may be reachable through only one of the two. Unanswered then matches a row's patterns
 * against that list, while the colour functions need nothing but an image and an area.
 */
#include "SampleScreens.h"

#include "FormContainers/CtrlContainerBase.h"
#include "FormControls/CompositeForm.h"
#include "FormControls/MbyNForm.h"
#include "FormControls/StdSubForm.h"
#include "GridKit/UGCtrl.h"
#include "LadderGrid/HOGridBase.h"
#include "SampleScreenLadders.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include <algorithm>
#include <functional>

namespace {

// Every control of a form, depth first.
QList<CCtrlBase*> ControlsOf(IFormCtrl* form)
{
    QList<CCtrlBase*> controls;
    // A null form, or a root control that is not a container, gives an empty list.
    if (auto* root = form ? dynamic_cast<CCtrlContainerBase*>(form->FindControl(QString())) : nullptr)
        root->CollectControls(controls);
    return controls;
}

// The forms shown inside a control that holds screens.
QList<IFormCtrl*> InnerForms(CCtrlBase* control)
{
    QList<IFormCtrl*> forms;
    if (auto* subForm = dynamic_cast<CStdSubForm*>(control)) {
        forms << subForm->GetSubForm();
    } else if (auto* grid = dynamic_cast<CMbyNForm*>(control)) {
        if (CCellManager* cells = grid->CellManager())
            for (int index = 0; index < cells->m_list.CellCount(); ++index)
                forms << cells->m_list.FormOfCell(index);
    } else if (auto* composite = dynamic_cast<CCompositeForm*>(control)) {
        // Walks the group tree from the root: a group's own form comes before those of its left
        // and then its right branch. The lambda is held in a std::function because it calls
        // itself.
        const std::function<void(CGroupInfo*)> walk = [&](CGroupInfo* group) {
            if (!group)
                return;
            if (group->m_pForm)
                forms << group->m_pForm;
            walk(group->m_pLeft);
            walk(group->m_pRight);
        };
        walk(composite->m_pRoot);
    }
    // Sub-forms and cells are added above without a check, so an empty tab or cell leaves a null
    // that is dropped here.
    forms.removeAll(nullptr);
    return forms;
}

// A control with a window is shown only if its parents are shown too; one without a window has
// just its own flag to go by.
bool Shown(const CCtrlBase* control)
{
    QWidget* window = control->GetCtrlWindow();
    return window ? window->isVisible() : control->m_bShow != 0;
}

} // namespace

QList<IFormCtrl*> ShownForms(CShellChildFrame* screen)
{
    QList<IFormCtrl*> forms;
    // Works as a queue, so the outer form comes first and the forms nested in it follow level by
    // level. Hidden controls are followed as well; visibility is tested later, control by control,
    // in ShownControls.
    QList<IFormCtrl*> waiting{screen ? screen->GetActiveForm() : nullptr};
    while (!waiting.isEmpty()) {
        IFormCtrl* form = waiting.takeFirst();
        // Skips the null that a screen without a form puts in the queue, and a form already
        // listed, which also ends the walk if forms refer back to each other.
        if (!form || forms.contains(form))
            continue;
        forms << form;
        for (CCtrlBase* control : ControlsOf(form))
            waiting << InnerForms(control);
    }
    return forms;
}

QList<CCtrlBase*> ShownControls(IFormCtrl* form)
{
    QList<CCtrlBase*> shown;
    for (CCtrlBase* control : ControlsOf(form))
        if (Shown(control))
            shown << control;
    return shown;
}

QStringList VisibleTexts(CShellChildFrame* screen)
{
    QStringList texts;
    const auto add = [&](const QString& text) {
        const QString trimmed = text.trimmed();
        // Keeps each trimmed text once, in the order first met, because the same text often comes
        // from both a control's property and its widget.
        if (!trimmed.isEmpty() && !texts.contains(trimmed))
            texts << trimmed;
    };
    if (!screen)
        return texts;
    add(screen->windowTitle());
    for (IFormCtrl* form : ShownForms(screen)) {
        for (CCtrlBase* control : ShownControls(form)) {
            for (const char* property : {"Text", "Title", "Caption"})
                add(PropertyOf(control, property));
        }
    }
    for (QWidget* window : screen->findChildren<QWidget*>()) {
        if (!window->isVisibleTo(screen) || window->size().isEmpty())
            continue;
        // The first type that fits decides how a widget is read, and a widget of no listed type
        // adds nothing.
        if (auto* grid = dynamic_cast<CUGCtrl*>(window)) {
            for (int col = 0; col < grid->GetNumberCols(); ++col) {
                if (grid->GetColWidth(col) <= 0)
                    continue;
                // Heading rows have negative numbers: with two of them the loop runs -2, -1, 0 and
                // on. Rows scrolled out of view are read too, unlike the ladder cells below.
                for (long row = -grid->GetTH_NumberRows(); row < grid->GetNumberRows(); ++row)
                    add(grid->QuickGetText(col, row));
            }
        } else if (auto* ladder = dynamic_cast<CHOGridBase*>(window)) {
            // The ladders and boards draw their cells themselves: their model holds the texts.
            for (const LadderCell& cell : ShownLadderCells(*ladder))
                add(cell.text);
        } else if (auto* label = qobject_cast<QLabel*>(window)) {
            add(label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(window)) {
            add(button->text());
        } else if (auto* edit = qobject_cast<QLineEdit*>(window)) {
            add(edit->text());
        } else if (auto* combo = qobject_cast<QComboBox*>(window)) {
            add(combo->currentText());
        } else if (auto* tabs = qobject_cast<QTabBar*>(window)) {
            for (int index = 0; index < tabs->count(); ++index)
                add(tabs->tabText(index));
        } else if (auto* group = qobject_cast<QGroupBox*>(window)) {
            add(group->title());
        }
    }
    return texts;
}

QWidget* BodyOf(CShellChildFrame* screen)
{
    IFormCtrl* form = screen ? screen->GetActiveForm() : nullptr;
    return form ? CCtrlBase::WidgetOf(form->GetFormHwnd()) : nullptr;
}

QStringList Unanswered(CShellChildFrame* screen, const SampleScreenRow& row)
{
    const QStringList texts = VisibleTexts(screen);
    QStringList missing;
    for (const char* pattern : row.answered) {
        const QRegularExpression wanted(QString::fromUtf8(pattern));
        // The pattern may match anywhere inside a text, so it needs its own anchors to demand a
        // whole one. It must be met within a single text, and an invalid pattern matches nothing
        // and is reported as missing.
        if (!std::any_of(texts.begin(), texts.end(), [&](const QString& text) { return wanted.match(text).hasMatch(); }))
            missing << QString::fromUtf8(pattern);
    }
    return missing;
}

QStringList ResourceKeysIn(const QStringList& texts)
{
    // Wants letters or digits, an underscore and at least one more character: "IDS_OK" is found,
    // "IDS_" is not. A full stop right after a key is captured with it.
    static const QRegularExpression key(QStringLiteral("[A-Za-z0-9]+_[A-Za-z0-9_.%]*[A-Za-z0-9%.]"));
    QStringList keys;
    for (const QString& text : texts) {
        QRegularExpressionMatchIterator found = key.globalMatch(text);
        while (found.hasNext())
            keys << found.next().captured(0);
    }
    return keys;
}

double LargestColourShare(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    int total = 0;
    // Clipping keeps pixel() within the image. An area wholly outside leaves nothing to count, and
    // the result is then 0 instead of a division by zero.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // Alpha is forced to opaque so that pixels differing only in alpha count as one
            // colour. Of 100 pixels with 60 white, 30 grey and 10 black, the result is 0.6.
            ++counts[image.pixel(x, y) | 0xFF000000u];
            ++total;
        }
    int largest = 0;
    for (int count : std::as_const(counts))
        largest = qMax(largest, count);
    return total ? double(largest) / total : 0;
}

double ColourShare(const QImage& image, const QRect& area, QRgb colour)
{
    int matching = 0;
    int total = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // Adds 1 for a match and 0 otherwise; alpha is ignored on both sides, and the colour
            // must be equal exactly, so a near shade does not count.
            matching += (image.pixel(x, y) | 0xFF000000u) == (colour | 0xFF000000u);
            ++total;
        }
    return total ? double(matching) / total : 0;
}
