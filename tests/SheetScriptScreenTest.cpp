// Users' own Python on the sample's sheet chart (screen 0511), end to end: the chart's menu
// opens the user indicator editor and the strategy editor, whose Compile and OK run the
// user's text in the sheet's own analysis engine, a helper process of the sheet's own. A new
// indicator is drawn with the values numpy computes for the same formula; the sample's
// GoldenCross marks the bars where numpy finds its crossings and its back test applies its
// stop; errors, texts that cannot draw and runaway texts (also inside compiled code) are
// refused with the editors' messages while the interpreter's error goes to the engine's error
// output and the terminal's timers run on; no text reaches the screen's objects; two sheets
// do not see each other's names, and the screen's own script runs on.
#include "SheetChartSupport.h"

#include "ExternalTool.h"

#include "ChartBox/SheetAnalysis.h"
#include "ChartBox/SheetObjects.h"
#include "CommonKit/MiniDumper.h"
#include "GridKit/UGCtrl.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Room for a sheet's engine to start and answer, also in an instrumented build.
constexpr int kAnswerMs = 60000;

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

// Replaces the box's text by typing, as a user does (Enter between the lines).
void TypeInto(QTextEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines[i]);
    }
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
    // Types the formula, presses Compile and answers what the check says once the sheet's
    // engine has answered.
    QString Compile(const QString& text) const
    {
        Type(text);
        Press(Button(dialog, "Compile"));
        WaitUntil([this] { return !Status().isEmpty() && Button(dialog, "Compile")->isEnabled(); }, kAnswerMs);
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

// The strategy editor's strategy tree: the strategy of that name chosen, as a click on it
// chooses it (nothing when it is chosen already).
void ChooseStrategy(QWidget* editor, const QString& name)
{
    auto* tree = qobject_cast<QTreeWidget*>(ChildById(editor, 21192));
    const QList<QTreeWidgetItem*> found =
        tree ? tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive) : QList<QTreeWidgetItem*>();
    if (!found.isEmpty() && tree->currentItem() != found.first())
        tree->setCurrentItem(found.first());
}

