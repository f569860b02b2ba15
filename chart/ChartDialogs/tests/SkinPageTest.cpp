#include "ScreenPageTestSupport.h"

#include "ChartKernel/ChartMessages.h"

#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <array>

class SkinPage : public ScreenPageTestBase {
protected:
    static inline const QString kTr = QStringLiteral("0503");

// A system folder and a user folder (with the screen's local folder) in a fresh temporary
// folder.
struct Folders {
    Folders()
    {
        EXPECT_TRUE(dir.isValid());
        QDir().mkpath(system());
        QDir().mkpath(local());
    }
    QString system() const { return dir.filePath(QStringLiteral("sys")); }
    QString user() const { return dir.filePath(QStringLiteral("user")); }
    QString local() const { return dir.filePath(QStringLiteral("user/Local") + kTr); }
    QString systemSkins() const { return system() + QStringLiteral("/ChartSkins.inf"); }
    QString userSkins() const { return local() + QStringLiteral("/ChartSkins.inf"); }
    QString systemFrames() const { return system() + QStringLiteral("/FrameSkins.inf"); }
    QString userFrames() const { return user() + QStringLiteral("/FrameSkins.inf"); }

    QTemporaryDir dir;
};

static QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

static QJsonObject Section(const QString& path, const char* section)
{
    return ReadIni(path).value(QString::fromLatin1(section)).toObject();
}

static QString Value(const QJsonObject& section, const char* key)
{
    return section.value(QString::fromLatin1(key)).toString();
}

// A chart whose every skin field differs from the defaults and from the skins below, with
// a second Y layer, and fonts of the draw record and the layers apart.
static void PrepareChart(CProperty_BASE& chart)
{
    chart.m_yLayers.append();
    chart.m_draw.m_backgroundColor = 0xEEEEEE;
    chart.m_draw.m_textColor = 0x101010;
    chart.m_draw.m_fontName = QStringLiteral("바탕");
    chart.m_draw.m_fontSize = 10;
    chart.m_price.m_gridColor = 0x202020;
    chart.m_price.m_gridStyle = 3;
    chart.m_price.m_gridWeight = 4;
    chart.m_price.m_fontName = QStringLiteral("굴림체");
    chart.m_price.m_fontSize = 12;
    chart.m_price.m_fontWeight = 700;
    chart.m_price.m_upInColor = 0x303030;
    chart.m_price.m_dnInColor = 0x404040;
    chart.m_price.m_upDnInColor = 0x505050;
    chart.m_price.m_dnUpInColor = 0x606060;
    chart.m_price.m_lineColor = 0x707070;
    chart.m_price.m_upFill = 1;
    chart.m_price.m_dnUpFill = 1;
}

// What choosing a skin with these values writes into the chart.
static void ApplySkin(CProperty_BASE& p, COLORREF back, COLORREF text, COLORREF grid, int gridStyle, int gridWeight,
               std::array<COLORREF, 4> candles, std::array<BOOL, 4> fills, COLORREF line, const QString& font, int size,
               int weight, BOOL italic)
{
    p.m_draw.m_backgroundColor = back;
    p.m_draw.m_textColor = text;
    p.m_draw.m_fontName = font;
    p.m_draw.m_fontSize = size;
    p.m_draw.m_fontWeight = weight;
    p.m_draw.m_italic = italic;
    const auto axis = [&](auto& layer, COLORREF& layerBack) {
        layerBack = back;
        layer.m_textColor = text;
        layer.m_gridColor = grid;
        layer.m_gridStyle = gridStyle;
        layer.m_gridWeight = gridWeight;
        layer.m_fontName = font;
        layer.m_fontSize = size;
        layer.m_fontWeight = weight;
        layer.m_italic = italic;
    };
    axis(p.m_xLayer, p.m_xLayer.m_backgroundColor);
    axis(p.m_price, p.m_price.m_backColor);
    axis(p.m_yLayers[0], p.m_yLayers[0].m_backColor);
    CProperty_PRICE& price = p.m_price;
    price.m_upOutColor = price.m_upInColor = candles[0];
    price.m_dnOutColor = price.m_dnInColor = candles[1];
    price.m_upDnOutColor = price.m_upDnInColor = candles[2];
    price.m_dnUpOutColor = price.m_dnUpInColor = candles[3];
    price.m_upFill = fills[0];
    price.m_dnFill = fills[1];
    price.m_upDnFill = fills[2];
    price.m_dnUpFill = fills[3];
    price.m_lineColor = screen_page::UnchangedColour(p) = line;
}

// Every key of a saved entry from the chart of PrepareChart (with the background and text
// given).
static void ExpectSavedEntry(const QJsonObject& skins, int n, const QString& name, COLORREF back, COLORREF text)
{
    const auto key = [n](const char* k) { return (QString::fromLatin1(k) + QString::number(n)).toLatin1(); };
    EXPECT_EQ(Value(skins, key("Name")), name);
    EXPECT_EQ(Value(skins, key("Back")), QString::number(back));
    EXPECT_EQ(Value(skins, key("Text")), QString::number(text));
    EXPECT_EQ(Value(skins, key("Grid")), QString::number(0x202020));
    EXPECT_EQ(Value(skins, key("GridStyle")), QStringLiteral("3"));
    EXPECT_EQ(Value(skins, key("GridWeight")), QStringLiteral("4"));
    EXPECT_EQ(Value(skins, key("Up")), QString::number(0x303030));
    EXPECT_EQ(Value(skins, key("Down")), QString::number(0x404040));
    EXPECT_EQ(Value(skins, key("UpDn")), QString::number(0x505050));
    EXPECT_EQ(Value(skins, key("DownUp")), QString::number(0x606060));
    EXPECT_EQ(Value(skins, key("Up_Fill")), QStringLiteral("1"));
    EXPECT_EQ(Value(skins, key("Down_Fill")), QStringLiteral("1"));
    EXPECT_EQ(Value(skins, key("UpDn_Fill")), QStringLiteral("1"));
    EXPECT_EQ(Value(skins, key("DownUp_Fill")), QStringLiteral("1"));
    EXPECT_EQ(Value(skins, key("Line")), QString::number(0x707070));
    // The chart's font face and size, the price layer's style (bold).
    EXPECT_EQ(Value(skins, key("FontName")), QStringLiteral("바탕"));
    EXPECT_EQ(Value(skins, key("FontSize")), QStringLiteral("10"));
    EXPECT_EQ(Value(skins, key("FontStyle")), QStringLiteral("1"));
}

static void TypeName(CConfigSubScreen& page, const QString& name)
{
    auto* edit = qobject_cast<QLineEdit*>(page.GetDlgItem(screen_page::IDC_SKIN_NAME));
    ASSERT_TRUE(edit);
    edit->clear();
    // Hangul comes through the input method.
    QInputMethodEvent typed;
    typed.setCommitString(name);
    QApplication::sendEvent(edit, &typed);
}

};

