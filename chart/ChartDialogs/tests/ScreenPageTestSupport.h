#pragma once

// What the tests of the page "화면표시" and its skins share: the page built on its own
// offscreen with an owner that carries a counting preview and a chart control, the records
// compared field by field, message boxes answered and kept, and INI files written and read
// by Python.
#include "ExternalTool.h"
#include "RecordDiff.h"
#include "RecordingWindow.h"

#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigSubScreen.h"
#include "ChartDialogs/ConfigSubScreenIds.h"
#include "ChartDialogs/PreviewChart.h"
#include "config/screen/ScreenRecordFields.h"
#include "records/DATAFields.h"
#include "records/DRAWFields.h"
#include "records/EVENTFields.h"
#include "records/FRAMEFields.h"
#include "records/PRICEFields.h"
#include "records/XLAYERFields.h"
#include "records/YLAYERFields.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTest>

#include "TestMain/QtTry.h"

#include <functional>
#include <memory>
#include <string>

// The helpers are members, so that the tests' unqualified names never meet the helpers of
// other test files compiled with them.
class ScreenPageTestBase : public ::testing::Test {
protected:
    using Change = std::function<void(CProperty_BASE&)>;

// A preview that counts the records pushed to it.
class CountingPreview : public IPreviewChart {
public:
    QWidget* GetWindow() const override { return nullptr; }
    BOOL Create(DWORD, const QRect&, QWidget*, UINT) override { return FALSE; }
    int CreateBlockChain(int) override { return 0; }
    void SetPacketPeriodType(int) override {}
    void SetPacketFloatingPoint(int) override {}
    void SetPathChtSys(const QString&) override {}
    void SetPathChtUser(const QString&) override {}
    void SetChtTRNumber(const QString&) override {}
    void SetMarketCateType(int) override {}
    void SetGraphBindingType(int) override {}
    void SetFXBuySell(int) override {}
    void SetChartDesignMode(int) override {}
    int LoadTempData(int) override { return 0; }
    void InitPreviewWnd() override {}
    void SetChartGlobalProperty(CProperty_BASE* property, int a, int b) override
    {
        ++pushes;
        last = property;
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 1);
    }
    int GetChartGlobalProperty(CProperty_BASE*, int) override { return 0; }
    void InitChartGlobalProperty() override {}
    int ChangePriceKindType(int) override { return 0; }
    int GetObjPriceType() override { return 0; }
    int SetObjPriceType(int) override { return 0; }
    void RedrawChart() override {}
    void ResizeChartBlock(int) override {}

    int pushes = 0;
    CProperty_BASE* last = nullptr;
};

// The page's owner with a preview and a chart control of the test's own.
class OwnerWithPreview : public CConfigMainDlg {
public:
    OwnerWithPreview(IPreviewChart* preview, HWND chartControl)
    {
        m_pPreviewWnd = preview;
        m_hParentCtrl = chartControl;
    }
    // The preview is the test's.
    ~OwnerWithPreview() override { m_pPreviewWnd = nullptr; }
};

// The page on its own, shown offscreen, editing chart; owner may be null.
static std::unique_ptr<CConfigSubScreen> MakePage(CProperty_BASE& chart, CConfigMainDlg* owner,
                                                  const QString& systemFolder = {}, const QString& userFolder = {},
                                                  const QString& trNumber = {}, int fxOrderChart = -1)
{
    auto page = std::make_unique<CConfigSubScreen>();
    page->SetPathChtSys(systemFolder);
    page->SetPathChtUser(userFolder);
    page->SetChtTRNumber(trNumber);
    page->SetFX_Order_Chart(fxOrderChart);
    page->SetOwnerDlg(owner);
    page->SetChart(&chart);
    EXPECT_TRUE(page->Create(CConfigSubScreen::kPageId, nullptr));
    page->show();
    return page;
}

static QAbstractButton* Button(CConfigSubScreen& page, UINT id)
{
    auto* button = qobject_cast<QAbstractButton*>(page.GetDlgItem(id));
    EXPECT_TRUE(button) << "no button " << id;
    return button;
}

