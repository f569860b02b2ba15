#include "ChartKernel/CrystalTextBuffer.h"

#include "ChartKernel/CrystalEditWnd.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// Every line break the text may hold becomes one '\n' (a block of the document).
QString normalisedBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

bool before(CPoint a, CPoint b)
{
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

} // namespace

CCrystalTextBuffer::CCrystalTextBuffer() : m_pDocument(new QTextDocument)
{
    m_pDocument->setDocumentLayout(new QPlainTextDocumentLayout(m_pDocument));
    // The history is ours; the document keeps none.
    m_pDocument->setUndoRedoEnabled(false);
}

CCrystalTextBuffer::~CCrystalTextBuffer()
{
    delete m_pDocument;
}

void CCrystalTextBuffer::InitNew()
{
    Clear(true);
    m_bReadOnly = false;
}

void CCrystalTextBuffer::Clear(bool withHistory)
{
    m_pDocument->clear();
    if (withHistory) {
        m_undo.clear();
        m_nUndoPosition = 0;
        m_openGroup.clear();
        m_nGroupDepth = 0;
    }
}

int CCrystalTextBuffer::GetLineCount() const
{
    return m_pDocument->blockCount();
}

QString CCrystalTextBuffer::GetLineChars(int line) const
{
    const QTextBlock block = m_pDocument->findBlockByNumber(line);
    return block.isValid() ? block.text() : QString();
}

int CCrystalTextBuffer::GetLineLength(int line) const
{
    const QTextBlock block = m_pDocument->findBlockByNumber(line);
    return block.isValid() ? block.length() - 1 : 0;
}

bool CCrystalTextBuffer::IsEmpty() const
{
    return m_pDocument->isEmpty();
}

