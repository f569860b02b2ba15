// The docking-pane layout file of the main frame ("ScreenShellPaneLayout.xml").
#include "ScreenShell/DockingPaneLayout.h"

#include "ScreenShell/DockingPane.h"
#include "platform/TextFile.h"

#include <QXmlStreamWriter>

void CXTPDockingPaneLayout::AddPane(int id, const CXTPDockingPane* pane, const QString& area)
{
    Pane entry;
    entry.id = id;
    if (pane) {
        entry.title = pane->windowTitle();
        entry.created = true;
        entry.visible = !pane->isHidden();
        entry.floating = pane->isFloating();
        entry.area = area;
        entry.geometry = pane->geometry();
    }
    m_panes.append(entry);
}

QString CXTPDockingPaneLayout::ToXml(const QString& section) const
{
    // The declaration names UTF-16, the encoding the file is written in.
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n");
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartElement(section);
    for (const Pane& pane : m_panes) {
        xml.writeStartElement(QStringLiteral("Pane"));
        xml.writeAttribute(QStringLiteral("Id"), QString::number(pane.id));
        xml.writeAttribute(QStringLiteral("Title"), pane.title);
        const QString state = !pane.visible ? QStringLiteral("Closed")
                              : pane.floating ? QStringLiteral("Floating")
                                              : QStringLiteral("Docked");
        xml.writeAttribute(QStringLiteral("State"), state);
        if (pane.created) {
            xml.writeAttribute(QStringLiteral("Area"), pane.area);
            xml.writeAttribute(QStringLiteral("Left"), QString::number(pane.geometry.left()));
            xml.writeAttribute(QStringLiteral("Top"), QString::number(pane.geometry.top()));
            xml.writeAttribute(QStringLiteral("Width"), QString::number(pane.geometry.width()));
            xml.writeAttribute(QStringLiteral("Height"), QString::number(pane.geometry.height()));
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    return text;
}

bool CXTPDockingPaneLayout::SaveToFile(const QString& path, const QString& section) const
{
    return WriteUtf16File(path, ToXml(section));
}
