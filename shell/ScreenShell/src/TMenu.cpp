#include "ScreenShell/TMenu.h"

#include "Memory/MemoryImpl.h"
#include "ScreenShell/HBand.h"
#include "ScreenShell/IMenu.h"

#include <QPainter>

namespace {

constexpr int kTopMenuBackColor = 227;

} // namespace

CTMenu::CTMenu(QWidget* parent, HWND owner)
    : QWidget(parent)
    , m_hOwner(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_clrBack.FromID(kTopMenuBackColor);
}

CTMenu::~CTMenu()
{
    delete m_pMenuBar;
    delete m_pBand;
}

int CTMenu::InitMenu(int /*menuResourceId*/, int baseCommandId)
{
    if (m_pMenuBar || m_pBand)
        return 0;
    m_nBaseCommandId = baseCommandId;
    m_pMenuBar = new CIMenu(this, m_hOwner);
    if (!m_pMenuBar->GetSafeHwnd()) {
        delete m_pMenuBar;
        m_pMenuBar = nullptr;
        return 0;
    }
    m_pMenuBar->SetApplication(m_pApplication);
    m_pMenuBar->show();
    m_pBand = new CHBand(this, m_hOwner);
    m_pBand->setObjectName(QStringLiteral("Virtual Screen"));
    m_pBand->setWindowTitle(QStringLiteral("Virtual Screen"));
    m_pBand->show();
    SetPosition();
    return 1;
}

void CTMenu::SetApplication(IApplication* application)
{
    m_pApplication = application;
    if (m_pMenuBar)
        m_pMenuBar->SetApplication(application);
}

void CTMenu::LoadMenuFromMenu(QMenu* menu)
{
    if (m_pMenuBar)
        m_pMenuBar->LoadFromMenu(menu);
}

void CTMenu::DoThemeChange(const QString& themeFolder)
{
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Theme"),
                          QStringLiteral("%1/%2/").arg(CMemoryImpl::GetImageDir(), themeFolder));
    m_clrBack.FromID(kTopMenuBackColor);
    if (m_pMenuBar)
        m_pMenuBar->ApplyTheme();
    if (m_pBand)
        m_pBand->ApplyTheme();
    update();
}

void CTMenu::Refresh()
{
    if (m_pMenuBar)
        m_pMenuBar->update();
    update();
    load_BandItem();
}

void CTMenu::SetPosition()
{
    if (!m_pMenuBar || !m_pBand)
        return;
    const QRect client = rect();
    const int bandWidth = CHBand::CalcBandWidth();
    const int bandLeft = qMax(client.x(), client.x() + client.width() - bandWidth);
    m_pBand->setGeometry(bandLeft, client.y(), client.x() + client.width() - bandLeft, client.height());
    m_pMenuBar->setGeometry(client.x(), client.y(), bandLeft - client.x(), client.height());
}

void CTMenu::load_BandItem()
{
    if (m_pBand)
        m_pBand->ResetItems();
}

void CTMenu::SetCurVScreen(int index)
{
    if (m_pBand)
        m_pBand->SetSelectedItem(index);
}

void CTMenu::SelectedMenuItem()
{
    if (m_pMenuBar)
        m_pMenuBar->ResetTracking();
}

int CTMenu::PreTranslateMsg(MSG* message)
{
    if (!m_pMenuBar)
        return 0;
    return m_pMenuBar->PreTranslateMsg(message) ? 1 : 0;
}

void CTMenu::SetActive(int active)
{
    m_bActive = active;
}

void CTMenu::ApplySetup()
{
    load_BandItem();
    SetPosition();
}

bool CTMenu::AddHistoryMenu(const QString& screenNo, const QString& displayName)
{
    for (qsizetype i = 0; i < m_arrHistory.size(); ++i) {
        if (m_arrHistory.at(i).first == screenNo) {
            m_arrHistory.removeAt(i);
            break;
        }
    }
    m_arrHistory.prepend({screenNo, displayName});
    return true;
}

QPoint CTMenu::GetPos() const
{
    return mapToGlobal(QPoint(0, height()));
}

QSize CTMenu::sizeHint() const
{
    return {QWidget::sizeHint().width(), int(36 * CMemoryImpl::m_fdpi)};
}

void CTMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_clrBack.GetQColor());
}

void CTMenu::resizeEvent(QResizeEvent*)
{
    SetPosition();
}
