/*
 * Derives an upper-case MD5 id from the device's Android id. The text is first reduced to one byte
 * per UTF-16 unit, with '?' for what ASCII cannot hold, and the hash is taken over those bytes, so
 * different non-ASCII texts can give the same hash.
 */
#include "ads/adapters/DeviceUtility.h"

#include <cctype>

#include "platform/Md5.h"
#include "platform/services/DeviceProfile.h"

namespace VelaToolKit {
namespace {

// Length of the well-formed UTF-8 sequence at s[i] and its code point, or 0.
size_t Decode(std::string_view s, size_t i, char32_t& cp) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = byte(0);
    size_t n;
    if (c < 0x80) {
        cp = c;
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        // Lead bytes 0xC0 and 0xC1 could only begin overlong forms, so the range starts at 0xC2.
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; k++) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (byte(k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

}  // namespace

std::string DeviceUtility::GetTestDeviceId() {
    std::string id = CalculateMD5Hash(GetAndroidId());
    // The cast matters: toupper is undefined for negative char values.
    for (char& c : id) c = char(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

std::string DeviceUtility::GetAndroidId() {
    if (!eng::DeviceProfile::IsAndroid()) return {};
    return eng::DeviceProfile::DeviceId();
}

std::string DeviceUtility::GetASCIIBytes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const size_t n = Decode(text, i, cp);
        if (n == 0) {
            out.push_back('?');
            // Only one byte is skipped, so decoding resumes at the very next byte.
            i++;
            continue;
        }
        if (cp < 0x80)
            out.push_back(char(cp));
        else
            out.append(cp >= 0x10000 ? 2 : 1, '?');  // a surrogate pair is two units
        i += n;
    }
    return out;
}

std::string DeviceUtility::CalculateMD5Hash(std::string_view input) {
    return eng::Md5Hex(GetASCIIBytes(input));
}

}  // namespace VelaToolKit
