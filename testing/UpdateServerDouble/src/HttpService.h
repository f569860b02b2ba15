#pragma once

#include <QObject>
#include <QTcpServer>

class ReleaseFolder;

// GET over the release folder: 200 with the file, 404 for anything else; one request per
// connection.
class HttpService : public QObject {
public:
    HttpService(ReleaseFolder* folder, QObject* parent = nullptr);
    bool Listen(quint16 port);
    quint16 Port() const { return m_server.serverPort(); }

private:
    void Accept();

    ReleaseFolder* m_folder;
    QTcpServer m_server;
};
