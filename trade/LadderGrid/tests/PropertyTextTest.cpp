/*
 * Pins down the two text forms of a property bag and of a list of bags: the '#key,value' form,
 * which is read and written, and the braced JSON form, which is written. Pairs keep the order in
 * which their keys came in, so most checks compare whole texts. Looking a value up can store its
 * default, so the order of calls within a test affects the texts checked later. CParseMulti keeps
 * one bag per line, and its FindItem leaves the same traces in the bags it visits.
 */
#include "LadderGrid/ParseMulti.h"
#include "LadderGrid/ParseProperty.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Pairs = QList<CParseProperty::Pair>;

// The literals are read as UTF-8, which the Korean value needs. A text ends at its first NUL, so
// U+0000 can't be passed through here.
CParseProperty::Pair pair(const char* key, const char* value)
{
    return {QString::fromUtf8(key), QString::fromUtf8(value)};
}

// Fills the bag through SetValue and not SetText, so keys and values may hold '#' and ',' without
// being split.
CParseProperty bagOf(const Pairs& pairs)
{
    CParseProperty bag;
    for (const auto& [key, value] : pairs)
        bag.SetValue(key, value);
    return bag;
}

} // namespace

TEST(PropertyText, ReadsTheHashForm)
{
    struct Case {
        const char* name;
        const char* text;
        Pairs expected;
    };
    // In "#a,1##b,2" the empty item between the two '#' takes the rest, "#b,2", as one pair with
    // key "#b"; reading then goes on at that same '#' and gives "b" as well. An item with no comma
    // lands under the empty key, whereas one that starts with a comma is skipped.
    const Case cases[] = {
        {"two pairs", "#a,1#b,2", {pair("a", "1"), pair("b", "2")}},
        {"only the first comma separates", "#a,1,5", {pair("a", "1,5")}},
        {"a rest of one character is too short", "#x", {}},
        {"an item without a comma is a value of the empty key", "#abc", {pair("", "abc")}},
        {"an empty item takes the whole rest once more", "#a,1##b,2",
         {pair("a", "1"), pair("#b", "2"), pair("b", "2")}},
        {"no leading '#'", "a,1", {}},
        {"the '#' alone", "#", {}},
        {"an item starting with a comma is skipped", "#,x#b,2", {pair("b", "2")}},
        {"a comma at the end gives an empty value", "#k,#j,1", {pair("k", ""), pair("j", "1")}},
        {"a short last item is dropped", "#a,1#b", {pair("a", "1")}},
        {"a later pair replaces an earlier one", "#a,1#a,2", {pair("a", "2")}},
        {"keys compare exactly", "#a,1#A,2", {pair("a", "1"), pair("A", "2")}},
    };
    for (const Case& c : cases) {
        // Each case needs a new bag, as SetText adds to what a bag already holds.
        CParseProperty bag;
        bag.SetText(QString::fromUtf8(c.text));
        EXPECT_EQ(bag.pairs(), c.expected) << c.name;
    }
}

// Reading merges: "a" gets its new value in its old place, "n" goes to the end, and "z" stays
// although the text doesn't name it.
TEST(PropertyText, SetTextKeepsKeysTheTextDoesNotName)
{
    CParseProperty bag = bagOf({pair("z", "9"), pair("a", "0")});
    bag.SetText(QStringLiteral("#a,1#n,2"));
    EXPECT_EQ(bag.pairs(), (Pairs{pair("z", "9"), pair("a", "1"), pair("n", "2")}));
    // A text without the leading '#' changes nothing, not even the "a" it seems to name.
    bag.SetText(QStringLiteral("a,5"));
    EXPECT_EQ(bag.GetText(), QStringLiteral("#z,9#a,1#n,2"));
}

