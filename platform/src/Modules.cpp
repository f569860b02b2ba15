#include "platform/Modules.h"

#include "BuiltFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <dlfcn.h>

#include <mutex>
#include <unordered_map>

Q_LOGGING_CATEGORY(lcModules, "kavra.platform.modules")

// Every load holds its own reference of the dynamic loader, which counts them: a module
// stays mapped until the last load of it is freed, whoever loaded it under which name.
// As on Windows, every load of one module gets the same handle, counted as often as it was
// loaded: code that keeps a module for the process by never freeing its handle (controls
// whose windows outlive their owner, a journal kept by a test library) costs one handle per
// module, however often it loads it.
struct ModuleHandle {
    void* handle = nullptr;
    QString fileName;
    int loads = 0;
};

namespace {

std::mutex g_modulesMutex;
// By the dynamic loader's handle; never destroyed, as modules kept to the end stay in it.
auto& g_modules = *new std::unordered_map<void*, ModuleHandle*>;

HMODULE countLoad(void* handle, const QString& path)
{
    std::lock_guard lock(g_modulesMutex);
    ModuleHandle*& module = g_modules[handle];
    if (!module)
        module = new ModuleHandle{handle, path};
    ++module->loads;
    return module;
}

} // namespace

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
        int mode = RTLD_LAZY | ((flags & LOAD_WITH_GLOBAL_SYMBOLS) ? RTLD_GLOBAL : RTLD_LOCAL);
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizers' reports at the end name the code of every module loaded and read
        // its data for pointers: a freed module stays mapped in such a build.
        mode |= RTLD_NODELETE;
#endif
        dlerror();
        if (void* handle = dlopen(QFile::encodeName(path).constData(), mode))
            return countLoad(handle, path);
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
    void* handle = module->handle;
    {
        std::lock_guard lock(g_modulesMutex);
        if (--module->loads == 0) {
            g_modules.erase(handle);
            delete module;
        }
    }
    dlclose(handle);
    return TRUE;
}

QString GetModuleFileName(HMODULE module)
{
    return module ? module->fileName : QString();
}
