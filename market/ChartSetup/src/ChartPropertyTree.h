#pragma once

#include <QTreeWidget>

class CShChart;
class CPropertyObject;
class CPropertyNode;
class CComboBoxColor;

// The tree of the chart layout dialog: the chart's objects and their properties (filled by
// the chart library), edited in place. Enter edits a value item (a colour in a picker, four
// side flags in the sides dialog, any other value as text); Delete clears a value or, after
// a question, removes an object from the live chart. Escape in the text editor cancels.
class CChartPropertyTree : public QTreeWidget {
public:
    explicit CChartPropertyTree(QWidget* parent = nullptr);
    ~CChartPropertyTree() override;

    void SetChart(CShChart* chart) { m_pChart = chart; }
    CShChart* GetChart() const { return m_pChart; }

    // The property node a value item shows, with its object; null for other items.
    CPropertyNode* ValueNode(QTreeWidgetItem* item, CPropertyObject** object = nullptr) const;
    // Starts the edit of the caret item: 1 when an editor (text, colour or sides) opened.
    int BeginEdit();
    // Applies a value to the caret value item: its text, the property, a redraw; 0 when the
    // caret item is no value item.
    int ApplyValue(const QString& value);
    // Deletes the caret item's value or object (Delete key).
    void DeleteCaretItem();
    CComboBoxColor* GetColorPicker() const { return m_pPicker; }
    // The text editor is open.
    bool IsEditing() const { return state() == EditingState; }
    // The sides dialog's run; replaced by tests (the text in, the new text or empty when
    // cancelled).
    virtual QString EditSides(const QString& text);

    static constexpr int kPickerId = 1234;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowColorPicker(QTreeWidgetItem* item, const QString& value);
    void ClosePicker();
    // The text editor's new text for the item it edited.
    void EndEdit(QTreeWidgetItem* item);

    CShChart* m_pChart = nullptr;
    CComboBoxColor* m_pPicker = nullptr;
    QTreeWidgetItem* m_pEditItem = nullptr;
    bool m_bPickerOpen = false;
};
