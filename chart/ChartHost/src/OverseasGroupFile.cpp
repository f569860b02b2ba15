/*
 * Cuts a group file's bytes into fixed records and turns the usable ones into code and name pairs.
 */
#include "OverseasGroupFile.h"

namespace chart_host {

namespace {

QString FieldText(const char* field, int width)
{
    // A text that fills its whole field has no zero byte, so the width must end the scan too.
    int length = 0;
    while (length < width && field[length] != '\0')
        ++length;
    return QString::fromUtf8(field, length).trimmed();
}

} // namespace

QList<OverseasGroupItem> ReadOverseasGroupItems(const QByteArray& bytes)
{
    QList<OverseasGroupItem> items;
    // With 400 bytes, records start at 0 and 180, and the last 40 bytes are left unread.
    for (qsizetype at = 0; at + kOverseasRecordBytes <= bytes.size(); at += kOverseasRecordBytes) {
        const char* record = bytes.constData() + at;
        if (FieldText(record, 40).isEmpty())
            continue;
        OverseasGroupItem item{FieldText(record + 40, 40), FieldText(record + 80, 100)};
        if (item.code.isEmpty())
            continue;
        // The list always has something to show: the code stands in for an empty name.
        if (item.name.isEmpty())
            item.name = item.code;
        items.append(item);
    }
    return items;
}

} // namespace chart_host
