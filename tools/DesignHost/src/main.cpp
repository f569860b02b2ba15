// DesignHost <form file> [actions]: the least host of design mode (see README.md).
#include "Application/Application.h"
#include "DesignHostActions.h"
#include "DesignHostWindow.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>

// Exit codes: 2 without a form file, 1 when the form cannot be opened or the actions fail, 0 when
// they succeed; without actions, the result of the event loop.
int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    const QStringList arguments = qapp.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: DesignHost <form file> [--click x,y] [--key Right] [--save [path]] ...\n");
        return 2;
    }
    const QString path = QFileInfo(arguments.first()).absoluteFilePath();
    IApplication* application = CreateApplication(u"config.xml");
    int result = 0;
    {
        // The inner block ends the window's life before DestroyApplication, because its destructor
        // still calls CloseForm on the application.
        CDesignHostWindow host(application);
        host.resize(900, 600);
        host.show();
        if (!host.OpenForm(path)) {
            std::fprintf(stderr, "DesignHost: cannot open %s in design mode\n", qPrintable(path));
            result = 1;
        } else if (arguments.size() > 1) {
            // Handles the events pending after show, so the actions meet a window that has been
            // laid out.
            QApplication::processEvents();
            result = RunDesignHostActions(host, arguments.mid(1), path) ? 0 : 1;
        } else {
            result = qapp.exec();
        }
    }
    DestroyApplication(application);
    return result;
}
