// The request path of the network data source: submits, the request buffer, the guards
// against double sends, the hand-over to the LinkManager and the synchronous wait.
#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"

#include "CommonKit/UtilFunc.h"
#include "LogService/LogDump.h"
#include "Memory/MemoryImpl.h"
#include "RecordLayout.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IField.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "platform/CodePage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QRegularExpression>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QtEndian>

#include <optional>
#include <utility>

namespace {

// The error code of every refused request.
constexpr int kRefused = -9998;
// Requests with the same input closer together than this are taken for a double click.
constexpr qint64 kSameInputWindowMs = 100;
constexpr int kWaitRoundMs = 10;

// Swallows key presses and mouse input aimed at the captured window or its children while
// a synchronous wait handles the thread's other messages.
class InputBlocker : public QObject {
public:
    explicit InputBlocker(QWidget* captured)
        : m_captured(captured)
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(this);
    }
    ~InputBlocker() override
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            break;
        default:
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget && m_captured && (widget == m_captured || m_captured->isAncestorOf(widget));
    }

private:
    QPointer<QWidget> m_captured;
};

} // namespace

// ---- submits

void CQuorixNetDataSourceImpl::ShowLoading()
{
    IFormCtrl* form = GetFormCtrl();
    if (IsShowLogMessage() && form)
        form->AddLogMessage(CurrentTrCode() + QStringLiteral(" : ") + CMemoryImpl::I18N(QStringLiteral("Loading...")),
                            'U');
}

int CQuorixNetDataSourceImpl::DoSubmit(int keep, int clear)
{
    ShowLoading();
    // A new query starts at its first page.
    SetNextKey(QString());
    m_parser.SetNextPacket(nullptr, 0);
    return CDataSourceImpl::DoSubmit(keep, clear);
}

int CQuorixNetDataSourceImpl::DoSubmitNext(int keep)
{
    ShowLoading();
    return CDataSourceImpl::DoSubmitNext(keep);
}

int CQuorixNetDataSourceImpl::DoSubmitPrev(int keep)
{
    ShowLoading();
    return CDataSourceImpl::DoSubmitPrev(keep);
}

// ---- building and sending

QString CQuorixNetDataSourceImpl::CurrentTrCode()
{
    if (!m_strTrCode.isEmpty())
        return m_strTrCode;
    IFormCtrl* form = GetFormCtrl();
    return form ? form->GetTrCode() : QString();
}

namespace {

// An order TR as a routing key: four letters, then the six digits of its process and
// service ("DSBB000803"). Other keys (a plain TR number, "GETF") route nothing here.
std::optional<std::pair<int, int>> RoutedService(const QString& routing)
{
    static const QRegularExpression orderTr(QStringLiteral("^[A-Z]{4}([0-9]{3})([0-9]{3})$"));
    const QRegularExpressionMatch match = orderTr.match(routing);
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair(match.captured(1).toInt(), match.captured(2).toInt());
}

} // namespace

void CQuorixNetDataSourceImpl::CopyOptionsToCodec(bool withSequence)
{
    m_parser.m_nServer = m_nServer;
    // A request routed by an order TR goes to that TR's service, whatever the source's own
    // ProcID and SvcID are: one order source sends day and night orders alike.
    const std::optional<std::pair<int, int>> routed = RoutedService(m_strRouting);
    m_parser.m_nProcID = routed ? routed->first : m_nProcID;
    m_parser.m_nSvcID = routed ? routed->second : m_nSvcID;
    m_parser.m_bCompress = m_bCompress;
    m_parser.m_bEncrypt = m_bEncrypt;
    m_parser.m_hOwner = m_hWnd;
    IFormCtrl* form = GetFormCtrl();
    m_parser.m_strTrCode = form ? form->GetTrCode() : m_strTrCode;
    if (withSequence) {
        m_parser.m_bUseAppHeader = m_bUseAppHeader;
        m_parser.m_nSeqNo = m_nSeqNo;
    }
    m_parser.m_strNextKey = GetNextKey();
}

