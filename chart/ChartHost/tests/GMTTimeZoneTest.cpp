// The time zones of a chart frame and their list file: "GMTTime.ini" written by Python in
// code page 949 and UTF-16LE and read back with configparser, the comma rules, and the
// frame's shifts of its intraday records as zones are picked.

#include "ChartWndFixture.h"
#include "ExternalTool.h"
#include "GMTTimeList.h"

#include "ChartTitleBar.h"

#include "ChartKernel/PacketMemory.h"

#include <QDir>
#include <QFile>

namespace {

// Writes "GMTTime.ini" below <root>/Logic in the encoding and checks that configparser reads
// the same entries; the file's path.
QString WriteGMTFile(const QString& root, const QString& encoding, const QString& body)
{
    QDir(root).mkpath(QStringLiteral("Logic"));
    const QString path = root + QStringLiteral("/Logic/GMTTime.ini");
    const QString script = QStringLiteral(
        "import sys, configparser\n"
        "path, enc, body = sys.argv[1], sys.argv[2], sys.argv[3]\n"
        "data = body.replace('\\n', '\\r\\n').encode(enc)\n"
        "open(path, 'wb').write((b'\\xff\\xfe' if enc == 'utf-16-le' else b'') + data)\n"
        "p = configparser.ConfigParser(interpolation=None)\n"
        "p.read_string(open(path, 'rb').read().decode('utf-16' if enc == 'utf-16-le' else enc))\n"
        "print(p['TIME']['Count'])\n");
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3),
                                        {QStringLiteral("-c"), script, path, encoding, body});
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return path;
}

const QString kZones = QStringLiteral("[TIME]\n"
                                      "Count=5\n"
                                      "1=서울,9,KST\n"
                                      "2=런던,0,\n"
                                      "3=뉴욕,-5\n"
                                      "4=홍콩\n"
                                      "5=파리,1,CET\n");

} // namespace

TEST(GMTTimeList, CommaRulesInBothEncodings)
{
    QTemporaryDir dir;
    for (const char* encoding : {"cp949", "utf-16-le"}) {
        const QString file = WriteGMTFile(dir.path(), QString::fromLatin1(encoding), kZones);
        const QList<GMTTimeEntry> entries = ReadGMTTimeList(file);
        ASSERT_EQ(entries.size(), 5) << encoding;
        const QList<QPair<QString, int>> expected = {{QStringLiteral("서울"), 9},
                                                     {QStringLiteral("런던"), 0},
                                                     // Without the second comma the offset is 0.
                                                     {QStringLiteral("뉴욕"), 0},
                                                     // Without a comma even the name is empty.
                                                     {QString(), 0},
                                                     {QStringLiteral("파리"), 1}};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(entries[i].name, expected[i].first) << encoding << i;
            EXPECT_EQ(entries[i].offset, expected[i].second) << encoding << i;
        }
        EXPECT_EQ(GetGMTTimeName(file, 0), QStringLiteral("서울"));
        EXPECT_EQ(GetGMTTimeOffset(file, 4), 1);
        // An index at or beyond the count, or none, is the exchange's own zone.
        EXPECT_EQ(GetGMTTimeOffset(file, 5), kGMTExchangeZone);
        EXPECT_EQ(GetGMTTimeOffset(file, -1), kGMTExchangeZone);
    }
}

TEST(GMTTimeList, EmptyEntryEndsTheListAndNoFileGivesNothing)
{
    QTemporaryDir dir;
    const QString file = WriteGMTFile(dir.path(), QStringLiteral("cp949"),
                                      QStringLiteral("[TIME]\nCount=3\n1=도쿄,9,\n2=\n3=시드니,10,\n"));
    const QList<GMTTimeEntry> entries = ReadGMTTimeList(file);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].name, QStringLiteral("도쿄"));
    // The look-ups by index still read entry 3; the empty one gives offset 0.
    EXPECT_EQ(GetGMTTimeOffset(file, 1), 0);
    EXPECT_EQ(GetGMTTimeOffset(file, 2), 10);

    const QString missing = dir.path() + QStringLiteral("/none/GMTTime.ini");
    EXPECT_TRUE(ReadGMTTimeList(missing).isEmpty());
    EXPECT_EQ(GetGMTTimeName(missing, 0), QString());
    EXPECT_EQ(GetGMTTimeOffset(missing, 0), 0);
    EXPECT_EQ(GetGMTTimeOffset(missing, 7), 0);
    // A long value is cut where the readers' buffers end.
    const QString longFile = WriteGMTFile(dir.path(), QStringLiteral("cp949"),
                                          QStringLiteral("[TIME]\nCount=1\n1=") + QString(120, QLatin1Char('a')) +
                                              QStringLiteral(",3,\n"));
    EXPECT_EQ(ReadGMTTimeValue(longFile, 1).size(), 99);
    EXPECT_EQ(ReadGMTTimeList(longFile).at(0).offset, 0);
}

