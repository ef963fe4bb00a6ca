// The dialog a form of a converted project was made from, found again in the
// script, for a view that shows the dialog as Windows makes it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "pipeline/faithful_request.h"
#include "rc/front_end.h"
#include "rc/resource_records.h"

namespace morvane {

// The dialog of the request's scripts whose form is `formFileStem`: the stem
// the faithful conversion gives it, else its name as written (the default
// conversion's); nothing when no dialog has that form. `scriptBytes` holds
// each script's bytes in the request's order.
std::optional<rc::Dialog> DialogOfForm(const FaithfulRequest& request, const std::vector<std::string_view>& scriptBytes,
                                       rc::SourceFiles& files, std::string_view formFileStem);

// The same for a request of one script.
inline std::optional<rc::Dialog> DialogOfForm(const FaithfulRequest& request, std::string_view scriptBytes,
                                              rc::SourceFiles& files, std::string_view formFileStem)
{
    return DialogOfForm(request, std::vector<std::string_view>{scriptBytes}, files, formFileStem);
}

}  // namespace morvane
