#pragma once

#include <QList>
#include <QString>

// A user role of the role list file: its name, its value (the number the menu items'
// rights are kept under) and its default check (read and kept, used by nobody).
struct CRoleRecord {
    QString name;
    int defCheck = 1;
    int value = -1;
};

// The roles of a role list file ("RoleList.xml"), in file order: every child element of
// the document element is a role whose children "name", "value" and "defcheck" (any
// case) give its fields; a role without a name is dropped. A missing or broken file gives
// no roles (logged).
QList<CRoleRecord> LoadRoleList(const QString& path);
// The same from the file's bytes; the path only names the file in the log.
QList<CRoleRecord> ReadRoleList(const QByteArray& bytes, const QString& path);