QString CQuorixNetDataSourceImpl::RequestText()
{
    QString text;
    if (CParseInfo* info = GetParseInfo()) {
        for (const CRecordInfo* record : std::as_const(info->m_arrInput)) {
            if (!record)
                continue;
            int rows = 0;
            for (IField* field : record->m_arrFields)
                rows = std::max(rows, field ? int(field->GetCount()) : 0);
            for (int row = 0; row < rows; ++row) {
                for (IField* field : record->m_arrFields) {
                    if (field && row < field->GetCount())
                        text += field->GetAtStr(row);
                }
            }
        }
    }
    if (m_bUseSeq)
        text += QString::asprintf("%03d", m_nSeqNo);
    return text + QLatin1Char('|') + GetNextKey() + QLatin1Char('|') + GetPrevKey();
}

qint64 CQuorixNetDataSourceImpl::TickCount()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

bool CQuorixNetDataSourceImpl::TakeBusy(const QString& refusal)
{
    if (m_bBusy) {
        SetError(GetMsgType(), GetErrCode(), refusal);
        recordlayout::Log(__LINE__, CLog::LOG_WARNING, refusal);
        OnError();
        return false;
    }
    m_bBusy = 1;
    return true;
}

int CQuorixNetDataSourceImpl::Refuse(const QString& text, bool report)
{
    SetError(GetMsgType(), kRefused, text);
    recordlayout::Log(__LINE__, CLog::LOG_WARNING, text);
    if (report)
        OnError();
    m_bBusy = 0;
    return 0;
}

int CQuorixNetDataSourceImpl::HandOver(QByteArray& buffer, bool stepSequence)
{
    Open();
    const std::shared_ptr<bool> alive = m_alive;
    const bool sent = SendToLinkManager(buffer, alive);
    if (!*alive)
        return 0;
    if (!sent) {
        recordlayout::Log(__LINE__, CLog::LOG_WARNING, m_strLastWaitError);
        // Close also ends the form's wait cursor.
        Close();
    } else if (stepSequence && !m_bUseSeq) {
        // 129 numbers: 0 .. 128, then 0 again.
        m_nSeqNo = m_nSeqNo > 127 ? 0 : m_nSeqNo + 1;
    }
    m_bBusy = 0;
    return sent ? 1 : 0;
}

int CQuorixNetDataSourceImpl::SendAndReceive(int, int direction)
{
    if (!TakeBusy(QStringLiteral("Data is being processed.")))
        return 0;
    if (direction > 0 && GetNextKey().isEmpty())
        return Refuse(QStringLiteral("No more next data"), true);
    if (direction < 0 && GetPrevKey().isEmpty())
        return Refuse(QStringLiteral("No more prev data"), true);

    CopyOptionsToCodec(true);
    CPacketData* request = m_parser.MakeRequest(this, 1);
    if (!request)
        return Refuse(QStringLiteral("Validation Error"), true);

    const QString text = RequestText();
    const qint64 now = TickCount();
    if (text == m_strLastRequest && !IsOrderTR() && now <= m_nLastSendTick + kSameInputWindowMs)
        return Refuse(QStringLiteral("Same input Error"), false);
    m_strLastRequest = text;
    m_nLastSendTick = now;

    QByteArray buffer(request->GetData(), request->GetLength());
    return HandOver(buffer, true);
}

int CQuorixNetDataSourceImpl::SendCustomData(const char* data, int length, const QString& nextKey)
{
    if (!TakeBusy(CMemoryImpl::I18NScreen(QStringLiteral("Processing data."))))
        return 0;
    QString key = nextKey;
    while (!key.isEmpty() && key.back().isSpace())
        key.chop(1);
    SetNextKey(key);
    CopyOptionsToCodec(false);
    CPacketData* request = m_parser.MakeRequest(this, 0);
    if (!request)
        return Refuse(QStringLiteral("Validation Error"), true);

    QByteArray buffer(request->GetData(), request->GetLength());
    if (data && length > 0)
        buffer.append(data, length);
    qToBigEndian<quint32>(quint32(buffer.size() - LocalPacketHeader::kSize),
                          buffer.data() + LocalPacketHeader::kSize);
    return HandOver(buffer, false);
}

