// The message and news tickers: pushed text records kept by an insert control, the newest
// (chosen) title in the cell, and for messages the notice sent to the main window.
#include "ScreenShell/MessageTicker.h"

#include "TickerContent.h"
#include "TickerNoticeTexts.h"

#include "ScreenShell/NewsWnd.h"
#include "ScreenShell/TickerBar.h"
#include "ScreenShell/TickerCells.h"

#include "LiveUpdates/LiveUpdatesImpl.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "platform/GdiColor.h"
#include "platform/GdiText.h"
#include "platform/Window.h"

#include <QPainter>

#include <cstdint>

namespace {

constexpr int kTextTitleColor = 296;

const CTextRecordTicker::Traits kMessageTraits = {
    CTickerBase::KindMessage, "dsquorixnet6", "RT\\128_.xml", 1040, "ticker_message.xml", "123",
    "Message", 10, "No Message.", 4,
};
const CTextRecordTicker::Traits kNewsTraits = {
    CTickerBase::KindNews, "dsquorixnet4", "RT\\120_.xml", 1030, "ticker_news.xml", "120",
    "News", 23, "No news.", 0,
};

QString RecordField(const QString& record, const char* name)
{
    return record + QStringLiteral(".OutBlock.") + QString::fromLatin1(name);
}

} // namespace

CTextRecordTicker::CTextRecordTicker(CTBDataTicker* owner, const Traits& traits) : m_traits(traits)
{
    m_nKind = traits.kind;
    ApplyThemeColors();
    m_pOwner = owner;
}

CTextRecordTicker::~CTextRecordTicker() = default;

void CTextRecordTicker::ApplyThemeColors()
{
    CTickerBase::ApplyThemeColors();
    m_clrTitle.FromID(kTextTitleColor);
}

void CTextRecordTicker::LoadConfig(const QString& config)
{
    CTickerBase::LoadConfig(config);
    m_strConfig = config;
    const QString record = QString::fromLatin1(m_traits.record);
    if (!CreateDataSource(record, m_pSource1, &m_pUpdate1, 'I', 1, QStringLiteral("100001"),
                          QString::fromLatin1(m_traits.defFile), m_traits.sourceId))
        return;
    IDataSource* source = DataSourceOf(m_pSource1);
    SinkRealControl(m_pUpdate1);
    if (source)
        source->SetEventReal(this);
    if (m_pUpdate1) {
        const QString type = QString::fromLatin1(m_traits.realType);
        LoadFormFile(tickercontent::DataFile(QString::fromLatin1(m_traits.formFile)), m_pUpdate1);
        tickercontent::SetUpRealControl(m_pUpdate1, type, QString(), QStringLiteral("10"), source);
        tickercontent::RegisterEveryKey(m_pUpdate1, type);
    }
    const bool message = m_traits.kind == KindMessage;
    if (source) {
        m_pTimeField = source->GetField(RecordField(record, message ? "sndtime" : "time"));
        m_pIdField = source->GetField(RecordField(record, message ? "rcvrid" : "id"));
        m_pTitleField = source->GetField(RecordField(record, "title"));
    }
    m_clrTitle.FromID(kTextTitleColor);
}

void CTextRecordTicker::OnAfterRealtimeUpdate(ITypeImpl*, QString, QString)
{
    tickercontent::Redraw(*this);
    StartStep();
}

QString CTextRecordTicker::ShownTitle()
{
    if (!m_pTitleField || m_pTitleField->GetCount() < 1)
        return QString();
    return tickernotice::OneLine(m_pTitleField->GetAtStr(0));
}

