#pragma once

#include "ChartKernel/IssueNoteFiles.h"
#include "ChartPaint/PaneRecords.h"

#include "platform/Export.h"

#include <QList>
#include <QString>

// The files behind a block's swing-point and issue-mark objects: the two settings files in
// the chart screen's local folder, which the chart area writes when the user applies the
// settings, and the three issue-note files the issue dialog writes (the kernel's note
// files). All are INI files read with the platform's profile functions (code page 949 or
// UTF-16LE); a missing file or key gives the file defaults. An empty path names no file.

// "SwingPoints.inf", section "SWINGPOINT", and "IssueInfos.inf", section "ISSUEINFO".
KAVRA_EXPORT QString SwingPointSettingsFile(const QString& localFolder);
KAVRA_EXPORT QString IssueSettingsFile(const QString& localFolder);
KAVRA_EXPORT tagSwingPointInfo ReadSwingPointSettings(const QString& path);
KAVRA_EXPORT tagIssueInfo ReadIssueSettings(const QString& path);