int CQuorixNetDataSourceImpl::SendCustomUniData(const QString& text, int count, const QString& nextKey)
{
    const QString part = count < 0 ? text : text.left(count);
    const QByteArray bytes = ToAnsi(part, CP_OEMCP);
    return SendCustomData(bytes.constData(), int(bytes.size()), nextKey);
}

// ---- the hand-over

QByteArray CQuorixNetDataSourceImpl::LoggableFrame(const QByteArray& frame)
{
    // Orders carry account passwords and login requests the user's credentials: only the
    // frame length and the header go to logs and dumps in the clear.
    const bool secret = IsOrderTR() || (m_nServer != 1 && m_nServer != 2);
    if (!secret || frame.size() <= WirePacket::kPrefixSize)
        return frame;
    QByteArray masked = frame;
    std::fill(masked.begin() + WirePacket::kPrefixSize, masked.end(), '*');
    return masked;
}

void CQuorixNetDataSourceImpl::DumpToFile(const QByteArray& bytes, const QString& suffix)
{
    const QDate today = QDate::currentDate();
    if (today != m_dumpDate) {
        m_dumpDate = today;
        m_strDumpDatePrefix = QString::asprintf("%04d-%02d-%02d_", today.year(), today.month(), today.day());
    }
    const QString folder = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Log"));
    const QString path = folder + QLatin1Char('\\') + m_strDumpDatePrefix + GetName() + suffix;
    CoreDump(path, bytes);
}

bool CQuorixNetDataSourceImpl::SendToLinkManager(QByteArray& buffer, const std::shared_ptr<bool>& alive)
{
    const HWND linkManager = m_parser.FindLinkManager();
    const QByteArray frame = buffer.mid(LocalPacketHeader::kSize);
    if (m_bDumpPacket)
        DumpToFile(LoggableFrame(frame), QStringLiteral("_inbuf.dat"));
    if (IsOrderTR()) {
        recordlayout::Log(__LINE__, CLog::LOG_INFO, QStringLiteral("Order Send: %1").arg(m_strOrderText));
        CLog::SetInfo(__LINE__, "DataSourceQuorixNet", CLog::LOG_INFO);
        LogDump(LoggableFrame(frame));
    }
    if (!linkManager) {
        m_strLastWaitError = QStringLiteral("LinkManager not found.");
        return false;
    }

    // The time-out runs from before the hand-over: the answer may come back while the
    // LinkManager is still handling the copy, and its arrival stops the timer.
    if (m_nTimeout == 0)
        m_nTimeout = kUnlimitedTimeout;
    if (m_hWnd && m_nResponseTimer < 0) {
        SetTimer(m_hWnd, kResponseTimer, UINT(m_nTimeout) * 1000u);
        m_nResponseTimer = int(kResponseTimer);
    }
    m_bCompletion = false;

    COPYDATASTRUCT copyData;
    copyData.dwData = LCD_CHANNEL_PACKET;
    copyData.cbData = DWORD(buffer.size());
    copyData.lpData = buffer.data();
    SendMessage(linkManager, WM_COPYDATA, WPARAM(m_hWnd), reinterpret_cast<LPARAM>(&copyData));
    if (!*alive)
        return false;
    if (IFormCtrl* form = GetFormCtrl()) {
        form->QueryNotify(1);
        form->SetWaitCursor();
    }
    if (m_nAsync)
        return true;
    return WaitForAnswer(alive);
}

void CQuorixNetDataSourceImpl::SignalCompletion()
{
    m_bCompletion = true;
    if (m_pWaitLoop)
        m_pWaitLoop->quit();
}

