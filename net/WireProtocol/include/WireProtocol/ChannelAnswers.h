#pragma once

#include <QString>

// The error answers the channel itself gives a request's window when the connection to the
// server is gone: the request was never sent, or it was sent and its answer will not come.
// The data sources tell them apart from the server's own messages by these texts: the
// terminal shows one notice for a lost connection (the relogin form), not one per request.
namespace ChannelAnswers {

inline QString ConnectionClosedText()
{
    return QStringLiteral("The request was not sent: the connection to the server is closed.");
}

inline QString ConnectionLostText()
{
    return QStringLiteral("The request was not answered: the connection to the server was lost.");
}

// True for the texts above: an answer the channel made, not the server.
inline bool IsConnectionAnswer(const QString& text)
{
    return text == ConnectionClosedText() || text == ConnectionLostText();
}

} // namespace ChannelAnswers
