// The form's value, configuration and memory methods: the script's way to its own
// environment store and to the configuration memory every screen shares. None of them
// logs an argument that does not unpack; the call just fails.
#include "FormContainers/StdFormContainer.h"

#include "FormMethodArgs.h"

#include "Memory/MemoryImpl.h"

#include <optional>

namespace {

// Keys given without a namespace belong to this main namespace.
const QString kRootPrefix = QStringLiteral("$ROOT::");
// What a script passes for a left-out initial value of GetConfig and file of SaveConfig.
const QString kNoInitialValue = QStringLiteral("$NOINIT$");
const QString kNoSaveFile = QStringLiteral("$$EMPTY$$");

// The call's texts, the arguments left out given their defaults (`defaults`: one per
// letter, or fewer when the last ones default to empty); none when they do not unpack.
std::optional<QStringList> environmentArgs(CTypeImpl& form, void* args, const QString& format,
                                           const QVariantList& defaults = {})
{
    QVariantList values;
    if (!formcontainers::UnpackArgs(form, args, format, 0, values, defaults))
        return std::nullopt;
    QStringList texts;
    for (const QVariant& value : std::as_const(values))
        texts.append(value.toString());
    const qsizetype letters = format.size() - format.count(QLatin1Char('|'));
    while (texts.size() < letters)
        texts.append(QString());
    return texts;
}

QString localName(const QString& key)
{
    return key.contains(QLatin1String("::")) ? key : kRootPrefix + key;
}

} // namespace

int CStdFormContainer::fnGetValue(void* args, const QString& format, void*& result)
{
    const auto texts = environmentArgs(*this, args, format);
    if (!texts)
        return 0;
    SetResultText(m_LocalImpl.GetLocalValue(localName(texts->at(0)), texts->at(1)), result);
    return 1;
}

int CStdFormContainer::fnSetValue(void* args, const QString& format, void*&)
{
    const auto texts = environmentArgs(*this, args, format);
    return texts ? m_LocalImpl.SetLocalValue(localName(texts->at(0)), texts->at(1)) : 0;
}

int CStdFormContainer::fnGetConfig(void* args, const QString& format, void*& result)
{
    const auto texts = environmentArgs(*this, args, format, {QString(), QString(), kNoInitialValue});
    if (!texts)
        return 0;
    QString value;
    if (!m_LocalImpl.LookupConfigValue(texts->at(0), texts->at(1), &value)) {
        // The initial value answers for the missing one; it is not stored.
        if (texts->at(2) == kNoInitialValue)
            return 0;
        value = texts->at(2).trimmed();
    }
    SetResultText(value, result);
    return 1;
}

int CStdFormContainer::fnSetConfig(void* args, const QString& format, void*&)
{
    const auto texts = environmentArgs(*this, args, format);
    return texts ? m_LocalImpl.SetConfigValue(texts->at(0), texts->at(1), texts->at(2)) : 0;
}

int CStdFormContainer::fnRmConfig(void* args, const QString& format, void*&)
{
    const auto texts = environmentArgs(*this, args, format);
    return texts ? m_LocalImpl.RemoveConfigValue(texts->at(0), texts->at(1)) : 0;
}

int CStdFormContainer::fnLoadConfig(void* args, const QString& format, void*&)
{
    const auto texts = environmentArgs(*this, args, format);
    return texts ? m_LocalImpl.LoadGroupFile(texts->at(0), texts->at(1)) : 0;
}

int CStdFormContainer::fnSaveConfig(void* args, const QString& format, void*&)
{
    const auto texts = environmentArgs(*this, args, format, {QString(), kNoSaveFile});
    if (!texts)
        return 0;
    const QString file = texts->at(1) == kNoSaveFile ? QString() : texts->at(1);
    return m_LocalImpl.SaveGroupFile(texts->at(0), file);
}

int CStdFormContainer::fnNewMemory(void* args, const QString& format, void*&)
{
    const auto texts = environmentArgs(*this, args, format);
    if (!texts)
        return 0;
    const QString& cfgKey = texts->at(1);
    if (cfgKey.isEmpty() || cfgKey == QLatin1String("$ROOT"))
        m_LocalImpl.CreateNamespace(texts->at(0));
    else
        m_LocalImpl.CreateNamespace(texts->at(0), cfgKey);
    return 1;
}

int CStdFormContainer::fnCopyMemoryFromMain(void* args, const QString& format, void*&)
{
    const auto texts = environmentArgs(*this, args, format);
    if (!texts)
        return 0;
    const CNameSpaceMap* main = CMemoryImpl::GetConfigMemory(texts->at(1));
    if (!main || texts->at(0).isEmpty())
        return 0;
    m_LocalImpl.MergeGroup(texts->at(0), *main);
    return 1;
}

int CStdFormContainer::fnCopyMemoryToMain(void* args, const QString& format, void*&)
{
    const auto texts = environmentArgs(*this, args, format);
    if (!texts)
        return 0;
    const CLocalImpl::CGroup* group = m_LocalImpl.FindGroup(texts->at(0));
    if (!group || texts->at(1).isEmpty())
        return 0;
    CMemoryImpl::CopyConfigMemory(texts->at(1), group);
    return 1;
}

int CStdFormContainer::fnCopyNamespaceFromMain(void* args, const QString& format, void*&)
{
    const auto texts = environmentArgs(*this, args, format);
    if (!texts)
        return 0;
    const QString& localKey = texts->at(0);
    const QString& localNs = texts->at(1);
    const QString& mainNs = texts->at(3);
    const CNameSpaceMap* main = CMemoryImpl::GetConfigMemory(texts->at(2));
    if (!main || localKey.isEmpty() || mainNs.isEmpty() || localNs.isEmpty())
        return 0;
    if (const CNameSpace* source = main->value(mainNs))
        source->CopyTo(*m_LocalImpl.CreateNamespace(localNs, localKey));
    return 1;
}

int CStdFormContainer::fnCopyNamespaceToMain(void* args, const QString& format, void*&)
{
    const auto texts = environmentArgs(*this, args, format);
    if (!texts)
        return 0;
    const QString& localNs = texts->at(1);
    const QString& mainKey = texts->at(2);
    const QString& mainNs = texts->at(3);
    const CLocalImpl::CGroup* group = m_LocalImpl.FindGroup(texts->at(0));
    if (!group || mainKey.isEmpty() || mainNs.isEmpty() || localNs.isEmpty())
        return 0;
    const CNameSpace* source = group->value(localNs);
    if (!source)
        return 1;
    if (!CMemoryImpl::GetConfigMemory(mainKey)) {
        // No shared memory of that key yet: a new one, which the configuration library takes over.
        auto* created = new CNameSpaceMap;
        auto* copy = new CNameSpace(mainNs);
        source->CopyTo(*copy);
        created->insert(mainNs, copy);
        CMemoryImpl::SetConfigMemory(mainKey, created);
        return 1;
    }
    // The namespace goes to the shared memory under its new name, added to what is there.
    CNameSpace renamed(mainNs);
    source->CopyTo(renamed);
    const CNameSpaceMap handed{{mainNs, &renamed}};
    CMemoryImpl::CopyConfigMemory(mainKey, &handed);
    return 1;
}
