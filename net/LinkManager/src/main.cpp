// LinkManager: the channel manager of one running terminal. The application object starts
// it as "LinkManager -main -run <title>"; it ends when its window closes.
#include "LinkManagerDlg.h"

#include "platform/MessageBox.h"

#include <QApplication>

#include <cstring>

int main(int argc, char** argv)
{
    // Qt sees only the program name, so the launcher's words are never taken as Qt options.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("LinkManager"));
    QApplication::setQuitOnLastWindowClosed(false);

    if (argc != 4 || std::strcmp(argv[1], "-main") != 0) {
        AfxMessageBox(QStringLiteral("This program can not run directly. please use launcher program."));
        return 1;
    }

    CLinkManagerDlg dialog(QString::fromLocal8Bit(argv[3]));
    dialog.Start();
    const int exitCode = app.exec();
    dialog.Destroy();
    return exitCode;
}
