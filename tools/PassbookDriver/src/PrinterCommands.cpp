// The printer's commands: the escape byte and a letter, with a fixed-width decimal argument
// for some. A single letter goes out as its own write after the escape byte; a formatted
// command goes out whole.
#include "PassbookDriver/PassbookDriver.h"

#include "SerialPort.h"

#include <cstdio>

namespace {

constexpr unsigned char kEscape = 0x1B;
constexpr unsigned char kCarriageReturn = 0x0D;

bool SendLetter(char letter)
{
    const unsigned char escape = kEscape;
    const unsigned char command = static_cast<unsigned char>(letter);
    const bool escapeSent = COM1_send_byte(&escape, 1) == 1;
    return COM1_send_byte(&command, 1) == 1 && escapeSent;
}

// The command formatted and cut to its fixed size: arguments beyond their digits are not
// checked, only the first `size` bytes go out.
void SendFormatted(const char* format, int value, int size)
{
    char text[32];
    std::snprintf(text, sizeof text, format, kEscape, value);
    COM1_send_byte(reinterpret_cast<const unsigned char*>(text), size);
}

// A 2-byte reply's first byte, or -1 when none came.
int ReplyOf(char letter)
{
    SendLetter(letter);
    unsigned char reply[2] = {};
    const int got = serial::Read(reply, 2);
    return got > 0 ? int(static_cast<signed char>(reply[0])) : -1;
}

} // namespace

int COM_initial(const char* port)
{
    return port && serial::Open(port) ? 1 : 0;
}

int COM_terminate()
{
    return serial::Close() ? 1 : 0;
}

int COM1_send_byte(const unsigned char* data, int length)
{
    serial::Purge();
    return serial::Write(data, length) ? 1 : 0;
}

void PBPR_double_width(int on)
{
    SendLetter(on == 1 ? 'D' : 'd');
}

void PBPR_set_CPI(int cpi)
{
    if (cpi == 10)
        SendLetter('D');
    else if (cpi == 12)
        SendLetter('d');
}

void PBPR_set_LPI(int lpi)
{
    if (lpi == 4 || lpi == 5 || lpi == 6 || lpi == 8)
        SendFormatted("%cC%01d", lpi, 3);
}

void PBPR_absolute_TAB(int column)
{
    SendFormatted("%cT%03d", column, 5);
}

void PBPR_goto_line(int line)
{
    SendFormatted("%cL%03d", line, 5);
}

void PBPR_goto_value(int value)
{
    SendFormatted("%cV%03d", value, 5);
}

void PBPR_set_left_margin(int margin)
{
    SendFormatted("%cJ%03d", margin, 5);
}

void PBPR_set_top_margin(int margin)
{
    SendFormatted("%cP%03d", margin, 5);
}

void PBPR_set_line_gab(int gap)
{
    SendFormatted("%c&%02d", gap, 4);
}

void PBPR_insert_paper()
{
    SendLetter('I');
}

void PBPR_eject_paper()
{
    SendLetter('E');
}

void PBPR_reset_error()
{
    SendLetter('l');
}

int PBPR_check_status()
{
    return ReplyOf('S');
}

int PBPR_check_power_on()
{
    return ReplyOf('Y');
}

int PBPR_read_MS(unsigned char* buffer, int length)
{
    SendLetter('R');
    serial::Read(buffer, length);
    unsigned char end = 0;
    return serial::Read(&end, 1);
}

int PBPR_write_MS(const unsigned char* data, int length)
{
    const unsigned char end = kCarriageReturn;
    bool sent = SendLetter('Z');
    sent = COM1_send_byte(data, length) == 1 && sent;
    sent = COM1_send_byte(&end, 1) == 1 && sent;
    return sent ? 65 : 0;
}

int PBPR_send_string(const unsigned char* data, int length)
{
    return COM1_send_byte(data, length);
}
