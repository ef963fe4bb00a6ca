// A small well-formedness check for the XML files a conversion writes (forms
// and Qt Creator settings): valid UTF-8 without characters XML forbids, one
// root element, tags nested and closed, attributes quoted, references known.
// No DTD, no namespaces: the generated files use neither.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::test {

namespace xml_detail {

// The first byte offset where the text stops being UTF-8 of characters XML
// allows, or npos.
inline std::size_t FirstBadCharacter(std::string_view text)
{
    std::size_t i = 0;
    // Each pass decodes one whole character and checks it, so i stands on a lead byte at the top
    // of the loop and a returned offset names the start of the bad sequence, not the byte inside
    // it that failed.
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            // The lead byte gives the sequence length and the top bits of the code point. C0 and
            // C1 are left out because they could only start overlong forms, and F5 and above
            // because they would pass 10FFFF; a continuation byte in lead position ends in the
            // last branch.
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return i;
        }
        // A sequence cut off by the end of the text is caught here, before the loop below reads
        // its continuation bytes.
        if (i + length > text.size()) {
            return i;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return i;
            }
            // Each continuation byte adds six bits: for E2 82 AC the code goes from 2 to 0x82 to
            // 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        // Two-byte forms need no test, since the lead range already excludes their overlong ones.
        // E0 80 80 would decode to 0 and is rejected here.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        // The lead byte alone can't settle the upper limit: F4 90 80 80 has an accepted lead but
        // decodes to 0x110000.
        const bool forbidden = (code < 0x20 && code != '\t' && code != '\n' && code != '\r') ||
                               (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF ||
                               code > 0x10FFFF;
        if (overlong || forbidden) {
            return i;
        }
        i += length;
    }
    return std::string_view::npos;
}

// A recursive-descent style scanner over one cursor, pos_. The parsing methods return an empty
// string on success, with the cursor just past what they read, or a message that callers pass up
// unchanged. Nothing resets the cursor, so a Checker serves for one call of Problem.
class Checker {
public:
    explicit Checker(std::string_view text) : text_(text) {}

