// The memory device contexts the chart painters draw through: the DIB's block, its BMP
// file, and the memory DC's pens, brushes and fonts.
#include "ChartKernel/DibDC.h"
#include "ChartKernel/GlobalMemDC.h"
#include "GdiTestSupport.h"
#include "TestText.h"

#include "platform/GdiColor.h"
#include "platform/GdiFont.h"
#include "platform/GdiPen.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <vector>

namespace {

// Compared whole, line break included, with the texts the spy collects, so a failing DIB has to
// show exactly this message and show it once.
const QString kGdiFailure = QStringLiteral("GDIMemory생성에 실패했습니다\n다른화면을닫고다시실행하세요");

// Joins two bytes low byte first, the way a DIB stores its 16-bit pixels: E0 03 in the block reads
// as 0x03E0. The offset counts bytes, not pixels, so pixel x of a row lies at the row's start + 2
// * x.
quint16 WordAt(const BYTE* block, size_t offset)
{
    return quint16(block[offset] | (block[offset + 1] << 8));
}

// Reads the picture side of the DIB, where y counts from the top, while GetBits starts with the
// bottom row. The mask drops the alpha byte that QImage::pixel returns, so results compare with
// plain 0xRRGGBB values.
QRgb PixelOf(const CDibDC& dib, int x, int y)
{
    return dib.GetHBitmap()->pixel(x, y) & 0xFFFFFF;
}

} // namespace

// A DIB row is rounded up to a multiple of four bytes: stride = (width * bitCount + 31) / 32 * 4.
// With 10 pixels at 24 bits that is 240 bits, 30 bytes, rounded to 32; 33 pixels at 1 bit need 5
// bytes and get 8.
TEST(DibDC, HeaderAndRowsFollowTheSizeAndBitCount)
{
    // The expected strides are written out instead of computed, so the test does not repeat the
    // formula it checks. The widths are chosen so that most rows need padding; 10 pixels at 32
    // bits fill their 40 bytes exactly.
    const struct {
        int width, bitCount;
        DWORD stride;
    } cases[] = {
        {10, 16, 20}, {10, 24, 32}, {10, 32, 40}, {10, 8, 12}, {10, 4, 8}, {10, 1, 4}, {33, 1, 8}, {1, 16, 4},
    };
    for (const auto& c : cases) {
        CDibDC dib(c.width, 5, c.bitCount);
        const BITMAPINFOHEADER* header = dib.GetHeader();
        EXPECT_EQ(header->biSize, 40u);
        EXPECT_EQ(header->biWidth, c.width);
        EXPECT_EQ(header->biHeight, 5);
        EXPECT_EQ(header->biPlanes, 1);
        EXPECT_EQ(header->biBitCount, c.bitCount);
        EXPECT_EQ(header->biCompression, BI_RGB);
        // The image size counts the padding too: 10 pixels at 24 bits and 5 rows give 32 * 5 = 160
        // bytes, not 150.
        EXPECT_EQ(header->biSizeImage, c.stride * 5) << c.width << " x " << c.bitCount;
        EXPECT_EQ(header->biClrUsed, 0u);
        ASSERT_NE(dib.GetDibCDC(), nullptr);
        // The result reads the other way round from the name: 0 is returned by a DIB that has its
        // pixels, 1 by one whose creation failed, as the resizing test shows.
        EXPECT_EQ(dib.IsDIBReady(), 0);
        // A new DIB is all zero bytes: black.
        const BYTE* bits = dib.GetBits();
        // The range runs over biSizeImage bytes, so the padding at the end of each row has to be
        // zero as well as the pixels.
        EXPECT_TRUE(std::all_of(bits, bits + header->biSizeImage, [](BYTE b) { return b == 0; }));
        EXPECT_EQ(PixelOf(dib, 0, 0), 0u);
    }
}

