/*
 * A text editor window on QPlainTextEdit that sends its text changes through an attached buffer
 * instead of the widget's own editing. Callers see positions as CPoint(column, line), where a wide
 * character takes two columns; toChars and toColumns convert them to and from character indices.
 * Keys, menu commands, drops and input-method text end in insertAt and deleteRange, mostly between
 * BeginUndoGroup and FlushUndoGroup, and the caret is then placed explicitly. m_ptLastChange
 * remembers where typing stopped, so that the next character can join the same undo group. Until
 * AttachToBuffer has found a buffer, the editing methods do nothing.
 */
#include "ChartKernel/CrystalEditWnd.h"

#include "ChartKernel/CrystalTextBuffer.h"

#include "editor/CrystalHighlighter.h"
#include "ChartKernel/EditFindDlg.h"

#include "platform/GdiColor.h"
#include "platform/InputMessages.h"
#include "platform/WinStyles.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace {

bool isMovementKey(UINT key)
{
    // The codes from VK_PRIOR to VK_DOWN are consecutive, 0x21 to 0x28: page up, page down, end,
    // home and the four arrows.
    return key >= VK_PRIOR && key <= VK_DOWN;
}

// The keys the window's routing hands to the character routine as key-downs.
bool isRoutedKey(UINT key)
{
    return key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE || key == VK_SPACE || isMovementKey(key)
           || key == VK_DELETE;
}

QString leadingBlanks(const QString& line)
{
    int n = 0;
    while (n < line.size() && (line[n] == u' ' || line[n] == u'\t'))
        ++n;
    return line.left(n);
}

} // namespace

CCrystalEditWnd::CCrystalEditWnd(QWidget* parent) : QPlainTextEdit(parent)
{
    m_hWnd.Create(this, this);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setAcceptDrops(true);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setAcceptDrops(true);
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    setFont(font);
    // Comes after setFont, because the tab width is computed from the metrics of the current font.
    SetTabSize(m_nTabSize);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { onCursorMoved(); });
    ResetView();
}

CCrystalEditWnd::~CCrystalEditWnd()
{
    if (m_pFindDlg)
        delete m_pFindDlg.data();
    // A buffer of the window's own is gone by now: the derived window detached from it.
    delete m_pHighlighter;
}

void CCrystalEditWnd::ResetView()
{
    m_bAutoIndent = TRUE;
    m_bOvrMode = FALSE;
    // No caret can be on line -99, so the next typed character does not match this place and
    // starts an undo group of its own.
    m_ptLastChange = CPoint(0, -99);
}

void CCrystalEditWnd::AttachToBuffer(CCrystalTextBuffer* buffer)
{
    // A null buffer asks the window for its own one. If there is none either, the present buffer
    // and document stay attached.
    if (!buffer)
        buffer = LocateTextBuffer();
    if (!buffer)
        return;
    // The highlighter works on the old document, so it goes before the switch and a new one is
    // made for the new document.
    delete m_pHighlighter;
    m_pHighlighter = nullptr;
    m_pTextBuffer = buffer;
    setDocument(buffer->Document());
    // The tab distance is kept in the document's text options, so a newly set document needs it
    // applied again.
    SetTabSize(m_nTabSize);
    m_pHighlighter = new CCrystalHighlighter(this);
    m_pHighlighter->setDocument(buffer->Document());
    ResetView();
}

void CCrystalEditWnd::DetachFromBuffer()
{
    delete m_pHighlighter;
    m_pHighlighter = nullptr;
    m_pTextBuffer = nullptr;
    auto* empty = new QTextDocument(this);
    // QPlainTextEdit refuses a document that does not have this layout. The empty document takes
    // the place of the buffer's, so the view no longer depends on the buffer.
    empty->setDocumentLayout(new QPlainTextDocumentLayout(empty));
    setDocument(empty);
}

// --- Positions ---

CPoint CCrystalEditWnd::toChars(CPoint position) const
{
    const int line = std::clamp(position.y, 0, std::max(0, GetLineCount() - 1));
    return CPoint(CCrystalTextBuffer::CharIndexOfColumn(GetLineChars(line), position.x), line);
}

CPoint CCrystalEditWnd::toColumns(CPoint chars) const
{
    return CPoint(CCrystalTextBuffer::ColumnOfCharIndex(GetLineChars(chars.y), chars.x), chars.y);
}

QTextCursor CCrystalEditWnd::cursorAt(CPoint position) const
{
    const CPoint chars = toChars(position);
    QTextCursor cursor(document());
    const QTextBlock block = document()->findBlockByNumber(chars.y);
    // A block's length counts its paragraph separator: "abc" has length 4, so the largest index is
    // 3, the end of the text. Without the limit the cursor could land on the following line.
    cursor.setPosition(block.position() + std::min(chars.x, block.length() - 1));
    return cursor;
}

CPoint CCrystalEditWnd::positionOf(int documentPosition) const
{
    const QTextBlock block = document()->findBlock(documentPosition);
    return toColumns(CPoint(documentPosition - block.position(), block.blockNumber()));
}

int CCrystalEditWnd::GetLineCount() const
{
    return document()->blockCount();
}

QString CCrystalEditWnd::GetLineChars(int line) const
{
    const QTextBlock block = document()->findBlockByNumber(line);
    return block.isValid() ? block.text() : QString();
}

int CCrystalEditWnd::GetLineLength(int line) const
{
    return CCrystalTextBuffer::ColumnsOf(GetLineChars(line));
}

int CCrystalEditWnd::CharIndexOf(int line, int column) const
{
    // Columns and indices part at wide characters: after one wide character at the start of a
    // line, index 1 is column 2.
    return CCrystalTextBuffer::CharIndexOfColumn(GetLineChars(line), column);
}

int CCrystalEditWnd::ColumnOf(int line, int charIndex) const
{
    return CCrystalTextBuffer::ColumnOfCharIndex(GetLineChars(line), charIndex);
}

CPoint CCrystalEditWnd::GetCursorPos() const
{
    return positionOf(textCursor().position());
}

CPoint CCrystalEditWnd::GetAnchor() const
{
    return positionOf(textCursor().anchor());
}

void CCrystalEditWnd::SetCursorPos(CPoint position)
{
    placeCollapsed(position);
}

void CCrystalEditWnd::placeCollapsed(CPoint position)
{
    // Setting a cursor without an anchor drops the selection. It must come before EnsureVisible,
    // which ignores its argument and scrolls to the current caret.
    setTextCursor(cursorAt(position));
    EnsureVisible(position);
}

void CCrystalEditWnd::GetSelection(CPoint& start, CPoint& end) const
{
    const QTextCursor cursor = textCursor();
    start = positionOf(cursor.selectionStart());
    end = positionOf(cursor.selectionEnd());
}

