// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QToolButton>

namespace skerrow::panel {

// A pop-up menu of choices that may be narrower than its longest entry, for entries that
// come from the network (station serials). It prefers the width of its longest entry and
// shrinks to a few characters; the chosen entry and the entries of the open menu are then
// elided in the middle, whole in their tooltips. The open menu is never wider than the
// window the box sits in. Escape in the open menu closes the menu alone.
class ChoiceBox : public QComboBox {
public:
    explicit ChoiceBox(QWidget* parent);

    // Replaces the entries; each is shown literally.
    void setEntries(const QStringList& entries);

    [[nodiscard]] QSize sizeHint() const override;
    void showPopup() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kMinimumCharacters = 8;
    // Set while the Escape key that closed the menu is being delivered.
    bool closedByEscape_ = false;
};

// One segment of a segmented control, joined to its neighbours and rounded at the ends of
// the row, the chosen one in the highlight colour. It prefers room around its title and
// gives that room up before anything is cut; only then is the title elided, whole in the
// tooltip.
class Segment : public QToolButton {
    Q_OBJECT  // its class name selects its accessible interface (a radio button)
public:
    enum class Place { Alone, First, Middle, Last };

    Segment(Place place, QWidget* parent);

    // The title, shown literally ("&" is no shortcut marker).
    void setTitle(const QString& title);
    [[nodiscard]] const QString& title() const { return title_; }
    // Whether the title is elided at the current width.
    [[nodiscard]] bool elided() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int kPadding = 10;    // beside the title, when there is room
    static constexpr int kMinPadding = 3;  // given up last
    static constexpr int kRadius = 6;

    [[nodiscard]] int titleWidth() const;
    void updateToolTip();

    Place place_;
    QString title_;
};

// The title of a disclosure group: an arrow that points right while the content is hidden
// and down while it shows, and the title beside it, shown literally. To assistive
// technology it is a button that is expandable, and expanded or collapsed.
class Expander : public QToolButton {
    Q_OBJECT
public:
    explicit Expander(QWidget* parent);

    void setTitle(const QString& title);
    [[nodiscard]] const QString& title() const { return title_; }
    void setExpanded(bool expanded);
    [[nodiscard]] bool expanded() const { return expanded_; }

private:
    QString title_;
    bool expanded_ = false;
};

}  // namespace skerrow::panel
