#include "ScreenShell/TMenu.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "ScreenShell/HBand.h"
#include "ScreenShell/IMenu.h"
#include "ScreenShell/NButton.h"

#include <QComboBox>
#include <QPainter>

namespace {

constexpr int kTopMenuColor = 228;
constexpr int kTopMenuThemeColor = 45;
constexpr int kTopMenuBackColor = 227;
constexpr int kTopMenuSeparator = 45;
constexpr int kTopMenuFont = 1;
constexpr int kSearchButtonImage = 44;
constexpr COLORREF kSearchButtonGrey = RGB(212, 212, 212);

const QString kHistoryTable = QStringLiteral("HISTORY_MENU");
const QString kHistoryCreate = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS HISTORY_MENU (menu_id VARCHAR(16), menu_name VARCHAR(64), "
    "cur_time TIMESTAMP DEFAULT CURRENT_TIMESTAMP, PRIMARY KEY(menu_id))");
// A replaced row is inserted anew, so the row id breaks ties within the same second.
const QString kHistorySelect =
    QStringLiteral("SELECT menu_id, menu_name FROM HISTORY_MENU ORDER BY cur_time DESC, rowid DESC");
const QString kHistoryInsert =
    QStringLiteral("INSERT OR REPLACE INTO HISTORY_MENU (menu_id, menu_name) VALUES (?, ?)");

} // namespace

CTMenu::CTMenu(QWidget* parent, HWND owner)
    : QWidget(parent)
    , m_hOwner(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_hWnd.Create(this, this);
    LoadResources();
    m_clrMenu.FromID(kTopMenuColor);
}

CTMenu::~CTMenu()
{
    delete m_pSearchButton;
    delete m_pMenuBar;
    delete m_pBand;
    delete m_pSearchCombo;
}

void CTMenu::LoadResources()
{
    m_font.FromID(kTopMenuFont, 100.0 * CMemoryImpl::m_fdpi);
    m_clrBack.FromID(kTopMenuBackColor);
    m_bmpSeparator.FromID(kTopMenuSeparator);
}

int CTMenu::InitMenu(int /*menuResourceId*/, int baseCommandId)
{
    if (m_pSearchCombo || m_pSearchButton || m_pMenuBar || m_pBand)
        return FALSE;
    m_nBaseCommandId = baseCommandId;
    if (!CreateSearchCombo())
        return FALSE;

    m_pSearchButton = new CNButton(kSearchButtonId, kSearchButtonGrey, 1, true);
    if (!m_pSearchButton->Create(this, m_hWnd, QRect())) {
        delete m_pSearchButton;
        m_pSearchButton = nullptr;
        return FALSE;
    }
    m_pSearchButton->setAccessibleName(QStringLiteral("Search Screen"));
    m_pSearchButton->set_ToolTipText(QStringLiteral("Search Screen"), TRUE);

    if (!CreateMenuStrip())
        return FALSE;

    m_pBand = new CHBand(this, m_hOwner);
    m_pBand->setObjectName(QStringLiteral("Virtual Screen"));
    m_pBand->setWindowTitle(QStringLiteral("Virtual Screen"));
    m_pBand->show();

    // Every run starts with an empty history.
    if (m_pApplication)
        m_pApplication->ResetTable(kHistoryTable, kHistoryCreate);
    SetPosition();
    return TRUE;
}

bool CTMenu::CreateMenuStrip()
{
    m_pMenuBar = new CIMenu(this, m_hOwner);
    if (!m_pMenuBar->GetSafeHwnd()) {
        delete m_pMenuBar;
        m_pMenuBar = nullptr;
        return false;
    }
    m_pMenuBar->SetApplication(m_pApplication);
    m_pMenuBar->show();
    return true;
}

int CTMenu::ReloadMenu(int /*menuResourceId*/, int baseCommandId)
{
    // Only the strip is made again: the combo, the button and the band keep their state.
    delete m_pMenuBar;
    m_pMenuBar = nullptr;
    m_nBaseCommandId = baseCommandId;
    if (!CreateMenuStrip())
        return FALSE;
    if (m_pShownMenu)
        m_pMenuBar->LoadFromMenu(m_pShownMenu);
    m_pMenuBar->ApplyTheme();
    SetPosition();
    return TRUE;
}

void CTMenu::SetApplication(IApplication* application)
{
    m_pApplication = application;
    if (m_pMenuBar)
        m_pMenuBar->SetApplication(application);
}

