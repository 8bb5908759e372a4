// The pet store's grid built from catalogues of 100, 1,000 and 10,000 items, and the
// affordability re-judged over all its cards (after a purchase), each against the 1,000-item
// figure of the same run: the 10,000-item lines stay within 15 times it.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

#include "bench/BenchSupport.h"
#include "core/pets/PetInventory.h"
#include "core/pets/PetItems.h"
#include "pet/store/PetStoreBuilder.h"
#include "pet/view/UIPetView.h"
#include "ui/helpers/ScreenCanvas.h"

namespace {

using namespace vandoria;

// A screen with the store's parts as the pet scene builds them, over a catalogue of n items.
UIPetView* Screen(engine::Player& player, int n) {
    engine::StaticReset::RunAll();
    engine::Debug::SetLogEnabled(false);
    PetCatalog catalog;
    PetInventory::itemCatalogs.clear();
    for (int i = 0; i < n; ++i) {
        const std::string id = "pet_all_item" + std::to_string(i);
        catalog.itemsAll.push_back(PetItem{id, ClassPetItem::TOY, 5.0f});
        ZukaItemCatalog entry;
        entry.name = id;
        entry.price = static_cast<float>(i % 60);
        entry.quantity = 1;
        PetInventory::itemCatalogs.push_back(entry);
    }
    PetItems::petCatalog = catalog;
    engine::RectTransform* root = CreateScreenCanvas("CanvasPetView", 5);
    auto* view = root->gameObject()->AddComponent<UIPetView>();
    PetStoreBuilder::Build(view, root);
    root->gameObject()->SetActive(true);
    player.Tick(1.0f / 60);
    return view;
}

double BuildSeconds(int n) {
    engine::Player player;
    UIPetView* view = Screen(player, n);
    const auto start = bench::Clock::now();
    view->BuildStoreView();
    return bench::SecondsSince(start);
}

double RefreshSeconds(int n) {
    engine::Player player;
    UIPetView* view = Screen(player, n);
    view->BuildStoreView();
    // As after a purchase: the coins changed, and only the cards that cross a price change.
    return bench::SecondsPerCall([&] { view->RefreshEnableItemsStore(); }, 20, 5);
}

void BM_PetStoreBuild(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const double thousand = BuildSeconds(1000);
    double seconds = 0.0;
    for (auto _ : state) seconds = BuildSeconds(n);
    bench::ReportRatio(state, "build_1000", seconds, thousand);
}
BENCHMARK(BM_PetStoreBuild)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PetStoreRefreshEnableItems(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const double thousand = RefreshSeconds(1000);
    double seconds = 0.0;
    for (auto _ : state) seconds = RefreshSeconds(n);
    bench::ReportRatio(state, "refresh_1000", seconds, thousand);
}
BENCHMARK(BM_PetStoreRefreshEnableItems)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
