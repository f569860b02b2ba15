#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinMessages.h"

#include <QFont>
#include <QPlainTextEdit>

#include <memory>

class CFont;

// The text annotation's box has ended: wParam 0, lParam a tagANALTextKillFocus*, valid
// during the call.
constexpr UINT WM_CHART_ANAL_TEXT_KILLFOCUS = WM_USER + 1019;
// The box's context menu item that pastes.
constexpr UINT ID_ANALTEXT_PASTE = 1125;

// What the text box hands its parent when editing ends.
struct tagANALTextKillFocus {
    int nFirst = -1;
    int nSecond = -1;
    QString strText; // lines separated by "\r\n"
    CRect rect;      // in the parent's client coordinates
};

// The in-place text box of the chart's text annotation tool: opened at the clicked point,
// it grows and shrinks with its text (measured by the extent of "한"), pastes the
// clipboard's text at the end of its text (Ctrl+V or its menu), and when it loses the focus
// or Escape is pressed it hands its text and rectangle to the parent once and closes. The
// creator deletes the object.
class KAVRA_EXPORT CANALTextEdit : public QPlainTextEdit {
public:
    // The box is made at once at the point; the font is copied (the caller keeps its own).
    CANALTextEdit(QWidget* parent, CPoint pt, int first, int second, const wchar_t* text, const CFont* font);
    // A box without a window: "텍스트", identifiers -1, no font.
    CANALTextEdit();
    ~CANALTextEdit() override;

    // Makes the default font: "굴림", 12 logical units, normal weight.
    void InitANALFont();
    // Takes the font as the box's own (null: the widget's default).
    void SetANALFont(std::unique_ptr<QFont> font);
    BOOL GetFromClipboard(QString& out) const;
    // Resizes the box to the text (lines ended by "\r\n"), keeping its top-left corner.
    void SetRect(const QString& text);
    // The box a text would take in a font of the arguments, without touching the window.
    CRect GetRect(QPainter* dc, const QString& text, const QString& faceName, int pointSize, int weight, int italic);
    // Command 1125 pastes; answers whether the command was handled.
    BOOL OnCmdMsg(UINT id, int code);

    // The text as the box reports it, lines separated by "\r\n".
    QString WindowText() const;
    bool HasWindow() const { return m_bWindow; }
    CSize ReferenceSize() const { return CSize(m_nRefWidth, m_nRefHeight); }
    const QString& InitialText() const { return m_strInitial; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void setUpBox();
    void paste();
    void endEditing();
    // The widest and tallest line of the text and the lines' count, in the font.
    CSize measure(QPainter* dc, const QString& text, int* lines);

    int m_nFirst = -1;
    int m_nSecond = -1;
    std::unique_ptr<QFont> m_font;
    int m_nRefWidth = 16;
    int m_nRefHeight = 16;
    QString m_strInitial;
    int m_nCtrl = 0;
    bool m_bWindow = false;
    bool m_bEnded = false;
};
