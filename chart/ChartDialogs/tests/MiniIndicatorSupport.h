#pragma once

// What the tests of the mini chart's single-page object dialog share: chart folders with
// item files written by the kernel's record writers, a chart whose layers hold the objects,
// the dialog opened over it as the host opens it, and its controls read back and worked
// as a user works them.
#include "LogicObjectsSupport.h"
#include "MiniConfigSupport.h"

#include "ChartDialogs/ConfigMiniChartIndicate.h"
#include "ChartDialogs/MessageDlg.h"
#include "ChartDialogs/MiniIndicateIds.h"
#include "ChartDialogs/ObjectFieldNames.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubOPTIMIZE.h"
#include "ChartKernel/DBSubPATTERN.h"
#include "ChartKernel/DBSubREGION.h"
#include "ChartKernel/DBSubSIGNAL.h"
#include "ChartOverlay/ChartOverlay.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/FlatComboBox.h"
#include "ChartWidgets/ReportListCtrl.h"
#include "ChartWidgets/XListCtrl.h"
#include "ChartWidgets/XListMessages.h"

#include "platform/MessageBox.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <memory>

namespace mini_indicator_tests {

struct Var {
    const char* name;
    int type;
    double value;
};

// A row of the period list as the user sees it.
struct GridRow {
    bool checked;
    QString period;
    COLORREF colour;
    int thickness;
    bool operator==(const GridRow&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const GridRow& r)
{
    return out << (r.checked ? "[x] " : "[ ] ") << r.period.toStdString() << " 0x" << std::hex << r.colour << std::dec
               << " " << r.thickness;
}

inline QStringList Texts(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

} // namespace mini_indicator_tests

class MiniIndicatorDialog : public ::testing::Test {
protected:
    using Var = mini_indicator_tests::Var;

    void SetUp() override
    {
        InstallChartOverlay();
        ASSERT_TRUE(m_sys.isValid() && m_user.isValid());
        logic_tests::MakeLogicFolders(m_sys);
        logic_tests::MakeLogicFolders(m_user);
        m_chart.m_price.m_layerId = 0;
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            m_boxes << text;
            return IDOK;
        });
    }
    void TearDown() override
    {
        m_dialog.reset();
        SetMessageBoxHook(m_previousHook);
    }

    QString SysItem(const char* folder, const QString& file) const { return logic_tests::Item(m_sys, folder, file); }
    QString UserItem(const char* folder, const QString& file) const { return logic_tests::Item(m_user, folder, file); }

    // An indicator item of these lines (and variables) in the system (or the user) chart folder.
    CDBSubINDICA& DefineIndicator(const QString& name, const QStringList& lines, std::initializer_list<Var> vars = {},
                                  bool user = false)
    {
        m_definition = std::make_unique<CDBSubINDICA>();
        m_definition->m_name = name;
        for (const QString& line : lines) {
            CDBSubINDICA_ELM& element = m_definition->m_lines.emplace_back();
            element.m_lineName = line;
            element.m_formula = QStringLiteral("C");
        }
        for (const Var& v : vars)
            m_definition->m_variables.append({QString::fromUtf8(v.name), v.type, v.value});
        WriteDefinition(name, user);
        return *m_definition;
    }
    // The last definition written again (after a test changed it).
    void WriteDefinition(const QString& name, bool user = false)
    {
        logic_tests::WriteItem((user ? UserItem("Indica", name + QStringLiteral(".ind"))
                                     : SysItem("Indica", name + QStringLiteral(".ind"))),
                               *m_definition);
    }

    // The chart's Y layer of that index: 0 the price layer, the others made as needed.
    CProperty_YLAYER& Layer(int index)
    {
        while (m_chart.m_yLayers.size() < index) {
            CProperty_YLAYER& layer = m_chart.m_yLayers.append();
            layer.m_layerId = int(m_chart.m_yLayers.size());
        }
        return index == 0 ? static_cast<CProperty_YLAYER&>(m_chart.m_price) : m_chart.m_yLayers[index - 1];
    }

    // An indicator of these lines and variables, the last of its layer's indicators.
    CProperty_INDICA& AddIndicator(int layer, const QString& name, const QStringList& lines,
                                   std::initializer_list<Var> vars = {}, int kind = 2)
    {
        CProperty_INDICA& object = Layer(layer).m_indicators.append();
        object.m_logicName = name;
        object.m_objectKind = kind;
        for (const QString& line : lines) {
            CProperty_INDICA::CProperty_INDICA_SubDB& element = object.m_lines.emplace_back();
            element.m_lineName = line;
            element.m_weight = 1;
        }
        for (const Var& v : vars)
            object.m_params.append({QString::fromUtf8(v.name), v.type, v.value});
        return object;
    }

    // The dialog over the chart, as the host opens it on an object (the host counts the
    // price layer's objects from 1), shown.
    CConfigMiniChartIndicate& Open(const QString& name, int kind, int layer, int hostIndex)
    {
        Prepare(name, kind, layer, hostIndex, nullptr);
        EXPECT_TRUE(m_dialog->Create(mini_indicate_ids::IDD_CONFIG_MINI_CHART_INDICATE, &m_host));
        m_dialog->show();
        return *m_dialog;
    }
    // The dialog set up as the host sets it up before its modal run.
    CConfigMiniChartIndicate& Prepare(const QString& name, int kind, int layer, int hostIndex, QWidget* notified)
    {
        m_dialog = std::make_unique<CConfigMiniChartIndicate>(&m_host);
        m_dialog->SetChart(&m_chart);
        m_dialog->SetPathChtSys(m_sys.path());
        m_dialog->SetPathChtUser(m_user.path());
        m_dialog->SetChtTRNumber(QStringLiteral("0501"));
        m_dialog->SetParentWnd(notified);
        m_dialog->SetChartSELKindInfo(0, name, kind, layer, hostIndex);
        return *m_dialog;
    }