// Follows pixels both ways between the picture and the block: painting shows up in GetBits, and
// bytes given to SetBits show up in the picture. The three painted pixels sit in different rows
// and columns, so a flipped or mirrored block cannot pass.
TEST(DibDC, BlockIsTheSurfaceBottomUpInTheBitCount)
{
    CDibDC dib(4, 3, 16);
    QPainter* dc = dib.GetDibCDC();
    dc->fillRect(QRect(0, 0, 1, 1), QColor(255, 0, 0)); // top left
    dc->fillRect(QRect(3, 2, 1, 1), QColor(0, 0, 255)); // bottom right
    dc->fillRect(QRect(1, 1, 1, 1), QColor(0x13, 0x27, 0x39));
    // Fetched after the painting, because the block has to reflect what the painter drew.
    BYTE* bits = dib.GetBits();
    // Four pixels of two bytes fill 8 bytes exactly, so these rows have no padding.
    const size_t stride = 8;
    EXPECT_EQ(WordAt(bits, 2 * stride + 0), 0x7C00); // the top row is the last one
    EXPECT_EQ(WordAt(bits, 3 * 2), 0x001F);          // the bottom row the first
    // Each channel loses its low three bits: 0x13 gives 2, 0x27 gives 4 and 0x39 gives 7, which
    // pack to 0x0887. The middle row keeps its place when the rows are turned over.
    EXPECT_EQ(WordAt(bits, stride + 2), (0x13 >> 3 << 10) | (0x27 >> 3 << 5) | (0x39 >> 3));

    // Bytes written back: only the changed pixel changes; a colour 5-5-5 cannot hold stays.
    bits[0] = 0xE0; // green 0x03E0 at the bottom left
    // The high byte comes second, so bytes 0 and 1 together make the word 0x03E0, the five green
    // bits all set.
    bits[1] = 0x03;
    // The whole block goes back, 3 rows of 8 bytes, although one word in it differs.
    dib.SetBits(bits, 3 * stride);
    EXPECT_EQ(PixelOf(dib, 0, 2), 0x00FF00u);
    // The unchanged word 0x0887 has only five bits per channel; a picture rebuilt from it would
    // have red 0x10 here instead of 0x13. SetBits therefore has to leave a pixel alone when its
    // word has not changed.
    EXPECT_EQ(PixelOf(dib, 1, 1), 0x132739u);
    EXPECT_EQ(PixelOf(dib, 0, 0), 0xFF0000u);
    // From another buffer: words beyond the count keep the picture's values.
    std::vector<BYTE> words(4, 0xFF); // two white pixels at the start of the bottom row
    // The count is in bytes: 4 bytes cover two 16-bit pixels. The buffer is no longer than that,
    // so nothing past the count may be read from it.
    dib.SetBits(words.data(), 4);
    EXPECT_EQ(PixelOf(dib, 0, 2), 0xFFFFFFu);
    EXPECT_EQ(PixelOf(dib, 1, 2), 0xFFFFFFu);
    // Blue was painted at the end of this same row, beyond the four bytes given, and has to
    // survive.
    EXPECT_EQ(PixelOf(dib, 3, 2), 0x0000FFu);

    // 24 bits: blue, green, red.
    CDibDC wide(2, 1, 24);
    wide.GetDibCDC()->fillRect(QRect(1, 0, 1, 1), QColor(0x11, 0x22, 0x33));
    const BYTE* bgr = wide.GetBits();
    // Two pixels take 6 bytes and the row is padded to 8: three zero bytes of black, then 33 22 11
    // for the painted pixel, then two bytes of padding.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bgr), 8).toHex(), QByteArray("0000003322110000"));
}

