/*
 * Checks both directions of the engine's argument handling. Parse gives ParseArgs an output of the
 * right type for each letter and reports as text which outputs were written, so that a table of
 * cases can compare the return code and the writes together. The MakeArgs test fills one pack with
 * the letters it accepts and inspects each place, then tries an unknown letter and an unknown self
 * name.
 */
#include "WshTestSupport.h"

#include <gtest/gtest.h>

#include <QJSEngine>

#include <array>
#include <string_view>

namespace {

// Runs ParseArgs with one output of the letter's type per consuming letter and answers
// what was written, as "letter=value" words.
QString Parse(IScript* engine, QJSValueList pack, const char16_t* format, int* ok)
{
    // The -7 and "unset" defaults mark an output as untouched, so a case that expects one of these
    // values to be written would report nothing.
    struct Slot {
        char16_t letter = 0;
        int i = -7;
        short h = -7;
        double d = -7;
        float f = -7;
        QString s = QStringLiteral("unset");
    };
    // Four cells match the four pointers passed to ParseArgs below; a format with more consuming
    // letters needs both enlarged.
    std::array<Slot, 4> cells;
    int count = 0;
    for (const char16_t* p = format; *p; ++p) {
        // The bar and unknown letters get no cell, just as ParseArgs takes no output pointer for
        // them; otherwise later outputs would shift.
        if (std::u16string_view(u"bdfhios").find(*p) != std::u16string_view::npos)
            cells[count++].letter = *p;
    }
    // ParseArgs writes through an untyped pointer, so the field must have exactly the letter's
    // type. The letters "b", "i" and "o" and unused cells share the int.
    const auto out = [&cells](int k) -> void* {
        Slot& slot = cells[k];
        switch (slot.letter) {
        case u'h': return &slot.h;
        case u'd': return &slot.d;
        case u'f': return &slot.f;
        case u's': return &slot.s;
        default: return &slot.i;
        }
    };
    *ok = engine->ParseArgs(&pack, format, out(0), out(1), out(2), out(3));
    QStringList written;
    for (int k = 0; k < count; ++k) {
        const Slot& slot = cells[k];
        const QString letter = QString(QChar(slot.letter)) + QLatin1Char('=');
        if (slot.i != -7)
            written << letter + QString::number(slot.i);
        if (slot.h != -7)
            written << letter + QString::number(slot.h);
        if (slot.d != -7)
            written << letter + QString::number(slot.d);
        if (slot.f != -7)
            written << letter + QString::number(slot.f);
        if (slot.s != QLatin1String("unset"))
            written << letter + slot.s;
    }
    return written.join(QLatin1Char(' '));
}

TEST(ParseArgs, TypesAreCheckedStrictlyAndTheBarMakesTheRestOptional)
{
    EnginePtr engine = NewJScript();
    ASSERT_TRUE(engine);
    // 70000 is a whole number above 32767, so "h" refuses it for its range and not for its type.
    const QJSValue text(QStringLiteral("a")), two(2), half(2.5), yes(true), big(70000);
    struct Case {
        const char* name;
        const char16_t* format;
        QJSValueList pack;
        int ok;
        const char* written;
    };
    // In "osi" with 2.5, "a" and 2, the "o" uses up 2.5 and its output without a write, which
    // leaves "s=a i=2". In "is" with 2 and 2, the first is written before the second fails as a
    // string, hence ok 0 with "i=2".
    const Case cases[] = {
        {"one of s|si", u"s|si", {text}, 1, "s=a"},
        {"none of s|si", u"s|si", {}, 0, ""},
        {"too few without a bar", u"is", {two}, 0, "i=2"},
        {"extra arguments are ignored", u"is", {two, text, text}, 1, "i=2 s=a"},
        {"o consumes without writing", u"osi", {half, text, two}, 1, "s=a i=2"},
        {"a number is no string", u"s", {two}, 0, ""},
        {"a fraction is no integer", u"i", {half}, 0, ""},
        {"a number is no boolean", u"b", {two}, 0, ""},
        {"a boolean", u"b", {yes}, 1, "b=1"},
        {"an integer is a double", u"d", {two}, 1, "d=2"},
        {"a float", u"f", {half}, 1, "f=2.5"},
        {"a short out of range", u"h", {big}, 0, ""},
        {"a short", u"h", {two}, 1, "h=2"},
        {"outputs before a failure stay written", u"is", {two, two}, 0, "i=2"},
        {"unknown letters are passed over", u"xs", {text}, 1, "s=a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value no case expects, so a result that was never set would show.
        int ok = -1;
        EXPECT_EQ(Parse(engine.get(), c.pack, c.format, &ok), QString::fromLatin1(c.written));
        EXPECT_EQ(ok, c.ok);
    }
}

TEST(MakeArgs, PacksSelfFirstThenOneValuePerLetter)
{
    EnginePtr engine = NewJScript();
    // Lives on the stack, which fits AddObject: the bridge it makes does not own the object.
    CItemCtrl quote(QStringLiteral("quote"));
    quote.SetScript(engine.get());
    ASSERT_EQ(engine->AddObject(QStringLiteral("quote"), &quote, 0), 1);

    const QString text = QStringLiteral("VNM");
    QJSValue passed(QStringLiteral("as is"));
    // The stale entry proves that the pack is emptied first: seven letters plus self must give
    // exactly 8.
    QJSValueList pack{QJSValue(QStringLiteral("stale"))};
    // Texts and script values go in by address, numbers by value. The 5 for "b" becomes true, and
    // 70000 for "h" becomes 4464.
    ASSERT_EQ(engine->MakeArgs(&pack, QStringLiteral("quote"), u"bdfhisO", 5, 1.5, 2.5, 70000, -3, &text, &passed), 1);
    ASSERT_EQ(pack.size(), 8);
    EXPECT_EQ(engine->ValueToObject(&pack[0]), &quote) << "the self object first";
    EXPECT_TRUE(pack[1].isBool() && pack[1].toBool());
    EXPECT_EQ(pack[2].toNumber(), 1.5);
    EXPECT_EQ(pack[3].toNumber(), 2.5);
    EXPECT_EQ(pack[4].toInt(), short(70000)) << "h keeps the low 16 bits";
    EXPECT_EQ(pack[5].toInt(), -3);
    EXPECT_EQ(pack[6].toString(), text);
    EXPECT_EQ(pack[7].toString(), QStringLiteral("as is"));

    EXPECT_EQ(engine->MakeArgs(&pack, QString(), u"x"), 0) << "a letter it does not take";
    ASSERT_EQ(engine->MakeArgs(&pack, QStringLiteral("never added"), u"i", 4), 1);
    ASSERT_EQ(pack.size(), 2);
    EXPECT_TRUE(pack[0].isNull()) << "an unknown self name still takes the first place";
    EXPECT_EQ(pack[1].toInt(), 4);
}

} // namespace
