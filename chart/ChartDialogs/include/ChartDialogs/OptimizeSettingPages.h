#pragma once

#include "ChartDialogs/Dialog.h"

#include "FormulaCalc/OptimizeRecords.h"

#include <QString>
#include <QStringList>

class QEvent;
class QLineEdit;

// Tab "조건설정": the run settings (positions, capital, fee and tax, fill prices, alarms,
// order handling) in one tagOptimizeSetup, kept in [OPT_SETUP].
class KAVRA_EXPORT COptimizeSubConfig : public CDialog {
public:
    explicit COptimizeSubConfig(QWidget* parent = nullptr);
    ~COptimizeSubConfig() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& number) { m_strChtTRNumber = number; }
    void SetPathChtCommon(const QString& path) { m_strPathChtCommon = path; }
    void SetAccountList(const QStringList& accounts) { m_arAccount = accounts; }
    void SetOrderLinkage(int linkage) { m_nOrderLinkage = linkage; }

    void LoadRunConfig();
    // "조건저장": the controls into the record, then [OPT_SETUP] written.
    void SaveRunConfig();
    // Shows the record (a capital kind or unit outside its choices is brought into range).
    void SetOptimizeSetup(const tagOptimizeSetup& setup);
    // Takes the controls into the record, in order; a number field without a number is told
    // and it and the fields after it keep the record's values.
    void UpdateOptimizeSetup();
    int GetInvestFundType() const { return m_OptimizeSetup.InvestFundType; }
    // The amount of the capital field as a whole number.
    int GetInvestFund() const;
    // Plays the sound file of row 1 to 4 once, without waiting; FALSE for an empty field.
    BOOL PlayAlarm(int row) const;

    tagOptimizeSetup m_OptimizeSetup;

    void OnCommand(UINT id) override;
    // Swallows the key-downs of Enter and Escape, so that neither closes the page or the
    // dialog.
    BOOL PreTranslateMessage(QEvent* event);

protected:
    BOOL OnInitDialog() override;
    // Makes the page's drop-down lists its own controls (OnInitDialog).
    void DoDataExchange();

private:
    // "..." of row 1 to 4: a save-kind file dialog for a wave file in the sound folder; the
    // chosen path goes into the row's field, and the working folder is restored.
    void ChooseAlarmSound(int row);
    void ShowFund();
    void ApplyOrderRule(int orderType);
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    QString m_strPathChtCommon;
    QStringList m_arAccount;
    int m_nOrderLinkage = 0;
};

// Tab "청산설정": the five forced exits in one tagOptimizePayoff, kept in [STOP_LOSS].
class KAVRA_EXPORT COptimizeSubStoploss : public CDialog {
public:
    explicit COptimizeSubStoploss(QWidget* parent = nullptr);
    ~COptimizeSubStoploss() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& number) { m_strChtTRNumber = number; }

    void LoadStopLossConfig();
    // "조건저장": the controls into the record, then [STOP_LOSS] written.
    void SaveStopLossConfig();
    // The hour and minute lists, the rows' colour buttons and mark style lists.
    void InitStopLossControls();
    void SetOptimizePayoff(const tagOptimizePayoff& payoff);
    // Takes the controls but the colours into the record, in order; a number field without
    // a number is told and it and the fields after it keep the record's values.
    void UpdateOptimizePayoff();

    tagOptimizePayoff m_OptimizePayoff;

    void OnCommand(UINT id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A row's colour button, when its palette closes, gives that row's mark its colour.
    LRESULT OnColourPickerCloseUp(WPARAM colour, LPARAM id);
    // Swallows the key-downs of Enter and Escape, so that neither closes the page or the
    // dialog.
    BOOL PreTranslateMessage(QEvent* event);

protected:
    BOOL OnInitDialog() override;
    // Makes the page's unit, hour, minute and mark-style lists its own controls
    // (OnInitDialog, before InitStopLossControls fills them).
    void DoDataExchange();

private:
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
};
