#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QBasicTimer>
#include <QFont>
#include <QStringList>
#include <QWidget>

// The drop-down list a text or line-thickness cell of the extended list opens: text rows
// (mode 1) or thickness rows (mode 2), following the pointer; it reports Enter, Escape, a
// click and its third focus loss to its owner window with registered messages.
class KAVRA_EXPORT CXComboList : public QWidget {
public:
    explicit CXComboList(HWND owner, QWidget* parent = nullptr);
    ~CXComboList() override;

    int AddEntry(const QString& text);
    // From max(start, 0); -1 when start is past the end or nothing matches.
    int FindEntry(int start, const QString& text) const;
    int EntryCount() const;
    int GetSelection() const { return m_nSelection; }
    // An index outside the rows selects row 0.
    int SetSelection(int index);
    void GetEntryText(int index, QString& text) const;
    void SetListFont(const QFont& font) { m_font = font; m_bHasFont = true; }
    void SetThicknessRows(int rows) { m_nThicknessRows = rows; }
    void SetDrawMode(int mode) { m_nDrawMode = mode; }
    int GetDrawMode() const { return m_nDrawMode; }
    // Takes the focus; the first call also sizes the window to whole rows and starts
    // following the pointer.
    void Activate(int number = 0);
    int FocusLosses() const { return m_nFocusLosses; }
    // The row at the point (client coordinates), -1 for none.
    int HitTest(const QPoint& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int step() const;
    void sendOwner(UINT message, WPARAM wParam);

    QStringList m_entries;
    HWND m_owner;
    int m_nFocusLosses = 0;
    bool m_bFirstActivation = true;
    QFont m_font;
    bool m_bHasFont = false;
    int m_nSelection = 0;
    int m_nDrawMode = 1;
    int m_nThicknessRows = 4;
    QBasicTimer m_hoverTimer;
};
