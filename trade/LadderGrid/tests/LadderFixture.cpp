/*
 * Hosts real ladder cells on a fake panel and grid manager, paints them into an image and measures
 * the pixels. The manager owns the panel, the price map and the marker registry; the cells reach
 * all of them through the panel they are placed on. A price becomes a row through the map and a
 * kind becomes a column through the kinds list, and the two together find a cell. FillPrices has
 * to run before any lookup by price, and Paint before the pixel helpers, which work on the
 * returned image.
 */
#include "LadderFixture.h"

#include "FakeFormCtrl.h"
#include "LadderGrid/DNCellButton.h"
#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/DNCellOrder.h"
#include "platform/GdiColor.h"

#include <QPainter>

#include <cstdlib>

FakeCellPanel::~FakeCellPanel()
{
    for (auto& row : m_rows) {
        for (CDNCell_Base* cell : row) {
            cell->OnRemoving();
            delete cell;
        }
    }
}

void FakeCellPanel::Build(int rows, const QVector<const CDNCellClass*>& classes, int width, int height)
{
    for (int r = 0; r < rows; ++r) {
        QVector<CDNCell_Base*> row;
        for (int c = 0; c < classes.size(); ++c) {
            CDNCell_Base* cell = classes[c]->CreateObject();
            cell->SetPanel(this);
            cell->SetRect(CRect(c * width, r * height, (c + 1) * width, (r + 1) * height));
            cell->SetAddress(m_index, r, c);
            row.append(cell);
        }
        m_rows.append(row);
        // OnPlaced waits until the whole row is stored, so a cell that asks the panel for a
        // neighbour in its own row finds it. Rows further down do not exist yet at that point.
        for (CDNCell_Base* cell : m_rows.last())
            cell->OnPlaced();
    }
}

CDNCell_Base* FakeCellPanel::Replace(int row, int col, const CDNCellClass* cls)
{
    CDNCell_Base* old = CellOf(row, col);
    if (!old)
        return nullptr;
    CDNCell_Base* cell = cls->CreateObject();
    cell->CopyPlacement(*old);
    // The new cell takes the slot before either hook runs, so CellOf already returns it while the
    // old cell is being removed. Pointers to the old cell are dead after this call; the panel owns
    // the new one.
    m_rows[row][col] = cell;
    cell->OnPlaced();
    old->OnRemoving();
    delete old;
    return cell;
}

CDNCell_Base* FakeCellPanel::CellOf(int row, int col) const
{
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= m_rows[row].size())
        return nullptr;
    return m_rows[row][col];
}

void FakeCellPanel::StartBlink(CDNCell_Base* cell)
{
    cell->AddBlink(3);
    m_blinkStarts.append(cell);
}

FakeCellGridMan::FakeCellGridMan(const QVector<int>& kinds, const QVector<const CDNCellClass*>& classes, int rows)
    : m_kinds(kinds)
    , m_panel(std::make_unique<FakeCellPanel>(2, this))
    , m_map(std::make_unique<CMapHogaRow>())
    , m_showerMan(std::make_unique<CInShowerMan>())
    , m_hogaMan(std::make_unique<CInHogaMan>())
    , m_form(std::make_unique<FakeFormCtrl>())
{
    m_fonts.CreateFonts(m_form.get(), nullptr, m_fontTable);
    const SInManInit record{m_showerMan.get(), m_hogaMan.get(), m_map.get(), this};
    m_showerMan->Init(record);
    m_hogaMan->Init(record);
    // Built last, because placing a cell runs its OnPlaced hook, which can reach the fonts, the
    // map and the registry through this manager.
    m_panel->Build(rows, classes, m_width, m_height);
}

// Members are destroyed in reverse order of declaration, and the registry is declared after the
// panel, so without the explicit reset it would be gone before the cells.
FakeCellGridMan::~FakeCellGridMan()
{
    // Cells unregister their markers while they are removed: the registry goes last.
    m_panel.reset();
}

void FakeCellGridMan::FillPrices(double low, double high, double tick)
{
    m_map->Init(low, high, tick, 0);
    // The small margin keeps the last price in when repeated addition overshoots high by a
    // rounding error. The tick must be above 0 or the loop does not end.
    for (double price = low; price <= high + 5e-9; price += tick)
        m_map->Add(price);
    m_map->Reverse();
}

