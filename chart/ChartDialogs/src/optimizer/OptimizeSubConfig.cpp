/*
 * Runs the optimizer page for position, capital, fees, fill times, alarms and orders on one
 * record, m_OptimizeSetup. On opening, the lists are filled, the settings file is read into the
 * record and SetOptimizeSetup shows it. UpdateOptimizeSetup goes the other way, from controls to
 * record, and SaveRunConfig writes the result to the file. Capital and rates keep several values
 * in the record but show one, picked by capital kind or unit, so the kind or unit has to be right
 * before a number is shown or taken.
 */
#include "ChartDialogs/OptimizeSettingPages.h"

#include "ChartDialogs/OptimizeRunConfig.h"

#include "ChartDialogs/OptimizeIds.h"

#include "optimizer/SettingPageFields.h"

#include "platform/Paths.h"
#include "platform/PreTranslateChain.h"
#include "platform/Sound.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>

using namespace optimize_ids;

namespace {

// The index of a button is the value of InvestFundType, and below that of TradePosition, so the
// order of the ids is part of what the record means.
const UINT kFundButtons[] = {IDC_CFG_FUND_ALL, IDC_CFG_FUND_FIXED, IDC_CFG_FUND_SHARES};
const UINT kPositionButtons[] = {IDC_CFG_POS_LONG, IDC_CFG_POS_SHORT, IDC_CFG_POS_BOTH};

using S = tagOptimizeSetup;

// A rate field with its unit list and the record's two values and unit.
struct RateField {
    UINT edit;
    UINT unitList;
    // Pointers to members, so that one piece of code serves both rates on any setup record.
    double S::*first;
    double S::*second;
    int S::*unit;
};

// The tax field keeps its numbers in the TradeSlippage members.
const RateField kRates[] = {
    {IDC_CFG_FEE, IDC_CFG_FEE_UNIT, &S::TradeFee1, &S::TradeFee2, &S::TradeFeeType},
    {IDC_CFG_TAX, IDC_CFG_TAX_UNIT, &S::TradeSlippage1, &S::TradeSlippage2, &S::TradeSlippageType},
};

// The rate's value for the record's unit.
double& RateOf(S& setup, const RateField& rate)
{
    // Returns a reference, so showing and taking go through the same choice: with the fee's unit
    // at 1 ("Value") it is TradeFee2, with 0 ("%") TradeFee1.
    return setup.*rate.unit == 1 ? setup.*rate.second : setup.*rate.first;
}

} // namespace

COptimizeSubConfig::COptimizeSubConfig(QWidget* parent) : CDialog(IDD_OPTIMIZE_SUB_CONFIG, parent) {}

COptimizeSubConfig::~COptimizeSubConfig() = default;

