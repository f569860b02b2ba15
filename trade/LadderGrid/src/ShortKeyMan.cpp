#include "LadderGrid/ShortKeyMan.h"

#include "LadderGrid/ParseProperty.h"
#include "platform/CodePage.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace {

// Keys that the exit-all and market-transfer actions were bound to stay in the bag but
// never fire.
const QSet<QString>& unmatchedActions()
{
    static const QSet<QString> names{
        QStringLiteral("editMaesuExitAll"), QStringLiteral("editMaedoExitAll"),
        QStringLiteral("editMaesuMarketTrans"), QStringLiteral("editMaedoMarketTrans")};
    return names;
}

// The name as a view of its literal: its length is known once, not counted at every lookup.
struct KeyName {
    QStringView name;
    int code;
};

const KeyName kKeyNames[] = {
    {u"ESC", 27},      {u"F1", 112},      {u"F2", 113},      {u"F3", 114},      {u"F4", 115},
    {u"F5", 116},      {u"F6", 117},      {u"F7", 118},      {u"F8", 119},      {u"F9", 120},
    {u"F10", 121},     {u"F11", 122},     {u"F12", 123},     {u"L-Shift", 160}, {u"R-Shift", 161},
    {u"L-Ctrl", 162},  {u"R-Ctrl", 163},  {u"L-Alt", 164},   {u"R-Alt", 165},   {u"Space", 32},
};

// The boards' combo choices: the current price, the market price, the first to third
// quote level, and the first to third level of the opposite side.
const KeyName kBoardChoices[] = {
    {u"현재가", 1}, {u"시장가", 2},    {u"1호가", 3},     {u"2호가", 4},
    {u"3호가", 5},  {u"상대1호가", 6}, {u"상대2호가", 7}, {u"상대3호가", 8},
};

template <std::size_t N>
bool lookUpKeyName(const KeyName (&table)[N], const QString& keyName, int& code)
{
    for (const KeyName& entry : table) {
        if (keyName == entry.name) {
            code = entry.code;
            return true;
        }
    }
    return false;
}

} // namespace

CShortKeyMan::CShortKeyMan(LadderDialect dialect)
    : m_dialect(dialect)
{
}

CShortKeyMan::~CShortKeyMan() = default;

const QStringList& CShortKeyMan::ActionNames()
{
    static const QStringList names{
        QStringLiteral("editCenter"),         QStringLiteral("editCancelBefore"),
        QStringLiteral("editExitAll"),        QStringLiteral("editMaesuCancelAll"),
        QStringLiteral("editMaesuExitAll"),   QStringLiteral("editMaesuOrd1"),
        QStringLiteral("editMaesuOrd2"),      QStringLiteral("editMaesuMod1"),
        QStringLiteral("editMaesuMod2"),      QStringLiteral("editMaesuMarketTrans"),
        QStringLiteral("editMaesuCancelStop"), QStringLiteral("editShort1"),
        QStringLiteral("editShort2"),         QStringLiteral("editShort3"),
        QStringLiteral("editResearch"),       QStringLiteral("editCancelAll"),
        QStringLiteral("editCancelStop"),     QStringLiteral("editMaedoCancelAll"),
        QStringLiteral("editMaedoExitAll"),   QStringLiteral("editMaedoOrd1"),
        QStringLiteral("editMaedoOrd2"),      QStringLiteral("editMaedoMod1"),
        QStringLiteral("editMaedoMod2"),      QStringLiteral("editMaedoMarketTrans"),
        QStringLiteral("editMaedoCancelStop"), QStringLiteral("editShort4"),
        QStringLiteral("editShort5"),         QStringLiteral("editShort6"),
        QStringLiteral("comboMaesuOrd1"),     QStringLiteral("comboMaesuOrd2"),
        QStringLiteral("comboMaesuMod1"),     QStringLiteral("comboMaesuMod2"),
        QStringLiteral("comboMaedoOrd1"),     QStringLiteral("comboMaedoOrd2"),
        QStringLiteral("comboMaedoMod1"),     QStringLiteral("comboMaedoMod2"),
    };
    return names;
}

