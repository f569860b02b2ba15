#pragma once

// The overseas futures watch list's group files ("OvsFIntr.000" to "OvsFIntr.009"): a run
// of fixed records of three text fields, 40 bytes of key text, 40 bytes of code and 100
// bytes of the name shown, each padded with zero bytes (or blanks).

#include "platform/Export.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace chart_host {

constexpr int kOverseasRecordBytes = 40 + 40 + 100;

struct OverseasGroupItem {
    QString code;
    QString name;
};

// The items of a group file's bytes, in file order: a record whose key text is empty is
// skipped, and so is one without a code; a short last record is ignored. The texts are
// UTF-8 (the sample's files), cut at their first zero byte and trimmed.
KAVRA_EXPORT QList<OverseasGroupItem> ReadOverseasGroupItems(const QByteArray& bytes);

} // namespace chart_host
