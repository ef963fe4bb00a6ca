#include "reader/split_arguments.h"

namespace morvane {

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
