/*
 * Registers the UI's component types with the ComponentTypes it is given, in three groups: layout
 * and animation, things drawn, and controls.
 */
#include "engine/ui/component_types.h"

#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/icon.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/picture.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui.h"

namespace velmo {

// A new component needs its header above and a place in one of these lists.
void AddUiComponents(ComponentTypes& types) {
  types.Add<UiRoot, Panel, Rect, Table, Grid, Tween>();
  types.Add<Sprite, Picture, Label, Icon, ProgressBar>();
  types.Add<Control, Button, Toggle, Slider, ScrollView, TextInput>();
}

}  // namespace velmo
