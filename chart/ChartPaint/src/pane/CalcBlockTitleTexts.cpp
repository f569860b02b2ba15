// The texts of a special-chart block's title item for a cycle item or an indicator: names,
// parameters, values and the signal line, chosen by the pane's title display type P, the
// object's own t (0: the pane's) and the one in force D. They are built as pieces once, and
// both the drawing here and the width measure walk the same pieces.
#include "CalcBlock.h"
#include "CheckedPacketValue.h"
#include "IndicaNames.h"
#include "LogicObjectSupport.h"
#include "TitlePieces.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

#include <initializer_list>

namespace {

constexpr int kCandleDrawType = 6;  // an element drawn as candles: open, high, low and close
constexpr int kDailyPeriod = 4;     // period types from here on name their items by year

bool TitleTextIn(int value, std::initializer_list<int> set)
{
    for (int v : set)
        if (v == value)
            return true;
    return false;
}

// A missing element counts as hidden, so callers may use the element without a further null check
// once this returns false.
bool TitleTextHidden(const CObjectElement* element)
{
    return !element || element->GetLineStyle() == LINE_STYLE_HIDDEN;
}

TitlePiece TitleTextPiece(QString text, COLORREF colour, int element, TitlePiece::RectRule rect,
                          TitlePiece::FontSwitch font = TitlePiece::KeepFont)
{
    TitlePiece piece;
    piece.text = std::move(text);
    piece.colour = colour;
    piece.element = element;
    piece.rect = rect;
    piece.font = font;
    return piece;
}

} // namespace

// A line drawn in the background's own colour would give an invisible title, so on background type
// 0 that exact match is inverted. Colours that are merely close to the background pass unchanged.
COLORREF CCalcBlock::GetTitleTextColor(COLORREF colour) const
{
    if (m_pBasicBlock && m_pBasicBlock->GetBackGroundType() == 0 && colour == m_pBasicBlock->GetBlockBGColor())
        return InvertColor(colour);
    return colour;
}

// DBL_MAX marks a missing value and skips the scaling, so that it reaches the formatter still
// recognisable as missing.
QString CCalcBlock::GetTitleValueText(double value, const CObjectIndex& object) const
{
    if (value != DBL_MAX && m_nVolFmtOption != 0)
        value = GetDepressedValue(value, m_nVolFmtOption);
    return GetYPacketStringOfFormat(value, GetObjFloatPoint(&object), m_nPriceFmtOption);
}

// Switches the font only when a piece asks for it; KeepFont leaves whatever the piece before set.
// A piece after a selected one must therefore carry BlockFont to return to the pane's weight.
void CCalcBlock::SetTitleTextFont(QPainter* pDC, int nFontSwitch)
{
    if (!pDC || !m_pBasicBlock || nFontSwitch == TitlePiece::KeepFont)
        return;
    const bool selected = nFontSwitch == TitlePiece::SelectedFont;
    const CBasicBlock& pane = *m_pBasicBlock;
    SetChtDCFont(pDC, pane.GetBlockFontName(), pane.GetBlockFontSize(), selected ? 700 : pane.GetBlockFontWeight(), 0,
                 pane.IsBlockFontItalic(), selected ? 1 : 0, 0);
}

namespace {

// The builder of one item's pieces: the codes, the object and where its values are read.
struct TitleTextBuilder {
    // Holds references only and lives within one MakeTitleTextPieces call, which has checked
    // m_pBasicBlock before P() reads through it.
    const CCalcBlock& block;
    const CObjectIndex& object;
    int index;
    TitlePieces& pieces;

    int P() const { return block.m_pBasicBlock->GetTitleDspType(); }
    QString Value(const CObjectElement& element, ENPacketDataType column) const
    {
        return block.GetTitleValueText(CheckedValueAt(element.GetElementPacket(), column, index), object);
    }

