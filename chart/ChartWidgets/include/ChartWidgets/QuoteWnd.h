#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QWidget>

// Tells the quote strip's parent that the mouse moved over it (wParam 0, lParam 0).
constexpr UINT WM_QUOTEWND_MOUSEMOVE = 2093;

// The thin strip the chart's scroll bar shows in place of its buttons: a one-line quote in
// colour; the part before a "$" is the yellow head.
class KAVRA_EXPORT CQuoteWnd : public QWidget {
public:
    explicit CQuoteWnd(QWidget* parent = nullptr);
    ~CQuoteWnd() override;

    // The owner writes the text; line breaks show as blanks.
    QString m_strText;

    COLORREF BackColor() const { return m_crBack; }
    COLORREF TextColor() const { return m_crText; }
    // The head (before the first "$") and the tail (after it, without any "$").
    static void SplitQuote(const QString& text, QString* head, QString* tail, bool* hasHead);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    COLORREF m_crBack = 0xB69C8D;
    COLORREF m_crText = 0xFFFFFF;
    UINT m_nFormat;
};
