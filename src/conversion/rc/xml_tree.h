// A small, forgiving XML reader for project files: elements with their
// attributes and text, entities decoded; comments, processing instructions
// and DOCTYPE skipped. No namespaces or validation. Malformed input gives
// the elements read so far and a message; nothing here throws.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvane::rc {

struct XmlElement {
    std::string name;  // as written, prefix included
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;  // the element's own character data, joined
    std::vector<XmlElement> children;
    std::uint32_t line = 0;

    // The attribute's value, or empty.
    std::string Attribute(std::string_view attributeName) const;
};

struct XmlDocument {
    XmlElement root;    // name empty when there is none
    std::string error;  // empty when the text was well formed as far as it is read
};

// Elements nest at most `maxDepth` deep; deeper ones are an error.
XmlDocument ParseXml(std::string_view text, std::size_t maxDepth = 256);

}  // namespace morvane::rc
