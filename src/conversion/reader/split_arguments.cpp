#include "reader/split_arguments.h"

#include <array>

namespace morvane {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The characters the scan acts on; every other one is passed over.
constexpr auto kActiveCharacters = [] {
    std::array<bool, 256> active{};
    for (const unsigned char c : std::string_view("\"\t,\r\n")) {
        active[c] = true;
    }
    return active;
}();

}  // namespace

std::size_t SplitArgumentFields(std::string_view text, ArgumentFields& fields)
{
    fields.fill(std::string_view());
    if (text.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
        text.remove_prefix(kUtf8Mark.size());
    }

    // A field runs from its start to the separator that ends it, or to the
    // first line end that was cut out of it, whichever comes first: the
    // splitter works in place on a C string, so a cut line end hides the
    // rest of its field.
    std::size_t count = 0;
    std::size_t start = 0;
    std::size_t cut = std::string_view::npos;
    const auto closeField = [&](std::size_t end) {
        fields[count++] = CleanArgumentField(text.substr(start, (cut < end ? cut : end) - start));
    };

    bool insideQuotes = false;
    bool tabSeen = false;
    std::size_t i = 0;
    for (; i < text.size() && count + 1 < kMaxArgumentFields; ++i) {
        const char c = text[i];
        if (!kActiveCharacters[static_cast<unsigned char>(c)]) {
            continue;
        }
        if (c == '"') {
            insideQuotes = !insideQuotes;
        } else if (c == '\t' || (c == ',' && !insideQuotes)) {
            tabSeen = tabSeen || c == '\t';
            closeField(i);
            start = i + 1;
            cut = std::string_view::npos;
        } else if ((c == '\r' || c == '\n') && (!insideQuotes || tabSeen) && cut == std::string_view::npos) {
            cut = i;
        }
    }
    // Once the last field has started, the rest of the text stays in it as it is.
    closeField(text.size());
    return count;
}

std::string_view CleanArgumentField(std::string_view field)
{
    const auto first = field.find_first_not_of(' ');
    field.remove_prefix(first == std::string_view::npos ? field.size() : first);
    if (!field.empty() && field.front() == '"' && field.back() == '"') {
        field.remove_prefix(1);
        if (!field.empty()) {
            field.remove_suffix(1);
        }
    }
    return field;
}

}  // namespace morvane
