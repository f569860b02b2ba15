// LogBrowser: the terminal's log files in tabbed views, unscrambled, filtered and followed
// as they grow. A file named on the command line opens; without one an empty document.
#include "LogBrowserFrame.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CLogBrowserFrame frame;
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1) {
        for (const QString& path : arguments.mid(1))
            frame.OpenDocument(path);
    } else {
        frame.OpenDocument();
    }
    frame.show();
    return app.exec();
}