// The lists have to be filled before SetOptimizeSetup runs, since it bounds units and choices by
// the number of entries.
BOOL COptimizeSubConfig::OnInitDialog()
{
    CDialog::OnInitDialog();
    const QStringList fillTimes = {QStringLiteral("다음 시가"), QStringLiteral("다음 종가"), QStringLiteral("현재 종가")};
    const QStringList prices = {QStringLiteral("신호가"), QStringLiteral("신호가+1틱"), QStringLiteral("신호가+2틱"),
                                QStringLiteral("신호가+3틱"), QStringLiteral("시장가")};
    // An entry's position is the number stored in the record, so putting a new one before the
    // others changes what saved settings mean. The tax has a single unit, which holds its unit at
    // 0.
    const QList<QPair<UINT, QStringList>> lists = {
        {IDC_CFG_FEE_UNIT, {QStringLiteral("%"), QStringLiteral("Value")}},
        {IDC_CFG_TAX_UNIT, {QStringLiteral("%")}},
        {IDC_CFG_ENTER_TIME, fillTimes},
        {IDC_CFG_EXIT_TIME, fillTimes},
        {IDC_CFG_ORDER_EVENT, {QStringLiteral("모든신호"), QStringLiteral("진입신호")}},
        {IDC_CFG_ORDER_TIME, {QStringLiteral("조건만족시"), QStringLiteral("봉완성시")}},
        {IDC_CFG_ORDER_TYPE, {QStringLiteral("시험적용"), QStringLiteral("주문창연동")}},
        {IDC_CFG_ENTER_POS, prices},
        {IDC_CFG_EXIT_POS, prices},
        {IDC_CFG_ACCOUNT, {}},
    };
    DoDataExchange();
    for (const auto& [id, texts] : lists) {
        if (auto* combo = qobject_cast<QComboBox*>(GetDlgItem(id)))
            combo->addItems(texts);
    }
    if (QWidget* account = GetDlgItem(IDC_CFG_ACCOUNT))
        account->hide();
    // The order group is drawn disabled; its fields follow the order type.
    for (QGroupBox* group : findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        if (group->title() == QStringLiteral("▣ 매매신호시주문처리"))
            group->setEnabled(false);
    if (auto* password = qobject_cast<QLineEdit*>(GetDlgItem(IDC_CFG_PASSWORD))) {
        password->setEchoMode(QLineEdit::Password);
        password->setEnabled(false);
    }
    if (auto* volume = qobject_cast<QLineEdit*>(GetDlgItem(IDC_CFG_VOLUME)))
        volume->setValidator(new QIntValidator(0, INT_MAX, volume));
    // A unit chosen shows the record's value of that unit; what was typed for the other is
    // not kept.
    for (const RateField& rate : kRates) {
        if (auto* unit = qobject_cast<QComboBox*>(GetDlgItem(rate.unitList)))
            connect(unit, &QComboBox::activated, this, [this, rate, unit](int index) {
                m_OptimizeSetup.*rate.unit = qBound(0, index, unit->count() - 1);
                if (auto* field = qobject_cast<QLineEdit*>(GetDlgItem(rate.edit)))
                    field->setText(optimize_config::NumberText(RateOf(m_OptimizeSetup, rate)));
            });
    }
    // The type handed on is the index of the chosen entry, so a choice made here gives 0 or 1.
    if (auto* orderType = qobject_cast<QComboBox*>(GetDlgItem(IDC_CFG_ORDER_TYPE)))
        connect(orderType, &QComboBox::activated, this, [this](int type) { ApplyOrderRule(type); });
    if (auto* sound = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_CFG_ALARM_SOUND)))
        connect(sound, &QAbstractButton::toggled, this, [this](bool on) {
            for (UINT i = 0; i < 4; ++i)
                if (QWidget* field = GetDlgItem(IDC_CFG_SOUND_BASE + i))
                    field->setEnabled(on);
        });
    // Enter and Escape are reported as handled in the input pass, before the controls or the
    // dialog act on them.
    CPreTranslateChain::Register(this, [this](QWidget*, QEvent* event, CPreTranslateChain::Pass pass) {
        return pass == CPreTranslateChain::Pass::Input && PreTranslateMessage(event);
    });
    // The record is filled first and then shown. Passing the member to SetOptimizeSetup is fine:
    // it is copied onto itself, then bounded and displayed.
    LoadRunConfig();
    SetOptimizeSetup(m_OptimizeSetup);
    return TRUE;
}

void COptimizeSubConfig::DoDataExchange()
{
    // The page's drop-down lists; its fields, check boxes and buttons are the template's.
    for (UINT id : {IDC_CFG_FEE_UNIT, IDC_CFG_TAX_UNIT, IDC_CFG_ENTER_TIME, IDC_CFG_EXIT_TIME, IDC_CFG_ORDER_EVENT,
                    IDC_CFG_ORDER_TIME, IDC_CFG_ORDER_TYPE, IDC_CFG_ENTER_POS, IDC_CFG_EXIT_POS, IDC_CFG_ACCOUNT})
        BindDlgItem<QComboBox>(id);
}

BOOL COptimizeSubConfig::PreTranslateMessage(QEvent* event)
{
    return optimize_pages::IsEnterOrEscapeDown(event) ? TRUE : FALSE;
}

