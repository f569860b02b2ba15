/*
 * Lays out a throwaway pair of chart folders on disk, opens the real manager dialog over them and
 * lets a test drive it and read the outcome. A test first fills a FormulaFolders with records,
 * library entries and the manager flag; OpenManager then hands the dialog the two paths, so the
 * prepared items reach it through files. The other functions work on the open dialog: they press
 * nothing themselves, but choose tree items, fill the editor and turn button and message states
 * into plain values. The FormulaFolders must outlive the dialog, since its directory is deleted
 * with it.
 */
#pragma once

#include "DialogTestSupport.h"

#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/FormulaManagerIds.h"
#include "ChartDialogs/IBEditorMainDlg.h"
#include "ChartDialogs/IBEditorSubPage.h"
#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/MessageDlg.h"

#include "ChartKernel/ScriptEdit.h"
#include "ChartWidgets/TreeListCtrl.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

// A system and a user chart folder with every formula folder, and a formula manager opened
// over them.
namespace formula_tests {

// Only these folders are made under each root, so a folder argument spelled otherwise leads to a
// path that does not exist.
inline const char* const kLogicFolders[] = {"Indica", "Optimize", "Signal", "Pattern", "Region", "Fill", "Function"};

class FormulaFolders {
public:
    FormulaFolders()
    {
        for (const char* root : {"sys", "user"}) {
            for (const char* folder : kLogicFolders)
                QDir().mkpath(m_dir.filePath(QStringLiteral("%1/Logic/%2").arg(QLatin1String(root), QLatin1String(folder))));
        }
    }
    QString Sys() const { return m_dir.filePath(QStringLiteral("sys")); }
    QString User() const { return m_dir.filePath(QStringLiteral("user")); }
    // Ends in a slash, so a file or library name can be appended directly: (true, "Indica") gives
    // <temp>/user/Logic/Indica/.
    QString Folder(bool user, const char* folder) const
    {
        return (user ? User() : Sys()) + QStringLiteral("/Logic/") + QLatin1String(folder) + QChar(u'/');
    }
    QString File(bool user, const char* folder, const QString& name) const { return Folder(user, folder) + name; }
    bool Exists(bool user, const char* folder, const QString& name) const
    {
        return QFileInfo(File(user, folder, name)).isFile();
    }
    // The flag lives in the system root, outside Logic, for user items too. The tests write it
    // before they open a manager.
    void SetSystemManager(bool on) const
    {
        WritePrivateProfileString(QStringLiteral("SysManager"), QStringLiteral("Mode"), on ? QStringLiteral("1") : QStringLiteral("0"),
                                  Sys() + QStringLiteral("/MainProperty.inf"));
    }
    // Lists a name in a library section ("System" or "User").
    void List(bool user, const char* folder, const char* library, const QStringList& names, const QStringList& scales = {}) const
    {
        const QString path = Folder(user, folder) + QLatin1String(library);
        const QString section = user ? QStringLiteral("User") : QStringLiteral("System");
        // Names A and B give Count=2, Name0=A, Name1=B. A later, shorter list lowers Count but
        // does not remove the higher numbered keys.
        WritePrivateProfileString(section, QStringLiteral("Count"), QString::number(names.size()), path);
        for (int i = 0; i < names.size(); ++i) {
            WritePrivateProfileString(section, QStringLiteral("Name%1").arg(i), names.at(i), path);
            // Scales may be fewer than names; an item beyond them gets no Scale key.
            if (i < scales.size())
                WritePrivateProfileString(section, QStringLiteral("Scale%1").arg(i), scales.at(i), path);
        }
    }
    template <class Record> bool Save(bool user, const char* folder, const QString& fileName, Record& record) const
    {
        return SaveItemRecord(File(user, folder, fileName), record) == ItemFileStatus::Ok;
    }
    // Each status but Ok becomes false, so a missing file and an unreadable one look alike here.
    template <class Record> bool Load(bool user, const char* folder, const QString& fileName, Record& record) const
    {
        return LoadItemRecord(File(user, folder, fileName), record) == ItemFileStatus::Ok;
    }
    QJsonObject Library(bool user, const char* folder, const char* library) const
    {
        return dialog_tests::ReadIniWithPython(Folder(user, folder) + QLatin1String(library));
    }

private:
    // Removes the whole tree on destruction and makes the class impossible to copy.
    QTemporaryDir m_dir;
};

// Tests fill this by position, as in {-1, {}, 1, -1}; swapping the two last fields would still
// compile and change what those tests open.
struct ManagerOptions {
    int selectedKind = -1;
    QString selectedName;
    int tradeAlert = 0;
    int fxOrderChart = -1;
};

inline std::unique_ptr<CIBEditorMainDlg> OpenManager(const FormulaFolders& folders, const ManagerOptions& options = {})
{
    auto dialog = std::make_unique<CIBEditorMainDlg>(nullptr);
    // Paths and options go in before Create, so that whatever Create builds already finds them.
    dialog->SetPathChtSys(folders.Sys());
    dialog->SetPathChtUser(folders.User());
    dialog->SetChtTRNumber(QStringLiteral("0501"));
    dialog->SetFX_Order_Chart(options.fxOrderChart);
    dialog->SetTradeAlert(options.tradeAlert);
    dialog->SetSelectedInfo(options.selectedKind, options.selectedName);
    {
        chart_dialogs::DllInstanceSwitcher resources;
        dialog->Create(formula_manager::IDD_IBEDITOR_MAIN, nullptr);
    }
    dialog->resize(900, 600);
    dialog->show();
    return dialog;
}

// The enabled states of New, Copy, Rename, Modify, Save, Delete as a text of six 0/1.
inline std::string ButtonStates(const CIBEditorMainDlg& dialog)
{
    using namespace formula_manager;
    std::string states;
    // The order here is the order of the digits: "110100" means New, Copy and Modify. A button
    // that does not exist counts as 0, like a disabled one.
    for (UINT id : {IDC_IBEDITOR_NEW, IDC_IBEDITOR_COPY, IDC_IBEDITOR_RENAME, IDC_IBEDITOR_MODIFY, IDC_IBEDITOR_SAVE,
                    IDC_IBEDITOR_DELETE})
        states += dialog.CommandButton(id) && dialog.CommandButton(id)->isEnabled() ? '1' : '0';
    return states;
}

// The last message the manager showed, and hides it so that the next one shows.
inline QString TakeMessage(CIBEditorMainDlg& dialog)
{
    CMessageDlg* message = dialog.GetMessageWnd();
    // No message is an empty text, so tests compare with QString() to show that a step raised
    // none. A second call straight after the first gives that too.
    if (!message || !message->isVisible())
        return {};
    const QString text = message->GetMessage();
    dialog.DisplayUserMessage(QString(), 0);
    return text;
}

// Selects the item of that name in the current folder, as a click in the tree does.
inline bool SelectItem(CIBEditorMainDlg& dialog, const QString& name)
{
    CTreeListCtrl* tree = dialog.GetItemTree();
    QTreeWidget* widget = tree->GetTreeCtrl(tree->GetCurFolder());
    if (!widget)
        return false;
    const QList<QTreeWidgetItem*> found = widget->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    for (QTreeWidgetItem* item : found) {
        // The recursive search also finds top-level nodes; only an item with a parent is a
        // formula, so a section node of the same name is passed over.
        if (item->parent()) {
            widget->setCurrentItem(item);
            // Leaves at once, because choosing an item whose file is gone removes its node. True
            // means the item was found, not that it could be loaded.
            return true;
        }
    }
    return false;
}

// Looks in the given folder without changing the current folder or the choice.
inline bool HasItem(const CIBEditorMainDlg& dialog, int folder, const QString& name)
{
    QTreeWidget* widget = dialog.GetItemTree()->GetTreeCtrl(folder);
    if (!widget)
        return false;
    for (QTreeWidgetItem* item : widget->findItems(name, Qt::MatchExactly | Qt::MatchRecursive)) {
        if (item->parent())
            return true;
    }
    return false;
}

// Types a formula into the page's editor; false when the editor is locked.
inline bool TypeFormula(CIBEditorSubPage& page, const QString& formula)
{
    if (!page.Editor()->QueryEditable())
        return false;
    // Replaces the whole text, so a second call does not add to the first formula.
    page.Editor()->SetEditText(formula);
    return true;
}

} // namespace formula_tests
