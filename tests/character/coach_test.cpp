/*
 * Brings up the shipped coach scene for the tests that derive from it. Files and component types
 * come first, because the configuration and the scene template are loaded from them.
 */
#include "character/coach_test.h"

#include <filesystem>

#include "character/component_types.h"
#include "core/component_types.h"
#include "data/config/config_manager.h"
#include "engine/base/file.h"
#include "engine/resource/resource_store.h"
#include "engine/scene/template.h"

namespace velmo {

CoachTest::CoachTest() {
  for (const std::string& file : ListFiles(settings.packagedFolder)) {
    std::filesystem::copy(settings.packagedFolder + "/" + file, settings.dataFolder + "/" + file);
  }
  AddCoreComponents(Service<ComponentTypes>());
  AddCharacterComponents(Service<ComponentTypes>());
  ConfigManager::instance().Init();
  Resources().Require<Template>("Prefabs/Scene/Coach")->Instantiate();
  RunFrames();
}

void CoachTest::Dress(const std::string& costume) {
  // "LinYue_1" gives the shape name "LinYue"; a costume without an underscore is passed whole.
  Coach().GenerateCharacter(costume, costume.substr(0, costume.find('_')));
  RunFrames();
}

}  // namespace velmo
