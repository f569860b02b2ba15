#pragma once

#include <QList>
#include <QString>

// The account numbers' fixed rules: lengths, table conditions, masks, groupings, and the
// normalisation of a partly typed number. Plain functions of their inputs, so that every
// rule can be checked as a table.
namespace acctrules {

// The account kinds of the StockType property.
enum AcctKind : int { kindStock = 0, kindFuture = 1, kindFuture80 = 2, kindAll = 3 };

// 10 for futures accounts, 12 for the other three kinds, 0 for an unknown kind.
int MainLength(int kind);
// The fixed condition on acct_tp that selects the kind's accounts.
QString KindCondition(int kind);
// The number field's mask by mode and kind; empty for an unknown kind.
QString MaskFor(int kind, bool editable);
// The groups the history list shows a number in; empty when the kind lists nothing.
QString HistoryGroups(int kind);
// Whether a history row of that acct_no belongs in the kind's list.
bool HistoryRowShown(int kind, const QString& acctNo);
// The account text a history row stands for: futures take the first ten characters,
// futures-80 those followed by acct_tp, the other kinds acct_no whole.
QString HistoryAccount(int kind, const QString& acctNo, const QString& acctTp);
// The acct_tp of an account that the server answered: "80" for futures kinds, else the
// last two characters of a twelve-character number, else "00".
QString ServerAcctType(int kind, const QString& acctNo);

// Turns the typed input into a full number: `input` is the field's input characters (blanks
// where nothing was typed), `fullText` the window text with its literals, `caret` the
// selection start. A group typed only partly is right-aligned with leading zeros; groups
// after the typed ones become zeros. An input of blanks gives an empty text.
QString Normalise(const QString& input, const QString& fullText, int caret);

// One run of input positions between "-" literals of the full text: [start, end).
struct Group {
    int start = 0;
    int end = 0;
};
// The groups of the full text, in order.
QList<Group> GroupsOf(const QString& fullText);
// The group a position falls in: the first that ends at or after it (the last one for a
// position past the text).
Group GroupAt(const QString& fullText, int pos);
// The group Left selects from the selection start: the last group that ends before it,
// else the first.
Group GroupBefore(const QString& fullText, int selStart);
// The group Right selects: the one after the first group that ends at or after the
// position, or that group itself when it is the last. A whole-text selection counts from
// its end.
Group GroupAfter(const QString& fullText, int selStart, int selEnd);

} // namespace acctrules