void COptimizeSubConfig::OnCommand(UINT id)
{
    for (int kind = 0; kind < 3; ++kind) {
        // The field switches to the record's amount for the new kind. An amount typed for the
        // previous kind and not yet taken by UpdateOptimizeSetup is replaced.
        if (id == kFundButtons[kind]) {
            m_OptimizeSetup.InvestFundType = kind;
            ShowFund();
            return;
        }
    }
    // Buttons step by two ids per row, as the page's template lays them out: row 3 answers to base
    // + 4.
    for (int row = 1; row <= 4; ++row) {
        if (id == IDC_CFG_PLAY_BASE + UINT(2 * (row - 1))) {
            PlayAlarm(row);
            return;
        }
        if (id == IDC_CFG_BROWSE_BASE + UINT(2 * (row - 1))) {
            ChooseAlarmSound(row);
            return;
        }
    }
    if (id == IDC_CFG_SAVE) {
        SaveRunConfig();
        return;
    }
    CDialog::OnCommand(id);
}

// row runs from 1 to 4, and its path field is IDC_CFG_SOUND_BASE + row - 1.
void COptimizeSubConfig::ChooseAlarmSound(int row)
{
    auto* field = qobject_cast<QLineEdit*>(GetDlgItem(IDC_CFG_SOUND_BASE + UINT(row - 1)));
    if (!field)
        return;
    // The working folder belongs to the whole process, so it is remembered here and put back at
    // the end, whether a file was chosen or not.
    const QString workingFolder = QDir::currentPath();
    const QString soundFolder = ResolvePath(m_strPathChtCommon + QStringLiteral("\\Resource\\Sound\\"));
    // Row 1 names the sound folder to the dialog; the other rows open it as the working
    // folder.
    if (row != 1)
        QDir::setCurrent(soundFolder);
    QFileDialog dialog(this, QString(), row == 1 ? soundFolder : QString(), QStringLiteral("Sound wave File(*.wav)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("wav"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        field->setText(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
    QDir::setCurrent(workingFolder);
}

void COptimizeSubConfig::LoadRunConfig()
{
    optimize_config::ReadSetup(optimize_config::RunConfigFile(m_strPathChtUser, m_strChtTRNumber), m_OptimizeSetup);
}

// The file is written even when UpdateOptimizeSetup stops at a field without a number; the fields
// after that point then go out with the record's earlier values.
void COptimizeSubConfig::SaveRunConfig()
{
    UpdateOptimizeSetup();
    optimize_config::WriteSetup(optimize_config::RunConfigFile(m_strPathChtUser, m_strChtTRNumber), m_OptimizeSetup);
}

void COptimizeSubConfig::ShowFund()
{
    const int funds[] = {m_OptimizeSetup.InvestFund1, m_OptimizeSetup.InvestFund2, m_OptimizeSetup.InvestFund3};
    if (auto* fund = qobject_cast<QLineEdit*>(GetDlgItem(IDC_CFG_FUND)))
        fund->setText(QString::number(funds[qBound(0, m_OptimizeSetup.InvestFundType, 2)]));
    for (int kind = 0; kind < 3; ++kind)
        if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(kFundButtons[kind])))
            button->setChecked(kind == m_OptimizeSetup.InvestFundType);
}

// Gives the amount in the field without changing the record. The record's amount for the current
// kind is the starting value and is what a page without the field returns.
int COptimizeSubConfig::GetInvestFund() const
{
    const int funds[] = {m_OptimizeSetup.InvestFund1, m_OptimizeSetup.InvestFund2, m_OptimizeSetup.InvestFund3};
    int amount = funds[qBound(0, m_OptimizeSetup.InvestFundType, 2)];
    if (const auto* fund = qobject_cast<const QLineEdit*>(GetDlgItem(IDC_CFG_FUND)))
        optimize_config::TakeNumber(fund->text(), amount);
    return amount;
}

// Type 0 switches all of these controls off, 1 switches on everything but the password, and 2 the
// password as well.
void COptimizeSubConfig::ApplyOrderRule(int orderType)
{
    if (QWidget* account = GetDlgItem(IDC_CFG_ACCOUNT))
        account->setEnabled(orderType >= 1);
    if (QWidget* password = GetDlgItem(IDC_CFG_PASSWORD))
        password->setEnabled(orderType == 2);
    for (UINT id : {IDC_CFG_VOLUME, IDC_CFG_ENTER_POS, IDC_CFG_EXIT_POS, IDC_CFG_ORDER_EVENT, IDC_CFG_ORDER_TIME})
        if (QWidget* control = GetDlgItem(id))
            control->setEnabled(orderType >= 1);
}

