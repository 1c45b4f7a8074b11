/*
 * Checks the size first, then follows bracket depth in one pass without recursion, so ParseBounded
 * can turn a text away before parsing it.
 */
#include "platform/JsonParse.h"

namespace eng::json {

std::string RefusalOf(std::string_view text) {
    if (text.size() > kMaxTextBytes)
        return "JSON text of " + std::to_string(text.size()) + " bytes is too long";
    // Brackets inside strings do not count; an escaped quote does not end one.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); i++) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                i++;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The 128th open level passes; the 129th is refused.
            if (++depth > kMaxNesting)
                return "JSON text nests deeper than " + std::to_string(kMaxNesting) + " levels";
        } else if (c == ']' || c == '}') {
            // Stray closers can take depth below zero; the parser rejects such text itself.
            depth--;
        }
    }
    return {};
}

}  // namespace eng::json