    QWidget* Control(UINT id) const { return m_dialog->GetDlgItem(id); }
    bool Shown(UINT id) const { return Control(id) && !Control(id)->isHidden(); }
    bool Enabled(UINT id) const { return Control(id) && Control(id)->isEnabled(); }
    QString Text(UINT id) const
    {
        if (auto* label = qobject_cast<QLabel*>(Control(id)))
            return label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(Control(id)))
            return edit->text();
        if (auto* box = qobject_cast<QPlainTextEdit*>(Control(id)))
            return box->toPlainText();
        if (auto* button = qobject_cast<QAbstractButton*>(Control(id)))
            return button->text();
        return {};
    }
    bool Checked(UINT id) const { return mini_tests::Checked(*m_dialog, id); }
    int Index(UINT id) const
    {
        auto* combo = qobject_cast<QComboBox*>(Control(id));
        return combo ? combo->currentIndex() : -2;
    }
    int Count(UINT id) const
    {
        auto* combo = qobject_cast<QComboBox*>(Control(id));
        return combo ? combo->count() : -1;
    }
    // The value a picker combo (style, width, draw type ...) shows.
    int Value(UINT id) const
    {
        auto* combo = dynamic_cast<CFlatComboBox*>(Control(id));
        return combo ? int(combo->GetCurData()) : -2;
    }
    COLORREF Colour(UINT id) const
    {
        auto* picker = dynamic_cast<CColourPicker*>(Control(id));
        return picker ? picker->GetColour() : COLORREF(-1);
    }
    QStringList Rows(UINT id) const
    {
        QStringList rows;
        auto* list = dynamic_cast<CReportListCtrl*>(Control(id));
        for (int r = 0; list && r < list->GetItemCount(); ++r)
            rows << list->GetItemText(r, 0);
        return rows;
    }
    QList<mini_indicator_tests::GridRow> GridRows() const
    {
        QList<mini_indicator_tests::GridRow> rows;
        auto* grid = dynamic_cast<CXListCtrl*>(Control(mini_indicate_ids::IDC_MA_GRID));
        for (int r = 0; grid && r < grid->GetItemCount(); ++r)
            rows.append({grid->GetCheckbox(r, 0) == 1, grid->GetItemText(r, 1), grid->GetComboColor(r, 2),
                         grid->GetComboLineThick(r, 3)});
        return rows;
    }
    // The variable rows shown: the label and which of edit (e), method (m) or price (p).
    QStringList VariableRows() const
    {
        using namespace mini_indicate_ids;
        QStringList rows;
        for (size_t k = 0; k < IDC_VAR_LABEL.size(); ++k) {
            if (!Shown(IDC_VAR_LABEL[k]))
                continue;
            const char* box = Shown(IDC_VAR_EDIT[k]) ? "e" : Shown(IDC_VAR_METHOD[k]) ? "m" : Shown(IDC_VAR_PRICE[k]) ? "p" : "-";
            rows << QStringLiteral("%1:%2").arg(Text(IDC_VAR_LABEL[k]), QString::fromLatin1(box));
        }
        return rows;
    }
    QString Message() const
    {
        const CMessageDlg* message = m_dialog->GetMessageDlg();
        return message && message->isVisible() ? message->GetMessage() : QString();
    }
    void HideMessage() const { m_dialog->DisplayUserMessage(QString(), CConfigMiniChartIndicate::kMessageTime); }
    int Level() const { return int(m_dialog->GetPropertyAfterEvent()); }

    // The user's typing into an edit.
    void Type(UINT id, const QString& text) const { mini_tests::TypeInto(qobject_cast<QLineEdit*>(Control(id)), text); }
    void Choose(UINT id, int index) const { mini_tests::Pick(qobject_cast<QComboBox*>(Control(id)), index); }
    // The entry of a picker combo that holds the value.
    void ChooseValue(UINT id, int value) const
    {
        auto* combo = dynamic_cast<CFlatComboBox*>(Control(id));
        ASSERT_NE(combo, nullptr) << id;
        const int entry = mini_tests::EntryOf(combo, value);
        ASSERT_GE(entry, 0) << "combo " << id << " offers no " << value;
        Choose(id, entry);
    }
    // A click of a button, a check or a radio.
    void Click(UINT id) const
    {
        auto* button = qobject_cast<QAbstractButton*>(Control(id));
        ASSERT_NE(button, nullptr) << id;
        button->click();
    }
    void ClickRow(UINT id, int row) const
    {
        auto* list = dynamic_cast<CReportListCtrl*>(Control(id));
        ASSERT_NE(list, nullptr) << id;
        list->scrollToItem(list->Row(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->Row(row)).center());
    }
    void PickColour(UINT id, COLORREF colour) const { mini_tests::PickColour(*m_dialog, id, colour); }
    // A message of the period list to the dialog, as the list sends it.
    LRESULT GridMessage(UINT message, int row, int column, LPARAM lParam) const
    {
        return SendMessage(m_dialog->GetSafeHwnd(), message, XListCell(row, column), lParam);
    }

    CSoundRecorder m_sounds;
    QTemporaryDir m_sys;
    QTemporaryDir m_user;
    CProperty_BASE m_chart;
    dialog_tests::PageHost m_host;
    std::unique_ptr<CConfigMiniChartIndicate> m_dialog;
    std::unique_ptr<CDBSubINDICA> m_definition;
    QStringList m_boxes;
    MessageBoxHook m_previousHook;
};
