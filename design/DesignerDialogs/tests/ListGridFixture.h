#pragma once

#include "InPlaceEditors.h"
#include "ListGrid.h"
#include "RecordLayoutFixture.h"

#include <QKeyEvent>
#include <QTest>

#include <memory>

// A record layout grid showing the small definition of RecordLayoutSource:
//   0 input, 1 record in0, 2 code, 3 qty, 4 record in1, 5 count,
//   6 output, 7 record out0, 8 name, 9 price, 10 volume.
class ListGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source.Load();
        grid = std::make_unique<CListGrid>();
        grid->InitColumns();
        grid->resize(900, 400);
        grid->LoadFromDataSource(&source);
        grid->show();
    }

    // Every shown row as "kind text fieldname type len".
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < grid->GetRowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column <= CListGrid::ColLen; ++column)
                cells.append(grid->GetRowText(row, column));
            while (!cells.isEmpty() && cells.last().isEmpty())
                cells.removeLast();
            rows.append(cells.join(QLatin1Char('|')));
        }
        return rows;
    }
    // The definition as "in0(code,qty) in1(count) / out0(name,price,volume)".
    QString Definition()
    {
        auto list = [](const QList<CRecordInfo*>& records) {
            QStringList texts;
            for (CRecordInfo* record : records)
                texts.append(record->m_strName + QLatin1Char('(') + RecordLayoutSource::FieldNames(record).join(QLatin1Char(','))
                             + QLatin1Char(')'));
            return texts.join(QLatin1Char(' '));
        };
        return list(source.GetParseInfo()->m_arrInput) + QStringLiteral(" / ") + list(source.GetParseInfo()->m_arrOutput);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(grid.get(), &press);
    }
    // Types a text into a cell (the typing opens its editor) and ends the edit with a
    // key; false when no editor opened.
    bool TypeIntoCell(int row, int column, const QString& text, int endKey)
    {
        grid->SelectRow(row);
        grid->SetCurrentColumn(column);
        grid->setFocus();
        // The first key opens the cell's editor with it; the rest go where the user's keys
        // go from then on, into the editor.
        QTest::keyClicks(grid.get(), text.left(1));
        QWidget* editor = grid->findChild<CListEditCtrl*>();
        if (!editor)
            return false;
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key(endKey));
        return true;
    }
    // Record markers of the record rows, in row order.
    QList<int> Markers() const
    {
        QList<int> markers;
        for (int row = 0; row < grid->GetRowCount(); ++row) {
            if (grid->GetRowText(row, 0) == QLatin1String("record"))
                markers.append(grid->GetTreeItem(row)->m_nChildMarker);
        }
        return markers;
    }

    RecordLayoutSource source;
    std::unique_ptr<CListGrid> grid;
};
