// Whether an XML file a conversion writes (a form, the Qt Creator settings)
// is well-formed, as libxml2 judges it. The tests and the fuzz target both
// check with it, so it needs libxml2 alone.
#pragma once

#include <string>
#include <string_view>

namespace morvane::test {

// Empty when the text is a well-formed XML document; otherwise libxml2's
// first error, with its line.
std::string XmlProblem(std::string_view text);

}  // namespace morvane::test
