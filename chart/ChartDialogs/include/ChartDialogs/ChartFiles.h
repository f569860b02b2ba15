#pragma once

#include "platform/Export.h"

#include <QString>

class CCharTotProperty;
class CProperty_BASE;

// The chart window's files: workspaces (".lcw", one CCharTotProperty) and chart files
// (".lcs", ".tmp" in the full form; ".sap", ".foa" in the short form, chosen by the
// record's m_objectsOnly). Paths are in Windows form. A load changes the record only when
// the whole file was read, so a missing or damaged file leaves the caller's record as it
// was; a store writes a temporary file that replaces the old one only when complete.
// False on failure, with the reason in *errorText when given. A chart file's load says in
// *bytesRead, when given, whether the file was there and read (a damaged file too).
KAVRA_EXPORT bool LoadChartWorkspace(const QString& path, CCharTotProperty& workspace, QString* errorText = nullptr);
KAVRA_EXPORT bool StoreChartWorkspace(const QString& path, CCharTotProperty& workspace, QString* errorText = nullptr);
// The comment of a workspace file, reading no chart.
KAVRA_EXPORT bool ReadWorkspaceComment(const QString& path, QString* comment, QString* errorText = nullptr); // test seam
KAVRA_EXPORT bool LoadChartFile(const QString& path, CProperty_BASE& chart, QString* errorText = nullptr,
                                bool* bytesRead = nullptr);
KAVRA_EXPORT bool StoreChartFile(const QString& path, CProperty_BASE& chart, QString* errorText = nullptr);
// The comment of a chart style file (".tmp"): the header text of the full-form chart the
// file holds, read by a whole load. False, with the comment emptied, when the file cannot
// be read whole.
KAVRA_EXPORT bool ReadChartStyleComment(const QString& path, QString* comment, QString* errorText = nullptr);

// The chart control's frame-sync switch, kept in the user's "MainProperty.inf" (section
// "FRAME", key "FrameSync").
KAVRA_EXPORT int ReadFrameSyncSetting(const QString& mainPropertyFile, int defaultValue = 0); // test seam
KAVRA_EXPORT bool WriteFrameSyncSetting(const QString& mainPropertyFile, int frameSync); // test seam
