#pragma once

#include "ChartDialogs/IndicatorCore.h"

#include "ChartDialogs/ItemFiles.h"

#include "platform/Export.h"

#include <QString>
#include <QStringList>

#include <optional>

class CDBSubFILL;
class CDBSubINDICA;
class CDBSubOPTIMIZE;
class CDBSubPATTERN;
class CDBSubREGION;
class CDBSubSIGNAL;
class CProperty_FILL;
class CProperty_INDICA;
class CProperty_OPTIMIZE;
class CProperty_PATTERN;
class CProperty_REGION;
class CProperty_SIGNAL;

// An object's defaults: "초기화" puts a chart object back to the definition in its item file,
// "기본값저장" keeps the object's settings as the user's defaults for the item, the user
// default copy "New_<name><ext>" in the user chart folder, which the chart prefers to the
// item file when it makes the item's objects. The objects page and the object dialogs share
// the file rules below; what each copies between a definition and an object is a field set
// of its own, chosen by the caller.
//
// Lists are paired by position over the part both sides have: neither side's list is read
// or written past its end.
namespace object_defaults {

// The moving averages whose lines the user chooses (a save puts the object's lines in place
// of the definition's): "가격이동평균" and "거래량이동평균", with the net "이평그물지표" or
// without it. Names are compared exactly.
enum class AverageFamily { Averages, AveragesAndNet };
KAVRA_EXPORT bool IsAverageFamily(const QString& name, AverageFamily family = AverageFamily::AveragesAndNet);

// Where an item's definition is looked for: the system chart folder and then the user chart
// folder, or the system chart folder only.
enum class Search { SystemThenUser, SystemOnly };

// The files of one item of a kind with item files (2 indicator ".ind", 8 strategy ".opt",
// 9 signal ".sgl", 10 pattern ".ptn", 11 region ".rgn", 12 fill ".fll"; any other kind and a
// name that would leave its folder have none).
class KAVRA_EXPORT CItemDefaults {
public:
    CItemDefaults(int objectKind, const QString& sysFolder, const QString& userFolder, const QString& name,
                  Search search = Search::SystemThenUser);

    // The definition found, empty when there is none.
    const QString& Definition() const { return m_definition; }
    // "%sNew_%s<ext>" in the kind's folder of the user and of the system chart folder.
    const QString& UserDefault() const { return m_userDefault; } // test seam
    const QString& SystemDefault() const { return m_systemDefault; }

