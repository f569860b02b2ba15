// The name classes of the formula language: which class a name belongs to, parameters and
// assigned names.
#include "FormulaCalc/Calculator.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/ValueRules.h"
#include "Messages.h"
#include "core/CoreFunctionTable.h"
#include "names/NameClasses.h"
#include "platform/Paths.h"

#include <QFileInfo>

#include <algorithm>

using namespace formula;

namespace {

// A parameter with this name acts as a wildcard in both IsVariableParam and LookupVariableParam.
constexpr QStringView kAverageParam = u"AVGCalc";

bool listed(const std::vector<QString>& names, QStringView name)
{
    return std::any_of(names.begin(), names.end(), [&](const QString& n) { return SameName(n, name); });
}

} // namespace

int CCalculator::IsConstParam(QStringView name) const
{
    return SameName(name, u"TRUE") || SameName(name, u"FALSE");
}

int CCalculator::IsVariableParam(QStringView name) const
{
    for (int i = 0; i < m_nParamCount; ++i) {
        // A parameter named "AVGCalc" answers for every name.
        if (SameName(m_FuncParam[i].strName, name) || SameName(m_FuncParam[i].strName, kAverageParam))
            return 1;
    }
    return 0;
}

// The parameters are tried in order and the first that fits wins. With N = 5 before AVGCalc = 20,
// the name N gives 5 and an unknown X gives 20; with AVGCalc in front, N gives 20 as well. Without
// a fit the packet is empty.
CPacket CCalculator::LookupVariableParam(QStringView name)
{
    for (int i = 0; i < m_nParamCount; ++i) {
        const tagFuctionParam& param = m_FuncParam[i];
        if (SameName(param.strName, name)) {
            // Type 3 holds the number of a price kind and yields a series; any other type is a
            // plain number and marks the formula through m_bConstFormular.
            if (param.nType != 3) {
                m_bConstFormular = 1;
                return CPacket(param.dValue);
            }
            return PriceKindSeries(name, TruncateToInt32(param.dValue));
        }
        if (SameName(param.strName, kAverageParam))
            return CPacket(param.dValue);
    }
    return CPacket();
}

// Asking is not free of effects: a volume name raises m_bVolumeCalculate, and nothing here lowers
// it again.
int CCalculator::GetBasicPacketType(QStringView name)
{
    const int column = PriceColumnNames().find(name);
    if (column == PDT_VOLUME)
        m_bVolumeCalculate = 1;
    return column;
}

int CCalculator::GetIndustryPacketType(QStringView name)
{
    const int column = BreadthColumnNames().find(name);
    if (column != -1)
        m_bVolumeCalculate = 1;
    return column;
}

int CCalculator::GetOptionPacketType(QStringView name) const
{
    return OpenInterestNames().find(name);
}

int CCalculator::IsAmountPacket(QStringView name)
{
    if (!AmountNames().contains(name))
        return 0;
    m_bVolumeCalculate = 1;
    return 1;
}

// The chain stops at the first hit, so NULL leaves the volume flag alone, while a name that
// reaches the breadth or amount check and matches there raises it.
int CCalculator::IsDataVariable(QStringView name)
{
    return SameName(name, u"NULL") || Get1TickBSPacket(GetBasicPacketType(name)) != -1
           || GetIndustryPacketType(name) != -1 || GetOptionPacketType(name) != -1 || IsAmountPacket(name);
}

int CCalculator::IsMAVariable(QStringView name) const
{
    return MovingAverageKindTable().contains(name);
}

int CCalculator::IsMAFunction(QStringView name) const
{
    return MovingAverageFunctionNames().contains(name);
}

int CCalculator::IsMathFunc(QStringView name) const
{
    return MathFunctionNames().contains(name);
}

int CCalculator::IsTimeFunc(QStringView name) const
{
    return TimeFunctionNames().contains(name);
}

int CCalculator::IsBaseFunc(QStringView name) const
{
    return BaseFunctionNames().contains(name);
}

int CCalculator::IsCandleFunc(QStringView /*name*/) const
{
    return 0;
}

// Every call overwrites m_nCoreFuncIndex, with -1 on a miss, so the index has to be used before
// another name is asked.
int CCalculator::IsCoreFunc(QStringView name)
{
    m_nCoreFuncIndex = CoreFunctionNames().find(name);
    return m_nCoreFuncIndex != -1;
}

// The file system is asked once per name; hits and misses are both remembered, so a function file
// added or removed later goes unnoticed while the lists keep the name.
int CCalculator::IsBasicFunc(QStringView name)
{
    // Without a system chart folder there is no function folder to look in.
    if (m_strPathChtSys.isEmpty())
        return 0;
    if (listed(m_userFunctionsFound, name))
        return 1;
    if (listed(m_userFunctionsMissing, name))
        return 0;
    // A name holds letters, digits and '_' only, so it cannot leave the folder.
    const QString file = GetPath_Logic_Funct(m_strPathChtSys) + name.toString() + QStringLiteral(".bic");
    const bool exists = QFileInfo(ResolvePath(file)).isFile();
    (exists ? m_userFunctionsFound : m_userFunctionsMissing).push_back(name.toString());
    return exists;
}

// Returns 1 for a free name; a reserved one gives 0 and a parsing error. The chain ends at the
// first match: SUM stops at IsBaseFunc and leaves the core index as it was.
int CCalculator::IsAvailableAssignName(QStringView name)
{
    // Every check runs in this order with its side effects (the core index, the volume flag).
    const bool reserved = IsMathFunc(name) || IsCandleFunc(name) || IsTimeFunc(name) || IsBaseFunc(name)
                          || IsCoreFunc(name) || IsBasicFunc(name) || IsMAVariable(name) || IsDataVariable(name)
                          || IsConstParam(name);
    if (!reserved)
        return 1;
    SetParsingError(QString::fromUtf16(message::kAssign).arg(name));
    return 0;
}

int CCalculator::GetAssignKey(QStringView name) const
{
    // The position found here is the index that LookupAssignPacket expects, and -1 may be passed
    // on to it, giving an empty packet.
    for (qsizetype i = 0; i < m_strAssignNames.size(); ++i) {
        if (SameName(m_strAssignNames.at(i), name))
            return static_cast<int>(i);
    }
    return -1;
}

CPacket CCalculator::LookupAssignPacket(int index) const
{
    // Names and packets are separate containers, so the index is checked against both; a name
    // without a packet yet gives an empty one.
    if (index < 0 || index >= m_strAssignNames.size() || index >= static_cast<int>(m_AssignPackets.size()))
        return CPacket();
    return m_AssignPackets[static_cast<std::size_t>(index)];
}
