#pragma once

#include "ChartKernel/ScriptSyntax.h"

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinMessages.h"
#include "platform/WinNotify.h"
#include "platform/Window.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

class CCrystalHighlighter;
class CCrystalTextBuffer;
class CEditFindDlg;
class QMenu;
class QMimeData;

// The notifications the edit window sends its parent as WM_NOTIFY (the record below); the
// window gets them back as reflected notifications (OnReflect) first.
constexpr UINT EWN_CHAR = 31026;         // a character or handled key-down, before it changes
                                         // anything; F1 and F2 (a: the character or virtual
                                         // key; b: the key data, for F1/F2 the key-down flags)
constexpr UINT EWN_CARET_PLACED = 31025; // the caret was placed (a: column, b: line)
constexpr UINT EWN_MOVE_KEY = 256;       // a movement key, before the caret moves (a: virtual
                                         // key, b: 1); a result of 0 keeps the caret
constexpr UINT EWN_SCROLL = 31027;       // the view scrolled (a: first column, b: first line)
constexpr UINT EWN_CARET = 31028;        // the caret moved on the screen (a, b: its client x, y)

struct NMEDITWND {
    NMHDR hdr;
    int a = 0;
    int b = 0;
};

// Commands (WM_COMMAND to the window, or OnCmdMsg).
constexpr UINT ID_EDIT_COPY = 57634;
constexpr UINT ID_EDIT_CUT = 57635;
constexpr UINT ID_EDIT_FIND = 57636;
constexpr UINT ID_EDIT_PASTE = 57637;
constexpr UINT ID_EDIT_REPLACE = 57641;
constexpr UINT ID_EDIT_SELECT_ALL = 57642;
constexpr UINT ID_EDIT_UNDO = 57643;
constexpr UINT ID_EDIT_REDO = 57644;
constexpr UINT ID_EDIT_DELETE = 37000;
constexpr UINT ID_EDIT_DELETE_BACK = 37001;
constexpr UINT ID_EDIT_TAB = 37003;
constexpr UINT ID_EDIT_UNTAB = 37004;
constexpr UINT ID_EDIT_SWITCH_OVRMODE = 37005;

// The editing window of the formula editor, on QPlainTextEdit: typing (with overwrite mode),
// line breaks with automatic indentation, tabs and block indentation, deletion, clipboard,
// undo and redo in groups of its own, a replace and a find dialog, a Korean context menu,
// in-place input-method composition, text drag and drop, and notifications that let the
// parent follow every character before it is typed.
//
// Positions are (column, line): a character above U+00FF takes two columns. The text lives
// in a CCrystalTextBuffer (LocateTextBuffer, or AttachToBuffer). Keys reach the character
// routine OnChar: characters, and the key-downs of Tab, Enter, Esc, Space, the movement keys
// and Delete (which PreTranslateMessage hands to it).
class KAVRA_EXPORT CCrystalEditWnd : public QPlainTextEdit, public IWindowProc {
public:
    explicit CCrystalEditWnd(QWidget* parent = nullptr);
    ~CCrystalEditWnd() override;

    HWND GetSafeHwnd() const { return m_hWnd; }
    // The control id the notifications carry.
    void SetDlgCtrlID(int id) { m_nCtrlId = id; }
    int GetDlgCtrlID() const { return m_nCtrlId; }

    // The buffer: a derived window's own (LocateTextBuffer), or the one given.
    void AttachToBuffer(CCrystalTextBuffer* buffer = nullptr);
    void DetachFromBuffer();
    CCrystalTextBuffer* GetTextBuffer() const { return m_pTextBuffer; }

    // Text operations of the dialogs.
    void SetEditText(const QString& text, int clear = 0);
    QString GetEditText() const;
    void ClearEditText();
    BOOL ReplaceSelText(const QString& text);
    BOOL ReplaceSelection(const QString& text);
    virtual BOOL QueryEditable() const;
    virtual BOOL SetEditable(BOOL editable);
    BOOL GetAutoIndent() const { return m_bAutoIndent; }
    void SetAutoIndent(BOOL on) { m_bAutoIndent = on; }
    BOOL GetDisableBSAtSOL() const { return m_bDisableBSAtSOL; }
    void SetDisableBSAtSOL(BOOL on) { m_bDisableBSAtSOL = on; }
    BOOL GetOverwriteMode() const { return m_bOvrMode; }
    BOOL DeleteCurrentSelection();
    void Cut();
    void Copy();
    void Paste();
    void ResetView();

    // Caret, anchor and selection in columns; placing the caret tells the parent (31025).
    CPoint GetCursorPos() const;
    // Puts caret and anchor at the position (nothing selected).
    void SetCursorPos(CPoint position);
    CPoint GetAnchor() const;
    // Start and end of the selection, start first.
    void GetSelection(CPoint& start, CPoint& end) const;
    // Selects from start to end with the caret at end.
    void SetSelection(CPoint start, CPoint end);
    bool IsSelection() const;
    void EnsureVisible(CPoint position);
    int GetLineHeight() const;
    int GetTabSize() const { return m_nTabSize; }
    void SetTabSize(int size);
    // The client point (of the text area) of a position's top-left, and back.
    CPoint TextToClient(CPoint position) const;
    CPoint ClientToText(CPoint point) const;
    // Columns and characters of a line.
    int GetLineLength(int line) const;
    int CharIndexOf(int line, int column) const;
    int ColumnOf(int line, int charIndex) const;
    QString GetLineChars(int line) const;
    int GetLineCount() const;

