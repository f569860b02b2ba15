// The hub's real-time half: windows registered per name (real type "." key), one
// subscription with the controls per name, and the delivery of records at once or per
// timer pass.
#include "LiveDataHub/OpenDataWnd.h"

#include "LiveUpdates/LiveUpdatesImpl.h"
#include "WireProtocol/RealTypeNames.h"
#include "platform/CodePage.h"

#include <cstring>
#include <memory>

namespace {

// Record positions as the real-time controls hand records over.
constexpr int kRealTypeByte = 5;
constexpr int kRealKeyOffset = 6;
constexpr int kRealKeyLength = 12;
constexpr int kRealBodyOffset = 18;
// Order notices carry their kind before the body.
constexpr int kNoticeKindByte = 18;
constexpr int kNoticeBodyOffset = 19;
const char* const kNoticeType = "112";
const QString kWildcardSuffix = QStringLiteral(".*");

QString RegistrationName(const QString& type, const QString& key)
{
    return (type + QLatin1Char('.') + key).trimmed();
}

// A name's real type (part 0) and key (part 1). Real types hold no full stop, so the
// name splits at its first one and a key keeps any of its own.
QString NamePart(const QString& name, int part)
{
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop < 0)
        return part == 0 ? name : QString();
    return part == 0 ? name.left(stop) : name.mid(stop + 1);
}

} // namespace

// ---- bookkeeping

BOOL COpenDataWnd::AddRealHandle(HWND wnd, const QString& type, const QString& key)
{
    CRealMapHandle*& handle = m_mapRealHandle[RegistrationName(type, key)];
    if (!handle)
        handle = new CRealMapHandle;
    const bool first = handle->IsEmpty();
    handle->Add(wnd);
    return first ? TRUE : FALSE;
}

BOOL COpenDataWnd::DelRealHandle(HWND wnd, const QString& type, const QString& key)
{
    CRealMapHandle* handle = m_mapRealHandle.value(RegistrationName(type, key));
    if (!handle)
        return FALSE;
    handle->Remove(wnd);
    return handle->IsEmpty() ? TRUE : FALSE;
}

void COpenDataWnd::DelRealHandleAll(HWND wnd, QStringList& types, QStringList& keys)
{
    types.clear();
    keys.clear();
    for (auto it = m_mapRealHandle.cbegin(); it != m_mapRealHandle.cend(); ++it) {
        it.value()->Remove(wnd);
        if (it.value()->IsEmpty()) {
            types.append(NamePart(it.key(), 0));
            keys.append(NamePart(it.key(), 1));
        }
    }
}

BOOL COpenDataWnd::IsAutoReg(const QString& type) const
{
    static const QStringList autoTypes = {QStringLiteral("SM"), QStringLiteral("E0"), QStringLiteral("RA"),
                                          QStringLiteral("CA"), QStringLiteral("MN")};
    return autoTypes.contains(type) ? TRUE : FALSE;
}

// ---- register and release

void COpenDataWnd::DoRegister(HWND wnd, const char* type, const char* key, int flush)
{
    if (!m_pRealDataCtrl)
        return;
    const QString t = FromAnsi(type);
    const QString k = FromAnsi(key);
    if (AddRealHandle(wnd, t, k) && !IsAutoReg(t))
        m_pRealDataCtrl->RegisterReal(t, k, flush);
}

void COpenDataWnd::DoUnRegister(HWND wnd, const char* type, const char* key, int flush)
{
    if (!m_pRealDataCtrl)
        return;
    const QString t = FromAnsi(type);
    const QString k = FromAnsi(key);
    if (DelRealHandle(wnd, t, k) && !IsAutoReg(t))
        m_pRealDataCtrl->UnregisterReal(t, k, flush);
}

void COpenDataWnd::DoRegisterOrder(HWND wnd, const char* type, const char* key, int flush)
{
    if (!m_pLiveOrdersCtrl)
        return;
    const QString t = FromAnsi(type);
    const QString k = FromAnsi(key);
    if (AddRealHandle(wnd, t, k))
        m_pLiveOrdersCtrl->RegisterReal(t, k, flush);
}

void COpenDataWnd::DoUnRegisterOrder(HWND wnd, const char* type, const char* key, int flush)
{
    if (!m_pLiveOrdersCtrl)
        return;
    const QString t = FromAnsi(type);
    const QString k = FromAnsi(key);
    if (DelRealHandle(wnd, t, k))
        m_pLiveOrdersCtrl->UnregisterReal(t, k, flush);
}

void COpenDataWnd::ReleaseReal(CLiveUpdatesImpl* control, const QString& type, const QString& key, int flush)
{
    if (control && !IsAutoReg(type))
        control->UnregisterReal(type, key, flush);
}

void COpenDataWnd::DoUnRegisterTr(HWND wnd, const char* part, int flush)
{
    if (!m_pRealDataCtrl)
        return;
    const QString text = FromAnsi(part);
    const QStringList names = m_mapRealHandle.keys();
    for (const QString& name : names) {
        if (!name.contains(text))
            continue;
        const QString type = NamePart(name, 0);
        const QString key = NamePart(name, 1);
        if (DelRealHandle(wnd, type, key))
            ReleaseReal(m_pRealDataCtrl, type, key, flush);
    }
}

void COpenDataWnd::DoUnRegisterAll(HWND wnd, int flush)
{
    QStringList types;
    QStringList keys;
    DelRealHandleAll(wnd, types, keys);
    for (qsizetype i = 0; i < types.size(); ++i)
        ReleaseReal(m_pRealDataCtrl, types.at(i), keys.at(i), flush);
}

