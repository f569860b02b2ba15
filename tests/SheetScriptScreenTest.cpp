// Users' own Python on the sample's sheet chart (screen 0511), end to end: the chart's menu
// opens the user indicator editor and the strategy editor, whose Compile and OK run the
// user's text in the sheet's own analysis engine. A new indicator is drawn with the values
// numpy computes for the same formula; the sample's GoldenCross marks the bars where numpy
// finds its crossings; errors and runaway texts are refused with the editors' messages while
// the interpreter's error goes to the engine's error output; two sheets do not see each
// other's names, and the screen's own script runs on.
#include "SheetChartSupport.h"

#include "ExternalTool.h"

#include "ChartBox/SheetObjects.h"
#include "CommonKit/MiniDumper.h"
#include "RuntimeInterfaces/IScript.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <cmath>
#include <functional>

namespace {

// The interpreter's error reports while the object lives.
struct EngineErrors {
    EngineErrors()
    {
        previous = CMiniDumper::SetScriptErrorHandler([this](const QString& report) { reports << report; });
    }
    ~EngineErrors() { CMiniDumper::SetScriptErrorHandler(previous); }
    bool Any(const char* text) const
    {
        return std::any_of(reports.begin(), reports.end(), [&](const QString& r) { return r.contains(QLatin1String(text)); });
    }
    QStringList reports;
    CMiniDumper::ScriptErrorHandler previous;
};

// The sheet chart of screen 0511 with its bars.
struct SheetScreen {
    SampleTerminal terminal;
    CShChart* box = nullptr;
    IFormCtrl* form = nullptr;

    bool Open()
    {
        if (!terminal.Start() || !(box = OpenSampleSheetChart(terminal)))
            return false;
        form = box->GetFormCtrl();
        CSheet* sheet = box->GetSheet(0);
        return form && sheet && WaitUntil([&] { return sheet->GetDataSet().GetCount() > 100; }, 15000);
    }
    // The screen's own script, asked for its caption.
    QString ScreenCaption() const
    {
        IScript* script = form ? form->GetScript() : nullptr;
        void* result = nullptr;
        if (!script || !script->CallFunction(QStringLiteral("Caption"), QString(), result, u"") || !result)
            return QStringLiteral("<failed>");
        const QString text = script->ValueToString(result);
        script->FreeValue(result);
        return text;
    }
    QString CaptionLabel() const { return PropertyOf(form->FindControl(QStringLiteral("caption")), "Text"); }
};

QWidget* ShownWindow(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == title && !qobject_cast<QMenu*>(window))
            return window;
    return nullptr;
}

// Opens the chart's menu over the pane, chooses the entry and, once the dialog of that title
// shows, lets `user` work in it; `user` ends the dialog. False when the dialog never showed.
bool UseDialogFromMenu(CShChart* box, CSubFrame* pane, const char* entry, const char* title,
                       const std::function<void(QWidget*)>& user)
{
    bool chose = false, shown = false;
    std::function<void()> poll = [&] {
        if (!chose) {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    if (action->text() == QLatin1String(entry))
                        QTimer::singleShot(0, action, [action, menu] {
                            menu->hide();
                            action->trigger();
                        });
                chose = true;
            }
        } else if (QWidget* dialog = ShownWindow(QLatin1String(title))) {
            shown = true;
            user(dialog);
            return;
        }
        QTimer::singleShot(20, poll);
    };
    QTimer::singleShot(20, poll);
    RECT own;
    box->GetRect(&own);
    const CRect r = pane->GetRect();
    const QPoint inside(r.left - own.left + r.Width() / 3, r.top - own.top + r.Height() / 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, box->mapToGlobal(inside));
    QApplication::sendEvent(box, &click);
    return shown;
}

QPushButton* Button(QWidget* dialog, const char* caption)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == QLatin1String(caption))
            return button;
    return nullptr;
}

void Press(QAbstractButton* button)
{
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
}

// Replaces the box's text by typing, as a user does.
void TypeInto(QTextEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// The user indicator editor: its formula box, its check text and its first argument.
struct IndicatorEditor {
    QWidget* dialog;
    QTextEdit* Formula() const { return dialog->findChild<QTextEdit*>(); }
    void Type(const QString& text) const { TypeInto(Formula(), text); }
    QString Status() const
    {
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->text() == u"No Syntax Error" || label->text() == u"Correct Error Please")
                return label->text();
        return QString();
    }
    // Types the formula, presses Compile and answers what the check says.
    QString Compile(const QString& text) const
    {
        Type(text);
        Press(Button(dialog, "Compile"));
        return Status();
    }
    // The argument edits show "0" when the editor opens; the first is argument 0.
    QLineEdit* FirstArgument() const
    {
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
            if (edit->text() == u"0")
                return edit;
        return nullptr;
    }
};

