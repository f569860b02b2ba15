#pragma once

#include "ShellTestSupport.h"

#include "ExternalTool.h"
#include "SqliteApplication.h"
#include "RuntimeInterfaces/MainWindowMessages.h"

#include "Memory/MemoryImpl.h"
#include "ResourceStore/ResourceFactory.h"
#include "platform/GdiColor.h"
#include "platform/Window.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <tuple>

// A window with a handle that records the messages it gets, standing for the main frame.
class RecordingOwner {
public:
    using Message = std::tuple<UINT, WPARAM, LPARAM>;

    RecordingOwner()
        : m_window([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            messages.append({message, wParam, lParam});
            return 0;
        })
    {
    }
    HWND hwnd() const { return m_window.GetSafeHwnd(); }
    QList<WPARAM> commands() const
    {
        QList<WPARAM> ids;
        for (const Message& m : messages) {
            if (std::get<0>(m) == WM_COMMAND)
                ids.append(std::get<1>(m));
        }
        return ids;
    }

    QList<Message> messages;

private:
    CMessageWindow m_window;
};

// Stands for the main frame as the top menu's search asks it: the screen codes it was asked
// to open (WM_USER+1, the text copied while the message lasts), and "search" for each
// request of the search form (WM_USER+14).
class ScreenRequests {
public:
    ScreenRequests()
        : m_window([this](UINT message, WPARAM wParam, LPARAM) -> LRESULT {
            if (message == WM_SHELL_OPEN_SCREEN)
                requests.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(wParam)));
            else if (message == WM_SHELL_OPEN_SEARCH)
                requests.append(QStringLiteral("search"));
            return 0;
        })
    {
    }
    HWND hwnd() const { return m_window.GetSafeHwnd(); }

    QStringList requests;

private:
    CMessageWindow m_window;
};

// The theme colours, bitmaps and sizes that the menu bar and the band draw with.
namespace topmenu {

// Colour slots of the menu bar (226 ...) and of the band (241 ...).
const COLORREF kBarBack = RGB(240, 240, 240);     // 227
const COLORREF kBarOutline = RGB(255, 0, 0);      // 229
const COLORREF kBarMenuOutline = RGB(0, 160, 0);  // 232
const COLORREF kBarOpen = RGB(0, 0, 200);         // 233
const COLORREF kPopupBack = RGB(250, 250, 210);   // 235
const COLORREF kBandBack = RGB(30, 30, 30);       // 242
// Chevron cells (bitmap 126, 12 x 10 each) and band pictures (bitmap 10, 38 x 34 each).
const COLORREF kChevronCell[3] = {RGB(10, 200, 10), RGB(20, 200, 20), RGB(30, 200, 30)};
const COLORREF kBandCell[3] = {RGB(100, 0, 0), RGB(0, 100, 0), RGB(0, 0, 100)};
// The bar's separator (bitmap 45) and the search button's strip of four (bitmap 44).
const COLORREF kSeparator = RGB(90, 60, 30);
const COLORREF kSearchCell[4] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200), RGB(9, 9, 9)};
const COLORREF kThemeMenuColor = RGB(12, 34, 56); // 45
constexpr int kSeparatorWidth = 2;
constexpr int kChevronWidth = 12;
constexpr int kMoreWidth = 14;

} // namespace topmenu

// A theme written to a temporary folder and loaded, with the configuration memory of a
// temporary installation.
class TopMenuTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_previousScale = CMemoryImpl::m_fdpi;
        CMemoryImpl::m_fdpi = 1.0;
        ASSERT_TRUE(themeDir.isValid());
        ASSERT_TRUE(writeTheme(QStringLiteral("theme.xml"), topmenu::kPopupBack));
        ASSERT_TRUE(CResourceFactory::DoThemeChange(themeDir.filePath(QStringLiteral("theme.xml"))));
    }
    void TearDown() override
    {
        CMemoryImpl::m_fdpi = m_previousScale;
        ShellTest::TearDown();
    }

    // A theme with the fixture's colours and pictures; popupBack is colour 235.
    bool writeTheme(const QString& name, COLORREF popupBack)
    {
        using namespace topmenu;
        const auto strip = [&](const QString& file, int cellWidth, int height, int cells,
                               const std::function<COLORREF(int)>& colourOf) {
            QImage image(cellWidth * cells, height, QImage::Format_RGB32);
            for (int c = 0; c < cells; ++c) {
                for (int x = 0; x < cellWidth; ++x)
                    for (int y = 0; y < height; ++y)
                        image.setPixelColor(c * cellWidth + x, y, ColorFromRef(colourOf(c)));
            }
            return image.save(themeDir.filePath(file), "BMP");
        };
        if (!strip(QStringLiteral("chevron.bmp"), kChevronWidth, 10, 3, [](int c) { return kChevronCell[c]; })
            || !strip(QStringLiteral("band.bmp"), 38, 34, 30, [](int c) { return kBandCell[c / 10]; })
            || !strip(QStringLiteral("more.bmp"), kMoreWidth, 20, 3, [](int c) { return kChevronCell[c]; })
            || !strip(QStringLiteral("separator.bmp"), kSeparatorWidth, 30, 1, [](int) { return kSeparator; })
            || !strip(QStringLiteral("search.bmp"), 42, 36, 4, [](int c) { return kSearchCell[c]; }))
            return false;
        QString xml = QStringLiteral("<Theme>\n");
        const auto color = [&](int id, COLORREF value) {
            xml += QStringLiteral("<Color id=\"%1\">%2</Color>\n").arg(id).arg(ColorFromRef(value).name());
        };
        for (int id = 226; id <= 249; ++id)
            color(id, RGB(id - 100, id - 150, id - 200));
        color(227, kBarBack);
        color(228, RGB(0, 0, 0));
        color(229, kBarOutline);
        color(232, kBarMenuOutline);
        color(233, kBarOpen);
        color(235, popupBack);
        color(242, kBandBack);
        color(45, kThemeMenuColor);
        xml += QStringLiteral("<Bitmap id=\"126\" file=\"chevron.bmp\"/>\n"
                              "<Bitmap id=\"10\" file=\"band.bmp\"/>\n"
                              "<Bitmap id=\"129\" file=\"more.bmp\"/>\n"
                              "<Bitmap id=\"45\" file=\"separator.bmp\"/>\n"
                              "<Bitmap id=\"44\" file=\"search.bmp\"/>\n</Theme>\n");
        QFile file(themeDir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(xml.toUtf8()) > 0;
    }

    static void setScreenConfig(const char* key, const QString& value)
    {
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"), QString::fromLatin1(key),
                               value);
    }
    static COLORREF pixel(QWidget& widget, QPoint at)
    {
        return RefFromColor(widget.grab().toImage().pixelColor(at));
    }
    static bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

    QTemporaryDir themeDir;
    RecordingOwner owner;

private:
    double m_previousScale = 1.0;
};
