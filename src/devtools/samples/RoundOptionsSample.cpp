/*
 * Builds a horizontal carousel of cards and a row of round option buttons on the canvas of the
 * given parts. Carousel sets up the scroll view, its content and the cards before it adds the
 * snapping component; Options creates the buttons, prepares them, hooks up their taps and finally
 * activates the row. The two halves share nothing but the canvas, and their results reach the
 * outside only through the log and the widgets themselves.
 */
#include "devtools/samples/RoundOptionsSample.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include "activity/options/NuvixMultipleCircleButtons.h"
#include "activity/options/RoundOptionTemplates.h"
#include "core/view/ViewColors.h"
#include "ui/carousel/ScrollRectSnap.h"
#include "ui/carousel/ScrollRectSnapItem.h"

namespace vandoria {

using namespace engine;

namespace {

// Card side and the distance between card centres, in canvas units: 290 - 220 leaves a gap of 70.
constexpr float kCard = 220, kPitch = 290;
const char* const kCardColours[] = {"FF4953FF", "F6C600FF", "00D593FF", "6C7EFFFF", "E83EFDFF"};

void Carousel(Transform* canvas) {
    RectTransform* view = RectTransform::CreateFilling("Carousel", canvas, Vector2(0, 0.5f), Vector2(1, 0.95f));
    view->gameObject()->AddComponent<Image>()->color = Color(1, 1, 1, 0);  // takes drags between cards
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->vertical = false;
    scroll->inertia = false;
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    const int n = static_cast<int>(std::size(kCardColours));
    RectTransform* content = RectTransform::Create("Content", view);
    content->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    content->SetPivot(Vector2(0, 0.5f));
    content->SetSizeDelta(Vector2(kPitch * n, kCard));
    // The content's pivot is its left edge, anchored to the middle of the view. Shifting it left
    // by half a pitch, 145, brings the centre of the first card, 145 into the content, exactly to
    // the middle.
    content->SetAnchoredPosition(Vector2(-kPitch / 2, 0));
    scroll->content = content;
    for (int i = 0; i < n; ++i) {
        RectTransform* card = RectTransform::Create("Card " + std::to_string(i + 1), content);
        card->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
        card->SetSizeDelta(Vector2(kCard, kCard));
        // Measured from the content's left edge to the card's centre: 145, 435, 725 and so on,
        // each card in the middle of its own pitch.
        card->SetAnchoredPosition(Vector2(kPitch * i + kPitch / 2, 0));
        card->gameObject()->AddComponent<Canvas>();
        card->gameObject()->AddComponent<GraphicRaycaster>();
        auto* face = card->gameObject()->AddComponent<RoundedImage>();
        face->round = false;
        face->radius = 36;
        face->color = ViewColors::GetColorByHexadecimal(kCardColours[i]);
        RectTransform* rim = RectTransform::CreateFilling("Rim", card, Vector2(0, 0), Vector2(1, 1));
        auto* ring = rim->gameObject()->AddComponent<RoundedImage>();
        ring->round = false;
        ring->radius = 36;
        ring->borderWidth = 8;
        ring->color = Color(1, 1, 1, 0.9f);
        // The rim and the number cover the whole card, so both ignore raycasts and leave the taps
        // to the face.
        ring->raycastTarget = false;
        RectTransform* number = RectTransform::CreateFilling("Number", card, Vector2(0, 0), Vector2(1, 1));
        auto* text = number->gameObject()->AddComponent<Text>();
        text->text = std::to_string(i + 1);
        text->fontSize = 110;
        text->fontStyle = FontStyle::Bold;
        text->alignment = TextAnchor::MiddleCenter;
        text->color = Color::white();
        text->raycastTarget = false;
    }
    auto* snap = view->gameObject()->AddComponent<ScrollRectSnap>();
    snap->itemMaxScale = 1.35f;
    snap->selectionClicked = [](ScrollRectSnapItem* item) {
        // The index counts from 0 and the printed numbers from 1, hence the + 1.
        Debug::Log("Card chosen " + std::to_string(item->scrollItemIndex + 1));
    };
}

void Options(Transform* canvas) {
    NuvixMultipleCircleButtons* row = RoundOptionTemplates::BuildRow(canvas, Vector2(0.5f, 0.22f), 170);
    const ButtonOptions options[] = {ButtonOptions::UMBRELLA_BUTTON_OPTION, ButtonOptions::COAT_BUTTON_OPTION,
                                     ButtonOptions::BOOTS_BUTTON_OPTION};
    // The count has to match the entries of `options`, which the loop reads by button index.
    std::vector<NuvixUIButton*> buttons = row->CreateButtons(3);
    Ref<NuvixMultipleCircleButtons> owner(row);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Comes before the naming, so that the object's name is built from the id the prepared
        // button has.
        buttons[i]->PrepareButton(options[i]);
        buttons[i]->gameObject()->name = "Option_" + buttons[i]->id;  // for driven runs
        Ref<NuvixUIButton> self(buttons[i]);
        // Both refs are tested on a tap, since the listener must not use a button or row that has
        // gone.
        buttons[i]->GetButton()->onClick.AddListener([self, owner] {
            if (!self || !owner) return;
            Debug::Log("Option chosen " + self->id);
            owner->AnimateChildWithCheckmark(self.get());
        });
    }
    // Runs last, when the buttons have their content and listeners.
    row->ActivateChildren();
}

}  // namespace

void BuildRoundOptionsSample(const ActivityScene& parts) {
    Transform* canvas = parts.canvasRect.get();
    if (!canvas) return;
    Carousel(canvas);
    Options(canvas);
}

}  // namespace vandoria
