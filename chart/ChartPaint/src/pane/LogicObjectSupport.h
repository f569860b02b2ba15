#pragma once

#include "ChartDataStore/ObjectTypes.h"

#include <QList>
#include <QString>

class CBasicBlock;
class CObjectElement;
class CObjectIndex;
struct tagBaseParam;
struct tagLogicIndicaDB;
struct tagLogicIndicaLine;

// What indicator and logic objects share when they are made from records.

// User data objects carry their own series: no definition, no logic file, no calculation.
constexpr int DATA_KIND_USER = 6;

// A saved record's parameter: its type and value (DBL_MAX: not set).
struct LogicParamValue {
    int nType = 0;
    double dValue = 0.0;
};

// The moving-average method names by index ("지수이평" ... "적합이평"); empty outside 0-10.
QString MovingAverageMethodName(int index);

// A record's one-tick side: its own when 1 or 2, else the pane's.
EnFXBuySellType PaneOneTickSide(const CBasicBlock* pane, int recordSide);

// Loads the descriptor's definition into it: LoadNewObjLogicDB(1, 0, 0), and when that finds
// nothing LoadNewObjLogicDB(1, 1, 0). The store lays a definition into the descriptor only
// with its first argument 1 (0 asks whether one exists), so records always load with 1.
int LoadLogicDefinition(CObjectIndex& object);

// An element name whose "%name%" tokens are replaced by the values of the parameters of
// those names (the record's value, by the record parameter's type: a method name, a whole
// number or two decimals); "%%" stands for "%". The name as it was when no parameter token
// was replaced.
QString FormatElementTitle(const QString& name, const CObjectIndex& object, const QList<LogicParamValue>& values);

// A moving-average method (type 2) outside 0-9 is the simple average (2).
double CheckedMethodValue(int type, double value);

// The first count base lines (at most the descriptor's room) become the object's.
void ApplyBaseParams(CObjectIndex& object, const tagBaseParam* bases, int count);
// An element drawn as a settings record's line says: colour, pen, draw type, the five
// sub-values and the two base types; the pen alone without the base types.
void ApplyLine(CObjectElement& element, const tagLogicIndicaLine& line);
void ApplyLinePen(CObjectElement& element, const tagLogicIndicaLine& line);
// An indicator record's settings of the object itself: decimals, title, the Ichimoku band
// and clouds and the moving averages' period signal.
void ApplyIndicaObjectSettings(CObjectIndex& object, const tagLogicIndicaDB& record);
// The signal line's calculation and marks of an indicator record: method, period, buy/sell,
// the five sub-values and the two base types.
void ApplySignalSettings(CObjectElement& signal, const tagLogicIndicaDB& record);
