/*
 * Turns a template's JSON data into a node tree for the tool bar, the two sliders, the selector
 * rows and the option cards. Register ties the builder names to Build, which reads the "prefab"
 * key and follows the matching branch. Values from the data pass through small readers that
 * replace missing or unsuitable input with a fallback, so the layout arithmetic works on bounded
 * numbers. The helpers above Build make the parts that several branches share, and pictures are
 * looked up through one locator function.
 */
#include "games/visual/K5_GME_PMC/PMC_Templates.h"

#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include "core/bundles/ABManager.h"
#include "games/visual/K5_GME_PMC/UITemplateDrawOption.h"
#include "games/visual/K5_GME_PMC/UITemplateDrawOptionFolder.h"
#include "util/assets/VFS.h"

namespace vandoria::K5_GME_PMC_Scripts {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

const Color GREY(0x8B / 255.0f, 0x8B / 255.0f, 0x8B / 255.0f, 1.0f);
const Color VISUAL(1.0f, 0x4B / 255.0f, 0.0f, 1.0f);

// Made afresh for each lookup, so the choice between bundle and folder follows whether the manager
// exists at that moment.
VFS Locator() {
    VFS vfs;
    if (ABManager::instance) {
        vfs.AddLocation("/");
        vfs.useAB = true;
    } else {
        vfs.AddLocation("AssetBundle/K5_GME_PMC/");
    }
    return vfs;
}

// A missing key, a value that is not a string and a string over 128 bytes all give an empty
// string, so callers need no error path.
std::string NameOf(const nlohmann::json& d, const char* key) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_string()) return {};
    std::string s = it->get<std::string>();
    return s.size() <= 128 ? s : std::string();
}

// A value outside the range is replaced by the fallback, not clamped: a "button" of 500 against
// the range 16 to 400 gives 88, not 400.
float NumberOf(const nlohmann::json& d, const char* key, float fallback, float lo, float hi) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_number()) return fallback;
    const float v = it->get<float>();
    return std::isfinite(v) && v >= lo && v <= hi ? v : fallback;
}

// The pair is accepted or refused as a whole: [640, 0] gives the fallback for both sides, because
// 0 is below the minimum of 1.
Vector2 SizeOf(const nlohmann::json& d, Vector2 fallback) {
    auto it = d.find("size");
    if (it == d.end() || !it->is_array() || it->size() != 2) return fallback;
    Vector2 out;
    for (int i = 0; i < 2; ++i) {
        if (!(*it)[i].is_number()) return fallback;
        const float v = (*it)[i].get<float>();
        if (!std::isfinite(v) || v < 1.0f || v > 4000.0f) return fallback;
        out[i] = v;
    }
    return out;
}

// `touches` decides whether the panel catches presses; it is off by default so that rims and
// decorations don't block what they cover. A negative radius means fully round.
engine::RoundedImage* Panel(GameObject* go, Color fill, float radius, float border = 0.0f, bool touches = false) {
    auto* image = go->AddComponent<engine::RoundedImage>();
    image->color = fill;
    image->round = radius < 0;
    image->radius = radius < 0 ? 0.0f : radius;
    image->borderWidth = border;
    image->raycastTarget = touches;
    return image;
}

