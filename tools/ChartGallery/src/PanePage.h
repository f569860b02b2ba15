#pragma once

#include <QWidget>

#include <memory>

class CBasicBlock;
class CGlobalMemDC;

// The chart engine's pane as the chart screens will show it: 60 daily bars of a walk seeded
// the same every run, fed bar by bar, in a price block and a volume block with the time axis
// below, laid out and drawn again at every size of the page.
class CPanePage : public QWidget {
public:
    explicit CPanePage(QWidget* parent);
    ~CPanePage() override;

    CBasicBlock* Pane() const { return m_pPane.get(); }
    // The pane's picture saved as an image through the pane's export: the desktop's save
    // dialog asks for the name (its extension picks the format) and the desktop's viewer
    // shows the saved file. False when nothing was saved.
    bool ExportPicture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void feedBars();
    void drawPane();

    std::unique_ptr<CGlobalMemDC> m_pMemDC;
    std::unique_ptr<CBasicBlock> m_pPane;
};
