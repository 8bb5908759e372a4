// The stage generator: the target among the objects, where they float, how they grow, the
// criteria and icons a stage shows, the second pick of a recolourable target, and stages
// whose models are missing.
#include <cmath>
#include <set>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "games/visual/K5_MVL_VFR/CriteriaFixture.h"
#include "util/scene/SceneUtils.h"

namespace criteriatest {
namespace {

class CriteriaStageTest : public CriteriaTest {
protected:
    int Count(const std::string& id) const {
        int n = 0;
        for (const auto& o : game->current) n += o->id == id;
        return n;
    }
    std::vector<GameObject*> ShownIcons() const {
        std::vector<GameObject*> shown;
        for (const auto& icon : game->icons)
            if (icon->activeSelf()) shown.push_back(icon.get());
        return shown;
    }
};

TEST_F(CriteriaStageTest, FiveObjectsFloatAroundTheCameraAndGrowToTheirSize) {
    Open();
    ASSERT_TRUE(game);
    game->playing = false;  // nothing chosen while the stages are looked at
    for (int stage = 0; stage < 6; ++stage) {
        const std::string shape = stage % 2 ? "WAVES" : "CUBE";  // the snake and the water cube
        game->GenerateStage(shape, true, false);
        ASSERT_EQ(game->current.size(), 5u);
        EXPECT_TRUE(game->current[0]->HasShape(shape)) << "the first pick is the target";
        std::vector<Vector3> ways;
        for (const auto& o : game->current) {
            const Vector3 p = o->transform()->position();
            EXPECT_GE(p.magnitude(), 1.8f - 1e-4f);
            EXPECT_LE(p.magnitude(), 2.0f + 1e-4f);
            for (const Vector3& w : ways) EXPECT_LT(Vector3::Dot(w, p.normalized()), 0.9f) << "two in one direction";
            ways.push_back(p.normalized());
            EXPECT_EQ(o->transform()->localScale.x, 0.0f) << "starts unseen";
        }
        Seconds(3.0f);
        for (const auto& o : game->current) {
            EXPECT_NEAR(o->transform()->localScale.x, o->targetSize, 0.01f) << o->id;
            if (o->id == "watercube") {
                EXPECT_EQ(o->targetSize, 1.0f);
            }
            // Its size: 0.8 from the centre to a corner of its box (the snake twice that).
            auto model = game->modelsVfs.Get<ObjectTemplate>(o->transform()->GetChild(0)->gameObject()->name);
            ASSERT_TRUE(model);
            GameObject* copy = ObjectTemplates::Instantiate(*model);
            const float reach = SceneUtils::ComputeBounds(copy->transform()).extents.magnitude();
            engine::Destroy(copy);
            if (o->id != "watercube")
                EXPECT_NEAR(o->targetSize * reach, o->id == "snake" ? 1.6f : 0.8f, 1e-3f) << o->id;
        }
    }
}

TEST_F(CriteriaStageTest, TheCriteriaAndIconsFollowTheTargetAndTheLevel) {
    Open();
    ASSERT_TRUE(game);
    game->playing = false;  // nothing chosen while the stages are looked at
    Debug::Capture log;
    const struct {
        std::string shape;
        bool color, pattern;
        std::string colour, patternName, message;
    } cases[] = {
        {"OVAL", false, false, "", "", "companion_find_elements_with_shape"},
        {"OVAL", true, false, "Yellow", "", "companion_find_elements_with_shape_and_color"},
        {"OVAL", true, true, "Yellow", "", "companion_find_elements_with_shape_and_color"},
        // Targets of their own look ask no colour even on a colour level.
        {"STAIR", true, true, "", "", "companion_find_elements_with_shape"},
        {"TRIANGLE", true, false, "", "", "companion_find_elements_with_shape"},
        // The football is the only ball with a pattern; pattern stages of giraffes ask it.
        {"OVAL", false, true, "", "", "companion_find_elements_with_shape"},
    };
    for (const auto& c : cases) {
        log.Clear();
        game->GenerateStage(c.shape, c.color, c.pattern);
        EXPECT_EQ(game->correctShape, c.shape);
        EXPECT_EQ(game->currentShape, c.shape);
        EXPECT_EQ(game->currentColor, c.colour) << c.shape;
        EXPECT_EQ(game->correctColor == -1, c.colour.empty()) << c.shape;
        EXPECT_EQ(game->currentPattern, c.patternName) << c.shape;
        EXPECT_TRUE(log.Contains(">> GenerateStage: " + c.shape));
        EXPECT_EQ(game->audioSource->clip ? game->audioSource->clip->name : "", c.message) << c.shape;
        const auto shown = ShownIcons();
        ASSERT_EQ(shown.size(), 1u + !c.colour.empty()) << c.shape;
        auto* img = shown[0]->transform()->Find("icon")->gameObject()->GetComponent<Image>();
        ASSERT_TRUE(img->sprite) << "no picture for " << c.shape;
        EXPECT_EQ(img->sprite->name, Ascii::ToLower(c.shape));
        ASSERT_TRUE(shown[0]->GetComponent<AudioSource>()->clip) << "no clip for " << c.shape;
        if (shown.size() == 2) {
            auto* blob = shown[1]->transform()->Find("icon")->gameObject()->GetComponent<Image>();
            EXPECT_EQ(blob->color, game->StrongColor(K5_MVL_VFR::yellowStrong));
            ASSERT_TRUE(shown[1]->GetComponent<AudioSource>()->clip);
            EXPECT_EQ(shown[1]->GetComponent<AudioSource>()->clip->name, "yellow");
            // A centred row, a card and a tenth apart.
            const float x0 = shown[0]->GetComponent<RectTransform>()->anchoredPosition().x;
            const float x1 = shown[1]->GetComponent<RectTransform>()->anchoredPosition().x;
            EXPECT_FLOAT_EQ(x0, -x1);
            EXPECT_FLOAT_EQ(x1 - x0, shown[0]->GetComponent<RectTransform>()->rect().width * 1.1f);
        }
    }
    // A pattern stage of the giraffe: three icons, the pattern's picture and clip.
    for (int tries = 0; tries < 40 && game->currentPattern != "giraffe"; ++tries) {
        game->GenerateStage("ANIMAL", true, true);
        Step();
    }
    ASSERT_EQ(game->currentPattern, "giraffe");
    EXPECT_EQ(game->currentColor, "Yellow");
    EXPECT_EQ(game->audioSource->clip->name, "companion_find_elements_matches_criteria_below");
    const auto shown = ShownIcons();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2]->transform()->Find("icon")->gameObject()->GetComponent<Image>()->sprite->name, "giraffe");
    EXPECT_EQ(shown[2]->GetComponent<AudioSource>()->clip->name, "pattern");
    EXPECT_FLOAT_EQ(shown[1]->GetComponent<RectTransform>()->anchoredPosition().x, 0.0f);
    EXPECT_TRUE(log.Contains("conceptSlug: ANIMAL_YELLOW_GIRAFFE"));
}

