/*
 * Reads the double's script from text files into the maps of Fixtures. Load picks the files and
 * hands each line to a Reader, which keeps pointers to the block being filled: a header line in
 * brackets makes a new block current, and the lines after it fill that block until the next
 * header. Finish has to run at the end of each block, before the pointers move on, because offsets
 * can be checked only once the body is complete. The first error ends the load and leaves in the
 * maps what was read up to then.
 */
#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Takes decimal or, after "0x", hexadecimal: "0x1F" loses its first two characters and gives 31. A
// failed conversion still writes 0 to the value, so callers must look at the result before they
// use it.
bool number(const QString& text, int* value)
{
    bool ok = false;
    *value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16) : text.toInt(&ok);
    return ok;
}

// "\n", "\t", "\\" and "\xHH" in a text line.
QByteArray unescape(const QString& text)
{
    const QByteArray in = text.toUtf8();
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] != '\\' || i + 1 >= in.size()) {
            out.append(in[i]);
            continue;
        }
        const char c = in[++i];
        if (c == 'n')
            out.append('\n');
        else if (c == 't')
            out.append('\t');
        else if (c == 'x' && i + 2 < in.size()) {
            // With "\x20" the index stands on the x, the two digits are read as 0x20 and the index
            // then skips them. As Line trims its text, this is a way to begin or end a text line
            // with a blank.
            out.append(char(in.mid(i + 1, 2).toInt(nullptr, 16)));
            i += 2;
        } else
            out.append(c);
    }
    return out;
}

// Holds the state of one fixture file between its lines. The pointers lead into the maps of
// Fixtures, where std::map keeps entries in place while others are added, so the open block stays
// valid.
class Reader {
public:
    Reader(Fixtures* fixtures, QString file)
        : m_fixtures(fixtures)
        , m_file(std::move(file))
    {
    }

    bool Line(int lineNumber, const QString& raw, QString* error)
    {
        m_line = lineNumber;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            return true;
        if (line.startsWith(QLatin1Char('[')))
            return Block(line, error);
        // A line without a blank gives -1, for which left returns the entire line, so "reply"
        // becomes the word and rest stays empty. Only the word is lowered; names and paths keep
        // their case.
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        const QString word = line.left(space).toLower();
        const QString rest = space < 0 ? QString() : line.mid(space + 1).trimmed();
        if (m_market || m_account)
            return TradingLine(word, rest, error);
        if (word == QLatin1String("reply")) {
            if (!m_tr)
                return Fail(error, QStringLiteral("reply outside a [tr] block"));
            m_tr->replies.append(FixtureFrame{});
            // Appending may move the list's frames in memory, so the pointer is taken again after
            // each append; the body lines that follow fill this newest reply.
            m_frame = &m_tr->replies.last();
            return true;
        }
        if (word == QLatin1String("session-key-at")) {
            int offset = 0;
            if (!m_tr || !number(rest, &offset) || offset < 0)
                return Fail(error, QStringLiteral("session-key-at needs a [tr] block and an offset"));
            m_tr->sessionKeyOffset = offset;
            return true;
        }
        // A push is kept by name and not looked up here, so its [push] block may come later or in
        // another file.
        if (word == QLatin1String("then")) {
            if (!m_tr)
                return Fail(error, QStringLiteral("then outside a [tr] block"));
            if (rest == QLatin1String("close"))
                m_tr->closeAfter = true;
            else if (rest.startsWith(QLatin1String("push ")))
                m_tr->pushesAfter.append(rest.mid(5).trimmed());
            else
                return Fail(error, QStringLiteral("then takes \"close\" or \"push NAME\""));
            return true;
        }
        if (m_inFile && word == QLatin1String("source")) {
            if (rest.isEmpty())
                return Fail(error, QStringLiteral("source takes a file name"));
            // A relative name is resolved against the fixture file's own folder, not the working
            // directory; an absolute one is kept. A [file] block gets its map entry here, not at
            // its header.
            m_fixtures->files[m_fileKey] = QFileInfo(m_file).dir().filePath(rest);
            return true;
        }
        if (m_push && word == QLatin1String("socket")) {
            if (rest != QLatin1String("login") && rest != QLatin1String("request") && rest != QLatin1String("realtime"))
                return Fail(error, QStringLiteral("socket is login, request or realtime"));
            m_push->socket = rest;
            return true;
        }
        if (m_push && word == QLatin1String("every"))
            return number(rest, &m_push->everyMs) || Fail(error, QStringLiteral("every takes milliseconds"));
        if (m_push && word == QLatin1String("on-connect")) {
            m_push->onConnect = true;
            return true;
        }
        if (m_push && (word == QLatin1String("per-key") || word == QLatin1String("key-at") || word == QLatin1String("walk")))
            return PushLine(word, rest.split(QLatin1Char(' '), Qt::SkipEmptyParts), error);
        if (!m_frame)
            return Fail(error, QStringLiteral("\"%1\" outside a reply or push").arg(word));
        return FrameLine(word, rest, error);
    }

