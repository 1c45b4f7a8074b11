#pragma once
// MD5 digests (through OpenSSL's EVP interface). Used for identifiers such as
// the hashed test-device id, never for anything that needs to be secure.
#include <string>
#include <string_view>

namespace eng {

// The MD5 digest of the bytes as 32 lower-case hex digits; empty only when the
// digest could not be computed.
std::string Md5Hex(std::string_view bytes);

}  // namespace eng
