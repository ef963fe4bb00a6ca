// Feeds arbitrary bytes through the whole conversion (decoding, reading, the
// mirror script, the style pass and every Qt file) with the files kept in
// memory, and checks that each XML file written is well-formed.
#include <libxml/parser.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "forms/output_driver.h"
#include "forms/output_file.h"
#include "reader/mirror_script.h"
#include "reader/script_reader.h"
#include "reader/style_flags.h"

namespace {

class DiscardingSink : public morvane::ConversionSink {
public:
    void ShowMessage(const std::string&, morvane::MessageKind) override {}
    void SendDiagnostic(const std::string&) override {}
};

bool EndsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

void RequireWellFormed(const std::string& path, const std::string& content)
{
    // The main window form and the settings file rarely change between
    // inputs; the same bytes parse the same way, so a few recent texts are
    // remembered and not parsed again.
    static std::set<std::string> checked;
    if (checked.count(content) != 0) {
        return;
    }
    xmlDocPtr document = xmlReadMemory(content.data(), static_cast<int>(content.size()), path.c_str(), nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (document == nullptr) {
        std::abort();
    }
    xmlFreeDoc(document);
    if (checked.size() >= 16) {
        checked.clear();
    }
    checked.insert(content);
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
    morvane::DialogList dialogs;
    morvane::ReadResourceText(std::string_view(reinterpret_cast<const char*>(data), size), dialogs, sink);

    std::map<std::string, std::string> files;
    morvane::OutputTarget target{"", "/fuzz/", sink};
    target.memoryFiles = &files;
    morvane::WriteMirrorScript(target, "Fuzz", dialogs);
    morvane::DecodeControlStyles(dialogs, sink);
    morvane::WriteQtOutput(target, "Fuzz", dialogs);

    for (const auto& [path, content] : files) {
        if (EndsWith(path, ".ui") || EndsWith(path, ".pro.user")) {
            RequireWellFormed(path, content);
        }
    }
    return 0;
}
