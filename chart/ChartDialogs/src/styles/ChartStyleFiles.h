#pragma once

#include <QString>
#include <QStringList>

// The files of the chart styles in a template folder (a Windows-form path ending with
// "\"): a style "<name>.tmp", its per-market copies "BASIC__<m>__<name>.tmp" (m 0-8), and
// the style tool bar's "TemplToolbar.ini". Names are matched without regard to case, as
// the folder's file system does on the system the styles come from.
namespace chart_styles {

// The markets a style can have a copy for.
constexpr int kMarketCount = 9;

// A name the user may give a style: not empty, none of \ / : * ? " < > | nor a control
// character, no "..", and no dot at either end.
bool IsStyleName(const QString& name);
// A name that stays a file of the folder it is joined to: not empty, no separator, not
// "." or "..".
bool IsLeafName(const QString& name);

// folder + name + ".tmp"; empty for a name that is not a leaf.
QString StyleFile(const QString& folder, const QString& name);
// folder + "BASIC__<market>__" + name + ".tmp"; empty for a name that is not a leaf.
QString MarketCopyFile(const QString& folder, int market, const QString& name);

// The styles of the folder: every "*.tmp" file's name without ".tmp", in lower case,
// ordered by name without regard to case (the folder's find order there).
QStringList ListStyleNames(const QString& folder);
// Whether the folder holds a file of that name, compared without regard to case.
bool FolderHasFile(const QString& folder, const QString& fileName);
bool FileExists(const QString& path);

// The file operations, each true only when done: a removed file is gone, a move does not
// replace a file, a copy replaces its target.
bool RemoveFile(const QString& path);
bool MoveFile(const QString& from, const QString& to);
bool CopyFile(const QString& from, const QString& to);

// The style tool bar's file of the user folder: "New_TemplToolbar.ini" when it exists,
// else "TemplToolbar.ini".
QString ToolBarFile(const QString& userFolder);
// Whether [TEMPLATE] lists the name among its first COUNT entries "0", "1", ... (each
// read as a 99-character text in lower case): 1 when found, -1 when not, when COUNT is 0
// or less or when the file is missing.
int FindTemplateInToolBar(const QString& iniFile, const QString& name);

} // namespace chart_styles
