/*
 * Fills a tree widget from an XML document and later writes the groups' open state and the chosen
 * entry back into that same document. Load lets BuildTree turn GROUP and INDEX elements into
 * nodes, while SELECT and IMG elements only fill members; icons and selection follow once the tree
 * is complete, because those elements may stand after the nodes they concern. SaveTreeState walks
 * the document again and pairs elements with nodes purely by position. The nodes and their order
 * must therefore stay as Load made them, and BuildTree and TreeElementMakesNode must agree on what
 * makes a node.
 */
#include "IndicatorTreeFile.h"

#include "CommonKit/UtilFunc.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/BitmapRes.h"
#include "SetupXml.h"

#include <QIcon>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

// Whether the element made a node when the tree was built: the write-back pairs exactly
// these with the tree's nodes, so that elements without a node never shift the pairing.
bool TreeElementMakesNode(const CXmlNode& element, int depth)
{
    // The same bound as in BuildTree: depths 0 to 63 make nodes, depth 64 makes none.
    if (depth >= CIndicatorTreeFile::kMaxDepth)
        return false;
    if (setupxml::Is(element, "GROUP"))
        return true;
    // BuildTree skips an INDEX without ANAL, so it must not use up a position here. With INDEX A,
    // an INDEX lacking ANAL and then GROUP G, G is child 1, not child 2.
    return setupxml::Is(element, "INDEX") && !setupxml::Attr(element, "ANAL").isEmpty();
}

QTreeWidgetItem* TreeChildAt(QTreeWidget* tree, QTreeWidgetItem* parent, int index)
{
    // A null parent stands for the top level, as QTreeWidgetItem::parent() answers null for a
    // top-level item.
    return parent ? parent->child(index) : tree->topLevelItem(index);
}

int TreeChildCount(QTreeWidget* tree, QTreeWidgetItem* parent)
{
    return parent ? parent->childCount() : tree->topLevelItemCount();
}

bool TreeLabelMatches(const QString& label, const QString& pattern, int mode)
{
    // Modes 2 and 3 upper-case both sides, so in mode 3 the pattern "ma" matches the label "MACD".
    switch (mode) {
    case 0:
        return label == pattern;
    case 1:
        return label.startsWith(pattern, Qt::CaseSensitive);
    case 2:
        return label.toUpper() == pattern.toUpper();
    case 3:
        return label.toUpper().startsWith(pattern.toUpper(), Qt::CaseSensitive);
    default:
        return false;
    }
}

// Pre-order over the children of `parent` from `first` on, each child's subtree before its
// next sibling; stops when visit answers true.
template <typename Visit>
bool TreeWalkFrom(QTreeWidget* tree, QTreeWidgetItem* parent, int first, Visit& visit)
{
    // A true answer from visit is passed up through every level of the recursion, so no further
    // node is visited after it.
    for (int i = first; i < TreeChildCount(tree, parent); ++i) {
        QTreeWidgetItem* node = TreeChildAt(tree, parent, i);
        if (visit(node) || TreeWalkFrom(tree, node, 0, visit))
            return true;
    }
    return false;
}

} // namespace

QString CIndicatorTreeFile::PathFor(bool scriptEnabled)
{
    return CMemoryImpl::GetI18NDir()
        + (scriptEnabled ? QStringLiteral("/ChartIndexTree.xml") : QStringLiteral("/ChartIndexTreeFD.xml"));
}

bool CIndicatorTreeFile::Load(QTreeWidget* tree, const QString& path)
{
    // What an earlier Load left goes first, even if the file then fails to open: picture numbers
    // start at 0 again and an old choice cannot be applied to the new tree.
    tree->clear();
    m_images.clear();
    m_mapImageIndex.clear();
    m_strSelNode.clear();
    m_nSelSeq = 0;
    if (!m_xmlTree.Open(path, 1))
        return false;
    const CXmlNode root = m_xmlTree.GetRoot();
    // A document with another root element leaves the tree empty, yet Load still answers true
    // because the file was read.
    if (setupxml::Is(root, "CHARTINDEXTREE")) {
        for (const CXmlNode& child : setupxml::Elements(root))
            BuildTree(child, tree, nullptr, 0);
    }
    ApplyImages(tree);
    // Starting at the first top-level item makes the walk cover the whole tree in the order
    // RememberSelection counts in, so the stored number means the same node.
    if (tree->topLevelItemCount() > 0)
        FindItem(tree, m_strSelNode, m_nSelSeq, tree->topLevelItem(0), 0);
    return true;
}

