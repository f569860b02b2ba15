// The base functions of the formula language. Until their evaluator is built, a call
// reports that clearly instead of computing anything.
#include "FormulaCalc/Calculator.h"

#include "Messages.h"

CPacket CCalculator::ProcessBaseFunc(QStringView name)
{
    SetParsingError(QString::fromUtf16(formula::message::kFamilyNotBuilt).arg(name, QStringLiteral("base")));
    return CPacket();
}
