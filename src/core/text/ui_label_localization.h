#pragma once

#include <string>

#include "engine/scene/component.h"

namespace velmo {

// Gives the Label beside it the text of a key, whenever it is enabled. A key without a text changes nothing.
class UILabelLocalization : public Component {
 public:
  std::string stringKey;

  void SetText();
  void Describe(FieldList& fields) override;

 private:
  void OnEnable() override { SetText(); }
};

}  // namespace velmo
