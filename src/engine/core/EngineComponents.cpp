/*
 * Fills the component registry with a factory for each engine component listed here, so that scene
 * data can create them by name. The registered name is the class name turned into text, so
 * renaming a class also changes the "type" its scene data must use. The factories go through
 * Component::Make, which records the frame hooks a class overrides.
 */
#include "engine/core/EngineComponents.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIParticleEffect.h"

namespace engine {

void RegisterEngineComponents() {
    // The factory constructs the class, so its full header must be included above; a new component
    // needs both an include and a line here. Transform has no entry because a GameObject holds its
    // own as a member.
    ENGINE_COMPONENT_TYPE(Animation);
    ENGINE_COMPONENT_TYPE(AudioSource);
    ENGINE_COMPONENT_TYPE(BoxCollider);
    ENGINE_COMPONENT_TYPE(Button);
    ENGINE_COMPONENT_TYPE(Camera);
    ENGINE_COMPONENT_TYPE(Canvas);
    ENGINE_COMPONENT_TYPE(CanvasGroup);
    ENGINE_COMPONENT_TYPE(Image);
    ENGINE_COMPONENT_TYPE(Label);
    ENGINE_COMPONENT_TYPE(Light);
    ENGINE_COMPONENT_TYPE(MeshCollider);
    ENGINE_COMPONENT_TYPE(MeshFilter);
    ENGINE_COMPONENT_TYPE(MeshRenderer);
    ENGINE_COMPONENT_TYPE(ParticleSystem);
    ENGINE_COMPONENT_TYPE(RectMask);
    ENGINE_COMPONENT_TYPE(RectTransform);
    ENGINE_COMPONENT_TYPE(Rigidbody);
    ENGINE_COMPONENT_TYPE(ScrollRect);
    ENGINE_COMPONENT_TYPE(Scrollbar);
    ENGINE_COMPONENT_TYPE(SphereCollider);
    ENGINE_COMPONENT_TYPE(SpriteRenderer);
    ENGINE_COMPONENT_TYPE(Toggle);
    ENGINE_COMPONENT_TYPE(TrailRenderer);
    ENGINE_COMPONENT_TYPE(UIParticleEffect);
}

}  // namespace engine