// numpy's values of the script over the bars (oldest first), one per bar, "nan" where none.
QVector<double> NumpyValues(const QVector<ChartBar>& bars, const QString& script)
{
    QByteArray input;
    for (const ChartBar& bar : bars)
        input += QByteArray::number(bar.open, 'g', 17) + ' ' + QByteArray::number(bar.high, 'g', 17) + ' ' +
                 QByteArray::number(bar.low, 'g', 17) + ' ' + QByteArray::number(bar.close, 'g', 17) + '\n';
    const QString program = QStringLiteral("import sys, numpy\n"
                                           "o, h, l, c = numpy.loadtxt(sys.stdin, ndmin=2).T\n"
                                           "def sma(x, n):\n"
                                           "    out = numpy.full(len(x), numpy.nan)\n"
                                           "    out[n - 1:] = numpy.convolve(x, numpy.ones(n) / n, 'valid')\n"
                                           "    return out\n") +
                            script + QStringLiteral("\nprint('\\n'.join(repr(float(v)) for v in result))\n");
    const ToolRun run = runExternalTool(QStringLiteral("/usr/bin/python3.11"), {QStringLiteral("-c"), program}, input);
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    QVector<double> values;
    for (const QByteArray& line : run.out.split('\n'))
        if (!line.trimmed().isEmpty())
            values << line.trimmed().toDouble();
    return values;
}

void ExpectSameValues(const QVector<double>& drawn, const QVector<double>& expected)
{
    ASSERT_EQ(drawn.size(), expected.size());
    int compared = 0;
    for (int i = 0; i < drawn.size(); ++i) {
        if (std::isnan(expected[i])) {
            EXPECT_TRUE(std::isnan(drawn[i])) << "bar " << i << ": " << drawn[i];
            continue;
        }
        EXPECT_NEAR(drawn[i], expected[i], 1e-9 * std::max(1.0, std::abs(expected[i]))) << "bar " << i;
        ++compared;
    }
    EXPECT_GT(compared, drawn.size() / 2);
}

CGraphBase* LastGraph(CSubFrame* pane)
{
    return pane->GetGraphCnt() ? pane->GetGraph(pane->GetGraphCnt() - 1) : nullptr;
}

