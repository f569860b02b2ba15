/*
 * Draws a text label straight onto the parent window, so the parent has to pass painting and mouse
 * messages to OnDrawProc and OnMouseProc. The text is kept twice: m_strText as it was set and
 * m_strDisplay as I18NScreen returns it. setText and Update renew both together, and the mode of
 * the form decides which one the screen shows. Visible changes mark the label's place on the
 * parent through Invalidate. Screen and report share the border, alignment and text helpers;
 * printing passes them scaled margins.
 */
#include "FormControls/StdLabelCtrl.h"

#include "CommonKit/UtilFunc.h"
#include "ControlText.h"
#include "CtrlWindowOps.h"
#include "LinkPublish.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/ISkinPainter.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QPainter>

using namespace formcontrols;

namespace {

// Colour ids of the theme palette that a new label starts with.
constexpr int kLabelBackColorId = 6;
constexpr int kLabelForeColorId = 7;
constexpr int kLabelBorderColorId = 8;
// Space between the text and an aligned edge, and the move of the bottom edge.
constexpr int kTextMargin = 6;
// Move of the first line of a text with line breaks.
constexpr int kMultiLineTop = 6;

} // namespace

CStdLabelCtrl::CStdLabelCtrl()
{
    // Marks the label as having no window of its own, in line with Create, which sets m_hWnd to 0.
    SetControlType(GetControlType() | CTL_TYPE_WINDOWLESS);
    m_nDefWidth = 100;
    m_nDefHeight = 23;
    m_bIgnoreRMenu = 1;
    m_BackColor.FromID(kLabelBackColorId);
    m_ForeColor.FromID(kLabelForeColorId);
    m_clrBorder.FromID(kLabelBorderColorId);
    AddBindable(kTextField, 1);
    DefineClass(QStringLiteral("{DD20C5D7-CEB6-4d75-834B-9F8EEE5AFC69}"), QStringLiteral("Standard.LabelCtrl.1"));
}

CStdLabelCtrl::~CStdLabelCtrl() = default;

void CStdLabelCtrl::InitTypeLibrary()
{
    // The label offers no binding members to scripts: only the control base's.
    CCtrlBase::InitTypeLibrary();
    const QString look = QStringLiteral("Appearance");
    AddProperty("Text", look, "s", 1, &CStdLabelCtrl::getText, &CStdLabelCtrl::setText, "Text");
    AddProperty("Align", look, "i", 3, "Left\nCenter\nRight", {}, &CStdLabelCtrl::getAlign, &CStdLabelCtrl::setAlign,
                "Text Alignment");
    AddProperty("Transparent", look, "b", 2, &CStdLabelCtrl::getTransparent, &CStdLabelCtrl::setTransparent,
                "Transparent");
    AddProperty("AutoFit", look, "b", 2, &CStdLabelCtrl::getAutoFit, &CStdLabelCtrl::setAutoFit, "AutoFit");
    AddProperty("BorderType", look, "s", 3, "None\nFlat\nRaised\nSunken\nEdgeRaise\nEdgeSunken\nEtched\nBump", {},
                &CStdLabelCtrl::getBorderType, &CStdLabelCtrl::setBorderType, "Border Type");
    AddProperty("MultilineGap", look, "i", 1, &CStdLabelCtrl::getMultilineGap, &CStdLabelCtrl::setMultilineGap);
    AddEvent("OnLButtonDblclick", "(self, x, y)", "Invoked when left button is double clicked");
    AddEvent("OnLButtonDown", "(self, x, y)", "Invoked when left button is down");
    AddEvent("OnLButtonUp", "(self, x, y)", "Invoked when left button is up");
    AddEvent("OnTextChange", "(self, strText)", "Invoked when text is changed");
}

// ---- accessors

QString CStdLabelCtrl::GetShownText()
{
    // The designer shows the text as entered, while run mode shows the translated form. Because
    // getText uses this too, a script in run mode reads the displayed text, not m_strText.
    return IsRunMode() ? m_strDisplay : m_strText;
}

