#include "CtrlRegistry/CtrlFactory.h"

#include "CommonKit/ITypeImpl.h"
#include "CommonKit/XmlNode.h"
#include "CommonKit/XmlParser.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"

namespace {

const char* const kFactoryLogSource = "CtrlFactory";

} // namespace

int CCtrlFactory::m_bLoad = 0;
CCtrlFactory CCtrlFactory::m_xCtrlFactory;

CCtrlFactory::CCtrlFactory()
{
    if (this == &m_xCtrlFactory && !m_bLoad) {
        Load();
        m_bLoad = 1;
    }
}

CCtrlFactory::~CCtrlFactory()
{
    if (this == &m_xCtrlFactory)
        ClearMemory();
}

int CCtrlFactory::Load()
{
    const QString path = CMemoryImpl::GetValue2(QStringLiteral("File"), QStringLiteral("CtrlRegistry"));
    CXmlParser parser;
    if (path.isEmpty() || !parser.Open(path, 1))
        return 0;

    CCtrlFactory& registry = m_xCtrlFactory;
    const QList<CXmlNode> categories = parser.GetRoot().GetChildNodes();
    for (const CXmlNode& category : categories) {
        const QString categoryName = category.GetNodeName();
        const QList<CXmlNode> entries = category.GetChildNodes();
        for (const CXmlNode& node : entries) {
            // Comments, and texts that cannot name a type, are no entries.
            if (!node.IsElement())
                continue;
            auto* info = new CCtrlInfo;
            info->Parse(node);
            info->m_strCategory = categoryName;
            if (registry.m_mapTypeId.contains(info->m_strTypeId)) {
                AfxMessageBox(QStringLiteral("CCtrlFactory::Load() - %1 is duplicated...").arg(info->m_strTypeId),
                              MB_OK);
            }
            // A later entry of the same id wins for creation and destruction; the palette
            // keeps both.
            registry.m_mapTypeId.insert(info->m_strTypeId, info);
            registry.m_arrCtrlInfo.append(info);
        }
    }
    return 1;
}

ITypeImpl* CCtrlFactory::CreateControlFromFactory(const QString& typeId)
{
    CCtrlInfo* info = m_xCtrlFactory.m_mapTypeId.value(typeId);
    if (!info) {
        CLog::SetInfo(__LINE__, kFactoryLogSource, CLog::LOG_ERROR);
        CLog::Log("Unregistred control %s", typeId);
        return nullptr;
    }
    ITypeImpl* control = info->CreateControl();
    if (!control) {
        CLog::SetInfo(__LINE__, kFactoryLogSource, CLog::LOG_ERROR);
        CLog::Log("%s Control Create Error", typeId);
        return nullptr;
    }
    // The control carries the id it was asked for, which may differ from the module's.
    control->SetTag(typeId);
    return control;
}

void CCtrlFactory::DestroyControlFromFactory(const QString& typeId, ITypeImpl* control)
{
    if (CCtrlInfo* info = m_xCtrlFactory.m_mapTypeId.value(typeId))
        info->DestroyControl(control);
}

const QList<CCtrlInfo*>* CCtrlFactory::GetCtrlFactoryArray()
{
    return &m_xCtrlFactory.m_arrCtrlInfo;
}

void CCtrlFactory::ClearMemory()
{
    CCtrlFactory& registry = m_xCtrlFactory;
    for (CCtrlInfo* info : std::as_const(registry.m_arrCtrlInfo))
        delete info;
    registry.m_arrCtrlInfo.clear();
    registry.m_mapTypeId.clear();
}