void CIndicatorTreeFile::BuildTree(const CXmlNode& element, QTreeWidget* tree, QTreeWidgetItem* parent, int depth)
{
    if (depth >= kMaxDepth)
        return;
    if (setupxml::Is(element, "GROUP")) {
        QTreeWidgetItem* node = InsertTreeItem(tree, parent, setupxml::Attr(element, "TEXT"), QString(), setupxml::Attr(element, "TYPE"));
        for (const CXmlNode& child : setupxml::Elements(element))
            BuildTree(child, tree, node, depth + 1);
        // An item can only be expanded once it belongs to a tree, which InsertTreeItem has seen to
        // by now.
        if (setupxml::Attr(element, "EXPAND") == QLatin1String("Y"))
            node->setExpanded(true);
    } else if (setupxml::Is(element, "INDEX")) {
        const QString anal = setupxml::Attr(element, "ANAL");
        if (!anal.isEmpty())
            InsertTreeItem(tree, parent, element.GetText(), anal.toUpper(), setupxml::Attr(element, "TYPE"));
    } else if (setupxml::Is(element, "SELECT")) {
        QString node;
        QString seq;
        for (const CXmlNode& child : setupxml::Elements(element)) {
            if (setupxml::Is(child, "NODE"))
                node = child.GetText();
            else if (setupxml::Is(child, "SEQ"))
                seq = child.GetText();
        }
        // Both parts are needed, else the choice read so far stays; a later complete SELECT
        // replaces an earlier one. NODE "MACD" with SEQ 1 means the second node labelled "MACD".
        if (!node.isEmpty() && !seq.isEmpty()) {
            m_strSelNode = node;
            m_nSelSeq = CUtilFunc::ToInt(seq);
        }
    } else if (setupxml::Is(element, "IMG")) {
        LoadImages(element);
    }
}

QTreeWidgetItem* CIndicatorTreeFile::InsertTreeItem(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& label,
                                                    const QString& anal, const QString& type)
{
    auto* node = new QTreeWidgetItem(QStringList{label});
    node->setData(0, LeafRole, anal);
    // Resolved now: a key the pictures do not hold yet gives picture 0.
    node->setData(0, ImageRole, ImageIndex(type));
    // Either call hands the node to the tree, which deletes it from then on. Appending keeps the
    // document order that SaveTreeState pairs by.
    if (parent)
        parent->addChild(node);
    else
        tree->addTopLevelItem(node);
    return node;
}

void CIndicatorTreeFile::LoadImages(const CXmlNode& element)
{
    // A further IMG adds its pictures after those before, so that the nodes made in
    // between keep theirs.
    const int cx = CUtilFunc::ToInt(setupxml::Attr(element, "CX"));
    const int cy = CUtilFunc::ToInt(setupxml::Attr(element, "CY"));
    // A side outside 1 to 256 drops the whole IMG element; its pictures are not loaded and the
    // size set before stays.
    if (cx <= 0 || cy <= 0 || cx > 256 || cy > 256)
        return;
    // One size serves the whole tree, so the last accepted IMG decides it.
    m_imageSize = QSize(cx, cy);
    const QString baseDir = setupxml::Attr(element, "BASEDIR");
    for (const CXmlNode& child : setupxml::Elements(element)) {
        const QString key = setupxml::Attr(child, "TYPE");
        if (!setupxml::Is(child, "ITEM"))
            continue;
        // With ITEMs A, B and C where B cannot be loaded, A gets number 0 and C number 1, while B
        // stays unknown and ImageIndex answers 0 for it. A key met twice keeps its later number.
        CBitmapRes bitmap;
        if (!bitmap.Load(baseDir + QLatin1Char('\\') + child.GetText()))
            continue;
        // Each key names the picture actually added: one unreadable file shifts no other.
        m_mapImageIndex.insert(key, int(m_images.size()));
        // Cuts out the top left cx by cy pixels without scaling; a smaller bitmap is filled up
        // with zero pixels.
        m_images.append(QPixmap::fromImage(bitmap.GetImage().copy(0, 0, cx, cy)));
    }
}

void CIndicatorTreeFile::ApplyImages(QTreeWidget* tree) const
{
    if (m_images.isEmpty())
        return;
    tree->setIconSize(m_imageSize);
    auto apply = [this](QTreeWidgetItem* node) {
        // Answering false keeps the walk going, so that every node gets its icon.
        node->setIcon(0, QIcon(m_images.value(node->data(0, ImageRole).toInt())));
        return false;
    };
    TreeWalkFrom(tree, nullptr, 0, apply);
}

