#include "Memory/MemoryImpl.h"

#include "LogService/Log.h"
#include "MemoryStore.h"

#include <QFile>

#include <pugixml.hpp>

using namespace kavra::memory;

// A translation file "<I18N folder>/<language>/I18N.xml" (and "I18NScreen.xml" for screen
// texts) holds one element per text under its root: <T en="key">translation</T>. Most keys
// are English texts and need no English file; keys that are not ("1010_mv_symbol") take
// their English text from the files of "en" where the installation has them.

namespace {

void readTranslations(const QString& path, QHash<QString, QString>& into)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.constData(), size_t(bytes.size()));
    if (!parsed) {
        CLog::SetInfo(__LINE__, "MemoryImpl", CLog::LOG_ERROR);
        CLog::Log("The translation file '%s' cannot be read: %s (at byte %d)", path,
                  parsed.description(), qlonglong(parsed.offset));
        return;
    }
    for (pugi::xml_node node : document.document_element().children()) {
        if (node.type() != pugi::node_element || !node.attribute("en"))
            continue;
        const QString text = QString::fromUtf8(node.text().get());
        if (!text.isEmpty())
            into.insert(QString::fromUtf8(node.attribute("en").value()), text);
    }
}

// The table for the current language, reloaded when the language changed.
const QHash<QString, QString>& table(Store& s, bool screen)
{
    const QString language = CMemoryImpl::GetLanguage();
    if (!s.translationsLoaded || s.translationLanguage != language) {
        s.translationsLoaded = true;
        s.translationLanguage = language;
        s.i18n.clear();
        s.i18nScreen.clear();
        if (!language.isEmpty()) {
            const QString folder =
                ValueIn(s.main, QStringLiteral("Directory"), QStringLiteral("I18N"), QString()) + QLatin1Char('/') + language;
            readTranslations(folder + QStringLiteral("/I18N.xml"), s.i18n);
            readTranslations(folder + QStringLiteral("/I18NScreen.xml"), s.i18nScreen);
        }
    }
    return screen ? s.i18nScreen : s.i18n;
}

QString translate(const QString& text, bool screen)
{
    std::unique_lock<std::recursive_mutex> lock;
    Store& s = LockedStore(lock);
    return table(s, screen).value(text, text);
}

} // namespace

QString CMemoryImpl::I18N(const QString& text)
{
    return translate(text, false);
}

QString CMemoryImpl::I18NScreen(const QString& text)
{
    return translate(text, true);
}

void CMemoryImpl::ReloadMultiLangScreenFile()
{
    std::unique_lock<std::recursive_mutex> lock;
    Store& s = LockedStore(lock);
    s.translationsLoaded = false;
}

QString CMemoryImpl::GetLanguage()
{
    return GetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"), QStringLiteral("en")).trimmed();
}

QString I18N(const QString& text)
{
    return CMemoryImpl::I18N(text);
}

QString I18NScreen(const QString& text)
{
    return CMemoryImpl::I18NScreen(text);
}
