// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/view.hpp"

#include <charconv>
#include <sstream>

namespace skerrow::panel {

// Builds the panel's tree of nodes and reads it back as text or by search. The builder functions
// each return a Node by value, filling in the fields their kind needs and leaving the rest at
// their defaults; callbacks and the state of controls go into a shared Control, so copies of a
// node refer to the same one. A caller nests these values through children, then hands the root to
// outline, which walks the tree parent first and writes one indented line per node, or to find,
// which walks it in the same order. Neither walk changes the tree.
Node vstack(Alignment alignment, std::optional<double> spacing, std::vector<Node> children) {
    return {.kind = Kind::VStack, .alignment = alignment, .spacing = spacing,
            .children = std::move(children)};
}

// The designators in these builders have to follow the order in which Node declares its fields, so
// reordering the struct breaks them at compile time.
Node hstack(Alignment alignment, std::optional<double> spacing, std::vector<Node> children) {
    return {.kind = Kind::HStack, .alignment = alignment, .spacing = spacing,
            .children = std::move(children)};
}

Node scrollView(std::string id, Node content) {
    Node node{.kind = Kind::ScrollView, .id = std::move(id)};
    // The content is moved in after construction because a braced list for children would copy the
    // whole subtree: elements of an initializer list are const.
    node.children.push_back(std::move(content));
    return node;
}

// An empty expanded is kept as a third state besides true and false, and outline prints it as
// "toolkit". Both the state and the expand callback live in the Control, while the content becomes
// the node's children.
Node disclosure(std::string id, std::string title, std::optional<bool> expanded,
                std::function<void(bool)> expand, std::vector<Node> content) {
    return {.kind = Kind::Disclosure, .id = std::move(id), .text = std::move(title),
            .alignment = Alignment::Leading, .children = std::move(content),
            .control = std::make_shared<Control>(
                Control{.expanded = expanded, .expand = std::move(expand)})};
}

Node text(std::string content) {
    return {.kind = Kind::Text, .text = std::move(content)};
}

Node symbol(std::string name) {
    return {.kind = Kind::Symbol, .symbol = std::move(name)};
}

// One size fills both width and height, so a size of 16 shows up in the outline as "frame=16x16"
// followed by the frame's alignment.
Node image(std::string iconName, double size) {
    return {.kind = Kind::Image, .image = std::move(iconName), .frame = {.width = size, .height = size}};
}

Node label(std::string symbolName, std::string title) {
    return {.kind = Kind::Label, .text = std::move(title), .symbol = std::move(symbolName)};
}

// Without a minimum length the field stays empty, which differs from a minimum of 0: the outline
// then has no "min=" at all.
Node spacer(std::optional<double> minLength) {
    return {.kind = Kind::Spacer, .minLength = minLength};
}

Node divider() {
    return {.kind = Kind::Divider};
}

// The fill is stored as the foreground colour, so a circle has no colour field of its own and the
// outline lists it under "fg=".
Node circle(Color fill) {
    return {.kind = Kind::Circle, .foreground = fill};
}

Node button(std::string title, std::function<void()> action) {
    return {.kind = Kind::Button, .text = std::move(title),
            .control = std::make_shared<Control>(Control{.action = std::move(action)})};
}

// Yields the same kind as button, with the symbol set and the text left empty; code that handles
// buttons has to cope with either.
Node symbolButton(std::string symbolName, std::function<void()> action) {
    return {.kind = Kind::Button, .symbol = std::move(symbolName),
            .control = std::make_shared<Control>(Control{.action = std::move(action)})};
}

// The selection is stored as given, without checking that an entry carries it as its tag.
Node picker(std::string id, std::string label, std::vector<PickerEntry> entries,
            std::string selection, std::function<void(const std::string&)> select) {
    return {.kind = Kind::Picker, .id = std::move(id), .text = std::move(label),
            .control = std::make_shared<Control>(Control{.entries = std::move(entries),
                                                         .selection = std::move(selection),
                                                         .select = std::move(select)})};
}

Node toggle(std::string id, std::string label, bool isOn, std::function<void(bool)> change) {
    return {.kind = Kind::Toggle, .id = std::move(id), .text = std::move(label),
            .control = std::make_shared<Control>(Control{.isOn = isOn, .toggle = std::move(change)})};
}

// The current value goes into the Control's selection, the field a picker uses for its chosen
// entry, so its meaning depends on the node's kind.
Node textField(std::string id, std::string label, std::string value, std::string placeholder,
               std::function<void(const std::string&)> commit) {
    return {.kind = Kind::TextField, .id = std::move(id), .text = std::move(label),
            .control = std::make_shared<Control>(Control{.selection = std::move(value),
                                                         .placeholder = std::move(placeholder),
                                                         .commit = std::move(commit)})};
}

// Wraps the series in a shared pointer to const and passes it to the other overload, so copying
// the node later doesn't copy the points.
Node sparkline(Series series) {
    return sparkline(std::make_shared<const Series>(std::move(series)));
}

Node sparkline(std::shared_ptr<const Series> series) {
    return {.kind = Kind::Sparkline, .series = std::move(series)};
}

// ---- outline --------------------------------------------------------------------------

namespace {

// Gives the shortest decimal text that reads back as the same double, independent of the locale:
// 12.0 becomes "12" and 0.5 stays "0.5". That form needs at most 24 characters, so the buffer is
// large enough. to_chars writes no terminating null, hence the string is built from the range up
// to result.ptr.
std::string number(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

// The switch has no default label, so a compiler that checks enum switches can point out a kind
// added without a name. The return after it covers values outside the enumerators. The other name
// functions below follow the same pattern.
const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::VStack: return "VStack";
        case Kind::HStack: return "HStack";
        case Kind::ScrollView: return "ScrollView";
        case Kind::Disclosure: return "Disclosure";
        case Kind::Text: return "Text";
        case Kind::Symbol: return "Symbol";
        case Kind::Image: return "Image";
        case Kind::Label: return "Label";
        case Kind::Spacer: return "Spacer";
        case Kind::Divider: return "Divider";
        case Kind::Circle: return "Circle";
        case Kind::Button: return "Button";
        case Kind::Picker: return "Picker";
        case Kind::Toggle: return "Toggle";
        case Kind::TextField: return "TextField";
        case Kind::Sparkline: return "Sparkline";
    }
    return "?";
}

const char* alignmentName(Alignment alignment) {
    switch (alignment) {
        case Alignment::Leading: return "leading";
        case Alignment::Center: return "center";
        case Alignment::Trailing: return "trailing";
        case Alignment::FirstBaseline: return "firstBaseline";
    }
    return "?";
}

const char* weightName(Weight weight) {
    switch (weight) {
        case Weight::Light: return "light";
        case Weight::Regular: return "regular";
        case Weight::Medium: return "medium";
        case Weight::Semibold: return "semibold";
        case Weight::Bold: return "bold";
    }
    return "?";
}

const char* styleName(TextStyle style) {
    switch (style) {
        case TextStyle::Title2: return "title2";
        case TextStyle::Title3: return "title3";
        case TextStyle::Headline: return "headline";
        case TextStyle::Callout: return "callout";
        case TextStyle::Caption: return "caption";
        case TextStyle::Caption2: return "caption2";
    }
    return "?";
}

const char* colorName(ColorName name) {
    switch (name) {
        case ColorName::Primary: return "primary";
        case ColorName::Secondary: return "secondary";
        case ColorName::Tertiary: return "tertiary";
        case ColorName::Cyan: return "cyan";
        case ColorName::Blue: return "blue";
        case ColorName::Green: return "green";
        case ColorName::Orange: return "orange";
    }
    return "?";
}

// Names the text style if there is one, otherwise the point size, then adds weight and design:
// Headline with Bold gives "headline.bold", size 13 with Medium gives "system 13 medium".
std::string fontText(const Font& font) {
    std::string out = font.style ? styleName(*font.style) : "system " + number(font.size);
    // Regular is left out beside a text style but kept beside a plain size, so size 13 with
    // Regular reads "system 13 regular".
    if (font.weight && !(font.style && *font.weight == Weight::Regular)) {
        // Converting the name to std::string makes the plus a concatenation; two C strings can't
        // be added.
        out += (font.style ? "." : " ") + std::string(weightName(*font.weight));
    }
    if (font.design == Design::Rounded) {
        out += " rounded";
    } else if (font.design == Design::Monospaced) {
        out += " monospaced";
    }
    return out;
}

std::string colorText(const Color& color) {
    std::string out = colorName(color.name);
    if (color.opacity != 1.0) {
        out += "@" + number(color.opacity);
    }
    return out;
}

// Four equal edges shrink to one number. Otherwise the nonzero edges are listed by name, so top 4
// and bottom 4 with no sides gives "top 4,bottom 4". The list can't come out empty, since edges
// that differ can't all be zero.
std::string insetsText(const Insets& p) {
    if (p.top == p.leading && p.top == p.bottom && p.top == p.trailing) {
        return number(p.top);
    }
    std::string out;
    const std::pair<const char*, double> edges[] = {
        {"top", p.top}, {"leading", p.leading}, {"bottom", p.bottom}, {"trailing", p.trailing}};
    for (const auto& [name, value] : edges) {
        if (value != 0) {
            out += (out.empty() ? "" : ",") + std::string(name) + " " + number(value);
        }
    }
    return out;
}

// Escapes line feeds, quotes and backslashes so that a text can't end its quotes early or spread
// over several outline lines. Other bytes pass unchanged, which keeps UTF-8 sequences whole.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Writes the node's line and then recurses into its children, two spaces deeper per level.
// Optional attributes appear only where they are set or differ from the default, in a fixed order,
// so equal trees give equal text. Callbacks aren't shown, and two trees that differ only in them
// look alike.
void describe(const Node& node, int depth, std::ostringstream& out) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << kindName(node.kind);
    if (!node.id.empty()) {
        out << "#" << node.id;
    }
    // Kinds without a control have a null pointer here, so each use below tests it first.
    const Control* control = node.control.get();
    if (node.kind == Kind::Button && control != nullptr) {
        out << (control->buttonStyle == ButtonStyle::Borderless ? " borderless" : " bordered");
    }
    if (node.kind == Kind::Picker && control != nullptr) {
        out << (control->pickerStyle == PickerStyle::Segmented ? " segmented" : " menu");
    }
    if (!node.symbol.empty()) {
        out << " symbol=" << node.symbol;
    }
    if (!node.image.empty()) {
        out << " image=" << node.image;
    }
    if (node.symbolRendering == SymbolRendering::Hierarchical) {
        out << " hierarchical";
    }
    // A Text node prints its content even when empty, as a pair of quotes, while other kinds skip
    // an empty text.
    if (!node.text.empty() || node.kind == Kind::Text) {
        out << " " << quoted(node.text);
    }
    if (node.kind == Kind::VStack || node.kind == Kind::HStack) {
        out << " " << alignmentName(node.alignment);
        if (node.spacing) {
            out << " spacing=" << number(*node.spacing);
        }
    }
    if (node.kind == Kind::Picker && control != nullptr) {
        out << " selection=" << quoted(control->selection) << " [";
        for (std::size_t i = 0; i < control->entries.size(); ++i) {
            out << (i == 0 ? "" : ", ") << quoted(control->entries[i].label) << "="
                << quoted(control->entries[i].tag);
        }
        out << "]";
    }
    if (node.kind == Kind::Toggle && control != nullptr) {
        out << (control->isOn ? " on" : " off");
    }
    if (control != nullptr && control->labelWidth) {
        out << " labelWidth=" << number(*control->labelWidth);
    }
    if (node.kind == Kind::TextField && control != nullptr) {
        out << " value=" << quoted(control->selection) << " placeholder=" << quoted(control->placeholder);
    }
    // Only the number of points is written, so a change in their values alone doesn't alter the
    // outline.
    if (node.kind == Kind::Sparkline && node.series) {
        out << " points=" << node.series->points.size();
    }
    if (node.kind == Kind::Disclosure && control != nullptr) {
        out << " expanded="
            << (control->expanded ? (*control->expanded ? "true" : "false") : "toolkit");
    }
    if (node.minLength) {
        out << " min=" << number(*node.minLength);
    }
    if (node.defaultFont) {
        out << " defaultFont=" << fontText(*node.defaultFont);
    }
    if (node.font) {
        out << " font=" << fontText(*node.font);
    }
    if (node.monospacedDigits) {
        out << " monospacedDigits";
    }
    if (node.tracking != 0) {
        out << " tracking=" << number(node.tracking);
    }
    if (node.multilineAlignment != Alignment::Leading) {
        out << " lines=" << alignmentName(node.multilineAlignment);
    }
    if (node.selectable) {
        out << " selectable";
    }
    if (node.foreground) {
        out << " fg=" << colorText(*node.foreground);
    }
    if (node.padding != Insets{}) {
        out << " padding=" << insetsText(node.padding);
    }
    if (node.frame != Frame{}) {
        out << " frame=";
        // Full width takes the place of both dimensions, so a height set beside it isn't printed.
        // Otherwise a missing dimension shows as a question mark: a width of 40 alone gives
        // "40x?".
        if (node.frame.fullWidth) {
            out << "fullWidth";
        } else {
            out << (node.frame.width ? number(*node.frame.width) : "?") << "x"
                << (node.frame.height ? number(*node.frame.height) : "?");
        }
        out << " " << alignmentName(node.frame.alignment);
    }
    if (node.background) {
        const Background& b = *node.background;
        if (b.kind == Background::Kind::Material) {
            out << " bg=material";
        } else {
            // A radius of 8 with continuous corners and a gradient from blue to green gives
            // "bg=rounded 8 continuous blue→green".
            out << " bg=rounded " << number(b.radius) << (b.continuousCorners ? " continuous " : " ")
                << colorText(b.fill);
            if (b.gradientEnd) {
                out << "→" << colorText(*b.gradientEnd);
            }
        }
    }
    if (control != nullptr && !control->tooltip.empty()) {
        out << " tooltip=" << quoted(control->tooltip);
    }
    // The line has to end before the recursion starts, or the first child would run on in its
    // parent's line.
    out << "\n";
    for (const Node& child : node.children) {
        describe(child, depth + 1, out);
    }
}

}  // namespace

// The root starts at depth 0, without indentation, and the result ends with a newline.
std::string outline(const Node& root) {
    std::ostringstream out;
    describe(root, 0, out);
    return out.str();
}

// Tests a node before its children and stops at the first match, so an outer node wins over a
// matching descendant, and null means that nothing matched. The result points into the given tree:
// it must not outlive the root or a change to the children vectors that hold the node.
const Node* find(const Node& root, const std::function<bool(const Node&)>& match) {
    if (match(root)) {
        return &root;
    }
    for (const Node& child : root.children) {
        if (const Node* found = find(child, match)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace skerrow::panel
