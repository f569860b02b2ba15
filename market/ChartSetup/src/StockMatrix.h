#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One condition template of the wizard's catalogue "StockMatrix.xml": its parameter rows,
// its indicator rows (both row descriptors, see WizardScript.h) and one Python snippet per
// script key.
struct CMatrix {
    QString name;
    QStringList args;
    QStringList lists;
    QHash<QString, QString> scripts;
};

// The wizard's catalogue: "/StockMatrix.xml" in the language folder.
QString StockMatrixPath();

// Reads the templates of a catalogue in document order (two of one name are both kept; the
// caller decides which one a name finds). Element and attribute names are compared without
// regard to case; only COND children of the root count. False when the file cannot be read.
bool LoadStockMatrix(const QString& path, QList<CMatrix>& templates);
