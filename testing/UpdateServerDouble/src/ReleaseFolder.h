#pragma once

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

    void SetStall(const QString& suffix) { m_stall = suffix; }
    bool Stalls(const QString& requestPath) const { return !m_stall.isEmpty() && requestPath.endsWith(m_stall); }

    static void Report(const QString& line);

private:
    QString Resolve(const QString& requestPath) const;

    QString m_root;
    QString m_stall;
};
