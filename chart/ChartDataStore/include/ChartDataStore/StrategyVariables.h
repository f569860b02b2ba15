#pragma once

#include "ChartKernel/DBSubOPTIMIZE.h"
#include "FormulaCalc/CalculatorTypes.h"

// A strategy file's variable as the back test's parameter record.
inline tagFuctionParam FuctionParamOf(const CDBSubOPTIMIZE_VAR& variable)
{
    tagFuctionParam param;
    param.strName = variable.m_name;
    param.nType = variable.m_type;
    param.dValue = variable.m_value;
    param.dStart = variable.m_startValue;
    param.dEnd = variable.m_endValue;
    param.dIncrement = variable.m_increment;
    return param;
}
