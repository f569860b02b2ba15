#include "RecordInform.h"

#include "DialogButtons.h"
#include "FieldSelectDialog.h"
#include "RecordLayout.h"

#include "RuntimeInterfaces/RecordInfo.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CRecordInform::CRecordInform(QWidget* parent) : CComDialogBase(IDD, parent) {}

int CRecordInform::SetValuePtr(const QString& key, void* value)
{
    if (key == QLatin1String("record"))
        m_pRecord = static_cast<CRecordInfo*>(value);
    return 1;
}

namespace {

QGroupBox* framed(QWidget* parent, const QString& title, std::initializer_list<QWidget*> widgets)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QHBoxLayout(box);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return box;
}

} // namespace

BOOL CRecordInform::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("Record Infomation"));
    m_pArray = new QRadioButton(QStringLiteral("Array"), this);
    m_pSingle = new QRadioButton(QStringLiteral("Single"), this);
    // Exclusive without a group object's default choice: nothing is on at first.
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(m_pArray, 0);
    kinds->addButton(m_pSingle, 1);
    m_pName = new QLineEdit(this);
    m_pLengthMode = new QComboBox(this);
    m_pSizeField = new QLineEdit(this);
    auto* choose = new QPushButton(QStringLiteral("..."), this);
    SetDlgCtrlID(m_pArray, IDC_ARRAY);
    SetDlgCtrlID(m_pSingle, IDC_SINGLE);
    SetDlgCtrlID(m_pName, IDC_NAME);
    SetDlgCtrlID(m_pLengthMode, IDC_LENGTHMODE);
    SetDlgCtrlID(m_pSizeField, IDC_SIZEFIELD);
    SetDlgCtrlID(choose, IDC_CHOOSE);
    connect(choose, &QPushButton::clicked, this, [this] { OnChooseField(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(framed(this, QStringLiteral("Record Type"), {m_pArray, m_pSingle}));
    layout->addWidget(framed(this, QStringLiteral("Record Name"), {m_pName}));
    layout->addWidget(framed(this, QStringLiteral("Length Type"), {m_pLengthMode}));
    layout->addWidget(framed(this, QStringLiteral("Length Field Name"), {m_pSizeField, choose}));
    layout->addWidget(MakeOkCancel(this, [this] { OnOK(); }, [this] { OnCancel(); }));

    // The list index is the length mode code.
    m_pLengthMode->addItems(recordlayout::LengthModeChoices());
    m_pLengthMode->setCurrentIndex(-1);
    if (!m_pRecord)
        return TRUE;
    m_pLengthMode->setCurrentIndex(m_pRecord->m_nLengthMode >= 0 && m_pRecord->m_nLengthMode < m_pLengthMode->count()
                                       ? m_pRecord->m_nLengthMode
                                       : -1);
    if (QAbstractButton* kind = kinds->button(m_pRecord->m_nRecordKind))
        kind->setChecked(true);
    m_pName->setText(m_pRecord->m_strName);
    if (m_pRecord->m_nLengthMode == CRecordInfo::LengthFixed)
        m_pSizeField->setText(QString::number(m_pRecord->m_nFixedLength));
    else if (m_pRecord->m_nLengthMode == CRecordInfo::LengthField && m_pRecord->m_pSizeField)
        m_pSizeField->setText(m_pRecord->m_strSizeFieldName);
    return TRUE;
}

void CRecordInform::OnOK()
{
    if (m_pRecord && m_pLengthMode) {
        m_pRecord->m_nLengthMode = m_pLengthMode->currentIndex();
        m_pRecord->m_nRecordKind = m_pArray->isChecked() ? 0 : m_pSingle->isChecked() ? 1 : -1;
        m_pRecord->m_strName = m_pName->text();
        const QString sizeText = m_pSizeField->text();
        if (m_pRecord->m_nLengthMode == CRecordInfo::LengthField)
            recordlayout::ResolveSizeField(m_pRecord, sizeText);
        else if (m_pRecord->m_nLengthMode == CRecordInfo::LengthFixed)
            m_pRecord->m_nFixedLength = recordlayout::LeadingNumber(sizeText);
    }
    CComDialogBase::OnOK();
}

void CRecordInform::OnChooseField()
{
    auto* chooser = new CFieldSelectDialog(this);
    chooser->SetValuePtr(QStringLiteral("DATASOURCE"), m_pRecord ? m_pRecord->m_pOwner : nullptr);
    if (chooser->DoModalDlg(nullptr) == 1) {
        QString chosen;
        chooser->GetValueString(QString(), chosen);
        if (m_pSizeField)
            m_pSizeField->setText(chosen);
    }
    delete chooser;
}
