// The form's print steps, which the screen view runs when it prints through the form: the
// page set-up, the standard page head and foot, and the hand-over to the print control
// that prints the page's content.
#include "FormContainers/StdFormContainer.h"

#include "FormPrintScale.h"

#include "CommonKit/TypeImpl.h"
#include "ResourceStore/BitmapRes.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IScript.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cstdlib>

using namespace formcontainers;

namespace {

// A timer of this number on the form window closes the form; a print job must not be cut
// short by it. The form sets none itself: one set on its window is stopped.
constexpr UINT_PTR kCloseTimerId = 4040;
// The room left around the page content: 2.5 % of the sheet on each side.
constexpr double kPageMarginShare = 0.025;

// The control that prints the page content; none for an empty name.
CCtrlBase* FindPrintControl(IFormCtrl* form, const QString& name)
{
    return name.isEmpty() ? nullptr : form->FindControl(name);
}

// The drawing area of a page that leaves 2.5 % of the sheet on every side, in the
// printer's device coordinates. Where the printer's unprintable margin is wider than
// that, its axis keeps the printable area: the axes are corrected each on its own and
// never outwards.
CRect PageDrawingRect(QPainter* dc)
{
    QPaintDevice* device = dc->device();
    auto* printer = dynamic_cast<QPrinter*>(device);
    const int horzRes = device->width();
    const int vertRes = device->height();
    QSize sheet(horzRes, vertRes);
    QPoint offset;
    if (printer) {
        sheet = printer->paperRect(QPrinter::DevicePixel).size().toSize();
        // A full-page printer draws from the sheet's corner.
        if (!printer->fullPage())
            offset = printer->pageRect(QPrinter::DevicePixel).topLeft().toPoint();
    }
    const int dx = std::max(0, int(sheet.width() * kPageMarginShare) - offset.x());
    const int dy = std::max(0, int(sheet.height() * kPageMarginShare) - offset.y());
    return CRect(dx, dy, horzRes - dx, vertRes - dy);
}

// Turns the printer to the orientation (1 portrait, 2 landscape). A printer that has begun
// its job takes it from its next page: the view sets it before the job starts.
void SetPrinterOrientation(QPainter* dc, int orientation)
{
    auto* printer = dc ? dynamic_cast<QPrinter*>(dc->device()) : nullptr;
    if (!printer || (orientation != 1 && orientation != 2))
        return;
    const auto wanted = orientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape;
    // A printer that refuses keeps its orientation; the job goes on.
    if (printer->pageLayout().orientation() != wanted)
        printer->setPageOrientation(wanted);
}

} // namespace

void CStdFormContainer::OnPreparePrinting(CPrintInfo* info)
{
    if (m_hWnd)
        KillTimer(m_hWnd, kCloseTimerId);
    if (CCtrlBase* control = FindPrintControl(this, m_strPrintControl))
        control->PreparePrinting(info);
}

void CStdFormContainer::OnBeginPrinting(QPainter* dc, CPrintInfo* info)
{
    if (!dc || !info || !dc->isActive())
        return;
    if (m_nPrintOrientation != 0)
        SetPrinterOrientation(dc, m_nPrintOrientation);
    CCtrlBase* control = FindPrintControl(this, m_strPrintControl);
    if (!control)
        return;
    info->m_rectDraw = PageDrawingRect(dc);
    if (!m_strReportInfoName.isEmpty())
        GetExtraPrintInfo(dc, info);
    control->BeginPrinting(dc, info);
}

void CStdFormContainer::OnPrint(QPainter* dc, CPrintInfo* info)
{
    if (!dc || !info || !dc->isActive())
        return;
    CCtrlBase* control = FindPrintControl(this, m_strPrintControl);
    if (!control)
        return;
    if (m_bCustomHeadTail)
        PrintCustomReportInfo(dc, info, TRUE);
    else
        PrintHead(dc, info);
    control->Print(dc, info);
}

void CStdFormContainer::OnEndPrinting(QPainter* dc, CPrintInfo* info)
{
    if (!info)
        return;
    // The record is the form's own: it goes even when the control went during the job.
    delete static_cast<CPrintExtents*>(info->m_lpUserData);
    info->m_lpUserData = nullptr;
    if (CCtrlBase* control = FindPrintControl(this, m_strPrintControl))
        control->EndPrinting(dc, info);
}

