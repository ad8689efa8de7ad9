/*
 * Registers the components of the face with the given ComponentTypes, so that the caller need not
 * know their headers.
 */
#include "character/face/component_types.h"

#include "character/face/amplitude_lip_sync.h"
#include "character/face/blend_shapes.h"
#include "character/face/eye_motion.h"
#include "character/face/head_cortrol.h"
#include "character/face/live2d_helper.h"
#include "character/face/sequence_frame_face.h"
#include "character/face/sweat_controller.h"
#include "character/face/vowel_lip_sync.h"
#include "engine/scene/template.h"

namespace velmo {

void AddFaceComponents(ComponentTypes& types) {
  // Bases such as AutoBlink and AmplitudeLipSync are not listed, only the classes derived from
  // them. A new component of the face needs its header above and its name in one of these calls.
  types.Add<ExpressionControlEye, ExpressionControlEyebrow, ExpressionControlMouth, VelmoBlendShapeAutoBlink,
            HeadCortrol, SweatController>();
  types.Add<EyeMotion3D, EyeMotion3DGizmo, BlendShapeFollower>();
  types.Add<VelmoVowelsLipSyncAdvanced, LipSyncSwitcher, LipSyncLive2DHelper, VelmoBlendShapeLipSync3D>();
  types.Add<VelmoSequenceFrameControlHelper, VelmoSequenceFrameAutoBlink, VelmoSequenceFrameLipSync2D>();
}

}  // namespace velmo
