// A channel plug-in for the LinkManager's tests. Every call and request it gets is appended
// as one line to the file named by $KAVRA_TEST_CHANNEL_RECORD, prefixed with
// "<ProgID>#<serial>". It makes the types "Channel.Test.1" and "Channel.Test.2".
#include "../TestChannelProtocol.h"

#include "WireProtocol/IChannelPlugIn.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QDialog>
#include <QFile>
#include <QListWidget>

#include <memory>

namespace {

int g_serial = 0;

void record(const QString& line)
{
    QFile file(qEnvironmentVariable(TestChannel::kRecordVariable));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}

QString text(WPARAM block)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(block));
}

class CTestChannel : public IChannelPlugIn {
public:
    explicit CTestChannel(const QString& typeName)
        : m_typeName(typeName)
        , m_serial(++g_serial)
        , m_name(QStringLiteral("%1#%2").arg(typeName).arg(m_serial))
    {
    }
    ~CTestChannel() override { record(m_name + QStringLiteral(" Destroy")); }

    BOOL Create(HWND parent, int channel) override
    {
        m_parent = parent;
        m_window = std::make_unique<CMessageWindow>(
            [this](UINT message, WPARAM wParam, LPARAM lParam) { return Handle(message, wParam, lParam); });
        record(QStringLiteral("%1 Create channel=%2 host=%3").arg(m_name).arg(channel).arg(IsWindow(parent)));
        return TRUE;
    }
    HWND GetWnd() override { return m_window ? m_window->GetSafeHwnd() : 0; }
    QString GetTypeName() override { return m_typeName; }
    int SetRealHandle(HWND window) override
    {
        record(QStringLiteral("%1 RealHandle %2").arg(m_name).arg(window));
        return 1;
    }
    int SetOrderRealHandle(HWND window) override
    {
        record(QStringLiteral("%1 OrderRealHandle %2").arg(m_name).arg(window));
        return 1;
    }
    void SetRealDump(BOOL on) override { record(QStringLiteral("%1 Dump %2").arg(m_name).arg(on)); }
    void SetSimulationMode(BOOL on) override { record(QStringLiteral("%1 Simulation %2").arg(m_name).arg(on)); }
    void InjectRealData(int, int length, const void*) override
    {
        record(QStringLiteral("%1 Inject %2").arg(m_name).arg(length));
    }

private:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message) {
        case WM_CHANNEL_REQUEST:
            return OnRequest(wParam, lParam);
        case WM_LM_SET_REAL_STOP:
            record(QStringLiteral("%1 RealStop %2 %3").arg(m_name).arg(wParam).arg(lParam));
            return 0;
        case TestChannel::WM_TEST_REPORT:
            return Report(HWND(wParam));
        case TestChannel::WM_TEST_STATUS_TEXT: {
            const QString status = QStringLiteral("status %1").arg(wParam);
            return SendMessage(m_parent, WM_SETTEXT, 0, LPARAM(status.utf16()));
        }
        case TestChannel::WM_TEST_MARK:
            record(QStringLiteral("Mark %1").arg(wParam));
            return 1;
        case TestChannel::WM_TEST_SERIAL:
            return m_serial;
        default:
            return 0;
        }
    }

    LRESULT OnRequest(WPARAM wParam, LPARAM code)
    {
        switch (code) {
        case CHANNEL_REQUEST_PACKET: {
            auto* request = reinterpret_cast<ChannelRequest*>(wParam);
            const QByteArray data = request->data
                ? QByteArray(reinterpret_cast<const char*>(request->data), request->length)
                : QByteArray();
            record(QStringLiteral("%1 Request len=%2 sender=%3 data=%4")
                       .arg(m_name)
                       .arg(request->length)
                       .arg(request->sender)
                       .arg(QString::fromLatin1(data.toHex())));
            FreeChannelRequest(request);
            return 1;
        }
        case LCD_CERT_PASSWORD:
        case LCD_CERT_DN:
        case LCD_CERT_PKEY:
            record(QStringLiteral("%1 Cert%2 %3").arg(m_name).arg(code).arg(text(wParam)));
            FreeChannelBlock(reinterpret_cast<void*>(wParam));
            return 0;
        case DEF_PORTINFO_CHANGE: {
            const auto* ports = reinterpret_cast<const PortChange*>(wParam);
            record(QStringLiteral("%1 Ports %2 %3").arg(m_name).arg(ports->requestPort).arg(ports->realTimePort));
            return ports->requestPort == 0 ? 0 : 1;
        }
        case DEF_LOGIN_PRECONNECT:
            record(m_name + QStringLiteral(" PreConnect"));
            return 42;
        case DEF_RECONNECT_SERVER:
            record(m_name + QStringLiteral(" Reconnect"));
            return 0;
        case LCD_SESSION_KEY:
            record(QStringLiteral("%1 SessionKey %2").arg(m_name, text(wParam)));
            return 0;
        default:
            record(QStringLiteral("%1 Code%2 %3").arg(m_name).arg(code).arg(wParam));
            return 0;
        }
    }

    LRESULT Report(HWND to)
    {
        auto* dialog = qobject_cast<QDialog*>(WindowOwner(m_parent));
        if (!dialog)
            return 0;
        QStringList lines{QStringLiteral("visible=%1").arg(dialog->isVisible() ? 1 : 0),
                          QStringLiteral("title=%1").arg(dialog->windowTitle())};
        if (auto* list = dialog->findChild<QListWidget*>(QStringLiteral("StatusList1001"))) {
            for (int i = 0; i < list->count(); ++i)
                lines << list->item(i)->text();
            lines << QStringLiteral("selected=%1").arg(list->currentRow());
        }
        QByteArray bytes = lines.join(QLatin1Char('\n')).toUtf8();
        COPYDATASTRUCT data{TestChannel::kReportCode, DWORD(bytes.size()), bytes.data()};
        return SendMessage(to, WM_COPYDATA, GetWnd(), LPARAM(&data));
    }

    QString m_typeName;
    int m_serial;
    QString m_name;
    HWND m_parent = 0;
    std::unique_ptr<CMessageWindow> m_window;
};

} // namespace

KAVRA_EXTERN_C IChannelPlugIn* CreatePlugIn(LPCWSTR typeId)
{
    const QString type = typeId ? QString::fromUtf16(typeId) : QString();
    if (type != QLatin1String("Channel.Test.1") && type != QLatin1String("Channel.Test.2"))
        return nullptr;
    return new CTestChannel(type);
}

KAVRA_EXTERN_C void DestroyPlugIn(IChannelPlugIn* plugIn)
{
    delete plugIn;
}
