#pragma once

#include "ChartDialogs/PropertyElements.h"
#include "ChartDialogs/UserIndicaDB.h"

#include <QList>
#include <Qt>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class CProperty_YLAYER;

// The composition page's fixed lists and the rules it applies, apart from its controls.
namespace composition_rules {

// The working record's draw-type options (the sub-infos of its line).
constexpr int kOptionA = UIS_SUB_INFO1;
constexpr int kOptionB = UIS_SUB_INFO1 + 1;
constexpr int kEmpty = UIS_SUB_INFO1 + 2;
constexpr int kUpColour = UIS_SUB_INFO1 + 3;
constexpr int kDownColour = UIS_SUB_INFO1 + 4;

// An object's tree data: its position in the pane times 100 plus its kind (0 the price, 1
// the volume, 2 to 4 the user objects).
constexpr int NodeData(int position, int kind) { return position * 100 + kind; }
constexpr int NodeKind(int data) { return data % 100; }
constexpr int NodePosition(int data) { return data / 100; }

// The tree nodes keep their data under this role.
constexpr int kNodeDataRole = Qt::UserRole;

constexpr int kPriceKind = 0;
constexpr int kVolumeKind = 1;
constexpr int kOverlapKind = 3;
// The pane AddUserChartObj makes anew.
constexpr int kNewPane = 100;
constexpr int kMostBaseLines = 20;
constexpr int kMostDisabledEvents = 5;
// The maximum data count an empty field stores; the field shows counts below it.
constexpr int kDefaultMaxDataCount = 100000;

// Kinds 2, 3 and 4 are the user's objects the editor changes.
bool IsEditableKind(int kind);
// The moving averages the chart makes itself show no editor.
bool IsMovingAverage(int kind, const QString& name);

// Combo 7002, "User", "Price", "Overlap", "Volume": the sub-kind and the object kind an
// index stands for, and the index an element shows.
const QStringList& ObjectKindItems();
int SubKindOfIndex(int index);
int ObjectKindOfIndex(int index);
int IndexOfObject(int objectKind, int subKind);

const QStringList& TitleForms();
const QStringList& BarBases();
const QStringList& CandleBases();
const QStringList& MarkerShapes();
const QStringList& InputTypes();
// The data rows an object's fields are bound to, and the chart events that can be disabled.
const QStringList& DataRows();
const QStringList& ChartEvents();
// The events the reset disables, and a data-binding chart without a TR number.
const std::vector<int>& DefaultDisabledEvents();
// The rows whose binding takes an input type (the date and time rows).
bool RowTakesInputType(int row);

// After a deletion: 5 when the object was overlapped (the data is asked for again), else 4.
int DeleteAfterKind(int objectKind);

// The draw type's fresh options in the record.
void ResetDrawTypeOptions(tagUserIndicaDB& record, int drawType);
// A dashed or dotted pen (any style but solid 0 and hidden 5) is drawn 1 pixel wide.
bool WidePenAllowed(int style);

// A base line's value as the list and the value field show it ("%.3f"; none: empty).
QString BaseValueText(double value);

// The maximum data count the field's text stores (empty: 100000), and what the field shows
// for a stored count (nothing outside 1 to 99999).
int StoredMaxDataCount(const QString& text);
QString ShownMaxDataCount(int count);
// The chart's five disabled-event slots from the flags of the event rows: the flagged rows
// in row order, the first five of them, the rest -1.
std::array<qint32, 5> StoredDisabledEvents(const std::vector<int>& flags);

// The bindings of a chart record and of a working record are one layout.
tagDataBindingInfo ToBindingInfo(const CProperty_DATA_Binding& binding);
CProperty_DATA_Binding ToPropertyBinding(const tagDataBindingInfo& binding);
// The first binding of the page's own kind (flag 0) for the row, or -1.
int FindBinding(const QList<tagDataBindingInfo>& bindings, int row);

// The position of the pane's volume object: the first one no other object of the pane holds.
int VolumePosition(const CProperty_YLAYER& layer);

} // namespace composition_rules
