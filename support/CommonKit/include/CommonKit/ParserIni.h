#pragma once

#include "platform/Export.h"

#include <QString>
#include <QStringList>

#include <memory>

// Reads an INI file in file order: its section names and the lines of a section. Lines
// are kept as written ("key=text"), without blank lines and ";" comments. Section names
// are matched without regard to case; the first section of a name wins. A file with a
// byte-order mark is read in that encoding, one without in code page 949.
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
    struct Section {
        QString name;
        QStringList lines;
    };
    QList<Section> m_sections;
    bool m_bLoaded = false;
};
