// Checks every top folder's includes and library links against the table
// under "## The folder graph" in docs/ARCHITECTURE.md, so the document and
// the code cannot drift apart.
//
// usage: folder_graph_check ROOT
// Prints one line per fault and a summary; exit 0 when clean, 1 on faults,
// 2 when the table cannot be read.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What one table row permits. The defaults are strict: an empty cell allows nothing, and the word
// "any" lifts the limit for its column.
struct Row {
    bool anyInclude = false, anyOutside = false;
    std::set<std::string> folders;     // whole folders
    std::set<std::string> headers;     // single headers, "ads/AdsController.h"
    std::vector<std::string> outside;  // include prefixes, "SDL2/"
};

// One counter per kind of fault, so the summary can list them apart while the exit code depends on
// the sum.
struct Faults {
    int include = 0, outside = 0, link = 0, row = 0;
    int total() const { return include + outside + link + row; }
};

// Strips carriage returns too, so a document with Windows line ends still matches the heading. A
// blank line gives an empty string.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// The leading bar yields an empty first piece, which is dropped: "| a | b | c |" becomes a, b, c.
// The closing bar adds nothing, because the line arrives trimmed and no text follows it.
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
    for (size_t at = cell.find('`'); at != std::string::npos;) {
        const size_t end = cell.find('`', at + 1);
        // An opening tick without a partner ends the search, and the words found so far are kept.
        if (end == std::string::npos) break;
        out.push_back(cell.substr(at + 1, end - at - 1));
        at = cell.find('`', end + 1);
    }
    return out;
}

// Reads up to the heading, then takes the first table below it. If the heading is absent the
// stream is used up, rows stays empty and the result is false.
bool ReadTable(const fs::path& doc, std::map<std::string, Row>& rows) {
    std::ifstream in(doc);
    std::string line;
    while (std::getline(in, line) && Trim(line) != "## The folder graph") {
    }
    bool inTable = false, header = true;
    while (std::getline(in, line)) {
        line = Trim(line);
        // Prose between the heading and the table is skipped; after the table has begun, the first
        // line without a bar ends it.
        if (line.empty() || line[0] != '|') {
            if (inTable) break;
            continue;
        }
        inTable = true;
        std::vector<std::string> cells = Cells(line);
        // Drops the column titles, the dashed line beneath them and rows with fewer than three
        // cells, so the cell indexes below are valid.
        if (header || cells.size() < 3 || cells[0].starts_with("---")) {
            header = false;
            continue;
        }
        Row row;
        row.anyInclude = cells[1] == "any";
        row.anyOutside = cells[2] == "any";
        for (const std::string& entry : Ticked(cells[1])) {
            // A slash marks a single header; a bare word opens a whole folder.
            if (entry.find('/') == std::string::npos) row.folders.insert(entry);
            else row.headers.insert(entry);
        }
        row.outside = Ticked(cells[2]);
        // A first cell may name several folders, and each gets its own copy of the row.
        for (const std::string& folder : Ticked(cells[0])) rows[folder] = row;
    }
    return !rows.empty();
}

bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// "ads/AdsController.h" gives "ads", and an empty path gives an empty string.
std::string TopFolder(const fs::path& relative) {
    auto it = relative.begin();
    return it == relative.end() ? std::string() : it->string();
}

// Holds the table and the root, and gathers faults while Run walks the tree. The root must be
// absolute and normalized, because relative includes are resolved by comparing path text with it.
class Checker {
  public:
    Checker(fs::path root, std::map<std::string, Row> rows) : root_(std::move(root)), rows_(std::move(rows)) {
        // Collects the outside prefixes of every row. An angle include that fits none of them,
        // such as <vector>, is not reported. The loop reads the member rows_, since the parameter
        // has been moved from.
        for (const auto& [name, row] : rows_)
            for (const std::string& prefix : row.outside) known_.insert(prefix);
    }

