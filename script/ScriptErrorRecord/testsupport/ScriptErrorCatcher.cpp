#include "ScriptErrorCatcher.h"

#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

ScriptErrorCatcher::ScriptErrorCatcher()
    : m_window(
          [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
              if (message != WM_COPYDATA)
                  return 0;
              const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
              codes << data->dwData;
              records << QByteArray(static_cast<const char*>(data->lpData), qsizetype(data->cbData));
              return 1;
          },
          QString(), QStringLiteral("ZORA.ScreenHost.1"))
{
}

QString RecordText(const QByteArray& record, int offset, int bytes)
{
    const auto* units = reinterpret_cast<const char16_t*>(record.constData() + offset);
    qsizetype length = 0;
    while (length < bytes / 2 && units[length])
        ++length;
    return QString::fromUtf16(units, length);
}

QByteArray ExpectedScriptRecord(const QString& time, const QString& source, int line, const QString& text)
{
    const char* program = R"(import json, struct, sys
d = json.load(sys.stdin)
def field(text, chars):
    return text[:chars].encode('utf-16-le')
sys.stdout.buffer.write(struct.pack('<i50s62si1028s', 4, field(d['time'], 24),
                                    field(d['source'], 30), d['line'], field(d['text'], 512)))
)";
    const QJsonObject fields{{QStringLiteral("time"), time}, {QStringLiteral("source"), source},
                             {QStringLiteral("line"), line}, {QStringLiteral("text"), text}};
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), QString::fromLatin1(program)},
                                        QJsonDocument(fields).toJson(QJsonDocument::Compact));
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return run.out;
}
