#pragma once

#include "ScreenShell/TickerBase.h"

#include "ResourceStore/ColorRes.h"

#include <QString>

class CTBDataTicker;
class IField;

// The index ticker (kind 3, "INDEX"): the configured market indices with up to four values
// each, from one "380013" request kept current by real-time records of type "25".
class CIndexTicker : public CTickerBase {
public:
    explicit CIndexTicker(CTBDataTicker* owner);
    ~CIndexTicker() override;

    void OnSourceReceived(IDataSource* source) override;
    void OnAfterRealtimeUpdate(ITypeImpl* control, QString type, QString key) override;
    void DrawFrame(QPainter* dc) override;
    void ApplyThemeColors() override;
    void OnDropDown(int x, int y) override;
    void LoadConfig(const QString& config) override;

    CColorRes m_clrTitle;
    CTBDataTicker* m_pOwner = nullptr;
    int m_bRequested = 0;
    IField* m_pValueFields[4] = {};
    IField* m_pCodeField = nullptr;
    int m_nCodeCount = 0;
    int m_nItemWidth = 0;
    QString m_strSample;
    CColorRes m_clrUp;
    CColorRes m_clrDown;
    CColorRes m_clrFlat;
    QString m_strFormats[5];
    int m_nColumnOrder[4] = {0, 1, 2, 3};
    int m_bColumnShown[4] = {1, 1, 1, 1};
};
