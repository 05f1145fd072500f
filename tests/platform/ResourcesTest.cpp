/*
 * Checks that prefabs are built by path and that sprite and skeleton data are read from an assets
 * directory. A builder function is registered once for the suite, and tests instantiate it by path
 * and inspect the resulting hierarchy. The sprite tests read a small table written for them, while
 * the last test reads the installed assets. Captured errors separate refused input from input that
 * was read cleanly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Transform.h"
#include "platform/anim/SkeletonData.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SpriteTable.h"
#include "tests/platform/AssetsFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::GameObject;
using Engine::Resources;
using Engine::SpriteTable;
using ZuvTest::EngineFixture;

// Notes in Awake whether the prefab's child was already there.
class SeesChild : public Engine::Component {
public:
    void Awake() override { sawChild = gameObject()->FindChild("Bubble") != nullptr; }
    bool sawChild = false;
};

class ResourcesTest : public EngineFixture {
protected:
    // The builder adds SeesChild before it creates "Bubble". The component can therefore find the
    // child only if Awake is held back until the builder has finished.
    static void SetUpTestSuite() {
        Resources::RegisterPrefab("Views/UI/Tutorial/TestStep", [](GameObject* parent) {
            GameObject* root = GameObject::Create("TestStep", parent);
            root->AddComponent<SeesChild>();
            GameObject::Create("Bubble", root);
            return root;
        });
    }
};

TEST_F(ResourcesTest, PrefabIsBuiltWholeBeforeItsComponentsWakeUnderItsParentAndPlace) {
    GameObject* parent = GameObject::Create("Canvas");
    parent->transform()->SetLocalPosition({100, 0, 0});
    GameObject* step = Resources::Instantiate("Views/UI/Tutorial/TestStep", Engine::Vector3{110, 20, 0}, parent);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->parent(), parent);
    EXPECT_TRUE(step->GetComponent<SeesChild>()->sawChild);
    // The position passed in is a world position: 110 under a parent at 100 leaves a local x of
    // 10.
    EXPECT_EQ(step->transform()->localPosition(), (Engine::Vector3{10, 20, 0}));
    EXPECT_NE(Resources::Instantiate("Views/UI/Tutorial/TestStep"), step);
}

TEST_F(ResourcesTest, UnregisteredPrefabPathIsALoggedErrorAndNoObject) {
    ZuvTest::LogCapture errors;
    // Counted beforehand, so an object that was created and then abandoned would show up even
    // though the call returns null.
    const std::size_t before = Engine::Hierarchy::ObjectCount();
    EXPECT_EQ(Resources::Instantiate("Views/UI/Tutorial/../../Secret"), nullptr);
    EXPECT_EQ(Engine::Hierarchy::ObjectCount(), before);
    EXPECT_EQ(errors.Count(Engine::LogType::Error), 1u);
}

TEST_F(ResourcesTest, SpritesByNameAndByTexturePathAndMissingOnesReadEmpty) {
    ZuvTest::AssetsFolder assets;
    // Two entries are bad: "broken" has a size of one number and "icon_glyphless" a glyph that is
    // not text. Each is dropped alone with one error, and the entries around them stay usable.
    assets.Write("sprites.json", R"([
        {"name": "icon_star", "size": [64, 32], "color": "#FF800080", "glyph": "⭐", "path": "Atlases/UI"},
        {"name": "icon_gem", "size": [10, 10], "pivot": [0, 2], "path": "Atlases/UI"},
        {"name": "broken", "size": [1]},
        {"name": "icon_glyphless", "size": [10, 10], "glyph": 7},
        {"name": "splash_logo_en", "size": [600, 300], "color": "#336699", "path": "Textures/Opening/splash_logo_en"}
    ])");
    // The capture has to exist before the first Find, because the count at the end includes the
    // errors from reading the table.
    ZuvTest::LogCapture errors;
    const std::optional<Engine::SpriteRef> star = SpriteTable::Find("icon_star");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->size, (Engine::Vector2{64, 32}));
    EXPECT_EQ(star->pivot, (Engine::Vector2{0.5f, 0.5f}));
    // The colour's digits are red, green, blue and alpha in pairs, so "#FF800080" has green and
    // alpha of 0x80, which is 128 of 255.
    EXPECT_NEAR(star->color.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(star->color.a, 128 / 255.0f, 1e-6);
    // The file gives the pivot in pixels and the table as a fraction of the size: 2 of 10 is 0.2.
    // The star has no pivot entry and gets the centre.
    EXPECT_EQ(SpriteTable::Find("icon_gem")->pivot, (Engine::Vector2{0, 0.2f}));
    EXPECT_EQ(SpriteTable::Find("icon_gem")->color, Engine::Color{});
    EXPECT_EQ(SpriteTable::Glyph("icon_star"), "⭐");
    EXPECT_EQ(SpriteTable::Glyph("icon_gem"), "");
    EXPECT_EQ(SpriteTable::Glyph("icon_missing"), "");
    EXPECT_EQ(SpriteTable::FindByPath("Textures/Opening/splash_logo_en")->name, "splash_logo_en");
    // A path can belong to several sprites, as the star and the gem share this one.
    EXPECT_EQ(SpriteTable::AllAtPath("Atlases/UI").size(), 2u);
    EXPECT_FALSE(SpriteTable::Find("broken"));
    EXPECT_FALSE(SpriteTable::Find("icon_glyphless"));
    EXPECT_FALSE(SpriteTable::Find("icon_missing"));
    EXPECT_FALSE(SpriteTable::FindByPath("Textures/Opening/splash_logo_xx"));
    EXPECT_EQ(errors.Count(Engine::LogType::Error), 2u);  // the broken entries
}

TEST_F(ResourcesTest, InstalledSpritesAndSkeletonsReadWithoutErrors) {
    ZuvTest::LogCapture errors;
    Resources::SetAssetsDirectory(ZUV_ASSETS_DIR);
    EXPECT_TRUE(SpriteTable::FindByPath("Textures/Opening/splash_logo_en"));
    EXPECT_TRUE(SpriteTable::Find("recipe_dummy"));
    int skeletons = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(ZUV_ASSETS_DIR) / "skeletons")) {
        const std::string name = file.path().stem().string();
        EXPECT_NE(Resources::LoadSkeletonData("Animations/SkeletonData/Any/" + name), nullptr) << name;
        ++skeletons;
    }
    // With an empty folder the loop would check nothing and the test would still pass, so at least
    // one file is required.
    EXPECT_GT(skeletons, 0);
    EXPECT_EQ(errors.Count(Engine::LogType::Error), 0u);
    // The directory is a static setting, so it is cleared here to keep it from reaching later
    // tests.
    Resources::SetAssetsDirectory({});
}

}  // namespace
