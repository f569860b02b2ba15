// The order-notice window's gateway over the data hub: texts go to the hub in the ANSI
// code page, and the hub's window lives under the order-notice window.
#include "ProcDataLink.h"

#include "LiveDataHub/OpenDataWnd.h"
#include "platform/CodePage.h"

#include <QWidget>

#include <memory>

namespace {

class CHubProcDataLink final : public IProcDataLink {
public:
    bool Create(QWidget* owner) override
    {
        const HWND ownerWnd = WindowFromObject(owner);
        return ownerWnd && m_hub->Create(ownerWnd, nullptr, 9999) != 0;
    }

    int DoRequest(HWND owner, const QString& trCode, const QByteArray& record) override
    {
        return m_hub->DoRequest(owner, 1, ToAnsi(trCode).constData(), record.constData(), int(record.size()),
                                nullptr, nullptr);
    }

    void DoRegisterOrder(HWND owner, const QString& type, const QString& key, int flag) override
    {
        m_hub->DoRegisterOrder(owner, ToAnsi(type).constData(), ToAnsi(key).constData(), flag);
    }

    void DoUnRegisterOrder(HWND owner, const QString& type, const QString& key, int flag) override
    {
        m_hub->DoUnRegisterOrder(owner, ToAnsi(type).constData(), ToAnsi(key).constData(), flag);
    }

    QString GetReceiveRQTrCode() override { return m_hub->GetReceiveRQTrCode(); }
    QString GetReceiveRTTrCode() override { return m_hub->GetReceiveRTTrCode(); }

private:
    // Goes with the order-notice window: the hub destroys its data sources, hands back
    // its references to their libraries and deletes its own window.
    std::unique_ptr<COpenDataWnd> m_hub = std::make_unique<COpenDataWnd>();
};

} // namespace

std::unique_ptr<IProcDataLink> MakeHubProcDataLink()
{
    return std::make_unique<CHubProcDataLink>();
}