    std::string Problem()
    {
        // The whole text is checked first, so the later steps can work byte by byte and need not
        // decode anything.
        if (const std::size_t bad = FirstBadCharacter(text_); bad != std::string_view::npos) {
            return At(bad, "invalid or forbidden character");
        }
        if (Starts("<?xml") && !SkipPast("?>")) {
            return At(pos_, "unterminated XML declaration");
        }
        if (std::string problem = Misc(true); !problem.empty()) {
            return problem;
        }
        // Element relies on this test: it must start at a start tag. On empty text, for instance,
        // it would reach its end-of-text branch and call back() on an empty stack. Comments and
        // processing instructions are already consumed by Misc.
        if (!Starts("<") || Starts("</") || Starts("<!")) {
            return At(pos_, "no root element");
        }
        if (std::string problem = Element(); !problem.empty()) {
            return problem;
        }
        if (std::string problem = Misc(false); !problem.empty()) {
            return problem;
        }
        // Misc stops without an error at whatever it doesn't recognise, so a second root or stray
        // text shows up only as a cursor short of the end.
        return pos_ == text_.size() ? std::string() : At(pos_, "content after the root element");
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool IsNameStart(char c)
    {
        // Any byte of a multi-byte character counts as a name character, which keeps non-ASCII
        // names whole without decoding them.
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
               static_cast<unsigned char>(c) >= 0x80;
    }
    static bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

    std::string At(std::size_t where, const std::string& what) const
    {
        return what + " at byte " + std::to_string(where);
    }
    // The cursor may equal the text size, where this is simply false for a non-empty prefix;
    // beyond it, substr would throw.
    bool Starts(std::string_view prefix) const { return text_.substr(pos_).substr(0, prefix.size()) == prefix; }
    // On failure the cursor stays put, so the caller's message points at the opening of the
    // unterminated construct.
    bool SkipPast(std::string_view end)
    {
        const std::size_t found = text_.find(end, pos_);
        if (found == std::string_view::npos) {
            return false;
        }
        pos_ = found + end.size();
        return true;
    }
    void SkipSpaces()
    {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) {
            ++pos_;
        }
    }
    // An empty result means no name starts here, and the cursor has not moved.
    std::string Name()
    {
        const std::size_t start = pos_;
        if (pos_ >= text_.size() || !IsNameStart(text_[pos_])) {
            return {};
        }
        while (pos_ < text_.size() && IsNameChar(text_[pos_])) {
            ++pos_;
        }
        return std::string(text_.substr(start, pos_ - start));
    }
    // Comments, processing instructions and blanks around the root; a
    // document type only before it.
    std::string Misc(bool beforeRoot)
    {
        for (;;) {
            SkipSpaces();
            if (Starts("<!--")) {
                if (!SkipPast("-->")) {
                    return At(pos_, "unterminated comment");
                }
            } else if (Starts("<?")) {
                if (!SkipPast("?>")) {
                    return At(pos_, "unterminated processing instruction");
                }
            } else if (beforeRoot && Starts("<!DOCTYPE")) {
                // A document type without an internal subset: all the settings file has.
                const std::size_t close = text_.find('>', pos_);
                // Looking for '[' only before the first '>' is enough: in <!DOCTYPE a [<!ELEMENT b
                // ANY>]> that '>' lies inside the subset, after the bracket.
                if (close == std::string_view::npos ||
                    text_.substr(pos_, close - pos_).find('[') != std::string_view::npos) {
                    return At(pos_, "unsupported document type declaration");
                }
                pos_ = close + 1;
            } else {
                return {};
            }
        }
    }
    // At '&': one of the five entities or a character reference.
    std::string Reference()
    {
        const std::size_t end = text_.find(';', pos_);
        if (end == std::string_view::npos) {
            return At(pos_, "unterminated reference");
        }
        const std::string_view body = text_.substr(pos_ + 1, end - pos_ - 1);
        bool known = body == "amp" || body == "lt" || body == "gt" || body == "quot" || body == "apos";
        // The size test protects body[1]. For &#x41; the body is "#x41" and the digits are "41";
        // &#x; leaves no digits and stays unknown.
        if (!known && body.size() > 1 && body[0] == '#') {
            const bool hex = body[1] == 'x';
            const std::string_view digits = body.substr(hex ? 2 : 1);
            known = !digits.empty() &&
                    digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") == std::string_view::npos;
        }
        if (!known) {
            return At(pos_, "unknown reference &" + std::string(body) + ";");
        }
        pos_ = end + 1;
        return {};
    }
    // Expects the cursor at '<'. The flag empty is set only on success, and tells Element whether
    // an end tag must follow.
    std::string StartTag(std::string& name, bool& empty)
    {
        ++pos_;  // '<'
        name = Name();
        if (name.empty()) {
            return At(pos_, "element without a name");
        }
        std::vector<std::string> attributes;
        for (;;) {
            const std::size_t before = pos_;
            SkipSpaces();
            if (Starts("/>")) {
                pos_ += 2;
                empty = true;
                return {};
            }
            if (Starts(">")) {
                ++pos_;
                empty = false;
                return {};
            }
            // Tested after both tag endings, which need no blank before them. In <a b="1"c="2">
            // the cursor still stands at c after SkipSpaces, so the missing blank is noticed.
            if (pos_ == before) {
                return At(pos_, "attribute not separated by a blank in <" + name + ">");
            }
            const std::string attribute = Name();
            if (attribute.empty()) {
                return At(pos_, "bad attribute in <" + name + ">");
            }
            for (const std::string& seen : attributes) {
                if (seen == attribute) {
                    return At(pos_, "attribute " + attribute + " repeated");
                }
            }
            attributes.push_back(attribute);
            SkipSpaces();
            if (!Starts("=")) {
                return At(pos_, "attribute " + attribute + " without a value");
            }
            ++pos_;
            SkipSpaces();
            if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) {
                return At(pos_, "attribute " + attribute + " not quoted");
            }
            // Only the same quote character closes the value, so the other kind may appear inside
            // it.
            const char quote = text_[pos_++];
            while (pos_ < text_.size() && text_[pos_] != quote) {
                if (text_[pos_] == '<') {
                    return At(pos_, "'<' in attribute " + attribute);
                }
                if (text_[pos_] == '&') {
                    // Reference moves past the ';' itself, so this branch must not advance the
                    // cursor again.
                    if (std::string problem = Reference(); !problem.empty()) {
                        return problem;
                    }
                } else {
                    ++pos_;
                }
            }
            if (pos_ >= text_.size()) {
                return At(pos_, "unterminated attribute " + attribute);
            }
            ++pos_;
        }
    }
    // Nesting is kept in a stack of open names rather than by recursion, so deep documents don't
    // use up the call stack. The loop tests at its end because the stack is empty until the root
    // is read; <root/> pushes nothing and finishes after one pass.
    std::string Element()
    {
        std::vector<std::string> open;
        do {
            // The longer openings must be tested before the plain "<", which would otherwise take
            // them for start tags without a name.
            if (Starts("</")) {
                pos_ += 2;
                const std::string name = Name();
                SkipSpaces();
                // The end tag must match the innermost open element: in <a><b></a> the top is b,
                // so </a> is reported. Blanks are allowed before '>' but not after "</".
                if (open.empty() || name != open.back() || !Starts(">")) {
                    return At(pos_,
                              "end tag </" + name + "> does not close <" + (open.empty() ? "" : open.back()) + ">");
                }
                ++pos_;
                open.pop_back();
            } else if (Starts("<!--")) {
                if (!SkipPast("-->")) {
                    return At(pos_, "unterminated comment");
                }
            } else if (Starts("<![CDATA[")) {
                if (!SkipPast("]]>")) {
                    return At(pos_, "unterminated CDATA section");
                }
            } else if (Starts("<?")) {
                if (!SkipPast("?>")) {
                    return At(pos_, "unterminated processing instruction");
                }
            } else if (Starts("<")) {
                std::string name;
                bool empty = false;
                if (std::string problem = StartTag(name, empty); !problem.empty()) {
                    return problem;
                }
                if (!empty) {
                    open.push_back(name);
                }
            } else if (Starts("&")) {
                if (std::string problem = Reference(); !problem.empty()) {
                    return problem;
                }
            } else if (Starts("]]>")) {
                // XML forbids this sequence in character data; the end of a real CDATA section has
                // been consumed above.
                return At(pos_, "']]>' in text");
            } else if (pos_ < text_.size()) {
                ++pos_;
            } else {
                // The stack can't be empty here, because the first pass starts at '<' and the loop
                // goes on only while something is open.
                return At(pos_, "unclosed element <" + open.back() + ">");
            }
        } while (!open.empty());
        return {};
    }

    // Only a view: the caller's text must outlive the Checker.
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace xml_detail

// Empty when the text is a well-formed document; otherwise what is wrong and where.
inline std::string XmlProblem(std::string_view text)
{
    // A fresh Checker for each call starts at byte 0, and the returned message owns its text, so
    // it may outlive the argument.
    return xml_detail::Checker(text).Problem();
}

}  // namespace morvane::test
