/*
 * Turns window placements into text and back as ten integers in a fixed order, and finishes the
 * writing of a file. FormatPlacement and NextPlacement must keep the same order, since the numbers
 * carry no names.
 */
#include "ScreenShell/WindowPlacement.h"

#include "platform/AtomicFile.h"

// Reads one number, then skips the blanks, brackets and commas behind it but stops at a minus,
// which belongs to the next number: "1 (-8,5)" gives 1, -8, 5. Without digits the value is 0.
long CLayoutIntScanner::Next()
{
    const qsizetype size = m_text.size();
    bool negative = false;
    if (m_pos < size && m_text.at(m_pos) == u'-') {
        negative = true;
        ++m_pos;
    }
    long value = 0;
    while (m_pos < size && m_text.at(m_pos) >= u'0' && m_text.at(m_pos) <= u'9') {
        value = value * 10 + (m_text.at(m_pos).unicode() - u'0');
        ++m_pos;
    }
    while (m_pos < size && m_text.at(m_pos) >= u' ' && m_text.at(m_pos) < u'0' && m_text.at(m_pos) != u'-')
        ++m_pos;
    return negative ? -value : value;
}

WindowPlacement CLayoutIntScanner::NextPlacement()
{
    WindowPlacement placement;
    placement.flags = int(Next());
    placement.showCmd = int(Next());
    placement.minPosition.x = Next();
    placement.minPosition.y = Next();
    placement.maxPosition.x = Next();
    placement.maxPosition.y = Next();
    placement.normalPosition.left = Next();
    placement.normalPosition.top = Next();
    placement.normalPosition.right = Next();
    placement.normalPosition.bottom = Next();
    return placement;
}

QString FormatPlacement(const WindowPlacement& p)
{
    return QStringLiteral("%1 %2 (%3,%4) (%5,%6) (%7,%8,%9,%10)")
        .arg(p.flags)
        .arg(p.showCmd)
        .arg(p.minPosition.x)
        .arg(p.minPosition.y)
        .arg(p.maxPosition.x)
        .arg(p.maxPosition.y)
        .arg(p.normalPosition.left)
        .arg(p.normalPosition.top)
        .arg(p.normalPosition.right)
        .arg(p.normalPosition.bottom);
}

// The result is false after a failed write, whatever commit returns.
bool CommitWhole(CAtomicFile& file, bool written)
{
    if (!written)
        file.cancelWriting();
    return file.commit() && written;
}