TEST(PropertyText, GetValueStoresItsDefault)
{
    CParseProperty bag = bagOf({pair("set", "7"), pair("blank", "")});
    EXPECT_EQ(bag.GetValue(QStringLiteral("k"), QStringLiteral("5")), QStringLiteral("5"));
    // Even an empty default is stored, which is why the text below ends in "#e,".
    EXPECT_EQ(bag.GetValue(QStringLiteral("e"), QString()), QString());
    EXPECT_EQ(bag.GetValue(QStringLiteral("set"), QStringLiteral("1")), QStringLiteral("7"));
    // An empty value counts as absent: the default replaces it.
    EXPECT_EQ(bag.GetValue(QStringLiteral("blank"), QStringLiteral("3")), QStringLiteral("3"));
    // "blank" keeps its second place with the new value, and the two absent keys follow in the
    // order they were asked for.
    EXPECT_EQ(bag.GetText(), QStringLiteral("#set,7#blank,3#k,5#e,"));
}

// An empty bag gives an empty text in both forms, not "{}". QString compares null and empty as
// equal, so either would pass.
TEST(PropertyText, TextFormsOfSmallBags)
{
    CParseProperty empty;
    EXPECT_EQ(empty.GetText(), QString());
    EXPECT_EQ(empty.GetJson(), QString());

    const CParseProperty one = bagOf({pair("a", "1")});
    EXPECT_EQ(one.GetText(), QStringLiteral("#a,1"));
    EXPECT_EQ(one.GetJson(), QStringLiteral("{\"a\":\"1\"}"));

    // Pairs keep the order their keys first came in, a replaced value its place.
    CParseProperty three = bagOf({pair("c", "3"), pair("a", "1"), pair("b", "2")});
    three.SetValue(QStringLiteral("a"), QStringLiteral("x"));
    EXPECT_EQ(three.GetText(), QStringLiteral("#c,3#a,x#b,2"));
    EXPECT_EQ(three.GetJson(), QStringLiteral("{\"c\":\"3\",\"a\":\"x\",\"b\":\"2\"}"));
}

TEST(PropertyText, BracedFormEscapesAsJsonAndHashFormKeepsTheText)
{
    const Pairs pairs{
        pair("quote", "say \"hi\""),
        pair("back\\slash", "C:\\Temp\\"),
        pair("lines", "one\ntwo\r\tthree"),
        pair("control", "\x01\x1f\b\f"),
        pair("name", "삼성전자"),
    };
    const CParseProperty bag = bagOf(pairs);

    EXPECT_EQ(bagOf({pair("q", "\"\\\x01")}).GetJson(), QStringLiteral("{\"q\":\"\\\"\\\\\\u0001\"}"));

    // Qt's own parser reads the text back, so the check covers the meaning of the escapes and not
    // just their spelling.
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bag.GetJson().toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject object = json.object();
    // QJsonObject sorts its keys, so the order of the pairs can't be checked here, just their
    // number and values.
    ASSERT_EQ(object.size(), pairs.size());
    for (const auto& [key, value] : pairs)
        EXPECT_EQ(object.value(key).toString(), value) << key.toStdString();

    // The '#' form leaves the line feed raw, and CParseMulti would end the bag's line there.
    EXPECT_EQ(bagOf({pair("q", "\"\\\n")}).GetText(), QStringLiteral("#q,\"\\\n"));
}

// The braced form escapes every text as Qt's JSON writer does: every UTF-16 code unit in
// keys and values, surrogate pairs and lone halves among them.
TEST(PropertyText, BracedFormOfEveryCodeUnitIsTheJsonWritersText)
{
    // Wraps the text in an array to have Qt write it, then cuts off the two brackets, leaving the
    // quoted string.
    const auto written = [](const QString& text) {
        const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(array.mid(1, array.size() - 2));
    };
    QStringList texts;
    QString chunk;
    // The counter is wider than 16 bits because a char16_t would wrap from 0xFFFF to 0 and the
    // loop would not end.
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
        chunk += QChar(char16_t(u));
        // 65536 units make 128 chunks of 512. One chunk ends at 0xDBFF and the next starts at
        // 0xDC00, so within the chunks every surrogate is a lone half; the valid pair comes from
        // the separate text added below.
        if (chunk.size() == 512) {
            texts << chunk;
            chunk.clear();
        }
    }
    texts << chunk << QStringLiteral("a\U0001F600b") << QString(QChar(0xD800)) << QString(QChar(0xDC00)) + QStringLiteral("x")
          << QString();
    for (const QString& text : texts) {
        SCOPED_TRACE(text.isEmpty() ? 0 : int(text.front().unicode()));
        CParseProperty bag;
        // The text serves as both key and value. The added quote and line feed make the value
        // differ, so mixing up the two would show.
        bag.SetValue(text, text + QStringLiteral("\"\n"));
        EXPECT_EQ(bag.GetJson(),
                  QLatin1Char('{') + written(text) + QLatin1Char(':') + written(text + QStringLiteral("\"\n")) + QLatin1Char('}'));
    }
}