void CCrystalEditWnd::SetSelection(CPoint start, CPoint end)
{
    // The anchor goes to start and the caret to end, so the caret finishes at the end that was
    // passed second, even if that one comes first in the text.
    QTextCursor cursor = cursorAt(start);
    cursor.setPosition(cursorAt(end).position(), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

bool CCrystalEditWnd::IsSelection() const
{
    return textCursor().hasSelection();
}

void CCrystalEditWnd::EnsureVisible(CPoint)
{
    ensureCursorVisible();
}

int CCrystalEditWnd::GetLineHeight() const
{
    return fontMetrics().lineSpacing();
}

void CCrystalEditWnd::SetTabSize(int size)
{
    // At least 1, because visualColumn and the tab commands divide by this size.
    m_nTabSize = std::max(1, size);
    setTabStopDistance(fontMetrics().horizontalAdvance(QLatin1Char(' ')) * m_nTabSize);
}

CPoint CCrystalEditWnd::TextToClient(CPoint position) const
{
    const QRect r = cursorRect(cursorAt(position));
    return CPoint(r.left(), r.top());
}

CPoint CCrystalEditWnd::ClientToText(CPoint point) const
{
    return positionOf(cursorForPosition(QPoint(point.x, point.y)).position());
}

// --- Text operations ---

bool CCrystalEditWnd::insertAt(CPoint position, const QString& text, int action, CPoint* end)
{
    if (!m_pTextBuffer)
        return false;
    const CPoint chars = toChars(position);
    CPoint charEnd;
    if (!m_pTextBuffer->InsertText(this, chars.y, chars.x, text, charEnd, action))
        return false;
    // Converted after the insertion, since the columns are counted on the new text. When the
    // insertion fails, *end keeps its value, so callers set it to the start position beforehand.
    if (end)
        *end = toColumns(charEnd);
    return true;
}

bool CCrystalEditWnd::deleteRange(CPoint start, CPoint end, int action)
{
    if (!m_pTextBuffer)
        return false;
    return m_pTextBuffer->DeleteText(this, toChars(start), toChars(end), action);
}

void CCrystalEditWnd::SetEditText(const QString& text, int clear)
{
    if (!m_pTextBuffer)
        return;
    // The remembered place belongs to the old text. Resetting it keeps the first character typed
    // into the new text out of an earlier undo group.
    m_ptLastChange = CPoint(0, -99);
    m_pTextBuffer->Clear(clear == 1);
    m_pTextBuffer->BeginUndoGroup();
    CPoint end;
    insertAt(CPoint(0, 0), text, CCrystalTextBuffer::CE_ACTION_PASTE, &end);
    m_pTextBuffer->FlushUndoGroup(this);
    placeCollapsed(CPoint(0, 0));
}

QString CCrystalEditWnd::GetEditText() const
{
    return m_pTextBuffer ? m_pTextBuffer->GetText() : QString();
}

void CCrystalEditWnd::ClearEditText()
{
    if (!m_pTextBuffer)
        return;
    m_ptLastChange = CPoint(0, -99);
    m_pTextBuffer->Clear(true);
    placeCollapsed(CPoint(0, 0));
}

BOOL CCrystalEditWnd::ReplaceSelText(const QString& text)
{
    if (!m_pTextBuffer)
        return FALSE;
    // Without a selection both ends are the caret, so the text is simply inserted there. Empty
    // text just deletes the selection. The caret ends up behind the new text, with nothing
    // selected.
    CPoint start, end;
    GetSelection(start, end);
    if (IsSelection())
        deleteRange(start, end, CCrystalTextBuffer::CE_ACTION_REPLACE);
    CPoint after = start;
    if (!text.isEmpty() && !insertAt(start, text, CCrystalTextBuffer::CE_ACTION_REPLACE, &after))
        return FALSE;
    placeCollapsed(after);
    return TRUE;
}

BOOL CCrystalEditWnd::ReplaceSelection(const QString& text)
{
    // Unlike ReplaceSelText, this needs a selection, and it leaves the replacement selected.
    if (!m_pTextBuffer || !IsSelection())
        return FALSE;
    CPoint start, end;
    GetSelection(start, end);
    deleteRange(start, end, CCrystalTextBuffer::CE_ACTION_REPLACE);
    CPoint after = start;
    if (!text.isEmpty())
        insertAt(start, text, CCrystalTextBuffer::CE_ACTION_REPLACE, &after);
    SetSelection(start, after);
    return TRUE;
}

BOOL CCrystalEditWnd::QueryEditable() const
{
    return m_pTextBuffer && !m_pTextBuffer->GetReadOnly();
}

BOOL CCrystalEditWnd::SetEditable(BOOL editable)
{
    if (!m_pTextBuffer)
        return FALSE;
    m_pTextBuffer->SetReadOnly(!editable);
    return TRUE;
}

BOOL CCrystalEditWnd::DeleteCurrentSelection()
{
    if (!IsSelection())
        return FALSE;
    CPoint start, end;
    // The ends are read before the caret is placed, because placing it drops the selection.
    GetSelection(start, end);
    placeCollapsed(start);
    deleteRange(start, end, CCrystalTextBuffer::CE_ACTION_DELSEL);
    placeCollapsed(start);
    return TRUE;
}

void CCrystalEditWnd::Copy()
{
    // QTextCursor separates lines with U+2029, which other programs would not show as a line
    // break, so the clipboard gets CR LF instead.
    if (IsSelection())
        QGuiApplication::clipboard()->setText(textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1String("\r\n")));
}

void CCrystalEditWnd::Cut()
{
    if (!QueryEditable() || !IsSelection())
        return;
    m_ptLastChange = CPoint(0, -99);
    // Copy reads the live selection, so it has to run before the caret is collapsed below.
    Copy();
    CPoint start, end;
    GetSelection(start, end);
    placeCollapsed(start);
    deleteRange(start, end, CCrystalTextBuffer::CE_ACTION_CUT);
    placeCollapsed(start);
}

void CCrystalEditWnd::Paste()
{
    if (!QueryEditable())
        return;
    m_ptLastChange = CPoint(0, -99);
    // The group covers both the deletion and the insertion, so one undo brings the replaced text
    // back.
    m_pTextBuffer->BeginUndoGroup();
    CPoint start, end;
    GetSelection(start, end);
    if (IsSelection())
        deleteRange(start, end, CCrystalTextBuffer::CE_ACTION_PASTE);
    CPoint after = start;
    const QString text = QGuiApplication::clipboard()->text();
    // With no text on the clipboard the selection is still deleted and the caret stays at its
    // start.
    if (!text.isEmpty())
        insertAt(start, text, CCrystalTextBuffer::CE_ACTION_PASTE, &after);
    placeCollapsed(after);
    m_pTextBuffer->FlushUndoGroup(this);
}

void CCrystalEditWnd::OnEditUndo()
{
    CPoint caret;
    // The buffer reports the caret as a character index, and it is converted once the text has
    // been restored, because the columns depend on that line's text.
    if (m_pTextBuffer && m_pTextBuffer->Undo(this, caret))
        placeCollapsed(toColumns(caret));
}

void CCrystalEditWnd::OnEditRedo()
{
    CPoint caret;
    if (m_pTextBuffer && m_pTextBuffer->Redo(this, caret))
        placeCollapsed(toColumns(caret));
}

CEditFindDlg* CCrystalEditWnd::FindDialog() const
{
    return m_pFindDlg.data();
}

void CCrystalEditWnd::OnEditReplace(bool replace)
{
    // Replacing needs editable text, while the find dialog also opens on read-only text.
    if (replace && !QueryEditable())
        return;
    // One dialog at a time: the open one is closed before the other kind takes its place.
    if (m_pFindDlg)
        m_pFindDlg->close();
    m_pFindDlg = new CEditFindDlg(this, replace);
    m_pFindDlg->show();
}

// --- Notifications ---

LRESULT CCrystalEditWnd::SendParentNotify(UINT code, int a, int b)
{
    // The record lives on the stack and its address goes out in lParam. That works because
    // SendMessage returns after the parent has handled it; a posted message would point at a dead
    // record.
    NMEDITWND record;
    record.hdr.hwndFrom = m_hWnd;
    record.hdr.idFrom = UINT_PTR(m_nCtrlId);
    record.hdr.code = code;
    record.a = a;
    record.b = b;
    const HWND parent = parentWidget() ? WindowFromObject(parentWidget()) : HWND(0);
    // A movement goes ahead unless someone says no.
    LRESULT result = code == EWN_MOVE_KEY ? 1 : 0;
    if (parent)
        result = SendMessage(parent, WM_NOTIFY, WPARAM(m_nCtrlId), reinterpret_cast<LPARAM>(&record));
    // The window's own override is asked last and, when it returns nonzero, its answer replaces
    // the parent's. For EWN_MOVE_KEY a final result of 0 stops the movement.
    LRESULT reflected = 0;
    if (OnReflect(code, a, b, &reflected))
        result = reflected;
    return result;
}

BOOL CCrystalEditWnd::OnReflect(UINT, int, int, LRESULT*)
{
    return FALSE;
}

void CCrystalEditWnd::SendChangeNotification()
{
    if (parentWidget()) {
        // The form a standard edit control uses: control id in the low word, EN_CHANGE in the high
        // word, window handle in lParam.
        if (const HWND parent = WindowFromObject(parentWidget()))
            SendMessage(parent, WM_COMMAND, MAKEWPARAM(WORD(m_nCtrlId), EN_CHANGE), LPARAM(HWND(m_hWnd)));
    }
    LRESULT ignored = 0;
    OnReflect(EN_CHANGE, 0, 0, &ignored);
}

void CCrystalEditWnd::onCursorMoved()
{
    const CPoint caret = GetCursorPos();
    // The text position is reported on each cursor signal. The pixel position follows only if it
    // differs from the last one sent, as scrolling can leave the caret at the same spot in the
    // window.
    SendParentNotify(EWN_CARET_PLACED, caret.x, caret.y);
    const QRect r = cursorRect();
    const CPoint client(r.left(), r.top());
    if (client != m_ptLastCaretClient) {
        m_ptLastCaretClient = client;
        SendParentNotify(EWN_CARET, client.x, client.y);
    }
}

void CCrystalEditWnd::scrollContentsBy(int dx, int dy)
{
    QPlainTextEdit::scrollContentsBy(dx, dy);
    // Sent after the base class has scrolled, with the scroll bar values of the new view.
    SendParentNotify(EWN_SCROLL, horizontalScrollBar()->value(), verticalScrollBar()->value());
}

LRESULT CCrystalEditWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Follows the convention that 0 means the command was handled; an unknown id gives 1.
    if (message == WM_COMMAND)
        return OnCmdMsg(LOWORD(wParam)) ? 0 : 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

BOOL CCrystalEditWnd::OnCmdMsg(UINT id, bool update)
{
    // With update set, the call merely asks whether a command is available and runs nothing.
    if (update)
        return id == ID_EDIT_COPY;
    switch (id) {
    case ID_EDIT_COPY: Copy(); return TRUE;
    case ID_EDIT_CUT: Cut(); return TRUE;
    case ID_EDIT_PASTE: Paste(); return TRUE;
    case ID_EDIT_UNDO: OnEditUndo(); return TRUE;
    case ID_EDIT_REDO: OnEditRedo(); return TRUE;
    case ID_EDIT_REPLACE: OnEditReplace(true); return TRUE;
    case ID_EDIT_FIND: OnEditReplace(false); return TRUE;
    case ID_EDIT_SELECT_ALL: selectAll(); return TRUE;
    case ID_EDIT_DELETE: OnEditDelete(); return TRUE;
    case ID_EDIT_DELETE_BACK: OnEditDeleteBack(); return TRUE;
    case ID_EDIT_TAB: OnEditTab(); return TRUE;
    case ID_EDIT_UNTAB: OnEditUntab(); return TRUE;
    case ID_EDIT_SWITCH_OVRMODE: OnEditSwitchOvrmode(); return TRUE;
    default: return FALSE;
    }
}

// --- Keys ---

BOOL CCrystalEditWnd::ProcessInput(HWND, UINT message, WPARAM, LPARAM) const
{
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    if (held & (Qt::ControlModifier | Qt::AltModifier))
        return FALSE;
    return message != WM_KEYDOWN;
}

int CCrystalEditWnd::ProcessKeyDown(UINT, LPARAM)
{
    return 0;
}

void CCrystalEditWnd::OnKeyDown(UINT key, LPARAM data)
{
    // The input filter is asked first; it never takes a key-down (FALSE for WM_KEYDOWN).
    if (ProcessInput(m_hWnd, WM_KEYDOWN, key, data))
        return;
    ProcessKeyDown(key, data);
    if (key == VK_CONTROL)
        m_nRememberedKey = int(VK_CONTROL);
    // The upper half of the key data holds the scan code and the flags; the repeat count in the
    // lower half is dropped.
    if (key == VK_F1 || key == VK_F1 + 1)
        SendParentNotify(EWN_CHAR, int(key), int(data >> 16));
}

void CCrystalEditWnd::OnKeyUp(UINT key, LPARAM data)
{
    if (ProcessInput(m_hWnd, WM_KEYDOWN, key, data))
        return;
    if (key == VK_SHIFT || key == VK_CONTROL)
        m_nRememberedKey = -1;
    ProcessKeyDown(key, data);
}

bool CCrystalEditWnd::RouteKeyPress(QKeyEvent* event)
{
    const UINT key = VirtualKeyOf(event->key());
    const LPARAM data = KeyMessageData(event);
    // The third argument marks the code as a key and not a character. The two overlap: VK_DELETE
    // is 0x2E, which is also '.', and VK_LEFT is 0x25, which is also '%'. Without the mark, typing
    // a full stop could delete text.
    if (isRoutedKey(key)) {
        OnChar(key, data, true);
        return true;
    }
    if (key == VK_SHIFT) {
        OnKeyDown(key, data);
        return true;
    }
    return false;
}

void CCrystalEditWnd::keyPressEvent(QKeyEvent* event)
{
    // Ctrl is remembered while it is held: a key-up of Ctrl that went to another window
    // does not leave it remembered.
    const UINT key = VirtualKeyOf(event->key());
    const LPARAM data = KeyMessageData(event);
    m_nRememberedKey = (event->modifiers() & Qt::ControlModifier) ? int(VK_CONTROL) : -1;
    if (RouteKeyPress(event))
        return;
    OnKeyDown(key, data);
    // These keys make no character, so there is nothing left to pass to OnChar.
    if (key == VK_CONTROL || key == VK_F1 || key == VK_F1 + 1)
        return;
    // The character the key makes: a control character while Ctrl is held.
    UINT code = 0;
    // Letters map to their control codes: Ctrl+C gives 3, which OnChar handles as copy, and Ctrl+Z
    // gives 26 (0x1A), undo.
    if ((event->modifiers() & Qt::ControlModifier) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        code = UINT(event->key() - Qt::Key_A + 1);
    else if (key == VK_BACK)
        code = 0x08;
    else if (!event->text().isEmpty() && !(event->modifiers() & Qt::ControlModifier))
        code = event->text().at(0).unicode();
    if (code != 0) {
        const QString text = event->text();
        OnChar(code, data);
        // The rest of a multi-character key text (a surrogate pair's second half).
        for (qsizetype i = 1; i < text.size() && code >= 0x20; ++i)
            OnChar(text.at(i).unicode(), data);
    }
}

void CCrystalEditWnd::keyReleaseEvent(QKeyEvent* event)
{
    const UINT key = VirtualKeyOf(event->key());
    OnKeyUp(key, KeyMessageData(event));
    if (key == VK_CONTROL && !(event->modifiers() & Qt::ControlModifier))
        m_nRememberedKey = -1;
}

void CCrystalEditWnd::OnChar(UINT code, LPARAM keyData, bool keyDown)
{
    // Keys are ignored while a mouse button is down, so that the text cannot change in the middle
    // of a mouse selection or drag.
    if (QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton))
        return;
    // This test stands before the shortcuts and the movement keys as well, so a read-only or
    // disabled window acts on none of them here. It also guarantees a buffer for typeEnter and
    // typeChar, which use it without a check.
    if (!QueryEditable() || !isEnabled())
        return;
    // The parent hears of the key before it takes effect, so it still sees the old text and caret.
    SendParentNotify(EWN_CHAR, int(code), int(keyData));

    if (m_nRememberedKey == int(VK_CONTROL) && !keyDown) {
        switch (code) {
        case 0x01: selectAll(); return;
        case 0x03: Copy(); return;
        case 0x06: OnEditReplace(false); return;
        case 0x16: Paste(); return;
        case 0x18: Copy(), Cut(); return;
        case 0x19: OnEditRedo(); return;
        case 0x1A: OnEditUndo(); return;
        // Ctrl+H and Ctrl+Backspace both arrive as 0x08; the key data tells them apart.
        case 0x08:
            // A first press of Ctrl+H opens the replace dialog; held down it deletes.
            if (keyData == 0x00230001)
                OnEditReplace(true);
            else
                OnEditDeleteBack();
            return;
        // Other control codes go on to the plain handling below: Ctrl+I (0x09) acts as Tab and
        // Ctrl+M (0x0D) as Enter.
        default: break;
        }
    }
    if (code == VK_RETURN) {
        typeEnter();
        return;
    }
    if (keyDown && code == VK_DELETE) {
        OnEditDelete();
        return;
    }
    if (keyDown && isMovementKey(code)) {
        moveCaret(code);
        return;
    }
    if (code == 0x08) {
        OnEditDeleteBack();
        return;
    }
    if (code == VK_TAB) {
        OnEditTab();
        return;
    }
    // What is left of the control codes, such as Escape (0x1B) or Ctrl+B (0x02), inserts nothing.
    if (code < 0x20)
        return;
    typeChar(QChar(char16_t(code)));
}

void CCrystalEditWnd::typeEnter()
{
    const CPoint caret = GetCursorPos();
    // In overwrite mode Enter changes no text and goes to the start of the next line. On the last
    // line there is none, so a line break is inserted as usual.
    if (m_bOvrMode && caret.y < GetLineCount() - 1) {
        placeCollapsed(CPoint(0, caret.y + 1));
        return;
    }
    m_pTextBuffer->BeginUndoGroup(false);
    CPoint start, end;
    GetSelection(start, end);
    if (IsSelection())
        deleteRange(start, end, CCrystalTextBuffer::CE_ACTION_TYPING);
    CPoint after = start;
    insertAt(start, QStringLiteral("\r\n"), CCrystalTextBuffer::CE_ACTION_TYPING, &after);
    placeCollapsed(after);
    m_pTextBuffer->FlushUndoGroup(this);
}

void CCrystalEditWnd::typeChar(QChar c)
{
    CPoint start, end;
    GetSelection(start, end);
    // Typing joins the previous undo group if it continues where the last character ended. After a
    // character typed at column 4 the place is column 5: another one there joins, while one typed
    // after a click elsewhere starts a new group.
    m_pTextBuffer->BeginUndoGroup(m_ptLastChange == end);
    if (IsSelection()) {
        deleteRange(start, end, CCrystalTextBuffer::CE_ACTION_TYPING);
    } else if (m_bOvrMode && start.x < GetLineLength(start.y)) {
        // The character under the caret, both columns of a wide one.
        const int index = CharIndexOf(start.y, start.x);
        deleteRange(start, CPoint(ColumnOf(start.y, index + 1), start.y), CCrystalTextBuffer::CE_ACTION_TYPING);
    }
    CPoint after = start;
    insertAt(start, QString(c), CCrystalTextBuffer::CE_ACTION_TYPING, &after);
    placeCollapsed(after);
    m_pTextBuffer->FlushUndoGroup(this);
    m_ptLastChange = after;
    m_nLastTypedChar = c.unicode();
}

void CCrystalEditWnd::moveCaret(UINT key)
{
    // Asked before anything moves; an answer of 0 leaves the caret and the selection as they are.
    if (SendParentNotify(EWN_MOVE_KEY, int(key), 1) == 0)
        return;
    CPoint caret = GetCursorPos();
    // True for the second column of a wide character, where the caret must not rest.
    const auto trail = [this](CPoint p) { return CCrystalTextBuffer::IsTrailColumn(GetLineChars(p.y), p.x); };
    switch (key) {
    case VK_LEFT:
        if (caret.x > 0) {
            // With a wide character on columns 2 and 3, going left from 4 reaches 3, a trail
            // column, and so goes on to 2. At column 0 the caret goes to the end of the line
            // above.
            --caret.x;
            if (trail(caret))
                --caret.x;
        } else if (caret.y > 0) {
            --caret.y;
            caret.x = GetLineLength(caret.y);
        }
        break;
    case VK_RIGHT:
        if (caret.x < GetLineLength(caret.y)) {
            // The mirror case: from 2 the step to 3 is carried on to 4. At the end of a line the
            // caret stays there and does not go down to the next one.
            ++caret.x;
            if (trail(caret))
                ++caret.x;
        }
        break;
    case VK_HOME: caret.x = 0; break;
    case VK_END: caret.x = GetLineLength(caret.y); break;
    case VK_UP:
    case VK_DOWN:
        if ((key == VK_UP && caret.y == 0) || (key == VK_DOWN && caret.y >= GetLineCount() - 1))
            break;
        // The column is kept across lines of different content. If it falls inside a wide
        // character the caret goes behind it, for example from 3 to 4, and on a shorter line it
        // stops at the end.
        caret.y += key == VK_UP ? -1 : 1;
        if (trail(caret))
            ++caret.x;
        caret.x = std::min(caret.x, GetLineLength(caret.y));
        break;
    default: break; // PgUp and PgDn leave the caret where it is
    }
    // The caret is placed without an anchor, so a movement key drops the selection.
    placeCollapsed(caret);
    m_ptLastChange = caret;
    m_nLastTypedChar = int(key);
}

// --- Tabs and deleting ---

bool CCrystalEditWnd::blockSelection(CPoint& start, CPoint& end) const
{
    GetSelection(start, end);
    if (!IsSelection() || start.y == end.y)
        return false;
    start.x = 0;
    if (end.x != 0) {
        if (end.y < GetLineCount() - 1)
            end = CPoint(0, end.y + 1);
        else
            end.x = GetLineLength(end.y);
    }
    return true;
}

int CCrystalEditWnd::visualColumn(int line, int column) const
{
    const QString text = GetLineChars(line);
    int visual = 0;
    // Counts columns as they appear on screen, with a tab reaching to the next stop. With tab size
    // 4, "a" followed by a tab gives 1, then (1 / 4 + 1) * 4 = 4.
    for (int i = 0; i < text.size() && ColumnOf(line, i) < column; ++i)
        visual = text[i] == u'\t' ? (visual / m_nTabSize + 1) * m_nTabSize : visual + CCrystalTextBuffer::ColumnWidth(text[i]);
    return visual;
}

void CCrystalEditWnd::indentBlock(bool untab)
{
    // The result is not tested: callers come here after blockSelection has returned true.
    CPoint start, end;
    blockSelection(start, end);
    m_ptLastChange = CPoint(0, -99);
    m_pTextBuffer->BeginUndoGroup();
    const int lastLine = end.x == 0 ? end.y - 1 : end.y;
    for (int line = start.y; line <= lastLine; ++line) {
        if (!untab) {
            insertAt(CPoint(0, line), QStringLiteral("\t"), CCrystalTextBuffer::CE_ACTION_INDENT, nullptr);
            continue;
        }
        const QString text = GetLineChars(line);
        int n = 0;
        // Takes away one level: up to a tab size of spaces, or fewer spaces and the tab after
        // them. With size 4, six spaces lose four, and two spaces and a tab lose all three
        // characters. A line without leading blanks is left alone.
        while (n < text.size() && n < m_nTabSize && text[n] == u' ')
            ++n;
        if (n < text.size() && text[n] == u'\t' && n < m_nTabSize)
            ++n;
        if (n > 0)
            deleteRange(CPoint(0, line), CPoint(n, line), CCrystalTextBuffer::CE_ACTION_INDENT);
    }
    // The last line may have changed its length, so it is measured again. The lines stay selected,
    // so the command can be repeated.
    const CPoint blockEnd = end.x == 0 ? end : CPoint(GetLineLength(end.y), end.y);
    SetSelection(start, blockEnd);
    m_pTextBuffer->FlushUndoGroup(this);
}

void CCrystalEditWnd::OnEditTab()
{
    if (!QueryEditable())
        return;
    CPoint start, end;
    // Lines selected as a block are indented. Otherwise overwrite mode just moves the caret within
    // the line, and insert mode puts in a tab, replacing a selection inside one line.
    if (blockSelection(start, end)) {
        indentBlock(false);
        return;
    }
    const CPoint caret = GetCursorPos();
    if (m_bOvrMode && caret.x < GetLineLength(caret.y)) {
        // To the next tab stop, stopping after a tab or at the line's end.
        const QString text = GetLineChars(caret.y);
        // With tab size 4, visual column 6 leaves 2 steps to the stop at 8; a caret already on 8
        // takes 4 steps to 12.
        int steps = m_nTabSize - visualColumn(caret.y, caret.x) % m_nTabSize;
        int index = CharIndexOf(caret.y, caret.x);
        while (steps-- > 0 && index < text.size()) {
            if (text[index++] == u'\t')
                break;
        }
        placeCollapsed(CPoint(ColumnOf(caret.y, index), caret.y));
        return;
    }
    m_pTextBuffer->BeginUndoGroup();
    GetSelection(start, end);
    if (IsSelection())
        deleteRange(start, end, CCrystalTextBuffer::CE_ACTION_TYPING);
    CPoint after = start;
    insertAt(start, QStringLiteral("\t"), CCrystalTextBuffer::CE_ACTION_TYPING, &after);
    placeCollapsed(after);
    m_pTextBuffer->FlushUndoGroup(this);
}

void CCrystalEditWnd::OnEditUntab()
{
    if (!QueryEditable())
        return;
    CPoint start, end;
    // A block loses one level of indentation. Without a block nothing is deleted: the caret goes
    // back to a tab stop.
    if (blockSelection(start, end)) {
        indentBlock(true);
        return;
    }
    const CPoint caret = GetCursorPos();
    if (caret.x == 0)
        return;
    // To the previous tab stop (one further from a caret on a stop).
    const int visual = visualColumn(caret.y, caret.x);
    // With tab size 4, visual column 6 gives target 4, and 8, being a stop itself, also gives 4.
    const int target = visual % m_nTabSize == 0 ? visual - m_nTabSize : visual - visual % m_nTabSize;
    int column = caret.x;
    // The target is a screen column, so the text column is found by stepping back until its screen
    // column is no longer beyond it. A tab in between can cover several screen columns in one
    // step.
    while (column > 0 && visualColumn(caret.y, column) > target)
        --column;
    placeCollapsed(CPoint(column, caret.y));
}

void CCrystalEditWnd::OnEditDelete()
{
    if (!QueryEditable())
        return;
    if (IsSelection()) {
        CPoint start, end;
        GetSelection(start, end);
        // The caret is placed before and after the deletion: first off the range that is about to
        // go, then at its start whatever the edit did to the cursor.
        placeCollapsed(start);
        deleteRange(start, end, CCrystalTextBuffer::CE_ACTION_DELETE);
        placeCollapsed(start);
        return;
    }
    const CPoint caret = GetCursorPos();
    CPoint end = caret;
    // Removes the character at the caret, with both columns of a wide one. At the end of a line
    // the range runs to the start of the next line, which joins the two; at the end of the last
    // line there is nothing to remove.
    if (caret.x < GetLineLength(caret.y))
        end.x = ColumnOf(caret.y, CharIndexOf(caret.y, caret.x) + 1);
    else if (caret.y < GetLineCount() - 1)
        end = CPoint(0, caret.y + 1);
    else
        return;
    placeCollapsed(caret);
    deleteRange(caret, end, CCrystalTextBuffer::CE_ACTION_DELETE);
    placeCollapsed(caret);
}

void CCrystalEditWnd::OnEditDeleteBack()
{
    if (!QueryEditable())
        return;
    if (IsSelection()) {
        OnEditDelete();
        return;
    }
    const CPoint caret = GetCursorPos();
    CPoint start = caret;
    if (caret.x > 0) {
        // Column caret.x - 1 may be the second half of a wide character. Going through the index
        // finds its first column: with the character on 2 and 3 and the caret at 4, the deletion
        // starts at 2.
        start.x = ColumnOf(caret.y, CharIndexOf(caret.y, caret.x - 1));
    } else if (caret.y > 0 && !m_bDisableBSAtSOL) {
        // At the start of a line the range covers just the line break, so the line is joined to
        // the one above, unless m_bDisableBSAtSOL forbids it.
        start = CPoint(GetLineLength(caret.y - 1), caret.y - 1);
    } else {
        return;
    }
    placeCollapsed(start);
    deleteRange(start, caret, CCrystalTextBuffer::CE_ACTION_BACKSPACE);
    placeCollapsed(start);
}

void CCrystalEditWnd::OnEditOperation(int action, const QString& text)
{
    // Automatic indentation answers a typed line break alone; pasted or dropped text keeps the
    // blanks it came with.
    if (!m_bAutoIndent || m_bOvrMode || action != CCrystalTextBuffer::CE_ACTION_TYPING || text != QLatin1String("\n"))
        return;
    const CPoint caret = GetCursorPos();
    if (caret.y == 0)
        return;
    // The caret is already on the new line, so the line it left is one above. Its leading blanks
    // are copied as they are: after a tab and two spaces the new line starts with the same three
    // characters.
    const QString indent = leadingBlanks(GetLineChars(caret.y - 1));
    if (indent.isEmpty())
        return;
    // Part of the line break's undo step.
    m_pTextBuffer->BeginUndoGroup(true);
    CPoint after = caret;
    insertAt(caret, indent, CCrystalTextBuffer::CE_ACTION_AUTOINDENT, &after);
    m_pTextBuffer->FlushUndoGroup(nullptr);
    placeCollapsed(after);
}

// --- Colours ---

DWORD CCrystalEditWnd::ParseLine(DWORD cookie, int, TEXTBLOCK*, int& count)
{
    // No language here: no coloured blocks are reported, and of the state passed from line to line
    // just the COOKIE_EXT_COMMENT bit survives.
    count = 0;
    return cookie & COOKIE_EXT_COMMENT;
}

COLORREF CCrystalEditWnd::GetColor(int index) const
{
    switch (index) {
    case COLORINDEX_WHITESPACE:
    case COLORINDEX_BKGND: return GetSysColor(COLOR_WINDOW);
    case COLORINDEX_NORMALTEXT: return GetSysColor(COLOR_WINDOWTEXT);
    case COLORINDEX_SELMARGIN: return GetSysColor(COLOR_SCROLLBAR);
    case COLORINDEX_SELBKGND: return 0x000000;
    case COLORINDEX_SELTEXT: return 0xFFFFFF;
    case COLORINDEX_KEYWORD: return RGB(0, 0, 255);
    case COLORINDEX_COREFUNCTION: return RGB(128, 64, 64);
    case COLORINDEX_LISTFUNCTION: return RGB(165, 42, 42);
    case COLORINDEX_COMMENT: return RGB(0, 128, 0);
    case COLORINDEX_NUMBER: return RGB(0, 128, 128);
    case COLORINDEX_OPERATOR:
    case COLORINDEX_ERROR: return RGB(255, 0, 0);
    case COLORINDEX_BASEFUNCTION: return RGB(255, 0, 0);
    case COLORINDEX_MATHFUNCTION: return RGB(255, 0, 255);
    case COLORINDEX_DATAVARIABLE: return RGB(162, 40, 202);
    case COLORINDEX_STRING: return RGB(128, 0, 0);
    case COLORINDEX_PREPROCESSOR: return RGB(0, 0, 255);
    // An index not listed above gets the same colour as a string.
    default: return RGB(128, 0, 0);
    }
}

void CCrystalEditWnd::RecolourAll()
{
    // The highlighter exists only while a buffer is attached; without one there is nothing to
    // recolour.
    if (m_pHighlighter)
        m_pHighlighter->rehighlight();
}

// --- Context menu ---

void CCrystalEditWnd::FillContextMenu(QMenu* menu)
{
    // Leaves the menu empty, and contextMenuEvent then shows none. The test also ensures that the
    // buffer used below exists.
    if (!isEnabled() || !QueryEditable())
        return;
    const auto add = [this, menu](const char16_t* text, UINT id) {
        QAction* action = menu->addAction(QString::fromUtf16(text));
        connect(action, &QAction::triggered, this, [this, id] { OnCmdMsg(id); });
    };
    const bool undo = m_pTextBuffer->CanUndo();
    const bool redo = m_pTextBuffer->CanRedo();
    if (undo)
        add(u"실행취소(Ctrl+Z)", ID_EDIT_UNDO);
    if (redo)
        add(u"재실행(Ctrl+Y)", ID_EDIT_REDO);
    if (undo || redo)
        menu->addSeparator();
    const bool text = !m_pTextBuffer->IsEmpty();
    // Copy and cut are offered whenever there is text. With no selection the commands do nothing.
    if (text) {
        add(u"복사(Ctrl+C)", ID_EDIT_COPY);
        add(u"잘라내기(Ctrl+X)", ID_EDIT_CUT);
    }
    add(u"붙여넣기(Ctrl+V)", ID_EDIT_PASTE);
    if (text) {
        menu->addSeparator();
        add(u"모두선택(Ctrl+A)", ID_EDIT_SELECT_ALL);
        menu->addSeparator();
        add(u"찾기(Ctrl+F)", ID_EDIT_FIND);
        add(u"바꾸기(Ctrl+H)", ID_EDIT_REPLACE);
    }
}

void CCrystalEditWnd::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    FillContextMenu(&menu);
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
}

