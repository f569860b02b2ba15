#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// The user's linked forms: for a screen's TR code, the TR codes of the screens the user
// linked to it, in the user's order (a screen's context menu offers them).
//
// File "UserFormLink.xml" of the user's private folder (UTF-8 XML):
//   <UserFormLink>
//     <Form tr="0101"><Link tr="0202"/><Link tr="0303"/></Form>
//   </UserFormLink>
// TR codes are trimmed; empty ones are skipped, and a form without links is not kept.
class KAVRA_EXPORT CUserFormLinks {
public:
    // Replaces the table with the file's: an empty table when the file is missing (the
    // user has linked nothing yet); FALSE and unchanged when it is broken (logged).
    BOOL Load(const QString& path);
    BOOL LoadFromText(const QByteArray& xml);
    // Writes the table (UTF-8 XML) to the file given, or to the one last loaded.
    BOOL Save(const QString& path = QString()) const;
    QByteArray SaveToText() const;
    void Clear() { m_links.clear(); }

    QStringList GetLinks(const QString& trCode) const { return m_links.value(trCode.trimmed()); }
    // Keeps the links of a screen; an empty list forgets it.
    void SetLinks(const QString& trCode, const QStringList& links);
    // The TR codes that have links, sorted.
    QStringList GetTrCodes() const { return m_links.keys(); }

private:
    QMap<QString, QStringList> m_links;
    QString m_path;
};
