#pragma once

#include "LadderGrid/LadderDialect.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>

class CParseProperty;

// The ladder's keyboard bindings: a table from action name to key code, filled from the
// ladder's property bag, where each binding is kept as the action name and a key name
// ("F5", "L-Ctrl", "a" ...). The "combo" names hold the price choice that goes with the
// order and modify actions, stored like a key. The table keeps the order in which names
// first entered it, so that the first of two actions bound to one key always wins.
class KAVRA_EXPORT CShortKeyMan {
public:
    explicit CShortKeyMan(LadderDialect dialect = LadderDialect::Order);
    virtual ~CShortKeyMan();

    // The 36 action and combo names a bag is given, in order.
    static const QStringList& ActionNames();
    // Whether the name is one of the 32 that key dispatch matches.
    static bool IsRecognisedAction(const QString& name);

    // Gives the bag every action name it lacks (empty), then enters every key of the bag
    // with the code of its value. Returns 0; a null bag changes nothing, and so does the
    // bag loaded last, unchanged (the ladder applies its bag several times a snapshot); of
    // that bag with keys changed or added, only those are entered again.
    int LoadShortKeys(CParseProperty* bag);
    // Sets the code of an action already in the table; FALSE for any other name.
    BOOL SetShortKey(const QString& action, const QString& keyName);
    int KeyNameToCode(const QString& keyName) const;
    // The action's code; -1 for an empty or unknown name.
    int GetShortKey(const QString& action) const;
    // The first recognised action bound to the code.
    BOOL FindShortKeyAction(int code, QString& action) const;

private:
    LadderDialect m_dialect;
    QStringList m_names;
    QHash<QString, int> m_codes;
    // The revision and the pairs of the bag the table holds the keys of, while no key was
    // set since.
    bool m_bLoaded = false;
    quint64 m_nLoadedRevision = 0;
    QList<std::pair<QString, QString>> m_loadedPairs;
    // How many of those pairs hold every action name (one past the last of them).
    qsizetype m_nActionsEnd = 0;
};