TEST_F(SkinPage, ListsSystemAndUserSkinsAppliesTheChosenOneAndCurrentRestoresTheChart)
{
    using namespace screen_page;
    Folders folders;
    // The system's skins in UTF-16LE: a full entry, an unnamed one (not listed) and one of
    // missing and out-of-range values; the user's in CP949.
    WriteIni(folders.systemSkins(), "utf-16-le",
             QStringLiteral("[SKIN]\r\nCount=3\r\n"
                            "Name1=어두운 배경\r\nBack1=0\r\nText1=16777215\r\nGrid1=4210752\r\nGridStyle1=1\r\n"
                            "GridWeight1=2\r\nUp1=1001\r\nDown1=1002\r\nUpDn1=1003\r\nDownUp1=1004\r\nUp_Fill1=0\r\n"
                            "Down_Fill1=0\r\nUpDn_Fill1=0\r\nDownUp_Fill1=1\r\nLine1=1005\r\nFontName1=돋움\r\n"
                            "FontSize1=11\r\nFontStyle1=3\r\n"
                            "Back2=77\r\n"
                            "Name3=기본값만\r\nBack3=-5\r\nGrid3=16777216\r\nGridStyle3=9\r\nGridWeight3=99\r\n"
                            "FontSize3=0\r\nFontStyle3=7\r\nUp_Fill3=5\r\n"));
    WriteIni(folders.userSkins(), "cp949",
             QStringLiteral("[SKIN]\r\nCount=1\r\nName1=내 스킨\r\nBack1=12345\r\nFontName1=궁서\r\n"));

    CProperty_BASE chart;
    PrepareChart(chart);
    const auto opened = CopyOf(chart);
    CountingPreview preview;
    OwnerWithPreview owner(&preview, 0);
    MessageBoxes boxes;
    auto page = MakePage(chart, &owner, folders.system(), folders.user(), kTr);
    QComboBox* skins = Combo(*page, IDC_CHART_SKIN_LIST);
    EXPECT_EQ(Items(skins), "현재설정 | 어두운 배경 | 기본값만 | 내 스킨");
    EXPECT_EQ(skins->currentIndex(), 0);
    EXPECT_TRUE(boxes.boxes.isEmpty());

    Choose(skins, 1);
    auto expected = CopyOf(*opened);
    ApplySkin(*expected, 0, 16777215, 4210752, 1, 2, {1001, 1002, 1003, 1004}, {0, 0, 0, 1}, 1005,
              QStringLiteral("돋움"), 11, 700, 1);
    EXPECT_EQ(Diff(*expected, chart), "");
    EXPECT_EQ(preview.pushes, 1);
    EXPECT_EQ(page->GetPropertyAfterEvent(), 0);

    // "현재설정": background, text, grid, fills, the "Up", "Down" and "Line" colours and the
    // chart font as the page opened; "UpDn", "DownUp" and the axis fonts stay the skin's.
    Choose(skins, 0);
    const auto afterSkin = CopyOf(*expected);
    expected->m_draw.m_backgroundColor = expected->m_xLayer.m_backgroundColor = 0xEEEEEE;
    expected->m_draw.m_textColor = expected->m_xLayer.m_textColor = 0x101010;
    for (CProperty_YLAYER* layer : {static_cast<CProperty_YLAYER*>(&expected->m_price), &expected->m_yLayers[0]}) {
        layer->m_backColor = 0xEEEEEE;
        layer->m_textColor = 0x101010;
        layer->m_gridColor = 0x202020;
        layer->m_gridStyle = 3;
        layer->m_gridWeight = 4;
    }
    expected->m_xLayer.m_gridColor = 0x202020;
    expected->m_xLayer.m_gridStyle = 3;
    expected->m_xLayer.m_gridWeight = 4;
    CProperty_PRICE& price = expected->m_price;
    price.m_upFill = opened->m_price.m_upFill;
    price.m_dnFill = opened->m_price.m_dnFill;
    price.m_upDnFill = opened->m_price.m_upDnFill;
    price.m_dnUpFill = opened->m_price.m_dnUpFill;
    price.m_upOutColor = price.m_upInColor = 0x303030;
    price.m_dnOutColor = price.m_dnInColor = 0x404040;
    price.m_lineColor = UnchangedColour(*expected) = 0x707070;
    // The chart font is restored from the price layer's font.
    expected->m_draw.m_fontName = QStringLiteral("굴림체");
    expected->m_draw.m_fontSize = 12;
    expected->m_draw.m_fontWeight = 700;
    expected->m_draw.m_italic = 0;
    EXPECT_EQ(Diff(*expected, chart), "");
    EXPECT_EQ(price.m_upDnInColor, afterSkin->m_price.m_upDnInColor);
    EXPECT_EQ(preview.pushes, 2);

    // Missing keys take their defaults, numbers outside their ranges are brought in.
    Choose(skins, 2);
    EXPECT_EQ(chart.m_draw.m_backgroundColor, COLORREF(16777215));
    EXPECT_EQ(chart.m_xLayer.m_gridColor, COLORREF(8355711));
    EXPECT_EQ(chart.m_yLayers[0].m_gridStyle, 5);
    EXPECT_EQ(chart.m_yLayers[0].m_gridWeight, 11);
    EXPECT_EQ(chart.m_xLayer.m_fontSize, 1);
    EXPECT_EQ(chart.m_draw.m_fontName, QStringLiteral("굴림"));
    EXPECT_EQ(chart.m_draw.m_fontWeight, 400);
    EXPECT_EQ(chart.m_draw.m_italic, 0);
    EXPECT_EQ(chart.m_price.m_upFill, 1);
    EXPECT_EQ(chart.m_price.m_upDnOutColor, COLORREF(255));

    // The user's own skin, read in CP949.
    Choose(skins, 3);
    EXPECT_EQ(chart.m_draw.m_backgroundColor, COLORREF(12345));
    EXPECT_EQ(chart.m_yLayers[0].m_backColor, COLORREF(12345));
    EXPECT_EQ(chart.m_price.m_fontName, QStringLiteral("궁서"));
    EXPECT_EQ(preview.pushes, 4);
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // Without any file the list holds "현재설정" alone.
    CProperty_BASE plain;
    auto empty = MakePage(plain, nullptr);
    EXPECT_EQ(Items(Combo(*empty, IDC_CHART_SKIN_LIST)), "현재설정");
}

