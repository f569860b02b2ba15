#pragma once

#include "platform/Export.h"

#include <QString>

// The installation and the paths of configuration files.
//
// Everything the terminal installs lies under one root, in the folders the design names:
// "Bin", "Bin10", "Data", "Form", "Launcher", "Log", "UserData". Paths in configuration keep
// their Windows form ("Data\Request.xml", "C:\Temp\x.dat"); ResolvePath maps them to real
// files. File names are looked up without regard to case.

// The user's configuration folder: $KAVRA_CONFIG_DIR, else <config location>/kavra.
KAVRA_EXPORT QString ConfigFolder();
// The settings file of this machine's user: ConfigFolder()/"settings.ini" (section "Paths":
// "Root" the installation root, "Dump" the folder that stands for "C:\Temp").
KAVRA_EXPORT QString SettingsFile();

// The installation root: $KAVRA_ROOT, else the setting "Root", else the parent of the
// program folder. No trailing separator.
KAVRA_EXPORT QString InstallRoot();
// A folder of the installation by name ("Bin", "Data" ...), matched without regard to case.
KAVRA_EXPORT QString InstallFolder(const QString& name);
// The folder that stands for "C:\Temp": the setting "Dump", else a folder under the user's
// cache folder. Created when missing, readable by the user only (mode 0700).
KAVRA_EXPORT QString DumpFolder();

// Maps a Windows-form path to a real one: "\" becomes "/", "C:\Temp" becomes DumpFolder(),
// another drive letter is dropped ("D:\x" is "/x"), a relative path is taken from the root,
// and each component that does not exist as written is matched without regard to case.
// Components that match nothing stay as written (so the result can name a new file).
// A trailing separator is kept.
KAVRA_EXPORT QString ResolvePath(const QString& path);
