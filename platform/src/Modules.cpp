#include "platform/Modules.h"

#include "BuiltFile.h"

#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>

#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcModules, "kavra.platform.modules")

struct ModuleHandle {
    QLibrary library;
};

QString ResolveModulePath(const QString& configuredName)
{
    return kavra::platform::detail::resolveBuiltFile(configuredName, QStringLiteral(".dll"), QStringLiteral(".so"));
}

HMODULE LoadLibrary(const QString& configuredName, DWORD flags, QString* errorText)
{
    QString error;
    const QString path = ResolveModulePath(configuredName);
    if (path.isEmpty()) {
        error = QStringLiteral("Cannot load module %1: no such file in the installation or the program folder")
                    .arg(configuredName);
    } else {
        auto* module = new ModuleHandle;
        module->library.setFileName(path);
        if (flags & LOAD_WITH_GLOBAL_SYMBOLS)
            module->library.setLoadHints(QLibrary::ExportExternalSymbolsHint);
        if (module->library.load())
            return module;
        error = QStringLiteral("Cannot load module %1: %2").arg(configuredName, module->library.errorString());
        delete module;
    }
    qCWarning(lcModules).noquote() << error;
    if (errorText)
        *errorText = error;
    return nullptr;
}

FARPROC GetProcAddress(HMODULE module, const char* name)
{
    if (!module || !name)
        return nullptr;
    // The dynamic loader also searches the libraries the module depends on; a plug-in that
    // lacks an export must not answer with the same-named export of a library it links.
    const QFunctionPointer symbol = module->library.resolve(name);
    if (!symbol)
        return nullptr;
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(symbol), &info) || !info.dli_fname)
        return nullptr;
    const QString definedIn = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
    if (definedIn.isEmpty() || definedIn != QFileInfo(module->library.fileName()).canonicalFilePath())
        return nullptr;
    return symbol;
}

BOOL FreeLibrary(HMODULE module)
{
    if (!module)
        return FALSE;
    module->library.unload();
    delete module;
    return TRUE;
}

QString GetModuleFileName(HMODULE module)
{
    return module ? module->library.fileName() : QString();
}
