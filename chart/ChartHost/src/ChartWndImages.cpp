// The chart window's pictures: to the clipboard, to an image file, under a given name and
// the chart area printed as a PDF document.
#include "ChartHostLog.h"
#include "ChartManager.h"
#include "ChartWnd.h"
#include "ChartWndWaitCursor.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/CaptureWndToFile.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/OutsidePrograms.h"

#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>

namespace {

// A frame larger than this is made this size for a capture under a given name, and for
// the picture beside an html export.
constexpr int kFileCaptureWidth = 400, kFileCaptureHeight = 300;
constexpr int kHtmlCaptureWidth = 800, kHtmlCaptureHeight = 600;

} // namespace

// Only -1 asks for the chart's saved setting; another number passes through unchecked, so
// CaptureWidget has to cope with it. Without a saved Size the scope is 0.
int CChartWnd::ResolveCaptureScope(int nScope) const
{
    if (nScope != -1)
        return nScope;
    return GetPrivateProfileInt(QStringLiteral("IMAGE"), QStringLiteral("Size"), 0,
                                GetPath_Local(m_strPathChtUser, m_strChtTRNumber) + QStringLiteral("MainProperty.inf"));
}

// The scopes run from the outside in: 0 takes the widget around the control, 3 this window alone.
// Null comes back for an unknown number and also when the owner or the manager is not set, so
// callers test the result before capturing.
QWidget* CChartWnd::CaptureWidget(int nScope)
{
    switch (nScope) {
    case 0:
        return m_pOwnerCtrl ? m_pOwnerCtrl->parentWidget() : nullptr;
    case 1:
        return m_pOwnerCtrl;
    case 2:
        return m_pParentMger;
    case 3:
        return this;
    default:
        return nullptr;
    }
}

// One fixed name per chart folder, shared by the save methods below, so each of them removes the
// old file before its own capture.
QString CChartWnd::CaptureTempFile() const
{
    return ResolvePath(GetPath_Local_Image(m_strPathChtUser, m_strChtTRNumber) + QStringLiteral("SaveImage.bmp"));
}

void CChartWnd::RefreshCapturePicture()
{
    if (m_pBlockChain)
        m_pBlockChain->CopyToMemDC();
    if (m_pBasicBlock)
        m_pBasicBlock->SetMouseTraceDrawStart(1);
}

// Returns 1 only once the bitmap is written. On failure it has already shown the message, so
// callers just return. A null window counts as a failed capture.
int CChartWnd::CaptureToTemp(QWidget* window, int relayout)
{
    CCaptureWndToFile capture;
    if (!window || !capture.Capture(WindowFromObject(window), 0)) {
        ShowChartMessage(QStringLiteral("Capture Error"), 1500);
        return 0;
    }
    // This waits until the capture is taken, so that the new layout cannot change the picture.
    // Clearing the mark keeps a later call from laying out again without a new resize.
    if (relayout && m_pParentMger && m_pParentMger->IsCaptureResized()) {
        // The frame was made smaller for the picture: the control lays its frames out again.
        m_pParentMger->SetCaptureResized(0);
        if (const HWND control = WindowFromObject(m_pOwnerCtrl))
            ::SendMessage(control, WM_SIZE, 1, 1);
    }
    if (!capture.SaveFile(CaptureTempFile(), CCaptureWndToFile::TypeBmp)) {
        ShowChartMessage(QStringLiteral("Cannot To Save ImageFile"), 1500);
        return 0;
    }
    return 1;
}

void CChartWnd::SaveClipboardImage(int nScope)
{
    // Resolved before use, so the warning below names the real scope and not -1.
    nScope = ResolveCaptureScope(nScope);
    QWidget* window = CaptureWidget(nScope);
    // A scope the setting names wrongly has no window: nothing is copied.
    if (!window) {
        qCWarning(lcChartHost) << "no window to copy for the picture scope" << nScope;
        return;
    }
    RefreshCapturePicture();
    // The widget is rendered straight into a pixmap; this path needs no temporary file.
    QApplication::clipboard()->setPixmap(window->grab());
}

