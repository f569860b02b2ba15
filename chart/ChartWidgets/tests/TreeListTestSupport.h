#pragma once

// What the tree list tests share: list files written in either encoding, read back by
// Python's configparser, and a host that keeps what the control told it.

#include "ChartWidgets/TreeListCtrl.h"
#include "ChartWidgets/TreeListMessages.h"
#include "ExternalTool.h"
#include "WidgetTestSupport.h"

#include "platform/CodePage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>
#include <QTreeWidget>

enum class ListEncoding { Cp949, Utf16 };

inline const char* EncodingName(ListEncoding encoding)
{
    return encoding == ListEncoding::Utf16 ? "utf-16" : "cp949";
}

// Writes the lines (joined with CR LF) as the file's bytes.
inline void WriteListFile(const QString& path, const QStringList& lines, ListEncoding encoding)
{
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QByteArray bytes;
    if (encoding == ListEncoding::Utf16) {
        bytes = QByteArray("\xFF\xFE", 2);
        bytes += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    } else {
        bytes = ToAnsi(text);
    }
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

inline QByteArray FileStart(const QString& path, int size)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

// Each section's keys (case kept) with their values, in file order.
using IniKeys = QList<QPair<QString, QString>>;
using IniTable = QMap<QString, IniKeys>;

// The file as configparser reads it in that encoding.
inline IniTable ReadWithConfigparser(const QString& path, ListEncoding encoding, QString* error = nullptr)
{
    const QString script = QStringLiteral(
        "import configparser, json, sys\n"
        "cp = configparser.ConfigParser(interpolation=None)\n"
        "cp.optionxform = str\n"
        "with open(sys.argv[1], encoding=sys.argv[2]) as f:\n"
        "    cp.read_file(f)\n"
        "print(json.dumps({s: cp.items(s) for s in cp.sections()}))\n");
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3),
                                        {QStringLiteral("-c"), script, path, QString::fromLatin1(EncodingName(encoding))});
    if (!run.ok()) {
        if (error)
            *error = QString::fromUtf8(run.err);
        return {};
    }
    IniTable table;
    const QJsonObject sections = QJsonDocument::fromJson(run.out).object();
    for (auto s = sections.begin(); s != sections.end(); ++s) {
        for (const QJsonValue pair : s.value().toArray())
            table[s.key()].append({pair.toArray().at(0).toString(), pair.toArray().at(1).toString()});
    }
    return table;
}

inline std::string Describe(const IniTable& table)
{
    QString text;
    for (auto s = table.begin(); s != table.end(); ++s) {
        text += QLatin1Char('[') + s.key() + QStringLiteral("]");
        for (const auto& [key, value] : *s)
            text += QLatin1Char(' ') + key + QLatin1Char('=') + value;
        text += QLatin1Char(' ');
    }
    return text.toStdString();
}

// A host window that keeps every notification of the tree list with the record's name
// and section at the time it came (a deleted item's record goes after the call).
class TreeListHost : public RecordingWindow {
public:
    struct Notice {
        WPARAM code = 0;
        LPARAM lParam = 0;
        QString name;
        int section = -1;
    };

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TREELIST_NOTIFY) {
            Notice notice{wParam, lParam, {}, -1};
            if (wParam != TREELIST_NOTIFY_FOLDER && lParam) {
                const auto* record = reinterpret_cast<const tagOUTBARTREEINFO*>(lParam);
                notice.name = record->strName;
                notice.section = record->nSection;
            }
            notices.append(notice);
        }
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QList<Notice> Of(WPARAM code) const
    {
        QList<Notice> found;
        for (const Notice& notice : notices) {
            if (notice.code == code)
                found.append(notice);
        }
        return found;
    }

    QList<Notice> notices;
};

// A library of a system folder and a user folder in a temporary folder, each path ending
// with a separator as the control expects.
struct TreeLibrary {
    TreeLibrary()
    {
        QDir().mkpath(system());
        QDir().mkpath(user());
    }
    QTemporaryDir dir;
    QString system() const { return dir.path() + QStringLiteral("/System/"); }
    QString user() const { return dir.path() + QStringLiteral("/User/"); }
    QString systemFile(const QString& name) const { return system() + name; }
    QString userFile(const QString& name) const { return user() + name; }
};

// The texts of a node's children, in order.
inline QStringList ChildTexts(const QTreeWidgetItem* node)
{
    QStringList texts;
    for (int i = 0; node && i < node->childCount(); ++i)
        texts << node->child(i)->text(0);
    return texts;
}

// The root of that text in the tree, or null.
inline QTreeWidgetItem* RootNamed(const QTreeWidget* tree, const QString& text)
{
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(0) == text)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

inline QStringList RootTexts(const QTreeWidget* tree)
{
    QStringList texts;
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    return texts;
}

// What a folder shows and records: each root with its items, then its records in order.
inline QStringList FolderText(const CTreeListCtrl& list, int folder, int kind)
{
    QStringList text;
    const QTreeWidget* tree = list.GetTreeCtrl(folder);
    for (const QString& root : RootTexts(tree))
        text << root + QStringLiteral(": ") + ChildTexts(RootNamed(tree, root)).join(u',');
    for (const tagOUTBARTREEINFO* record : *list.RecordsOfKind(kind)) {
        if (record->nFolder != folder)
            continue;
        text << QStringLiteral("%1 %2 %3 %4 under %5 +%6")
                    .arg(record->strName)
                    .arg(record->nSection)
                    .arg(record->nScale)
                    .arg(record->strScale, record->hParentItem ? record->hParentItem->text(0) : QStringLiteral("-"))
                    .arg(record->otherItems.size());
        EXPECT_EQ(record->hItem->treeWidget(), tree);
    }
    return text;
}
