// The printer commands over a pseudo-terminal pair: the library opens the terminal side as
// its port, the test plays the printer on the other side and reads the bytes exactly.
#include "PassbookDriver/PassbookDriver.h"

#include "SerialPort.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread>

namespace {

// The printer's side of the port.
class Printer : public testing::Test {
protected:
    void SetUp() override
    {
        int terminal = -1;
        char name[128] = {};
        ASSERT_EQ(::openpty(&m_printer, &terminal, name, nullptr, nullptr), 0);
        // The library's port settings reach the printer side raw, byte for byte.
        termios raw{};
        ::tcgetattr(terminal, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(terminal, TCSANOW, &raw);
        ASSERT_EQ(COM_initial(name), 1);
        ::close(terminal);
    }
    void TearDown() override
    {
        COM_terminate();
        if (m_printer >= 0)
            ::close(m_printer);
    }
    // The next count bytes the printer receives (fewer after 5 s without any).
    std::string Receive(size_t count)
    {
        std::string bytes;
        while (bytes.size() < count) {
            pollfd fd{m_printer, POLLIN, 0};
            if (::poll(&fd, 1, 5000) <= 0)
                break;
            char buffer[256];
            const ssize_t n = ::read(m_printer, buffer, std::min(sizeof buffer, count - bytes.size()));
            if (n <= 0)
                break;
            bytes.append(buffer, size_t(n));
        }
        return bytes;
    }
    // Answers the command of `commandSize` bytes with the reply once it arrived.
    std::thread Answer(size_t commandSize, std::string reply)
    {
        return std::thread([this, commandSize, reply] {
            m_command = Receive(commandSize);
            if (!reply.empty()) {
                EXPECT_EQ(::write(m_printer, reply.data(), reply.size()), ssize_t(reply.size()));
            }
        });
    }

    int m_printer = -1;
    std::string m_command;
};

const std::string kEsc = "\x1b";

TEST_F(Printer, CommandsSendTheirExactBytesAndOutOfRangeChoicesSendNothing)
{
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string bytes;
    };
    const Case cases[] = {
        {"double width on", [] { PBPR_double_width(1); }, kEsc + "D"},
        {"double width 2", [] { PBPR_double_width(2); }, kEsc + "d"},
        {"CPI 10", [] { PBPR_set_CPI(10); }, kEsc + "D"},
        {"CPI 12", [] { PBPR_set_CPI(12); }, kEsc + "d"},
        {"LPI 6", [] { PBPR_set_LPI(6); }, kEsc + "C6"},
        {"tab 7", [] { PBPR_absolute_TAB(7); }, kEsc + "T007"},
        {"line 123", [] { PBPR_goto_line(123); }, kEsc + "L123"},
        {"value 45", [] { PBPR_goto_value(45); }, kEsc + "V045"},
        {"left margin 1234 cut to five bytes", [] { PBPR_set_left_margin(1234); }, kEsc + "J123"},
        {"top margin 0", [] { PBPR_set_top_margin(0); }, kEsc + "P000"},
        {"line gap 5", [] { PBPR_set_line_gab(5); }, kEsc + "&05"},
        {"insert", [] { PBPR_insert_paper(); }, kEsc + "I"},
        {"eject", [] { PBPR_eject_paper(); }, kEsc + "E"},
        {"reset", [] { PBPR_reset_error(); }, kEsc + "l"},
        {"string", [] { EXPECT_EQ(PBPR_send_string(reinterpret_cast<const unsigned char*>("AB\0C"), 4), 1); },
         std::string("AB\0C", 4)},
        // Nothing for CPI 11 or LPI 7: the eject that follows is the next thing the printer sees.
        {"CPI 11, LPI 7", [] {
             PBPR_set_CPI(11);
             PBPR_set_LPI(7);
             PBPR_eject_paper();
         },
         kEsc + "E"},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(Receive(c.bytes.size()), c.bytes) << c.name;
    }
    // The stripe data between its command and a carriage return; 65 when all went out.
    const unsigned char stripe[] = "0123456789";
    EXPECT_EQ(PBPR_write_MS(stripe, 10), 65);
    EXPECT_EQ(Receive(13), kEsc + "Z0123456789\r");
}

TEST_F(Printer, RepliesAreReadAfterTheCommandAndAMissingReplyIsReported)
{
    std::thread printer = Answer(2, "\x85x");
    EXPECT_EQ(PBPR_check_status(), -123);
    printer.join();
    EXPECT_EQ(m_command, kEsc + "S");
    printer = Answer(2, std::string("\0\0", 2));
    EXPECT_EQ(PBPR_check_power_on(), 0);
    printer.join();
    EXPECT_EQ(m_command, kEsc + "Y");

    printer = Answer(2, "STRIPE\x03");
    unsigned char buffer[7] = {};
    EXPECT_EQ(PBPR_read_MS(buffer, 6), 1);
    printer.join();
    EXPECT_EQ(m_command, kEsc + "R");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer)), "STRIPE");

    // No reply within the read time-out (3 s): -1, and a stripe without its end byte 0.
    printer = Answer(2, "");
    EXPECT_EQ(PBPR_check_status(), -1);
    printer.join();
    printer = Answer(2, "ONLY");
    EXPECT_EQ(PBPR_read_MS(buffer, 4), 0);
    printer.join();
}

