/*
 * Edits two numbers, the grid's width and height, kept in m_nX and m_nY. The caller sets them
 * before the dialog is initialised, OnInitDialog copies them into the edits, and OnOK copies the
 * edits back for the caller to read.
 */
#include "GridConfiguration.h"

#include "DialogButtons.h"

#include "CommonKit/UtilFunc.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>


CGridConfiguration::CGridConfiguration(QWidget* parent) : CComDialogBase(IDD, parent) {}

int CGridConfiguration::GetValueLong(const QString& key, LONG& value)
{
    if (key == QLatin1String("x"))
        value = m_nX;
    else if (key == QLatin1String("y"))
        value = m_nY;
    else
        return 0;
    return 1;
}

int CGridConfiguration::SetValueLong(const QString& key, LONG value)
{
    if (key == QLatin1String("x"))
        m_nX = value;
    else if (key == QLatin1String("y"))
        m_nY = value;
    else
        return 0;
    return 1;
}

BOOL CGridConfiguration::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("Grid Configuration"));
    // The edits take the values once, here; a SetValueLong after this does not show and is
    // overwritten by OK.
    m_pWidth = new QLineEdit(QString::number(m_nX), this);
    m_pHeight = new QLineEdit(QString::number(m_nY), this);
    SetDlgCtrlID(m_pWidth, IDC_WIDTH);
    SetDlgCtrlID(m_pHeight, IDC_HEIGHT);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Width"), m_pWidth);
    layout->addRow(QStringLiteral("Height"), m_pHeight);
    layout->addRow(MakeOkCancel(this, [this] { OnOK(); }, [this] { OnCancel(); }));
    return TRUE;
}

void CGridConfiguration::OnOK()
{
    // Before OnInitDialog the edits are null, and the values set by the caller then stand.
    if (m_pWidth && m_pHeight) {
        m_nX = CUtilFunc::ToInt(m_pWidth->text());
        m_nY = CUtilFunc::ToInt(m_pHeight->text());
    }
    CComDialogBase::OnOK();
}