class GMTTimeZoneFrame : public ChartWndFixture {
protected:
    void SetUp() override
    {
        WriteGMTFile(folders.path() + QStringLiteral("/Sys"), QStringLiteral("cp949"),
                     QStringLiteral("[TIME]\nCount=3\n1=서울,9,\n2=파리,1,\n3=런던,0,\n"));
        ChartWndFixture::SetUp();
        pane->SetPacketPeriodType(2);
        AddBars({20261201090000, 20261201091000});
        pane->InitPacketSize(-1);
    }
    QList<double> Stamps() const
    {
        CPacketMemory* price = pane->GetPacket(ENPacketMemoryType(0));
        QList<double> stamps;
        for (int i = 0; i < pane->GetPacketTotSize(); ++i)
            stamps.append(price->GetValue(PDT_DATETIME, i));
        return stamps;
    }
    QString TitleZone() const { return frame->GetTitleBar()->GetMainGMTBaseName(); }
};

TEST_F(GMTTimeZoneFrame, PickingZonesShiftsIntradayRecords)
{
    wnd->SetMainGMTBaseTime(9);
    // No zone picked: the base is the current zone and nothing moves.
    EXPECT_EQ(wnd->GetGMTCurrent(), 9);
    EXPECT_EQ(wnd->GetGMTDiff(), 0);
    EXPECT_EQ(TitleZone(), QString());

    // Offset 9 on base 9 changes only the title.
    wnd->SetMainGMTTime(0, 9);
    EXPECT_EQ(TitleZone(), QStringLiteral("서울"));
    EXPECT_EQ(Stamps(), (QList<double>{20261201090000, 20261201091000}));

    // Offset 1 after 9 moves every record 8 hours earlier.
    wnd->SetMainGMTTime(1, 1);
    EXPECT_EQ(TitleZone(), QStringLiteral("파리"));
    EXPECT_EQ(Stamps(), (QList<double>{20261201010000, 20261201011000}));
    EXPECT_EQ(wnd->GetGMTDiff(), 1 - 9);
    EXPECT_EQ(wnd->GetGMTCurrent(), 1);

    // The same entry twice does nothing the second time, whatever offset comes with it.
    wnd->SetMainGMTTime(1, 0);
    EXPECT_EQ(Stamps(), (QList<double>{20261201010000, 20261201011000}));

    // 99 (the exchange row, the last row of the page) returns to the base zone; its name is empty.
    wnd->SetMainGMTTime(3, kGMTExchangeZone);
    EXPECT_EQ(Stamps(), (QList<double>{20261201090000, 20261201091000}));
    EXPECT_EQ(wnd->GetGMTDiff(), 0);
    EXPECT_EQ(wnd->GetGMTCurrent(), 9);
    EXPECT_EQ(TitleZone(), QString());
    // Real-time times follow the same difference: none now, -8 hours in the Paris zone.
    EXPECT_EQ(wnd->GetConvertGMTDateTime(20261201100000), 20261201100000);
    wnd->SetMainGMTTime(1, 1);
    EXPECT_EQ(wnd->GetConvertGMTDateTime(20261201100000), 20261201020000);
}

TEST_F(GMTTimeZoneFrame, DailyChartsAndBaseWithoutListKeepTheirTimes)
{
    pane->SetPacketPeriodType(4);
    wnd->SetMainGMTBaseTime(9);
    wnd->SetMainGMTTime(1, 1);
    EXPECT_EQ(Stamps(), (QList<double>{20261201090000, 20261201091000}));
    EXPECT_EQ(wnd->GetGMTDiff(), -8);

    // Without a zone list the base leaves the current zone at 0 and the difference at minus the base.
    QFile::remove(folders.path() + QStringLiteral("/Sys/Logic/GMTTime.ini"));
    MakeFrame();
    wnd->SetMainGMTBaseTime(9);
    EXPECT_EQ(wnd->GetGMTCurrent(), 0);
    EXPECT_EQ(wnd->GetGMTDiff(), -9);
    EXPECT_EQ(wnd->GetGMTDiff(), wnd->GetGMTCurrent() - wnd->GetGMTBase());
    // No zone is picked, so no time moves.
    EXPECT_EQ(wnd->GetConvertGMTDateTime(20261201100000), 20261201100000);
}

TEST_F(GMTTimeZoneFrame, RealTimeShiftIgnoresTheMachinesSummerTime)
{
    // The machine in New York on the night its clocks go forward: 02:30 does not exist there,
    // but the chart's times are the exchange's, moved by whole hours only.
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    setenv("TZ", "America/New_York", 1);
    tzset();
    wnd->SetMainGMTBaseTime(9);
    wnd->SetMainGMTTime(1, 1);
    const double before = wnd->GetConvertGMTDateTime(20260308103000);
    const double across = wnd->GetConvertGMTDateTime(20260309023000);
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    EXPECT_EQ(before, 20260308023000);
    EXPECT_EQ(across, 20260308183000);
}
