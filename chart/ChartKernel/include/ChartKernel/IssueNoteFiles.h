#pragma once

#include "platform/Export.h"

#include <QList>
#include <QString>

// The issue-note files: the common notes in the system chart folder ("CommonIssue.ini",
// section "CommonIssue"), the user's ("UserIssue.ini", "UserIssue") and those of one item
// ("<code>_CodeIssue.ini", "CodeIssue") in the user chart folder. A section holds
// "ItemCount" and, for each note n from 0, "Check_n" (1 shown), "Date_n" ("%Y-%m-%d") and
// "Text_n". The chart draws the notes; the issue dialog edits and writes them. INI files
// read and written with the platform's profile functions; a missing file holds no notes.

// The issue kinds: 0 common, 1 the user's, 2 the item's.
constexpr int ISSUE_KIND_COUNT = 3;

// The note file of an issue kind in its folder; empty for another kind, and for an item
// code holding a path separator or "..", which is refused before any path is made of it.
KAVRA_EXPORT QString IssueNoteFile(int kind, const QString& folder, const QString& itemCode);
// "CommonIssue", "UserIssue", "CodeIssue"; empty for another kind.
KAVRA_EXPORT QString IssueNoteSection(int kind);
KAVRA_EXPORT bool IsIssueItemCodeAllowed(const QString& itemCode);

// One note of an issue file: item n of its "ItemCount" items.
struct tagIssueNote {
    int nItem = -1;
    double dDate = 0.0; // YYYYMMDD, the dashes of the written date removed
    QString strDate;    // the date as written
    QString strText;    // at most 255 characters
    int nCheck = 1;
};

// The notes of one file in item order: only items below "ItemCount" that the file holds a
// key of ("Date_n", "Text_n", "Check_n"), so that a count alone makes no work.
// A note without its "Check_" key takes defaultCheck: the chart shows such a note (1), the
// note dialog lists it unchecked (0).
KAVRA_EXPORT QList<tagIssueNote> ReadIssueNotes(const QString& path, const QString& section, int defaultCheck = 1);
// The section replaced by the notes in their order, numbered from 0 (each note's nItem is
// not read); false when the file cannot be written. An empty path writes nothing.
KAVRA_EXPORT bool WriteIssueNotes(const QString& path, const QString& section, const QList<tagIssueNote>& notes);