    // Pushes the object's name, then one piece for each visible element. P 4 drops the name and
    // shows bare values, 2 and 3 show both, and other types stop after the name.
    void Cycle(COLORREF text) const
    {
        const int P = this->P();
        const int n = object.GetObjElementCount();
        COLORREF colour = text;
        if (const CObjectElement* first = object.GetObjElement(0))
            colour = block.GetTitleTextColor(first->GetLineColor());
        if (P != 4) {
            const QString name = object.GetObjLogicName();
            // For P 0 and 1 the name stands alone and ends in a space; otherwise the element texts
            // follow it directly.
            pieces.push_back(TitleTextPiece(P == 0 || P == 1 ? name + u' ' : name, colour, -1, TitlePiece::NoRect));
        }
        if (!TitleTextIn(P, {2, 3, 4}))
            return;
        const bool yearly = block.m_pBasicBlock->GetPacketPeriodType() >= kDailyPeriod;
        // Carries the selection from one element to the next, so next() is called in drawing order
        // and only for elements that do get a piece.
        TitleSelectionFont font{object.GetElmSelectedIndex()};
        for (int i = 0; i < n; ++i) {
            const CObjectElement* element = object.GetObjElement(i);
            if (TitleTextHidden(element))
                continue;
            // With several elements each text takes its own line's colour; a single one keeps the
            // colour the name has.
            if (n > 1)
                colour = element->GetLineColor();
            QString piece;
            if (element->GetElmIndicaType() == kCandleDrawType) {
                piece = QStringLiteral("(시:%1 고:%2 저:%3 종:%4) ")
                            .arg(Value(*element, PDT_OPEN), Value(*element, PDT_HIGH), Value(*element, PDT_LOW),
                                 Value(*element, PDT_CLOSE));
                // Turns "(시:1 고:4 저:1 종:3) " into "시:1 고:4 저:1 종:3 ", in keeping with the bare
                // values of this type.
                if (P == 4)
                    piece.remove(u'(').remove(u')');
            } else {
                const QString value = Value(*element, PDT_CLOSE);
                const QString name = element->GetElmLogicName();
                if (P == 4)
                    piece = value + u' ';
                else if (!name.isEmpty())
                    piece = (yearly ? QStringLiteral("%1년(%2) ") : QStringLiteral("%1일(%2) ")).arg(name, value);
                else
                    piece = QStringLiteral("(%1) ").arg(value);
            }
            pieces.push_back(TitleTextPiece(piece, colour, i, TitlePiece::SetRect, font.next(i)));
        }
    }

    // The Ichimoku lines drawn ahead of the data (and the lagging line, element 4) show
    // their last value at a bar past it.
    double IndicatorValue(const CObjectElement& element, int position) const
    {
        // Without a packet the result is DBL_MAX, the same mark for a missing value that
        // GetTitleValueText expects.
        const CPacketMemory* packet = element.GetElementPacket();
        if (!packet)
            return DBL_MAX;
        const bool cloud = object.GetObjLogicName() == indica::IchimokuName
                           || object.GetSPIndicaObject() == indica::IchimokuSpecial;
        // If the last available index is 99, bar 120 shows the value of bar 99, while bar 99 and
        // those before it are read as usual below.
        if (cloud && (packet->GetShiftXSize() != 0 || position == 4) && index > packet->GetLastAvailIndex(PDT_CLOSE))
            return packet->GetLastAvailValue(PDT_CLOSE);
        return packet->GetValue(PDT_CLOSE, index);
    }