TEST_F(CriteriaStageTest, ARecolourableTargetComesTwiceInAboutAThirdOfItsStages) {
    Open();
    ASSERT_TRUE(game);
    game->playing = false;  // nothing chosen while the stages are looked at
    int twice = 0, stages = 300;
    for (int i = 0; i < stages; ++i) {
        game->GenerateStage("STAR", true, false);
        ASSERT_GE(Count("star"), 1);
        ASSERT_LE(Count("star"), 2);
        if (Count("star") == 2) {
            ++twice;
            // The copy has its own colour: right only when it is the target's.
            Object* copy = nullptr;
            for (size_t k = 1; k < game->current.size(); ++k)
                if (game->current[k]->id == "star") copy = game->current[k].get();
            ASSERT_TRUE(copy);
            EXPECT_EQ(game->Matches(*copy), copy->colorId == game->correctColor);
        }
        // The objects of their own look never match a colour.
        for (const auto& o : game->current)
            if (o->colorId == K5_MVL_VFR::NO_COLOUR) {
                EXPECT_FALSE(game->Matches(*o));
            }
        Step();
    }
    // One in three picks, after a first pick that keeps it in seven of ten stages.
    EXPECT_NEAR(static_cast<float>(twice) / stages, 0.3f, 0.07f);
}

TEST_F(CriteriaStageTest, MissingOrEmptyModelsGiveWayToTheNextEntries) {
    Open();
    ASSERT_TRUE(game);
    game->playing = false;  // nothing chosen while the stages are looked at
    Debug::Capture log;
    // Of the balls only the sun's model is there; the fillers' models are empty objects.
    for (auto& e : game->objects) {
        if (e.id == "bbask" || e.id == "earth" || e.id == "bamfo")
            e.loc = "missing_" + e.id;
        else if (e.id == "plecube" || e.id == "robot")
            e.loc = "Canvas";  // a template with no mesh
    }
    for (int i = 0; i < 20; ++i) {
        game->GenerateStage("CIRCLE", true, false);
        ASSERT_FALSE(game->current.empty());
        EXPECT_EQ(game->current[0]->id, "sun") << "the next entry with the shape is the target";
        EXPECT_EQ(game->current.size(), 5u);
        for (const auto& o : game->current) {
            EXPECT_TRUE(std::isfinite(o->targetSize) && o->targetSize > 0.0f) << o->id;
            EXPECT_NE(o->id, "bbask");
            EXPECT_NE(o->id, "plecube");
        }
        Step();
    }
    EXPECT_TRUE(log.Contains(" - Missing missing_"));
    EXPECT_TRUE(log.Contains(" - Empty Canvas"));
    // A message without its clip: silence, the banner, and the game goes on.
    game->StartCoroutine(game->PlayMessage("no_such_message"));
    EXPECT_FALSE(game->audioSource->clip);
    Seconds(2.5f);
}

}  // namespace
}  // namespace criteriatest