TEST_F(SkinPage, AddSaveAndDeleteKeepTheEntriesInStepAndRefusalsChangeNothing)
{
    using namespace screen_page;
    Folders folders;
    WriteIni(folders.systemSkins(), "cp949", QStringLiteral("[SKIN]\r\nCount=1\r\nName1=시스템\r\nBack1=99\r\n"));
    CProperty_BASE chart;
    PrepareChart(chart);
    MessageBoxes boxes;
    auto page = MakePage(chart, nullptr, folders.system(), folders.user(), kTr);
    QComboBox* skins = Combo(*page, IDC_CHART_SKIN_LIST);
    QWidget* name = page->GetDlgItem(IDC_SKIN_NAME);
    ASSERT_TRUE(name);

    // The name is asked for, and must be new.
    Click(*page, IDC_SKIN_ADD);
    EXPECT_TRUE(page->IsSkinAddMode());
    EXPECT_FALSE(name->isHidden());
    EXPECT_TRUE(skins->isHidden());
    EXPECT_FALSE(Enabled(*page, IDC_SKIN_DELETE));
    Click(*page, IDC_SKIN_SAVE);
    TypeName(*page, QStringLiteral("현재설정"));
    Click(*page, IDC_SKIN_SAVE);
    EXPECT_EQ(boxes.Texts(), "Skin명을 입력하세요 | 같은 Skin명이 이미 존재합니다");
    EXPECT_TRUE(page->IsSkinAddMode());
    EXPECT_FALSE(QFile::exists(folders.userSkins()));

    // Two skins added to a user file that does not exist yet.
    TypeName(*page, QStringLiteral("하나"));
    Click(*page, IDC_SKIN_SAVE);
    EXPECT_FALSE(page->IsSkinAddMode());
    EXPECT_TRUE(name->isHidden());
    EXPECT_FALSE(skins->isHidden());
    EXPECT_TRUE(Enabled(*page, IDC_SKIN_DELETE));
    chart.m_draw.m_backgroundColor = 0xABCDEF;
    Click(*page, IDC_SKIN_ADD);
    TypeName(*page, QStringLiteral("둘"));
    Click(*page, IDC_SKIN_SAVE);
    EXPECT_EQ(Items(skins), "현재설정 | 시스템 | 하나 | 둘");
    QJsonObject user = Section(folders.userSkins(), "SKIN");
    EXPECT_EQ(Value(user, "Count"), QStringLiteral("2"));
    ExpectSavedEntry(user, 1, QStringLiteral("하나"), 0xEEEEEE, 0x101010);
    ExpectSavedEntry(user, 2, QStringLiteral("둘"), 0xABCDEF, 0x101010);

    // "저장" outside add mode overwrites the chosen user skin.
    Choose(skins, 3);
    chart.m_draw.m_textColor = 0x0000AA;
    Click(*page, IDC_SKIN_SAVE);
    user = Section(folders.userSkins(), "SKIN");
    EXPECT_EQ(Value(user, "Count"), QStringLiteral("2"));
    ExpectSavedEntry(user, 2, QStringLiteral("둘"), 0xABCDEF, 0x0000AA);
    EXPECT_EQ(boxes.boxes.size(), 2);

    // Refused, each with the stop icon under "오류", the files as they were: a system skin
    // is neither saved over nor deleted, "현재설정" never deleted.
    const QByteArray userBytes = Bytes(folders.userSkins());
    const QByteArray systemBytes = Bytes(folders.systemSkins());
    Choose(skins, 1);
    Click(*page, IDC_SKIN_SAVE);
    Click(*page, IDC_SKIN_DELETE);
    Choose(skins, 0);
    Click(*page, IDC_SKIN_DELETE);
    EXPECT_EQ(boxes.Texts(2), "기본 Skin은 저장할수 없습니다 | 기본 Skin은 삭제할수 없습니다 | "
                              "Current Skin은 삭제할수 없습니다");
    for (const MessageBoxes::Box& box : boxes.boxes) {
        EXPECT_EQ(box.caption, QStringLiteral("오류"));
        EXPECT_EQ(box.type & MB_ICONMASK, MB_ICONSTOP);
    }
    EXPECT_EQ(Bytes(folders.userSkins()), userBytes);
    EXPECT_EQ(Bytes(folders.systemSkins()), systemBytes);
    EXPECT_EQ(skins->count(), 4);

    // Deleting entry 1 moves entry 2 down and leaves no key numbered 2; the list is read
    // again, so "둘" applies its own (now first) entry.
    Choose(skins, 2);
    Click(*page, IDC_SKIN_DELETE);
    user = Section(folders.userSkins(), "SKIN");
    EXPECT_EQ(Value(user, "Count"), QStringLiteral("1"));
    ExpectSavedEntry(user, 1, QStringLiteral("둘"), 0xABCDEF, 0x0000AA);
    for (const QString& key : user.keys())
        EXPECT_FALSE(key.endsWith(QLatin1Char('2'))) << key.toStdString();
    EXPECT_EQ(Items(skins), "현재설정 | 시스템 | 둘");
    EXPECT_EQ(skins->currentIndex(), 0);
    chart.m_draw.m_backgroundColor = 0;
    Choose(skins, 2);
    EXPECT_EQ(chart.m_draw.m_backgroundColor, COLORREF(0xABCDEF));
    EXPECT_EQ(chart.m_draw.m_textColor, COLORREF(0x0000AA));

    // With "현재설정" alone nothing is left to delete.
    CProperty_BASE plain;
    auto empty = MakePage(plain, nullptr);
    Click(*empty, IDC_SKIN_DELETE);
    EXPECT_EQ(boxes.Texts(boxes.boxes.size() - 1), "더이상 삭제할수 없습니다");
}

