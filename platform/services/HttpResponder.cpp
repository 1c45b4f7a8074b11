/*
 * Keeps a table from URL to scripted answer, which the setters fill and Find reads.
 */
#include "platform/services/HttpResponder.h"

#include <map>

namespace eng {
namespace {
std::map<std::string, HttpScript> g_scripts;
}

void HttpResponder::Ok(const std::string& url, long status, std::string body) {
    // A new script for the same URL replaces the earlier one, whatever its kind.
    g_scripts[url] = HttpScript{HttpScript::Kind::Ok, status, std::move(body), {}, 0};
}
void HttpResponder::Fail(const std::string& url, std::string error) {
    g_scripts[url] = HttpScript{HttpScript::Kind::Fail, 0, {}, std::move(error), 0};
}
void HttpResponder::Slow(const std::string& url, double seconds, long status, std::string body) {
    g_scripts[url] = HttpScript{HttpScript::Kind::Slow, status, std::move(body), {}, seconds};
}
void HttpResponder::Hang(const std::string& url) {
    g_scripts[url] = HttpScript{HttpScript::Kind::Hang, 0, {}, {}, 0};
}
void HttpResponder::Remove(const std::string& url) {
    g_scripts.erase(url);
}
void HttpResponder::Clear() {
    g_scripts.clear();
}
std::optional<HttpScript> HttpResponder::Find(const std::string& url) {
    auto it = g_scripts.find(url);
    if (it == g_scripts.end()) return std::nullopt;
    return it->second;
}

}  // namespace eng
