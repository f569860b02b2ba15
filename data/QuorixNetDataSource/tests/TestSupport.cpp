#include "TestSupport.h"

#include "ExternalTool.h"
#include "Memory/MemoryImpl.h"

#include <gtest/gtest.h>

QByteArray ReferenceBytes(const char* name)
{
    static const QMap<QByteArray, QByteArray> cases = [] {
        QByteArray error;
        const auto map = runReferenceScript(QStringLiteral(KAVRA_TEST_SOURCE_DIR "/codec_layouts.py"), &error);
        EXPECT_FALSE(map.isEmpty()) << error.toStdString();
        return map;
    }();
    EXPECT_TRUE(cases.contains(name)) << name;
    return cases.value(name);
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
              packets.append({wParam, copyData->dwData, copyData->cbData,
                              data ? QByteArray(data, copyData->cbData) : QByteArray()});
              return 1;
          },
          kLinkManagerTitle)
{
    m_previous = CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("LinkManager"),
                                        QStringLiteral("LinkManager"));
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LinkManager"), kLinkManagerTitle);
}

LinkManagerDouble::~LinkManagerDouble()
{
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LinkManager"), m_previous);
}
