#pragma once

#include <string>

#include "engine/input/event.h"

namespace velmo {

// One line of UTF-8 text with a caret and a selection. Positions count characters.
class TextEditor {
 public:
  int limit = 256;  // characters that typing and pasting may bring it to

  const std::string& Text() const { return m_text; }
  // Leaves the caret at the end.
  void SetText(std::string_view text);

  int Caret() const { return m_caret; }
  // The other end of the selection; the caret itself when nothing is selected.
  int Anchor() const { return m_anchor; }
  void MoveCaret(int position, bool selecting);
  std::string Selection() const;

  // Replaces the selection. Control characters are dropped.
  void Insert(std::string_view text);
  // The keys that move, select and erase.
  void Press(const KeyEvent& key);

 private:
  void Erase(int step);

  std::string m_text;
  int m_caret = 0;
  int m_anchor = 0;
};

int CountCharacters(std::string_view text);
// Where the character at that position begins; the text's size beyond its end.
std::size_t ByteOfCharacter(std::string_view text, int position);

}  // namespace velmo
