#pragma once

#include "CommonKit/XmlParser.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// The indicator tree of the append dialog, kept in one XML file of the language folder:
// groups that open and close, leaves that each name one analysis, a small picture on every
// node, which groups start open and which entry was chosen last. The document stays open
// from Load until the object goes, so that SaveTreeState writes the open state and the
// chosen entry back into the very document that was read.
//
// A leaf carries the upper-cased analysis name in LeafRole (groups an empty text); the
// dialog looks the name up in the chart's analysis table itself, so an unknown name adds
// nothing to that table.
class CIndicatorTreeFile {
public:
    enum : int {
        LeafRole = 0x0100,      // Qt::UserRole: the analysis name of a leaf
        ImageRole = 0x0101,     // the node's picture number
    };
    // Deeper groups than this are skipped (a file nests a handful).
    static constexpr int kMaxDepth = 64;

    // The tree file of a form: "/ChartIndexTree.xml" while the form's script engine may run
    // scripts, else "/ChartIndexTreeFD.xml", in the language folder.
    static QString PathFor(bool scriptEnabled);

    // Opens the file, builds the tree into `tree` (emptied first) and selects the entry
    // chosen last. False when the file cannot be read: the tree stays empty.
    bool Load(QTreeWidget* tree, const QString& path);

    // Selects the occurrence-th node (0 the first) whose label matches the pattern, walking
    // from `start` over its subtree and those of its following siblings in pre-order,
    // closed groups included. Modes: 0 equal, 1 begins with, 2 equal upper-cased, 3 begins
    // with upper-cased; another mode matches nothing. Nothing found: the selection stays.
    static bool FindItem(QTreeWidget* tree, const QString& pattern, int occurrence, QTreeWidgetItem* start,
                         int mode);

    // Remembers the selected node (its label and how many equal labels come before it)
    // and writes the groups' open state ("Y"/"N", only where EXPAND exists) and the chosen
    // entry back into the document, saved at `path`. False when nothing was written (no
    // tree, no document, or the save failed).
    bool SaveTreeState(QTreeWidget* tree, const QString& path);
    // Only the first step of SaveTreeState.
    void RememberSelection(QTreeWidget* tree);

    QString SelNode() const { return m_strSelNode; } // test seam
    int SelSeq() const { return m_nSelSeq; } // test seam
    QSize ImageSize() const { return m_imageSize; }
    int ImageCount() const { return int(m_images.size()); } // test seam
    // The picture number of a key; 0 for a key with no picture (nothing is added).
    int ImageIndex(const QString& key) const { return m_mapImageIndex.value(key, 0); }

private:
    void BuildTree(const CXmlNode& element, QTreeWidget* tree, QTreeWidgetItem* parent, int depth);
    QTreeWidgetItem* InsertTreeItem(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& label,
                                    const QString& anal, const QString& type);
    void LoadImages(const CXmlNode& element);
    void ApplyImages(QTreeWidget* tree) const;
    void UpdateGroup(const CXmlNode& element, QTreeWidgetItem* node, int depth) const;

    CXmlParser m_xmlTree;
    QString m_strSelNode;
    int m_nSelSeq = 0;
    QSize m_imageSize;
    QList<QPixmap> m_images;
    QHash<QString, int> m_mapImageIndex;
};
