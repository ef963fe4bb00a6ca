/*
 * Maps a Windows language id to a locale name by looking in two tables. LocaleName splits the id
 * into its primary language and sublanguage, tries the pair in kFullNames, and falls back to the
 * primary language alone in kLanguages. The order matters, because a primary language found in the
 * first table is also in the second, under a more general name.
 */
#include "appres/language_names.h"

namespace morvane::appres {

namespace {

// The primary language is the low ten bits of the id, as PrimaryLanguage cuts them out.
struct LanguageName {
    unsigned primary;
    const char* name;
};

// Primary language -> ISO 639 code.
const LanguageName kLanguages[] = {
    {0x01, "ar"}, {0x02, "bg"}, {0x03, "ca"},  {0x04, "zh"},  {0x05, "cs"},  {0x06, "da"},  {0x07, "de"}, {0x08, "el"},
    {0x09, "en"}, {0x0a, "es"}, {0x0b, "fi"},  {0x0c, "fr"},  {0x0d, "he"},  {0x0e, "hu"},  {0x0f, "is"}, {0x10, "it"},
    {0x11, "ja"}, {0x12, "ko"}, {0x13, "nl"},  {0x14, "nb"},  {0x15, "pl"},  {0x16, "pt"},  {0x17, "rm"}, {0x18, "ro"},
    {0x19, "ru"}, {0x1a, "hr"}, {0x1b, "sk"},  {0x1c, "sq"},  {0x1d, "sv"},  {0x1e, "th"},  {0x1f, "tr"}, {0x20, "ur"},
    {0x21, "id"}, {0x22, "uk"}, {0x23, "be"},  {0x24, "sl"},  {0x25, "et"},  {0x26, "lv"},  {0x27, "lt"}, {0x28, "tg"},
    {0x29, "fa"}, {0x2a, "vi"}, {0x2b, "hy"},  {0x2c, "az"},  {0x2d, "eu"},  {0x2f, "mk"},  {0x32, "tn"}, {0x36, "af"},
    {0x37, "ka"}, {0x38, "fo"}, {0x39, "hi"},  {0x3a, "mt"},  {0x3c, "ga"},  {0x3e, "ms"},  {0x3f, "kk"}, {0x40, "ky"},
    {0x41, "sw"}, {0x42, "tk"}, {0x43, "uz"},  {0x44, "tt"},  {0x45, "bn"},  {0x46, "pa"},  {0x47, "gu"}, {0x48, "or"},
    {0x49, "ta"}, {0x4a, "te"}, {0x4b, "kn"},  {0x4c, "ml"},  {0x4d, "as"},  {0x4e, "mr"},  {0x4f, "sa"}, {0x50, "mn"},
    {0x52, "cy"}, {0x53, "km"}, {0x54, "lo"},  {0x56, "gl"},  {0x57, "kok"}, {0x5a, "syr"}, {0x5b, "si"}, {0x5e, "am"},
    {0x61, "ne"}, {0x62, "fy"}, {0x63, "ps"},  {0x64, "fil"}, {0x68, "ha"},  {0x6a, "yo"},  {0x6d, "ba"}, {0x6e, "lb"},
    {0x6f, "kl"}, {0x70, "ig"}, {0x78, "ii"},  {0x7e, "br"},  {0x80, "ug"},  {0x81, "mi"},  {0x82, "oc"}, {0x83, "co"},
    {0x87, "rw"}, {0x88, "wo"}, {0x92, "ckb"},
};

// The sublanguage is what SubLanguage gives, the bits above the low ten. Both numbers must match.
struct FullLanguageName {
    unsigned primary;
    unsigned sub;
    const char* name;
};

// Where the country decides what people read, the whole id names the locale.
const FullLanguageName kFullNames[] = {
    {0x04, 0x01, "zh_TW"}, {0x04, 0x02, "zh_CN"}, {0x04, 0x03, "zh_HK"}, {0x04, 0x04, "zh_SG"}, {0x04, 0x05, "zh_MO"},
    {0x14, 0x02, "nn"},    {0x16, 0x01, "pt_BR"}, {0x16, 0x02, "pt_PT"}, {0x1a, 0x02, "sr"},    {0x1a, 0x03, "sr"},
    {0x1a, 0x05, "bs"},    {0x1a, 0x06, "sr"},    {0x1a, 0x07, "sr"},    {0x1a, 0x08, "bs"},    {0x1a, 0x09, "sr"},
};

}  // namespace

// 0x0804 splits into primary 0x04 and sub 2 and gives "zh_CN"; 0x0C07, primary 0x07 and sub 3, has
// no full entry and gives "de". Neutral ids are in neither table and give nothing.
std::optional<std::string> LocaleName(rc::LanguageId id)
{
    const unsigned primary = PrimaryLanguage(id);
    const unsigned sub = SubLanguage(id);
    for (const FullLanguageName& entry : kFullNames) {
        if (entry.primary == primary && entry.sub == sub) {
            return entry.name;
        }
    }
    // Primary 0x1a is shared by several languages: the pairs listed above are Serbian or Bosnian,
    // and any other sublanguage ends here as "hr".
    for (const LanguageName& entry : kLanguages) {
        if (entry.primary == primary) {
            return entry.name;
        }
    }
    return std::nullopt;
}

}  // namespace morvane::appres
