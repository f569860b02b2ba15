#include "CommonKit/TypeImpl.h"

#include "CommonKit/XMLData.h"
#include "CommonKit/XmlNode.h"
#include "KitLog.h"

#include <map>
#include <mutex>

namespace {

IScriptBridge* g_bridge = nullptr;

// The members the first object of each shared class and variant registered, kept for the
// process (a class and variant at a time: a few dozen).
struct SharedMembers {
    std::vector<std::unique_ptr<CTypeInfo>> members;
    QHash<QString, int> exactIndex;
    QHash<QString, int> foldedIndex;
};

std::mutex g_sharedMutex;

std::map<QString, SharedMembers>& Shared()
{
    static std::map<QString, SharedMembers> shared;
    return shared;
}

// Letters of a format that take one argument each.
int CountArguments(const QString& format)
{
    int count = 0;
    for (const QChar c : format) {
        if (c != QLatin1Char('|'))
            ++count;
    }
    return count;
}

} // namespace

CTypeImpl::CTypeImpl() = default;

CTypeImpl::~CTypeImpl() = default;

void CTypeImpl::SetScriptBridge(IScriptBridge* bridge)
{
    g_bridge = bridge;
}

IScriptBridge* CTypeImpl::GetScriptBridge()
{
    return g_bridge;
}

// ---- tables

int CTypeImpl::LoadTypeLibrary()
{
    EnsureLoaded();
    return 1;
}

void CTypeImpl::EnsureLoaded()
{
    // The flag is set first so that lookups made while registering see the tables so far.
    if (m_bLoaded || m_bLoading)
        return;
    m_bLoading = true;
    // Only an object that registered nothing yet takes a shared registration.
    const std::type_info* shared = m_members.empty() ? SharedTypeLibrary() : nullptr;
    if (shared && *shared == typeid(*this)) {
        const QString key = QString::fromLatin1(shared->name()) + QLatin1Char('\n') + TypeLibraryVariant();
        if (!CopySharedMembers(key)) {
            InitTypeLibrary();
            KeepSharedMembers(key);
        }
    } else {
        InitTypeLibrary();
    }
    m_bLoading = false;
    m_bLoaded = true;
}

QString CTypeImpl::TypeLibraryVariant() const
{
    return QString::number(m_nControlType);
}

// Copies of every member of a registration, the owner's (none for the registration's own).
std::vector<std::unique_ptr<CTypeInfo>> CTypeImpl::CopiesOf(const std::vector<std::unique_ptr<CTypeInfo>>& members,
                                                            CTypeImpl* owner)
{
    std::vector<std::unique_ptr<CTypeInfo>> copies;
    copies.reserve(members.size());
    for (const auto& info : members) {
        copies.push_back(std::unique_ptr<CTypeInfo>(new CTypeInfo(*info)));
        copies.back()->m_owner = owner;
        copies.back()->m_ownerFace = owner;
    }
    return copies;
}

bool CTypeImpl::CopySharedMembers(const QString& key)
{
    std::lock_guard lock(g_sharedMutex);
    const auto found = Shared().find(key);
    if (found == Shared().end())
        return false;
    const SharedMembers& registered = found->second;
    m_members = CopiesOf(registered.members, this);
    m_exactIndex = registered.exactIndex;
    m_foldedIndex = registered.foldedIndex;
    return true;
}

void CTypeImpl::KeepSharedMembers(const QString& key) const
{
    SharedMembers registered;
    registered.members = CopiesOf(m_members, nullptr);
    registered.exactIndex = m_exactIndex;
    registered.foldedIndex = m_foldedIndex;
    std::lock_guard lock(g_sharedMutex);
    Shared().emplace(key, std::move(registered));
}

void CTypeImpl::InitTypeLibrary()
{
    AddProperty("Name", "Misc", "s", 1, &CTypeImpl::getName, &CTypeImpl::setName);
    AddProperty("ClassName", "Misc", "s", 4, &CTypeImpl::getClsName, nullptr);
    AddProperty("ClassID", "Misc", "s", 4, &CTypeImpl::getClsId, nullptr);
}

void CTypeImpl::RebuildIndex()
{
    m_exactIndex.clear();
    m_foldedIndex.clear();
    for (int i = int(m_members.size()) - 1; i >= 0; --i) {
        m_exactIndex.insert(m_members[size_t(i)]->GetName(), i);
        m_foldedIndex.insert(m_members[size_t(i)]->GetName().toLower(), i);
    }
}

