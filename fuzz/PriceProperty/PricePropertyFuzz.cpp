// A "PriceProperty.inf" of any bytes, as a user may edit it, read by a chart pane (the panes
// live for the process): a price kind reads its settings (or its defaults) into the price
// object, an empty type code becoming "-1"; written back from what was read and read again,
// the settings stay the same, and so do the compare and cycle bases (the cycle base never
// with a base index; one of the three an input, the bytes' sum picks it); written again, the file holds the same bytes. Seeds:
// the tests' files in code page 949 (made with iconv) and UTF-16LE.
#include "FuzzFileWrite.h"
#include "FuzzSupport.h"

#include "pane/CalcBlock.h"
#include "pane/DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartPaint/BasicBlock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kLastKind = 19;

struct Settings {
    int propertySlots[21];
    int candleType, barType, lineType, autoBand, bandSize, bandMax, kagi, calcType, calcSize;
    double calcRatio;
    int angleSquare, priceLine;
};

// A pane of screen "0101" over the folder, with a price object in block 0 and in the
// special-chart slot, set as the bytes ask.
class Pane {
public:
    explicit Pane(const QString& folder)
    {
        pane.SetPathChtUser(folder);
        pane.SetChtTRNumber(QStringLiteral("0101"));
        pane.SetBaseCodeMarket(QStringLiteral("34"));
        price = new CObjectIndex(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
        pane.CreateDrawBlock(0, 0)->AddChartObject(price);
        special = new CObjectIndex(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
        pane.CreateCalcBlock(0, 0)->AddChartObject(special);
    }

    // The period, frame and compare base an input asks for.
    void Set(int period, int frame, const tagCOMPAREBaseInfo& base)
    {
        pane.SetPacketPeriodType(period);
        pane.SetChartFrameType(frame);
        pane.GetDrawBlock(0)->SetCompareBaseInfo(base, 0);
    }

    Settings Read(int kind)
    {
        pane.LoadObjBasicInfo_Price(kind);
        const CObjectIndex& o = kind < 10 ? *price : *special;
        Settings s{};
        for (int i = 0; i < 21; ++i)
            s.propertySlots[i] = o.GetPrice_ObjPropertyInfo(i);
        s.candleType = o.GetObjCandleDataType();
        s.barType = o.GetObjUBarDataType();
        s.lineType = o.GetObjLineDataType();
        s.autoBand = o.IsAutoVolBand();
        s.bandSize = o.GetVolBandSize();
        s.bandMax = o.IsVolBandDrawMax();
        s.kagi = o.IsObjectKagiDraw();
        s.calcType = o.GetCalcObj_Type();
        s.calcSize = o.GetCalcObjI_Info();
        s.calcRatio = o.GetCalcObjD_Info();
        s.angleSquare = pane.IsPNFAngleSquare();
        s.priceLine = pane.IsMKProfie_PriceLine();
        return s;
    }

    // The chart record the settings give, written as the pane writes a kind.
    void Write(int kind, const Settings& s)
    {
        CProperty_BASE record;
        CProperty_PRICE& p = record.m_price;
        const int* v = s.propertySlots;
        p.m_upOutColor = COLORREF(v[0]), p.m_upInColor = COLORREF(v[1]), p.m_upFill = v[2];
        p.m_dnOutColor = COLORREF(v[3]), p.m_dnInColor = COLORREF(v[4]), p.m_dnFill = v[5];
        p.m_offOutColor = COLORREF(v[6]), p.m_offInColor = COLORREF(v[7]), p.m_offFill = v[8];
        p.m_lineColor = COLORREF(v[10]), p.m_lineStyle = v[11], p.m_lineWeight = v[12];
        p.m_gradation = v[13], p.m_scatterDraw = v[14];
        p.m_upDnOutColor = COLORREF(v[15]), p.m_upDnInColor = COLORREF(v[16]), p.m_upDnFill = v[17];
        p.m_dnUpOutColor = COLORREF(v[18]), p.m_dnUpInColor = COLORREF(v[19]), p.m_dnUpFill = v[20];
        p.m_dataType = kind == 2 ? s.barType : (kind == 0 || kind == 4 || kind == 5 || kind == 6) ? s.candleType : s.lineType;
        p.m_autoBand = s.autoBand, p.m_bandSize = s.bandSize, p.m_maxBand = s.bandMax, p.m_valueShow = s.kagi;
        p.m_calcType = s.calcType, p.m_calcSize = s.calcSize, p.m_calcRatio = s.calcRatio;
        p.m_angleSquare = s.angleSquare, p.m_profileTickChart = s.priceLine;
        FUZZ_CHECK(pane.SaveObjBasicInfo_Price(kind, &record) == 1);
    }

    CGlobalMemDC memDC{nullptr, CRect(0, 0, 200, 100)};
    CBasicBlock pane{nullptr, &memDC};
    CObjectIndex* price = nullptr;
    CObjectIndex* special = nullptr;
};

bool Same(const Settings& a, const Settings& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameBase(const tagCOMPAREBaseInfo& a, const tagCOMPAREBaseInfo& b)
{
    return a.nScaleType == b.nScaleType && a.nSecond == b.nSecond && a.nBaseIndex == b.nBaseIndex
           && a.nSettings == b.nSettings && std::memcmp(&a.dDateTime, &b.dDateTime, sizeof(double)) == 0;
}

// The entries of a folder other than "." and "..", and other than `kept` when it is given,
// read with the system's directory call into a buffer on the stack (opendir allocated and freed
// a buffer of 32 kB for each listing).
int OtherEntries(const std::string& folder, const char* kept)
{
    const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    FUZZ_CHECK(file >= 0);
    alignas(dirent64) char buffer[4096];
    int entries = 0;
    for (;;) {
        const ssize_t got = ::getdents64(file, buffer, sizeof buffer);
        FUZZ_CHECK(got >= 0);
        if (got == 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            const char* name = entry->d_name;
            if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 && !(kept && std::strcmp(name, kept) == 0))
                ++entries;
            at += entry->d_reclen;
        }
    }
    ::close(file);
    return entries;
}

// A user folder whose local folder of the screen holds no price style file, nor anything else,
// or (bytes given) only the price style file of those bytes (made once; an input's file is all
// it ever holds; the file removed or written over and the folder listed by their native paths,
// kept once: QDir's listing and QFile's look-ups were a seventh of an input's time).
QString FreshFolder(QTemporaryDir& root, const char* name, const QByteArray* bytes = nullptr)
{
    struct Folder {
        std::string name;
        QString folder;
        std::string local;
        std::string file;
    };
    static std::vector<Folder> made;
    auto known = std::find_if(made.begin(), made.end(), [name](const Folder& f) { return f.name == name; });
    if (known == made.end()) {
        const QString folder = root.filePath(QLatin1String(name));
        const QString local = folder + QStringLiteral("/Local0101");
        FUZZ_CHECK(QDir().mkpath(local));
        made.push_back({name, folder, QFile::encodeName(local).toStdString(),
                        QFile::encodeName(local + QStringLiteral("/PriceProperty.inf")).toStdString()});
        known = made.end() - 1;
    }
    if (bytes)
        FuzzWriteFile(known->file.c_str(), *bytes);
    else
        FUZZ_CHECK(::unlink(known->file.c_str()) == 0 || errno == ENOENT);
    FUZZ_CHECK(OtherEntries(known->local, bytes ? "PriceProperty.inf" : nullptr) == 0);
    return known->folder;
}

// The price style file a pane of that folder wrote.
QByteArray StyleFile(QTemporaryDir& root, const char* name)
{
    QFile file(root.filePath(QLatin1String(name)) + QStringLiteral("/Local0101/PriceProperty.inf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir root;
    FUZZ_CHECK(root.isValid());
    const QByteArray bytes = FuzzBytes(data, size);
    FreshFolder(root, "input", &bytes);
    const int period = int(size % 9);
    const int frame = size % 5 == 0 ? 3 : 0;
    // One reader an input (the bytes' sum picks it): the compare base, the cycle base, or a
    // price kind's settings. Each is read whole, whatever the input before left in the pane,
    // so the panes live for the process; every save replaces the file, so one reader an
    // input keeps the saves of an input to two.
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += data[i];
    const int part = int(sum % 3);
    const int kind = int((sum / 3) % (kLastKind + 1));
    static Pane panes[] = {Pane(root.filePath(QStringLiteral("input"))), Pane(root.filePath(QStringLiteral("second"))),
                           Pane(root.filePath(QStringLiteral("third")))};
    Pane &first = panes[0], &b = panes[1], &c = panes[2];

    first.Set(period, frame, tagCOMPAREBaseInfo());
    const tagCOMPAREBaseInfo compare = first.pane.LoadCompareBaseInfo();
    FreshFolder(root, "second");
    FreshFolder(root, "third");
    b.Set(period, frame, compare);
    c.Set(period, frame, compare);
    if (part == 0) {
        // The compare base: what the file holds, saved and loaded again, is what a second
        // save keeps.
        b.pane.SaveCompareBaseInfo(&compare);
        const tagCOMPAREBaseInfo compareB = b.pane.LoadCompareBaseInfo();
        c.pane.SaveCompareBaseInfo(&compareB);
        FUZZ_CHECK(SameBase(compareB, c.pane.LoadCompareBaseInfo()));
        FUZZ_CHECK(StyleFile(root, "third") == StyleFile(root, "second"));
    } else if (part == 1) {
        // The cycle base, the same way; it never has a base index.
        const tagCOMPAREBaseInfo cycle = first.pane.LoadCycleBaseInfo();
        FUZZ_CHECK(cycle.nBaseIndex == -1 && cycle.nSettings[1] == 0 && cycle.nSettings[3] == 0);
        b.pane.SaveCycleBaseInfo(&cycle);
        const tagCOMPAREBaseInfo cycleB = b.pane.LoadCycleBaseInfo();
        c.pane.SaveCycleBaseInfo(&cycleB);
        FUZZ_CHECK(SameBase(cycleB, c.pane.LoadCycleBaseInfo()));
        FUZZ_CHECK(StyleFile(root, "third") == StyleFile(root, "second"));
    } else {
        // The kind, as the compare chart's candle flag of the file has it.
        first.Set(period, frame, compare);
        const Settings read = first.Read(kind);
        FUZZ_CHECK(first.pane.GetBaseCodeGubun() == QStringLiteral("-1"));
        b.Write(kind, read);
        const Settings again = b.Read(kind);
        c.Write(kind, again);
        FUZZ_CHECK(Same(again, c.Read(kind)));
        FUZZ_CHECK(StyleFile(root, "third") == StyleFile(root, "second"));
    }
    return 0;
}
