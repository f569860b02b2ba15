// A user's own table loaded into the chart: the chart area reads the file (or takes the
// text), settles the separator and hands the rows to the pane's parser of the import kind.
#include "ChartPaint/BlockChain.h"

#include "ChartPaint/BasicBlock.h"
#include "pane/PaneLog.h"

#include "platform/CodePage.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// The file's text; false with the reason when it cannot be read.
bool ReadTableFile(const QString& path, QString& text, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    text = CBlockChain::DecodeImportText(bytes);
    return true;
}

} // namespace

QString CBlockChain::ImportSeparator(const QString& header, const QString& fallback)
{
    for (const QString& separator : {QStringLiteral("\t"), QStringLiteral(","), QStringLiteral(";"),
                                     QStringLiteral(":"), QStringLiteral("@"), QStringLiteral(" ")})
        if (header.contains(separator))
            return separator;
    return fallback;
}

QString CBlockChain::DecodeImportText(QByteArray bytes)
{
    const qsizetype end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return FromAnsi(bytes, CP_ACP);
}

int CBlockChain::MakeUserDataChart(const QString& strPath, const QString& strData, int eType)
{
    CBasicBlock* pane = m_pBasicBlock;
    if (!pane)
        return 0;
    QString separator = QStringLiteral("\t");
    QString text;
    QString path = strPath;
    int lines = 0;
    if (eType == 0 || eType == 2) {
        const QString file = ResolvePath(strPath);
        if (!QFileInfo(file).isFile())
            return 0;
        QString error;
        if (!ReadTableFile(file, text, error)) {
            pane->MessageDisplay(error, 0);
            return 0;
        }
        for (const QString& suffix : {QStringLiteral(".txt"), QStringLiteral(".csv")})
            if (path.endsWith(suffix))
                path.chop(suffix.size());
        lines = int(text.count(kLineEnd));
        if (lines <= 0)
            return 0;
        if (eType == 0)
            separator = QStringLiteral(",");
    } else if (eType == 1 || eType == 3) {
        text = strData;
        lines = int(text.count(kLineEnd));
    }

    if (pane->IsDataImportSelect() == 1) {
        // The columns are mapped in the import wizard, which the chart area cannot show yet.
        qCWarning(lcChartPane) << "MakeUserDataChart: the import wizard is not available; nothing imported";
        return 0;
    }
    if (eType >= 0 && eType <= 3)
        separator = ImportSeparator(text.left(text.indexOf(kLineEnd)), separator);

    const int firstLine = 0;
    const QString name = QStringLiteral("UserData");
    const QString close = QStringLiteral("종가"), date = QStringLiteral("일시"), time = QStringLiteral("시간");
    switch (pane->GetImportEventType()) {
    case 2:
        return pane->MakeUserDataIndica(path, text, eType, lines, firstLine, name, close, separator, date, time);
    case 3:
        return pane->MakeUserDataCompare(path, text, eType, lines, firstLine, name, close, separator, date, time);
    default:
        return text.isEmpty() ? pane->MakeUserDataChart(QStringList(), eType, lines, separator)
                              : pane->MakeUserDataChart(text, eType, lines, separator);
    }
}
