#pragma once

#include "platform/Export.h"

#include <QLineEdit>
#include <QPointer>

class CReportListCtrl;
class QKeyEvent;

// The in-place edit box of one report-list cell. Escape gives up, Enter ends the edit; a
// typed text widens the box up to the list's right edge. When it loses the focus it sends
// the end-of-edit notification (WM_NOTIFY, LVN_ENDLABELEDITW, a null text after Escape) to
// the list, which answers it as its own reflected notification, and then to the list's
// parent; then the box deletes itself.
class KAVRA_EXPORT CInListEdit : public QLineEdit {
public:
    CInListEdit(CReportListCtrl* list, int item, int subItem, const QString& text, int controlId);
    ~CInListEdit() override;

    int Item() const { return m_iItem; }
    int SubItem() const { return m_iSubItem; }
    bool IsCancelled() const { return m_bESC; }

    // Escape (which sets cancelled) and Enter give the focus back to the list, which ends a
    // cell editor; true when the key was one of them.
    static bool EndsWithKey(const QKeyEvent* event, QWidget* list, bool& cancelled);
    // The end-of-edit notification of a cell editor, to the list and then its parent.
    static void SendEndLabelEdit(CReportListCtrl* list, int controlId, int item, int subItem, const QString* text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void WidenToText();
    CReportListCtrl* List() const { return m_pList; }
    void Cancel() { m_bESC = true; }

private:
    QPointer<CReportListCtrl> m_pList;
    int m_iItem;
    int m_iSubItem;
    QString m_sInitText;
    bool m_bESC = false;
    bool m_bEnded = false;
};
