// The user tree: the node "User Layout" with the user's saved screen layouts, built from a
// small template of lines; a double-click on a layout loads it into the main window.
#include "ScreenShell/MenuTree.h"

#include "ScreenShell/MainFrame.h"
#include "ScreenShell/ShellGlobals.h"

#include "Memory/MemoryImpl.h"
#include "ResourceStore/BitmapRes.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Image numbers of the nodes, used as positions in m_images.
constexpr int kTemplateImage = 1;
constexpr int kFileImage = 2;
const QString kFileLinePrefix = QStringLiteral("FILE|");

int templateLevel(const QString& line)
{
    int tabs = 0;
    while (tabs < line.size() && line.at(tabs) == QLatin1Char('\t'))
        ++tabs;
    return tabs;
}

bool isSkippedLine(const QString& text)
{
    // The caller has already taken off the leading tabs, so an indented "//" line is skipped too.
    return text.trimmed().isEmpty() || text.startsWith(QStringLiteral("//"));
}

} // namespace

CUserMenuTree::CUserMenuTree(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { OnDblClick(); });
}

QString CUserMenuTree::LayoutFolder()
{
    return CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/Layout/");
}

void CUserMenuTree::LoadUserLayouts()
{
    LoadTemplate({QStringLiteral("User Layout"), QStringLiteral("\tFILE|*.xml")});
}

void CUserMenuTree::LoadTemplate(const QStringList& lines)
{
    int index = 0;
    while (index < lines.size())
        addLines(lines, index, nullptr, 0);
}

// Handles the lines of one level and calls itself for deeper ones. All calls share index, so each
// line is consumed once. For the template in LoadUserLayouts, "User Layout" at level 0 makes a
// node, and the "FILE|" line at level 1 then puts the files below it.
void CUserMenuTree::addLines(const QStringList& lines, int& index, QTreeWidgetItem* parent, int level)
{
    QTreeWidgetItem* last = nullptr;
    while (index < lines.size()) {
        const QString& line = lines.at(index);
        const int lineLevel = templateLevel(line);
        const QString text = line.mid(lineLevel);
        if (isSkippedLine(text)) {
            ++index;
            continue;
        }
        // Returns without advancing index, so that the caller at the shallower level handles this
        // line.
        if (lineLevel < level)
            return;
        if (lineLevel > level) {
            // A deeper line belongs to the node just inserted (or, before any, to the parent).
            QTreeWidgetItem* anchor = last ? last : parent;
            if (text.startsWith(kFileLinePrefix)) {
                addFiles(text.mid(kFileLinePrefix.size()).trimmed(), anchor);
                ++index;
            } else {
                // The line's own depth becomes the new level, so a jump of two tabs still makes
                // direct children of the anchor.
                addLines(lines, index, anchor, lineLevel);
            }
            continue;
        }
        if (text.startsWith(kFileLinePrefix))
            addFiles(text.mid(kFileLinePrefix.size()).trimmed(), parent);
        else
            last = newNode(parent, text.trimmed(), kTemplateImage);
        ++index;
    }
}

void CUserMenuTree::addFiles(const QString& pattern, QTreeWidgetItem* parent)
{
    const QString folder = LayoutFolder();
    // Creates the folder when it does not exist yet; the list is then just empty.
    QDir().mkpath(folder);
    const QFileInfoList files =
        QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        // Only the last suffix is removed: "my.day.xml" is shown as "my.day".
        const QString title = file.completeBaseName();
        QTreeWidgetItem* node = newNode(parent, title.left(kMaxTitleLength), kFileImage);
        // The full file name is kept with the node, because the shown title is limited to
        // kMaxTitleLength.
        node->setData(0, kLayoutPathRole, folder + file.fileName());
    }
    if (parent)
        parent->setExpanded(true);
}

QTreeWidgetItem* CUserMenuTree::newNode(QTreeWidgetItem* parent, const QString& text, int image)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    node->setText(0, text);
    // Stored even while there are no icons, so that SetImages can supply them later; nodes and
    // images may therefore come in either order.
    node->setData(0, kImageRole, image);
    if (!m_images.isEmpty())
        node->setIcon(0, m_images.value(image));
    return node;
}

void CUserMenuTree::OnDblClick()
{
    const QTreeWidgetItem* item = currentItem();
    // Top-level nodes such as "User Layout" only group the layouts and load nothing.
    if (!item || !item->parent())
        return;
    // The shown title may be cut (and the name's case differ from ".xml"): the node keeps
    // its file.
    QString path = item->data(0, kLayoutPathRole).toString();
    if (path.isEmpty())
        path = LayoutFolder() + item->text(0) + QStringLiteral(".xml");
    // A loader that has been set takes the place of the main window, which is then not asked.
    if (m_loader) {
        m_loader(path);
        return;
    }
    if (auto* frame = g_pApplication ? dynamic_cast<CMainFrame*>(g_pApplication->GetMainWnd()) : nullptr)
        frame->LoadFormsLayout(path);
}

void CUserMenuTree::SetImages(const CImageListRes& images)
{
    m_images.clear();
    for (int i = 0; i < images.GetImageCount(); ++i)
        m_images.append(images.GetIcon(i));
    // The iterator visits nodes at every depth. A node whose stored value is not a number keeps
    // its icon, and a number beyond the list gives an empty icon.
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        bool numbered = false;
        const int image = (*it)->data(0, kImageRole).toInt(&numbered);
        if (numbered)
            (*it)->setIcon(0, m_images.value(image));
    }
}
