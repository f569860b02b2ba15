#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

class MyCug;
class QWidget;

// The optimizer's result list: one row per tested combination or strategy in ten columns
// (the label and the nine result texts of the optimizer), each row with the variable values
// of its combination. Rows sort by a heading (descending, ascending, then back to the order
// of adding); every row keeps the place it was added at, so that its value set and the
// order of adding survive any sorting, also with labels that repeat. The list is saved as
// text, comma-separated values, a spreadsheet or a page and printed.
class KAVRA_EXPORT COptimizeResultGrid {
public:
    using ValueSet = std::array<double, 10>;

    static constexpr int kColumns = 10;
    static constexpr int kRowsPerPage = 38;

    COptimizeResultGrid();
    ~COptimizeResultGrid();
    COptimizeResultGrid(const COptimizeResultGrid&) = delete;
    COptimizeResultGrid& operator=(const COptimizeResultGrid&) = delete;

    // Makes the grid (id 1001) in parent at rect; false when it cannot be made.
    bool Create(QWidget* parent, const QRect& rect);
    MyCug* Grid() const { return m_pGrid; }

    // Writes one cell: row < 0 with col 0 appends a row; the texts of columns 2, 5 and 8
    // that are "-1" show "N/A", total loss a leading "-", profits red and losses blue.
    // Returns the row written.
    int SetResultInfoItem(int row, int col, const QString& text);
    // A whole row: the label, up to nine result texts (empty ones are left out) and the
    // combination's value set.
    int AddRow(const QString& label, const QStringList& cells, const ValueSet& values);
    // Empties rows, names, value sets, highlight and sorting.
    void Clear();
    int RowCount() const;
    QString CellText(int row, int col) const;
    // The labels in the order of adding.
    const QStringList& ResultNames() const { return m_names; }
    // The value set of the row shown at that place now.
    ValueSet ValueSetOfRow(int row) const;

    // A click on a row highlights it.
    void SelectRow(int row);
    int HighlightedRow() const;
    // A click on a sortable heading: the sort column's state cycles descending ->
    // ascending -> order of adding; another column starts at descending. Nothing without rows.
    void OnHeadingClick(int col);
    int SortColumn() const { return m_nSortColumn; }
    int SortState() const { return m_nSortState; }
    // No sort column, the rows in the order of adding.
    void InitSortingStatus(int redraw);

    // ---- saving and printing
    // The headings and rows as text: after every cell the separator; in "csv" data lines a
    // "," becomes "/" in the label and is dropped elsewhere. Lines end in "\n" but the last.
    QString ListText(const QString& separator, bool csv) const;
    // The page, titled with the strategy's name.
    QString ListHtml(const QString& strategyName) const;
    // Writes the form the extension names ("xls", "html", "csv", "txt", any other: text
    // without separators; compared without case); false when nothing could be written.
    bool ExportList(const QString& path, const QString& strategyName) const;
    // Prints the rows in twips, 38 a page, under the title; to the PDF file when one is
    // named, else to the printer the print dialog chooses. False when there is nothing to
    // print, the dialog was cancelled or a page failed (the document is then aborted).
    bool PrintList(const QString& title, const QString& pdfPath = QString()) const;

private:
    // The place in the order of adding of the row shown at that place now.
    int AddedPlaceOfRow(int row) const;

    MyCug* m_pGrid = nullptr;
    QStringList m_names;
    QList<ValueSet> m_values;
    int m_nSortColumn = -1;
    int m_nSortState = 2;
};
