#pragma once

#include "platform/Export.h"

#include <QString>

// The chart engine's folder tree below a root folder that the caller owns (its user or
// system chart folder). Paths are spelled in Windows form and end with "\"; the folder
// operations map them to real folders through the platform (ResolvePath).
//
// No path function touches the disk. The Event, Logic, Save and Templ folders append to
// the root as it is (a root ending with "\" gives a doubled separator, which the file
// system ignores); GetPath and the Local folders look at the root's end.

KAVRA_EXPORT QString GetPath(const QString& root);
KAVRA_EXPORT QString GetPath_Event(const QString& root);
KAVRA_EXPORT QString GetPath_Logic(const QString& root);
KAVRA_EXPORT QString GetPath_Logic_Fill(const QString& root);
KAVRA_EXPORT QString GetPath_Logic_Funct(const QString& root);
KAVRA_EXPORT QString GetPath_Logic_Indica(const QString& root);
KAVRA_EXPORT QString GetPath_Logic_Market(const QString& root);
KAVRA_EXPORT QString GetPath_Logic_Optimize(const QString& root);
KAVRA_EXPORT QString GetPath_Logic_Pattern(const QString& root);
KAVRA_EXPORT QString GetPath_Logic_Region(const QString& root);
KAVRA_EXPORT QString GetPath_Logic_Signal(const QString& root);
KAVRA_EXPORT QString GetPath_Save(const QString& root);
KAVRA_EXPORT QString GetPath_Templ(const QString& root);
// The per-screen folder "Local<key>" (key: the screen number as text); the root itself for
// an empty key.
KAVRA_EXPORT QString GetPath_Local(const QString& root, const QString& key);
KAVRA_EXPORT QString GetPath_Local_Data(const QString& root, const QString& key);
KAVRA_EXPORT QString GetPath_Local_Image(const QString& root, const QString& key);
KAVRA_EXPORT QString GetPath_Local_Result(const QString& root, const QString& key);
KAVRA_EXPORT QString GetPath_Local_Save(const QString& root, const QString& key);
KAVRA_EXPORT QString GetPath_Local_Templ(const QString& root, const QString& key);
KAVRA_EXPORT QString GetPath_Local_Control(const QString& root, const QString& key, const QString& control);

// Folder operations: 1 for success, 0 for failure.
//
// Makes one folder (its parent must exist); 1 when it exists already.
KAVRA_EXPORT int MakeDirectory(QString& dir);
// Empties a folder of its files and leaves it in place (made when missing; a box says so
// when it cannot be made). One trailing "\" is taken off dir.
KAVRA_EXPORT int ReMakeDirectory(QString& dir);
// Deletes the files directly in a folder (subfolders stay) and, with removeFolder, the
// folder when it is then empty. One trailing "\" is taken off dir.
KAVRA_EXPORT int DeleteDirectory(QString& dir, int removeFolder);
// Deletes the files of a folder whose names end with "." and ext (ext may hold wildcards).
KAVRA_EXPORT int DeleteFiles(const QString& dir, const QString& ext, int removeFolder);
// Copies the files that match a search pattern ("D:\Chart\Logic\*.*") to target + their
// names, never overwriting a file; a box says when nothing matches. The third argument is
// not read.
KAVRA_EXPORT int CopyDirectory(const QString& sourcePattern, const QString& target, int unused);
// Moves the files of a folder (a path ending with "\") into target, made when missing, and
// removes the source folder. A file that cannot be moved (the target already holds one of
// its name) stays in the source folder, which then stays too, and the result is 0.
KAVRA_EXPORT int RenameDirectory(const QString& source, const QString& target);

// A logic name that is put into a logic file's path (records, the host and workspaces name
// them): false when empty, when it could leave its folder ("\", "/", ".." or a drive
// prefix such as "C:"), or when it holds a NUL character (no file name does: the system
// would read the path only up to it).
KAVRA_EXPORT bool IsLogicFileName(const QString& name);
// A name made fit for a file name: spaces trimmed, each of : / * ? \ | < > replaced.
KAVRA_EXPORT QString ChangeVariableFileName(const QString& name, const QString& replacement);
// "Documents and Settings" or else "Program Files" in their short forms.
KAVRA_EXPORT QString ChangeVariablePathName(const QString& path);
