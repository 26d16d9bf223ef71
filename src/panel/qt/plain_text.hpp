// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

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
//
// A wrapped text is laid out by paragraph (each line of the text), each only when it is
// painted or hit: a text of thousands of lines costs what its visible lines cost. Its size
// comes from each paragraph's natural width and height, measured without a layout where
// the font has a fixed pitch and the paragraph is printable ASCII, so only paragraphs that
// wrap at a width are laid out to learn their height there.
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
    // A paragraph with a word longer than this breaks anywhere, not at blanks: see layOut.
    static constexpr int kLongWord = 1000;

    // One line of the text, up to its line break. Elided text is one paragraph.
    struct Paragraph {
        int start = 0;  // in text()
        int length = 0;
        bool ascii = true;      // printable ASCII only
        bool longWord = false;  // holds a word longer than kLongWord
        // Width and height on one line (a paragraph never wraps where it is that wide),
        // measured on first use; width < 0 until then.
        qreal natural = -1;
        qreal naturalHeight = 0;
        // Its height is learnt from a layout at every width: the natural one proved wrong.
        bool measuredByLayout = false;
    };

    struct Laid {
        int width = -1;
        std::unique_ptr<QTextLayout> layout;
    };

    [[nodiscard]] bool wraps() const;
    [[nodiscard]] int naturalWidth() const;
    // Measures the natural widths and heights of all paragraphs, for the current font.
    void measure() const;
    // Measures one paragraph by laying it out on one line.
    void measureOneLine(int index) const;
    [[nodiscard]] qreal paragraphHeight(int index, int width) const;
    // The top of each paragraph and, last, the height of all, laid out in `width`.
    const std::vector<qreal>& topsFor(int width) const;
    // A new layout of one paragraph for a width of the contents.
    [[nodiscard]] std::unique_ptr<QTextLayout> layOut(int index, int width) const;
    // The paragraph's layout for `width`, kept until the width, text or font change.
    const QTextLayout& laidOut(int index, int width) const;
    // The paragraph at `y` in contents coordinates, clamped to the first and last.
    [[nodiscard]] int paragraphAt(qreal y, const std::vector<qreal>& tops) const;
    void dropLayoutsOutside(int first, int last) const;
    [[nodiscard]] int indexAt(const QPoint& position) const;
    // The paragraph's text as laid out in `width` (any, if negative): line breaks and
    // carriage returns as blanks, and elided to fit, where the text is elided.
    [[nodiscard]] QString shownText(int index, int width) const;
    void split();
    void invalidate();
    void invalidateLayouts() const;
    void updateToolTip();
    void copy() const;

    QString text_;
    mutable std::vector<Paragraph> paragraphs_;  // their widths are measured on first use
    Fit fit_ = Fit::Wrap;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool selectable_ = false;
    int anchor_ = 0;  // selection: from anchor_ to cursor_, either order
    int cursor_ = 0;
    bool selecting_ = false;

    mutable bool measured_ = false;
    mutable std::optional<int> natural_;
    // Advance and line height of printable ASCII in the font, where it has a fixed pitch.
    mutable std::optional<std::pair<qreal, qreal>> pitch_;
    mutable std::unordered_map<int, Laid> laid_;  // by paragraph
    mutable std::map<std::pair<int, int>, qreal> wrappedHeights_;  // by paragraph and width
    mutable std::vector<qreal> tops_;
    mutable int topsWidth_ = -1;
    mutable std::map<int, int> heights_;  // heightForWidth, by width
};

}  // namespace skerrow::panel
