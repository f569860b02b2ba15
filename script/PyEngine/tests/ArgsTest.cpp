/*
 * Checks how argument packs and single values cross between C++ and the script engine. The fixture
 * runs a small script whose functions hand out tuples, so the packs under test are real
 * interpreter objects, and the script's show function turns a value back into its repr for
 * comparison. Packs go into a list that TearDown frees while the engine still exists. The tests
 * unpack with ParseArgs, fill with MakeArgs, convert values one by one, and finally call a
 * control's methods from start to finish.
 */
#include "EngineTestSupport.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

// Packs made by the interpreter itself, by name.
const char* const kPackScript = R"(
CASES = {
    'none': (),
    'text': ('abc',),
    'text_title': ('abc', 'T'),
    'text_title_type': ('abc', 'T', 3),
    'int_text_more': (3, 'x', 'extra'),
    'int': (3,),
    'int_float': (3, 2.5),
    'float': (2.5,),
    'true': (True,),
    'big': (2 ** 40,),
    'short_big': (70000,),
    'negative': (-7,),
    'number_text': ('12',),
    'utf8': ('\ud55c'.encode('utf-8'),),
    'none_value': (None,),
    'list': ['abc'],
}
def case(name):
    return CASES[name]
def blank(n):
    return tuple([None] * n)
def show(value):
    return repr(value)
)";

// Gives a test a running engine with the pack script loaded and a control known to it as btnOk.
// Packs from Pack and Blank belong to the fixture, so a test must not free them itself.
class ArgsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.reset(NewEngine());
        ASSERT_TRUE(engine);
        ASSERT_EQ(engine->AddObject(QStringLiteral("btnOk"), &ctrl, 0), 1);
        engine->SetScriptText(QString::fromLatin1(kPackScript));
        ASSERT_EQ(engine->Run(0, QStringLiteral("Args")), 1);
    }
    void TearDown() override
    {
        // Values are freed through the engine, so this must come before the engine is reset.
        for (void* value : values)
            engine->FreeValue(value);
        engine.reset();
    }

    // Fetches a tuple that the script's CASES dictionary goes on holding. The pack is therefore
    // shared, which MakeArgs refuses to fill.
    void* Pack(const QString& name)
    {
        void* pack = nullptr;
        EXPECT_EQ(engine->CallFunction(QStringLiteral("case"), QString(), pack, u"s", &name), 1);
        values << pack;
        return pack;
    }
    // Fetches a tuple of None made afresh for this call. The script keeps no reference to it, so
    // MakeArgs may write into it.
    void* Blank(int size)
    {
        void* pack = nullptr;
        EXPECT_EQ(engine->CallFunction(QStringLiteral("blank"), QString(), pack, u"i", size), 1);
        values << pack;
        return pack;
    }
    QString Show(void* value)
    {
        // The value travels as an "O" argument and comes back as its repr, so the comparison also
        // tells types apart: 3 and '3' show differently.
        void* text = nullptr;
        if (!engine->CallFunction(QStringLiteral("show"), QString(), text, u"O", value))
            return QStringLiteral("<failed>");
        const QString shown = engine->ValueToString(text);
        engine->FreeValue(text);
        return shown;
    }

    // Unpacks with a format of the table and tells what the outputs hold.
    QString Parse(void* pack, const QString& format, int& ok)
    {
        // The start values mark outputs that were not written: a -1 or "-" in the result line
        // means ParseArgs left that variable alone.
        int i = -1, j = -1;
        short h = -1;
        double d = -1;
        float f = -1;
        QString s = QStringLiteral("-"), t = QStringLiteral("-");
        // ParseArgs takes a variable list of pointers whose types must match the letters, so each
        // format needs a call of its own and cannot be passed on from the table.
        if (format == QLatin1String("s|si"))
            ok = engine->ParseArgs(pack, u"s|si", &s, &t, &i);
        else if (format == QLatin1String("is"))
            ok = engine->ParseArgs(pack, u"is", &i, &s);
        else if (format == QLatin1String("os"))
            ok = engine->ParseArgs(pack, u"os", &t, &s);
        else if (format == QLatin1String("ix|d"))
            ok = engine->ParseArgs(pack, u"ix|d", &i, &d);
        else if (format == QLatin1String("i|"))
            ok = engine->ParseArgs(pack, u"i|", &i);
        else if (format == QLatin1String("b"))
            ok = engine->ParseArgs(pack, u"b", &i);
        else if (format == QLatin1String("i"))
            ok = engine->ParseArgs(pack, u"i", &i);
        else if (format == QLatin1String("h"))
            ok = engine->ParseArgs(pack, u"h", &h);
        else if (format == QLatin1String("d"))
            ok = engine->ParseArgs(pack, u"d", &d);
        else if (format == QLatin1String("f"))
            ok = engine->ParseArgs(pack, u"f", &f);
        else if (format == QLatin1String("s"))
            ok = engine->ParseArgs(pack, u"s", &s);
        else if (format == QLatin1String("ii"))
            ok = engine->ParseArgs(pack, u"ii", &i, &j);
        else
            ADD_FAILURE() << "no such format in the table: " << format.toStdString();
        return QStringLiteral("i=%1 j=%2 h=%3 d=%4 f=%5 s=%6 t=%7").arg(i).arg(j).arg(h).arg(d).arg(f).arg(s, t);
    }

    CSampleCtrl ctrl{QStringLiteral("btnOk")};
    EnginePtr engine;
    QList<void*> values;
};

} // namespace

