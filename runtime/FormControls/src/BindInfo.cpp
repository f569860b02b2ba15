/*
 * Owns the objects in m_arrChildren: clearing or destroying deletes them.
 */
#include "FormControls/BindInfo.h"

CBindInfo::~CBindInfo()
{
    ClearChildren();
}

void CBindInfo::ClearChildren()
{
    qDeleteAll(m_arrChildren);
    m_arrChildren.clear();
}
