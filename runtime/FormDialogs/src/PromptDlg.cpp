/*
 * Asks for one line of text and keeps label and value in plain fields, so they can be set before
 * the window exists and read after it has gone. OnInitDialog copies the fields into the controls;
 * OnOK copies the edit back into the value and the return string before the base ends the dialog.
 */
#include "PromptDlg.h"

#include "platform/MessageBox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CPromptDlg::CPromptDlg(QWidget* parent) : CComDialogBase(IDD, parent) {}

int CPromptDlg::SetValueString(const QString& key, const QString& value)
{
    // The comparison is case-sensitive: "oldvalue" would change the label, not the value.
    if (key == QLatin1String("OLDVALUE"))
        m_strValue = value;
    else
        m_strLabel = value;
    return 1;
}

int CPromptDlg::GetValueString(const QString&, QString& value)
{
    value = m_strValue;
    return 1;
}

BOOL CPromptDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("Prompt"));
    BuildControls();
    // The texts are set here and not in BuildControls, because controls kept from an earlier run
    // still show that run's texts.
    m_staticLabel->setText(m_strLabel);
    m_editValue->setText(m_strValue);
    m_editValue->selectAll();
    m_editValue->setFocus();
    // Runs after BuildControls, since language texts are given to controls found by their ID.
    LoadI18NResource(QStringLiteral("CPromptDlg"));
    return TRUE;
}

void CPromptDlg::BuildControls()
{
    // A dialog run again keeps the controls of its first run: a second set would pile up
    // under the first, its layout refused by the dialog that has one, and never be freed.
    if (m_staticLabel && m_editValue)
        return;
    m_staticLabel = new QLabel(QStringLiteral("Static"), this);
    m_staticLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_editValue = new QLineEdit(this);
    SetDlgCtrlID(m_staticLabel, IDC_STATIC_LABEL);
    SetDlgCtrlID(m_editValue, IDC_EDIT_VALUE);

    auto* ends = new QDialogButtonBox(Qt::Vertical, this);
    QPushButton* ok = ends->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = ends->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    // Keeps Cancel from taking over as the default button when it gets the focus.
    cancel->setAutoDefault(false);
    SetDlgCtrlID(ok, IDOK);
    SetDlgCtrlID(cancel, IDCANCEL);
    connect(ends, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(ends, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });

    auto* row = new QHBoxLayout;
    row->addWidget(m_staticLabel, 1);
    row->addWidget(m_editValue, 3);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(ends);
}

void CPromptDlg::OnOK()
{
    // The text is taken before the window goes.
    if (m_editValue)
        m_strValue = m_editValue->text();
    // Without an edit this is the value set beforehand, unchanged.
    m_strRetString = m_strValue;
    CComDialogBase::OnOK();
}
