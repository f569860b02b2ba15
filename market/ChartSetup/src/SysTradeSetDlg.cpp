/*
 * Edits a working copy of one strategy record and of the order settings, and hands them to the
 * chart only in Apply. Controls and record are kept in step by hand: StoreCurrentText moves the
 * editor's text and the stop-loss grid into m_pProp, ShowTab moves a text back, and m_nTab tells
 * which text the editor holds. Saving, compiling and applying therefore store first. Compile
 * answers later through a callback, and the OK button closes the window from there, while the
 * standard OK and a double-click on a strategy go straight to Apply.
 */
#include "ChartSetup/SysTradeSetDlg.h"

#include "ColorRichEdit.h"
#include "FormulaCheck.h"
#include "FunctionCatalogue.h"
#include "StopLossGrid.h"
#include "StrategyLibrary.h"
#include "StrategyTree.h"

#include "ChartBox/ChartPropRecords.h"
#include "ChartBox/ShChart.h"
#include "ChartBox/SheetObjects.h"
#include "CommonKit/UtilFunc.h"
#include "GridKit/UGCtrl.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "platform/MessageBox.h"
#include "platform/WinMessages.h"
#include "platform/WinStyles.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The position is the index into m_strTexts: tab i edits text i.
constexpr const char* kSysTradeTabNames[5] = {"Buy", "Sell", "BuyExit", "SellExit", "StopLoss"};
// The names the compile step reports the first four texts under.
constexpr const char* kSysTradeTestNames[4] = {"Buy", "BuySett", "Sell", "SellSett"};

// Codes count from 0 and one outside the list gives an empty text: among the three price texts, 1
// gives "Best Bid" and 3 gives nothing. The English text is what I18N looks up.
QString SysTradeCodeText(int value, std::initializer_list<const char*> texts)
{
    if (value < 0 || value >= int(texts.size()))
        return {};
    return CMemoryImpl::I18N(QLatin1String(texts.begin()[value]));
}

// The pane's sheet's first system-trading graph, looking through its panes in order.
CGraphSysTrade* FindPaneSysTradeGraph(CSubFrame* frame)
{
    // The frame only leads to its sheet, so the graph found may belong to another pane. A null
    // frame or sheet skips the loop and gives null.
    CSheet* sheet = frame ? frame->GetSheet() : nullptr;
    for (int f = 0; sheet && f < sheet->GetFrameCnt(); ++f) {
        CSubFrame* pane = sheet->GetFrame(f);
        // The kind is compared first because the static_cast below checks nothing itself.
        for (int g = 0; g < pane->GetGraphCnt(); ++g)
            if (pane->GetGraph(g)->GetKind() == CGraphBase::kSysTrade)
                return static_cast<CGraphSysTrade*>(pane->GetGraph(g));
    }
    return nullptr;
}

} // namespace

// The record, order settings and catalogue exist from here on, before any control does.
CSysTradeSetDlg::CSysTradeSetDlg(QWidget* parent)
    : CComDialogBase(21006, parent), m_pProp(std::make_unique<CSysTradeProp>()),
      m_pOrder(std::make_unique<CChartOrderInfo>()), m_pCatalogue(std::make_unique<CFunctionCatalogue>())
{
    CStrategyLibrary::MakeFolders();
}

// Defined here because deleting what the unique_ptr members hold needs the complete types.
CSysTradeSetDlg::~CSysTradeSetDlg() = default;

QString CSysTradeSetDlg::GetBuyTypeString(int type)
{
    return SysTradeCodeText(type, {"Spot Price", "Best Bid", "Best Offer"});
}

QString CSysTradeSetDlg::GetSellTypeString(int type)
{
    // Both sides share one list of price codes, so a change to the buy texts shows here too.
    return GetBuyTypeString(type);
}

QString CSysTradeSetDlg::GetOrderPosString(int position)
{
    return SysTradeCodeText(position, {"all position", "buy/exit", "sell/exit"});
}

QString CSysTradeSetDlg::GetTimeTypeString(int type)
{
    return SysTradeCodeText(type, {"On Time", "Next Candle"});
}

QString CSysTradeSetDlg::GetApplyString(int apply)
{
    return SysTradeCodeText(apply, {"Just Test", "Apply"});
}

