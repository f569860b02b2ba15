#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

// The function tip of the formula editor: a frameless yellow box under the caret with a
// function's call form and comment, one line per "\n". It never takes the focus and hides
// itself 3 seconds after it was shown (the interval can be set for tests).
class KAVRA_EXPORT CIntelliTip : public QWidget {
public:
    explicit CIntelliTip(QWidget* editor);

    void Show();
    void Hide();
    void SetFunctionName(const QString& text) { m_tipText = text; }
    QString GetFunction() const { return m_tipText; }
    void SetFunction(const QString& text);
    void SetFunctionParam(const QStringList& lines) { m_lines = lines; }
    int GetNumParams() const { return int(m_lines.size()); }
    const QStringList& Lines() const { return m_lines; }
    void SetCurParam(int n);
    int GetCurParam() const { return m_nCurParam; }
    // pt in the editor's client coordinates.
    void SetCursorPoint(CPoint pt);
    // Splits the text into lines and sizes the box: at least the width of "테스트", 10
    // pixels more than the widest line, one line height a line and 2 pixels.
    void UpdatePosition();
    bool IsTimerRunning() const { return m_timer.isActive(); }
    void SetTimeout(int milliseconds) { m_nTimeout = milliseconds; }

    // The tip's anchor: the start of the function name and its line.
    int m_nAnchorPos = 0;
    int m_nAnchorLine = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_pEditor;
    QFont m_font;
    CPoint m_ptScreen;
    int m_nCurParam = 0;
    QStringList m_lines;
    QString m_tipText;
    QTimer m_timer;
    int m_nTimeout = 3000;
};
