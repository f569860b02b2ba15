#include "LogBrowserFrame.h"

#include "FilterDlg.h"
#include "LogBrowserView.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>

namespace {

const QString kLogFilter = QStringLiteral("Log Files (*.log);;All Files (*.*) (*)");

} // namespace

CLogBrowserFrame::CLogBrowserFrame()
    : m_area(new QMdiArea(this))
{
    setWindowTitle(QStringLiteral("LogBrowser"));
    m_area->setViewMode(QMdiArea::TabbedView);
    m_area->setTabsClosable(true);
    setCentralWidget(m_area);
    statusBar();

    QMenu* file = menuBar()->addMenu(QStringLiteral("파일(&F)"));
    file->addAction(QStringLiteral("새로 만들기(&N)"), QKeySequence::New, this, [this] {
        if (ActiveView())
            OnOpen();
        else
            OpenDocument();
    });
    file->addAction(QStringLiteral("열기(&O)..."), QKeySequence::Open, this, &CLogBrowserFrame::OnOpen);
    file->addAction(QStringLiteral("닫기(&C)"), this, [this] { m_area->closeActiveSubWindow(); });
    file->addAction(QStringLiteral("저장(&S)"), QKeySequence::Save, this, [this] { OnSave(false); });
    file->addAction(QStringLiteral("다른 이름으로 저장(&A)..."), this, [this] { OnSave(true); });
    file->addSeparator();
    file->addAction(QStringLiteral("끝내기(&X)"), this, &QWidget::close);

    QMenu* view = menuBar()->addMenu(QStringLiteral("보기(&V)"));
    m_rawMode = view->addAction(QStringLiteral("Normal Text"), this, &CLogBrowserFrame::OnRawMode);
    m_rawMode->setCheckable(true);
    view->addAction(QStringLiteral("Filter Text"), this, &CLogBrowserFrame::OnFilterText);
    m_filterOn = view->addAction(QStringLiteral("Filter 적용"), this, &CLogBrowserFrame::OnFilterOn);
    m_filterOn->setCheckable(true);

    QMenu* window = menuBar()->addMenu(QStringLiteral("창(&W)"));
    window->addAction(QStringLiteral("다음 창"), QKeySequence(Qt::Key_F6), m_area, &QMdiArea::activateNextSubWindow);
    window->addAction(QStringLiteral("이전 창"), QKeySequence(Qt::SHIFT | Qt::Key_F6), m_area,
                      &QMdiArea::activatePreviousSubWindow);

    QMenu* help = menuBar()->addMenu(QStringLiteral("도움말(&H)"));
    help->addAction(QStringLiteral("LogBrowser 정보(&A)..."), this, [this] {
        QMessageBox box(QMessageBox::Information, QStringLiteral("LogBrowser 정보"), QStringLiteral("LogBrowser, 버전 1.0"),
                        QMessageBox::NoButton, this);
        box.addButton(QStringLiteral("확인"), QMessageBox::AcceptRole);
        box.exec();
    });

    QToolBar* bar = addToolBar(QStringLiteral("표준"));
    bar->addActions(file->actions().mid(0, 2));
    bar->addAction(file->actions().at(3));

    connect(m_area, &QMdiArea::subWindowActivated, this, [this] { UpdateChecks(); });
    resize(900, 600);
}

CLogBrowserView* CLogBrowserFrame::ActiveView() const
{
    QMdiSubWindow* window = m_area->activeSubWindow();
    return window ? static_cast<CLogBrowserView*>(window->widget()) : nullptr;
}

CLogBrowserView* CLogBrowserFrame::OpenDocument(const QString& path)
{
    auto* view = new CLogBrowserView;
    if (!path.isEmpty() && !view->LoadFile(path)) {
        delete view;
        return nullptr;
    }
    QMdiSubWindow* window = m_area->addSubWindow(view);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(path.isEmpty() ? QStringLiteral("LogBrowser1") : QFileInfo(path).fileName());
    window->showMaximized();
    UpdateChecks();
    return view;
}

void CLogBrowserFrame::OnOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, QString(), QStringLiteral("*.log"), kLogFilter);
    if (path.isEmpty())
        return;
    CLogBrowserView* view = ActiveView();
    if (!view) {
        OpenDocument(path);
        return;
    }
    if (view->LoadFile(path))
        m_area->activeSubWindow()->setWindowTitle(QFileInfo(path).fileName());
}

void CLogBrowserFrame::OnSave(bool choosePath)
{
    CLogBrowserView* view = ActiveView();
    if (!view)
        return;
    QString path = view->Path();
    if (choosePath || path.isEmpty())
        path = QFileDialog::getSaveFileName(this, QString(), path, kLogFilter);
    if (!path.isEmpty() && !view->SaveFile(path))
        MessageBox(this, QStringLiteral("%1 cannot be written.").arg(path), QStringLiteral("LogBrowser"), MB_OK);
}

void CLogBrowserFrame::OnRawMode()
{
    if (CLogBrowserView* view = ActiveView())
        view->SetRawMode(!view->RawMode());
    UpdateChecks();
}

void CLogBrowserFrame::OnFilterText()
{
    CLogBrowserView* view = ActiveView();
    if (!view)
        return;
    CFilterDlg dialog(view->FilterTexts(), this);
    if (dialog.exec() == QDialog::Accepted)
        view->SetFilterTexts(dialog.Filters());
}

void CLogBrowserFrame::OnFilterOn()
{
    if (CLogBrowserView* view = ActiveView())
        view->SetFilterOn(!view->FilterOn());
    UpdateChecks();
}

void CLogBrowserFrame::UpdateChecks()
{
    const CLogBrowserView* view = ActiveView();
    m_rawMode->setChecked(view && view->RawMode());
    m_filterOn->setChecked(view && view->FilterOn());
    m_rawMode->setEnabled(view);
    m_filterOn->setEnabled(view);
}
