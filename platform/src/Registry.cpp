#include "platform/Registry.h"

#include "ProfileDocument.h"
#include "platform/Paths.h"

#include <QDir>
#include <QLoggingCategory>

#include <sys/stat.h>

#include <mutex>
#include <set>

Q_LOGGING_CATEGORY(lcRegistry, "kavra.platform.registry")

using kavra::platform::detail::ProfileDocument;

struct RegistryKey {
    QString path;
};

namespace {

std::mutex g_registryMutex;
std::set<HKEY> g_openKeys;

const QString kStringPrefix = QStringLiteral("sz:");
const QString kDwordPrefix = QStringLiteral("dword:");
const QString kDefaultValueName = QStringLiteral("@");

QString rootName(HKEY key)
{
    if (key == HKEY_CLASSES_ROOT)
        return QStringLiteral("HKEY_CLASSES_ROOT");
    if (key == HKEY_CURRENT_USER)
        return QStringLiteral("HKEY_CURRENT_USER");
    if (key == HKEY_LOCAL_MACHINE)
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    if (key == HKEY_USERS)
        return QStringLiteral("HKEY_USERS");
    return {};
}

// The full path of an open key; empty for an unknown handle. Call with g_registryMutex held.
QString keyPath(HKEY key)
{
    const QString root = rootName(key);
    if (!root.isEmpty())
        return root;
    return g_openKeys.count(key) ? key->path : QString();
}

QString joinPath(const QString& parent, const QString& subKey)
{
    QStringList parts{parent};
    for (const QString& part : subKey.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts << trimmed;
    }
    return parts.join(QLatin1Char('\\'));
}

// Names that the INI lines could not hold: a line break anywhere, "=" in a value name.
bool validName(const QString& name, bool valueName)
{
    return !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r'))
        && !(valueName && name.contains(QLatin1Char('=')));
}

QString storedName(const QString& valueName)
{
    return valueName.isEmpty() ? kDefaultValueName : valueName;
}

bool keyExists(const ProfileDocument& document, const QString& path)
{
    if (document.hasSection(path))
        return true;
    const QString below = path + QLatin1Char('\\');
    for (const QString& name : document.sectionNames()) {
        if (name.startsWith(below, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool load(ProfileDocument* document)
{
    QString error;
    if (!document->load(RegistryFile(), &error)) {
        qCWarning(lcRegistry).noquote() << error;
        return false;
    }
    // A new registry file is UTF-16, so that no text is lost to a narrow code page.
    if (!QFile::exists(RegistryFile()))
        document->setEncoding(ProfileDocument::Encoding::Utf16Le);
    return true;
}

bool save(ProfileDocument& document)
{
    const QByteArray folder = QFile::encodeName(ConfigFolder());
    QDir().mkpath(QFileInfo(ConfigFolder()).absolutePath());
    ::mkdir(folder.constData(), 0700);
    QString error;
    if (!document.save(RegistryFile(), &error)) {
        qCWarning(lcRegistry).noquote() << error;
        return false;
    }
    return true;
}

// Text values are stored quoted, with backslash, CR and LF escaped, so that blanks at
// either end and line breaks survive the INI format.
QString escapeText(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString unescapeText(const QString& stored)
{
    QString body = stored;
    if (body.size() >= 2 && body.front() == QLatin1Char('"') && body.back() == QLatin1Char('"'))
        body = body.mid(1, body.size() - 2);
    QString out;
    out.reserve(body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body.at(i) == QLatin1Char('\\') && i + 1 < body.size()) {
            const QChar next = body.at(++i);
            out += next == QLatin1Char('n') ? QChar(u'\n') : next == QLatin1Char('r') ? QChar(u'\r') : next;
        } else {
            out += body.at(i);
        }
    }
    return out;
}

// Runs an operation on the loaded registry with the full path of an open key, under the
// lock; the operation answers the result code.
template <typename Operation>
LONG onKey(HKEY key, LONG loadFailure, Operation&& operation)
{
    std::lock_guard lock(g_registryMutex);
    const QString path = keyPath(key);
    if (path.isEmpty())
        return ERROR_INVALID_HANDLE;
    ProfileDocument document;
    if (!load(&document))
        return loadFailure;
    return operation(path, document);
}

LONG openKey(HKEY parent, const QString& subKey, HKEY* result, bool create)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (!validName(subKey, false))
        return ERROR_INVALID_PARAMETER;
    return onKey(parent, ERROR_CANTWRITE, [&](const QString& parentPath, ProfileDocument& document) {
        const QString path = joinPath(parentPath, subKey);
        if (!keyExists(document, path) && path != parentPath) {
            if (!create)
                return ERROR_FILE_NOT_FOUND;
            document.addSection(path);
            if (!save(document))
                return ERROR_CANTWRITE;
        }
        auto* key = new RegistryKey{path};
        g_openKeys.insert(key);
        *result = key;
        return ERROR_SUCCESS;
    });
}

// The stored text of a value, or an error code.
LONG readStored(HKEY key, const QString& valueName, QString* stored)
{
    if (!validName(valueName, true))
        return ERROR_INVALID_PARAMETER;
    return onKey(key, ERROR_FILE_NOT_FOUND, [&](const QString& path, ProfileDocument& document) {
        const auto value = document.value(path, storedName(valueName));
        if (!value)
            return ERROR_FILE_NOT_FOUND;
        *stored = *value;
        return ERROR_SUCCESS;
    });
}

// Stores the text of a value; a null text deletes the value.
LONG writeStored(HKEY key, const QString& valueName, const QString& stored)
{
    if (!validName(valueName, true))
        return ERROR_INVALID_PARAMETER;
    return onKey(key, ERROR_CANTWRITE, [&](const QString& path, ProfileDocument& document) {
        if (stored.isNull()) {
            if (!document.removeKey(path, storedName(valueName)))
                return ERROR_FILE_NOT_FOUND;
        } else if (!document.setValue(path, storedName(valueName), stored)) {
            return ERROR_SUCCESS;
        }
        return save(document) ? ERROR_SUCCESS : ERROR_CANTWRITE;
    });
}

} // namespace

QString RegistryFile()
{
    return ConfigFolder() + QStringLiteral("/registry.ini");
}

LONG RegCreateKey(HKEY parent, const QString& subKey, HKEY* result)
{
    return openKey(parent, subKey, result, true);
}

LONG RegOpenKey(HKEY parent, const QString& subKey, HKEY* result)
{
    return openKey(parent, subKey, result, false);
}

LONG RegCloseKey(HKEY key)
{
    if (!rootName(key).isEmpty())
        return ERROR_SUCCESS;
    std::lock_guard lock(g_registryMutex);
    if (!g_openKeys.erase(key))
        return ERROR_INVALID_HANDLE;
    delete key;
    return ERROR_SUCCESS;
}

LONG RegDeleteKey(HKEY parent, const QString& subKey)
{
    if (!validName(subKey, false))
        return ERROR_INVALID_PARAMETER;
    return onKey(parent, ERROR_CANTWRITE, [&](const QString& parentPath, ProfileDocument& document) {
        const QString path = joinPath(parentPath, subKey);
        if (path == parentPath)
            return ERROR_INVALID_PARAMETER;
        if (!keyExists(document, path))
            return ERROR_FILE_NOT_FOUND;
        const QString below = path + QLatin1Char('\\');
        for (const QString& name : document.sectionNames()) {
            if (name.compare(path, Qt::CaseInsensitive) == 0 || name.startsWith(below, Qt::CaseInsensitive))
                document.removeSection(name);
        }
        return save(document) ? ERROR_SUCCESS : ERROR_CANTWRITE;
    });
}

LONG RegQueryStringValue(HKEY key, const QString& valueName, QString* value)
{
    QString stored;
    if (const LONG error = readStored(key, valueName, &stored))
        return error;
    if (!stored.startsWith(kStringPrefix))
        return ERROR_UNSUPPORTED_TYPE;
    if (value)
        *value = unescapeText(stored.mid(kStringPrefix.size()));
    return ERROR_SUCCESS;
}

LONG RegQueryDwordValue(HKEY key, const QString& valueName, DWORD* value)
{
    QString stored;
    if (const LONG error = readStored(key, valueName, &stored))
        return error;
    bool ok = false;
    const DWORD number = stored.startsWith(kDwordPrefix) ? stored.mid(kDwordPrefix.size()).toUInt(&ok, 16) : 0;
    if (!ok)
        return ERROR_UNSUPPORTED_TYPE;
    if (value)
        *value = number;
    return ERROR_SUCCESS;
}

LONG RegSetStringValue(HKEY key, const QString& valueName, const QString& value)
{
    return writeStored(key, valueName, kStringPrefix + escapeText(value));
}

LONG RegSetDwordValue(HKEY key, const QString& valueName, DWORD value)
{
    return writeStored(key, valueName, kDwordPrefix + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')));
}

LONG RegDeleteValue(HKEY key, const QString& valueName)
{
    return writeStored(key, valueName, QString());
}
