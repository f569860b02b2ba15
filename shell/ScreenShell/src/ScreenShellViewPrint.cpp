// The screen view's printing: the form prints its own pages through its print steps (after
// its "PrintBasicReport"), or "Print Screen" prints a picture of the whole screen window,
// landscape, scaled into the printable area.
#include "ScreenShell/ScreenShellView.h"

#include "ScreenShell/ScreenShellApp.h"

#include "ScreenShell/ChildFrame.h"
#include "ScreenShell/MainFrame.h"
#include "ScreenShell/ScreenShellDoc.h"

#include "CommonKit/TypeInfo.h"
#include "FormControls/CtrlBase.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/PrintInfo.h"

#include <QPageLayout>
#include <QPointer>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

namespace {

// The pages of a job whose length the printing side does not know: the first only.
constexpr UINT kUnknownMaxPage = 0xFFFF;

// A form turns the printer to its "PrintOrientation" (1 portrait, 2 landscape) when its
// job begins, but a printer whose job has begun takes a new orientation from its next page
// only: the view turns it before the job starts, so that every page has it.
void TurnToFormOrientation(IFormCtrl* form, QPrinter* printer)
{
    CCtrlBase* self = form ? form->FindControl(QString()) : nullptr;
    CTypeInfo* property = self ? self->GetTypeInfo(QStringLiteral("PrintOrientation")) : nullptr;
    const int orientation = property ? property->getPropAsString(self).toInt() : 0;
    if (orientation == 1)
        printer->setPageOrientation(QPageLayout::Portrait);
    else if (orientation == 2)
        printer->setPageOrientation(QPageLayout::Landscape);
}

} // namespace

bool CScreenShellView::IsPrintEnabled()
{
    if (!m_pForm)
        return false;
    CCtrlBase* self = m_pForm->FindControl(QString());
    if (!self)
        return false;
    CTypeInfo* printControl = self->GetTypeInfo(QStringLiteral("PrintControl"));
    return printControl && !printControl->getPropAsString(self).isEmpty();
}

void CScreenShellView::OnFilePrintScreen()
{
    if (!m_pDocument || m_pDocument->m_bPrinting)
        return;
    m_pDocument->m_bPrinting = TRUE;
    m_bPicturePrint = 1;
    CapturePicture();
    OpenPreview();
}

void CScreenShellView::CapturePicture()
{
    // The whole screen window, caption included.
    QWidget* host = GetParentFrame();
    if (!host)
        host = window();
    m_picture = host ? host->grab().toImage() : QImage();
}

void CScreenShellView::OnFilePrint()
{
    if (!IsPrintEnabled())
        return;
    QPrinter printer(QPrinter::HighResolution);
    TakePrintSetup(&printer);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintTo(&printer, false);
}

void CScreenShellView::OnFilePrintDirect()
{
    if (!IsPrintEnabled())
        return;
    QPrinter printer(QPrinter::HighResolution);
    TakePrintSetup(&printer);
    PrintTo(&printer, false);
}

void CScreenShellView::TakePrintSetup(QPrinter* printer)
{
    // The printer, paper and orientation of the application's print set-up; the form's
    // own orientation still turns the page as it prints.
    CScreenShellApp* app = ShellApp();
    if (!app)
        return;
    const QPrinter& setup = app->GetPrinter();
    if (!setup.printerName().isEmpty())
        printer->setPrinterName(setup.printerName());
    printer->setPageLayout(setup.pageLayout());
}

void CScreenShellView::OnFilePrintPreview()
{
    if (!IsPrintEnabled() || m_pPreview)
        return;
    OpenPreview();
}

