#pragma once

#include "DialogTestSupport.h"

#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/DialogResources.h"

#include "ChartKernel/EventHistoryInfo.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <functional>

// What the tests of the replay panel, the import wizard, the event rule dialog and the
// tool-set manager share.
namespace data_rules_tests {

// The message boxes shown while it lives, each answered by answer (OK by default).
struct DialogBoxes {
    struct Box {
        QString text;
        QString caption;
        UINT type = 0;
    };
    QList<Box> shown;
    std::function<int(const Box&)> answer;
    MessageBoxHook previous;

    DialogBoxes()
    {
        previous = SetMessageBoxHook([this](QWidget*, const QString& text, const QString& caption, UINT type) {
            shown.append({text, caption, type});
            return answer ? answer(shown.last()) : IDOK;
        });
    }
    ~DialogBoxes() { SetMessageBoxHook(previous); }
    QStringList Texts() const
    {
        QStringList texts;
        for (const Box& box : shown)
            texts << box.text;
        return texts;
    }
};

// Makes a dialog's window from ChartDialogs' own template as its DoModal would, without the
// modal loop, and shows it.
inline bool Open(CDialog& dialog, UINT templateId)
{
    chart_dialogs::DllInstanceSwitcher switcher;
    if (!dialog.Create(templateId, nullptr))
        return false;
    dialog.show();
    return true;
}

// The user's choice in a list: the entry and the list's choice notice.
inline void ChooseEntry(QComboBox* combo, int index)
{
    ASSERT_TRUE(combo);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// A system and a user chart folder with the event and definition folders the rule dialog
// and its object tree read and write.
struct EventRuleFolders {
    QTemporaryDir dir;
    EventRuleFolders()
    {
        for (const char* folder : {"sys/Event", "sys/Logic/Indica", "user/Event", "user/Logic/Indica", "user/Logic/Signal",
                                   "user/Logic/Pattern", "user/Logic/Region", "user/Logic/Fill"})
            QDir().mkpath(dir.filePath(QString::fromLatin1(folder)));
    }
    QString Sys() const { return dir.filePath(QStringLiteral("sys")); }
    QString User() const { return dir.filePath(QStringLiteral("user")); }
};

// A price event rule (kinds 26-71) of a chart with its value (or hour) and minutes.
inline tagEventHistoryInfo PriceEventRule(int chart, int kind, double value = DBL_MAX, double second = DBL_MAX,
                                          int ticked = 0)
{
    tagEventHistoryInfo rule;
    rule.nChartIndex = chart;
    rule.nEventKind = kind;
    rule.dCommonValue1 = value;
    rule.dCommonValue2 = second;
    rule.nOrderCheck = ticked;
    return rule;
}

inline QByteArray FileBytes(const QString& path)
{
    QFile file(ResolvePath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(ResolvePath(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace data_rules_tests
