// The dialog a form of a converted project was made from, found again in the
// script, for a view that shows the dialog as Windows makes it.
#pragma once

#include <optional>
#include <string_view>

#include "pipeline/faithful_request.h"
#include "rc/front_end.h"
#include "rc/resource_records.h"

namespace morvane {

// The dialog of the request's first script whose form is `formFileStem`: the
// stem the faithful conversion gives it, else its name as written (the
// default conversion's); nothing when no dialog has that form.
std::optional<rc::Dialog> DialogOfForm(const FaithfulRequest& request, std::string_view scriptBytes,
                                       rc::SourceFiles& files, std::string_view formFileStem);

}  // namespace morvane
