#pragma once
#include <memory>
#include <string>

namespace engine {

// What a material can show: a picture with a name and a size in pixels.
class Texture {
public:
    virtual ~Texture() = default;
    std::string name;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