// --- Mouse and drag and drop ---

void CCrystalEditWnd::mousePressEvent(QMouseEvent* event)
{
    // The middle button's paste of the selection would change the text outside the
    // window's undo groups.
    if (event->button() == Qt::MiddleButton)
        return;
    // A press inside the selection may begin a drag or be a plain click. It is kept from the base
    // class, which would drop the selection, until a move or the release decides.
    if (event->button() == Qt::LeftButton && IsSelection() && !m_bDisableDragAndDrop) {
        const int at = cursorForPosition(event->position().toPoint()).position();
        const QTextCursor selection = textCursor();
        if (at >= selection.selectionStart() && at < selection.selectionEnd()) {
            m_bDragPending = true;
            m_ptDragStart = event->position().toPoint();
            return;
        }
    }
    QPlainTextEdit::mousePressEvent(event);
}

void CCrystalEditWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragPending && (event->buttons() & Qt::LeftButton)) {
        // Small movements are swallowed, so that a shaky click neither starts a drag nor changes
        // the selection.
        if ((event->position().toPoint() - m_ptDragStart).manhattanLength() < QApplication::startDragDistance())
            return;
        m_bDragPending = false;
        BeginOwnDrag();
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setText(m_draggedText.selectedText().replace(QChar::ParagraphSeparator, QLatin1String("\r\n")));
        drag->setMimeData(data);
        // exec returns after the drop, so a drop into this same window has already run DoDropText
        // when EndOwnDrag decides about the source text.
        EndOwnDrag(drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction));
        return;
    }
    QPlainTextEdit::mouseMoveEvent(event);
}

void CCrystalEditWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        return;
    if (m_bDragPending) {
        m_bDragPending = false;
        // No drag came of the press, so it was a click: the caret goes there and the selection is
        // dropped, as the withheld press would have done.
        setTextCursor(cursorForPosition(event->position().toPoint()));
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(event);
}

void CCrystalEditWnd::BeginOwnDrag()
{
    // A QTextCursor follows edits of its document. If characters 10 to 15 are dropped at 3, the
    // five inserted before them shift the cursor to 15 to 20, and EndOwnDrag still deletes the
    // right text.
    m_draggedText = textCursor();
    m_bDraggingText = true;
    m_bDroppedInside = false;
}

void CCrystalEditWnd::EndOwnDrag(Qt::DropAction action)
{
    // After a move the dragged text goes, unless it was dropped onto itself.
    if (action == Qt::MoveAction && !m_bDroppedInside && m_draggedText.hasSelection() && QueryEditable()) {
        deleteRange(positionOf(m_draggedText.selectionStart()), positionOf(m_draggedText.selectionEnd()),
                    CCrystalTextBuffer::CE_ACTION_DRAGDROP);
    }
    m_bDraggingText = false;
    m_draggedText = QTextCursor();
}

void CCrystalEditWnd::ShowDropIndicator(CPoint point)
{
    // The caret is saved and hidden once, when the indicator appears; later calls just move the
    // drop position. The width of 0 hides the normal caret while paintEvent draws a bar at that
    // position.
    if (!m_bDropIndicator) {
        m_bDropIndicator = TRUE;
        m_ptSavedCaretPos = GetCursorPos();
        setCursorWidth(0);
    }
    m_ptDropPos = ClientToText(point);
    viewport()->update();
}