    Faults Run() {
        // First pass: a folder with its own CMakeLists.txt counts as part of the graph and needs a
        // row.
        for (const auto& entry : fs::directory_iterator(root_)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_directory() && fs::exists(entry.path() / "CMakeLists.txt") && !rows_.count(name)) {
                Report(faults_.row, name + "/CMakeLists.txt: the folder has no row in the folder graph");
            }
        }
        for (const auto& [name, row] : rows_) {
            // A row may name a folder that does not exist on disk; it is passed over.
            if (!fs::is_directory(root_ / name)) continue;
            CheckLinks(name, row);
            // With both columns open no include can be at fault, so the files need not be read.
            if (row.anyInclude && row.anyOutside) continue;
            for (const auto& entry : fs::recursive_directory_iterator(root_ / name))
                if (entry.is_regular_file() && IsSource(entry.path())) CheckFile(name, row, entry.path());
        }
        return faults_;
    }

  private:
    // The counter is a member of faults_, passed by reference, so a printed line and its count
    // stay in step.
    void Report(int& counter, const std::string& text) {
        counter++;
        std::cout << text << "\n";
    }

    // A folder on disk without a row still counts, so including from it is reported. The dot names
    // are excluded because they would resolve to real directories.
    bool IsTopFolder(const std::string& name) const {
        return !name.empty() && name != "." && name != ".." &&
               (rows_.count(name) || fs::is_directory(root_ / name));
    }

    // Works on text line by line without preprocessing, so includes in inactive #if branches are
    // checked as well.
    void CheckFile(const std::string& folder, const Row& row, const fs::path& file) {
        std::ifstream in(file);
        std::string line;
        const std::string where = fs::relative(file, root_).string();
        for (int number = 1; std::getline(in, line); number++) {
            std::string t = Trim(line);
            if (!t.starts_with("#")) continue;
            // Trimming after the hash accepts "#  include"; the 7 below is the length of
            // "include".
            t = Trim(t.substr(1));
            if (!t.starts_with("include")) continue;
            t = Trim(t.substr(7));
            if (t.size() < 2) continue;
            // The opening character decides the closing one. An include through a macro has
            // neither, so close is 0 and the line is skipped.
            const char close = t[0] == '"' ? '"' : t[0] == '<' ? '>' : 0;
            const size_t end = close ? t.find(close, 1) : std::string::npos;
            if (end == std::string::npos) continue;
            const std::string path = t.substr(1, end - 1);
            const std::string at = where + ":" + std::to_string(number) + ": ";
            if (close == '>') CheckOutside(row, path, at);
            else CheckInclude(folder, row, file, path, at);
        }
    }

    void CheckOutside(const Row& row, const std::string& path, const std::string& at) {
        if (row.anyOutside) return;
        // The first known prefix that fits, in sorted order, settles the matter.
        for (const std::string& prefix : known_) {
            if (!path.starts_with(prefix)) continue;
            if (std::find(row.outside.begin(), row.outside.end(), prefix) == row.outside.end())
                Report(faults_.outside, at + "includes <" + path + ">, an outside library its row does not list");
            return;
        }
    }

    void CheckInclude(const std::string& folder, const Row& row, const fs::path& file, const std::string& path,
                      const std::string& at) {
        if (row.anyInclude) return;
        std::string normal = path;
        // From ui/sub/A.h, "../../ads/X.h" lands on ROOT/ads/X.h and becomes "ads/X.h", so
        // climbing out of a folder is judged like a direct include.
        if (path.starts_with("..")) {
            // Relative to the including file: where does it land?
            fs::path target = (file.parent_path() / path).lexically_normal();
            normal = target.lexically_relative(root_).generic_string();
        } else if (path.find('/') == std::string::npos) {
            return;  // beside the including file
        }
        const std::string top = TopFolder(fs::path(normal));
        // Includes within the same folder are free, and a path whose first part is no top folder
        // is outside this graph.
        if (top == folder || !IsTopFolder(top)) return;
        if (row.folders.count(top) || row.headers.count(normal)) return;
        Report(faults_.include, at + "includes \"" + path + "\": " + folder + " -> " + top +
                                    " is not in docs/ARCHITECTURE.md's folder graph");
    }

    // A game library links the game libraries its row names, no more, no fewer.
    void CheckLinks(const std::string& folder, const Row& row) {
        std::ifstream in(root_ / folder / "CMakeLists.txt");
        if (!in) return;
        std::stringstream text;
        text << in.rdbuf();
        const std::string cmake = text.str();
        // The trailing space keeps a folder from matching a longer name that begins with it.
        const std::string call = "target_link_libraries(" + folder + " ";
        std::set<std::string> linked;
        bool found = false;
        // Several calls for one library are merged. Words that are not rows, such as PUBLIC or an
        // outside library, are ignored.
        for (size_t at = cmake.find(call); at != std::string::npos; at = cmake.find(call, at + 1)) {
            found = true;
            const size_t end = cmake.find(')', at);
            std::stringstream words(cmake.substr(at + call.size(), end - at - call.size()));
            for (std::string w; words >> w;)
                if (rows_.count(w) && w != folder) linked.insert(w);
        }
        // A folder without a link call of its own has nothing to compare.
        if (!found || row.anyInclude) return;
        std::set<std::string> allowed = row.folders;
        // Permission for a single header still requires linking the library that holds it.
        for (const std::string& header : row.headers) allowed.insert(TopFolder(fs::path(header)));
        // Equality works both ways: an extra link and a missing one are both faults.
        if (linked == allowed) return;
        std::string have, want;
        for (const auto& w : linked) have += " " + w;
        for (const auto& w : allowed) want += " " + w;
        Report(faults_.link, folder + "/CMakeLists.txt: links" + (have.empty() ? " nothing" : have) +
                                 ", its row names" + (want.empty() ? " nothing" : want));
    }

    fs::path root_;
    std::map<std::string, Row> rows_;
    std::set<std::string> known_;
    Faults faults_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: folder_graph_check ROOT\n";
        return 2;
    }
    fs::path root = fs::absolute(argv[1]).lexically_normal();
    // Normalizing "." or "repo/" leaves a trailing slash and so an empty file name; the parent
    // path is the same folder without it.
    if (root.filename().empty()) root = root.parent_path();
    std::map<std::string, Row> rows;
    if (!ReadTable(root / "docs" / "ARCHITECTURE.md", rows)) {
        std::cout << "docs/ARCHITECTURE.md has no folder graph table\n";
        return 2;
    }
    const Faults f = Checker(root, rows).Run();
    std::cout << "faults: include=" << f.include << " outside=" << f.outside << " link=" << f.link
              << " row=" << f.row << "\n";
    return f.total() ? 1 : 0;
}