TEST_F(ArgsTest, ParseArgsFollowsTheLetterRules)
{
    // One row: the pack's name in the script, the format, the expected return value and the
    // expected line from Parse.
    struct Case {
        const char* pack;
        const char* format;
        int ok;
        const char* outputs;
    };
    // To read a row, take "int_float" with "ii": the pack is (3, 2.5), so i becomes 3 and j
    // becomes 2, the fraction cut off. "short_big" holds 70000, past the 32767 a short can hold,
    // and "big" holds 2 to the 40th, past a 32-bit int; both fail and leave their output at -1.
    const Case cases[] = {
        // optional arguments after the bar
        {"text", "s|si", 1, "i=-1 j=-1 h=-1 d=-1 f=-1 s=abc t=-"},
        {"text_title", "s|si", 1, "i=-1 j=-1 h=-1 d=-1 f=-1 s=abc t=T"},
        {"text_title_type", "s|si", 1, "i=3 j=-1 h=-1 d=-1 f=-1 s=abc t=T"},
        {"none", "s|si", 0, "i=-1 j=-1 h=-1 d=-1 f=-1 s=- t=-"},
        {"int", "i|", 1, "i=3 j=-1 h=-1 d=-1 f=-1 s=- t=-"},
        {"none", "i|", 0, "i=-1 j=-1 h=-1 d=-1 f=-1 s=- t=-"},
        // extra arguments are ignored; too few fail, keeping what was written
        {"int_text_more", "is", 1, "i=3 j=-1 h=-1 d=-1 f=-1 s=x t=-"},
        {"int", "is", 0, "i=3 j=-1 h=-1 d=-1 f=-1 s=- t=-"},
        // "o" takes an argument and an output pointer and writes nothing
        {"int_text_more", "os", 1, "i=-1 j=-1 h=-1 d=-1 f=-1 s=x t=-"},
        // an unknown letter is skipped
        {"int_float", "ix|d", 1, "i=3 j=-1 h=-1 d=2.5 f=-1 s=- t=-"},
        {"int", "ix|d", 1, "i=3 j=-1 h=-1 d=-1 f=-1 s=- t=-"},
        // integers
        {"true", "b", 1, "i=1 j=-1 h=-1 d=-1 f=-1 s=- t=-"},
        {"negative", "i", 1, "i=-7 j=-1 h=-1 d=-1 f=-1 s=- t=-"},
        {"float", "i", 1, "i=2 j=-1 h=-1 d=-1 f=-1 s=- t=-"},
        {"negative", "h", 1, "i=-1 j=-1 h=-7 d=-1 f=-1 s=- t=-"},
        {"short_big", "h", 0, "i=-1 j=-1 h=-1 d=-1 f=-1 s=- t=-"},
        {"big", "i", 0, "i=-1 j=-1 h=-1 d=-1 f=-1 s=- t=-"},
        {"number_text", "i", 0, "i=-1 j=-1 h=-1 d=-1 f=-1 s=- t=-"},
        {"int_float", "ii", 1, "i=3 j=2 h=-1 d=-1 f=-1 s=- t=-"},
        // floating values come only from floats
        {"float", "d", 1, "i=-1 j=-1 h=-1 d=2.5 f=-1 s=- t=-"},
        {"float", "f", 1, "i=-1 j=-1 h=-1 d=-1 f=2.5 s=- t=-"},
        {"int", "d", 0, "i=-1 j=-1 h=-1 d=-1 f=-1 s=- t=-"},
        // texts: byte strings as UTF-8, anything else through str()
        {"utf8", "s", 1, "i=-1 j=-1 h=-1 d=-1 f=-1 s=\xed\x95\x9c t=-"},
        {"int", "s", 1, "i=-1 j=-1 h=-1 d=-1 f=-1 s=3 t=-"},
        {"none_value", "s", 1, "i=-1 j=-1 h=-1 d=-1 f=-1 s=None t=-"},
        // only a tuple is a pack
        {"list", "s", 0, "i=-1 j=-1 h=-1 d=-1 f=-1 s=- t=-"},
    };
    for (const Case& c : cases) {
        // Starts at a value no row expects, so a format unknown to Parse also fails the
        // comparison.
        int ok = -1;
        const QString outputs = Parse(Pack(QString::fromLatin1(c.pack)), QString::fromLatin1(c.format), ok);
        EXPECT_EQ(ok, c.ok) << c.pack << " " << c.format;
        EXPECT_EQ(outputs, QString::fromUtf8(c.outputs)) << c.pack << " " << c.format;
    }
    // A failed conversion leaves no error behind for the next call.
    EXPECT_EQ(Show(Pack(QStringLiteral("int"))), QStringLiteral("(3,)"));
}

