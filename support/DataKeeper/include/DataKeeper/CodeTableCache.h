#pragma once

#include "platform/Export.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// Code tables by kind ("stock" ...): rows of code, name and a third column, sorted by
// code. The application supplies the loader that reads a kind from its master data.
class KAVRA_EXPORT CCodeTableCache {
public:
    struct Row {
        QString code, name, third;
    };
    using Loader = std::function<bool(const QString& kind, QList<Row>& rows)>;

    void SetLoader(Loader loader) { m_loader = std::move(loader); }
    // (Re)loads a kind; the number of rows, or -1 when it cannot be loaded.
    int LoadCodeTable(const QString& kind);
    // Fills the arrays (loading the kind on first use); the number of rows or -1.
    int GetCodeTable(const QString& kind, QStringList* codes, QStringList* names, QStringList* third);
    void Clear() { m_tables.clear(); }

private:
    Loader m_loader;
    QHash<QString, QList<Row>> m_tables;
};
