#pragma once

#include "DialogTestSupport.h"

#include "ChartDialogs/FormulaManagerIds.h"
#include "ChartDialogs/IBEditorMainDlg.h"
#include "ChartDialogs/IBEditorSubPage.h"
#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/MessageDlg.h"

#include "ChartKernel/ScriptEdit.h"
#include "ChartWidgets/TreeListCtrl.h"

#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The formula manager's main dialog over a temporary system and user chart folder, with the
// item folders of every kind, driven through its buttons and its item tree.
namespace formula_page_tests {

inline const char* const kKindFolders[] = {"Indica", "Optimize", "Signal", "Pattern", "Region", "Fill", "Function"};

class ManagerHost {
public:
    explicit ManagerHost(bool systemManager = false)
    {
        for (const char* root : {"sys", "user"}) {
            for (const char* folder : kKindFolders)
                QDir().mkpath(m_dir.filePath(QStringLiteral("%1/Logic/%2").arg(QLatin1String(root), QLatin1String(folder))));
        }
        if (systemManager)
            WritePrivateProfileString(QStringLiteral("SysManager"), QStringLiteral("Mode"), QStringLiteral("1"),
                                      Sys() + QStringLiteral("/MainProperty.inf"));
    }
    // Makes and shows the manager (Open does it when it has not been done).
    void Start()
    {
        if (m_main)
            return;
        m_main = std::make_unique<CIBEditorMainDlg>(nullptr);
        m_main->SetPathChtSys(Sys());
        m_main->SetPathChtUser(User());
        m_main->SetChtTRNumber(QStringLiteral("0501"));
        m_main->Create(formula_manager::IDD_IBEDITOR_MAIN, nullptr);
        m_main->show();
    }
    ~ManagerHost()
    {
        if (m_main)
            m_main->DestroyWindow();
    }

    QString Sys() const { return m_dir.filePath(QStringLiteral("sys")); }
    QString User() const { return m_dir.filePath(QStringLiteral("user")); }
    CIBEditorMainDlg& Main() { return *m_main; }
    CTreeListCtrl& Tree() { return *m_main->GetItemTree(); }

    // Opens the folder of a page index and answers its page.
    template <class Page> Page* Open(int page)
    {
        Start();
        Tree().SetCurFolder(m_main->FolderOfPage(page));
        return dynamic_cast<Page*>(m_main->GetCurSubPage());
    }
    // Chooses an item of the open folder, as a click in the tree does.
    void Choose(const QString& name) { Tree().FindTreeItemPos(name); }

    void Click(UINT button)
    {
        QPushButton* push = m_main->CommandButton(button);
        ASSERT_TRUE(push);
        ASSERT_TRUE(push->isEnabled()) << button;
        QTest::mouseClick(push, Qt::LeftButton);
    }
    // The message on screen (empty when none), which is then taken away so that the next
    // one is shown.
    QString TakeMessage()
    {
        CMessageDlg* window = m_main->GetMessageWnd();
        const QString text = window && window->isVisible() ? window->GetMessage() : QString();
        m_main->DisplayUserMessage(QString(), 0);
        return text;
    }
    static void TypeName(CIBEditorSubPage& page, const QString& name)
    {
        page.NameEdit()->selectAll();
        QTest::keyClicks(page.NameEdit(), name);
        page.NameEdit()->setText(name); // the edit may refuse characters the test wants to try
    }
    static void TypeFormula(CIBEditorSubPage& page, const QString& formula) { page.Editor()->SetEditText(formula); }

    // An item file of a kind folder ("Signal") in the user (or system) chart folder.
    QString ItemFile(const char* folder, const QString& name, const char* extension, bool user = true) const
    {
        return (user ? User() : Sys()) + QStringLiteral("/Logic/%1/%2%3").arg(QLatin1String(folder), name, QLatin1String(extension));
    }
    QString Library(const char* folder, const char* file, bool user = true) const
    {
        return (user ? User() : Sys()) + QStringLiteral("/Logic/%1/%2").arg(QLatin1String(folder), QLatin1String(file));
    }
    // Lists an item in a library section ("User" or "System") before the manager starts.
    void List(const char* folder, const char* library, const char* section, const QStringList& names, bool user) const
    {
        const QString path = Library(folder, library, user);
        const QString sectionName = QString::fromLatin1(section);
        WritePrivateProfileString(sectionName, QStringLiteral("Count"), QString::number(names.size()), path);
        for (int i = 0; i < names.size(); ++i)
            WritePrivateProfileString(sectionName, QStringLiteral("Name%1").arg(i), names[i], path);
    }
    template <class Record> static std::unique_ptr<Record> Read(const QString& path)
    {
        auto record = std::make_unique<Record>();
        EXPECT_EQ(LoadItemRecord(path, *record), ItemFileStatus::Ok) << path.toStdString();
        return record;
    }
    template <class Record> static void Write(const QString& path, Record& record)
    {
        ASSERT_EQ(SaveItemRecord(path, record), ItemFileStatus::Ok) << path.toStdString();
    }
    static void Touch(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("override");
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CIBEditorMainDlg> m_main;
};

} // namespace formula_page_tests
