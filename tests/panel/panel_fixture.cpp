// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel_fixture.hpp"

namespace skerrow::panel::test {

// Builds JSON packets for the panel tests and searches the resulting node trees. observe and wind
// place their times relative to the fixed kNow, not to the queue's moving clock, and both go
// through ingest, which parses the text and hands it to the model. rowValue, texts and findText
// work on whatever tree the test passes in and leave the model alone.
void PanelTest::observe(const std::string& serial, double age,
                        const std::vector<std::pair<int, std::string>>& fields) {
    std::vector<std::string> row = {std::to_string(static_cast<long long>(kNow - age)),
                                    "0.5", "2.1", "4.3", "200", "3", "1013.25", "20.0", "50",
                                    "25401", "3", "212", "0.0", "0", "0", "0", "2.6", "1"};
    for (const auto& [index, value] : fields) {
        // Indexes run from 0 to 17; 0 would replace the time.
        row[static_cast<std::size_t>(index)] = value;
    }
    std::string obs;
    for (const auto& field : row) {
        obs += (obs.empty() ? "" : ",") + field;
    }
    ingest(R"({"type":"obs_st","serial_number":")" + serial +
           R"(","hub_sn":"HB-00000001","obs":[[)" + obs + "]]}");
}

void PanelTest::wind(const std::string& serial, double age, const std::string& rest) {
    // dump keeps a fraction of a second, which observe cuts off. An empty rest leaves the time as
    // the only element.
    ingest(R"({"type":"rapid_wind","serial_number":")" + serial + R"(","hub_sn":"HB-00000001","ob":[)" +
           Json(kNow - age).dump() + (rest.empty() ? "" : ",") + rest + "]}");
}

void PanelTest::ingest(const std::string& json, const std::string& address) {
    model->ingest(Json::parse(json), address);
}

std::string PanelTest::rowValue(const Node& tree, const std::string& label) {
    // Only the exact shape label, spacer, value counts as a row, so children[2] below exists
    // whenever find succeeds.
    const Node* row = find(tree, [&](const Node& n) {
        return n.kind == Kind::HStack && n.children.size() == 3 &&
               n.children[0].kind == Kind::Text && n.children[0].text == label &&
               n.children[1].kind == Kind::Spacer;
    });
    return row != nullptr ? row->children[2].text : "(no row)";
}

std::vector<std::string> PanelTest::texts(const Node& tree) {
    std::vector<std::string> out;
    if (!tree.text.empty()) {
        out.push_back(tree.text);
    }
    if (tree.control) {
        for (const PickerEntry& entry : tree.control->entries) {
            out.push_back(entry.label);
        }
    }
    for (const Node& child : tree.children) {
        auto more = texts(child);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

const Node* PanelTest::findText(const Node& tree, const std::string& text) {
    return find(tree, [&](const Node& n) { return n.text == text; });
}

}  // namespace skerrow::panel::test