BOOL CStdFormContainer::PrintHead(QPainter* dc, CPrintInfo* info)
{
    QWidget* screenWindow = GetCtrlWindow();
    const PrintScale scale = PrintScaleOf(dc, screenWindow);
    CRect& page = info->m_rectDraw;
    const int pageNo = int(info->m_nCurPage);

    // The approval image stands at the top right of the first page, measured from the top
    // of the sheet.
    if (pageNo == 1 && !m_strApproveImage.isEmpty()) {
        CBitmapRes image;
        image.Load(m_strApproveImage);
        const int width = int(float(image.GetWidth()) * scale.x);
        const int height = int(float(image.GetHeight()) * scale.y);
        image.Stretch(dc, QPoint(page.right - width, scale.Units(30)), QSize(width, height));
        page.top += height + scale.Units(10);
    }

    const QFont formFont = m_Font.GetFont();
    const int fontHeight = ScreenFontHeight(formFont, screenWindow);
    QFont titleFont = PrintFont(formFont, int(2.0f * float(fontHeight) * scale.y));
    titleFont.setWeight(QFont::Bold);
    titleFont.setUnderline(true);
    CSelectedPrintFont selected(dc, titleFont);

    // The title's own height is not measured: the texts below it start a fixed step down.
    CRect rest = page;
    QString title;
    getTitle(title);
    DrawText(dc, title, &rest, DT_CENTER | DT_NOPREFIX);
    rest.top += scale.Units(30);

    const int infoHeight = int(float(fontHeight) * scale.y);
    dc->setFont(PrintFont(formFont, infoHeight));
    SetBkMode(dc, TRANSPARENT);
    const QString left = GetApplicationPrintText(QStringLiteral("Left"), pageNo);
    const QString right = GetApplicationPrintText(QStringLiteral("Right"), pageNo);
    int leftHeight = 0;
    int rightHeight = 0;
    if (!left.isEmpty()) {
        CRect measured = page;
        leftHeight = DrawText(dc, left, &measured, DT_NOPREFIX | DT_CALCRECT);
        DrawText(dc, left, &rest, DT_NOPREFIX);
    }
    if (!right.isEmpty()) {
        CRect measured = page;
        rightHeight = DrawText(dc, right, &measured, DT_NOPREFIX | DT_CALCRECT | DT_RIGHT);
        DrawText(dc, right, &rest, DT_NOPREFIX | DT_RIGHT);
    }
    page.top = rest.top + std::max(leftHeight, rightHeight);

    // The foot: a line above the bottom margin, and the bottom text below it.
    rest.bottom -= scale.Units(24);
    const int lineY = rest.bottom - int(1.1 * std::abs(infoHeight));
    rest.top = lineY;
    page.bottom = lineY;
    dc->save();
    dc->setPen(MakePen(PS_SOLID, int(1.5f * scale.y), 0));
    dc->drawLine(rest.left, lineY, rest.right, lineY);
    dc->restore();
    rest.top += 4 * int(scale.y);
    rest.bottom += 4 * int(scale.y);
    const QString bottom = GetApplicationPrintText(QStringLiteral("Bottom"), pageNo);
    if (!bottom.isEmpty())
        DrawText(dc, bottom, &rest, DT_NOPREFIX | DT_SINGLELINE | DT_RIGHT);

    // The control lays its content out again in what the head and the foot left.
    if (CCtrlBase* control = FindPrintControl(this, m_strPrintControl))
        control->BeginPrinting(dc, info);
    return TRUE;
}

QString CStdFormContainer::GetApplicationPrintText(const QString& key, int page)
{
    ITypeImpl* application =
        m_pApplication ? m_pApplication->GetGlobalObject(QStringLiteral("Application"), GetScriptLanguage()) : nullptr;
    IScript* engine = application ? application->GetScript() : nullptr;
    if (!engine)
        return {};
    void* result = nullptr;
    engine->CallFunction(QStringLiteral("Application_OnGetPrtInfo"), application->GetName(), result, u"si", &key, page);
    if (!result)
        return {};
    const QString text = engine->ValueToString(result);
    engine->FreeValue(result);
    return text;
}
