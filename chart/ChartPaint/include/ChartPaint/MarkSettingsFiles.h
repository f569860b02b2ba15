#pragma once

#include "ChartPaint/PaneRecords.h"

#include "platform/Export.h"

#include <QList>
#include <QString>

// The files behind a block's swing-point and issue-mark objects: the two settings files in
// the chart screen's local folder, which the chart area writes when the user applies the
// settings, and the three issue-note files the issue dialog writes. All are INI files read
// with the platform's profile functions (code page 949 or UTF-16LE); a missing file or key
// gives the file defaults, a missing note file no notes. An empty path names no file.

// "SwingPoints.inf", section "SWINGPOINT", and "IssueInfos.inf", section "ISSUEINFO".
KAVRA_EXPORT QString SwingPointSettingsFile(const QString& localFolder);
KAVRA_EXPORT QString IssueSettingsFile(const QString& localFolder);
KAVRA_EXPORT tagSwingPointInfo ReadSwingPointSettings(const QString& path);
KAVRA_EXPORT tagIssueInfo ReadIssueSettings(const QString& path);

// The issue kinds: 0 common notes (the system chart folder), 1 the user's, 2 the notes of
// one item (the user chart folder, named after the item code).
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
    QString strText;    // at most 255 characters
    int nCheck = 1;
};

// The notes of one file in item order: only items below "ItemCount" that the file holds a
// key of ("Date_n", "Text_n", "Check_n"), so that a count alone makes no work.
KAVRA_EXPORT QList<tagIssueNote> ReadIssueNotes(const QString& path, const QString& section);