void CTMenu::LoadMenuFromMenu(QMenu* menu)
{
    m_pShownMenu = menu;
    if (m_pMenuBar)
        m_pMenuBar->LoadFromMenu(menu);
}

void CTMenu::DoThemeChange(const QString& themeFolder)
{
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Theme"),
                          QStringLiteral("%1/%2/").arg(CMemoryImpl::GetImageDir(), themeFolder));
    m_clrMenu.FromID(kTopMenuThemeColor);
    LoadResources();
    if (m_pMenuBar)
        m_pMenuBar->ApplyTheme();
    if (m_pSearchButton)
        m_pSearchButton->set_Image(kSearchButtonImage, CNButton::kThemeStrip, -1);
    if (m_pBand)
        m_pBand->ApplyTheme();
    if (m_pSearchCombo)
        m_pSearchCombo->setFont(m_font);
    SetPosition();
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
    if (!m_pSearchCombo || !m_pSearchButton || !m_pMenuBar || !m_pBand)
        return;
    const double d = CMemoryImpl::m_fdpi;
    const QRect client = rect();
    const int top = client.top();
    const int bottom = client.top() + client.height();
    const int right = client.left() + client.width();

    const int x0 = int(d);
    const int x1 = int(74 * d + x0);
    const int y = int(6 * d + top);
    // The drop-down's list is a window of its own; the edit keeps its natural height.
    m_pSearchCombo->setGeometry(x0, y, x1 - x0, qMin(m_pSearchCombo->sizeHint().height(), qMax(0, bottom - y)));

    const int x2 = int(42 * d + x1);
    m_pSearchButton->setGeometry(x1, top, x2 - x1, bottom - top);

    const int separator = m_bmpSeparator.GetSafeHandle() ? m_bmpSeparator.GetWidth() : 0;
    m_rcLeftSep = QRect(x2 + 2, top, separator, bottom - top);
    const int bandWidth = CHBand::CalcBandWidth();
    m_rcRightSep = QRect(qMax(x2, right - bandWidth - separator), top, separator, bottom - top);

    const int bandLeft = m_rcRightSep.left() + separator;
    m_pBand->setGeometry(bandLeft, top, qMax(0, right - bandLeft), bottom - top);
    const int stripLeft = m_rcLeftSep.left() + separator;
    m_pMenuBar->setGeometry(stripLeft, top, qMax(0, m_rcRightSep.left() - stripLeft), bottom - top);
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

void CTMenu::ApplySetup()
{
    load_BandItem();
    SetPosition();
}

bool CTMenu::AddHistoryMenu(const QString& screenNo, const QString& displayName)
{
    if (!m_pApplication)
        return false;
    QString error;
    m_pApplication->ExecSqlBound(kHistoryInsert, {screenNo, displayName}, &error, nullptr);
    return error.trimmed().isEmpty();
}

QStringList CTMenu::ReadHistoryMenu(bool* ok) const
{
    MASTER_RESULT rows;
    QString error;
    const bool read = m_pApplication && m_pApplication->ExecSql16(kHistorySelect, &error, &rows);
    if (ok)
        *ok = read;
    QStringList names;
    if (read) {
        for (const QStringList& row : std::as_const(rows))
            names.append(row.value(1));
    }
    return names;
}

QPoint CTMenu::GetPos() const
{
    if (!m_pSearchButton)
        return mapToGlobal(QPoint(0, height()));
    return m_pSearchButton->mapToGlobal(QPoint(0, m_pSearchButton->height()));
}

QSize CTMenu::sizeHint() const
{
    return {QWidget::sizeHint().width(), int(36 * CMemoryImpl::m_fdpi)};
}

LRESULT CTMenu::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kNButtonClicked) {
        if (LOWORD(DWORD(wParam)) == kSearchButtonId)
            SendMessage(m_hOwner, WM_SHELL_OPEN_SEARCH, 0, 0);
        return 0;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CTMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_clrBack.GetQColor());
    if (m_bmpSeparator.GetSafeHandle()) {
        m_bmpSeparator.Draw(&painter, m_rcLeftSep.topLeft());
        m_bmpSeparator.Draw(&painter, m_rcRightSep.topLeft());
    }
}

void CTMenu::resizeEvent(QResizeEvent*)
{
    SetPosition();
    if (!window()->isMinimized())
        update();
    Refresh();
}