// Only the pointers are kept. The given record is copied in OnInitDialog and must live until then;
// the pane is used right up to Apply.
int CSysTradeSetDlg::SetValuePtr(const QString& key, void* value)
{
    // Kept here and used when the window is made: hosts pass the objects in before.
    if (key == u"SUBFRAME")
        m_pSubFrame = static_cast<CSubFrame*>(value);
    else if (key == u"SYSTRADEPROP")
        m_pGivenProp = static_cast<CSysTradeProp*>(value);
    // An unknown key is ignored and answers 1 as well.
    return 1;
}

BOOL CSysTradeSetDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("System Trading"));
    BuildControls();
    LoadI18NResource(QStringLiteral("CSysTradeSetDlg"));
    // Without a pane or chart both pointers stay null, and OrderSet and RunWizard then return
    // false at once.
    CShChart* chart = m_pSubFrame ? m_pSubFrame->GetChart() : nullptr;
    m_pScript = chart ? chart->GetScript() : nullptr;
    m_pApplication = chart ? chart->GetApplication() : nullptr;
    // Only a starting value: when the sheet already has a system-trading graph, its record
    // replaces this one. Both are copies, so Cancel leaves the originals alone.
    if (m_pGivenProp)
        *m_pProp = *m_pGivenProp;
    // The pane's graph holds the strategy and orders in use.
    if (CGraphSysTrade* graph = FindPaneSysTradeGraph(m_pSubFrame)) {
        *m_pProp = graph->GetSysTradeProp();
        *m_pOrder = graph->GetOrderInfo();
    }
    ShowOrderFields();
    stoploss::Show(m_pStopLoss, *m_pProp);
    CStrategyLibrary::AddToTree(m_pStrategyTree);
    // The selection handler is already connected, but m_pProp carries this name and branch, so
    // SwitchTo asks for no load and the graph's texts are not replaced by the file's.
    CStrategyLibrary::SelectSystemRec(m_pStrategyTree, m_pProp->m_strName, m_pProp->m_bSystem != 0);
    m_pName->setText(m_pProp->m_strName);
    ShowTab(0);
    m_pCatalogue->AddIndicator(m_pFunctionTree);
    return TRUE;
}

