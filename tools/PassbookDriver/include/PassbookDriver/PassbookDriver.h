#pragma once

// The passbook printer on a serial port: one port for the process, opened by COM_initial
// at 9600 baud, 8 data bits, no parity, one stop bit, and one function per printer command
// (the escape byte, a command letter and, for some, a fixed-width decimal argument). A
// library for outside callers, with C linkage; it shows no messages and reports failures
// only through its results. Callers must not issue commands from several threads at once.

#define PASSBOOKDRIVER_EXPORT extern "C" __attribute__((visibility("default")))

// port: a device path, or "COMn" for the n-th serial port (/dev/ttyS<n-1>). 1 when the port
// is open and set, else 0.
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT int COM_initial(const char* port);
// Non-zero when the port was closed.
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT int COM_terminate();
// Discards what is pending and writes the bytes: 1 when all were written, else 0.
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT int COM1_send_byte(const unsigned char* data, int length);

// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT void PBPR_double_width(int on);
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT void PBPR_set_CPI(int cpi);
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT void PBPR_set_LPI(int lpi);
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT void PBPR_absolute_TAB(int column);
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT void PBPR_goto_line(int line);
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT void PBPR_goto_value(int value);
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT void PBPR_set_left_margin(int margin);
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT void PBPR_set_top_margin(int margin);
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT void PBPR_set_line_gab(int gap);
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT void PBPR_insert_paper();
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT void PBPR_eject_paper();
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT void PBPR_reset_error();
// The first byte of the printer's 2-byte reply as a signed value, or -1 when no reply came.
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT int PBPR_check_status();
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT int PBPR_check_power_on();
// Reads length bytes of the stripe into buffer and then its end byte: 1 when the end byte
// came, 0 when the read timed out.
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT int PBPR_read_MS(unsigned char* buffer, int length);
// Writes the stripe data: 65 when every byte went out, 0 when a write failed.
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT int PBPR_write_MS(const unsigned char* data, int length);
// for outside callers: passbook printing programs
PASSBOOKDRIVER_EXPORT int PBPR_send_string(const unsigned char* data, int length);
