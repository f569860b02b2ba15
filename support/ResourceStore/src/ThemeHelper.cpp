#include "ResourceStore/ThemeHelper.h"

void CThemeHelper::Init(QWidget* window)
{
    m_window = window;
}

BOOL CThemeHelper::RelayMessage(void*, LRESULT& result)
{
    result = 0;
    return FALSE;
}

void CThemeHelper::repaint()
{
    if (m_window)
        m_window->update();
}

void CThemeHelper::LoadConfig()
{
    repaint();
}

void CThemeHelper::OnNcPaint(void*)
{
    repaint();
}

void CThemeHelper::ChangeStandAloneMode()
{
    repaint();
}

void CThemeHelper::DoThemeChange(const QString& themeName)
{
    m_themeName = themeName;
    repaint();
}

void CThemeHelper::SetActive(int active)
{
    m_active = active;
    repaint();
}

void CThemeHelper::SetWorldTime(int slot, const QString& city, const QString& time)
{
    m_slot = slot;
    m_city = city;
    m_time = time;
    repaint();
}