static void Click(CConfigSubScreen& page, UINT id)
{
    // A check box or radio takes clicks on its box and its text only: near its left edge.
    if (QAbstractButton* button = Button(page, id))
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

static bool Checked(CConfigSubScreen& page, UINT id)
{
    QAbstractButton* button = Button(page, id);
    return button && button->isChecked();
}

static bool Enabled(CConfigSubScreen& page, UINT id)
{
    QWidget* control = page.GetDlgItem(id);
    return control && control->isEnabled();
}

static QComboBox* Combo(CConfigSubScreen& page, UINT id)
{
    auto* combo = qobject_cast<QComboBox*>(page.GetDlgItem(id));
    EXPECT_TRUE(combo) << "no list " << id;
    return combo;
}

// The list's items as one line, "a | b | c".
static std::string Items(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; combo && i < combo->count(); ++i)
        items << combo->itemText(i);
    return items.join(QStringLiteral(" | ")).toStdString();
}

// Chooses an item the way the user does: opens the list and clicks the item.
static void Choose(QComboBox* combo, int item)
{
    ASSERT_TRUE(combo);
    ASSERT_LT(item, combo->count());
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    const QRect place = view->visualRect(view->model()->index(item, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    QTRY_COMPARE_WITH_TIMEOUT(view->isVisible(), false, 2000);
    EXPECT_EQ(combo->currentIndex(), item);
}

// Answers every message box with OK and keeps what it showed.
class MessageBoxes {
public:
    struct Box {
        QString text;
        QString caption;
        UINT type = 0;
    };
    MessageBoxes()
    {
        m_previous = SetMessageBoxHook([this](QWidget*, const QString& text, const QString& caption, UINT type) {
            boxes.append({text, caption, type});
            return IDOK;
        });
    }
    ~MessageBoxes() { SetMessageBoxHook(m_previous); }
    // The texts shown from the first-th box on, as one line "a | b".
    std::string Texts(qsizetype first = 0) const
    {
        QStringList texts;
        for (qsizetype i = first; i < boxes.size(); ++i)
            texts << boxes[i].text;
        return texts.join(QStringLiteral(" | ")).toStdString();
    }

    QList<Box> boxes;

private:
    MessageBoxHook m_previous;
};

// Writes text into path with Python's codecs: "utf-16-le" with its byte-order mark, or
// "cp949".
static void WriteIni(const QString& path, const char* encoding, const QString& text)
{
    const QString script = QStringLiteral(
        "import codecs, json, sys\n"
        "a = json.load(sys.stdin)\n"
        "mark = '\\ufeff' if a['encoding'] == 'utf-16-le' else ''\n"
        "with codecs.open(a['path'], 'w', a['encoding']) as f:\n"
        "    f.write(mark + a['text'])\n");
    QJsonObject input;
    input.insert(QStringLiteral("path"), path);
    input.insert(QStringLiteral("encoding"), QString::fromLatin1(encoding));
    input.insert(QStringLiteral("text"), text);
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script},
                                        QJsonDocument(input).toJson());
    ASSERT_TRUE(run.ok()) << run.err.constData();
}

// Section -> key -> value of an INI file as Python's configparser reads it (strict: a
// repeated section or key fails), in UTF-16LE after a byte-order mark, else in CP949.
static QJsonObject ReadIni(const QString& path)
{
    const QString script = QStringLiteral(
        "import configparser, json, sys\n"
        "raw = open(sys.argv[1], 'rb').read()\n"
        "text = raw[2:].decode('utf-16-le') if raw[:2] == b'\\xff\\xfe' else raw.decode('cp949')\n"
        "cp = configparser.ConfigParser(interpolation=None, strict=True)\n"
        "cp.optionxform = str\n"
        "cp.read_string(text)\n"
        "print(json.dumps({s: dict(cp.items(s)) for s in cp.sections()}))\n");
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, path});
    EXPECT_TRUE(run.ok()) << run.err.constData();
    return QJsonDocument::fromJson(run.out).object();
}

};