IField* CStdLabelCtrl::TextField()
{
    // Looked up on each call rather than stored; the result is null when nothing is bound, so
    // callers test it.
    return GetBind(kTextField);
}

int CStdLabelCtrl::getText(QString& out)
{
    return ReturnStr(out, GetShownText());
}

// Both strings and the bound field are updated before OnTextChange is raised, so a handler sees a
// consistent label. The width is fitted after the event and thus measures whatever text the
// handler left behind.
int CStdLabelCtrl::setText(const QString& text)
{
    const QString old = m_strText;
    m_strText = text;
    m_strDisplay = I18NScreen(text);
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
    // Setting the same text again raises no event, which also ends the recursion when a handler
    // sets the text it was given. Loading a form is silent as well.
    if (old != m_strText && !FormLoading(*this))
        EventCall(QStringLiteral("OnTextChange"), nullptr, QStringLiteral("s"), m_strText);
    if (m_bAutoFit)
        FitWidth();
    Invalidate();
    return 1;
}

int CStdLabelCtrl::getAlign(QString& out)
{
    return ReturnInt(out, m_nAlign);
}

int CStdLabelCtrl::setAlign(const QString& text)
{
    // The value is stored unchecked: 1 centres, 2 aligns right, and AlignFormat treats any other
    // number as left.
    m_nAlign = CUtilFunc::ToInt(text);
    Invalidate();
    return 1;
}

int CStdLabelCtrl::getAutoFit(QString& out)
{
    return ReturnBool(out, m_bAutoFit);
}

int CStdLabelCtrl::setAutoFit(const QString& text)
{
    m_bAutoFit = CUtilFunc::ToInt(text);
    // Turning the option off keeps the current width; the earlier one is not restored.
    if (m_bAutoFit) {
        FitWidth();
        Invalidate();
    }
    return 1;
}

int CStdLabelCtrl::getTransparent(QString& out)
{
    return ReturnBool(out, m_bTransparent);
}

int CStdLabelCtrl::setTransparent(const QString& text)
{
    m_bTransparent = CUtilFunc::ToInt(text);
    Invalidate();
    return 1;
}

int CStdLabelCtrl::getMultilineGap(QString& out)
{
    return ReturnInt(out, m_nMultilineGap);
}

int CStdLabelCtrl::setMultilineGap(const QString& text)
{
    m_nMultilineGap = CUtilFunc::ToInt(text);
    return 1;
}

int CStdLabelCtrl::getBorderType(QString& out)
{
    return ReturnInt(out, m_nBorderType);
}

int CStdLabelCtrl::setBorderType(const QString& text)
{
    // Values outside the known types are accepted here and simply draw no border, because
    // DrawBorder checks the range.
    m_nBorderType = CUtilFunc::ToInt(text);
    Invalidate();
    return 1;
}

int CStdLabelCtrl::getBorderColor(QString& out)
{
    return ReturnStr(out, m_clrBorder.ToPropertyString());
}

int CStdLabelCtrl::setBorderColor(const QString& text)
{
    m_clrBorder.FromPropertyString(text);
    Invalidate();
    return 1;
}

// ---- place and window

void CStdLabelCtrl::Invalidate()
{
    if (!m_hParentWnd)
        return;
    // Where OnDrawProc paints it: the place moved by the parent's scroll position.
    CRect place = m_rcReal.GetRect();
    // m_rcReal does not include scrolling. A label at x = 120 on a parent scrolled by 50 is
    // painted at 70, and that is the area to mark. The calculation has to stay the same as in
    // OnDrawProc, or the wrong spot is repainted.
    const CPoint scroll = ScrollPosition(m_hParentWnd);
    place.OffsetRect(-scroll.x, -scroll.y);
    InvalidateOn(m_hParentWnd, place);
}