std::unique_ptr<CTypeInfo> CTypeImpl::NewMember(int kind, const QString& name, const QString& format,
                                                const QString& help)
{
    auto shape = std::make_shared<CTypeInfo::Shape>();
    shape->kind = CTypeInfo::Kind(kind);
    shape->name = name;
    shape->format = format;
    shape->help = help;
    return std::unique_ptr<CTypeInfo>(new CTypeInfo(std::move(shape)));
}

CTypeInfo* CTypeImpl::AddMember(std::unique_ptr<CTypeInfo> info)
{
    CTypeInfo* added = info.get();
    added->m_owner = this;
    added->m_ownerFace = this;
    const auto found = m_exactIndex.constFind(info->GetName());
    if (found != m_exactIndex.cend()) {
        m_members[size_t(*found)] = std::move(info);
        return added;
    }
    m_members.push_back(std::move(info));
    const int index = int(m_members.size()) - 1;
    m_exactIndex.insert(added->GetName(), index);
    const QString folded = added->GetName().toLower();
    if (!m_foldedIndex.contains(folded))
        m_foldedIndex.insert(folded, index);
    return added;
}

CTypeInfo* CTypeImpl::AddPropertyFn(const QString& name, const QString& category, const QString& format, int kind,
                                    const QString& list, const QString& filter, CTypeInfo::Getter getter,
                                    CTypeInfo::Setter setter, const QString& help)
{
    std::unique_ptr<CTypeInfo> info = NewMember(CTypeInfo::Property, name, format, help);
    CTypeInfo::Shape& shape = *info->m_shape;
    shape.category = category;
    info->m_editKind = kind;
    shape.listText = list;
    shape.fileFilter = filter;
    shape.getter = std::move(getter);
    shape.setter = std::move(setter);
    return AddMember(std::move(info));
}

CTypeInfo* CTypeImpl::AddMethodFn(const QString& name, const QString& signature, const QString& format,
                                  CTypeInfo::Handler handler, const QString& help)
{
    std::unique_ptr<CTypeInfo> info = NewMember(CTypeInfo::Method, name, format, help);
    info->m_shape->signature = signature;
    info->m_shape->handler = std::move(handler);
    return AddMember(std::move(info));
}

CTypeInfo* CTypeImpl::AddEvent(const QString& name, const QString& signature, const QString& help)
{
    std::unique_ptr<CTypeInfo> info = NewMember(CTypeInfo::Event, name, {}, help);
    info->m_shape->signature = signature;
    return AddMember(std::move(info));
}

int CTypeImpl::DeleteProperty(const QString& name)
{
    EnsureLoaded();
    const auto found = m_exactIndex.constFind(name);
    if (found == m_exactIndex.cend() || !m_members[size_t(*found)]->IsProperty())
        return 0;
    m_members.erase(m_members.begin() + *found);
    RebuildIndex();
    return 1;
}

CTypeInfo* CTypeImpl::GetTypeInfo(unsigned index)
{
    EnsureLoaded();
    return index < m_members.size() ? m_members[index].get() : nullptr;
}

CTypeInfo* CTypeImpl::GetTypeInfo(const QString& name)
{
    const int index = GetIdxOfName(name);
    return index >= 0 ? m_members[size_t(index)].get() : nullptr;
}

QString CTypeImpl::GetNameOfIdx(unsigned index)
{
    const CTypeInfo* info = GetTypeInfo(index);
    return info ? info->GetName() : QString();
}

int CTypeImpl::GetIdxOfName(const QString& name)
{
    EnsureLoaded();
    auto found = m_exactIndex.constFind(name);
    if (found != m_exactIndex.cend())
        return *found;
    found = m_foldedIndex.constFind(name.toLower());
    return found != m_foldedIndex.cend() ? *found : -1;
}

unsigned CTypeImpl::GetTypeCount()
{
    EnsureLoaded();
    return unsigned(m_members.size());
}

void CTypeImpl::LoadDefaultValue()
{
    EnsureLoaded();
    for (auto& info : m_members)
        info->ClearToDefault();
}

void CTypeImpl::ClearTypeInfoToDefault(unsigned index)
{
    if (CTypeInfo* info = GetTypeInfo(index))
        info->ClearToDefault();
}