void CCrystalEditWnd::HideDropIndicator()
{
    if (!m_bDropIndicator)
        return;
    m_bDropIndicator = FALSE;
    setCursorWidth(1);
    viewport()->update();
}

BOOL CCrystalEditWnd::DoDropText(const QMimeData* data, CPoint point)
{
    // FALSE means nothing was inserted, and dropEvent then ignores the drop.
    if (!data || !data->hasText() || !QueryEditable() || m_bDisableDragAndDrop)
        return FALSE;
    const CPoint at = ClientToText(point);
    if (m_bDraggingText && m_draggedText.hasSelection()) {
        const int position = cursorAt(at).position();
        // Both edges count as inside, since moving text to its own start or end would change
        // nothing.
        if (position >= m_draggedText.selectionStart() && position <= m_draggedText.selectionEnd()) {
            // Onto the dragged text itself: only the caret moves.
            m_bDroppedInside = true;
            placeCollapsed(at);
            return FALSE;
        }
    }
    CPoint end = at;
    m_pTextBuffer->BeginUndoGroup();
    insertAt(at, data->text(), CCrystalTextBuffer::CE_ACTION_DRAGDROP, &end);
    // The dropped text is left selected, which also puts the caret behind it.
    SetSelection(at, end);
    m_pTextBuffer->FlushUndoGroup(this);
    return TRUE;
}

