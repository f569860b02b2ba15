#pragma once

#include "TestInstall.h"

#include "ResourceStore/ResourceFactory.h"

#include <QColor>
#include <QDir>

#include <initializer_list>
#include <utility>

// Makes a theme of the given palette colours in the installation's Data folder and
// applies it; false when it cannot be written or loaded.
inline bool ApplyThemeColours(const TestInstall& install, const QString& fileName,
                              std::initializer_list<std::pair<int, QColor>> colours)
{
    QByteArray theme = "<Theme>";
    for (const auto& [id, colour] : colours)
        theme += QStringLiteral("<Color id=\"%1\" name=\"c%1\">%2</Color>").arg(id).arg(colour.name()).toUtf8();
    theme += "</Theme>";
    const QString relative = QStringLiteral("Data/") + fileName;
    return QDir().mkpath(install.path(QStringLiteral("Data"))) && install.writeFile(relative, theme)
           && CResourceFactory::DoThemeChange(install.path(relative));
}
