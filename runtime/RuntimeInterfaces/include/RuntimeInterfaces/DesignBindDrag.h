#pragma once

#include <QString>

// What the designer drags onto a control to bind it: a text under its own MIME type,
//   "FIELD=" and a field's full name (data source, record and field joined by ".")
//   "RECORD=" and a data source's name, "." and one of its records' names.
// Names, never addresses: the control looks them up in its form's data sources.
inline const QString kDesignBindMimeType = QStringLiteral("application/x-kavra-design-bind");
inline const QString kDesignBindField = QStringLiteral("FIELD");
inline const QString kDesignBindRecord = QStringLiteral("RECORD");
