// Find-by-criteria in the game's executable on an X server, opened by its scene name: a
// script turns the view by drags toward each of the 26 directions the objects float in and
// takes a shot there; every object is drawn where the camera sees its centre, and the
// criteria icon is on its card at the bottom.
#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/FileIO.h"
#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"

#include "games/visual/K5_MVL_VFR/K5_MVL_VFR.h"
#include "support/WindowGameTest.h"

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

constexpr int W = 1280, H = 800;
constexpr float DEG_PER_PIXEL = 0.25f;  // the finger driver's
const engine::Color SKY = engine::Color::FromBytes(255, 236, 214);

struct View {
    float pitch = 0.0f, yaw = 0.0f;  // degrees, as the finger driver sets them
};

// The view that looks along `d`, within the driver's limits of +-88 degrees up and down.
View Toward(const Vector3& d) {
    const Vector3 n = d.normalized();
    View v;
    v.pitch = Mathf::Clamp(-std::asin(n.y) * Mathf::Rad2Deg, -88.0f, 88.0f);
    v.yaw = std::atan2(n.x, n.z) * Mathf::Rad2Deg;
    return v;
}

// The script: a short wait for the objects to come out, then per direction a drag from
// the last view and a shot. Each stop is well under the two seconds that would choose.
std::string Script(std::vector<View>& views) {
    std::ostringstream s;
    s << "timeout 60\nwait 1.2\n";
    View at;
    const auto dirs = vandoria::K5_MVL_VFR::Directions();
    for (size_t i = 0; i < dirs.size(); ++i) {
        const View to = Toward(dirs[i]);
        float dyaw = std::fmod(to.yaw - at.yaw + 540.0f, 360.0f) - 180.0f;
        const float dpitch = to.pitch - at.pitch;
        const float dx = dyaw / DEG_PER_PIXEL / W, dy = dpitch / DEG_PER_PIXEL / H;  // fractions; y from the top
        if (std::abs(dx) > 1e-4f || std::abs(dy) > 1e-4f)
            s << "drag " << 0.5f - dx / 2 << " " << 0.5f - dy / 2 << " " << 0.5f + dx / 2 << " " << 0.5f + dy / 2
              << " 0.3\nwait 0.25\n";
        at = View{to.pitch, at.yaw + dyaw};
        views.push_back(at);
        s << "shot dir" << i << ".png\n";
    }
    s << "quit\n";
    return s.str();
}

bool IsSky(const engine::Color& c) {
    return std::abs(c.r - SKY.r) < 0.06f && std::abs(c.g - SKY.g) < 0.06f && std::abs(c.b - SKY.b) < 0.06f;
}

// Of the pixels 12 to 40 px from (x, y) (inside the aiming ring, outside its dot), the share
// that is not the sky.
float Covered(const engine::Texture2D& shot, int x, int y) {
    int n = 0, hit = 0;
    for (int dy = -40; dy <= 40; dy += 4)
        for (int dx = -40; dx <= 40; dx += 4) {
            const float r = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            if (r < 12 || r > 40) continue;
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= shot.width() || py >= shot.height()) continue;
            ++n;
            hit += !IsSky(shot.GetPixel(px, py));
        }
    return n ? static_cast<float>(hit) / n : 0.0f;
}

class CriteriaWindowTest : public testsupport::WindowGameTest {};

TEST_F(CriteriaWindowTest, EveryFloatingObjectIsDrawnWhereTheViewSeesItAndTheIconOnItsCard) {
    run.KeepShotsBeside("criteria");
    std::vector<View> views;
    const testsupport::GameRunResult r = run.Play(Script(views), {"--scene", "K5_MVL_VFR", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    engine::WriteFileAtomic(run.shotsFolder + "/run.log", r.output);  // beside the shots, to read them by

    // Where the game put the stage's objects.
    std::vector<std::pair<std::string, Vector3>> placed;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(" = Placed ");
        if (at == std::string::npos) continue;
        std::istringstream f(line.substr(at + 10));
        std::string id, word;
        Vector3 p;
        f >> id >> word >> p.x >> p.y >> p.z;
        placed.emplace_back(id, p);
    }
    ASSERT_EQ(placed.size(), 5u) << "one stage of five objects expected:\n" << r.output;
    EXPECT_EQ(r.output.find("conceptSlug", r.output.find("conceptSlug") + 1), std::string::npos)
        << "a second stage began: something was chosen while the shots were taken";

    const float tanHalf = std::tan(30.0f * Mathf::Deg2Rad), aspect = static_cast<float>(W) / H;
    std::vector<int> seen(placed.size(), 0);
    for (size_t i = 0; i < views.size(); ++i) {
        const engine::Texture2D shot = run.Shot("dir" + std::to_string(i) + ".png");
        ASSERT_GT(shot.width(), 0) << "shot " << i;
        ASSERT_EQ(shot.width(), W);
        const Quaternion look = Quaternion::Euler(views[i].pitch, views[i].yaw, 0.0f);
        for (size_t k = 0; k < placed.size(); ++k) {
            const Vector3 c = Quaternion::Inverse(look) * placed[k].second;
            if (c.z <= 0.0f) continue;
            const float sx = c.x / c.z / (tanHalf * aspect), sy = c.y / c.z / tanHalf;
            if (std::abs(sx) > 0.6f || std::abs(sy) > 0.6f) continue;
            // Pixels count from the bottom.
            const int px = static_cast<int>((0.5f + sx * 0.5f) * W), py = static_cast<int>((0.5f + sy * 0.5f) * H);
            EXPECT_GT(Covered(shot, px, py), 0.3f)
                << placed[k].first << " not drawn at its centre (" << px << ", " << py << ") in shot " << i;
            ++seen[k];
        }
        if (i == 0) {
            // The one criterion of the first level: the shape card, white with its grey picture.
            const int cx = W / 2, cy = 110;
            int white = 0, grey = 0;
            for (int dy = -70; dy <= 70; dy += 5)
                for (int dx = -70; dx <= 70; dx += 5) {
                    const engine::Color p = shot.GetPixel(cx + dx, cy + dy);
                    white += p.r > 0.95f && p.g > 0.95f && p.b > 0.95f;
                    grey += p.r < 0.45f && std::abs(p.r - p.b) < 0.05f;
                }
            EXPECT_GT(white, 40) << "no card at the bottom";
            EXPECT_GT(grey, 20) << "no shape drawn on the card";
        }
    }
    for (size_t k = 0; k < placed.size(); ++k) EXPECT_GT(seen[k], 0) << placed[k].first << " in no shot";
}

}  // namespace
