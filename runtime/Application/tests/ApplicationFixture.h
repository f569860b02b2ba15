#pragma once

#include "Application/Application.h"

#include "TestInstall.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

// A temporary installation with its own config.xml, message boxes answered and counted,
// and the LinkManager stand-in wherever a test puts it. Every stand-in still running at
// the end is ended, and the log and configuration memory are reset.
class ApplicationFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void writeConfig(const QByteArray& xml);
    // Copies the LinkManager stand-in to a path below the installation root; its real path.
    QString installFakeLinkManager(const QString& relative = QStringLiteral("Bin/LinkManager"));
    // The application object with the LinkManager stand-in started below the installation
    // and its window up.
    IApplication* startApplication();
    // The lines the stand-in at that path has recorded.
    QStringList received(const QString& fakePath) const;
    // The lines recorded by the stand-in until one starts with the prefix (or time runs out).
    QStringList waitForReceived(const QString& fakePath, const QString& prefix, int timeoutMs = 5000) const;
    // The window with that title, once it exists; 0 after the time-out.
    static HWND waitForWindow(const QString& title, int timeoutMs = 5000);
    // True once no window has that title.
    static bool waitForNoWindow(const QString& title, int timeoutMs = 5000);
    // The text of today's day log of the installation, unscrambled.
    QString dayLogText() const;
    // The stand-ins of this test that are running.
    int runningFakes(const QString& fakePath) const;

    TestInstall install;
    QStringList messageBoxes;

private:
    QStringList m_fakes;
};
