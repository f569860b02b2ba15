/*
 * Checks the engine's value functions without a control: the defaults of new values, conversions
 * to C++ types, setters that store into a result, and the text templates for new functions. Script
 * values pass through the interface as untyped pointers to QJSValue, which is why the tests can
 * look inside them with JsValue or hand in their own. Values made by the engine are freed by the
 * test, while values on the test's stack are not.
 */
#include "WshTestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJSEngine>
#include <QRegularExpression>

namespace {

TEST(EngineValues, NewValuesHaveTheirTypesDefaults)
{
    EnginePtr engine = NewJScript();
    ASSERT_TRUE(engine);
    void* module = engine->GetModule();
    // Object.prototype.toString is borrowed from the script's global object because it names the
    // exact kind of a value. It tells null from undefined and a number from a string, where a
    // plain text comparison could not.
    const QJSValue typeOf = JsValue(module).property(QStringLiteral("Object"))
                                .property(QStringLiteral("prototype"))
                                .property(QStringLiteral("toString"));
    struct Case {
        char16_t letter;
        const char* type;
        const char* text;
    };
    const Case cases[] = {
        {u'd', "[object Number]", "0"},   {u'f', "[object Number]", "0"},      {u'h', "[object Number]", "0"},
        {u'i', "[object Number]", "0"},   {u's', "[object String]", ""},       {u'o', "[object Null]", "null"},
        {u'p', "[object ArrayBuffer]", ""}, {u'x', "[object Undefined]", "undefined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(char(c.letter));
        void* value = engine->NewValue(c.letter);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(typeOf.callWithInstance(JsValue(value)).toString(), QString::fromLatin1(c.type));
        // An ArrayBuffer is checked by its length instead of its text, so the text in the "p" row
        // is not compared.
        if (c.letter == u'p')
            EXPECT_EQ(JsValue(value).property(QStringLiteral("byteLength")).toInt(), 0);
        else
            EXPECT_EQ(JsValue(value).toString(), QString::fromLatin1(c.text));
        engine->FreeValue(value);
    }
    engine->FreeValue(module);
}

TEST(EngineValues, ConversionsAndSetters)
{
    EnginePtr engine = NewJScript();
    ASSERT_TRUE(engine);
    struct Case {
        QJSValue value;
        int asInt;
        const char* asText;
        double asDouble;
        int asBool;
    };
    // Undefined and null convert to 0 and empty text here, although a plain QJSValue::toString
    // gives "undefined" and "null". 2.75 becomes 2, so fractions are cut off and not rounded.
    const Case cases[] = {
        {QJSValue(QStringLiteral("12")), 12, "12", 12.0, 1},
        {QJSValue(2.75), 2, "2.75", 2.75, 1},
        {QJSValue(true), 1, "true", 1.0, 1},
        {QJSValue(0), 0, "0", 0.0, 0},
        {QJSValue(), 0, "", 0.0, 0},
        {QJSValue(QJSValue::NullValue), 0, "", 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asText);
        // A copy, because the conversions take a void pointer and the case is const.
        QJSValue value = c.value;
        EXPECT_EQ(engine->ValueToInt(&value), c.asInt);
        EXPECT_EQ(engine->ValueToLong(&value), c.asInt);
        EXPECT_EQ(engine->ValueToString(&value), QString::fromLatin1(c.asText));
        EXPECT_EQ(engine->ValueToDouble(&value), c.asDouble);
        EXPECT_EQ(engine->ValueToFloat(&value), float(c.asDouble));
        EXPECT_EQ(engine->ValueToBool(&value), c.asBool);
    }

    // A result that holds a value is overwritten in place; an empty one gets a new value.
    QJSValue held(QStringLiteral("old"));
    // The result points at a value on the stack, so a setter that replaced the pointer instead of
    // writing through it would fail the next check.
    void* result = &held;
    EXPECT_EQ(engine->SetDouble(1.25, result), 1);
    EXPECT_EQ(result, &held);
    EXPECT_EQ(held.toNumber(), 1.25);
    // Any number but 0 counts as true: 5 is stored as the boolean true, not as a number.
    EXPECT_EQ(engine->SetBool(5, result), 1);
    EXPECT_TRUE(held.isBool() && held.toBool());
    EXPECT_EQ(engine->SetFloat(0.5f, result), 1);
    EXPECT_EQ(held.toNumber(), 0.5);
    EXPECT_EQ(engine->SetLong(-4, result), 1);
    EXPECT_EQ(held.toInt(), -4);
    QJSValue source(QStringLiteral("copied"));
    // The destination comes first here, while the other setters take it last.
    EXPECT_EQ(engine->SetValue(result, &source), 1);
    EXPECT_EQ(held.toString(), QStringLiteral("copied"));
    EXPECT_EQ(engine->SetDispatch(nullptr, result), 1);
    EXPECT_EQ(held.toString(), QStringLiteral("copied")) << "no dispatch objects: nothing stored";

    void* fresh = nullptr;
    EXPECT_EQ(engine->SetString(QStringLiteral("new"), fresh), 1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(engine->ValueToString(fresh), QStringLiteral("new"));
    engine->FreeValue(fresh);
    // Has to be null again: a setter overwrites the value a non-null result points to, and that
    // value was just freed.
    fresh = nullptr;
    EXPECT_EQ(engine->SetInt(7, fresh), 1);
    EXPECT_EQ(engine->ValueToInt(fresh), 7);
    engine->FreeValue(fresh);
    EXPECT_EQ(engine->IsTraceOn(), 0);
}

TEST(EngineTemplates, FunctionHeaderAndPattern)
{
    EnginePtr engine = NewJScript();
    ASSERT_TRUE(engine);
    QStringList lines;
    engine->GetFunctionTemplate(lines, QStringLiteral("ok_OnClick"), QStringLiteral("(obj)"));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("function ok_OnClick(obj)"), QStringLiteral("{"),
                                  QStringLiteral("\t//TODO : Add your script code here"), QStringLiteral("}")}));

    const QString header = engine->GetHeaderTemplate();
    // The anchors make the header match as a whole, with only the date captured for the next
    // check.
    const QRegularExpression shape(QStringLiteral(
        "^// author \t: \n// brief \t: \n// date \t\t: (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)\n\n$"));
    const QRegularExpressionMatch match = shape.match(header);
    ASSERT_TRUE(match.hasMatch()) << header.toStdString();
    const QDateTime when = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The header's time has whole seconds and is read a little earlier than the clock here, so a
    // distance of up to a minute is allowed.
    EXPECT_LE(qAbs(when.secsTo(QDateTime::currentDateTime())), 60) << "the local time";

    EXPECT_EQ(engine->GetFunctionPattern(QStringLiteral("ok_OnClick")), QStringLiteral("function\\s+ok_OnClick\\s*[(]"));
    const QRegularExpression pattern(engine->GetFunctionPattern(QStringLiteral("ok_OnClick")));
    // The two spaces match \s+ and the one before the bracket matches \s*. In the next text "All"
    // stands where only spaces or a bracket may follow, so a longer name is not taken for this
    // one.
    EXPECT_TRUE(pattern.match(QStringLiteral("x = 1;\nfunction  ok_OnClick (obj)\n{")).hasMatch());
    EXPECT_FALSE(pattern.match(QStringLiteral("function ok_OnClickAll(obj)")).hasMatch());
}

} // namespace