    // The checks that need the whole block: what a push moves lies within its bytes.
    bool Finish(QString* error)
    {
        if (!m_push)
            return true;
        // The offsets can't be checked on their own lines, since more body lines may follow. With
        // 10 bytes listed, "key-at 0 12" fails as 12 > 10, while "walk 6 1" just fits: 6 + 4 = 10.
        // LivePushes indexes the bytes without checking these offsets again.
        const qsizetype size = m_push->frame.body.size();
        bool fits = !m_push->keyOffset || *m_push->keyOffset + m_push->keyWidth <= size;
        for (const FixtureWalk& walk : m_push->walks)
            fits = fits && walk.offset + walk.width <= size;
        if (fits)
            return true;
        // By now the current line is the next header or the end of the file, so the message is
        // made to name the block's own header.
        m_line = m_blockLine;
        return Fail(error, QStringLiteral("key-at or walk lies beyond the push's %1 bytes").arg(size));
    }

private:
    bool Fail(QString* error, const QString& text)
    {
        *error = QStringLiteral("%1:%2: %3").arg(m_file).arg(m_line).arg(text);
        return false;
    }

    bool Block(const QString& line, QString* error)
    {
        if (!Finish(error))
            return false;
        m_blockLine = m_line;
        if (!line.endsWith(QLatin1Char(']')))
            return Fail(error, QStringLiteral("a block line ends with ]"));
        const QStringList words = line.mid(1, line.size() - 2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Clearing everything keeps a line from reaching the previous block; after this at most
        // one kind of block is open.
        m_tr = nullptr;
        m_push = nullptr;
        m_frame = nullptr;
        m_market = nullptr;
        m_account = nullptr;
        m_inFile = false;
        if (words.size() == 2 && words[0] == QLatin1String("market")) {
            // Assigning a fresh value drops whatever an earlier block of the same code held, so a
            // later block replaces it whole instead of adding to it. The [account], [tr] and
            // [push] headers do the same.
            m_market = &(m_fixtures->markets[words[1]] = FixtureMarket{});
            return true;
        }
        if (words.size() == 2 && words[0] == QLatin1String("account")) {
            m_account = &(m_fixtures->accounts[words[1]] = FixtureAccount{});
            return true;
        }
        if (words.size() == 2 && words[0] == QLatin1String("file")) {
            m_inFile = true;
            m_fileKey = words[1];
            return true;
        }
        if (words.size() == 2 && words[0] == QLatin1String("tr")) {
            const QString& code = words[1];
            const bool valid = code == QLatin1String("*")
                || (code.size() == 6 && std::all_of(code.begin(), code.end(), [](QChar c) { return c.isDigit(); }));
            if (!valid)
                return Fail(error, QStringLiteral("a TR code has six digits (or is *)"));
            m_tr = &(m_fixtures->trs[code] = FixtureTr{});
            return true;
        }
        if (words.size() == 2 && words[0] == QLatin1String("push")) {
            m_push = &(m_fixtures->pushes[words[1]] = FixturePush{});
            // Set ahead of the block's lines, so that a "code" line can still override it. A
            // reply's code stays empty unless such a line gives it.
            m_push->frame.messageCode = 0x7FF3;
            m_frame = &m_push->frame;
            return true;
        }
        return Fail(error, QStringLiteral("a block is [tr CODE], [push NAME], [file PATH], [market CODE] or [account NUMBER]"));
    }

    // The lines of a [market] or [account] block.
    bool TradingLine(const QString& word, const QString& rest, QString* error)
    {
        if (m_account && word == QLatin1String("password")) {
            m_account->password = rest;
            return true;
        }
        if (m_market && word == QLatin1String("kind") && (rest == QLatin1String("stock") || rest == QLatin1String("derivative"))) {
            m_market->derivative = rest == QLatin1String("derivative");
            return true;
        }
        if (m_market && word == QLatin1String("name")) {
            m_market->name = rest;
            return true;
        }
        if (m_market && word == QLatin1String("session")) {
            if (rest != QLatin1String("stock") && rest != QLatin1String("futures") && rest != QLatin1String("overseas"))
                return Fail(error, QStringLiteral("session takes stock, futures or overseas"));
            m_market->session = rest;
            return true;
        }
        if (m_market && word == QLatin1String("market-type")) {
            m_market->marketType = rest;
            return true;
        }
        bool ok = false;
        if (m_market && word == QLatin1String("price")) {
            m_market->price = rest.toDouble(&ok);
            return (ok && m_market->price > 0) || Fail(error, QStringLiteral("price takes a number above 0"));
        }
        if (m_market && word == QLatin1String("last")) {
            m_market->last = rest.toDouble(&ok);
            return (ok && m_market->last > 0) || Fail(error, QStringLiteral("last takes a number above 0"));
        }
        if (m_market && word == QLatin1String("move"))
            return (number(rest, &m_market->moveMs) && m_market->moveMs >= 0) || Fail(error, QStringLiteral("move takes milliseconds"));
        return Fail(error, QStringLiteral("unknown word \"%1\" in a [market] or [account] block").arg(word));
    }

    // The lines that shape a push's bytes as it goes out.
    bool PushLine(const QString& word, const QStringList& parts, QString* error)
    {
        QList<int> values;
        for (const QString& part : parts) {
            int value = 0;
            if (!number(part, &value))
                return Fail(error, QStringLiteral("%1 takes numbers").arg(word));
            values.append(value);
        }
        if (word == QLatin1String("per-key")) {
            if (values.size() != 1 || values[0] < 0 || values[0] > 255)
                return Fail(error, QStringLiteral("per-key takes a real type (0-255)"));
            m_push->perKeyType = values[0];
        } else if (word == QLatin1String("key-at")) {
            if (values.size() != 2 || values[0] < 0 || values[1] < 1)
                return Fail(error, QStringLiteral("key-at takes an offset and a width"));
            m_push->keyOffset = values[0];
            m_push->keyWidth = values[1];
        } else {
            // The width is optional: "walk 8 1" moves the number in bytes 8 to 11 by 1, "walk 8 1
            // 2" the one in bytes 8 and 9. Eight bytes is the limit because LivePushes works on
            // the number in a quint64.
            const int width = values.size() == 3 ? values[2] : 4;
            if (values.size() < 2 || values.size() > 3 || values[0] < 0 || values[1] < 1 || width < 1 || width > 8)
                return Fail(error, QStringLiteral("walk takes an offset, a step above 0 and a width of 1-8"));
            m_push->walks.append(FixtureWalk{values[0], values[1], width});
        }
        return true;
    }

    // Serves replies and pushes alike. Body words append, so the order of the lines is the order
    // of the bytes; flags, code and bulk overwrite what an earlier line set.
    bool FrameLine(const QString& word, const QString& rest, QString* error)
    {
        int value = 0;
        if (word == QLatin1String("flags")) {
            if (!number(rest, &value) || value < 0 || value > 255)
                return Fail(error, QStringLiteral("flags takes a byte"));
            m_frame->flags = value;
        } else if (word == QLatin1String("code")) {
            if (!number(rest, &value) || value < 0 || value > 0xFFFF)
                return Fail(error, QStringLiteral("code takes a 16-bit number"));
            m_frame->messageCode = value;
        } else if (word == QLatin1String("hex")) {
            QString digits = rest;
            digits.remove(QLatin1Char(' '));
            // fromHex skips characters it can't read instead of failing, so a typing slip would
            // shift the bytes after it if it weren't refused here.
            const bool hexDigits = std::all_of(digits.begin(), digits.end(), [](QChar c) {
                return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
            });
            if (digits.size() % 2 != 0 || !hexDigits)
                return Fail(error, QStringLiteral("hex takes pairs of hexadecimal digits"));
            m_frame->body += QByteArray::fromHex(digits.toLatin1());
        } else if (word == QLatin1String("bulk")) {
            if (rest.isEmpty())
                return Fail(error, QStringLiteral("bulk takes a server path"));
            m_frame->bulkPath = rest;
        } else if (word == QLatin1String("clock-text")) {
            if (!rest.isEmpty())
                return Fail(error, QStringLiteral("clock-text takes nothing"));
            // The offset is taken before the placeholder goes in: after 4 bytes it is 4, and the
            // moment fills bytes 4 to 17. The placeholder keeps later bytes at their final
            // offsets, on which key-at and walk depend.
            m_frame->clockTextAt.append(int(m_frame->body.size()));
            m_frame->body += QByteArray(kClockTextBytes, '0');
        } else if (word == QLatin1String("text")) {
            m_frame->body += unescape(rest);
        } else if (word == QLatin1String("fill")) {
            const QStringList parts = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            int count = 0;
            if (parts.size() != 2 || !number(parts[0], &count) || !number(parts[1], &value) || count < 0 || count > (1 << 26))
                return Fail(error, QStringLiteral("fill takes a count and a byte"));
            m_frame->body += QByteArray(count, char(value));
        } else {
            return Fail(error, QStringLiteral("unknown word \"%1\"").arg(word));
        }
        return true;
    }

    Fixtures* m_fixtures;
    QString m_file;
    int m_line = 0;
    int m_blockLine = 0;
    FixtureTr* m_tr = nullptr;
    FixturePush* m_push = nullptr;
    // Either the open push's frame or the newest reply of the open [tr] block. It is null before
    // the first "reply" line, which makes Line refuse body lines there.
    FixtureFrame* m_frame = nullptr;
    FixtureMarket* m_market = nullptr;
    FixtureAccount* m_account = nullptr;
    bool m_inFile = false;
    QString m_fileKey;
};

} // namespace

// Adds to what the maps already hold. A path that is no folder is opened as a file, so a missing
// one ends in the "cannot be read" message; a folder without matching files loads nothing and
// returns true.
bool Fixtures::Load(const QString& path, QString* error)
{
    QStringList files;
    const QFileInfo info(path);
    if (info.isDir()) {
        // Sorted names make the outcome repeatable: of two blocks with the same name, the one in
        // the later file wins.
        for (const QString& name : QDir(path).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
            files << QDir(path).filePath(name);
    } else {
        files << path;
    }
    for (const QString& name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            *error = QStringLiteral("%1: cannot be read").arg(name);
            return false;
        }
        Reader reader(this, name);
        int number = 0;
        while (!file.atEnd()) {
            if (!reader.Line(++number, QString::fromUtf8(file.readLine()), error))
                return false;
        }
        // The last block has no header after it to trigger its check.
        if (!reader.Finish(error))
            return false;
    }
    return true;
}