CDNCell_Base* FakeCellGridMan::GetPanelCell(int panel, int row, int col) const
{
    return panel == 2 ? m_panel->CellOf(row, col) : nullptr;
}

CDNCell_Base* FakeCellGridMan::GetCellAtPrice(int panel, double price, int kind) const
{
    // A kind without a column gives index -1, which CellOf answers with null.
    return GetPanelCell(panel, m_map->RowOfPrice(price), GetColIndex(kind));
}

int FakeCellGridMan::RowDistance(double price, double trigger, int) const
{
    const int a = m_map->RowOfPrice(price);
    const int b = m_map->RowOfPrice(trigger);
    // With a tick of 100, 11000 and 10700 are 3 rows apart. An unmapped price gives 0, the same
    // answer as two prices on one row.
    return a < 0 || b < 0 ? 0 : std::abs(a - b);
}

QImage FakeCellGridMan::Paint() const
{
    QImage image(int(m_kinds.size()) * m_width + 1, m_panel->Rows() * m_height + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Extras can reach into other cells, as arrows and brackets do, so they wait for the second
    // pass; in a single pass a cell drawn later would paint over them.
    for (int pass = 0; pass < 2; ++pass) {
        for (int r = 0; r < m_panel->Rows(); ++r) {
            for (int c = 0; c < m_kinds.size(); ++c) {
                CDNCell_Base* cell = m_panel->CellOf(r, c);
                if (pass == 0)
                    cell->Draw(&painter);
                else
                    cell->DrawExtras(&painter);
            }
        }
    }
    return image;
}

COLORREF PixelRef(const QImage& image, int x, int y)
{
    return RefFromColor(image.pixelColor(x, y));
}

bool AnyPixel(const QImage& image, const CRect& rect, COLORREF color)
{
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (PixelRef(image, x, y) == color)
                return true;
    return false;
}

int CountNear(const QImage& image, const CRect& rect, COLORREF color, int tolerance)
{
    const QColor want = ColorFromRef(color);
    int count = 0;
    // Clipped to the image, so the rectangle may overhang it; AnyPixel does not clip and needs one
    // that lies inside.
    for (int y = qMax(0, rect.top); y < qMin(image.height(), rect.bottom); ++y) {
        for (int x = qMax(0, rect.left); x < qMin(image.width(), rect.right); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - want.red()) <= tolerance && std::abs(c.green() - want.green()) <= tolerance
                && std::abs(c.blue() - want.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

int CountTinted(const QImage& image, const CRect& rect, COLORREF color)
{
    const QColor want = ColorFromRef(color);
    const int target[3] = {want.red(), want.green(), want.blue()};
    int strongest = 0;
    // The channel farthest from white gives the finest measure of coverage. For RGB(200, 0, 200)
    // the distances are 55, 255 and 55, so green is used.
    for (int i = 1; i < 3; ++i)
        if (std::abs(255 - target[i]) > std::abs(255 - target[strongest]))
            strongest = i;
    const double span = 255 - target[strongest];
    int count = 0;
    for (int y = qMax(0, rect.top); y < qMin(image.height(), rect.bottom); ++y) {
        for (int x = qMax(0, rect.left); x < qMin(image.width(), rect.right); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int got[3] = {c.red(), c.green(), c.blue()};
            const double alpha = (255 - got[strongest]) / span;
            if (alpha < 0.2 || alpha > 1.05)
                continue;
            bool same = true;
            // The coverage found in one channel must explain the other two. For RGB(200, 0, 200),
            // a pixel with green 128 has alpha 0.5, so red and blue should be near 228.
            for (int i = 0; i < 3; ++i)
                same = same && std::abs(255 - alpha * (255 - target[i]) - got[i]) <= 30;
            if (same)
                ++count;
        }
    }
    return count;
}

MarkerLadder::MarkerLadder()
    : FakeCellGridMan({3, 4, 15, 19, 16, 5, 6, 17, 30},
                      {CDNCell_Order::Class(), CDNCell_Order::Class(), CDNCell_Hoga::Class(), CDNCell_Hoga::Class(),
                       CDNCell_Hoga::Class(), CDNCell_Order::Class(), CDNCell_Order::Class(), CDNCell_Jango::Class(),
                       CDNCell_X::Class()})
{
    FillPrices(10000, 11900, 100);
}
