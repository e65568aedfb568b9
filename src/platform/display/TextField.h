// A text field with Flash's semantics: plain or HTML text, formats over
// character ranges, auto sizing, wrapping, scrolling, and input fields with
// caret, selection, clipboard, a character limit, allowed characters and
// password display. Text positions count characters (code points).
//
//   auto label = std::make_shared<TextField>();
//   label->setDefaultTextFormat({.font = "Microsoft JhengHei", .size = 14, .color = 0xFFFFFF});
//   label->setAutoSize(AutoSize::Left);
//   label->setHtmlText("<font color='#00FF00'>+200</font> 资金");
#pragma once

#include "platform/display/HtmlText.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/TextFormat.h"
#include "platform/display/TextLayout.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::display {

enum class TextFieldType { Dynamic, Input };
enum class AutoSize { None, Left, Center, Right };

// TEXT with "<", ">" and "&" written as entities, to stand as itself inside
// the HTML of a field.
std::string escapeHtml(std::string_view text);

class TextField : public InteractiveObject {
public:
    // Flash keeps 2 pixels between the box and the text on every side.
    static constexpr double kGutter = 2;

    TextField();
    ~TextField() override;

    std::string text() const;
    void setText(std::string_view text);
    // The HTML last given, or the plain text escaped once the text changed.
    std::string htmlText() const;
    // Malformed HTML shows as plain text (the characters as given).
    void setHtmlText(std::string_view html);
    void appendText(std::string_view text);
    int length() const { return int(m_chars.text.size()); }
    // Replaces a character range with text in the format of its first
    // character (or the default format).
    void replaceText(int begin, int end, std::string_view text);
    void replaceSelectedText(std::string_view text);

    const TextFormat& defaultTextFormat() const { return m_defaultFormat; }
    void setDefaultTextFormat(const TextFormat& format);
    // Applies the set fields of the format to [begin, end); -1 means the
    // whole text (begin only: one character).
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    // The fields every character of the range shares.
    TextFormat getTextFormat(int begin = -1, int end = -1) const;
    uint32_t textColor() const;
    void setTextColor(uint32_t rgb);

    // The box's size in the parent (scaled), even when it is empty.
    double width() const override;
    double height() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;
    AutoSize autoSize() const { return m_autoSize; }
    void setAutoSize(AutoSize mode);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);
    bool multiline() const { return m_multiline; }
    void setMultiline(bool multiline);
    bool selectable() const { return m_selectable; }
    void setSelectable(bool selectable) { m_selectable = selectable; }
    TextFieldType type() const { return m_type; }
    void setType(TextFieldType type);
    // 0 is no limit.
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int count) { m_maxChars = count < 0 ? 0 : count; }
    // Flash's restrict syntax ("0-9", "A-Za-z", "^abc"); empty allows all.
    const std::string& restrict() const { return m_restrict; }
    void setRestrict(std::string pattern);
    bool allows(char32_t c) const;
    bool displayAsPassword() const { return m_password; }
    void setDisplayAsPassword(bool password);
    bool border() const { return m_border; }
    void setBorder(bool on);
    uint32_t borderColor() const { return m_borderColor; }
    void setBorderColor(uint32_t rgb);
    bool background() const { return m_background; }
    void setBackground(bool on);
    uint32_t backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(uint32_t rgb);

    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // First shown line, from 1.
    int scrollV() const { return m_scrollV; }
    void setScrollV(int line);
    int maxScrollV() const;
    int bottomScrollV() const;
    // Pixels a one-line field is scrolled to the left (to keep the caret of
    // a long input in view).
    double scrollH() const { return m_scrollH; }
    void setScrollH(double pixels);
    double maxScrollH() const;

    int caretIndex() const { return int(m_caret); }
    int selectionBeginIndex() const { return int(std::min(m_anchor, m_caret)); }
    int selectionEndIndex() const { return int(std::max(m_anchor, m_caret)); }
    void setSelection(int begin, int end);
    // The character nearest to a local point, or -1 off the text.
    int getCharIndexAtPoint(double x, double y) const;
    std::string selectedText() const;

    // For the renderer.
    const TextLayout& layout() const;
    double boxWidth() const { return m_boxWidth; }
    double boxHeight() const { return m_boxHeight; }
    bool hasFocus() const { return m_focused; }
    // The vertical offset of the shown lines (scrolling).
    double scrollOffset() const;
    // When the field's last change only put other characters in place of
    // the old ones, with its lines kept (a count-down's tick, a caption's
    // new word; see TextLayout): its drawing
    // changed from version FROM to TO (treeVersion) only between TOP and
    // BOTTOM (field coordinates, the whole box wide).
    struct InPlaceChange {
        uint64_t from = 0;
        uint64_t to = 0;
        double top = 0;
        double bottom = 0;
    };
    const std::optional<InPlaceChange>& inPlaceChange() const { return m_inPlaceChange; }

    Rectangle contentBounds(bool withStrokes = true) const override;
    bool hitTestContent(Point local, bool shapeFlag) const override;
    bool takesFocusOnPress() const override { return m_type == TextFieldType::Input; }
    bool tabEnabledByDefault() const override { return m_type == TextFieldType::Input; }
    void keyDownDefault(const KeyboardEvent& event) override;
    void textInputDefault(const std::string& text) override;
    void compositionChanged(const std::string& text, int cursor) override;
    void pressDefault(Point local, bool shift) override;
    void pressMoveDefault(Point local) override;
    void clickDefault(Point local) override;
    void focusChanged(bool focused) override;

private:
    // CHARACTERS_ONLY: only characters changed, the formats are those laid out.
    void changed(bool charactersOnly = false);
    void relayout() const;
    void applyAutoSize();
    const ResolvedTextFormat& baseFormat() const;
    void insertTyped(std::u32string chars);
    void eraseSelection();
    void sendChange();
    void moveCaret(size_t index, bool extend);
    // Scrolls so that the caret as shown (at the composition's cursor while
    // composing) is in view.
    void keepCaretInView();
    void clampSelection();

    StyledText m_chars;
    TextFormat m_defaultFormat;
    mutable std::optional<ResolvedTextFormat> m_baseFormat; // m_defaultFormat over the defaults, once asked
    std::string m_html;
    bool m_htmlCurrent = false;
    double m_boxWidth = 100;
    double m_boxHeight = 100;
    AutoSize m_autoSize = AutoSize::None;
    bool m_wordWrap = false;
    bool m_multiline = false;
    bool m_selectable = true;
    TextFieldType m_type = TextFieldType::Dynamic;
    int m_maxChars = 0;
    std::string m_restrict;
    std::u32string m_allowed; // pairs of (from, to)
    std::u32string m_forbidden; // pairs of (from, to)
    bool m_restrictAllowsAll = true;
    bool m_password = false;
    bool m_border = false;
    uint32_t m_borderColor = 0x000000;
    bool m_background = false;
    uint32_t m_backgroundColor = 0xFFFFFF;
    int m_scrollV = 1;
    double m_scrollH = 0;
    size_t m_caret = 0;
    size_t m_anchor = 0;
    bool m_focused = false;
    std::u32string m_composition;
    size_t m_compositionCursor = 0;
    mutable std::unique_ptr<TextLayout> m_layout;
    mutable bool m_layoutDirty = true;
    mutable unsigned m_layoutFonts = 0;
    std::optional<InPlaceChange> m_inPlaceChange;
};

} // namespace platform::display
