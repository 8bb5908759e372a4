#pragma once
// An image view that shows a picture given by URL, keeping a PNG copy of each downloaded
// picture in the cache (ImageCache) and showing the copy instead of downloading again.
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace vandoria {

class UIImageDownload : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> loader;  // busy indicator while downloading (optional)
    engine::Ref<engine::Image> imageView;
    engine::Texture2DPtr texture;  // the last picture shown

    // Shows the cached copy of `nameFile`, or downloads `url`, caches it under that name and
    // shows it. A name that is not a plain file name is refused.
    void LoadImgByUrl(const std::string& url, const std::string& nameFile);
    engine::Routine DownloadImage(std::string url, std::string nameFile);
    bool SaveTextureToFile(const engine::Texture2D& tex, const std::string& fileName);
    // Shows the cached picture; does nothing when there is none that decodes.
    void LoadTextureFromFile(const std::string& nameFile);

private:
    void ShowLoader(bool show);
    void ShowTexture(engine::Texture2DPtr tex);
};

}  // namespace vandoria
