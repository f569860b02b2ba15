/*
 * Checks how key names become codes, how a settings bag is loaded into the key table, and how a
 * code is turned back into an action name. The tests build a bag with bagOf, load it, which also
 * writes missing action names into that bag, and then query the table by name and by code. The
 * last two tests compare a table that went through several loads with one filled by a single load,
 * so that state left from earlier loads shows up as a difference.
 */
#include "LadderGrid/ParseProperty.h"
#include "LadderGrid/ShortKeyMan.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The pairs go in as listed, and the order matters: when two actions share a key, the lookup
// answers with the one earlier in the bag. The text is UTF-16 so that Korean key names can be
// written directly.
CParseProperty bagOf(std::initializer_list<std::pair<const char16_t*, const char16_t*>> pairs)
{
    CParseProperty bag;
    for (const auto& [key, value] : pairs)
        bag.SetValue(QString::fromUtf16(key), QString::fromUtf16(value));
    return bag;
}

} // namespace

TEST(ShortKeyMan, KeyNamesToCodes)
{
    // One key name with the code expected in each dialect. The columns differ only for the price
    // choices, which Deriv numbers 1 to 8 and the ladder reads as character keys: 현재가 starts with
    // byte 0xC7, 199, which as a signed byte is 199 - 256 = -57, against choice 1. Matching is
    // case-sensitive, so "esc" falls through to 'e'; "4호가" is no choice and gives '4' in both.
    struct Case {
        const char16_t* name;
        int ladder;
        int boards;
    };
    // Character keys give the first byte of the name in code page 949, as a signed byte.
    const Case cases[] = {
        {u"ESC", 27, 27},         {u"F1", 112, 112},        {u"F5", 116, 116},
        {u"F12", 123, 123},       {u"F13", 'F', 'F'},       {u"L-Shift", 160, 160},
        {u"R-Shift", 161, 161},   {u"L-Ctrl", 162, 162},    {u"R-Ctrl", 163, 163},
        {u"L-Alt", 164, 164},     {u"R-Alt", 165, 165},     {u"Space", 32, 32},
        {u"a", 97, 97},           {u"A", 65, 65},           {u"esc", 'e', 'e'},
        {u"", 0, 0},              {u"가", -80, -80},        {u"현재가", -57, 1},
        {u"시장가", -67, 2},      {u"1호가", '1', 3},       {u"2호가", '2', 4},
        {u"3호가", '3', 5},       {u"상대1호가", -69, 6},   {u"상대2호가", -69, 7},
        {u"상대3호가", -69, 8},   {u"4호가", '4', '4'},
    };
    const CShortKeyMan ladder;
    const CShortKeyMan boards(LadderDialect::Deriv);
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(ladder.KeyNameToCode(name), c.ladder) << name.toStdString();
        EXPECT_EQ(boards.KeyNameToCode(name), c.boards) << name.toStdString();
    }
}

TEST(ShortKeyMan, LoadingGivesTheBagEveryActionName)
{
    CShortKeyMan keys;
    // -1 says that the name is not in the table, and a load from null leaves it so. After a real
    // load the answer is 0: the name is there without a key.
    EXPECT_EQ(keys.GetShortKey(QStringLiteral("editCenter")), -1);
    EXPECT_EQ(keys.LoadShortKeys(nullptr), 0);
    EXPECT_EQ(keys.GetShortKey(QStringLiteral("editCenter")), -1);

    CParseProperty bag;
    // Loading writes into the caller's bag: the action names it lacks are added with empty values,
    // in the order of ActionNames(). The result is 0 here as it is for null, so it does not tell
    // the two apart.
    EXPECT_EQ(keys.LoadShortKeys(&bag), 0);
    // This has to end the test on failure, because the loop below indexes 36 pairs.
    ASSERT_EQ(bag.GetCount(), 36);
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(bag.pairs()[i].first, CShortKeyMan::ActionNames()[i]);
        EXPECT_TRUE(bag.pairs()[i].second.isEmpty());
    }
    EXPECT_EQ(CShortKeyMan::ActionNames().front(), QStringLiteral("editCenter"));
    EXPECT_EQ(CShortKeyMan::ActionNames().back(), QStringLiteral("comboMaedoMod2"));
    EXPECT_EQ(keys.GetShortKey(QStringLiteral("editCenter")), 0);
    EXPECT_EQ(keys.GetShortKey(QString()), -1);

    // Counts the names that a lookup by key may answer with: 36 names less the four listed below
    // leave 32.
    int recognised = 0;
    for (const QString& name : CShortKeyMan::ActionNames())
        recognised += CShortKeyMan::IsRecognisedAction(name);
    EXPECT_EQ(recognised, 32);
    for (const char* name : {"editMaesuExitAll", "editMaedoExitAll", "editMaesuMarketTrans", "editMaedoMarketTrans"})
        EXPECT_FALSE(CShortKeyMan::IsRecognisedAction(QString::fromLatin1(name))) << name;
}

