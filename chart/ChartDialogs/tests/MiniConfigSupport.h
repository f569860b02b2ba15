#pragma once

// What the compact dialogs' tests share: a modal run with the user's actions, windows that
// log the messages they get into one list, the records compared field by field, and the
// settings file read back by Python's configparser.
#include "ExternalTool.h"
#include "RecordDiff.h"
#include "RecordingWindow.h"

#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/PropertyBASE.h"
#include "fields/FieldTable.h"
#include "records/DATAFields.h"
#include "records/DRAWFields.h"
#include "records/EVENTFields.h"
#include "records/FRAMEFields.h"
#include "records/PRICEFields.h"
#include "records/XLAYERFields.h"
#include "records/YLAYERFields.h"

#include "ChartKernel/ChartMessages.h"

#include "ChartWidgets/FlatComboBox.h"
#include "ChartWidgets/WidgetMessages.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace mini_tests {

// Runs the dialog modally; user acts once it shows and ends it. A dialog still open after
// five seconds is ended with -99, so that a missed close fails instead of hanging.
inline int RunModal(CDialog& dialog, const std::function<void()>& user)
{
    QPointer<CDialog> guard(&dialog);
    QTimer::singleShot(0, &dialog, [&] {
        if (QApplication::activeModalWidget() == &dialog || dialog.isVisible())
            user();
    });
    QTimer::singleShot(5000, &dialog, [guard] {
        if (guard && guard->isVisible())
            guard->done(-99);
    });
    return dialog.DoModal();
}

template <class Widget> Widget* Item(CDialog& dialog, UINT id)
{
    auto* widget = dynamic_cast<Widget*>(dialog.GetDlgItem(id));
    EXPECT_NE(widget, nullptr) << "control " << id;
    return widget;
}

// A click where a person clicks: on the box of a check or radio, the middle of others.
inline void ClickItem(CDialog& dialog, UINT id)
{
    QWidget* widget = dialog.GetDlgItem(id);
    ASSERT_NE(widget, nullptr) << "control " << id;
    const bool box = qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                      box ? QPoint(6, widget->height() / 2) : widget->rect().center());
}

inline bool Checked(CDialog& dialog, UINT id)
{
    auto* button = dynamic_cast<QAbstractButton*>(dialog.GetDlgItem(id));
    return button && button->isChecked();
}

// The colour a user picks in the picker's palette, as the palette reports it.
inline void PickColour(QWidget* picker, COLORREF colour)
{
    ASSERT_NE(picker, nullptr);
    SendMessage(WindowFromObject(picker), WM_COLOURPICKER_SELENDOK, WPARAM(colour), 0);
}
inline void PickColour(CDialog& dialog, UINT id, COLORREF colour)
{
    PickColour(dialog.GetDlgItem(id), colour);
}

// The user's choice of an entry, as the list's view reports it.
inline void Pick(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The entry of a picker list that holds the value.
inline int EntryOf(CFlatComboBox* combo, int value)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (int(combo->GetItemData(i)) == value)
            return i;
    }
    return -1;
}

inline void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// One message as a window got it.
struct Logged {
    QString window;
    UINT message;
    qint64 wParam;
    qint64 lParam;

    bool operator==(const Logged&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Logged& m)
{
    return out << m.window.toStdString() << " 0x" << std::hex << m.message << std::dec << " (" << m.wParam << ", "
               << m.lParam << ")";
}

// A recording window that also logs the configuration messages into a list it shares.
class LoggingWindow : public RecordingWindow {
public:
    LoggingWindow(QString name, QList<Logged>& log, QWidget* parent = nullptr)
        : RecordingWindow(parent), m_name(std::move(name)), m_log(log)
    {
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_PROPERTY_CHANGE || message == WM_CHART_USER_TOOLBAR_RELOAD)
            m_log.append({m_name, message, qint64(wParam), qint64(lParam)});
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }

private:
    QString m_name;
    QList<Logged>& m_log;
};

// The fields the compact dialogs touch, by part: data, frame, event, drawing, X axis, the
// price layer and every other Y layer.
inline QStringList ChartDiff(const CProperty_BASE& a, const CProperty_BASE& b)
{
    QStringList out;
    DiffInto(out, QStringLiteral("data/"), a.m_data, b.m_data);
    DiffInto(out, QStringLiteral("frame/"), a.m_frame, b.m_frame);
    DiffInto(out, QStringLiteral("event/"), a.m_event, b.m_event);
    DiffInto(out, QStringLiteral("draw/"), a.m_draw, b.m_draw);
    DiffInto(out, QStringLiteral("x axis/"), a.m_xLayer, b.m_xLayer);
    DiffInto<CProperty_YLAYER>(out, QStringLiteral("layer 0/"), a.m_price, b.m_price);
    DiffInto(out, QStringLiteral("price/"), a.m_price, b.m_price);
    if (a.m_yLayers.size() != b.m_yLayers.size()) {
        out << QStringLiteral("y layers count");
        return out;
    }
    for (qsizetype i = 0; i < a.m_yLayers.size(); ++i)
        DiffInto(out, QStringLiteral("layer %1/").arg(i + 1), a.m_yLayers[i], b.m_yLayers[i]);
    return out;
}

// The differing fields as one readable line ("" when the records agree).
inline std::string Differences(const CProperty_BASE& a, const CProperty_BASE& b)
{
    return ChartDiff(a, b).join(QStringLiteral(", ")).toStdString();
}

// A copy of a record, to build what a test expects.
inline std::unique_ptr<CProperty_BASE> Copy(const CProperty_BASE& chart)
{
    auto copy = std::make_unique<CProperty_BASE>();
    copy->CopyProperty(&chart, 0, 1);
    return copy;
}

// Section -> key -> value of a private-profile file as Python's configparser reads it
// (code page 949, or UTF-16 with its mark).
inline QJsonObject ReadIni(const QString& path)
{
    const QString script = QStringLiteral(
        "import configparser, json, sys\n"
        "raw = open(sys.argv[1], 'rb').read()\n"
        "text = raw.decode('utf-16') if raw[:2] == b'\\xff\\xfe' else raw.decode('cp949')\n"
        "cp = configparser.ConfigParser(interpolation=None)\n"
        "cp.optionxform = str\n"
        "cp.read_string(text)\n"
        "print(json.dumps({s: dict(cp.items(s)) for s in cp.sections()}))\n");
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, path});
    EXPECT_TRUE(run.ok()) << run.err.constData();
    return QJsonDocument::fromJson(run.out).object();
}

// Writes text to path in an encoding of Python's codecs ("cp949", "utf-16" adds the mark).
inline bool WriteIniWithPython(const QString& path, const QString& text, const char* encoding)
{
    const QString script = QStringLiteral(
        "import codecs, sys\n"
        "with codecs.open(sys.argv[1], 'w', encoding=sys.argv[2]) as f:\n"
        "    f.write(sys.stdin.buffer.read().decode('utf-8'))\n");
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3),
                                        {QStringLiteral("-c"), script, path, QString::fromLatin1(encoding)},
                                        text.toUtf8());
    EXPECT_TRUE(run.ok()) << run.err.constData();
    return run.ok();
}

} // namespace mini_tests