TEST_F(Printer, WritesAfterThePortClosedFail)
{
    ASSERT_NE(COM_terminate(), 0);
    const unsigned char data[] = "12";
    EXPECT_EQ(COM1_send_byte(data, 2), 0);
    EXPECT_EQ(PBPR_send_string(data, 2), 0);
    EXPECT_EQ(PBPR_write_MS(data, 2), 0);
    EXPECT_EQ(COM_terminate(), 0);
}

// Whatever the port was set to before, it is opened at 9600 baud, 8 data bits, no parity
// and no parity check, one stop bit. The pseudo-terminal's two sides share these settings.
TEST(PassbookPort, OpensWithThePrintersLineSettings)
{
    int printer = -1;
    int terminal = -1;
    char name[128] = {};
    ASSERT_EQ(::openpty(&printer, &terminal, name, nullptr, nullptr), 0);
    termios other{};
    ::tcgetattr(terminal, &other);
    other.c_cflag = (other.c_cflag & ~CSIZE) | CS7 | PARENB | PARODD | CSTOPB;
    other.c_iflag |= INPCK;
    ::cfsetispeed(&other, B19200);
    ::cfsetospeed(&other, B19200);
    ASSERT_EQ(::tcsetattr(terminal, TCSANOW, &other), 0);
    ::close(terminal);

    ASSERT_EQ(COM_initial(name), 1);
    termios line{};
    ASSERT_EQ(::tcgetattr(printer, &line), 0);
    EXPECT_EQ(::cfgetospeed(&line), speed_t(B9600));
    EXPECT_EQ(::cfgetispeed(&line), speed_t(B9600));
    EXPECT_EQ(line.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB), tcflag_t(0));
    EXPECT_EQ(line.c_iflag & INPCK, tcflag_t(0));
    EXPECT_NE(COM_terminate(), 0);
    ::close(printer);
}

TEST(PassbookPort, PortNamesAndMissingDevices)
{
    EXPECT_EQ(serial::DevicePath("COM1"), "/dev/ttyS0");
    EXPECT_EQ(serial::DevicePath("COM12"), "/dev/ttyS11");
    EXPECT_EQ(serial::DevicePath("COM0"), "COM0");
    EXPECT_EQ(serial::DevicePath("COMx"), "COMx");
    EXPECT_EQ(serial::DevicePath("/dev/pts/3"), "/dev/pts/3");
    EXPECT_EQ(COM_initial("/nonexistent/port"), 0);
    EXPECT_EQ(COM_initial(nullptr), 0);
}

} // namespace
