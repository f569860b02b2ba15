// The user functions of the formula language: functions the user saved as ".bic" files in the
// function folder, each a declaration "name(param, ...)" and a formula evaluated in the
// calling calculator with the call's arguments bound to the parameter names.
#include "FormulaCalc/Calculator.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubFUNCT.h"
#include "Messages.h"
#include "families/FamilyCall.h"
#include "families/FamilyMessages.h"
#include "names/NameTable.h"
#include "platform/Paths.h"

#include <QFileInfo>

#include <string>

using namespace formula;

namespace {

// At most this many user-function calls in one calculation, nested or one after another.
constexpr int kMaxUserCalls = 50;
// After the bound arguments, the closing parenthesis must come within this many tokens.
constexpr int kMaxSkippedTokens = 10;

struct Declaration {
    QString function;
    QStringList params;
};

// "name(a, b)": the name before "(" and the names between "(" and ")" without blanks.
Declaration ParseDeclaration(const QString& text)
{
    Declaration declaration{text, {}};
    if (!text.contains(u',') && !text.contains(u'('))
        return declaration;
    const qsizetype paren = text.indexOf(u'(');
    declaration.function = paren < 0 ? QString() : text.left(paren);
    QString list = text.mid(paren + 1);
    list.remove(u')');
    list.remove(u' ');
    list.remove(u'\t');
    if (!list.isEmpty())
        declaration.params = list.split(u',');
    return declaration;
}

} // namespace

const CCalculator::UserFunctionFile& CCalculator::LoadUserFunction(QStringView name)
{
    for (const UserFunctionFile& file : m_userFunctionFiles) {
        if (SameName(file.name, name))
            return file;
    }
    UserFunctionFile file;
    file.name = name.toString();
    // A name holds letters, digits and '_' only, so it cannot leave the folder.
    const QString path = GetPath_Logic_Funct(m_strPathChtSys) + file.name + QStringLiteral(".bic");
    if (!m_strPathChtSys.isEmpty() && QFileInfo(ResolvePath(path)).isFile()) {
        CDBSubFUNCT record;
        QString problem;
        if (ReadArchiveFile(path, record, &problem)) {
            file.read = true;
            file.declaration = record.m_name;
            file.formula = record.m_formula;
        } else {
            file.problem = problem.isEmpty() ? QStringLiteral("unreadable") : problem;
        }
    }
    m_userFunctionFiles.push_back(std::move(file));
    return m_userFunctionFiles.back();
}

int CCalculator::ReadBasicFunc(QStringView name)
{
    if (!IsBasicFunc(name))
        return 0;
    LoadUserFunction(name);
    return 1;
}

CPacket CCalculator::ProcessBasicFunc(QStringView name)
{
    FamilyCall call(*this, name);
    if (++m_nCallCount > kMaxUserCalls) {
        call.Fail(message::kUserCallLimit);
        return CPacket();
    }
    const UserFunctionFile file = LoadUserFunction(name); // a copy: nested calls add files
    if (!file.read) {
        if (!file.problem.isEmpty())
            call.Fail(QString::fromUtf16(message::kUserFileUnreadable).arg(name, file.problem));
        return CPacket();
    }
    if (file.formula.size() >= kFormulaBufferSize) {
        call.Fail(QString::fromUtf16(message::kUserFormulaTooLong).arg(name).arg(kFormulaBufferSize - 1));
        return CPacket();
    }
    // The body is read up to its first NUL: a file holding one would lose the rest unread.
    if (const qsizetype nul = file.formula.indexOf(QChar(0)); nul >= 0) {
        call.Fail(QString::fromUtf16(message::kUserFormulaHoldsNul).arg(name).arg(nul + 1));
        return CPacket();
    }
    const Declaration declaration = ParseDeclaration(file.declaration);
    if (declaration.params.size() > kMaxParamCount) {
        call.Fail(QString::fromUtf16(message::kUserTooManyParams)
                          .arg(name)
                          .arg(declaration.params.size())
                          .arg(kMaxParamCount));
        return CPacket();
    }

    // Assigned variables only grow during a call, so cutting them back restores them.
    const qsizetype assignedBefore = m_strAssignNames.size();
    const auto restoreAssigned = [&] {
        m_strAssignNames.resize(assignedBefore);
        m_AssignPackets.resize(static_cast<std::size_t>(assignedBefore));
    };

    // The arguments, bound to the parameter names; a parameter named like one of the
    // formula's own parameters takes no argument (that parameter is seen inside).
    for (qsizetype i = 0; i < declaration.params.size(); ++i) {
        const QString& param = declaration.params.at(i);
        if (IsVariableParam(param))
            continue;
        if (i > 0 && m_eToken != TOKEN_COMMA) {
            call.Fail(QString::fromUtf16(message::kArgumentCount).arg(declaration.function));
            break;
        }
        CPacket value = ParserFormular();
        m_strAssignNames.append(param);
        m_AssignPackets.push_back(std::move(value));
    }
    if (call.Failed()) {
        restoreAssigned();
        return CPacket();
    }

    // The body, statement by statement, read from a copy that lives as long as this call.
    const std::u16string body(reinterpret_cast<const char16_t*>(file.formula.utf16()),
                              static_cast<std::size_t>(file.formula.size()));
    const char16_t* const callerPosition = m_pszFormular;
    const EnTokenTable callerToken = m_eToken;
    m_pszFormular = body.c_str();
    m_eToken = TOKEN_ERROR;
    CPacket result = EvaluateStatements();
    // Never leave the read position in the body's text, which ends with this call.
    m_pszFormular = callerPosition;

    restoreAssigned();
    m_strAssignNames.append(name.toString());
    m_AssignPackets.push_back(result);
    if (call.Failed())
        return result;
    m_eToken = callerToken;

    if (m_eToken == TOKEN_COMMA) {
        // One argument more than the declared ones moves the result.
        const CPacket shift = ParserFormular();
        if (HasValues(shift))
            result = result(WholeNumber(shift));
        return result;
    }
    // Arguments that were not bound are passed over up to the closing parenthesis.
    for (int read = 0; m_eToken != TOKEN_RIGHT_PAREN;) {
        if (m_eToken == TOKEN_SEMICOLON || m_eToken == TOKEN_END || m_eToken == TOKEN_ERROR)
            break;
        TokenFormular();
        if (++read > kMaxSkippedTokens) {
            call.Fail(message::kUserEndlessLoop);
            break;
        }
    }
    return result;
}