TEST(ShortKeyMan, BoundKeysAreFoundOnlyForRecognisedActions)
{
    CParseProperty bag = bagOf({{u"_FLASH_", u"F3"}, {u"editMaesuExitAll", u"F2"}, {u"editCenter", u"F5"}});
    CShortKeyMan keys;
    keys.LoadShortKeys(&bag);

    EXPECT_EQ(keys.GetShortKey(QStringLiteral("editCenter")), 116);
    QString action;
    EXPECT_TRUE(keys.FindShortKeyAction(116, action));
    EXPECT_EQ(action, QStringLiteral("editCenter"));

    // Kept and converted, but never matched.
    EXPECT_EQ(keys.GetShortKey(QStringLiteral("editMaesuExitAll")), 113);
    // Emptied so that the check below can show that a failed lookup writes no name; "editCenter"
    // would otherwise still be there from the lookup above.
    action.clear();
    EXPECT_FALSE(keys.FindShortKeyAction(113, action));
    EXPECT_TRUE(action.isEmpty());

    // The ladder's other settings enter the table as well.
    EXPECT_EQ(keys.GetShortKey(QStringLiteral("_FLASH_")), 114);
    EXPECT_FALSE(keys.FindShortKeyAction(114, action));
}

TEST(ShortKeyMan, SetShortKeyChangesOnlyNamesInTheTable)
{
    CShortKeyMan keys;
    // Before the first load the table has no entries, so there is nothing to change; the call is
    // refused and does not add the name.
    EXPECT_FALSE(keys.SetShortKey(QStringLiteral("editCenter"), QStringLiteral("F5")));
    EXPECT_EQ(keys.GetShortKey(QStringLiteral("editCenter")), -1);

    CParseProperty bag;
    keys.LoadShortKeys(&bag);
    EXPECT_TRUE(keys.SetShortKey(QStringLiteral("editCenter"), QStringLiteral("ESC")));
    EXPECT_EQ(keys.GetShortKey(QStringLiteral("editCenter")), 27);
    EXPECT_FALSE(keys.SetShortKey(QStringLiteral("editUnknown"), QStringLiteral("ESC")));
    EXPECT_EQ(keys.GetShortKey(QStringLiteral("editUnknown")), -1);

    // A later load replaces the codes of the names it carries; the table keeps the others.
    CParseProperty next = bagOf({{u"editCenter", u"F6"}, {u"custom", u"a"}});
    keys.LoadShortKeys(&next);
    EXPECT_EQ(keys.GetShortKey(QStringLiteral("editCenter")), 117);
    EXPECT_EQ(keys.GetShortKey(QStringLiteral("custom")), 97);
    // This bag still has an empty editCenter, because SetShortKey changed the table and not the
    // bag, so the load writes 0 over 117. It has no "custom" pair, so 97 stays.
    keys.LoadShortKeys(&bag);
    EXPECT_EQ(keys.GetShortKey(QStringLiteral("editCenter")), 0);
    EXPECT_EQ(keys.GetShortKey(QStringLiteral("custom")), 97);
}

TEST(ShortKeyMan, SharedKeyFindsTheActionFirstInTheBag)
{
    // The user's bindings come first in the bag, the names the load adds after them.
    CParseProperty bag = bagOf({{u"editCancelAll", u"F5"}, {u"editCenter", u"F5"}});
    CShortKeyMan keys;
    keys.LoadShortKeys(&bag);
    QString action;
    // editCenter is the first of ActionNames(), so a search in that order would answer with it;
    // the expected name proves that the bag's order decides.
    ASSERT_TRUE(keys.FindShortKeyAction(116, action));
    EXPECT_EQ(action, QStringLiteral("editCancelAll"));
}

