#pragma once

#include "ObjectsPageSupport.h"

#include "ChartDialogs/MessageDlg.h"
#include "ChartDialogs/ObjectFieldNames.h"
#include "ChartKernel/CandlePTCtrl.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LinePTCtrl.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/ReportListCtrl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

// What the tests of the objects page's logic objects share: the chart folders' logic
// folders and their item files, and the page's controls read back. The page tests of one
// suite share one fixture class (GoogleTest refuses two in a suite): the objects page's own.
namespace logic_tests {

// The logic folders of a chart folder.
inline void MakeLogicFolders(const QTemporaryDir& root)
{
    for (const char* folder : {"Optimize", "Signal", "Pattern", "Region", "Fill", "Indica", "Market"})
        QDir().mkpath(root.path() + QStringLiteral("/Logic/") + QString::fromLatin1(folder));
}

// "<root>/Logic/<folder>/<file>".
inline QString Item(const QTemporaryDir& root, const char* folder, const QString& file)
{
    return root.path() + QStringLiteral("/Logic/") + QString::fromLatin1(folder) + QLatin1Char('/') + file;
}

inline QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline void WriteItem(const QString& path, CObject& record)
{
    ASSERT_TRUE(WriteArchiveFile(path, record)) << path.toStdString();
}

// A record read back from its file.
inline void ReadItem(const QString& path, CObject& record)
{
    ASSERT_TRUE(ReadArchiveFile(path, record)) << path.toStdString();
}

// The bytes the kernel's writer makes of a record.
inline QByteArray Image(CObject& record)
{
    CArchive archive;
    record.Serialize(archive);
    return archive.Data();
}

// An object named name of three lines and three variables whose settings differ from every
// default and from one another.
inline void EditIndicator(CProperty_INDICA& o, const QString& name)
{
    using namespace object_fields;
    o.m_logicName = name;
    o.m_floatingPoint = 3;
    o.m_showTitle = 0;
    o.m_titleDisplayType = 4;
    FillBand(o) = 1;
    BandUp(o) = 0x111111;
    BandDown(o) = 0x222222;
    PeriodSignal(o) = 1;
    o.m_signalPeriod = 9;
    SignalYValue(o) = 1;
    for (int i = 0; i < 3; ++i) {
        IndicaLine& line = o.m_lines.emplace_back();
        line.m_lineName = QStringLiteral("obj%1").arg(i);
        line.m_color = COLORREF(0x10 + i);
        line.m_style = 2;
        line.m_weight = 3;
        line.m_drawType = 4;
        DrawOption(line) = 5;
        DrawOption2(line) = 6;
        DrawOption3(line) = 7;
        Bar1(line) = 8;
        Bar2(line) = 9;
        ColorBase(line) = 10;
        BarColorBase(line) = 11;
        ShowYValue(line) = 1;
    }
    for (int i = 0; i < 3; ++i)
        o.m_params.append({QStringLiteral("v%1").arg(i), 1, 100.0 + i});
    o.m_baseLines.append({1, 70.0, 2, 0x333333, 1, 2});
    o.m_baseLines.append({2, 30.0, 1, 0x444444, 3, 1});
}

// The page's controls as the user sees them.
class Probe {
public:
    explicit Probe(const CConfigSubIndicate& page) : m_page(page) {}

    QWidget* Control(UINT id) const { return m_page.GetDlgItem(id); }
    bool Shown(UINT id) const { return Control(id) && !Control(id)->isHidden(); }
    QString Text(UINT id) const
    {
        if (auto* label = qobject_cast<QLabel*>(Control(id)))
            return label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(Control(id)))
            return edit->text();
        if (auto* box = qobject_cast<QPlainTextEdit*>(Control(id)))
            return box->toPlainText();
        return {};
    }
    int Index(UINT id) const
    {
        auto* combo = qobject_cast<QComboBox*>(Control(id));
        return combo ? combo->currentIndex() : -2;
    }
    COLORREF Colour(UINT id) const
    {
        auto* picker = dynamic_cast<CColourPicker*>(Control(id));
        return picker ? picker->GetColour() : COLORREF(-1);
    }
    bool Checked(UINT id) const
    {
        auto* button = qobject_cast<QAbstractButton*>(Control(id));
        return button && button->isChecked();
    }
    // The line list's rows, "!" before an unchecked one.
    QStringList Rows() const
    {
        QStringList rows;
        auto* list = dynamic_cast<CReportListCtrl*>(Control(indicate_page::IDC_LINE_LIST));
        for (int r = 0; list && r < list->GetItemCount(); ++r) {
            const bool unchecked = list->GetItemState(r, LVIS_STATEIMAGEMASK) == (1u << 12);
            rows << (unchecked ? QStringLiteral("!") : QString()) + list->GetItemText(r, 0);
        }
        return rows;
    }
    // The timed message showing, empty without one.
    QString Message() const
    {
        const CMessageDlg* message = m_page.GetMessageDlg();
        return message && message->isVisible() ? message->GetMessage() : QString();
    }
    void Click(UINT id) const { qobject_cast<QAbstractButton*>(Control(id))->click(); }

private:
    const CConfigSubIndicate& m_page;
};

// Takes a message showing away, as its timer does.
inline void HideMessage(CConfigSubIndicate& page)
{
    if (page.GetMessageDlg()->isVisible())
        page.DisplayUserMessage(QString(), CConfigSubIndicate::kMessageTime);
}

} // namespace logic_tests

namespace logic_tests {

// The objects page over chart folders with logic folders.
class DefaultsPage : public objects_tests::ObjectsPageTest {
protected:
    void SetUp() override
    {
        ObjectsPageTest::SetUp();
        MakeLogicFolders(m_sys);
        MakeLogicFolders(m_user);
    }
};

} // namespace logic_tests
