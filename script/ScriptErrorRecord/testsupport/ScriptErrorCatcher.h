#pragma once

#include "platform/Window.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The shell's main window as a script host looks for it: it keeps every WM_COPYDATA it
// receives, its code and its bytes.
class ScriptErrorCatcher {
public:
    ScriptErrorCatcher();
    QList<ULONG_PTR> codes;
    QList<QByteArray> records;

private:
    CMessageWindow m_window;
};

// The UTF-16 text of a record field, up to its first zero.
QString RecordText(const QByteArray& record, int offset, int bytes);

// The 8765 record of a script error as Python's struct module lays it out from the fields:
// kind 4, the time, the source, the line and the text.
QByteArray ExpectedScriptRecord(const QString& time, const QString& source, int line, const QString& text);
