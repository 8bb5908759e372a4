#pragma once
// Components and behaviours, with the bodies of Component's member templates (they need the whole
// GameObject), so every file that can call them also instantiates them.
#define ENGINE_COMPONENT_BODIES_FOLLOW
#include "engine/scene/ComponentBase.h"
#include "engine/scene/GameObject.h"