    // The definition read into record: Missing without one, OpenError when it cannot be read
    // or is short or damaged (record unchanged), Ok.
    ItemFileStatus Read(CDBSubRecord& record) const;
    // The user's defaults dropped (a reset): a missing copy or a failed deletion is no error.
    void DropUserDefault() const;
    // record kept as the user's defaults: written through a temporary file that replaces an
    // earlier copy only when complete (SaveError, and the earlier copy kept, otherwise); then
    // a stale copy in the system chart folder is deleted, unless it is the file just written
    // (the two chart folders being one).
    ItemFileStatus WriteUserDefault(CDBSubRecord& record) const;

private:
    QString m_definition;
    QString m_userDefault;
    QString m_systemDefault;
};

// ---- indicators (CDBSubINDICA and CProperty_INDICA)

// The settings of a line copied between a definition and an object:
// All: name, colour, style, width, draw type, the three draw options, the two bar colours,
//      the two colour bases and the Y-axis value mark;
// AllButColorBases: All without the two colour bases;
// Basic: name, colour, style, width, draw type, the first two draw options, the value mark.
enum class LineFields { All, AllButColorBases, Basic };

// The header always holds decimal places, title, title display, band fill and period
// signal, and the band colours when bandColours is set. The signal line's settings (period
// to bar colour base, fifteen fields) are copied in a reset always.
struct IndicaResetFields {
    bool bandColours = true;
    // Lines (AllButColorBases, other fields zero) and variables (names, types, values)
    // rebuilt from the definition's; otherwise lines (All) and variable values paired.
    bool rebuildLists = false;
};

struct IndicaSaveFields {
    bool bandColours = true;
    // The names whose definition takes the object's line list; other definitions keep their
    // lines and take the object's by position.
    AverageFamily rebuiltFor = AverageFamily::AveragesAndNet;
    LineFields lines = LineFields::All;
    // Whether the rebuilt names save the signal line's settings too.
    bool signalForRebuilt = false;
};

// The objects page; the single-page indicator dialog and the indicator frame's tabs; the
// moving-average dialog.
inline constexpr IndicaResetFields kPageIndicaReset{true, false};
inline constexpr IndicaResetFields kDialogIndicaReset{false, false};
inline constexpr IndicaResetFields kAverageDialogReset{false, true};
// The objects page; the single-page indicator dialog; the indicator frame; the
// moving-average dialog.
inline constexpr IndicaSaveFields kPageIndicaSave{true, AverageFamily::AveragesAndNet, LineFields::All, false};
inline constexpr IndicaSaveFields kDialogIndicaSave{false, AverageFamily::Averages, LineFields::Basic, true};
inline constexpr IndicaSaveFields kFrameIndicaSave{false, AverageFamily::Averages, LineFields::All, true};
inline constexpr IndicaSaveFields kAverageDialogSave{false, AverageFamily::AveragesAndNet, LineFields::Basic, false};

// The net's periods as its save keeps them (start, end, step): the core's range record.
using NetRange = indicator_core::NetRange;
// What keeps a net's periods from being saved, in the order the user is told: end not
// above start, step not above 0; empty when they may be saved.
KAVRA_EXPORT QStringList NetRangeProblems(const NetRange& range);

// A reset: the definition's settings over the object's. Base lines are always replaced.
KAVRA_EXPORT void ApplyIndicaDefinition(const CDBSubINDICA& definition, CProperty_INDICA& object,
                                        const IndicaResetFields& fields);
// A save: the object's settings over the definition read from the item file; net (given
// only when its range may be saved) goes into the definition's net periods. Base lines are
// always replaced; variable values are paired.
KAVRA_EXPORT void StoreIndicaDefaults(const CProperty_INDICA& object, CDBSubINDICA& definition,
                                      const IndicaSaveFields& fields, const std::optional<NetRange>& net = {});

// ---- strategies, signals, patterns, regions, fills
// The objects page copies of a strategy its display too (entry and exit lines, their
// colours and pen, the open profit), of a fill its decimal places, of a pattern its pen and
// option, and the variables of a pattern in a reset only; the object dialogs copy none of
// these but a pattern's option, and a pattern's variables in a save only.
enum class LogicFields { ObjectsPage, ObjectDialogs };

KAVRA_EXPORT void ApplyLogicDefinition(const CDBSubOPTIMIZE& definition, CProperty_OPTIMIZE& object, LogicFields set);
KAVRA_EXPORT void ApplyLogicDefinition(const CDBSubSIGNAL& definition, CProperty_SIGNAL& object, LogicFields set);
KAVRA_EXPORT void ApplyLogicDefinition(const CDBSubPATTERN& definition, CProperty_PATTERN& object, LogicFields set);
KAVRA_EXPORT void ApplyLogicDefinition(const CDBSubREGION& definition, CProperty_REGION& object, LogicFields set);
KAVRA_EXPORT void ApplyLogicDefinition(const CDBSubFILL& definition, CProperty_FILL& object, LogicFields set);

KAVRA_EXPORT void StoreLogicDefaults(const CProperty_OPTIMIZE& object, CDBSubOPTIMIZE& definition, LogicFields set);
KAVRA_EXPORT void StoreLogicDefaults(const CProperty_SIGNAL& object, CDBSubSIGNAL& definition, LogicFields set);
KAVRA_EXPORT void StoreLogicDefaults(const CProperty_PATTERN& object, CDBSubPATTERN& definition, LogicFields set);
KAVRA_EXPORT void StoreLogicDefaults(const CProperty_REGION& object, CDBSubREGION& definition, LogicFields set);
KAVRA_EXPORT void StoreLogicDefaults(const CProperty_FILL& object, CDBSubFILL& definition, LogicFields set);

// The text a failed open of a definition shows, by kind: "파일 열기오류" (without the blank)
// for a pattern and for a signal's save, "파일 열기 오류" otherwise.
enum class Operation { Reset, Save };
KAVRA_EXPORT QString OpenErrorText(int objectKind, Operation operation);

} // namespace object_defaults
