/*
 * Checks CDictionary's text form in both directions: FromString on well-formed and odd input, and
 * ToString on what SetAt stored. The reading cases compare the whole map, so a stray extra key
 * fails a case just as a missing one does.
 */
#include "ConditionWatch/Dictionary.h"

#include <gtest/gtest.h>

namespace {

using Pairs = QHash<QString, QString>;

TEST(Dictionary, ReadsTheTextForm)
{
    struct Case {
        const char* name;
        QString text;
        Pairs expected;
    };
    // Malformed text is not reported as an error: without either brace the map just stays empty.
    const Case cases[] = {
        {"two pairs", QStringLiteral("{'Code':'005930','ItemType':'S'}"),
         {{"Code", "005930"}, {"ItemType", "S"}}},
        {"only the braces", QStringLiteral("{}"), {}},
        {"no braces", QStringLiteral("'Code':'005930'"), {}},
        {"missing closing brace", QStringLiteral("{'Code':'005930'"), {}},
        {"blanks around key and value", QStringLiteral("{ 'Code' : '1' }"), {{"Code", "1"}}},
        {"empty value between apostrophes", QStringLiteral("{'Code':''}"), {{"Code", ""}}},
        {"nothing after the colon", QStringLiteral("{'Code':}"), {{"Code", ""}}},
        {"piece starting with a colon is skipped", QStringLiteral("{:'x','A':'1'}"), {{"A", "1"}}},
        {"piece without colon goes under the empty key", QStringLiteral("{'A':'1','lone'}"),
         {{"A", "1"}, {"", "lone"}}},
        // Both halves lose one apostrophe and one character of the value.
        {"a comma inside a value splits it", QStringLiteral("{'A':'1,2'}"), {{"A", ""}, {"", ""}}},
        {"trailing comma ends the reading", QStringLiteral("{'A':'1',}"), {{"A", "1"}}},
        {"later key wins", QStringLiteral("{'A':'1','A':'2'}"), {{"A", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dictionary for each case, so pairs of the case before cannot show up in its
        // result.
        CDictionary dict;
        dict.FromString(c.text);
        EXPECT_EQ(dict.Map(), c.expected);
    }
}

TEST(Dictionary, WritesWhatItReadsBack)
{
    // Without pairs the text is empty, not "{}".
    CDictionary empty;
    EXPECT_EQ(empty.ToString(), QString());

    CDictionary one;
    one.SetAt(QStringLiteral("Code"), QStringLiteral("005930"));
    EXPECT_EQ(one.ToString(), QStringLiteral("{'Code':'005930'}"));

    CDictionary many;
    // Only the maps are compared after the round trip, so the order of the pairs in the text is
    // left open.
    for (const char* key : {"ID", "Code", "ItemType", "MinValue", "LComparison__Disp", "Extra"})
        many.SetAt(QLatin1String(key), QLatin1String(key) + QStringLiteral("-value"));
    // An empty value has to come back as a key with an empty value; dropping the key would make
    // the maps differ.
    many.SetAt(QStringLiteral("Blank"), QString());
    CDictionary back;
    back.FromString(many.ToString());
    EXPECT_EQ(back.Map(), many.Map());
}

} // namespace
