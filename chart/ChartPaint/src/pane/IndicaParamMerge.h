#pragma once

class CObjectIndex;
class CProperty_INDICA;

// An indicator record's parameter values merged into the parameters its formula defines:
// what the chart-object blocks and the special-chart block share when they make an indicator.

// The parameters of a moving-average object: the definition's, with the record's values
// matched by type (the last record parameter of a parameter's type wins; with as many
// record parameters as defined ones, by position). A price average of at most one record
// parameter that met no price-field selector (type 3) gets one first, of value 0, before the
// last parameter merged.
void MergeAverageParams(CObjectIndex& object, const CProperty_INDICA& record);

// The record's values over the definition's parameters, by position: with more defined
// parameters every set value is taken; with as many, a value of another type than the
// definition's leaves the definition's parameter; with fewer, nothing changes.
void MergeParams(CObjectIndex& object, const CProperty_INDICA& record);
