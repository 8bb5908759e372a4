/*
 * Runs one face cloud from setup to disappearance. Init dresses it and leaves it inactive, Show
 * places and activates it, and Update drifts it down the z axis until it passes the end line and
 * reports the result to the game. Triggered handles a contact instead and lets the Hide coroutine
 * switch the cloud off. The game singleton supplies the speed, level, camera and playing state.
 */
#include "games/social/S2G9_GME_ALB/ALB_Face.h"

#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "core/data/DataManager.h"
#include "games/social/S2G9_GME_ALB/S2G9_GME_ALB.h"

namespace vandoria {

ENGINE_COPYABLE(ALB_Face);

using engine::Vector3;

void ALB_Face::Awake() { bc = GetComponent<engine::BoxCollider>(); }

void ALB_Face::Init(const std::string& word, const engine::Texture2DPtr& picture,
                    const std::vector<engine::Color>& colours, bool bad) {
    idWord = word;
    isBad = bad;
    engine::Color c =
        colours.empty() ? engine::Color::white() : colours[engine::Random::Range(0, static_cast<int>(colours.size()))];
    bool translucent = false;
    for (const auto& r : meshColor) {
        if (!r) continue;
        // The flag stays set for the renderers that follow, so the order of meshColor decides
        // which parts become translucent.
        if (r->gameObject()->name == "face_cloud") translucent = true;
        if (translucent) c.a = 200.0f / 255.0f;
        if (auto m = r->material()) m->SetColor(c);
    }
    if (picture && meshFace)
        if (auto m = meshFace->material()) {
            m->SetTexture("_MainTex", picture);
            m->EnableKeyword("_ALPHATEST_ON");  // the round face on its cloud, not its square
        }
    const std::string text = DataManager::GetTextWords(word);
    for (const auto& t : textMesh)
        if (t) t->text = text;
    gameObject()->SetActive(false);
    // Show recognises other faces by these two names, so they must match the ones it compares
    // with.
    gameObject()->name = bad ? "face_bad" : "face_good";
    if (bc) bc->SetEnabled(true);
}

void ALB_Face::Show() {
    S2G9_GME_ALB* game = S2G9_GME_ALB::instance;
    if (!game) return;
    cloudSpeed = 1.0f;
    // Triggered switches the collider off, so a face shown again needs it back on.
    if (bc) bc->SetEnabled(true);
    const int level = game->currentLevel;
    const float size = game->camTouch ? game->camTouch->orthographicSize : 10.0f;
    // The upper bound is exclusive for whole numbers: at level 2 the lane is -5 to 4. With a
    // camera size of 10 the face starts at z 20 and passes the end line at -30.
    const Vector3 at(static_cast<float>(engine::Random::Range(-(level + 3), level + 3)), 20.0f, 2.0f * size);
    transform()->SetPosition(at);
    transform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    gameObject()->SetActive(true);
    for (engine::Collider* other : engine::Physics::OverlapSphere(at, 2.0f)) {
        // The face is already active here, so its own collider can turn up among the hits and must
        // be skipped.
        if (!other || other->gameObject() == gameObject()) continue;
        const std::string& n = other->gameObject()->name;
        if (n == "face_bad" || n == "face_good") {
            gameObject()->SetActive(false);
            return;
        }
    }
}

void ALB_Face::Update() {
    S2G9_GME_ALB* game = S2G9_GME_ALB::instance;
    if (!game || game->gameStatus != S2G9_GME_ALB::GAME_STATUS::PLAYING) return;
    const float size = game->camTouch ? game->camTouch->orthographicSize : 10.0f;
    if (transform()->position().z < -3.0f * size) {
        gameObject()->SetActive(false);
        // Letting a bad face go by counts as correct, while letting a good one go by counts as
        // wrong.
        if (isBad)
            game->SetCorrectConcept(S2G9_GME_ALB::BAD_CARD, idWord);
        else
            game->SetWrongConcept(S2G9_GME_ALB::GOOD_CARD, idWord);
        return;
    }
    // Show's quarter turn about x points the face's up along +z, so subtracting it moves the face
    // towards lower z.
    transform()->SetPosition(transform()->position() -
                             transform()->up() * (engine::Time::deltaTime() * game->globalSpeed * cloudSpeed));
}

void ALB_Face::Triggered() {
    if (bc) bc->SetEnabled(false);
    if (engine::ParticleSystem* burst = (isBad ? badParticle : goodParticle).get()) burst->Play();
    if (S2G9_GME_ALB* game = S2G9_GME_ALB::instance)
        game->PlayOnce(idWord.rfind("value_", 0) == 0 ? idWord.substr(6) : idWord);
    if (anima) anima->Play();
    StartCoroutine(Hide());
}

engine::Routine ALB_Face::Hide() {
    co_await engine::Wait::Seconds(1.0f);
    // After a second at normal speed the cloud leaves at three times the speed for its last two
    // seconds.
    cloudSpeed = 3.0f;
    co_await engine::Wait::Seconds(2.0f);
    if (anima) anima->Stop();
    gameObject()->SetActive(false);
}

}  // namespace vandoria
