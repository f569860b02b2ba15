#pragma once

#include <QLocale>
#include <QString>

#include <ostream>

// Failed comparisons show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Sets the user's locale for the life of the object: formats that follow the locale give
// the same texts on every machine.
class PinnedLocale {
public:
    explicit PinnedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~PinnedLocale() { QLocale::setDefault(m_previous); }
    PinnedLocale(const PinnedLocale&) = delete;
    PinnedLocale& operator=(const PinnedLocale&) = delete;

private:
    QLocale m_previous;
};

inline QLocale UnitedStates()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}
