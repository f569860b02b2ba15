/*
 * Lists the names of the *.xml files in the configured template folder, sorted, and hands back the
 * chosen one as folder, slash and file name. The folder setting is read while the dialog
 * initialises and kept, because accepting joins it to the selected name. One string holds both the
 * value set from outside and the result, so a cancelled dialog still returns what it was given.
 */
#include "TemplateSelectDialog.h"

#include "DialogButtons.h"

#include "Memory/MemoryImpl.h"
#include "platform/Paths.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QListWidget>
#include <QVBoxLayout>

CTemplateSelectDialog::CTemplateSelectDialog(QWidget* parent) : CComDialogBase(IDD, parent) {}

int CTemplateSelectDialog::GetValueString(const QString&, QString& value)
{
    value = m_strPath;
    return 1;
}

int CTemplateSelectDialog::SetValueString(const QString&, const QString& value)
{
    m_strPath = value;
    return 1;
}

BOOL CTemplateSelectDialog::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("Template Select"));
    m_listFiles = new QListWidget(this);
    // Sorting is on before the first name is added, so each one goes to its sorted place.
    m_listFiles->setSortingEnabled(true);
    SetDlgCtrlID(m_listFiles, IDC_FILES);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_listFiles);
    layout->addWidget(MakeOkCancel(this, [this] { OnOK(); }, [this] { OnCancel(); }));
    connect(m_listFiles, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });

    m_strFolder = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Template"), QString());
    // Without a folder setting nothing is listed (not the root of the file system).
    if (!m_strFolder.trimmed().isEmpty()) {
        const QDir folder(ResolvePath(m_strFolder));
        for (const QString& name : folder.entryList({QStringLiteral("*.xml")}, QDir::Files))
            m_listFiles->addItem(name);
    }
    // With a row current from the start, OK without a choice returns the first name.
    if (m_listFiles->count() > 0)
        m_listFiles->setCurrentRow(0);
    m_listFiles->setFocus();
    return TRUE;
}

void CTemplateSelectDialog::OnOK()
{
    QListWidgetItem* item = m_listFiles ? m_listFiles->currentItem() : nullptr;
    // No current row, as in an empty list, gives an empty path and so replaces one set earlier.
    m_strPath = item ? m_strFolder + QLatin1Char('/') + item->text() : QString();
    CComDialogBase::OnOK();
}
