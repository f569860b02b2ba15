// The XY axes page on its own, offscreen, with a recording preview behind a stand-in owner:
// clicks and keys on its controls with the chart's X layer and every Y layer compared field
// by field after each step, the day list's "전체" by period, the font rows, the number format
// of the global markets' price layer, "전체적용", and the selection and the reset across chart
// switches.
#include "ConfigFrameSupport.h"
#include "DialogTestSupport.h"
#include "PageTestSupport.h"
#include "RecordDiff.h"

#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigSubXYRegion.h"
#include "ChartDialogs/ConfigSubXYRegionIds.h"
#include "ChartDialogs/PreviewChart.h"
#include "config/NumberSpinCtrl.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ColourPopup.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace xy_region_page;

namespace {

// Copies every field but those kept, by the fields' names.
struct XYFieldCopier {
    QStringList kept;
    template <class T> void operator()(const chart_properties::FieldInfo& info, T& into, const T& from)
    {
        if (!kept.contains(QLatin1String(info.name)))
            into = from;
    }
};

const CProperty_YLAYER& XYLayer(const CProperty_BASE& chart, int i)
{
    return i == 0 ? static_cast<const CProperty_YLAYER&>(chart.m_price) : chart.m_yLayers[i - 1];
}

CProperty_YLAYER& XYLayer(CProperty_BASE& chart, int i)
{
    return i == 0 ? static_cast<CProperty_YLAYER&>(chart.m_price) : chart.m_yLayers[i - 1];
}

CProperty_YLAYER& XYAddLayer(CProperty_BASE& chart, int id, const char* indicator)
{
    CProperty_YLAYER& layer = chart.m_yLayers.append();
    layer.m_layerId = id;
    if (indicator)
        layer.m_indicators.append().m_logicName = QString::fromUtf8(indicator);
    return layer;
}

// A daily chart of that market with four panes: the price, the volume, a MACD and one
// without objects (which the list leaves out), each axis set apart from the others.
void XYMakeChart(CProperty_BASE& chart, const char* market = "1", int periodType = 4)
{
    chart.m_data.m_itemText3 = QString::fromLatin1(market);
    chart.m_data.m_periodType = periodType;
    chart.m_price.m_layerId = 0;
    chart.m_price.m_decimals = 2;
    CProperty_YLAYER& volume = XYAddLayer(chart, 1, nullptr);
    volume.m_paneKind = 1;
    volume.m_hasVolume = 1;
    volume.m_volume.make();
    volume.m_decimals = 0;
    volume.m_thousandsSeparator = 0;
    volume.m_valuePosition = 2;
    volume.m_autoLabelCount = 0;
    volume.m_labelCount = 6;
    volume.m_userMaximum = 500.0;
    volume.m_userMinimum = 100.0;
    volume.m_fontName = QStringLiteral("VolumeFace");
    volume.m_fontSize = 11;
    volume.m_textColor = 0x112233;
    volume.m_gridStyle = 0;
    volume.m_gridWeight = 3;
    CProperty_YLAYER& macd = XYAddLayer(chart, 2, "MACD");
    macd.m_decimals = 3;
    macd.m_topMargin = 12;
    macd.m_displayRatio = 80.0;
    macd.m_maxMinMode = 3;
    macd.m_userMaximum = 50.0;
    macd.m_userMinimum = -50.0;
    macd.m_logarithmic = 1;
    macd.m_inverted = 1;
    macd.m_colorInversion = 1;
    macd.m_fontWeight = 700;
    macd.m_fontName = QStringLiteral("MacdFace");
    macd.m_backColor = 0x445566;
    CProperty_YLAYER& empty = XYAddLayer(chart, 3, nullptr);
    empty.m_decimals = 5;
    empty.m_labelCount = 4;
}

// One page on a chart, shown offscreen, as the page stack makes it.
struct XYPageRig {
    config_tests::TestPreview preview;
    dialog_tests::PreviewOwner owner{&preview};
    std::unique_ptr<CConfigSubXYRegion> page;
    // The pushes to the preview and the chart of the last one.
    int pushes = 0;
    const CProperty_BASE* pushed = nullptr;

    XYPageRig()
    {
        preview.onShow = [this](const CProperty_BASE& chart) {
            ++pushes;
            pushed = &chart;
        };
    }

    CConfigSubXYRegion& Open(CProperty_BASE& chart, int designMode = 0)
    {
        page = std::make_unique<CConfigSubXYRegion>();
        page->SetPropertyDesignMode(designMode);
        page->SetOwnerDlg(&owner);
        page->SetChart(&chart);
        chart_dialogs::DllInstanceSwitcher resources;
        EXPECT_TRUE(page->Create(CConfigSubXYRegion::kPageId, nullptr));
        page->show();
        page->FillYLayerList();
        return *page;
    }

