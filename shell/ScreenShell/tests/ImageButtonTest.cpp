// The image button of the bars: clicks and right-button releases posted to the notify
// window, the flat face's frames, and the pictures of the three kinds in their looks.
#include "TopMenuFixture.h"

#include "ScreenShell/NButton.h"

#include <QCursor>
#include <QDir>

namespace {

using Message = RecordingOwner::Message;

// Runs several rounds so that events posted by the handlers of one round are still delivered in
// the next.
void deliverPosted()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

// A 40 x 20 button at (10, 10) of a shown host, its notices going to `notify`.
class ImageButtonTest : public TopMenuTest {
protected:
    void SetUp() override
    {
        TopMenuTest::SetUp();
        host.resize(200, 100);
        // The id 7 is what the notices carry until an image replaces it, and the grey 212 is the
        // face colour the pixel checks expect.
        button = new CNButton(7, RGB(212, 212, 212), 1, false);
        ASSERT_TRUE(button->Create(&host, notify.hwnd(), QRect(10, 10, 40, 20)));
        // The pointer stays where the test before left it, and a button shown under it
        // starts hovered: every test starts with the pointer beyond the host.
        QCursor::setPos(host.mapToGlobal(QPoint(400, 300)));
        QCoreApplication::processEvents();
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    // Declared before the host, so the window that receives the notices outlives the host and what
    // it holds.
    RecordingOwner notify;
    QWidget host;
    CNButton* button = nullptr;
};

// ---- clicks

struct ClickRow {
    // Also becomes the last part of the test's name, so it must be unique and made of letters and
    // digits only.
    const char* name;
    Qt::MouseButton mouse;
    int kind;  // set_Image's kind before the click, 0 for no call
    // Counts only with kind 2, and -1 there keeps the id the button has.
    int newId; // set_Image's new id
    // The button covers x 0 to 39 and y 0 to 19, so {45, 15} is past its right side and {5, -1}
    // one pixel above it.
    QPoint release; // in the button's coordinates
    // Everything the notify window gets for press and release together; empty when nothing may be
    // posted.
    QList<Message> posted;
};

// The same new id 99 is tried with two kinds: kind 2 takes it over for left and right notices
// alike, kind 1 goes on posting 7.
const ClickRow kClickRows[] = {
    {"ReleasedOver", Qt::LeftButton, 0, 0, {30, 15}, {{kNButtonClicked, 7, 0}}},
    {"ReleasedOutside", Qt::LeftButton, 0, 0, {45, 15}, {}},
    {"ReleasedAbove", Qt::LeftButton, 0, 0, {5, -1}, {}},
    {"ImageGivesANewId", Qt::LeftButton, 2, 99, {30, 15}, {{kNButtonClicked, 99, 0}}},
    {"ImageKeepsTheIdWithMinusOne", Qt::LeftButton, 2, -1, {30, 15}, {{kNButtonClicked, 7, 0}}},
    {"OtherKindsKeepTheId", Qt::LeftButton, 1, 99, {30, 15}, {{kNButtonClicked, 7, 0}}},
    {"RightReleaseOver", Qt::RightButton, 0, 0, {30, 15}, {{kNButtonRightUp, 7, 0}}},
    {"RightReleaseOverANewId", Qt::RightButton, 2, 99, {30, 15}, {{kNButtonRightUp, 99, 0}}},
    {"RightReleaseOutside", Qt::RightButton, 0, 0, {60, 15}, {}},
    {"MiddleButtonNothing", Qt::MiddleButton, 0, 0, {30, 15}, {}},
};

void PrintTo(const ClickRow& row, std::ostream* os)
{
    *os << row.name;
}

class ImageButtonClick : public ImageButtonTest, public ::testing::WithParamInterface<ClickRow> {};

TEST_P(ImageButtonClick, PostsItsIdWhenReleasedOverIt)
{
    const ClickRow& row = GetParam();
    // Here 0 means that no image is set, although the picture rows further down use 0 as a kind of
    // its own.
    if (row.kind)
        button->set_Image(44, row.kind, row.newId);
    QTest::mousePress(button, row.mouse, {}, QPoint(5, 5));
    // Only the left button puts it into the pressed state; a right release over it posts its
    // notice without that.
    EXPECT_EQ(button->IsPressed(), row.mouse == Qt::LeftButton);
    QTest::mouseRelease(button, row.mouse, {}, row.release);
    EXPECT_FALSE(button->IsPressed());
    // Has to be checked before the events are delivered, as a notice sent directly would already
    // be in the list.
    EXPECT_TRUE(notify.messages.isEmpty()) << "the notices are posted, not sent";
    deliverPosted();
    EXPECT_EQ(notify.messages, row.posted);
}

// Names each test after its row instead of its index, so that a failure tells which case broke.
INSTANTIATE_TEST_SUITE_P(Rows, ImageButtonClick, ::testing::ValuesIn(kClickRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageButtonTest, DraggedOutWhilePressedShowsTheFlatFrameAndPostsNothing)
{
    const QPoint topLeft(0, 0);
    // The last pixel of a 40 x 20 button, since both coordinates count from 0.
    const QPoint bottomRight(39, 19);
    const COLORREF light = RGB(171, 168, 153);
    const COLORREF dark = RGB(115, 113, 100);
    // Border style 1: raised also when the mouse is elsewhere.
    EXPECT_EQ(pixel(*button, topLeft), light);
    EXPECT_EQ(pixel(*button, bottomRight), dark);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 10));
    // Pressed over it: sunken.
    EXPECT_EQ(pixel(*button, topLeft), dark);
    EXPECT_EQ(pixel(*button, bottomRight), light);