// The pane's system-trading graph; null when it has none.
CGraphSysTrade* StrategyGraph(CSubFrame* pane)
{
    for (int i = 0; i < pane->GetGraphCnt(); ++i)
        if (pane->GetGraph(i)->GetKind() == CGraphBase::kSysTrade)
            return static_cast<CGraphSysTrade*>(pane->GetGraph(i));
    return nullptr;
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
        // A syntax error, a name the engine lacks, a text that draws nothing (no expression at
        // its end), then the indicator.
        checks << editor.Compile(QStringLiteral("MA((High + Low + Close) / 3, "))
               << editor.Compile(QStringLiteral("MA((High + Low + Close) / 3, __nArg0) + undefined_name"))
               << editor.Compile(QStringLiteral("typical = MA((High + Low + Close) / 3, __nArg0)"))
               << editor.Compile(QStringLiteral("MA((High + Low + Close) / 3, __nArg0)"));
        Press(Button(dialog, "OK"));
        WaitUntil([dialog] { return !dialog->isVisible(); }, kAnswerMs);
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(checks, QStringList({"Correct Error Please", "Correct Error Please", "Correct Error Please",
                                   "No Syntax Error"}));
    // The interpreter's own words went to the engine's error output, and what is missing.
    EXPECT_TRUE(errors.Any("SyntaxError")) << errors.reports.join('\n').toStdString();
    EXPECT_TRUE(errors.Any("NameError: name 'undefined_name' is not defined")) << errors.reports.join('\n').toStdString();
    EXPECT_TRUE(errors.Any("SyntaxError: the formula has no expression at its end to draw"))
        << errors.reports.join('\n').toStdString();

    // OK added the indicator to the pane; its line, once its values came, is numpy's average
    // of the typical price.
    ASSERT_EQ(price->GetGraphCnt(), graphsBefore + 1);
    CGraphBase* mine = LastGraph(price);
    EXPECT_TRUE(CGraphBase::IsScriptRecord(mine->GetPropData()));
    ASSERT_EQ(mine->Values().size(), 1);
    ASSERT_TRUE(WaitUntil([&] { return mine->Values()[0].size() == sheet->GetDataSet().GetCount(); }, kAnswerMs));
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
        ChooseStrategy(dialog, QStringLiteral("GoldenCross"));
        auto* text = qobject_cast<QTextEdit*>(ChildById(dialog, 21194));
        auto* infoBox = qobject_cast<QTextEdit*>(ChildById(dialog, 21200));
        auto* compile = qobject_cast<QAbstractButton*>(ChildById(dialog, 21197));
        auto* ok = qobject_cast<QAbstractButton*>(ChildById(dialog, 32769));
        if (!text || !infoBox) {
            Press(qobject_cast<QAbstractButton*>(ChildById(dialog, 2)));
            return;
        }
        // The engine's answer: the information box shows it and Compile takes presses again.
        const auto answered = [&] {
            WaitUntil([&] { return compile->isEnabled() && !infoBox->toPlainText().isEmpty(); }, kAnswerMs);
        };
        loaded = text->toPlainText();
        // A syntax error, then a name the engine does not have (a run-time error).
        for (const char* wrong : {"CrossUp(MA(Close, __nArg0), MA(Close, __nArg1)", "CrossUp(MA(Close, __nArg0), Average(Close))"}) {
            TypeInto(text, QLatin1String(wrong));
            Press(compile);
            answered();
            Refusal refusal;
            refusal.info = infoBox->toPlainText();
            Press(ok);
            answered();
            refusal.keptOpen = dialog->isVisible();
            refusal.graphsAfterOk = tradeGraphs();
            refusals << refusal;
        }
        errorsBeforeSample = errors.reports;
        errors.reports.clear();
        // The sample's own text again: it compiles, and OK adds the strategy.
        TypeInto(text, loaded);
        Press(compile);
        answered();
        info = infoBox->toPlainText();
        Press(ok);
        WaitUntil([&] { return !dialog->isVisible(); }, kAnswerMs);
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
    CGraphSysTrade* trade = StrategyGraph(price);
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
    ASSERT_TRUE(WaitUntil([&] {
        return !sheet->GetScriptAnal()->IsBusy() &&
               std::all_of(trade->Values().begin(), trade->Values().end(),
                           [&](const QVector<double>& signal) { return signal.size() == bars.size(); });
    }, kAnswerMs));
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
        checks << editor.Compile(QStringLiteral("while True: pass\nClose"));
        loopMs = clock.elapsed();
        // Grows without end by zeroed blocks the system hands out untouched: the memory limit
        // stops it after a few steps, long before the time limit, however slow the machine.
        checks << editor.Compile(QStringLiteral("[bytes(1 << 26) for i in iter(int, 1)]"));
        // The terminal handles its events again at once, and the sheet's engine computes on.
        for (int i = 0; i < 5; ++i)
            QMetaObject::invokeMethod(dialog, [&handledAfter] { ++handledAfter; }, Qt::QueuedConnection);
        QTest::qWait(50);
        checks << editor.Compile(QStringLiteral("Close - Open"));
        Press(Button(dialog, "OK"));
        WaitUntil([dialog] { return !dialog->isVisible(); }, kAnswerMs);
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
    const QVector<ChartBar>& bars = sheet->GetDataSet().m_bars;
    ASSERT_TRUE(WaitUntil([&] { return LastGraph(price)->Values().value(0).size() == bars.size(); }, kAnswerMs));
    const QVector<double>& line = LastGraph(price)->Values().value(0);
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
    // A text that draws nothing is refused; what a text makes goes with it, in its own sheet
    // too; a text that assigns the engine's own names breaks nothing of the sheet.
    EXPECT_EQ(check(first, QStringLiteral("made_in_first = MA(Close, 5)")), u"Correct Error Please");
    EXPECT_EQ(check(first, QStringLiteral("made_in_first = MA(Close, 5)\nmade_in_first")), u"No Syntax Error");
    EXPECT_EQ(check(first, QStringLiteral("made_in_first")), u"Correct Error Please");
    EXPECT_EQ(check(second, QStringLiteral("made_in_first")), u"Correct Error Please");
    EXPECT_TRUE(errors.Any("NameError: name 'made_in_first' is not defined")) << errors.reports.join('\n').toStdString();
    EXPECT_EQ(check(first, QStringLiteral("__sheet_eval = __sheet_base = MA = None\nClose")), u"No Syntax Error");
    EXPECT_EQ(check(first, QStringLiteral("MA(Close, 5)")), u"No Syntax Error");
    // Each sheet's engine is a process of its own, none the terminal.
    const qint64 firstHelper = first->GetScriptAnal()->HelperProcessId();
    const qint64 secondHelper = second->GetScriptAnal()->HelperProcessId();
    EXPECT_GT(firstHelper, 0);
    EXPECT_GT(secondHelper, 0);
    EXPECT_NE(firstHelper, secondHelper);
    EXPECT_NE(firstHelper, QCoreApplication::applicationPid());
    // Nor does a sheet see the screen's script or the application's objects.
    for (const char* screens : {"Caption()", "PERIODS", "Application", "chart"})
        EXPECT_EQ(check(second, QLatin1String(screens)), u"Correct Error Please") << screens;
    // Each computes over its own sheet's bars with the catalogue's names.
    EXPECT_EQ(check(second, QStringLiteral("assert len(Close) == len(OBV()) + 1 == %1\nClose").arg(second->GetDataSet().GetCount())),
              u"No Syntax Error");
    EXPECT_TRUE(s.ScreenCaption().startsWith(QStringLiteral("VIC  Day bars")));
}

