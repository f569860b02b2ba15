#pragma once

#include "ChartDialogs/ConfigSubObjPane.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class CObjectPickers;
class COddColorListCtrl;
class COutlookTLCtrl;
class QLineEdit;

// The find box of the objects page: its edit (28042) and result list (28017). Typing lists
// every item of the libraries of the page's folders whose name holds the typed text (letter
// case ignored), leaving out what the pickers leave out for the chart; the list shows while
// the text holds anything but blanks. A click on a result opens its folder in the outlook bar
// and selects the item in its pane; Enter selects it there and asks the page to add it; Up and
// Down move through the results. The libraries are read afresh on every change of the text.
class KAVRA_EXPORT CObjectFindBox : public QObject {
public:
    // The page's edit and result list (the page keeps them; the box only connects to them).
    CObjectFindBox(QLineEdit* edit, COddColorListCtrl* list, QObject* parent = nullptr);
    ~CObjectFindBox() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    void SetFX_Order_Chart(int fxOrderChart) { m_nFXOrderChart = fxOrderChart; }
    void SetDesignMode(int designMode) { m_bDesignMode = designMode; }
    void SetTradeAlert(int tradeAlert) { m_bTradeAlert = tradeAlert; }
    // The page's folder codes in the bar's order (CObjectPickers::FolderCodes).
    void SetFolderCodes(const QList<int>& codes) { m_arrFolderCode = codes; }
    void SetPickers(CObjectPickers* pickers) { m_pPickers = pickers; }
    void SetOutlookBar(COutlookTLCtrl* bar);
    void SetAddChartObject(AddChartObjectRequest request) { m_addChartObject = std::move(request); }
    // Called after the list was shown or hidden, for the page to lay its left column out.
    void SetLayoutRequest(std::function<void()> request) { m_layoutRequest = std::move(request); }

    // The edit's text changed: the results anew.
    void OnChangeFindEdit();
    // Appends a row for every match of text (the caller empties the list first).
    void FindObjectItemList(const QString& text);
    // Opens the folder of the selected row and selects its item in the pane.
    void SelectFindItemInPane();
    // Asks the page to add the selected row's item.
    void AddFindListObjects();
    // The bar position of the folder that shows items of kind (user 1: the user's folder)
    // and its title; -1 and an empty title for none.
    int GetFolderIndexOfKind(int kind, int user, QString& title) const;
    // A key the page sees before its controls: Enter selects and adds the result and is
    // swallowed (true) in every case; Up and Down move the result cursor and go on (false).
    bool PreTranslateKey(int key);

    int IsFindListShown() const { return m_bFindListShown; }
    int GetFindCursor() const { return m_nFindCursor; }
    const QString& GetFindText() const { return m_strFindText; }
    // The object kind of a result row (2, 8, 9, 10, 11, 12), -1 outside the list.
    int GetRowKind(int row) const;

private:
    // Inserts a row at its place in the list's ascending order.
    void SetListItem(const QString& text, int kind);
    void SelectRow(int row);
    int SelectedRow() const;
    void ShowList(bool shown);

    QPointer<QLineEdit> m_pEdit;
    QPointer<COddColorListCtrl> m_pList;
    CObjectPickers* m_pPickers = nullptr;
    QPointer<COutlookTLCtrl> m_pOutlook;
    AddChartObjectRequest m_addChartObject;
    std::function<void()> m_layoutRequest;

    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    int m_nFXOrderChart = -1;
    int m_bDesignMode = 0;
    int m_bTradeAlert = 0;
    QList<int> m_arrFolderCode;

    QString m_strFindText;
    int m_bFindListShown = 0;
    int m_bFindSelectInPane = 1;
    int m_nFindCursor = -1;
};
