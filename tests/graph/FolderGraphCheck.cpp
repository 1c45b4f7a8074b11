// Checks every top folder against the table under "## The folder graph" in
// docs/ARCHITECTURE.md, so the document and the code cannot drift apart.
//
// What a file includes is read from the compiler, not from the text: the
// dependency lists of every translation unit in compile_commands.json (from
// ninja's deps log when it is current, else from the compiler's -M output).
// So an include the compiler resolves through a search folder (<SDL.h> under
// SDL's own -isystem), a path with ".." in it and a header reached through an
// allowed header all count for what they are.
//
// usage: folder_graph_check ROOT BUILD [NINJA]
//   BUILD holds compile_commands.json (its "directory" may be relative to
//   BUILD); NINJA, when given and BUILD has a deps log, reads the lists from it.
// Prints one line per fault and a summary; exit 0 when clean, 1 on faults,
// 2 when the table or the compile commands cannot be read.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What one folder may reach. The two flags lift the include and the outside checks separately;
// with both set, the folder's units are not collected and its text is not scanned.
struct Row {
    bool anyInclude = false, anyOutside = false;
    std::set<std::string> folders;     // whole folders
    std::set<std::string> headers;     // single headers, "ads/AdsController.h"
    std::vector<std::string> outside;  // outside names: "SDL2/" (a folder) or "sqlite3.h"
};

struct Faults {
    // The kinds here must match the list printed by Checker::Run: a kind missing there would still
    // count in total() and fail the run without showing in the summary.
    std::map<std::string, int> count{{"include", 0}, {"closure", 0}, {"outside", 0}, {"link", 0},
                                     {"row", 0},     {"tree", 0},    {"table", 0}, {"inside", 0}};
    std::set<std::string> seen;  // one line per (folder, file reached)

    // A key seen before drops the fault entirely, so it is neither printed nor counted; without a
    // key it is reported each time. Keys of different kinds share one set, which is how an include
    // found both in a unit's list and in the text comes out once.
    void Report(const std::string& kind, const std::string& text, const std::string& key = {}) {
        if (!key.empty() && !seen.insert(key).second) return;
        count[kind]++;
        std::cout << text << "\n";
    }
    int total() const {
        int n = 0;
        for (const auto& [kind, c] : count) n += c;
        return n;
    }
};

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// "| `ui` | any | any |" splits into an empty piece and three cells, and the empty one is dropped.
// Nothing follows the last bar, so no trailing cell appears. Just one leading cell is removed, so
// an empty first column keeps the others in place.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '|')) out.push_back(Trim(cell));
    if (!out.empty() && out.front().empty()) out.erase(out.begin());
    return out;
}

// The `ticked` words of a cell.
std::vector<std::string> Ticked(const std::string& cell) {
    std::vector<std::string> out;
    // Ticks are taken in pairs, and the search goes on after the closing one; a tick without a
    // partner ends the scan.
    for (size_t at = cell.find('`'); at != std::string::npos;) {
        const size_t end = cell.find('`', at + 1);
        if (end == std::string::npos) break;
        out.push_back(cell.substr(at + 1, end - at - 1));
        at = cell.find('`', end + 1);
    }
    return out;
}

// A part of a folder that never includes another part of it.
struct PartRule {
    // Folder paths without the closing slash. CheckPart adds it, so "platform/ui" does not match
    // "platform/uikit/A.h".
    std::string part, never;  // "platform/render", "platform/ui"
};

// The rows, then the rules of a table headed "| inside | never includes |"
// further down the same section.
bool ReadTable(const fs::path& doc, std::map<std::string, Row>& rows, std::vector<PartRule>& parts) {
    std::ifstream in(doc);
    std::string line;
    // When the heading or the document is missing, this reads to the end, the next loop finds
    // nothing, and the empty map makes the function return false.
    while (std::getline(in, line) && Trim(line) != "## The folder graph") {
    }
    bool inTable = false, header = true, inInside = false;
    while (std::getline(in, line)) {
        line = Trim(line);
        // The space matters: a "### " subheading stays inside the section, while the next "## "
        // ends it.
        if (line.starts_with("## ")) break;
        if (line.empty() || line[0] != '|') {
            // The first line that is not a table row closes the folder table for good; table rows
            // after it are taken as rules inside folders. A blank line in the middle of the folder
            // table would therefore cut it short.
            if (inTable) inTable = false, inInside = true, header = true;
            continue;
        }
        if (inInside) {
            std::vector<std::string> cells = Cells(line);
            // Separator rows are skipped before the heading test, so they cannot be mistaken for
            // the heading.
            if (cells.size() < 2 || cells[0].starts_with("---")) continue;
            if (header) {
                header = false;
                // Another table in this place ends the reading, rather than having its cells read
                // as rules.
                if (cells[0] != "inside") break;
                continue;
            }
            for (const std::string& part : Ticked(cells[0]))
                for (const std::string& never : Ticked(cells[1])) parts.push_back({part, never});
            continue;
        }
        inTable = true;
        std::vector<std::string> cells = Cells(line);
        if (header || cells.size() < 3 || cells[0].starts_with("---")) {
            header = false;
            continue;
        }
        Row row;
        // The bare word counts, without ticks; a ticked `any` would be read as a folder of that
        // name.
        row.anyInclude = cells[1] == "any";
        row.anyOutside = cells[2] == "any";
        for (const std::string& entry : Ticked(cells[1])) {
            // The slash decides: `platform` allows the whole folder, `ads/AdsController.h` that
            // one header.
            if (entry.find('/') == std::string::npos) row.folders.insert(entry);
            else row.headers.insert(entry);
        }
        row.outside = Ticked(cells[2]);
        // A first cell with several ticked folders gives each of them its own copy of the row. A
        // folder listed twice keeps the later row.
        for (const std::string& folder : Ticked(cells[0])) rows[folder] = row;
    }
    // The rules inside folders are optional; a section without them still succeeds.
    return !rows.empty();
}

