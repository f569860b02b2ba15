#pragma once

#include "LadderGrid/GridManBase.h"

#include <QString>

// The grid manager as the futures and options boards use it. The boards list series, not
// prices: they build their own layouts, colours and column widths, read one property and
// take clicks as series choices. This class gives them the framework's operations under
// the names and forms the boards call:
// - the colour set is loaded without re-applying anything (`LoadColors` takes no flag),
//   and the layout step only loads it (`BuildLayout`);
// - panel colours, column widths, clicks and the code display mode are empty hooks that
//   the product grid managers fill in;
// - `ReloadTheme` reloads the colours and hands the backgrounds to the grid window when
//   the skin theme changes;
// - the market kind 1 means a domestic board, any other value an overseas one.
class KAVRA_EXPORT CGridManDerivBase : public CGridManBase {
public:
    // The colour-set entries the boards paint with.
    enum {
        CLR_NORMAL_TEXT = 1,
        CLR_BODY_BACK = 2,
        CLR_HEADER_BACK = 21,
        CLR_SELL_BACK = 23,
        CLR_BUY_BACK = 24,
    };
    // Fixed colours of the boards: a rising value, a falling value.
    static constexpr COLORREF kRiseColor = 0x3C37E6;
    static constexpr COLORREF kFallColor = 0xE66423;

    CGridManDerivBase(ILadderControl* control, CInShowerMan* showerMan, CInHogaMan* hogaMan);
    ~CGridManDerivBase() override;

    // ---- the framework's steps, routed to the boards' hooks
    void InitGrid(int reapply) final { BuildLayout(reapply); }
    void LoadColors(int) final { LoadColors(); }
    void ApplyColors(int panel, int arg) final { ApplyPanelColors(panel, arg); }
    void ApplyColumns() final { ApplyColumnWidths(); }
    void ApplyProperties(CParseProperty* bag) final { LoadProperties(bag); }
    void SetCodeMode(int mode) final { SetNameTextMode(mode); }
    // A cell released under the left button is a click at its address; nothing is sent.
    int OnCellAction(int button, CCellXY* pressed, int x, int y, int dragState, int single) final;

    // ---- the boards' operations
    virtual void LoadColors();
    // Only loads the colour set; the product grid managers build their panels and columns.
    virtual void BuildLayout(int) { LoadColors(); }
    virtual void ApplyPanelColors(int, int) {}
    virtual void ApplyColumnWidths() {}
    virtual void OnCellClick(const CCellXY&) {}
    virtual void SetNameTextMode(int) {}
    // The framework's property reader; the boards' grid manager reads its own key only.
    virtual void LoadProperties(CParseProperty* bag) { CGridManBase::ApplyProperties(bag); }
    virtual void ReloadTheme();

    // Red above 5e-9, blue below -5e-9, else the normal text colour; a text that is no
    // number counts as 0.
    COLORREF GetSignColor(const QString& value) const;
    // The body row's place: its first visible row becomes row minus half the visible
    // rows; a negative row does nothing.
    void CenterRow(int row);
    // Every row of every panel gets the height.
    void SetRowHeights(int height);
    int IsDomestic() const { return GetMarketKind() == 1 ? 1 : 0; }
    // Each column's width again: its visible flag times its design width scaled to the grid.
    void ReapplyColumnWidths();
    // The number at the start of a text, as the C run-time reads it (0 for none).
    static double ReadNumber(const QString& text);

    // The last reference text an option board looked its rows up with.
    QString m_strAtmKey;
};
