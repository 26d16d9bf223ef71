// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace skerrow::panel {

// The panel as plain data: a tree of views with their texts, fonts, colours, sizes and the
// callbacks of its controls. A renderer turns it into widgets; tests read it as an outline.
// Sizes are logical pixels.

enum class Kind {
    VStack, HStack, ScrollView, Disclosure,                  // containers
    Text, Symbol, Image, Label, Spacer, Divider, Circle, Sparkline, // leaves
    Button, Picker, Toggle, TextField,                       // controls
};

// Cross-axis alignment of a stack, and alignment inside a frame.
enum class Alignment { Leading, Center, Trailing, FirstBaseline };

enum class TextStyle { Title2, Title3, Headline, Callout, Caption, Caption2 };
enum class Weight { Light, Regular, Medium, Semibold, Bold };
enum class Design { Default, Rounded, Monospaced };

// A platform text style, or the system font at a size; either with an optional weight.
struct Font {
    std::optional<TextStyle> style;
    double size = 0;  // when there is no style
    std::optional<Weight> weight;
    Design design = Design::Default;

    static Font text(TextStyle style, std::optional<Weight> weight = std::nullopt) {
        return {.style = style, .weight = weight};
    }
    static Font system(double size, Weight weight = Weight::Regular, Design design = Design::Default) {
        return {.size = size, .weight = weight, .design = design};
    }
    bool operator==(const Font&) const = default;
};

enum class ColorName { Primary, Secondary, Tertiary, Cyan, Blue, Green, Orange };

struct Color {
    ColorName name = ColorName::Primary;
    double opacity = 1.0;
    bool operator==(const Color&) const = default;
};

struct Insets {
    double top = 0, leading = 0, bottom = 0, trailing = 0;
    static Insets all(double v) { return {v, v, v, v}; }
    bool operator==(const Insets&) const = default;
};

// A rounded rectangle behind a view, filled with a colour or a gradient from the
// top-leading to the bottom-trailing corner; or the panel's translucent material.
struct Background {
    enum class Kind { RoundedRectangle, Material } kind = Kind::RoundedRectangle;
    double radius = 0;
    bool continuousCorners = false;
    Color fill;
    std::optional<Color> gradientEnd;
    bool operator==(const Background&) const = default;
};

struct Frame {
    std::optional<double> width, height;  // fixed sizes
    bool fullWidth = false;               // takes all the width offered
    Alignment alignment = Alignment::Center;
    bool operator==(const Frame&) const = default;
};

enum class ButtonStyle { Bordered, Borderless };
enum class PickerStyle { Menu, Segmented };
enum class SymbolRendering { Monochrome, Hierarchical };

struct PickerEntry {
    std::string label;
    std::string tag;
    bool operator==(const PickerEntry&) const = default;
};

// What a control carries besides its look: style, state and the callbacks that act on the
// model. Shared between copies of a node; not changed after the tree is built.
struct Control {
    ButtonStyle buttonStyle = ButtonStyle::Bordered;
    std::function<void()> action;  // Button
    PickerStyle pickerStyle = PickerStyle::Menu;
    std::vector<PickerEntry> entries;
    std::string selection;  // the chosen entry's tag
    std::function<void(const std::string&)> select;
    bool isOn = false;  // Toggle
    std::function<void(bool)> toggle;
    // Disclosure: nullopt while the toolkit holds the expansion (starting collapsed),
    // otherwise the bound value, changed through `expand`.
    std::optional<bool> expanded;
    std::function<void(bool)> expand;
    std::string tooltip;
    // TextField: the text shown (replaced on rebuild only while the field is not being edited),
    // the hint shown while it is empty, and what runs when the user finishes an edit.
    std::string placeholder;
    std::function<void(const std::string&)> commit;
    // Picker, TextField: the least width of the label, so the controls of a group share
    // one left edge.
    std::optional<double> labelWidth;
    // ScrollView: a change of this number brings the top of the content into view.
    std::uint64_t revealTop = 0;
};

// A small line graph: values over time, drawn in the node's foreground colour within its
// frame. Points are (time, value), oldest first; a gap of more than `gap` seconds breaks the line.
struct Series {
    std::vector<std::pair<double, double>> points;
    double gap = 600;
    double first = 0, last = 0;  // the times of the first and last sample drawn from
    bool operator==(const Series&) const = default;
};