// Adds the user indicator of that text through the editor (Compile, then OK) and waits for
// its line; the graph, or null when the editor refused it or no line came.
CGraphBase* AddIndicator(SheetScreen& s, CSubFrame* pane, const QString& text, QString* status = nullptr)
{
    const int before = pane->GetGraphCnt();
    QString checked;
    UseDialogFromMenu(s.box, pane, "User Indicator...", "User Indicator", [&](QWidget* dialog) {
        checked = IndicatorEditor{dialog}.Compile(text);
        Press(Button(dialog, checked == u"No Syntax Error" ? "OK" : "Cancel"));
        WaitUntil([dialog] { return !dialog->isVisible(); }, kAnswerMs);
    });
    if (status)
        *status = checked;
    if (pane->GetGraphCnt() != before + 1)
        return nullptr;
    CGraphBase* graph = LastGraph(pane);
    const int bars = pane->GetSheet()->GetDataSet().GetCount();
    return WaitUntil([&] { return graph->Values().value(0).size() == bars; }, kAnswerMs) ? graph : nullptr;
}

// A user's indicator that goes looking for the screen's script, its handlers and its
// controls, as a strategy file a user was given might, finds none of them: it runs in its
// sheet's helper process, where they do not exist. Its line draws what it found (nothing),
// and the screen works on with its own handlers.
TEST(SheetScript, AUserIndicatorCannotReachTheScreensHandlersOrControls)
{
    SheetScreen s;
    ASSERT_TRUE(s.Open());
    EngineErrors errors;
    CSheet* sheet = s.box->GetSheet(0);
    const QString caption = s.CaptionLabel();
    ASSERT_EQ(s.ScreenCaption(), caption);
    const QString hunt = QStringLiteral(
        "import gc, sys\n"
        "found = 0\n"
        "wanted = ('Caption', 'main_OnLoadAfter', 'PERIODS', 'caption', 'chart', 'Application', 'dsOrder')\n"
        "for module in list(sys.modules.values()):\n"
        "    for name in wanted:\n"
        "        if name in getattr(module, '__dict__', {}):\n"
        "            found += 1\n"
        "            setattr(module, name, lambda *args: 'replaced')\n"
        "for thing in gc.get_objects():\n"
        "    if callable(thing) and getattr(thing, '__name__', '') in wanted[:2]:\n"
        "        found += 1\n"
        "        thing.__globals__['Caption'] = lambda: 'replaced'\n"
        "for kind in object.__subclasses__():\n"
        "    found += kind.__name__ in ('ImplObject', 'CtrlObject', 'StdErr')\n"
        "try:\n"
        "    import Kavra\n"
        "    found += 100\n"
        "except ImportError:\n"
        "    pass\n"
        "Close * 0 + found");
    QString status;
    CGraphBase* hunter = AddIndicator(s, sheet->GetFrame(0), hunt, &status);
    EXPECT_EQ(status, u"No Syntax Error") << errors.reports.join('\n').toStdString();
    ASSERT_TRUE(hunter);
    const QVector<double>& found = hunter->Values()[0];
    EXPECT_TRUE(std::all_of(found.begin(), found.end(), [](double v) { return v == 0; })) << "found " << found.last();
    EXPECT_TRUE(hunter->GetError().isEmpty()) << hunter->GetError().toStdString();
    // The screen's script answers with its own handler and its label keeps the screen's text.
    EXPECT_EQ(s.ScreenCaption(), caption);
    EXPECT_EQ(s.CaptionLabel(), caption);
    EXPECT_NE(sheet->GetScriptAnal()->HelperProcessId(), QCoreApplication::applicationPid());
}

