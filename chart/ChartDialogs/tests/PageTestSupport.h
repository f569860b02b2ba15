#pragma once

#include "RecordDiff.h"

#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/PreviewChart.h"
#include "ChartDialogs/PropertyBASE.h"
#include "records/DATAFields.h"
#include "records/DRAWFields.h"
#include "records/EVENTFields.h"
#include "records/FRAMEFields.h"
#include "records/PRICEFields.h"
#include "records/XLAYERFields.h"

#include "platform/MessageBox.h"
#include "platform/PreTranslateChain.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <functional>
#include <utility>
#include <vector>

// What the configuration page tests share: the preview a page pushes its chart to, the
// page stack as a page sees it, the message boxes shown, and two chart records compared
// field by field.
namespace dialog_tests {

// The preview a page talks to: it keeps what each push carried (taken by take).
template <class Snapshot> class RecordingPreview : public IPreviewChart {
public:
    explicit RecordingPreview(std::function<Snapshot(const CProperty_BASE&)> take) : m_take(std::move(take)) {}

    std::vector<Snapshot> pushes;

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
    void SetChartGlobalProperty(CProperty_BASE* p, int a, int b) override
    {
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 1);
        pushes.push_back(m_take(*p));
    }
    int GetChartGlobalProperty(CProperty_BASE*, int) override { return 0; }
    void InitChartGlobalProperty() override {}
    int ChangePriceKindType(int kind) override { return kind; }
    int GetObjPriceType() override { return 0; }
    int SetObjPriceType(int kind) override { return kind; }
    void RedrawChart() override {}
    void ResizeChartBlock(int) override {}

private:
    std::function<Snapshot(const CProperty_BASE&)> m_take;
};

// The page stack as a page sees it: only its preview.
class PreviewOwner : public CConfigMainDlg {
public:
    explicit PreviewOwner(IPreviewChart* preview) { m_pPreviewWnd = preview; }
    ~PreviewOwner() override { m_pPreviewWnd = nullptr; }
};

// Collects the texts of the message boxes shown while it lives.
struct MessageLog {
    QStringList texts;
    MessageBoxHook previous;
    MessageLog()
    {
        previous = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            texts << text;
            return IDOK;
        });
    }
    ~MessageLog() { SetMessageBoxHook(previous); }
};

// The dialog a page is shown in, as the page stack holds it, shown: a default button that
// an Enter that got out of the page would press, and a look at the keys before its
// controls (as the page stack turns Enter into OK) that counts each Enter and Escape it
// sees and eats it.
class PageHost : public QDialog {
public:
    PageHost()
    {
        resize(900, 600);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setDefault(true);
        ok->move(850, 560);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okPresses; });
        CPreTranslateChain::Register(this, [this](QWidget*, QEvent* event, CPreTranslateChain::Pass) {
            const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
            if (!key || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Escape))
                return false;
            ++keys;
            return true;
        });
        show();
    }

    int okPresses = 0;
    int keys = 0;
};

// A control of a dialog as its class; a failure when the dialog has no such control.
template <class Control = QWidget> Control* ItemOf(const CDialog& dialog, UINT id)
{
    auto* control = qobject_cast<Control*>(dialog.GetDlgItem(id));
    EXPECT_NE(control, nullptr) << "control " << id;
    return control;
}

// A click on a check box or radio, on its indicator: it takes clicks only there and on its
// text.
inline void ClickIndicator(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Replaces a field's text by the keys (none: the field is cleared).
inline void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The fields in which two charts differ (RecordDiff.h: every record's fields and each Y
// layer's).
inline QStringList DifferingFields(const CProperty_BASE& a, const CProperty_BASE& b)
{
    return DiffFields(const_cast<CProperty_BASE&>(a), const_cast<CProperty_BASE&>(b));
}

} // namespace dialog_tests
