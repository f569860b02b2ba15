#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the warnings logged while it lives (the tests' own handler, the previous one put
// back at the end); it starts empty, whatever earlier tests in the program logged.
class WarningSpy {
public:
    WarningSpy()
    {
        Warnings().clear();
        s_previous = qInstallMessageHandler(&WarningSpy::Handle);
    }
    ~WarningSpy() { qInstallMessageHandler(s_previous); }
    WarningSpy(const WarningSpy&) = delete;
    WarningSpy& operator=(const WarningSpy&) = delete;
    static QStringList& Warnings()
    {
        static QStringList warnings;
        return warnings;
    }
    // The warnings logged so far that hold the text.
    static int Count(const QString& text) { return int(Warnings().filter(text).size()); }

private:
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            Warnings().append(text);
    }
    static inline QtMessageHandler s_previous = nullptr;
};
