#pragma once

#include "ResourceStore/ColorRes.h"
#include "ResourceStore/FontRes.h"
#include "platform/Export.h"

#include <QComboBox>
#include <QRect>

class QStyledItemDelegate;

// The status line under a form: a drop-down list whose field shows the newest message
// in the colour of its kind and whose list keeps the earlier ones (newest first). Sizes
// follow the display scale factor. A left click does not open the list; a right
// double-click does. The form dialog makes one; the main frame may take it over.
class KAVRA_EXPORT CComboBoxMsg : public QComboBox {
public:
    explicit CComboBoxMsg(QWidget* parent = nullptr);
    ~CComboBoxMsg() override;

    // The status lines a combo keeps.
    static constexpr int kMaxLines = 20;

    // A status line: the local time as "[HH:MM:SS] " before the text, and the suffix after
    // a text whose second-to-last character is ':' (one that ends in ": ").
    static QString TimedLine(const QString& text, const QString& doneSuffix);
    // The text with the suffix after it when its second-to-last character is ':' (a request's
    // "<TR> : " without an error text), as the status lines and the main status bar show it.
    static QString CompletedText(const QString& text, const QString& doneSuffix);
    // Puts a line on top (the oldest beyond kMaxLines goes), selects it and shows it in
    // the colour of its kind. A shown combo is hidden while it changes.
    void AddMessage(const QString& line, char kind, bool shown);
    // The colour of the newest message by its kind letter: 'N' normal (56), 'O' success
    // (53), 'X' error (99); 'G', 'U' and any other letter the notice colour (409).
    void SetKindColor(char kind);
    // The theme colour of a kind letter.
    static int KindColorId(char kind);
    // After a theme change: the theme's font 0 at the display scale, background colour 32,
    // text colour 409, repainted.
    void RefreshTheme();
    // The height of the selection field; the control is that plus its edges.
    void SetSelectionFieldHeight(int height);

    // Where the field is painted (at least the scaled field height) and where its text
    // goes.
    QRect FieldRect() const;
    QRect TextRect() const;
    const CColorRes& TextColor() const { return m_clrText; }
    const CColorRes& BackColor() const { return m_clrBack; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LoadThemeFont();

    CFontRes m_Font;
    CColorRes m_clrBack;
    CColorRes m_clrText;
    QStyledItemDelegate* m_itemDelegate = nullptr;
    int m_itemHeight = 0;
};
