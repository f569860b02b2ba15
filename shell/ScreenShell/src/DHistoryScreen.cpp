#include "ScreenShell/HistoryScreen.h"

#include <QMainWindow>
#include <QResizeEvent>
#include <QToolBar>

CDHistoryScreen::CDHistoryScreen(QWidget* parent, HWND owner)
    : QWidget(parent)
    , m_pParentFrame(parent)
    , m_pBar(new CHistoryScreen(owner, this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

CDHistoryScreen::~CDHistoryScreen() = default;

int CDHistoryScreen::OnCreate()
{
    if (!m_pBar->Create(this, rect()))
        return -1;
    setFixedHeight(CalcFixedLayout(FALSE, TRUE).height());
    ChangeTheme();
    return 0;
}

QSize CDHistoryScreen::CalcFixedLayout(BOOL, BOOL) const
{
    const int frameWidth = m_pParentFrame ? m_pParentFrame->width() : width();
    return QSize(frameWidth, CHistoryScreen::Scaled(27));
}

QSize CDHistoryScreen::sizeHint() const
{
    return CalcFixedLayout(FALSE, TRUE);
}

void CDHistoryScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pBar->setGeometry(0, 0, event->size().width(), event->size().height());
    m_pBar->update();
}

void CDHistoryScreen::MoveBarHorz()
{
    m_dwAlign = m_dwAlign & kAlignTop ? kAlignBottom : kAlignTop;
    auto* toolBar = qobject_cast<QToolBar*>(parentWidget());
    auto* mainWindow = toolBar ? qobject_cast<QMainWindow*>(toolBar->parentWidget()) : nullptr;
    if (mainWindow)
        mainWindow->addToolBar(m_dwAlign == kAlignTop ? Qt::TopToolBarArea : Qt::BottomToolBarArea, toolBar);
}

void CDHistoryScreen::AddPage(const QString& code, const QString& name, int group)
{
    m_pBar->AddPage(code, name, group);
}

void CDHistoryScreen::DeletePage(const QString& code, int group)
{
    m_pBar->DeletePage(code, group);
}

void CDHistoryScreen::DeletePagesByIndex(int group)
{
    m_pBar->DeletePagesByIndex(group);
}

void CDHistoryScreen::DeleteAllPage()
{
    m_pBar->DeleteAllPage();
}

int CDHistoryScreen::GetPageCount(int group)
{
    return m_pBar ? m_pBar->GetPageCount(group) : 0;
}

void CDHistoryScreen::SetActivePage(const QString& code)
{
    m_pBar->SetActivePage(code);
}

void CDHistoryScreen::ChangeTheme()
{
    m_pBar->ChangeTheme();
}

int CDHistoryScreen::GetLastScreenKey()
{
    return m_pBar->GetLastScreenKey();
}
