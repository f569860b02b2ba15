#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QList>
#include <QString>
#include <QStringView>

class CCrystalEditWnd;
class QTextDocument;

// The text of an edit window: lines and the undo history. Positions here are character
// positions (x the character index in the line, y the line); the edit window converts them
// to its columns, in which a character above U+00FF takes two.
//
// Changes are collected into undo groups: BeginUndoGroup opens one, FlushUndoGroup closes
// it, tells the window that made it (OnEditOperation with the group's last action and
// text) and sends the window's parent EN_CHANGE. A change made while no group is open is a
// group of its own. A group begun with merge joins the group before it, so that typing
// undoes as one step. Input-method composition changes the text without an undo record.
class KAVRA_EXPORT CCrystalTextBuffer {
public:
    enum Action : int {
        CE_ACTION_UNKNOWN = 0,
        CE_ACTION_PASTE = 1,
        CE_ACTION_DELSEL = 2,
        CE_ACTION_CUT = 3,
        CE_ACTION_TYPING = 4,
        CE_ACTION_BACKSPACE = 5,
        CE_ACTION_INDENT = 6,
        CE_ACTION_DRAGDROP = 7,
        CE_ACTION_REPLACE = 8,
        CE_ACTION_DELETE = 9,
        CE_ACTION_AUTOINDENT = 10,
        CE_ACTION_IMECOMPOSITION = 11,
    };

    CCrystalTextBuffer();
    ~CCrystalTextBuffer();
    CCrystalTextBuffer(const CCrystalTextBuffer&) = delete;
    CCrystalTextBuffer& operator=(const CCrystalTextBuffer&) = delete;

    // The document the window shows.
    QTextDocument* Document() const { return m_pDocument; }

    // A new empty text without history.
    void InitNew();
    // Empties the text, with the undo history when withHistory.
    void Clear(bool withHistory);
    void FreeAll() { Clear(true); }

    bool GetReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }

    int GetLineCount() const;
    QString GetLineChars(int line) const;
    // Characters of the line.
    int GetLineLength(int line) const;
    bool IsEmpty() const;
    // The whole text, lines separated by "\r\n".
    QString GetText() const;
    // The text from start to end (character positions), lines separated by "\r\n".
    QString GetText(CPoint start, CPoint end) const;

    // Inserts text (any of "\r\n", "\n" and "\r" breaks a line) at (pos, line); end is where
    // it ends. False when read-only.
    bool InsertText(CCrystalEditWnd* source, int line, int pos, const QString& text, CPoint& end, int action);
    // Deletes from start to end. False when read-only or the range is empty.
    bool DeleteText(CCrystalEditWnd* source, CPoint start, CPoint end, int action);

    void BeginUndoGroup(bool merge = false);
    void FlushUndoGroup(CCrystalEditWnd* source);
    bool CanUndo() const;
    bool CanRedo() const;
    // Undoes the last group (redoes the next); caret is where the caret goes.
    bool Undo(CCrystalEditWnd* source, CPoint& caret);
    bool Redo(CCrystalEditWnd* source, CPoint& caret);
    // The number of groups that undo can take back.
    int GetUndoCount() const { return m_nUndoPosition; }

    // The column model: a character above U+00FF takes two columns.
    static int ColumnWidth(QChar c) { return c.unicode() > 0xFF ? 2 : 1; }
    static int ColumnsOf(QStringView text);
    // The character that holds the column (a column inside a wide character gives that
    // character); the line's length for a column at or past its end.
    static int CharIndexOfColumn(QStringView line, int column);
    static int ColumnOfCharIndex(QStringView line, int index);
    // True when the column is the second half of a wide character.
    static bool IsTrailColumn(QStringView line, int column);

private:
    struct UndoRecord {
        bool insert = true;
        CPoint start;
        CPoint end;
        QString text;
        int action = CE_ACTION_UNKNOWN;
    };
    using UndoGroup = QList<UndoRecord>;

    int absolute(CPoint position) const;
    CPoint clampPosition(CPoint position) const;
    CPoint insertRaw(CPoint at, const QString& text);
    void deleteRaw(CPoint start, CPoint end);
    void addRecord(CCrystalEditWnd* source, UndoRecord record);
    void closeGroup(CCrystalEditWnd* source);

    QTextDocument* m_pDocument = nullptr;
    bool m_bReadOnly = false;
    QList<UndoGroup> m_undo;
    int m_nUndoPosition = 0; // groups before it are done, from it on undone
    int m_nGroupDepth = 0;
    bool m_bMergeGroup = false;
    UndoGroup m_openGroup;
};
