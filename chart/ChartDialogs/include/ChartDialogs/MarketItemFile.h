#pragma once

#include "ChartDialogs/ItemFiles.h"
#include "ChartDataStore/MarketItemSection.h"

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>

// The market item files: INI files (".ind") that hold the settings of the market items
// ("%s%s.ind" in the Market folder, the user's defaults in "%sNew_%s.ind") and the defaults
// of the comparison analyses ("%scomp%s.ind" in the system chart folder's Indica folder).
// A file holds a section per value scale ("PRICE_YSCALE" ... "CROSSRATE_YSCALE"); an object
// reads and writes only the section of its own scale. Integers are written with "%d", real
// numbers with "%f" whatever the user's locale, and read back by their leading number.

// The lines, base lines and variables of a section are ChartDataStore's records
// (MarketItemSection.h), which the descriptors read too.

class KAVRA_EXPORT CMarketItemFile {
public:
    // The most base lines and variables a file gives (the chart's room for them); the counts
    // of a file beyond them are cut.
    static constexpr int kBaseRoom = CMarketItemSection::kBaseRoom;
    static constexpr int kVarRoom = CMarketItemSection::kVarRoom;

    CMarketItemFile(QString sysFolder, QString userFolder);

    // The trade-history item, whose "ETCGubun" is read and written as text too.
    static bool IsTradeHistory(const QString& name);

    // The item's file in the Market folder of the system chart folder, else of the user
    // chart folder; empty when neither holds one.
    QString FindItemFile(const QString& name) const;
    // The user default copy "%sNew_%s.ind" in the user chart folder's Market folder.
    QString DefaultCopy(const QString& name) const;
    // The comparison defaults of a value scale (9-15) in the system chart folder; empty for
    // another scale.
    QString CompFile(int yScale) const;

    // The settings of an item as its reset reads them, for lineCount lines (the object's own
    // count) and the file's base lines; keys that are missing give their defaults. Read into
    // a temporary record: out changes only with Ok (Missing without a file, OpenError when
    // it cannot be read or the scale names no section).
    ItemFileStatus ReadItem(const QString& name, int yScale, int lineCount, MarketItemSettings& out) const;
    // The comparison defaults of a value scale for lineCount lines, with the file's
    // variables; a missing file gives the defaults.
    ItemFileStatus ReadComp(int yScale, int lineCount, MarketItemSettings& out) const;
    // Saves an item's settings as the user's defaults: a copy of the shipped file (system chart
    // folder only; its other sections and keys, its encoding and its time stamps kept, made
    // writable) whose section of the scale takes the settings' keys; "BASE_CNT" only with base
    // lines. The copy is made and written under a temporary name that replaces the default
    // copy only when every write succeeded: on failure SaveError and an earlier copy stays.
    ItemFileStatus SaveItem(const QString& name, int yScale, const MarketItemSettings& settings) const;
    // Deletes the user default copy (after a reset).
    void DeleteDefaultCopy(const QString& name) const;

    // A real number as the files hold it ("%f", six decimals); a reader takes the leading
    // number of the text (GetLeadingNumber).
    static QString FormatNumber(double value);
    // A copy of source under a new temporary name beside target (a real path), with source's
    // modification time and ordinary permissions, for writing and renaming over target;
    // empty when it cannot be made.
    static QString TemporaryCopy(const QString& source, const QString& target);

private:
    QString m_sysFolder;
    QString m_userFolder;
};
