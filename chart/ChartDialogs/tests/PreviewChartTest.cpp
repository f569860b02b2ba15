// The dialogs' preview: the test program links the chart library that makes it, which
// registers its maker, so that a dialog under test shows the real preview.
#include "ChartDialogs/PreviewChart.h"

#include "ChartOverlay/ChartOverlay.h"

#include "platform/WinStyles.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(PreviewChart, DialogsGetTheRealPreview)
{
    // The library registered its maker when it was loaded; this call, which also keeps the
    // linker from dropping the library, puts it back after a test that set a stand-in.
    InstallChartOverlay();
    std::unique_ptr<IPreviewChart> preview(CreatePreviewChart());
    ASSERT_TRUE(preview) << "the chart library registered its maker";
    QWidget dialog;
    ASSERT_TRUE(preview->Create(WS_CHILD | WS_VISIBLE, QRect(0, 0, 200, 120), &dialog, 1000));
    EXPECT_EQ(preview->GetWindow()->parentWidget(), &dialog);
    EXPECT_EQ(preview->CreateBlockChain(3), 1);
    EXPECT_EQ(preview->LoadTempData(40), 1);
    preview->InitPreviewWnd();
    EXPECT_EQ(preview->GetPacketTotSize(), 40);
}

} // namespace
