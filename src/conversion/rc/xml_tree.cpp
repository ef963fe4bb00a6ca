/*
 * Builds a tree of elements from XML text in one forward pass. Read takes turns between character
 * data and the markup that follows it, keeping the elements not yet closed on a stack. An element
 * is moved into its parent, or becomes the root, only when it ends, so the tree grows from the
 * inside out. The reading methods share the position, the line counter and the error text, and a
 * non-empty error ends the loop. Elements still open at that point are attached all the same,
 * which is how broken input yields a partial tree.
 */
#include "rc/xml_tree.h"

#include "rc/source_text.h"

namespace morvane::rc {

namespace {

// Names are defined by what ends them, so a prefix colon, dots, hyphens and the bytes of UTF-8
// characters all pass unchecked.
bool IsNameChar(char c)
{
    return c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '>' && c != '/' && c != '=' && c != '<' &&
           c != '"' && c != '\'';
}

// &amp; &lt; &gt; &quot; &apos; and numeric references; others stay as written.
std::string Decode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t end = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
        // The longest useful reference, &#x10FFFF;, has its semicolon 9 places after the
        // ampersand. A bare ampersand with a semicolon much further on is therefore plain text.
        if (end == std::string_view::npos || end - i > 10) {
            out += text[i];
            continue;
        }
        const std::string_view entity = text.substr(i + 1, end - i - 1);
        // Zero stands for "not recognised", so &#0; stays as written too.
        std::uint32_t code = 0;
        if (entity == "amp") {
            code = '&';
        } else if (entity == "lt") {
            code = '<';
        } else if (entity == "gt") {
            code = '>';
        } else if (entity == "quot") {
            code = '"';
        } else if (entity == "apos") {
            code = '\'';
        } else if (entity.size() > 1 && entity[0] == '#') {
            const bool hex = entity[1] == 'x' || entity[1] == 'X';
            const std::string_view digits = entity.substr(hex ? 2 : 1);
            for (const char c : digits) {
                const int digit = c >= '0' && c <= '9'          ? c - '0'
                                  : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                                  : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                : -1;
                // The range is tested before each multiplication, which keeps the product within
                // 32 bits however many digits follow. For &#x41; the code goes 4, then 4 * 16 + 1
                // = 65, the letter A.
                if (digit < 0 || code > 0x10FFFF) {
                    code = 0;
                    break;
                }
                code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
            }
        }
        // The last digit can still push the code past the limit, hence the second test. Only the
        // ampersand is copied here; the following turns copy the rest as ordinary text.
        if (code == 0 || code > 0x10FFFF) {
            out += text[i];
            continue;
        }
        AppendUtf8(out, code);
        // Leaves i on the semicolon, which the loop then steps over. Decoded characters are not
        // scanned again, so &amp;lt; becomes &lt; and not a bracket.
        i = end;
    }
    return out;
}

// Good for a single Read, since position, line and error are not reset. The text is only viewed
// and must outlive the reader.
class Reader {
public:
    Reader(std::string_view text, std::size_t maxDepth) : text_(text), maxDepth_(maxDepth) {}

    XmlDocument Read()
    {
        XmlDocument document;
        std::vector<XmlElement> open;
        while (pos_ < text_.size() && error_.empty()) {
            const std::size_t lt = text_.find('<', pos_);
            const std::size_t textEnd = lt == std::string_view::npos ? text_.size() : lt;
            // Character data outside the root element is dropped.
            if (!open.empty()) {
                open.back().text += Decode(text_.substr(pos_, textEnd - pos_));
            }
            Advance(textEnd);
            if (lt == std::string_view::npos) {
                break;
            }
            // These have to be tried before Tag, which would take "!--" or "?xml" for an element
            // name.
            if (Skip("<!--", "-->") || Skip("<?", "?>") || Skip("<!DOCTYPE", ">")) {
                continue;
            }
            if (text_.compare(pos_, 9, "<![CDATA[") == 0) {
                const std::size_t end = text_.find("]]>", pos_);
                const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
                if (!open.empty()) {
                    // CDATA is appended without Decode, so an &amp; inside it keeps its five
                    // characters. The 9 is the length of the opening mark; without a closing mark
                    // the section runs to the end of the text.
                    open.back().text += text_.substr(pos_ + 9, stop - pos_ - 9);
                }
                Advance(end == std::string_view::npos ? text_.size() : end + 3);
                continue;
            }
            if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
                Close(open, document);
                continue;
            }
            XmlElement element;
            // Taken before Tag runs, because attributes may spread over several lines and the
            // element should carry the line of its '<'.
            element.line = line_;
            const bool selfClosing = Tag(element);
            if (!error_.empty()) {
                break;
            }
            if (selfClosing) {
                Attach(std::move(element), open, document);
            } else if (open.size() >= maxDepth_) {
                error_ = "elements nested too deeply";
            } else {
                open.push_back(std::move(element));
            }
        }
        if (error_.empty() && !open.empty()) {
            error_ = "element <" + open.back().name + "> is not closed";
        }
        // Goes from the innermost element outwards. Each one is popped before Attach is called, so
        // that the back of the stack is its parent.
        while (!open.empty()) {
            XmlElement last = std::move(open.back());
            open.pop_back();
            Attach(std::move(last), open, document);
        }
        // The line is the one where reading stopped; for an element that is never closed, that is
        // the end of the text and not its start tag.
        document.error = error_.empty() ? std::string() : "line " + std::to_string(line_) + ": " + error_;
        return document;
    }