TEST_F(SkinPage, DamagedFilesAreReportedAndKeptAndTheFrameSkinIsSentOnlyOnAChange)
{
    using namespace screen_page;
    // A count that is no whole number from 0 to 200: the user's entries are neither listed
    // nor overwritten.
    for (const char* count : {"abc", "-1", "201", "4294967297"}) {
        SCOPED_TRACE(count);
        Folders folders;
        const QString text = QStringLiteral("[SKIN]\r\nCount=%1\r\nName1=소중한 스킨\r\nBack1=1\r\n");
        WriteIni(folders.userSkins(), "cp949", text.arg(QLatin1String(count)));
        const QByteArray before = Bytes(folders.userSkins());
        CProperty_BASE chart;
        MessageBoxes boxes;
        auto page = MakePage(chart, nullptr, folders.system(), folders.user(), kTr);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("손상"))) << boxes.boxes[0].text.toStdString();
        EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("ChartSkins.inf")));
        EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("오류"));
        EXPECT_EQ(Items(Combo(*page, IDC_CHART_SKIN_LIST)), "현재설정");
        Click(*page, IDC_SKIN_ADD);
        TypeName(*page, QStringLiteral("새 스킨"));
        Click(*page, IDC_SKIN_SAVE);
        ASSERT_EQ(boxes.boxes.size(), 2);
        EXPECT_TRUE(boxes.boxes[1].text.contains(QStringLiteral("손상")));
        EXPECT_TRUE(page->IsSkinAddMode());
        EXPECT_EQ(Bytes(folders.userSkins()), before);
    }

    // The frame skins: the system file lists them (an unnamed one is left out, the others
    // keep their numbers), the user's "Select" chooses; "적용" stores and tells the chart
    // control only when the choice changed.
    Folders folders;
    WriteIni(folders.systemFrames(), "utf-16-le",
             QStringLiteral("[FRAMESKIN]\r\nCount=3\r\nFrameName0=기본\r\nFrameName1=\r\nFrameName2=블루\r\n"
                            "Select=0\r\nTASKBack0=1\r\n"));
    RecordingWindow control;
    CountingPreview preview;
    OwnerWithPreview owner(&preview, control.hwnd);
    CProperty_BASE chart;
    MessageBoxes boxes;
    auto page = MakePage(chart, &owner, folders.system(), folders.user(), kTr);
    QComboBox* frames = Combo(*page, IDC_FRAME_SKIN_LIST);
    EXPECT_EQ(Items(frames), "기본 | 블루");
    EXPECT_EQ(frames->currentIndex(), 0);
    Click(*page, IDC_FRAME_APPLY);
    EXPECT_EQ(control.Count(WM_CHART_FRAME_SKIN_CHANGE), 0);
    EXPECT_FALSE(QFile::exists(folders.userFrames()));

    Choose(frames, 1);
    Click(*page, IDC_FRAME_APPLY);
    Click(*page, IDC_FRAME_APPLY);
    ASSERT_EQ(control.Count(WM_CHART_FRAME_SKIN_CHANGE), 1);
    EXPECT_EQ(control.Last(WM_CHART_FRAME_SKIN_CHANGE)->wParam, WPARAM(0));
    EXPECT_EQ(control.Last(WM_CHART_FRAME_SKIN_CHANGE)->lParam, LPARAM(0));
    EXPECT_EQ(Value(Section(folders.userFrames(), "FRAMESKIN"), "Select"), QStringLiteral("2"));
    Choose(frames, 0);
    Click(*page, IDC_FRAME_APPLY);
    EXPECT_EQ(control.Count(WM_CHART_FRAME_SKIN_CHANGE), 2);
    EXPECT_EQ(Value(Section(folders.userFrames(), "FRAMESKIN"), "Select"), QStringLiteral("0"));
    EXPECT_EQ(preview.pushes, 0);

    // The user's choice wins over the system's; without an owner the choice is stored and
    // nothing is sent.
    WriteIni(folders.userFrames(), "cp949", QStringLiteral("[FRAMESKIN]\r\nSelect=2\r\n"));
    auto alone = MakePage(chart, nullptr, folders.system(), folders.user(), kTr);
    QComboBox* aloneFrames = Combo(*alone, IDC_FRAME_SKIN_LIST);
    EXPECT_EQ(aloneFrames->currentText(), QStringLiteral("블루"));
    Choose(aloneFrames, 0);
    Click(*alone, IDC_FRAME_APPLY);
    EXPECT_EQ(Value(Section(folders.userFrames(), "FRAMESKIN"), "Select"), QStringLiteral("0"));
    EXPECT_EQ(control.Count(WM_CHART_FRAME_SKIN_CHANGE), 2);
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // A damaged frame file lists nothing and says so.
    WriteIni(folders.systemFrames(), "cp949", QStringLiteral("[FRAMESKIN]\r\nCount=many\r\nFrameName0=기본\r\n"));
    auto damaged = MakePage(chart, &owner, folders.system(), folders.user(), kTr);
    EXPECT_EQ(Items(Combo(*damaged, IDC_FRAME_SKIN_LIST)), "");
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("FrameSkins.inf")));
    Click(*damaged, IDC_FRAME_APPLY);
    EXPECT_EQ(control.Count(WM_CHART_FRAME_SKIN_CHANGE), 2);
}
