/*
 * Holds the properties of a shape that has no window of its own and appears on its parent's
 * surface. Setters store a value and then invalidate the shape's place in the parent, shifted by
 * the scroll position; without a parent the value is just kept. The caption reaches above the top
 * edge, so changes to it invalidate a taller area. The line array is kept twice, as property text
 * and as parsed entries, and a new text replaces both.
 */
#include "FormControls/StdShapeCtrl.h"

#include "CommonKit/TypeInfo.h"
#include "CommonKit/UtilFunc.h"
#include "CtrlWindowOps.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/MessageBox.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QWidget>

using namespace formcontrols;

namespace {

// The theme colours a new shape starts with.
constexpr int kShapeBorderColorId = 127;
constexpr int kShapeBackColorId = 2;

// The height of a text line in the parent window's font (0 without a parent window).
int ParentTextHeight(HWND parent)
{
    const QWidget* window = CCtrlBase::WidgetOf(parent);
    return window ? QFontMetrics(window->font()).height() : 0;
}

} // namespace

CStdShapeCtrl::CStdShapeCtrl()
{
    // The flag is added to the type bits already set, which must survive.
    SetControlType(GetControlType() | CTL_TYPE_WINDOWLESS);
    m_bIgnoreRMenu = 1;
    m_clrBorder.FromID(kShapeBorderColorId);
    m_BackColor.FromID(kShapeBackColorId);
    DefineClass(QStringLiteral("{4E8CF184-E74A-4cb5-912A-D10619C317D7}"), QStringLiteral("Standard.ShapeCtrl.1"));
}

CStdShapeCtrl::~CStdShapeCtrl() = default;

void CStdShapeCtrl::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    const QString look = QStringLiteral("Appearance");
    AddProperty("Shape", look, "i", 3, "Rectangle\nEllipse\nTriangle\nPolygon\n", {}, &CStdShapeCtrl::getShape,
                &CStdShapeCtrl::setShape, "Select Shape");
    AddProperty("BorderWeight", look, "i", 1, &CStdShapeCtrl::getBorderWeight, &CStdShapeCtrl::setBorderWeight,
                "Border Weight");
    AddProperty("Transparent", look, "b", 2, &CStdShapeCtrl::getTransparent, &CStdShapeCtrl::setTransparent,
                "Transparent");
    AddProperty("LineMode", look, "s", 1, &CStdShapeCtrl::getLineMode, &CStdShapeCtrl::setLineMode,
                "LineMode (only rectangle)");
    AddProperty("Text", look, "s", 1, &CStdShapeCtrl::getText, &CStdShapeCtrl::setText,
                "Operation only the Rectangle");
    AddProperty("Align", look, "i", 3, "Left\nCenter\nRight", {}, &CStdShapeCtrl::getAlign, &CStdShapeCtrl::setAlign,
                "Text Alignment");
    AddProperty("AddLineArray", look, "s", 1, &CStdShapeCtrl::getAddLineArray, &CStdShapeCtrl::setAddLineArray,
                "LineArray");
}

int CStdShapeCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    TakeForm(*this, parent, form, id);
    // No handle is ever made here; the parent handle taken by TakeForm is what every invalidation
    // relies on.
    m_hWnd = 0;
    return 1;
}

// ---- place

CRect CStdShapeCtrl::DrawRect()
{
    // m_rcReal is in unscrolled coordinates: a top of 300 in a parent scrolled down by 120 is
    // drawn at 180.
    CRect rect = m_rcReal.GetRect();
    const CPoint scroll = ScrollPosition(m_hParentWnd);
    rect.OffsetRect(-scroll.x, -scroll.y);
    return rect;
}

void CStdShapeCtrl::Invalidate()
{
    if (m_hParentWnd)
        InvalidateOn(m_hParentWnd, DrawRect());
}

int CStdShapeCtrl::ReDraw()
{
    Invalidate();
    return 1;
}

// ---- accessors

int CStdShapeCtrl::getShape(QString& out)
{
    return ReturnInt(out, m_nShape);
}

int CStdShapeCtrl::setShape(const QString& text)
{
    m_nShape = CUtilFunc::ToInt(text);
    // Only a rectangle shows a caption: for the others the designer shows it read-only.
    if (CTypeInfo* info = GetTypeInfo(QStringLiteral("Text")))
        info->SetEditKind(m_nShape == Rectangle ? CTypeInfo::EditPlain : CTypeInfo::EditReadOnly);
    // The edit kind is changed before the control is selected again, so the new selection meets
    // the updated setting.
    if (m_pFormCtrl)
        m_pFormCtrl->ReSelectControl(this);
    Invalidate();
    return 1;
}

int CStdShapeCtrl::getBorderWeight(QString& out)
{
    return ReturnInt(out, m_nBorderWeight);
}

int CStdShapeCtrl::setBorderWeight(const QString& text)
{
    m_nBorderWeight = CUtilFunc::ToInt(text);
    Invalidate();
    return 1;
}

int CStdShapeCtrl::getTransparent(QString& out)
{
    return ReturnBool(out, m_bTransparent);
}

int CStdShapeCtrl::setTransparent(const QString& text)
{
    m_bTransparent = CUtilFunc::ToInt(text);
    Invalidate();
    return 1;
}

int CStdShapeCtrl::getLineMode(QString& out)
{
    return ReturnStr(out, m_strLineMode);
}

