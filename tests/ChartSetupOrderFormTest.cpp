// The strategy editor on the sample's sheet chart, end to end: the chart's right-click menu
// opens it, its function list explains the sample's candle patterns, and "Order Set..."
// runs the sample's order form, which shows the editor's order settings and hands back the
// ones the user chose.
#include "SheetChartSupport.h"

#include "CommonKit/TypeInfo.h"
#include "FormControls/CtrlBase.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The open strategy editor, found by its caption and its "Order Set..." button.
QWidget* ShownEditor()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == u"System Trading" && ChildById(window, 21386))
            return window;
    return nullptr;
}

// The editor's order fields as shown: account, password, volume, buy price, sell price,
// position, order time and apply.
QStringList EditorOrderFields(QWidget* editor)
{
    QStringList texts;
    for (int id : {21163, 21164, 21165, 21166, 21167, 21168, 21169, 21171}) {
        auto* field = qobject_cast<QLineEdit*>(ChildById(editor, id));
        texts << (field ? field->text() : QStringLiteral("(none)"));
    }
    return texts;
}

constexpr const char* kFormFields[] = {"account", "password", "volume", "buyPrice",
                                       "sellPrice", "position", "orderTime", "orderApply"};

// The form's eight fields as its script reads them: the edits' texts, the lists' choices.
QStringList FormFields(IFormCtrl* form)
{
    QStringList values;
    for (const char* name : kFormFields) {
        CCtrlBase* control = form->FindControl(QLatin1String(name));
        values << PropertyOf(control, values.size() < 3 ? "Text" : "CurItem");
    }
    return values;
}

void SetFormFields(IFormCtrl* form, const QStringList& values)
{
    for (int i = 0; i < 8; ++i) {
        CCtrlBase* control = form->FindControl(QLatin1String(kFormFields[i]));
        CTypeInfo* info = control ? control->GetTypeInfo(QLatin1String(i < 3 ? "Text" : "CurItem")) : nullptr;
        if (info)
            info->setProperty(control, values[i]);
    }
}

void Press(IFormCtrl* form, const char* button)
{
    CCtrlBase* control = form->FindControl(QLatin1String(button));
    if (control && control->GetCtrlWindow())
        QTest::mouseClick(control->GetCtrlWindow(), Qt::LeftButton);
}

