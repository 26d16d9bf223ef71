// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "panel/qt/accessible.hpp"
#include "panel/qt/render_style.hpp"
#include "panel/view.hpp"

namespace skerrow::panel {

// What a view needs from its surroundings when it is brought up to date.
struct RenderContext {
    const RenderStyle& style;
    std::optional<Font> defaultFont;  // the nearest enclosing default, if any
    Kind parent = Kind::VStack;       // the kind of the enclosing stack
    Alignment parentAlignment = Alignment::Center;
};

// A widget that renders one node and can be brought in line with a newer node of the same
// kind without being recreated. Every view is a QWidget owned by its Qt parent.
class View {
public:
    View(Kind kind, std::string id) : kind_(kind), id_(std::move(id)) {}
    virtual ~View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    virtual QWidget* widget() = 0;
    // Updates the widget to show `node`: texts, fonts, colours, sizes, callbacks, children.
    // Touches only what differs from what the widget shows.
    virtual void apply(const Node& node, const RenderContext& context) = 0;

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] const std::string& id() const { return id_; }
    // Whether this view may render `node` after an update.
    [[nodiscard]] bool matches(const Node& node) const { return node.kind == kind_ && node.id == id_; }

    // What assistive technology is told about the view beyond what its widget says.
    [[nodiscard]] const Semantics& semantics() const { return semantics_; }
    // Whether a child widget is read on its own; false for a label that names the control
    // beside it, which then carries the label as its name.
    [[nodiscard]] virtual bool announces(const QWidget* /*child*/) const { return true; }

    // Layout flags in the enclosing stack, remembered so they are set only on change.
    std::optional<Qt::Alignment> placedAlignment;

protected:
    // Sets the semantics, and tells assistive technology when the name or description changed.
    void setSemantics(Semantics semantics);

private:
    Kind kind_;
    std::string id_;
    Semantics semantics_;
};

// A new view for `node`, already applied.
View* makeView(const Node& node, const RenderContext& context, QWidget* parent);

// Counts the changes to which views exist and in which order they are laid out, so a caller
// can tell whether an update changed the panel's structure. Main thread only.
std::uint64_t structureRevision();

// The child widgets of `widget` in the order its layout shows them (nested layouts included),
// then those outside its layout. A scroll area's child is its content.
std::vector<QWidget*> visualChildren(const QWidget* widget);

// Text from the network or the model as a tooltip that Qt shows literally.
QString plainToolTip(const std::string& text);

}  // namespace skerrow::panel
