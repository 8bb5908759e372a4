#pragma once
// One loaded asset of any bundle type, shared: holding it keeps the object alive after
// its bundle is unloaded.
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Asset {
public:
    using Value = std::variant<std::monostate, std::shared_ptr<Texture2D>, std::shared_ptr<Sprite>,
                               std::shared_ptr<AudioClip>, std::shared_ptr<TextAsset>, std::shared_ptr<ObjectTemplate>,
                               std::shared_ptr<Model>>;

    Asset() = default;
    // A null pointer gives the empty asset.
    template <class T>
    Asset(std::shared_ptr<T> object) {
        if (object) value_ = std::move(object);
    }

    // The object when it is a T, else null.
    template <class T>
    std::shared_ptr<T> As() const {
        if (auto* p = std::get_if<std::shared_ptr<T>>(&value_)) return *p;
        return nullptr;
    }
    template <class T>
    bool Is() const {
        return std::holds_alternative<std::shared_ptr<T>>(value_);
    }

    // The object's name; empty for the empty asset.
    std::string name() const {
        return std::visit(
            [](const auto& p) -> std::string {
                if constexpr (std::is_same_v<std::decay_t<decltype(p)>, std::monostate>)
                    return {};
                else
                    return p->name;
            },
            value_);
    }

    explicit operator bool() const { return !std::holds_alternative<std::monostate>(value_); }
    bool operator==(const Asset&) const = default;
    const Value& value() const { return value_; }

private:
    Value value_;
};

}  // namespace engine
