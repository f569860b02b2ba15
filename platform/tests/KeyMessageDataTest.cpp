// The key data of key messages made from Qt's key presses: the scan code a PC keyboard
// sends for the key, the extended bit of the grey navigation keys and the repeat bit.
#include "platform/InputMessages.h"
#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

TEST(KeyMessageData, ScanCodesExtendedAndRepeatBits)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool repeat;
        LPARAM data;
    } cases[] = {
        {Qt::Key_F1, Qt::NoModifier, false, 0x003B0001},
        {Qt::Key_F2, Qt::NoModifier, false, 0x003C0001},
        {Qt::Key_F2, Qt::NoModifier, true, 0x403C0001},
        {Qt::Key_H, Qt::ControlModifier, false, 0x00230001},
        {Qt::Key_H, Qt::ControlModifier, true, 0x40230001},
        {Qt::Key_Q, Qt::NoModifier, false, 0x00100001},
        {Qt::Key_M, Qt::NoModifier, false, 0x00320001},
        {Qt::Key_0, Qt::NoModifier, false, 0x000B0001},
        {Qt::Key_Backspace, Qt::NoModifier, false, 0x000E0001},
        {Qt::Key_Return, Qt::NoModifier, false, 0x001C0001},
        {Qt::Key_Left, Qt::NoModifier, false, 0x014B0001},
        {Qt::Key_Left, Qt::KeypadModifier, false, 0x004B0001}, // the keypad's arrow
        {Qt::Key_Delete, Qt::NoModifier, false, 0x01530001},
        {Qt::Key_F12, Qt::NoModifier, false, 0x00580001},
        {Qt::Key_Launch0, Qt::NoModifier, false, 0x00000001}, // no virtual key, no scan code
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString(), c.repeat);
        EXPECT_EQ(KeyMessageData(&event), c.data) << std::hex << c.key;
    }
    EXPECT_EQ(ScanCodeOf(VK_F1 + 9), 0x44u);
    EXPECT_EQ(ScanCodeOf(0), 0u);
}
