// Files found as Windows finds them, on trees made on the disk: either slash,
// and each name matched without regard to letter case when the exact one is
// not there.
#include <gtest/gtest.h>

#include <filesystem>

#include "front_end_test_support.h"
#include "rc/disk_source_files.h"
#include "rc/file_lookup.h"
#include "support/test_support.h"

namespace morvane::rc {
namespace {

// Each file holds its own relative path as its content, so the bytes of a result tell which file
// was really opened. The tree has both src/both.h and src/Both.h, so it needs a file system that
// tells letter case apart.
class FileLookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* file : {"src/Resize.h", "src/res.rc", "src/Resources/Push.ico", "src/both.h", "src/Both.h",
                                 "include/Common/IDs.H"}) {
            std::filesystem::create_directories((folder_.Path() / file).parent_path());
            morvane::test::WriteWholeFile(folder_.Path() / file, file);
        }
    }
    std::string Root() const { return folder_.Path().generic_string(); }

    morvane::test::ScratchFolder folder_;
};

// The found path uses forward slashes and the names as they are on disk, but keeps "." and ".." as
// written. SRC\\resources\push.ICO becomes src/Resources/Push.ico, with the doubled separator
// reduced to one. BOTH.h gives Both.h because 'B' sorts before 'b'. A file in the place of a
// folder, as in src/resize.h/x, is simply not found.
TEST_F(FileLookupTest, FindsEachComponentWithoutRegardToCaseWhenTheExactNameIsMissing)
{
    struct Case {
        const char* written;
        const char* found;  // relative to the root; null: not found
        bool caseDiffers;
    };
    const Case cases[] = {
        {"src/Resize.h", "src/Resize.h", false},
        {"src\\Resize.h", "src/Resize.h", false},
        {"src/resize.h", "src/Resize.h", true},
        {"SRC\\\\resources\\push.ICO", "src/Resources/Push.ico", true},
        {"src/../include/common/ids.h", "src/../include/Common/IDs.H", true},
        {"src/./res.RC", "src/./res.rc", true},
        {"src/both.h", "src/both.h", false},  // the exact name wins over another case
        {"src/BOTH.h", "src/Both.h", true},   // else the first in sorted order
        {"src/missing.h", nullptr, false},
        {"src/resize.h/x", nullptr, false},
        {"nowhere/resize.h", nullptr, false},
    };
    DiskSourceFiles files;
    for (const Case& c : cases) {
        const std::optional<FoundFile> found = FindFile(files, Root() + "/" + c.written);
        if (c.found == nullptr) {
            EXPECT_FALSE(found.has_value()) << c.written;
            continue;
        }
        ASSERT_TRUE(found.has_value()) << c.written;
        EXPECT_EQ(Root() + "/" + c.found, found->path) << c.written;
        EXPECT_EQ(c.caseDiffers, found->caseDiffers) << c.written;
        // The content is the plain path from SetUp, so "src/.." has to be folded away first:
        // src/../include/Common/IDs.H becomes include/Common/IDs.H.
        EXPECT_EQ(std::filesystem::path(c.found).lexically_normal().generic_string(), found->bytes) << c.written;
    }
}

TEST_F(FileLookupTest, ListingsAreReadOncePerConversion)
{
    DiskSourceFiles files;
    EXPECT_TRUE(FindFile(files, Root() + "/src/RESIZE.h").has_value());
    // The lookup above has already listed src with Resize.h in it. Now that name is gone and
    // resize.H, which would also match, is not in the kept listing.
    std::filesystem::remove(folder_.Path() / "src" / "Resize.h");
    morvane::test::WriteWholeFile(folder_.Path() / "src" / "resize.H", "new");
    // The folder's first listing still holds: a run sees one state of the tree.
    EXPECT_FALSE(FindFile(files, Root() + "/src/RESIZE.h").has_value());
    DiskSourceFiles fresh;
    // A failed lookup falls back to an empty FoundFile, so it shows as a mismatch with "new"
    // instead of reading an empty optional.
    EXPECT_EQ("new", FindFile(fresh, Root() + "/src/RESIZE.h").value_or(FoundFile{}).bytes);
}

TEST_F(FileLookupTest, IncludesFoundUnderAnotherCaseAreReadWithANote)
{
    // Replaces the path text with a real definition, so the string id 7 below proves that the
    // header's content was used, not only that its name was found.
    morvane::test::WriteWholeFile(folder_.Path() / "src" / "Resize.h", "#define DIALOGRESIZE 7\n");
    const std::string script = Root() + "/src/res.rc";
    DiskSourceFiles files;
    const ScriptRecords records = ReadScriptRecords(
        script, "#include \"resize.h\"\n#include \"..\\INCLUDE\\common\\ids.h\"\nSTRINGTABLE { DIALOGRESIZE \"x\" }",
        {}, files);
    ASSERT_EQ(1u, records.strings.size()) << test::Diagnostics(records);
    EXPECT_EQ(7u, records.strings[0].id);
    EXPECT_EQ(Root() + "/src/Resize.h", records.files.at(1));
    EXPECT_EQ(script + ":1:1: note: #include 'resize.h' found as '" + Root() +
                  "/src/Resize.h', whose name differs in letter case\n" + script +
                  ":2:1: note: #include '..\\INCLUDE\\common\\ids.h' found as '" + Root() +
                  "/src/../include/Common/IDs.H', whose name differs in letter case\n",
              test::Diagnostics(records));
}

}  // namespace
}  // namespace morvane::rc
