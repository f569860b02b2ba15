#pragma once

#include "ScreenShell/TickerBase.h"

#include "ResourceStore/ColorRes.h"

#include <QString>

class CTBDataTicker;
class IField;

// What the message and news tickers share: an insert control that keeps the newest ten
// pushed records on its data source, a label and the newest chosen title in the cell.
class CTextRecordTicker : public CTickerBase {
public:
    // The points where the two tickers differ.
    struct Traits {
        int kind;
        const char* record;
        const char* defFile;
        int sourceId;
        const char* formFile;
        const char* realType;
        const char* label;
        int labelX;
        const char* noText;
        int listMode;
    };

    CTextRecordTicker(CTBDataTicker* owner, const Traits& traits);
    ~CTextRecordTicker() override;

    void OnAfterRealtimeUpdate(ITypeImpl* control, QString type, QString key) override;
    void DrawFrame(QPainter* dc) override;
    void ApplyThemeColors() override;
    void OnDropDown(int x, int y) override;
    void LoadConfig(const QString& config) override;

    // The title the cell shows, one line; empty when there is none.
    virtual QString ShownTitle();
    const Traits& GetTraits() const { return m_traits; }

    CColorRes m_clrTitle;
    IField* m_pTimeField = nullptr;
    IField* m_pIdField = nullptr;
    IField* m_pTitleField = nullptr;
    QString m_strConfig;
    CTBDataTicker* m_pOwner = nullptr;

private:
    const Traits& m_traits;
};

// The message ticker (kind 7, "NOTICE"): messages pushed as type "123"; each one is also
// sent to the main window as a notice (message 0x915).
class CMessageTicker : public CTextRecordTicker {
public:
    explicit CMessageTicker(CTBDataTicker* owner);

    void OnAfterRealtimeUpdate(ITypeImpl* control, QString type, QString key) override;

    // The notice text of the newest record of the control.
    static QString NoticeTextOf(ITypeImpl* control);
};

// The news ticker (kind 5, "NEWS"): headlines pushed as type "120"; the cell shows the
// newest one whose id the configuration selects.
class CNewsTicker : public CTextRecordTicker {
public:
    explicit CNewsTicker(CTBDataTicker* owner);

    QString ShownTitle() override;
};
