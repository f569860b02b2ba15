/*
 * Holds one folder pair and one open manager for a test, so that listing indicators, opening the
 * dialog and reading its message all work on the same state. Indicators are written before Open.
 */
#pragma once

#include "FormulaManagerSupport.h"

#include "ChartDialogs/FormulaManagerIds.h"
#include "ChartDialogs/IBEditorMainDlg.h"
#include "ChartDialogs/IBEditorSubIndica.h"

#include "ChartKernel/DBSubINDICA.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

// The fixture of every formula page test: the suite's tests of all pages share it.
class FormulaPage : public ::testing::Test {
protected:
    // Lists and writes a user's indicator.
    void WriteUserIndicator(CDBSubINDICA& record, const QString& scale = QStringLiteral("4"))
    {
        ASSERT_TRUE(m_folders.Save(true, "Indica", record.m_name + QStringLiteral(".ind"), record));
        m_names.append(record.m_name);
        m_scales.append(scale);
        // List rewrites Count and numbers from 0, so the names of earlier calls are kept and
        // written again.
        m_folders.List(true, "Indica", "New_indica.dat", m_names, m_scales);
    }
    CIBEditorSubIndica* Open(const QString& item = {})
    {
        // Replaces and destroys an earlier manager, so page pointers from a previous Open become
        // invalid.
        m_dialog = formula_tests::OpenManager(m_folders);
        if (!item.isEmpty()) {
            EXPECT_TRUE(formula_tests::SelectItem(*m_dialog, item));
        }
        return dynamic_cast<CIBEditorSubIndica*>(m_dialog->GetSubPage(formula_manager::PAGE_INDICA));
    }
    QString Message() { return formula_tests::TakeMessage(*m_dialog); }

    formula_tests::FormulaFolders m_folders;
    QStringList m_names;
    QStringList m_scales;
    // Declared last and so destroyed first, while the folders still exist.
    std::unique_ptr<CIBEditorMainDlg> m_dialog;
};
