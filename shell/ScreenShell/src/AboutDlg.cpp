#include "ScreenShell/AboutDlg.h"

#include "ScreenShell/ShellGlobals.h"

#include "Memory/MemoryImpl.h"
#include "platform/Profile.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(I18NScreen(QStringLiteral("About %1")).arg(kAppTitle));
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(kAppTitle, this);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    layout->addWidget(name);
    m_pVersion = new QLabel(I18NScreen(QStringLiteral("Version %1")).arg(InstalledVersion()), this);
    layout->addWidget(m_pVersion);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

QString CAboutDlg::InstalledVersion()
{
    return GetPrivateProfileString(QStringLiteral("ZORA"), QStringLiteral("Version"), QStringLiteral("0"),
                                   CMemoryImpl::GetMainDir() + QStringLiteral("/Version.ini"));
}

QString CAboutDlg::GetVersionText() const
{
    return m_pVersion->text();
}
