/*
 * Builds a font from the tool's text settings and opens an empty, focused edit control with it on
 * the chart window.
 */
#include "ToolTextEditor.h"

#include "ChartKernel/FontSizes.h"
#include "ChartKernel/GdiObjects.h"
#include "ChartPaint/ANALDraw.h"
#include "platform/GdiFont.h"

#include "ChartWidgets/ANALTextEdit.h"

#include <QWidget>

CANALTextEdit* OpenANALTextEditor(HWND parentWnd, const CANALDraw* tool, int toolIndex, CPoint point,
                                  QPainter* memDC, QPainter* windowDC)
{
    LOGFONT description{};
    // The memory DC sets the scale when there is one; the window DC is only the fallback.
    description.lfHeight = GetChartFontHeight(tool->m_textFont.nFontSize, memDC ? memDC : windowDC);
    description.lfWeight = tool->m_textFont.nFontWeight;
    description.lfItalic = BYTE(tool->m_textFont.nFontItalic);
    description.lfCharSet = HANGEUL_CHARSET;
    SetLogFontFaceName(description, tool->m_textFont.strFontName);
    CFont font;
    font.CreateFontIndirect(&description);

    // The cast gives a null parent when the window's owner is not a QWidget.
    auto* parent = qobject_cast<QWidget*>(WindowOwner(parentWnd));
    auto* editor = new CANALTextEdit(parent, point, tool->m_nBlockIndex, toolIndex, L"", &font);
    editor->setFocus();
    return editor;
}
