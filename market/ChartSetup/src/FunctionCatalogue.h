#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QTreeWidget;

// One function a strategy text may call.
struct CFuncInfo {
    QString name;
    QString fullName;
    QString syntax;
    QString example;
    QString overview;
};

// The catalogue of the strategy editor's function tree: indicators ("Indicator.xml"),
// candle patterns ("CandlePattern1.xml" to "CandlePattern4.xml") and operators
// ("dataop.xml") of the language folder, in three maps from name to function. Within a
// map the first entry of a name wins.
class CFunctionCatalogue {
public:
    // The categories in tree order: label, file name, map (0 indicators, 1 candle
    // patterns, 2 operators).
    struct Category {
        QString label;
        QString file;
        int map;
    };
    static const QList<Category>& Categories();

    // Reads a catalogue file's NODE entries into the map; the names in document order
    // (duplicates included), empty when the file cannot be read.
    static QList<QString> LoadFunctionList(const QString& path, QHash<QString, CFuncInfo>& map);

    // Empties the tree and fills it from the language folder: one top-level item per
    // category, one child per entry.
    void AddIndicator(QTreeWidget* tree);
    // The entry of a name: the indicators first, then the candle patterns, then the
    // operators; null when none has it.
    const CFuncInfo* Find(const QString& name) const;
    // The information box's text of an entry.
    static QString Describe(const CFuncInfo& info);

    QHash<QString, CFuncInfo>& Map(int index) { return m_maps[index]; }

private:
    QHash<QString, CFuncInfo> m_maps[3];
};
