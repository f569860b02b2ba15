#include "ScreenShell/BarScreen.h"

#include <QMainWindow>
#include <QResizeEvent>
#include <QToolBar>

CDBarScreen::CDBarScreen(QWidget* parent, HWND owner)
    : QWidget(parent)
    , m_pParentFrame(parent)
    , m_pBar(new CBarScreen(owner, this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

CDBarScreen::~CDBarScreen() = default;

int CDBarScreen::OnCreate()
{
    if (!m_pBar->Create(this, rect()))
        return -1;
    setFixedHeight(CalcFixedLayout(FALSE, TRUE).height());
    ChangeTheme();
    return 0;
}

QSize CDBarScreen::CalcFixedLayout(BOOL, BOOL) const
{
    const int frameWidth = m_pParentFrame ? m_pParentFrame->width() : width();
    return QSize(frameWidth, CBarScreen::Scaled(27));
}

QSize CDBarScreen::sizeHint() const
{
    return CalcFixedLayout(FALSE, TRUE);
}

void CDBarScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pBar->setGeometry(0, 0, event->size().width(), event->size().height());
    m_pBar->update();
}

void CDBarScreen::MoveBarHorz()
{
    m_dwAlign = m_dwAlign & kAlignTop ? kAlignBottom : kAlignTop;
    auto* toolBar = qobject_cast<QToolBar*>(parentWidget());
    auto* mainWindow = toolBar ? qobject_cast<QMainWindow*>(toolBar->parentWidget()) : nullptr;
    if (mainWindow)
        mainWindow->addToolBar(m_dwAlign == kAlignTop ? Qt::TopToolBarArea : Qt::BottomToolBarArea, toolBar);
}

void CDBarScreen::AddPage(int key, const QString& number, const QString& title, int virtualScreen)
{
    m_pBar->AddPage(key, number, title, virtualScreen);
}

void CDBarScreen::DeletePage(int key, int virtualScreen)
{
    m_pBar->DeletePage(key, virtualScreen);
}

void CDBarScreen::DeletePagesByIndex(int virtualScreen)
{
    m_pBar->DeletePagesByIndex(virtualScreen);
}

void CDBarScreen::DeleteAllPage()
{
    m_pBar->DeleteAllPage();
}

int CDBarScreen::GetPageCount(int virtualScreen)
{
    return m_pBar ? m_pBar->GetPageCount(virtualScreen) : 0;
}

void CDBarScreen::SetActivePage(int key)
{
    m_pBar->SetActivePage(key);
}

void CDBarScreen::SetVirtualScreen(int virtualScreen)
{
    m_pBar->SetVirtualScreen(virtualScreen);
}

void CDBarScreen::ChangeTheme()
{
    m_pBar->ChangeTheme();
}

void CDBarScreen::Change_ButtonKey(int oldKey, int newKey)
{
    m_pBar->SetPageKey(oldKey, newKey);
}

void CDBarScreen::SetNextPage(int)
{
    m_pBar->SetNextPage(m_pBar->GetLastScreenKey(), 0);
}

void CDBarScreen::SetPrevPage(int)
{
    m_pBar->SetPrevPage(m_pBar->GetLastScreenKey(), 0);
}

int CDBarScreen::GetLastScreenKey()
{
    return m_pBar->GetLastScreenKey();
}
