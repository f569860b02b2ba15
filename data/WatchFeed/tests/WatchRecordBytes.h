#pragma once

#include <QByteArray>

#include <initializer_list>
#include <utility>

// A record of `length` blanks with the texts written at their byte offsets.
inline QByteArray placed(int length, std::initializer_list<std::pair<int, const char*>> texts)
{
    QByteArray bytes(length, ' ');
    for (const auto& [offset, text] : texts) {
        const QByteArray value(text);
        bytes.replace(offset, value.size(), value);
    }
    return bytes;
}