QString CCrystalTextBuffer::GetText() const
{
    QStringList lines;
    for (QTextBlock block = m_pDocument->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines.join(QLatin1String("\r\n"));
}

QString CCrystalTextBuffer::GetText(CPoint start, CPoint end) const
{
    start = clampPosition(start);
    end = clampPosition(end);
    if (before(end, start))
        std::swap(start, end);
    QTextCursor cursor(m_pDocument);
    cursor.setPosition(absolute(start));
    cursor.setPosition(absolute(end), QTextCursor::KeepAnchor);
    return normalisedBreaks(cursor.selectedText()).replace(u'\n', QLatin1String("\r\n"));
}

CPoint CCrystalTextBuffer::clampPosition(CPoint position) const
{
    const int lines = GetLineCount();
    position.y = std::clamp(position.y, 0, std::max(0, lines - 1));
    position.x = std::clamp(position.x, 0, GetLineLength(position.y));
    return position;
}

int CCrystalTextBuffer::absolute(CPoint position) const
{
    const CPoint at = clampPosition(position);
    return m_pDocument->findBlockByNumber(at.y).position() + at.x;
}

CPoint CCrystalTextBuffer::insertRaw(CPoint at, const QString& text)
{
    at = clampPosition(at);
    QTextCursor cursor(m_pDocument);
    cursor.setPosition(absolute(at));
    cursor.insertText(text);
    const QStringList lines = text.split(u'\n');
    CPoint end(lines.size() == 1 ? at.x + int(text.size()) : int(lines.last().size()), at.y + int(lines.size()) - 1);
    return end;
}

void CCrystalTextBuffer::deleteRaw(CPoint start, CPoint end)
{
    QTextCursor cursor(m_pDocument);
    cursor.setPosition(absolute(start));
    cursor.setPosition(absolute(end), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

bool CCrystalTextBuffer::InsertText(CCrystalEditWnd* source, int line, int pos, const QString& text, CPoint& end,
                                    int action)
{
    if (m_bReadOnly)
        return false;
    const QString normal = normalisedBreaks(text);
    const CPoint start = clampPosition(CPoint(pos, line));
    end = insertRaw(start, normal);
    if (!normal.isEmpty() && action != CE_ACTION_IMECOMPOSITION)
        addRecord(source, {true, start, end, normal, action});
    return true;
}

bool CCrystalTextBuffer::DeleteText(CCrystalEditWnd* source, CPoint start, CPoint end, int action)
{
    if (m_bReadOnly)
        return false;
    start = clampPosition(start);
    end = clampPosition(end);
    if (before(end, start))
        std::swap(start, end);
    if (start == end)
        return false;
    QTextCursor cursor(m_pDocument);
    cursor.setPosition(absolute(start));
    cursor.setPosition(absolute(end), QTextCursor::KeepAnchor);
    const QString text = normalisedBreaks(cursor.selectedText());
    cursor.removeSelectedText();
    if (action != CE_ACTION_IMECOMPOSITION)
        addRecord(source, {false, start, end, text, action});
    return true;
}

void CCrystalTextBuffer::addRecord(CCrystalEditWnd* source, UndoRecord record)
{
    // A new change drops what was undone.
    if (m_nUndoPosition < m_undo.size())
        m_undo.erase(m_undo.begin() + m_nUndoPosition, m_undo.end());
    m_openGroup.append(std::move(record));
    if (m_nGroupDepth == 0) {
        m_bMergeGroup = false;
        closeGroup(source);
    }
}

void CCrystalTextBuffer::BeginUndoGroup(bool merge)
{
    if (m_nGroupDepth++ == 0) {
        m_bMergeGroup = merge;
        m_openGroup.clear();
    }
}

void CCrystalTextBuffer::FlushUndoGroup(CCrystalEditWnd* source)
{
    if (m_nGroupDepth == 0 || --m_nGroupDepth > 0)
        return;
    closeGroup(source);
}

void CCrystalTextBuffer::closeGroup(CCrystalEditWnd* source)
{
    if (m_openGroup.isEmpty())
        return;
    const UndoRecord last = m_openGroup.last();
    if (m_bMergeGroup && m_nUndoPosition > 0 && m_nUndoPosition == m_undo.size())
        m_undo.last().append(m_openGroup);
    else
        m_undo.append(m_openGroup);
    m_nUndoPosition = int(m_undo.size());
    m_openGroup.clear();
    m_bMergeGroup = false;
    if (source) {
        source->OnEditOperation(last.action, last.text);
        source->SendChangeNotification();
    }
}

bool CCrystalTextBuffer::CanUndo() const
{
    return !m_bReadOnly && m_nUndoPosition > 0 && m_nGroupDepth == 0;
}

bool CCrystalTextBuffer::CanRedo() const
{
    return !m_bReadOnly && m_nUndoPosition < m_undo.size() && m_nGroupDepth == 0;
}

bool CCrystalTextBuffer::Undo(CCrystalEditWnd* source, CPoint& caret)
{
    if (!CanUndo())
        return false;
    const UndoGroup& group = m_undo[--m_nUndoPosition];
    for (qsizetype i = group.size() - 1; i >= 0; --i) {
        const UndoRecord& record = group[i];
        if (record.insert)
            deleteRaw(record.start, record.end);
        else
            insertRaw(record.start, record.text);
    }
    caret = group.first().start;
    if (source)
        source->SendChangeNotification();
    return true;
}

bool CCrystalTextBuffer::Redo(CCrystalEditWnd* source, CPoint& caret)
{
    if (!CanRedo())
        return false;
    const UndoGroup& group = m_undo[m_nUndoPosition++];
    for (const UndoRecord& record : group) {
        if (record.insert)
            insertRaw(record.start, record.text);
        else
            deleteRaw(record.start, record.end);
    }
    caret = group.last().insert ? group.last().end : group.last().start;
    if (source)
        source->SendChangeNotification();
    return true;
}

int CCrystalTextBuffer::ColumnsOf(QStringView text)
{
    int columns = 0;
    for (const QChar c : text)
        columns += ColumnWidth(c);
    return columns;
}

int CCrystalTextBuffer::CharIndexOfColumn(QStringView line, int column)
{
    int at = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        at += ColumnWidth(line[i]);
        if (at > column)
            return int(i);
    }
    return int(line.size());
}

int CCrystalTextBuffer::ColumnOfCharIndex(QStringView line, int index)
{
    return ColumnsOf(line.left(std::clamp<qsizetype>(index, 0, line.size())));
}

bool CCrystalTextBuffer::IsTrailColumn(QStringView line, int column)
{
    int at = 0;
    for (const QChar c : line) {
        const int width = ColumnWidth(c);
        if (column < at + width)
            return column > at;
        at += width;
    }
    return false;
}