struct Node {
    Kind kind = Kind::VStack;
    // Stable identity of a node whose on-screen state (scroll position, expansion, an open
    // menu) must survive rebuilds; empty for the rest.
    std::string id;

    std::string text;    // Text, Label, Button title, Picker/Toggle label, Disclosure title
    std::string symbol;  // Symbol, Label, Button image
    std::string image;   // Image: an icon's name in the icon theme, drawn in its own colours

    // Containers.
    Alignment alignment = Alignment::Center;
    std::optional<double> spacing;  // nullopt: the toolkit's default
    std::vector<Node> children;
    std::optional<Font> defaultFont;  // for every text below that sets none

    // Spacer.
    std::optional<double> minLength;

    // Sparkline.
    std::shared_ptr<const Series> series;

    // Appearance.
    std::optional<Font> font;
    bool monospacedDigits = false;
    bool selectable = false;
    Alignment multilineAlignment = Alignment::Leading;
    SymbolRendering symbolRendering = SymbolRendering::Monochrome;
    double tracking = 0;
    std::optional<Color> foreground;
    Insets padding;
    Frame frame;
    std::optional<Background> background;

    // Buttons, pickers, toggles and disclosure groups only. The callbacks run on the main
    // thread and act on the model.
    std::shared_ptr<Control> control;

    // ---- modifiers, for building trees in one expression
    Node&& withFont(Font f) && { font = f; return std::move(*this); }
    Node&& withForeground(Color c) && { foreground = c; return std::move(*this); }
    Node&& withPadding(Insets p) && { padding = p; return std::move(*this); }
    Node&& withFrame(Frame f) && { frame = f; return std::move(*this); }
    Node&& withBackground(Background b) && { background = b; return std::move(*this); }
    Node&& withTracking(double t) && { tracking = t; return std::move(*this); }
    Node&& withMonospacedDigits() && { monospacedDigits = true; return std::move(*this); }
    Node&& withSelectable() && { selectable = true; return std::move(*this); }
    Node&& withMultilineAlignment(Alignment a) && { multilineAlignment = a; return std::move(*this); }
    Node&& withId(std::string i) && { id = std::move(i); return std::move(*this); }
    Node&& withDefaultFont(Font f) && { defaultFont = f; return std::move(*this); }
    Node&& withHierarchicalRendering() && { symbolRendering = SymbolRendering::Hierarchical; return std::move(*this); }
};

// Children for a container, moved in. (A braced list would copy every node.)
template <typename... Nodes>
std::vector<Node> nodes(Nodes&&... children) {
    std::vector<Node> list;
    list.reserve(sizeof...(children));
    (list.push_back(std::forward<Nodes>(children)), ...);
    return list;
}

// ---- constructors of the kinds
Node vstack(Alignment alignment, std::optional<double> spacing, std::vector<Node> children);
Node hstack(Alignment alignment, std::optional<double> spacing, std::vector<Node> children);
Node scrollView(std::string id, Node content);
Node disclosure(std::string id, std::string title, std::optional<bool> expanded,
                std::function<void(bool)> expand, std::vector<Node> content);
Node text(std::string content);
Node symbol(std::string name);
// An icon by its theme name, `size` logical pixels square.
Node image(std::string iconName, double size);
Node label(std::string symbolName, std::string title);
Node spacer(std::optional<double> minLength = std::nullopt);
Node divider();
Node circle(Color fill);
Node button(std::string title, std::function<void()> action);
Node symbolButton(std::string symbolName, std::function<void()> action);
Node picker(std::string id, std::string label, std::vector<PickerEntry> entries,
            std::string selection, std::function<void(const std::string&)> select);
Node toggle(std::string id, std::string label, bool isOn, std::function<void(bool)> change);
Node textField(std::string id, std::string label, std::string value, std::string placeholder,
               std::function<void(const std::string&)> commit);
Node sparkline(Series series);
Node sparkline(std::shared_ptr<const Series> series);

// A readable outline of the tree: one node a line, indented two blanks a level, with its
// kind, texts and the attributes that are set. For tests and debugging.
std::string outline(const Node& root);

// The first node, depth first, for which `match` holds; null when none does.
const Node* find(const Node& root, const std::function<bool(const Node&)>& match);

}  // namespace skerrow::panel