void COptimizeSubConfig::SetOptimizeSetup(const tagOptimizeSetup& setup)
{
    m_OptimizeSetup = setup;
    // A handed-in record's capital kind and units pick a value only within their choices,
    // so that the value shown is the one taken back.
    m_OptimizeSetup.InvestFundType = qBound(0, m_OptimizeSetup.InvestFundType, 2);
    for (const RateField& rate : kRates) {
        const auto* unit = qobject_cast<const QComboBox*>(GetDlgItem(rate.unitList));
        // The fee's list has two entries, so a unit of 5 becomes 1; the tax's list has one, so any
        // unit becomes 0.
        m_OptimizeSetup.*rate.unit = qBound(0, m_OptimizeSetup.*rate.unit, unit ? unit->count() - 1 : 0);
    }
    const tagOptimizeSetup& s = m_OptimizeSetup;
    auto check = [this](UINT id, bool on) {
        if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id)))
            button->setChecked(on);
    };
    auto select = [this](UINT id, int index) {
        if (auto* combo = qobject_cast<QComboBox*>(GetDlgItem(id)))
            combo->setCurrentIndex(qBound(0, index, combo->count() - 1));
    };
    auto text = [this](UINT id, const QString& value) {
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id)))
            edit->setText(value);
    };
    for (int side = 0; side < 3; ++side)
        check(kPositionButtons[side], side == s.TradePosition);
    ShowFund();
    // The alarm-window box stands for AlarmSound and the sound box for AlarmPopup.
    // UpdateOptimizeSetup reads them back in the same pairing, and the sound fields are enabled by
    // AlarmPopup, so the pairs have to change together.
    check(IDC_CFG_ALARM_WINDOW, s.AlarmSound != 0);
    check(IDC_CFG_ALARM_SOUND, s.AlarmPopup != 0);
    select(IDC_CFG_ENTER_TIME, s.EnterTime);
    select(IDC_CFG_EXIT_TIME, s.ExitTime);
    for (const RateField& rate : kRates) {
        select(rate.unitList, m_OptimizeSetup.*rate.unit);
        text(rate.edit, optimize_config::NumberText(RateOf(m_OptimizeSetup, rate)));
    }
    // The order is that of the page's rows: buy entry, buy exit, sell entry, sell exit.
    // UpdateOptimizeSetup uses the same order.
    const QString sounds[] = {s.AlarmBEnter, s.AlarmBExit, s.AlarmSEnter, s.AlarmSExit};
    for (UINT i = 0; i < 4; ++i)
        text(IDC_CFG_SOUND_BASE + i, sounds[i]);
    text(IDC_CFG_VOLUME, QString::number(s.OrderVolume));
    select(IDC_CFG_ENTER_POS, s.EnterPos);
    select(IDC_CFG_EXIT_POS, s.ExitPos);
    select(IDC_CFG_ORDER_EVENT, s.OrderEvent);
    select(IDC_CFG_ORDER_TIME, s.OrderTime);
    int orderType = s.OrderType;
    auto* orderList = qobject_cast<QComboBox*>(GetDlgItem(IDC_CFG_ORDER_TYPE));
    if (m_nOrderLinkage) {
        if (auto* account = qobject_cast<QComboBox*>(GetDlgItem(IDC_CFG_ACCOUNT))) {
            account->clear();
            account->addItems(m_arAccount);
            // The record's account is looked up without regard to case. If it is not among the
            // accounts the first is chosen, and with no accounts none.
            int chosen = 0;
            for (int i = 0; i < m_arAccount.size(); ++i) {
                if (m_arAccount[i].compare(s.Account, Qt::CaseInsensitive) == 0) {
                    chosen = i;
                    break;
                }
            }
            account->setCurrentIndex(m_arAccount.isEmpty() ? -1 : chosen);
        }
        text(IDC_CFG_PASSWORD, s.AccountPW);
        if (orderList)
            orderList->setEnabled(true);
    } else {
        // Without the system-trading terms accepted, orders are trials only.
        orderType = 0;
        if (orderList)
            orderList->setEnabled(false);
    }
    // Type 2 has no entry of its own: the list then shows none and the type stays as it is.
    if (orderList)
        orderList->setCurrentIndex(orderType >= 0 && orderType < orderList->count() ? orderType : -1);
    ApplyOrderRule(orderType);
    // The box's toggled signal comes only when its state changes, so the fields are set here for
    // the case where it already had the right one.
    for (UINT i = 0; i < 4; ++i)
        if (QWidget* field = GetDlgItem(IDC_CFG_SOUND_BASE + i))
            field->setEnabled(s.AlarmPopup != 0);
}

