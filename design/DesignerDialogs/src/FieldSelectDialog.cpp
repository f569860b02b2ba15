/*
 * Lets the user pick a record or field from a tree filled from a data source. The source must be
 * set before the dialog is initialised, because OnInitDialog fills the list just once; the result
 * is kept as text for GetValueString.
 */
#include "FieldSelectDialog.h"

#include "DesignImages.h"
#include "DialogButtons.h"
#include "RecordLists.h"
#include "TreeListCtrl.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

CFieldSelectDialog::CFieldSelectDialog(QWidget* parent) : CComDialogBase(IDD, parent) {}

int CFieldSelectDialog::SetValuePtr(const QString& key, void* value)
{
    if (key == QLatin1String("DATASOURCE"))
        m_pSource = static_cast<IDataSource*>(value);
    return 1;
}

int CFieldSelectDialog::GetValueString(const QString&, QString& value)
{
    value = m_strResult;
    return 1;
}

BOOL CFieldSelectDialog::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("Field Select"));
    m_pFields = new CTreeListCtrl(this);
    SetDlgCtrlID(m_pFields, IDC_FIELDS);
    // The data-source list of the template stays empty.
    auto* sources = new QComboBox(this);
    SetDlgCtrlID(sources, IDC_DATASOURCE);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Datasource :"), this));
    layout->addWidget(sources);
    layout->addWidget(m_pFields);
    layout->addWidget(MakeOkCancel(this, [this] { OnOK(); }, [this] { OnCancel(); }));
    resize(330, 420);

    m_pFields->SetImageList(DesignListImages());
    m_pFields->InsertColumn(QStringLiteral("BindName"), 140);
    m_pFields->InsertColumn(QStringLiteral("Name"), 160);
    recordlists::Fill(m_pFields, m_pSource, recordlists::RecordNames);
    m_pFields->ExpandAll();
    // A double-click takes column 1 of the clicked row and closes the dialog as the OK button
    // does.
    connect(m_pFields, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        m_strResult = item->text(1);
        OnOK();
    });
    return TRUE;
}

void CFieldSelectDialog::OnOK()
{
    // The list is null until OnInitDialog has run. With no row selected, the earlier result stays,
    // so a value stored by the double-click is not wiped.
    if (m_pFields) {
        const int row = m_pFields->GetFirstSelectedRow();
        if (row >= 0)
            m_strResult = m_pFields->GetRowText(row, 1);
    }
    CComDialogBase::OnOK();
}
