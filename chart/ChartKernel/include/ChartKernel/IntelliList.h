#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QListWidget;

// The completion list of the formula editor: a frameless popup of 200 x 100 pixels under the
// caret with the function names, sorted without regard to case. It never takes the focus:
// the editor hands it Enter, Esc, End, Home, Up and Down. It hides itself 3 seconds after
// the last key (the interval can be set for tests).
class KAVRA_EXPORT CIntelliList : public QWidget {
public:
    explicit CIntelliList(QWidget* editor);

    void AddItem(const QString& text, int image = 0);
    void DeleteAllItems();
    int GetItemCount() const;
    QString GetItemText(int index) const;
    int GetSelectedIndex() const;
    QString GetSelectedText() const;
    QString GetPrefix() const { return m_prefix; }
    int GetTopIndex() const;

    void Show();
    void Hide();
    void RestartTimer();
    bool IsTimerRunning() const { return m_timer.isActive(); }
    // test seam
    void SetTimeout(int milliseconds) { m_nTimeout = milliseconds; }

    void SelectFirst();
    void SelectLast();
    void SelectNext();
    void SelectPrev();
    void SelectPageUp();
    void SelectPageDown();
    // The first item beginning with the prefix (ignoring case), else the first item.
    void SelectPrefix(const QString& prefix); // made visible; the chosen item is emptied
    void FindPrefix(const QString& prefix);   // scrolled to the top of the page
    // x, y in the editor's client coordinates.
    void SetPosition(int x, int y);
    // Enter, Esc, End, Home, Up and Down handed over by the editor.
    void HandleKey(unsigned virtualKey);
    // Enter or a double click: the selected item (or the top visible one) is chosen and the
    // editor is told; Esc: nothing is chosen.
    void OnOK();
    void OnCancel();

    // The anchor: where the word being completed starts, and its line.
    int m_nAnchorPos = 0;
    int m_nAnchorLine = 0;
    // The text of the item last selected.
    QString m_chosenItem;
    // Told after OnOK chose an item, and when the list hid itself (Esc or the timer).
    std::function<void()> onAccept;
    std::function<void()> onHidden;

private:
    void select(int index, bool focus);

    QWidget* m_pEditor;
    QListWidget* m_pList;
    QString m_prefix;
    QTimer m_timer;
    int m_nTimeout = 3000;
    CPoint m_ptScreen;
};