TEST_F(ArgsTest, MakeArgsPacksTheSelfObjectAndTheValues)
{
    // Seven slots: one for the self object and six for the letters of "isdbhO".
    void* pack = Blank(7);
    const QString text = QStringLiteral("한");
    void* extra = engine->NewValue(u'p');
    // The values follow the self object in letter order. The "b" value 1 becomes True, and the "h"
    // value 65535 is read as a signed 16-bit number and becomes -1.
    ASSERT_EQ(engine->MakeArgs(pack, QStringLiteral("btnOk"), u"isdbhO", 7, &text, 2.5, 1, 65535, extra), 1);
    // The pack is shown after this release, so it must hold a reference of its own to the
    // bytearray.
    engine->FreeValue(extra);
    EXPECT_EQ(Show(pack), QStringLiteral("(btnOk, 7, '한', 2.5, True, -1, bytearray(b''))"));

    void* floats = Blank(1);
    ASSERT_EQ(engine->MakeArgs(floats, QString(), u"f", 1.25f), 1);
    EXPECT_EQ(Show(floats), QStringLiteral("(1.25,)"));

    // No object is registered as "nobody", so no self is put in. The values start at the first
    // slot, and two slots are enough.
    void* withoutSelf = Blank(2);
    ASSERT_EQ(engine->MakeArgs(withoutSelf, QStringLiteral("nobody"), u"ii", 1, 2), 1);
    EXPECT_EQ(Show(withoutSelf), QStringLiteral("(1, 2)"));

    // ParseArgs skips a letter it does not know, but MakeArgs fails on it.
    void* bad = Blank(1);
    EXPECT_EQ(engine->MakeArgs(bad, QString(), u"x", 1), 0);
    EXPECT_EQ(Show(bad), QStringLiteral("(None,)")) << "no empty slot is left behind";
    void* small = Blank(1);
    EXPECT_EQ(engine->MakeArgs(small, QString(), u"ii", 1, 2), 0) << "the pack is too small";
    // This tuple also sits in the script's CASES. Changing it would alter what later calls of case
    // return, and the check after the refusal shows it intact.
    void* shared = Pack(QStringLiteral("int"));
    EXPECT_EQ(engine->MakeArgs(shared, QString(), u"i", 9), 0) << "a pack that others hold is not changed";
    EXPECT_EQ(Show(shared), QStringLiteral("(3,)"));
}

