#pragma once

#include "ScreenShell/TickerBase.h"

#include "ResourceStore/ColorRes.h"

#include <QString>

class CTBDataTicker;
class IField;

// The watch-list ticker (kind 4, "WATCH"): the items of one interest group, stocks by a
// "100012" request with real-time type "17" and VN30 futures by a "100015" request with
// type "40".
class CWatchListTicker : public CTickerBase {
public:
    explicit CWatchListTicker(CTBDataTicker* owner);
    ~CWatchListTicker() override;

    void OnSourceReceived(IDataSource* source) override;
    void OnAfterRealtimeUpdate(ITypeImpl* control, QString type, QString key) override;
    void DrawFrame(QPainter* dc) override;
    void ApplyThemeColors() override;
    void OnDropDown(int x, int y) override;
    void LoadConfig(const QString& config) override;
    int IsBusy() override { return m_bBusy; }

    CColorRes m_clrTitle;
    CTBDataTicker* m_pOwner = nullptr;
    QString m_strConfig;
    IField* m_pValueFields[4] = {};
    IField* m_pFuturesValueFields[4] = {};
    IField* m_pCodeField = nullptr;
    IField* m_pFuturesCodeField = nullptr;
    int m_bBusy = 0;
    int m_nStockCount = 0;
    int m_nFuturesCount = 0;
    int m_nItemWidth = 0;
    QString m_strSample;
    CColorRes m_clrUp;
    CColorRes m_clrDown;
    CColorRes m_clrFlat;
    int m_bColumnShown[4] = {1, 1, 1, 1};
    QString m_strFormats[5];
    int m_nColumnOrder[4] = {0, 1, 2, 3};

private:
    // Fills the request of one set with its codes and points the fields at its response.
    void PrepareRequest(IDataSource* source, const QString& codes, int count, IField*& codeField,
                        IField** valueFields);
    // Draws the items of one set from the rectangle on; false when the set is not drawable.
    void DrawItems(QPainter* memory, CRect& rect, IField* codeField, IField* const* valueFields, int count,
                   bool futures);
};
