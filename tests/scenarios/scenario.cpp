#include "scenarios/scenario.h"

#include "engine/ui/probe.h"
#include "engine/ui/ui.h"

namespace velmo {

Scenario::~Scenario() {
  Quit();
  EXPECT_THAT(Errors(), testing::IsEmpty());
}

void Scenario::Launch(std::vector<std::string> options) {
  options.insert(options.begin(), {"--data-dir", folder / "data"});
  LaunchSettings settings = ParseLaunchSettings(Program::Drive, std::move(options)).value();
  if (adjust) adjust(settings);
  Driver::Launch(std::move(settings));
}

void Scenario::LaunchToHome(std::vector<std::string> options) {
  Launch(std::move(options));
  Wait(2);
  Open("MainView");
}

void Scenario::ExpectTidy() {
  const Handle<SceneObject> page = CurrentPage();
  EXPECT_THAT(probe::Audit(page ? *page : Ui().Root()->Object()), testing::IsEmpty()) << "on " << Page();
}

}  // namespace velmo
