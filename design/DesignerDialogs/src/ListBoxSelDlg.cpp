#include "ListBoxSelDlg.h"

#include "DialogButtons.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

CListBoxSelDlg::CListBoxSelDlg(QWidget* parent) : CComDialogBase(IDD, parent) {}

int CListBoxSelDlg::SetValuePtr(const QString&, void* value)
{
    m_pStrings = static_cast<QStringList*>(value);
    return 1;
}

int CListBoxSelDlg::GetValueString(const QString&, QString& value)
{
    value = m_strChosen;
    return 1;
}

BOOL CListBoxSelDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("선택"));
    m_pList = new QListWidget(this);
    SetDlgCtrlID(m_pList, IDC_LIST);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->addWidget(MakeOkCancel(this, [this] { OnOK(); }, [this] { OnCancel(); }));
    if (m_pStrings && !m_pStrings->isEmpty()) {
        m_pList->clear();
        m_pList->addItems(*m_pStrings);
        m_pList->setCurrentRow(0);
    }
    return TRUE;
}

void CListBoxSelDlg::OnOK()
{
    const int row = m_pList ? m_pList->currentRow() : -1;
    // The list shows the caller's array; a row beyond it (the array changed) chooses nothing.
    m_strChosen = row >= 0 && m_pStrings && row < m_pStrings->size() ? m_pStrings->at(row) : QString();
    CComDialogBase::OnOK();
}