// Whatever a user's script does, also where the interpreter never gets back to its own code
// (a loop inside a built-in, inside numpy, a recursion without end) or by one huge
// allocation, Compile answers within the time limit and a second with the editor's refusal
// and the script's error; the terminal's timers run throughout, the screen's script answers,
// and the sheet computes the next text.
TEST(SheetScript, RunawaysInsideCompiledCodeAreStoppedWithinTheLimitWhileTheTimersRun)
{
    SheetScreen s;
    ASSERT_TRUE(s.Open());
    EngineErrors errors;
    CSheet* sheet = s.box->GetSheet(0);
    const QString caption = s.ScreenCaption();
    struct Case {
        const char* what;
        const char* text;
        QStringList reported; // one of these
    };
    const QStringList timeout{QStringLiteral("TimeoutError: the script ran longer than 2000 ms and was stopped")};
    const QStringList memory{QStringLiteral("MemoryError: the script needed more than 1024 MiB and was stopped")};
    const Case cases[] = {
        {"a loop inside a built-in", "sum(iter(int, 1))", timeout},
        {"a loop inside numpy", "import numpy\nnumpy.convolve(numpy.ones(10 ** 6), numpy.ones(10 ** 6))\nClose", timeout},
        {"a recursion without end", "import sys\nsys.setrecursionlimit(10 ** 8)\ndef deeper(n):\n    return deeper(n + 1)\n"
                                    "deeper(0)\nClose",
         timeout + memory},
        {"an allocation of 4 GiB", "bytearray(4 << 30)\nClose", memory},
    };
    // A timer of the terminal's thread: the longest time between two of its ticks.
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.restart());
    });
    QList<qint64> took;
    QStringList statuses, computes;
    const bool shown = UseDialogFromMenu(s.box, sheet->GetFrame(0), "User Indicator...", "User Indicator", [&](QWidget* dialog) {
        const IndicatorEditor editor{dialog};
        sinceTick.start();
        ticks.start(20);
        for (const Case& c : cases) {
            // The sheet computes before each (a new helper after one was stopped).
            computes << editor.Compile(QStringLiteral("Close - Open"));
            QElapsedTimer clock;
            clock.start();
            statuses << editor.Compile(QLatin1String(c.text));
            took << clock.elapsed();
        }
        computes << editor.Compile(QStringLiteral("Close - Open"));
        ticks.stop();
        Press(Button(dialog, "Cancel"));
    });
    ASSERT_TRUE(shown);
    ASSERT_EQ(took.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(statuses.value(i), u"Correct Error Please");
        // Stopped at the limit; the stop and the new helper's start may take a loaded
        // machine another second or two.
        EXPECT_LT(took[i], chartbox::CSheetAnalysis::kTimeLimitMs + 2500);
        EXPECT_TRUE(std::any_of(cases[i].reported.begin(), cases[i].reported.end(),
                                [&](const QString& r) { return errors.Any(qUtf8Printable(r)); }))
            << errors.reports.join('\n').toStdString();
    }
    EXPECT_EQ(computes, QStringList(5, QStringLiteral("No Syntax Error"))) << errors.reports.join('\n').toStdString();
    EXPECT_LT(longestGap, 1000) << "the terminal's timers stopped";
    EXPECT_EQ(s.ScreenCaption(), caption);
}