TEST(PropertyText, ABagReturnedToOneKeptAsideIsThatBagAssigned)
{
    // A bag assigned the kept one, then changed, then returned to it holds what an
    // assignment of the kept bag holds (pairs, texts, revision), and takes a key after it
    // as the assigned bag does.
    const CParseProperty kept = bagOf({pair("_A_", "1"), pair("_B_", "x"), pair("_C_", "")});
    // The changes cover added keys, changed values and whole bags put in its place, among them one
    // with the kept pairs in another order and one with fewer pairs than the kept bag.
    const struct {
        const char* name;
        std::function<void(CParseProperty&)> change;
    } cases[] = {
        {"nothing changed", [](CParseProperty&) {}},
        {"a key taken", [](CParseProperty& bag) { bag.SetValue(QStringLiteral("_D_"), QStringLiteral("1")); }},
        {"a value changed", [](CParseProperty& bag) { bag.SetValue(QStringLiteral("_B_"), QStringLiteral("y")); }},
        {"keys taken and values changed", [](CParseProperty& bag) {
             bag.SetValue(QStringLiteral("_E_"), QStringLiteral("2"));
             bag.SetValue(QStringLiteral("_A_"), QStringLiteral("0"));
             bag.SetValue(QStringLiteral("_D_"), QStringLiteral("3"));
         }},
        {"another bag in its place", [](CParseProperty& bag) {
             bag = bagOf({pair("_B_", "x"), pair("_A_", "1"), pair("_C_", ""), pair("_D_", "")});
         }},
        {"a shorter bag in its place", [](CParseProperty& bag) { bag = bagOf({pair("_A_", "1")}); }},
    };
    for (const auto& c : cases) {
        // The second round shows that a returned bag can be changed and returned again, just like
        // a fresh copy.
        for (const bool twice : {false, true}) {
            CParseProperty bag = kept;
            c.change(bag);
            bag.ReturnTo(kept);
            if (twice) {
                c.change(bag);
                bag.ReturnTo(kept);
            }
            EXPECT_EQ(bag.pairs(), kept.pairs()) << c.name;
            EXPECT_EQ(bag.GetText(), kept.GetText()) << c.name;
            EXPECT_EQ(bag.GetRevision(), kept.GetRevision()) << c.name;
            CParseProperty assigned = kept;
            // Both bags take "_D_", which some of the changes had already added. Anything left
            // over from that earlier key would make the two texts differ.
            for (CParseProperty* after : {&bag, &assigned}) {
                after->SetValue(QStringLiteral("_D_"), QStringLiteral("4"));
                after->SetValue(QStringLiteral("_B_"), QStringLiteral("z"));
            }
            EXPECT_EQ(bag.GetJson(), assigned.GetJson()) << c.name;
            EXPECT_EQ(bag.GetValue(QStringLiteral("_D_"), QString()), QStringLiteral("4")) << c.name;
            // None of the changes may reach the kept bag through data it shares with its copy.
            EXPECT_EQ(kept.GetText(), QStringLiteral("#_A_,1#_B_,x#_C_,")) << c.name;
        }
    }
}

