#pragma once

#include "ChartDialogs/LogicIndicaDB.h"

#include "platform/Export.h"

#include <QString>

#include <array>
#include <memory>

class CProfileFileReader;

// One value scale's section of an indicator's settings file (the INI form of a ".ind" file,
// sections named by value scale): what the pane reads when it makes an indicator and the
// market-data dialog reads on its reset.
class KAVRA_EXPORT CIndicaSettingsReader {
public:
    // Texts of the settings files are read up to this many characters.
    static constexpr int kTextLength = 29;

    CIndicaSettingsReader(QString file, QString section);

    int Int(const QString& key, int defaultValue) const;
    // The key's "%1" is the number ("SUBDB_Color%1").
    int Int(const char* key, int number, int defaultValue) const;
    // A number text read as the C library reads one, in any locale: its leading decimal
    // number, 0.0 for none.
    double Number(const char* key, int number) const;
    QString Text(const char* key, int number) const;
    // A count of the file, cut to the room the record has for it.
    int Count(const QString& key, int defaultValue, int room) const;
    // "BASE_CNT" base values (cut to the room) with their type, value, unit, colour, style
    // and width; the count read.
    int ReadBases(std::array<tagBaseParam, 20>& bases) const;

private:
    // The file, read once when the reader is made for all the keys read from it.
    std::shared_ptr<const CProfileFileReader> m_file;
    QString m_section;
};
