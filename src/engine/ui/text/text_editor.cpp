/*
 * Edits a line of text whose caret and anchor are counted in characters, which are turned into
 * bytes only where the string is touched. Typing, pasting and erasing all go through Insert, which
 * keeps the limit and drops control characters. SetText applies neither.
 */
#include "engine/ui/text/text_editor.h"

#include <algorithm>

namespace velmo {
namespace {

// Later bytes of a UTF-8 character have the form 10xxxxxx, so "é", 0xC3 0xA9, counts once.
bool BeginsCharacter(unsigned char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

int CountCharacters(std::string_view text) { return std::ranges::count_if(text, BeginsCharacter); }

std::size_t ByteOfCharacter(std::string_view text, int position) {
  // The position falls only at the beginning of a character: in "aéb", position 2 is byte 3.
  return std::ranges::find_if(text, [&](char byte) { return BeginsCharacter(byte) && position-- == 0; }) -
         text.begin();
}

void TextEditor::SetText(std::string_view text) {
  m_text = text;
  m_caret = m_anchor = CountCharacters(m_text);
}

void TextEditor::MoveCaret(int position, bool selecting) {
  m_caret = std::clamp(position, 0, CountCharacters(m_text));
  if (!selecting) m_anchor = m_caret;
}

std::string TextEditor::Selection() const {
  const std::size_t begin = ByteOfCharacter(m_text, std::min(m_caret, m_anchor));
  return m_text.substr(begin, ByteOfCharacter(m_text, std::max(m_caret, m_anchor)) - begin);
}

void TextEditor::Insert(std::string_view text) {
  const int first = std::min(m_caret, m_anchor);
  const std::size_t at = ByteOfCharacter(m_text, first);
  // Erased before the limit is checked, so the selection makes room for what replaces it.
  m_text.erase(at, Selection().size());

  std::string typed(text);
  std::erase_if(typed, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
  // Cuts between characters, never inside one. The text may already exceed the limit, hence the 0.
  typed.resize(ByteOfCharacter(typed, std::max(limit - CountCharacters(m_text), 0)));
  m_text.insert(at, typed);
  MoveCaret(first + CountCharacters(typed), false);
}

void TextEditor::Press(const KeyEvent& key) {
  // Without Shift, an arrow first drops the selection and goes to its end on that side, not a step
  // further.
  const bool collapses = !key.shift && m_caret != m_anchor;
  switch (key.key) {
    case Key::Left:
      return MoveCaret(collapses ? std::min(m_caret, m_anchor) : m_caret - 1, key.shift);
    case Key::Right:
      return MoveCaret(collapses ? std::max(m_caret, m_anchor) : m_caret + 1, key.shift);
    case Key::Home:
      return MoveCaret(0, key.shift);
    case Key::End:
      return MoveCaret(CountCharacters(m_text), key.shift);
    case Key::Backspace:
      return Erase(-1);
    case Key::Delete:
      return Erase(1);
    case Key::A:
      if (!key.control) return;
      m_anchor = 0;
      return MoveCaret(CountCharacters(m_text), true);
    default:
      return;
  }
}

void TextEditor::Erase(int step) {
  // With nothing selected, selects the neighbour for Insert to remove. At either end of the text
  // the caret stays, and nothing is erased.
  if (m_caret == m_anchor) MoveCaret(m_caret + step, true);
  Insert("");
}

}  // namespace velmo