BOOL CCrystalEditWnd::DoDragScroll(CPoint point)
{
    const QRect area = viewport()->rect();
    // The outer five pixels or so of the view scroll it: -1 towards the start, 1 towards the end,
    // 0 in the middle.
    const int dy = point.y < area.top() + 5 ? -1 : point.y >= area.bottom() - 5 ? 1 : 0;
    const int dx = point.x < area.left() + 5 ? -1 : point.x >= area.right() - 5 ? 1 : 0;
    QScrollBar* vertical = verticalScrollBar();
    QScrollBar* horizontal = horizontalScrollBar();
    const bool canScroll = (dy < 0 && vertical->value() > vertical->minimum()) || (dy > 0 && vertical->value() < vertical->maximum())
                           || (dx < 0 && horizontal->value() > horizontal->minimum())
                           || (dx > 0 && horizontal->value() < horizontal->maximum());
    // Nothing moves if the view is already at its limit in the direction asked for, for instance
    // with the pointer at the upper edge and the first line showing.
    if (!canScroll)
        return FALSE;
    const bool shown = m_bDropIndicator;
    // The indicator is taken down for the scroll and shown again for the same pointer position,
    // because other text now lies under it.
    HideDropIndicator();
    vertical->setValue(vertical->value() + dy);
    // The vertical bar counts lines but the horizontal one pixels, so a sideways step is
    // multiplied by a character's width.
    horizontal->setValue(horizontal->value() + dx * fontMetrics().horizontalAdvance(QLatin1Char('x')));
    if (shown)
        ShowDropIndicator(point);
    return TRUE;
}