    // Pushes the name, the pieces of the visible lines and then the signal. D, the object's own
    // type or else the pane's, decides the wording, but some choices below ask t and P separately,
    // so the three cannot be merged into D.
    void Indicator(COLORREF text) const
    {
        const int P = this->P();
        const int t = object.GetTitleObjDspType();
        const int D = t != 0 ? t : P;
        const int n = object.GetObjElementCount();
        COLORREF colour = text;
        // One line shares its colour with the name. With several, the name keeps the row's text
        // colour and each line takes its own in the loop.
        if (n == 1)
            colour = block.GetTitleTextColor(object.GetObjElement(0)->GetLineColor());

        // A is empty for an object without parameters and for D other than 1 and 3; the tests on A
        // below rely on that.
        const QString A = object.GetLogicVarCount() > 0 && (D == 1 || D == 3) ? TitleLogicParamText(object, false, false)
                                                                               : QString();
        const QString logicName = object.GetObjLogicName();
        QString name = logicName;
        // With several lines the parameters go once behind the name, as in "Name(5,20) ". With a
        // single line and t other than 1 they are left to that line's piece.
        if (!A.isEmpty() && (t == 1 || n > 1))
            name += u'(' + A + QStringLiteral(") ");
        // Kept as a position because more pieces are added after it; -1 tells that D 4 made no
        // name piece.
        const qsizetype namePiece = D != 4 ? qsizetype(pieces.size()) : -1;
        if (D != 4)
            pieces.push_back(TitleTextPiece(name, colour, -1, TitlePiece::NoRect));

        // A ribbon shows its name and signal but no piece for each line.
        const bool ribbon = logicName == indica::MARibbonName;
        // With t 0 the pane's types 0 to 4 lead to line pieces and 5 does not. An own t of 2 to 5
        // does so too, as does any own t while P is 1. This picks the branch below; D may still
        // leave the value out of the text.
        const bool values = (t == 0 && TitleTextIn(P, {0, 1, 2, 3, 4})) || TitleTextIn(t, {2, 3, 4, 5}) || (t != 0 && P == 1);
        TitleSelectionFont font{object.GetElmSelectedIndex()};
        if (!ribbon && (values || t == 1)) {
            for (int i = 0; i < n; ++i) {
                const CObjectElement* element = object.GetObjElement(i);
                if (TitleTextHidden(element))
                    continue;
                if (n > 1)
                    colour = block.GetTitleTextColor(element->GetLineColor());
                const QString line = element->GetElmLogicName();
                QString piece;
                // Reached only with t 1 while P is not 1. A line without a name shows just "(A) ".
                if (!values) {
                    // Names with the parameters instead of values.
                    piece = line.isEmpty() ? QStringLiteral("(%1) ").arg(A) : QStringLiteral("%1(%2) ").arg(line, A);
                } else {
                    const QString value = block.GetTitleValueText(IndicatorValue(*element, i), object);
                    // With line "L", parameters "14" and value 55, a single line gives "L " for D
                    // 0 or 5, "55 " for 4, "L(14) " for 1, "L(55) " for 2 and "L(14:55) " for 3.
                    // With several lines D 3 gives "L(55) ", since the parameters already stand
                    // behind the name.
                    if (D == 0 || D == 5)
                        piece = line + u' ';
                    else if (D == 4)
                        piece = value + u' ';
                    else if (D == 1)
                        piece = n > 1 || A.isEmpty() ? line + u' ' : QStringLiteral("%1(%2) ").arg(line, A);
                    else
                        piece = n > 1 || A.isEmpty() ? QStringLiteral("%1(%2) ").arg(line, value)
                                                     : QStringLiteral("%1(%2:%3) ").arg(line, A, value);
                }
                pieces.push_back(TitleTextPiece(piece, colour, i, TitlePiece::SetRect, font.next(i)));
            }
        }
        // Runs once the line pieces are in, as it works on the name piece together with them, and
        // before the signal adds its own.
        SeparateTitleNameFromLines(pieces, namePiece, object);
        Signal(P, t, D, font.wasSelected);
    }

