#pragma once

#include "FormulaManagerSupport.h"
#include "FormulaPageFixture.h"

#include "ChartDialogs/FormulaManagerIds.h"
#include "ChartDialogs/IBEditorMainDlg.h"
#include "ChartDialogs/IBEditorSubPage.h"
#include "ChartDialogs/ItemFiles.h"

#include "ChartKernel/ScriptEdit.h"
#include "ChartWidgets/TreeListCtrl.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// The formula manager over the fixture's chart folders, driven through its buttons and its
// item tree, for the strategy, signal, pattern, region and fill pages.
namespace formula_page_tests {

class ManagerHost {
public:
    explicit ManagerHost(const formula_tests::FormulaFolders& folders, bool systemManager = false) : m_folders(folders)
    {
        m_folders.SetSystemManager(systemManager);
    }

    const QString Sys() const { return m_folders.Sys(); }
    CIBEditorMainDlg& Main() { return *m_main; }
    CTreeListCtrl& Tree() { return *m_main->GetItemTree(); }

    // Opens the folder of a page index (the manager first, when it is not open) and answers
    // its page.
    template <class Page> Page* Open(int page)
    {
        if (!m_main)
            m_main = formula_tests::OpenManager(m_folders);
        Tree().SetCurFolder(m_main->FolderOfPage(page));
        return dynamic_cast<Page*>(m_main->GetCurSubPage());
    }
    void Choose(const QString& name) { EXPECT_TRUE(formula_tests::SelectItem(*m_main, name)) << name.toStdString(); }
    void Click(UINT button)
    {
        QPushButton* push = m_main->CommandButton(button);
        ASSERT_TRUE(push);
        ASSERT_TRUE(push->isEnabled()) << button;
        QTest::mouseClick(push, Qt::LeftButton);
    }
    QString TakeMessage() { return formula_tests::TakeMessage(*m_main); }

    static void TypeName(CIBEditorSubPage& page, const QString& name)
    {
        page.NameEdit()->selectAll();
        QTest::keyClicks(page.NameEdit(), name);
        page.NameEdit()->setText(name); // the edit may refuse characters the test wants to try
    }
    static void TypeFormula(CIBEditorSubPage& page, const QString& formula)
    {
        EXPECT_TRUE(formula_tests::TypeFormula(page, formula)) << formula.toStdString();
    }

    // An item file, or a library, of a kind folder ("Signal") in the user (or system) chart
    // folder.
    QString ItemFile(const char* folder, const QString& name, const char* extension, bool user = true) const
    {
        return m_folders.File(user, folder, name + QLatin1String(extension));
    }
    QString Library(const char* folder, const char* file, bool user = true) const
    {
        return m_folders.File(user, folder, QLatin1String(file));
    }
    // Lists items in the library of a kind folder before the manager opens.
    void List(const char* folder, const char* library, const QStringList& names, bool user) const
    {
        m_folders.List(user, folder, library, names);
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
    const formula_tests::FormulaFolders& m_folders;
    std::unique_ptr<CIBEditorMainDlg> m_main;
};

} // namespace formula_page_tests
