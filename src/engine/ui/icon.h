#pragma once

#include "engine/ui/widget.h"

namespace velmo {

// One of the Material Icons, as large as fits its box.
class Icon : public Graphic {
 public:
  const std::string& Name() const { return m_name; }
  // Such as "play_arrow"; fails when there is no such icon. An empty name shows nothing.
  void SetName(std::string_view name);

  void Describe(FieldList& fields) override;

 private:
  void OnCreate() override { SetName(m_name); }
  void Paint(Painter& painter) override;

  std::string m_name;
  std::uint32_t m_glyph = 0;
};

}  // namespace velmo