void CStdLabelCtrl::FitWidth()
{
    // Measured in the parent window's own font, as the label's text extent was always
    // taken; without a parent window there is nothing to measure on.
    const QWidget* parent = WidgetOf(m_hParentWnd);
    if (!parent)
        return;
    // Goes through the property setter, which takes its number as text. kFitExtra is added to the
    // measured width.
    setWidth(QString::number(TextWidthOn(parent, m_strDisplay) + kFitExtra));
}

void CStdLabelCtrl::SetRect(RECT* rect)
{
    // The old place is repainted as well as the new one; the rectangle is kept also
    // before the label has a parent window, so that Create finds it.
    Invalidate();
    CCtrlBase::SetRect(rect);
    Invalidate();
}

int CStdLabelCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    TakeForm(*this, parent, form, id);
    // No window is made, so there is nothing that could fail here and the result is 1.
    m_hWnd = 0;
    return 1;
}

int CStdLabelCtrl::ReDraw()
{
    Invalidate();
    return 1;
}

void CStdLabelCtrl::AfterLoad()
{
    SetLinkControlPosition();
}

// ---- binding and link information

void CStdLabelCtrl::FindBindables()
{
    CCtrlBindableBase::FindBindables();
    if (!IsRunMode())
        return;
    // Binding pushes the label's own text into row 0 of the field. Update carries values the other
    // way.
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
}

int CStdLabelCtrl::Update()
{
    IField* field = TextField();
    // An empty field leaves the current text in place. The strings are set directly instead of
    // through setText, so the value is not written back to the field it came from and OnTextChange
    // is not raised.
    if (field && field->GetCount() > 0) {
        m_strText = field->GetFmtAt(0);
        m_strDisplay = I18NScreen(m_strText);
        Invalidate();
    }
    return 1;
}

void CStdLabelCtrl::ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value)
{
    if (!LinkReceives(*this))
        return;
    // The value is applied here before it is passed on, and passing on happens only for scope 5
    // when this label also sends.
    setText(value);
    if (int(scope) == 5 && LinkSends(*this))
        PublishLinkValue(*this, value);
}

// ---- painting

void CStdLabelCtrl::DrawBorder(QPainter* dc, CRect rect)
{
    // Keeps m_nBorderType within m_arrEdgeStyle, since setBorderType stores any number it is
    // given.
    if (m_nBorderType <= None || m_nBorderType >= BorderTypeCount)
        return;
    const int edge = m_arrEdgeStyle[m_nBorderType];
    if (edge < 0)
        return;
    // A negative table entry has already returned. Zero means a plain line in the border colour,
    // and other entries are passed to DrawEdge as the edge style.
    if (edge == 0)
        Draw3dRect(dc, rect, m_clrBorder, m_clrBorder);
    else
        DrawEdge(dc, &rect, UINT(edge), BF_RECT);
}

// Returns the text flags and also changes the caller's rectangle. Left and right alignment pull in
// their own edge, so with a margin of 6 a left edge at 100 becomes 106; centred text keeps both
// sides. The bottom edge moves in all three cases.
int CStdLabelCtrl::AlignFormat(CRect& rect, double margin, double bottomMove) const
{
    int format = DT_SINGLELINE;
    if (m_nAlign == 1) {
        format |= DT_CENTER;
    } else if (m_nAlign == 2) {
        format |= DT_RIGHT;
        rect.right = int(rect.right - margin);
    } else {
        rect.left = int(rect.left + margin);
    }
    rect.bottom = int(rect.bottom + bottomMove);
    return format;
}

void CStdLabelCtrl::DrawLabelText(QPainter* dc, CRect rect, int format, const QString& text)
{
    if (!m_pSkinPainter)
        return;
    // One line is centred vertically over the label's height; text with line break pairs starts at
    // the top, moved down by kMultiLineTop.
    if (!HasLineBreakPair(text)) {
        m_pSkinPainter->DrawTextTransparent(dc, &rect, text, format | DT_SINGLELINE | DT_VCENTER, 1);
        return;
    }
    rect.OffsetRect(0, kMultiLineTop);
    // Measured with the painter's current font, so callers have to set the font before calling.
    const int height = TextHeight(dc, text);
    // The gap is a percentage of the text height: 50 with a height of 16 gives a step of 16 + 8 =
    // 24. Integer division drops small gaps, as 5 percent of 16 is 0, and a negative gap moves the
    // lines closer together.
    DrawTextPieces(dc, rect, text, format | DT_TABSTOP | DT_NOPREFIX, height + m_nMultilineGap * height / 100, 1);
}