    // x 60 is beyond the width of 40. Leaving ends the hover but not the press, and that pair of
    // states has a frame of its own.
    QTest::mouseMove(button, QPoint(60, 10));
    QCoreApplication::processEvents();
    EXPECT_FALSE(button->IsHover());
    EXPECT_TRUE(button->IsPressed());
    // Pressed elsewhere: a light line all round.
    EXPECT_EQ(pixel(*button, topLeft), light);
    EXPECT_EQ(pixel(*button, bottomRight), light);
    EXPECT_EQ(pixel(*button, {20, 10}), RGB(212, 212, 212));

    // The press began over the button, yet the place of the release decides, so the list must stay
    // empty even after delivery.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 10));
    deliverPosted();
    EXPECT_TRUE(notify.messages.isEmpty());
}

TEST_F(ImageButtonTest, HoverColourAndTooltip)
{
    button->set_Color(RGB(1, 2, 3));
    QTest::mouseMove(button, QPoint(20, 10));
    QCoreApplication::processEvents();
    EXPECT_TRUE(button->IsHover());
    EXPECT_EQ(pixel(*button, {20, 10}), RGB(1, 2, 3));
    // Set while the pointer is still over the button, so it shows only after the move away: one
    // colour is for the hover, the other for the rest.
    button->set_Bk(RGB(4, 5, 6));
    QTest::mouseMove(button, QPoint(60, 10));
    QCoreApplication::processEvents();
    EXPECT_EQ(pixel(*button, {20, 10}), RGB(4, 5, 6));

    button->set_ToolTipText(QStringLiteral("Page"), TRUE);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Page"));
    // The flag decides before the text does: TRUE with an empty text keeps the old tooltip, and
    // FALSE removes it even with a text given.
    button->set_ToolTipText(QString(), TRUE);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Page")) << "an empty text changes nothing";
    button->set_ToolTipText(QStringLiteral("Page"), FALSE);
    EXPECT_TRUE(button->toolTip().isEmpty());
    // A null parent is refused with false, also for this button that already exists.
    EXPECT_FALSE(button->Create(nullptr, notify.hwnd(), QRect(0, 0, 10, 10)));
}

// ---- pictures

enum class Look { Normal, Hover, Pressed, Disabled };

struct PictureRow {
    const char* name;
    int kind;
    // Null for kind 2, whose picture is chosen by number.
    const char* image; // name given to set_Image (kinds 0 and 1; "@" stands for the image folder)
    Look look;
    COLORREF expected;
};

// Pictures in the image folder, 40 x 20 per image; the file names' case differs from the
// names the rows give.
const COLORREF kFileNormal = RGB(200, 0, 0);
const COLORREF kFileHover = RGB(0, 200, 0);
const COLORREF kFilePressed = RGB(0, 0, 200);
// A disabled picture is its image ANDed with grey 140.
constexpr COLORREF darkened(COLORREF c)
{
    // The AND works on the bits of each channel and is no scaling: 200 & 140 is 136, so RGB(200,
    // 0, 0) becomes RGB(136, 0, 0).
    return RGB(GetRValue(c) & 140, GetGValue(c) & 140, GetBValue(c) & 140);
}

// Kind 0 takes each look from a file of its own and kind 1 from a strip in the order normal,
// hover, pressed. Neither has an image for the disabled look, which is the normal one darkened.
const PictureRow kPictureRows[] = {
    {"ThreeFilesNormal", 0, "find", Look::Normal, kFileNormal},
    {"ThreeFilesHover", 0, "find", Look::Hover, kFileHover},
    {"ThreeFilesPressed", 0, "find", Look::Pressed, kFilePressed},
    {"OneFileNormal", 1, "strip", Look::Normal, kFileNormal},
    {"OneFileHover", 1, "strip", Look::Hover, kFileHover},
    {"OneFilePressed", 1, "strip", Look::Pressed, kFilePressed},
    {"OneFileByPathInOtherCase", 1, "@/STRIP.bmp", Look::Hover, kFileHover},
    {"OneFileDisabledIsDarkened", 1, "strip", Look::Disabled, darkened(kFileNormal)},
    {"ThemeStripNormal", 2, nullptr, Look::Normal, topmenu::kSearchCell[0]},
    {"ThemeStripHover", 2, nullptr, Look::Hover, topmenu::kSearchCell[1]},
    {"ThemeStripPressed", 2, nullptr, Look::Pressed, topmenu::kSearchCell[2]},
    {"ThemeStripDisabledIsDarkened", 2, nullptr, Look::Disabled, darkened(topmenu::kSearchCell[0])},
    // No such file: the flat face stays.
    {"MissingFileLeavesTheFace", 1, "nothing", Look::Normal, RGB(212, 212, 212)},
};

void PrintTo(const PictureRow& row, std::ostream* os)
{
    *os << row.name;
}

class ImageButtonPicture : public ImageButtonTest, public ::testing::WithParamInterface<PictureRow> {
protected:
    // Puts one plain image per colour side by side and answers false when the file cannot be
    // saved, for instance because the folder does not exist.
    static bool writeBmp(const QString& file, const QList<COLORREF>& images)
    {
        QImage image(40 * int(images.size()), 20, QImage::Format_RGB32);
        // Image i fills the columns 40 * i to 40 * i + 39, so three colours make a strip of 120 x
        // 20.
        for (int i = 0; i < images.size(); ++i) {
            for (int x = 0; x < 40; ++x)
                for (int y = 0; y < 20; ++y)
                    image.setPixelColor(40 * i + x, y, ColorFromRef(images.at(i)));
        }
        return image.save(QDir(CMemoryImpl::GetImageDir()).filePath(file), "BMP");
    }
};

TEST_P(ImageButtonPicture, ShowsTheImageOfItsLook)
{
    const PictureRow& row = GetParam();
    ASSERT_TRUE(QDir().mkpath(CMemoryImpl::GetImageDir()));
    // All files are written for every row, so the rows differ only in what they ask for.
    ASSERT_TRUE(writeBmp(QStringLiteral("find.bmp"), {kFileNormal}));
    ASSERT_TRUE(writeBmp(QStringLiteral("find_en.bmp"), {kFileHover}));
    ASSERT_TRUE(writeBmp(QStringLiteral("find_dn.bmp"), {kFilePressed}));
    ASSERT_TRUE(writeBmp(QStringLiteral("Strip.bmp"), {kFileNormal, kFileHover, kFilePressed}));

    // The theme strip is set by number, with -1 to keep the id; the other kinds go through the
    // overload that takes a name.
    if (row.kind == CNButton::kThemeStrip) {
        button->set_Image(44, row.kind, -1);
    } else {
        QString name = QString::fromLatin1(row.image);
        // Touches only the row with a path, which then asks for STRIP.bmp while the file on disk
        // is Strip.bmp.
        name.replace(QLatin1Char('@'), CMemoryImpl::GetImageDir());
        button->set_Image(name, row.kind);
    }
    // Holds for the missing file too: the mode is on although the flat face is still drawn.
    EXPECT_TRUE(button->IsImageMode());
    switch (row.look) {
    case Look::Normal:
        break;
    case Look::Hover:
        QTest::mouseMove(button, QPoint(20, 10));
        QCoreApplication::processEvents();
        break;
    case Look::Pressed:
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 10));
        break;
    case Look::Disabled:
        // Needs no mouse event, as the look follows from the widget's enabled state.
        button->setEnabled(false);
        break;
    }
    // The middle of the button, away from any frame line, where the image or the face shows.
    EXPECT_EQ(pixel(*button, {20, 10}), row.expected);
    // The button is held until its pixel has been read, and let go here so that no press stays
    // open.
    if (row.look == Look::Pressed)
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 10));
}

INSTANTIATE_TEST_SUITE_P(Rows, ImageButtonPicture, ::testing::ValuesIn(kPictureRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
