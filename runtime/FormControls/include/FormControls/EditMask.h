#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>
#include <QVector>

// The message a masked edit sends its notify window (wParam 0, lParam a MASKEDITNOTIFY):
// reason 0 when the edit lost the focus, 1 when typing filled the last input position.
inline constexpr UINT MEN_VALIDATE = 0x8136;
enum : int {
    MASKEDIT_REASON_KILLFOCUS = 0,
    MASKEDIT_REASON_FULL = 1,
};
struct MASKEDITNOTIFY {
    HWND hwndFrom = 0;
    UINT code = MEN_VALIDATE;
    int nReason = 0;
};

// An input mask and the characters typed into it. Mask characters:
//   #  a digit            A  a digit or a letter     ?  a letter
//   >  a letter, shown upper-case                    <  a letter, shown lower-case
//   \  the next character is a literal; any other character is a literal.
// The window text is the mask with every input position showing its character or the
// prompt (a blank); the input data are the input positions alone. Editing overtypes: a
// typed character replaces the one at its position, a deleted one leaves the prompt, and
// nothing shifts. Without a mask the text is free and the input data are the whole text.
class KAVRA_EXPORT CEditMask {
public:
    static constexpr char16_t kPrompt = u' ';

    // Sets the mask and empties every input position (a free text keeps its text when
    // the mask is empty too).
    void SetMask(const QString& mask);
    QString GetMask() const { return m_strMask; }
    bool HasMask() const { return !m_slots.isEmpty(); }

    // The whole window text: literals and input positions (prompts included).
    QString WindowText() const;
    // The characters at the input positions, prompts as blanks, without the literals.
    QString GetInputData() const;
    // Lays the text into the input positions from the first one: each character that an
    // input position takes fills it; a character it refuses that is one of the mask's
    // literals is skipped (so "123-4567" and "1234567" lay alike into ###-####); another
    // refused character leaves the prompt there. Positions left over get the prompt.
    void SetInputData(const QString& text);
    // Without a mask: the free text.
    void SetFreeText(const QString& text) { m_strFree = text; }

    // The number of window positions and of input positions.
    int Length() const { return int(m_slots.size()); }
    int InputCount() const;
    bool IsInputPos(int pos) const;
    // The first input position at or after pos (Length() when none).
    int NextInputPos(int pos) const;
    // The last input position before pos (-1 when none).
    int PrevInputPos(int pos) const;
    // The last input position (-1 without one).
    int LastInputPos() const { return PrevInputPos(Length()); }
    // True when every input position holds a character.
    bool IsFull() const;
    // True when the character stands in the mask as a literal.
    bool IsLiteralOfMask(QChar c) const;

    // The character as the input position takes it (converted for > and <); null when
    // the position refuses it or is no input position.
    QChar Accept(int pos, QChar c) const;
    // Types c at the caret: it fills the first input position at or after the caret.
    // Answers the caret after it (moved on over literals), or -1 when refused.
    int Type(int caret, QChar c);
    // Clears the input position before the caret; answers the new caret.
    int Backspace(int caret);
    // Puts the prompt into every input position in [from, to).
    void ClearRange(int from, int to);

private:
    struct Slot {
        // '#', 'A', '?', '>', '<' for an input position, 0 for a literal.
        char kind = 0;
        QChar ch;
    };

    QString m_strMask;
    QVector<Slot> m_slots;
    QString m_strFree;
};
