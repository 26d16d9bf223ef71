// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <memory>
#include <optional>

#include <QTextLayout>
#include <QWidget>

namespace skerrow::panel {

// A text shown exactly as it is, never read as markup: much of what the panel shows comes
// from the network. Unlike QLabel it wraps inside a word that is wider than the line (long
// serials, values without blanks), or keeps one line and elides the middle, with the
// whole text as tooltip, so no text can force its container wider than it is.
//
// A selectable text is selected with the mouse and copied with the keyboard's copy keys or
// its context menu; it takes focus only from a click, so it is never a Tab stop.
class PlainText : public QWidget {
    Q_OBJECT  // its class name selects its accessible interface (a static text)
public:
    enum class Fit {
        Wrap,         // lines break at blanks, and anywhere in a word wider than the line
        ElideMiddle,  // one line, "…" in the middle when it is too narrow
    };

    explicit PlainText(QWidget* parent = nullptr);
    ~PlainText() override;

    void setText(const QString& text);
    [[nodiscard]] const QString& text() const { return text_; }
    void setFit(Fit fit);
    // Horizontal alignment of the lines within the widget.
    void setAlignment(Qt::Alignment alignment);
    void setSelectable(bool selectable);
    [[nodiscard]] bool selectable() const { return selectable_; }

    // The selection, by character positions of text().
    void setSelection(int start, int length);
    [[nodiscard]] QString selectedText() const;
    // Whether the text is elided at the current width.
    [[nodiscard]] bool elided() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Text narrower than this never wraps: wrapping makes every layout pass measure it.
    static constexpr int kShortText = 120;
    // A text with a word longer than this breaks anywhere, not at blanks: see layoutFor.
    static constexpr int kLongWord = 1000;

    [[nodiscard]] bool wraps() const;
    [[nodiscard]] int naturalWidth() const;
    // Lays the text out for a width of the contents; kept until the width, text or font change.
    const QTextLayout& layoutFor(int width) const;
    [[nodiscard]] int indexAt(const QPoint& position) const;
    // The text as laid out in `width`: elided to fit it, where the text is elided.
    [[nodiscard]] QString shownText(int width) const;
    void invalidate();
    void updateToolTip();
    void copy() const;

    QString text_;
    bool hasLongWord_ = false;
    Fit fit_ = Fit::Wrap;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool selectable_ = false;
    int anchor_ = 0;  // selection: from anchor_ to cursor_, either order
    int cursor_ = 0;
    bool selecting_ = false;

    mutable std::optional<int> natural_;
    mutable std::unique_ptr<QTextLayout> layout_;
    mutable int layoutWidth_ = -1;
    mutable std::map<int, int> heights_;  // heightForWidth, by width
};

}  // namespace skerrow::panel
