#pragma once

#include "platform/Export.h"

#include <QHash>
#include <QList>
#include <QString>

#include <utility>

// A bag of key and value texts with its two text forms: the '#' form ("#key,value" per
// pair), which settings and script orders are kept in and read from, and the braced form
// handed to scripts and dialogs. Keys compare exactly. The pairs keep the order in which
// their keys first entered the bag, so that the same bag always gives the same texts.
class KAVRA_EXPORT CParseProperty {
public:
    using Pair = std::pair<QString, QString>;

    CParseProperty() = default;
    CParseProperty(const CParseProperty&) = default;
    CParseProperty& operator=(const CParseProperty&) = default;
    virtual ~CParseProperty();

    // Loads a '#' form; keys of the bag that the text does not name keep their values.
    // A text that does not start with '#' or is shorter than two characters changes nothing.
    void SetText(const QString& text);
    // The '#' form; empty for an empty bag.
    QString GetText() const;
    // The braced form, quotes, backslashes and control characters escaped as in JSON;
    // empty (not "{}") for an empty bag.
    QString GetJson() const;

    // The key's value. A key that is absent or has an empty value is first set to the
    // default, so a lookup always leaves the key in the bag.
    QString GetValue(const QString& key, const QString& defaultValue);
    void SetValue(const QString& key, const QString& value);

    // Holds what the bag kept aside holds, as an assignment of it does, writing only what
    // changed since: a bag that took keys since drops them, and keeps its own index and
    // pairs, so that the next key it takes does not copy them (an assigned bag shares
    // them until written). For a ladder's reset to its set-up's bag, input after input.
    void ReturnTo(const CParseProperty& kept); // test seam

    int GetCount() const { return int(m_pairs.size()); }
    const QList<Pair>& pairs() const { return m_pairs; }
    // A number that changes whenever a key or value does, to one no bag had before (a copy
    // has its original's until either changes): a reader can tell the pairs it read are
    // still the bag's.
    quint64 GetRevision() const { return m_revision; }

private:
    QList<Pair> m_pairs;
    QHash<QString, qsizetype> m_index;
    quint64 m_revision = 0;
};