TEST(ShortKeyMan, BoardCombosHoldPriceChoices)
{
    CParseProperty bag = bagOf({{u"comboMaesuOrd1", u"현재가"}, {u"comboMaedoMod2", u"상대3호가"},
                                {u"editMaesuOrd1", u"F9"}});
    CShortKeyMan boards(LadderDialect::Deriv);
    boards.LoadShortKeys(&bag);
    EXPECT_EQ(boards.GetShortKey(QStringLiteral("comboMaesuOrd1")), 1);
    EXPECT_EQ(boards.GetShortKey(QStringLiteral("comboMaedoMod2")), 8);
    // An edit entry in the same bag still holds a key code, F9 being 112 + 8 = 120. Choices and
    // key codes therefore share one range of numbers in the table.
    EXPECT_EQ(boards.GetShortKey(QStringLiteral("editMaesuOrd1")), 120);
    // A key whose code equals a stored choice is taken by the combo entry.
    QString action;
    ASSERT_TRUE(boards.FindShortKeyAction(8, action));
    EXPECT_EQ(action, QStringLiteral("comboMaedoMod2"));

    CShortKeyMan ladder;
    // The same bag text is read by the other dialect here, so the combo entry gets the signed
    // first byte of the name instead of choice 1.
    ladder.LoadShortKeys(&bag);
    EXPECT_EQ(ladder.GetShortKey(QStringLiteral("comboMaesuOrd1")), -57);
}

TEST(ShortKeyMan, ABagLoadedAgainGivesTheTableItGave)
{
    // Each way a bag can come again: unchanged, as a copy, changed, changed back, after a
    // key was set by hand, with a name added, or another bag in its place; the table is
    // always the one a first load of it gives.
    struct Case {
        const char* name;
        // The step between the two loads. It receives both objects, since a case may change the
        // table, the bag or neither.
        std::function<void(CShortKeyMan&, CParseProperty&)> between;
    };
    const Case cases[] = {
        {"unchanged", [](CShortKeyMan&, CParseProperty&) {}},
        {"a copy", [](CShortKeyMan&, CParseProperty& bag) { bag = CParseProperty(bag); }},
        {"a key changed", [](CShortKeyMan&, CParseProperty& bag) { bag.SetValue(QStringLiteral("editCenter"), QStringLiteral("F7")); }},
        {"a key added", [](CShortKeyMan&, CParseProperty& bag) { bag.SetValue(QStringLiteral("editShort1"), QStringLiteral("F9")); }},
        {"changed and back", [](CShortKeyMan&, CParseProperty& bag) {
             // The bag ends with the text it had at the first load, although it was written twice
             // since then.
             bag.SetValue(QStringLiteral("editCenter"), QStringLiteral("F7"));
             bag.SetValue(QStringLiteral("editCenter"), QStringLiteral("F5"));
         }},
        {"set by hand", [](CShortKeyMan& keys, CParseProperty&) { keys.SetShortKey(QStringLiteral("editCenter"), QStringLiteral("F2")); }},
        {"a new name added", [](CShortKeyMan&, CParseProperty& bag) { bag.SetValue(QStringLiteral("custom"), QStringLiteral("F2")); }},
        {"a copy changed and a name added", [](CShortKeyMan&, CParseProperty& bag) {
             bag = CParseProperty(bag);
             bag.SetValue(QStringLiteral("editCancelAll"), QStringLiteral("F7"));
             bag.SetValue(QStringLiteral("custom"), QStringLiteral("ESC"));
         }},
        {"another bag", [](CShortKeyMan&, CParseProperty& bag) { bag = bagOf({{u"custom", u"F5"}, {u"editCenter", u"F2"}}); }},
    };
    for (const Case& c : cases) {
        CParseProperty bag = bagOf({{u"editCenter", u"F5"}, {u"editCancelAll", u"ESC"}});
        CShortKeyMan keys;
        keys.LoadShortKeys(&bag);
        c.between(keys, bag);
        // In the "set by hand" case the bag still says F5 while the table holds 113 for F2. This
        // load has to bring back 116, so an unchanged bag alone is no reason to skip the work.
        keys.LoadShortKeys(&bag);
        // Copied after the second load, so the action names are already in it; the load into the
        // fresh table must then leave the pairs as they are.
        CParseProperty same = bag;
        CShortKeyMan first;
        first.LoadShortKeys(&same);
        EXPECT_EQ(bag.pairs(), same.pairs()) << c.name;
        // "custom" is not an action name and has to be asked for separately. In the cases whose
        // bag lacks it, both tables must answer -1.
        for (const QString& name : CShortKeyMan::ActionNames() + QStringList{QStringLiteral("custom")})
            EXPECT_EQ(keys.GetShortKey(name), first.GetShortKey(name)) << c.name << " " << name.toStdString();
        // The codes of F5, F7, ESC, F9 and F2, the keys used by the cases. Both strings start
        // empty for each code, so lookups that find nothing are compared as well.
        for (int code : {116, 118, 27, 120, 113}) {
            QString action, expected;
            EXPECT_EQ(keys.FindShortKeyAction(code, action), first.FindShortKeyAction(code, expected)) << c.name;
            EXPECT_EQ(action, expected) << c.name;
        }
    }
}

