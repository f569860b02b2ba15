#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A favourite group's codes travel and are kept as one text of 12-character slots, each
// code left-aligned and padded with blanks.
QString PadCodeSlot(const QString& code);
QString JoinCodeSlots(const QStringList& codes);
// The codes of such a text, trailing blanks removed.
QStringList SplitCodeSlots(const QString& slotText);
// Whether the code is one of the text's codes, in any letter case.
bool CodeSlotsContain(const QString& slotText, const QString& code);

// The favourite-save request ("100011") that adds a code to a group: user id, the action
// "I", the group's number and name, the number of codes and every code in its slot, each
// text after a word with its length in characters.
QByteArray FavoriteSaveRequest(const QString& userId, const QString& groupNo, const QString& groupName, int count,
                               const QString& slotText);
