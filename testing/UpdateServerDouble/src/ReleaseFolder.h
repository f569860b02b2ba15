#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The release folder the double serves and what it writes about each request.
class ReleaseFolder {
public:
    explicit ReleaseFolder(QString root) : m_root(std::move(root)) {}

    // The file a request path names ("/" separated, percent-decoded); empty when it is
    // outside the folder or no file.
    QString FileOf(const QString& requestPath) const;
    // True for a folder of the release.
    bool IsFolder(const QString& requestPath) const;

    // How the file of a path is sent: whole, announced and never sent (stall), one byte a
    // second (drip), or as a body that never ends (endless).
    enum class Way { Whole, Stall, Drip, Endless };
    void SetWay(Way way, const QString& suffix) { m_ways.insert(way, suffix); }
    void ClearWays() { m_ways.clear(); }
    Way WayOf(const QString& requestPath) const;

    static void Report(const QString& line);

private:
    QString Resolve(const QString& requestPath) const;

    QString m_root;
    QMap<Way, QString> m_ways;
};
