#pragma once

#include "platform/Window.h"
#include "platform/WinGeometry.h"

#include <QGroupBox>
#include <QRect>

#include <memory>

class CShChart;
class CSheet;
class CSubFrame;

// Control positions of the chart setup dialogs are laid out in dialog units of their
// Verdana 9 font; this gives the pixel rectangle.
QRect DialogUnits(int left, int top, int width, int height);

// The uncaptioned box a preview chart sits in: a window with a handle, so that the chart
// control can be created as its child.
class CPreviewBox : public QGroupBox, public IWindowProc {
public:
    explicit CPreviewBox(QWidget* parent);
    ~CPreviewBox() override;
    HWND GetSafeHwnd() const { return m_hWnd.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The box's client rectangle inside the preview's insets (4 left, 10 top, 4 right,
    // 4 bottom).
    CRect PreviewRect() const;

private:
    CWindowHandle m_hWnd;
};

// Differences between the setting dialogs' previews: how "DISABLEFLAG" is written and
// whether the pane's graphs are copied before or after its gaps are set.
struct FramePreviewStyle {
    const char* disableFormat;
    bool graphsBeforeGaps;
};

// The preview of one pane: a sheet chart in the box holding one sheet, a copy of the
// source pane's sheet, with one pane, a copy of the source pane (gaps 15 and 5, its bottom
// axis shown, its X axis following the source's). Null without a source pane or box.
std::unique_ptr<CShChart> BuildFramePreview(CPreviewBox* box, CSubFrame* source, const FramePreviewStyle& style);

// Sheet 0 and its frame 0 of a preview chart; null where missing.
CSheet* PreviewSheet(const CShChart* chart);
CSubFrame* PreviewFrame(const CShChart* chart);
// The preview pane's graph removed, with the axes it leaves unused, before another is shown.
void ClearPreviewGraph(CSheet* sheet, CSubFrame* frame);
