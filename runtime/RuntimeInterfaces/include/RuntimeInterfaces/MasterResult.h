#pragma once

#include <QList>
#include <QStringList>

// The rows of a local-database query: one list of column texts per row, in column order.
// A column whose value is SQL NULL holds the text "NULL".
using MASTER_RESULT = QList<QStringList>;
