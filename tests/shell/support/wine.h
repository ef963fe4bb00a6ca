// What the tests that run Wine share: how long they wait for it, and why they
// are skipped where it is not installed.
#pragma once

#include <string>

#include <QStringList>

#include "workbench/windows_snapshot.h"

namespace morvane::test {

// A new Wine prefix takes a minute or so, and the snapshot program is built
// once; later runs take seconds.
inline constexpr int kWineMs = 300000;

// Why a test that needs Wine is skipped; empty where Wine is installed.
inline std::string WineSkipReason()
{
    const QStringList missing = MissingWineTools();
    if (missing.isEmpty())
        return {};
    return "Wine is not installed: " + HowToGetWine(missing).toStdString();
}

}  // namespace morvane::test
