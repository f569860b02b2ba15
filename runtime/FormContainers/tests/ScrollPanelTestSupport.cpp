/*
 * Gives tests a windowless control that answers page queries and draws its text through QPainter.
 * Page count and drawing both work from the bottom of the print rectangle, which isn't set here
 * and so must be in place before either is called.
 */
#include "ScrollPanelTestSupport.h"

#include "RuntimeInterfaces/PrintInfo.h"

#include <QFont>
#include <QPainter>

ReportTextCtrl::ReportTextCtrl(const QString& name, const QString& className, const CRect& rect, const QString& value)
    : text(value)
{
    DefineClass(QStringLiteral("{00000000-0000-0000-0000-00000000000A}"), className);
    SetName(name);
    // No control library knows the tag: the container leaves the control to the test.
    SetTag(QStringLiteral("ReportTextCtrl"));
    SetControlType(GetControlType() | CTL_TYPE_WINDOWLESS);
    m_rcReal = CRealRect(rect);
}

int ReportTextCtrl::ReportGetMaxPage(int pageHeight)
{
    // A bottom of 250 on pages of 100 gives 3 pages. A height of zero or less gives one page
    // instead of a division by zero.
    return pageHeight > 0 ? m_rcPrint.Bottom() / pageHeight + 1 : 1;
}

void ReportTextCtrl::ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int page,
                                 int printAll, int textOnly)
{
    // Logged before the page test, so calls that draw nothing are listed too.
    prints.append(QStringLiteral("%1 page %2 kind %3 type %4").arg(GetName()).arg(page).arg(printAll).arg(textOnly));
    const int ownPage = pageHeight > 0 ? m_rcPrint.Bottom() / pageHeight : 0;
    if (!printAll && ownPage != page)
        return;
    // Pages count from 0: at scale 2, a top of 210 on pages of 100 becomes 420 - 400 = 20.
    const double shift = double(pageHeight) * scale * ownPage;
    const int left = info->m_rectDraw.left + int(m_rcPrint.m_dLeft * scale);
    const int top = info->m_rectDraw.top + int(m_rcPrint.m_dTop * scale - shift);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(12 * scale));
    dc->save();
    dc->setFont(font);
    dc->setPen(Qt::black);
    dc->drawText(QRect(left, top, int(m_rcPrint.Width() * scale), int(m_rcPrint.Height() * scale)),
                 Qt::AlignLeft | Qt::AlignTop, text);
    dc->restore();
}