// A file that cannot be opened reads as empty text.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// "ui/menu/A.h" gives "ui". A path without a slash comes back whole, and an empty one stays empty.
std::string TopFolder(const std::string& relative) { return relative.substr(0, relative.find('/')); }

// `inner` inside `outer` (both normal), as a relative path; empty when not.
std::string Inside(const fs::path& inner, const fs::path& outer) {
    // "/p/game/ui/A.h" in "/p/game" gives "ui/A.h". Testing for the slash after the prefix keeps
    // "/p/game2/A.h" out. A path is not inside itself, and an empty outer path, as left by a
    // failed lookup, contains nothing.
    const std::string i = inner.generic_string(), o = outer.generic_string();
    if (o.empty() || i.size() <= o.size() || !i.starts_with(o) || (o.back() != '/' && i[o.size()] != '/'))
        return {};
    return i.substr(o.size() + (o.back() == '/' ? 0 : 1));
}

// The C and POSIX headers and the C library's own folders: no row names them.
bool IsSystemName(const std::string& name) {
    static const std::set<std::string> folders = {"bits", "sys", "gnu", "asm", "asm-generic", "linux", "arpa",
                                                  "net", "netinet"};
    static const std::set<std::string> files = {
        "assert.h", "complex.h", "ctype.h", "errno.h", "fenv.h", "float.h", "inttypes.h", "iso646.h",
        "limits.h", "locale.h", "math.h", "setjmp.h", "signal.h", "stdalign.h", "stdarg.h", "stdatomic.h",
        "stdbool.h", "stddef.h", "stdint.h", "stdio.h", "stdlib.h", "stdnoreturn.h", "string.h", "tgmath.h",
        "threads.h", "time.h", "uchar.h", "wchar.h", "wctype.h", "aio.h", "dirent.h", "dlfcn.h", "fcntl.h",
        "fnmatch.h", "ftw.h", "glob.h", "grp.h", "iconv.h", "langinfo.h", "libgen.h", "monetary.h",
        "netdb.h", "nl_types.h", "poll.h", "pthread.h", "pwd.h", "regex.h", "sched.h", "search.h",
        "semaphore.h", "spawn.h", "strings.h", "syslog.h", "termios.h", "unistd.h", "utime.h", "wordexp.h",
        "alloca.h", "endian.h", "features.h", "features-time64.h", "stdc-predef.h", "libintl.h", "syscall.h",
        "malloc.h", "byteswap.h", "execinfo.h", "link.h", "elf.h", "paths.h", "memory.h", "error.h"};
    // A name with a slash is judged by its first folder alone, so "sys/types.h" passes through
    // "sys"; a bare name has to be in the file list.
    const size_t slash = name.find('/');
    return slash == std::string::npos ? files.count(name) > 0 : folders.count(name.substr(0, slash)) > 0;
}

