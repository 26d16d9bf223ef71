// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows of the X server the tests run on, read with xwininfo.
#include <QRect>
#include <cstdio>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace skerrow::test {

struct Window {
    unsigned long id = 0;
    std::string name;
    QRect geometry;  // absolute
    int depth = 0;
    std::string ancestor;  // name of the outermost named ancestor below the root
};

inline std::string run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) {
            out.append(buffer, n);
        }
        pclose(pipe);
    }
    return out;
}

// Every window of the X server, from `xwininfo -root -tree`.
inline std::vector<Window> windows() {
    static const std::regex line(R"re(^(\s+)(0x[0-9a-f]+) (?:"([^"]*)"|\(has no name\)).*\s(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$)re");
    std::vector<Window> found;
    std::vector<std::string> names;  // by depth
    std::istringstream text(run("xwininfo -root -tree 2>/dev/null"));
    for (std::string row; std::getline(text, row);) {
        std::smatch m;
        if (!std::regex_match(row, m, line)) {
            continue;
        }
        Window w;
        w.depth = static_cast<int>(m[1].length());
        w.id = std::stoul(m[2], nullptr, 16);
        w.name = m[3];
        w.geometry = QRect(std::stoi(m[6]), std::stoi(m[7]), std::stoi(m[4]), std::stoi(m[5]));
        while (!names.empty() && static_cast<int>(names.size()) * 5 >= w.depth) {
            names.pop_back();
        }
        w.ancestor = names.empty() ? "" : names.front();
        names.push_back(w.name);
        found.push_back(w);
    }
    return found;
}

inline bool viewable(unsigned long id) {
    return run("xwininfo -id " + std::to_string(id) + " 2>/dev/null").find("IsViewable") != std::string::npos;
}

inline std::optional<Window> dockedIcon() {
    for (const Window& w : windows()) {
        if (w.name == "Skerrow" && w.ancestor == "panel" && w.geometry.width() < 64) {
            return w;
        }
    }
    return std::nullopt;
}

inline std::optional<Window> popup() {
    for (const Window& w : windows()) {
        // Shortened on a small or scaled screen; the docked icon is smaller still.
        if (w.name == "Skerrow" && w.geometry.width() >= 300 && w.geometry.height() >= 300 && viewable(w.id)) {
            return w;
        }
    }
    return std::nullopt;
}

}  // namespace skerrow::test
