/*
 * Places a line edit over one cell and writes its text back when the edit ends. StartEdit opens
 * the box; Enter, Escape or loss of focus leads to EndEdit, as does the start of another edit. At
 * most one edit is open, and m_editCol below 0 means none.
 */
#include "GridKit/UGCtrl.h"

#include "UGView.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The edit box: Escape drops the text, Enter keeps it.
class CUGEditBox : public QLineEdit {
public:
    CUGEditBox(CUGCtrl* grid, QWidget* parent) : QLineEdit(parent), m_grid(grid) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // After EndEdit the box lives on until deleteLater runs; keys that reach it in that time
        // are dropped.
        if (m_grid->GetEditBox() != this)
            return;
        if (event->key() == Qt::Key_Escape) {
            m_grid->EndEdit(true);
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            m_grid->EndEdit(false);
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        // A box whose edit has ended already loses its focus to the next one.
        if (m_grid->GetEditBox() == this)
            m_grid->EndEdit(false);
    }

private:
    CUGCtrl* m_grid;
};

} // namespace

int CUGCtrl::StartEdit(int col, long row)
{
    return StartEdit(col, row, QString());
}

int CUGCtrl::StartEdit(int col, long row, const QString& typed)
{
    // The open edit is stored before the cell is read, so reopening the same cell shows the new
    // text.
    EndEdit(false);
    CUGCell cell;
    if (GetCell(col, row, &cell) != UG_SUCCESS || cell.GetReadOnly())
        return UG_ERROR;
    if (!OnEditStart(col, row))
        return UG_ERROR;
    const QRect rect = ViewportRect(col, row);
    if (rect.isEmpty())
        return UG_ERROR;
    // Set only after the checks have passed, so a refused start leaves no half-open edit.
    m_editCol = col;
    m_editRow = row;
    m_edit = new CUGEditBox(this, (row < 0 ? m_headView : m_bodyView)->viewport());
    m_edit->setFrame(false);
    m_edit->setFont(cell.IsSet(UGCELL_FONT_SET) ? cell.GetFont() : m_defFont);
    m_edit->setGeometry(rect.adjusted(0, 0, -1, -1));
    if (typed.isEmpty()) {
        m_edit->setText(cell.GetText());
        m_edit->selectAll();
    } else {
        m_edit->setText(typed);
    }
    m_edit->show();
    m_edit->setFocus(Qt::OtherFocusReason);
    return UG_SUCCESS;
}

void CUGCtrl::EndEdit(bool cancel)
{
    // The column is tested because row -1 is also a heading row.
    if (m_editCol < 0)
        return;
    const int col = m_editCol;
    const long row = m_editRow;
    QLineEdit* edit = m_edit;
    // Cleared first: hiding the box takes its focus, which ends the edit again.
    m_editCol = -1;
    m_editRow = -1;
    m_edit = nullptr;
    const QString text = edit->text();
    edit->hide();
    edit->deleteLater();
    // OnEditFinish is told of a cancelled edit too, but its answer then changes nothing.
    if (OnEditFinish(col, row, text, cancel ? TRUE : FALSE) && !cancel)
        QuickSetText(col, row, text);
    RedrawCell(col, row);
}
