/*
 * Copies four collaborator pointers out of an init record, replacing whatever the object held
 * before.
 */
#include "LadderGrid/InManBase.h"

CInManBase::CInManBase() = default;

CInManBase::~CInManBase() = default;

void CInManBase::Init(const SInManInit& record)
{
    m_pShowerMan = record.m_pShowerMan;
    m_pHogaMan = record.m_pHogaMan;
    m_pMap = record.m_pMap;
    m_pGridMan = record.m_pGridMan;
}