TEST(ShortKeyMan, ABagReturnedToOneLoadedBeforeGivesTheTableItsFirstLoadGives)
{
    // A bag loaded, changed and loaded again, then returned to what it was at the first load
    // or before it (as a ladder's reset returns its bag): the table is that of a first load
    // of the bag, for every action, whether the changes were names added after the bag's
    // pairs or values changed among them too, and whether a key was set by hand on the way.
    struct Case {
        const char* name;
        std::function<void(CShortKeyMan&, CParseProperty&)> between;
    };
    const Case cases[] = {
        {"a name added", [](CShortKeyMan&, CParseProperty& bag) { bag.SetValue(QStringLiteral("custom"), QStringLiteral("F2")); }},
        {"names added and an action bound", [](CShortKeyMan&, CParseProperty& bag) {
             bag.SetValue(QStringLiteral("custom"), QStringLiteral("F2"));
             bag.SetValue(QStringLiteral("editShort1"), QStringLiteral("F9"));
             bag.SetValue(QStringLiteral("other"), QStringLiteral("ESC"));
         }},
        {"an action rebound", [](CShortKeyMan&, CParseProperty& bag) {
             bag.SetValue(QStringLiteral("custom"), QStringLiteral("F2"));
             bag.SetValue(QStringLiteral("editCenter"), QStringLiteral("F7"));
         }},
        {"set by hand", [](CShortKeyMan& keys, CParseProperty& bag) {
             bag.SetValue(QStringLiteral("custom"), QStringLiteral("F2"));
             keys.SetShortKey(QStringLiteral("editCancelAll"), QStringLiteral("F2"));
         }},
    };
    for (const Case& c : cases) {
        // Variant 0 returns the bag to its state after the first load. Variant 1 does the same and
        // then sets a key by hand, so the bag is back but the table has moved on. Variant 2
        // returns to the state before the first load, when the added action names were not yet in
        // the bag, so the last load has to add them again.
        for (const int variant : {0, 1, 2}) {
            const bool byHandAfter = variant == 1;
            const bool keptBeforeLoading = variant == 2;
            CParseProperty bag = bagOf({{u"editCenter", u"F5"}, {u"editCancelAll", u"ESC"}});
            // Must be copied before the load, which adds names to the bag.
            const CParseProperty before = bag;
            CShortKeyMan keys;
            keys.LoadShortKeys(&bag);
            const CParseProperty kept = keptBeforeLoading ? before : bag;
            c.between(keys, bag);
            keys.LoadShortKeys(&bag);
            bag.ReturnTo(kept);
            if (byHandAfter)
                keys.SetShortKey(QStringLiteral("editMaesuOrd1"), QStringLiteral("F3"));
            keys.LoadShortKeys(&bag);
            // The reference starts from the kept copy and not from the returned bag, so comparing
            // the pairs also checks that ReturnTo restored the contents and their order.
            CParseProperty same = kept;
            CShortKeyMan first;
            first.LoadShortKeys(&same);
            EXPECT_EQ(bag.pairs(), same.pairs()) << c.name << " " << variant;
            // "custom" is left out here on purpose: the table keeps names that a later bag no
            // longer carries, so it still has a code in keys, while the fresh table answers -1.
            for (const QString& name : CShortKeyMan::ActionNames())
                EXPECT_EQ(keys.GetShortKey(name), first.GetShortKey(name)) << c.name << " " << variant << " " << name.toStdString();
            // 113 matters most: the "custom" entry left in the table still holds F2, and it must
            // not change the answer. 114 is the F3 set by hand in variant 1.
            for (int code : {116, 118, 27, 120, 113, 114}) {
                QString action, expected;
                EXPECT_EQ(keys.FindShortKeyAction(code, action), first.FindShortKeyAction(code, expected)) << c.name << " " << variant;
                EXPECT_EQ(action, expected) << c.name << " " << variant;
            }
        }
    }
}
