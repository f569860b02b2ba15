#pragma once

#include "ChartDialogs/IBEditorSubPage.h"

#include "ChartKernel/ScriptEdit.h"

#include <QLineEdit>

// A page with only the shared controls: it keeps a record's name and password and checks
// the editor's formula, but stores no formula of its own. It holds a kind's place in the
// manager until the kind's own page exists.
template <class RecordType> class CFormulaStandInPage : public CIBEditorSubPage {
public:
    using CIBEditorSubPage::CIBEditorSubPage;

    CDBSubRecord& Record() override { return m_record; }

protected:
    void ResetPage(BOOL) override
    {
        if (m_pEditor)
            m_pEditor->ClearEditText();
        if (m_pNameEdit && m_nMode == MODE_NEW)
            m_pNameEdit->clear();
    }
    BOOL CollectItem() override
    {
        if (!CheckItemName() || !CheckFormulaPresent())
            return FALSE;
        m_record.m_name = m_pNameEdit->text();
        m_record.SetPassword(m_pPasswordEdit ? m_pPasswordEdit->text() : QString());
        return CheckFormulaSyntax(m_pEditor->GetEditText());
    }
    void ShowItem() override {}

    RecordType m_record;
};
