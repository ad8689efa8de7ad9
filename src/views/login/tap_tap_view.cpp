/*
 * Hands the saved login over as a TapTap one, after a toast; skipping does nothing.
 */
#include "views/login/tap_tap_view.h"

#include "views/common/toast.h"

namespace velmo {

void TapTapView::BindUIEventListeners() {
  OnTap("SkipBtn", [] {});
  OnTap("TapTapBtn", [this] {
    Toast(117);
    HandOver(SavedLoginInfo(static_cast<int>(LoginType::TapTapSDK)));
  });
}

}  // namespace velmo
