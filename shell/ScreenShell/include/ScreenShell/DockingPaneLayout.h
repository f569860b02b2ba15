#pragma once

#include <QList>
#include <QRect>
#include <QString>

class CXTPDockingPane;

// The docking-pane layout of the main frame as the close and the "save all" command keep
// it: one entry per pane of the frame, whether it is shown, docked or floating, the side
// it docks to and its window rectangle. Nothing reads the file back; the frame's panes
// start closed.
class CXTPDockingPaneLayout {
public:
    struct Pane {
        int id = 0;
        QString title;
        bool created = false;
        bool visible = false;
        bool floating = false;
        QString area;
        QRect geometry;
    };

    // Adds a pane of the frame; a pane not yet made (null) is kept as closed under its id.
    void AddPane(int id, const CXTPDockingPane* pane, const QString& area);
    const QList<Pane>& Panes() const { return m_panes; }
    // The layout as XML whose root element is the section name.
    QString ToXml(const QString& section) const;
    // Writes the layout to the file (UTF-16, replaced only when complete); false when it
    // could not be written.
    bool SaveToFile(const QString& path, const QString& section) const;

private:
    QList<Pane> m_panes;
};