void CTextRecordTicker::DrawFrame(QPainter* dc)
{
    const int height = ItemHeight();
    const QString text = ShownTitle();
    const int width = tickercontent::LineContentWidth(dc, *this, text, 30);
    tickercontent::RenewContent(*this, width, height);
    if (!m_bDirty)
        return;
    m_bDirty = 0;
    tickercontent::DrawLabel(dc, *this, m_clrTitle, QString::fromLatin1(m_traits.label), m_traits.labelX);
    if (!m_bmpContent.isNull()) {
        m_bmpContent.fill(ColorFromRef(m_clrBack));
        if (m_pTitleField) {
            QPainter memory(&m_bmpContent);
            memory.setFont(m_fontContent.GetFont());
            SetTextColor(&memory, m_clrText);
            tickercontent::DrawContentLine(&memory, *this,
                                           text.isEmpty() ? QString::fromLatin1(m_traits.noText) : text,
                                           CRect(0, 0, width, height));
        }
    }
    if (m_pOwner)
        tickercontent::DrawDropDownArrow(dc, *this, m_pOwner->m_clrButtonHot, m_pOwner->m_clrTriangle);
}

void CTextRecordTicker::OnDropDown(int, int)
{
    if (!m_pBar)
        return;
    if (m_bHot) {
        if (CNewsWnd* popup = m_pBar->GetPopup()) {
            popup->SetListFields(m_pIdField, m_pTimeField, m_pTitleField, m_strConfig);
            popup->SetTicker(this);
            popup->ShowFor(m_traits.listMode);
        }
        return;
    }
    IApplication* app = GetApplication();
    const QString screen = CMemoryImpl::GetValue2(QStringLiteral("TickerScreen"), QStringLiteral("News1"));
    if (app && !screen.isEmpty())
        app->OpenScreen(0, screen, QString(), 0);
}

// ---- messages

CMessageTicker::CMessageTicker(CTBDataTicker* owner) : CTextRecordTicker(owner, kMessageTraits) {}

QString CMessageTicker::NoticeTextOf(ITypeImpl* control)
{
    CLiveUpdatesImpl* real = tickercontent::RealControl(control);
    const auto value = [real](const char* name) {
        IField* field = real ? real->GetRecordField(QStringLiteral("OutBlock.") + QString::fromLatin1(name)) : nullptr;
        return field && field->GetCount() > 0 ? field->GetAtStr(0) : QString();
    };
    tickernotice::MessageRecord message;
    message.sndtime = value("sndtime");
    message.rcvrid = value("rcvrid");
    message.sndrid = value("sndrid");
    message.title = value("title");
    message.content = value("content");
    const int seconds = CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                                QStringLiteral("NewsPopup.Time"))
                            .trimmed()
                            .toInt();
    return tickernotice::MessageNoticeText(message, seconds);
}

void CMessageTicker::OnAfterRealtimeUpdate(ITypeImpl* control, QString type, QString key)
{
    CTextRecordTicker::OnAfterRealtimeUpdate(control, type, key);
    IApplication* app = GetApplication();
    QWidget* main = app ? app->GetMainWnd() : nullptr;
    const HWND target = main ? WindowFromObject(main) : 0;
    if (!target)
        return;
    // Both parameters point to the text, which is valid during the call only.
    const QString text = NoticeTextOf(control);
    const auto pointer = reinterpret_cast<std::uintptr_t>(text.utf16());
    SendMessage(target, WM_SHELL_MESSAGE_POPUP, WPARAM(pointer), LPARAM(pointer));
}

// ---- news

CNewsTicker::CNewsTicker(CTBDataTicker* owner) : CTextRecordTicker(owner, kNewsTraits) {}

QString CNewsTicker::ShownTitle()
{
    if (!m_pTitleField || m_pTitleField->GetCount() < 1 || !m_pIdField)
        return QString();
    QStringList ids;
    const int rows = int(m_pIdField->GetCount());
    for (int i = 0; i < rows; ++i)
        ids << m_pIdField->GetAtStr(i);
    const int row = tickernotice::SelectNewsRow(ids, m_strConfig);
    return row < 0 ? QString() : tickernotice::OneLine(m_pTitleField->GetAtStr(row));
}