bool CShortKeyMan::IsRecognisedAction(const QString& name)
{
    static const QSet<QString> recognised = [] {
        QSet<QString> names(ActionNames().cbegin(), ActionNames().cend());
        for (const QString& name : unmatchedActions())
            names.remove(name);
        return names;
    }();
    return recognised.contains(name);
}

int CShortKeyMan::LoadShortKeys(CParseProperty* bag)
{
    if (!bag)
        return 0;
    // The same pairs again would add no name and give every key the code it has.
    if (m_bLoaded && bag->GetRevision() == m_nLoadedRevision)
        return 0;
    // A bag only gains keys: while it starts with the keys loaded last (which hold every
    // action name) and no key was set since, only the values that changed and the keys
    // that came since are entered again (a quote keeps its item in the bag).
    const QList<CParseProperty::Pair>& pairs = bag->pairs();
    qsizetype kept = 0;
    if (m_bLoaded && pairs.size() >= m_loadedPairs.size()) {
        while (kept < m_loadedPairs.size() && pairs[kept].first == m_loadedPairs[kept].first)
            ++kept;
        if (kept < m_loadedPairs.size())
            kept = 0;
    } else if (m_bLoaded && pairs.size() >= m_nActionsEnd
               && std::equal(pairs.cbegin(), pairs.cend(), m_loadedPairs.cbegin())) {
        // The bag went back to the first pairs loaded last, keys and values (a ladder's bag
        // returned to its set-up): it holds every action name, and each of its keys has the
        // code of its value already. Loading it again would change nothing but what the
        // table remembers of the bag.
        m_nLoadedRevision = bag->GetRevision();
        m_loadedPairs = pairs;
        return 0;
    }
    if (kept == 0) {
        for (const QString& name : ActionNames())
            bag->GetValue(name, QString());
        // Where the action names end in the bag: a bag cut back no shorter still has them all.
        static const QSet<QString> actions(ActionNames().cbegin(), ActionNames().cend());
        m_nActionsEnd = 0;
        for (qsizetype i = 0; i < pairs.size(); ++i)
            if (actions.contains(pairs[i].first))
                m_nActionsEnd = i + 1;
    }
    for (qsizetype i = 0; i < kept; ++i)
        if (pairs[i].second != m_loadedPairs[i].second)
            SetShortKey(pairs[i].first, pairs[i].second);
    for (qsizetype i = kept; i < pairs.size(); ++i) {
        const CParseProperty::Pair& pair = pairs[i];
        if (!m_codes.contains(pair.first))
            m_names.append(pair.first);
        m_codes.insert(pair.first, 0);
        SetShortKey(pair.first, pair.second);
    }
    m_bLoaded = true;
    m_nLoadedRevision = bag->GetRevision();
    m_loadedPairs = bag->pairs();
    return 0;
}

BOOL CShortKeyMan::SetShortKey(const QString& action, const QString& keyName)
{
    const auto found = m_codes.find(action);
    if (found == m_codes.end())
        return FALSE;
    *found = KeyNameToCode(keyName);
    m_bLoaded = false;
    return TRUE;
}

int CShortKeyMan::KeyNameToCode(const QString& keyName) const
{
    int code = 0;
    if (lookUpKeyName(kKeyNames, keyName, code))
        return code;
    if (m_dialect == LadderDialect::Deriv && lookUpKeyName(kBoardChoices, keyName, code))
        return code;
    // Any other name is a character key: the first byte of its narrow form, signed, so a
    // name starting with a Korean character gives a negative code. An ASCII character is
    // its own byte (every value of the bag is read so at each start-up).
    if (keyName.isEmpty())
        return 0;
    if (keyName.front().unicode() < 0x80)
        return int(keyName.front().unicode());
    const QByteArray narrow = ToAnsi(keyName);
    return narrow.isEmpty() ? 0 : int(static_cast<signed char>(narrow.front()));
}

int CShortKeyMan::GetShortKey(const QString& action) const
{
    if (action.isEmpty())
        return -1;
    return m_codes.value(action, -1);
}

BOOL CShortKeyMan::FindShortKeyAction(int code, QString& action) const
{
    for (const QString& name : m_names) {
        if (m_codes.value(name) == code && IsRecognisedAction(name)) {
            action = name;
            return TRUE;
        }
    }
    return FALSE;
}