    // Input the way the window gets it: the key-down and key-up handlers and the character
    // routine (keyDown: code is a virtual key of Tab, Enter, Esc, Space, a movement key or
    // Delete, not a character).
    void OnKeyDown(UINT key, LPARAM data);
    void OnKeyUp(UINT key, LPARAM data);
    void OnChar(UINT code, LPARAM keyData, bool keyDown = false);
    BOOL ProcessInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const;
    int ProcessKeyDown(UINT key, LPARAM data);

    // Commands; TRUE when the command was handled. An update request (update true) is
    // answered as handled for ID_EDIT_COPY only.
    BOOL OnCmdMsg(UINT id, bool update = false);
    // The context menu's items for the window's state (none for a read-only window).
    void FillContextMenu(QMenu* menu);

    // Drag and drop of Unicode text.
    void ShowDropIndicator(CPoint point);
    void HideDropIndicator();
    bool IsDropIndicatorShown() const { return m_bDropIndicator; }
    CPoint GetDropPos() const { return m_ptDropPos; }
    BOOL DoDropText(const QMimeData* data, CPoint point);
    // While dragging: a point within 5 pixels of an edge of the text area scrolls one step
    // that way (the drop caret hidden during the scroll); TRUE when it scrolled.
    BOOL DoDragScroll(CPoint point);
    void SetDisableDragAndDrop(bool disable) { m_bDisableDragAndDrop = disable; }

    // The colouring: the blocks of a line from the state at the end of the line before;
    // this window colours nothing. The colour of an index.
    virtual DWORD ParseLine(DWORD cookie, int line, TEXTBLOCK* blocks, int& count);
    virtual COLORREF GetColor(int index) const;
    // Colours every line again (after the word classes changed).
    void RecolourAll();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Called by the buffer when an undo group is flushed, and to tell the parent of a change.
    virtual void OnEditOperation(int action, const QString& text);
    void SendChangeNotification();

    // The find and replace dialog while it is open.
    CEditFindDlg* FindDialog() const;

protected:
    // The window's own buffer, when it has one (the formula editor's). A window that owns
    // its buffer calls DetachFromBuffer in its destructor, before the buffer goes.
    virtual CCrystalTextBuffer* LocateTextBuffer() { return nullptr; }
    // Notifications reflected back before the parent's answer counts: TRUE when handled
    // (result set). EN_CHANGE comes as code EN_CHANGE.
    virtual BOOL OnReflect(UINT code, int a, int b, LRESULT* result);
    LRESULT SendParentNotify(UINT code, int a, int b);
    // Key routing before the handlers: TRUE when the key was taken. The edit window's own
    // routing hands Tab, Enter, Esc, Space, the movement keys and Delete to OnChar.
    virtual bool RouteKeyPress(QKeyEvent* event);

    void OnEditUndo();
    void OnEditRedo();
    void OnEditReplace(bool replace = true);
    void OnEditDelete();
    void OnEditDeleteBack();
    void OnEditTab();
    void OnEditUntab();
    void OnEditSwitchOvrmode() { m_bOvrMode = !m_bOvrMode; }
    // A drag of this window's own selection: its text, and after a move it is deleted.
    void BeginOwnDrag();
    void EndOwnDrag(Qt::DropAction action);

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QTextCursor cursorAt(CPoint position) const;
    CPoint positionOf(int documentPosition) const;
    CPoint toChars(CPoint position) const;
    CPoint toColumns(CPoint chars) const;
    void placeCollapsed(CPoint position);
    bool insertAt(CPoint position, const QString& text, int action, CPoint* end);
    bool deleteRange(CPoint start, CPoint end, int action);
    void moveCaret(UINT key);
    void typeChar(QChar c);
    void typeEnter();
    void indentBlock(bool untab);
    bool blockSelection(CPoint& start, CPoint& end) const;
    int visualColumn(int line, int column) const;
    void onCursorMoved();
    // Input-method composition.
    void startComposition();
    void updateComposition(const QString& text);
    void finishComposition(const QString& text);
    void endComposition();

    CWindowHandle m_hWnd;
    int m_nCtrlId = 0;
    CCrystalTextBuffer* m_pTextBuffer = nullptr;
    CCrystalHighlighter* m_pHighlighter = nullptr;
    int m_nTabSize = 4;

    BOOL m_bOvrMode = FALSE;
    BOOL m_bDropIndicator = FALSE;
    CPoint m_ptSavedCaretPos;
    CPoint m_ptDropPos;
    BOOL m_bAutoIndent = TRUE;
    int m_nRememberedKey = -1; // 17 while Ctrl is held
    CPoint m_ptLastChange{0, -99};
    int m_nLastTypedChar = 0;
    BOOL m_bDisableBSAtSOL = FALSE;
    bool m_bDisableDragAndDrop = false;

    // Composition: composing, first update, and the characters of the syllable shown.
    bool m_bComposing = false;
    bool m_bFirstUpdate = false;
    int m_nComposed = 0;

    // A press inside the selection that may start a drag of it; the text being dragged.
    bool m_bDragPending = false;
    QPoint m_ptDragStart;
    QTextCursor m_draggedText;
    bool m_bDraggingText = false;
    bool m_bDroppedInside = false;

    CPoint m_ptLastCaretClient{-1, -1};
    QPointer<CEditFindDlg> m_pFindDlg;
};
