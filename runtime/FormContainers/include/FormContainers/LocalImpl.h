#pragma once

#include "Memory/NameSpace.h"
#include "platform/Export.h"

#include <QHash>
#include <QString>

// A form's environment store: the form's own named values, kept for as long as the form
// lives.
//
// Two families of namespaces: the main namespaces, reached by two-part names
// ("namespace::key"; the store starts with "$ROOT", where a form keeps keys given without
// a namespace), and configuration groups, each a set of namespaces filed under a
// configuration key. A group can be loaded from and saved to a per-user XML file, and
// copied to and from the configuration memory that every screen shares (CMemoryImpl).
//
// The two-part forms of the operations divide their name at the first "::" (the key may
// hold "::" itself). The store owns every namespace and group it holds. User-interface
// thread only.
//
// Files (LoadGroupFile, SaveGroupFile) stay inside their folder: a name given by a script
// or read from the configuration that is absolute, climbs out with ".." or leads out
// through a symbolic link is refused.
class KAVRA_EXPORT CLocalImpl {
public:
    // Namespaces by name; a group is one of these.
    using CGroup = CNameSpaceMap;

    CLocalImpl();
    ~CLocalImpl();
    CLocalImpl(const CLocalImpl&) = delete;
    CLocalImpl& operator=(const CLocalImpl&) = delete;

    // Finds or makes the main namespace of that name.
    CNameSpace* CreateNamespace(const QString& name);
    // Finds or makes the namespace in the group of the key, making the group first.
    CNameSpace* CreateNamespace(const QString& name, const QString& cfgKey);

    // The value in the main namespace, or the default (also when the namespace is missing).
    QString GetLocalValue(const QString& nameSpace, const QString& key, const QString& defaultValue) const;
    // Two-part name; the default without "::".
    QString GetLocalValue(const QString& name, const QString& defaultValue = QString()) const;
    // Sets the value, making the main namespace when missing; 1.
    int SetLocalValue(const QString& nameSpace, const QString& key, const QString& value);
    // Two-part name; 0 without "::", nothing changed.
    int SetLocalValue(const QString& name, const QString& value);

    // True with the value when the group holds the namespace and it holds the key.
    bool LookupConfigValue(const QString& cfgKey, const QString& nameSpace, const QString& key,
                           QString* value) const;
    // Two-part name; false without "::".
    bool LookupConfigValue(const QString& cfgKey, const QString& name, QString* value) const;
    QString GetConfigValue(const QString& cfgKey, const QString& nameSpace, const QString& key,
                           const QString& defaultValue) const;
    QString GetConfigValue(const QString& cfgKey, const QString& name, const QString& defaultValue = QString()) const;
    // In an existing namespace of an existing group an empty key empties the namespace;
    // otherwise the value is set, group and namespace made as needed (an empty key is then
    // an ordinary key). 1.
    int SetConfigValue(const QString& cfgKey, const QString& nameSpace, const QString& key, const QString& value);
    // Two-part name; 0 without "::", nothing changed.
    int SetConfigValue(const QString& cfgKey, const QString& name, const QString& value);
    // Removes the key from an existing namespace of the group; an empty key empties the
    // namespace and takes it out of the group. 1.
    int RemoveConfigValue(const QString& cfgKey, const QString& nameSpace, const QString& key);
    // Two-part name ("namespace::" alone drops the namespace); 0 without "::".
    int RemoveConfigValue(const QString& cfgKey, const QString& name);

    // The group of the key, or null.
    CGroup* FindGroup(const QString& cfgKey) const;
    // Copies every namespace of the source into the group of the key (made when missing):
    // same-named namespaces take the values, keys only the group has stay. 0.
    int MergeGroup(const QString& cfgKey, const CGroup& source);
    // The group (taken over with its namespaces) becomes the group of the key; one the key
    // had before is discarded. 0 when the key is empty or the group null.
    int AttachGroup(const QString& cfgKey, CGroup* group);

    // Loads an environment file into the group of the key: `file` in the user's data folder
    // (where SaveGroupFile writes it; the installation's file of that name until the user
    // has one), or when it is empty the file named by the configuration value whose
    // two-part name is the key, relative to the installation; "[UserId]" in it stands for
    // the user's id. Values keep the keys the
    // file lacks; references "$namespace::key" in loaded values are replaced by main
    // values (nothing when there is none). 1; 0 when no path can be formed, the path is
    // refused or the file does not read as XML.
    int LoadGroupFile(const QString& cfgKey, const QString& file = QString());
    // Writes the group of the key as an environment file: to `file` in the user's data
    // folder, or when it is empty to the file of the configuration value "File" <key>,
    // relative to the installation. A group that was never filled gives an empty
    // "<Config>". Names that cannot be XML names, and values holding characters XML cannot
    // carry, are left out with a log line. The old file is replaced only by a complete
    // new one. 1; 0 (logged) when the key names no file, the path is refused or the file
    // cannot be written.
    int SaveGroupFile(const QString& cfgKey, const QString& file = QString());

    const CNameSpaceMap& MainNamespaces() const { return m_mainNamespaces; }

private:
    // The group of the key, made empty when missing.
    CGroup& GroupOf(const QString& cfgKey);
    const CNameSpace* FindConfigNamespace(const QString& cfgKey, const QString& nameSpace) const;
    // Replaces the references in a value read from a file.
    QString ExpandReferences(const QString& value) const;

    CNameSpaceMap m_mainNamespaces;
    QHash<QString, CGroup*> m_groups;
};
