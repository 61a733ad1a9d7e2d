/*
 * Hands the engine's built-in component and asset classes to a Registry, with one Add call for
 * each group of related classes. Registration goes by these explicit lists alone: including a
 * class's header does not add it, so a new built-in class needs both its include and an entry in a
 * list. Node and Component are not listed, although each has a Describe of its own.
 */
#include "engine/register.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/sound_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/host/ads.h"
#include "engine/input/modal.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"

namespace engine {

void Register(Registry& registry) {
  registry.Add<Template, TextAsset, AdSurface>();
  registry.Add<SoundClip, SoundSource, Mixer, MixerSnapshot>();
  registry.Add<BoxCollider, CircleCollider, PolygonCollider, EdgeCollider, Body>();
  registry.Add<Animator, AnimatorController, ClipPlayer, SkeletonData, Skeleton>();
  registry.Add<Camera>();
  registry.Add<Image, Material, RenderTexture, SortingLayers>();
  registry.Add<Sprite, SpriteMask, LineRenderer, Particles>();
  registry.Add<Font, Canvas, Box, Picture, Label, CanvasGroup, Clip, Row, Column, Grid>();
  registry.Add<Blocker, Modal, Button, Slider, ScrollBar, ScrollView>();
}

}  // namespace engine
