// The teacher's view's cards by name for a course of 50 and of 500 students: the groups by
// initial, the headers, the rows of five and each card filled, made from the real templates
// on a screen canvas, the old cards going at the frame's end. Beside it, the same number of
// bare objects (a rectangle with an image and a name each) made and destroyed the same way;
// the ratio is what the templates and the grouping cost over making that many objects.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"

#include "bench/BenchSupport.h"
#include "core/data/DataManager.h"
#include "parents/school/SchoolViewBuilder.h"
#include "parents/section/UIParentsSection.h"
#include "ui/helpers/ScreenCanvas.h"

namespace {

using namespace vandoria;

School CourseOf(int students) {
    std::vector<Student> list;
    for (int i = 0; i < students; ++i) {
        // Initials spread over the alphabet, upper and lower case.
        const char initial = static_cast<char>((i % 2 ? 'a' : 'A') + (i * 7) % 26);
        list.emplace_back(i + 1, 3 + i % 6, "FF4953", "", std::string(1, initial) + "name " + std::to_string(i), 0);
    }
    return School(1, "S", 500, "CL", {Level(1, "K", {Course("c1", "1", list)})});
}

void Run(benchmark::State& state, int students) {
    engine::Debug::SetLogEnabled(false);
    // The data store's files go to a fresh folder, not beside the caller; it goes after the
    // player, which saves on its way out.
    struct Folder {
        char path[40] = "/tmp/vandoria-cards-bench-XXXXXX";
        bool made = mkdtemp(path) != nullptr;
        ~Folder() {
            if (made) std::filesystem::remove_all(path);
        }
    } folder;
    if (!folder.made) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::Player player;
    engine::Screen::SetResolution(1280, 800);
    engine::Application::SetPersistentDataPath(folder.path);
    auto* data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    data->debug = true;
    player.Tick(1.0f / 64.0f);
    DataManager::instance->school = CourseOf(students);
    engine::RectTransform* root = CreateScreenCanvas("Canvas", 0, nullptr);
    engine::RectTransform* view = root;
    auto* section = root->gameObject()->AddComponent<UIParentsSection>();
    SchoolViewBuilder::Build(*section, view, root);
    section->containerParts->SetSizeDelta({900.0f, 700.0f});
    root->gameObject()->SetActive(true);
    player.Tick(1.0f / 64.0f);
    section->SetParametersStudentCardsProfiles();
    auto cards = [&] {
        section->BuildByNames("1", "c1");
        player.Tick(1.0f / 64.0f);
    };
    engine::RectTransform* bare = section->contentScrollStudentCardsProfiles.get();
    auto plain = [&] {
        std::vector<engine::GameObject*> made;
        for (int i = 0; i < students; ++i) {
            engine::RectTransform* rt = engine::RectTransform::Create("Card", bare);
            rt->SetSizeDelta({100.0f, 140.0f});
            engine::GameObject* go = rt->gameObject();
            go->AddComponent<engine::Image>();
            auto* text = engine::RectTransform::Create("Name", rt)->gameObject()->AddComponent<engine::Text>();
            text->text = "name " + std::to_string(i);
            made.push_back(go);
        }
        for (engine::GameObject* go : made) engine::Destroy(go);
        player.Tick(1.0f / 64.0f);
    };
    for (auto _ : state) cards();
    const double measured = bench::SecondsPerCall(cards, 5);
    const double baseline = bench::SecondsPerCall(plain, 5);
    bench::ReportRatio(state, "bare_objects", measured, baseline);
    state.counters["groups"] = static_cast<double>(section->handlerStudents.size());
}

void BM_StudentCardsByName50(benchmark::State& state) { Run(state, 50); }
void BM_StudentCardsByName500(benchmark::State& state) { Run(state, 500); }
BENCHMARK(BM_StudentCardsByName50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StudentCardsByName500)->Unit(benchmark::kMillisecond);

}  // namespace