// The pixels start at 58 because 14 bytes of file header and 40 of info header are followed by
// four zero bytes. The offset field, 3a, says so, and a change of the layout has to change both
// together.
TEST(DibDC, SaveWritesTheGoldenHeaderAndThePixelsAt58)
{
    QTemporaryDir dir;
    CDibDC dib(10, 10, 16);
    dib.GetDibCDC()->fillRect(QRect(0, 0, 10, 1), Qt::white);
    const QString path = dir.filePath(QStringLiteral("chart.bmp"));
    ASSERT_EQ(dib.Save(path), 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Ten rows of 20 bytes make the 200. A fatal check, because the slices below are meaningful
    // only at this length. The total, 258, is also the 0x102 in the file header's size field.
    ASSERT_EQ(bytes.size(), 58 + 200);
    const QByteArray golden = QByteArray::fromHex("424d02010000000000003a000000"
                                                  "280000000a0000000a00000001001000"
                                                  "00000000c80000000000000000000000"
                                                  "0000000000000000"
                                                  "00000000");
    EXPECT_EQ(bytes.left(58).toHex(), golden.toHex());
    // The file holds the block byte for byte, in the same bottom-up order, with no conversion on
    // the way.
    EXPECT_EQ(bytes.mid(58), QByteArray(reinterpret_cast<const char*>(dib.GetBits()), 200));
    // Row 9 of the file is the top row of the picture. White in 5-5-5 is 0x7FFF, written low byte
    // first as ff 7f.
    EXPECT_EQ(bytes.mid(58 + 9 * 20, 20).toHex(), QByteArray("ff7f").repeated(10)) << "the white top row is the last";

    // Both failures are reported by the return value alone: an empty path gives 0, and so does a
    // directory that does not exist, which Save does not create.
    EXPECT_EQ(dib.Save(QString()), 0);
    EXPECT_EQ(dib.Save(dir.filePath(QStringLiteral("missing/chart.bmp"))), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/chart.bmp"))));
}

// Shifts move values within the block and leave the places nothing moves into as they were; they
// are not cleared. Column and row numbers are coded into the bytes, so each expected text shows
// where a value came from.
TEST(DibDC, BytePointsAndShiftsOfAnEightBitPicture)
{
    // 6 x 3, rows of 8 bytes; the start block holds 10 * row + column.
    const auto start = [](CDibDC& dib) {
        // Three rows of 8 bytes. Columns 6 and 7 are padding and stay 0, so padding pulled into
        // the picture by a shift would show up as a wrong value.
        std::vector<BYTE> bytes(24, 0);
        for (int row = 0; row < 3; ++row)
            for (int x = 0; x < 6; ++x)
                bytes[size_t(row * 8 + x)] = BYTE(10 * row + x);
        dib.SetBits(bytes.data(), 24);
    };
    // Writes the block in memory order, so the first group of numbers is the bottom row of the
    // picture. The padding is left out.
    const auto rows = [](CDibDC& dib) {
        QStringList text;
        const BYTE* bits = dib.GetBits();
        for (int row = 0; row < 3; ++row) {
            QStringList line;
            for (int x = 0; x < 6; ++x)
                line << QString::number(bits[row * 8 + x]);
            text << line.join(u',');
        }
        return text.join(u' ');
    };
    // Column x takes the value from x + dx, and memory row r the one from r - dy. With dx = 2 the
    // row 0,1,2,3,4,5 becomes 2,3,4,5,4,5: the last two columns have no source and keep theirs. In
    // "both", memory row 0 has no source row but is still shifted sideways. A shift of the full
    // width and height changes nothing.
    const struct {
        const char* name;
        int dx, dy;
        const char* after;
    } shifts[] = {
        {"left by 2", 2, 0, "2,3,4,5,4,5 12,13,14,15,14,15 22,23,24,25,24,25"},
        {"right by 2", -2, 0, "0,1,0,1,2,3 10,11,10,11,12,13 20,21,20,21,22,23"},
        {"up by 1", 0, 1, "0,1,2,3,4,5 0,1,2,3,4,5 10,11,12,13,14,15"},
        {"down by 1", 0, -1, "10,11,12,13,14,15 20,21,22,23,24,25 20,21,22,23,24,25"},
        {"both", 1, 1, "1,2,3,4,5,5 1,2,3,4,5,5 11,12,13,14,15,15"},
        {"too far", 6, 3, "0,1,2,3,4,5 10,11,12,13,14,15 20,21,22,23,24,25"},
    };
    for (const auto& c : shifts) {
        CDibDC dib(6, 3, 8);
        start(dib);
        // Each case starts from a fresh, newly filled DIB, since a shift overwrites values that
        // the next case would need.
        dib.ShiftDibData(c.dx, c.dy);
        EXPECT_EQ(s(rows(dib)), c.after) << c.name;
    }

    CDibDC dib(6, 3, 8);
    // The point's y counts from the top like the picture's, so y = 0 lands in the last of the
    // three memory rows.
    dib.SetMemDCPoint(1, 0, 200); // the top row is memory row 2
    dib.SetMemDCPoint(6, 0, 99);  // outside: nothing
    dib.SetMemDCPoint(0, -1, 99);
    EXPECT_EQ(s(rows(dib)), "0,0,0,0,0,0 0,0,0,0,0,0 0,200,0,0,0,0");
    EXPECT_EQ(PixelOf(dib, 1, 0), 0xC8C8C8u); // an 8-bit value is a grey level
}

// A painter pointer taken from the DIB stays good across a resize to the same size. A failed DIB
// has neither painter nor pixels, yet takes further calls and can be brought back by resizing.
TEST(DibDC, ResizingKeepsTheSectionForTheSameSizeAndFailsWithTheMessage)
{
    MessageBoxSpy boxes;
    CDibDC dib(8, 4, 16);
    QPainter* dc = dib.GetDibCDC();
    dc->fillRect(QRect(0, 0, 8, 4), Qt::white);
    dib.ResizeDib(8, 4, 0, 0); // same size, no fill: nothing changes
    EXPECT_EQ(PixelOf(dib, 2, 2), 0xFFFFFFu);
    dib.ResizeDib(8, 4, 1, 0); // same size: only cleared
    // Code that keeps the painter between draws relies on this: clearing at the same size must not
    // replace it.
    EXPECT_EQ(dib.GetDibCDC(), dc);
    EXPECT_EQ(PixelOf(dib, 2, 2), 0u);
    // The byte goes into the whole block; two bytes of 0xFF make the word 0xFFFF, which is white
    // in 5-5-5.
    dib.FillBits(char(0xFF));
    EXPECT_EQ(PixelOf(dib, 2, 2), 0xFFFFFFu);
    dib.ResizeDib(20, 2, 1, 0);
    EXPECT_EQ(dib.GetWidth(), 20);
    // 20 pixels of 2 bytes are 40 per row, times 2 rows.
    EXPECT_EQ(dib.GetHeader()->biSizeImage, 80u);
    EXPECT_EQ(dib.GetHBitmap()->size(), QSize(20, 2));
    dib.ResizeBitCount(24, 1, 0);
    // The size stays at 20 x 2. A row of 20 pixels at 24 bits is 60 bytes, already a multiple of
    // four.
    EXPECT_EQ(dib.GetHeader()->biSizeImage, 2 * 60u);
    EXPECT_TRUE(boxes.texts.isEmpty());

    // Sizes and depths no DIB section takes: the message, and no pixels until a resize works.
    for (const auto& [width, height, bits] : {std::tuple{0, 4, 16}, std::tuple{4, 4, 7}, std::tuple{100000, 100000, 32}}) {
        // Emptied for each case, so the comparison below sees just the message of this one
        // constructor.
        boxes.texts.clear();
        CDibDC failed(width, height, bits);
        EXPECT_EQ(boxes.texts, QStringList{kGdiFailure}) << width << " " << bits;
        EXPECT_EQ(failed.GetDibCDC(), nullptr);
        EXPECT_EQ(failed.GetBits(), nullptr);
        EXPECT_EQ(failed.IsDIBReady(), 1);
        EXPECT_EQ(failed.Save(QStringLiteral("/tmp/never.bmp")), 0);
        // Without pixels, the shift and the point have nothing to write to and must return
        // quietly; there is no result to check, only that the test goes on.
        failed.ShiftDibData(1, 1);
        failed.SetMemDCPoint(0, 0, 1);
        // The two resizes cover different failures: the first replaces a bad size, the second a
        // bad bit count such as 7, which a new size alone does not cure.
        failed.ResizeDib(3, 3, 1, 0);
        failed.ResizeBitCount(16, 1, 0);
        EXPECT_NE(failed.GetDibCDC(), nullptr);
    }
}

namespace {

// What the memory DC holds after a sequence of calls, named: "stock" the DC's first pen,
// "own0" the constructor's pen, "set1", "set2" the pens of SetMemDCPen by order, "A" and
// "B" the caller's pens, "null" the stock null pen, "-" nothing.
struct PenState {
    // Three views of the books: the pen the DC draws with, the pen the memory DC made and has to
    // delete, and the pen it remembers for going back.
    std::string selected, owned, saved;
    int pensAlive = 0; // the memory DC's own pens not deleted
    // Compares the four fields together, so one EXPECT_EQ checks a whole state.
    bool operator==(const PenState&) const = default;
};

// GoogleTest finds this operator by the argument's type and uses it to print both states when a
// case fails.
std::ostream& operator<<(std::ostream& out, const PenState& state)
{
    return out << "selected " << state.selected << ", owned " << state.owned << ", saved " << state.saved << ", "
               << state.pensAlive << " own pens";
}

// Each step is one call in PenBookkeeping::Run. SelectUnmade passes a pen object for which no pen
// was ever created, which the memory DC has to refuse.
enum Step { SelectA, SelectB, SelectUnmade, Set, Release, SelectNullStock, SetNull, Clear };

// Drives one memory DC through a sequence of steps and reports its pens by name instead of by
// address, so the expected states can be written as text. Use a new object for each sequence, as
// the names and the pen count build up.
class PenBookkeeping {
public:
    PenBookkeeping() : m_mem(nullptr, CRect(0, 0, 8, 8))
    {
        m_names[GetStockObject(BLACK_PEN)] = "stock";
        m_names[GetStockObject(NULL_PEN)] = "null";
        m_names[&m_a] = "A";
        m_names[&m_b] = "B";
        m_names[m_mem.GetMemDCPen()] = "own0";
        // Taken after the stock pens were asked for and the caller's pens were made, so none of
        // these show up in the count. Subtracting 1 leaves the constructor's pen in it, and a
        // newly built object reports one own pen.
        m_baseline = CGdiObject::GetLiveCount(OBJ_PEN) - 1; // the constructor's pen
    }

    void Run(Step step)
    {
        switch (step) {
        case SelectA:
            m_mem.SelectMemDCPen(&m_a);
            break;
        case SelectB:
            m_mem.SelectMemDCPen(&m_b);
            break;
        case SelectUnmade:
            m_mem.SelectMemDCPen(&m_unmade);
            break;
        case Set:
            m_mem.SetMemDCPen(PS_SOLID, 2, RGB(255, 0, 0));
            // The name is assigned, not inserted, because a new pen may get the address of one
            // just deleted; the old name must then give way.
            m_names[m_mem.GetMemDCPen()] = "set" + std::to_string(++m_made);
            break;
        case Release:
            m_mem.ReleaseMemDCPen();
            break;
        case SelectNullStock:
            m_mem.SelectMemDCStockObject(NULL_PEN);
            break;
        case SetNull:
            m_mem.SetNullDCPen();
            break;
        case Clear:
            m_mem.ClearMemDC();
            break;
        }
    }

    PenState State() const
    {
        // The count is a difference from the baseline: a pen left undeleted after a second
        // SetMemDCPen would make it 2 where the cases expect 1.
        return {Name(m_mem.GetDib()->GetCurrentObject(OBJ_PEN)), Name(m_mem.GetMemDCPen()), Name(m_mem.GetSavedPen()),
                CGdiObject::GetLiveCount(OBJ_PEN) - m_baseline};
    }

private:
    // Addresses are only looked up here, never followed, so a name may outlast its pen. A pen
    // nobody registered comes out as "?", which matches no expected state.
    std::string Name(const CGdiObject* object) const
    {
        if (!object)
            return "-";
        const auto found = m_names.find(object);
        return found == m_names.end() ? "?" : found->second;
    }

    CPen m_a{PS_SOLID, 1, RGB(0, 0, 255)};
    CPen m_b{PS_DOT, 1, RGB(0, 255, 0)};
    CPen m_unmade;
    // Declared after the caller's pens, so it is destroyed before them: a pen must not go while
    // the memory DC may still have it selected.
    CGlobalMemDC m_mem;
    std::map<const CGdiObject*, std::string> m_names;
    int m_made = 0;
    int m_baseline = 0;
};

} // namespace

// One rule fits the rows that select or set a pen: if the pen being replaced is not the memory
// DC's own, it becomes the saved one. After SelectA and SelectB, A is saved; after the first
// SelectA the saved pen is still the stock one, as own0 was replaced. Release deletes the own pen
// and selects the stock pen.
TEST(GlobalMemDC, SelectionBookkeepingFollowsEachCallSequence)
{
    const struct {
        const char* name;
        std::vector<Step> steps;
        PenState after;
        int messages;
    } cases[] = {
        {"constructed", {}, {"own0", "own0", "stock", 1}, 0},
        {"set twice, release", {Set, Set, Release}, {"stock", "-", "-", 0}, 0},
        {"caller's pen, release", {SelectA, Release}, {"stock", "-", "-", 0}, 0},
        {"two caller's pens: the first is saved", {SelectA, SelectB}, {"B", "own0", "A", 1}, 0},
        {"caller's pen, then set", {SelectA, Set}, {"set1", "set1", "A", 1}, 0},
        {"set, caller's pen, set", {Set, SelectA, Set}, {"set2", "set2", "A", 1}, 0},
        {"stock null pen: no bookkeeping", {SelectNullStock}, {"null", "own0", "stock", 1}, 0},
        {"null pen, release", {SetNull, Release}, {"stock", "-", "-", 0}, 0},
        {"clear", {Clear}, {"stock", "-", "-", 0}, 0},
        {"clear after a caller's pen", {SelectA, Clear}, {"stock", "-", "-", 0}, 0},
        {"unmade pen: the message, nothing changes", {SelectUnmade}, {"own0", "own0", "stock", 1}, 1},
        {"release twice", {Release, Release}, {"stock", "-", "-", 0}, 0},
        {"release, then set", {Release, Set}, {"set1", "set1", "stock", 1}, 0},
    };
    for (const auto& c : cases) {
        // Spy and memory DC are new for each case, the spy first, so a message from the
        // constructor would be counted too.
        MessageBoxSpy boxes;
        PenBookkeeping pens;
        for (Step step : c.steps)
            pens.Run(step);
        EXPECT_EQ(pens.State(), c.after) << c.name;
        EXPECT_EQ(boxes.texts.size(), c.messages) << c.name;
        if (c.messages) {
            EXPECT_EQ(s(boxes.texts.value(0)), "Fatial Error MemoryDC - SelectMemDCPen Error") << c.name;
        }
    }
}

// Checks two things side by side: the objects recorded as selected or saved, and the brush, pen
// and font the QPainter really draws with. The counts around the inner block then show that no
// object is left over.
TEST(GlobalMemDC, BrushesAndFontsKeepTheSameBooksAndThePainterFollows)
{
    MessageBoxSpy boxes;
    GetStockObject(WHITE_PEN); // the stock objects live for the process
    const int before = CGdiObject::GetLiveCount();
    {
        CGlobalMemDC mem(nullptr, CRect(0, 0, 8, 8));
        QPainter* dc = mem.GetDibCDC();
        EXPECT_EQ(mem.GetSavedBrush(), GetStockObject(WHITE_BRUSH));
        EXPECT_EQ(mem.GetSavedFont(), GetStockObject(SYSTEM_FONT));
        mem.SetMemDCBrush(RGB(0, 0, 255));
        EXPECT_EQ(dc->brush().color(), QColor(0, 0, 255));
        // Lives in this block and is destroyed before the memory DC, as it is declared later. The
        // calls below take it out of the DC again well before that.
        CBrush caller(RGB(0, 255, 0));
        mem.SelectMemDCBrush(&caller);
        EXPECT_EQ(dc->brush().color(), QColor(0, 255, 0));
        mem.SetNullDCBrush();
        EXPECT_EQ(dc->brush().style(), Qt::NoBrush);
        mem.ReleaseMemDCBrush();
        // The release ends at the white stock brush that was saved first, although a caller's
        // brush and the null brush were selected on the way.
        EXPECT_EQ(mem.GetDib()->GetCurrentObject(OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
        EXPECT_EQ(mem.GetMemDCBrush(), nullptr);

        mem.SetMemDCPen(PS_DOT, 1, RGB(255, 0, 0));
        EXPECT_EQ(dc->pen().color(), QColor(255, 0, 0));
        EXPECT_EQ(dc->pen().style(), Qt::DotLine);
        mem.SetNullDCPen();
        EXPECT_EQ(dc->pen().style(), Qt::NoPen);

        CFont unmade;
        mem.SelectMemDCFont(&unmade);
        // No stock object has this index. Like the unmade font above, it brings one message and no
        // change of font.
        mem.SelectMemDCStockObject(99);
        EXPECT_EQ(boxes.texts, (QStringList{"Fatial Error MemoryDC - SelectMemDCFont Error",
                                            "Fatial Error MemoryDC - SelectMemDCStockObject Error"}));
        mem.SetMemDCFont(QStringLiteral("굴림"), 9, FW_BOLD, 0, 0, 0);
        // 9 points are 12 pixels at 96 dots per inch: 9 * 96 / 72.
        EXPECT_EQ(dc->font().pixelSize(), 12);
        EXPECT_EQ(dc->font().weight(), QFont::Bold);
        EXPECT_EQ(dc->font().styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
        const TEXTMETRIC metrics = mem.GetMemDCTextMetrics();
        EXPECT_EQ(metrics.tmWeight, FW_BOLD);
        // The text height spans the whole line cell, which is taller than the 12 pixels of the
        // character size.
        EXPECT_GT(metrics.tmHeight, 12);
    }
    // Read after the closing brace, when the memory DC's destructor has run and the caller's brush
    // and unmade font are gone too.
    EXPECT_EQ(CGdiObject::GetLiveCount(), before) << "every object the memory DC made is deleted";
}

// At 96 the heights are points * 96 / 72, rounded: 20 points give 26.67 and so 27. At 120 they do
// not follow that formula: 20 points would give 33, but 25 is expected. Nine points give 12 at
// both.
TEST(GlobalMemDC, FontHeightsFromPointsAtBothPixelDensities)
{
    const struct {
        int dpi, points, height;
    } heights[] = {{96, 9, -12}, {120, 9, -12}, {96, 20, -27}, {120, 20, -25}, {120, 12, -15}, {96, 12, -16}};
    for (const auto& h : heights) {
        CGlobalMemDC mem(nullptr, CRect(0, 0, 4, 4));
        // The density is set on the image under the painter, before any height is asked for, since
        // the conversion has to use it. The cast relies on the memory DC painting on a QImage.
        SetImageDpi(*static_cast<QImage*>(mem.GetDibCDC()->device()), h.dpi);
        EXPECT_EQ(mem.FontHeightOfPoints(h.points), h.height) << h.points << " points at " << h.dpi;
        mem.SetMemDCFont(QStringLiteral("굴림"), h.points, FW_NORMAL, 0, 0, 0);
        EXPECT_EQ(mem.GetMemDCLogFont().lfHeight, h.height);
        // A negative LOGFONT height is a character height, so its size without the sign is the
        // painter's pixel size.
        EXPECT_EQ(mem.GetDibCDC()->font().pixelSize(), -h.height);
    }

    CGlobalMemDC mem(nullptr, CRect(0, 0, 4, 4));
    // The constructor's font: 12 points, Hangul, "굴림".
    LOGFONT made = mem.GetMemDCLogFont();
    EXPECT_EQ(made.lfHeight, -16);
    EXPECT_EQ(made.lfWeight, FW_NORMAL);
    EXPECT_EQ(made.lfCharSet, HANGEUL_CHARSET);
    EXPECT_EQ(LogFontFaceName(made), QStringLiteral("굴림"));

    // The number of arguments decides what they mean. With five, 45 is the angle and 1 the
    // underline; with six, as for Arial below, the fourth is italic and the fifth the angle; with
    // seven, the fourth is the angle again and the last the strikeout.
    mem.SetMemDCFont(QStringLiteral("굴림"), 9, 700, 45, 1);
    made = mem.GetMemDCLogFont();
    EXPECT_EQ(made.lfCharSet, HANGEUL_CHARSET);
    // Angles are given in degrees and stored in tenths. This form leaves the orientation at 0,
    // while the seven-argument one sets it to the same 300 as the escapement.
    EXPECT_EQ(made.lfEscapement, 450);
    EXPECT_EQ(made.lfOrientation, 0);
    EXPECT_EQ(made.lfUnderline, 1);
    mem.SetMemDCFont(QStringLiteral("Arial"), 9, 400, 1, 90, 0);
    made = mem.GetMemDCLogFont();
    // The character set goes by the face: the Korean face gets the Hangul set, Arial the default
    // one.
    EXPECT_EQ(made.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(made.lfItalic, 1);
    EXPECT_EQ(made.lfEscapement, 900);
    mem.SetMemDCFont(QStringLiteral("굴림"), 9, 400, 30, 0, 0, 1);
    made = mem.GetMemDCLogFont();
    EXPECT_EQ(made.lfEscapement, 300);
    EXPECT_EQ(made.lfOrientation, 300);
    EXPECT_EQ(made.lfStrikeOut, 1);
    LOGFONT given{};
    given.lfHeight = 10; // points
    given.lfWeight = 600;
    given.lfQuality = 3;
    SetLogFontFaceName(given, QStringLiteral("돋움"));
    // A LOGFONT passed in holds points in its height, as a positive number; 10 * 96 / 72 is 13.33,
    // stored as -13. Weight, quality and face pass through as given.
    mem.SetMemDCFont(given);
    made = mem.GetMemDCLogFont();
    EXPECT_EQ(made.lfHeight, -13);
    EXPECT_EQ(made.lfWeight, 600);
    EXPECT_EQ(made.lfQuality, 3);
    EXPECT_EQ(LogFontFaceName(made), QStringLiteral("돋움"));
}

// Walks one memory DC through its life: sizes taken and refused, the ways to copy to the window,
// and at last a DIB that cannot be made. The order matters, as each part starts from the size,
// region and picture the one before left.
TEST(GlobalMemDC, SizesRegionsAndTheDrawForms)
{
    MessageBoxSpy boxes;
    QImage window(40, 30, QImage::Format_RGB32);
    window.fill(Qt::white);
    // Declared before the memory DCs, which draw to it when no target is given, so it outlives
    // them.
    QPainter windowDC(&window);

    CGlobalMemDC empty(&windowDC, CRect(0, 0, 0, 0));
    // An empty rectangle is raised to one pixel, as a DIB cannot have the size 0.
    EXPECT_EQ(empty.GetDib()->GetWidth(), 1);
    EXPECT_EQ(empty.GetDib()->GetHeight(), 1);
    EXPECT_EQ(empty.GetBitCount(), 16);
    EXPECT_EQ(empty.GetLastSize(), CSize(1, 1));
    EXPECT_EQ(empty.m_rcRegion, CRect(0, 0, 1, 1));

    CGlobalMemDC mem(&windowDC, CRect(0, 0, 20, 10));
    EXPECT_EQ(mem.ResizeMemDC(800, 600), 1);
    QPainter* dc = mem.GetDibCDC();
    dc->fillRect(QRect(0, 0, 800, 600), Qt::white);
    EXPECT_EQ(mem.ResizeMemDC(800, 600), 1);
    EXPECT_EQ(mem.GetDibCDC(), dc) << "the same size keeps the DIB";
    EXPECT_EQ(mem.GetMemDCHBitmap()->pixel(5, 5) & 0xFFFFFF, 0u) << "and clears it";
    EXPECT_EQ(mem.m_rcRegion, CRect(0, 0, 800, 600));
    // A width or height of 0 is refused with 0, and the DIB and region stay at 800 x 600.
    EXPECT_EQ(mem.ResizeMemDC(0, 600), 0);
    EXPECT_EQ(mem.ResizeMemDC(10, 20, 0, 600), 0);
    EXPECT_EQ(mem.GetDib()->GetWidth(), 800);
    EXPECT_EQ(mem.m_rcRegion, CRect(0, 0, 800, 600));
    EXPECT_EQ(mem.ResizeMemDC(5, 5, 30, 20), 1);
    EXPECT_EQ(mem.m_rcRegion, CRect(5, 5, 30, 20));
    // The last two numbers serve both as the region's right and bottom edge and as the DIB's size:
    // 30 x 20, not the 25 x 15 between the corners. Points of the region can thus be used directly
    // as points of the picture.
    EXPECT_EQ(mem.GetLastSize(), CSize(30, 20));

    // A copy puts the picture under the rectangle at the same place of the target.
    mem.GetDibCDC()->fillRect(QRect(0, 0, 30, 20), QColor(255, 0, 0));
    mem.DrawDC(&windowDC, CRect(2, 2, 6, 6), 1);
    EXPECT_EQ(window.pixel(3, 3) & 0xFFFFFF, 0xFF0000u);
    // Just outside the copied rectangle, which ends before 6, the window is still white.
    EXPECT_EQ(window.pixel(7, 7) & 0xFFFFFF, 0xFFFFFFu);
    mem.SetMemDCRegion(10, 0, 12, 2);
    // With no arguments, the region set above is copied to the painter given to the constructor.
    mem.DrawDC();
    EXPECT_EQ(window.pixel(11, 1) & 0xFFFFFF, 0xFF0000u);
    mem.DrawPartDC(CRect(20, 0, 22, 2));
    EXPECT_EQ(window.pixel(21, 1) & 0xFFFFFF, 0xFF0000u);
    // keep 0: resized to the rectangle and cleared before the copy.
    mem.DrawDC(&windowDC, CRect(0, 0, 4, 4), 0);
    EXPECT_EQ(mem.GetDib()->GetWidth(), 4);
    EXPECT_EQ(window.pixel(3, 3) & 0xFFFFFF, 0u);
    EXPECT_TRUE(boxes.texts.isEmpty());

    // A bit count the DIB cannot take: the message, then no DC; the painters draw nothing.
    mem.ResizeBitCount(33);
    // 33 is turned down before it reaches the DIB: the old count stays and no message appears. 7
    // does reach it and fails there, which accounts for the single message below.
    EXPECT_EQ(mem.GetBitCount(), 16);
    mem.ResizeBitCount(7);
    EXPECT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(mem.GetDibCDC(), nullptr);
    CPen* owned = mem.GetMemDCPen();
    mem.SetMemDCPen(PS_SOLID, 1, RGB(1, 2, 3));
    // Without a DC no pen is made, and the one already owned is neither deleted nor replaced.
    EXPECT_EQ(mem.GetMemDCPen(), owned);
    mem.DrawDC(&windowDC, CRect(0, 0, 4, 4), 1);

    // Built without a rectangle, it has no DIB, and resizing does not give it one. The other calls
    // do nothing.
    CGlobalMemDC none;
    EXPECT_EQ(none.GetDibCDC(), nullptr);
    EXPECT_EQ(none.ResizeMemDC(10, 10), 0);
    none.SetMemDCPen(PS_SOLID, 1, 0);
    EXPECT_EQ(none.GetMemDCPen(), nullptr);
    none.DrawDC();
}

// Guards against a shortcut that skips the work when the same pen, brush or font is asked for
// twice: it is right only if nothing else changed the painter or the selection in between.
TEST(GlobalMemDC, APenOrFontAskedForAgainIsTheOneSelectingItAnewGives)
{
    // Each case asks for the pen, brush and font, changes the painter's (or the DC's choice)
    // or not, and asks for the same again: the painter then has what a memory DC that never
    // drew before has after asking once.
    const struct {
        const char* name;
        std::function<void(CGlobalMemDC&, QPainter&)> between;
    } cases[] = {
        {"nothing between", [](CGlobalMemDC&, QPainter&) {}},
        {"the painter's pen, brush and font set beside the memory DC",
         [](CGlobalMemDC&, QPainter& dc) {
             // Goes straight to the painter, so the memory DC is not told. Comparing the request
             // with its own last one is not enough here; the painter has to be looked at or set
             // again.
             dc.setPen(QPen(Qt::green, 3));
             dc.setBrush(QBrush(Qt::blue));
             dc.setFont(QFont(QStringLiteral("Serif"), 20));
         }},
        {"a caller's pen and a stock brush and font selected",
         [](CGlobalMemDC& mem, QPainter&) {
             // Static, because the pen is still selected when the lambda returns; a local one
             // would be destroyed while in use.
             static CPen caller(PS_DASH, 1, RGB(0, 0, 255));
             mem.SelectMemDCPen(&caller);
             mem.SelectMemDCStockObject(WHITE_BRUSH);
             mem.SelectMemDCStockObject(SYSTEM_FONT);
         }},
        {"null pen and brush",
         [](CGlobalMemDC& mem, QPainter&) {
             mem.SetNullDCPen();
             mem.SetNullDCBrush();
         }},
        {"another pen, brush and font asked for",
         [](CGlobalMemDC& mem, QPainter&) {
             mem.SetMemDCPen(PS_SOLID, 1, RGB(1, 2, 3));
             mem.SetMemDCBrush(RGB(4, 5, 6));
             mem.SetMemDCFont(QStringLiteral("굴림"), 12, FW_NORMAL, 0, 0, 0);
         }},
    };
    const auto ask = [](CGlobalMemDC& mem) {
        mem.SetMemDCPen(PS_DOT, 1, RGB(255, 0, 0));
        mem.SetMemDCBrush(RGB(0, 128, 255));
        mem.SetMemDCFont(QStringLiteral("굴림"), 9, FW_BOLD, 0, 0, 0);
    };
    // The reference: asked once, with nothing before it that could leave traces.
    CGlobalMemDC once(nullptr, CRect(0, 0, 8, 8));
    ask(once);
    const QPen pen = once.GetDibCDC()->pen();
    const QBrush brush = once.GetDibCDC()->brush();
    const QFont font = once.GetDibCDC()->font();
    for (const auto& c : cases) {
        CGlobalMemDC mem(nullptr, CRect(0, 0, 8, 8));
        QPainter& dc = *mem.GetDibCDC();
        ask(mem);
        c.between(mem, dc);
        ask(mem);
        EXPECT_EQ(dc.pen(), pen) << c.name;
        EXPECT_EQ(dc.brush(), brush) << c.name;
        EXPECT_EQ(dc.font(), font) << c.name;
        // Compared separately because QFont's equality ignores which attributes were set
        // explicitly, and those decide how the font combines with another one.
        EXPECT_EQ(dc.font().resolveMask(), font.resolveMask()) << c.name;
        // The painter may look right while the books are wrong, so the selected objects must also
        // be the memory DC's own.
        EXPECT_EQ(mem.GetDib()->GetCurrentObject(OBJ_PEN), mem.GetMemDCPen()) << c.name;
        EXPECT_EQ(mem.GetDib()->GetCurrentObject(OBJ_BRUSH), mem.GetMemDCBrush()) << c.name;
        EXPECT_EQ(mem.GetDib()->GetCurrentObject(OBJ_FONT), mem.GetMemDCFont()) << c.name;
    }
}

// One CFont is made over and over while its twin is always new. Any setting carried over from the
// description before shows up as a difference between the two.
TEST(FontObject, AFontMadeAgainFromADescriptionIsTheFontANewOneMakes)
{
    // One font made from each description in turn, each twice, beside a font made once from
    // it: the same font every time, whichever field changed (a cell height's font follows its
    // family's metrics and is always made again).
    const auto described = [](const QString& face, LONG height, LONG weight, BYTE italic = 0, LONG escapement = 0,
                              BYTE quality = DEFAULT_QUALITY, BYTE underline = 0, BYTE strikeOut = 0) {
        // Zeroed first, so the fields not set here are equal in all descriptions and cannot
        // disturb SameLogFont.
        LOGFONT d{};
        d.lfHeight = height;
        d.lfWeight = weight;
        d.lfItalic = italic;
        d.lfEscapement = escapement;
        d.lfOrientation = escapement;
        d.lfQuality = quality;
        d.lfUnderline = underline;
        d.lfStrikeOut = strikeOut;
        SetLogFontFaceName(d, face);
        return d;
    };
    // The first nine change one setting at a time, so a field forgotten in a comparison would
    // leave the earlier font in place. Then come a height of 0 and a positive one, which is a cell
    // height. The last repeats the first, after others have been in between.
    const LOGFONT descriptions[] = {
        described(QStringLiteral("굴림"), -12, FW_NORMAL),
        described(QStringLiteral("굴림"), -12, FW_BOLD),
        described(QStringLiteral("굴림"), -13, FW_BOLD),
        described(QStringLiteral("Arial"), -13, FW_BOLD),
        described(QStringLiteral("Arial"), -13, FW_BOLD, 1),
        described(QStringLiteral("Arial"), -13, FW_BOLD, 1, 900),
        described(QStringLiteral("Arial"), -13, FW_BOLD, 1, 900, NONANTIALIASED_QUALITY),
        described(QStringLiteral("Arial"), -13, FW_BOLD, 1, 900, NONANTIALIASED_QUALITY, 1),
        described(QStringLiteral("Arial"), -13, FW_BOLD, 1, 900, NONANTIALIASED_QUALITY, 1, 1),
        described(QStringLiteral("Arial"), 0, FW_NORMAL),
        described(QStringLiteral("Arial"), 14, FW_NORMAL),
        described(QStringLiteral("굴림"), -12, FW_NORMAL),
    };
    CFont font;
    for (const LOGFONT& d : descriptions) {
        CFont once;
        ASSERT_TRUE(once.CreateFontIndirect(&d));
        // The second round gives the same description again, where work could be skipped; the
        // result must not differ.
        for (int time = 0; time < 2; ++time) {
            ASSERT_TRUE(font.CreateFontIndirect(&d));
            LOGFONT kept{};
            ASSERT_TRUE(font.GetLogFont(&kept));
            EXPECT_TRUE(SameLogFont(kept, d)) << LogFontFaceName(d).toStdString() << " " << d.lfHeight;
            EXPECT_EQ(font.GetFont(), once.GetFont()) << LogFontFaceName(d).toStdString() << " " << d.lfHeight;
            EXPECT_EQ(font.GetFont().resolveMask(), once.GetFont().resolveMask()) << d.lfHeight;
        }
    }
}