RectTransform* Placed(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// A slider over `root`: its "Background" (returned), the handle's area and the handle.
engine::Image* SliderParts(RectTransform* root, float handle, engine::RectTransform** handleOut) {
    RectTransform* back = RectTransform::CreateFilling("Background", root, Vector2(0, 0), Vector2(1, 1));
    auto* backImage = back->gameObject()->AddComponent<engine::Image>();
    backImage->raycastTarget = true;
    RectTransform* area = RectTransform::CreateFilling("Handle Slide Area", root, Vector2(0, 0), Vector2(1, 1));
    // The area is inset by half a handle at both ends, so the handle's centre can reach either end
    // without the handle leaving the track. With a handle of 80 the inset is 40 on each side.
    area->SetOffsetMin(Vector2(handle / 2, 0));
    area->SetOffsetMax(Vector2(-handle / 2, 0));
    RectTransform* h = RectTransform::Create("Handle", area);
    h->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
    h->SetSizeDelta(Vector2(handle, handle));
    Panel(h->gameObject(), Color::white(), -1.0f, 0.0f, true);
    RectTransform* ring = RectTransform::CreateFilling("Ring", h, Vector2(0, 0), Vector2(1, 1));
    Panel(ring->gameObject(), GREY, -1.0f, 4.0f);
    *handleOut = h;
    auto* slider = root->gameObject()->AddComponent<engine::Slider>();
    // The track, not the handle, is the slider's target graphic, and both take presses.
    slider->handleRect = h;
    slider->targetGraphic = backImage;
    return backImage;
}

// A white card with a grey rim, its picture "Image" and a button running Touch.
UITemplateDrawOption* Card(RectTransform* root, float bottom) {
    root->SetSizeDelta(Vector2(400, 560));
    auto* card = Panel(root->gameObject(), Color::white(), 36.0f, 0.0f, true);
    RectTransform* rim = RectTransform::CreateFilling("Rim", root, Vector2(0, 0), Vector2(1, 1));
    Panel(rim->gameObject(), GREY, 36.0f, 6.0f);
    RectTransform* area =
        RectTransform::CreateFilling("Picture Area", root, Vector2(0.06f, bottom), Vector2(0.94f, 0.95f));
    RectTransform* pic = RectTransform::Create("Image", area);
    pic->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    auto* image = pic->gameObject()->AddComponent<engine::RawImage>();
    image->raycastTarget = false;
    // Fully transparent until a picture is set, since an image without a texture would otherwise
    // show as a plain white block. Presses pass through it to the card.
    image->color = Color(1, 1, 1, 0);
    auto* option = root->gameObject()->AddComponent<UITemplateDrawOption>();
    option->image = image;
    auto* button = root->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = card;
    engine::Ref<UITemplateDrawOption> self(option);
    button->onClick.AddListener([self] {
        if (self) self->Touch();
    });
    return option;
}

}  // namespace

engine::SpritePtr PMC_Templates::Picture(const std::string& path) { return Locator().Get<engine::Sprite>(path); }

// Names already registered are skipped, so calling this again is harmless. Each builder keeps its
// own copy of its name.
void PMC_Templates::Register() {
    for (const char* builder :
         {TOOL_BAR, COLOR_SELECTOR, WIDTH_SELECTOR, ROW, OPTION_NEW, OPTION_SINGLE, OPTION_FOLDER})
        if (!engine::ObjectTemplates::Has(builder))
            engine::ObjectTemplates::Register(builder, [b = std::string(builder)](const engine::ObjectTemplate& t) {
                // Works on a copy, so the template's own data stays as it was. Data that is not an
                // object becomes an empty one, and "prefab" is overwritten with the registered
                // name, so Build takes the branch the builder was registered for.
                nlohmann::json data = t.data.is_object() ? t.data : nlohmann::json::object();
                data["prefab"] = b;
                return Build(t.name, data);
            });
}

