/*
 * Pins how names in a resource script become names that C++, Qt and the file system accept. An
 * allocator hands out a name once and numbers later requests, while two conversions turn a
 * dialog's name, quotes included, into a file stem or a class name.
 */
#include "faithful/object_names.h"

#include <gtest/gtest.h>

namespace morvane::faithful {
namespace {

TEST(ObjectNamesTest, UsableIdentifiers)
{
    for (const char* name : {"IDC_EDIT1", "edt1", "label_2", "_x"}) {
        EXPECT_TRUE(IsUsableIdentifier(name)) << name;
    }
    for (const char* name :
         {"", "1abc", "IDC-X", "delete", "class", "__x", "_X", "a__b", "QLabel", "setupUi", "retranslateUi", "ui",
          "signals", "font", "sizePolicy", "IDC_STATIC+1", "\xC3\xA9t\xC3\xA9"}) {
        EXPECT_FALSE(IsUsableIdentifier(name)) << name;
    }
}

TEST(ObjectNamesTest, DesignerNumberingSkipsTakenNames)
{
    NameAllocator names;
    EXPECT_EQ(names.TakeExact("label_2"), "label_2");
    EXPECT_EQ(names.TakeExact("label_2"), "");
    EXPECT_EQ(names.TakeExact("delete"), "");
    EXPECT_EQ(names.TakeNumbered("label"), "label");
    // label went out on the line before and label_2 through TakeExact, so the count moves on to 3.
    EXPECT_EQ(names.TakeNumbered("label"), "label_3");
}

TEST(ObjectNamesTest, CaseInsensitiveForFileNames)
{
    NameAllocator classes(true);
    EXPECT_EQ(classes.TakeNumbered("IDD_A"), "IDD_A");
    EXPECT_EQ(classes.TakeNumbered("idd_a"), "idd_a_2");
}

TEST(ObjectNamesTest, FormFileStemsAsTheDialogIsNamed)
{
    EXPECT_EQ(FormFileStem("IDD_ABOUT"), "IDD_ABOUT");
    EXPECT_EQ(FormFileStem("130"), "_130");
    EXPECT_EQ(FormFileStem("\"MyDialog\""), "MyDialog");
    EXPECT_EQ(FormFileStem("L\"Wide\""), "Wide");
    // Each slash becomes an underscore, and a stem that would start with a dot gets one in front.
    EXPECT_EQ(FormFileStem("\"../../etc/x\""), "_.._.._etc_x");
    EXPECT_EQ(FormFileStem("\"..\""), "_..");
    EXPECT_EQ(FormFileStem("\".hidden\""), "_.hidden");
    // The script text holds two backslashes; each becomes its own underscore.
    EXPECT_EQ(FormFileStem("\"a:b\\\\c\""), "a_b__c");
}

TEST(ObjectNamesTest, ClassNamesCompile)
{
    EXPECT_EQ(ClassNameFor("IDD_ABOUT"), "IDD_ABOUT");
    EXPECT_EQ(ClassNameFor("130"), "Dialog130");
    EXPECT_EQ(ClassNameFor("\"My Dialog\""), "MyDialog");
    EXPECT_EQ(ClassNameFor("\"delete\""), "Dialog_delete");
    EXPECT_EQ(ClassNameFor("\"QDialog\""), "Dialog_QDialog");
    EXPECT_EQ(ClassNameFor("\"a__b\""), "a_b");
    EXPECT_TRUE(IsUsableIdentifier(ClassNameFor("\"\xE5\xAF\xBE\xE8\xA9\xB1\"")));
}

}  // namespace
}  // namespace morvane::faithful