void CScreenShellView::OpenPreview()
{
    auto* preview = new QPrintPreviewDialog(this);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    TakePrintSetup(preview->printer());
    m_pPreview = preview;
    // The main frame is in preview mode while the preview is open: a close meanwhile
    // saves no layout and closes no screen first.
    CChildFrame* frame = GetParentFrame();
    QPointer<CMainFrame> main(frame ? frame->GetMainFrame() : nullptr);
    if (main)
        main->OnSetPreviewMode(TRUE);
    connect(preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) { PrintTo(printer, true); });
    connect(preview, &QDialog::finished, this, [this, main] {
        // The preview is over, whatever was printed from it.
        if (m_pDocument)
            m_pDocument->m_bPrinting = FALSE;
        if (main)
            main->OnSetPreviewMode(FALSE);
    });
    preview->open();
}

BOOL CScreenShellView::PrintTo(QPrinter* printer, bool preview)
{
    if (!printer)
        return FALSE;
    CPrintInfo info;
    info.m_bPreview = preview ? TRUE : FALSE;
    OnPreparePrinting(&info);
    // The picture is wider than high: its page turns before the job starts.
    if (m_bPicturePrint)
        printer->setPageOrientation(QPageLayout::Landscape);
    else
        TurnToFormOrientation(m_pForm, printer);
    QPainter painter;
    if (!painter.begin(printer)) {
        OnEndPrinting(nullptr, &info);
        return FALSE;
    }
    OnBeginPrinting(&painter, &info);
    for (UINT page = info.GetMinPage(); page <= info.GetMaxPage(); ++page) {
        info.m_nCurPage = page;
        // Without a known length one page is printed.
        info.m_bContinuePrinting = info.GetMaxPage() != kUnknownMaxPage || page == info.GetMinPage();
        if (!info.m_bContinuePrinting)
            break;
        if (page != info.GetMinPage())
            printer->newPage();
        info.m_rectDraw = CRect(QRect(QPoint(0, 0), printer->pageLayout().paintRectPixels(printer->resolution()).size()));
        OnPrint(&painter, printer, &info);
        if (!info.m_bContinuePrinting)
            break;
    }
    OnEndPrinting(&painter, &info);
    painter.end();
    return TRUE;
}

void CScreenShellView::OnPreparePrinting(CPrintInfo* info)
{
    if (m_bPicturePrint) {
        info->SetMaxPage(1);
        return;
    }
    if (m_pForm)
        m_pForm->OnPreparePrinting(info);
}

void CScreenShellView::OnBeginPrinting(QPainter* dc, CPrintInfo* info)
{
    if (!m_bPicturePrint && m_pForm)
        m_pForm->OnBeginPrinting(dc, info);
}

void CScreenShellView::OnPrint(QPainter* dc, QPrinter* printer, CPrintInfo* info)
{
    if (!m_bPicturePrint) {
        if (m_pForm)
            m_pForm->OnPrint(dc, info);
        return;
    }
    if (m_picture.isNull())
        return;
    // Screen pixels map to printer pixels: a picture prints at its size on the screen.
    const QScreen* screen = this->screen();
    const double screenDpi = screen ? screen->logicalDotsPerInch() : 96.0;
    const double scaleToPrinter = double(printer->resolution()) / screenDpi;
    dc->save();
    dc->scale(scaleToPrinter, scaleToPrinter);
    const double printableWidth = info->m_rectDraw.Width() / scaleToPrinter;
    const double printableHeight = info->m_rectDraw.Height() / scaleToPrinter;
    const int margin = int(printableWidth * 0.02);
    const double scale = std::min({printableWidth / m_picture.width(), printableHeight / m_picture.height(), 1.0});
    const QRect target(margin, margin, int(m_picture.width() * scale) - 2 * margin,
                       int(m_picture.height() * scale) - 2 * margin);
    dc->drawImage(target, m_picture);
    dc->restore();
}

void CScreenShellView::OnEndPrinting(QPainter* dc, CPrintInfo* info)
{
    if (!m_bPicturePrint) {
        if (m_pForm)
            m_pForm->OnEndPrinting(dc, info);
        return;
    }
    // A preview draws its pages again whenever it likes: it keeps the picture, and the
    // print counts as running until the preview closes.
    if (info->m_bPreview)
        return;
    m_picture = QImage();
    if (m_pDocument)
        m_pDocument->m_bPrinting = FALSE;
}
