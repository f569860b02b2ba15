#pragma once

#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

// What a print job tells the form and its controls while it prints: the page being
// printed and the part of the page they may draw on. The printing side (a form's print
// command or a report container) fills it in and hands it to OnPrint, ReportPrint and
// their companions; the controls only read it.
class CPrintInfo {
public:
    // The page being printed, counted from 1.
    UINT m_nCurPage = 1;
    // The drawing area of the page in the device coordinates of the printer's painter.
    // A report container narrows it to the section a control prints into.
    CRect m_rectDraw;
    // Cleared by a form that has no more pages to print.
    BOOL m_bContinuePrinting = TRUE;
    // Set while the pages go to a preview rather than to a printer.
    BOOL m_bPreview = FALSE;
    // ---- form printing: a record of the job's printing side (a form keeps its
    // CPrintExtents here from its first print step to its last); null when none.
    void* m_lpUserData = nullptr;

    void SetMinPage(UINT page) { m_nMinPage = page; }
    void SetMaxPage(UINT page) { m_nMaxPage = page; }
    UINT GetMinPage() const { return m_nMinPage; }
    // 0xFFFF until the printing side knows the number of pages.
    UINT GetMaxPage() const { return m_nMaxPage; }

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
};

// The room a form's custom page head and tail take, in screen pixels: measured once when a
// job starts (with "PrintBasicReportEx") and kept in the job's m_lpUserData, so that the
// print control can leave that room on every page.
struct CPrintExtents {
    int nHeader = 0;
    int nTitle = 0;
    int nInfo = 0;
    int nFooter = 0;
};
