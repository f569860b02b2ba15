#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>

#include <memory>

class CProfileFileReader;

// One section of a market item file: the INI files (".ind") that hold the settings of the
// market items, news and comparison analyses, a section per value scale ("PRICE_YSCALE" ...
// "CROSSRATE_YSCALE"). The descriptors read their lines from it when they are made by name,
// the objects page of the settings dialog reads and writes the same keys. Integers are read
// as the profile reader reads them, real numbers by their leading number; "%d" in a key is
// the 1-based number of its line.

// One output line ("SUBDB_...%d").
struct MarketItemLine {
    QString strName; // "SUBDB_Name%d"
    COLORREF crColor = 255;
    int nStyle = 0;
    int nWeight = 1;
    int nDrawType = 0;
    int nSubType = 1;
    int nSubType2 = 0xFF0000;
    int nSubType3 = 0xFF0000;
    int nSubType4 = 0xFF0000;
    int nSubType5 = 0xFF0000;
};

// One base line ("BASE_...%d").
struct MarketItemBase {
    int nType = 0;
    double dValue = 0.0;
    int nCalc = 0;
    COLORREF crColor = 0x7F7F7F;
    int nStyle = 2;
    int nWeight = 1;
};

// One variable ("VAR_...%d").
struct MarketItemVar {
    QString strName;
    int nData = 0;
    double dValue = 0.0;
};

// The settings of one section.
struct MarketItemSettings {
    int nDataGubun = 1;
    int nUseGubun = 0;
    int nEtcGubun = 0;
    QString strEtcText; // the text form of "ETCGubun", which counts for the trade history
    int nFloatPoint = -1;
    int bTitle = 1;
    int nTitleObjDsp = 0;
    QList<MarketItemLine> lines;
    QList<MarketItemBase> bases;
    QList<MarketItemVar> vars; // read from comparison files only
};

class KAVRA_EXPORT CMarketItemSection {
public:
    // The readers' buffers: 99 characters for the reset's texts, 29 for the comparison display's.
    static constexpr int kResetText = 99;
    static constexpr int kCompText = 29;
    // The most base lines and variables a file gives; the counts of a file beyond them are cut.
    static constexpr int kBaseRoom = 20;
    static constexpr int kVarRoom = 10;

    CMarketItemSection(QString file, QString section);

    // Whether the file was there, and whether it was there and could be read (not a folder,
    // nor a file this process may not read).
    bool Found() const;
    bool Readable() const;

    int Int(const QString& key, int defaultValue) const;
    int Int(const char* key, int number, int defaultValue) const;
    QString Text(const QString& key, int length) const;
    QString Text(const char* key, int number, int length) const;
    double Number(const char* key, int number, int length) const;
    // A count of the file, cut to [0, room].
    int Count(const QString& key, int room) const;
    // Whether the section holds the key at all.
    bool Has(const QString& key) const;

    // The keys of line n that every reader takes; colour is the reader's default colour.
    MarketItemLine Line(int n, COLORREF colour) const;
    // The further option keys of line n ("SUBDB_SubType3%d" to "SUBDB_SubType5%d").
    void LineOptions(int n, MarketItemLine& line) const;
    // The base lines of "BASE_CNT" and the variables of "VAR_CNT", each cut to its room.
    QList<MarketItemBase> Bases() const;
    QList<MarketItemVar> Vars() const;

    static QString Key(const char* key, int number);

private:
    // The file, read once when the section is made for all the keys read from it.
    std::shared_ptr<const CProfileFileReader> m_file;
    QString m_section;
};
