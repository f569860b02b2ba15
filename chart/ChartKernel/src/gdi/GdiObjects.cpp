/*
 * Implements pens, brushes and fonts that hold both their GDI description and the Qt object drawn
 * with, together with the shared stock objects. The base class counts living objects by type in
 * its constructor and destructor. An object starts empty and becomes usable when a Create method
 * succeeds, which marks it as made; it can be created again with other values. Stock objects are
 * built through these same classes and so are part of the counts.
 */
#include "ChartKernel/GdiObjects.h"

#include "platform/GdiFont.h"
#include "platform/GdiPen.h"

#include <array>
#include <atomic>
#include <memory>

namespace {

// Alive objects by type: pens, brushes, fonts.
std::atomic<int> g_liveObjects[3] = {0, 0, 0};

std::atomic<int>& LiveCounter(int type)
{
    // Any type other than pen or brush is counted as a font.
    return g_liveObjects[type == OBJ_PEN ? 0 : type == OBJ_BRUSH ? 1 : 2];
}

// The stock objects of Windows: brushes in five greys and none, white, black and no pen,
// and the fonts, all of which stand for the screens' default face here.
std::unique_ptr<CGdiObject> MakeStock(int index)
{
    const auto brush = [](COLORREF color) { return std::unique_ptr<CGdiObject>(std::make_unique<CBrush>(color)); };
    const auto pen = [](int style, COLORREF color) {
        return std::unique_ptr<CGdiObject>(std::make_unique<CPen>(style, 0, color));
    };
    switch (index) {
    case WHITE_BRUSH:
        return brush(RGB(255, 255, 255));
    case LTGRAY_BRUSH:
        return brush(RGB(192, 192, 192));
    case GRAY_BRUSH:
        return brush(RGB(128, 128, 128));
    case DKGRAY_BRUSH:
        return brush(RGB(64, 64, 64));
    case BLACK_BRUSH:
        return brush(RGB(0, 0, 0));
    case NULL_BRUSH: {
        auto none = std::make_unique<CBrush>();
        // An empty brush is not enough here: it would not be marked as made, and selecting it
        // would be refused.
        none->CreateFromQBrush(QBrush(Qt::NoBrush));
        return none;
    }
    case WHITE_PEN:
        return pen(PS_SOLID, RGB(255, 255, 255));
    case BLACK_PEN:
        return pen(PS_SOLID, RGB(0, 0, 0));
    case NULL_PEN:
        return pen(PS_NULL, RGB(0, 0, 0));
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case SYSTEM_FIXED_FONT:
    case DEFAULT_GUI_FONT: {
        LOGFONT description{};
        description.lfHeight = -12;
        // The font indexes differ only in weight: SYSTEM_FONT is bold, the others normal.
        description.lfWeight = index == SYSTEM_FONT ? FW_BOLD : FW_NORMAL;
        description.lfCharSet = DEFAULT_CHARSET;
        auto font = std::make_unique<CFont>();
        font->CreateFontIndirect(&description);
        return font;
    }
    default:
        // Indexes without an object leave a null entry in the stock table.
        return nullptr;
    }
}

} // namespace

CGdiObject::CGdiObject(int type) : m_nType(type)
{
    ++LiveCounter(type);
}

CGdiObject::~CGdiObject()
{
    --LiveCounter(m_nType);
}

int CGdiObject::GetLiveCount(int type)
{
    // Type 0 asks for the sum of all three. The counters are read one after another, so the sum is
    // no snapshot if other threads create objects meanwhile.
    if (type == 0)
        return g_liveObjects[0] + g_liveObjects[1] + g_liveObjects[2];
    return LiveCounter(type);
}

CPen::CPen() : CGdiObject(OBJ_PEN) {}

CPen::CPen(int style, int width, COLORREF color) : CGdiObject(OBJ_PEN)
{
    CreatePen(style, width, color);
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    m_pen = MakePen(style, width, color);
    m_color = color;
    m_style = style;
    m_width = width;
    SetMade();
    return TRUE;
}

CBrush::CBrush() : CGdiObject(OBJ_BRUSH) {}

CBrush::CBrush(COLORREF color) : CGdiObject(OBJ_BRUSH)
{
    CreateSolidBrush(color);
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    const BOOL made = CreateFromQBrush(MakeBrush(color));
    // Set after CreateFromQBrush, which clears the flag; in the other order a solid brush would
    // not be known as one.
    m_solid = made != FALSE;
    m_color = color;
    return made;
}

// Takes any Qt brush, patterns and none included. m_color is left as it was, so it describes the
// brush only while m_solid is true.
BOOL CBrush::CreateFromQBrush(const QBrush& brush)
{
    m_brush = brush;
    m_solid = false;
    SetMade();
    return TRUE;
}

CFont::CFont() : CGdiObject(OBJ_FONT) {}

BOOL CFont::CreateFontIndirect(const LOGFONT* description)
{
    if (!description)
        return FALSE;
    // A chart's texts ask for their fonts over and over (each title piece, each pass).
    if (IsMade() && description->lfHeight <= 0 && SameLogFont(m_logFont, *description))
        return TRUE;
    // A description equal to the current one returned above and kept the font; one with a positive
    // height is built anew each time.
    m_logFont = *description;
    // The global function; without the colons the name would find this method.
    m_font = ::CreateFontIndirect(*description);
    SetMade();
    return TRUE;
}

// Gives back the description as requested, not the properties of the font Qt found. On failure the
// caller's structure is unchanged.
BOOL CFont::GetLogFont(LOGFONT* description) const
{
    if (!description || !IsMade())
        return FALSE;
    *description = m_logFont;
    return TRUE;
}

CGdiObject* GetStockObject(int index)
{
    // Made together on first use and kept until the process ends, as the system's are.
    using StockTable = std::array<std::unique_ptr<CGdiObject>, DEFAULT_GUI_FONT + 1>;
    // Initialisation of a local static runs once even if several threads arrive together.
    static const StockTable stock = [] {
        StockTable table;
        for (int i = 0; i <= DEFAULT_GUI_FONT; ++i)
            table[i] = MakeStock(i);
        return table;
    }();
    if (index < 0 || index > DEFAULT_GUI_FONT)
        return nullptr;
    // The table keeps ownership, so the caller must not delete the object; creating it anew would
    // change it for every user.
    return stock[index].get();
}
