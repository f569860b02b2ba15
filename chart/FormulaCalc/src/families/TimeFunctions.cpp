// The compression functions of the formula language. Until their evaluator is built, a call
// reports that clearly instead of computing anything.
#include "FormulaCalc/Calculator.h"

#include "Messages.h"

CPacket CCalculator::ProcessTimeFunc(QStringView name)
{
    SetParsingError(QString::fromUtf16(formula::message::kFamilyNotBuilt).arg(name, QStringLiteral("compression")));
    return CPacket();
}
