#pragma once

#include <QTemporaryDir>
#include <QWidget>

class CCandleCtrl;
class CCandlePTCtrl;
class CScriptEdit;

// The formula editor over a sample function folder (made at start in a folder of its own:
// two user functions, two core functions' call forms and their name list), with a formula
// to begin with.
class CFormulaPage : public QWidget {
public:
    explicit CFormulaPage(QWidget* parent);
    CScriptEdit* Editor() const { return m_pEdit; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void writeSampleFolder();

    QTemporaryDir m_folder;
    CScriptEdit* m_pEdit = nullptr;
};

// The candle-pattern editor in editing mode with a three-candle pattern.
CCandlePTCtrl* MakePatternPage(QWidget* parent);
// The candle control with one bar on a scale around its previous close.
CCandleCtrl* MakeCandlePage(QWidget* parent);
