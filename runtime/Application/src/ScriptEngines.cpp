// Script engines by language: the engine libraries named by the configuration, engines
// for forms, the objects "Application" and "memory" every engine of a language shares,
// and the application script that runs once per language.
#include "AppImpl.h"

#include "AppLog.h"
#include "ApplicationType.h"
#include "MemoryType.h"

#include "Memory/MemoryImpl.h"
#include "platform/CodePage.h"
#include "platform/Modules.h"
#include "platform/Paths.h"

#include <QFile>

namespace {

LPCWSTR WideName(const QString& text)
{
    return reinterpret_cast<LPCWSTR>(text.utf16());
}

} // namespace

int CAppImpl::LoadScriptEngine(const QString& language)
{
    for (qsizetype i = 0; i < m_scriptLanguages.size(); ++i) {
        if (m_scriptLanguages.at(i)->name == language)
            return int(i);
    }

    const QString section = QStringLiteral("Script_%1").arg(language);
    const QString libraryName = CMemoryImpl::GetValue2(section, QStringLiteral("ScriptDLL"), QStringLiteral(""));
    const QString name = CMemoryImpl::GetValue2(section, QStringLiteral("ScriptLanguage"), QStringLiteral(""));

    // Extension modules that scripts import need the engine's interpreter symbols.
    QString error;
    HMODULE library =
        libraryName.isEmpty() ? nullptr : LoadLibrary(libraryName, LOAD_WITH_GLOBAL_SYMBOLS, &error);
    if (!library) {
        AppLog(__LINE__, CLog::LOG_CRITICAL, "Critical Error : Can't find script dll");
        AppLog(__LINE__, CLog::LOG_ERROR, "The script engine of %s ('%s') cannot be loaded: %s", language,
               libraryName, libraryName.isEmpty() ? QStringLiteral("no ScriptDLL in ") + section : error);
        return -1;
    }
    auto create = reinterpret_cast<PFN_CreateScript>(GetProcAddress(library, "CreateScript"));
    auto destroy = reinterpret_cast<PFN_DestroyScript>(GetProcAddress(library, "DestroyScript"));
    if (!create || !destroy) {
        AppLog(__LINE__, CLog::LOG_CRITICAL, "Critical Error : Can't find script entry/exit point");
        FreeLibrary(library);
        return -1;
    }

    auto* entry = new CScriptLanguage;
    entry->name = name;
    entry->library = library;
    entry->create = create;
    entry->destroy = destroy;
    m_scriptLanguages.append(entry);
    return int(m_scriptLanguages.size() - 1);
}

void CAppImpl::StartLanguage(CScriptLanguage& entry)
{
    auto* application = new CApplicationType;
    application->SetApplication(this);
    IScript* appEngine = entry.create(WideName(entry.name));
    application->SetScript(appEngine);
    auto* memory = new CMemoryType;
    memory->SetScript(appEngine);
    // Kept before the script runs, so that a script asking for engines of its own
    // language meets a language that is set up.
    entry.application = application;
    entry.memory = memory;
    entry.appEngine = appEngine;
    if (!appEngine)
        return;
    appEngine->AddObject(QStringLiteral("Application"), application, 0);
    appEngine->AddObject(QStringLiteral("memory"), memory, 0);

    const QString path = QStringLiteral("%1/%2.script")
                             .arg(CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Data"),
                                                         QStringLiteral(".")),
                                  entry.name);
    QFile file(ResolvePath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        AppLog(__LINE__, CLog::LOG_WARNING, "No application script file : %s", path);
        return;
    }
    appEngine->SetScriptText(FromAnsi(file.readAll(), GetACP()));
    appEngine->Run(MainHandle(), QString());
}

IScript* CAppImpl::CreateScriptEngine(const QString& language)
{
    const int index = LoadScriptEngine(language);
    if (index < 0)
        return nullptr;
    // The entry stays where it is while scripts run: the list holds pointers.
    CScriptLanguage* entry = m_scriptLanguages.at(index);
    IScript* engine = entry->create(WideName(entry->name));
    if (!entry->application)
        StartLanguage(*entry);
    if (!engine)
        return nullptr;
    engine->AddObject(QStringLiteral("Application"), entry->application, 0);
    engine->AddObject(QStringLiteral("memory"), entry->memory, 0);
    return engine;
}

int CAppImpl::DestroyScriptEngine(IScript* script, const QString& language)
{
    const int index = LoadScriptEngine(language);
    if (index < 0)
        return 0;
    m_scriptLanguages.at(index)->destroy(script);
    return 1;
}

int CAppImpl::RunScriptText(const QString& language, const QString& text)
{
    IScript* engine = CreateScriptEngine(language);
    if (!engine)
        return 0;
    engine->SetScriptText(text);
    engine->Run(MainHandle(), QString());
    return DestroyScriptEngine(engine, language);
}

ITypeImpl* CAppImpl::GetGlobalObject(const QString& name, const QString& language)
{
    // Only a loaded language has its objects; asking never loads one.
    for (const CScriptLanguage* entry : std::as_const(m_scriptLanguages)) {
        if (entry->name != language)
            continue;
        if (name.compare(QLatin1String("Application"), Qt::CaseInsensitive) == 0)
            return entry->application;
        if (name.compare(QLatin1String("Memory"), Qt::CaseInsensitive) == 0)
            return entry->memory;
        return nullptr;
    }
    return nullptr;
}

void CAppImpl::ReleaseScriptEngines()
{
    const QList<CScriptLanguage*> languages = m_scriptLanguages;
    m_scriptLanguages.clear();
    // The engines go before the objects they show to scripts, the libraries last.
    for (CScriptLanguage* entry : languages) {
        if (entry->appEngine)
            entry->destroy(entry->appEngine);
        delete entry->application;
        delete entry->memory;
    }
    for (CScriptLanguage* entry : languages) {
        FreeLibrary(entry->library);
        delete entry;
    }
}
