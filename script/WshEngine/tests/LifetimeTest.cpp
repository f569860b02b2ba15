/*
 * Checks who deletes a wrapped control and when, and what engines for languages other than JScript
 * answer. Controls count their deletions in an int that outlives them, so a missing or a double
 * deletion shows as a wrong number. An inner block ends the engine's life before the final count,
 * and deferred deletions are delivered by hand because no event loop runs here.
 */
#include "WshTestSupport.h"

#include "LogCapture.h"
#include "WshEngine/WshEngine.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QJSEngine>

namespace {

TEST(OwningWrapper, DeletesItsObjectOnceWhenTheEngineGoesFirst)
{
    int deletions = 0;
    {
        EnginePtr engine = NewJScript();
        void* wrapped = nullptr;
        auto* made = new CItemCtrl(QStringLiteral("made"), &deletions);
        // The 1 makes the wrapper the owner: from here the test must not delete the control
        // itself. Wrapping also gives the control its script pointer.
        ASSERT_EQ(engine->WrapObject(made, 1, wrapped), 1);
        EXPECT_EQ(made->GetScript(), engine.get());
        EXPECT_EQ(engine->ValueToObject(wrapped), made);
        EXPECT_EQ(engine->ValueToString(wrapped), QString()) << "an object converts to no text";
        engine->FreeValue(wrapped);
    }
    // Without this call a deletion that the engine's end only posted would still be waiting when
    // the count is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(deletions, 1);
}

TEST(OwningWrapper, DeletesItsObjectOnceWhenTheScriptDropsIt)
{
    int deletions = 0;
    int kept = 0;
    // Lives outside the block, so it is still there when the engine and its non-owning wrappers
    // go.
    CItemCtrl notOwned(QStringLiteral("kept"), &kept);
    {
        EnginePtr engine = NewJScript();
        // The churn function makes 300000 objects but keeps at most 100 reachable: object 250
        // overwrites object 150 in slot 50. The rest is garbage.
        ASSERT_EQ(engine->SetScriptText(QStringLiteral("function take(o, p) { return o.Caption + p.Caption; }\n"
                                                   "function churn() { var a = []; for (var i = 0; i < 300000; ++i) "
                                                   "a[i % 100] = { n: i, s: 'x' + i }; }\n")), 1);
        ASSERT_EQ(engine->Run(0, QStringLiteral("Form")), 1);
        for (int i = 0; i < 2; ++i) {
            void* wrapped = nullptr;
            ASSERT_EQ(engine->WrapObject(new CItemCtrl(QStringLiteral("made"), &deletions), 1, wrapped), 1);
            void* plain = nullptr;
            ASSERT_EQ(engine->WrapObject(&notOwned, 0, plain), 1);
            void* result = nullptr;
            // The letter "O" passes a value the engine made earlier. Freeing the three values
            // afterwards drops the test's own hold on the wrappers.
            ASSERT_EQ(Call(engine.get(), QStringLiteral("take"), result, u"OO", wrapped, plain), 1);
            engine->FreeValue(result);
            engine->FreeValue(wrapped);
            engine->FreeValue(plain);
        }
        // Garbage makes the collector run: it may take the wrappers now or leave them for
        // the engine's end.
        void* churned = nullptr;
        ASSERT_EQ(Call(engine.get(), QStringLiteral("churn"), churned, u""), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The moment of collection is not fixed, so only the upper bound can be checked here; the
        // exact 2 must wait for the engine's end.
        EXPECT_LE(deletions, 2);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(deletions, 2);
    EXPECT_EQ(kept, 0) << "a wrapper that does not own its object leaves it";
}

TEST(EngineExports, VBScriptAndUnknownLanguagesAnswerZero)
{
    LogCapture log;
    // An engine object comes back even for VBScript, so callers can use it without a null check;
    // its calls then answer 0 or null.
    IScript* vbscript = CreateScript(u"VBScript");
    ASSERT_NE(vbscript, nullptr);
    CItemCtrl quote(QStringLiteral("quote"));
    void* result = nullptr;
    const QString text = QStringLiteral("x");
    QStringList lines;
    EXPECT_EQ(vbscript->AddObject(QStringLiteral("quote"), &quote, 0), 0);
    EXPECT_EQ(vbscript->SetScriptText(QStringLiteral("Sub x\nEnd Sub")), 0);
    EXPECT_EQ(vbscript->Run(0, QString()), 0);
    EXPECT_EQ(vbscript->CallFunction(QStringLiteral("x"), QString(), result, u"s", &text), 0);
    EXPECT_EQ(vbscript->WrapObject(&quote, 0, result), 0);
    EXPECT_EQ(vbscript->NewValue(u'i'), nullptr);
    EXPECT_EQ(vbscript->SetInt(1, result), 0);
    EXPECT_EQ(vbscript->IsEnabled(), 0);
    vbscript->GetFunctionTemplate(lines, QStringLiteral("x"), QStringLiteral("()"));
    EXPECT_TRUE(lines.isEmpty());
    // The failed calls left the result null, so there is no value to free.
    EXPECT_EQ(result, nullptr);
    DestroyScript(vbscript);
    // Many calls were refused, yet exactly one line is logged.
    EXPECT_EQ(log.Texts(QStringLiteral("WshEngine")), QStringList{QStringLiteral("VBScript is not available in this version")});

    // A language without an engine: no host, so every slot that needs one answers 0.
    EnginePtr other(CreateScript(u"PerlScript"));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->AddObject(QStringLiteral("quote"), &quote, 0), 0);
    EXPECT_EQ(other->SetScriptText(QStringLiteral("var a;")), 0);
    EXPECT_EQ(other->Run(0, QString()), 0);
    other->GetFunctionTemplate(lines, QStringLiteral("x"), QStringLiteral("()"));
    EXPECT_TRUE(lines.isEmpty());
    // Destroying a null engine must be accepted.
    DestroyScript(nullptr);
}

} // namespace
