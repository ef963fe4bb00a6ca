/*
 * Checks how a script's version block becomes the organization, name and version that the
 * generated main function sets through QCoreApplication.
 */
#include "appres/main_setup.h"

#include <gtest/gtest.h>

namespace morvane::appres {
namespace {

// The German block comes first and is the only one with a ProductName, so the tests can tell
// choice by language from choice by position.
rc::VersionInfo Version()
{
    rc::VersionInfo info;
    info.fileVersion[0] = 10;
    info.fileVersion[1] = 0;
    info.fileVersion[2] = 19041;
    info.fileVersion[3] = 1;
    info.strings = {{"040704b0", "CompanyName", "Beispiel GmbH"},
                    {"040704b0", "ProductName", "Schreiber"},
                    {"040904b0", "CompanyName", "Example Inc."},
                    {"040904b0", "FileDescription", "Writer"}};
    return info;
}

TEST(VersionOf, PrefersThePrimaryLanguagesBlock)
{
    // 0x0409 matches the first four digits of the block key "040904b0"; the other four are the
    // code page.
    const ApplicationVersion english = VersionOf(Version(), 0x0409);
    EXPECT_EQ(english.organization, "Example Inc.");
    // No ProductName in the English block: the German one's comes before a FileDescription.
    EXPECT_EQ(english.name, "Schreiber");
    EXPECT_EQ(english.version, "10.0.19041.1");
    EXPECT_EQ(VersionOf(Version(), 0x0407).organization, "Beispiel GmbH");
    EXPECT_EQ(VersionOf(rc::VersionInfo{}, 0x0409).version, "");
}

TEST(VersionStatements, SetTheApplicationsIdentity)
{
    EXPECT_EQ(VersionStatements({"Writer", "Example Inc.", "1.2.3.4"}),
              "    QCoreApplication::setOrganizationName(QStringLiteral(\"Example Inc.\"));\n"
              "    QCoreApplication::setApplicationName(QStringLiteral(\"Writer\"));\n"
              "    QCoreApplication::setApplicationVersion(QStringLiteral(\"1.2.3.4\"));\n");
    // Empty fields produce no statement.
    EXPECT_EQ(VersionStatements({}), "");
}

}  // namespace
}  // namespace morvane::appres
