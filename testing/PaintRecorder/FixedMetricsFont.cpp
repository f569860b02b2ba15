#include "FixedMetricsFont.h"

#include <QByteArray>
#include <QDataStream>
#include <QFontDatabase>
#include <QIODevice>
#include <QList>
#include <QPair>

namespace {

// Font units: 1200 to the em, so that at 12 pixels every measure is a whole pixel.
constexpr int kUnitsPerEm = 1200;
constexpr int kAdvance = 600;
constexpr int kAscent = 1000;
constexpr int kDescent = 200;

const QString kFamily = QStringLiteral("Kavra Test Fixed");

// The characters mapped, one glyph each (glyph 0 is the missing-character box).
const QList<QPair<quint32, quint32>> kRanges = {{0x20, 0xD7FF}, {0xE000, 0xFFFD}};

class Writer {
public:
    Writer() : m_stream(&m_bytes, QIODevice::WriteOnly) { m_stream.setByteOrder(QDataStream::BigEndian); }
    Writer& u16(quint32 v)
    {
        m_stream << quint16(v);
        return *this;
    }
    Writer& i16(int v)
    {
        m_stream << qint16(v);
        return *this;
    }
    Writer& u32(quint32 v)
    {
        m_stream << v;
        return *this;
    }
    Writer& zeros(int n)
    {
        for (int i = 0; i < n; ++i)
            m_stream << quint8(0);
        return *this;
    }
    Writer& bytes(const QByteArray& b)
    {
        m_stream.writeRawData(b.constData(), int(b.size()));
        return *this;
    }
    QByteArray data() const { return m_bytes; }

private:
    QByteArray m_bytes;
    QDataStream m_stream;
};

int GlyphCount()
{
    int count = 1;
    for (const auto& range : kRanges)
        count += int(range.second - range.first + 1);
    return count;
}

QByteArray Cmap()
{
    Writer w;
    w.u16(0).u16(2).u16(0).u16(4).u32(20).u16(3).u16(10).u32(20);
    w.u16(12).u16(0).u32(16 + 12 * quint32(kRanges.size())).u32(0).u32(quint32(kRanges.size()));
    quint32 glyph = 1;
    for (const auto& range : kRanges) {
        w.u32(range.first).u32(range.second).u32(glyph);
        glyph += range.second - range.first + 1;
    }
    return w.data();
}

// Glyph 0: a box; every other glyph has no outline.
QByteArray Glyf()
{
    Writer w;
    w.i16(1).i16(50).i16(0).i16(550).i16(kAscent - 100);
    w.u16(3).u16(0);
    for (int i = 0; i < 4; ++i)
        w.bytes(QByteArray(1, char(0x01)));
    w.i16(50).i16(0).i16(500).i16(0);
    w.i16(0).i16(kAscent - 100).i16(0).i16(-(kAscent - 100));
    w.zeros(2);
    return w.data();
}

QByteArray Loca(int glyphs, int boxLength)
{
    Writer w;
    w.u16(0);
    for (int i = 0; i < glyphs; ++i)
        w.u16(boxLength / 2);
    return w.data();
}

QByteArray Head()
{
    Writer w;
    w.u32(0x00010000).u32(0x00010000).u32(0).u32(0x5F0F3CF5).u16(0x000B).u16(kUnitsPerEm);
    w.zeros(16);
    w.i16(0).i16(-kDescent).i16(kAdvance).i16(kAscent);
    w.u16(0).u16(8).i16(2).i16(0).i16(0);
    return w.data();
}

QByteArray Hhea()
{
    Writer w;
    w.u32(0x00010000).i16(kAscent).i16(-kDescent).i16(0).u16(kAdvance).i16(0).i16(0).i16(kAdvance);
    w.i16(1).i16(0).i16(0).zeros(8).i16(0).u16(1);
    return w.data();
}

QByteArray Hmtx(int glyphs)
{
    Writer w;
    w.u16(kAdvance).i16(0);
    w.zeros(2 * (glyphs - 1));
    return w.data();
}

QByteArray Maxp(int glyphs)
{
    Writer w;
    w.u32(0x00010000).u16(glyphs).u16(4).u16(1).u16(0).u16(0).u16(2);
    w.zeros(18);
    return w.data();
}

QByteArray Name()
{
    const QList<QPair<int, QString>> names = {
        {1, kFamily}, {2, QStringLiteral("Regular")}, {4, kFamily}, {6, QStringLiteral("KavraTestFixed")}};
    QByteArray strings;
    Writer w;
    w.u16(0).u16(names.size()).u16(6 + 12 * names.size());
    for (const auto& name : names) {
        QByteArray text;
        for (QChar c : name.second) {
            text.append(char(c.unicode() >> 8));
            text.append(char(c.unicode() & 0xFF));
        }
        w.u16(3).u16(1).u16(0x0409).u16(name.first).u16(text.size()).u16(strings.size());
        strings += text;
    }
    w.bytes(strings);
    return w.data();
}

QByteArray Post()
{
    Writer w;
    w.u32(0x00030000).u32(0).i16(-100).i16(50).u32(1).zeros(16);
    return w.data();
}

quint32 Checksum(QByteArray table)
{
    while (table.size() % 4)
        table.append('\0');
    quint32 sum = 0;
    for (int i = 0; i < table.size(); i += 4)
        sum += (quint32(quint8(table[i])) << 24) | (quint32(quint8(table[i + 1])) << 16) |
               (quint32(quint8(table[i + 2])) << 8) | quint32(quint8(table[i + 3]));
    return sum;
}

QByteArray BuildFont()
{
    const int glyphs = GlyphCount();
    const QByteArray glyf = Glyf();
    // Tags in ascending order, as the table directory wants them.
    const QList<QPair<QByteArray, QByteArray>> tables = {
        {"cmap", Cmap()},         {"glyf", glyf},         {"head", Head()},     {"hhea", Hhea()},     {"hmtx", Hmtx(glyphs)},
        {"loca", Loca(glyphs, int(glyf.size()))}, {"maxp", Maxp(glyphs)}, {"name", Name()}, {"post", Post()},
    };
    Writer w;
    const int count = int(tables.size());
    w.u32(0x00010000).u16(count).u16(128).u16(3).u16(count * 16 - 128);
    quint32 offset = 12 + 16 * quint32(count);
    for (const auto& table : tables) {
        w.bytes(table.first).u32(Checksum(table.second)).u32(offset).u32(quint32(table.second.size()));
        offset += (quint32(table.second.size()) + 3) & ~3u;
    }
    for (const auto& table : tables) {
        w.bytes(table.second);
        w.zeros(int((4 - table.second.size() % 4) % 4));
    }
    return w.data();
}

} // namespace

QString FixedMetricsFontFamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFontFromData(BuildFont());
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}
