// A started application for the shell's tests: settings cleared first, the
// application object started as the program starts it, shut down afterwards.
#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <QStringList>

#include "app/morvane_app.h"
#include "frame/main_frame.h"

namespace morvane::test {

// Empties the application's settings store.
void ClearSettings();

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the application with `arguments` after the program name.
    bool Start(const QStringList& arguments = {});
    // Shuts it down and destroys it, as leaving the program does.
    void Stop();
    // Runs a command of the main frame as its menu item would.
    void Issue(int command);

    std::unique_ptr<CMorvaneApp> app;
};

}  // namespace morvane::test