int CStdShapeCtrl::setLineMode(const QString& text)
{
    // Sides belong to rectangles only.
    if (m_nShape != Rectangle)
        return 0;
    m_strLineMode = text;
    // An empty text switches line mode off; any other text, whatever it holds, switches it on.
    m_bLineMode = text.isEmpty() ? 0 : 1;
    Invalidate();
    return 1;
}

int CStdShapeCtrl::getText(QString& out)
{
    // Scripts in run mode read the translated caption, while the designer reads the text as
    // entered.
    return ReturnStr(out, IsRunMode() ? m_strDisplay : m_strText);
}

int CStdShapeCtrl::setText(const QString& text)
{
    m_strText = text;
    m_strDisplay = I18NScreen(text);
    if (m_hParentWnd) {
        // The caption straddles the top edge: half a text line above the shape is its.
        CRect place = DrawRect();
        place.top -= ParentTextHeight(m_hParentWnd) / 2;
        InvalidateOn(m_hParentWnd, place);
    }
    return 1;
}

int CStdShapeCtrl::getAlign(QString& out)
{
    return ReturnInt(out, m_nAlign);
}

int CStdShapeCtrl::setAlign(const QString& text)
{
    m_nAlign = CUtilFunc::ToInt(text);
    Invalidate();
    return 1;
}

int CStdShapeCtrl::getAddLineArray(QString& out)
{
    return ReturnStr(out, m_strLineArray);
}

int CStdShapeCtrl::setAddLineArray(const QString& text)
{
    m_strLineArray = text;
    // On a mismatch the property text stays as typed for correction, while m_arrLine is left
    // empty, so no half-read array is drawn.
    if (!ParseLineArray(text, m_arrLine))
        AfxMessageBox(I18NScreen(QStringLiteral("Coordinate types do not match. ([Left,Top,Right,Bottom])")));
    Invalidate();
    return 1;
}

int CStdShapeCtrl::getBackColor(QString& out)
{
    return ReturnStr(out, m_BackColor.ToPropertyString());
}

int CStdShapeCtrl::setBackColor(const QString& text)
{
    m_BackColor.FromPropertyString(text);
    Invalidate();
    return 1;
}

int CStdShapeCtrl::getBorderColor(QString& out)
{
    return ReturnStr(out, m_clrBorder.ToPropertyString());
}

int CStdShapeCtrl::setBorderColor(const QString& text)
{
    m_clrBorder.FromPropertyString(text);
    Invalidate();
    return 1;
}

int CStdShapeCtrl::setShow(const QString& text)
{
    // The base class changes the visibility first, so the repaint requested below already shows
    // the new state. A full text line is added above the top, more than the half line setText
    // uses.
    CCtrlBase::setShow(text);
    if (m_pFormCtrl && m_hParentWnd) {
        // The caption above the top edge goes or comes with the shape.
        CRect place = DrawRect();
        place.top -= ParentTextHeight(m_hParentWnd);
        InvalidateOn(m_hParentWnd, place);
    }
    return 1;
}

// ---- line array

bool CStdShapeCtrl::ParseLineArray(const QString& text, QList<LineEntry>& entries)
{
    // Entries are emptied at once but filled only at the end from a local list, so a failure part
    // way through gives an empty list and never a partial one. An empty text succeeds with no
    // entries.
    entries.clear();
    QString work = text;
    // With '[' and spaces gone, ']' alone separates the entries:
    // "[0,10,90,10][5,5,20,20,RGB(255,0,0)]" splits into "0,10,90,10", "5,5,20,20,RGB(255,0,0)"
    // and an empty last piece, which is skipped.
    work.remove(QLatin1Char('[')).remove(QLatin1Char(' '));
    QList<LineEntry> parsed;
    for (const QString& piece : work.split(QLatin1Char(']'))) {
        if (piece.trimmed().isEmpty())
            continue;
        const QStringList items = piece.split(QLatin1Char(','));
        // Four coordinates are the minimum; one short entry rejects the whole text.
        if (items.size() < 4)
            return false;
        LineEntry entry;
        entry.x1 = CUtilFunc::ToInt(items[0]);
        entry.y1 = CUtilFunc::ToInt(items[1]);
        entry.x2 = CUtilFunc::ToInt(items[2]);
        entry.y2 = CUtilFunc::ToInt(items[3]);
        // The commas inside RGB(...) are split as well, so a coloured entry has seven items:
        // "RGB(255", "0" and "0)" follow the coordinates. A fifth item that does not begin with R
        // is ignored, and the entry keeps its default colour.
        if (items.size() > 4 && items[4].startsWith(QLatin1Char('R'), Qt::CaseInsensitive)) {
            // "RGB(r", "g", "b)"
            if (items.size() < 7)
                return false;
            QString red = items[4];
            // Only the outer two parts carry extra characters; the green one is already a bare
            // number. The prefix is removed in either case, matching the test above.
            red.remove(QStringLiteral("RGB("), Qt::CaseInsensitive);
            QString blue = items[6];
            blue.remove(QLatin1Char(')'));
            entry.color = RGB(CUtilFunc::ToInt(red), CUtilFunc::ToInt(items[5]), CUtilFunc::ToInt(blue));
        }
        parsed.append(entry);
    }
    entries = parsed;
    return true;
}