bool CQuorixNetDataSourceImpl::WaitForAnswer(const std::shared_ptr<bool>& alive)
{
    IFormCtrl* form = GetFormCtrl();
    QWidget* captured = form ? WidgetOf(form->GetFormHwnd()) : nullptr;
    if (!captured)
        captured = WidgetOf(m_hWnd);
    const bool cursor = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (cursor)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    bool answered = false;
    {
        InputBlocker blocker(captured);
        int rounds = 0;
        while (true) {
            if (m_bCompletion) {
                answered = true;
                break;
            }
            if (rounds++ > m_nWaitRoundLimit)
                break;
            QEventLoop loop;
            m_pWaitLoop = &loop;
            QTimer::singleShot(kWaitRoundMs, &loop, &QEventLoop::quit);
            loop.exec();
            if (!*alive)
                break;
            m_pWaitLoop = nullptr;
            ProcessSentMessages();
            if (!*alive)
                break;
        }
    }
    if (cursor)
        QApplication::restoreOverrideCursor();
    if (!*alive)
        return false;
    StopResponseTimer();
    if (!answered)
        m_strLastWaitError = QStringLiteral("Wait Time Out");
    return answered;
}

// ---- request options by key

void* CQuorixNetDataSourceImpl::GetDSData(const QString& key)
{
    const auto number = [](qintptr value) { return reinterpret_cast<void*>(value); };
    const auto text = [this](const QString& value) {
        m_strDSDataText = value;
        return const_cast<char16_t*>(reinterpret_cast<const char16_t*>(m_strDSDataText.utf16()));
    };
    if (key == QLatin1String("routing"))
        return text(m_strRouting);
    if (key == QLatin1String("compress"))
        return number(m_bCompress);
    if (key == QLatin1String("encrypt"))
        return number(m_bEncrypt);
    if (key == QLatin1String("usecomhead"))
        return number(m_bUseCommonHeader);
    if (key == QLatin1String("ProcID"))
        return number(m_nProcID);
    if (key == QLatin1String("SvcID"))
        return number(m_nSvcID);
    if (key == QLatin1String("trcode")) {
        IFormCtrl* form = GetFormCtrl();
        return text(form ? form->GetTrCode() : QString());
    }
    if (key == QLatin1String("server"))
        return number(m_nServer);
    if (key == QLatin1String("busy"))
        return number(m_bBusy);
    if (key == QLatin1String("async"))
        return number(m_nAsync);
    if (key == QLatin1String("lasterror"))
        return text(m_strLastWaitError);
    if (key == QLatin1String("seqno"))
        return number(m_nRecvSeqNo);
    if (key == QLatin1String("customparsing"))
        return number(m_nCustomParsing);
    return nullptr;
}

int CQuorixNetDataSourceImpl::SetDSData(const QString& key, void* value)
{
    const int number = int(reinterpret_cast<qintptr>(value));
    const auto text = [value] {
        return value ? QString::fromUtf16(static_cast<const char16_t*>(value)) : QString();
    };
    if (key == QLatin1String("routing"))
        m_strRouting = text();
    else if (key == QLatin1String("compress"))
        m_bCompress = number;
    else if (key == QLatin1String("encrypt"))
        m_bEncrypt = number;
    else if (key == QLatin1String("usecomhead"))
        m_bUseCommonHeader = number;
    else if (key == QLatin1String("ProcID"))
        m_nProcID = CUtilFunc::ToInt(text());
    else if (key == QLatin1String("SvcID"))
        m_nSvcID = CUtilFunc::ToInt(text());
    else if (key == QLatin1String("server"))
        m_nServer = number;
    else if (key == QLatin1String("busy"))
        m_bBusy = number;
    else if (key == QLatin1String("async"))
        m_nAsync = number;
    else if (key == QLatin1String("seqno")) {
        if (value)
            m_parser.m_nSeqNo = *static_cast<const int*>(value);
    } else if (key == QLatin1String("customparsing"))
        m_nCustomParsing = number;
    else
        return 0;
    return 1;
}
