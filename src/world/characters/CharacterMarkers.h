#pragma once
// Components without behaviour that mark the models they are placed on.
#include "engine/scene/Component.h"

namespace vandoria {

class Bear : public engine::Behaviour {};
class Bee : public engine::Behaviour {};
class Fish : public engine::Behaviour {};
class Fox : public engine::Behaviour {};
class Gorilla : public engine::Behaviour {};
class Horse : public engine::Behaviour {};
class Island_Companion_ : public engine::Behaviour {};
class Octopus : public engine::Behaviour {};
class Owl : public engine::Behaviour {};
class Panda : public engine::Behaviour {};
class Shark : public engine::Behaviour {};
class Worm : public engine::Behaviour {};
class Yeti : public engine::Behaviour {};

}  // namespace vandoria