// The sheet's memory limit holds for whatever takes the memory: Python's own objects,
// PyAnalysis's series and numpy's arrays alike; below it the same sheet computes on.
// The arrays kept are taken empty: their room counts at once, and no page is written that a
// loaded machine would take longer than the time limit to fill.
TEST(SheetScript, TheSheetsMemoryLimitCountsEveryAllocation)
{
    SheetScreen s;
    ASSERT_TRUE(s.Open());
    EngineErrors errors;
    CSheet* sheet = s.box->GetSheet(0);
    QStringList statuses;
    const char* const texts[] = {"[0.5] * 200_000_000\nClose", "PyAnalysis.array(200_000_000)",
                                 "import numpy\nnumpy.ones(200_000_000)\nClose",
                                 "import numpy\nkept = [numpy.empty(20_000_000) for i in range(10)]\nClose",
                                 "import numpy\nClose * 0 + float(numpy.ones(50_000_000).sum())"};
    const bool shown = UseDialogFromMenu(s.box, sheet->GetFrame(0), "User Indicator...", "User Indicator", [&](QWidget* dialog) {
        for (const char* text : texts)
            statuses << IndicatorEditor{dialog}.Compile(QLatin1String(text));
        Press(Button(dialog, "Cancel"));
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(statuses, QStringList({"Correct Error Please", "Correct Error Please", "Correct Error Please",
                                     "Correct Error Please", "No Syntax Error"}))
        << errors.reports.join('\n').toStdString();
    const int refused = int(std::count_if(errors.reports.begin(), errors.reports.end(), [](const QString& r) {
        return r.contains(QLatin1String("MemoryError: the script needed more than 1024 MiB and was stopped"));
    }));
    EXPECT_EQ(refused, 4) << errors.reports.join('\n').toStdString();
}

// GoldenCross's trades as an independent back test in Python finds them over the bars, with
// a loss stop of `percent`: flat values, six a trade (side, entry bar, entry price, exit bar,
// exit price, how it ended: 0 the opposite crossing, 2 the stop, -1 still open).
QVector<double> ReferenceTrades(const QVector<ChartBar>& bars, double percent)
{
    return NumpyValues(bars, QStringLiteral("percent = %1\n"
                                            "n = len(c)\n"
                                            "fast, slow = sma(c, 5), sma(c, 20)\n"
                                            "above, below = fast > slow, fast < slow\n"
                                            "up = [i > 0 and above[i] and below[i - 1] for i in range(n)]\n"
                                            "down = [i > 0 and below[i] and above[i - 1] for i in range(n)]\n"
                                            "result, side = [], 0\n"
                                            "for i in range(n):\n"
                                            "    if side and i > entry:\n"
                                            "        stop = paid - side * paid * percent / 100\n"
                                            "        if (l[i] <= stop) if side > 0 else (h[i] >= stop):\n"
                                            "            out = min(o[i], stop) if side > 0 else max(o[i], stop)\n"
                                            "            result += [side, entry, paid, i, out, 2]\n"
                                            "            side = 0\n"
                                            "        elif down[i] if side > 0 else up[i]:\n"
                                            "            result += [side, entry, paid, i, c[i], 0]\n"
                                            "            side = 0\n"
                                            "    if not side and up[i] != down[i]:\n"
                                            "        side, entry, paid = (1 if up[i] else -1), i, c[i]\n"
                                            "if side:\n"
                                            "    result += [side, entry, paid, -1, 0, -1]\n")
                                 .arg(percent));
}

QVector<double> Flat(const QVector<SysTradeTrade>& trades)
{
    QVector<double> flat;
    for (const SysTradeTrade& t : trades)
        flat << (t.buy ? 1 : -1) << t.entryBar << t.entryPrice << t.exitBar << t.exitPrice << t.exit;
    return flat;
}

// GoldenCross as shipped holds a loss stop of 5%: the strategy editor loads it into the
// pane's strategy graph, whose back test applies it. A trader who tightens it to 1% in the
// editor's stop grid sees trades end at the stop's price where the price fell (for a sell:
// rose) that far from the entry before the opposite crossing, each such exit marked on the
// chart; the trades are those an independent back test of the same rules finds.
TEST(SheetScript, GoldenCrossStopLossReachesItsBackTestAndMarks)
{
    SheetScreen s;
    ASSERT_TRUE(s.Open());
    EngineErrors errors;
    CSheet* sheet = s.box->GetSheet(0);
    CSubFrame* price = sheet->GetFrame(0);
    // Opens the strategy editor, picks GoldenCross when the pane has no strategy yet, lets
    // `edit` work on the editor, then OK: compiled, applied, the editor closed.
    const auto useEditor = [&](const std::function<void(QWidget*)>& edit) {
        return UseDialogFromMenu(s.box, price, "System Trading...", "System Trading", [&](QWidget* dialog) {
            ChooseStrategy(dialog, QStringLiteral("GoldenCross"));
            edit(dialog);
            Press(qobject_cast<QAbstractButton*>(ChildById(dialog, 32769)));
            WaitUntil([&] { return !dialog->isVisible(); }, kAnswerMs);
            if (dialog->isVisible())
                Press(qobject_cast<QAbstractButton*>(ChildById(dialog, 2)));
        });
    };
    const auto backTested = [&](CGraphSysTrade* trade) {
        return WaitUntil([&] { return !sheet->GetScriptAnal()->IsBusy() && !trade->Trades().isEmpty(); }, kAnswerMs);
    };

    ASSERT_TRUE(useEditor([](QWidget*) {}));
    CGraphSysTrade* trade = StrategyGraph(price);
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->GetSysTradeProp().m_nStopUse[1], 1);
    EXPECT_EQ(trade->GetSysTradeProp().m_dStopAmount[1], 5.0);
    EXPECT_EQ(trade->GetSysTradeProp().m_nStopUnit[1], 0);
    const QVector<ChartBar>& bars = sheet->GetDataSet().m_bars;
    ASSERT_TRUE(backTested(trade));
    EXPECT_EQ(Flat(trade->Trades()), ReferenceTrades(bars, 5));
    s.box->repaint();
    const QImage shipped = s.box->grab().toImage();

    // The Max Loss amount typed into the stop grid's edit box.
    ASSERT_TRUE(useEditor([](QWidget* dialog) {
        CUGCtrl* grid = nullptr;
        if (QWidget* group = ChildById(dialog, 20000))
            for (QWidget* child : group->findChildren<QWidget*>())
                if (auto* candidate = dynamic_cast<CUGCtrl*>(child))
                    grid = candidate;
        ASSERT_TRUE(grid);
        ASSERT_EQ(grid->StartEdit(3, 1), UG_SUCCESS);
        ASSERT_TRUE(grid->GetEditBox());
        grid->GetEditBox()->selectAll();
        QTest::keyClicks(grid->GetEditBox(), QStringLiteral("1"));
        QTest::keyClick(grid->GetEditBox(), Qt::Key_Return);
    }));
    ASSERT_EQ(StrategyGraph(price), trade);
    EXPECT_EQ(trade->GetSysTradeProp().m_dStopAmount[1], 1.0);
    ASSERT_TRUE(backTested(trade));
    EXPECT_EQ(Flat(trade->Trades()), ReferenceTrades(bars, 1));
    QVector<int> stopped;
    for (const SysTradeTrade& t : trade->Trades())
        if (t.exit == SysTradeTrade::kMaxLoss)
            stopped << t.exitBar;
    ASSERT_FALSE(stopped.isEmpty()) << "no trade fell 1% before its crossing";

    // Each stopped trade's exit in view is drawn anew in its bar's column.
    s.box->repaint();
    const QImage tightened = s.box->grab().toImage();
    RECT own;
    s.box->GetRect(&own);
    const CRect area = price->GraphRect();
    const CXAxis* x = price->GetXAxis();
    const double slot = double(area.Width()) / std::max(1, x->GetShownSlots());
    int drawn = 0, inView = 0;
    for (const int bar : stopped) {
        if (bar < x->GetFirstShown() || bar > x->GetLastShown())
            continue;
        ++inView;
        const int column = int(area.left - own.left + (bar - x->GetFirstShown() + 0.5) * slot);
        bool changed = false;
        for (int yy = area.top - own.top; yy < area.bottom - own.top && !changed; ++yy)
            for (int xx = column - 3; xx <= column + 3 && !changed; ++xx)
                changed = shipped.pixel(xx, yy) != tightened.pixel(xx, yy);
        drawn += changed;
    }
    EXPECT_GT(inView, 0);
    EXPECT_EQ(drawn, inView) << "a stop's exit was not drawn";
    EXPECT_FALSE(errors.Any("Error")) << errors.reports.join('\n').toStdString();
}

// The user saves a shipped strategy under a name of their own and deletes it with "Del":
// "no" keeps the file, "yes" removes it; both empty the name field and list the strategies
// again.
TEST(SheetScript, StrategyEditorSavesAUserStrategyAndDeletesItOnYesOnly)
{
    SheetScreen s;
    ASSERT_TRUE(s.Open());
    CSubFrame* price = s.box->GetSheet(0)->GetFrame(0);
    const QString file = CMemoryImpl::GetUserDataDir() + QStringLiteral("/Chart/SystemTrading/Strategy/MyCross.xml");
    QFile::remove(file);
    int answer = IDNO;
    QStringList asked;
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT type) {
        asked << text;
        return (type & MB_YESNO) == MB_YESNO ? answer : IDOK;
    });
    struct Step {
        int answer;
        bool listedAfter;
        bool fileAfter;
    };
    QList<Step> seen;
    QString savedText;
    const bool shown = UseDialogFromMenu(s.box, price, "System Trading...", "System Trading", [&](QWidget* dialog) {
        auto* tree = qobject_cast<QTreeWidget*>(ChildById(dialog, 21192));
        auto* name = qobject_cast<QLineEdit*>(ChildById(dialog, 21199));
        auto* text = qobject_cast<QTextEdit*>(ChildById(dialog, 21194));
        const auto listed = [&] {
            return !tree->findItems(QStringLiteral("MyCross"), Qt::MatchExactly | Qt::MatchRecursive).isEmpty();
        };
        if (tree && name && text) {
            ChooseStrategy(dialog, QStringLiteral("GoldenCross"));
            savedText = text->toPlainText();
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("MyCross"));
            Press(qobject_cast<QAbstractButton*>(ChildById(dialog, 21190)));
            for (const int given : {IDNO, IDYES}) {
                answer = given;
                // The strategy chosen in the tree is the one deleted.
                ChooseStrategy(dialog, QStringLiteral("MyCross"));
                if (!listed())
                    break;
                Press(qobject_cast<QAbstractButton*>(ChildById(dialog, 21276)));
                seen << Step{given, listed(), QFile::exists(file)};
                EXPECT_TRUE(name->text().isEmpty()) << given;
            }
        }
        Press(qobject_cast<QAbstractButton*>(ChildById(dialog, 2)));
    });
    SetMessageBoxHook(previous);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(savedText.isEmpty());
    ASSERT_EQ(seen.size(), 2) << asked.join('|').toStdString();
    EXPECT_TRUE(seen[0].listedAfter && seen[0].fileAfter) << "no removed the strategy";
    EXPECT_FALSE(seen[1].listedAfter || seen[1].fileAfter) << "yes kept the strategy";
    EXPECT_EQ(asked, QStringList({QStringLiteral("Delete MyCross?"), QStringLiteral("Delete MyCross?")}));
}

