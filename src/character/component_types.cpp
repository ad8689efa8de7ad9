/*
 * Registers the character components in the table that the caller passes in. The face components
 * come first, through a function of their own, and the rest follow in groups by area.
 */
#include "character/component_types.h"

#include "character/assembly/change_clothes_generate.h"
#include "character/assembly/character_manager.h"
#include "character/assembly/follower_bone.h"
#include "character/camera/camera_manager.h"
#include "character/camera/drag_move.h"
#include "character/camera/drag_rotate.h"
#include "character/camera/rotat_camera.h"
#include "character/camera/zoom_camera.h"
#include "character/effects/depth_of_filed_ex.h"
#include "character/effects/layered_depth_of_filed.h"
#include "character/effects/velmo_post_fx.h"
#include "character/effects/velmo_reflection_obj.h"
#include "character/face/component_types.h"
#include "character/gyro/gyro_controller.h"
#include "character/scenery/contact_shadows.h"
#include "character/scenery/scenery.h"
#include "character/shaping/character_message.h"
#include "engine/scene/template.h"

namespace velmo {

// A new component must be listed here and its header included above. MoveCamera has no include of
// its own in this list, so its declaration arrives through another header, and removing a camera
// include may take it away.
void AddCharacterComponents(ComponentTypes& types) {
  AddFaceComponents(types);
  types.Add<VelmoPostFx, VelmoReflectionRoot, VelmoReflectionObj, DepthOfFiledEX, LayeredDepthOfFiled>();
  types.Add<Scenery, ContactShadows>();
  types
      .Add<CharacterManager, ChangeClothesGenerate, FollowerBone, CharacterMessage, ModifyBody, ModifyHead>();
  types.Add<CameraManager, CameraLerpChange, RotatCamera, ZoomCamera, MoveCamera, DragRotate, DragMove>();
  types.Add<Gyro, GyroController>();
}

}  // namespace velmo