// Lays out three columns: strategies and functions, the text with its stop-loss grid, and the
// order fields. The signals are connected last, when every control the handlers use exists.
void CSysTradeSetDlg::BuildControls()
{
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* strategies = new CStrategyTree(this);
    m_pStrategyTree = strategies;
    m_pStrategyTree->setHeaderHidden(true);
    SetDlgCtrlID(m_pStrategyTree, 21192);
    m_pName = new QLineEdit(this);
    SetDlgCtrlID(m_pName, 21199);
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    auto* del = new QPushButton(QStringLiteral("Del"), this);
    SetDlgCtrlID(save, 21190);
    SetDlgCtrlID(del, 21276);
    left->addWidget(m_pStrategyTree);
    left->addWidget(m_pName);
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(save);
    fileButtons->addWidget(del);
    left->addLayout(fileButtons);
    m_pFunctionTree = new QTreeWidget(this);
    m_pFunctionTree->setHeaderHidden(true);
    SetDlgCtrlID(m_pFunctionTree, 21193);
    left->addWidget(m_pFunctionTree);
    layout->addLayout(left);

    auto* middle = new QVBoxLayout;
    m_pTabs = new QTabBar(this);
    SetDlgCtrlID(m_pTabs, 21191);
    for (const char* name : kSysTradeTabNames)
        m_pTabs->addTab(QLatin1String(name));
    m_pText = new CColorRichEdit(this);
    m_pText->InitEditorFormat();
    SetDlgCtrlID(m_pText, 21194);
    m_pInfo = new QTextEdit(this);
    m_pInfo->setReadOnly(true);
    m_pInfo->setMaximumHeight(48);
    SetDlgCtrlID(m_pInfo, 21200);
    auto* compile = new QPushButton(QStringLiteral("Complie"), this);
    SetDlgCtrlID(compile, 21197);
    auto* clear = new QPushButton(QStringLiteral("Clear"), this);
    SetDlgCtrlID(clear, 21279);
    auto* clearAll = new QPushButton(QStringLiteral("Clear All"), this);
    SetDlgCtrlID(clearAll, 21202);
    auto* wizard = new QPushButton(QStringLiteral("Wizard..."), this);
    SetDlgCtrlID(wizard, 21206);
    middle->addWidget(m_pTabs);
    middle->addWidget(m_pText);
    middle->addWidget(m_pInfo);
    auto* stopLoss = new QGroupBox(QStringLiteral("Stop Loss"), this);
    SetDlgCtrlID(stopLoss, 20000);
    stopLoss->setMinimumSize(430, 120);
    middle->addWidget(stopLoss);
    // The grid gets a fixed rectangle instead of a layout. QRect counts both corners, so it is 422
    // wide (425 - 4 + 1) and 101 high (115 - 15 + 1), which fits the group's minimum of 430 by
    // 120.
    m_pStopLoss = stoploss::MakeGrid(stopLoss, QRect(QPoint(4, 15), QPoint(425, 115)));
    auto* textButtons = new QHBoxLayout;
    textButtons->addWidget(clear);
    textButtons->addWidget(clearAll);
    textButtons->addWidget(compile);
    textButtons->addWidget(wizard);
    middle->addLayout(textButtons);
    layout->addLayout(middle, 1);

    auto* right = new QGridLayout;
    constexpr const char* kOrderCaptions[9] = {"Acc. No.", "Passwd", "Volume", "Buy Price", "Sell Price",
                                               "Position", "OrderTime", "OrderType", "OrderApply"};
    // Row i shows texts[i] of ShowOrderFields, so captions and texts must keep the same order. The
    // ids run from 21163 to 21171. The fields are read-only; the values change through OrderSet.
    for (int i = 0; i < 9; ++i) {
        m_pOrderFields[i] = new QLineEdit(this);
        m_pOrderFields[i]->setReadOnly(true);
        SetDlgCtrlID(m_pOrderFields[i], 21163 + i);
        auto* caption = new QLabel(QLatin1String(kOrderCaptions[i]), this);
        right->addWidget(caption, i, 0);
        right->addWidget(m_pOrderFields[i], i, 1);
        // The order type is kept but not shown.
        caption->setVisible(i != 7);
        m_pOrderFields[i]->setVisible(i != 7);
    }
    // Index 1 is the "Passwd" row. Moving a caption means changing this index and the 7 of the
    // hidden row too.
    m_pOrderFields[1]->setEchoMode(QLineEdit::Password);
    auto* orderSet = new QPushButton(QStringLiteral("Order Set..."), this);
    SetDlgCtrlID(orderSet, 21386);
    right->addWidget(orderSet, 9, 0, 1, 2);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetDlgCtrlID(ok, 32769);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    SetDlgCtrlID(cancel, 2);
    // No default button: Enter in a single-line field is the dialog's standard OK.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    right->addWidget(ok, 10, 0);
    right->addWidget(cancel, 10, 1);
    layout->addLayout(right);

    // The two buttons SetChecking disables while the engine checks the formulas.
    m_checkingButtons = {compile, ok};
    // Connected only after the tabs were added: adding the first tab makes it current, and the
    // handler would have run before the other controls were made.
    connect(m_pTabs, &QTabBar::currentChanged, this, [this](int tab) { OnTabChanged(tab); });
    connect(compile, &QPushButton::clicked, this, [this] { Compile(); });
    // Empties the editor only; the record follows at the next StoreCurrentText.
    connect(clear, &QPushButton::clicked, this, [this] { m_pText->SetWindowText(QString()); });
    // The editor is emptied along with the record, else the next StoreCurrentText would write the
    // old text back into the current tab. The stop-loss values are left as they are.
    connect(clearAll, &QPushButton::clicked, this, [this] {
        m_pText->SetWindowText(QString());
        for (QString& text : m_pProp->m_strTexts)
            text.clear();
    });
    connect(orderSet, &QPushButton::clicked, this, [this] { OrderSet(); });
    connect(wizard, &QPushButton::clicked, this, [this] { RunWizard(); });
    connect(m_pFunctionTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { OnFunctionSelected(item); });
    connect(m_pFunctionTree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { OnFunctionInserted(item); });
    // This button compiles first and applies only when the check passes, unlike the dialog's
    // standard OK.
    connect(ok, &QPushButton::clicked, this, [this] { OnConfirm(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(save, &QPushButton::clicked, this, [this] { OnSave(); });
    connect(del, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(m_pStrategyTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { OnStrategySelected(item); });
    // The strategy being edited follows a rename of its file; else a later save would write
    // it under the old name again.
    strategies->onRenamed = [this](const QString& oldName, const QString& newName) {
        // Renaming a strategy other than the one being edited changes nothing here.
        if (m_pProp->m_bSystem != 0 || m_pProp->m_strName != oldName)
            return;
        m_pProp->m_strName = newName;
        // A name the user has typed over the old one is kept.
        if (m_pName && m_pName->text() == oldName)
            m_pName->setText(newName);
    };
    // The tree made the item current before this call, so OnStrategySelected has already had its
    // turn to load it and Apply works on that record. The base OnOK is called because this class's
    // own would apply a second time.
    strategies->onTake = [this](QTreeWidgetItem* item) {
        if (!CStrategyLibrary::StrategyName(item).isEmpty() && Apply())
            CComDialogBase::OnOK();
    };
}

BOOL CSysTradeSetDlg::PreTranslateMessage(MSG* message)
{
    // Escape never closes the editor; an open label edit of the tree still gets it.
    if (message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE) {
        // TRUE swallows the key and FALSE lets it through. The label editor is a child widget of
        // the tree, so ancestry finds it and Escape can end the edit.
        QWidget* focus = QApplication::focusWidget();
        const bool labelEdit = focus && m_pStrategyTree && m_pStrategyTree->isAncestorOf(focus);
        return labelEdit ? FALSE : TRUE;
    }
    return CComDialogBase::PreTranslateMessage(message);
}

void CSysTradeSetDlg::OnOK()
{
    // The standard OK (Enter in a single-line field) applies without compiling.
    if (Apply())
        CComDialogBase::OnOK();
}

void CSysTradeSetDlg::OnConfirm()
{
    // The button is disabled during a check, but a direct call could still start a second one.
    if (m_bChecking)
        return;
    // Returns before the answer is there; the window closes from the callback. A failed check
    // leaves it open with the message and the tab shown by Compile.
    Compile([this](bool passed) {
        if (passed && Apply())
            CComDialogBase::OnOK();
    });
}

void CSysTradeSetDlg::ShowOrderFields()
{
    // Before BuildControls there are no fields to fill.
    if (!m_pOrderFields[0])
        return;
    const CChartOrderInfo& order = *m_pOrder;
    // In the order of kOrderCaptions: a buy price type of 2, for example, puts "Best Offer" into
    // field 3.
    const QString texts[9] = {order.GetAccountText(),
                              order.m_strPassword,
                              QString::number(order.m_nVolume),
                              GetBuyTypeString(order.m_nBuyPriceType),
                              GetSellTypeString(order.m_nSellPriceType),
                              GetOrderPosString(order.m_nPosition),
                              GetTimeTypeString(order.m_nOrderTime),
                              order.m_strOrderType,
                              GetApplyString(order.m_nApply)};
    for (int i = 0; i < 9; ++i)
        m_pOrderFields[i]->setText(texts[i]);
}

// Must run before anything reads m_pProp to save, check or apply it, since typing changes only the
// controls. The stop-loss grid is read whichever tab is open.
void CSysTradeSetDlg::StoreCurrentText()
{
    stoploss::Read(m_pStopLoss, *m_pProp);
    if (m_pText && m_nTab >= 0 && m_nTab < 5)
        m_pProp->m_strTexts[m_nTab] = m_pText->GetWindowText();
}

// The tab must be 0 to 4, as it indexes m_strTexts unchecked. The editor's text is replaced
// without being stored, so a caller that wants to keep it stores it first.
void CSysTradeSetDlg::ShowTab(int tab)
{
    m_nTab = tab;
    if (m_pTabs && m_pTabs->currentIndex() != tab) {
        // Without the block, OnTabChanged would store the editor's text under the new m_nTab.
        // Going from tab 0 to tab 2 would then overwrite text 2 with text 0.
        const QSignalBlocker block(m_pTabs);
        m_pTabs->setCurrentIndex(tab);
    }
    if (m_pText)
        m_pText->SetWindowText(m_pProp->m_strTexts[tab]);
}

void CSysTradeSetDlg::OnTabChanged(int tab)
{
    // m_nTab still names the tab being left here, so its text lands in the right place. ShowTab
    // must come after.
    StoreCurrentText();
    if (tab >= 0 && tab < 5)
        ShowTab(tab);
}

void CSysTradeSetDlg::OnStrategySelected(QTreeWidgetItem* item)
{
    const CStrategyLibrary::Switch change = CStrategyLibrary::SwitchTo(
        item, m_pProp->m_strName, m_pName ? m_pName->text() : QString(), m_pProp->m_bSystem != 0);
    // Reached for an item that is no strategy and for the strategy already being edited; unsaved
    // text survives both.
    if (!change.load)
        return;
    // The record still holds the strategy being left, and LoadSystem below overwrites it, so the
    // edits are written out first.
    if (change.saveFirst) {
        StoreCurrentText();
        QString message;
        CStrategyLibrary::SaveSystem(m_pName->text(), *m_pProp, &message);
    }
    // A failed load leaves the record, the name field and the texts on the strategy edited so far.
    if (CStrategyLibrary::LoadSystem(change.name, change.system, *m_pProp)) {
        // The record takes its name from the file, but its branch has to be set here; later saves
        // and selections depend on it.
        m_pProp->m_bSystem = change.system ? 1 : 0;
        m_pName->setText(m_pProp->m_strName);
        stoploss::Show(m_pStopLoss, *m_pProp);
        // Stays on the open tab and shows its new text. Storing at this point would put the former
        // strategy's text into the new record.
        ShowTab(m_nTab);
    }
}

void CSysTradeSetDlg::OnSave()
{
    StoreCurrentText();
    QString message;
    // On success the record becomes a user strategy of that name, so saving a shipped strategy
    // makes a user copy that is edited from then on.
    if (!CStrategyLibrary::SaveAndSelect(m_pStrategyTree, m_pName->text(), *m_pProp, &message))
        AfxMessageBox(message);
}

void CSysTradeSetDlg::OnDelete()
{
    QTreeWidgetItem* item = m_pStrategyTree->currentItem();
    const QString name = CStrategyLibrary::StrategyName(item);
    // Only user strategies can be deleted; a branch, a shipped strategy or no selection ends here
    // without a question.
    if (name.isEmpty() || CStrategyLibrary::IsSystemItem(item))
        return;
    // Yes or no, the name field is emptied and the tree read again; a failed removal,
    // which was shown, leaves both as they were.
    if (CStrategyLibrary::AskAndDelete(this, name) == CStrategyLibrary::DeleteAnswer::Failed)
        return;
    // Only the field is emptied, not the record. Apply refuses an empty name, so one has to be
    // entered or selected before OK can close the window.
    m_pName->clear();
    CStrategyLibrary::AddToTree(m_pStrategyTree);
}

LRESULT CSysTradeSetDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The editor's request to edit a strategy's label (the item in lParam).
    if (message == CStrategyTree::kBeginLabelEdit) {
        // The cast holds because BuildControls makes this tree as a CStrategyTree.
        auto* tree = static_cast<CStrategyTree*>(m_pStrategyTree);
        // lParam must be null or a live item, since BeginLabelEdit asks the item which tree it
        // belongs to.
        return tree->BeginLabelEdit(reinterpret_cast<QTreeWidgetItem*>(lParam)) ? 1 : 0;
    }
    return CComDialogBase::OnMessage(message, wParam, lParam);
}

bool CSysTradeSetDlg::OrderSet()
{
    if (!m_pApplication)
        return false;
    CChartOrderInfo& order = *m_pOrder;
    // The form takes and returns eight values in this order, for example "A1,pw,10,0,1,2,0,1" for
    // a volume of 10. The order type is not among them and keeps its value.
    const QString args = QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8")
                             .arg(order.m_strAccount, order.m_strPassword)
                             .arg(order.m_nVolume)
                             .arg(order.m_nBuyPriceType)
                             .arg(order.m_nSellPriceType)
                             .arg(order.m_nPosition)
                             .arg(order.m_nOrderTime)
                             .arg(order.m_nApply);
    const QString form = QStringLiteral("%1/%2").arg(CMemoryImpl::GetFormDir(), QStringLiteral("SystemOrderSet.xml"));
    IComDialog* dialog = m_pApplication->CreateFormDialogForFile(form, nullptr);
    if (!dialog)
        return false;
    dialog->SetValueString(QStringLiteral("Args"), args);
    dialog->SetValueString(QStringLiteral("Title"), QStringLiteral("System Trading Order Config"));
    bool changed = false;
    // An answer of 2 leaves the order untouched; with any other the returned text is read.
    if (dialog->DoModalDlg(nullptr) != 2) {
        QString answer;
        dialog->GetValueString(QStringLiteral("ReturnValue"), answer);
        QStringList parts;
        // A reply with fewer than eight parts is ignored as a whole, so the order is never half
        // updated.
        if (CUtilFunc::GetArgs(answer, &parts, QLatin1Char(',')) >= 8) {
            order.m_strAccount = parts.at(0);
            order.m_strPassword = parts.at(1);
            // Same order as in the arguments. The two texts come first, hence i + 2: part 2 is the
            // volume and part 7 the apply code. A part that is no number becomes 0.
            int* numbers[6] = {&order.m_nVolume,   &order.m_nBuyPriceType, &order.m_nSellPriceType,
                               &order.m_nPosition, &order.m_nOrderTime,    &order.m_nApply};
            for (int i = 0; i < 6; ++i)
                *numbers[i] = parts.at(i + 2).toInt();
            // Means that a reply was taken, not that a value differs from before.
            changed = true;
        }
        ShowOrderFields();
    }
    // Reached on each path once the dialog was created, whatever it answered.
    m_pApplication->DestroyDialogByType(kFormDialogType, dialog, 0);
    return changed;
}

void CSysTradeSetDlg::Compile(std::function<void(bool passed)> then)
{
    StoreCurrentText();
    // Cleared at the start, so it is 1 only after the latest check has passed.
    m_nCompiled = 0;
    long args[5];
    for (int i = 0; i < 5; ++i)
        args[i] = m_pProp->m_nArgValues[i];
    // The first four texts are checked, each prepared with the same five argument values; the
    // fifth is left out.
    QStringList texts;
    for (int i = 0; i < 4; ++i)
        texts << PrepareFormula(m_pProp->m_strTexts[i], args, 5);
    // The engine answers later; meanwhile the editor's Compile and OK wait.
    SetChecking(true);
    if (m_pInfo)
        m_pInfo->clear();
    // The dialog may be destroyed before the engine answers. The test handed to CheckFormulas
    // turns false then; the result callback holds a bare this and must not run after that.
    QPointer<CSysTradeSetDlg> self(this);
    CheckFormulas(
        m_pSubFrame ? m_pSubFrame->GetSheet() : nullptr, this, texts, [self] { return !self.isNull(); },
        [this, then = std::move(then)](int failed) {
            SetChecking(false);
            // The index of the text that failed, or negative when all passed: 0 shows "Buy :
            // Correct Error Please" and opens tab 0.
            if (failed >= 0) {
                if (m_pInfo)
                    m_pInfo->setPlainText(QLatin1String(kSysTradeTestNames[failed]) +
                                          QStringLiteral(" : Correct Error Please"));
                ShowTab(failed);
            } else {
                if (m_pInfo)
                    m_pInfo->setPlainText(QStringLiteral("No Syntax Error"));
                m_nCompiled = 1;
            }
            // Comes last because it may close the window; the buttons, the message and m_nCompiled
            // are settled by then.
            if (then)
                then(failed < 0);
        });
}

void CSysTradeSetDlg::SetChecking(bool checking)
{
    // Flag and buttons change together: the flag guards OnConfirm, the buttons show the wait. Each
    // true needs a later false, or OK stays disabled.
    m_bChecking = checking;
    for (QPushButton* button : std::as_const(m_checkingButtons))
        button->setEnabled(!checking);
}

// Stores the controls, saves a user strategy to its file and then loads the record into the
// sheet's graph, making one if needed. False keeps the window open: the name is empty or no graph
// could be made.
bool CSysTradeSetDlg::Apply()
{
    StoreCurrentText();
    const QString name = m_pName ? m_pName->text() : m_pProp->m_strName;
    if (name.isEmpty())
        return false;
    // Shipped strategies are not written; their changes reach the graph only. When a save fails
    // the message is shown, the record keeps its former name, and the strategy is still applied.
    if (m_pProp->m_bSystem == 0) {
        QString message;
        if (CStrategyLibrary::SaveSystem(name, *m_pProp, &message))
            m_pProp->m_strName = name;
        else
            AfxMessageBox(message);
    }
    // Without a pane there is no chart to update, and the saving above was the whole task.
    if (!m_pSubFrame)
        return true;
    CSheet* sheet = m_pSubFrame->GetSheet();
    // Read before a graph is added, so that it tells how the sheet was and selects the update
    // below.
    const bool noXAxis = !sheet || sheet->GetXAxisCnt() == 0;
    if (CGraphSysTrade* graph = FindPaneSysTradeGraph(m_pSubFrame)) {
        // The graph in use keeps its order settings; loading computes its signals.
        graph->LoadSystem(*m_pProp);
    } else {
        CChartPropData* kind = CChartBoxData::GetPropData(QStringLiteral("SysTrade"));
        // An unknown kind gives no graph, which the next test treats like a failed creation.
        std::unique_ptr<CGraphBase> made = kind ? m_pSubFrame->CreateGraphByProp(*kind, 0, 0) : nullptr;
        if (!made || made->GetKind() != CGraphBase::kSysTrade) {
            AfxMessageBox(QStringLiteral("Can't Create Graph.."));
            return false;
        }
        // The graph is filled while it is still owned here; AppendGraph then hands it to the pane.
        // A new graph also takes the order settings.
        auto* trade = static_cast<CGraphSysTrade*>(made.get());
        trade->LoadSystem(*m_pProp);
        trade->GetOrderInfo() = *m_pOrder;
        m_pSubFrame->AppendGraph(std::move(made));
    }
    if (sheet) {
        if (noXAxis)
            sheet->UpdateThis();
        else
            sheet->UpdateAxis(nullptr);
    }
    m_pSubFrame->Invalidate();
    return true;
}

void CSysTradeSetDlg::OnFunctionSelected(QTreeWidgetItem* item)
{
    // Top-level items are groups and are not looked up, so moving onto one leaves the last
    // description standing.
    const CFuncInfo* info = item && item->parent() ? m_pCatalogue->Find(item->text(0)) : nullptr;
    if (info && m_pInfo)
        m_pInfo->setPlainText(CFunctionCatalogue::Describe(*info));
}

void CSysTradeSetDlg::OnFunctionInserted(QTreeWidgetItem* item)
{
    // textCursor() returns a copy of the cursor, yet inserting through it changes the editor's
    // document.
    const CFuncInfo* info = item && item->parent() ? m_pCatalogue->Find(item->text(0)) : nullptr;
    // The example takes the place of the selection, as one undoable edit.
    if (info && m_pText)
        m_pText->textCursor().insertText(info->example);
}

bool CSysTradeSetDlg::RunWizard()
{
    if (!m_pScript || !m_pApplication)
        return false;
    const QString type = QStringLiteral("ChartBox.SysTradeWizardDlg.1");
    IComDialog* wizard = m_pApplication->CreateDialogByType(type, 0, this);
    if (!wizard)
        return false;
    bool taken = false;
    // Only an answer of 1 with a text that is not empty is taken; it replaces the whole text of
    // the open tab.
    if (wizard->DoModalDlg(nullptr) == 1) {
        QString text;
        if (wizard->GetValueString(QStringLiteral("python"), text) && !text.isEmpty() && m_pText) {
            // It reaches the tab's text at the next tab change, compile or save.
            m_pText->SetWindowText(text);
            taken = true;
        }
    }
    // The wizard goes back under the type name it was created with, after its text has been copied
    // out.
    m_pApplication->DestroyDialogByType(type, wizard, 0);
    return taken;
}

QString CSysTradeSetDlg::GetInfoText() const
{
    // Empty as long as the controls are not built.
    return m_pInfo ? m_pInfo->toPlainText() : QString();
}

int CSysTradeSetDlg::GetCurrentTab() const
{
    // Not the tab bar's own index: during a tab change the bar has already moved, while m_nTab
    // still names the tab whose text the editor holds.
    return m_nTab;
}