TEST(SheetScript, UserIndicatorWrittenInTheEditorIsCheckedAndDrawn)
{
    SheetScreen s;
    ASSERT_TRUE(s.Open());
    EngineErrors errors;
    CSheet* sheet = s.box->GetSheet(0);
    CSubFrame* price = sheet->GetFrame(0);
    const int graphsBefore = price->GetGraphCnt();
    const QString caption = s.CaptionLabel();
    EXPECT_TRUE(caption.startsWith(QStringLiteral("VIC  Day bars"))) << caption.toStdString();
    const QImage before = s.box->grab().toImage();

    QStringList checks;
    const bool shown = UseDialogFromMenu(s.box, price, "User Indicator...", "User Indicator", [&](QWidget* dialog) {
        const IndicatorEditor editor{dialog};
        if (QLineEdit* period = editor.FirstArgument()) {
            period->setFocus();
            period->selectAll();
            QTest::keyClicks(period, QStringLiteral("10"));
        }
        checks << editor.Compile(QStringLiteral("MA((High + Low + Close) / 3, "))
               << editor.Compile(QStringLiteral("MA((High + Low + Close) / 3, __nArg0) + undefined_name"))
               << editor.Compile(QStringLiteral("MA((High + Low + Close) / 3, __nArg0)"));
        Press(Button(dialog, "OK"));
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(checks, QStringList({"Correct Error Please", "Correct Error Please", "No Syntax Error"}));
    // The interpreter's own words went to the engine's error output.
    EXPECT_TRUE(errors.Any("SyntaxError")) << errors.reports.join('\n').toStdString();
    EXPECT_TRUE(errors.Any("NameError: name 'undefined_name' is not defined")) << errors.reports.join('\n').toStdString();

    // OK added the indicator to the pane; its line is numpy's average of the typical price.
    ASSERT_EQ(price->GetGraphCnt(), graphsBefore + 1);
    CGraphBase* mine = LastGraph(price);
    EXPECT_TRUE(CGraphBase::IsScriptRecord(mine->GetPropData()));
    ASSERT_EQ(mine->Values().size(), 1);
    ExpectSameValues(mine->Values()[0], NumpyValues(sheet->GetDataSet().m_bars,
                                                    QStringLiteral("result = sma((h + l + c) / 3, 10)")));
    QImage after;
    EXPECT_TRUE(WaitUntil([&] {
        after = s.box->grab().toImage();
        return after != before;
    }, 5000)) << "the line was not drawn";

    // The screen's own script was neither seen nor replaced: it runs as before.
    EXPECT_EQ(s.ScreenCaption(), caption);
    EXPECT_EQ(s.CaptionLabel(), caption);
}

TEST(SheetScript, StrategyEditorCompilesTheSampleGoldenCrossAndMarksItsSignals)
{
    SheetScreen s;
    ASSERT_TRUE(s.Open());
    EngineErrors errors;
    CSheet* sheet = s.box->GetSheet(0);
    CSubFrame* price = sheet->GetFrame(0);
    const QString caption = s.ScreenCaption();
    const QImage before = s.box->grab().toImage();
    auto tradeGraphs = [price] {
        int count = 0;
        for (int i = 0; i < price->GetGraphCnt(); ++i)
            count += price->GetGraph(i)->GetKind() == CGraphBase::kSysTrade;
        return count;
    };

    // What the user's texts in the Buy tab answer: the information box after Compile, and
    // whether OK then left the dialog open with no strategy added.
    struct Refusal {
        QString info;
        bool keptOpen = false;
        int graphsAfterOk = -1;
    };
    QList<Refusal> refusals;
    QString loaded, info;
    QStringList errorsBeforeSample;
    const bool shown = UseDialogFromMenu(s.box, price, "System Trading...", "System Trading", [&](QWidget* dialog) {
        auto* tree = qobject_cast<QTreeWidget*>(ChildById(dialog, 21192));
        const QList<QTreeWidgetItem*> found =
            tree ? tree->findItems(QStringLiteral("GoldenCross"), Qt::MatchExactly | Qt::MatchRecursive)
                 : QList<QTreeWidgetItem*>();
        if (!found.isEmpty())
            tree->setCurrentItem(found.first());
        auto* text = qobject_cast<QTextEdit*>(ChildById(dialog, 21194));
        auto* infoBox = qobject_cast<QTextEdit*>(ChildById(dialog, 21200));
        auto* compile = qobject_cast<QAbstractButton*>(ChildById(dialog, 21197));
        auto* ok = qobject_cast<QAbstractButton*>(ChildById(dialog, 32769));
        if (!text || !infoBox) {
            Press(qobject_cast<QAbstractButton*>(ChildById(dialog, 2)));
            return;
        }
        loaded = text->toPlainText();
        // A syntax error, then a name the engine does not have (a run-time error).
        for (const char* wrong : {"CrossUp(MA(Close, __nArg0), MA(Close, __nArg1)", "CrossUp(MA(Close, __nArg0), Average(Close))"}) {
            TypeInto(text, QLatin1String(wrong));
            Press(compile);
            Refusal refusal;
            refusal.info = infoBox->toPlainText();
            Press(ok);
            refusal.keptOpen = dialog->isVisible();
            refusal.graphsAfterOk = tradeGraphs();
            refusals << refusal;
        }
        errorsBeforeSample = errors.reports;
        errors.reports.clear();
        // The sample's own text again: it compiles, and OK adds the strategy.
        TypeInto(text, loaded);
        Press(compile);
        info = infoBox->toPlainText();
        Press(ok);
        if (dialog->isVisible())
            Press(qobject_cast<QAbstractButton*>(ChildById(dialog, 2)));
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(loaded, QStringLiteral("CrossUp(MA(Close, __nArg0), MA(Close, __nArg1))"));
    ASSERT_EQ(refusals.size(), 2);
    for (const Refusal& refusal : refusals) {
        EXPECT_EQ(refusal.info, QStringLiteral("Buy : Correct Error Please"));
        EXPECT_TRUE(refusal.keptOpen) << "OK closed the editor on a failing text";
        EXPECT_EQ(refusal.graphsAfterOk, 0) << "a failing strategy was added";
    }
    const auto reported = [&](const char* words) {
        return std::any_of(errorsBeforeSample.begin(), errorsBeforeSample.end(),
                           [&](const QString& r) { return r.contains(QLatin1String(words)); });
    };
    EXPECT_TRUE(reported("SyntaxError")) << errorsBeforeSample.join('\n').toStdString();
    EXPECT_TRUE(reported("NameError: name 'Average' is not defined")) << errorsBeforeSample.join('\n').toStdString();
    EXPECT_EQ(info, QStringLiteral("No Syntax Error")) << errors.reports.join('\n').toStdString();
    EXPECT_EQ(tradeGraphs(), 1);

    // OK added the strategy graph; its buy and sell signals are numpy's crossings of the
    // 5- and 20-bar averages, and the marks are drawn.
    CGraphSysTrade* trade = nullptr;
    for (int i = 0; i < price->GetGraphCnt(); ++i)
        if (price->GetGraph(i)->GetKind() == CGraphBase::kSysTrade)
            trade = static_cast<CGraphSysTrade*>(price->GetGraph(i));
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->GetSysTradeProp().m_strName, QStringLiteral("GoldenCross"));
    ASSERT_EQ(trade->Values().size(), CGraphSysTrade::kSignals);
    const QString crossings = QStringLiteral("fast, slow = sma(c, 5), sma(c, 20)\n"
                                             "above = fast > slow\n"
                                             "below = fast < slow\n"
                                             "up = numpy.zeros(len(c))\n"
                                             "up[1:] = above[1:] & below[:-1]\n"
                                             "down = numpy.zeros(len(c))\n"
                                             "down[1:] = below[1:] & above[:-1]\n"
                                             "up[:20] = numpy.nan\n"
                                             "down[:20] = numpy.nan\n");
    const QVector<ChartBar>& bars = sheet->GetDataSet().m_bars;
    const QVector<double> buys = NumpyValues(bars, crossings + QStringLiteral("result = up"));
    const QVector<double> sells = NumpyValues(bars, crossings + QStringLiteral("result = down"));
    ASSERT_EQ(trade->Values()[CGraphSysTrade::kBuy].size(), bars.size());
    int buyMarks = 0, sellMarks = 0;
    for (int i = 20; i < bars.size(); ++i) {
        EXPECT_EQ(trade->Values()[CGraphSysTrade::kBuy][i], buys.value(i)) << "buy, bar " << i;
        EXPECT_EQ(trade->Values()[CGraphSysTrade::kSell][i], sells.value(i)) << "sell, bar " << i;
        buyMarks += buys.value(i) == 1;
        sellMarks += sells.value(i) == 1;
    }
    EXPECT_GT(buyMarks + sellMarks, 0) << "the sample's bars never cross";
    // The exits of the sample are the opposite crossings.
    EXPECT_EQ(trade->Values()[CGraphSysTrade::kBuyExit], trade->Values()[CGraphSysTrade::kSell]);
    QImage after;
    EXPECT_TRUE(WaitUntil([&] {
        after = s.box->grab().toImage();
        return after != before;
    }, 5000)) << "no marks were drawn";
    EXPECT_FALSE(errors.Any("Error")) << errors.reports.join('\n').toStdString();
    // The screen's own script runs as before.
    EXPECT_EQ(s.ScreenCaption(), caption);
}

TEST(SheetScript, RunawayScriptsAreStoppedAndTheTerminalGoesOn)
{
    SheetScreen s;
    ASSERT_TRUE(s.Open());
    EngineErrors errors;
    CSheet* sheet = s.box->GetSheet(0);
    CSubFrame* price = sheet->GetFrame(0);
    const QString caption = s.ScreenCaption();
    const int graphsBefore = price->GetGraphCnt();

    QStringList checks;
    qint64 loopMs = 0;
    int handledAfter = 0;
    const bool shown = UseDialogFromMenu(s.box, price, "User Indicator...", "User Indicator", [&](QWidget* dialog) {
        const IndicatorEditor editor{dialog};
        QElapsedTimer clock;
        clock.start();
        checks << editor.Compile(QStringLiteral("while True: pass"));
        loopMs = clock.elapsed();
        // Grows without end by zeroed blocks the system hands out untouched: the memory limit
        // stops it after a few steps, long before the time limit, however slow the machine.
        checks << editor.Compile(QStringLiteral("[bytes(1 << 26) for i in iter(int, 1)]"));
        // The terminal handles its events again at once, and the same engine computes on.
        for (int i = 0; i < 5; ++i)
            QMetaObject::invokeMethod(dialog, [&handledAfter] { ++handledAfter; }, Qt::QueuedConnection);
        QTest::qWait(50);
        checks << editor.Compile(QStringLiteral("Close - Open"));
        Press(Button(dialog, "OK"));
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(checks, QStringList({"Correct Error Please", "Correct Error Please", "No Syntax Error"}));
    EXPECT_TRUE(errors.Any("TimeoutError: the script ran longer than 2000 ms")) << errors.reports.join('\n').toStdString();
    EXPECT_TRUE(errors.Any("MemoryError: the script needed more than 1024 MiB")) << errors.reports.join('\n').toStdString();
    EXPECT_GE(loopMs, 2000);
    EXPECT_LT(loopMs, 20000);
    EXPECT_EQ(handledAfter, 5) << "the terminal's events did not run after the stop";

    // The indicator after them is drawn with its values.
    ASSERT_EQ(price->GetGraphCnt(), graphsBefore + 1);
    const QVector<double>& line = LastGraph(price)->Values().value(0);
    const QVector<ChartBar>& bars = sheet->GetDataSet().m_bars;
    ASSERT_EQ(line.size(), bars.size());
    EXPECT_DOUBLE_EQ(line.last(), bars.last().close - bars.last().open);
    EXPECT_EQ(s.ScreenCaption(), caption);
}

TEST(SheetScript, TwoSheetsEnginesDoNotSeeEachOthersNames)
{
    SheetScreen s;
    ASSERT_TRUE(s.Open());
    EngineErrors errors;
    CSheet* first = s.box->GetSheet(0);

    // The user adds a second sheet with the append dialog's "New Sheet".
    const bool appended = UseDialogFromMenu(s.box, first->GetFrame(0), "Append Indicator...", "Add Indicator", [&](QWidget* dialog) {
        auto* tree = dialog->findChild<QTreeWidget*>();
        const QList<QTreeWidgetItem*> found =
            tree ? tree->findItems(QStringLiteral("MACD"), Qt::MatchExactly | Qt::MatchRecursive) : QList<QTreeWidgetItem*>();
        if (!found.isEmpty())
            tree->setCurrentItem(found.first());
        for (QComboBox* list : dialog->findChildren<QComboBox*>())
            if (const int index = list->findText(QStringLiteral("New Sheet")); index >= 0) {
                list->setCurrentIndex(index);
                emit list->activated(index);
            }
        Press(Button(dialog, "OK"));
    });
    ASSERT_TRUE(appended);
    ASSERT_EQ(s.box->GetSheetCnt(), 2);
    CSheet* second = s.box->GetSheet(1);
    ASSERT_TRUE(WaitUntil([&] { return second->GetDataSet().GetCount() == first->GetDataSet().GetCount(); }, 5000));
    EXPECT_NE(first->GetScriptAnal(), second->GetScriptAnal());
    EXPECT_NE(first->GetScriptAnal(), s.form->GetScript());

    // What the user makes in one sheet's engine, by the menu of that sheet.
    auto check = [&](CSheet* sheet, const QString& text) {
        QString status;
        const bool opened = UseDialogFromMenu(s.box, sheet->GetFrame(0), "User Indicator...", "User Indicator",
                                              [&](QWidget* dialog) {
                                                  status = IndicatorEditor{dialog}.Compile(text);
                                                  Press(Button(dialog, "Cancel"));
                                              });
        return opened ? status : QStringLiteral("<no dialog>");
    };
    EXPECT_EQ(check(first, QStringLiteral("made_in_first = MA(Close, 5)")), u"No Syntax Error");
    EXPECT_EQ(check(first, QStringLiteral("made_in_first")), u"No Syntax Error");
    EXPECT_EQ(check(second, QStringLiteral("made_in_first")), u"Correct Error Please");
    EXPECT_TRUE(errors.Any("NameError: name 'made_in_first' is not defined")) << errors.reports.join('\n').toStdString();
    // Nor does a sheet see the screen's script or the application's objects.
    for (const char* screens : {"Caption()", "PERIODS", "Application", "chart"})
        EXPECT_EQ(check(second, QLatin1String(screens)), u"Correct Error Please") << screens;
    // Each computes over its own sheet's bars with the catalogue's names.
    EXPECT_EQ(check(second, QStringLiteral("assert len(Close) == len(OBV()) + 1 == %1").arg(second->GetDataSet().GetCount())),
              u"No Syntax Error");
    EXPECT_TRUE(s.ScreenCaption().startsWith(QStringLiteral("VIC  Day bars")));
}

} // namespace
