#pragma once

#include "LadderGrid/ParseProperty.h"
#include "platform/Export.h"

#include <QString>

#include <memory>
#include <vector>

// A list of property bags, one '#' form per line in its text form. The list owns its bags
// and keeps them in the order they were added.
class KAVRA_EXPORT CParseMulti {
public:
    CParseMulti();
    CParseMulti(const CParseMulti&) = delete;
    CParseMulti& operator=(const CParseMulti&) = delete;
    virtual ~CParseMulti();

    // Appends one bag per line of the text (lines end at a line feed); a line that is not
    // a '#' form gives an empty bag, and a rest shorter than two characters ends the reading.
    void SetText(const QString& text);
    // The bags' braced forms joined by line feeds.
    QString GetJson() const;

    CParseProperty* AddItem();
    void AddItems(int n);
    // Null when the index is outside the list.
    CParseProperty* GetItem(int index) const;
    // The first bag whose value of the key equals the value. Every bag looked at before the
    // match gains the key (empty) when it lacked it, as GetValue does.
    CParseProperty* FindItem(const QString& key, const QString& value);

    int GetCount() const { return int(m_items.size()); }

private:
    std::vector<std::unique_ptr<CParseProperty>> m_items;
};
