/*
 * Shows a picture in an image view, from the cache if it is there and from the network otherwise.
 * A download runs as a coroutine that decodes the bytes, saves them as a cache file and shows the
 * picture by reading that file back. If saving fails, the decoded picture is shown directly. The
 * loader goes on before the coroutine starts and off once the request has ended in success or
 * failure.
 */
#include "ui/images/UIImageDownload.h"

#include "engine/core/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectCopy.h"

#include "ui/images/ImageCache.h"

namespace vandoria {

ENGINE_COPYABLE(UIImageDownload);

namespace {
// Aborts a request still in flight when the routine that owns it is abandoned.
struct AbortOnExit {
    engine::WebRequestPtr request;
    // Dropping a suspended routine destroys its local variables, this guard among them, which is
    // what makes the abort happen. After a finished request there is nothing to abort.
    ~AbortOnExit() {
        if (request && !request->isDone()) request->Abort();
    }
};
}  // namespace

void UIImageDownload::ShowLoader(bool show) {
    if (loader) loader->SetActive(show);
}

void UIImageDownload::LoadImgByUrl(const std::string& url, const std::string& nameFile) {
    engine::Debug::LogWarning("<img> = LoadImgByUrl() [" + url + "] for " + nameFile);
    // A refused name stops here, before the cache or the network is tried; the picture on show and
    // the loader stay as they were.
    if (!ImageCache::IsSafeName(nameFile)) {
        engine::Debug::LogError("<img> - Refused file name " + nameFile);
        return;
    }
    if (auto cached = ImageCache::Load(nameFile)) {
        engine::Debug::Log("<img> - Found in cache");
        ShowTexture(std::move(cached));
        return;
    }
    engine::Debug::Log("<img> - Downloading");
    ShowLoader(true);
    StartCoroutine(DownloadImage(url, nameFile));
}

// Both strings are taken by value: the coroutine goes on after LoadImgByUrl has returned, when
// references to its arguments could dangle.
engine::Routine UIImageDownload::DownloadImage(std::string url, std::string nameFile) {
    AbortOnExit guard{engine::WebRequest::Get(url)};
    co_await guard.request->Send();
    const engine::WebRequestPtr& request = guard.request;
    if (request->result() != engine::WebRequest::Result::Success) {
        engine::Debug::Log(request->error());
        ShowLoader(false);
        co_return;
    }
    auto downloaded = std::make_shared<engine::Texture2D>();
    // The size is tested first, so a body over the limit is never decoded.
    if (request->text().size() > ImageCache::MAX_IMAGE_BYTES || !downloaded->LoadImage(request->text())) {
        engine::Debug::Log("<img> - Not a picture: " + url);
        ShowLoader(false);
        co_return;
    }
    const bool saved = SaveTextureToFile(*downloaded, nameFile);
    ShowLoader(false);
    if (saved)
        LoadTextureFromFile(nameFile);
    else
        ShowTexture(std::move(downloaded));  // shown all the same, just not kept
}

bool UIImageDownload::SaveTextureToFile(const engine::Texture2D& tex, const std::string& fileName) {
    std::string error;
    if (ImageCache::Save(fileName, tex, &error)) return true;
    engine::Debug::LogError("<img> - Could not cache " + fileName + ": " + error);
    return false;
}

void UIImageDownload::LoadTextureFromFile(const std::string& nameFile) {
    if (auto loaded = ImageCache::Load(nameFile)) ShowTexture(std::move(loaded));
}

// `tex` must not be null. It is empty after the move, so the sprite is built from the member, with
// a rectangle over the whole picture and the pivot at its centre.
void UIImageDownload::ShowTexture(engine::Texture2DPtr tex) {
    texture = std::move(tex);
    auto sprite = engine::Sprite::Create(
        texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        engine::Vector2(0.5f, 0.5f));
    if (imageView) imageView->sprite = sprite;
}

}  // namespace vandoria
