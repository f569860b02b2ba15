#pragma once

#include <QColor>
#include <QListWidget>

#include <functional>

// A list of colour rows: each row a text and the colour of its swatch. Mode 0 draws the
// swatch and the text; mode 1 the row number, the swatch and two texts (the row text
// split at a tab).
class CColorListBox : public QListWidget {
public:
    explicit CColorListBox(QWidget* parent = nullptr);

    void SetMode(int mode);
    int GetMode() const { return m_nMode; }
    // Appends a row; its index.
    int AddRow(const QString& text, const QColor& color);
    void InsertRow(int row, const QString& text, const QColor& color);
    QColor RowColor(int row) const;
    void SetRowColor(int row, const QColor& color);
    // The palette id a row stands for (-1 for none).
    void SetRowId(int row, int id);
    int RowId(int row) const;

    // The system colour choice, replaceable: true and the colour when chosen.
    using ColorChooser = std::function<bool(QWidget* parent, QColor& color)>;
    static ColorChooser SetColorChooser(ColorChooser chooser); // test seam
    static bool ChooseColor(QWidget* parent, QColor& color);

private:
    int m_nMode = 0;
};