void COpenDataWnd::DoUnRegisterAllORVANE(HWND wnd)
{
    QStringList types;
    QStringList keys;
    DelRealHandleAll(wnd, types, keys);
    // Grouped by type in order of first appearance, so that the control sends one release
    // per type: flush only on the type's last key. Any number of types is grouped.
    QStringList order;
    QMap<QString, QStringList> keysOfType;
    for (qsizetype i = 0; i < types.size(); ++i) {
        if (!keysOfType.contains(types.at(i)))
            order.append(types.at(i));
        keysOfType[types.at(i)].append(keys.at(i));
    }
    if (!m_pRealDataCtrl)
        return;
    for (const QString& type : std::as_const(order)) {
        const QStringList& typeKeys = keysOfType[type];
        for (qsizetype i = 0; i < typeKeys.size(); ++i)
            m_pRealDataCtrl->UnregisterReal(type, typeKeys.at(i), i + 1 == typeKeys.size() ? 1 : 0);
    }
}

void COpenDataWnd::SetRealProcType(const QString& type, int mode)
{
    m_mapRealProcType.insert(type, mode);
}

int COpenDataWnd::GetRealProcType(const QString& type) const
{
    return m_mapRealProcType.value(type, 0);
}

// ---- delivery

QList<HWND> COpenDataWnd::TargetWindows(const QString& name, const QString& type) const
{
    QList<HWND> targets;
    for (const QString& registration : {name, type + kWildcardSuffix}) {
        if (const CRealMapHandle* handle = m_mapRealHandle.value(registration)) {
            for (HWND wnd : handle->Windows()) {
                if (!targets.contains(wnd))
                    targets.append(wnd);
            }
        }
    }
    return targets;
}

void COpenDataWnd::SendRealData(const QList<HWND>& targets, const char* body, int length)
{
    for (HWND wnd : targets) {
        if (wnd)
            SendMessage(wnd, WM_HUB_REAL_DATA, reinterpret_cast<WPARAM>(body), LPARAM(length));
    }
}

void COpenDataWnd::LiveUpdates(int, const char* record, int length)
{
    if (!m_pRealDataCtrl || !record || length <= 0)
        return;
    if (length < kRealBodyOffset)
        return;
    QString type = RealTypeNames::FromWire(int(static_cast<signed char>(record[kRealTypeByte])));
    int bodyOffset = kRealBodyOffset;
    if (type == QLatin1String(kNoticeType)) {
        if (length < kNoticeBodyOffset)
            return;
        const char kind = record[kNoticeKindByte];
        type = (kind == 'C' || kind == 'N' || kind == 'R') ? QStringLiteral("A") : FromAnsi(QByteArray(1, kind));
        bodyOffset = kNoticeBodyOffset;
    }
    const QString key = FromAnsi(QByteArray(record + kRealKeyOffset, kRealKeyLength)).trimmed();
    m_strRTTrCode = type;
    m_strRTKey = key;
    const QString name = RegistrationName(type, key);
    const int mode = GetRealProcType(type);
    const int bodyLength = length - bodyOffset;

    if (mode != 0) {
        auto* body = new char[size_t(bodyLength) + 1];
        std::memcpy(body, record + bodyOffset, size_t(bodyLength));
        body[bodyLength] = '\0';
        m_arrQueueName.append(name);
        m_arrQueueData.append(body);
        m_arrQueueLength.append(bodyLength);
        if (mode == 2)
            m_mapLatest.insert(name, int(m_arrQueueData.size() - 1));
        return;
    }
    // The targets are fixed before the first message, so a receiver that registers or
    // releases changes only later deliveries.
    const QList<HWND> targets = TargetWindows(name, type);
    const std::unique_ptr<char[]> body(new char[size_t(bodyLength) + 1]);
    std::memcpy(body.get(), record + bodyOffset, size_t(bodyLength));
    body[bodyLength] = '\0';
    SendRealData(targets, body.get(), bodyLength);
}

void COpenDataWnd::RealTimeProc()
{
    if (m_arrQueueName.isEmpty())
        return;
    // The pass works on the queue as it stands; records that arrive while a receiver
    // handles a message wait for the next pass.
    const QStringList names = std::exchange(m_arrQueueName, {});
    const QList<char*> bodies = std::exchange(m_arrQueueData, {});
    const QList<int> lengths = std::exchange(m_arrQueueLength, {});
    const QMap<QString, int> latest = std::exchange(m_mapLatest, {});

    QList<HWND> passWindows;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const std::unique_ptr<char[]> body(bodies.at(i));
        const QString& name = names.at(i);
        const QString type = NamePart(name, 0);
        m_strRTTrCode = type;
        m_strRTKey = NamePart(name, 1);
        const auto found = latest.constFind(name);
        if (found != latest.cend() && found.value() != i)
            continue;
        const QList<HWND> targets = TargetWindows(name, type);
        for (HWND wnd : targets) {
            if (!passWindows.contains(wnd))
                passWindows.append(wnd);
        }
        SendRealData(targets, body.get(), lengths.at(i));
    }
    for (HWND wnd : std::as_const(passWindows)) {
        if (wnd)
            SendMessage(wnd, WM_HUB_REAL_END, 0, 0);
    }
}

void COpenDataWnd::ProcNotify(const QString& type, const char* data, int length)
{
    m_strRTTrCode = type;
    m_strRTKey = QStringLiteral("*");
    QList<HWND> targets;
    if (const CRealMapHandle* handle = m_mapRealHandle.value(type + kWildcardSuffix))
        targets = handle->Windows();
    SendRealData(targets, data, length);
}