TEST_F(ArgsTest, NewValuesAndConversions)
{
    struct Case {
        char16_t letter;
        const char* shown;
    };
    // The letter picks the type of the new value: zero for numbers, an empty text for "s" and "o",
    // an empty bytearray for "p". The letters "b" and "x" both give None.
    const Case cases[] = {{u'd', "0.0"}, {u'f', "0.0"}, {u'h', "0"}, {u'i', "0"}, {u's', "''"},
                          {u'o', "''"}, {u'p', "bytearray(b'')"}, {u'b', "None"}, {u'x', "None"}};
    for (const Case& c : cases) {
        void* value = engine->NewValue(c.letter);
        EXPECT_EQ(Show(value), QString::fromLatin1(c.shown)) << char(c.letter);
        engine->FreeValue(value);
    }

    // The same variable is used again below. Each value is freed before the next Set call writes
    // over the pointer.
    void* value = nullptr;
    EXPECT_EQ(engine->SetInt(-42, value), 1);
    EXPECT_EQ(engine->ValueToInt(value), -42);
    EXPECT_EQ(engine->ValueToLong(value), -42);
    EXPECT_EQ(engine->ValueToString(value), QStringLiteral("-42"));
    EXPECT_DOUBLE_EQ(engine->ValueToDouble(value), -42.0);
    engine->FreeValue(value);

    EXPECT_EQ(engine->SetString(QStringLiteral("매도 주문"), value), 1);
    EXPECT_EQ(engine->ValueToString(value), QStringLiteral("매도 주문"));
    EXPECT_EQ(Show(value), QStringLiteral("'매도 주문'"));
    engine->FreeValue(value);
    // A null QString becomes an empty Python text, not None.
    EXPECT_EQ(engine->SetString(QString(), value), 1);
    EXPECT_EQ(Show(value), QStringLiteral("''"));
    engine->FreeValue(value);

    EXPECT_EQ(engine->SetFloat(1.5f, value), 1);
    EXPECT_FLOAT_EQ(engine->ValueToFloat(value), 1.5f);
    EXPECT_EQ(engine->ValueToInt(value), 1) << "the interpreter's integer conversion";
    engine->FreeValue(value);
    EXPECT_EQ(engine->SetDouble(0.1, value), 1);
    EXPECT_DOUBLE_EQ(engine->ValueToDouble(value), 0.1);
    engine->FreeValue(value);

    // A nonzero int counts as true, so 7 is stored as True and reads back as 1, not 7.
    EXPECT_EQ(engine->SetBool(7, value), 1);
    EXPECT_EQ(Show(value), QStringLiteral("True"));
    EXPECT_EQ(engine->ValueToBool(value), 1);
    void* copy = nullptr;
    // SetValue shares the object and does not clone it, so both pointers are equal. It also adds a
    // reference, which is why value and copy are each freed once.
    EXPECT_EQ(engine->SetValue(copy, value), 1);
    EXPECT_EQ(copy, value);
    engine->FreeValue(value);
    EXPECT_EQ(Show(copy), QStringLiteral("True")) << "the copy holds a reference of its own";
    engine->FreeValue(copy);

    // The address is a marker that is compared and not followed. SetDispatch reports success yet
    // leaves the output as it was.
    void* untouched = reinterpret_cast<void*>(0x10);
    EXPECT_EQ(engine->SetDispatch(nullptr, untouched), 1);
    EXPECT_EQ(untouched, reinterpret_cast<void*>(0x10));

    // Values that do not convert give zero or the empty text.
    EXPECT_EQ(engine->SetString(QStringLiteral("abc"), value), 1);
    EXPECT_EQ(engine->ValueToInt(value), 0);
    EXPECT_EQ(engine->ValueToDouble(value), 0.0);
    engine->FreeValue(value);
    // A null value is accepted by these conversions and gives zero, an empty text or null.
    EXPECT_EQ(engine->ValueToInt(nullptr), 0);
    EXPECT_EQ(engine->ValueToString(nullptr), QString());
    EXPECT_EQ(engine->ValueToObject(nullptr), nullptr);
}

TEST_F(ArgsTest, CommonKitMethodsUnpackThroughTheEngine)
{
    // Gives the control the engine, through which its methods unpack their arguments.
    ctrl.SetScript(engine.get());
    LogCapture log;
    void* result = nullptr;
    ASSERT_EQ(CallMember(engine.get(), QStringLiteral("Add"), QStringLiteral("btnOk"), result, u"ii", 2, 5), 1);
    EXPECT_EQ(engine->ValueToInt(result), 7);
    engine->FreeValue(result);

    const QString label = QStringLiteral("합계");
    result = nullptr;
    // The label is an optional third argument. With it the result is a text, "합계=7", and without
    // it the plain number 7.
    ASSERT_EQ(CallMember(engine.get(), QStringLiteral("Add"), QStringLiteral("btnOk"), result, u"iis", 2, 5, &label),
              1);
    EXPECT_EQ(engine->ValueToString(result), QStringLiteral("합계=7"));
    engine->FreeValue(result);

    result = nullptr;
    // A text where two integers are needed makes the method fail. The caller sees 0 and a result
    // still null, and the reason goes to the log as an error.
    EXPECT_EQ(CallMember(engine.get(), QStringLiteral("Add"), QStringLiteral("btnOk"), result, u"s", &label), 0);
    EXPECT_EQ(result, nullptr);
    bool logged = false;
    for (const LogCapture::Record& r : log.RecordsAt(QStringLiteral("ERROR")))
        logged = logged || r.text == QLatin1String("Argument Parsing Error");
    EXPECT_TRUE(logged);

    EXPECT_EQ(CallMember(engine.get(), QStringLiteral("Missing"), QStringLiteral("btnOk"), result, u"i", 1), 0);
    EXPECT_EQ(CallMember(engine.get(), QStringLiteral("Add"), QStringLiteral("nobody"), result, u"ii", 1, 2), 0);
    // Counts the two good calls and the one whose arguments did not parse. The unknown method and
    // the unknown object do not reach Add.
    EXPECT_EQ(ctrl.addCalls, 3);
}