bool CIndicatorTreeFile::FindItem(QTreeWidget* tree, const QString& pattern, int occurrence, QTreeWidgetItem* start,
                                  int mode)
{
    if (!tree || !start)
        return false;
    // The number may come straight from the file; a negative one is taken as 0, the first match.
    const int wanted = qMax(occurrence, 0);
    int count = 0;
    QTreeWidgetItem* found = nullptr;
    auto visit = [&](QTreeWidgetItem* node) {
        if (!TreeLabelMatches(node->text(0), pattern, mode))
            return false;
        // With wanted 1 and the labels MA, RSI, MA, the first MA raises count to 1, RSI does not
        // match, and the second MA is found.
        if (count == wanted) {
            found = node;
            return true;
        }
        ++count;
        return false;
    };
    // The start node's own subtree first, then its following siblings'.
    QTreeWidgetItem* parent = start->parent();
    const int first = parent ? parent->indexOfChild(start) : tree->indexOfTopLevelItem(start);
    // The index is -1 when a parentless start is not a top-level item of this tree.
    if (first < 0)
        return false;
    TreeWalkFrom(tree, parent, first, visit);
    if (!found)
        return false;
    tree->setCurrentItem(found);
    return true;
}

void CIndicatorTreeFile::RememberSelection(QTreeWidget* tree)
{
    // A null tree is allowed because SaveTreeState calls this before its own check. Without a
    // current item the label is emptied and m_nSelSeq keeps its value.
    QTreeWidgetItem* selected = tree ? tree->currentItem() : nullptr;
    m_strSelNode = selected ? selected->text(0) : QString();
    if (!selected)
        return;
    int before = 0;
    bool reached = false;
    auto visit = [&](QTreeWidgetItem* node) {
        // Compared by pointer, since labels may repeat. For MA, RSI, MA with the last one current,
        // before ends at 1, the number FindItem needs to reach it again.
        if (node == selected) {
            reached = true;
            return true;
        }
        if (node->text(0) == m_strSelNode)
            ++before;
        return false;
    };
    TreeWalkFrom(tree, nullptr, 0, visit);
    if (reached)
        m_nSelSeq = before;
}

void CIndicatorTreeFile::UpdateGroup(const CXmlNode& element, QTreeWidgetItem* node, int depth) const
{
    if (!node || !setupxml::Is(element, "GROUP"))
        return;
    // Only an attribute the file has is written, under its own spelling.
    for (const auto& attribute : element.GetAttributes()) {
        // The name is matched without regard to case but written as found: setting "EXPAND" on an
        // element that has "Expand" would name a different attribute, as XML names are
        // case-sensitive.
        if (attribute.first.compare(QLatin1String("EXPAND"), Qt::CaseInsensitive) == 0) {
            CXmlNode(element).SetAttribute(attribute.first, node->isExpanded() ? QStringLiteral("Y") : QStringLiteral("N"));
            break;
        }
    }
    // Counts nodes, not elements, and moves on for an INDEX too, although UpdateGroup returns at
    // once for it. Past the last child, child() gives null, which UpdateGroup also accepts.
    int next = 0;
    for (const CXmlNode& child : setupxml::Elements(element)) {
        if (!TreeElementMakesNode(child, depth + 1))
            continue;
        UpdateGroup(child, node->child(next++), depth + 1);
    }
}

bool CIndicatorTreeFile::SaveTreeState(QTreeWidget* tree, const QString& path)
{
    // Comes before the checks, so the choice is remembered even when nothing can be saved.
    RememberSelection(tree);
    if (!tree || !m_xmlTree.IsOpen())
        return false;
    const CXmlNode root = m_xmlTree.GetRoot();
    if (root.IsNull())
        return false;
    if (setupxml::Is(root, "CHARTINDEXTREE")) {
        int cursor = 0;
        for (const CXmlNode& child : setupxml::Elements(root)) {
            if (setupxml::Is(child, "SELECT")) {
                // Only parts already present are rewritten; a document without SELECT, NODE or SEQ
                // does not gain one.
                for (CXmlNode part : setupxml::Elements(child)) {
                    if (setupxml::Is(part, "NODE"))
                        part.SetText(m_strSelNode);
                    else if (setupxml::Is(part, "SEQ"))
                        part.SetText(QString::number(m_nSelSeq));
                }
            } else if (TreeElementMakesNode(child, 0)) {
                // The cursor plays the part of next in UpdateGroup: it advances only for elements
                // that made a top-level node.
                UpdateGroup(child, tree->topLevelItem(cursor++), 0);
            }
        }
    }
    return m_xmlTree.Save(path) != 0;
}