// POSIX-shell words of a compile command (quotes and backslashes).
std::vector<std::string> SplitCommand(const std::string& command) {
    // `cc -I'a b' x.cpp` becomes three words: cc, "-Ia b" and x.cpp. inWord is kept apart from the
    // text of the word so that a pair of empty quotes still yields an empty argument.
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (size_t i = 0; i < command.size(); i++) {
        const char c = command[i];
        if (quote) {
            if (c == quote) quote = 0;
            else if (c == '\\' && quote == '"' && i + 1 < command.size()) word += command[++i];
            else word += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            inWord = true;
        } else if (c == '\\' && i + 1 < command.size()) {
            word += command[++i];
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

// Single quotes stop the shell from expanding anything in a path or option. A quote inside closes
// the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& word) {
    std::string out = "'";
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs a shell command; its standard output, and whether it exited 0.
std::pair<std::string, bool> Run(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {out, false};
    char buffer[65536];
    // The output is drained before pclose, so a child with much to say does not block on a full
    // pipe. Standard error is not captured; callers redirect it in the command.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    return {out, pclose(pipe) == 0};
}

// The files of a make rule ("out: a b \<newline> c"), the target left out.
std::vector<std::string> RuleFiles(const std::string& rule) {
    std::vector<std::string> files;
    std::string word;
    bool target = true;
    // Runs one step past the end with a made-up space, which pushes the last word when the rule
    // has no final newline.
    for (size_t i = 0; i <= rule.size(); i++) {
        const char c = i < rule.size() ? rule[i] : ' ';
        // An escaped space or hash belongs to the file name, while a backslash before a newline
        // merely joins two lines and adds nothing.
        if (c == '\\' && i + 1 < rule.size() && (rule[i + 1] == ' ' || rule[i + 1] == '#')) {
            word += rule[++i];
        } else if (c == '\\' && i + 1 < rule.size() && rule[i + 1] == '\n') {
            i++;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (word.empty()) continue;
            // Words up to and including the first one that ends in a colon are the target.
            // "ui/A.o: ui/A.cpp ui/A.h" yields ui/A.cpp and ui/A.h.
            if (target && word.back() == ':') target = false;
            else if (!target) files.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return files;
}

// One compile command that is to be checked. The first of args is the compiler itself, which
// OutsideName relies on, and ReadUnits drops a unit whose args are empty. deps stays empty until
// ReadDeps has run.
struct Unit {
    fs::path file, directory, output;
    std::vector<std::string> args;  // the compiler and its options, without -c/-o/-M*
    std::string folder;
    std::vector<fs::path> deps;
    std::vector<fs::path> searchDirs;  // -I, -isystem, -iquote, -idirafter
};

// Holds the table and the units and compares them. Run fixes the order of the passes, because
// later ones use what earlier ones stored; the faults gather in one place and decide the exit
// code.
class Checker {
  public:
    Checker(fs::path root, fs::path build, std::string ninja, std::map<std::string, Row> rows,
            std::vector<PartRule> parts)
        : root_(std::move(root)),
          build_(std::move(build)),
          ninja_(std::move(ninja)),
          rows_(std::move(rows)),
          parts_(std::move(parts)) {
        // With an error code, a path that cannot be resolved gives an empty path instead of an
        // exception, and Inside never matches an empty outer folder.
        std::error_code error;
        rootReal_ = fs::weakly_canonical(root_, error);
        buildReal_ = fs::weakly_canonical(build_, error);
    }

    int Run() {
        CheckTable();
        CheckTree();
        if (!ReadUnits()) return 2;
        ReadDeps();
        // Must come before the units: it fills closureReached_, which lets CheckReached leave out
        // faults already blamed on an allowed header.
        CheckHeaderClosures();
        for (const Unit& unit : units_) CheckUnit(unit);
        for (const auto& [name, row] : rows_) {
            // A row whose folder does not exist on disk takes part in the table checks but has
            // nothing further to examine.
            if (!fs::is_directory(root_ / name)) continue;
            CheckLinks(name, row);
            if (row.anyInclude && row.anyOutside) continue;
            for (const auto& entry : fs::recursive_directory_iterator(root_ / name))
                if (entry.is_regular_file() && IsSource(entry.path())) CheckText(name, row, entry.path());
        }
        std::cout << "faults:";
        for (const char* kind : {"include", "closure", "outside", "link", "row", "tree", "table", "inside"})
            std::cout << " " << kind << "=" << faults_.count[kind];
        std::cout << "\n";
        return faults_.total() ? 1 : 0;
    }

  private:
    // Works on the text of the path without touching the disk, so symbolic links stay as they are:
    // "../ui/A.h" from "/p/game/ads" is "/p/game/ui/A.h".
    fs::path Normal(const fs::path& p, const fs::path& base) const {
        return (p.is_absolute() ? p : base / p).lexically_normal();
    }

    // A path in the tree, relative to its root (through symbolic links too);
    // empty when it is outside.
    std::string InRoot(const fs::path& p) {
        // The two textual tests come first because they are cheap; the disk is asked when both
        // fail. That last step takes mutex_, so InRoot must not be called with the mutex held.
        std::string relative = Inside(p, root_);
        if (relative.empty()) relative = Inside(p, rootReal_);
        if (relative.empty() && p.is_absolute()) relative = Inside(Real(p), rootReal_);
        return relative;
    }
    bool InBuild(const fs::path& p) {
        return !Inside(p, build_).empty() || !Inside(p, buildReal_).empty() ||
               (p.is_absolute() && !Inside(Real(p), buildReal_).empty());
    }
    fs::path Real(const fs::path& p) {
        // Resolved paths are remembered, since the same headers turn up in the lists of many
        // units. The lock covers the lookup and the insertion, as workers may get here through
        // InRoot.
        std::lock_guard lock(mutex_);
        auto it = real_.find(p);
        if (it != real_.end()) return it->second;
        std::error_code error;
        return real_[p] = fs::weakly_canonical(p, error);
    }

    // The table is one-way: no folder reaches itself through the rows.
    void CheckTable() {
        // Folder to the folders it may reach. A single allowed header counts as an edge to its
        // whole folder, so two rows that allow one header of each other already form a loop.
        std::map<std::string, std::set<std::string>> edges;
        for (const auto& [name, row] : rows_) {
            std::set<std::string> to = row.folders;
            for (const std::string& header : row.headers) to.insert(TopFolder(header));
            if (row.anyInclude)  // any folder of the game; two such rows need not reach each other
                for (const auto& [other, r] : rows_)
                    if (!r.anyInclude) to.insert(other);
            // A folder may always include itself, which is not a loop.
            to.erase(name);
            for (const std::string& target : to)
                if (!rows_.count(target))
                    faults_.Report("table", "the row of " + name + " names " + target + ", which has no row");
            edges[name] = to;
        }
        std::map<std::string, int> state;  // 1 on the path, 2 done
        std::vector<std::string> path;
        // Depth-first walk. Meeting a folder that is still on the path closes a loop: with a -> b
        // -> c and c naming a, the part of the path from a onwards is printed as "a -> b -> c ->
        // a". A folder marked 2 is not walked again, so each is entered once.
        std::function<void(const std::string&)> visit = [&](const std::string& at) {
            state[at] = 1;
            path.push_back(at);
            for (const std::string& next : edges[at]) {
                if (state[next] == 1) {
                    std::string loop;
                    for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                        loop += *it + " -> ";
                    faults_.Report("table", "the folder graph is not one-way: " + loop + next);
                } else if (state[next] == 0 && edges.count(next)) {
                    visit(next);
                }
            }
            path.pop_back();
            state[at] = 2;
        };
        for (const auto& [name, row] : rows_)
            if (state[name] == 0) visit(name);
    }

    bool IsBuildTree(const fs::path& dir) {
        // The invented child "x" makes BUILD itself count, since InBuild accepts only paths below
        // it. The cache file also catches other build folders in the tree.
        return fs::exists(dir / "CMakeCache.txt") || InBuild(dir / "x");
    }

    // Every top folder with sources has a CMakeLists.txt, and every one with a
    // CMakeLists.txt has a row.
    void CheckTree() {
        for (const auto& entry : fs::directory_iterator(root_)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_directory() || name.starts_with(".") || IsBuildTree(entry.path())) continue;
            const bool cmake = fs::exists(entry.path() / "CMakeLists.txt");
            if (cmake && !rows_.count(name))
                faults_.Report("row", name + "/CMakeLists.txt: the folder has no row in the folder graph");
            // A folder with a CMakeLists.txt is done here; the rest are searched, and those
            // without sources, such as plain documents, pass.
            if (cmake) continue;
            for (const auto& file : fs::recursive_directory_iterator(entry.path())) {
                if (file.is_regular_file() && IsSource(file.path())) {
                    faults_.Report("tree", name + "/: sources but no CMakeLists.txt, so nothing builds or checks them");
                    // One source is enough: the fault concerns the folder, not the file.
                    break;
                }
            }
        }
    }

    bool ReadUnits() {
        const fs::path db = build_ / "compile_commands.json";
        nlohmann::json entries;
        // Covers a missing file as well as malformed text, because parsing a stream that did not
        // open throws too.
        try {
            std::ifstream in(db);
            entries = nlohmann::json::parse(in);
        } catch (const std::exception& e) {
            std::cout << db.string() << ": cannot read the compile commands (" << e.what() << ")\n";
            return false;
        }
        std::set<std::string> compiled;
        for (const auto& entry : entries) {
            Unit unit;
            // The directory may be relative to BUILD, and the file in turn to that directory, so
            // they are resolved in this order.
            unit.directory = Normal(entry.value("directory", "."), build_);
            unit.file = Normal(entry.value("file", ""), unit.directory);
            const std::string relative = InRoot(unit.file);
            // Recorded before the skips below, so a source that gets no unit still counts as
            // built.
            compiled.insert(relative);
            if (relative.empty() || InBuild(unit.file)) continue;  // a generated stub
            unit.folder = TopFolder(relative);
            const auto row = rows_.find(unit.folder);
            if (row == rows_.end() || (row->second.anyInclude && row->second.anyOutside)) continue;
            // An argument list is used as it stands; a single command string first has to be split
            // by shell rules.
            std::vector<std::string> words = entry.contains("arguments")
                                                 ? entry["arguments"].get<std::vector<std::string>>()
                                                 : SplitCommand(entry.value("command", ""));
            for (size_t i = 0; i < words.size(); i++) {
                const std::string& w = words[i];
                const bool next = i + 1 < words.size();
                // Output and dependency options are taken out together with their values, because
                // Preprocess asks for a list of its own and must not write over the build's files.
                // The output path is kept to find the unit in ninja's log.
                if ((w == "-o" || w == "-MF" || w == "-MT" || w == "-MQ") && next) {
                    if (w == "-o") unit.output = Normal(words[i + 1], unit.directory);
                    i++;
                } else if (w == "-c" || w == "-MD" || w == "-MMD" || w == "-M" || w == "-MM" || w == "-MP") {
                } else if (Normal(w, unit.directory) == unit.file) {
                } else {
                    for (const char* flag : {"-isystem", "-iquote", "-idirafter", "-I"}) {
                        const std::string f = flag;
                        // A flag written apart from its folder takes the next word, which then
                        // also goes into args on its own turn. -I is the one flag whose joined
                        // form, -Ifolder, is read here as well.
                        if (w == f && next) unit.searchDirs.push_back(Normal(words[i + 1], unit.directory));
                        else if (w.starts_with(f) && w.size() > f.size() && f == "-I")
                            unit.searchDirs.push_back(Normal(w.substr(2), unit.directory));
                    }
                    unit.args.push_back(w);
                }
            }
            if (unit.args.empty()) continue;
            units_.push_back(std::move(unit));
        }
        // A source the compiler never sees is not checked by it either.
        for (const auto& [name, row] : rows_) {
            if ((row.anyInclude && row.anyOutside) || !fs::is_directory(root_ / name)) continue;
            for (const auto& file : fs::recursive_directory_iterator(root_ / name)) {
                const std::string ext = file.path().extension().string();
                // Headers are not tested, since they have no compile command of their own.
                if (file.is_regular_file() && (ext == ".cpp" || ext == ".cc") &&
                    !compiled.count(InRoot(file.path())))
                    faults_.Report("tree", InRoot(file.path()) + ": not in compile_commands.json, so not built");
            }
        }
        return true;
    }

    // The deps log of ninja when it is current for a unit, else the compiler.
    void ReadDeps() {
        // Keyed by the absolute path of the object, in the same form as Unit::output, so the two
        // can be matched.
        std::map<fs::path, std::vector<fs::path>> logged;
        if (!ninja_.empty() && fs::exists(build_ / ".ninja_deps")) {
            const auto [text, ok] = ::Run(Quote(ninja_) + " -C " + Quote(build_.string()) + " -t deps 2>/dev/null");
            std::stringstream in(text);
            std::vector<fs::path>* current = nullptr;
            for (std::string line; std::getline(in, line);) {
                if (line.empty()) continue;
                // An unindented line names an object and its state; the indented lines below it
                // are its files. An entry not marked VALID clears `current`, and its files are
                // passed over.
                if (line[0] != ' ') {
                    const size_t colon = line.find(": #deps");
                    // Pointers to the values of a std::map stay good while more entries are added.
                    current = colon != std::string::npos && line.find("(VALID)") != std::string::npos
                                  ? &logged[Normal(line.substr(0, colon), build_)]
                                  : nullptr;
                } else if (current) {
                    current->push_back(Normal(Trim(line), build_));
                }
            }
        }
        // A list is only as new as the object: a file changed since it was
        // built is read again by the compiler.
        std::map<fs::path, fs::file_time_type> times;
        auto time = [&](const fs::path& p) {
            auto it = times.find(p);
            if (it != times.end()) return it->second;
            std::error_code error;
            const auto t = fs::last_write_time(p, error);
            // A dependency that cannot be read counts as newer than an object with a readable
            // time, so its unit goes to the compiler.
            return times[p] = error ? fs::file_time_type::max() : t;
        };
        std::vector<Unit*> missing;
        for (Unit& unit : units_) {
            const auto it = logged.find(unit.output);
            // One newer dependency makes the whole list stale, because an edited header may
            // include other files by now. Equal times still count as current.
            const bool current =
                it != logged.end() && std::none_of(it->second.begin(), it->second.end(), [&](const fs::path& dep) {
                    return time(dep) > time(unit.output);
                });
            if (current) unit.deps = it->second;
            else missing.push_back(&unit);
        }
        // A worker writes just the deps of its own unit, so those writes need no lock.
        Parallel(missing.size(), [&](size_t i) {
            Unit& unit = *missing[i];
            unit.deps = Preprocess(unit.args, unit.file, unit.directory);
        });
    }

    // The files the compiler reads for `file` with `args`; empty when it fails.
    std::vector<fs::path> Preprocess(const std::vector<std::string>& args, const fs::path& file,
                                     const fs::path& directory) {
        // Starts in the unit's own directory because its options may hold relative paths. -M also
        // lists system headers, which the outside check needs, and -x c++ makes a lone header be
        // read as C++ source.
        std::string command = "cd " + Quote(directory.string()) + " &&";
        for (const std::string& a : args) command += " " + Quote(a);
        command += " -M -x c++ " + Quote(file.string());
        const auto [text, ok] = ::Run(command + " 2>/dev/null");
        std::vector<fs::path> files;
        if (!ok) {
            // A failed command is run a second time with its streams swapped, to get the message
            // that the first run threw away.
            const std::string why = ::Run(command + " 2>&1 >/dev/null").first;
            // Worked out before the lock: InRoot may take mutex_ itself, and locking it twice in
            // one thread would hang.
            const std::string where = InRoot(file);
            std::lock_guard lock(mutex_);
            faults_.Report("tree", where + ": the compiler cannot read it:\n" + why);
            return files;
        }
        for (const std::string& f : RuleFiles(text)) files.push_back(Normal(f, directory));
        return files;
    }

    template <class F>
    void Parallel(size_t n, F work) {
        // Between one and six threads; the lower bound matters because hardware_concurrency may
        // return 0.
        const size_t threads = std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
        std::vector<std::future<void>> running;
        std::atomic<size_t> next = 0;
        for (size_t t = 0; t < std::min(threads, n); t++)
            running.push_back(std::async(std::launch::async, [&] {
                // The shared counter hands out each index once, so a slow item does not hold up a
                // fixed share of the rest.
                for (size_t i; (i = next++) < n;) work(i);
            }));
        // Waits for the workers, and passes on an exception thrown in one of them.
        for (auto& r : running) r.get();
    }

    // How the compiler found an outside file: the name a row lists.
    std::string OutsideName(const fs::path& file, const Unit& unit) {
        std::string best;
        // The shortest name wins, which comes from the deepest folder.
        // /usr/include/x86_64-linux-gnu/sys/types.h is "sys/types.h" under the inner folder, which
        // IsSystemName knows, and not "x86_64-linux-gnu/sys/types.h".
        for (const fs::path& dir : SystemDirs(unit.args.front())) {
            const std::string rel = Inside(file, dir);
            if (!rel.empty() && (best.empty() || rel.size() < best.size())) best = rel;
        }
        if (!best.empty()) return best;
        // Not under the compiler's own folders: the widest search folder named.
        for (const fs::path& dir : unit.searchDirs) {
            const std::string rel = Inside(file, dir);
            if (!rel.empty() && rel.size() > best.size()) best = rel;
        }
        // A file under none of the folders keeps its full path as its name.
        return best.empty() ? file.string() : best;
    }

    // The compiler's own search folders, and which of them hold only its own
    // headers (the C++ library, its built-ins).
    const std::vector<fs::path>& SystemDirs(const std::string& compiler) {
        // Asked once per compiler and kept. The reference handed out stays good after the lock is
        // released, as map entries do not move and are never erased.
        std::lock_guard lock(mutex_);
        auto it = systemDirs_.find(compiler);
        if (it != systemDirs_.end()) return it->second;
        // The compiler prints its search list on standard error. The order of the redirections
        // sends that into the pipe and drops standard output.
        const auto [text, ok] = ::Run(Quote(compiler) + " -xc++ -E -v /dev/null 2>&1 >/dev/null");
        std::vector<fs::path> dirs;
        std::stringstream in(text);
        bool list = false;
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("#include <...> search starts here")) list = true;
            else if (line.starts_with("End of search list")) list = false;
            else if (list) dirs.push_back(fs::path(Trim(line)).lexically_normal());
        }
        // Recognised by a path part, with slashes on both sides: headers below such a folder
        // belong to the compiler or the C++ library and need no row.
        for (const fs::path& d : dirs) {
            const std::string s = d.generic_string();
            if (s.find("/c++/") != std::string::npos || s.find("/gcc/") != std::string::npos ||
                s.find("/clang/") != std::string::npos)
                compilerOwn_.push_back(d);
        }
        return systemDirs_[compiler] = dirs;
    }

    bool CompilerOwn(const fs::path& file) {
        std::lock_guard lock(mutex_);
        return std::any_of(compilerOwn_.begin(), compilerOwn_.end(),
                           [&](const fs::path& d) { return !Inside(file, d).empty(); });
    }

    static bool Names(const std::vector<std::string>& entries, const std::string& name) {
        return std::any_of(entries.begin(), entries.end(), [&](const std::string& e) {
            return e.back() == '/' ? name.starts_with(e) : name == e;
        });
    }

    // The entry of any row that names an outside file, else empty.
    std::string EntryNaming(const std::string& name) const {
        // Serves the wording and the grouping of a fault, not the decision; the first match in
        // folder order is taken.
        for (const auto& [folder, row] : rows_)
            for (const std::string& e : row.outside)
                if (Names({e}, name)) return e;
        return {};
    }

    // One file the compiler read for `folder`: allowed by its row or not.
    void CheckReached(const std::string& folder, const Row& row, const fs::path& file, const Unit& unit,
                      const std::string& via, const std::string& kind) {
        const std::string relative = InRoot(file);
        if (!relative.empty()) {
            // Asked after InRoot because the build folder may lie inside the tree, where its
            // generated headers would look like a top folder of their own.
            if (InBuild(file)) return;  // generated in the build
            const std::string top = TopFolder(relative);
            if (top == folder || row.anyInclude || row.folders.count(top) || row.headers.count(relative)) return;
            // One line per file and folder it wrongly reaches; what a header's
            // closure reported, the units that include the header do not repeat.
            const std::string reached = folder + ">" + relative;
            // If ui may include ads/AdsController.h and that pulls in shop/A.h, the closure pass
            // stores "ui>shop/A.h" and reports it. The units of ui that read shop/A.h later are
            // silent, so the fault shows once, at the header that causes it.
            if (kind == "closure" ? !closureReached_.insert(reached).second : closureReached_.count(reached) > 0)
                return;
            faults_.Report(kind, via + " reaches " + relative + ": " + folder + " -> " + top +
                                     " is not in docs/ARCHITECTURE.md's folder graph",
                           via + ">" + top);
            return;
        }
        if (row.anyOutside) return;
        // Has to run before CompilerOwn: it calls SystemDirs, which fills the list that
        // CompilerOwn searches.
        const std::string name = OutsideName(file, unit);
        if (CompilerOwn(file)) return;
        if (IsSystemName(name) || Names(row.outside, name)) return;
        // One line per library: its headers reach each other.
        const std::string entry = EntryNaming(name);
        const std::string what = entry.empty() ? ", an outside library no row names"
                                               : ", an outside library the row of " + folder + " does not list";
        // A library that some row names is keyed by that entry, so its further headers add no
        // lines for this folder. One that no row names is keyed by the header's name.
        faults_.Report("outside", via + " reaches <" + name + ">" + what, folder + ">" + (entry.empty() ? name : entry));
    }

    void CheckUnit(const Unit& unit) {
        // at() cannot fail, because ReadUnits keeps a unit only when its folder has a row.
        const Row& row = rows_.at(unit.folder);
        const std::string via = InRoot(unit.file);
        for (const fs::path& dep : unit.deps) {
            CheckReached(unit.folder, row, dep, unit, via, "include");
            // A dependency outside the tree gives an empty path, which matches no rule.
            CheckPart(via, InRoot(dep), via + " reaches ");
        }
    }

    // `from` (a file of the tree) reaching `to` against the rules inside folders.
    void CheckPart(const std::string& from, const std::string& to, const std::string& what) {
        // These rules apply even where the row allows everything in the folder, since both paths
        // usually share the same top folder.
        for (const PartRule& rule : parts_)
            if (from.starts_with(rule.part + "/") && to.starts_with(rule.never + "/"))
                faults_.Report("inside", what + to + ": " + rule.part + " never includes " + rule.never,
                               from + ">" + rule.never);
    }

    // A single header a row allows must not reach what that row does not.
    void CheckHeaderClosures() {
        // A header has no compile command, so it borrows the options of the first unit found in
        // its own folder, not those of the folder that includes it.
        std::map<std::string, const Unit*> someUnit;  // by folder
        for (const Unit& unit : units_) someUnit.emplace(unit.folder, &unit);
        std::vector<std::pair<std::string, std::string>> pairs;  // folder, header
        for (const auto& [name, row] : rows_)
            for (const std::string& header : row.headers) pairs.emplace_back(name, header);
        // One slot per pair: workers fill separate slots, and reporting waits until they are done,
        // which keeps the order of these lines the same from run to run.
        std::vector<std::vector<fs::path>> reached(pairs.size());
        Parallel(pairs.size(), [&](size_t i) {
            const auto& [folder, header] = pairs[i];
            const auto unit = someUnit.find(TopFolder(header));
            // Without a unit to borrow from, or without the file, the slot stays empty and nothing
            // is reported.
            if (unit == someUnit.end() || !fs::exists(root_ / header)) return;
            reached[i] = Preprocess(unit->second->args, root_ / header, unit->second->directory);
        });
        for (size_t i = 0; i < pairs.size(); i++) {
            const auto& [folder, header] = pairs[i];
            const auto unit = someUnit.find(TopFolder(header));
            if (unit == someUnit.end()) continue;
            for (const fs::path& dep : reached[i])
                CheckReached(folder, rows_.at(folder), dep, *unit->second, header + ", which " + folder + " may include,",
                             "closure");
        }
    }

    // Quoted includes as written, for headers that no unit reads.
    void CheckText(const std::string& folder, const Row& row, const fs::path& file) {
        if (row.anyInclude) return;
        std::ifstream in(file);
        std::string line;
        const std::string where = InRoot(file);
        for (int number = 1; std::getline(in, line); number++) {
            std::string t = Trim(line);
            if (!t.starts_with("#")) continue;
            // Trimmed again after the hash, so "#  include" is recognised too.
            t = Trim(t.substr(1));
            if (!t.starts_with("include")) continue;
            t = Trim(t.substr(7));
            // Only the quoted form is read here; names in angle brackets are left to the
            // compiler's lists.
            if (t.size() < 2 || t[0] != '"') continue;
            const size_t end = t.find('"', 1);
            if (end == std::string::npos) continue;
            const std::string path = t.substr(1, end - 1);
            // Looks beside the including file first and then from the root. A file that exists in
            // neither place is still judged by its path from the root.
            const fs::path beside = (file.parent_path() / path).lexically_normal();
            const fs::path target = fs::exists(beside) ? beside : (root_ / path).lexically_normal();
            const std::string relative = InRoot(target);
            // Comes before the folder test, which lets through the very includes that these rules
            // are about: those within one top folder.
            CheckPart(where, relative, where + ":" + std::to_string(number) + ": includes ");
            const std::string top = TopFolder(relative);
            if (relative.empty() || top == folder || row.folders.count(top) || row.headers.count(relative)) continue;
            // A first part that is neither a row nor a folder of the tree says nothing about the
            // graph, so it is passed over.
            if (!rows_.count(top) && !fs::is_directory(root_ / top)) continue;
            faults_.Report("include",
                           where + ":" + std::to_string(number) + ": includes \"" + path + "\": " + folder + " -> " +
                               top + " is not in docs/ARCHITECTURE.md's folder graph",
                           where + ">" + top);
        }
    }

    // A game library links the game libraries its row names, no more, no fewer.
    void CheckLinks(const std::string& folder, const Row& row) {
        std::string cmake;
        {
            std::stringstream in(ReadFile(root_ / folder / "CMakeLists.txt"));
            // Cut at the hash so that a library in a comment does not count as linked.
            for (std::string line; std::getline(in, line);) cmake += line.substr(0, line.find('#')) + "\n";
        }
        std::set<std::string> linked;
        bool found = false;
        for (size_t at = cmake.find("target_link_libraries"); at != std::string::npos;
             at = cmake.find("target_link_libraries", at + 1)) {
            // 21 is the length of "target_link_libraries". The next character that is not blank
            // must open the call, or the match is part of a longer name.
            const size_t open = cmake.find_first_not_of(" \t\r\n", at + 21);
            if (open == std::string::npos || cmake[open] != '(') continue;
            const size_t close = cmake.find(')', open);
            std::stringstream words(cmake.substr(open + 1, close - open - 1));
            std::string target;
            words >> target;
            // The same file may link other targets, such as tests; the call counts when its target
            // is named after the folder. Several such calls add up.
            if (target != folder) continue;
            found = true;
            for (std::string w; words >> w;)
                if (rows_.count(w) && w != folder) linked.insert(w);
        }
        // A folder with no call for its own target has nothing to compare, and a row that allows
        // any include gives no exact list.
        if (!found || row.anyInclude) return;
        std::set<std::string> allowed = row.folders;
        for (const std::string& header : row.headers) allowed.insert(TopFolder(header));
        // Compared as sets, so order and repeats do not matter, but a missing library is as much a
        // fault as a surplus one.
        if (linked == allowed) return;
        std::string have, want;
        for (const auto& w : linked) have += " " + w;
        for (const auto& w : allowed) want += " " + w;
        faults_.Report("link", folder + "/CMakeLists.txt: links" + (have.empty() ? " nothing" : have) +
                                   ", its row names" + (want.empty() ? " nothing" : want));
    }

    fs::path root_, build_, rootReal_, buildReal_;
    std::map<fs::path, fs::path> real_;
    std::set<std::string> closureReached_;
    std::string ninja_;
    std::map<std::string, Row> rows_;
    std::vector<PartRule> parts_;
    std::vector<Unit> units_;
    std::map<std::string, std::vector<fs::path>> systemDirs_;
    std::vector<fs::path> compilerOwn_;
    // Guards real_, systemDirs_ and compilerOwn_, and the report of a failed compile in
    // Preprocess. Other reports come from the main thread while no workers run, so they take no
    // lock.
    std::mutex mutex_;
    Faults faults_;
};

// "build/" normalises to a path with an empty last part; taking its parent makes it equal to
// "build". Without this, textual comparisons would depend on how the argument was typed.
fs::path Folder(const char* arg) {
    fs::path p = fs::absolute(arg).lexically_normal();
    return p.filename().empty() ? p.parent_path() : p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: folder_graph_check ROOT BUILD [NINJA]\n";
        return 2;
    }
    const fs::path root = Folder(argv[1]);
    std::map<std::string, Row> rows;
    std::vector<PartRule> parts;
    // A missing table stops the run before anything in the build folder is looked at.
    if (!ReadTable(root / "docs" / "ARCHITECTURE.md", rows, parts)) {
        std::cout << "docs/ARCHITECTURE.md has no folder graph table\n";
        return 2;
    }
    // Without NINJA the name is empty, which switches off the deps log in ReadDeps, so the units
    // are read by the compiler.
    return Checker(root, Folder(argv[2]), argc == 4 ? argv[3] : "", rows, parts).Run();
}