private:
    // Counts line feeds on the way, so any stretch that may contain one must be passed through
    // here. Code that moves pos_ directly steps only over characters that cannot be line feeds.
    void Advance(std::size_t to)
    {
        for (; pos_ < to && pos_ < text_.size(); ++pos_) {
            line_ += text_[pos_] == '\n' ? 1 : 0;
        }
    }

    bool Skip(std::string_view open, std::string_view close)
    {
        if (text_.compare(pos_, open.size(), open) != 0) {
            return false;
        }
        // The search starts behind the opening mark, so the dashes of "<!-->" do not serve as both
        // ends of a comment.
        const std::size_t end = text_.find(close, pos_ + open.size());
        Advance(end == std::string_view::npos ? text_.size() : end + close.size());
        return true;
    }

    // Only the first top-level element becomes the root; later ones are discarded. An empty name
    // can mean "no root yet" because Tag rejects elements without a name.
    static void Attach(XmlElement element, std::vector<XmlElement>& open, XmlDocument& document)
    {
        if (!open.empty()) {
            open.back().children.push_back(std::move(element));
        } else if (document.root.name.empty()) {
            document.root = std::move(element);
        }
    }

    // A closing tag must match the innermost open element. On a mismatch nothing is popped, and
    // Read attaches what is open.
    void Close(std::vector<XmlElement>& open, XmlDocument& document)
    {
        const std::size_t end = text_.find('>', pos_);
        const std::string name(text_.substr(pos_ + 2, (end == std::string_view::npos ? text_.size() : end) - pos_ - 2));
        Advance(end == std::string_view::npos ? text_.size() : end + 1);
        std::string trimmed = name;
        // Allows blanks before the bracket: "</item >" closes item.
        while (!trimmed.empty() && !IsNameChar(trimmed.back())) {
            trimmed.pop_back();
        }
        if (open.empty() || open.back().name != trimmed) {
            error_ = "</" + trimmed + "> does not close an open element";
            return;
        }
        XmlElement element = std::move(open.back());
        open.pop_back();
        Attach(std::move(element), open, document);
    }

    void Blanks()
    {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' || text_[pos_] == '\n')) {
            Advance(pos_ + 1);
        }
    }

    std::string Name()
    {
        const std::size_t begin = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_])) {
            ++pos_;
        }
        return std::string(text_.substr(begin, pos_ - begin));
    }

    // Reads "<name attr='v' ...>" or "... />"; true for the latter.
    bool Tag(XmlElement& element)
    {
        // A false result means either an element with content or an error, so the caller has to
        // look at error_ before using it.
        ++pos_;
        element.name = Name();
        if (element.name.empty()) {
            error_ = "'<' without an element name";
            return false;
        }
        while (true) {
            Blanks();
            if (pos_ >= text_.size()) {
                error_ = "<" + element.name + "> is cut off";
                return false;
            }
            if (text_[pos_] == '>') {
                ++pos_;
                return false;
            }
            if (text_.compare(pos_, 2, "/>") == 0) {
                pos_ += 2;
                return true;
            }
            const std::string attribute = Name();
            Blanks();
            // A slash not followed by '>' also ends up here, because Name returns an empty string
            // for it. Attributes without a value are refused.
            if (attribute.empty() || pos_ >= text_.size() || text_[pos_] != '=') {
                error_ = "malformed attribute in <" + element.name + ">";
                return false;
            }
            ++pos_;
            Blanks();
            const char quote = pos_ < text_.size() ? text_[pos_] : '\0';
            const std::size_t end =
                quote == '"' || quote == '\'' ? text_.find(quote, pos_ + 1) : std::string_view::npos;
            if (end == std::string_view::npos) {
                error_ = "attribute " + attribute + " of <" + element.name + "> is not quoted";
                return false;
            }
            // The value may contain '>' and line breaks, which is why Advance and not a plain
            // assignment moves past it.
            element.attributes.emplace_back(attribute, Decode(text_.substr(pos_ + 1, end - pos_ - 1)));
            Advance(end + 1);
        }
    }

    std::string_view text_;
    std::size_t maxDepth_;
    std::size_t pos_ = 0;
    std::uint32_t line_ = 1;
    std::string error_;
};

}  // namespace

// The match is exact, and the first of several equal names wins. A missing attribute cannot be
// told from an empty one.
std::string XmlElement::Attribute(std::string_view attributeName) const
{
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) {
            return value;
        }
    }
    return {};
}

// The tree holds copies, so the text need only live for the call. Empty input gives no error and
// no root name, so a caller that needs a root must test both.
XmlDocument ParseXml(std::string_view text, std::size_t maxDepth)
{
    return Reader(text, maxDepth).Read();
}

}  // namespace morvane::rc