    // Adds at most two pieces: the label, and the value or the parameters. Only the second sets
    // the signal element's title rectangle.
    void Signal(int P, int t, int D, bool afterSelected) const
    {
        const CObjectElement* signal = object.GetObjSigElement();
        // The first signal piece selects its font, or returns to the block font if a selected line
        // came before it.
        if (TitleTextHidden(signal))
            return;
        // The signal reads the same selection value as the elements: element 1 selects it too.
        TitlePiece::FontSwitch font = object.IsSigElmSelected() == indica::SelectSignalToo ? TitlePiece::SelectedFont
                                      : afterSelected                                     ? TitlePiece::BlockFont
                                                                                          : TitlePiece::KeepFont;
        const COLORREF colour = block.GetTitleTextColor(signal->GetLineColor());
        // B reads "M(9)" for a method named M and a period of 9, and is empty for types that do
        // not show the signal's parameters.
        const QString B = (t == 0 && TitleTextIn(P, {1, 3, 5})) || TitleTextIn(t, {1, 3, 6})
                              ? QStringLiteral("%1(%2)").arg(MovingAverageMethodName(int(signal->GetSignalCalcType())))
                                    .arg(signal->GetSignalPeriod())
                              : QString();
        const auto push = [&](QString text, TitlePiece::RectRule rect) {
            pieces.push_back(TitleTextPiece(std::move(text), colour, TITLE_SIGNAL_ELEMENT, rect, font));
            // Only the first piece carries the switch; the second is drawn in the font already
            // set.
            font = TitlePiece::KeepFont;
        };
        // This type shows the parameters alone, with neither label nor value.
        if (t == 6) {
            push(u'(' + B + QStringLiteral(") "), TitlePiece::NoRect);
            return;
        }
        // The plain "Signal" has no space after it because the next piece opens with a bracket:
        // "Signal" and "(1.5) " for D 2.
        if (D != 4)
            push(!B.isEmpty() && object.GetObjElementCount() > 1 ? QStringLiteral("Signal(") + B + QStringLiteral(") ")
                                                                 : QStringLiteral("Signal"),
                 TitlePiece::NoRect);
        if (TitleTextIn(D, {2, 3, 4})) {
            const QString value = block.GetTitleValueText(CheckedValueAt(signal->GetElementPacket(), PDT_CLOSE, index), object);
            // With B "M(9)" and a value of 1.5 this gives "1.5 " for D 4, "(1.5) " for an empty B
            // and "(M(9):1.5) " otherwise.
            push(D == 4       ? value + u' '
                 : B.isEmpty() ? QStringLiteral("(%1) ").arg(value)
                               : QStringLiteral("(%1:%2) ").arg(B, value),
                 TitlePiece::SetRect);
        } else if (D == 1) {
            // B is never empty here: D 1 comes from t 1, or from t 0 with P 1, and both fill it.
            push(QStringLiteral("(%1) ").arg(B), TitlePiece::SetRect);
        }
    }
};

} // namespace

// Draws nothing and changes neither block nor object, so GetTitleObjWidth can measure the very
// pieces DrawObjTitleTexts draws. An object without elements, or of a kind other than cycle and
// indicator, adds no piece.
void CCalcBlock::MakeTitleTextPieces(TitlePieces& pieces, const CObjectIndex& object, int nIndex, COLORREF crText) const
{
    if (!m_pBasicBlock || object.GetObjElementCount() == 0)
        return;
    const TitleTextBuilder builder{*this, object, nIndex, pieces};
    if (object.GetObjectKindType() == OBJECT_KIND_CYCLE)
        builder.Cycle(crText);
    else if (object.GetObjectKindType() == OBJECT_KIND_INDICATOR)
        builder.Indicator(crText);
}

// Returns the x at which the next text may start, or the given x when there is nothing to draw.
// From x 100, pieces 30 and 20 wide start at 100 and 131, and the result is 152.
int CCalcBlock::DrawObjTitleTexts(QPainter* pDC, int nObj, const CRect& rcRow, int nIndex, int x, COLORREF crText)
{
    CObjectIndex* object = GetIndexObject(nObj);
    if (!pDC || !object)
        return x;
    TitlePieces pieces;
    MakeTitleTextPieces(pieces, *object, nIndex, crText);
    for (const TitlePiece& piece : pieces) {
        // The font comes first, since both the drawing and the width measured below depend on it.
        SetTitleTextFont(pDC, piece.font);
        SetTextColor(pDC, piece.colour);
        // During PlanTitleRow this only notes the text without drawing it; x still advances and
        // the title rectangles are still set.
        DrawTitleText(pDC, piece.text, RECT{x, rcRow.top, rcRow.right, rcRow.bottom}, piece.colour);
        const int width = GetTextWidth(pDC, piece.text);
        if (piece.rect == TitlePiece::SetRect) {
            // The signal is not among the numbered elements, so its piece carries a marker value
            // in place of an index.
            CObjectElement* element = piece.element == TITLE_SIGNAL_ELEMENT ? object->GetObjSigElement()
                                                                              : object->GetObjElement(piece.element);
            if (element)
                element->SetElmTitleRect(x, rcRow.top, x + width + 1, rcRow.bottom);
        }
        // The extra pixel must match the one GetTitleObjWidth adds for each piece, or the wrap
        // rule would keep the wrong width free.
        x += width + 1;
    }
    return x;
}
