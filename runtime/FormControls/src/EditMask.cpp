#include "FormControls/EditMask.h"

#include <algorithm>

namespace {

bool isInputKind(QChar c)
{
    return c == u'#' || c == u'A' || c == u'?' || c == u'>' || c == u'<';
}

} // namespace

void CEditMask::SetMask(const QString& mask)
{
    m_strMask = mask;
    m_slots.clear();
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        Slot slot;
        if (c == u'\\' && i + 1 < mask.size()) {
            slot.ch = mask.at(++i);
        } else if (isInputKind(c)) {
            slot.kind = char(c.unicode());
            slot.ch = QChar(kPrompt);
        } else {
            slot.ch = c;
        }
        m_slots.append(slot);
    }
}

QString CEditMask::WindowText() const
{
    if (!HasMask())
        return m_strFree;
    QString text;
    text.reserve(m_slots.size());
    for (const Slot& slot : m_slots)
        text.append(slot.ch);
    return text;
}

QString CEditMask::GetInputData() const
{
    if (!HasMask())
        return m_strFree;
    QString data;
    for (const Slot& slot : m_slots) {
        if (slot.kind)
            data.append(slot.ch);
    }
    return data;
}

bool CEditMask::IsLiteralOfMask(QChar c) const
{
    return std::any_of(m_slots.begin(), m_slots.end(), [c](const Slot& s) { return !s.kind && s.ch == c; });
}

void CEditMask::SetInputData(const QString& text)
{
    if (!HasMask()) {
        m_strFree = text;
        return;
    }
    ClearRange(0, Length());
    int pos = NextInputPos(0);
    for (const QChar c : text) {
        if (pos >= Length())
            break;
        const QChar taken = Accept(pos, c);
        if (taken.isNull() && c != QChar(kPrompt) && IsLiteralOfMask(c))
            continue;
        // A blank (the prompt) or a refused character leaves the position empty.
        if (!taken.isNull())
            m_slots[pos].ch = taken;
        pos = NextInputPos(pos + 1);
    }
}

int CEditMask::InputCount() const
{
    return int(std::count_if(m_slots.begin(), m_slots.end(), [](const Slot& s) { return s.kind != 0; }));
}

bool CEditMask::IsInputPos(int pos) const
{
    return pos >= 0 && pos < Length() && m_slots.at(pos).kind != 0;
}

int CEditMask::NextInputPos(int pos) const
{
    for (int i = std::max(pos, 0); i < Length(); ++i) {
        if (m_slots.at(i).kind)
            return i;
    }
    return Length();
}

int CEditMask::PrevInputPos(int pos) const
{
    for (int i = std::min(pos, Length()) - 1; i >= 0; --i) {
        if (m_slots.at(i).kind)
            return i;
    }
    return -1;
}

bool CEditMask::IsFull() const
{
    return std::none_of(m_slots.begin(), m_slots.end(),
                        [](const Slot& s) { return s.kind && s.ch == QChar(kPrompt); });
}

QChar CEditMask::Accept(int pos, QChar c) const
{
    if (!IsInputPos(pos))
        return {};
    switch (m_slots.at(pos).kind) {
    case '#':
        return c.isDigit() ? c : QChar();
    case 'A':
        return c.isLetterOrNumber() ? c : QChar();
    case '?':
        return c.isLetter() ? c : QChar();
    case '>':
        return c.isLetter() ? c.toUpper() : QChar();
    case '<':
        return c.isLetter() ? c.toLower() : QChar();
    default:
        return {};
    }
}

int CEditMask::Type(int caret, QChar c)
{
    const int pos = NextInputPos(caret);
    const QChar taken = Accept(pos, c);
    if (taken.isNull())
        return -1;
    m_slots[pos].ch = taken;
    const int next = NextInputPos(pos + 1);
    // After the last input position the caret stands past any trailing literals.
    return next < Length() ? next : Length();
}

int CEditMask::Backspace(int caret)
{
    const int pos = PrevInputPos(caret);
    if (pos < 0)
        return std::max(0, std::min(caret, NextInputPos(0)));
    m_slots[pos].ch = QChar(kPrompt);
    return pos;
}

void CEditMask::ClearRange(int from, int to)
{
    for (int i = std::max(from, 0); i < std::min(to, Length()); ++i) {
        if (m_slots.at(i).kind)
            m_slots[i].ch = QChar(kPrompt);
    }
}
