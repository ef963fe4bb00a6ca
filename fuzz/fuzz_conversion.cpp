// Feeds arbitrary bytes through both conversions with the files kept in
// memory: the default one (decoding, reading, the mirror script, the style
// pass and every Qt file) and the faithful one (the front end with a few
// headers in memory, then every form, class and project file), and checks
// that each XML file written is well-formed. The same bytes are also read as
// a Visual Studio project file, which imports itself and a props file.
#include <libxml/parser.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "conversion/support/fuzz_input.h"
#include "conversion/support/well_formed_xml.h"

namespace {

class DiscardingSink : public morvane::ConversionSink {
public:
    void ShowMessage(const std::string&, morvane::MessageKind) override {}
    void SendDiagnostic(const std::string&) override {}
};

void RequireWellFormed(const std::string& name, const std::string& content)
{
    // The main window form and the settings files rarely change between
    // inputs; the same bytes parse the same way, so the hashes of a few
    // recent texts are remembered and those texts are not parsed again.
    // Nothing is allocated for them: memory kept from one input to the next
    // makes libFuzzer run the input a second time, looking for a leak.
    static std::array<std::size_t, 16> checked{};
    static std::size_t oldest = 0;
    const std::size_t hash = std::hash<std::string>{}(content);
    if (std::find(checked.begin(), checked.end(), hash) != checked.end()) {
        return;
    }
    const std::string problem = morvane::test::XmlProblem(content);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s is not well-formed: %s\n", name.c_str(), problem.c_str());
        std::abort();
    }
    checked[oldest] = hash;
    oldest = (oldest + 1) % checked.size();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    xmlInitParser();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DiscardingSink sink;
    morvane::test::FuzzOutput output;
    morvane::test::RunFuzzInput(std::string_view(reinterpret_cast<const char*>(data), size), sink, output);
    for (const morvane::MemoryFolder* writtenFolder : {&output.defaultFolder, &output.faithfulFolder}) {
        for (const auto& [name, content] : writtenFolder->files) {
            if (morvane::test::IsXmlOutput(name)) {
                RequireWellFormed(name, content);
            }
        }
    }
    return 0;
}
