#pragma once
// Scripted answers for URLs, for tests and the scenario runner: a scripted URL
// is answered by HttpClient without opening a socket.
#include <optional>
#include <string>

namespace eng {

struct HttpScript {
    enum class Kind { Ok, Fail, Slow, Hang };
    Kind kind = Kind::Ok;
    long status = 200;
    std::string body;
    std::string error;  // Fail: the error text
    double delay = 0;   // Slow: real seconds before the answer
};

class HttpResponder {
  public:
    // Answers with this status and body (a status of 400 or more is an HTTP error).
    static void Ok(const std::string& url, long status, std::string body);
    // Fails as a connection error with this text.
    static void Fail(const std::string& url,
                     std::string error = "Cannot connect to destination host");
    // Answers like Ok, but only once this many real seconds have passed.
    static void Slow(const std::string& url, double seconds, long status, std::string body);
    // Never answers (only a time-out or a cancel ends the request).
    static void Hang(const std::string& url);
    static void Remove(const std::string& url);
    static void Clear();
    static std::optional<HttpScript> Find(const std::string& url);
};

}  // namespace eng
