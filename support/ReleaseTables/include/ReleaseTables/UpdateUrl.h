#pragma once

#include "platform/Export.h"

#include <QByteArray>
#include <QString>

// The URL of a file on an HTTP update server, percent-escaped as the servers expect:
// every byte of the UTF-8 text below 0x20 or above 0x7E and each of the characters
// blank " # $ % & + , ; < = > ? @ [ \ ] ^ ` { | } becomes "%" and two hexadecimal digits.
// Empty when the result would be longer than maxBytes.
KAVRA_EXPORT QByteArray EscapeUpdateUrl(const QString& url, qsizetype maxBytes);

// The URL as it may be logged: user information before the host is replaced by "****".
KAVRA_EXPORT QString UrlForLog(const QString& url);
