#pragma once

#include "ApplicationFixture.h"

#include "AppImpl.h"
#include "platform/Modules.h"

#include <QStringList>

// The application object with the real Python engine, for the script methods of
// "Application" as screen scripts call them. The configuration may add elements (SQL
// templates) inside <config>.
class AppMethodsFixture : public ApplicationFixture {
protected:
    static void SetUpTestSuite()
    {
        s_python = LoadLibrary(QStringLiteral("PyEngine.dll"), LOAD_WITH_GLOBAL_SYMBOLS);
    }
    static void TearDownTestSuite()
    {
        if (s_python)
            FreeLibrary(s_python);
        s_python = nullptr;
    }

    void StartWith(const QByteArray& configElements = {})
    {
        ASSERT_TRUE(s_python);
        writeConfig("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<config>\n"
                    "<Script_Python><ScriptDLL>PyEngine.dll</ScriptDLL><ScriptLanguage>Python</ScriptLanguage>"
                    "</Script_Python>\n" +
                    configElements + "\n</config>\n");
        installFakeLinkManager();
        app = static_cast<CAppImpl*>(CreateApplication(u"config.xml"));
        ASSERT_TRUE(app);
        engine = app->CreateScriptEngine(QStringLiteral("Python"));
        ASSERT_TRUE(engine);
    }
    void TearDown() override
    {
        if (app) {
            if (engine)
                app->DestroyScriptEngine(engine, QStringLiteral("Python"));
            DestroyApplication(app);
        }
        ApplicationFixture::TearDown();
    }

    // Runs `body` as the function f() of a script and answers repr() of what it returns;
    // "(failed)" when the call itself failed.
    QString Call(const QString& body)
    {
        engine->SetScriptText(QStringLiteral("import zlib, time\ndef f():\n    return repr(") + body +
                              QStringLiteral(")\n"));
        engine->Run(0, QString());
        void* result = nullptr;
        if (!engine->CallFunction(QStringLiteral("f"), QString(), result, u""))
            return QStringLiteral("(failed)");
        const QString answer = engine->ValueToString(result);
        engine->FreeValue(result);
        return answer;
    }
    // A statement run through the application object's database; the query-result text.
    QString Sql(const QString& statement)
    {
        return Call(QStringLiteral("Application.sqlite16_exec(\"") + statement + QStringLiteral("\")"));
    }

    // A call of a script and repr() of what it should answer.
    struct Case {
        const char* call;
        const char* answer;
    };
    void Check(const Case* cases, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            EXPECT_EQ(Call(QString::fromUtf8(cases[i].call)), QString::fromUtf8(cases[i].answer)) << cases[i].call;
    }

    CAppImpl* app = nullptr;
    IScript* engine = nullptr;

private:
    static inline HMODULE s_python = nullptr;
};