TEST(ChartSetup, OrderSetRunsTheSampleFormWithTheEditorsOrdersAndTakesItsEightParts)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShChart* box = OpenSampleSheetChart(terminal);
    ASSERT_TRUE(box);
    CSheet* sheet = box->GetSheet(0);
    ASSERT_TRUE(sheet && sheet->GetFrameCnt() > 0);
    ASSERT_TRUE(WaitUntil([&] { return sheet->GetDataSet().GetCount() > 20; }, 15000)) << "no bars arrived";

    // The user's part, one step per tick: the dialogs run modally, each inside the last.
    int step = 0;
    bool busy = false;
    QString candleInfo, formTitle;
    QStringList refusals;
    QStringList firstForm, secondForm, afterOk, afterCancel;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (busy)
            return;
        busy = true;
        IComDialog* dialog = ShownDialogOf(QStringLiteral("SystemOrderSet.xml"));
        IFormCtrl* form = dialog ? dialog->GetFormCtrl() : nullptr;
        QWidget* editor = ShownEditor();
        auto orderSet = [editor] {
            auto* button = qobject_cast<QAbstractButton*>(ChildById(editor, 21386));
            QTimer::singleShot(0, button, [button] { button->click(); });
        };
        if (step == 0) {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    if (action->text() == u"System Trading...")
                        QTimer::singleShot(0, action, [action, menu] {
                            menu->hide();
                            action->trigger();
                        });
                step = 1;
            }
        } else if (step == 1 && editor) {
            // The sample's candle patterns are in the function list, with their descriptions.
            auto* functions = qobject_cast<QTreeWidget*>(ChildById(editor, 21193));
            const QList<QTreeWidgetItem*> found =
                functions->findItems(QStringLiteral("Hammer"), Qt::MatchExactly | Qt::MatchRecursive);
            if (!found.isEmpty() && found.first()->parent()
                && found.first()->parent()->text(0) == u"CandlePattern-UpReverse") {
                functions->setCurrentItem(found.first());
                candleInfo = qobject_cast<QTextEdit*>(ChildById(editor, 21200))->toPlainText();
            }
            orderSet();
            step = 2;
        } else if (step == 2 && form && FormFields(form)[2] != QString()) {
            formTitle = dynamic_cast<QWidget*>(dialog)->windowTitle();
            firstForm = FormFields(form);
            // A comma would shift the parts the editor reads, a volume must be a number the
            // editor can hold: refused, with the reason, and the form stays.
            for (const QStringList& bad : {QStringList{"12,34", "pw", "5", "1", "0", "2", "1", "1"},
                                           QStringList{"1234", "p,w", "5", "1", "0", "2", "1", "1"},
                                           QStringList{"1234", "pw", "5x", "1", "0", "2", "1", "1"},
                                           QStringList{"1234", "pw", "99999999999", "1", "0", "2", "1", "1"}}) {
                SetFormFields(form, bad);
                Press(form, "ok");
                if (ShownDialogOf(QStringLiteral("SystemOrderSet.xml")) != dialog)
                    break;
                refusals << PropertyOf(form->FindControl(QStringLiteral("status")), "Text");
            }
            if (ShownDialogOf(QStringLiteral("SystemOrderSet.xml")) == dialog) {
                SetFormFields(form, {"12345678901", "pw", "5", "1", "0", "2", "1", "1"});
                Press(form, "ok");
            }
            step = 3;
        } else if (step == 3 && !form && editor) {
            afterOk = EditorOrderFields(editor);
            orderSet();
            step = 4;
        } else if (step == 4 && form && FormFields(form)[2] != QString()) {
            secondForm = FormFields(form);
            SetFormFields(form, {"999", "", "7", "0", "0", "0", "0", "0"});
            Press(form, "cancel");
            step = 5;
        } else if (step == 5 && !form && editor) {
            afterCancel = EditorOrderFields(editor);
            qobject_cast<QAbstractButton*>(ChildById(editor, 2))->click();
            step = 6;
        }
        busy = false;
    });
    user.start(50);

    RECT own;
    box->GetRect(&own);
    const CRect pane = sheet->GetFrame(0)->GetRect();
    const QPoint inside(pane.left - own.left + pane.Width() / 3, pane.top - own.top + pane.Height() / 3);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, box->mapToGlobal(inside));
    QApplication::sendEvent(box, &click);
    EXPECT_TRUE(WaitUntil([&] { return step == 6 && !ShownEditor(); }, 30000)) << "stopped at step " << step;
    user.stop();

    EXPECT_TRUE(candleInfo.contains(QStringLiteral("Overview : After a fall, a small body at the top")))
        << candleInfo.toStdString();
    EXPECT_EQ(formTitle, QStringLiteral("System Trading Order Config"));
    // A pane without a trading graph: the editor's empty order settings.
    EXPECT_EQ(firstForm, (QStringList{"", "", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(refusals, (QStringList{"No comma in the account or the password", "No comma in the account or the password",
                                     "The volume must be a whole number", "The volume must be a whole number"}));
    EXPECT_EQ(afterOk, (QStringList{"123-45-678901", "pw", "5", "Best Bid", "Spot Price", "sell/exit", "Next Candle",
                                    "Apply"}));
    // Opened again, the form shows what the editor took; its Cancel changes nothing.
    EXPECT_EQ(secondForm, (QStringList{"12345678901", "pw", "5", "1", "0", "2", "1", "1"}));
    EXPECT_EQ(afterCancel, afterOk);
}

} // namespace
