#pragma once

#include "GridCtrl.h"

#include <QStringList>

class CParseInfo;
class IApplication;
class IField;

// The record layout grid: a request definition of a data source as a tree of root rows
// "input" and "output", record rows below them and field rows below the records, in
// eight columns. Rows and the definition change together: inserting and deleting rows
// adds and removes records and fields, and edited cells are written back into the fields.
// A double click on a field's format or on a record opens the display-format or record
// information dialog through the application.
class CListGrid : public CGridCtrl {
public:
    enum Column { ColType, ColText, ColFieldName, ColFieldType, ColLen, ColFormat, ColValidRe, ColConst, ColumnCount };

    explicit CListGrid(QWidget* parent = nullptr);

    void SetApplication(IApplication* app) { m_pApp = app; }
    int m_bDragEnabled = 1;

    // Sets the images and the eight columns; once, when the owner's window exists.
    void InitColumns();
    // Remembers the data source and shows its definition (replacing nothing: the owner
    // calls DeleteAllRows first).
    void LoadFromDataSource(IDataSource* source);
    // Removes every row; the definition is not touched.
    void DeleteAllRows();
    // Insert on a root row adds a record (or, given "input"/"output", another root row);
    // on a record row a field. The kind text becomes the new row's column 0.
    void InsertChildRow(int row, const QString& kind);
    // A field named by the first column of a pasted line with the pasted type text, added
    // to the record of a record row.
    void InsertPastedField(int row, const QStringList& columns, const QString& typeText);
    // Removes the row and its record or field (records under the same root are renumbered).
    void DeleteRow(CTreeItem* item, int row);
    // Writes the text of a field row's cell into its field.
    void CommitCell(int row, int column);
    // The field a field row stands for; null for other rows.
    IField* FieldOfRow(int row) const;

    // ---- CGridCtrl
    CItemInfo* CloneItemInfo(const CItemInfo* info) override;
    int GetItemImage(const CTreeItem* item) const override;
    QColor GetFocusCellColor() const override { return QColor(255, 41, 204); }
    void OnCellClicked(int row, int column) override;
    bool OnEnterKey() override;
    // None while drag enabled is 0, so rows cannot be dragged then.
    QPixmap MakeDragImage(int row) override;
    void OnCommitCellMessage(int row, int column) override { CommitCell(row, column); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CItemInfo* MakeRecordInfo(CRecordInfo* record) const;
    CItemInfo* MakeFieldInfo(IField* field, bool typeAsNumber) const;
    void LoadRoot(CParseInfo* info, bool output);
    // Whether a row's root is "output" ("input" otherwise); false when it is neither.
    bool RootList(CTreeItem* item, bool& output) const;
    void AddFieldRow(CTreeItem* recordItem, IField* field, const QString& kind, bool typeAsNumber);
    void EditFormat(int row, IField* field);
    void EditRecord(int row, CTreeItem* item);
    void OpenCellList(int row, int column);

    IDataSource* m_pSource = nullptr;
    IApplication* m_pApp = nullptr;
};
