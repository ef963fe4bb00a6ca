// Writes a Qt Linguist .ts file: per context, each source text with its
// translation, or marked unfinished where the script gives none.
#pragma once

#include <string>
#include <vector>

namespace morvane::appres {

struct TranslationMessage {
    std::string source;
    std::string comment;  // the tr() disambiguation, empty for none
    std::string translation;
    bool finished = false;
};

struct TranslationContext {
    std::string name;
    std::vector<TranslationMessage> messages;
};

// `language` and `sourceLanguage` as locale names ("de", "en"); an empty
// source language is left out.
std::string TsText(const std::string& language, const std::string& sourceLanguage,
                   const std::vector<TranslationContext>& contexts);

}  // namespace morvane::appres
