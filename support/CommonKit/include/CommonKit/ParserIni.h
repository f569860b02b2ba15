#pragma once

#include "platform/Export.h"

#include <QString>
#include <QStringList>


// Reads an INI file in file order: its section names and the "key=text" lines of a
// section, without blank lines and comments, with the private-profile rules of the
// platform (names without regard to case, the first section of a name wins, code page
// 949 or UTF-16 with its mark). The file is read once, by the constructor or Load.
class KAVRA_EXPORT CParserIni {
public:
    explicit CParserIni(const QString& path = {});
    ~CParserIni();

    // Reads the file (paths may be in Windows form); false when it cannot be read.
    bool Load(const QString& path);
    bool IsLoaded() const;

    int GetSectionNames(QStringList* names) const;
    int GetKeyLines(const QString& section, QStringList* lines) const;

private:
    QStringList m_names;
    QList<QStringList> m_lines; // the lines of m_names[i]
    bool m_bLoaded = false;
};