void CTypeImpl::ClearTypeInfoToDefault(const QString& name)
{
    if (CTypeInfo* info = GetTypeInfo(name))
        info->ClearToDefault();
}

// ---- identity

void CTypeImpl::DefineClass(const QString& classId, const QString& className)
{
    m_strClassId = classId;
    m_strClassName = className;
}

int CTypeImpl::setName(const QString& text)
{
    SetName(text);
    return 1;
}

int CTypeImpl::ReturnInt(QString& out, int value)
{
    out = QString::number(value);
    return 1;
}

int CTypeImpl::ReturnBool(QString& out, int value)
{
    out = value ? QStringLiteral("1") : QStringLiteral("0");
    return 1;
}

int CTypeImpl::ReturnStr(QString& out, const QString& value)
{
    out = value;
    return 1;
}

// ---- XML

int CTypeImpl::LoadXML(const CXmlNode& node)
{
    if (!node.IsElement())
        return 0;
    for (const auto& [name, value] : node.GetAttributes()) {
        // Properties that the type does not know are ignored.
        if (CTypeInfo* info = GetTypeInfo(name); info && info->IsProperty())
            info->setPropAsString(this, value);
    }
    return 1;
}

int CTypeImpl::SaveXML(QIODevice& file, int depth)
{
    EnsureLoaded();
    QString tag = m_strTag.isEmpty() ? m_strClassName : m_strTag;
    if (tag.isEmpty())
        tag = QStringLiteral("object");
    QString line = QLatin1Char('<') + tag;
    for (const auto& info : m_members) {
        if (!info->IsProperty() || info->IsHidden() || (info->HasGetter() && !info->HasSetter()))
            continue;
        // Appended piece by piece: arg() would parse its pattern again for every attribute.
        line += QLatin1Char(' ');
        line += info->GetName();
        line += QLatin1String("=\"");
        line += CXMLData::Escape(info->getPropAsString(this));
        line += QLatin1Char('"');
    }
    line += QStringLiteral(">\r\n");
    if (!CXMLData::WriteString(file, line, depth))
        return 0;
    if (!SaveXMLChild(file, depth))
        return 0;
    return CXMLData::WriteString(file, QStringLiteral("</%1>\r\n").arg(tag), depth) ? 1 : 0;
}

// ---- script

int CTypeImpl::ParseArgs(void* args, const QString& format, QVariantList& values, const char* source, int level)
{
    values.clear();
    if (m_pScript && g_bridge && g_bridge->ParseArgs(m_pScript, args, format, values))
        return 1;
    if (level != 0)
        commonkit::WriteLog(level, source, __LINE__, QStringLiteral("Argument Parsing Error"));
    return 0;
}

int CTypeImpl::SetResultText(const QString& text, void*& result)
{
    return (m_pScript && g_bridge) ? g_bridge->SetResultText(m_pScript, text, result) : 0;
}

int CTypeImpl::EventCallV(const QString& name, QString* result, const QString& format, const QVariantList& args,
                          bool log)
{
    if (result)
        result->clear();
    if (CountArguments(format) != args.size()) {
        commonkit::WriteLog(commonkit::LogError, "TypeImpl", __LINE__,
                            QStringLiteral("Event %1.%2: %3 arguments for the format \"%4\"")
                                .arg(m_strName, name)
                                .arg(args.size())
                                .arg(format));
        return 0;
    }
    if (!m_pScript || !g_bridge)
        return 0;
    // Only the names are logged: event arguments may carry what the user typed.
    if (log)
        commonkit::WriteLog(commonkit::LogInfo, "TypeImpl", __LINE__,
                            QStringLiteral("EventCall %1.%2").arg(m_strName, name));
    QString answer;
    const int ran = g_bridge->CallEvent(m_pScript, this, name, format, args, result ? &answer : nullptr);
    if (ran && result)
        *result = answer;
    return ran;
}

int CTypeImpl::fnDump(void* args, const QString& format, void*& result)
{
    EnsureLoaded();
    static const char* const kinds[] = {"", "property", "method", "event"};
    QString text;
    for (const auto& info : m_members) {
        text += QStringLiteral("%1 %2%3\n")
                    .arg(QString::fromLatin1(kinds[info->GetKind()]), info->GetName(),
                         info->IsProperty() ? QString() : info->GetSignature());
    }
    return SetResultText(text, result);
}
