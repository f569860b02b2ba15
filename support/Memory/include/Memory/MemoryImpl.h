#pragma once

#include "Memory/NameSpace.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

// The process-wide configuration memory.
//
// Values are texts named by a namespace and a key; a two-part name joins them with "::"
// ("Login::USERID", "Directory::Form"). The main memory is filled from the installation's
// "Data/config.xml" on first use: every child element of its root is a namespace, every
// child element of that a key with its text as value. Without that file, or with a broken
// one (logged), the memory starts with defaults, so programs that never initialise it
// still get usable folders.
//
// Configurations ("MainConfig", "IPconfig" ...) are separate sets of namespaces, each
// loaded from and saved to its own file: the file is the value "File::<configuration>"
// of the main memory (a path relative to the installation root, "[UserId]" standing for
// the user's id), stored in the same XML form (UTF-16 with byte-order mark when written).
//
// Texts are returned as copies: a null QString stands for "none" where a default may be
// null. Every operation may be called from any thread; the maps handed out by
// GetConfigMemory are for the user-interface thread.
class KAVRA_EXPORT CMemoryImpl {
public:
    // --- main memory ---------------------------------------------------------------
    // The stored value, or the default (which may be null).
    static QString GetValue2(const QString& nameSpace, const QString& key, const QString& defaultValue = QString());
    // With a two-part name as the first argument: (name, default). Otherwise the two
    // arguments are the namespace and the key, with a null default.
    static QString GetValue(const QString& nameOrNameSpace, const QString& defaultOrKey = QString());
    static BOOL SetValue(const QString& nameSpace, const QString& key, const QString& value);
    // (two-part name, value); FALSE when the name has no "::".
    static BOOL SetValue(const QString& twoPartName, const QString& value);
    // Creates (or finds) a namespace in the main memory, or in the configuration when one
    // is given. The namespace stays owned by the memory.
    static CNameSpace* NewNameSpace(const QString& nameSpace, const QString& configuration = QString());

    // --- configurations --------------------------------------------------------------
    // A value of a configuration; the key is a two-part name "section::key" (a key
    // without "::" finds nothing).
    static QString GetConfig(const QString& configuration, const QString& twoPartKey,
                             const QString& defaultValue = QString());
    static QString GetConfig2(const QString& configuration, const QString& section, const QString& key,
                              const QString& defaultValue = QString());
    static BOOL SetConfig(const QString& configuration, const QString& twoPartKey, const QString& value);
    static BOOL SetConfig(const QString& configuration, const QString& section, const QString& key,
                          const QString& value);
    // Removes "section::key"; "section::" removes the whole section.
    static BOOL RmConfig(const QString& configuration, const QString& twoPartKey);

    // Loads the configuration from its file (File::<configuration>), or from the file
    // given; values already present and not in the file stay. FALSE when the file is
    // missing or broken (a broken file is logged).
    static BOOL LoadConfig(const QString& configuration, const QString& file = QString(), BOOL merge = TRUE);
    // Loads the defaults (the file of File::<defaultKey>) and then the user's file on top.
    static BOOL InitConfig(const QString& configuration, const QString& defaultKey, BOOL merge = TRUE);
    // Writes the configuration to its file (or to the file given), making its folders.
    static BOOL SaveConfig(const QString& configuration, const QString& file = QString());
    // Rereads one namespace (all when empty) of a configuration from a file: the
    // namespace takes exactly the file's values.
    static BOOL ReloadConfigDataFromFile(const QString& file, const QString& configuration,
                                         const QString& nameSpace = QString());
    // Load or save a configuration through a file. One argument may be a file path
    // (it holds a separator or ends in ".xml"): the other is then the configuration.
    // Otherwise the first is the configuration and the second the key of its file in
    // the namespace "File".
    static BOOL LoadNSKeyFromFile(const QString& first, const QString& second);
    static BOOL SaveNSKeyToFile(const QString& first, const QString& second);
    // Rows of (configuration, namespace, key, value), sorted, for the configuration
    // (the main memory when empty), filtered by namespace and key when given.
    static int GetAllMemoryDataToArray(const QString& configuration, const QString& nameSpace,
                                       const QString& key, QList<QStringList>& rows);

    // The configuration's map of namespaces, or null when it has none.
    static CNameSpaceMap* GetConfigMemory(const QString& configuration);
    // The map becomes the configuration's memory (taken over with its namespaces).
    static void SetConfigMemory(const QString& configuration, CNameSpaceMap* map);
    // Copies the namespaces of the map into the configuration's memory (made when
    // missing); the map stays the caller's.
    static void CopyConfigMemory(const QString& configuration, const CNameSpaceMap* map);

    // --- folders (real paths, no trailing separator) -----------------------------------
    static QString GetMainDir();
    static QString GetBinDir();
    static QString GetDataDir();
    static QString GetFormDir();
    static QString GetFormSystemDir();
    static QString GetImageDir();
    static QString GetI18NDir();
    static QString GetLogDir();
    static QString GetTempDir();
    static QString GetUserDataDir();
    // The user's own folder below the user-data folder ("Guest" before login; the id
    // made a safe folder name).
    static QString GetPrivateUserDataDir();
    // Makes the folders of a file path; FALSE when they cannot be made.
    static BOOL MakeSavePath(const QString& filePath);
    // A name (a user id from the login) as one folder name: separators, drive colons and
    // control characters become "_", and "." or ".." cannot climb out of the folder.
    static QString SafeFolderName(const QString& name);
    // The file named by File::<key>, "[UserId]" replaced, as a real path; empty when
    // the key is not defined.
    static QString GetFilePath(const QString& fileKey);

    // --- translations ------------------------------------------------------------------
    // The text in the user's language (IPconfig SERVER_INFO::Language, default "en"),
    // or the text itself when there is no translation.
    static QString I18N(const QString& text);
    static QString I18NScreen(const QString& text);
    static void ReloadMultiLangScreenFile();
    static QString GetLanguage();

    // --- process-wide numbers ----------------------------------------------------------
    // Display scale factor: 1.0 at the standard 96 dots per inch.
    static double m_fdpi;
    // Real-time refresh throttle of the screens' controls: written by the main frame's
    // link watch and read by the real-time managers' timer threads, hence atomic.
    static std::atomic<int> m_nRefreshRate;

    // --- secrets -------------------------------------------------------------------------
    // True for values that hold a secret (passwords); such values are never logged in
    // the clear.
    static bool IsSecretKey(const QString& nameSpace, const QString& key);
    // The value as it may be logged: masked for a secret key.
    static QString LoggableValue(const QString& nameSpace, const QString& key, const QString& value);

    // Forgets everything and reads config.xml again on next use (tests, restart).
    static void Reset();
};

KAVRA_EXPORT QString I18N(const QString& text);
KAVRA_EXPORT QString I18NScreen(const QString& text);
