#pragma once

#include <memory>
#include <string>

#include "engine/canvas/Align.h"
#include "engine/canvas/Graphic.h"

class TextBlock;

/// UTF-8 text that wraps and shrinks to stay inside the node's rectangle; a side of size zero sets no limit.
/// `<color=#rrggbb>...</color>` colours a stretch. Setting things is cheap: text is laid out when drawn or measured.
class Label : public Graphic {
public:
    Label();
    ~Label() override;

    void fields(Fields& fields) override;
    void paint(Painter& painter) override;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    Align align() const { return align_; }
    void setAlign(Align align) { align_ = align; }

    // These are shares of the font size, so they shrink with the text.
    float outline() const { return outline_; }
    void setOutline(float width) { outline_ = width; }
    /// How far the outline is drawn out below the letters.
    float lip() const { return lip_; }
    void setLip(float depth) { lip_ = depth; }
    void setCharacterSpacing(float extra) { characterSpacing_ = extra; }
    void setWordSpacing(float extra) { wordSpacing_ = extra; }
    /// A factor on the font's own distance between lines.
    void setLineSpacing(float factor) { lineSpacing_ = factor; }
    /// Extra room after a line break written in the text, but not after a wrap.
    void setParagraphSpacing(float extra) { paragraphSpacing_ = extra; }
    Color outlineColor() const { return outlineColor_; }
    void setOutlineColor(Color color) { outlineColor_ = color; }

    /// At the full font size: the width without wrapping, and the height when wrapped to the node's width.
    Vec2 preferredSize();
    /// The font size after shrinking.
    float drawnFontSize();
    /// Where the caret stands before this byte of a one-line text, in local units.
    float caretX(size_t byte);
    /// Sizes the node as the field `fit` asks. Layouts and every frame's end do this by themselves.
    void fitNode();

    /// Picks the regional shapes of Chinese characters, from a locale such as "ja", "ko", "zh_CN" or "zh_TW".
    static void setLocale(std::string_view locale);

private:
    TextBlock& shaped();
    TextBlock& arranged();

    std::string text_;
    float fontSize_ = 40;
    Align align_ = Align::Center;
    bool wrap_ = true;
    bool shrink_ = true;
    bool rich_ = true;
    Fit fit_ = Fit::None;
    float maxWidth_ = 0;
    float outline_ = 0;
    float lip_ = 0;
    Color outlineColor_ = Color::black();
    float characterSpacing_ = 0;
    float wordSpacing_ = 0;
    float lineSpacing_ = 1;
    float paragraphSpacing_ = 0;
    std::unique_ptr<TextBlock> block_;
};
