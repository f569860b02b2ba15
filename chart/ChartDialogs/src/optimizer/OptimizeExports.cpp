#include "optimizer/OptimizeExports.h"

#include "ChartWidgets/XLSFile.h"

#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>


namespace optimize_exports {

double NumberOf(QString text)
{
    text.remove(u',');
    text.remove(u'%');
    return text.trimmed().toDouble();
}

QString ExtensionOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 ? name.mid(dot + 1).toLower() : QString();
}

bool WriteAnsiText(const QString& path, const QString& text)
{
    if (path.trimmed().isEmpty())
        return false;
    QString lines = text;
    lines.replace(u'\n', QStringLiteral("\r\n"));
    return WriteFileAtomically(path, ToAnsi(lines, CP_KOREAN));
}

bool WriteXlsCells(const QString& path, const QList<XlsCell>& cells)
{
    for (const XlsCell& cell : cells)
        if (cell.row > CXLSFile::kLastRow)
            return false;
    // The sheet replaces an earlier file only once every cell is written.
    CXLSFile xls;
    if (!xls.OpenFile(QFile::encodeName(ResolvePath(path)).constData()))
        return false;
    for (const XlsCell& cell : cells)
        if (!xls.Write(cell.row, cell.col, ToAnsi(cell.text, CP_KOREAN).constData()))
            return false;
    return xls.CloseFile() != FALSE;
}

QString StyleRule(const QString& selector, const QStringList& properties, bool lineEnd)
{
    return selector + QStringLiteral(" {") + properties.join(QStringLiteral(";\n\t\t\t\t\t\t\t\t")) + u'}'
        + (lineEnd ? QStringLiteral("\n") : QString());
}

QStringList ShadowProperties()
{
    return {
        QStringLiteral("text-shadow: 0 1px 1px rgba(0,0,0,.3)"),
        QStringLiteral("-webkit-border-radius: .5em"),
        QStringLiteral("-moz-border-radius: .5em"),
        QStringLiteral("border-radius: .5em"),
        QStringLiteral("-webkit-box-shadow: 0 1px 2px rgba(0,0,0,.2)"),
        QStringLiteral("-moz-box-shadow: 0 1px 2px rgba(0,0,0,.2)"),
        QStringLiteral("box-shadow: 0 1px 2px rgba(0,0,0,.2)"),
    };
}

QString HtmlText(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace optimize_exports
