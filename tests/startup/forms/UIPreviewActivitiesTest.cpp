/*
 * Checks a wall of picture columns that scroll upward and are rebuilt about every twenty seconds.
 * The wall owns the pictures and hands them out in turn through GetUniquePreview, while each
 * column holds its own previews and its speed. The column width and preview height are static, so
 * all columns share one size. Most tests let the first frame build the wall; one calls
 * CreatePreviewsInColumns itself to choose the column count.
 */
#include "startup/forms/UIPreviewActivities.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"
#include "engine/ui/RectTransform.h"

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using engine::RectTransform;

class UIPreviewActivitiesTest : public testsupport::EngineTest {
protected:
    // A wall 600 wide with `columns` columns of `perColumn` previews and `pictures` pictures.
    UIPreviewActivities* Wall(int columns, int perColumn, int pictures) {
        // The batch holds back waking the components until it goes out of scope at the return,
        // when the pictures and columns are all in place.
        engine::AwakeBatch batch(*player);
        RectTransform* root = RectTransform::Create("Wall");
        root->SetSizeDelta({600, 400});
        auto* wall = root->gameObject()->AddComponent<UIPreviewActivities>();
        for (int i = 0; i < pictures; ++i)
            wall->sprites.push_back(engine::Sprite::Create("p" + std::to_string(i), 4, 4));
        for (int i = 0; i < columns; ++i) {
            RectTransform* r = RectTransform::CreateFilling("Column" + std::to_string(i), root, {0, 0}, {1, 1});
            auto* c = r->gameObject()->AddComponent<UIPreviewActivitiesColum>();
            c->column = r;
            c->previewsToShow = perColumn;
            c->speedColumn = 32.0f;
            // The offset is a percentage of the preview height: 50 on odd columns shifts them by
            // half of 170, that is 85.
            c->difference = i % 2 ? 50.0f : 0.0f;
            wall->columns.push_back(c);
        }
        return wall;
    }
    // Adding one half rounds to the nearest frame, so 1.7 seconds (108.8 frames) runs 109.
    void Seconds(float s) { Frames(static_cast<int>(s * 64.0f + 0.5f)); }
};

TEST_F(UIPreviewActivitiesTest, ColumnsFillRowByRowWithEveryPictureInTurn) {
    UIPreviewActivities* wall = Wall(6, 3, 12);  // a landscape screen: six columns
    Frames(1);
    EXPECT_EQ(wall->NUM_COLUMNS, 6);
    // 600 units over six columns give 100 each, and the previews are 1.7 times as high as they are
    // wide.
    EXPECT_FLOAT_EQ(UIPreviewActivitiesColum::wColumn, 100.0f);
    EXPECT_FLOAT_EQ(UIPreviewActivitiesColum::hPreview, 170.0f);
    std::set<const engine::Sprite*> shown;
    for (int c = 0; c < 6; ++c) {
        const auto& col = *wall->columns[c];
        ASSERT_EQ(col.previews.size(), 3u);
        for (int row = 0; row < 3; ++row) {
            const auto& p = *col.previews[row];
            EXPECT_EQ(p.gameObject()->name, "column_preview_" + std::to_string(row));
            EXPECT_EQ(p.rect->sizeDelta(), engine::Vector2(100, 170));
            ASSERT_TRUE(p.img->sprite);
            // Row by row: the picture of row r, column c is the (r * 6 + c)-th handed out.
            EXPECT_EQ(p.img->sprite, wall->sprites[(row * 6 + c) % 12]);
            shown.insert(p.img->sprite.get());
        }
    }
    // The turn wraps after the last picture: row 2, column 0 is number 12 and gets picture 0
    // again.
    EXPECT_EQ(shown.size(), 12u) << "18 previews use all 12 pictures";
    // The odd columns start half a preview higher; each preview sits one below the last.
    EXPECT_NEAR(wall->columns[1]->previews[0]->rect->anchoredPosition().y -
                    wall->columns[0]->previews[0]->rect->anchoredPosition().y,
                85.0f, 1e-3f);
    EXPECT_FLOAT_EQ(wall->columns[0]->previews[1]->rect->anchoredPosition().y -
                        wall->columns[0]->previews[0]->rect->anchoredPosition().y,
                    -170.0f);
}

TEST_F(UIPreviewActivitiesTest, PreviewsScrollUpAndTheWallRebuildsEveryTwentySeconds) {
    UIPreviewActivities* wall = Wall(6, 2, 5);
    Frames(1);
    // This reference turns false once its object is destroyed, which is how the test notices a
    // rebuild without looking inside the wall.
    auto first = wall->columns[0]->previews[0];
    const float y0 = first->rect->anchoredPosition().y;
    Seconds(1.0f);
    // One second at 32 units a second. The tolerance of 0.6 allows for one frame more or less, as
    // a frame moves 0.5.
    EXPECT_NEAR(first->rect->anchoredPosition().y - y0, 32.0f, 0.6f);
    Seconds(18.5f);
    EXPECT_TRUE(first) << "still the first wall";
    // The total goes from 19.5 to 21.2 seconds, so the rebuild falls inside this stretch.
    Seconds(1.7f);
    EXPECT_FALSE(first) << "the previews were rebuilt";
    EXPECT_EQ(wall->columns[0]->previews.size(), 2u);
    // Stopped, the counter no longer runs.
    wall->StopTransition();
    auto second = wall->columns[0]->previews[0];
    // Longer than a whole period, so a counter that still ran would have replaced the previews.
    Seconds(25.0f);
    EXPECT_TRUE(second);
}

TEST_F(UIPreviewActivitiesTest, FewColumnsHideTheLastTwoAndNoPicturesLeaveThePreviewsEmpty) {
    UIPreviewActivities* wall = Wall(6, 2, 0);
    wall->NUM_COLUMNS = 4;
    wall->runTransition = false;
    // No frame has run yet, so the columns are built from the count of 4 set above and not from
    // one worked out from the screen.
    wall->CreatePreviewsInColumns();
    EXPECT_FALSE(wall->columns[4]->gameObject()->activeSelf());
    EXPECT_FALSE(wall->columns[5]->gameObject()->activeSelf());
    EXPECT_TRUE(wall->columns[3]->gameObject()->activeSelf());
    EXPECT_EQ(wall->columns[3]->previews.size(), 2u);
    EXPECT_FALSE(wall->columns[3]->previews[0]->img->sprite);
    EXPECT_TRUE(wall->columns[4]->previews.empty());
    // Without pictures the wall hands out null, and the previews exist with an empty image.
    EXPECT_EQ(wall->GetUniquePreview(), nullptr);
}

TEST_F(UIPreviewActivitiesTest, TheShuffleKeepsEveryPictureOnce) {
    UIPreviewActivities* wall = Wall(0, 0, 7);
    // A copy is needed because the shuffle reorders the wall's own list.
    const auto before = wall->sprites;
    wall->DisorderPreview();
    // Sets ignore the order, so this compares only which pictures are there.
    EXPECT_EQ(std::set(wall->sprites.begin(), wall->sprites.end()), std::set(before.begin(), before.end()));
    // Nine calls over seven pictures show the wrap: the eighth call returns the first picture
    // again.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(wall->GetUniquePreview(), wall->sprites[i % 7]);
}

}  // namespace
}  // namespace vandoria