void COptimizeSubConfig::UpdateOptimizeSetup()
{
    tagOptimizeSetup& s = m_OptimizeSetup;
    auto checked = [this](UINT id) {
        const auto* button = qobject_cast<const QAbstractButton*>(GetDlgItem(id));
        return button && button->isChecked();
    };
    // A list that shows no entry returns the fallback, the record's own value. This is how an
    // order type of 2 gets through an update.
    auto index = [this](UINT id, int fallback) {
        const auto* combo = qobject_cast<const QComboBox*>(GetDlgItem(id));
        return combo && combo->currentIndex() >= 0 ? combo->currentIndex() : fallback;
    };
    auto text = [this](UINT id) {
        const auto* edit = qobject_cast<const QLineEdit*>(GetDlgItem(id));
        return edit ? edit->text() : QString();
    };
    // The fields in order; the first number field that holds no number is told, and the
    // fields from it on keep the record's values.
    optimize_pages::NumberFields numbers(*this);
    int* const funds[] = {&s.InvestFund1, &s.InvestFund2, &s.InvestFund3};
    // The number goes into the amount of the current kind; the other two keep theirs.
    if (!numbers.Take(IDC_CFG_FUND, *funds[qBound(0, s.InvestFundType, 2)]))
        return;
    for (int side = 0; side < 3; ++side)
        if (checked(kPositionButtons[side]))
            s.TradePosition = side;
    s.AlarmSound = checked(IDC_CFG_ALARM_WINDOW) ? 1 : 0;
    s.AlarmPopup = checked(IDC_CFG_ALARM_SOUND) ? 1 : 0;
    s.EnterTime = index(IDC_CFG_ENTER_TIME, s.EnterTime);
    s.ExitTime = index(IDC_CFG_EXIT_TIME, s.ExitTime);
    for (const RateField& rate : kRates) {
        // The unit is taken before the number because RateOf picks the member by it: with the
        // fee's unit just changed to 1, the number belongs in TradeFee2.
        s.*rate.unit = index(rate.unitList, s.*rate.unit);
        if (!numbers.Take(rate.edit, RateOf(s, rate)))
            return;
    }
    // With no account chosen the record keeps the one it has.
    if (const auto* account = qobject_cast<const QComboBox*>(GetDlgItem(IDC_CFG_ACCOUNT));
        account && account->currentIndex() >= 0)
        s.Account = account->currentText();
    s.AccountPW = text(IDC_CFG_PASSWORD);
    s.OrderType = index(IDC_CFG_ORDER_TYPE, s.OrderType);
    s.EnterPos = index(IDC_CFG_ENTER_POS, s.EnterPos);
    s.ExitPos = index(IDC_CFG_EXIT_POS, s.ExitPos);
    if (!numbers.Take(IDC_CFG_VOLUME, s.OrderVolume))
        return;
    s.OrderEvent = index(IDC_CFG_ORDER_EVENT, s.OrderEvent);
    s.OrderTime = index(IDC_CFG_ORDER_TIME, s.OrderTime);
    QString* const sounds[] = {&s.AlarmBEnter, &s.AlarmBExit, &s.AlarmSEnter, &s.AlarmSExit};
    for (UINT i = 0; i < 4; ++i)
        *sounds[i] = text(IDC_CFG_SOUND_BASE + i);
}

// Plays the file named in the row's field, not the one in the record, so a path can be tried
// before it is saved. An empty field returns FALSE without playing.
BOOL COptimizeSubConfig::PlayAlarm(int row) const
{
    const auto* field = qobject_cast<const QLineEdit*>(GetDlgItem(IDC_CFG_SOUND_BASE + UINT(row - 1)));
    if (!field || field->text().isEmpty())
        return FALSE;
    // As a strategy's live signal plays its sound: once, without waiting.
    return PlaySound(field->text(), nullptr, SND_ASYNC | SND_FILENAME);
}
