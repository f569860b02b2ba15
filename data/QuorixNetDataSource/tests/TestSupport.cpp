/*
 * Helpers that let tests drive a data source from outside: they obtain reference bytes, stand in
 * for the link manager's window, reach properties and methods by name, and build and send packets.
 * LinkManagerDouble records what is sent to it through WM_COPYDATA, while deliver sends in the
 * other direction, for example with bytes made by DeliveryBytes. Failures in the helpers are
 * reported through gtest, so they belong inside a running test.
 */
#include "TestSupport.h"

#include "BuildPaths.h"
#include "CommonKit/ITypeImpl.h"
#include "CommonKit/TypeInfo.h"
#include "ExternalTool.h"
#include "Memory/MemoryImpl.h"
#include "WireProtocol/LocalPacketHeader.h"

#include <gtest/gtest.h>

QByteArray ReferenceBytes(const char* name)
{
    // The script runs once per process, on the first call, and later calls share its result. If it
    // fails, each later lookup fails its own check and returns an empty array.
    static const QMap<QByteArray, QByteArray> cases = [] {
        QByteArray error;
        const auto map = runReferenceScript(SourceFile(QStringLiteral("codec_layouts.py")), &error);
        EXPECT_FALSE(map.isEmpty()) << error.toStdString();
        return map;
    }();
    EXPECT_TRUE(cases.contains(name)) << name;
    return cases.value(name);
}

QByteArray Gzip(const QByteArray& plain)
{
    // With -n no file name or time goes into the header, so equal input gives equal bytes with the
    // same tool.
    const ToolRun run = runExternalTool(QStringLiteral("gzip"), {QStringLiteral("-n"), QStringLiteral("-c")}, plain);
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return run.out;
}

namespace {

const QString kLinkManagerTitle = QStringLiteral("CM_data_source_test");

} // namespace

LinkManagerDouble::LinkManagerDouble()
    : m_window(
          [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
              if (message != WM_COPYDATA)
                  return 0;
              const auto* copyData = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
              const char* data = static_cast<const char*>(copyData->lpData);
              // The bytes are copied because WM_COPYDATA data is valid only while the message is
              // handled. A null pointer is recorded as an empty array, with the announced size
              // kept beside it.
              packets.append({wParam, copyData->dwData, copyData->cbData,
                              data ? QByteArray(data, copyData->cbData) : QByteArray()});
              // Runs after the packet is stored, so the callback already finds it in packets.
              if (onPacket)
                  onPacket(packets.back());
              return 1;
          },
          kLinkManagerTitle)
{
    // The old entry is read before it is overwritten, and the destructor puts it back. Nested
    // doubles must therefore end in reverse order of creation.
    m_previous = CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("LinkManager"),
                                        QStringLiteral("LinkManager"));
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LinkManager"), kLinkManagerTitle);
}

LinkManagerDouble::~LinkManagerDouble()
{
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LinkManager"), m_previous);
}

QString property(ITypeImpl& object, const char* name)
{
    CTypeInfo* info = object.GetTypeInfo(QString::fromLatin1(name));
    return info ? info->getPropAsString(&object) : QStringLiteral("<none>");
}

void setProperty(ITypeImpl& object, const char* name, const QString& value)
{
    CTypeInfo* info = object.GetTypeInfo(QString::fromLatin1(name));
    // A fatal assertion leaves only this function; the calling test goes on, marked as failed.
    ASSERT_NE(info, nullptr) << name;
    info->setPropAsString(&object, value);
}

QString callMethod(ITypeImpl& object, const char* name, QVariantList args)
{
    CTypeInfo* info = object.GetTypeInfo(QString::fromLatin1(name));
    if (!info)
        return QStringLiteral("<none>");
    void* result = nullptr;
    // The arguments were taken by value, so the call works on a list of its own.
    info->doFunction(&object, &args, info->GetFormat(), result);
    return FakeScript::ValueOf(result).toString();
}

bool fired(const FakeScript& script, const QString& event)
{
    for (const auto& call : script.calls) {
        if (call.function == event)
            return true;
    }
    return false;
}

void deliver(HWND window, ULONG_PTR kind, const QByteArray& bytes)
{
    COPYDATASTRUCT copyData;
    copyData.dwData = kind;
    copyData.cbData = DWORD(bytes.size());
    copyData.lpData = const_cast<char*>(bytes.constData());
    // SendMessage returns only after the window has handled the message, which keeps the local
    // struct and the caller's bytes valid for as long as they are needed.
    SendMessage(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData));
}

QByteArray DeliveryBytes(quint16 code, int sequence, const QByteArray& body)
{
    WireHeader header;
    header.messageCode = code;
    const QByteArray frame = WirePacket::build(header, body);
    QByteArray packet(LocalPacketHeader::kSize, '\0');
    // The local header carries the sequence as four digits, 7 becoming "0007", while code travels
    // in the wire header. The sequence must lie between 0 and 9999: a fifth digit would lengthen
    // the header and shift the frame behind it.
    const QByteArray digits = QByteArray::number(sequence).rightJustified(4, '0');
    packet.replace(LocalPacketHeader::kCodeTextOffset, 4, digits);
    return packet + frame;
}
