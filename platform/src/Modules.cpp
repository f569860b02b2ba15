#include "platform/Modules.h"

#include "BuiltFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcModules, "kavra.platform.modules")

// Every handle holds its own reference of the dynamic loader, which counts them: a module
// stays mapped until the last handle to it is freed, whoever loaded it under which name.
struct ModuleHandle {
    void* handle = nullptr;
    QString fileName;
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
        const int mode = RTLD_LAZY | ((flags & LOAD_WITH_GLOBAL_SYMBOLS) ? RTLD_GLOBAL : RTLD_LOCAL);
        dlerror();
        if (void* handle = dlopen(QFile::encodeName(path).constData(), mode))
            return new ModuleHandle{handle, path};
        const char* reason = dlerror();
        error = QStringLiteral("Cannot load module %1: %2")
                    .arg(configuredName, reason ? QString::fromLocal8Bit(reason) : QStringLiteral("unknown error"));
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
    void* symbol = dlsym(module->handle, name);
    if (!symbol)
        return nullptr;
    Dl_info info{};
    if (!dladdr(symbol, &info) || !info.dli_fname)
        return nullptr;
    const QString definedIn = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
    if (definedIn.isEmpty() || definedIn != QFileInfo(module->fileName).canonicalFilePath())
        return nullptr;
    return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE module)
{
    if (!module)
        return FALSE;
    dlclose(module->handle);
    delete module;
    return TRUE;
}

QString GetModuleFileName(HMODULE module)
{
    return module ? module->fileName : QString();
}
