#pragma once
// The scenario runner: one command a line, one JSON line out per command.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {
class GameObject;
}

namespace app {

class Runner {
public:
    explicit Runner(std::ostream& out) : out_(out) {}
    // Runs the script; returns the process exit status (1 at the first failure).
    int Run(std::istream& script);
    // Runs one line; false when it failed.
    bool Execute(const std::string& line);

    // Splits a command line into words; "quoted text" stays one word.
    static std::vector<std::string> Split(const std::string& line);
    // Finds an object by '/'-separated path from a root ("*" matches any one
    // name), active ones first.
    static eng::GameObject* Resolve(const std::string& path, bool activeOnly);

    bool quit() const { return quit_; }

    // What a command sees: its words, the JSON line it prints and the runner.
    // Commands are rows of the table in Runner.cpp.
    struct Call {
        Runner& runner;
        std::vector<std::string>& words;
        nlohmann::ordered_json& j;
        bool need(size_t n) const { return words.size() >= n + 1; }
        // Word i as a finite number, all of it.
        bool number(size_t i, double& v) const;
        void Frames(int n) const { runner.Frames(n); }
        void Quit() const { runner.quit_ = true; }
        const std::string& scriptDir() const { return runner.scriptDir_; }
    };
    // Folder of the script, for data files it names.
    void SetScriptDir(std::string dir) { scriptDir_ = std::move(dir); }

private:
    bool Emit(nlohmann::ordered_json j);
    void Frames(int n);

    std::ostream& out_;
    bool quit_ = false;
    std::string scriptDir_;
};

}  // namespace app