void CCrystalEditWnd::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void CCrystalEditWnd::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasText() && QueryEditable() && !m_bDisableDragAndDrop) {
        ShowDropIndicator(CPoint(event->position().toPoint()));
        // dragEnterEvent comes through here too; the view scrolls on real movement, not on
        // entering.
        if (event->type() == QEvent::DragMove)
            DoDragScroll(CPoint(event->position().toPoint()));
        event->setDropAction((event->modifiers() & Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction);
        event->accept();
        return;
    }
    HideDropIndicator();
    event->ignore();
}

void CCrystalEditWnd::dragLeaveEvent(QDragLeaveEvent*)
{
    HideDropIndicator();
}

void CCrystalEditWnd::dropEvent(QDropEvent* event)
{
    HideDropIndicator();
    // Chosen again from the keys held at the drop. The action set here is what the source gets
    // back, and a move makes it delete its text.
    const Qt::DropAction action = (event->modifiers() & Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction;
    if (DoDropText(event->mimeData(), CPoint(event->position().toPoint()))) {
        event->setDropAction(action);
        event->accept();
    } else {
        event->ignore();
    }
}

void CCrystalEditWnd::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    if (!m_bDropIndicator)
        return;
    // The bar is drawn over the finished text, on the viewport, since that is the widget the text
    // is painted on.
    const QRect r = cursorRect(cursorAt(m_ptDropPos));
    QPainter painter(viewport());
    painter.fillRect(QRect(r.left(), r.top(), 2, GetLineHeight()), Qt::black);
}

