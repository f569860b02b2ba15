#include "DataKeeper/ToolbarCatalogue.h"

#include "LogService/Log.h"
#include "UserFile.h"
#include "XmlText.h"
#include "platform/TextFile.h"

#include <QFile>

using namespace kavra::datakeeper;

namespace {

constexpr int kNoImage = -1;

bool isCarriedOut(int kind)
{
    return kind == CToolbarItem::KindScreen || kind == CToolbarItem::KindProgram
        || kind == CToolbarItem::KindModalDialog;
}

int number(const pugi::xml_node& node, const char* name, int fallback)
{
    bool ok = false;
    const int value = XmlAttribute(node, name).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

BOOL CToolbarCatalogue::Load(const QString& path)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (!opened || !LoadFromText(file.readAll())) {
        CLog::SetInfo(__LINE__, "ToolbarCatalogue", CLog::LOG_ERROR);
        CLog::Log(opened ? "The tool-bar file '%s' is not a valid tool bar." : "The tool-bar file '%s' cannot be opened.",
                  path);
        return FALSE;
    }
    return TRUE;
}

BOOL CToolbarCatalogue::LoadFromText(const QByteArray& xml)
{
    pugi::xml_document document;
    const pugi::xml_node root = ParseXml(document, xml);
    if (!root)
        return FALSE;
    CToolbarCatalogue read;
    for (const pugi::xml_node& item : root.children("Item"))
        read.Add(number(item, "kind", -1), XmlAttribute(item, "target"), XmlAttribute(item, "caption"),
                 number(item, "image", kNoImage));
    m_items = read.m_items;
    return TRUE;
}

BOOL CToolbarCatalogue::Add(int kind, const QString& target, const QString& caption, int image)
{
    const QString trimmed = target.trimmed();
    if (!isCarriedOut(kind) || trimmed.isEmpty() || kFirstCommandId + m_items.size() > kLastCommandId)
        return FALSE;
    CToolbarItem item;
    item.m_kind = kind;
    item.m_target = trimmed;
    item.m_caption = caption;
    item.m_image = image < 0 ? kNoImage : image;
    item.m_commandId = kFirstCommandId + int(m_items.size());
    m_items.append(item);
    return TRUE;
}

const CToolbarItem* CToolbarCatalogue::FindByCommandId(int commandId) const
{
    const qsizetype index = qsizetype(commandId) - kFirstCommandId;
    return index >= 0 && index < m_items.size() ? &m_items[index] : nullptr;
}

QByteArray CToolbarCatalogue::SaveToText() const
{
    pugi::xml_document document;
    pugi::xml_node root = StartXml(document, "ToolBar");
    for (const CToolbarItem& item : m_items) {
        pugi::xml_node node = root.append_child("Item");
        node.append_attribute("kind").set_value(item.GetKind());
        node.append_attribute("target").set_value(item.GetTarget().toUtf8().constData());
        node.append_attribute("caption").set_value(item.GetCaption().toUtf8().constData());
        if (item.GetImage() != kNoImage)
            node.append_attribute("image").set_value(item.GetImage());
    }
    return XmlText(document);
}

BOOL CToolbarCatalogue::Save(const QString& path) const
{
    const QByteArray bytes = SaveToText();
    return WriteUserFile(
        path, [&](const QString& file, QString* error) { return WriteFileAtomically(file, bytes, error); },
        "ToolbarCatalogue");
}
