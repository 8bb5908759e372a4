#pragma once
#include "engine/scene/Component.h"

namespace vandoria {

// Two components kept for the scenes that carried them; they do nothing.
class LearningActivityScriptSetup : public engine::Behaviour {};
class TestCompression : public engine::Behaviour {};

}  // namespace vandoria
