#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace velmo {

struct StyledText {
  // Lasts until the next begins.
  struct Run {
    std::size_t begin = 0;
    std::optional<Color> color;
    std::string link;
  };

  std::string plain;
  std::vector<Run> runs{1};

  const Run& RunAt(std::size_t byte) const;
};

// "[RRGGBB]" begins a colour and "[-]" ends it; "[url=target]" and "[/url]" enclose a link. Anything else in
// brackets is text.
StyledText ParseMarkup(std::string_view text);

}  // namespace velmo