void CChartWnd::SaveChartImage(int nScope)
{
    const chart_host::WaitCursor wait;
    QDir().mkpath(ResolvePath(GetPath_Local_Image(m_strPathChtUser, m_strChtTRNumber)));
    const QString temp = CaptureTempFile();
    // SaveImageToFile may have left its bitmap here, as it deletes it only on request.
    QFile::remove(temp);
    RefreshCapturePicture();
    nScope = ResolveCaptureScope(nScope);
    QWidget* window = CaptureWidget(nScope);
    if (!window) {
        ShowChartMessage(QStringLiteral("Capture Error"), 1500);
        return;
    }
    // No relayout is asked for, since nothing was resized here.
    if (!CaptureToTemp(window, 0))
        return;
    if (m_pBasicBlock)
        m_pBasicBlock->SaveChartToImageFile(temp);
    QFile::remove(temp);
}

// The bitmap goes to the temporary file first and from there to strPath. It stays on disk
// afterwards unless bDeleteTemp is 1.
void CChartWnd::SaveImageToFile(const QString& strPath, int nScope, int bDeleteTemp)
{
    if (strPath.isEmpty())
        return;
    nScope = ResolveCaptureScope(nScope);
    const chart_host::WaitCursor wait;
    if (nScope == 3 && m_pParentMger) {
        // Cleared first, so that a mark from an earlier call does not make CaptureToTemp lay the
        // frames out for a frame that kept its size.
        m_pParentMger->SetCaptureResized(0);
        // One side over the limit is enough, and then both are set: 1000 x 200 becomes 400 x 300,
        // while 300 x 200 stays as it is.
        if (m_pParentMger->width() > kFileCaptureWidth || m_pParentMger->height() > kFileCaptureHeight) {
            m_pParentMger->SetCaptureResized(1);
            m_pParentMger->resize(kFileCaptureWidth, kFileCaptureHeight);
            // The chart has to be drawn at the new size before the picture is refreshed and
            // captured.
            if (m_pBlockChain)
                m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
        }
        RefreshCapturePicture();
    }
    QDir().mkpath(ResolvePath(GetPath_Local_Image(m_strPathChtUser, m_strChtTRNumber)));
    const QString temp = CaptureTempFile();
    QFile::remove(temp);
    QWidget* window = CaptureWidget(nScope);
    if (!window) {
        ShowChartMessage(QStringLiteral("Capture Error"), 1500);
        return;
    }
    if (!CaptureToTemp(window, 1))
        return;
    if (!SaveImageFileToNewFile(temp, strPath))
        qCWarning(lcChartHost) << "the chart picture could not be written to" << strPath;
    if (bDeleteTemp == 1)
        QFile::remove(temp);
}

void CChartWnd::SaveChartPDF(int)
{
    const chart_host::WaitCursor wait;
    if (!m_pBlockChain)
        return;
    // The picture the window shows, as a one-page file the user names in the chart area's
    // save dialog; the saved file is opened with the desktop's program for it.
    const QString file = m_pBlockChain->PrintAsPDF(GetSafeHwnd(), m_pBlockChain->GetWindowSurface().Image());
    // An empty name means there is no file to open.
    if (!file.isEmpty())
        RunPDFFile(file);
}

// Takes no scope: the picture is of this window, whatever the saved setting says.
void CChartWnd::SaveImageForHtml(const QString& strHtmlPath)
{
    if (strHtmlPath.isEmpty())
        return;
    const chart_host::WaitCursor wait;
    if (m_pParentMger) {
        m_pParentMger->SetCaptureResized(0);
        if (m_pParentMger->width() > kHtmlCaptureWidth || m_pParentMger->height() > kHtmlCaptureHeight) {
            m_pParentMger->SetCaptureResized(1);
            resize(kHtmlCaptureWidth, kHtmlCaptureHeight);
            // Price kind 42, the market map, is calculated again for the new size before it is
            // drawn.
            if (m_pBasicBlock && m_pBasicBlock->GetPriceKind() == 42)
                m_pBasicBlock->Calculate();
            if (m_pBlockChain)
                m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
        }
    }
    QDir().mkpath(ResolvePath(GetPath_Local_Image(m_strPathChtUser, m_strChtTRNumber)));
    const QString temp = CaptureTempFile();
    QFile::remove(temp);
    RefreshCapturePicture();
    if (!CaptureToTemp(this, 1))
        return;
    QString image = strHtmlPath;
    // The picture lands beside the page: report.html gives report.jpg.
    image.replace(QStringLiteral(".html"), QStringLiteral(".jpg"));
    if (!SaveImageFileToNewFile(temp, image))
        qCWarning(lcChartHost) << "the chart picture could not be written to" << image;
    // The bitmap goes even when the write failed, which is only logged.
    QFile::remove(temp);
}
