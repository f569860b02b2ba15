#pragma once

// What the tests of a mini chart's indicator frame and moving-average dialog share: system
// and user chart folders with item files written by the kernel's record writer, a chart
// whose indicators stand in panes of their own, a recording chart window, and the user's
// typing, choices and clicks on the dialogs' controls.
#include "DialogTestSupport.h"
#include "MiniConfigSupport.h"
#include "ObjectsPageSupport.h"

#include "ChartDialogs/MiniIndicateFrameIds.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/DBSubINDICA.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/FlatComboBox.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/Archive.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <initializer_list>

namespace mini_indicate_tests {

struct Var {
    const char* name;
    int type;
    double value;
};

inline QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A definition of lines named as given, with its variables and base lines.
inline void Fill(CDBSubINDICA& definition, const QString& name, const QStringList& lines,
                 std::initializer_list<Var> vars = {})
{
    definition.m_name = name;
    for (const QString& line : lines) {
        CDBSubINDICA_ELM& element = definition.m_lines.emplace_back();
        element.m_lineName = line;
        element.m_formula = QStringLiteral("C");
    }
    for (const Var& v : vars)
        definition.m_variables.append({QString::fromUtf8(v.name), v.type, v.value});
}

class MiniIndicateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sys.isValid() && m_user.isValid());
        m_chart.m_price.m_layerId = 0;
        QDir().mkpath(SysIndica());
        QDir().mkpath(UserIndica());
    }

    QString SysIndica() const { return m_sys.path() + QStringLiteral("/Logic/Indica/"); }
    QString UserIndica() const { return m_user.path() + QStringLiteral("/Logic/Indica/"); }

    // An item written by the kernel's record writer into the system (or user) chart folder.
    void Define(const QString& name, const QStringList& lines, std::initializer_list<Var> vars = {}, bool user = false,
                const std::function<void(CDBSubINDICA&)>& more = {})
    {
        CDBSubINDICA definition;
        Fill(definition, name, lines, vars);
        if (more)
            more(definition);
        ASSERT_TRUE(WriteArchiveFile((user ? UserIndica() : SysIndica()) + name + QStringLiteral(".ind"), definition));
    }

    // An indicator in a pane of its own; its pane's id is its position among the panes.
    CProperty_INDICA& AddObject(const QString& name, const QStringList& lines, std::initializer_list<Var> vars = {},
                                int kind = 2)
    {
        CProperty_INDICA& object = objects_tests::AddIndicator(objects_tests::AddPane(m_chart), name, 0, kind);
        for (const QString& line : lines) {
            CProperty_INDICA::CProperty_INDICA_SubDB& element = object.m_lines.emplace_back();
            element.m_lineName = line;
            element.m_weight = 1;
        }
        for (const Var& v : vars) {
            CProperty_INDICA::CProperty_INDICA_Param& param = object.m_params.emplace_back();
            param.m_name = QString::fromUtf8(v.name);
            param.m_data = v.type;
            param.m_value = v.value;
        }
        return object;
    }
    int LastPane() const { return int(m_chart.m_yLayers.size()); }

    QList<mini_tests::Logged> m_log;
    mini_tests::LoggingWindow m_window{QStringLiteral("chart"), m_log};
    dialog_tests::MessageLog m_boxes;
    CSoundRecorder m_sounds;
    QTemporaryDir m_sys;
    QTemporaryDir m_user;
    CProperty_BASE m_chart;
};

// The user at a dialog's controls.
class Hands {
public:
    explicit Hands(CDialog& dialog) : m_dialog(dialog) {}

    QWidget* Item(UINT id) const { return m_dialog.GetDlgItem(id); }
    bool Shown(UINT id) const { return Item(id) && !Item(id)->isHidden(); }
    bool Enabled(UINT id) const { return Item(id) && Item(id)->isEnabled(); }
    QComboBox* Combo(UINT id) const { return qobject_cast<QComboBox*>(Item(id)); }
    QLineEdit* Edit(UINT id) const { return qobject_cast<QLineEdit*>(Item(id)); }
    QAbstractButton* Button(UINT id) const { return qobject_cast<QAbstractButton*>(Item(id)); }
    QString Text(UINT id) const
    {
        if (auto* label = qobject_cast<QLabel*>(Item(id)))
            return label->text();
        return Edit(id) ? Edit(id)->text() : QString();
    }
    bool Checked(UINT id) const { return Button(id) && Button(id)->isChecked(); }
    COLORREF Colour(UINT id) const { return dynamic_cast<CColourPicker*>(Item(id))->GetColour(); }
    CReportListCtrl* List(UINT id) const { return dynamic_cast<CReportListCtrl*>(Item(id)); }
    QStringList Rows(UINT id) const
    {
        QStringList rows;
        for (int r = 0; r < List(id)->GetItemCount(); ++r)
            rows << List(id)->GetItemText(r, 0);
        return rows;
    }

    void Type(UINT id, const QString& text) const { mini_tests::TypeInto(Edit(id), text); }
    void Choose(UINT id, int index) const { mini_tests::Pick(Combo(id), index); }
    // The entry of a picker combo (style, width, draw type) holding the value.
    void ChooseValue(UINT id, int value) const
    {
        auto* combo = dynamic_cast<CFlatComboBox*>(Item(id));
        const int entry = mini_tests::EntryOf(combo, value);
        ASSERT_GE(entry, 0) << "combo " << id << " offers no " << value;
        mini_tests::Pick(combo, entry);
    }
    int Value(UINT id) const { return int(dynamic_cast<CFlatComboBox*>(Item(id))->GetCurData()); }
    QList<int> Values(UINT id) const
    {
        auto* combo = dynamic_cast<CFlatComboBox*>(Item(id));
        QList<int> values;
        for (int i = 0; i < combo->count(); ++i)
            values << int(combo->GetItemData(i));
        return values;
    }
    // A click of a button; a hidden one is clicked as such.
    void Click(UINT id) const
    {
        if (Button(id)->isVisible())
            QTest::mouseClick(Button(id), Qt::LeftButton);
        else
            Button(id)->click();
    }
    // A colour picked in a picker: it takes the colour and tells its close-up.
    void PickColour(UINT id, COLORREF colour) const
    {
        dynamic_cast<CColourPicker*>(Item(id))->SetColour(colour);
        SendMessage(m_dialog.GetSafeHwnd(), WM_COLOURPICKER_CLOSEUP, colour, id);
    }
    // A click at x on a row of a list.
    void ClickRow(UINT id, int row, int x) const
    {
        CReportListCtrl* list = List(id);
        const QRect rect = list->visualItemRect(list->Row(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(x, rect.center().y()));
    }
    void Key(Qt::Key key) const { QTest::keyClick(&m_dialog, key); }

private:
    CDialog& m_dialog;
};

} // namespace mini_indicate_tests