// --- Input-method composition ---

void CCrystalEditWnd::inputMethodEvent(QInputMethodEvent* event)
{
    if (!QueryEditable()) {
        event->ignore();
        return;
    }
    // One event can carry both a finished text and the start of the next, so the commit is dealt
    // with first and the new composition then begins behind it. A commit without an earlier
    // preedit starts a composition just to have an undo group open.
    if (!event->commitString().isEmpty()) {
        if (!m_bComposing)
            startComposition();
        finishComposition(event->commitString());
        endComposition();
    }
    if (!event->preeditString().isEmpty()) {
        if (!m_bComposing)
            startComposition();
        updateComposition(event->preeditString());
    } else if (m_bComposing) {
        // Composition given up: the syllable shown goes.
        if (m_nComposed > 0) {
            const CPoint caret = GetCursorPos();
            const int index = CharIndexOf(caret.y, caret.x);
            deleteRange(caret, CPoint(ColumnOf(caret.y, index + m_nComposed), caret.y), CCrystalTextBuffer::CE_ACTION_IMECOMPOSITION);
            m_nComposed = 0;
        }
        endComposition();
    }
    event->accept();
}

void CCrystalEditWnd::startComposition()
{
    // The group stays open across the following input-method events until endComposition flushes
    // it, so the provisional text and the final one belong to one undo group.
    if (!m_bComposing)
        m_pTextBuffer->BeginUndoGroup();
    m_bComposing = true;
    m_bFirstUpdate = true;
    m_nComposed = 0;
}

void CCrystalEditWnd::updateComposition(const QString& text)
{
    // The provisional text is real text in the buffer, placed after the caret and at most two
    // UTF-16 units long. Each update removes the m_nComposed units of the one before and inserts
    // its own: going from one unit to another deletes 1 and inserts 1 at the same place.
    const QString syllable = text.left(2);
    CPoint start, end;
    GetSelection(start, end);
    if (IsSelection()) {
        // Overwriting happens on the first update alone. Later ones replace the provisional text,
        // and without this test each of them would eat another character of the line.
        deleteRange(start, end, CCrystalTextBuffer::CE_ACTION_TYPING);
    } else if (m_bFirstUpdate && m_bOvrMode && start.x < GetLineLength(start.y)) {
        deleteRange(start, CPoint(ColumnOf(start.y, CharIndexOf(start.y, start.x) + 1), start.y),
                    CCrystalTextBuffer::CE_ACTION_TYPING);
    }
    if (!m_bFirstUpdate && m_nComposed > 0) {
        const int index = CharIndexOf(start.y, start.x);
        deleteRange(start, CPoint(ColumnOf(start.y, index + m_nComposed), start.y), CCrystalTextBuffer::CE_ACTION_IMECOMPOSITION);
    }
    m_bFirstUpdate = false;
    insertAt(start, syllable, CCrystalTextBuffer::CE_ACTION_IMECOMPOSITION, nullptr);
    m_nComposed = int(syllable.size());
    // The caret stays before the syllable being composed.
    placeCollapsed(start);
}

void CCrystalEditWnd::finishComposition(const QString& text)
{
    m_bFirstUpdate = true;
    CPoint caret = GetCursorPos();
    if (IsSelection()) {
        CPoint start, end;
        GetSelection(start, end);
        deleteRange(start, end, CCrystalTextBuffer::CE_ACTION_TYPING);
        caret = start;
    }
    // The caret still stands before the provisional text, so its units are the next m_nComposed
    // ones. They go before the final text is inserted, or both would remain.
    if (m_nComposed > 0) {
        const int index = CharIndexOf(caret.y, caret.x);
        deleteRange(caret, CPoint(ColumnOf(caret.y, index + m_nComposed), caret.y), CCrystalTextBuffer::CE_ACTION_IMECOMPOSITION);
        m_nComposed = 0;
    }
    CPoint after = caret;
    insertAt(caret, text.left(1), CCrystalTextBuffer::CE_ACTION_TYPING, &after);
    if (text.size() > 1) {
        // The first update made room for one character, so in overwrite mode a longer commit
        // removes one more before the rest is inserted.
        if (m_bOvrMode && after.x < GetLineLength(after.y))
            deleteRange(after, CPoint(ColumnOf(after.y, CharIndexOf(after.y, after.x) + 1), after.y), CCrystalTextBuffer::CE_ACTION_TYPING);
        insertAt(after, text.mid(1), CCrystalTextBuffer::CE_ACTION_TYPING, &after);
    }
    placeCollapsed(after);
    m_ptLastChange = after;
    // Needs text that is not empty, which inputMethodEvent checks before calling.
    m_nLastTypedChar = text.at(text.size() - 1).unicode();
}

void CCrystalEditWnd::endComposition()
{
    // Closes the group opened by startComposition, and does so once: without a composition under
    // way there is nothing to flush.
    if (m_bComposing)
        m_pTextBuffer->FlushUndoGroup(this);
    m_bComposing = false;
    m_nComposed = 0;
    placeCollapsed(GetCursorPos());
}