TEST(ParseMulti, ReadsOneBagPerLine)
{
    CParseMulti list;
    list.SetText(QStringLiteral("#a,1\n#a,2"));
    ASSERT_EQ(list.GetCount(), 2);
    // FindItem hands back the bag in the list itself and not a copy, so the pointers can be
    // compared.
    EXPECT_EQ(list.FindItem(QStringLiteral("a"), QStringLiteral("2")), list.GetItem(1));
    EXPECT_EQ(list.GetJson(), QStringLiteral("{\"a\":\"1\"}\n{\"a\":\"2\"}"));

    // Reading appends; a line that is no '#' form gives an empty bag, shown as an empty
    // line; a carriage return stays in the last value of its line.
    list.SetText(QStringLiteral("#b,1\r\nplain\n#c,3"));
    // Two bags from the first text and three from the second; the unreadable line "plain" still
    // takes a place, so indexes follow the lines.
    ASSERT_EQ(list.GetCount(), 5);
    EXPECT_EQ(list.GetItem(2)->GetText(), QStringLiteral("#b,1\r"));
    EXPECT_EQ(list.GetItem(3)->GetCount(), 0);
    EXPECT_TRUE(list.GetJson().endsWith(QStringLiteral("{\"b\":\"1\\r\"}\n\n{\"c\":\"3\"}")));
}

TEST(ParseMulti, ReadingFollowsTheLineSplitting)
{
    struct Case {
        const char* name;
        const char* text;
        QStringList expected; // the '#' form of each bag read
    };
    // With a leading line feed the whole text counts as a line first. It doesn't start with '#',
    // so it gives an empty bag, and "#a,1" is then read as the second. A last line of one
    // character is dropped, as a short last item is in a single bag.
    const Case cases[] = {
        {"one character is too short", "#", {}},
        {"a leading line feed makes the whole text one line", "\n#a,1",
         {QString(), QStringLiteral("#a,1")}},
        {"a short last line is dropped", "#a,1\nx", {QStringLiteral("#a,1")}},
        {"an empty line in the middle", "#a,1\n\n#b,2",
         {QStringLiteral("#a,1"), QString(), QStringLiteral("#b,2")}},
    };
    for (const Case& c : cases) {
        CParseMulti list;
        list.SetText(QString::fromUtf8(c.text));
        QStringList read;
        for (int i = 0; i < list.GetCount(); ++i)
            read.append(list.GetItem(i)->GetText());
        EXPECT_EQ(read, c.expected) << c.name;
    }
}

// The lookup asks each bag for the key with an empty default, and so stores the key where it was
// absent. It stops at the first match: bag 0 gains "k", bag 1 already has it empty, bag 2 matches,
// and bag 3 stays as it was.
TEST(ParseMulti, FindItemGivesEveryBagItLooksAtTheKey)
{
    CParseMulti list;
    list.SetText(QStringLiteral("#x,1\n#k,\n#k,v#y,2\n#z,3"));
    CParseProperty* found = list.FindItem(QStringLiteral("k"), QStringLiteral("v"));
    ASSERT_EQ(found, list.GetItem(2));
    EXPECT_EQ(list.GetItem(0)->GetText(), QStringLiteral("#x,1#k,"));
    EXPECT_EQ(list.GetItem(1)->GetText(), QStringLiteral("#k,"));
    EXPECT_EQ(found->GetText(), QStringLiteral("#k,v#y,2"));
    EXPECT_EQ(list.GetItem(3)->GetText(), QStringLiteral("#z,3"));

    // With no match the search runs through the whole list, so all four bags end with the new
    // empty key.
    EXPECT_EQ(list.FindItem(QStringLiteral("w"), QStringLiteral("1")), nullptr);
    for (int i = 0; i < list.GetCount(); ++i)
        EXPECT_TRUE(list.GetItem(i)->GetText().endsWith(QStringLiteral("#w,"))) << i;
    // An empty value matches the first bag, which the lookup has just given the key.
    EXPECT_EQ(list.FindItem(QStringLiteral("new"), QString()), list.GetItem(0));
}

TEST(ParseMulti, ItemsAreAddedAndReachedByIndex)
{
    CParseMulti list;
    EXPECT_EQ(list.GetItem(0), nullptr);
    list.AddItems(3);
    // Zero and negative counts add nothing, so the total is 3 plus the single AddItem below, 4.
    list.AddItems(0);
    list.AddItems(-2);
    CParseProperty* last = list.AddItem();
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetItem(3), last);
    EXPECT_NE(list.GetItem(0), nullptr);
    EXPECT_EQ(list.GetItem(-1), nullptr);
    EXPECT_EQ(list.GetItem(4), nullptr);
    // Four empty bags give four empty lines, joined by three line feeds.
    EXPECT_EQ(list.GetJson(), QStringLiteral("\n\n\n"));
}