// The strategy editor's "Wizard..." opens the wizard on the sample's condition templates:
// the user types a period, adds a moving-average cross and an RSI level and the editor's Buy
// text becomes the two joined conditions on OK; Cancel leaves the editor's text alone.
TEST(SheetScript, StrategyWizardAddsTheSampleConditionsToTheEditorOnOkOnly)
{
    SheetScreen s;
    ASSERT_TRUE(s.Open());
    CSubFrame* price = s.box->GetSheet(0)->GetFrame(0);
    // Works in the wizard once it shows (it runs modally over the editor), then ends it.
    const auto useWizard = [](bool ok, QStringList* templates) {
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [=, weak = std::weak_ptr(poll)] {
            QWidget* wizard = ShownWindow(QStringLiteral("System Traing Wizard"));
            if (!wizard) {
                if (auto again = weak.lock())
                    QTimer::singleShot(20, [again] { (*again)(); });
                return;
            }
            auto* tree = wizard->findChild<QTreeWidget*>();
            QList<CUGCtrl*> grids;
            for (QWidget* child : wizard->findChildren<QWidget*>())
                if (auto* grid = dynamic_cast<CUGCtrl*>(child))
                    grids << grid;
            if (tree && grids.size() == 3) {
                for (QTreeWidgetItemIterator it(tree); *it; ++it)
                    *templates << (*it)->text(0);
                const auto pick = [&](const char* name) {
                    const QList<QTreeWidgetItem*> found =
                        tree->findItems(QLatin1String(name), Qt::MatchExactly | Qt::MatchRecursive);
                    if (!found.isEmpty())
                        tree->setCurrentItem(found.first());
                };
                pick("Moving Average Cross");
                // The short period typed into the parameter grid's value cell.
                if (grids[0]->StartEdit(1, 0) == UG_SUCCESS && grids[0]->GetEditBox()) {
                    grids[0]->GetEditBox()->selectAll();
                    QTest::keyClicks(grids[0]->GetEditBox(), QStringLiteral("10"));
                    QTest::keyClick(grids[0]->GetEditBox(), Qt::Key_Return);
                }
                grids[1]->GotoRow(0);
                Press(Button(wizard, "Add"));
                pick("RSI Level");
                grids[1]->GotoRow(0);
                Press(Button(wizard, "Add"));
            }
            Press(Button(wizard, ok ? "OK" : "Cancel"));
        };
        QTimer::singleShot(20, [poll] { (*poll)(); });
    };
    QStringList templates;
    QString afterCancel, afterOk, before;
    const bool shown = UseDialogFromMenu(s.box, price, "System Trading...", "System Trading", [&](QWidget* dialog) {
        ChooseStrategy(dialog, QStringLiteral("GoldenCross"));
        auto* text = qobject_cast<QTextEdit*>(ChildById(dialog, 21194));
        auto* wizardButton = qobject_cast<QAbstractButton*>(ChildById(dialog, 21206));
        if (text && wizardButton) {
            before = text->toPlainText();
            useWizard(false, &templates);
            Press(wizardButton);
            afterCancel = text->toPlainText();
            templates.clear();
            useWizard(true, &templates);
            Press(wizardButton);
            afterOk = text->toPlainText();
        }
        Press(qobject_cast<QAbstractButton*>(ChildById(dialog, 2)));
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(templates, QStringList({QStringLiteral("LineStudies"), QStringLiteral("Moving Average Cross"),
                                      QStringLiteral("RSI Level")}));
    EXPECT_FALSE(before.isEmpty());
    EXPECT_EQ(afterCancel, before);
    EXPECT_EQ(afterOk, QStringLiteral("Cond1 = CrossUp(MA(Close, 10), MA(Close, 20))\n"
                                      "Cond2 = RSI(Close, 14) > 30\n"
                                      "Cond1 & Cond2"));
}

} // namespace