void CStdLabelCtrl::OnDrawProc(QPainter* dc, RECT*, CColorRes&)
{
    if (!dc)
        return;
    CRect rect = m_rcReal.GetRect();
    const CPoint scroll = ScrollPosition(m_hParentWnd);
    rect.OffsetRect(-scroll.x, -scroll.y);
    // A hidden label stays hidden except in the designer.
    if (!m_bShow && !IsDesignMode())
        return;
    CDCStateGuard guard(dc);
    if (!m_bTransparent)
        FillSolidRect(dc, rect, m_BackColor);
    // The border has to be drawn before AlignFormat below, which moves the edges of this rectangle
    // for the text. DrawBorder works on a copy and leaves it unchanged.
    DrawBorder(dc, rect);
    // The zoomed font is used when there is one; the font set by property is the fallback.
    dc->setFont(m_ZoomFont.IsEmpty() ? m_Font.GetFont() : m_ZoomFont.GetFont());
    SetTextColor(dc, m_ForeColor);
    const int format = AlignFormat(rect, kTextMargin, 1);
    DrawLabelText(dc, rect, format, GetShownText());
}

// ---- mouse

int CStdLabelCtrl::OnMouseProc(MSG* message)
{
    // Returns 1 only when an event was raised. Hidden or disabled labels, design mode and other
    // messages give 0.
    if (!message || !m_bShow || !m_bEnable || !IsRunMode())
        return 0;
    const char* event = nullptr;
    switch (message->message) {
    case WM_LBUTTONDOWN:
        event = "OnLButtonDown";
        break;
    case WM_LBUTTONUP:
        event = "OnLButtonUp";
        break;
    case WM_LBUTTONDBLCLK:
        if (!m_hParentWnd)
            return 0;
        event = "OnLButtonDblclick";
        break;
    default:
        return 0;
    }
    // The message carries screen coordinates, while scripts get a position relative to the label:
    // a client point of (130, 45) on a label at (100, 40) is reported as (30, 5).
    const CPoint point = ScreenToClient(m_hParentWnd, CPoint(message->pt.x, message->pt.y));
    EventCall(QString::fromLatin1(event), nullptr, QStringLiteral("ii"), point.x - m_rcReal.Left(),
              point.y - m_rcReal.Top());
    return 1;
}

// ---- printing

int CStdLabelCtrl::ReportGetMaxPage(int pageHeight)
{
    return PageOfBottom(m_rcPrint, pageHeight) + 1;
}

void CStdLabelCtrl::ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int, int printAll,
                                int)
{
    CRect rect;
    // The visibility and page tests come before any drawing; ReportTargetOnPage also fills in the
    // rectangle used below.
    if (!dc || !m_bShow || !ReportTargetOnPage(m_rcPrint, info, pageHeight, scale, printAll, rect))
        return;
    CDCStateGuard guard(dc);
    // As on screen, the border uses the full rectangle before the text margins change it.
    DrawBorder(dc, rect);
    dc->setFont(ScaledPrintFont(m_Font, scale));
    SetTextColor(dc, m_ForeColor);
    // Margins grow with the print scale: at scale 3 the side margin is 18 and the bottom edge
    // moves by 3, which keeps the proportions seen on screen.
    const int format = AlignFormat(rect, kTextMargin * scale, scale);
    if (!m_bTransparent)
        SetBkColor(dc, m_BackColor);
    // Printing takes the translated text in every mode, unlike the screen, where the designer
    // shows the text as entered.
    DrawLabelText(dc, rect, format, m_strDisplay);
}