    template <class Control = QWidget> Control* Item(UINT id) const
    {
        auto* control = qobject_cast<Control*>(page->GetDlgItem(id));
        EXPECT_NE(control, nullptr) << "control " << id;
        return control;
    }
    QComboBox* Combo(UINT id) const { return Item<QComboBox>(id); }
    QLineEdit* Edit(UINT id) const { return Item<QLineEdit>(id); }
    QListWidget* List() const { return Item<QListWidget>(IDC_Y_LAYER_LIST); }
    CNumberSpinCtrl* Spin(UINT id) const { return dynamic_cast<CNumberSpinCtrl*>(page->GetDlgItem(id)); }
    bool Enabled(UINT id) const { return Item(id)->isEnabled(); }
    bool Checked(UINT id) const { return Item<QAbstractButton>(id)->isChecked(); }

    // On the indicator: a check box takes clicks only on its indicator and text.
    void Click(UINT id) const
    {
        QAbstractButton* button = Item<QAbstractButton>(id);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    void Key(UINT id, Qt::Key key) const { QTest::keyClick(Item(id), key); }
    void Retype(QLineEdit* edit, const QString& keys) const
    {
        QTest::keyClick(edit, Qt::Key_End);
        while (!edit->text().isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, keys);
    }
    // Types over the whole text at once (an empty text deletes it).
    void TypeOver(UINT id, const QString& keys) const
    {
        QComboBox* combo = qobject_cast<QComboBox*>(page->GetDlgItem(id));
        QLineEdit* edit = combo ? combo->lineEdit() : Edit(id);
        edit->selectAll();
        if (keys.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, keys);
    }
    void Retype(UINT id, const QString& keys) const
    {
        QComboBox* combo = qobject_cast<QComboBox*>(page->GetDlgItem(id));
        Retype(combo ? combo->lineEdit() : Edit(id), keys);
    }
    // Picks a cell of the picker's colour popup, as a click on it does.
    COLORREF PickColour(UINT id, int cell) const
    {
        auto* picker = dynamic_cast<CColourPicker*>(page->GetDlgItem(id));
        EXPECT_NE(picker, nullptr);
        if (!picker)
            return 0;
        picker->click();
        CColourPopup* popup = picker->GetPopup();
        EXPECT_NE(popup, nullptr);
        if (!popup)
            return 0;
        const CRect rect = popup->GetCellRect(cell);
        const QPoint at((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        dialog_tests::SendMouse(popup, QEvent::MouseMove, at, Qt::NoButton);
        dialog_tests::SendMouse(popup, QEvent::MouseButtonRelease, at, Qt::NoButton);
        return CColourPopup::GetColour(cell);
    }
};

} // namespace

TEST(XYPage, ClicksAndKeysWriteTheChartAtOnce)
{
    CProperty_BASE chart;
    XYMakeChart(chart);
    CProperty_BASE expected;
    expected.CopyProperty(&chart);
    XYPageRig rig;
    CConfigSubXYRegion& page = rig.Open(chart);

    ASSERT_EQ(rig.List()->count(), 3);
    EXPECT_EQ(rig.List()->item(0)->text(), QStringLiteral("가격차트"));
    EXPECT_EQ(rig.List()->item(1)->text(), QStringLiteral("거래량"));
    EXPECT_EQ(rig.List()->item(2)->text(), QStringLiteral("MACD"));
    EXPECT_EQ(rig.List()->currentRow(), 0);
    // A daily chart: only the day list is open; the price layer's decimals are its own.
    EXPECT_TRUE(rig.Enabled(IDC_X_DAY_FORMAT));
    EXPECT_FALSE(rig.Enabled(IDC_X_TIME_FORMAT));
    EXPECT_FALSE(rig.Checked(IDC_Y_DEFAULT_DECIMALS));
    EXPECT_EQ(rig.Edit(IDC_Y_DECIMALS)->text(), QStringLiteral("2"));
    EXPECT_EQ(rig.Edit(IDC_Y_DISPLAY_RATIO)->text(), QStringLiteral("90.00"));
    EXPECT_FALSE(rig.Enabled(IDC_Y_USER_MAX));

    struct Step {
        const char* what;
        std::function<void()> act;
        std::function<void(CProperty_BASE&)> expect;
        int afterEvent;
        bool pushes;
    };
    COLORREF gridColour = 0;
    const std::vector<Step> steps = {
        {"week marks, vertical grid and year lines off",
         [&] {
             rig.Click(IDC_X_WEEK_MARK);
             rig.Click(IDC_X_VERT_GRID);
             rig.Click(IDC_X_YEAR_DAY_LINE);
         },
         [](CProperty_BASE& e) {
             e.m_xLayer.m_weeklyMarks = 0;
             e.m_xLayer.m_gridShown = 0;
             e.m_xLayer.m_categoryLinesShown = 0;
         },
         0, true},
        {"vertical axis texts move the layout", [&] { rig.Click(IDC_VERTICAL_FONT); },
         [](CProperty_BASE& e) { e.m_frame.m_verticalXAxisText = 1; }, 1, true},
        {"a width of 2 turns the dotted X grid solid", [&] { rig.Key(IDC_X_GRID_WIDTH, Qt::Key_Down); },
         [](CProperty_BASE& e) {
             e.m_xLayer.m_gridWeight = 2;
             e.m_xLayer.m_gridStyle = 0;
         },
         0, true},
        {"a dashed style turns the width 1", [&] { rig.Key(IDC_X_GRID_STYLE, Qt::Key_Down); },
         [](CProperty_BASE& e) {
             e.m_xLayer.m_gridStyle = 1;
             e.m_xLayer.m_gridWeight = 1;
         },
         0, true},
        {"bold X font of a typed size 13",
         [&] {
             rig.Key(IDC_X_FONT_STYLE, Qt::Key_Down);
             rig.Retype(IDC_X_FONT_SIZE, QStringLiteral("13"));
         },
         [](CProperty_BASE& e) {
             e.m_xLayer.m_fontWeight = 700;
             e.m_xLayer.m_fontSize = 13;
         },
         0, true},
        {"X grid colour from the popup", [&] { gridColour = rig.PickColour(IDC_X_GRID_COLOUR, 13); },
         [&](CProperty_BASE& e) { e.m_xLayer.m_gridColor = gridColour; }, 0, true},
        {"minor ticks and separator off",
         [&] {
             rig.Click(IDC_Y_MINOR_TICK);
             rig.Click(IDC_Y_COMMA);
         },
         [](CProperty_BASE& e) {
             e.m_price.m_minorTicks = 0;
             e.m_price.m_thousandsSeparator = 0;
         },
         0, true},
        {"default decimals on, then off at 0 and up one",
         [&] {
             rig.Click(IDC_Y_DEFAULT_DECIMALS);
             EXPECT_EQ(rig.Edit(IDC_Y_DECIMALS)->text(), QStringLiteral("-1"));
             EXPECT_FALSE(rig.Enabled(IDC_Y_DECIMALS_SPIN));
             rig.Click(IDC_Y_DEFAULT_DECIMALS);
             EXPECT_EQ(rig.Edit(IDC_Y_DECIMALS)->text(), QStringLiteral("0"));
             QTest::mouseClick(rig.Spin(IDC_Y_DECIMALS_SPIN)->UpButton(), Qt::LeftButton);
         },
         [](CProperty_BASE& e) { e.m_price.m_decimals = 1; }, 0, true},
        {"automatic units close their spin; label count by the spin",
         [&] {
             rig.Click(IDC_Y_AUTO_UNIT);
             EXPECT_FALSE(rig.Enabled(IDC_Y_UNIT_STEP_SPIN));
             rig.Click(IDC_Y_AUTO_LABEL_COUNT);
             ASSERT_TRUE(rig.Enabled(IDC_Y_LABEL_COUNT_SPIN));
             for (int i = 0; i < 12; ++i)
                 QTest::mouseClick(rig.Spin(IDC_Y_LABEL_COUNT_SPIN)->UpButton(), Qt::LeftButton);
         },
         [](CProperty_BASE& e) {
             e.m_price.m_autoUnitAbbreviation = 1;
             e.m_price.m_autoLabelCount = 0;
             e.m_price.m_labelCount = 20; // the spin stops at its end
         },
         0, true},
        {"a typed top margin moves the layout", [&] { rig.Retype(IDC_Y_TOP_MARGIN, QStringLiteral("25")); },
         [](CProperty_BASE& e) { e.m_price.m_topMargin = 25; }, 1, true},
        {"display ratio typed", [&] { rig.Retype(IDC_Y_DISPLAY_RATIO, QStringLiteral("75.5")); },
         [](CProperty_BASE& e) { e.m_price.m_displayRatio = 75.5; }, 0, true},
        {"values on the left", [&] { rig.Key(IDC_Y_VALUE_POS, Qt::Key_Down); },
         [](CProperty_BASE& e) { e.m_price.m_valuePosition = 1; }, 0, true},
        {"user scale: its bounds as shown, the typed ones wait",
         [&] {
             rig.Key(IDC_Y_SCALE_MODE, Qt::Key_End);
             EXPECT_TRUE(rig.Enabled(IDC_Y_USER_MAX));
             rig.Retype(IDC_Y_USER_MAX, QStringLiteral("120.5"));
             rig.Retype(IDC_Y_USER_MIN, QStringLiteral("3"));
         },
         [](CProperty_BASE& e) { e.m_price.m_maxMinMode = 3; }, 0, true},
        {"inverted and back: the colour inversion goes with it",
         [&] {
             rig.Click(IDC_Y_INVERT);
             ASSERT_TRUE(rig.Enabled(IDC_Y_INVERT_COLOUR));
             rig.Click(IDC_Y_INVERT_COLOUR);
             rig.Click(IDC_Y_INVERT);
             EXPECT_FALSE(rig.Checked(IDC_Y_INVERT_COLOUR));
             EXPECT_FALSE(rig.Enabled(IDC_Y_INVERT_COLOUR));
             rig.Click(IDC_Y_LOG);
         },
         [](CProperty_BASE& e) { e.m_price.m_logarithmic = 1; }, 0, true},
        {"a wide Y grid turns it solid", [&] { rig.Key(IDC_Y_GRID_WIDTH, Qt::Key_End); },
         [](CProperty_BASE& e) {
             e.m_price.m_gridWeight = 11;
             e.m_price.m_gridStyle = 0;
         },
         0, true},
        {"the volume layer chosen: the price layer keeps the typed bounds",
         [&] {
             rig.Key(IDC_Y_LAYER_LIST, Qt::Key_Down);
             EXPECT_EQ(rig.Edit(IDC_Y_DECIMALS)->text(), QStringLiteral("0"));
             EXPECT_EQ(rig.Edit(IDC_Y_USER_MAX)->text(), QStringLiteral("500.0000"));
             EXPECT_FALSE(rig.Enabled(IDC_Y_USER_MAX));
             EXPECT_EQ(rig.Combo(IDC_Y_FONT_SIZE)->currentText(), QStringLiteral("11"));
         },
         [](CProperty_BASE& e) {
             e.m_price.m_userMaximum = 120.5;
             e.m_price.m_userMinimum = 3.0;
         },
         -1, false},
        {"the volume layer's grid off and its labels counted automatically",
         [&] {
             rig.Click(IDC_Y_HORZ_GRID);
             rig.Click(IDC_Y_AUTO_LABEL_COUNT);
         },
         [](CProperty_BASE& e) {
             e.m_yLayers[0].m_horizontalGrid = 0;
             e.m_yLayers[0].m_autoLabelCount = 1;
         },
         0, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        page.SetPropertyAfterEvent(enPropertyAfterNone);
        const int before = rig.pushes;
        step.act();
        step.expect(expected);
        EXPECT_EQ(Diff(chart, expected), "");
        EXPECT_EQ(int(page.GetPropertyAfterEvent()), step.afterEvent);
        EXPECT_EQ(rig.pushes > before, step.pushes);
    }
    EXPECT_EQ(rig.pushed, &chart);

    // Saving writes nothing new; the vertical texts differ from the chart as opened.
    page.SetPropertyAfterEvent(enPropertyAfterNone);
    page.SavePropertyInfo(1);
    EXPECT_EQ(Diff(chart, expected), "");
    EXPECT_EQ(int(page.GetPropertyAfterEvent()), 1);
    EXPECT_EQ(rig.Combo(IDC_X_FONT_SIZE)->currentText(), QStringLiteral("13"));

    // Enter and Escape never end the page.
    for (QWidget* target : {static_cast<QWidget*>(rig.Edit(IDC_Y_DISPLAY_RATIO)),
                            static_cast<QWidget*>(rig.Combo(IDC_Y_FONT_SIZE)->lineEdit())}) {
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Escape);
    }
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(Diff(chart, expected), "");

    // A skin applied elsewhere: the colours are shown again from the chart.
    chart.m_xLayer.m_backgroundColor = 0x202020;
    chart.m_yLayers[0].m_gridColor = 0x303030;
    page.RefreshSkinControls();
    EXPECT_EQ(dynamic_cast<CColourPicker*>(page.GetDlgItem(IDC_X_BACK_COLOUR))->GetColour(), 0x202020u);
    EXPECT_EQ(dynamic_cast<CColourPicker*>(page.GetDlgItem(IDC_Y_GRID_COLOUR))->GetColour(), 0x303030u);
}

TEST(XYPage, DayListAllItemIsStoredByThePeriod)
{
    // Picked in design mode, where both lists are open: "전체" goes in as 18 at once; saved,
    // it stays 18 on a chart of a day or longer and becomes 9 on an intraday one.
    for (int period = 0; period <= 8; ++period) {
        SCOPED_TRACE(period);
        const bool intraday = period < 4;
        CProperty_BASE chart;
        XYMakeChart(chart, "1", period);
        XYPageRig rig;
        rig.Open(chart, 1);
        rig.Key(IDC_X_DAY_FORMAT, Qt::Key_End);
        EXPECT_EQ(chart.m_xLayer.m_dayDivision, 18);
        rig.Key(IDC_X_TIME_FORMAT, Qt::Key_End);
        EXPECT_EQ(chart.m_xLayer.m_intradayDivision, 18);
        rig.page->SavePropertyInfo(1);
        EXPECT_EQ(chart.m_xLayer.m_dayDivision, intraday ? 9 : 18);
        EXPECT_EQ(chart.m_xLayer.m_intradayDivision, 18);
        EXPECT_EQ(rig.Combo(IDC_X_DAY_FORMAT)->currentIndex(), 9);

        // Outside design mode only the list of the chart's own period is open.
        XYPageRig plain;
        CProperty_BASE other;
        XYMakeChart(other, "1", period);
        plain.Open(other);
        EXPECT_EQ(plain.Enabled(IDC_X_DAY_FORMAT), !intraday);
        EXPECT_EQ(plain.Enabled(IDC_X_TIME_FORMAT), intraday);
    }

    // Stored formats as shown and saved on a daily chart; one the list does not hold stays.
    struct Stored {
        int day;
        int time;
        int dayIndex;
        int timeIndex;
        int savedDay;
    };
    for (const Stored c : {Stored{18, 18, 9, 9, 18}, Stored{9, 17, 9, 8, 18}, Stored{3, 12, 3, 3, 3},
                           Stored{12, 40, -1, -1, 12}}) {
        SCOPED_TRACE(c.day);
        CProperty_BASE chart;
        XYMakeChart(chart);
        chart.m_xLayer.m_dayDivision = c.day;
        chart.m_xLayer.m_intradayDivision = c.time;
        XYPageRig rig;
        rig.Open(chart);
        EXPECT_EQ(rig.Combo(IDC_X_DAY_FORMAT)->currentIndex(), c.dayIndex);
        EXPECT_EQ(rig.Combo(IDC_X_TIME_FORMAT)->currentIndex(), c.timeIndex);
        rig.page->SavePropertyInfo(1);
        EXPECT_EQ(chart.m_xLayer.m_dayDivision, c.savedDay);
        EXPECT_EQ(chart.m_xLayer.m_intradayDivision, c.time);
    }
}

TEST(XYPage, FontRowsFindByPrefixAndKeepWhatTheyCannotShow)
{
    struct Row {
        const char* what;
        UINT face, style, size;
        std::function<chart_dialogs::AxisFont(const CProperty_BASE&)> stored;
        std::function<void(CProperty_BASE&, const chart_dialogs::AxisFont&)> store;
    };
    const Row rows[] = {
        {"X", IDC_X_FONT_FACE, IDC_X_FONT_STYLE, IDC_X_FONT_SIZE,
         [](const CProperty_BASE& c) {
             const CProperty_XLAYER& x = c.m_xLayer;
             return chart_dialogs::AxisFont{x.m_fontName, x.m_fontSize, x.m_fontWeight, x.m_italic};
         },
         [](CProperty_BASE& c, const chart_dialogs::AxisFont& f) {
             c.m_xLayer.m_fontName = f.face;
             c.m_xLayer.m_fontSize = f.size;
             c.m_xLayer.m_fontWeight = f.weight;
             c.m_xLayer.m_italic = f.italic;
         }},
        {"Y", IDC_Y_FONT_FACE, IDC_Y_FONT_STYLE, IDC_Y_FONT_SIZE,
         [](const CProperty_BASE& c) {
             const CProperty_PRICE& y = c.m_price;
             return chart_dialogs::AxisFont{y.m_fontName, y.m_fontSize, y.m_fontWeight, y.m_italic};
         },
         [](CProperty_BASE& c, const chart_dialogs::AxisFont& f) {
             c.m_price.m_fontName = f.face;
             c.m_price.m_fontSize = f.size;
             c.m_price.m_fontWeight = f.weight;
             c.m_price.m_italic = f.italic;
         }},
    };

    // The installed faces as the list holds them; a face that is a prefix of a longer one.
    QStringList faces;
    {
        CProperty_BASE chart;
        XYPageRig rig;
        rig.Open(chart);
        for (int i = 0; i < rig.Combo(IDC_X_FONT_FACE)->count(); ++i)
            faces << rig.Combo(IDC_X_FONT_FACE)->itemText(i);
    }
    QString prefix;
    for (const QString& face : faces) {
        for (const QString& longer : faces) {
            if (prefix.isEmpty() && longer != face && longer.startsWith(face))
                prefix = face;
        }
    }
    const QString missing = QStringLiteral("없는글꼴");
    ASSERT_FALSE(faces.contains(missing));

    struct Case {
        const char* what;
        QString face;
        int size, weight, italic;
        QString shownFace; // empty: nothing selected
        int shownStyle;
        QString shownSize;
        bool sizeListed;
        int savedSize, savedWeight;
    };
    std::vector<Case> cases = {
        {"not installed, bold italic, listed size", missing, 12, 700, 1, QString(), 3, "12", true, 12, 700},
        {"italic, a size between the items", missing, 13, 400, 1, QString(), 2, "13", false, 13, 400},
        {"1 is not the 10 it starts", missing, 1, 400, 0, QString(), 0, "1", false, 1, 400},
        {"a weight the styles lack stays, a size beyond them is kept within", missing, 500, 600, 0, QString(), -1,
         "120", true, 120, 600},
    };
    if (!prefix.isEmpty()) {
        cases.push_back({"a face in other letters", prefix.toUpper(), 9, 700, 0, prefix, 1, "9", true, 9, 700});
        cases.push_back({"the first face a beginning finds", prefix.left(prefix.size() - 1).toLower(), 9, 400, 0,
                         faces.at(int(std::find_if(faces.begin(), faces.end(),
                                                   [&](const QString& f) {
                                                       return f.startsWith(prefix.left(prefix.size() - 1),
                                                                           Qt::CaseInsensitive);
                                                   }) - faces.begin())),
                         0, "9", true, 9, 400});
    }
    for (const Row& row : rows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(row.what) + ": " + c.what);
            CProperty_BASE chart;
            XYMakeChart(chart);
            row.store(chart, {c.face, c.size, c.weight, c.italic});
            XYPageRig rig;
            rig.Open(chart);
            QComboBox* face = rig.Combo(row.face);
            EXPECT_EQ(face->currentIndex() >= 0 ? face->currentText() : QString(), c.shownFace);
            EXPECT_EQ(rig.Combo(row.style)->currentIndex(), c.shownStyle);
            QComboBox* size = rig.Combo(row.size);
            EXPECT_EQ(size->currentText(), c.shownSize);
            EXPECT_EQ(size->currentIndex() >= 0, c.sizeListed);
            // Saving writes no face: only the face list chooses one.
            rig.page->SavePropertyInfo(1);
            const chart_dialogs::AxisFont saved = row.stored(chart);
            EXPECT_EQ(saved.face, c.face);
            EXPECT_EQ(saved.size, c.savedSize);
            EXPECT_EQ(saved.weight, c.savedWeight);
            EXPECT_EQ(saved.italic, c.italic);

            // A typed size that is no number from 1 up leaves the size; a chosen face is
            // written at once.
            for (const char* typed : {"0", "x", ""}) {
                rig.TypeOver(row.size, QString::fromLatin1(typed));
                EXPECT_EQ(row.stored(chart).size, c.savedSize) << typed;
            }
            rig.page->SavePropertyInfo(1);
            EXPECT_EQ(row.stored(chart).size, c.savedSize);
            if (!faces.isEmpty()) {
                rig.Key(row.face, Qt::Key_End);
                EXPECT_EQ(row.stored(chart).face, faces.last());
            }
        }
    }
}

TEST(XYPage, GlobalMarketsPriceLayerTakesTheDefaultDecimalsAndApplyAllCopiesTheRest)
{
    struct Market {
        const char* code;
        bool global;
    };
    for (const Market m : {Market{"111", true}, Market{"112", true}, Market{"1", false}, Market{"-1", false}}) {
        SCOPED_TRACE(m.code);
        for (const int separator : {0, 1}) {
            CProperty_BASE chart;
            XYMakeChart(chart, m.code);
            chart.m_price.m_thousandsSeparator = separator;
            XYPageRig rig;
            rig.Open(chart);
            EXPECT_EQ(rig.Checked(IDC_Y_DEFAULT_DECIMALS), m.global);
            EXPECT_EQ(rig.Checked(IDC_Y_COMMA), !m.global && separator);
            for (const UINT id : {IDC_Y_COMMA, IDC_Y_DEFAULT_DECIMALS, IDC_Y_DECIMALS, IDC_Y_DECIMALS_SPIN})
                EXPECT_EQ(rig.Enabled(id), !m.global) << id;
            rig.page->SavePropertyInfo(1);
            EXPECT_EQ(chart.m_price.m_decimals, m.global ? -1 : 2);
            EXPECT_EQ(chart.m_price.m_thousandsSeparator, separator);
            // The other layers keep their number format, and open it.
            rig.Key(IDC_Y_LAYER_LIST, Qt::Key_Down);
            EXPECT_TRUE(rig.Enabled(IDC_Y_DEFAULT_DECIMALS));
            EXPECT_TRUE(rig.Enabled(IDC_Y_DECIMALS_SPIN));
            EXPECT_EQ(rig.Edit(IDC_Y_DECIMALS)->text(), QStringLiteral("0"));
            // Applied from the volume layer (no separator, no decimals): the global price
            // layer still takes the default decimals and keeps its separator.
            rig.Click(IDC_Y_APPLY_ALL);
            EXPECT_EQ(chart.m_price.m_decimals, m.global ? -1 : 0);
            EXPECT_EQ(chart.m_price.m_thousandsSeparator, m.global ? separator : 0);
            EXPECT_EQ(chart.m_yLayers[1].m_decimals, 0);
            rig.Key(IDC_Y_LAYER_LIST, Qt::Key_Up);
            EXPECT_EQ(rig.Enabled(IDC_Y_COMMA), !m.global);
        }
    }

    // "전체적용" from the MACD layer, after a few changes: every other listed layer takes all
    // its axis settings but the face and the user bounds; the unlisted layer keeps its own.
    CProperty_BASE chart;
    XYMakeChart(chart);
    CProperty_BASE original;
    original.CopyProperty(&chart);
    XYPageRig rig;
    CConfigSubXYRegion& page = rig.Open(chart);
    rig.Key(IDC_Y_LAYER_LIST, Qt::Key_End);
    ASSERT_EQ(page.GetSelectedYLayer(), 2);
    rig.Click(IDC_Y_MINOR_TICK);
    rig.Key(IDC_Y_VALUE_POS, Qt::Key_End);
    rig.Retype(IDC_Y_FONT_SIZE, QStringLiteral("14"));
    page.SetPropertyAfterEvent(enPropertyAfterNone);
    const int pushes = rig.pushes;
    QTest::mouseClick(rig.Item<QPushButton>(IDC_Y_APPLY_ALL), Qt::LeftButton);
    EXPECT_GT(rig.pushes, pushes);
    EXPECT_EQ(int(page.GetPropertyAfterEvent()), 1); // the top margin of 12 reached the others

    // The expected record: the MACD layer's settings copied field by field into the others.
    XYFieldCopier copier{{QStringLiteral("leave out analysis tools"), QStringLiteral("layer id"), QStringLiteral("pane kind"),
                   QStringLiteral("font name"), QStringLiteral("user maximum"), QStringLiteral("user minimum"),
                   QStringLiteral("scale value 1"), QStringLiteral("scale value 2"), QStringLiteral("has volume")}};
    CProperty_BASE expected;
    expected.CopyProperty(&original);
    CProperty_YLAYER::DescribeFields(copier, XYLayer(expected, 2), std::as_const(XYLayer(chart, 2)));
    for (const int i : {0, 1})
        CProperty_YLAYER::DescribeFields(copier, XYLayer(expected, i), std::as_const(XYLayer(expected, 2)));
    EXPECT_EQ(Diff(chart, expected), "");
    EXPECT_EQ(chart.m_yLayers[1].m_fontSize, 14);
    EXPECT_EQ(chart.m_yLayers[0].m_fontName, QStringLiteral("VolumeFace"));
    EXPECT_EQ(chart.m_yLayers[0].m_userMaximum, 500.0);
}

TEST(XYPage, SelectionStaysInRangeAcrossChartSwitchesAndTheResetClearsTheBounds)
{
    CProperty_BASE chart;
    XYMakeChart(chart);
    XYPageRig rig;
    CConfigSubXYRegion& page = rig.Open(chart);

    // Selecting by position shows the layer without storing the one shown before.
    rig.Click(IDC_Y_MINOR_TICK);
    ASSERT_EQ(chart.m_price.m_minorTicks, 0);
    rig.Item<QCheckBox>(IDC_Y_LOG)->setChecked(true); // shown, not stored
    page.SelectYLayer(2);
    EXPECT_EQ(rig.List()->currentRow(), 2);
    EXPECT_EQ(rig.Edit(IDC_Y_DECIMALS)->text(), QStringLiteral("3"));
    EXPECT_EQ(chart.m_price.m_logarithmic, 0);
    for (const int ignored : {-1, 2, 3, 7}) {
        page.SelectYLayer(ignored);
        EXPECT_EQ(page.GetSelectedYLayer(), 2) << ignored;
    }

    // A chart switch to a chart with the price layer alone: the price layer is shown, and
    // nothing is written into the new chart.
    CProperty_BASE single;
    single.m_price.m_decimals = 4;
    single.m_price.m_userMaximum = 77.0;
    CProperty_BASE singleBefore;
    singleBefore.CopyProperty(&single);
    page.SetPropertyAfterEvent(enPropertyAfterNone);
    page.SetChart(&single);
    page.ReloadXYRegionPage(1);
    EXPECT_EQ(page.GetSelectedYLayer(), 0);
    ASSERT_EQ(rig.List()->count(), 1);
    EXPECT_EQ(rig.List()->currentRow(), 0);
    EXPECT_EQ(rig.Edit(IDC_Y_DECIMALS)->text(), QStringLiteral("4"));
    EXPECT_EQ(Diff(single, singleBefore), "");
    EXPECT_EQ(int(page.GetPropertyAfterEvent()), -1);
    // "전체적용" with one layer changes nothing but shows the chart.
    const int pushes = rig.pushes;
    rig.Click(IDC_Y_APPLY_ALL);
    EXPECT_EQ(Diff(single, singleBefore), "");
    EXPECT_EQ(rig.pushes, pushes + 1);

    // Back on the first chart, its panes cut down while another page was shown: the list and
    // the selection follow when the page is shown again.
    page.SetChart(&chart);
    page.ReloadXYRegionPage(1);
    page.SelectYLayer(2);
    chart.m_yLayers.removeAt(1);
    page.FillYLayerList();
    EXPECT_EQ(page.GetSelectedYLayer(), 0);
    EXPECT_EQ(rig.List()->count(), 2);
    EXPECT_EQ(rig.Edit(IDC_Y_DECIMALS)->text(), QStringLiteral("2"));
    page.SavePropertyInfo(1);
    EXPECT_EQ(chart.m_yLayers[0].m_decimals, 0);

    // The rows follow the layer ids (the panes' order): with the volume pane first, row 0 is
    // the volume layer and edits it; a global market locks the number format on the price row.
    CProperty_BASE reordered;
    XYMakeChart(reordered, "111");
    reordered.m_price.m_layerId = 1;
    reordered.m_yLayers[0].m_layerId = 0;
    page.SetChart(&reordered);
    page.ReloadXYRegionPage(1);
    ASSERT_EQ(rig.List()->count(), 3);
    EXPECT_EQ(rig.List()->item(0)->text(), QStringLiteral("거래량"));
    EXPECT_EQ(rig.List()->item(1)->text(), QStringLiteral("가격차트"));
    EXPECT_TRUE(rig.Enabled(IDC_Y_DEFAULT_DECIMALS));
    rig.Click(IDC_Y_MINOR_TICK);
    EXPECT_EQ(reordered.m_yLayers[0].m_minorTicks, 0);
    EXPECT_EQ(reordered.m_price.m_minorTicks, 1);
    rig.Key(IDC_Y_LAYER_LIST, Qt::Key_Down);
    EXPECT_FALSE(rig.Enabled(IDC_Y_DEFAULT_DECIMALS));
    EXPECT_TRUE(rig.Checked(IDC_Y_DEFAULT_DECIMALS));

    // The reset from the volume layer: every listed layer takes a new layer's axis with user
    // bounds of 0 and keeps its face; the X axis a new one's but its face; the unlisted
    // layer stays. The top margin of the MACD layer went back to 0: the layout moves.
    CProperty_BASE reset;
    XYMakeChart(reset);
    reset.m_price.m_userMaximum = 120.0;
    reset.m_price.m_userMinimum = 3.0;
    reset.m_price.m_fontName = QStringLiteral("PriceFace");
    reset.m_xLayer.m_fontName = QStringLiteral("XFace");
    reset.m_xLayer.m_gridStyle = 4;
    reset.m_xLayer.m_dayDivision = 3;
    reset.m_frame.m_verticalXAxisText = 1;
    CProperty_BASE expected;
    expected.CopyProperty(&reset);
    page.SetChart(&reset);
    page.ReloadXYRegionPage(1);
    page.SelectYLayer(1);
    page.SetPropertyAfterEvent(enPropertyAfterNone);
    const int before = rig.pushes;
    page.ReloadXYRegionPage(0);

    const CProperty_XLAYER freshX;
    const CProperty_YLAYER freshY;
    XYFieldCopier toDefaults{{QStringLiteral("font name"), QStringLiteral("axis value"), QStringLiteral("layer id"),
                      QStringLiteral("pane kind"), QStringLiteral("leave out analysis tools"),
                      QStringLiteral("scale value 1"), QStringLiteral("scale value 2"), QStringLiteral("has volume")}};
    CProperty_XLAYER::DescribeFields(toDefaults, expected.m_xLayer, freshX);
    expected.m_frame.m_verticalXAxisText = 0;
    for (const int i : {0, 1, 2})
        CProperty_YLAYER::DescribeFields(toDefaults, XYLayer(expected, i), freshY);
    EXPECT_EQ(Diff(reset, expected), "");
    EXPECT_EQ(reset.m_price.m_userMaximum, 0.0);
    EXPECT_EQ(reset.m_yLayers[1].m_userMinimum, 0.0);
    EXPECT_EQ(reset.m_price.m_fontName, QStringLiteral("PriceFace"));
    EXPECT_EQ(reset.m_yLayers[2].m_decimals, 5);
    EXPECT_EQ(rig.Edit(IDC_Y_USER_MAX)->text(), QStringLiteral("0.0000"));
    EXPECT_EQ(int(page.GetPropertyAfterEvent()), 1);
    EXPECT_GT(rig.pushes, before);
    EXPECT_EQ(page.GetSelectedYLayer(), 1);
}