// The root is created without a parent before the kind is examined, so the caller receives an
// object in every case and places it itself. An unknown kind gives a bare root and a logged error.
GameObject* PMC_Templates::Build(const std::string& name, const nlohmann::json& d) {
    const std::string kind = NameOf(d, "prefab");
    RectTransform* root = RectTransform::Create(name);
    GameObject* go = root->gameObject();
    if (kind == TOOL_BAR) {
        std::vector<std::string> tools;
        // A list of more than 16 entries is ignored as a whole, while inside an accepted list just
        // the unsuitable names are dropped. The remaining tools close up without a hole, because
        // the layout counts the kept names.
        if (auto it = d.find("tools"); it != d.end() && it->is_array() && it->size() <= 16)
            for (const auto& t : *it)
                if (t.is_string() && !t.get<std::string>().empty() && t.get<std::string>().size() <= 64)
                    tools.push_back(t.get<std::string>());
        const std::string icons = NameOf(d, "icons");
        const float b = NumberOf(d, "button", 88.0f, 16.0f, 400.0f);
        const float gap = b / 4.0f;
        const int n = static_cast<int>(tools.size());
        root->SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
        root->SetPivot(Vector2(0.5f, 0.0f));
        // Room for n buttons and n + 1 gaps. Five tools of 88 have gaps of 22, which makes the bar
        // 5 * 110 + 22 = 572 wide and 88 + 44 = 132 high.
        root->SetSizeDelta(Vector2(n * (b + gap) + gap, b + 2 * gap));
        root->SetAnchoredPosition(Vector2(0, 12));
        Panel(go, Color::white(), 32.0f, 0.0f, true);
        RectTransform* rim = RectTransform::CreateFilling("_rim", root, Vector2(0, 0), Vector2(1, 1));
        Panel(rim->gameObject(), GREY, 32.0f, 4.0f);
        // Centre of the first tool, chosen so that the row is symmetric about the middle. Five
        // tools at a step of 110 start at -220 and end at 220.
        const float x0 = -(n - 1) * (b + gap) / 2.0f;
        // Added before the icons, so it is drawn behind them. It starts on the first tool and is
        // one gap wider than a button.
        RectTransform* hl = Placed("_highlight", root, Vector2(0.5f, 0.5f), Vector2(x0, 0), Vector2(b + gap, b + gap));
        Panel(hl->gameObject(), Color(VISUAL.r, VISUAL.g, VISUAL.b, 0.3f), -1.0f);
        for (int i = 0; i < n; ++i) {
            RectTransform* tool =
                Placed(tools[i], root, Vector2(0.5f, 0.5f), Vector2(x0 + i * (b + gap), 0), Vector2(b, b));
            auto* icon = tool->gameObject()->AddComponent<engine::Image>();
            icon->preserveAspect = true;
            // Icons ignore presses, which therefore land on the bar's panel.
            icon->raycastTarget = false;
            icon->sprite = Picture(icons + tools[i]);
        }
    } else if (kind == COLOR_SELECTOR || kind == WIDTH_SELECTOR) {
        const Vector2 size = SizeOf(d, Vector2(640, 64));
        root->SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
        root->SetSizeDelta(size);
        root->SetAnchoredPosition(Vector2(0, NumberOf(d, "y", 180.0f, -2000.0f, 2000.0f)));
        RectTransform* handle = nullptr;
        // The handle is 16 taller than the track, so it stands out by 8 above and below: a track
        // of 64 gets a handle of 80.
        engine::Image* back = SliderParts(root, size.y + 16.0f, &handle);
        if (kind == COLOR_SELECTOR) {
            back->sprite = Picture(NameOf(d, "strip"));
            // Inset by 16 percent on each side, which leaves the white handle and its grey ring
            // visible around the colour. It starts black.
            RectTransform* colour =
                RectTransform::CreateFilling("HandleColor", handle, Vector2(0.16f, 0.16f), Vector2(0.84f, 0.84f));
            Panel(colour->gameObject(), Color::black(), -1.0f);
        } else {
            back->sprite = Picture(NameOf(d, "track"));
        }
    } else if (kind == ROW) {
        root->SetSizeDelta(Vector2(800, 520));
    } else if (kind == OPTION_NEW) {
        // The plus icon lies over the card's still transparent picture and ignores presses, so a
        // press on it reaches the card's button.
        UITemplateDrawOption* option = Card(root, 0.05f);
        RectTransform* plus = Placed("Plus", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 200));
        auto* icon = plus->gameObject()->AddComponent<engine::Image>();
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        icon->sprite = Picture("UI/icon_paint_2d_new_page");
        option->type = TypeTemplateOption::NEW;
    } else if (kind == OPTION_SINGLE) {
        Card(root, 0.05f)->type = TypeTemplateOption::SINGLE_DRAW;
    } else if (kind == OPTION_FOLDER) {
        Card(root, 0.24f)->type = TypeTemplateOption::FOLDER_DRAW;
        RectTransform* bar = RectTransform::CreateFilling("Bar", root, Vector2(0.05f, 0.04f), Vector2(0.95f, 0.2f));
        auto* barImage = Panel(bar->gameObject(), Color::white(), 20.0f);
        RectTransform* label = RectTransform::CreateFilling("Text", bar, Vector2(0.04f, 0), Vector2(0.96f, 1));
        auto* text = label->gameObject()->AddComponent<engine::Text>();
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->fontSize = 30;
        // Long names shrink to fit the bar, from size 30 down to 14.
        text->resizeTextForBestFit = true;
        text->resizeTextMinSize = 14;
        text->resizeTextMaxSize = 30;
        text->fontStyle = engine::FontStyle::Bold;
        text->color = Color::white();
        text->raycastTarget = false;
        // Sits on the same object as the option component added by Card, so a folder card carries
        // both. It receives the bar and the label, which both start white.
        auto* folder = go->AddComponent<UITemplateDrawOptionFolder>();
        folder->imgBarName = barImage;
        folder->textBarName = text;
    } else {
        engine::Debug::LogError("<K5_GME_PMC> unknown template " + name);
    }
    return go;
}

}  // namespace vandoria::K5_GME_PMC_Scripts
