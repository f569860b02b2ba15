#pragma once

#include "ObjectsPageSupport.h"

#include "ChartDialogs/MessageDlg.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/FlatComboBox.h"
#include "ChartWidgets/ReportListCtrl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <initializer_list>

// What the tests of the objects page's indicator settings and editing share: item files
// written by the kernel's record writer, indicator objects in panes of their own, the
// controls read back, and the user's typing and clicks.
namespace indica_tests {

struct Var {
    const char* name;
    int type;
    double value;
};

class IndicaPageTest : public objects_tests::ObjectsPageTest {
protected:
    // An indicator item with its lines and variables in the system (or user) chart folder.
    void DefineItem(const QString& name, const QStringList& lines, std::initializer_list<Var> vars = {},
                    bool user = false)
    {
        CDBSubINDICA definition;
        definition.m_name = name;
        for (const QString& line : lines) {
            CDBSubINDICA_ELM element;
            element.m_lineName = line;
            element.m_formula = QStringLiteral("C");
            definition.m_lines.append(element);
        }
        for (const Var& v : vars)
            definition.m_variables.append({QString::fromUtf8(v.name), v.type, v.value});
        const QString folder = (user ? m_user : m_sys).path() + QStringLiteral("/Logic/Indica/");
        QDir().mkpath(folder);
        ASSERT_TRUE(WriteArchiveFile(folder + name + QStringLiteral(".ind"), definition));
    }

    // An indicator in a pane of its own, the lines named as given.
    CProperty_INDICA& AddObject(const QString& name, const QStringList& lines, std::initializer_list<Var> vars = {},
                                int kind = 2)
    {
        CProperty_INDICA& object = objects_tests::AddIndicator(objects_tests::AddPane(m_chart), name, 0, kind);
        for (const QString& line : lines) {
            CProperty_INDICA::CProperty_INDICA_SubDB element;
            element.m_lineName = line;
            element.m_weight = 1;
            object.m_lines.append(element);
        }
        for (const Var& v : vars) {
            CProperty_INDICA::CProperty_INDICA_Param param;
            param.m_name = QString::fromUtf8(v.name);
            param.m_data = v.type;
            param.m_value = v.value;
            object.m_params.append(param);
        }
        return object;
    }

    // The object of the pane after the price pane's, by its position among the panes.
    void Show(int pane) { Select(Child(pane, 0)); }

    QWidget* Item(UINT id) const { return m_page->GetDlgItem(id); }
    bool Visible(UINT id) const { return Item(id) && !Item(id)->isHidden(); }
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
    // The line list's check of a row (its picture: 1 set, 0 clear).
    int RowCheck(int row) const { return List(indicate_page::IDC_LINE_LIST)->GetRowImage(row); }
    QString Message() const { return m_page->GetMessageDlg()->isVisible() ? m_page->GetMessageDlg()->GetMessage() : QString(); }
    void HideMessage() const { m_page->GetMessageDlg()->hide(); }

    // The user's typing into an edit, which has the focus.
    void Type(UINT id, const QString& text) const
    {
        QLineEdit* edit = Edit(id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // The user's choice of a combo's entry.
    void Choose(UINT id, int index) const
    {
        QComboBox* combo = Combo(id);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // The user's choice of the entry of a picker combo (style, width, draw type) by its value.
    void ChooseValue(UINT id, int value) const
    {
        auto* combo = dynamic_cast<CFlatComboBox*>(Item(id));
        for (int i = 0; i < combo->count(); ++i) {
            if (int(combo->GetItemData(i)) == value) {
                Choose(id, i);
                return;
            }
        }
        ADD_FAILURE() << "combo " << id << " offers no " << value;
    }
    int Value(UINT id) const { return int(dynamic_cast<CFlatComboBox*>(Item(id))->GetCurData()); }
    // A click of a button; a hidden one (which another display would show) is clicked as such.
    void Click(UINT id) const
    {
        if (Button(id)->isVisible())
            QTest::mouseClick(Button(id), Qt::LeftButton);
        else
            Button(id)->click();
    }
    // A click at x on a row of a list.
    void ClickRow(UINT id, int row, int x) const
    {
        CReportListCtrl* list = List(id);
        const QRect rect = list->visualItemRect(list->Row(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(x, rect.center().y()));
    }
};

} // namespace indica_tests

// The fixture of the suite the objects page's settings displays share (indicators and the
// logic kinds): one class for the suite, however the test files are compiled together.
class ObjectSettings : public indica_tests::IndicaPageTest {};
