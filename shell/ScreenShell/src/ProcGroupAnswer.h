#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One group of an interest-category or account-group answer.
struct ProcGroup {
    QString number;    // the group number; empty in account-group answers, which carry none
    QString name;      // UTF-8 on the wire, kept whole however long
    QStringList codes; // one trimmed text per 12-byte slot the answer carries
    int announced = 0; // the count the answer gave, which may exceed the slots carried
};

struct ProcGroupAnswer {
    QList<ProcGroup> groups;
    int announced = 0;     // the group count the answer gave
    bool complete = true;  // false when the bytes ended inside a group
};

// Reads an answer of "100010" (withNumber: each group starts with its number) or of
// "100020": a long, the group count, then per group the counted texts and the item count.
// Only whole groups are returned, and only the code slots whose 12 bytes arrived.
ProcGroupAnswer ReadProcGroupAnswer(const char* data, int length, bool withNumber);
